/*
 * Keeps three things in step: the paths, their display names and a map from path to row, so a
 * row's texts and a path's row are both found without a search. Append adds to them at the end and
 * SetPaths rebuilds them, the lists changing only between the begin and end notices that attached
 * views rely on.
 */
#include "viewer/file_list_model.h"

#include "viewer/text/path_bytes.h"

namespace ivel {

TFileListModel::TFileListModel(QObject* parent) : QAbstractListModel(parent) {}

int TFileListModel::Append(const QStringList& paths) {
    int first = -1;
    QStringList added;
    for (const QString& path : paths) {
        int row = RowOf(path);
        if (row < 0) {
            row = static_cast<int>(paths_.size() + added.size());
            // Entered at once, so a path repeated in paths is found on its second turn: with 3
            // rows listed, a, b, a get rows 3, 4 and 3.
            rowOfPath_.insert(path, row);
            added.append(path);
        }
        if (first < 0) first = row;
    }
    if (added.isEmpty()) return first;
    beginInsertRows(QModelIndex(), static_cast<int>(paths_.size()), static_cast<int>(paths_.size() + added.size() - 1));
    for (const QString& path : added) {
        paths_.append(path);
        names_.append(DisplayFileName(path));
    }
    endInsertRows();
    return first;
}

void TFileListModel::SetPaths(const QStringList& paths) {
    beginResetModel();
    paths_ = paths;
    names_.clear();
    rowOfPath_.clear();
    for (qsizetype row = 0; row < paths_.size(); ++row) {
        rowOfPath_.insert(paths_[row], static_cast<int>(row));
        names_.append(DisplayFileName(paths_[row]));
    }
    endResetModel();
}

int TFileListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(paths_.size());
}

QVariant TFileListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    switch (role) {
        case Qt::DisplayRole: return names_[index.row()];
        // An entry's full path is its hint.
        case Qt::ToolTipRole: return DisplayPath(paths_[index.row()]);
        default: return {};
    }
}

}  // namespace ivel
