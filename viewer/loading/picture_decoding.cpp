/*
 * Picks the decoder that fits a picture source's coding and gives back the picture's stored size
 * or its upright pixels. A decode first turns the wanted box into the stored picture's direction,
 * then decodes to cover it, and applies the orientation last, so the decoders work in stored
 * coordinates throughout. Whatever is thrown while reading or decoding leaves as TCannotShow
 * naming the file.
 */
#include "viewer/loading/picture_decoding.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "reader/jpeg_image.h"
#include "viewer/loading/file_source.h"
#include "viewer/loading/heif_picture.h"
#include "viewer/loading/jpeg_picture.h"
#include "viewer/loading/jxl_picture.h"
#include "viewer/loading/load_problem.h"
#include "viewer/loading/other_picture.h"
#include "viewer/loading/picture_budget.h"
#include "viewer/loading/decoded_image.h"
#include "viewer/loading/picture_orientation.h"
#include "viewer/loading/ycbcr_picture.h"

namespace ivel {

namespace {

// The rows lie end to end, so the stride is passed explicitly: QImage pads its own RGB888 lines to
// 4 bytes, and a row 5 pixels wide takes 15 bytes here but 16 there.
QImage ImageOf(const JpegImage& picture) {
    return ImageFromRows(picture.Rgb.data(), picture.Width, picture.Height, static_cast<qsizetype>(picture.Width) * 3,
                         QImage::Format_RGB888);
}

std::string StdString(const QByteArray& bytes) {
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

TFilePart PartOf(const TPictureSource& source) { return {source.Offset, source.Length}; }

void RefuseLyingStructure(const TFileSource& file, const TPictureSource& source) {
    if (!source.StructureFault.isEmpty())
        FailToShow(file.Path(), TLoadProblem::DamagedStructure, source.StructureFault);
}

// Orientations 5 to 8 turn the picture a quarter round: a box for the upright picture is the
// stored picture's box turned the same way.
QSize StoredBox(const QSize& box, int orientation) {
    // For orientation 6, an 800 x 600 box becomes 600 x 800. Without the swap the decoder could
    // pick a scale too small for the turned picture.
    return orientation >= 5 && orientation <= 8 ? box.transposed() : box;
}

// JPEG decoders scale while they decode, to the smallest of their scales that covers the box;
// the others give the whole picture, which is then scaled down.
QImage DecodeStored(const TFileSource& file, const TPictureSource& source, const QSize& box,
                    const TCancelFlag& cancelled) {
    switch (source.Coding) {
        case TPictureCoding::ThumbnailBytes: {
            const std::string bytes = StdString(source.Bytes);
            int width = 0;
            int height = 0;
            // The size is read from the header first, so that the budget is checked before any
            // pixels are decoded. Each of the two copies takes 3 bytes a pixel, hence the 6.
            JpegDimensions(bytes, width, height);
            // The codec's picture and its copy, at most at full size.
            CheckDecodeBudget(file.Path(), static_cast<qint64>(width) * height * 6);
            // A null box is -1 by -1, so its sides are raised to 0 before they are passed on.
            const std::unique_ptr<JpegImage> thumbnail =
                DecodeJpeg(bytes, std::max(0, box.width()), std::max(0, box.height()));
            return ImageOf(*thumbnail);
        }
        case TPictureCoding::JpegFile: return DecodeJpegPicture(file, box, {}, cancelled);
        case TPictureCoding::JpegPart: return DecodeJpegPicture(file, box, PartOf(source), cancelled);
        case TPictureCoding::HeifItem: return DecodeHeifPicture(file, source.ItemId, box, cancelled);
        case TPictureCoding::JxlFile: return DecodeJxlPicture(file, box, cancelled);
        case TPictureCoding::QtReader:
            // Not every Qt reader can scale as it reads, so the rest is done here; a picture
            // already at the covering size passes through unchanged.
            return ScaledToCover(DecodeOtherPicture(file, source.Format, box, cancelled), box);
    }
    FailToShow(file.Path(), TLoadProblem::NotAPicture);
}

}  // namespace

QSize ReadPictureSourceSize(const TFileSource& file, const TPictureSource& source) {
    // A size already known is returned without touching the file, even when the structure is
    // marked as damaged; only a size that must be read is refused for that.
    if (source.Size.isValid() && !source.Size.isEmpty()) return source.Size;
    RefuseLyingStructure(file, source);
    try {
        switch (source.Coding) {
            case TPictureCoding::ThumbnailBytes: {
                int width = 0;
                int height = 0;
                JpegDimensions(StdString(source.Bytes), width, height);
                return QSize(width, height);
            }
            case TPictureCoding::JpegFile: return ReadJpegHeader(file);
            case TPictureCoding::JpegPart: return ReadJpegHeader(file, PartOf(source));
            case TPictureCoding::HeifItem: return ReadHeifSize(file);
            case TPictureCoding::JxlFile: return ReadJxlSize(file);
            case TPictureCoding::QtReader: return ReadOtherPictureHeader(file, source.Format);
        }
    } catch (...) {
        // Gives callers a single exception type, whichever reader or library threw.
        RethrowAsCannotShow(file.Path());
    }
    FailToShow(file.Path(), TLoadProblem::NotAPicture);
}

QImage DecodePictureSource(const TFileSource& file, const TPictureSource& source, const QSize& box,
                           const TCancelFlag& cancelled) {
    const QSize storedBox = StoredBox(box, source.Orientation);
    RefuseLyingStructure(file, source);
    try {
        // Turning comes after scaling, so only the reduced picture has to be rotated.
        return UprightPicture(DecodeStored(file, source, storedBox, cancelled), source.Orientation);
    } catch (...) {
        RethrowAsCannotShow(file.Path());
    }
}

QImage ScaledToCover(const QImage& picture, const QSize& box) {
    // The covering size is already worked out, so scaled must hit it exactly and is told to ignore
    // the aspect ratio.
    const QSize size = CoveringSize(picture.size(), box);
    return size == picture.size() ? picture : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace ivel
