#include "viewer/file_list_frame.h"

#include <QApplication>
#include <QCheckBox>
#include <QCollator>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QDateTime>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>
#include <exception>
#include <optional>

#include "common/design_font.h"
#include "common/extra_room_layout.h"
#include "viewer/dropped_folders.h"
#include "viewer/fact_label.h"
#include "viewer/file_list_model.h"
#include "viewer/label_fit.h"
#include "viewer/loading/active_file.h"
#include "viewer/loading/chosen_file_reader.h"
#include "viewer/loading/load_problem.h"
#include "viewer/picture_viewer.h"
#include "viewer/text/path_bytes.h"

namespace ivel {

namespace {

constexpr int kPaddingSide = 2;
constexpr int kPaddingBottom = 5;
constexpr int kCaptionPadding = 13;
constexpr int kThumbTop = 16;
constexpr int kFactsLeft = 140;
// The facts column also takes the room the window leaves between the two panels, so that a
// date and time in a long locale format still fits (a longer one ends in an ellipsis).
constexpr int kFactsRoom = 26;
constexpr int kFactsWidth = 120 + kFactsRoom;
constexpr int kFactsHeight = 15;
constexpr int kCheckBoxTop = 64;
constexpr int kCheckBoxWidth = 15;
constexpr int kCheckBoxHeight = 17;
constexpr int kCheckCaptionGap = 20;
constexpr int kListItemHeight = 13;
constexpr int kThumbBottomGap = 2;
constexpr int kThumbFactsGap = kFactsLeft - TfrmIDL::kThumbWidth;
// The thumbnail is decoded again for a resized box once the resizing has paused.
constexpr int kBoxResizeDelay = 150;
// A file read within this time is shown at once in the place of the one before; one that takes
// longer first shows that it is being read.
constexpr int kReadingDelay = 150;

// Every entry of the list is one line high; a row costs no size of its own.
class TFixedHeightDelegate : public QStyledItemDelegate {
public:
    TFixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), height_);
    }

private:
    int height_;
};

// Large pictures are decoded only as large as the full view can show them.
QSize ScreenPixels(const QWidget* widget) {
    QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    if (!screen) return QSize();
    return screen->size() * screen->devicePixelRatio();
}

// Case-insensitive and in the user's locale (the list's collator, which a C locale does not make
// byte order). Each path's sort key is made once, so that a drop of thousands of files sorts in a
// moment.
void SortPaths(QStringList& paths) {
    const QCollator collator = FileNameCollator();
    std::vector<std::pair<QCollatorSortKey, qsizetype>> keys;
    keys.reserve(static_cast<size_t>(paths.size()));
    for (qsizetype i = 0; i < paths.size(); ++i) keys.emplace_back(collator.sortKey(paths[i]), i);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    QStringList sorted;
    sorted.reserve(paths.size());
    for (const auto& key : keys) sorted.append(paths[key.second]);
    paths = std::move(sorted);
}

}  // namespace

TCaptionPanel::TCaptionPanel(QWidget* parent) : QWidget(parent) {}

void TCaptionPanel::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void TCaptionPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     fontMetrics().elidedText(caption_, Qt::ElideMiddle, width()));
}

TfrmIDL::TfrmIDL(TfrmPicView& pictureViewer, QWidget* parent, TChosenFileRead readFile)
    : QWidget(parent),
      pictureViewer_(pictureViewer),
      emptyDocument_(std::make_shared<const ViewerDocument>()),
      document_(emptyDocument_) {
    setObjectName(QStringLiteral("FrameIDL"));
    setMinimumHeight(kDesignHeight);
    // A wider frame gives a third of its room to the facts and the thumbnail, two thirds to
    // the list.
    auto* layout = new TExtraRoomLayout(Qt::Horizontal, this);
    layout->setContentsMargins(kPaddingSide, 0, kPaddingSide, kPaddingBottom);
    CreateFileInfoPanel();
    CreateFileListPanel();
    CreatePopupMenu();
    layout->AddWidget(pnFileInfo, 1);
    layout->AddWidget(pnFileList, 2);
    boxResizeTimer_ = new QTimer(this);
    boxResizeTimer_->setSingleShot(true);
    boxResizeTimer_->setInterval(kBoxResizeDelay);
    connect(boxResizeTimer_, &QTimer::timeout, this, &TfrmIDL::RefitBoxPicture);

    imFileInfo = new TPictureBox(this);
    imFileInfo->setObjectName(QStringLiteral("imFileInfo"));
    imFileInfo->setFixedSize(kThumbWidth, kThumbHeight);
    imFileInfo->hide();

    pictureLoader_ = new TPictureLoader(this);
    pictureLoader_->setObjectName(QStringLiteral("pictureLoader"));
    connect(pictureLoader_, &TPictureLoader::PictureReady, this, &TfrmIDL::PictureReady);
    connect(pictureLoader_, &TPictureLoader::PictureFailed, this,
            [this](TPicturePurpose purpose, const TPictureJob&, const QString& message, const QString& reason) {
                PictureFailed(purpose, message, reason);
            });
    connect(&pictureViewer_, &TfrmPicView::StepRequested, this, &TfrmIDL::StepFullView);

    fileReader_ = new TChosenFileReader(std::move(readFile), this);
    fileReader_->setObjectName(QStringLiteral("fileReader"));
    connect(fileReader_, &TChosenFileReader::FileRead, this, &TfrmIDL::FileRead);
    readingTimer_ = new QTimer(this);
    readingTimer_->setObjectName(QStringLiteral("readingTimer"));
    readingTimer_->setSingleShot(true);
    readingTimer_->setInterval(kReadingDelay);
    connect(readingTimer_, &QTimer::timeout, this, &TfrmIDL::ShowReading);
}

TfrmIDL::~TfrmIDL() = default;

QString TfrmIDL::ActiveFileName() const { return ActiveFile.isEmpty() ? QString() : DisplayFileName(ActiveFile); }

bool TfrmIDL::ReadPending() const { return fileReader_->Pending(); }

void TfrmIDL::CreateFileInfoPanel() {
    pnFileInfo = new TCaptionPanel(this);
    pnFileInfo->setObjectName(QStringLiteral("pnFileInfo"));
    pnFileInfo->setMinimumWidth(kPanelWidth + kFactsRoom);
    pnFileInfo->installEventFilter(this);

    imThumb = new TPictureBox(pnFileInfo);
    imThumb->setObjectName(QStringLiteral("imThumb"));
    imThumb->setGeometry(0, kThumbTop, kThumbWidth, kThumbHeight);
    connect(imThumb, &TPictureBox::DblClick, this, &TfrmIDL::imThumbDblClick);

    const QFont labelFont = DesignFont(QStringLiteral("Tahoma"), 11);
    auto factLabel = [&](const char* name, int top) {
        auto* label = new TFactLabel(pnFileInfo);
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(labelFont);
        label->setGeometry(kFactsLeft, top, kFactsWidth, kFactsHeight);
        return label;
    };
    lbFileDate = factLabel("lbFileDate", 15);
    lbDim = factLabel("lbDim", 30);
    lbFilesize = factLabel("lbFilesize", 45);

    cxForcePreview = new QCheckBox(pnFileInfo);
    cxForcePreview->setObjectName(QStringLiteral("cxForcePreview"));
    cxForcePreview->setGeometry(kFactsLeft, kCheckBoxTop, kCheckBoxWidth, kCheckBoxHeight);
    cxForcePreview->setText(tr("Use EXIF Thumbnail"));
    cxForcePreview->setChecked(true);
    connect(cxForcePreview, &QCheckBox::clicked, this, &TfrmIDL::cxForcePreviewClick);

    lbForcePreView = new QLabel(pnFileInfo);
    lbForcePreView->setObjectName(QStringLiteral("lbForcePreView"));
    lbForcePreView->setFont(labelFont);
    lbForcePreView->installEventFilter(this);
}

// The thumbnail takes the panel's height and, with the shape of a photo, as much of its width
// as the facts leave; the facts follow it at their design distance.
void TfrmIDL::LayOutFileInfo() {
    if (!boxResizeTimer_) return;  // still being built
    const int panelWidth = pnFileInfo->width();
    const int thumbHeight = std::max(kThumbHeight, pnFileInfo->height() - kThumbTop - kThumbBottomGap);
    const int widthLeft = panelWidth - kThumbFactsGap - kFactsWidth;
    const int thumbWidth = std::max(kThumbWidth, std::min(thumbHeight * kThumbWidth / kThumbHeight, widthLeft));
    imThumb->setGeometry(0, kThumbTop, thumbWidth, thumbHeight);
    const int factsLeft = thumbWidth + kThumbFactsGap;
    const int factsWidth = std::max(kFactsWidth, panelWidth - factsLeft);
    for (QLabel* label : {lbFileDate, lbDim, lbFilesize})
        label->setGeometry(factsLeft, label->y(), factsWidth, kFactsHeight);
    cxForcePreview->move(factsLeft, kCheckBoxTop);
    const int captionLeft = factsLeft + kCheckCaptionGap;
    lbForcePreView->setGeometry(captionLeft, kCheckBoxTop, std::max(0, panelWidth - kFactsRoom - captionLeft),
                                kCheckBoxHeight);
    if (imThumb->size() != shownBox_) boxResizeTimer_->start();
}

// A picture decoded for the old size stays, scaled, until the one for the new size is ready.
void TfrmIDL::RefitBoxPicture() {
    if (imThumb->size() == shownBox_ || !shown_ || shown_->Path() != ActiveFile) return;
    ShowBoxPicture(false);
}

void TfrmIDL::CreateFileListPanel() {
    pnFileList = new TCaptionPanel(this);
    pnFileList->setObjectName(QStringLiteral("pnFileList"));
    pnFileList->setMinimumWidth(kPanelWidth);
    pnFileList->SetCaption(tr("Picture files"));
    auto* layout = new QVBoxLayout(pnFileList);
    layout->setContentsMargins(0, kCaptionPadding, 0, 0);

    lbFileList = new QListView(pnFileList);
    files_ = new TFileListModel(this);
    lbFileList->setModel(files_);
    lbFileList->setObjectName(QStringLiteral("lbFileList"));
    lbFileList->setFont(DesignFont(QStringLiteral("Tahoma"), 11));
    QPalette palette = lbFileList->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    lbFileList->setPalette(palette);
    lbFileList->setUniformItemSizes(true);
    lbFileList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lbFileList->setItemDelegate(new TFixedHeightDelegate(kListItemHeight, lbFileList));
    lbFileList->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(lbFileList);
    connect(lbFileList->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TfrmIDL::lbFileListClick);
    connect(lbFileList->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TfrmIDL::OnSelectionChanged);
    // A click on the entry already highlighted changes no row, yet tries its file again.
    lbFileList->viewport()->installEventFilter(this);
    connect(lbFileList, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.row() == rowAtPress_) lbFileListClick();
    });
    // Return, or a double-click on an entry, shows its picture in the full view.
    lbFileList->installEventFilter(this);
    connect(lbFileList, &QAbstractItemView::doubleClicked, this, &TfrmIDL::OpenFullViewOfSelection);
    selectionTimer_ = new QTimer(this);
    selectionTimer_->setObjectName(QStringLiteral("selectionTimer"));
    selectionTimer_->setSingleShot(true);
    selectionTimer_->setInterval(0);
    connect(selectionTimer_, &QTimer::timeout, this, &TfrmIDL::ChooseSelectedFile);
    connect(lbFileList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { pmFileList->popup(lbFileList->viewport()->mapToGlobal(position)); });
}

void TfrmIDL::CreatePopupMenu() {
    pmFileList = new QMenu(this);
    pmFileList->setObjectName(QStringLiteral("pmFileList"));
    pmiFileListClear = pmFileList->addAction(tr("Clear list"));
    pmiFileListClear->setObjectName(QStringLiteral("pmiFileListClear"));
    connect(pmiFileListClear, &QAction::triggered, this, &TfrmIDL::pmiFileListClearClick);
    pmiFileListLoad = pmFileList->addAction(tr("Load image(s)"));
    pmiFileListLoad->setObjectName(QStringLiteral("pmiFileListLoad"));
    connect(pmiFileListLoad, &QAction::triggered, this, &TfrmIDL::pmiFileListLoadClick);
    pmFileList->addSeparator();
    const struct {
        QAction* TfrmIDL::*member;
        const char* name;
        const char* caption;
        TFileOrder order;
    } kSortItems[] = {
        {&TfrmIDL::pmiSortByName, "pmiSortByName", QT_TR_NOOP("Sort by Name"), TFileOrder::Name},
        {&TfrmIDL::pmiSortByDate, "pmiSortByDate", QT_TR_NOOP("Sort by Date Taken"), TFileOrder::DateTaken},
        {&TfrmIDL::pmiSortByKind, "pmiSortByKind", QT_TR_NOOP("Sort by Kind"), TFileOrder::Kind},
    };
    for (const auto& item : kSortItems) {
        QAction* action = pmFileList->addAction(tr(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        connect(action, &QAction::triggered, this, [this, order = item.order] { SortList(order); });
        this->*item.member = action;
    }
    pmiFileListRemove = pmFileList->addAction(tr("Remove from List"));
    pmiFileListRemove->setObjectName(QStringLiteral("pmiFileListRemove"));
    pmiFileListRemove->setShortcut(QKeySequence::Delete);
    pmiFileListRemove->setShortcutContext(Qt::WidgetShortcut);
    connect(pmiFileListRemove, &QAction::triggered, this, &TfrmIDL::RemoveSelectedFiles);
    pmFileList->addSeparator();
    pmiReopenLastFolder = pmFileList->addAction(tr("Open Last Folder at Start"));
    pmiReopenLastFolder->setObjectName(QStringLiteral("pmiReopenLastFolder"));
    pmiReopenLastFolder->setCheckable(true);
}

void TfrmIDL::SortList(TFileOrder order) {
    QStringList sorted = FilePaths();
    const int generation = ++sortGeneration_;
    switch (order) {
        case TFileOrder::Name: SortByName(sorted); break;
        case TFileOrder::Kind: SortByKind(sorted); break;
        case TFileOrder::DateTaken: {
            emit OnStatusMessage(tr("Reading the dates the photos were taken…"));
            const QPointer<TfrmIDL> frame(this);
            QThreadPool::globalInstance()->start([frame, generation, sorted] {
                QHash<QString, QString> dates;
                for (const QString& path : sorted) dates.insert(path, DateTakenOf(path));
                QMetaObject::invokeMethod(
                    qApp,
                    [frame, generation, dates] {
                        if (frame) frame->DatesTakenReady(generation, dates);
                    },
                    Qt::QueuedConnection);
            });
            return;
        }
    }
    ApplyOrder(sorted);
}

// Files added or taken off meanwhile keep their place: those without a date go last.
void TfrmIDL::DatesTakenReady(int generation, const QHash<QString, QString>& dates) {
    if (generation != sortGeneration_) return;
    QStringList sorted = FilePaths();
    SortByDateTaken(sorted, dates);
    ApplyOrder(sorted);
    emit OnStatusMessage(QString());
}

// The list in a new order, the active file still selected and nothing read again.
void TfrmIDL::ApplyOrder(const QStringList& sorted) {
    const QSignalBlocker blocker(lbFileList->selectionModel());
    files_->SetPaths(sorted);
    const int active = files_->RowOf(ActiveFile);
    if (active >= 0) {
        SetCurrentRow(active);
        lbFileList->scrollTo(files_->index(active));
    }
}

const QStringList& TfrmIDL::FilePaths() const { return files_->Paths(); }

int TfrmIDL::CurrentRow() const { return lbFileList->currentIndex().row(); }

void TfrmIDL::SetCurrentRow(int row) {
    lbFileList->selectionModel()->setCurrentIndex(files_->index(row), QItemSelectionModel::ClearAndSelect);
}

QStringList TfrmIDL::SelectedPaths() const {
    QList<int> rows;
    for (const QModelIndex& index : lbFileList->selectionModel()->selectedRows()) rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    QStringList paths;
    for (const int row : rows) paths.append(FilePaths().value(row));
    return paths;
}

void TfrmIDL::RemoveSelectedFiles() {
    QList<int> rows;
    for (const QModelIndex& index : lbFileList->selectionModel()->selectedRows()) rows.append(index.row());
    if (rows.isEmpty() && CurrentRow() >= 0) rows.append(CurrentRow());
    if (rows.isEmpty()) return;
    std::sort(rows.begin(), rows.end());
    const bool activeRemoved =
        std::any_of(rows.begin(), rows.end(), [this](int row) { return FilePaths().value(row) == ActiveFile; });
    QStringList kept;
    for (qsizetype row = 0; row < FilePaths().size(); ++row)
        if (!rows.contains(static_cast<int>(row))) kept.append(FilePaths()[row]);
    ApplyOrder(kept);
    if (activeRemoved && !kept.isEmpty()) SetCurrentRow(std::min(rows.front(), static_cast<int>(kept.size()) - 1));
}

void TfrmIDL::InitFrame(const QColor& fontColor) {
    ActiveFile.clear();
    for (TCaptionPanel* panel : {pnFileList, pnFileInfo}) {
        QFont captionFont = panel->font();
        captionFont.setBold(true);
        panel->setFont(captionFont);
    }
    for (QLabel* label : {lbFileDate, lbDim, lbFilesize, lbForcePreView}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, fontColor);
        label->setPalette(palette);
    }
    lbForcePreView->setText(cxForcePreview->text());
    const int captionLeft = kFactsLeft + kCheckCaptionGap;
    FitLabelTextToWidth(lbForcePreView, kPanelWidth - captionLeft);
    LayOutFileInfo();
    // The label is the visible caption: the box itself shows no text.
    cxForcePreview->setText(QString());
    cxForcePreview->setToolTip(lbForcePreView->text());
    files_->Clear();
    ClearFileInfo();
    SetUseEXIFThumbnail(cxForcePreview->isChecked());
}

// One status line for the whole drop: the chosen file's problem first, then what was left out.
void TfrmIDL::OonAfterFileDrop(const QStringList& paths) {
    if (!paths.isEmpty()) {
        const QString first = AbsolutePath(paths.front());
        lastFolder_ =
            IsFolderPath(first) ? first : first.left(std::max<qsizetype>(1, first.lastIndexOf(QLatin1Char('/'))));
    }
    TDroppedFiles dropped = SortOutDroppedPaths(paths);
    SortPaths(dropped.Files);
    SortPaths(dropped.NotPhotos);
    QStringList messages = dropped.Problems;
    messages.append(NotAddedMessage(dropped.NotPhotos));
    messages.removeAll(QString());
    // The line waits for the file activated, whose problem comes first.
    if (AppendFiles(dropped.Files)) {
        dropMessages_ += messages;
        return;
    }
    emit OnStatusMessage(messages.join(QLatin1Char(' ')));
}

// A listed file costs its path and its name: everything else is read when it is chosen.
// Returns whether a file was activated.
bool TfrmIDL::AppendFiles(const QStringList& paths) {
    const QSignalBlocker blocker(lbFileList->selectionModel());
    const int first = files_->Append(paths);
    if (first < 0) return false;
    ActiveFile = FilePaths()[first];
    SetCurrentRow(first);
    ActivateFile();
    return true;
}

// Choosing waits for the event loop: while an arrow key is held, the selections that are
// already outdated by the time the loop comes round are never read.
void TfrmIDL::lbFileListClick() { selectionTimer_->start(); }

void TfrmIDL::ChooseSelectedFile() {
    const int index = CurrentRow();
    if (index < 0 || index >= FilePaths().size()) return;
    ActiveFile = FilePaths()[index];
    ActivateFile();
}

// The file is read off the window's thread; what is on screen stays until it has been read, or
// for a moment, and a file chosen meanwhile takes its place.
void TfrmIDL::ActivateFile() {
    fileReader_->Request(ActiveFile, FullViewBox());
    // While choices follow each other quickly, the moment counts from the first still unread.
    if (!readingTimer_->isActive()) readingTimer_->start();
}

// The status line says why the file cannot be shown, or why its metadata stop short. A file
// that cannot be shown leaves nothing of the previous file on screen, and no box waits for an
// answer: the user may go on to the next file at once. The document shown before is let go only
// once the host has taken the new one.
void TfrmIDL::FileRead(const TChosenFile& chosen) {
    readingTimer_->stop();
    const std::shared_ptr<const ViewerDocument> previous = std::exchange(document_, chosen.Document);
    shownPath_ = chosen.Path;
    if (chosen.File) {
        ShowActiveFile(chosen.File);
        emit OnAfterImageSelect();
    } else {
        ShowNotShown(chosen);
        // In the full view, which covers the screen, the reason takes the picture's place too.
        if (pictureViewer_.isVisible()) pictureViewer_.SetText(chosen.Message);
        emit OnImageNotShown();
    }
    QStringList messages = {chosen.Message};
    messages += std::exchange(dropMessages_, QStringList());
    messages.removeAll(QString());
    emit OnStatusMessage(messages.join(QLatin1Char(' ')));
}

// A file slow to read: nothing of the file before stays on screen, and the box says why it is
// still empty.
void TfrmIDL::ShowReading() {
    if (!fileReader_->Pending()) return;
    EndShownPictures();
    pnFileInfo->SetCaption(DisplayFileName(ActiveFile));
    imThumb->setToolTip(DisplayPath(ActiveFile));
    imThumb->SetText(tr("Reading\u2026"));
    if (pictureViewer_.isVisible()) pictureViewer_.SetText(tr("Reading \"%1\"\u2026").arg(DisplayFileName(ActiveFile)));
    const std::shared_ptr<const ViewerDocument> previous = std::exchange(document_, emptyDocument_);
    shownPath_.clear();
    emit OnImageReading();
}

// Pictures still coming for the file shown before are no longer wanted.
void TfrmIDL::EndShownPictures() {
    pictureLoader_->Cancel(TPicturePurpose::Box);
    pictureLoader_->Cancel(TPicturePurpose::FullView);
    boxAwaitsFullView_ = false;
    ClearFileInfo();
    shown_.reset();
    imFileInfo->Clear();
    if (pictureViewer_.isVisible()) pictureViewer_.Clear();
}

// The file's name, its size and date, and in the thumbnail box why it cannot be shown; the
// metadata the load could read are shown all the same.
void TfrmIDL::ShowNotShown(const TChosenFile& chosen) {
    EndShownPictures();
    pnFileInfo->SetCaption(DisplayFileName(ActiveFile));
    imThumb->setToolTip(DisplayPath(ActiveFile));
    notShownReason_ =
        chosen.Reason.isEmpty() ? CannotShowPictureText() : CannotShowPictureText() + QLatin1Char('\n') + chosen.Reason;
    imThumb->SetText(notShownReason_);
    lbFileDate->setText(chosen.DateText);
    lbFilesize->setText(chosen.SizeText);
}

void TfrmIDL::ClearFileInfo() {
    imThumb->Clear();
    lbFileDate->clear();
    lbDim->clear();
    lbFilesize->clear();
    lbForcePreView->update();
    ImWidth = 1;
    ImHeight = 1;
}

// Everything has been read before anything on screen changes; pictures larger than the file's own
// thumbnail follow when they are decoded.
void TfrmIDL::ShowActiveFile(std::shared_ptr<TActiveFile> chosen) {
    ClearFileInfo();
    imThumb->setToolTip(DisplayPath(ActiveFile));
    pnFileInfo->SetCaption(chosen->Name());
    lbFileDate->setText(chosen->DateText());
    imFileInfo->Clear();
    ImWidth = chosen->Width();
    ImHeight = chosen->Height();
    lbDim->setText(ImWidth < 1 ? QString() : QStringLiteral("%1 x %2").arg(ImWidth).arg(ImHeight));
    lbFilesize->setText(MegapixelText(ImWidth, ImHeight) + QStringLiteral(" MPix / ") + chosen->SizeText());
    shown_ = std::move(chosen);
    if (pictureViewer_.isVisible()) ShowFullViewPicture();
    ShowBoxPicture();
}

// The file's own thumbnail, else its largest preview, else its picture; with "Use EXIF
// Thumbnail" cleared, its picture. A decode unfinished for the file shown before is dropped.
void TfrmIDL::ShowBoxPicture(bool clearFirst) {
    pictureLoader_->Cancel(TPicturePurpose::Box);
    boxAwaitsFullView_ = false;
    shownBox_ = ThumbBox();
    if (clearFirst) imThumb->Clear();
    if (!shown_) return;
    TFilePictures& pictures = shown_->Pictures();
    const std::optional<TPictureRole> role = pictures.Choice().ForBox(useEXIFThumbnail_);
    if (!role) {
        imThumb->SetText(tr("No picture"));
        return;
    }
    if (const QImage* ready = pictures.Ready(*role, ThumbBox())) {
        imThumb->SetPicture(*ready);
        return;
    }
    if (pictureLoader_->Pending(TPicturePurpose::FullView) && role == pictures.Choice().Largest()) {
        boxAwaitsFullView_ = true;
        return;
    }
    pictureLoader_->Request(TPicturePurpose::Box, pictures.Job(*role, ThumbBox()));
}

// The largest picture the file has, as large as the screen can show it; nothing while the active
// file is being read, which shows its picture once read.
void TfrmIDL::ShowFullViewPicture() {
    pictureLoader_->Cancel(TPicturePurpose::FullView);
    imFileInfo->Clear();
    pictureViewer_.Clear();
    if (!shown_ || fileReader_->Pending()) return;
    TFilePictures& pictures = shown_->Pictures();
    const std::optional<TPictureRole> role = pictures.Choice().Largest();
    if (!role) {
        pictureViewer_.SetText(tr("No picture"));
        return;
    }
    if (const QImage* ready = pictures.Ready(*role, FullViewBox())) {
        imFileInfo->SetPicture(*ready);
        pictureViewer_.SetPicture(*ready);
        return;
    }
    pictureLoader_->Request(TPicturePurpose::FullView, pictures.Job(*role, FullViewBox()));
}

// The loader answers only the requests still wanted, all of them for the file shown.
void TfrmIDL::PictureReady(TPicturePurpose purpose, const TPictureJob& job, const QImage& picture) {
    if (!shown_) return;
    shown_->Pictures().Keep(job.Role, job.Box, picture);
    if (purpose == TPicturePurpose::Box) {
        imThumb->SetPicture(picture);
        return;
    }
    imFileInfo->SetPicture(picture);
    pictureViewer_.SetPicture(picture);
    if (boxAwaitsFullView_) {
        boxAwaitsFullView_ = false;
        const QImage boxPicture = ScaledToCover(picture, ThumbBox());
        shown_->Pictures().Keep(job.Role, ThumbBox(), boxPicture);
        imThumb->SetPicture(boxPicture);
    }
}

// The reason takes the picture's place: the box, being small, shows it without the file's
// name, which the frame shows above it; the status bar says it whole.
void TfrmIDL::PictureFailed(TPicturePurpose purpose, const QString& message, const QString& reason) {
    if (purpose == TPicturePurpose::Box || boxAwaitsFullView_) {
        imThumb->SetText(reason);
        emit OnStatusMessage(message);
    }
    boxAwaitsFullView_ = false;
    if (purpose == TPicturePurpose::FullView) pictureViewer_.SetText(message);
}

QSize TfrmIDL::ThumbBox() const { return imThumb->size(); }

QSize TfrmIDL::FullViewBox() const { return ScreenPixels(this); }

void TfrmIDL::SetUseEXIFThumbnail(bool value) {
    useEXIFThumbnail_ = value;
    {
        const QSignalBlocker blocker(cxForcePreview);
        cxForcePreview->setChecked(value);
    }
    // A file still being read is shown with the new choice once it has been read.
    if (fileReader_->Pending()) return;
    imThumb->Clear();
    if (ActiveFile.isEmpty()) return;  // nothing chosen yet: nothing to show, nothing to say
    if (!(shown_ && shown_->Path() == ActiveFile)) {
        // The active file could not be shown. Asked for its picture, it is read afresh: its load
        // fails again and says why, or shows the file now that it can be.
        if (!value) ActivateFile();
        imThumb->SetText(notShownReason_);
        return;
    }
    ShowBoxPicture();
}

void TfrmIDL::cxForcePreviewClick() { SetUseEXIFThumbnail(cxForcePreview->isChecked()); }

void TfrmIDL::lbForcePreViewClick() { SetUseEXIFThumbnail(!useEXIFThumbnail_); }

void TfrmIDL::pmiFileListClearClick() {
    const QSignalBlocker blocker(lbFileList->selectionModel());
    files_->Clear();
}

// The host's file dialog: the files chosen there join the list as if they had been dropped.
void TfrmIDL::pmiFileListLoadClick() { emit OnLoadImagesRequest(); }

// The full picture is decoded the first time it is shown, at the size the screen can show,
// and kept with the file shown; the view shows it when it is ready, or why it cannot.
void TfrmIDL::imThumbDblClick() {
    ShowFullViewPicture();
    pictureViewer_.exec();
    // Closed before its picture came: that picture is no longer wanted, unless the box waits
    // for it too.
    pictureLoader_->Cancel(TPicturePurpose::FullView);
    if (boxAwaitsFullView_) ShowBoxPicture();
}

// A choice still waiting for the event loop is made first, so that the view shows the entry
// selected, and only when it could be shown.
void TfrmIDL::OpenFullViewOfSelection() {
    if (selectionTimer_->isActive()) {
        selectionTimer_->stop();
        ChooseSelectedFile();
    }
    // A file still being read fills the view once it has been read, or says there why not.
    if (fileReader_->Pending() || (shown_ && shown_->Path() == ActiveFile)) imThumbDblClick();
}

// The list's selection moves, and the file is chosen as any selection is: the frame's active
// file is the one in view.
void TfrmIDL::StepFullView(int step) {
    const int row = CurrentRow() + step;
    if (row < 0 || row >= files_->rowCount()) return;
    SetCurrentRow(row);
}

bool TfrmIDL::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pnFileInfo) {
        if (event->type() == QEvent::Resize) LayOutFileInfo();
        return QWidget::eventFilter(watched, event);
    }
    if (watched == lbFileList->viewport() && event->type() == QEvent::MouseButtonPress) rowAtPress_ = CurrentRow();
    if (watched == lbFileList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OpenFullViewOfSelection();
            return true;
        }
        if (key == Qt::Key_Delete) {
            RemoveSelectedFiles();
            return true;
        }
    }
    if (watched == lbForcePreView && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        lbForcePreViewClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QList<int> TfrmIDL::SelectedRows() const {
    QList<int> rows;
    for (const QModelIndex& index : lbFileList->selectionModel()->selectedRows()) rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TfrmIDL::AddListCommand(QAction* command) {
    pmFileList->insertAction(pmiFileListClear, command);
    pmFileList->insertSeparator(pmiFileListClear);
}

bool TfrmIDL::ReopenLastFolder() const { return pmiReopenLastFolder->isChecked(); }

void TfrmIDL::SetReopenLastFolder(bool value) { pmiReopenLastFolder->setChecked(value); }

}  // namespace ivel
