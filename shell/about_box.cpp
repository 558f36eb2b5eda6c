/*
 * Builds the About dialog in code, fills it with facts about the program and answers its two
 * links. The constructor creates every widget first and then fills them, because the filling step
 * writes straight through the widget pointers. Credit names take a detour: they go into a hidden
 * list that re-sorts itself whenever rows are inserted, and each time the box is shown the list is
 * copied as text into the label the user sees. Both links end in the shared UrlOpener, reached
 * through an event filter on plain labels. Visible texts that depend on the language come from a
 * table that must exist before SetLanguage runs.
 */
#include "shell/about_box.h"

#include <QAction>
#include <QCollator>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/colors.h"
#include "common/design_font.h"
#include "common/file_date_text.h"
#include "shell/pictures.h"
#include "version_facts.h"

namespace ivel {

TVersionFacts ProgramVersionFacts() {
    return {QString::fromUtf8(IVEL_PRODUCT_NAME), QStringLiteral(IVEL_VERSION), QString::fromUtf8(IVEL_COPYRIGHT),
            IVEL_PRE_RELEASE != 0};
}

// One opener serves all About boxes. It is looked up at each click, so a replacement also takes
// effect in a box that is already open.
std::function<bool(const QUrl&)> TkvAboutForm::UrlOpener = [](const QUrl& url) {
    return QDesktopServices::openUrl(url);
};

namespace {

// The widths add up exactly: 440 less two borders of 5 leaves 430, which is 200 for the left panel
// plus 230 for the text panel. Widening one panel means narrowing the other or widening the client
// area.
constexpr int kClientWidth = 440;
constexpr int kClientHeight = 324;
constexpr int kBorderWidth = 5;
constexpr int kLeftPanelWidth = 200;
constexpr int kTextPanelWidth = 230;

// One line of the language table: entry is its index in each language's list, and both texts are
// UTF-8. A new LanguageEntry needs a row here to get a text.
struct LanguageRow {
    TkvAboutForm::LanguageEntry entry;
    const char* english;
    const char* swedish;
};

// Languages 2 to 5 stay blank and fall back to English.
const LanguageRow kLanguageRows[] = {
    {TkvAboutForm::lngName, "English", "Svenska"},
    {TkvAboutForm::lngCaption, "About ", "Om "},
    {TkvAboutForm::lngVersionPage, "Version", "Version"},
    {TkvAboutForm::lngVersionGroup, "File information", "Filinformation"},
    {TkvAboutForm::lngThanksPage, "Thank you", "Tack"},
    {TkvAboutForm::lngThanksGroup, " for your support ", " f\xC3\xB6r er medverkan "},
};

// A height of 0 leaves the label's height to the layout; a positive one fixes it.
QLabel* NewLabel(QWidget* parent, const char* name, int height) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    if (height > 0) label->setFixedHeight(height);
    return label;
}

// Changes one colour role in a copy of the widget's current palette, so a background set earlier
// survives, and the other way round in SetBackground.
void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

void SetBackground(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // Without this a child widget would not paint its own Window colour and its parent's
    // background would show instead.
    widget->setAutoFillBackground(true);
}

}  // namespace

// CustomizeWindowHint drops the default window decorations, so the title bar and the close button
// have to be asked for by name.
TkvAboutForm::TkvAboutForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("kvAboutForm"));
    // Must come before FormCreate, which uses the labels, tabs and list made here without checking
    // them for null.
    CreateComponents();
    FormCreate();
}

TkvAboutForm::~TkvAboutForm() = default;

void TkvAboutForm::CreateComponents() {
    setFont(DesignFont(QStringLiteral("MS Sans Serif"), 11));
    setFixedSize(kClientWidth, kClientHeight);
    SetBackground(this, Qt::black);

    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(kBorderWidth, kBorderWidth, kBorderWidth, kBorderWidth);
    form->setSpacing(0);
    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(CreateLeftPanel());
    body->addStretch();
    body->addWidget(CreateTextPanel());
    form->addLayout(body, 1);

    lbCopyright = NewLabel(this, "lbCopyright", 25);
    lbCopyright->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    lbCopyright->setFont(DesignFont(QStringLiteral("Comic Sans MS"), 11, false, true));
    lbCopyright->setAutoFillBackground(true);
    form->addWidget(lbCopyright);

    WebBrowserMailTo = new QWidget(this);
    WebBrowserMailTo->setObjectName(QStringLiteral("WebBrowserMailTo"));
    WebBrowserMailTo->setGeometry(-1, -1, 0, 0);
    WebBrowserMailTo->setFocusPolicy(Qt::NoFocus);
    WebBrowserMailTo->hide();

    BrowseURL = new QAction(tr("&Browse URL"), this);
    BrowseURL->setObjectName(QStringLiteral("BrowseURL"));
    BrowseURL->setProperty("category", QStringLiteral("Internet"));
    BrowseURL->setToolTip(tr("Browse URL"));
    BrowseURL->setStatusTip(tr("Browse URL"));
    // Opens whatever address the action's data holds at that moment, so the data has to be set
    // before the action is triggered.
    connect(BrowseURL, &QAction::triggered, this, [this] { UrlOpener(BrowseURL->data().toUrl()); });
}

QWidget* TkvAboutForm::CreateLeftPanel() {
    pnQuendraGB = new QWidget(this);
    pnQuendraGB->setObjectName(QStringLiteral("pnQuendraGB"));
    pnQuendraGB->setFixedWidth(kLeftPanelWidth);
    SetBackground(pnQuendraGB, Qt::black);
    auto* layout = new QVBoxLayout(pnQuendraGB);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    lbProjectName = NewLabel(pnQuendraGB, "lbProjectName", 33);
    lbProjectName->setAlignment(Qt::AlignCenter);
    lbProjectName->setFont(DesignFont(QStringLiteral("Comic Sans MS"), 24, true));
    imLogo = NewLabel(pnQuendraGB, "imLogo", 0);
    imLogo->setAlignment(Qt::AlignCenter);
    imLogo->setPixmap(LogoPicture());
    imLogo->setMinimumSize(0, 0);
    // An ignored size hint keeps a large logo from stretching the panel. The logo gets what the
    // three text lines leave, 289 - 33 - 18 - 18 = 220 pixels, and is not scaled to fit.
    imLogo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    lbMailTo = NewLabel(pnQuendraGB, "lbMailTo", 18);
    lbURLHomePage = NewLabel(pnQuendraGB, "lbURLHomePage", 18);
    for (QLabel* link : {lbMailTo, lbURLHomePage}) {
        link->setAlignment(Qt::AlignCenter);
        link->setCursor(Qt::PointingHandCursor);
        link->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 13));
        // Both labels exist before the first filter is installed, since eventFilter compares
        // against both pointers.
        link->installEventFilter(this);
    }
    lbMailTo->setText(QString::fromLatin1(kContactAddress));

    layout->addWidget(lbProjectName);
    layout->addWidget(imLogo, 1);
    layout->addWidget(lbMailTo);
    layout->addWidget(lbURLHomePage);
    return pnQuendraGB;
}

QWidget* TkvAboutForm::CreateTextPanel() {
    pnText = new QWidget(this);
    pnText->setObjectName(QStringLiteral("pnText"));
    pnText->setFixedWidth(kTextPanelWidth);
    // The form's Window colour is already black, so this panel takes the Button colour, which the
    // form left untouched.
    SetBackground(pnText, palette().color(QPalette::Button));
    auto* layout = new QVBoxLayout(pnText);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    pcAbout = new QTabWidget(pnText);
    pcAbout->setObjectName(QStringLiteral("pcAbout"));
    pcAbout->setFixedHeight(232);
    // The tabs start without titles; SetLanguage supplies them. The pages are made without a
    // parent because the tab widget adopts them here.
    pcAbout->addTab(CreateVersionPage(), QString());
    pcAbout->addTab(CreateCreditsPage(), QString());

    btClose = new QPushButton(QIcon(OkPicture()), tr("OK"), pnText);
    btClose->setObjectName(QStringLiteral("btClose"));
    btClose->setFixedSize(81, 56);
    btClose->setIconSize(QSize(32, 32));
    btClose->setDefault(true);
    connect(btClose, &QPushButton::clicked, this, &QDialog::accept);

    layout->addWidget(pcAbout);
    // Little height is left to share: the tabs' 232 and the button's 56 make 288 of the 289
    // pixels, so a taller tab widget or button would not fit.
    layout->addStretch();
    layout->addWidget(btClose, 0, Qt::AlignHCenter);
    layout->addStretch();
    return pnText;
}

QWidget* TkvAboutForm::CreateVersionPage() {
    tsVersion = new QWidget;
    tsVersion->setObjectName(QStringLiteral("tsVersion"));
    auto* page = new QVBoxLayout(tsVersion);
    page->setContentsMargins(2, 2, 2, 2);
    gbVersion = new QGroupBox(tsVersion);
    gbVersion->setObjectName(QStringLiteral("gbVersion"));
    page->addWidget(gbVersion);

    auto* group = new QVBoxLayout(gbVersion);
    group->setContentsMargins(5, 2, 5, 2);
    group->setSpacing(0);
    lblEXE = NewLabel(gbVersion, "lblEXE", 16);
    lblEXE->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 13, true));
    lblVersionEXE = NewLabel(gbVersion, "lblVersionEXE", 17);
    lblDateEXE = NewLabel(gbVersion, "lblDateEXE", 17);
    for (QLabel* label : {lblEXE, lblVersionEXE, lblDateEXE}) {
        SetTextColor(label, Qt::black);
        group->addWidget(label);
    }
    group->addStretch();
    return tsVersion;
}

QWidget* TkvAboutForm::CreateCreditsPage() {
    tsCredits = new QWidget;
    tsCredits->setObjectName(QStringLiteral("tsCredits"));
    auto* page = new QVBoxLayout(tsCredits);
    page->setContentsMargins(2, 2, 2, 2);
    gbCredits = new QGroupBox(tsCredits);
    gbCredits->setObjectName(QStringLiteral("gbCredits"));
    page->addWidget(gbCredits);

    auto* group = new QVBoxLayout(gbCredits);
    group->setContentsMargins(5, 2, 5, 2);
    lblCredits = NewLabel(gbCredits, "lblCredits", 0);
    lblCredits->setWordWrap(true);
    lblCredits->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblCredits->setTextFormat(Qt::PlainText);
    group->addWidget(lblCredits);

    lbCredits = new QListWidget(gbCredits);
    lbCredits->setObjectName(QStringLiteral("lbCredits"));
    lbCredits->setFrameShape(QFrame::NoFrame);
    // The list only stores and sorts the names; it stays hidden and outside the layout, and
    // lblCredits shows its contents.
    lbCredits->hide();
    // Listening to the model instead of sorting in AddCredits covers every way of inserting a row.
    connect(lbCredits->model(), &QAbstractItemModel::rowsInserted, this, &TkvAboutForm::SortCredits);
    return tsCredits;
}

void TkvAboutForm::FormCreate() {
    const QColor accent = ColorFromBGR(kAccentColor);
    SetTextColor(lbCopyright, accent);
    SetBackground(lbCopyright, Qt::black);
    for (QLabel* label : {lbProjectName, lbMailTo, lbURLHomePage}) SetTextColor(label, accent);
    lbCredits->clear();

    FillVersionPage(QCoreApplication::applicationFilePath(), ProgramVersionFacts());

    BuildLanguageTable();
    // Comes last because SetLanguage reads the table built on the line above.
    SetLanguage(language_);
}

// The file name is the last part of the path, so "/opt/ivel/bin/ivel" shows "ivel"; the date is
// the file's last modification. The other texts come from facts, so the two arguments need not
// describe the same program.
void TkvAboutForm::FillVersionPage(const QString& programFile, const TVersionFacts& facts) {
    const QFileInfo file(programFile);
    QString exeName = file.fileName();
    lbProjectName->setText(facts.ProductName);
    // The literal is split after the escape because "e" is a hexadecimal digit: written together,
    // it would be read as part of the escape.
    if (facts.IsPreRelease)
        exeName += QString::fromUtf8(
            " (Pre-\xC3\x9F"
            "eta)");
    lblEXE->setText(exeName);
    lbCopyright->setText(facts.LegalCopyright);
    lblVersionEXE->setText(QStringLiteral("  ") + facts.FileVersion);
    lblDateEXE->setText(QStringLiteral("  ") + FileDateText(file.lastModified()));
}

// Fills lists 0 (English) and 1 (Swedish). Each text is placed by its entry number, so the order
// of the rows does not matter.
void TkvAboutForm::BuildLanguageTable() {
    languageTable_ = std::make_unique<TdpStringListArray>(kHighestLanguage);
    for (const LanguageRow& row : kLanguageRows) {
        languageTable_->Lists[0][row.entry] = QString::fromUtf8(row.english);
        languageTable_->Lists[1][row.entry] = QString::fromUtf8(row.swedish);
    }
}

void TkvAboutForm::SetLanguage(int value) {
    language_ = value;
    const auto text = [this](LanguageEntry entry) { return LangText(language_, *languageTable_, entry); };
    setWindowTitle(text(lngCaption));
    // Tabs are found by their page, not by a fixed number, so reordering them leaves the titles
    // right.
    pcAbout->setTabText(pcAbout->indexOf(tsVersion), text(lngVersionPage));
    gbVersion->setTitle(text(lngVersionGroup));
    pcAbout->setTabText(pcAbout->indexOf(tsCredits), text(lngThanksPage));
    gbCredits->setTitle(text(lngThanksGroup));
}

// Sets only the text of the link; the address it opens is the separate urlHomePage_.
void TkvAboutForm::SetHomePageTXT(const QString& value) {
    homePageTXT_ = value;
    lbURLHomePage->setText(value);
}

// The list keeps its names in alphabetical order, ignoring case, however the host adds them.
void TkvAboutForm::SortCredits() {
    if (sortingCredits_) return;
    sortingCredits_ = true;
    QStringList names;
    // The names are copied out, sorted and written back, while the items keep their rows. With
    // "beta" and "Gamma" listed, adding "alpha" gives alpha, beta, Gamma.
    for (int row = 0; row < lbCredits->count(); ++row) names.append(lbCredits->item(row)->text());
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Names that compare equal keep their present order, so repeated sorting does not shuffle
    // them.
    std::stable_sort(names.begin(), names.end(),
                     [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    for (int row = 0; row < lbCredits->count(); ++row) lbCredits->item(row)->setText(names.at(row));
    sortingCredits_ = false;
}

void TkvAboutForm::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

// Rebuilds the whole text, one name per line. Names added while the box is visible appear the next
// time it is shown.
void TkvAboutForm::FormShow() {
    QString credits;
    for (int row = 0; row < lbCredits->count(); ++row) credits += lbCredits->item(row)->text() + QStringLiteral("\r\n");
    lblCredits->setText(credits);
}

bool TkvAboutForm::eventFilter(QObject* watched, QEvent* event) {
    auto* link = qobject_cast<QLabel*>(watched);
    // A watched object that is not a label casts to null, matches neither link and goes to the
    // base class.
    if (link != lbMailTo && link != lbURLHomePage) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::Enter) lbMailToMouseEnter(link);
    if (event->type() == QEvent::Leave) lbMailToMouseLeave(link);
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The position is relative to the label, so dragging off the link before letting go
        // cancels the click. A completed click is consumed here.
        if (mouse->button() == Qt::LeftButton && link->rect().contains(mouse->position().toPoint())) {
            if (link == lbMailTo)
                lbMailToClick();
            else
                lbURLHomePageClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TkvAboutForm::lbMailToClick() { UrlOpener(QUrl(mailTo_)); }

void TkvAboutForm::lbURLHomePageClick() {
    BrowseURL->setData(QUrl(urlHomePage_));
    BrowseURL->trigger();
}

// Bold type cannot shift the layout, as the link's height and the panel's width are fixed.
void TkvAboutForm::lbMailToMouseEnter(QLabel* link) {
    QFont font = link->font();
    font.setBold(true);
    link->setFont(font);
}

void TkvAboutForm::lbMailToMouseLeave(QLabel* link) {
    QFont font = link->font();
    font.setBold(false);
    link->setFont(font);
}

void TkvAboutForm::AddCredits(const QStringList& names) {
    // Names go in one at a time, so the list is sorted again after each.
    for (const QString& name : names) lbCredits->addItem(name);
    lbCredits->clearSelection();
    lbCredits->setCurrentRow(-1);
}

}  // namespace ivel
