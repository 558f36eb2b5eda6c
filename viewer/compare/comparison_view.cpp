#include "viewer/compare/comparison_view.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace ivel {

namespace {

bool IsCopyKey(const QKeyEvent* event) {
    const QKeySequence pressed(event->keyCombination());
    for (const QKeySequence& copy : ComparisonCopyKeys())
        if (pressed == copy) return true;
    return event->matches(QKeySequence::Copy);
}

}  // namespace

QList<QKeySequence> ComparisonCopyKeys() {
    return {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)};
}

TComparisonView::TComparisonView(QWidget* parent) : QTableView(parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
}

bool TComparisonView::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && IsCopyKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

void TComparisonView::keyPressEvent(QKeyEvent* event) {
    if (IsCopyKey(event)) {
        emit CopyRequested();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

}  // namespace ivel
