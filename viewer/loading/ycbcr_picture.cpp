/*
 * Shrinks and converts in one pass. RgbCoveringBox checks the planes, settles the output size and,
 * for each output pixel, turns the means of the samples beneath it into red, green and blue.
 * SpanStarts shares the luma columns and rows out among the pixels. TPlaneReader takes its
 * rectangles in luma coordinates and maps them to its plane's own samples, so the pixel loop need
 * not know how the chroma is subsampled.
 */
#include "viewer/loading/ycbcr_picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace ivel {

namespace {

// Where each output column (or row) starts among the source's, one past the last at the end.
std::vector<int> SpanStarts(int source, int output) {
    // Neighbouring spans share their borders, so shrinking neither skips a sample nor counts one
    // twice: source 10 and output 4 give 0, 2, 5, 7, 10. The product is taken in 64 bits lest it
    // overflow; output is the divisor and must be above 0.
    std::vector<int> starts(static_cast<size_t>(output) + 1);
    for (int i = 0; i <= output; ++i)
        starts[static_cast<size_t>(i)] = static_cast<int>(static_cast<qint64>(i) * source / output);
    return starts;
}

class TPlaneReader {
public:
    TPlaneReader(const TSamplePlane& plane, int bits, int shiftX, int shiftY)
        : plane_(plane), wide_(bits > 8), shiftX_(shiftX), shiftY_(shiftY) {}

    // The sum of the samples under the luma rectangle [x0, x1) x [y0, y1), and their count.
    double Sum(int x0, int x1, int y0, int y1, int& count) const {
        // Rounds outward, so a chroma sample partly covered counts whole: luma columns 3 to 5 with
        // a shift of 1 read samples 1 and 2. The clamps serve a plane a little narrower than luma
        // but not halved: with 4 samples against 5, the last column reads sample 3 again.
        const int cx0 = std::min(x0 >> shiftX_, plane_.Width - 1);
        const int cx1 = std::min(((x1 - 1) >> shiftX_) + 1, plane_.Width);
        const int cy0 = std::min(y0 >> shiftY_, plane_.Height - 1);
        const int cy1 = std::min(((y1 - 1) >> shiftY_) + 1, plane_.Height);
        double sum = 0;
        for (int y = cy0; y < cy1; ++y) {
            const uint8_t* row = plane_.Data + static_cast<qsizetype>(y) * plane_.Stride;
            for (int x = cx0; x < cx1; ++x) sum += Sample(row, x);
        }
        count = std::max(0, cx1 - cx0) * std::max(0, cy1 - cy0);
        return sum;
    }
    double Mean(int x0, int x1, int y0, int y1) const {
        int count = 0;
        const double sum = Sum(x0, x1, y0, y1, count);
        return count > 0 ? sum / count : 0;
    }

private:
    double Sample(const uint8_t* row, int x) const {
        if (!wide_) return row[x];
        uint16_t sample = 0;
        // Copied bytewise, since a row need not start at an address aligned for 16 bits.
        std::memcpy(&sample, row + 2 * static_cast<qsizetype>(x), sizeof sample);
        return sample;
    }

    // Held by reference: the plane must outlive the reader.
    const TSamplePlane& plane_;
    bool wide_;
    int shiftX_;
    int shiftY_;
};

// How many times smaller a chroma plane is on one side: 0 (as large) or 1 (half).
int Subsampling(int luma, int chroma) { return chroma * 2 < luma + 2 && chroma < luma ? 1 : 0; }

// Half is rounded up: luma 5 wide needs chroma at least 3 wide. Shifts of 0 and 1 are therefore
// enough.
bool Fits(const TSamplePlane& plane, const TSamplePlane& luma) {
    return plane.Data && plane.Width > 0 && plane.Height > 0 && plane.Width <= luma.Width &&
           plane.Height <= luma.Height && (plane.Width * 2 >= luma.Width) && (plane.Height * 2 >= luma.Height);
}

int Channel(double value) { return std::clamp(static_cast<int>(std::lround(value * 255.0)), 0, 255); }

}  // namespace

QImage RgbCoveringBox(const TYCbCrPlanes& planes, const QSize& box) {
    const TSamplePlane& luma = planes.Y;
    if (!luma.Data || luma.Width <= 0 || luma.Height <= 0 || planes.Bits < 8 || planes.Bits > 16) return QImage();
    const bool colour = planes.Cb.Data || planes.Cr.Data;
    // One chroma plane without the other is refused, not shown as grey. Both need the same size
    // because one pair of shifts serves them.
    if (colour && !(Fits(planes.Cb, luma) && Fits(planes.Cr, luma) && planes.Cb.Width == planes.Cr.Width &&
                    planes.Cb.Height == planes.Cr.Height))
        return QImage();
    const bool alpha = planes.Alpha.Data != nullptr;
    if (alpha && !(planes.Alpha.Width == luma.Width && planes.Alpha.Height == luma.Height)) return QImage();

    const QSize size = CoveringSize(QSize(luma.Width, luma.Height), box);
    QImage image(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) return image;

    const int shiftX = colour ? Subsampling(luma.Width, planes.Cb.Width) : 0;
    const int shiftY = colour ? Subsampling(luma.Height, planes.Cb.Height) : 0;
    const TPlaneReader y(luma, planes.Bits, 0, 0);
    const TPlaneReader cb(planes.Cb, planes.Bits, shiftX, shiftY);
    const TPlaneReader cr(planes.Cr, planes.Bits, shiftX, shiftY);
    const TPlaneReader a(planes.Alpha, planes.Bits, 0, 0);

    // Samples to the range 0 to 1 (luma, alpha) and -0.5 to 0.5 (chroma).
    const double scale = std::ldexp(1.0, planes.Bits - 8);
    // For 10 bits in studio range, luma starts at 64 and spans 876; chroma centres on 512 and
    // spans 896.
    const double maximum = std::ldexp(1.0, planes.Bits) - 1;
    const double lumaOffset = planes.FullRange ? 0 : 16 * scale;
    const double lumaSpan = planes.FullRange ? maximum : 219 * scale;
    const double chromaOffset = std::ldexp(1.0, planes.Bits - 1);
    const double chromaSpan = planes.FullRange ? maximum : 224 * scale;
    const double kr = planes.Kr;
    const double kb = planes.Kb;
    const double kg = 1 - kr - kb;

    const std::vector<int> columns = SpanStarts(luma.Width, size.width());
    const std::vector<int> rows = SpanStarts(luma.Height, size.height());
    for (int oy = 0; oy < size.height(); ++oy) {
        const int y0 = rows[static_cast<size_t>(oy)];
        // When 2 rows spread over 3, the starts are 0, 0, 1, 2; the empty first span is widened to
        // one row.
        const int y1 = std::max(y0 + 1, rows[static_cast<size_t>(oy) + 1]);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(oy));
        for (int ox = 0; ox < size.width(); ++ox) {
            const int x0 = columns[static_cast<size_t>(ox)];
            const int x1 = std::max(x0 + 1, columns[static_cast<size_t>(ox) + 1]);
            const double yy = (y.Mean(x0, x1, y0, y1) - lumaOffset) / lumaSpan;
            double r = yy;
            double g = yy;
            double b = yy;
            if (colour) {
                const double u = (cb.Mean(x0, x1, y0, y1) - chromaOffset) / chromaSpan;
                const double v = (cr.Mean(x0, x1, y0, y1) - chromaOffset) / chromaSpan;
                // The default weights give factors of 1.402 for red and 1.772 for blue. Green is
                // what remains of luma once their weighted shares are taken off, so it comes last
                // and uses them unclamped.
                r = yy + 2 * (1 - kr) * v;
                b = yy + 2 * (1 - kb) * u;
                g = (yy - kr * r - kb * b) / kg;
            }
            // Alpha spans the full range even where luma keeps to the studio range.
            const int opacity = alpha ? Channel(a.Mean(x0, x1, y0, y1) / maximum) : 255;
            line[ox] = qRgba(Channel(r), Channel(g), Channel(b), opacity);
        }
    }
    return image;
}

}  // namespace ivel
