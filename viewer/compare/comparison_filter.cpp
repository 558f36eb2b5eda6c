/*
 * Decides row by row what the proxy lets through: the difference test comes first, then the text
 * search, and a changed setting makes the base class test the rows again.
 */
#include "viewer/compare/comparison_filter.h"

#include "viewer/compare/comparison_model.h"

namespace ivel {

TComparisonFilter::TComparisonFilter(QObject* parent) : QSortFilterProxyModel(parent) {}

void TComparisonFilter::SetOnlyDifferences(bool only) {
    // An unchanged setting returns here, so the rows are not all tested again for nothing.
    if (only == onlyDifferences_) return;
    onlyDifferences_ = only;
    invalidateFilter();
}

void TComparisonFilter::SetText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    invalidateFilter();
}

bool TComparisonFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    const QAbstractItemModel* model = sourceModel();
    const QModelIndex tag = model->index(sourceRow, TComparisonModel::TagColumn, sourceParent);
    if (onlyDifferences_ &&
        model->data(tag, TComparisonModel::DifferenceRole).toInt() == static_cast<int>(LineDifference::Same))
        return false;
    if (text_.isEmpty()) return true;
    // Without a role, data() gives the display text, so "abc" finds a cell shown as "xABCx".
    for (int column = 0; column < TComparisonModel::ColumnCount; ++column)
        if (model->index(sourceRow, column, sourceParent).data().toString().contains(text_, Qt::CaseInsensitive))
            return true;
    return false;
}

}  // namespace ivel
