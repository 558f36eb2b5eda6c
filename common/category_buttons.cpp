/*
 * Paints a column of rounded bands on black, each with a left-to-right gradient and an optional
 * caption. One vector holds the bands; its order gives both the index the setters take and the
 * position from the top. Setters store the new value and request a repaint, and painting asks
 * BandRect for each place, so the layout follows a resize without being stored. An index out of
 * range changes nothing or yields an empty result.
 */
#include "common/category_buttons.h"

#include <QLinearGradient>
#include <QPainter>

namespace ivel {

namespace {

constexpr int kCaptionIndent = 8;
constexpr int kBandGap = 1;  // black between bands and around them

}  // namespace

// Qt no longer clears the background, so paintEvent must cover every pixel itself; its black fill
// does.
TCategoryButtons::TCategoryButtons(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void TCategoryButtons::AddCategory(const TButtonCategory& category) {
    categories_.push_back(category);
    update();
}

void TCategoryButtons::SetCategoryCaption(size_t index, const QString& caption) {
    if (index >= categories_.size()) return;
    categories_[index].Caption = caption;
    update();
}

QString TCategoryButtons::CategoryCaption(size_t index) const {
    return index < categories_.size() ? categories_[index].Caption : QString();
}

void TCategoryButtons::SetCategoryColors(size_t index, const QColor& color, const QColor& gradientColor) {
    if (index >= categories_.size()) return;
    categories_[index].Color = color;
    categories_[index].GradientColor = gradientColor;
    update();
}

// Zero or less makes the bands share the widget's height equally.
void TCategoryButtons::SetBandHeight(int height) {
    bandHeight_ = height;
    update();
}

QRect TCategoryButtons::BandRect(size_t index) const {
    const int count = static_cast<int>(categories_.size());
    if (count == 0 || index >= categories_.size()) return QRect();
    // Integer division can leave a strip at the bottom: height 100 with three bands gives steps of
    // 33 and one spare black row. Band 1 then starts at 33 and, less its gaps, fills rows 34 to
    // 64.
    const int step = bandHeight_ > 0 ? bandHeight_ : height() / count;
    const int top = static_cast<int>(index) * step;
    return QRect(0, top, width(), step).adjusted(kBandGap, kBandGap, -kBandGap, -kBandGap);
}

void TCategoryButtons::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setRenderHint(QPainter::Antialiasing);
    for (size_t index = 0; index < categories_.size(); ++index) {
        const TButtonCategory& category = categories_[index];
        const QRect band = BandRect(index);
        QLinearGradient gradient(band.topLeft(), band.topRight());
        gradient.setColorAt(0.0, category.Color);
        gradient.setColorAt(1.0, category.GradientColor);
        // The caption of the previous band left its text pen set, which would outline this one.
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawRoundedRect(QRectF(band), 3, 3);
        if (category.Caption.isEmpty()) continue;
        painter.setPen(category.TextColor);
        painter.setFont(font());
        painter.drawText(band.adjusted(kCaptionIndent, 0, -kCaptionIndent, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         category.Caption);
    }
}

}  // namespace ivel
