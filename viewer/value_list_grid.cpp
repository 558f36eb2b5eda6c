#include "viewer/value_list_grid.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace ivel {

namespace {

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

TValueListGrid::TValueListGrid(QWidget* parent) : TCopyKeyTableView(parent) {
    setItemDelegateForColumn(0, new THeaderColumnDelegate(this));
}

// Only the rows scroll into view: the columns stay where the user left them.
void TValueListGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    const int sideways = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    horizontalScrollBar()->setValue(sideways);
}

}  // namespace ivel
