#pragma once
// The shell window: a frame with a menu bar, a coloured title strip and a status bar, into
// which the host moves its content panel and which it configures through the properties
// below. It opens at the host's size until the user gives it another, which it keeps. It owns the menus and actions,
// the settings file, the slim and stay-on-top modes, files dropped from the desktop and the About box.
#include <QMainWindow>
#include <QStringList>
#include <functional>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QMenuBar;
class QMimeData;
class QSizeGrip;

namespace ivel {

class TCategoryButtons;
class TCloseImage;
class THelpWindow;
class TOpenMenu;
class TSimpleStatusBar;
class TkvAboutForm;
class TkvVCForm;

// The slim window keeps the title strip and the host's panel: it loses exactly the frame,
// the menu bar and the status bar.
int SlimWindowHeight(int winMinHeight, int frameHeight, int menuBarHeight, int statusBarHeight);

class TfrmMain : public QMainWindow {
    Q_OBJECT
    Q_PROPERTY(bool AllowFileDrop READ AllowFileDrop WRITE SetAllowFileDrop)
    Q_PROPERTY(bool PrefsSlim READ PrefsSlim WRITE SetPrefsSlim)
    Q_PROPERTY(bool PrefsStayOnTop READ PrefsStayOnTop WRITE SetPrefsStayOnTop)
    Q_PROPERTY(int WinMinWidth READ WinMinWidth WRITE SetWinMinWidth)
    Q_PROPERTY(int WinMinHeight READ WinMinHeight WRITE SetWinMinHeight)

public:
    static constexpr int kDesignClientWidth = 537;
    static constexpr int kDesignClientHeight = 343;
    static constexpr int kMenuBarHeight = 24;
    static constexpr int kStatusBarHeight = 19;
    static constexpr int kTitleHeight = 26;
    static constexpr int kCloseButtonSize = 21;

    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    bool AllowFileDrop() const { return allowFileDrop_; }
    void SetAllowFileDrop(bool value);
    bool PrefsSlim() const { return prefsSlim_; }
    void SetPrefsSlim(bool value);
    bool PrefsStayOnTop() const { return prefsStayOnTop_; }
    void SetPrefsStayOnTop(bool value);
    int WinMinWidth() const { return winMinWidth_; }
    void SetWinMinWidth(int value);
    int WinMinHeight() const { return winMinHeight_; }
    void SetWinMinHeight(int value);

    // Window height minus client height, as last measured.
    int FrameHeight() const { return frameHeight_; }
    int MenuBarHeight() const { return menuBarHeight_; }
    // The outer window height the current mode asks for at least.
    int MinHeightConstraint() const { return minHeightConstraint_; }
    // The window's size inside its frame in normal mode, as the user last left it (the
    // host's size until then); maximised, the size it goes back to.
    QSize NormalClientSize() const;

    // The shell's font colour, which hosts copy; the client area shows its texts in it.
    QColor FontColor() const { return fontColor_; }
    void SetFontColor(const QColor& color);

    // The About box and the template form the shell creates and owns; the host fills the
    // About box's credits and links.
    TkvAboutForm& AboutBox() const { return *aboutBox_; }
    TkvVCForm& TemplateForm() const { return *templateForm_; }
    // The main menu's "File" and "Help" menus, for windows of the host's that add commands
    // of their own there (the actions go to the window too, so that their keys work).
    QMenu* FileMenu() const { return fileMenu_; }
    QMenu* HelpMenu() const { return helpMenu_; }
    // The help window F1 opens; the host writes its page.
    THelpWindow& HelpWindow() const { return *helpWindow_; }

    // The host's content panel: placed below the title strip, filling the rest of the window.
    void SetClientPanel(QWidget* panel);

    // Texts the host sets.
    void SetTitleText(const QString& text);
    QString TitleText() const;
    void SetStatusText(const QString& text);
    QString StatusText() const;

    void LoadSettings();
    void SaveSettings();

    // Takes the local files and folders of a drop; what the drop event handler does.
    void FilesDropped(const QMimeData& data);
    // Hands full paths on as one drop: the window comes to the front and OnAfterFileDrop
    // carries the paths, unsorted and unfiltered, to the host.
    void DropFiles(const QStringList& paths);

    // Starts moving the window with the mouse; tests replace it.
    static std::function<void(QWidget* window)> WindowMover;
    // Moves the window with the mouse until the button is released, where the windowing system
    // cannot.
    void FollowMouse();

public slots:
    // The file filter of the dialog File ▸ "Open…" shows, and that dialog opened as the command
    // would be.
    void SetOpenFileFilter(const QString& filter);
    void ChooseFilesToOpen();

    // Action handlers; the host calls actAboutExecute at the first start.
    void actAppExitExecute();
    void actAboutExecute();
    void actViewStayOnTopExecute();
    void actViewSlimExecute();
    void actOptionsExecute();

signals:
    // After each drop: the full paths of the files and folders dropped, in the order the
    // desktop gave them.
    void OnAfterFileDrop(const QStringList& paths);
    // When the Options action executes.
    void OnOptionsExecute();
    // While the settings are written to fileName: the host writes its own keys, and throws
    // EIniFileError as the shell's writes do when it cannot.
    void SavingSettings(const QString& fileName);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Components.
    QLabel* imgClose1 = nullptr;
    QLabel* imgClose2 = nullptr;
    QLabel* imgClose3 = nullptr;
    QMenuBar* ActionMainMenuBar = nullptr;
    TSimpleStatusBar* StatusBar = nullptr;
    QWidget* pnTitle = nullptr;
    TCloseImage* imgClose = nullptr;
    TCategoryButtons* cabtTitle = nullptr;
    QMenu* pabMain = nullptr;
    QObject* ActionManager = nullptr;  // owns the actions below

    QAction* actAppExit = nullptr;
    QAction* actAbout = nullptr;
    QAction* actHelp = nullptr;
    QAction* actShortcuts = nullptr;
    QAction* actLanguage = nullptr;
    QAction* actLangENU = nullptr;
    QAction* actLangSVE = nullptr;
    QAction* actViewStayOnTop = nullptr;
    QAction* actViewSlim = nullptr;
    QAction* actOptions = nullptr;
    // File ▸ "Open…", "Open Folder…" and "Open Recent".
    TOpenMenu* OpenMenu = nullptr;

    // The actions' table: each action's member, name, caption, shortcut and state.
    struct ActionRow;
    static const ActionRow kActionRows[];

    void CreateComponents();
    void CreateActions();
    void AssignActionImages();
    void CreateMainMenu();
    void CreatePopupMenu();
    void CreateTitleStrip();
    void FormCreate();
    void FormDestroy();
    void FormMouseDown();
    bool IsFreeFormArea(const QPoint& position) const;
    void imgCloseClick();
    void imgCloseMouseDown();
    void imgCloseMouseEnter();
    void imgCloseMouseLeave();
    void ApplyWindowFlags();
    void WriteSettingsTo(const QString& fileName);
    void ReportSettingsNote(const QString& note);
    void ApplyWindowGeometry();
    void PlaceOnScreen();
    int MeasureFrameHeight() const;

    bool allowFileDrop_ = false;
    bool prefsSlim_ = false;
    bool prefsStayOnTop_ = false;
    int winMinWidth_ = 0;
    int winMinHeight_ = 0;
    int frameHeight_ = 0;
    int menuBarHeight_ = 0;
    int minHeightConstraint_ = 0;
    // The normal-mode size inside the frame: the one the settings gave, then the user's.
    QSize chosenSize_;
    bool startMaximized_ = false;
    // Whether the settings gave a position, and whether the host's sizes have been applied.
    bool hasSavedPosition_ = false;
    bool geometryApplied_ = false;
    bool settingsSaved_ = false;
    // What the status bar says when the window first shows: that the settings file is read-only.
    QString startNote_;
    QSizeGrip* slimGrip_ = nullptr;
    bool followingMouse_ = false;
    QPoint mouseOffset_;
    QColor fontColor_;
    QWidget* clientArea_ = nullptr;
    QActionGroup* languageGroup_ = nullptr;
    TkvAboutForm* aboutBox_ = nullptr;
    TkvVCForm* templateForm_ = nullptr;
    THelpWindow* helpWindow_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
};

}  // namespace ivel
