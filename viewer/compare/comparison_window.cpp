/*
 * Compares one file of a list with another and lets the user step the second through the list.
 * Compare names both files in the labels and asks the loader to read them; the answer comes later
 * by signal to ShowComparison, which hands it to the model and refreshes the tab captions and the
 * status. The table shows the model through the filter, so a row number of the table must be
 * mapped back before the model is asked for it. The tabs, the filter text and the check box work
 * on the comparison already loaded and start no new read.
 */
#include "viewer/compare/comparison_window.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "viewer/compare/comparison_filter.h"
#include "viewer/compare/comparison_loader.h"
#include "viewer/compare/comparison_view.h"
#include "viewer/copied_lines.h"
#include "viewer/core/viewer_document.h"
#include "viewer/text/path_bytes.h"

namespace ivel {

namespace {

constexpr int kTagColumnWidth = 170;
constexpr int kValueColumnWidth = 260;
// The three columns and 40 pixels to spare: 170 + 2 * 260 + 40 = 730.
constexpr int kWindowWidth = kTagColumnWidth + 2 * kValueColumnWidth + 40;
constexpr int kWindowHeight = 560;

// The file's name on the colour its own lines are marked with.
void MarkAsSide(QLabel* label, LineDifference onlyHere) {
    // A label does not paint its own background by default, so without this the Window colour set
    // below would not show.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, DifferenceColor(onlyHere));
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setMargin(3);
}

}  // namespace

TComparisonWindow::TComparisonWindow(const QStringList& paths, int firstRow, int secondRow, QWidget* parent)
    : QWidget(parent, Qt::Window), paths_(paths), firstRow_(firstRow), secondRow_(secondRow) {
    setObjectName(QStringLiteral("frmCompare"));
    // Closing only hides the window; the object lives on until its parent or owner deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(kWindowWidth, kWindowHeight);
    model_ = new TComparisonModel(this);
    filter_ = new TComparisonFilter(this);
    filter_->setSourceModel(model_);
    loader_ = new TComparisonLoader(this);
    connect(loader_, &TComparisonLoader::Compared, this, &TComparisonWindow::ShowComparison);

    auto* layout = new QVBoxLayout(this);
    // The widgets are made before the layout takes them in, since their pointers are set in these
    // three calls. CreateActions comes after CreateTable because it connects to the table, and
    // Compare comes last because it writes to the labels and buttons.
    CreateHeader();
    CreateTabs();
    CreateTable();
    auto* header = new QGridLayout;
    header->addWidget(lbFirstFile, 0, 1);
    header->addWidget(btPreviousFile, 1, 0);
    header->addWidget(lbSecondFile, 1, 1);
    header->addWidget(btNextFile, 1, 2);
    header->setColumnStretch(1, 1);
    layout->addLayout(header);
    layout->addWidget(tsCompare);
    layout->addWidget(edFilter);
    layout->addWidget(vleCompare, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cxOnlyDifferences);
    bottom->addStretch(1);
    bottom->addWidget(lbCompareStatus);
    layout->addLayout(bottom);
    CreateActions();
    Compare();
}

TComparisonWindow::~TComparisonWindow() = default;

void TComparisonWindow::CreateHeader() {
    lbFirstFile = new QLabel(this);
    lbFirstFile->setObjectName(QStringLiteral("lbFirstFile"));
    MarkAsSide(lbFirstFile, LineDifference::OnlyInFirst);
    lbSecondFile = new QLabel(this);
    lbSecondFile->setObjectName(QStringLiteral("lbSecondFile"));
    MarkAsSide(lbSecondFile, LineDifference::OnlyInSecond);
    const auto stepButton = [this](const char* name, Qt::ArrowType arrow, const QString& tip) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setArrowType(arrow);
        button->setToolTip(tip);
        // A click on the button leaves the keyboard focus where it was, so the table's keys go on
        // working.
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    btPreviousFile = stepButton("btPreviousFile", Qt::LeftArrow, tr("The list's previous file as the second (Left)"));
    btNextFile = stepButton("btNextFile", Qt::RightArrow, tr("The list's next file as the second (Right)"));
    connect(btPreviousFile, &QToolButton::clicked, this, [this] { StepSecondFile(-1); });
    connect(btNextFile, &QToolButton::clicked, this, [this] { StepSecondFile(1); });
}

void TComparisonWindow::CreateTabs() {
    tsCompare = new QTabBar(this);
    tsCompare->setObjectName(QStringLiteral("tsCompare"));
    tsCompare->setExpanding(false);
    tsCompare->setFocusPolicy(Qt::NoFocus);
    // The summary must be the first tab and the others follow in the order of kViewerTabs: the
    // tab's index is passed to the model as the number of the list.
    tsCompare->addTab(tr("Summary"));
    for (const ViewerTab& tab : kViewerTabs) tsCompare->addTab(QString::fromLatin1(tab.caption));
    // Connected after the tabs are added, because adding the first one already makes it current
    // and emits this signal. The model starts on list 0 as well, so nothing is missed.
    connect(tsCompare, &QTabBar::currentChanged, this, [this](int list) {
        model_->SetList(list);
        UpdateStatus();
    });
}

void TComparisonWindow::CreateTable() {
    edFilter = new QLineEdit(this);
    edFilter->setObjectName(QStringLiteral("edFilter"));
    edFilter->setPlaceholderText(tr("Find a tag or value"));
    edFilter->setClearButtonEnabled(true);
    // Key presses in the line pass through eventFilter first, which is how Escape reaches this
    // window.
    edFilter->installEventFilter(this);
    edFilter->hide();
    connect(edFilter, &QLineEdit::textChanged, this, [this](const QString& text) {
        filter_->SetText(text);
        UpdateStatus();
    });
    // Enter moves the focus to the rows found and leaves the filter text in force.
    connect(edFilter, &QLineEdit::returnPressed, this, [this] { vleCompare->setFocus(Qt::OtherFocusReason); });

    vleCompare = new TComparisonView(this);
    vleCompare->setObjectName(QStringLiteral("vleCompare"));
    vleCompare->setModel(filter_);
    vleCompare->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    vleCompare->horizontalHeader()->setStretchLastSection(true);
    vleCompare->setColumnWidth(TComparisonModel::TagColumn, kTagColumnWidth);
    vleCompare->setColumnWidth(TComparisonModel::FirstColumn, kValueColumnWidth);
    connect(vleCompare, &TComparisonView::CopyRequested, this, [this] { CopyLines(SelectedLines()); });

    cxOnlyDifferences = new QCheckBox(tr("Only differences"), this);
    cxOnlyDifferences->setObjectName(QStringLiteral("cxOnlyDifferences"));
    connect(cxOnlyDifferences, &QCheckBox::toggled, this, &TComparisonWindow::SetOnlyDifferences);
    lbCompareStatus = new QLabel(this);
    lbCompareStatus->setObjectName(QStringLiteral("lbCompareStatus"));
}

void TComparisonWindow::CreateActions() {
    const auto action = [this](const char* name, const QString& caption, const QList<QKeySequence>& keys) {
        auto* created = new QAction(caption, this);
        created->setObjectName(QString::fromLatin1(name));
        created->setShortcuts(keys);
        created->setShortcutContext(Qt::WindowShortcut);
        // A shortcut works only once its action belongs to a widget; with the window context it
        // then needs no focus on the table.
        addAction(created);
        return created;
    };
    actCopy = action("actCopy", tr("Copy"), CopyKeys());
    actCopyAll = action("actCopyAll", tr("Copy all"), {});
    actSelectAll = action("actSelectAll", tr("Select all"), {QKeySequence(Qt::CTRL | Qt::Key_A)});
    actFind = action("actFind", tr("Find"), {QKeySequence(Qt::CTRL | Qt::Key_F)});
    actNextFile = action("actNextFile", tr("Next file"), {QKeySequence(Qt::Key_Right)});
    actPreviousFile = action("actPreviousFile", tr("Previous file"), {QKeySequence(Qt::Key_Left)});
    actClose = action("actClose", tr("Close"), QKeySequence::keyBindings(QKeySequence::Close));
    connect(actCopy, &QAction::triggered, this, [this] { CopyLines(SelectedLines()); });
    connect(actCopyAll, &QAction::triggered, this, [this] { CopyLines(AllLines()); });
    connect(actSelectAll, &QAction::triggered, vleCompare, &QTableView::selectAll);
    connect(actFind, &QAction::triggered, this, &TComparisonWindow::ShowFilter);
    connect(actNextFile, &QAction::triggered, this, [this] { StepSecondFile(1); });
    connect(actPreviousFile, &QAction::triggered, this, [this] { StepSecondFile(-1); });
    connect(actClose, &QAction::triggered, this, &QWidget::close);

    pmCompare = new QMenu(this);
    pmCompare->setObjectName(QStringLiteral("pmCompare"));
    pmCompare->addActions({actCopy, actCopyAll});
    vleCompare->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(vleCompare, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        actCopy->setEnabled(vleCompare->selectionModel()->hasSelection());
        actCopyAll->setEnabled(filter_->rowCount() > 0);
        // The table reports the position in its viewport's coordinates; mapped from the table
        // itself, the menu would be off by the height of the header.
        pmCompare->popup(vleCompare->viewport()->mapToGlobal(position));
        actCopy->setEnabled(true);
    });
}

bool TComparisonWindow::Pending() const { return loader_->Pending(); }

void TComparisonWindow::Compare() {
    // A row outside the list gives an empty path rather than a failure, and the reference keeps
    // the returned temporary alive to the end of the function.
    const QString& first = paths_.value(firstRow_);
    const QString& second = paths_.value(secondRow_);
    lbFirstFile->setText(DisplayFileName(first));
    lbFirstFile->setToolTip(DisplayPath(first));
    lbSecondFile->setText(DisplayFileName(second));
    lbSecondFile->setToolTip(DisplayPath(second));
    // Both names are put in by one call: with two calls in a row, a "%2" within the first name
    // would be replaced by the second name.
    setWindowTitle(tr("Compare %1 and %2").arg(DisplayFileName(first), DisplayFileName(second)));
    // The rows of the comparison before stay in the table while the new files are read.
    lbCompareStatus->setText(tr("Reading…"));
    UpdateStepButtons();
    // This returns at once. When the user steps quickly through several files, the loader drops
    // the answers to the earlier requests, so only the last pair is shown.
    loader_->Request(first, second);
}

// The tab, the filter and the rows' place stay as they were for the file before.
void TComparisonWindow::ShowComparison(const QString& firstPath, const QString& secondPath,
                                       std::shared_ptr<const TComparison> comparison) {
    // The window keeps a share of the comparison for the tab captions, since the model gives out
    // the rows of one list only. The model is set before the status is updated, because the status
    // counts the model's rows.
    comparison_ = comparison;
    model_->SetComparison(std::move(comparison), DisplayFileName(firstPath), DisplayFileName(secondPath));
    UpdateTabCaptions();
    UpdateStatus();
    emit Shown();
}

void TComparisonWindow::UpdateTabCaptions() {
    for (int list = 0; list < tsCompare->count(); ++list) {
        // Tab 0 is the summary, so tab n takes the caption of kViewerTabs[n - 1].
        const QString caption =
            list == 0 ? tr("Summary") : QString::fromLatin1(kViewerTabs[static_cast<size_t>(list - 1)].caption);
        // Before the first comparison, or where it has no list for this tab, the caption stands
        // without a number.
        if (!comparison_ || static_cast<size_t>(list) >= comparison_->size()) {
            tsCompare->setTabText(list, caption);
            continue;
        }
        const auto& lines = (*comparison_)[static_cast<size_t>(list)].lines;
        const auto differences = std::count_if(lines.begin(), lines.end(), [](const ComparedLine& line) {
            return line.difference != LineDifference::Same;
        });
        // Built from the plain caption each time, so counts do not pile up: 3 differences give
        // "Summary (3)", and none give "Summary" again.
        tsCompare->setTabText(list,
                              differences == 0 ? caption : QStringLiteral("%1 (%2)").arg(caption).arg(differences));
    }
}

void TComparisonWindow::UpdateStatus() {
    // Until the first comparison arrives, the status keeps the text Compare gave it, even if the
    // tab is changed.
    if (!comparison_) return;
    int differences = 0;
    // The rows are counted in the model and not in the filter, so hiding rows does not change the
    // numbers.
    for (int row = 0; row < model_->rowCount(); ++row)
        if (model_->index(row, 0).data(TComparisonModel::DifferenceRole).toInt() !=
            static_cast<int>(LineDifference::Same))
            ++differences;
    lbCompareStatus->setText(tr("%1 of %2 lines differ").arg(differences).arg(model_->rowCount()));
}

int TComparisonWindow::NextSecondRow(int step) const {
    int row = secondRow_ + step;
    // The first file is not compared with itself, so its row is stepped over. With the first file
    // at row 2 and the second at row 1, a step of 1 gives 2, which is taken, and then 3; in a list
    // of three files that is past the end, and the result is -1.
    if (row == firstRow_) row += step;
    return row >= 0 && row < paths_.size() ? row : -1;
}

void TComparisonWindow::UpdateStepButtons() {
    btPreviousFile->setEnabled(NextSecondRow(-1) >= 0);
    btNextFile->setEnabled(NextSecondRow(1) >= 0);
}

void TComparisonWindow::StepSecondFile(int step) {
    const int row = NextSecondRow(step);
    // The arrow keys come here too and are not disabled with the buttons, so the end of the list
    // is tested again.
    if (row < 0) return;
    secondRow_ = row;
    Compare();
}

void TComparisonWindow::SetOnlyDifferences(bool only) {
    // Changing the box emits toggled, which calls this method once more; by then the box agrees,
    // so it goes no deeper, and the filter ignores a value it already has.
    if (cxOnlyDifferences->isChecked() != only) cxOnlyDifferences->setChecked(only);
    filter_->SetOnlyDifferences(only);
}

void TComparisonWindow::ShowFilter() {
    // Shown first, as a hidden widget cannot take the focus; the old text is then selected so that
    // typing replaces it.
    edFilter->show();
    edFilter->setFocus(Qt::ShortcutFocusReason);
    edFilter->selectAll();
}

void TComparisonWindow::HideFilter() {
    // Clearing emits textChanged, which empties the filter's text too, so no rows stay hidden by a
    // line that can no longer be seen.
    edFilter->clear();
    edFilter->hide();
    vleCompare->setFocus(Qt::OtherFocusReason);
}

QStringList TComparisonWindow::SelectedLines() const {
    QModelIndexList rows = vleCompare->selectionModel()->selectedRows();
    // The selection lists its rows in no promised order, so they are sorted to be copied from top
    // to bottom as shown.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList lines;
    // These are rows of the filter, while CopiedLines takes rows of the model: with rows 0 to 4
    // filtered out, row 0 here is row 5 there.
    for (const QModelIndex& row : rows) lines += model_->CopiedLines(filter_->mapToSource(row).row());
    return lines;
}

QStringList TComparisonWindow::AllLines() const {
    QStringList lines;
    // Going through the filter leaves out the rows it hides, so "all" means all the rows shown.
    for (int row = 0; row < filter_->rowCount(); ++row)
        lines += model_->CopiedLines(filter_->mapToSource(filter_->index(row, 0)).row());
    return lines;
}

// Escape in the filter line empties and hides it, as in the tag lists.
bool TComparisonWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edFilter && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        HideFilter();
        // The key is used up here, so the line edit does not see it as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace ivel
