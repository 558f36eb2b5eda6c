/*
 * A kind, a target path and, for the list, the label option are gathered here and turned into one
 * written file. The constructor builds the widgets first and calls SetKind last, because
 * KindChanged and UpdateButtons touch nearly all of them. Export asks RefusalToWrite, then either
 * builds the chosen file's text and writes it at once, or hands the list to a TListExport whose
 * signals lead back to ListExportEnded. listExport_ doubles as the running flag: it is set from
 * StartListExport until ListExportEnded, and the buttons follow it.
 */
#include "viewer/export_dialog/export_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <string>

#include "viewer/core/viewer_document.h"
#include "viewer/export/csv_table.h"
#include "viewer/export/dump_writer.h"
#include "viewer/export_dialog/export_target.h"
#include "viewer/export_dialog/list_export.h"
#include "viewer/text/path_bytes.h"

namespace ivel {

namespace {

struct KindFacts {
    TExportKind kind;
    const char* suffix;
    const char* filter;
};

// The filters are only marked for translation in this constant table; ChooseTarget passes them
// through tr() when the dialog is shown.
constexpr KindFacts kKindFacts[] = {
    {TExportKind::ChosenText, ".txt", QT_TRANSLATE_NOOP("TExportDialog", "Text (*.txt)")},
    {TExportKind::ChosenJson, ".json", QT_TRANSLATE_NOOP("TExportDialog", "JSON (*.json)")},
    {TExportKind::ChosenCsv, ".csv", QT_TRANSLATE_NOOP("TExportDialog", "CSV (*.csv)")},
    {TExportKind::ListCsv, ".csv", QT_TRANSLATE_NOOP("TExportDialog", "CSV (*.csv)")},
};

// A kind without a row would get the text row, so callers can use the result without a test.
const KindFacts& FactsOf(TExportKind kind) {
    for (const KindFacts& facts : kKindFacts)
        if (facts.kind == kind) return facts;
    return kKindFacts[0];
}

// Exports go to the user's documents (else the home folder), never by themselves next to a
// picture: only the user puts one there.
QString ExportFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

}  // namespace

// getSaveFileName blocks until the user answers and gives an empty string on cancel, which
// ChooseTarget takes as "no change".
TSaveFileChooser SaveFileDialogChooser() {
    return [](QWidget* parent, const QString& suggested, const QString& filter) {
        return QFileDialog::getSaveFileName(parent, TExportDialog::tr("Export to"), suggested, filter);
    };
}

TExportDialog::TExportDialog(const ViewerDocument* chosen, const QString& chosenPath, const QStringList& listedPaths,
                             TSaveFileChooser chooser, QWidget* parent)
    : QDialog(parent),
      chosen_(chosen),
      chosenPath_(chosenPath),
      listedPaths_(listedPaths),
      chooser_(std::move(chooser)) {
    setObjectName(QStringLiteral("frmExport"));
    setWindowTitle(tr("Export"));
    auto* layout = new QVBoxLayout(this);
    CreateKindChoice();
    for (QWidget* widget : {static_cast<QWidget*>(rbChosenText), static_cast<QWidget*>(rbChosenJson),
                            static_cast<QWidget*>(rbChosenCsv), static_cast<QWidget*>(rbListCsv)})
        layout->addWidget(widget);
    auto* everyLabelRow = new QHBoxLayout;
    // The indent sets the check box under rbListCsv, the one kind it applies to.
    everyLabelRow->addSpacing(20);
    everyLabelRow->addWidget(cxEveryLabel);
    layout->addLayout(everyLabelRow);
    CreateTargetRow();
    auto* targetRow = new QHBoxLayout;
    targetRow->addWidget(lbTarget, 1);
    targetRow->addWidget(btChoose);
    layout->addLayout(targetRow);

    pbExport = new QProgressBar(this);
    pbExport->setObjectName(QStringLiteral("pbExport"));
    pbExport->hide();
    layout->addWidget(pbExport);
    lbExportStatus = new QLabel(this);
    lbExportStatus->setObjectName(QStringLiteral("lbExportStatus"));
    lbExportStatus->setWordWrap(true);
    layout->addWidget(lbExportStatus);

    bbExport = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    bbExport->setObjectName(QStringLiteral("bbExport"));
    // The button's click goes straight to Export and the box's accepted signal stays unconnected,
    // so pressing it does not close the dialog: a refused or failed export leaves it open with the
    // reason.
    btExport = bbExport->addButton(tr("Export"), QDialogButtonBox::AcceptRole);
    btExport->setObjectName(QStringLiteral("btExport"));
    connect(btExport, &QPushButton::clicked, this, &TExportDialog::Export);
    connect(bbExport, &QDialogButtonBox::rejected, this, &TExportDialog::reject);
    layout->addWidget(bbExport);

    SetKind(chosen_ ? TExportKind::ChosenText : TExportKind::ListCsv);
}

// Defined here because the header only declares TListExport, and unique_ptr needs the whole type
// to destroy it. An export still running is cancelled and waited for.
TExportDialog::~TExportDialog() = default;

void TExportDialog::CreateKindChoice() {
    const auto radio = [this](const char* name, const QString& caption) {
        auto* button = new QRadioButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };
    rbChosenText = radio("rbChosenText", tr("The chosen file's lists as text"));
    rbChosenJson = radio("rbChosenJson", tr("The chosen file's lists as JSON"));
    rbChosenCsv = radio("rbChosenCsv", tr("The chosen file's lists as CSV"));
    rbListCsv = radio("rbListCsv", tr("Every file of the list as CSV, a row a file"));
    // The button ids are the TExportKind values, which lets Kind() cast the checked id back and
    // SetKind find its button.
    kinds_ = new QButtonGroup(this);
    kinds_->addButton(rbChosenText, static_cast<int>(TExportKind::ChosenText));
    kinds_->addButton(rbChosenJson, static_cast<int>(TExportKind::ChosenJson));
    kinds_->addButton(rbChosenCsv, static_cast<int>(TExportKind::ChosenCsv));
    kinds_->addButton(rbListCsv, static_cast<int>(TExportKind::ListCsv));
    for (QRadioButton* button : {rbChosenText, rbChosenJson, rbChosenCsv}) button->setEnabled(chosen_ != nullptr);
    rbListCsv->setEnabled(!listedPaths_.isEmpty());
    cxEveryLabel = new QCheckBox(tr("A column for every label"), this);
    cxEveryLabel->setObjectName(QStringLiteral("cxEveryLabel"));
    // Switching kinds toggles two buttons, one off and one on; only the one turned on counts, so
    // KindChanged runs once. Toggles made by code arrive here too, unlike with a clicked signal.
    connect(kinds_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) KindChanged();
    });
}

void TExportDialog::CreateTargetRow() {
    lbTarget = new QLabel(this);
    lbTarget->setObjectName(QStringLiteral("lbTarget"));
    lbTarget->setTextInteractionFlags(Qt::TextSelectableByMouse);
    btChoose = new QPushButton(tr("Choose…"), this);
    btChoose->setObjectName(QStringLiteral("btChoose"));
    connect(btChoose, &QPushButton::clicked, this, &TExportDialog::ChooseTarget);
}

TExportKind TExportDialog::Kind() const { return static_cast<TExportKind>(kinds_->checkedId()); }

void TExportDialog::SetKind(TExportKind kind) {
    if (QAbstractButton* button = kinds_->button(static_cast<int>(kind))) button->setChecked(true);
    // Checking a button that is already checked emits nothing, so the refresh is also called
    // directly.
    KindChanged();
}

// A target chosen for another kind keeps its folder and name, with the suffix of this kind.
void TExportDialog::KindChanged() {
    cxEveryLabel->setEnabled(Kind() == TExportKind::ListCsv);
    if (!target_.isEmpty()) {
        const QFileInfo info(target_);
        // Only the last suffix is replaced: "trip.day1.txt" becomes "trip.day1.csv" for a CSV
        // kind, and a name without a suffix gains one.
        target_ = info.dir().filePath(info.completeBaseName() + QString::fromLatin1(FactsOf(Kind()).suffix));
    }
    lbTarget->setText(target_.isEmpty() ? tr("No file chosen yet") : QDir::toNativeSeparators(target_));
    ShowStatus(QString());
    UpdateButtons();
}

// A target already chosen is suggested again. Otherwise "IMG_7.jpg" exported as JSON gives
// "IMG_7.json" in the export folder, while the list, which has no single file to be named after,
// gets a general name.
QString TExportDialog::SuggestedPath() const {
    if (!target_.isEmpty()) return target_;
    const QString name = Kind() == TExportKind::ListCsv || chosenPath_.isEmpty()
                             ? tr("Picture files")
                             : QFileInfo(DisplayFileName(chosenPath_)).completeBaseName();
    return QDir(ExportFolder()).filePath(name + QString::fromLatin1(FactsOf(Kind()).suffix));
}

void TExportDialog::ChooseTarget() {
    const QString chosen = chooser_(this, SuggestedPath(), tr(FactsOf(Kind()).filter));
    if (chosen.isEmpty()) return;
    // The answer is kept as given, with no suffix added; whether it may be written is decided in
    // Export.
    target_ = chosen;
    lbTarget->setText(QDir::toNativeSeparators(target_));
    ShowStatus(QString());
    UpdateButtons();
}

void TExportDialog::Export() {
    if (Exporting()) return;
    // Asked at each export and not when the target is chosen, since KindChanged may have renamed
    // the target and the disk may have changed in between.
    const QString refusal = RefusalToWrite(target_, listedPaths_);
    if (!refusal.isEmpty()) {
        ShowStatus(refusal);
        return;
    }
    if (Kind() == TExportKind::ListCsv) {
        StartListExport();
        return;
    }
    // Export is public and can be called while its button is disabled, so a missing document is
    // caught here too.
    if (!chosen_) return;
    const std::string path = PathBytes(chosenPath_).toStdString();
    std::string text;
    switch (Kind()) {
        case TExportKind::ChosenText: dump::AppendTextBlock(text, path, *chosen_); break;
        case TExportKind::ChosenJson:
            text = dump::JsonDocumentStart();
            dump::AppendJsonBlock(text, path, *chosen_);
            text += dump::JsonDocumentEnd(true);
            break;
        case TExportKind::ChosenCsv: text = dump::ListsCsv(*chosen_); break;
        // Handled above; listed so that the switch names each kind.
        case TExportKind::ListCsv: break;
    }
    const QString problem = WriteExportFile(target_, text);
    if (!problem.isEmpty()) {
        ShowStatus(tr("Not written: %1").arg(problem));
        return;
    }
    // target_ is announced before accept() closes the dialog, so directly connected receivers run
    // while it is still open.
    emit Exported(target_);
    accept();
}

void TExportDialog::StartListExport() {
    // No parent is passed: the unique_ptr is the owner. The signals are connected before Start, so
    // none can be missed.
    listExport_ = std::make_unique<TListExport>(listedPaths_, cxEveryLabel->isChecked(), target_);
    connect(listExport_.get(), &TListExport::Progress, this, [this](int done, int total) {
        pbExport->setMaximum(total);
        pbExport->setValue(done);
    });
    connect(listExport_.get(), &TListExport::Written, this, [this] { ListExportEnded(QString(), true); });
    connect(listExport_.get(), &TListExport::NotWritten, this,
            [this](const QString& problem) { ListExportEnded(problem, false); });
    pbExport->setRange(0, static_cast<int>(listedPaths_.size()));
    pbExport->setValue(0);
    pbExport->show();
    ShowStatus(tr("Reading %n file(s)…", nullptr, static_cast<int>(listedPaths_.size())));
    // Must come after listExport_ is set, because UpdateButtons reads Exporting() to lock the
    // choices.
    UpdateButtons();
    listExport_->Start();
}

// The export that ended is let go once its signal has been handled.
void TExportDialog::ListExportEnded(const QString& problem, bool written) {
    // This runs inside a signal of the export itself, so deleting it at once would destroy the
    // sender in mid-emit. release() empties the pointer straight away, which lets UpdateButtons
    // below unlock the choices.
    listExport_.release()->deleteLater();
    pbExport->hide();
    UpdateButtons();
    if (written) {
        emit Exported(target_);
        accept();
        return;
    }
    ShowStatus(problem.isEmpty() ? tr("Cancelled: nothing was written.") : tr("Not written: %1").arg(problem));
}

// Escape and the window's close button arrive here as well as Cancel. During an export only the
// flag is raised; the dialog becomes usable again when the thread's last signal reaches
// ListExportEnded.
void TExportDialog::reject() {
    if (listExport_) {
        listExport_->Cancel();
        return;
    }
    QDialog::reject();
}

void TExportDialog::ShowStatus(const QString& text) { lbExportStatus->setText(text); }

// Call this after any change of kind, target or running export. The choices are locked while an
// export runs because KindChanged and ChooseTarget change target_, which ListExportEnded reports
// as the path written.
void TExportDialog::UpdateButtons() {
    btExport->setEnabled(!Exporting() && !target_.isEmpty() && (Kind() == TExportKind::ListCsv || chosen_));
    btChoose->setEnabled(!Exporting());
    for (QAbstractButton* button : kinds_->buttons())
        button->setEnabled(!Exporting() && (button == rbListCsv ? !listedPaths_.isEmpty() : chosen_ != nullptr));
    cxEveryLabel->setEnabled(!Exporting() && Kind() == TExportKind::ListCsv);
}

}  // namespace ivel
