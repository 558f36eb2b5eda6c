#include "viewer/value_list_grid.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace ivel {

namespace {

bool IsCopyKey(const QKeyEvent* event) {
    const QKeySequence pressed(event->keyCombination());
    for (const QKeySequence& copy : CopyKeys())
        if (pressed == copy) return true;
    return event->matches(QKeySequence::Copy);
}

// The tag column keeps its header look on a selected row: the value shows the selection.
class THeaderColumnDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(painter, plain, index);
    }
};

}  // namespace

QList<QKeySequence> CopyKeys() { return {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}; }

TValueListGrid::TValueListGrid(QWidget* parent) : QTableView(parent) {
    setItemDelegateForColumn(0, new THeaderColumnDelegate(this));
}

// Only the rows scroll into view: the columns stay where the user left them.
void TValueListGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    const int sideways = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    horizontalScrollBar()->setValue(sideways);
}

// Taking the copy keys before any shortcut sees them, the grid copies the same way whether
// the window's shortcuts are active or not.
bool TValueListGrid::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && IsCopyKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

void TValueListGrid::keyPressEvent(QKeyEvent* event) {
    if (IsCopyKey(event)) {
        emit CopyRequested();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

}  // namespace ivel
