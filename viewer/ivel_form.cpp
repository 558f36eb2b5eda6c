#include "viewer/ivel_form.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "shell/about_box.h"
#include "shell/design_font.h"
#include "shell/error_report.h"
#include "shell/main_window.h"
#include "shell/settings.h"
#include "viewer/file_list_frame.h"
#include "viewer/summary_panel.h"
#include "viewer/tag_list_tabs.h"

namespace ivel {

TfrmIvel* frmIvel = nullptr;

namespace {

constexpr char kProgramTitle[] = "Quendra Ivel";
constexpr char kTitleText[] = "Ivel - Tamsor";
constexpr char kStatusText[] = "Drop JPEG file(s) here.";
constexpr char kHomePageText[] = "www.quendra.se";
constexpr char kHomePageUrl[] = "https://www.quendra.se/";
constexpr int kDesignClientWidth = 769;
constexpr int kDesignClientHeight = 645;

const char* const kCredits[] = {"Anna Berg", "Erik Lund", "Chen Wei", "Maria Costa"};

}  // namespace

TfrmIvel::TfrmIvel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmIvel"));
    if (!frmIvel) frmIvel = this;
    setFont(DesignFont(QStringLiteral("Tahoma"), 11));
    resize(kDesignClientWidth, kDesignClientHeight);
    CreateComponents();
    FormCreate();
}

// The content panel lives in the shell's window; it goes with the viewer unless the shell
// has already taken it down.
TfrmIvel::~TfrmIvel() {
    if (frmMain) frmMain->SetOnAfterFileDrop(nullptr);
    delete pnlMain.data();
    if (frmIvel == this) frmIvel = nullptr;
}

void TfrmIvel::CreateComponents() {
    pnlMain = new QWidget(this);
    pnlMain->setObjectName(QStringLiteral("pnlMain"));
    QPalette palette = pnlMain->palette();
    palette.setColor(QPalette::Window, Qt::black);
    pnlMain->setPalette(palette);
    pnlMain->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(pnlMain);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    FrameIDL = new TfrmIDL(pnlMain);
    layout->addWidget(FrameIDL);

    pnEXIF = new QWidget(pnlMain);
    pnEXIF->setObjectName(QStringLiteral("pnEXIF"));
    pnEXIF->setFixedHeight(kEXIFHeight);
    auto* exifLayout = new QHBoxLayout(pnEXIF);
    exifLayout->setContentsMargins(0, 0, 0, 0);
    exifLayout->setSpacing(0);
    cabtEXIF = new TSummaryPanel(pnEXIF);
    pnEXIFTabs = new TTagListTabs(*document_, pnEXIF);
    exifLayout->addWidget(cabtEXIF);
    exifLayout->addStretch(1);
    exifLayout->addWidget(pnEXIFTabs);
    layout->addWidget(pnEXIF);
    layout->addStretch(1);
}

void TfrmIvel::FormCreate() {
    SetUpShell();
    SetUpAboutBox();
    FrameIDL->InitFrame(frmMain ? frmMain->FontColor() : palette().color(QPalette::WindowText));
    FrameIDL->SetOnAfterImageSelect([this](QObject* sender) { DoAfterImageSelect(sender); });
    SetUpPanels();
}

void TfrmIvel::SetUpShell() {
    QApplication::setApplicationDisplayName(QString::fromLatin1(kProgramTitle));
    if (!frmMain) return;
    frmMain->SetClientPanel(pnlMain);
    frmMain->SetWinMinWidth(kWinMinWidth);
    frmMain->SetWinMinHeight(kWinMinHeight);
    frmMain->SetAllowFileDrop(true);
    frmMain->setWindowTitle(QString::fromLatin1(kProgramTitle));
    frmMain->SetTitleText(QString::fromLatin1(kTitleText));
    frmMain->SetStatusText(QString::fromLatin1(kStatusText));
    frmMain->SetOnAfterFileDrop([this](QObject* sender) { FrameIDL->OonAfterFileDrop(sender); });
    // Assigning the current value again applies the final geometry now that the sizes are known.
    frmMain->SetPrefsSlim(frmMain->PrefsSlim());
}

void TfrmIvel::SetUpAboutBox() {
    if (!kvAboutForm) return;
    for (const char* name : kCredits) kvAboutForm->lbCredits->addItem(QString::fromLatin1(name));
    kvAboutForm->lbCredits->clearSelection();
    kvAboutForm->lbCredits->setCurrentRow(-1);
    kvAboutForm->SetMailTo(QStringLiteral("mailto:%1?subject=%2")
                               .arg(QString::fromLatin1(kContactAddress), QString::fromLatin1(kProgramTitle)));
    kvAboutForm->SetHomePageTXT(QString::fromLatin1(kHomePageText));
    kvAboutForm->SetURLHomePage(QString::fromLatin1(kHomePageUrl));
    // No settings file yet means the program has never run here: introduce it.
    if (frmMain && !QFile::exists(SettingsFileName())) frmMain->actAboutExecute();
}

void TfrmIvel::SetUpPanels() {
    pnEXIFTabs->SetTabColors();
    cabtEXIF->BuildPanel();
}

void TfrmIvel::DoAfterImageSelect(QObject*) { LoadFile(FrameIDL->ActiveFile); }

// The frame already shows the new file's name and facts, so the tabs show its metadata too,
// also when the sequence ended early: what was read up to that point, and the reason.
void TfrmIvel::LoadFile(const QString& fileName) {
    document_->LoadFile(QFile::encodeName(fileName).toStdString());
    ClearViewer();
    if (document_->SummaryFilled()) FillSummary();
    else if (!document_->LoadError().empty()) pnEXIFTabs->tsEXIFChange(pnEXIFTabs->tsEXIF->currentIndex());
    if (!document_->LoadError().empty())
        ReportError(QStringLiteral("The metadata of \"%1\" cannot be read completely.\n%2")
                        .arg(fileName, QString::fromLocal8Bit(document_->LoadError())));
}

// The document empties its lists itself when it loads; the form empties what shows them.
void TfrmIvel::ClearViewer() {
    cabtEXIF->ClearValues();
    pnEXIFTabs->ClearGrid();
}

void TfrmIvel::FillSummary() {
    cabtEXIF->ShowValues(document_->Summary());
    pnEXIFTabs->ShowFirstTab();
}

}  // namespace ivel
