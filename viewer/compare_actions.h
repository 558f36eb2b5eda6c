#pragma once
// "Compare" and "Export…" for the viewer's file list: two files chosen in the list (Ctrl+click,
// or Shift and an arrow key) and Compare (Ctrl+D, also in the list's context menu) open the
// comparison window on them; File > Export… opens the export dialog on the chosen file and
// the whole list.
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QWidget;

namespace ivel {

class TComparisonWindow;
class TfrmIDL;

class TCompareActions : public QObject {
    Q_OBJECT
public:
    // The actions' keys work anywhere in host's window; the list lets several files be chosen.
    TCompareActions(TfrmIDL& frame, QWidget& host);

    // Puts Export… into the File menu, after the entries that open files.
    void AddExportTo(QMenu& fileMenu);

    void CompareChosenFiles();
    void ExportChosen();

    // The comparison window open now, if any.
    TComparisonWindow* Comparison() const;

signals:
    void OnStatusMessage(const QString& message);

private:
    QAction* actCompare = nullptr;
    QAction* actExport = nullptr;
    void UpdateCompareEnabled();

    TfrmIDL& frame_;
    QWidget& host_;
    QPointer<TComparisonWindow> comparison_;
};

}  // namespace ivel
