#include "viewer/ivel_form.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "common/design_font.h"
#include "common/extra_room_layout.h"
#include "shell/about_box.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "shell/settings.h"
#include "viewer/compare_actions.h"
#include "viewer/core/gps_point.h"
#include "viewer/dropped_folders.h"
#include "viewer/file_list_frame.h"
#include "viewer/help_page.h"
#include "viewer/place_actions.h"
#include "viewer/summary_panel.h"
#include "viewer/tag_list_tabs.h"
#include "viewer/text/path_bytes.h"

namespace ivel {

namespace {

constexpr char kProgramTitle[] = "Quendra Ivel";
constexpr char kTitleText[] = QT_TR_NOOP("Ivel - Tamsor");
constexpr char kStatusText[] = QT_TR_NOOP("Drop picture file(s) here.");
constexpr char kHomePageText[] = "www.quendra.se";
constexpr char kHomePageUrl[] = "https://www.quendra.se/";
constexpr int kDesignClientWidth = 769;
constexpr int kDesignClientHeight = 645;
// The black gap between the summary and the tabs at the design width.
// The black band the design leaves under the metadata, above the status bar.
// The metadata area holds every row of the summary, however many the core's table has: more
// rows than the design's take from the band below.
constexpr int kSummaryHeight = kSummaryRowCount * TSummaryPanel::kRowHeight;
constexpr int kEXIFAreaHeight = std::max(TfrmIvel::kEXIFHeight, kSummaryHeight);
constexpr int kBottomGap = std::max(0, TfrmIvel::kWinMinHeight - TfrmMain::kMenuBarHeight - TfrmMain::kTitleHeight -
                                           TfrmMain::kStatusBarHeight - TfrmIDL::kDesignHeight - kEXIFAreaHeight);
constexpr int kSummaryTabsGap = TfrmIvel::kWinMinWidth - TSummaryPanel::kWidth - TTagListTabs::kWidth;

const char* const kCredits[] = {"Anna Berg", "Erik Lund", "Chen Wei", "Maria Costa"};

}  // namespace

TfrmIvel::TfrmIvel(TfrmMain& shell, TkvAboutForm& aboutBox, TfrmPicView& pictureViewer, QWidget* parent)
    : QWidget(parent), shell_(shell), aboutBox_(aboutBox) {
    setObjectName(QStringLiteral("frmIvel"));
    setFont(DesignFont(QStringLiteral("Tahoma"), 11));
    resize(kDesignClientWidth, kDesignClientHeight);
    CreateComponents(pictureViewer);
    FormCreate();
}

// The content panel lives in the shell's window; it goes with the viewer unless the shell
// has already taken it down.
TfrmIvel::~TfrmIvel() { delete pnlMain.data(); }

void TfrmIvel::CreateComponents(TfrmPicView& pictureViewer) {
    pnlMain = new QWidget(this);
    pnlMain->setObjectName(QStringLiteral("pnlMain"));
    QPalette palette = pnlMain->palette();
    palette.setColor(QPalette::Window, Qt::black);
    pnlMain->setPalette(palette);
    pnlMain->setAutoFillBackground(true);
    auto* layout = new TExtraRoomLayout(Qt::Vertical, pnlMain);

    // Room beyond the design size goes a third to the file list and the thumbnail, two thirds
    // to the metadata; across, a third to the summary and two thirds to the tag grid.
    FrameIDL = new TfrmIDL(pictureViewer, pnlMain);
    layout->AddWidget(FrameIDL, 1);

    pnEXIF = new QWidget(pnlMain);
    pnEXIF->setObjectName(QStringLiteral("pnEXIF"));
    pnEXIF->setMinimumHeight(kEXIFAreaHeight);
    auto* exifLayout = new TExtraRoomLayout(Qt::Horizontal, pnEXIF);
    cabtEXIF = new TSummaryPanel(pnEXIF);
    pnEXIFTabs = new TTagListTabs(FrameIDL->Document(), pnEXIF);
    exifLayout->AddWidget(cabtEXIF, 1);
    exifLayout->AddSpacing(kSummaryTabsGap);
    exifLayout->AddWidget(pnEXIFTabs, 2);
    layout->AddWidget(pnEXIF, 2);
    layout->AddSpacing(kBottomGap);
}

void TfrmIvel::FormCreate() {
    SetUpShell();
    SetUpAboutBox();
    FrameIDL->InitFrame(shell_.FontColor());
    connect(FrameIDL, &TfrmIDL::OnAfterImageSelect, this, &TfrmIvel::DoAfterImageSelect);
    connect(FrameIDL, &TfrmIDL::OnImageNotShown, this, &TfrmIvel::DoAfterImageNotShown);
    connect(FrameIDL, &TfrmIDL::OnImageReading, this, &TfrmIvel::ShowChosenFile);
    connect(FrameIDL, &TfrmIDL::OnStatusMessage, this, &TfrmIvel::ShowStatusMessage);
    SetUpPanels();
}

void TfrmIvel::SetUpShell() {
    QApplication::setApplicationDisplayName(QString::fromLatin1(kProgramTitle));
    shell_.SetClientPanel(pnlMain);
    shell_.SetWinMinWidth(kWinMinWidth);
    shell_.SetWinMinHeight(kWinMinHeight);
    shell_.SetAllowFileDrop(true);
    shell_.setWindowTitle(QString::fromLatin1(kProgramTitle));
    shell_.SetTitleText(tr(kTitleText));
    shell_.SetStatusText(tr(kStatusText));
    connect(&shell_, &TfrmMain::OnAfterFileDrop, FrameIDL, &TfrmIDL::OonAfterFileDrop);
    shell_.SetOpenFileFilter(PhotoDialogFilter());
    connect(FrameIDL, &TfrmIDL::OnLoadImagesRequest, &shell_, &TfrmMain::ChooseFilesToOpen);
    // Assigning the current value again applies the final geometry now that the sizes are known.
    shell_.SetPrefsSlim(shell_.PrefsSlim());
}

void TfrmIvel::SetUpAboutBox() {
    QStringList credits;
    for (const char* name : kCredits) credits.append(QString::fromLatin1(name));
    aboutBox_.AddCredits(credits);
    aboutBox_.SetMailTo(QStringLiteral("mailto:%1?subject=%2")
                            .arg(QString::fromLatin1(kContactAddress), QString::fromLatin1(kProgramTitle)));
    aboutBox_.SetHomePageTXT(QString::fromLatin1(kHomePageText));
    aboutBox_.SetURLHomePage(QString::fromLatin1(kHomePageUrl));
    // No settings file yet means the program has never run here: introduce it.
    if (!QFile::exists(SettingsFileName())) shell_.actAboutExecute();
}

void TfrmIvel::SetUpPanels() {
    pnEXIFTabs->SetTabColors();
    cabtEXIF->BuildPanel();
    PlaceActions = new TPlaceActions(this);
    PlaceActions->AddTo(cabtEXIF->ContextMenu());
    PlaceActions->AddTo(pnEXIFTabs->ContextMenu());
    connect(PlaceActions, &TPlaceActions::OnStatusMessage, this, &TfrmIvel::ShowStatusMessage);
    CompareActions = new TCompareActions(*FrameIDL, *pnlMain);
    if (QMenu* file = shell_.FileMenu()) CompareActions->AddExportTo(*file);
    connect(CompareActions, &TCompareActions::OnStatusMessage, this, &TfrmIvel::ShowStatusMessage);
    shell_.HelpWindow().SetPage(HelpPage(SettingsFileName()));
    LoadSettings();
    connect(&shell_, &TfrmMain::SavingSettings, this, &TfrmIvel::SaveSettings);
}

// The thumbnail choice and the last folder, which is opened again at the start when the user
// asked for it and no file was given.
void TfrmIvel::LoadSettings() {
    const TViewerSettings settings = ReadViewerSettings(SettingsFileName());
    FrameIDL->SetUseEXIFThumbnail(settings.UseEXIFThumbnail);
    FrameIDL->SetReopenLastFolder(settings.ReopenLastFolder);
    FrameIDL->SetLastFolder(settings.LastFolder);
    if (!settings.ReopenLastFolder || settings.LastFolder.isEmpty()) return;
    QTimer::singleShot(0, this, [this, folder = settings.LastFolder] {
        if (FrameIDL->FilePaths().isEmpty() && IsFolderPath(folder)) shell_.DropFiles({folder});
    });
}

void TfrmIvel::SaveSettings(const QString& fileName) {
    WriteViewerSettings(fileName, {FrameIDL->UseEXIFThumbnail(), FrameIDL->ReopenLastFolder(), FrameIDL->LastFolder()});
}

const ViewerDocument& TfrmIvel::Document() const { return FrameIDL->Document(); }

// The frame has read the file with its facts, and the tabs show its metadata too, also when
// the load sequence ended early: what was read up to that point (the frame says why in the
// status bar).
void TfrmIvel::DoAfterImageSelect() { ShowChosenFile(); }

// A file that cannot be shown still shows every line its load read; nothing of the file shown
// before stays.
void TfrmIvel::DoAfterImageNotShown() { ShowChosenFile(); }

void TfrmIvel::ShowChosenFile() {
    const ViewerDocument& document = Document();
    pnEXIFTabs->SetDocument(document);
    ClearViewer();
    const TImageInfo* exif = document.ViewerImgData.ExifInfo.get();
    PlaceActions->SetPlace(exif ? GpsPointOf(*exif) : std::nullopt);
    if (document.SummaryFilled())
        FillSummary();
    else
        pnEXIFTabs->ShowFirstTab(false);
    ShowFileInTitle();
}

// The title names the chosen file before the program, as a document window's does.
void TfrmIvel::ShowFileInTitle() {
    const QString program = QString::fromLatin1(kProgramTitle);
    const QString name = FrameIDL->ActiveFileName();
    shell_.setWindowTitle(name.isEmpty() ? program : tr("%1 \u2014 %2").arg(name, program));
}

void TfrmIvel::ShowStatusMessage(const QString& message) {
    shell_.SetStatusText(message.isEmpty() ? tr(kStatusText) : message);
}

// The document's lists were emptied when it was loaded; the form empties what shows them.
void TfrmIvel::ClearViewer() {
    cabtEXIF->ClearValues();
    pnEXIFTabs->ClearGrid();
}

void TfrmIvel::FillSummary() {
    cabtEXIF->ShowValues(Document().Summary());
    pnEXIFTabs->ShowFirstTab();
}

}  // namespace ivel
