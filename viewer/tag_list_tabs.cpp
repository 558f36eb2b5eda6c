/*
 * Shows one of a document's tag lists in a grid, with tabs below to choose the list and a filter
 * line above. A list passes from document_ through lines_ and filter_ to the grid, so row numbers
 * here count the rows the filter keeps, and copying reads those same rows. A tab change leads
 * through tsEXIFChange to ShowList, which swaps the list, refits the columns and decides what an
 * empty list looks like. SetDocument changes only the document and the caption colours; the grid
 * follows with ShowFirstTab or the next tab change.
 */
#include "viewer/tag_list_tabs.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "common/colors.h"
#include "common/design_font.h"
#include "viewer/copied_lines.h"
#include "viewer/core/viewer_document.h"
#include "viewer/text/display_qstring.h"
#include "viewer/tag_list_model.h"
#include "viewer/value_list_grid.h"

namespace ivel {

namespace {

constexpr uint32_t kTabColor = 1031615;          // 0x0FBDBF
constexpr uint32_t kSelectedTabColor = 3394815;  // 0x33CCFF
// Pixels to either side of the column line within which a press takes hold of it.
constexpr int kSizingMargin = 3;
constexpr int kTabSidePadding = 5;
// Above zero also because a keyColumnWidthByUser_ of 0 means that the user has not sized the
// column.
constexpr int kMinimumKeyColumnWidth = 20;

}  // namespace

// Only the document's address is kept, so the document must live as long as this widget, or until
// SetDocument replaces it.
TTagListTabs::TTagListTabs(const ViewerDocument& document, QWidget* parent) : QWidget(parent), document_(&document) {
    setObjectName(QStringLiteral("pnEXIFTabs"));
    setMinimumWidth(kWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    pnEXIFbg = new QWidget(this);
    pnEXIFbg->setObjectName(QStringLiteral("pnEXIFbg"));
    QPalette background = pnEXIFbg->palette();
    background.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    pnEXIFbg->setPalette(background);
    pnEXIFbg->setAutoFillBackground(true);
    CreateFilter();
    layout->addWidget(edFilter);
    layout->addWidget(pnEXIFbg, 1);
    // The grid comes before the copy actions, which take vleEXIF as their parent and connect to
    // it. The filter line is made earlier still, but its handler looks up filter_ only when the
    // text changes.
    CreateGrid();
    CreateTabs();
    layout->addWidget(tsEXIF);
    CreateCopyActions();
    CreateTabShortcuts();
}

void TTagListTabs::CreateTabs() {
    tsEXIF = new QTabBar(this);
    tsEXIF->setObjectName(QStringLiteral("tsEXIF"));
    tsEXIF->setShape(QTabBar::RoundedSouth);
    tsEXIF->setFixedHeight(kTabHeight);
    tsEXIF->setFont(DesignFont(QStringLiteral("Tahoma"), 11));
    tsEXIF->setDrawBase(false);
    tsEXIF->setExpanding(false);
    // With neither scroll buttons nor shortened captions, all tabs have to fit side by side;
    // SetTabColors works out the padding that allows it.
    tsEXIF->setUsesScrollButtons(false);
    tsEXIF->setElideMode(Qt::ElideNone);
    tsEXIF->setFocusPolicy(Qt::NoFocus);
    // The captions are black; greyed, they tell that the chosen file has no lines there.
    for (const ViewerTab& tab : kViewerTabs)
        tsEXIF->setTabTextColor(tsEXIF->addTab(QCoreApplication::translate("ViewerTabs", tab.caption)), Qt::black);
    tsEXIF->setCurrentIndex(0);
    // Connected after the first tab is selected, so building the tabs shows no list. Later every
    // change of the current tab, by click, key or code, runs both handlers; the second records the
    // tab as the user's choice unless SelectTab made the change.
    connect(tsEXIF, &QTabBar::currentChanged, this, &TTagListTabs::tsEXIFChange);
    connect(tsEXIF, &QTabBar::currentChanged, this, [this](int tab) {
        if (!selectingTab_) userTab_ = tab;
    });
}

void TTagListTabs::SetDocument(const ViewerDocument& document) {
    document_ = &document;
    fileChosen_ = true;
    MarkEmptyTabs();
}

// A tab without lines for the chosen file has a greyed caption.
void TTagListTabs::MarkEmptyTabs() {
    for (int tab = 0; tab < tsEXIF->count(); ++tab)
        tsEXIF->setTabTextColor(tab, document_->TabLines(tab).IsEmpty() ? QColor(Qt::darkGray) : QColor(Qt::black));
}

// Changes the tab without touching userTab_. This works because setCurrentIndex emits
// currentChanged before it returns, while selectingTab_ is still set. If the tab is already
// current nothing is emitted, so callers that need the list shown must call ShowList themselves.
void TTagListTabs::SelectTab(int tab) {
    selectingTab_ = true;
    tsEXIF->setCurrentIndex(tab);
    selectingTab_ = false;
}

void TTagListTabs::CreateFilter() {
    edFilter = new QLineEdit(this);
    edFilter->setObjectName(QStringLiteral("edFilter"));
    edFilter->setFont(DesignFont(QStringLiteral("Tahoma"), 11));
    edFilter->setPlaceholderText(tr("Find a tag or value"));
    edFilter->setClearButtonEnabled(true);
    // Lets eventFilter see Escape before the line edit does.
    edFilter->installEventFilter(this);
    edFilter->hide();
    connect(edFilter, &QLineEdit::textChanged, this, [this](const QString& text) { filter_->SetFilterText(text); });
    connect(edFilter, &QLineEdit::returnPressed, this, &TTagListTabs::MoveToGrid);
    actFind = new QAction(tr("Find"), this);
    actFind->setObjectName(QStringLiteral("actFind"));
    actFind->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    actFind->setShortcutContext(Qt::WindowShortcut);
    addAction(actFind);
    connect(actFind, &QAction::triggered, this, &TTagListTabs::ShowFilter);
}

// A free text (the comment) is shown whole, across both columns, with as many text lines as
// it needs.
void TTagListTabs::ApplyFreeTextRows() {
    // Spans belong to row numbers, not to lines, so those of the previous rows must go before the
    // new ones are set. A row that is not a pair gets one cell, one row high and two columns wide.
    vleEXIF->clearSpans();
    bool anyFreeText = false;
    for (int row = 0; row < filter_->rowCount(); ++row) {
        if (filter_->index(row, 0).data(TTagListModel::kIsPairRole).toBool()) continue;
        vleEXIF->setSpan(row, 0, 1, 2);
        anyFreeText = true;
    }
    // Wrapping applies to the whole grid, so it is on only while a free text is among the rows;
    // otherwise long values stay on one line at the usual row height.
    vleEXIF->setWordWrap(anyFreeText);
    if (anyFreeText) vleEXIF->resizeRowsToContents();
}

void TTagListTabs::ShowFilter() {
    // Shown first, since a hidden widget cannot take the focus. The old text is then selected, so
    // typing replaces it.
    edFilter->show();
    edFilter->setFocus(Qt::ShortcutFocusReason);
    edFilter->selectAll();
}

void TTagListTabs::HideFilter() {
    // Clearing raises textChanged, which hands filter_ the emptied text. A line hidden with its
    // text still in it would go on holding rows back unseen.
    edFilter->clear();
    edFilter->hide();
}

// A row is selected, the first unless one is current, so that Ctrl+C and the arrow keys go on
// from there.
void TTagListTabs::MoveToGrid() {
    vleEXIF->setFocus(Qt::OtherFocusReason);
    // An existing selection is kept, and an empty grid gets the focus but no selection.
    if (vleEXIF->model()->rowCount() == 0 || vleEXIF->selectionModel()->hasSelection()) return;
    const QModelIndex current = vleEXIF->currentIndex();
    vleEXIF->selectRow(current.isValid() ? current.row() : 0);
}

void TTagListTabs::CreateGrid() {
    auto* grid = new TValueListGrid(pnEXIFbg);
    connect(grid, &TValueListGrid::CopyRequested, this, &TTagListTabs::CopySelectedLines);
    vleEXIF = grid;
    vleEXIF->setObjectName(QStringLiteral("vleEXIF"));
    lines_ = new TTagListModel(this);
    filter_ = new TTagFilterModel(this);
    filter_->setSourceModel(lines_);
    // The view connects itself to the model here, before the connections below. Slots run in the
    // order they were connected, so ApplyFreeTextRows sets spans and heights after the view has
    // dealt with the same change.
    vleEXIF->setModel(filter_);
    // Spans and row heights follow the rows the filter keeps.
    connect(filter_, &QAbstractItemModel::modelReset, this, &TTagListTabs::ApplyFreeTextRows);
    connect(filter_, &QAbstractItemModel::layoutChanged, this, &TTagListTabs::ApplyFreeTextRows);
    connect(filter_, &QAbstractItemModel::rowsInserted, this, &TTagListTabs::ApplyFreeTextRows);
    connect(filter_, &QAbstractItemModel::rowsRemoved, this, &TTagListTabs::ApplyFreeTextRows);
    vleEXIF->horizontalHeader()->hide();
    vleEXIF->verticalHeader()->hide();
    vleEXIF->verticalHeader()->setMinimumSectionSize(kRowHeight);
    vleEXIF->verticalHeader()->setDefaultSectionSize(kRowHeight);
    vleEXIF->horizontalHeader()->setDefaultSectionSize(kKeyColumnWidth);
    vleEXIF->setColumnWidth(0, kKeyColumnWidth);
    vleEXIF->setColumnWidth(1, kValueColumnWidth);
    vleEXIF->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vleEXIF->setSelectionMode(QAbstractItemView::ExtendedSelection);
    vleEXIF->setSelectionBehavior(QAbstractItemView::SelectRows);
    vleEXIF->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    vleEXIF->setShowGrid(true);
    // Long names are cut at the column's edge like any grid cell, not abbreviated.
    vleEXIF->setTextElideMode(Qt::ElideNone);
    vleEXIF->setTabKeyNavigation(true);
    vleEXIF->setFont(DesignFont(QStringLiteral("Tahoma"), 11));
    QPalette palette = vleEXIF->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    vleEXIF->setPalette(palette);
    // Without tracking, mouse moves arrive only while a button is down, and the cursor could not
    // change over the column line. The filter sits on the viewport because that is where a table
    // view gets its mouse events.
    vleEXIF->viewport()->setMouseTracking(true);
    vleEXIF->viewport()->installEventFilter(this);
    lbNoLines = new QLabel(pnEXIFbg);
    lbNoLines->setObjectName(QStringLiteral("lbNoLines"));
    lbNoLines->setAlignment(Qt::AlignCenter);
    lbNoLines->setWordWrap(true);
    lbNoLines->hide();
    auto* layout = new QVBoxLayout(pnEXIFbg);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(vleEXIF);
    layout->addWidget(lbNoLines);
    // Grid and notice both start hidden and share one layout; ApplyVisibilityRule shows at most
    // one of them.
    vleEXIF->hide();
}

void TTagListTabs::CreateCopyActions() {
    // The captions are marked with QT_TR_NOOP where they are passed in, so that the translation
    // tools find them; tr then looks them up here.
    auto action = [this](const char* name, const char* caption) {
        auto* created = new QAction(tr(caption), vleEXIF);
        created->setObjectName(QString::fromLatin1(name));
        return created;
    };
    // The keys work anywhere in the window but in a text field, which copies its own text.
    actCopy = action("actCopy", QT_TR_NOOP("Copy"));
    actCopy->setShortcuts(CopyKeys());
    actCopy->setShortcutContext(Qt::WindowShortcut);
    addAction(actCopy);
    actSelectAll = action("actSelectAll", QT_TR_NOOP("Select all"));
    actSelectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    actSelectAll->setShortcutContext(Qt::WindowShortcut);
    addAction(actSelectAll);
    connect(actSelectAll, &QAction::triggered, vleEXIF, &QTableView::selectAll);
    actCopyValue = action("actCopyValue", QT_TR_NOOP("Copy value"));
    actCopyAll = action("actCopyAll", QT_TR_NOOP("Copy all"));
    connect(actCopy, &QAction::triggered, this, &TTagListTabs::CopySelectedLines);
    connect(actCopyValue, &QAction::triggered, this, [this] { CopyLines(SelectedValues()); });
    connect(actCopyAll, &QAction::triggered, this, [this] { CopyLines(AllLines()); });

    pmEXIF = new QMenu(this);
    pmEXIF->setObjectName(QStringLiteral("pmEXIF"));
    pmEXIF->addActions({actCopy, actCopyValue, actCopyAll});
    vleEXIF->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(vleEXIF, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        const bool anySelected = !SelectedRows().isEmpty();
        actCopy->setEnabled(anySelected);
        actCopyValue->setEnabled(anySelected);
        actCopyAll->setEnabled(vleEXIF->model()->rowCount() > 0);
        // A scroll area reports the position in its viewport's coordinates, so the viewport has to
        // map it.
        pmEXIF->popup(vleEXIF->viewport()->mapToGlobal(position));
    });
}

// The file list keeps the focus while the tabs change, so the keys work anywhere in the
// window.
void TTagListTabs::CreateTabShortcuts() {
    // Qt reports Shift+Tab as Key_Backtab, so stepping back is listed under that key, both with
    // and without Shift.
    const struct {
        QKeySequence keys;
        int step;
    } kTabKeys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1}, {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_Backtab), -1},
    };
    for (const auto& key : kTabKeys) {
        auto* shortcut = new QShortcut(key.keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        // The step is copied into the handler, as kTabKeys is gone by the time a key is pressed.
        connect(shortcut, &QShortcut::activated, this, [this, step = key.step] { SelectNextTab(step); });
    }
}

void TTagListTabs::SelectNextTab(int step) {
    // In C++ the remainder of a negative number is not positive, hence the added kTabCount. With
    // six tabs, a step of -1 from tab 0 gives -1, then 5, the last tab; a step of 1 from tab 5
    // gives 6, then 0.
    tsEXIF->setCurrentIndex(((tsEXIF->currentIndex() + step) % kTabCount + kTabCount) % kTabCount);
}

QList<int> TTagListTabs::SelectedRows() const {
    QList<int> rows;
    // Each selected row yields an index for each of its selected cells, in the order of selection.
    // Selecting row 4 and then row 2 may give 4, 4, 2, 2, which becomes 2, 4, the order on screen.
    for (const QModelIndex& index : vleEXIF->selectionModel()->selectedIndexes())
        if (!rows.contains(index.row())) rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Copying reads the rows as the grid shows them: a comment spans the row in its first cell.
QString TTagListTabs::RowLine(int row) const {
    const QAbstractItemModel& model = *vleEXIF->model();
    const QString key = model.index(row, 0).data().toString();
    if (!model.index(row, 0).data(TTagListModel::kIsPairRole).toBool()) return key;
    return ShownTagLine(key, model.index(row, 1).data().toString());
}

QString TTagListTabs::RowValue(int row) const {
    const QAbstractItemModel& model = *vleEXIF->model();
    // A free text has its whole content in column 0, so that is its value; a pair's value is in
    // column 1.
    const bool pair = model.index(row, 0).data(TTagListModel::kIsPairRole).toBool();
    return model.index(row, pair ? 1 : 0).data().toString();
}

void TTagListTabs::CopySelectedLines() { CopyLines(SelectedLines()); }

QStringList TTagListTabs::SelectedLines() const {
    QStringList lines;
    for (int row : SelectedRows()) lines.append(RowLine(row));
    return lines;
}

QStringList TTagListTabs::SelectedValues() const {
    QStringList values;
    for (int row : SelectedRows()) values.append(RowValue(row));
    return values;
}

QStringList TTagListTabs::AllLines() const {
    QStringList lines;
    for (int row = 0; row < vleEXIF->model()->rowCount(); ++row) lines.append(RowLine(row));
    return lines;
}

void TTagListTabs::SetTabColors() {
    // The two colours fill %1 and %2 in one call, which leaves %3 for the padding; the second call
    // fills both places where it stands.
    const auto styleSheet = [](int sidePadding) {
        return QStringLiteral(
                   "QTabBar { background: black; }"
                   "QTabBar::tab { background: %1; border: 1px solid black;"
                   " border-top: none; border-bottom-left-radius: 4px;"
                   " border-bottom-right-radius: 4px; padding: 1px %3px 2px %3px; margin-right: 1px; }"
                   "QTabBar::tab:selected { background: %2; }")
            .arg(ColorFromBGR(kTabColor).name(), ColorFromBGR(kSelectedTabColor).name())
            .arg(sidePadding);
    };
    // Every tab shows its whole caption within the fixed width: the room the captions leave,
    // up to a comfortable padding, goes to both sides of each, whatever font the system gives.
    tsEXIF->setStyleSheet(styleSheet(0));
    // The widths are measured with no side padding, then the rest is shared among two sides per
    // tab. With six tabs taking 216 of the 258 pixels, 42 / 12 gives 3 on each side; 180 would
    // give 6, held to 5; captions wider than 258 get 0.
    int tight = 0;
    for (int tab = 0; tab < tsEXIF->count(); ++tab) tight += tsEXIF->tabRect(tab).width();
    tsEXIF->setStyleSheet(styleSheet(std::clamp((kWidth - tight) / (2 * tsEXIF->count()), 0, kTabSidePadding)));
}

void TTagListTabs::tsEXIFChange(int newTab) {
    // QTabBar reports -1 when no tab is current, and that must not be used as a list number.
    if (newTab < 0 || newTab >= kTabCount) return;
    ShowList(newTab);
}

void TTagListTabs::ShowFirstTab(bool summaryFilled) {
    // If the user's tab is empty, the search runs from tab 0 and stops at the last tab even if
    // that is empty too, hence the second test, which returns to the user's tab. With userTab_ 3
    // and lines only on tab 2, tab 2 is shown while userTab_ stays 3 for the next file.
    int tab = userTab_;
    if (document_->TabLines(tab).IsEmpty()) {
        tab = 0;
        while (tab + 1 < kTabCount && document_->TabLines(tab).IsEmpty()) ++tab;
        if (document_->TabLines(tab).IsEmpty()) tab = userTab_;
    }
    SelectTab(tab);
    // Called even though SelectTab may have shown the list already: with the tab unchanged no
    // signal comes, and the grid would keep the previous document's rows.
    ShowList(tab);
    // The wider value column stays for later files too, as nothing sets it back. ShowList has
    // already fitted the columns to the old width, so they are fitted again.
    if (summaryFilled) valueColumnWidth_ = kLoadedValueColumnWidth;
    FitColumnsToWidth();
}

void TTagListTabs::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitColumnsToWidth();
}

// At the design width the columns have their design widths; the room a wider grid has goes a
// third to the tags' names (unless the user has sized that column) and the rest to the values,
// which then reach the grid's right edge.
void TTagListTabs::FitColumnsToWidth() {
    // At a width of 558, extra is 300, so the tag column gets 110 + 100 = 210 and the values the
    // rest of the viewport, which a vertical scroll bar makes narrower. At 258 or less extra is 0,
    // and the value column keeps its set width even if the grid must then scroll sideways.
    const int extra = std::max(0, width() - kWidth);
    const int keyWidth = keyColumnWidthByUser_ > 0 ? keyColumnWidthByUser_ : kKeyColumnWidth + extra / 3;
    vleEXIF->setColumnWidth(0, keyWidth);
    vleEXIF->setColumnWidth(
        1, extra > 0 ? std::max(valueColumnWidth_, vleEXIF->viewport()->width() - keyWidth) : valueColumnWidth_);
}

void TTagListTabs::ClearGrid() {
    lines_->SetList(nullptr);
    FitColumnsToWidth();
    vleEXIF->horizontalScrollBar()->setValue(0);
}

// Each list starts with the tags in view, however far the last one was scrolled sideways.
void TTagListTabs::ShowList(int tab) {
    const SortedTextList& list = document_->TabLines(tab);
    lines_->SetList(&list);
    FitColumnsToWidth();
    vleEXIF->horizontalScrollBar()->setValue(0);
    ApplyVisibilityRule(list);
}

// An empty list leaves the plain background; a single data set or a comment is worth seeing.
// A chosen file's empty list says so in the grid's place.
void TTagListTabs::ApplyVisibilityRule(const SortedTextList& list) {
    // The test is on the document's list, not on the filtered rows: a filter that matches nothing
    // leaves an empty grid, not the notice. Before a file is chosen an empty list shows neither.
    vleEXIF->setVisible(!list.IsEmpty());
    const int tab = tsEXIF->currentIndex();
    lbNoLines->setVisible(list.IsEmpty() && fileChosen_);
    if (tab >= 0 && tab < kTabCount)
        lbNoLines->setText(
            tr("No %1 data in this file.").arg(QString::fromLatin1(kViewerTabs[static_cast<size_t>(tab)].caption)));
}

bool TTagListTabs::OnKeyColumnEdge(int x) const {
    // The edge is in viewport coordinates like the mouse position, so it moves with sideways
    // scrolling. Unscrolled and 110 wide, the column is caught from x 107 to 113.
    const int edge = vleEXIF->columnViewportPosition(0) + vleEXIF->columnWidth(0);
    return std::abs(x - edge) <= kSizingMargin;
}

// Without a title row there is no header to drag, so the line between the columns is.
bool TTagListTabs::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edFilter) {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return QWidget::eventFilter(watched, event);
        // Escape is used up here, and the focus goes to the grid because the line that held it is
        // now hidden.
        HideFilter();
        vleEXIF->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (watched != vleEXIF->viewport()) return QWidget::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    // Only these types are let through to the cast below, as other events are not QMouseEvents.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    switch (type) {
        case QEvent::MouseButtonPress:
            if (mouse->button() == Qt::LeftButton && OnKeyColumnEdge(mouse->position().toPoint().x())) {
                sizingKeyColumn_ = true;
                // Swallowing the press keeps the grid from selecting a row when a drag begins; the
                // moves and the release of the drag are swallowed likewise.
                return true;
            }
            break;
        case QEvent::MouseMove: {
            const int x = mouse->position().toPoint().x();
            if (sizingKeyColumn_) {
                // The column's position is negative once the grid is scrolled: at -20, a mouse at
                // x 150 makes the column 170 wide. The width is kept, so FitColumnsToWidth uses it
                // from then on in place of its own share.
                keyColumnWidthByUser_ = std::max(kMinimumKeyColumnWidth, x - vleEXIF->columnViewportPosition(0));
                vleEXIF->setColumnWidth(0, keyColumnWidthByUser_);
                return true;
            }
            if (OnKeyColumnEdge(x))
                vleEXIF->viewport()->setCursor(Qt::SplitHCursor);
            else
                vleEXIF->viewport()->unsetCursor();
            break;
        }
        case QEvent::MouseButtonRelease:
            // Only the left button ends the drag, as only it can begin one.
            if (sizingKeyColumn_ && mouse->button() == Qt::LeftButton) {
                sizingKeyColumn_ = false;
                return true;
            }
            break;
        default: break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace ivel
