// The walk of a camera maker's private directory and the entries that maker decoders add by name.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "reader/image_info.h"
#include "reader/img_data.h"
#include "reader/render.h"
#include "reader/walk_reasons.h"

namespace ivel {

namespace {

constexpr uint32_t kMakerGroup = 1;
constexpr int kEntrySize = 12;

// The maker data is read through the reader's own Get16/Get32, so it becomes the reader's
// block for the walk; whatever happens, the block is given back afterwards. The block only
// views the data, which outlives the walk.
class BlockSwap {
public:
    BlockSwap(tEndInd& reader, const std::string& data) : reader_(reader), saved_(std::move(reader.Block)) {
        reader_.Block = TDataBlock::Viewing(data);
    }
    ~BlockSwap() { reader_.Block = std::move(saved_); }
    BlockSwap(const BlockSwap&) = delete;
    BlockSwap& operator=(const BlockSwap&) = delete;

private:
    tEndInd& reader_;
    TDataBlock saved_;
};

bool IsSkipLabel(std::string_view label) {
    constexpr std::string_view kSkip = "SKIP";
    if (label.size() != kSkip.size()) return false;
    for (size_t i = 0; i < label.size(); ++i) {
        const char c = label[i];
        const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        if (upper != kSkip[i]) return false;
    }
    return true;
}

// The decode list comes from the last row of the tag, the rest from the first.
std::string_view LastDecodeListOf(std::span<const TTagTableRow> table, uint16_t tagNo) {
    for (size_t i = table.size(); i-- > 0;)
        if (table[i].Tag == tagNo) return table[i].DecodeList;
    return {};
}

// Positions inside the maker note, which itself lies at a position of the EXIF block.
std::string MakerPlace(const std::string& what, int64_t pos, int64_t makerNotePosition) {
    return PlaceAt(what, pos) + " of the maker note at position " + std::to_string(makerNotePosition);
}

}  // namespace

void TImageInfo::ReadMakerDirectory(const std::string& data, std::span<const TTagTableRow> table, int64_t start,
                                    int64_t adjust, int64_t fallbackBase) {
    const int64_t countPos = start + 1;
    const int64_t valueBase = start - adjust + 2;
    const BlockSwap swap(*this, data);
    try {
        // Reads outside the data end the walk, so even a count of 65535 costs only the bytes present.
        const int64_t count = Get16(countPos);
        // Never more than the entries the data can hold: the count is the file's.
        if (StoresEntries(BuildMode))
            MakeRoom(Tags, static_cast<size_t>(std::clamp<int64_t>((static_cast<int64_t>(data.size()) - countPos) / kEntrySize, 0, count)));
        for (int64_t i = 0; i < count; ++i)
            ReadMakerEntry(countPos + 2 + kEntrySize * i, data, table, valueBase, fallbackBase);
    } catch (const std::exception& error) {
        if (Parent) Parent->ErrorText = std::string("Error Detected = ") + error.what();
        AddWarning(StopReason(MakerPlace("maker-note directory", start + 1, MakerNotePosition), error));
    }
}

void TImageInfo::ReadMakerEntry(int64_t e, const std::string& data, std::span<const TTagTableRow> table,
                                int64_t valueBase, int64_t fallbackBase) {
    const uint16_t tagNo = Get16(e);
    const int type = Get16(e + 2);
    const int64_t n = Get32(e + 4);
    const int64_t size = n * BytesPerFormat(type);

    int64_t off = 0;
    int64_t valuePos = e + 8;
    if (size > 4) {
        off = Get32(e + 8);
        valuePos = off + valueBase;
    }
    const auto dataSize = static_cast<int64_t>(data.size());
    const bool insideData = valuePos >= 1 && (size <= 0 || valuePos <= dataSize - size + 1);
    std::string raw;
    if (insideData)
        raw = ClippedBytes(data, valuePos, size);
    else if (Parent)
        raw = ClippedBytes(Parent->Block, fallbackBase + off, size);

    const TTagTableRow* row = FindRow(table, tagNo);
    const std::string_view entryLabel = row == nullptr ? "Unknown" : row->Label;
    // Maker entries change nothing but the stores, so once these are full the rest of the
    // directory is not even rendered.
    if (IsSkipLabel(entryLabel) || !StoresEntries(BuildMode) || StoresFull()) return;

    const bool decoded = row != nullptr && row->Decoder;
    std::string text;
    if (type == kAscii) {
        text = QuotedUpToZero(raw);
    } else if (type == kUndefined) {
        text = Quoted(raw);
    } else {
        try {
            text = RenderValue(raw, type, LastDecodeListOf(table, tagNo), row == nullptr ? "" : row->FormatPattern,
                               decoded ? std::string::npos : kPrintableLength);
        } catch (const std::exception& error) {
            AddWarning(StopReason(MakerPlace("maker-note entry", e, MakerNotePosition) + " shown as its bytes", error));
            text = Quoted(raw);
        }
    }

    if (decoded)
        text = row->Decoder(text, *this);
    else
        MakePrintable(text);

    if (row == nullptr) return;
    try {
        if (!ChargeEntry(*row)) return;
        TTagEntry* entry = KeepEntry(Tags, *row, text, raw);
        if (entry == nullptr) return;
        entry->ValueType = static_cast<uint16_t>(type);
        entry->Group = kMakerGroup;
    } catch (const std::exception& error) {
        AddWarning(StopReason(MakerPlace("maker-note entry", e, MakerNotePosition) + " not kept", error));
    }
}

void TImageInfo::AddNamedEntry(std::string_view name, std::string_view value, uint16_t valueType) {
    if (!StoresEntries(BuildMode)) return;
    try {
        TTagEntry entry;
        entry.Group = kMakerGroup;
        entry.ValueType = valueType;
        entry.Name = name;
        entry.Label = name;
        if (!ChargeEntry(entry)) return;
        entry.Text = value;
        KeepWithinBudget(entry.Text);
        entry.RawBytes = value;
        KeepWithinBudget(entry.RawBytes);
        entry.RawSize = static_cast<int32_t>(entry.RawBytes.size());
        Tags.push_back(std::move(entry));
    } catch (const std::exception& error) {
        AddWarning(StopReason("maker setting " + std::string(name) + " not kept", error));
    }
}

}  // namespace ivel
