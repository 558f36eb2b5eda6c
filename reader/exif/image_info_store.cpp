// The two entry stores of TImageInfo, the queries by name and the iteration cursors.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "reader/exif/image_info.h"
#include "reader/exif/render.h"
#include "reader/text/text_format.h"

namespace ivel {

namespace {

// Entries from a directory never carry tag 0; only AddNamedEntry appends such entries.
int AppendUnlessTagZero(std::vector<TTagEntry>& store, TTagEntry&& entry) {
    if (entry.Tag != 0) store.push_back(std::move(entry));
    return static_cast<int>(store.size()) - 1;
}

}  // namespace

void MakeRoom(std::vector<TTagEntry>& store, size_t more) {
    // Sub-directories, maker notes and their settings each add to the store in the middle of
    // another directory; room made for exactly each of them would move every entry each time.
    // A camera's file has a hundred entries and more, so the first room is made for that many.
    constexpr size_t kFirstRoom = 128;
    const size_t wanted = store.size() + more;
    if (wanted > store.capacity()) store.reserve(std::max({wanted, 2 * store.capacity(), kFirstRoom}));
}

namespace {

const TTagEntry* NextInStore(const std::vector<TTagEntry>& store, int32_t& cursor, uint32_t group) {
    const auto count = static_cast<int32_t>(store.size());
    while (cursor < count && store[static_cast<size_t>(cursor)].Group != group) ++cursor;
    if (cursor >= count) return nullptr;
    return &store[static_cast<size_t>(cursor++)];
}

bool CopyNext(const TTagEntry* next, TTagEntry& entry) {
    entry = next != nullptr ? *next : TTagEntry{};
    return next != nullptr;
}

}  // namespace

TImageInfo::TImageInfo(TimgData* parent, TBuildMode buildMode) : Parent(parent), BuildMode(buildMode) {}

TImageInfo::TImageInfo(TimgData* parent, TBuildMode buildMode, TStoreRoom room) : TImageInfo(parent, buildMode) {
    Tags = std::move(room.Tags);
    Tags.clear();
    ThumbTags = std::move(room.ThumbTags);
    ThumbTags.clear();
}

namespace {

// Room for ten times the entries of a camera's file; more is a hostile file's doing.
constexpr size_t kMostRoomKept = 2048;

std::vector<TTagEntry> EmptiedRoom(std::vector<TTagEntry>& store) {
    std::vector<TTagEntry> room;
    if (store.capacity() <= kMostRoomKept) room = std::move(store);
    room.clear();
    store.clear();
    return room;
}

}  // namespace

TImageInfo::TStoreRoom TImageInfo::TakeStoreRoom() { return TStoreRoom{EmptiedRoom(Tags), EmptiedRoom(ThumbTags)}; }

int TImageInfo::AddTag(const TTagEntry& entry) { return AppendUnlessTagZero(Tags, TTagEntry(entry)); }

int TImageInfo::AddTag(TTagEntry&& entry) { return AppendUnlessTagZero(Tags, std::move(entry)); }

int TImageInfo::AddThumbTag(const TTagEntry& entry) { return AppendUnlessTagZero(ThumbTags, TTagEntry(entry)); }

int TImageInfo::AddThumbTag(TTagEntry&& entry) { return AppendUnlessTagZero(ThumbTags, std::move(entry)); }

int TImageInfo::IndexByName(const std::string& name) const { return IndexOfName(name); }

void TImageInfo::IndexNames() { nameIndex_.Extend(Tags); }

int TImageInfo::IndexOfName(std::string_view name) const {
    // Entries added since the index was brought up to date are searched for the plain way.
    if (nameIndex_.Covers(Tags)) return nameIndex_.Find(Tags, name);
    for (size_t i = 0; i < Tags.size(); ++i)
        if (SameNameIgnoringCase(Tags[i].Name, name)) return static_cast<int>(i);
    return -1;
}

std::string TImageInfo::ValueByName(const std::string& name) const {
    const int index = IndexByName(name);
    return index < 0 ? std::string() : Tags[static_cast<size_t>(index)].Text;
}

double TImageInfo::NumericValueByName(const std::string& name) const { return NumericValueAt(IndexByName(name)); }

double TImageInfo::NumericValueAt(int index) const {
    if (index < 0) return 0.0;
    const TTagEntry& entry = Tags[static_cast<size_t>(index)];
    return entry.Tag != 0 ? NumericValue(entry.RawBytes, entry.ValueType) : 0.0;
}

std::string_view TImageInfo::TextOfName(std::string_view name) const {
    const int index = IndexOfName(name);
    return index < 0 ? std::string_view() : std::string_view(Tags[static_cast<size_t>(index)].Text);
}

int TImageInfo::IntValueByName(const std::string& name) const { return RoundToInt32(NumericValueByName(name)); }

void TImageInfo::ResetTagCursor() { TagCursor = 0; }

bool TImageInfo::NextTag(uint32_t group, TTagEntry& entry) { return CopyNext(NextTagOf(group), entry); }

const TTagEntry* TImageInfo::NextTagOf(uint32_t group) { return NextInStore(Tags, TagCursor, group); }

void TImageInfo::ResetThumbTagCursor() { ThumbTagCursor = 0; }

bool TImageInfo::NextThumbTag(uint32_t group, TTagEntry& entry) { return CopyNext(NextThumbTagOf(group), entry); }

const TTagEntry* TImageInfo::NextThumbTagOf(uint32_t group) { return NextInStore(ThumbTags, ThumbTagCursor, group); }

std::string TImageInfo::RenderValue(const std::string& raw, TFieldType type, std::string_view decodeList,
                                    std::string_view formatPattern, size_t enough, size_t maxValues) const {
    return ivel::RenderValue(raw, type, decodeList, formatPattern, BigEndian, enough, maxValues);
}

double TImageInfo::NumericValue(const std::string& raw, TFieldType type) const {
    return ivel::NumericValue(raw, type, BigEndian);
}

int32_t TImageInfo::BytesToInt(const std::string& bytes) const { return ivel::BytesToInt(bytes, BigEndian); }

}  // namespace ivel
