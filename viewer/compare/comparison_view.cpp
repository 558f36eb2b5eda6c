/*
 * Sets up a table that is read and copied from, not edited, with one-line cells cut off at the
 * right.
 */
#include "viewer/compare/comparison_view.h"

#include <QHeaderView>

namespace ivel {

TComparisonView::TComparisonView(QWidget* parent) : TCopyKeyTableView(parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    verticalHeader()->hide();
    // The height follows the font, with 4 pixels to spare.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
}

}  // namespace ivel
