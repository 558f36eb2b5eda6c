#pragma once
// The rows of a comparison the window shows: with "only differences", the rows that differ;
// with a filter text, the rows whose tag or either value holds it, ignoring case.
#include <QSortFilterProxyModel>

namespace ivel {

class TComparisonFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit TComparisonFilter(QObject* parent = nullptr);

    bool OnlyDifferences() const { return onlyDifferences_; }
    void SetOnlyDifferences(bool only);
    void SetText(const QString& text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    bool onlyDifferences_ = false;
    QString text_;
};

}  // namespace ivel
