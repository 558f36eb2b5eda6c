#pragma once
// A table view whose copy keys ask its owner to copy, rather than the view copying the one
// cell that is current: the owner knows what the selected rows stand for. The keys are taken
// before any shortcut sees them, so the view copies the same way whether the window's
// shortcuts are active or not.
#include <QKeySequence>
#include <QList>
#include <QTableView>

namespace ivel {

// Ctrl+C and Ctrl+Insert, whatever the platform's theme binds to its copy key.
QList<QKeySequence> CopyKeys();

class TCopyKeyTableView : public QTableView {
    Q_OBJECT
public:
    explicit TCopyKeyTableView(QWidget* parent = nullptr);

signals:
    void CopyRequested();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ivel
