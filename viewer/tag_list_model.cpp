/*
 * Turns a text list into table rows and filters them. SetList copies the display texts, so later
 * changes to the list show only after another SetList. TTagFilterModel searches what data()
 * returns for display, which means a match is made on the text the user sees.
 */
#include "viewer/tag_list_model.h"

#include <QApplication>
#include <QPalette>

#include "viewer/core/sorted_text_list.h"

namespace ivel {

TTagListModel::TTagListModel(QObject* parent) : QAbstractTableModel(parent) {}

void TTagListModel::SetList(const SortedTextList* list) {
    // Views drop their indexes and selection on a reset; rows_ may change only between the two
    // calls.
    beginResetModel();
    rows_.clear();
    if (list) {
        rows_.reserve(static_cast<size_t>(list->Count()));
        for (int i = 0; i < list->Count(); ++i) {
            const TagLine line = (*list)[i];
            rows_.push_back({line.IsPair(), ShownParts(line)});
        }
    }
    endResetModel();
}

int TTagListModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent gets 0.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TTagListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant TTagListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const TRow& row = rows_[static_cast<size_t>(index.row())];
    // Answered ahead of the column test, so both cells of a free text report false.
    if (role == kIsPairRole) return row.pair;
    // A free text has its first cell only.
    if (!row.pair && index.column() == 1) return {};
    const QString& text = index.column() == 0 ? row.parts.key : row.parts.value;
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole: return text;
        // The tag column looks like a fixed column, drawn like a header.
        case Qt::BackgroundRole:
            if (row.pair && index.column() == 0) return QApplication::palette().color(QPalette::Button);
            return {};
        default: return {};
    }
}

QVariant TTagListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == 0 ? tr("Tag") : tr("Value");
}

Qt::ItemFlags TTagListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

TTagFilterModel::TTagFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {}

void TTagFilterModel::SetFilterText(const QString& text) {
    // The same text again would only repeat the filtering of every row.
    if (text == filter_) return;
    filter_ = text;
    invalidateFilter();
}

bool TTagFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (filter_.isEmpty()) return true;
    // The second cell of a free text yields an empty string, which cannot contain the filter, as
    // that is not empty here.
    for (int column = 0; column < 2; ++column)
        if (sourceModel()
                ->index(sourceRow, column, sourceParent)
                .data()
                .toString()
                .contains(filter_, Qt::CaseInsensitive))
            return true;
    return false;
}

}  // namespace ivel
