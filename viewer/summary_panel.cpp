/*
 * Lays two columns of labels over the coloured bands of the base class and fills the second with a
 * file's values. The constructor adds the bare bands and the copy menu; BuildPanel then creates
 * the labels and colours the bands by row index, and only after it can ShowValues put anything on
 * screen. ShowValues also keeps the values as given, and copying works from those rather than from
 * the label texts.
 */
#include "viewer/summary_panel.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <algorithm>

#include "common/colors.h"
#include "common/design_font.h"
#include "common/kv.h"
#include "viewer/copied_lines.h"
#include "viewer/label_fit.h"
#include "viewer/text/display_qstring.h"

namespace ivel {

namespace {

constexpr int kLabelLeft = 5;
constexpr int kColumnStep = 90;
constexpr int kLabelTop = 2;
constexpr int kCaptionWidth = 100;
constexpr int kValueWidth = 160;
constexpr int kLabelHeight = 15;
// Caption labels run from 5 to 105 and so reach under the values, which begin at 95. Fitting the
// text to 88 ends it at 93.
constexpr int kCaptionRoom = kColumnStep - 2;  // a caption ends before the value begins
// Every band fades from its row's colour into white.
constexpr uint32_t kGradientColour = 16777215;

// The hex text wins when a row has one; either way the result goes to ColorFromBGR.
uint32_t BandColour(const SummaryRow& row) {
    return row.colourHex != nullptr ? HexToColor(row.colourHex) : row.colourValue;
}

}  // namespace

TSummaryPanel::TSummaryPanel(QWidget* parent) : TCategoryButtons(parent) {
    setObjectName(QStringLiteral("cabtEXIF"));
    setMinimumSize(kWidth, kSummaryRowCount * kRowHeight);
    setFocusPolicy(Qt::NoFocus);
    setFont(DesignFont(QStringLiteral("Tahoma"), 11));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    // BuildPanel addresses the bands by index, so there must be one for each row before it runs.
    for (int row = 0; row < kSummaryRowCount; ++row) AddCategory({});
    SetBandHeight(kRowHeight);
    CreateCopyMenu();
}

void TSummaryPanel::CreateCopyMenu() {
    actCopySummary = new QAction(tr("Copy summary"), this);
    actCopySummary->setObjectName(QStringLiteral("actCopySummary"));
    connect(actCopySummary, &QAction::triggered, this, [this] { CopyLines(SummaryLines()); });
    pmSummary = new QMenu(this);
    pmSummary->setObjectName(QStringLiteral("pmSummary"));
    pmSummary->addAction(actCopySummary);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives a position within the panel, while popup wants one on the screen.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { pmSummary->popup(mapToGlobal(position)); });
}

QStringList TSummaryPanel::SummaryLines() const {
    QStringList lines;
    for (size_t row = 0; row < values_.size(); ++row) {
        const SummaryRow& summaryRow = SummaryRows()[row];
        const std::string_view value = SummaryCopyValue(summaryRow, values_[row]);
        // Copied lines carry the caption untranslated, unlike the panel, and rows without a value
        // to copy are left out.
        if (!value.empty()) lines.append(ShownTagLine(QString::fromLatin1(summaryRow.caption), DisplayText(value)));
    }
    return lines;
}

void TSummaryPanel::BuildPanel() {
    // A second call would lay new labels over the old ones, which would remain as children of the
    // panel.
    for (int column = 0; column < 2; ++column)
        for (int row = 0; row < kSummaryRowCount; ++row)
            SummaryLabels[static_cast<size_t>(column)][static_cast<size_t>(row)] = CreateLabel(column, row);
    const QColor gradient = ColorFromBGR(kGradientColour);
    for (int row = 0; row < kSummaryRowCount; ++row) {
        const SummaryRow& summaryRow = SummaryRows()[static_cast<size_t>(row)];
        QLabel* caption = SummaryLabels[0][static_cast<size_t>(row)];
        // The captions are the core's, shared with ivel-dump; the panel shows them translated.
        caption->setText(QCoreApplication::translate("SummaryRows", summaryRow.caption));
        FitLabelTextToWidth(caption, kCaptionRoom);
        SetCategoryColors(static_cast<size_t>(row), ColorFromBGR(BandColour(summaryRow)), gradient);
    }
    FitValuesToWidth();
}

QLabel* TSummaryPanel::CreateLabel(int column, int row) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("lblSummary%1_%2").arg(column).arg(row));
    // The value label of row 2 lies at (95, 38), 160 wide and 15 high.
    label->setGeometry(column * kColumnStep + kLabelLeft, row * kRowHeight + kLabelTop,
                       column == 0 ? kCaptionWidth : kValueWidth, kLabelHeight);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont labelFont = font();
    labelFont.setBold(column == 0);
    label->setFont(labelFont);
    // A child created after its parent is already visible stays hidden until shown.
    label->show();
    return label;
}

// A wider panel gives its values the room: they begin where they did and end where the
// panel's right margin does.
void TSummaryPanel::resizeEvent(QResizeEvent* event) {
    TCategoryButtons::resizeEvent(event);
    FitValuesToWidth();
}

void TSummaryPanel::FitValuesToWidth() {
    // The margin comes to 5, so a panel 400 wide gives its values 300. At 260 or less they keep
    // their 160.
    constexpr int kRightMargin = kWidth - kColumnStep - kLabelLeft - kValueWidth;
    const int valueWidth = std::max(kValueWidth, width() - kColumnStep - kLabelLeft - kRightMargin);
    for (QLabel* label : SummaryLabels[1])
        if (label) label->resize(valueWidth, label->height());
}

void TSummaryPanel::ShowValues(const SummaryValues& values) {
    // Stored before the labels are touched, so the values can be copied even while there are no
    // labels.
    values_ = values;
    for (int row = 0; row < kSummaryRowCount; ++row) {
        QLabel* label = SummaryLabels[1][static_cast<size_t>(row)];
        if (!label) continue;
        const QString text = DisplayText(values[static_cast<size_t>(row)]);
        label->setText(text);
        // A value too long for its band can still be read in full.
        label->setToolTip(text);
    }
}

// Default values blank the labels and tooltips and also replace what would be copied.
void TSummaryPanel::ClearValues() { ShowValues({}); }

}  // namespace ivel
