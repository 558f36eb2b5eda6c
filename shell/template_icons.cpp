/*
 * Draws the menu icons as vector shapes and hands them out by index. TemplateIcon looks up a
 * painter in a table and IconPixmap runs it at two scales, giving one QIcon with both sizes. The
 * form collects these icons in ImageList when it is built, and its own Exit action takes its
 * picture from there.
 */
#include "shell/template_icons.h"

#include <QPainter>
#include <QPainterPath>

namespace ivel {

namespace {

// Every painter draws into a 16 x 16 square.
using IconPainter = void (*)(QPainter&);

void PaintHelp(QPainter& p) {
    p.setPen(QPen(QColor(20, 60, 140), 1));
    p.setBrush(QColor(60, 120, 220));
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setPen(Qt::white);
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels ties the glyph to the 16 x 16 grid, where a size in points would vary with
    // the screen's resolution.
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
}

void PaintOpen(QPainter& p) {
    p.setPen(QPen(QColor(140, 100, 20), 1));
    p.setBrush(QColor(240, 200, 90));
    // Edges on half pixels let a one-pixel pen fill whole pixels at normal size, which keeps
    // straight lines sharp.
    p.drawRect(QRectF(1.5, 4.5, 13, 9));
    p.setBrush(QColor(250, 220, 120));
    QPainterPath flap;
    flap.moveTo(1.5, 4.5);
    flap.lineTo(6.5, 4.5);
    flap.lineTo(7.5, 2.5);
    flap.lineTo(1.5, 2.5);
    flap.closeSubpath();
    p.drawPath(flap);
}

void PaintExit(QPainter& p) {
    p.setPen(QPen(QColor(90, 60, 30), 1));
    p.setBrush(QColor(170, 120, 70));
    p.drawRect(QRectF(2.5, 1.5, 7, 13));
    p.setPen(QPen(QColor(200, 30, 30), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The arrow starts inside the door and its tip lies well past the door's right edge at 9.5;
    // both barbs end at that tip.
    p.drawLine(QPointF(7, 8), QPointF(14, 8));
    p.drawLine(QPointF(11.5, 5.5), QPointF(14, 8));
    p.drawLine(QPointF(11.5, 10.5), QPointF(14, 8));
}

void PaintAbout(QPainter& p) {
    p.setPen(QPen(QColor(90, 88, 5), 1));
    p.setBrush(QColor(191, 189, 15));
    p.drawEllipse(QRectF(1, 1, 14, 14));
    // Without an outline the dot and the stem keep their exact width of 2.2.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(7, 3.5, 2.2, 2.2));
    p.drawRect(QRectF(7, 7, 2.2, 6));
}

void PaintOptions(QPainter& p) {
    p.setPen(QPen(QColor(80, 80, 80), 2.6, Qt::SolidLine, Qt::FlatCap));
    // Each line runs right through the centre, so four of them at 0, 45, 90 and 135 degrees make
    // eight teeth.
    for (int spoke = 0; spoke < 4; ++spoke) {
        p.save();
        p.translate(8, 8);
        p.rotate(spoke * 45.0);
        p.drawLine(QPointF(-7, 0), QPointF(7, 0));
        p.restore();
    }
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.setBrush(QColor(170, 170, 170));
    // The disc has a radius of 5 and the spokes reach 7, so it hides where they cross and only
    // their ends show as teeth.
    p.drawEllipse(QRectF(3, 3, 10, 10));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(6, 6, 4, 4));
}

void PaintSlim(QPainter& p) {
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(QRectF(1.5, 4.5, 13, 7));
    p.setPen(QPen(QColor(30, 110, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 0.5), QPointF(8, 3.5));
    p.drawLine(QPointF(8, 12.5), QPointF(8, 15.5));
}

void PaintStayOnTop(QPainter& p) {
    p.setPen(QPen(QColor(120, 20, 20), 1));
    p.setBrush(QColor(220, 50, 50));
    p.drawEllipse(QRectF(4, 1, 8, 7));
    p.setPen(QPen(QColor(90, 90, 90), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 8), QPointF(8, 15));
}

void PaintLanguage(QPainter& p) {
    p.setPen(QPen(QColor(20, 90, 120), 1));
    p.setBrush(QColor(120, 190, 230));
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setBrush(Qt::NoBrush);
    // The narrow ellipse is the globe's meridian and the line its equator; the brush is off so
    // that the fill beneath stays visible.
    p.drawEllipse(QRectF(5, 1, 6, 14));
    p.drawLine(QPointF(1, 8), QPointF(15, 8));
}

// The order must match ImageIndex, as the index picks the painter. A missing entry would be a null
// pointer, which IconPixmap would call.
const IconPainter kIconPainters[TkvVCForm::kImageCount] = {
    PaintHelp, PaintOpen, PaintExit, PaintAbout, PaintOptions, PaintSlim, PaintStayOnTop, PaintLanguage,
};

QPixmap IconPixmap(IconPainter paint, int scale) {
    QPixmap pixmap(TkvVCForm::kImageSize * scale, TkvVCForm::kImageSize * scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling the painter lets the same coordinates serve both sizes: at scale 2 the shapes are
    // drawn afresh on 32 x 32 pixels, not enlarged from the small picture.
    painter.scale(scale, scale);
    paint(painter);
    return pixmap;
}

}  // namespace

QIcon TemplateIcon(int index) {
    // An index out of range gives a null icon, so the table is not read past its ends.
    if (index < 0 || index >= TkvVCForm::kImageCount) return QIcon();
    QIcon icon;
    icon.addPixmap(IconPixmap(kIconPainters[index], 1));
    icon.addPixmap(IconPixmap(kIconPainters[index], 2));
    return icon;
}

TkvVCForm::TkvVCForm(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("kvVCForm"));
    // The list is filled in index order and before its first use, since imgExit is looked up in it
    // just below.
    for (int index = 0; index < kImageCount; ++index) ImageList.append(TemplateIcon(index));
    actAppExit = new QAction(QStringLiteral("E&xit"), this);
    actAppExit->setObjectName(QStringLiteral("actAppExit"));
    actAppExit->setIcon(ImageList.at(imgExit));
    connect(actAppExit, &QAction::triggered, this, &QWidget::close);
    addAction(actAppExit);
}

}  // namespace ivel
