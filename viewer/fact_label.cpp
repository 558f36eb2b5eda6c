#include "viewer/fact_label.h"

#include <QPainter>
#include <QStyle>

namespace ivel {

TFactLabel::TFactLabel(QWidget* parent) : QLabel(parent) { setAlignment(Qt::AlignLeft | Qt::AlignVCenter); }

QString TFactLabel::ShownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void TFactLabel::paintEvent(QPaintEvent*) {
    const QString shown = ShownText();
    // The tooltip follows the text and the width, whichever changed since the last paint.
    const QString tip = shown == text() ? QString() : text();
    if (toolTip() != tip) setToolTip(tip);
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}

}  // namespace ivel
