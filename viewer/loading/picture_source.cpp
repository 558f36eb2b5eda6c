/*
 * Chooses what can be shown of a file that has been read: its thumbnail, its largest JPEG preview
 * and the picture itself, each optional and kept in an array indexed by role. ChoosePictureSources
 * fills the array and then gives the sources found their orientation and, where it matters, the
 * structure fault. No pixels are decoded here; ForBox and Largest only try the roles in opposite
 * orders.
 */
#include "viewer/loading/picture_source.h"

#include <string>

#include "reader/containers/container_metadata.h"
#include "reader/img_data.h"
#include "viewer/loading/picture_orientation.h"

namespace ivel {

namespace {

// The kinds whose picture itself this program decodes, and how. Raw files (CR2, CR3, ORF, RW2,
// RAF, and TIFF files that carry a preview: DNG, NEF, ARW ...) show their previews instead.
struct TOwnPicture {
    TFileKind Kind;
    TPictureCoding Coding;
    // Copied into the source's Format; empty for the codings that do not go through Qt's reader.
    const char* QtFormat;
};

constexpr TOwnPicture kOwnPictures[] = {
    {TFileKind::Jpeg, TPictureCoding::JpegFile, ""},         {TFileKind::Bmp, TPictureCoding::QtReader, "bmp"},
    {TFileKind::Png, TPictureCoding::QtReader, "png"},       {TFileKind::WebP, TPictureCoding::QtReader, "webp"},
    {TFileKind::Tiff, TPictureCoding::QtReader, "tiff"},     {TFileKind::Heif, TPictureCoding::HeifItem, ""},
    {TFileKind::Avif, TPictureCoding::HeifItem, ""},         {TFileKind::JxlContainer, TPictureCoding::JxlFile, ""},
    {TFileKind::JxlCodestream, TPictureCoding::JxlFile, ""},
};

// For these kinds the sources get orientation 1, so the EXIF value does not turn the picture a
// second time.
constexpr TFileKind kSelfTurningKinds[] = {TFileKind::Heif, TFileKind::Avif, TFileKind::JxlContainer,
                                           TFileKind::JxlCodestream};

// The codecs that walk the file's chunks or boxes themselves, trusting what they claim. A JPEG
// is read by libjpeg within its part of the file and a memory limit of its own.
bool ReadsTheFileStructure(TPictureCoding coding) {
    return coding == TPictureCoding::HeifItem || coding == TPictureCoding::JxlFile ||
           coding == TPictureCoding::QtReader;
}

// A size with either side missing becomes the invalid QSize(), which Larger takes as unknown.
QSize SizeOf(const TEmbeddedPicture& picture) {
    return picture.Width > 0 && picture.Height > 0 ? QSize(picture.Width, picture.Height) : QSize();
}

TPictureSource SourceOf(const TEmbeddedPicture& picture) {
    TPictureSource source;
    if (picture.Coding == TEmbeddedPicture::TCoding::HeifItem) {
        source.Coding = TPictureCoding::HeifItem;
        source.ItemId = picture.ItemId;
    } else {
        // Any coding but HeifItem is taken as a JPEG lying at this offset and length of the file.
        source.Coding = TPictureCoding::JpegPart;
        source.Offset = static_cast<qint64>(picture.Offset);
        source.Length = static_cast<qint64>(picture.Length);
    }
    source.Size = SizeOf(picture);
    return source;
}

// Pixels when both sizes are known, bytes otherwise.
bool Larger(const TEmbeddedPicture& a, const TEmbeddedPicture& b) {
    // The products are 64-bit, as two int sides can overflow an int. 1620x1080 (1,749,600 pixels)
    // beats 160x120 (19,200) whatever their byte lengths; if one size is unknown, the lengths
    // decide.
    const QSize sizeA = SizeOf(a);
    const QSize sizeB = SizeOf(b);
    if (sizeA.isValid() && sizeB.isValid())
        return static_cast<qint64>(sizeA.width()) * sizeA.height() >
               static_cast<qint64>(sizeB.width()) * sizeB.height();
    return a.Length > b.Length;
}

// The first thumbnail listed among the embedded pictures wins; the EXIF thumbnail's bytes are
// fetched only when there is none.
std::optional<TPictureSource> OwnThumbnail(const TimgData& imgData) {
    for (const TEmbeddedPicture& picture : imgData.EmbeddedPictures)
        if (picture.Use == TEmbeddedPicture::TUse::Thumbnail) return SourceOf(picture);
    const std::string exifThumbnail = imgData.ThumbnailPictureBytes();
    if (exifThumbnail.empty()) return std::nullopt;
    TPictureSource source;
    source.Coding = TPictureCoding::ThumbnailBytes;
    // QByteArray makes its own copy here, so the source outlives the local string.
    source.Bytes = QByteArray(exifThumbnail.data(), static_cast<qsizetype>(exifThumbnail.size()));
    return source;
}

std::optional<TPictureSource> LargestPreview(const TimgData& imgData) {
    const TEmbeddedPicture* largest = nullptr;
    for (const TEmbeddedPicture& picture : imgData.EmbeddedPictures) {
        if (picture.Use != TEmbeddedPicture::TUse::Preview || picture.Coding != TEmbeddedPicture::TCoding::Jpeg)
            continue;
        // The comparison is strict, so of two equal previews the first one listed stays.
        if (!largest || Larger(picture, *largest)) largest = &picture;
    }
    if (!largest) return std::nullopt;
    return SourceOf(*largest);
}

// Gives nothing for a kind that is not in kOwnPictures, which leaves such a file with its preview
// and thumbnail only.
std::optional<TPictureSource> PictureItself(const TimgData& imgData, TFileKind kind, bool hasPreview) {
    // A TIFF file with a JPEG preview is a raw file: its own picture is sensor data.
    if (kind == TFileKind::Tiff && hasPreview) return std::nullopt;
    for (const TOwnPicture& own : kOwnPictures) {
        if (own.Kind != kind) continue;
        TPictureSource source;
        source.Coding = own.Coding;
        source.Format = QByteArray(own.QtFormat);
        // Without both sides the size stays invalid, and StoredSizeOf then turns to the file's
        // header.
        if (imgData.PictureWidth > 0 && imgData.PictureHeight > 0)
            source.Size = QSize(imgData.PictureWidth, imgData.PictureHeight);
        return source;
    }
    return std::nullopt;
}

}  // namespace

std::optional<TPictureRole> TPictureChoice::ForBox(bool useThumbnail) const {
    // With a thumbnail and a preview but no picture of its own, a file gives Thumbnail when
    // useThumbnail is set and Preview when it is not.
    if (!useThumbnail) return Largest();
    for (TPictureRole role : {TPictureRole::Thumbnail, TPictureRole::Preview, TPictureRole::Picture})
        if (Source(role)) return role;
    return std::nullopt;
}

std::optional<TPictureRole> TPictureChoice::Largest() const {
    for (TPictureRole role : {TPictureRole::Picture, TPictureRole::Preview, TPictureRole::Thumbnail})
        if (Source(role)) return role;
    return std::nullopt;
}

bool KindTurnsItsOwnPictures(TFileKind kind) {
    for (TFileKind selfTurning : kSelfTurningKinds)
        if (kind == selfTurning) return true;
    return false;
}

TPictureChoice ChoosePictureSources(const TimgData& imgData, TFileKind kind) {
    TPictureChoice choice;
    auto& sources = choice.Sources;
    sources[static_cast<size_t>(TPictureRole::Thumbnail)] = OwnThumbnail(imgData);
    // The preview has to be in place before the next step, which asks whether there is one to tell
    // a raw TIFF from a plain one.
    sources[static_cast<size_t>(TPictureRole::Preview)] = LargestPreview(imgData);
    sources[static_cast<size_t>(TPictureRole::Picture)] =
        PictureItself(imgData, kind, sources[static_cast<size_t>(TPictureRole::Preview)].has_value());
    // One value serves all the sources, so the thumbnail and the preview are turned the same way
    // as the picture.
    const int orientation = KindTurnsItsOwnPictures(kind) ? 1 : ExifOrientation(imgData);
    const QString fault = QString::fromStdString(imgData.StructureFault);
    for (auto& source : sources) {
        if (!source) continue;
        source->Orientation = orientation;
        if (ReadsTheFileStructure(source->Coding)) source->StructureFault = fault;
    }
    return choice;
}

}  // namespace ivel
