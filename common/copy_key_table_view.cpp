/*
 * Turns a copy key press in a table into a CopyRequested signal: event claims the key while Qt
 * still offers it as a possible shortcut, and keyPressEvent then emits the signal.
 */
#include "common/copy_key_table_view.h"

#include <QKeyEvent>

namespace ivel {

namespace {

bool IsCopyKey(const QKeyEvent* event) {
    const QKeySequence pressed(event->keyCombination());
    for (const QKeySequence& copy : CopyKeys())
        if (pressed == copy) return true;
    return event->matches(QKeySequence::Copy);
}

}  // namespace

QList<QKeySequence> CopyKeys() { return {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}; }

TCopyKeyTableView::TCopyKeyTableView(QWidget* parent) : QTableView(parent) {}

bool TCopyKeyTableView::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && IsCopyKey(static_cast<QKeyEvent*>(event))) {
        // Accepting the override makes Qt deliver the key as an ordinary key press instead of
        // firing a shortcut.
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

void TCopyKeyTableView::keyPressEvent(QKeyEvent* event) {
    if (IsCopyKey(event)) {
        emit CopyRequested();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

}  // namespace ivel
