#include "viewer/compare_actions.h"

#include <QAction>
#include <QDir>
#include <QItemSelectionModel>
#include <QListView>
#include <QMenu>
#include <algorithm>

#include "viewer/compare/comparison_window.h"
#include "viewer/export_dialog/export_dialog.h"
#include "viewer/file_list_frame.h"

namespace ivel {

TCompareActions::TCompareActions(TfrmIDL& frame, QWidget& host) : QObject(&host), frame_(frame), host_(host) {
    actCompare = new QAction(tr("Compare"), this);
    actCompare->setObjectName(QStringLiteral("actCompare"));
    actCompare->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    actCompare->setShortcutContext(Qt::WindowShortcut);
    host_.addAction(actCompare);
    connect(actCompare, &QAction::triggered, this, &TCompareActions::CompareChosenFiles);

    actExport = new QAction(tr("&Export…"), this);
    actExport->setObjectName(QStringLiteral("actExport"));
    connect(actExport, &QAction::triggered, this, &TCompareActions::ExportChosen);

    frame_.lbFileList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    frame_.pmFileList->insertAction(frame_.pmiFileListClear, actCompare);
    frame_.pmFileList->insertSeparator(frame_.pmiFileListClear);
    connect(frame_.lbFileList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TCompareActions::UpdateCompareEnabled);
    UpdateCompareEnabled();
}

TComparisonWindow* TCompareActions::Comparison() const { return comparison_.data(); }

void TCompareActions::AddExportTo(QMenu& fileMenu) {
    const QList<QAction*> entries = fileMenu.actions();
    const auto recent = std::find_if(entries.begin(), entries.end(), [](const QAction* entry) {
        return entry->menu() && entry->menu()->objectName() == QLatin1String("mmRecent");
    });
    fileMenu.insertAction(recent != entries.end() && recent + 1 != entries.end() ? *(recent + 1) : nullptr, actExport);
}

void TCompareActions::UpdateCompareEnabled() {
    actCompare->setEnabled(frame_.lbFileList->selectionModel()->selectedRows().size() == 2);
}

// The upper of the two stays; the arrows step the lower through the list.
void TCompareActions::CompareChosenFiles() {
    QModelIndexList chosen = frame_.lbFileList->selectionModel()->selectedRows();
    if (chosen.size() != 2) return;
    std::sort(chosen.begin(), chosen.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    if (comparison_) comparison_->close();
    delete comparison_.data();
    comparison_ = new TComparisonWindow(frame_.FilePaths(), chosen[0].row(), chosen[1].row(), &host_);
    comparison_->setAttribute(Qt::WA_DeleteOnClose);
    comparison_->show();
}

void TCompareActions::ExportChosen() {
    const bool fileShown = !frame_.ActiveFile.isEmpty();
    TExportDialog dialog(fileShown ? &frame_.Document() : nullptr, frame_.ActiveFile, frame_.FilePaths(),
                         SaveFileDialogChooser(), &host_);
    connect(&dialog, &TExportDialog::Exported, this, [this](const QString& path) {
        emit OnStatusMessage(tr("Exported to %1").arg(QDir::toNativeSeparators(path)));
    });
    dialog.exec();
}

}  // namespace ivel
