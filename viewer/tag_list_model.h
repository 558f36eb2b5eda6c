#pragma once
// The tag lists as a table model: one row a line of a viewer list, in list order, a tag's label
// and value in the two columns, a free text (a comment) whole in the first column; and the
// filter over it that keeps the rows whose label or value (or free text) holds a text, ignoring
// case. The lists are the viewer document's: the model keeps only their display texts.
#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <vector>

#include "viewer/text/display_qstring.h"

namespace ivel {

class SortedTextList;

class TTagListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // True for a tag's label and value, false for a free text across both columns.
    static constexpr int kIsPairRole = Qt::UserRole + 1;

    explicit TTagListModel(QObject* parent = nullptr);

    // The lines of list from now on; null for none.
    void SetList(const SortedTextList* list);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct TRow {
        bool pair;
        TagLineDisplayParts parts;
    };
    std::vector<TRow> rows_;
};

class TTagFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit TTagFilterModel(QObject* parent = nullptr);
    void SetFilterText(const QString& text);
    const QString& FilterText() const { return filter_; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString filter_;
};

}  // namespace ivel
