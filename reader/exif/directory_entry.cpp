// What every entry of a TIFF directory and of a maker note goes through once it is read and
// looked up: its display text, and its keeping in a store within the stores' budgets.
#include "reader/exif/directory_entry.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "reader/exif/image_info.h"
#include "reader/exif/render.h"
#include "reader/exif/shown_position.h"
#include "reader/exif/value_numbers.h"
#include "reader/exif/walk_reasons.h"
#include "reader/text/text_encodings.h"

namespace ivel {

namespace {

constexpr uint16_t kUserCommentTag = 0x9286;

uint32_t GroupOf(TEntryWalk walk) { return walk == TEntryWalk::MakerNote ? 1 : 0; }

}  // namespace

std::string TextValueOf(TEntryWalk walk, TFieldType type, const std::string& raw) {
    const bool text = IsTextType(type);
    if (walk == TEntryWalk::Directory) return text ? std::string(UpToFirstZero(raw)) : QuotedUpToZero(raw);
    return text ? QuotedUpToZero(raw) : Quoted(raw);
}

std::string TImageInfo::DecodedText(const TTagTableRow& row, const TEntryFields& entry, const std::string& raw,
                                    const std::string& rendered, ByteOrder order) {
    const int unit = BytesPerFormat(entry.Type);
    const TTagValue value{entry.Type, unit == 0 ? 0 : entry.Size / unit, raw, order, rendered, &Tags, CameraModel};
    TAddedEntries added;
    std::string text = row.Decoder(value, added);
    for (const TAddedEntry& setting : added) AddNamedEntry(setting.Name, setting.Value, setting.Type);
    return text;
}

std::string TImageInfo::EntryText(TEntryWalk walk, const TBlockReader& block, const TEntryFields& entry,
                                  int64_t shownAtZero, const TTagTableRow* row, const std::string& raw) {
    const bool decoded = row != nullptr && row->Decoder != nullptr;
    std::string text;
    if (IsTextType(entry.Type) || entry.Type == kUndefined) {
        text = TextValueOf(walk, entry.Type, raw);
    } else {
        const std::string_view decodeList = row != nullptr ? row->DecodeList : std::string_view();
        const std::string_view pattern = row != nullptr ? row->FormatPattern : std::string_view();
        // A value shown cut short is rendered only as far as it is shown.
        const size_t enough = decoded ? std::string::npos : kPrintableLength;
        try {
            text = ivel::RenderValue(raw, entry.Type, decodeList, pattern, block.BigEndian, enough);
        } catch (const std::exception& error) {
            // A TIFF directory's error ends the directory; a maker value is shown as its bytes
            // and the maker walk goes on.
            if (walk == TEntryWalk::Directory) throw;
            AddWarning(
                StopReason(EntryPlace(walk, ShownPosition(entry.At, shownAtZero)) + " shown as its bytes", error));
            text = Quoted(raw);
        }
    }
    if (decoded)
        text = DecodedText(*row, entry, raw, text, ByteOrderOf(block.BigEndian));
    else if (IsTextType(entry.Type))
        MaskControlBytes(text);  // a text is shown whole
    else
        MakePrintable(text);
    // A TIFF directory's UserComment shows all of its text after the 8-byte character-code
    // prefix, up to its terminator.
    if (walk == TEntryWalk::Directory && entry.Tag == kUserCommentTag) text = UserCommentText(raw, block.BigEndian);
    return text;
}

TTagEntry* TImageInfo::KeepEntry(TEntryWalk walk, std::vector<TTagEntry>& store, const TTagTableRow* row,
                                 const TEntryFields& entry, int64_t shownAtZero, std::string& text, std::string& raw) {
    // Entries from a directory never carry tag 0 (AddTag): neither a tag the table does not
    // know nor a row of tag 0 (GPSVersionID, some maker rows) is kept.
    if (row == nullptr || row->Tag == 0) return nullptr;
    try {
        if (!ChargeEntry(*row)) return nullptr;
        KeepWithinBudget(text);
        KeepWithinBudget(raw);
        // Made in its place in the store: an entry is large, and most are kept.
        TTagEntry& kept = store.emplace_back(*row, std::move(text), std::move(raw));
        kept.ValueType = entry.Type;
        kept.Group = GroupOf(walk);
        return &kept;
    } catch (const std::exception& error) {
        AddWarning(StopReason(EntryPlace(walk, ShownPosition(entry.At, shownAtZero)) + " not kept", error));
        return nullptr;
    }
}

std::string TImageInfo::EntryPlace(TEntryWalk walk, int64_t entryPosition) const {
    if (walk == TEntryWalk::MakerNote) return MakerNotePlace("maker-note entry", entryPosition, MakerNotePosition);
    return PlaceAt("entry", entryPosition);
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
