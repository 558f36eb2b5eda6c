/*
 * Creates the two actions and connects them to the methods that carry them out; the frame supplies
 * the selected rows, the file paths and the shown document. The comparison window lives on after
 * its method returns, tracked by a QPointer, while the export dialog runs modally on the stack. A
 * finished export is reported through OnStatusMessage.
 */
#include "viewer/compare_actions.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <algorithm>
#include <memory>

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

    frame_.AddListCommand(actCompare);
    connect(&frame_, &TfrmIDL::OnSelectionChanged, this, &TCompareActions::UpdateCompareEnabled);
    // The signal tells only of later changes, so the state for the present selection is set here.
    UpdateCompareEnabled();
}

TComparisonWindow* TCompareActions::Comparison() const { return comparison_.data(); }

void TCompareActions::AddExportTo(QMenu& fileMenu) {
    const QList<QAction*> entries = fileMenu.actions();
    const auto recent = std::find_if(entries.begin(), entries.end(), [](const QAction* entry) {
        return entry->menu() && entry->menu()->objectName() == QLatin1String("mmRecent");
    });
    // insertAction places the action before the entry given, hence the one following mmRecent;
    // null, when mmRecent is last or absent, appends it.
    fileMenu.insertAction(recent != entries.end() && recent + 1 != entries.end() ? *(recent + 1) : nullptr, actExport);
}

void TCompareActions::UpdateCompareEnabled() { actCompare->setEnabled(frame_.SelectedRows().size() == 2); }

// The upper of the two stays; the arrows step the lower through the list.
void TCompareActions::CompareChosenFiles() {
    const QList<int> chosen = frame_.SelectedRows();
    // The method is public, so the count is checked here too and not left to the action being
    // disabled.
    if (chosen.size() != 2) return;
    if (comparison_) comparison_->close();
    // With WA_DeleteOnClose, close() only schedules the deletion; this one is immediate. The
    // QPointer is null if the user closed the window before, and deleting null does nothing.
    delete comparison_.data();
    comparison_ = new TComparisonWindow(frame_.FilePaths(), chosen[0], chosen[1], &host_);
    comparison_->setAttribute(Qt::WA_DeleteOnClose);
    comparison_->show();
}

void TCompareActions::ExportChosen() {
    // The file whose metadata are shown: a file still being read has none to export yet. Its
    // document stays with the dialog, also when a file chosen before is read meanwhile.
    const QString shownPath = frame_.ShownFilePath();
    // The dialog gets a bare pointer; this owner is declared before it and so destroyed after it.
    const std::shared_ptr<const ViewerDocument> document = frame_.SharedDocument();
    TExportDialog dialog(shownPath.isEmpty() ? nullptr : document.get(), shownPath, frame_.FilePaths(),
                         SaveFileDialogChooser(), &host_);
    connect(&dialog, &TExportDialog::Exported, this, [this](const QString& path) {
        emit OnStatusMessage(tr("Exported to %1").arg(QDir::toNativeSeparators(path)));
    });
    dialog.exec();
}

}  // namespace ivel
