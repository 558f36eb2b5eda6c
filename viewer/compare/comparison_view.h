#pragma once
// The comparison's table: whole rows are selected, and the copy keys ask the window to copy
// the selected rows, rather than the view copying the one cell that is current.
#include <QTableView>

namespace ivel {

// Ctrl+C and Ctrl+Insert, as in the tag lists.
QList<QKeySequence> ComparisonCopyKeys();

class TComparisonView : public QTableView {
    Q_OBJECT
public:
    explicit TComparisonView(QWidget* parent = nullptr);

signals:
    void CopyRequested();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ivel
