/*
 * Turns mouse events on a label into signals and sets no picture itself.
 */
#include "shell/close_button.h"

#include <QMouseEvent>

namespace ivel {

TCloseImage::TCloseImage(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setScaledContents(true);
}

void TCloseImage::enterEvent(QEnterEvent* event) {
    emit MouseEnter();
    QLabel::enterEvent(event);
}

void TCloseImage::leaveEvent(QEvent* event) {
    emit MouseLeave();
    QLabel::leaveEvent(event);
}

void TCloseImage::mousePressEvent(QMouseEvent* event) {
    emit MouseDown();
    event->accept();
}

void TCloseImage::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // Qt keeps sending the mouse to the pressed widget, so moving off the picture before letting
    // go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Click();
}

}  // namespace ivel
