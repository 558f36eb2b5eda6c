#pragma once
// File ▸ "Open…" (Ctrl+O), "Open Folder…" and "Open Recent": the files and folders chosen are
// handed to the shell as a drop, so they are listed as dropped ones are. Every drop, the
// command line's included, is remembered for "Open Recent".
#include <QObject>
#include <QStringList>
#include <memory>

#include "shell/open_dialog.h"

class QAction;
class QMenu;

namespace ivel {

class TfrmMain;

class TOpenMenu : public QObject {
    Q_OBJECT
public:
    // The shortcuts work wherever the focus is in shell, its menu bar shown or not.
    explicit TOpenMenu(TfrmMain& shell);
    ~TOpenMenu() override;

    // The three entries, at the top of menu.
    void AddTo(QMenu& menu);

    void SetDialog(std::unique_ptr<TOpenDialog> dialog);
    // The dialog's filter, in Qt's form ("Photos (*.jpg *.png);;All files (*)").
    void SetFileFilter(const QString& filter) { fileFilter_ = filter; }

    // Newest first.
    QStringList RecentPaths() const { return recent_; }
    void LoadRecent(const QString& settingsFile);
    // Throws EIniFileError (shell/ini_file.h) when the file cannot be written.
    void SaveRecent(const QString& settingsFile) const;

    void actFileOpenExecute();
    void actFileOpenFolderExecute();

private:
    QAction* actFileOpen = nullptr;
    QAction* actFileOpenFolder = nullptr;
    QMenu* mmRecent = nullptr;
    QAction* actRecentClear = nullptr;
    void Remember(const QStringList& paths);
    void FillRecentMenu();
    void Open(const QStringList& paths);
    // Where the dialogs start: the folder of the newest entry.
    QString StartFolder() const;

    TfrmMain& shell_;
    std::unique_ptr<TOpenDialog> dialog_;
    QString fileFilter_;
    QStringList recent_;
};

}  // namespace ivel
