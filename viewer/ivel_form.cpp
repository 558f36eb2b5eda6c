#include "viewer/ivel_form.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QVBoxLayout>

#include "common/design_font.h"
#include "shell/about_box.h"
#include "shell/main_window.h"
#include "shell/open_menu.h"
#include "shell/settings.h"
#include "viewer/compare_actions.h"
#include "viewer/core/gps_point.h"
#include "viewer/dropped_folders.h"
#include "viewer/file_list_frame.h"
#include "viewer/place_actions.h"
#include "viewer/summary_panel.h"
#include "viewer/tag_list_tabs.h"

namespace ivel {

namespace {

constexpr char kProgramTitle[] = "Quendra Ivel";
constexpr char kTitleText[] = "Ivel - Tamsor";
constexpr char kStatusText[] = "Drop picture file(s) here.";
constexpr char kHomePageText[] = "www.quendra.se";
constexpr char kHomePageUrl[] = "https://www.quendra.se/";
constexpr int kDesignClientWidth = 769;
constexpr int kDesignClientHeight = 645;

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
    auto* layout = new QVBoxLayout(pnlMain);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    FrameIDL = new TfrmIDL(pictureViewer, pnlMain);
    layout->addWidget(FrameIDL);

    pnEXIF = new QWidget(pnlMain);
    pnEXIF->setObjectName(QStringLiteral("pnEXIF"));
    pnEXIF->setFixedHeight(kEXIFHeight);
    auto* exifLayout = new QHBoxLayout(pnEXIF);
    exifLayout->setContentsMargins(0, 0, 0, 0);
    exifLayout->setSpacing(0);
    cabtEXIF = new TSummaryPanel(pnEXIF);
    pnEXIFTabs = new TTagListTabs(FrameIDL->Document(), pnEXIF);
    exifLayout->addWidget(cabtEXIF);
    exifLayout->addStretch(1);
    exifLayout->addWidget(pnEXIFTabs);
    layout->addWidget(pnEXIF);
    layout->addStretch(1);
}

void TfrmIvel::FormCreate() {
    SetUpShell();
    SetUpAboutBox();
    FrameIDL->InitFrame(shell_.FontColor());
    connect(FrameIDL, &TfrmIDL::OnAfterImageSelect, this, &TfrmIvel::DoAfterImageSelect);
    connect(FrameIDL, &TfrmIDL::OnImageNotShown, this, &TfrmIvel::DoAfterImageNotShown);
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
    shell_.SetTitleText(QString::fromLatin1(kTitleText));
    shell_.SetStatusText(QString::fromLatin1(kStatusText));
    connect(&shell_, &TfrmMain::OnAfterFileDrop, FrameIDL, &TfrmIDL::OonAfterFileDrop);
    shell_.OpenMenu->SetFileFilter(PhotoDialogFilter());
    connect(FrameIDL, &TfrmIDL::OnLoadImagesRequest, shell_.OpenMenu->actFileOpen, &QAction::trigger);
    // Assigning the current value again applies the final geometry now that the sizes are known.
    shell_.SetPrefsSlim(shell_.PrefsSlim());
}

void TfrmIvel::SetUpAboutBox() {
    for (const char* name : kCredits) aboutBox_.lbCredits->addItem(QString::fromLatin1(name));
    aboutBox_.lbCredits->clearSelection();
    aboutBox_.lbCredits->setCurrentRow(-1);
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
    PlaceActions->AddTo(*cabtEXIF->pmSummary);
    PlaceActions->AddTo(*pnEXIFTabs->pmEXIF);
    connect(PlaceActions, &TPlaceActions::OnStatusMessage, this, &TfrmIvel::ShowStatusMessage);
    CompareActions = new TCompareActions(*FrameIDL, *pnlMain);
    if (auto* file = shell_.ActionMainMenuBar->findChild<QMenu*>(QStringLiteral("mmFile")))
        CompareActions->AddExportTo(*file);
    connect(CompareActions, &TCompareActions::OnStatusMessage, this, &TfrmIvel::ShowStatusMessage);
}

const ViewerDocument& TfrmIvel::Document() const { return FrameIDL->Document(); }

// The frame has read the file with its facts, and the tabs show its metadata too, also when
// the load sequence ended early: what was read up to that point (the frame says why in the
// status bar).
void TfrmIvel::DoAfterImageSelect() {
    const ViewerDocument& document = Document();
    pnEXIFTabs->SetDocument(document);
    ClearViewer();
    const TImageInfo* exif = document.ViewerImgData.ExifInfo.get();
    PlaceActions->SetPlace(exif ? GpsPointOf(*exif) : std::nullopt);
    if (document.SummaryFilled())
        FillSummary();
    else if (!document.LoadError().empty())
        pnEXIFTabs->tsEXIFChange(pnEXIFTabs->tsEXIF->currentIndex());
}

// Nothing of the file shown before stays: its values, its lists and its place.
void TfrmIvel::DoAfterImageNotShown() {
    pnEXIFTabs->SetDocument(Document());
    ClearViewer();
    PlaceActions->SetPlace(std::nullopt);
}

void TfrmIvel::ShowStatusMessage(const QString& message) {
    shell_.SetStatusText(message.isEmpty() ? QString::fromLatin1(kStatusText) : message);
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
