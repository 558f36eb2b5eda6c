/*
 * Draws a picture or a text in a box, and puts such a box on a black full-screen dialog. The box
 * keeps the original picture and a pixmap at the drawn size, which a new picture or a resize drops
 * and the next paint makes again. The dialog passes its content on to the box, closes on a click
 * and turns the paging keys into StepRequested, holding no file list itself. Showing it switches
 * the taskbar off; FormClose, reached from each way out, switches it on again.
 */
#include "viewer/picture_viewer.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "common/design_font.h"
#include "common/kv.h"

namespace ivel {

namespace {

constexpr int kDesignClientWidth = 543;
constexpr int kDesignClientHeight = 375;

}  // namespace

TPictureBox::TPictureBox(QWidget* parent) : QWidget(parent) {}

void TPictureBox::SetPicture(const QImage& picture) {
    picture_ = picture;
    text_.clear();
    scaled_ = QPixmap();
    update();
}

void TPictureBox::SetText(const QString& text) {
    // SetPicture comes first because it clears the text. The repaint it asks for is delivered
    // later, from the event loop, and so finds the new text.
    SetPicture(QImage());
    text_ = text;
}

QRect TPictureBox::PictureRect() const {
    if (picture_.isNull()) return QRect();
    QSize size = picture_.size();
    // A picture of 4000 x 3000 in a box of 800 x 800 becomes 800 x 600, drawn from (0, 100).
    if (size.width() > width() || size.height() > height()) size.scale(this->size(), Qt::KeepAspectRatio);
    // A very long, thin picture can scale to nothing on one side: 10000 x 10 in 500 x 500 gives
    // 500 x 0, raised here to 500 x 1.
    size = size.expandedTo(QSize(1, 1));
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void TPictureBox::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) {
        if (text_.isEmpty()) return;
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, text_);
        return;
    }
    const QRect target = PictureRect();
    // A dropped pixmap has size 0 x 0, which never equals the target of at least 1 x 1, so this
    // one test covers both a new picture and a new box size.
    if (scaled_.size() != target.size())
        scaled_ =
            QPixmap::fromImage(target.size() == picture_.size()
                                   ? picture_
                                   : picture_.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QPainter(this).drawPixmap(target.topLeft(), scaled_);
}

void TPictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    scaled_ = QPixmap();
}

void TPictureBox::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the widget that was pressed even when the pointer has left it;
    // dragging off the box before letting go thus cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Click();
    QWidget::mouseReleaseEvent(event);
}

void TPictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt also delivers both releases of a double click, so a listener gets Click, DblClick, Click.
    if (event->button() == Qt::LeftButton) emit DblClick();
    QWidget::mouseDoubleClickEvent(event);
}

TfrmPicView::TfrmPicView(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmPicView"));
    setFont(DesignFont(QStringLiteral("Tahoma"), 11));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    // The box inherits this palette, which makes its text white.
    setPalette(palette);
    setAutoFillBackground(true);
    resize(kDesignClientWidth, kDesignClientHeight);

    imMain = new TPictureBox(this);
    imMain->setObjectName(QStringLiteral("imMain"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(imMain);
    connect(imMain, &TPictureBox::Click, this, &TfrmPicView::imMainClick);
    FormCreate();
}

// Covers a view destroyed while still shown.
TfrmPicView::~TfrmPicView() { FormClose(); }

// Full screen is what a maximised window without a frame over a hidden taskbar amounts to
// on desktops whose panels the program cannot hide.
void TfrmPicView::FormCreate() { setWindowState(Qt::WindowFullScreen); }

void TfrmPicView::FormShow() {
    // Without a window manager to honour the full-screen state, the window covers the screen
    // itself.
    if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    // Nor to put it above the other windows, the shell's included.
    raise();
    activateWindow();
    EnableTaskbar(false);
    ShowTaskbar(false);
    taskbarHidden_ = true;
}

// The taskbar comes back however the window goes away, and only once.
void TfrmPicView::FormClose() {
    if (!taskbarHidden_) return;
    EnableTaskbar(true);
    ShowTaskbar(true);
    taskbarHidden_ = false;
}

void TfrmPicView::SetPicture(const QImage& picture) { imMain->SetPicture(picture); }

void TfrmPicView::SetText(const QString& text) { imMain->SetText(text); }

void TfrmPicView::Clear() { imMain->Clear(); }

void TfrmPicView::imMainClick() { close(); }

void TfrmPicView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_PageUp: emit StepRequested(-1); return;
        case Qt::Key_Right:
        case Qt::Key_PageDown: emit StepRequested(1); return;
        // Escape goes this way too: QDialog answers it with reject(), which ends in done().
        default: QDialog::keyPressEvent(event);
    }
}

void TfrmPicView::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TfrmPicView::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
    // QDialog closes a visible dialog through reject(), so done() has usually run FormClose
    // already and this call returns at once.
    FormClose();
}

void TfrmPicView::done(int result) {
    QDialog::done(result);
    FormClose();
}

}  // namespace ivel
