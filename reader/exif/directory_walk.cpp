// The walk of one TIFF image file directory: naming, rendering, side effects and storing.
//
// Inside the walk a directory, an entry or a value is found by its 0-based offset from the TIFF
// header, the number the structure itself writes; the walk's Base, where that header is shown,
// turns an offset into the position a reason shows and an entry keeps (ShownPosition) only there.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <iterator>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "reader/exif/image_info.h"
#include "reader/img_data.h"
#include "reader/makers/makernote.h"
#include "reader/reader_error.h"
#include "reader/exif/render.h"
#include "reader/exif/shown_position.h"
#include "reader/exif/tag_tables.h"
#include "reader/exif/walk_reasons.h"

namespace ivel {

namespace {

// A real file nests image, EXIF, interoperability and GPS directories three deep at most.
constexpr size_t kMaxWalkDepth = 16;

// The position shown for the byte at that offset from the walk's TIFF header.
int64_t ShownAt(const TDirectoryWalk& walk, int64_t offset) { return ShownPosition(offset, walk.Base); }

// The walk's block read at offsets from its TIFF header.
TBlockReader OffsetReader(const TDirectoryWalk& walk) {
    return {walk.Block.Block, walk.Block.BigEndian, walk.Block.Origin - walk.Base};
}

// The value read apart from the block at that offset from the TIFF header, when it is whole.
const THeldValue* HeldValueAt(const std::vector<THeldValue>& values, int64_t offset, int64_t size) {
    for (const THeldValue& value : values)
        if (std::cmp_equal(value.Offset, offset) && std::cmp_equal(value.Bytes.size(), size)) return &value;
    return nullptr;
}

// Everything the side effects of one entry may need.
struct EntryContext {
    TImageInfo& reader;
    const TDirectoryWalk& walk;
    const TBlockReader& tiff;  // the walk's block at offsets from the TIFF header
    int64_t start;             // the directory's own offset
    TDirectoryKind kind;
    TFieldType type;
    int64_t valueOffset;
    const std::string& raw;
    const std::string& text;
};

// The entry's value as a number, read in the byte order of the block it lies in.
int32_t RoundedValue(const EntryContext& c) {
    return RoundToInt32(NumericValue(c.raw, c.type, c.walk.Block.BigEndian));
}

void SetImageWidth(const EntryContext& c) { c.reader.ImageWidth = RoundedValue(c); }
void SetImageHeight(const EntryContext& c) { c.reader.ImageHeight = RoundedValue(c); }

void SetSubfileType(const EntryContext& c) {
    c.reader.SubfileTypeDirectory = c.start;
    c.reader.SubfileType = static_cast<uint32_t>(RoundedValue(c));
}

// A directory of the main picture: an image directory not marked as a preview, mask or page.
bool IsMainPictureDirectory(const EntryContext& c) {
    return c.kind == TDirectoryKind::Image && (c.reader.SubfileTypeDirectory != c.start || c.reader.SubfileType == 0);
}

void SetPictureWidth(const EntryContext& c) {
    SetImageWidth(c);
    if (c.reader.MainPictureWidth == 0 && IsMainPictureDirectory(c)) c.reader.MainPictureWidth = RoundedValue(c);
}
void SetPictureHeight(const EntryContext& c) {
    SetImageHeight(c);
    if (c.reader.MainPictureHeight == 0 && IsMainPictureDirectory(c)) c.reader.MainPictureHeight = RoundedValue(c);
}
void SetThumbnailCompression(const EntryContext& c) {
    if (c.kind == TDirectoryKind::Thumbnail) c.reader.ThumbnailCompression = RoundedValue(c);
}
void SetCameraMake(const EntryContext& c) { c.reader.CameraMake = c.text.substr(0, 32); }
void SetCameraModel(const EntryContext& c) { c.reader.CameraModel = c.text.substr(0, 40); }
void SetExifVersion(const EntryContext& c) { c.reader.ExifVersion = c.raw.substr(0, 6); }

// Where a sub-directory's walk stopped: at the directory, or at its pointer when that could not be read.
std::string SubDirectoryPlace(const EntryContext& c, const char* name, std::optional<int64_t> sub) {
    if (sub) return PlaceAt(name, ShownAt(c.walk, *sub));
    return PlaceAt(std::string("pointer to the ") + name, ShownAt(c.walk, c.valueOffset));
}

// A damaged sub-directory must not cost the rest of the directory that points to it; the
// reason is kept, naming the sub-directory by the tag that points to it.
void WalkSubDirectory(const EntryContext& c, const char* name, TDirectoryKind kind, bool selfRefused) {
    const std::optional<uint32_t> pointer = c.tiff.U32At(c.valueOffset);
    if (!pointer) {
        c.reader.AddWarning(StopReason(SubDirectoryPlace(c, name, std::nullopt),
                                       TBlockReader::ReadOutsideText(4, ShownAt(c.walk, c.valueOffset))));
        return;
    }
    const int64_t sub = static_cast<int32_t>(*pointer);
    if (selfRefused && sub == c.start) return;
    if (const std::optional<std::string> stopped = c.reader.WalkDirectoryAt(c.walk, sub, kind))
        c.reader.AddWarning(StopReason(SubDirectoryPlace(c, name, sub), *stopped));
}

void WalkSubDirectory(const EntryContext& c, const char* name) {
    WalkSubDirectory(c, name, TDirectoryKind::Image, true);
}

// A SubIFDs entry points at one directory or at several (a raw file's full-size picture, its
// previews): each is walked, the first as a sub-directory named by itself, at most kMaxSubImages.
constexpr size_t kMaxSubImages = 16;

void WalkSubImageDirectory(const EntryContext& c) {
    WalkSubDirectory(c, "sub-image directory");
    const TByteReader pointers(c.raw, ByteOrderOf(c.walk.Block.BigEndian));
    const size_t count = std::min(c.raw.size() / 4, kMaxSubImages);
    for (size_t i = 1; i < count; ++i) {
        const std::optional<uint32_t> pointer = pointers.U32(4 * i);
        if (!pointer) break;
        const int64_t sub = static_cast<int32_t>(*pointer);
        if (sub == c.start) continue;
        if (const std::optional<std::string> stopped = c.reader.WalkDirectoryAt(c.walk, sub, TDirectoryKind::Image))
            c.reader.AddWarning(StopReason(PlaceAt("sub-image directory", ShownAt(c.walk, sub)), *stopped));
    }
}
void WalkExifDirectory(const EntryContext& c) { WalkSubDirectory(c, "EXIF directory"); }
void WalkInteroperabilityDirectory(const EntryContext& c) { WalkSubDirectory(c, "interoperability directory"); }

void WalkGpsDirectory(const EntryContext& c) { WalkSubDirectory(c, "GPS directory", TDirectoryKind::Gps, false); }

void DecodeMakerNote(const EntryContext& c) {
    c.reader.MakerNoteRaw = c.raw;
    c.reader.MakerNoteOffset = c.valueOffset;
    c.reader.MakerNotePosition = ClampToInt32(ShownAt(c.walk, c.valueOffset));
    c.reader.MakerNoteDecoded = TmsInfo::ReadMakerNote(c.reader, c.walk.Block.BigEndian) ? 1 : 0;
}

// A DNG converter keeps the original file's maker note in DNGPrivateData: "Adobe", 0, "MakN",
// the big-endian count of the bytes that follow, the note's byte-order mark, the big-endian
// offset the note had in the original file, then the note. Its offsets count from the original
// file's TIFF header, so the note is placed where that offset puts it.
constexpr std::string_view kOriginalMakerNoteSignature{"Adobe\0MakN", 10};
constexpr size_t kOriginalMakerNoteHead = kOriginalMakerNoteSignature.size() + 4 + 2 + 4;

void DecodeOriginalMakerNote(const EntryContext& c) {
    if (c.kind != TDirectoryKind::Image || c.reader.MakerNoteDecoded != 0) return;
    const std::string_view data(c.raw);
    if (data.size() < kOriginalMakerNoteHead || !data.starts_with(kOriginalMakerNoteSignature)) return;
    const TByteReader head(data, ByteOrder::BigEndian);
    const uint32_t count = head.U32(kOriginalMakerNoteSignature.size()).value_or(0);
    const std::string_view mark = data.substr(kOriginalMakerNoteSignature.size() + 4, 2);
    const uint32_t originalOffset = head.U32(kOriginalMakerNoteSignature.size() + 6).value_or(0);
    if ((mark != "II" && mark != "MM") || count < 6) {
        c.reader.AddWarning(PlaceAt("original maker note", ShownAt(c.walk, c.valueOffset)) +
                            " not read: its header is not one");
        return;
    }
    const size_t noteBytes = std::min<size_t>(count - 6, data.size() - kOriginalMakerNoteHead);
    c.reader.MakerNoteRaw = std::string(data.substr(kOriginalMakerNoteHead, noteBytes));
    c.reader.MakerNoteOffset = originalOffset;
    c.reader.MakerNotePosition = ClampToInt32(ShownAt(c.walk, int64_t{originalOffset}));
    c.reader.MakerNoteDecoded = TmsInfo::ReadMakerNote(c.reader, mark == "MM") ? 1 : 0;
}

struct SideEffectRow {
    uint16_t tag;
    void (*apply)(const EntryContext&);
};

// Done whatever the build mode; the text is empty when nothing was rendered. In ascending
// order of tags: most entries have none, and are turned away after a few comparisons.
constexpr SideEffectRow kSideEffects[] = {
    {0x00FE, SetSubfileType},          {0x0100, SetPictureWidth},
    {0x0101, SetPictureHeight},        {0x0103, SetThumbnailCompression},
    {0x010F, SetCameraMake},           {0x0110, SetCameraModel},
    {0x014A, WalkSubImageDirectory},   {0x8769, WalkExifDirectory},
    {0x8825, WalkGpsDirectory},        {0x9000, SetExifVersion},
    {0x927C, DecodeMakerNote},         {0xA002, SetImageWidth},
    {0xA003, SetImageHeight},          {0xA005, WalkInteroperabilityDirectory},
    {0xC634, DecodeOriginalMakerNote},
};

static_assert(KeysAscend(std::span<const SideEffectRow>(kSideEffects), &SideEffectRow::tag),
              "one row per tag, in ascending order");

void ApplySideEffect(uint16_t tag, const EntryContext& context) {
    const auto row = std::lower_bound(std::begin(kSideEffects), std::end(kSideEffects), tag,
                                      [](const SideEffectRow& r, uint16_t t) { return r.tag < t; });
    if (row != std::end(kSideEffects) && row->tag == tag) row->apply(context);
}

// How reasons name a directory the walk was given; sub-directories are named by their tag.
std::string KindName(TDirectoryKind kind) {
    switch (kind) {
        case TDirectoryKind::Image: return "image directory";
        case TDirectoryKind::Gps: return "GPS directory";
        case TDirectoryKind::Thumbnail: return "thumbnail directory";
    }
    return "directory of kind " + std::to_string(static_cast<int>(kind));
}

// Holds a directory on the walk while it is read, and remembers it until the outermost walk
// ends: a directory reached again, through a loop of any length or through a second pointer,
// is refused. Without the second rule a few small directories pointing many times at each
// other would be walked an astronomical number of times.
class WalkGuard {
public:
    WalkGuard(std::vector<int64_t>& stack, std::set<int64_t>& walked, int64_t start) : stack_(stack), walked_(walked) {
        stack_.push_back(start);
        walked_.insert(start);
    }
    ~WalkGuard() {
        stack_.pop_back();
        if (stack_.empty()) walked_.clear();
    }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;

private:
    std::vector<int64_t>& stack_;
    std::set<int64_t>& walked_;
};

}  // namespace

std::optional<std::string> TImageInfo::WalkDirectoryAt(const TDirectoryWalk& walk, int64_t start, TDirectoryKind kind) {
    const auto place = [&] { return PlaceAt(KindName(kind), ShownAt(walk, start)); };
    if (walkStack_.size() >= kMaxWalkDepth) {
        AddWarning(place() + " not read: the walk is " + std::to_string(kMaxWalkDepth) + " directories deep");
        return std::nullopt;
    }
    if (walkedDirectories_.contains(start)) {
        AddWarning(place() + " not read: already read on this walk");
        return std::nullopt;
    }
    // The directories of a real file never share bytes, so one walk cannot read more entries
    // than the block holds. Crafted directories that overlap (each starting one entry into the
    // last) are all different directories, yet would make the walk read and store a number of
    // entries that grows with the square of the block's size.
    const bool outermost = walkStack_.empty();
    if (outermost) walkEntriesLeft_ = walk.Block.LastPosition() / kEntrySize + 1;
    const WalkGuard guard(walkStack_, walkedDirectories_, start);

    std::optional<std::string> stopped = WalkEntries(walk, start, kind);
    // A sub-directory's reason is kept where it is walked from, named by the tag pointing to it;
    // the outermost walk keeps its own.
    if (stopped && outermost) AddWarning(StopReason(place(), *stopped));
    return stopped;
}

std::optional<std::string> TImageInfo::WalkEntries(const TDirectoryWalk& walk, int64_t start, TDirectoryKind kind) {
    const auto place = [&] { return PlaceAt(KindName(kind), ShownAt(walk, start)); };
    const TBlockReader tiff = OffsetReader(walk);
    // Reads outside the block answer with no value; what else goes wrong (a value that cannot be
    // rendered, memory running out) ends the directory all the same.
    try {
        const std::optional<uint16_t> entries = tiff.U16At(start);
        if (!entries) return TBlockReader::ReadOutsideText(2, ShownAt(walk, start));
        const int64_t count = *entries;
        if (2 + kEntrySize * count > walk.Base + walk.Length) {
            if (Parent) Parent->ErrorText = "Illegally sized directory";
            AddWarning(place() + " not read: its " + std::to_string(count) + " entries do not fit in the data");
            return std::nullopt;
        }
        if (std::optional<std::string> stopped = RecordThumbnailLink(walk, tiff, start, kind, count)) return stopped;
        // Room for the entries at once (never more than the walk may still read).
        std::vector<TTagEntry>& store = StoreOf(kind);
        const std::span<const TTagTableRow> table = TableOf(kind);
        const int64_t readable = std::max<int64_t>(0, std::min(count, walkEntriesLeft_));
        if (StoresEntries(BuildMode)) MakeRoom(store, static_cast<size_t>(readable));
        for (int64_t i = 0; i < count; ++i) {
            if (walkEntriesLeft_ <= 0) {
                AddWarning(place() + ": entries from number " + std::to_string(i + 1) +
                           " on not read: the walk has read as many entries as the data can hold");
                break;
            }
            --walkEntriesLeft_;
            if (std::optional<std::string> stopped =
                    ReadDirectoryEntry(walk, tiff, start + 2 + kEntrySize * i, start, kind, table))
                return stopped;
        }
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

std::optional<std::string> TImageInfo::RecordThumbnailLink(const TDirectoryWalk& walk, const TBlockReader& tiff,
                                                           int64_t start, TDirectoryKind kind, int64_t count) {
    if (kind != TDirectoryKind::Image || !walk.LinksThumbnail || ThumbnailStart != 0 || IsTiffFile) return std::nullopt;
    const int64_t at = start + 2 + kEntrySize * count;
    const std::optional<uint32_t> link = tiff.U32At(at);
    if (!link) return TBlockReader::ReadOutsideText(4, ShownAt(walk, at));
    ThumbnailStart = static_cast<int32_t>(*link);
    ThumbnailLength = ClampToInt32(walk.Base + walk.Length - ThumbnailStart);
    return std::nullopt;
}

std::optional<std::string> TImageInfo::ReadDirectoryEntry(const TDirectoryWalk& walk, const TBlockReader& tiff,
                                                          int64_t entryOffset, int64_t start, TDirectoryKind kind,
                                                          std::span<const TTagTableRow> table) {
    TOutsideRead outside;
    const std::optional<TEntryFields> fields = ReadEntryFieldsAt(tiff, entryOffset, 0, outside);
    if (!fields) return TBlockReader::ReadOutsideText(outside.Bytes, ShownAt(walk, outside.At));
    const TEntryFields& entry = *fields;
    if (entry.Size == 0) return std::nullopt;
    std::string raw = tiff.Clipped(entry.ValueAt, entry.Size);
    if (std::cmp_less(raw.size(), entry.Size))
        if (const THeldValue* held = HeldValueAt(ValuesApart, entry.ValueAt, entry.Size)) raw = held->Bytes;

    // Without rendering no row is looked up, and nothing is kept.
    const bool renders = RendersValues(BuildMode);
    const TTagTableRow* row = renders ? FindTableRow(table, entry.Tag) : nullptr;
    std::string text =
        renders ? EntryText(TEntryWalk::Directory, walk.Block, entry, walk.Base, row, raw) : std::string();

    ApplySideEffect(entry.Tag, EntryContext{*this, walk, tiff, start, kind, entry.Type, entry.ValueAt, raw, text});

    if (!StoresEntries(BuildMode)) return std::nullopt;
    TTagEntry* kept = KeepEntry(TEntryWalk::Directory, StoreOf(kind), row, entry, walk.Base, text, raw);
    if (kept == nullptr) return std::nullopt;
    kept->RawSize = static_cast<int32_t>(kept->RawBytes.size());
    kept->ValuePos = ClampToInt32(ShownAt(walk, entry.ValueAt));
    return std::nullopt;
}

}  // namespace ivel
