#pragma once
// Where a chosen file's pictures come from, decided from what its reader found and without
// decoding anything: the file's own thumbnail, the largest JPEG preview it carries, and the
// picture itself when this program decodes its kind. The thumbnail box takes the first of
// these the file has; the full view takes the largest.
#include <QByteArray>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "reader/file_kind.h"

namespace ivel {

class TimgData;

enum class TPictureCoding {
    ThumbnailBytes,  // a JPEG held in memory: the EXIF thumbnail
    JpegFile,        // the file is a JPEG
    JpegPart,        // a JPEG inside the file, Length bytes from Offset
    HeifItem,        // an image item of a HEIF or AVIF file: ItemId, 0 for the primary
    JxlFile,         // the file is a JPEG XL picture (container or bare codestream)
    QtReader,        // a picture one of Qt's image readers decodes: Format names it
};

struct TPictureSource {
    TPictureCoding Coding = TPictureCoding::JpegFile;
    QByteArray Bytes;     // ThumbnailBytes
    qint64 Offset = 0;    // JpegPart
    qint64 Length = 0;    // JpegPart
    uint32_t ItemId = 0;  // HeifItem
    QByteArray Format;    // QtReader: "bmp", "png", "webp", "tiff"
    int Orientation = 1;  // the EXIF Orientation that turns it upright; 1 where its decoder does
    QSize Size;           // the stored size when the container tells it; empty otherwise
    // Why the file's structure lies, for a coding whose codec reads that structure (libheif,
    // libjxl, Qt's readers): such a source is never decoded. Empty when the reader's walk
    // found the structure sound.
    QString StructureFault;
};

enum class TPictureRole { Thumbnail, Preview, Picture };

struct TPictureChoice {
    // By role: the file's own thumbnail, its largest embedded JPEG preview, the picture itself.
    std::array<std::optional<TPictureSource>, 3> Sources;

    const std::optional<TPictureSource>& Source(TPictureRole role) const { return Sources[static_cast<size_t>(role)]; }
    // What the thumbnail box shows: with useThumbnail the first of thumbnail, preview and
    // picture the file has; without it the picture itself, as far as this program shows one
    // (Largest). None when the file has no picture at all.
    std::optional<TPictureRole> ForBox(bool useThumbnail) const;
    // What the full view shows: the picture itself, else the largest preview, else the thumbnail.
    std::optional<TPictureRole> Largest() const;
};

// Pictures whose decoder turns them upright itself (HEIF's irot and imir, JPEG XL's codestream
// orientation) ignore the EXIF Orientation, which describes the same turn a second time; every
// other kind is turned as the EXIF Orientation says.
bool KindTurnsItsOwnPictures(TFileKind kind);

// The sources of a file of that kind whose metadata imgData holds (its EXIF, the pictures its
// container lists, the thumbnail directory read).
TPictureChoice ChoosePictureSources(const TimgData& imgData, TFileKind kind);

}  // namespace ivel
