/*
 * Builds the help page as one HTML string, in order: introduction, shortcut table, tab table,
 * notes and the settings path. The fixed texts stand in tables or in place, marked for
 * translation, and are translated when HelpPage runs, so a page made earlier keeps the language it
 * was made in. Each text is escaped before it goes into the markup.
 */
#include "viewer/help_page.h"

#include <QCoreApplication>
#include <cstring>

#include "shell/help_window.h"
#include "viewer/core/viewer_document.h"
#include "viewer/text/path_bytes.h"

namespace ivel {

namespace {

// One row of either table. In kShortcuts keys holds the key names, in kTabs a tab's caption; keys
// is shown untranslated, and what goes through Tr.
struct THelpLine {
    const char* keys;
    const char* what;
};

// The keys as the window binds them; the texts are translated where they are shown.
const THelpLine kShortcuts[] = {
    {"Ctrl+O", QT_TRANSLATE_NOOP("HelpPage", "Open photos")},
    {"Up, Down", QT_TRANSLATE_NOOP("HelpPage", "Choose the previous or the next file of the list")},
    {"Return", QT_TRANSLATE_NOOP("HelpPage", "Show the chosen photo on the whole screen")},
    {"Left, Right, Page Up, Page Down",
     QT_TRANSLATE_NOOP("HelpPage", "On the whole screen: the previous or the next photo")},
    {"Delete", QT_TRANSLATE_NOOP("HelpPage", "Take the selected files off the list")},
    {"Ctrl+Tab, Ctrl+Page Down", QT_TRANSLATE_NOOP("HelpPage", "The next tab")},
    {"Ctrl+Shift+Tab, Ctrl+Page Up", QT_TRANSLATE_NOOP("HelpPage", "The previous tab")},
    {"Ctrl+F", QT_TRANSLATE_NOOP("HelpPage", "Keep only the lines that hold a text; Escape ends the search")},
    {"Ctrl+C, Ctrl+Insert", QT_TRANSLATE_NOOP("HelpPage", "Copy the selected lines")},
    {"Ctrl+A", QT_TRANSLATE_NOOP("HelpPage", "Select every line of the tab")},
    {"F1", QT_TRANSLATE_NOOP("HelpPage", "This help")},
    {"Ctrl+Q", QT_TRANSLATE_NOOP("HelpPage", "Exit")},
};

// Each first text must equal a caption in kViewerTabs letter for letter, since HelpPage matches
// them with strcmp. The order here does not matter: the page follows kViewerTabs.
const THelpLine kTabs[] = {
    {"EXIF", QT_TRANSLATE_NOOP("HelpPage", "The camera's settings and the picture's facts as the EXIF data give them")},
    {"Maker", QT_TRANSLATE_NOOP("HelpPage", "The camera maker's own entries (the maker note)")},
    {"IPTC", QT_TRANSLATE_NOOP("HelpPage", "Captions, keywords, credits and places written by people and programs")},
    {"Thumbnail", QT_TRANSLATE_NOOP("HelpPage", "The entries describing the small picture stored in the file")},
    {"Comment", QT_TRANSLATE_NOOP("HelpPage", "The file's comments")},
    {"XMP", QT_TRANSLATE_NOOP("HelpPage", "The XMP packets' values, as the file holds them")},
};

// The context must be the one given in the QT_TRANSLATE_NOOP marks; under another the lookup finds
// nothing and returns the source text.
QString Tr(const char* text) { return QCoreApplication::translate("HelpPage", text); }

// Takes plain text and escapes it here, so callers must not escape it first or the entities would
// show. Both places are filled by one arg call, so a "%2" inside left stays as it is.
QString Row(const QString& left, const QString& right) {
    return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(left.toHtmlEscaped(), right.toHtmlEscaped());
}

}  // namespace

QString HelpPage(const QString& settingsFile) {
    QString page = QStringLiteral("<h3>%1</h3><p>%2</p>")
                       .arg(Tr(QT_TRANSLATE_NOOP("HelpPage", "Ivel")).toHtmlEscaped(),
                            Tr(QT_TRANSLATE_NOOP("HelpPage",
                                                 "Drop photos or folders on the window, or open them from the File "
                                                 "menu. The program reads them and never writes to them."))
                                .toHtmlEscaped());
    // The anchor's name is THelpWindow's own constant, so the page and the window cannot differ on
    // where the shortcuts begin.
    page += QStringLiteral("<h4><a name=\"%1\"></a>%2</h4><table cellspacing=\"4\">")
                .arg(QString::fromLatin1(THelpWindow::kShortcutsAnchor),
                     Tr(QT_TRANSLATE_NOOP("HelpPage", "Keyboard shortcuts")).toHtmlEscaped());
    for (const THelpLine& line : kShortcuts) page += Row(QString::fromLatin1(line.keys), Tr(line.what));
    page += QStringLiteral("</table><h4>%1</h4><table cellspacing=\"4\">")
                .arg(Tr(QT_TRANSLATE_NOOP("HelpPage", "The tabs")).toHtmlEscaped());
    for (const ViewerTab& tab : kViewerTabs) {
        // Stays empty for a tab that has no line in kTabs: its row then shows the caption alone.
        QString what;
        for (const THelpLine& line : kTabs)
            if (std::strcmp(line.keys, tab.caption) == 0) what = Tr(line.what);
        page += Row(QString::fromLatin1(tab.caption), what);
    }
    page += QStringLiteral("</table><p>%1</p><p>%2</p><p>%3</p>")
                .arg(Tr(QT_TRANSLATE_NOOP("HelpPage", "A greyed tab has nothing for the chosen file.")).toHtmlEscaped(),
                     Tr(QT_TRANSLATE_NOOP("HelpPage",
                                          "The list's context menu sorts it by name, by the date the "
                                          "photos were taken or by kind, and can open the last folder "
                                          "again at the next start."))
                         .toHtmlEscaped(),
                     Tr(QT_TRANSLATE_NOOP("HelpPage",
                                          "A click on the status bar shows the messages of the last "
                                          "minutes again."))
                         .toHtmlEscaped());
    // The path goes into the sentence before the escaping, so an ampersand or angle bracket in a
    // folder name is shown as typed. A translation must keep the %1, or the path is left out.
    page += QStringLiteral("<h4>%1</h4><p>%2</p>")
                .arg(Tr(QT_TRANSLATE_NOOP("HelpPage", "Settings")).toHtmlEscaped(),
                     Tr(QT_TRANSLATE_NOOP("HelpPage", "The settings are kept in %1."))
                         .arg(DisplayPath(settingsFile))
                         .toHtmlEscaped());
    return page;
}

}  // namespace ivel
