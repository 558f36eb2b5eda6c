// The shell's actions, its main menu and its popup menu.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "shell/about_box.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "shell/open_menu.h"
#include "shell/template_icons.h"

namespace ivel {

struct TfrmMain::ActionRow {
    QAction* TfrmMain::*member;
    const char* name;
    const char* category;
    const char* caption;   // translated where the action is made
    const char* shortcut;  // empty for none
    int image;             // index in the template form's image list, -1 for none
    bool enabled;
    bool visible;
    bool autoCheck;
};

const TfrmMain::ActionRow TfrmMain::kActionRows[] = {
    {&TfrmMain::actAppExit, "actAppExit", "File", QT_TRANSLATE_NOOP("ivel::TfrmMain", "E&xit"), "Ctrl+Q", 2, true, true,
     false},
    {&TfrmMain::actAbout, "actAbout", "Help", QT_TRANSLATE_NOOP("ivel::TfrmMain", "&About..."), "", 3, true, true,
     false},
    {&TfrmMain::actHelp, "actHelp", "Help", QT_TRANSLATE_NOOP("ivel::TfrmMain", "&Help"), "F1", 0, true, true, false},
    {&TfrmMain::actShortcuts, "actShortcuts", "Help", QT_TRANSLATE_NOOP("ivel::TfrmMain", "&Keyboard shortcuts"), "",
     -1, true, true, false},
    {&TfrmMain::actLanguage, "actLanguage", "File", QT_TRANSLATE_NOOP("ivel::TfrmMain", "&Language"), "", -1, true,
     false, false},
    {&TfrmMain::actLangENU, "actLangENU", "File", QT_TRANSLATE_NOOP("ivel::TfrmMain", "English"), "", -1, true, true,
     true},
    {&TfrmMain::actLangSVE, "actLangSVE", "File", QT_TRANSLATE_NOOP("ivel::TfrmMain", "&Svenska"), "", -1, true, true,
     true},
    {&TfrmMain::actViewStayOnTop, "actViewStayOnTop", "View", QT_TRANSLATE_NOOP("ivel::TfrmMain", "Stay On Top"), "",
     -1, true, true, true},
    {&TfrmMain::actViewSlim, "actViewSlim", "View", QT_TRANSLATE_NOOP("ivel::TfrmMain", "Slim"), "", -1, true, true,
     true},
    {&TfrmMain::actOptions, "actOptions", "File", QT_TRANSLATE_NOOP("ivel::TfrmMain", "Options"), "", -1, true, false,
     false},
};

namespace {

// A menu entry for an action under a caption of its own: it shows the action's icon,
// shortcut, check mark, enabled and visible state, and executes the action.
QAction* AddActionItem(QMenu* menu, QAction* action, const QString& caption, const char* name = nullptr) {
    auto* item = new QAction(menu);
    if (name) item->setObjectName(QString::fromLatin1(name));
    // Copies the whole state each time, so that one function serves both the first fill and every
    // later change of the action.
    const auto mirror = [item, action, caption] {
        const QString shortcut = action->shortcut().toString(QKeySequence::NativeText);
        // Text after a tab is drawn in the shortcut column without registering a key. The shortcut
        // stays with the action alone; set on both, it would be ambiguous and trigger neither.
        item->setText(shortcut.isEmpty() ? caption : caption + QLatin1Char('\t') + shortcut);
        item->setIcon(action->icon());
        item->setCheckable(action->isCheckable());
        item->setChecked(action->isChecked());
        item->setEnabled(action->isEnabled());
        item->setVisible(action->isVisible());
    };
    mirror();
    // With item as the context object the connection ends when the menu deletes the item.
    QObject::connect(action, &QAction::changed, item, mirror);
    QObject::connect(item, &QAction::triggered, action, [item, action] {
        action->trigger();
        // A click has already flipped a checkable item by itself. If English is ticked and clicked
        // again, the item loses its tick while the exclusive group keeps the action checked and no
        // change is signalled; this line puts the tick back.
        item->setChecked(action->isChecked());
    });
    menu->addAction(item);
    return item;
}

// Takes the caption once, when the item is made; a later change of the action's text does not
// reach the item.
QAction* AddActionItem(QMenu* menu, QAction* action, const char* name = nullptr) {
    return AddActionItem(menu, action, action->text(), name);
}

void AddSeparator(QMenu* menu, const char* name) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QString::fromLatin1(name));
}

}  // namespace

void TfrmMain::CreateActions() {
    ActionManager = new QObject(this);
    ActionManager->setObjectName(QStringLiteral("ActionManager"));
    for (const ActionRow& row : kActionRows) {
        auto* action = new QAction(tr(row.caption), ActionManager);
        action->setObjectName(QString::fromLatin1(row.name));
        action->setProperty("category", QString::fromLatin1(row.category));
        if (*row.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        action->setEnabled(row.enabled);
        action->setVisible(row.visible);
        action->setCheckable(row.autoCheck);
        addAction(action);
        this->*row.member = action;
    }
    languageGroup_ = new QActionGroup(ActionManager);
    languageGroup_->addAction(actLangENU);
    languageGroup_->addAction(actLangSVE);

    connect(actAppExit, &QAction::triggered, this, &TfrmMain::actAppExitExecute);
    connect(actAbout, &QAction::triggered, this, &TfrmMain::actAboutExecute);
    connect(actHelp, &QAction::triggered, this, [this] { helpWindow_->ShowAt(); });
    connect(actShortcuts, &QAction::triggered, this,
            [this] { helpWindow_->ShowAt(QString::fromLatin1(THelpWindow::kShortcutsAnchor)); });
    connect(actViewStayOnTop, &QAction::triggered, this, &TfrmMain::actViewStayOnTopExecute);
    connect(actViewSlim, &QAction::triggered, this, &TfrmMain::actViewSlimExecute);
    connect(actOptions, &QAction::triggered, this, &TfrmMain::actOptionsExecute);
    OpenMenu = new TOpenMenu(*this);
}

// The menus mirror these icons, so they appear as soon as the template form exists.
void TfrmMain::AssignActionImages() {
    // Rows with -1 and rows whose index lies beyond the image list keep no icon.
    for (const ActionRow& row : kActionRows)
        if (row.image >= 0 && row.image < templateForm_->ImageList.size())
            (this->*row.member)->setIcon(templateForm_->ImageList.at(row.image));
}

void TfrmMain::CreateMainMenu() {
    QMenu* file = ActionMainMenuBar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mmFile"));
    fileMenu_ = file;
    AddActionItem(file, actOptions);
    AddActionItem(file, actViewSlim, tr("&Slim"));
    AddActionItem(file, actViewStayOnTop, tr("S&tay On Top"));
    QMenu* language = file->addMenu(actLanguage->text());
    language->setObjectName(QStringLiteral("mmLanguage"));
    language->menuAction()->setVisible(actLanguage->isVisible());
    connect(actLanguage, &QAction::changed, language,
            [this, language] { language->menuAction()->setVisible(actLanguage->isVisible()); });
    AddActionItem(language, actLangENU, tr("&English"));
    AddActionItem(language, actLangSVE);
    file->addSeparator();
    AddActionItem(file, actAppExit);
    OpenMenu->AddTo(*file);

    QMenu* help = ActionMainMenuBar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mmHelp"));
    helpMenu_ = help;
    AddActionItem(help, actHelp);
    AddActionItem(help, actShortcuts);
    help->addSeparator();
    AddActionItem(help, actAbout);
}

// Its items mirror the same actions as the main menu, so ticks agree in both. In slim mode the
// menu bar is hidden, and Slim can be switched off again from here.
void TfrmMain::CreatePopupMenu() {
    pabMain = new QMenu(this);
    pabMain->setObjectName(QStringLiteral("pabMain"));
    AddActionItem(pabMain, actAbout, "N1");
    AddSeparator(pabMain, "N3");
    AddActionItem(pabMain, actOptions, "Options1");
    AddActionItem(pabMain, actViewSlim, "Slim1");
    AddActionItem(pabMain, actViewStayOnTop, "StayOnTop1");
    AddSeparator(pabMain, "N4");
    AddActionItem(pabMain, actAppExit, "Exit1");
}

void TfrmMain::actAppExitExecute() { close(); }

void TfrmMain::actAboutExecute() {
    // The same box is used each time, so the language is set back to 0 before it opens; exec then
    // blocks until it is closed.
    aboutBox_->SetLanguage(0);
    aboutBox_->exec();
}

// A checkable action flips before it emits triggered, so isChecked is already the state the user
// wants.
void TfrmMain::actViewStayOnTopExecute() { SetPrefsStayOnTop(actViewStayOnTop->isChecked()); }

void TfrmMain::actViewSlimExecute() { SetPrefsSlim(actViewSlim->isChecked()); }

void TfrmMain::actOptionsExecute() { emit OnOptionsExecute(); }

void TfrmMain::SetOpenFileFilter(const QString& filter) { OpenMenu->SetFileFilter(filter); }

void TfrmMain::ChooseFilesToOpen() { OpenMenu->actFileOpenExecute(); }

}  // namespace ivel
