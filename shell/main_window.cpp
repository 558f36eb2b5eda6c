#include "shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QSizeGrip>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <limits>
#include <utility>

#include "common/category_buttons.h"
#include "common/colors.h"
#include "common/design_font.h"
#include "shell/about_box.h"
#include "shell/close_button.h"
#include "shell/help_window.h"
#include "shell/ini_file.h"
#include "shell/open_menu.h"
#include "shell/pictures.h"
#include "shell/settings.h"
#include "shell/status_bar.h"
#include "shell/template_icons.h"
#include "shell/window_placement.h"
#include "viewer/text/path_bytes.h"

namespace ivel {

// The windowing system moves the window where it can (a window manager on X11, the compositor
// on Wayland); on a bare X server the window follows the mouse itself.
std::function<void(QWidget*)> TfrmMain::WindowMover = [](QWidget* window) {
    QWindow* handle = window->windowHandle();
    if (handle && handle->startSystemMove()) return;
    if (auto* shell = qobject_cast<TfrmMain*>(window)) shell->FollowMouse();
};

namespace {

// The low byte is red, as in the next constant: 15466474 is 0xEBFFEA, so red 234, green 255, blue
// 235.
constexpr uint32_t kTitleColor = 15466474;
constexpr uint32_t kTitleGradientColor = 472375;  // 0x073537: red 55, green 53, blue 7
constexpr int kCloseButtonTop = 2;
constexpr int kCloseButtonRightGap = 5;

// A hidden label that serves only as a store for one picture of the close button; the imgClose
// handlers copy their pixmaps from these labels.
QLabel* PictureHolder(QWidget* owner, const char* name, TCloseButtonState state) {
    auto* holder = new QLabel(owner);
    holder->setObjectName(QString::fromLatin1(name));
    holder->setPixmap(CloseButtonPicture(state));
    holder->hide();
    return holder;
}

// One local entry among the URLs is enough; FilesDropped later leaves out those that are not
// local.
bool HasLocalFiles(const QMimeData* data) {
    if (!data || !data->hasUrls()) return false;
    const QList<QUrl> urls = data->urls();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

}  // namespace

// With 400, 30, 24 and 19 the result is 327. The framed window of outer height 400 has a client
// height of 370, of which the two bars take 43, so the title strip and the panel keep the same 327
// in both modes.
int SlimWindowHeight(int winMinHeight, int frameHeight, int menuBarHeight, int statusBarHeight) {
    return winMinHeight - frameHeight - menuBarHeight - statusBarHeight;
}

// FormCreate uses the widgets and actions that CreateComponents makes, so the two calls cannot
// change places.
TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    CreateComponents();
    FormCreate();
}

// The settings are saved in the destructor body because the child widgets and the window position
// still exist there; the base class deletes the children afterwards.
TfrmMain::~TfrmMain() { FormDestroy(); }

void TfrmMain::CreateComponents() {
    setWindowTitle(QStringLiteral("frmMain"));
    setFont(DesignFont(QStringLiteral("Tahoma"), 11));
    resize(kDesignClientWidth, kDesignClientHeight);

    imgClose1 = PictureHolder(this, "imgClose1", TCloseButtonState::Normal);
    imgClose2 = PictureHolder(this, "imgClose2", TCloseButtonState::MouseOver);
    imgClose3 = PictureHolder(this, "imgClose3", TCloseButtonState::Pressed);

    ActionMainMenuBar = new QMenuBar(this);
    ActionMainMenuBar->setObjectName(QStringLiteral("ActionMainMenuBar"));
    ActionMainMenuBar->setNativeMenuBar(false);
    ActionMainMenuBar->setFixedHeight(kMenuBarHeight);
    ActionMainMenuBar->setFont(DesignFont(QStringLiteral("Tahoma"), 11));
    ActionMainMenuBar->installEventFilter(this);
    setMenuBar(ActionMainMenuBar);

    StatusBar = new TSimpleStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFixedHeight(kStatusBarHeight);
    setStatusBar(StatusBar);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("pnClient"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    CreateTitleStrip();
    layout->addWidget(pnTitle);
    clientArea_ = new QWidget(central);
    clientArea_->setObjectName(QStringLiteral("pnHost"));
    auto* clientLayout = new QVBoxLayout(clientArea_);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->setSpacing(0);
    layout->addWidget(clientArea_, 1);
    setCentralWidget(central);
    // The slim window has no frame to pull: its corner has a grip.
    slimGrip_ = new QSizeGrip(this);
    slimGrip_->setObjectName(QStringLiteral("slimGrip"));
    slimGrip_->resize(slimGrip_->sizeHint());
    slimGrip_->hide();

    CreateActions();
    CreateMainMenu();
    CreatePopupMenu();
    ApplyWindowFlags();
}

void TfrmMain::CreateTitleStrip() {
    pnTitle = new QWidget(this);
    pnTitle->setObjectName(QStringLiteral("pnTitle"));
    pnTitle->setFixedHeight(kTitleHeight);
    auto* layout = new QVBoxLayout(pnTitle);
    layout->setContentsMargins(0, 0, 0, 0);
    cabtTitle = new TCategoryButtons(pnTitle);
    cabtTitle->setObjectName(QStringLiteral("cabtTitle"));
    // This one category has index 0, the index that FormCreate recolours and that SetTitleText and
    // TitleText use.
    cabtTitle->AddCategory({QString(), ColorFromBGR(kTitleColor), ColorFromBGR(kTitleColor), Qt::black});
    cabtTitle->installEventFilter(this);
    layout->addWidget(cabtTitle);

    imgClose = new TCloseImage(pnTitle);
    imgClose->setObjectName(QStringLiteral("imgClose"));
    imgClose->setFixedSize(kCloseButtonSize, kCloseButtonSize);
    connect(imgClose, &TCloseImage::Click, this, &TfrmMain::imgCloseClick);
    connect(imgClose, &TCloseImage::MouseDown, this, &TfrmMain::imgCloseMouseDown);
    connect(imgClose, &TCloseImage::MouseEnter, this, &TfrmMain::imgCloseMouseEnter);
    connect(imgClose, &TCloseImage::MouseLeave, this, &TfrmMain::imgCloseMouseLeave);
}

void TfrmMain::FormCreate() {
    frameHeight_ = MeasureFrameHeight();
    menuBarHeight_ = ActionMainMenuBar->height();

    imgClose->setPixmap(imgClose1->pixmap());
    imgClose->setParent(cabtTitle);
    imgClose->move(imgClose->x(), kCloseButtonTop);

    aboutBox_ = new TkvAboutForm(this);
    templateForm_ = new TkvVCForm(this);
    helpWindow_ = new THelpWindow(this);
    AssignActionImages();

    SetAllowFileDrop(false);

    cabtTitle->lower();
    cabtTitle->setFont(DesignFontPoints(QStringLiteral("Comic Sans MS"), 10, true));
    cabtTitle->SetCategoryColors(0, ColorFromBGR(kAccentColor), ColorFromBGR(kTitleGradientColor));
    SetFontColor(ColorFromBGR(kAccentColor));
    LoadSettings();
}

// The settings are written while the window is still there, so that what goes wrong can be
// said in it; a window destroyed without being closed writes them then.
void TfrmMain::FormDestroy() {
    if (!settingsSaved_) SaveSettings();
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!startNote_.isEmpty()) SetStatusText(std::exchange(startNote_, QString()));
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) {
        SaveSettings();
        settingsSaved_ = true;
    }
}

void TfrmMain::LoadSettings() {
    TShellSettings defaults;
    defaults.Left = x();
    defaults.Top = y();
    const TShellSettings settings = ReadShellSettings(SettingsFileName(), defaults);
    const TWindowSizeSettings size = ReadWindowSizeSettings(SettingsFileName());
    if (size.Width > 0 && size.Height > 0) chosenSize_ = QSize(size.Width, size.Height);
    startMaximized_ = size.Maximized;
    OpenMenu->LoadRecent(SettingsFileName());
    if (QFile::exists(SettingsFileName()) && !QFileInfo(SettingsFileName()).isWritable())
        startNote_ = tr("The settings cannot be written to %1; they will be kept in %2.")
                         .arg(DisplayPath(SettingsFileName()), DisplayPath(UserSettingsFileName()));
    SetPrefsSlim(settings.Slim);
    SetPrefsStayOnTop(settings.StayOnTop);
    // Moving only when asked keeps the windowing system's own placement on a first start.
    if (WindowPositionsKept() && QPoint(settings.Left, settings.Top) != pos()) {
        hasSavedPosition_ = true;
        move(settings.Left, settings.Top);
    }
}

// Where windows cannot be placed by the program, the position stays what it was in the file.
void TfrmMain::WriteSettingsTo(const QString& fileName) {
    TShellSettings none;
    none.Left = none.Top = std::numeric_limits<int>::min();
    const TShellSettings kept = ReadShellSettings(fileName, ReadShellSettings(SettingsFileName(), none));
    const bool positionKept = WindowPositionsKept() && !isMaximized();
    const bool hadPosition = kept.Left != none.Left && kept.Top != none.Top;
    const QPoint position = positionKept || !hadPosition ? pos() : QPoint(kept.Left, kept.Top);
    WriteShellSettings(fileName,
                       {prefsSlim_, prefsStayOnTop_, position.x(), position.y(), WindowPositionsKept() || hadPosition});
    const QSize size = NormalClientSize();
    if (size.isValid()) WriteWindowSizeSettings(fileName, {size.width(), size.height(), isMaximized()});
    emit SavingSettings(fileName);
    OpenMenu->SaveRecent(fileName);
}

// Settings that cannot be written where they were read go to the user's own file, as an
// installed copy's do; the window says so while it is there, and no box comes up as it goes.
void TfrmMain::SaveSettings() {
    const QString fileName = SettingsFileName();
    try {
        WriteSettingsTo(fileName);
        return;
    } catch (const EIniFileError&) {
    }
    const QString userFile = UserSettingsFileName();
    try {
        if (fileName == userFile) throw EIniFileError(userFile);
        WriteSettingsTo(userFile);
        ReportSettingsNote(tr("The settings could not be written to %1; they are kept in %2.")
                               .arg(DisplayPath(fileName), DisplayPath(userFile)));
    } catch (const EIniFileError& error) {
        ReportSettingsNote(QString::fromLocal8Bit(error.what()));
    }
}

void TfrmMain::ReportSettingsNote(const QString& note) {
    if (isVisible())
        SetStatusText(note);
    else
        qWarning("%s", qPrintable(note));
}

// The flag is kept beside Qt's own setting because the drag and drop handlers test it again for
// each event.
void TfrmMain::SetAllowFileDrop(bool value) {
    allowFileDrop_ = value;
    setAcceptDrops(value);
}

void TfrmMain::SetPrefsSlim(bool value) {
    if (geometryApplied_) chosenSize_ = NormalClientSize();
    prefsSlim_ = value;
    actViewSlim->setChecked(value);
    ApplyWindowFlags();
    if (value) {
        minHeightConstraint_ = SlimWindowHeight(winMinHeight_, frameHeight_, menuBarHeight_, StatusBar->height());
        ActionMainMenuBar->hide();
        imgClose->show();
        StatusBar->hide();
        slimGrip_->show();
        slimGrip_->raise();
    } else {
        frameHeight_ = MeasureFrameHeight();
        ActionMainMenuBar->show();
        minHeightConstraint_ = winMinHeight_;
        imgClose->hide();
        StatusBar->show();
        slimGrip_->hide();
    }
    ApplyWindowGeometry();
}

void TfrmMain::SetPrefsStayOnTop(bool value) {
    prefsStayOnTop_ = value;
    actViewStayOnTop->setChecked(value);
    ApplyWindowFlags();
}

void TfrmMain::SetWinMinWidth(int value) {
    winMinWidth_ = value;
    const int frameWidth = frameGeometry().width() - geometry().width();
    const int width = std::max(0, value - frameWidth);
    setMinimumWidth(width);
    resize(chosenSize_.isValid() ? std::max(width, chosenSize_.width()) : width, height());
}

// In slim mode the smallest height is the slim one at once: a window sized first to the
// normal height would take that for the user's.
void TfrmMain::SetWinMinHeight(int value) {
    winMinHeight_ = value;
    minHeightConstraint_ =
        prefsSlim_ ? SlimWindowHeight(value, frameHeight_, menuBarHeight_, StatusBar->height()) : value;
    ApplyWindowGeometry();
}

QSize TfrmMain::NormalClientSize() const {
    if (!geometryApplied_) return chosenSize_;
    QSize size = isMaximized() || isFullScreen() ? normalGeometry().size() : this->size();
    if (prefsSlim_) size.rheight() += menuBarHeight_ + StatusBar->height();
    return size;
}

// Heights are outer heights, frame included; the slim window has no frame. The host's sizes
// are the smallest the window takes and its size until the user gives another: in slim mode
// it loses exactly the frame, the menu bar and the status bar. Until the host has given a
// height the design height stays: a slim height computed from 0 would be negative.
void TfrmMain::ApplyWindowGeometry() {
    if (winMinHeight_ <= 0) return;
    const int frameWidth = frameGeometry().width() - geometry().width();
    const int frame = prefsSlim_ ? 0 : frameHeight_;
    const QSize minimum(std::max(0, winMinWidth_ - frameWidth), std::max(0, minHeightConstraint_ - frame));
    const QSize normal =
        chosenSize_.isValid() ? chosenSize_ : QSize(winMinWidth_ - frameWidth, winMinHeight_ - frameHeight_);
    QSize target = normal;
    if (prefsSlim_) target.rheight() -= menuBarHeight_ + StatusBar->height();
    setMinimumSize(minimum);
    if (!isMaximized() && !isFullScreen()) resize(target.expandedTo(minimum));
    if (!geometryApplied_) {
        geometryApplied_ = true;
        if (hasSavedPosition_) PlaceOnScreen();
        if (startMaximized_) setWindowState(windowState() | Qt::WindowMaximized);
    }
}

// A position saved on a screen that is gone, or above the top of one, brings the window onto
// the nearest screen. Before the window is first shown its frame is not known yet: a usual
// title bar and border stand in for it.
void TfrmMain::PlaceOnScreen() {
    constexpr QMargins kUsualFrame(4, 30, 4, 4);
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) screens.append(screen->availableGeometry());
    const QMargins measured(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                            frameGeometry().right() - geometry().right(),
                            frameGeometry().bottom() - geometry().bottom());
    const QMargins frameMargins = prefsSlim_ ? QMargins() : (measured.isNull() ? kUsualFrame : measured);
    const QRect frame(pos(), size().grownBy(frameMargins));
    const QPoint placed = PlacedOnScreens(frame, screens);
    if (placed != pos()) move(placed);
}

// The difference covers the system's title bar and both borders, and is 0 for a window without a
// frame.
int TfrmMain::MeasureFrameHeight() const { return frameGeometry().height() - geometry().height(); }

// Changing the flags re-creates the native window, which hides it; drops stay accepted.
void TfrmMain::ApplyWindowFlags() {
    Qt::WindowFlags flags = Qt::Window;
    if (prefsSlim_)
        flags |= Qt::FramelessWindowHint;
    else
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    if (prefsStayOnTop_) flags |= Qt::WindowStaysOnTopHint;
    if (windowFlags() == flags) return;
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible) show();
}

// The colour goes into the client area's palette, from which the host's panel inherits it unless
// it sets its own.
void TfrmMain::SetFontColor(const QColor& color) {
    fontColor_ = color;
    QPalette palette = clientArea_->palette();
    palette.setColor(QPalette::WindowText, color);
    clientArea_->setPalette(palette);
}

void TfrmMain::SetClientPanel(QWidget* panel) {
    // A null panel is ignored. Any other is reparented to the client area, which then owns it; a
    // second panel is placed below the first and does not replace it.
    if (!panel) return;
    clientArea_->layout()->addWidget(panel);
    panel->show();
}

void TfrmMain::SetTitleText(const QString& text) { cabtTitle->SetCategoryCaption(0, text); }

QString TfrmMain::TitleText() const { return cabtTitle->CategoryCaption(0); }

void TfrmMain::SetStatusText(const QString& text) { StatusBar->SetSimpleText(text); }

QString TfrmMain::StatusText() const { return StatusBar->SimpleText(); }

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    imgClose->move(width() - imgClose->width() - kCloseButtonRightGap, imgClose->y());
    slimGrip_->move(width() - slimGrip_->width(), height() - slimGrip_->height());
}

// The window follows the mouse from the form's own free area, the title strip and the menu
// bar's free part; the right button is left to the popup menu.
void TfrmMain::FormMouseDown() {
    if (WindowMover) WindowMover(this);
}

// Presses that the host's controls or the status bar leave unhandled reach the form as well;
// they must not move the window, or a click on a label of the host would end in the window
// manager's move loop instead of the label.
bool TfrmMain::IsFreeFormArea(const QPoint& position) const {
    // childAt gives the innermost child under the point. The title buttons are not in the list
    // below because eventFilter handles presses on them.
    const QWidget* target = childAt(position);
    return target == nullptr || target == centralWidget() || target == clientArea_ || target == pnTitle;
}

void TfrmMain::FollowMouse() {
    mouseOffset_ = QCursor::pos() - pos();
    followingMouse_ = true;
    grabMouse();
}

void TfrmMain::mouseMoveEvent(QMouseEvent* event) {
    if (followingMouse_) {
        move(event->globalPosition().toPoint() - mouseOffset_);
        return;
    }
    QMainWindow::mouseMoveEvent(event);
}

void TfrmMain::mouseReleaseEvent(QMouseEvent* event) {
    if (followingMouse_) {
        followingMouse_ = false;
        releaseMouse();
        return;
    }
    QMainWindow::mouseReleaseEvent(event);
}

void TfrmMain::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && IsFreeFormArea(event->position().toPoint())) FormMouseDown();
    QMainWindow::mousePressEvent(event);
}

// The status bar shows the host's simple text only: hints of menu items or of the host's
// controls never replace it.
bool TfrmMain::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) return true;
    return QMainWindow::event(event);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && (watched == cabtTitle || watched == ActionMainMenuBar)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // actionAt returns null over the empty part of the menu bar; a press on a menu title must
        // go through, or the menu would not open.
        const bool onMenuItem =
            watched == ActionMainMenuBar && ActionMainMenuBar->actionAt(mouse->position().toPoint()) != nullptr;
        if (mouse->button() == Qt::LeftButton && !onMenuItem) {
            FormMouseDown();
            // Returning true keeps the press from the watched widget, which would otherwise handle
            // it while the window is being moved.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::contextMenuEvent(QContextMenuEvent* event) {
    // popup returns at once, so the handler does not wait for a choice.
    pabMain->popup(event->globalPos());
    event->accept();
}

void TfrmMain::imgCloseClick() { close(); }

void TfrmMain::imgCloseMouseDown() { imgClose->setPixmap(imgClose3->pixmap()); }

void TfrmMain::imgCloseMouseEnter() { imgClose->setPixmap(imgClose2->pixmap()); }

void TfrmMain::imgCloseMouseLeave() {
    imgClose->setPixmap(imgClose1->pixmap());
    imgClose->setAttribute(Qt::WA_TranslucentBackground);
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event) {
    if (allowFileDrop_ && HasLocalFiles(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

// Qt asks again while the pointer moves inside the window, so the test of dragEnterEvent is
// repeated to keep the answer the same.
void TfrmMain::dragMoveEvent(QDragMoveEvent* event) {
    if (allowFileDrop_ && HasLocalFiles(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TfrmMain::dropEvent(QDropEvent* event) {
    // Tested once more because the host can switch drops off while a drag is over the window.
    if (!allowFileDrop_ || !HasLocalFiles(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    FilesDropped(*event->mimeData());
}

// Folders and files of every kind are passed on; the host picks what it can show. Paths
// arrive whole, however long, with the bytes of their names as the URI list gives them.
void TfrmMain::FilesDropped(const QMimeData& data) {
    QStringList paths;
    for (const QUrl& url : data.urls())
        if (url.isLocalFile()) paths.append(PathFromUrl(url));
    DropFiles(paths);
}

void TfrmMain::DropFiles(const QStringList& paths) {
    raise();
    // The window is brought to the front before the signal, so that whatever the host opens in
    // response comes afterwards.
    activateWindow();
    emit OnAfterFileDrop(paths);
}

}  // namespace ivel
