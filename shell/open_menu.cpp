#include "shell/open_menu.h"

#include <QAction>
#include <QFile>
#include <QMenu>

#include "shell/main_window.h"
#include "shell/recent_paths.h"
#include "viewer/text/path_bytes.h"

namespace ivel {

namespace {

// A path handed to a dialog, which reads names as Qt does.
QString DialogName(const QString& path) { return QFile::decodeName(PathBytes(path)); }

}  // namespace

TOpenMenu::TOpenMenu(TfrmMain& shell) : QObject(&shell), shell_(shell), dialog_(MakeFileDialogs()) {
    setObjectName(QStringLiteral("OpenMenu"));
    actFileOpen = new QAction(tr("&Open…"), this);
    actFileOpen->setObjectName(QStringLiteral("actFileOpen"));
    actFileOpen->setShortcut(QKeySequence::Open);
    actFileOpenFolder = new QAction(tr("Open &Folder…"), this);
    actFileOpenFolder->setObjectName(QStringLiteral("actFileOpenFolder"));
    actRecentClear = new QAction(tr("&Clear Recent"), this);
    actRecentClear->setObjectName(QStringLiteral("actRecentClear"));
    shell.addAction(actFileOpen);
    connect(actFileOpen, &QAction::triggered, this, &TOpenMenu::actFileOpenExecute);
    connect(actFileOpenFolder, &QAction::triggered, this, &TOpenMenu::actFileOpenFolderExecute);
    connect(actRecentClear, &QAction::triggered, this, [this] {
        recent_.clear();
        FillRecentMenu();
    });
    connect(&shell, &TfrmMain::OnAfterFileDrop, this, &TOpenMenu::Remember);
}

TOpenMenu::~TOpenMenu() = default;

void TOpenMenu::AddTo(QMenu& menu) {
    QAction* first = menu.actions().value(0);
    menu.insertAction(first, actFileOpen);
    menu.insertAction(first, actFileOpenFolder);
    mmRecent = new QMenu(tr("Open &Recent"), &menu);
    mmRecent->setObjectName(QStringLiteral("mmRecent"));
    menu.insertMenu(first, mmRecent);
    menu.insertSeparator(first);
    FillRecentMenu();
}

void TOpenMenu::SetDialog(std::unique_ptr<TOpenDialog> dialog) { dialog_ = std::move(dialog); }

void TOpenMenu::LoadRecent(const QString& settingsFile) {
    recent_ = ReadRecentPaths(settingsFile);
    FillRecentMenu();
}

void TOpenMenu::SaveRecent(const QString& settingsFile) const { WriteRecentPaths(settingsFile, recent_); }

void TOpenMenu::actFileOpenExecute() {
    QStringList paths;
    for (const QString& name : dialog_->ChooseFiles(&shell_, StartFolder(), fileFilter_))
        paths.append(PathFromDialog(name));
    Open(paths);
}

void TOpenMenu::actFileOpenFolderExecute() {
    const QString name = dialog_->ChooseFolder(&shell_, StartFolder());
    if (!name.isEmpty()) Open({PathFromDialog(name)});
}

void TOpenMenu::Open(const QStringList& paths) {
    if (!paths.isEmpty()) shell_.DropFiles(paths);
}

void TOpenMenu::Remember(const QStringList& paths) {
    recent_ = WithOpened(recent_, paths);
    FillRecentMenu();
}

// Entries are numbered for the keyboard and read as the list reads names.
void TOpenMenu::FillRecentMenu() {
    // The list may be loaded or extended before AddTo has made the submenu; AddTo fills it
    // afterwards.
    if (mmRecent == nullptr) return;
    // This deletes the entries, which the submenu owns. actRecentClear belongs to this object, so
    // it survives and can be added again below.
    mmRecent->clear();
    for (qsizetype index = 0; index < recent_.size(); ++index) {
        const QString path = recent_[index];
        // Index 0 gives "&1" and index 8 gives "&9"; the tenth entry reads "1&0", so its key is 0.
        // Ampersands in the path are doubled, or Qt would take them for further shortcut marks.
        const QString number = index < 9 ? QStringLiteral("&%1").arg(index + 1) : QStringLiteral("1&0");
        QAction* entry = mmRecent->addAction(number + QLatin1Char(' ') + DisplayPath(path).replace('&', "&&"));
        connect(entry, &QAction::triggered, this, [this, path] { Open({path}); });
    }
    mmRecent->addSeparator();
    mmRecent->addAction(actRecentClear);
    mmRecent->menuAction()->setEnabled(!recent_.isEmpty());
}

QString TOpenMenu::StartFolder() const {
    if (recent_.isEmpty()) return QString();
    const QString& newest = recent_.front();
    // A folder is used as it is; a file such as "/a/b.jpg" gives "/a/". A path without a slash
    // gives an empty string, as lastIndexOf returns -1.
    return DialogName(IsFolderPath(newest) ? newest : newest.left(newest.lastIndexOf(QLatin1Char('/')) + 1));
}

}  // namespace ivel
