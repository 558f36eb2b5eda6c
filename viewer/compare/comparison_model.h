#pragma once
// One list of a two-file comparison (viewer/export/list_comparison.h) as a table: the tag, the
// first file's value, the second file's value, a row a compared line, the rows that differ
// marked by their background. A comment, which has no tag, shows its texts in the value columns.
#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "viewer/export/list_comparison.h"

namespace ivel {

using TComparison = std::vector<ListComparison>;

class TComparisonModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { TagColumn, FirstColumn, SecondColumn, ColumnCount };
    // The row's LineDifference, as an int.
    static constexpr int DifferenceRole = Qt::UserRole;

    explicit TComparisonModel(QObject* parent = nullptr);

    // The whole comparison and the two files' names for the column titles; the list shown
    // stays the one chosen.
    void SetComparison(std::shared_ptr<const TComparison> comparison, const QString& firstName,
                       const QString& secondName);
    // Which list of the comparison the rows are: 0 for the summary, then the tabs'.
    void SetList(int list);
    int List() const { return list_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // A row as the copy commands give it: "Label = Value" where both files have the same line;
    // otherwise the first file's line after "-" and the second's after "+", as ivel-dump --diff
    // prints them.
    QStringList CopiedLines(int row) const;

private:
    const ComparedLine* LineAt(int row) const;
    QString Text(const ComparedLine& line, int column) const;

    std::shared_ptr<const TComparison> comparison_;
    QString firstName_;
    QString secondName_;
    int list_ = 0;
};

// The background of a row that differs.
QColor DifferenceColor(LineDifference difference);

}  // namespace ivel
