// The walk of one TIFF image file directory: naming, rendering, side effects and storing.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <iterator>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>

#include "reader/image_info.h"
#include "reader/img_data.h"
#include "reader/makernote.h"
#include "reader/render.h"
#include "reader/tag_tables.h"
#include "reader/walk_reasons.h"

namespace ivel {

namespace {

constexpr int kEntrySize = 12;
// A real file nests image, EXIF, interoperability and GPS directories three deep at most.
constexpr size_t kMaxWalkDepth = 16;
constexpr uint16_t kUserCommentTag = 0x9286;

// Everything the side effects of one entry may need.
struct EntryContext {
    TImageInfo& reader;
    int64_t start;  // the directory's own position
    int64_t base;
    int64_t length;
    TDirectoryKind kind;
    int type;
    int64_t valuePos;
    const std::string& raw;
    const std::string& text;
};

void SetImageWidth(const EntryContext& c) { c.reader.ImageWidth = RoundToInt32(c.reader.NumericValue(c.raw, c.type)); }
void SetImageHeight(const EntryContext& c) {
    c.reader.ImageHeight = RoundToInt32(c.reader.NumericValue(c.raw, c.type));
}
void SetThumbnailCompression(const EntryContext& c) {
    if (c.kind == TDirectoryKind::Thumbnail)
        c.reader.ThumbnailCompression = RoundToInt32(c.reader.NumericValue(c.raw, c.type));
}
void SetCameraMake(const EntryContext& c) { c.reader.CameraMake = c.text.substr(0, 32); }
void SetCameraModel(const EntryContext& c) { c.reader.CameraModel = c.text.substr(0, 40); }
void SetExifVersion(const EntryContext& c) { c.reader.ExifVersion = c.raw.substr(0, 6); }

// Where a sub-directory's walk stopped: at the directory, or at its pointer when that could not be read.
std::string SubDirectoryPlace(const EntryContext& c, const char* name, std::optional<int64_t> sub) {
    if (sub) return PlaceAt(name, *sub);
    return PlaceAt(std::string("pointer to the ") + name, c.valuePos);
}

// A damaged sub-directory must not cost the rest of the directory that points to it; the
// reason is kept, naming the sub-directory by the tag that points to it.
void WalkSubDirectory(const EntryContext& c, const char* name) {
    std::optional<int64_t> sub;
    try {
        sub = static_cast<int64_t>(c.reader.Get32(c.valuePos)) + c.base;
        if (*sub != c.start) c.reader.ReadDirectory(*sub, c.base, c.length, TDirectoryKind::Image);
    } catch (const std::exception& error) {
        c.reader.AddWarning(StopReason(SubDirectoryPlace(c, name, sub), error));
    }
}

void WalkSubImageDirectory(const EntryContext& c) { WalkSubDirectory(c, "sub-image directory"); }
void WalkExifDirectory(const EntryContext& c) { WalkSubDirectory(c, "EXIF directory"); }
void WalkInteroperabilityDirectory(const EntryContext& c) { WalkSubDirectory(c, "interoperability directory"); }

void WalkGpsDirectory(const EntryContext& c) {
    std::optional<int64_t> sub;
    try {
        sub = static_cast<int64_t>(c.reader.Get32(c.valuePos)) + c.base;
        c.reader.ReadDirectory(*sub, c.base, c.length, TDirectoryKind::Gps);
    } catch (const std::exception& error) {
        c.reader.AddWarning(StopReason(SubDirectoryPlace(c, "GPS directory", sub), error));
    }
}

void DecodeMakerNote(const EntryContext& c) {
    c.reader.MakerNoteRaw = c.raw;
    c.reader.MakerNotePosition = ClampToInt32(c.valuePos);
    TmsInfo makerNote(c.reader.IsTiffFile, c.reader);
    c.reader.MakerNoteDecoded = makerNote.ReadMakerNote(c.reader) ? 1 : 0;
}

struct SideEffectRow {
    uint16_t tag;
    void (*apply)(const EntryContext&);
};

// Done whatever the build mode; the text is empty when nothing was rendered. In ascending
// order of tags: most entries have none, and are turned away after a few comparisons.
constexpr SideEffectRow kSideEffects[] = {
    {0x0100, SetImageWidth},
    {0x0101, SetImageHeight},
    {0x0103, SetThumbnailCompression},
    {0x010F, SetCameraMake},
    {0x0110, SetCameraModel},
    {0x014A, WalkSubImageDirectory},
    {0x8769, WalkExifDirectory},
    {0x8825, WalkGpsDirectory},
    {0x9000, SetExifVersion},
    {0x927C, DecodeMakerNote},
    {0xA002, SetImageWidth},
    {0xA003, SetImageHeight},
    {0xA005, WalkInteroperabilityDirectory},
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

// The character-code prefix of a UserComment is 8 bytes; the last byte is a terminator.
std::string UserCommentText(const std::string& raw, int64_t size) {
    if (size < 9) return {};
    return TrimText(ClippedBytes(raw, 9, size - 9));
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

void TImageInfo::ReadDirectory(int64_t start, int64_t base, int64_t length, TDirectoryKind kind) {
    const auto place = [&] { return PlaceAt(KindName(kind), start); };
    if (walkStack_.size() >= kMaxWalkDepth) {
        AddWarning(place() + " not read: the walk is " + std::to_string(kMaxWalkDepth) + " directories deep");
        return;
    }
    if (walkedDirectories_.contains(start)) {
        AddWarning(place() + " not read: already read on this walk");
        return;
    }
    // The directories of a real file never share bytes, so one walk cannot read more entries
    // than the block holds. Crafted directories that overlap (each starting one entry into the
    // last) are all different directories, yet would make the walk read and store a number of
    // entries that grows with the square of the block's size.
    const bool outermost = walkStack_.empty();
    if (outermost) walkEntriesLeft_ = static_cast<int64_t>(Block.size()) / kEntrySize + 1;
    const WalkGuard guard(walkStack_, walkedDirectories_, start);

    try {
        const int64_t count = Get16(start);
        if (2 + kEntrySize * count > base + length) {
            if (Parent) Parent->ErrorText = "Illegally sized directory";
            AddWarning(place() + " not read: its " + std::to_string(count) + " entries do not fit in the data");
            return;
        }
        RecordThumbnailLink(start, base, length, kind, count);
        // Room for the entries at once (never more than the walk may still read).
        std::vector<TTagEntry>& store = StoreOf(kind);
        const int64_t readable = std::max<int64_t>(0, std::min(count, walkEntriesLeft_));
        if (StoresEntries(BuildMode)) MakeRoom(store, static_cast<size_t>(readable));
        for (int64_t i = 0; i < count; ++i) {
            if (walkEntriesLeft_ <= 0) {
                AddWarning(place() + ": entries from number " + std::to_string(i + 1) +
                           " on not read: the walk has read as many entries as the data can hold");
                break;
            }
            --walkEntriesLeft_;
            ReadDirectoryEntry(start + 2 + kEntrySize * i, start, base, length, kind);
        }
    } catch (const std::exception& error) {
        // A sub-directory's reason is kept where it is walked from, named by the tag pointing to it.
        if (outermost) AddWarning(StopReason(place(), error));
        throw;
    }
}

void TImageInfo::RecordThumbnailLink(int64_t start, int64_t base, int64_t length, TDirectoryKind kind, int64_t count) {
    if (kind != TDirectoryKind::Image || ThumbnailStart != 0 || IsTiffFile) return;
    const int32_t link = Get32(start + 2 + kEntrySize * count);
    ThumbnailStart = link;
    ThumbnailLength = ClampToInt32(base + length - link);
}

void TImageInfo::ReadDirectoryEntry(int64_t p, int64_t start, int64_t base, int64_t length, TDirectoryKind kind) {
    const uint16_t tagNo = Get16(p);
    const int type = Get16(p + 2);
    const int64_t n = Get32(p + 4);
    const int64_t size = n * BytesPerFormat(type);  // 64-bit: a count from the file cannot overflow it
    if (size == 0) return;

    const int64_t valuePos = size <= 4 ? p + 8 : static_cast<int64_t>(Get32(p + 8)) + base;
    std::string raw = ClippedBytes(Block, valuePos, size);

    // Without rendering there is no table row, and the entry (of tag 0) is not kept.
    static constexpr TTagTableRow kNoRow{};
    const TTagTableRow& row = RendersValues(BuildMode) ? FindTagTableRow(tagNo, kind) : kNoRow;
    std::string text;
    if (RendersValues(BuildMode)) text = RenderEntryText(row, tagNo, type, size, valuePos, raw);

    ApplySideEffect(tagNo, EntryContext{*this, start, base, length, kind, type, valuePos, raw, text});

    if (!StoresEntries(BuildMode) || !ChargeEntry(row)) return;
    try {
        TTagEntry* entry = KeepEntry(StoreOf(kind), row, text, raw);
        if (entry == nullptr) return;
        entry->RawSize = static_cast<int32_t>(entry->RawBytes.size());
        entry->ValuePos = ClampToInt32(valuePos);
        entry->ValueType = static_cast<uint16_t>(type);
    } catch (const std::exception& error) {
        AddWarning(StopReason(PlaceAt("entry", p) + " not kept", error));
    }
}

std::string TImageInfo::RenderEntryText(const TTagTableRow& row, uint16_t tagNo, int type, int64_t size, int64_t valuePos,
                                        const std::string& raw) {
    const bool decoded = row.Tag != 0 && row.Decoder;
    std::string text;
    if (type == kAscii)
        text = ClippedBytes(Block, valuePos, size - 1);  // the terminating zero is dropped
    else if (type == kUndefined)
        text = QuotedUpToZero(raw);
    else
        text =
            RenderValue(raw, type, row.DecodeList, row.FormatPattern, decoded ? std::string::npos : kPrintableLength);

    if (decoded)
        text = row.Decoder(text, *this);
    else
        MakePrintable(text);

    if (tagNo == kUserCommentTag) text = UserCommentText(raw, size);
    return text;
}

void TImageInfo::CutToBudget(std::string& bytes) {
    // Many entries of a hostile file can point at the same large value (a UserComment keeps
    // all of its text); what the stores keep is bounded so that such a file cannot exhaust
    // memory. Real files stay far below the bound.
    const int64_t kept = std::min<int64_t>(static_cast<int64_t>(bytes.size()), storeBudget_);
    if (kept < static_cast<int64_t>(bytes.size())) {
        if (storeBudget_ > 0) AddWarning("values cut from here on: the stores' room for values is spent");
        bytes.resize(static_cast<size_t>(std::max<int64_t>(kept, 0)));
    }
    storeBudget_ -= kept;
}

bool TImageInfo::ChargeEntry(const TTagEntry& row) {
    return ChargeEntry(row.Name, row.Label, row.DecodeList, row.FormatPattern);
}

bool TImageInfo::ChargeEntry(const TTagTableRow& row) {
    return ChargeEntry(row.Name, row.Label, row.DecodeList, row.FormatPattern);
}

TTagEntry* TImageInfo::KeepEntry(std::vector<TTagEntry>& store, const TTagTableRow& row, std::string& text,
                                 std::string& raw) {
    KeepWithinBudget(text);
    KeepWithinBudget(raw);
    // Entries from a directory never carry tag 0 (AddTag): the "Unknown" row has it.
    if (row.Tag == 0) return nullptr;
    // Made in its place in the store: an entry is large, and most are kept.
    return &store.emplace_back(row, std::move(text), std::move(raw));
}

bool TImageInfo::ChargeEntry(std::string_view name, std::string_view label, std::string_view decodeList,
                             std::string_view formatPattern) {
    // The entries themselves (their own size and table texts) have a budget of their own, so
    // that a hostile file's many small entries, or a maker array decoded into many settings
    // a thousand times over, cannot exhaust memory either. Once the values' budget is spent,
    // entries are still listed (with their values cut), until this one is spent too.
    const auto cost = static_cast<int64_t>(kStoredEntryCharge + name.size() + label.size() + decodeList.size() +
                                           formatPattern.size());
    if (entryBudget_ < cost) {
        if (entryBudget_ > 0) AddWarning("entries left out from here on: the stores are full");
        entryBudget_ = 0;
        return false;
    }
    entryBudget_ -= cost;
    return true;
}

}  // namespace ivel
