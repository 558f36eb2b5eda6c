// The walk of a camera maker's private directory and the entries that maker decoders add by name.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "reader/exif/image_info.h"
#include "reader/img_data.h"
#include "reader/exif/render.h"
#include "reader/exif/shown_position.h"
#include "reader/exif/tag_tables.h"
#include "reader/exif/walk_reasons.h"

namespace ivel {

namespace {

constexpr uint32_t kMakerGroup = 1;

// A row labelled "SKIP", in any letter case, marks a tag to be left out.
bool IsSkipRow(const TTagTableRow* row) { return row != nullptr && SameNameIgnoringCase(row->Label, "SKIP"); }

}  // namespace

void TImageInfo::ReadMakerDirectory(const TBlockReader& note, std::span<const TTagTableRow> table, int64_t start,
                                    int64_t origin, int64_t fallbackBase) {
    const std::string& data = note.Block;
    // The walk ends at the first read outside the data, its reason kept and the status set.
    const auto stop = [&](const std::string& what) {
        if (Parent) Parent->ErrorText = "Error Detected = " + what;
        AddWarning(StopReason(MakerNotePlace("maker-note directory", NotePosition(start), MakerNotePosition), what));
    };
    const auto outsideText = [](const TOutsideRead& read) {
        return TBlockReader::ReadOutsideText(read.Bytes, NotePosition(read.At));
    };
    try {
        // Reads outside the data end the walk, so even a count of 65535 costs only the bytes present.
        const std::optional<uint16_t> count = note.U16At(start);
        if (!count) return stop(outsideText({2, start}));
        // Never more than the entries the data can hold: the count is the file's.
        if (StoresEntries(BuildMode))
            MakeRoom(Tags, static_cast<size_t>(std::clamp<int64_t>(
                               (static_cast<int64_t>(data.size()) - start - 1) / kEntrySize, 0, *count)));
        TOutsideRead outside;
        for (int64_t i = 0; i < *count; ++i) {
            const auto entry = ReadEntryFieldsAt(note, start + 2 + kEntrySize * i, origin, outside);
            if (!entry) return stop(outsideText(outside));
            ReadMakerEntry(note, *entry, table, fallbackBase);
        }
    } catch (const std::exception& error) {
        // What the walk does not foresee (a decoder's failure, memory running out) ends it too.
        stop(error.what());
    }
}

void TImageInfo::ReadMakerEntry(const TBlockReader& note, const TEntryFields& entry,
                                std::span<const TTagTableRow> table, int64_t fallbackBase) {
    const std::string& data = note.Block;
    const auto dataSize = static_cast<int64_t>(data.size());
    const bool insideData = entry.ValueAt >= 0 && (entry.Size <= 0 || entry.ValueAt <= dataSize - entry.Size);
    std::string raw;
    if (insideData)
        raw = note.Clipped(entry.ValueAt, entry.Size);
    else if (Parent)
        raw = Parent->ExifBlock().Clipped(fallbackBase + entry.Offset, entry.Size);

    const TTagTableRow* row = FindTableRow(table, entry.Tag);
    // Maker entries change nothing but the stores, so once these are full the rest of the
    // directory is not even rendered.
    if (IsSkipRow(row) || !StoresEntries(BuildMode) || StoresFull()) return;
    std::string text = EntryText(TEntryWalk::MakerNote, note, entry, kNoteShownAtZero, row, raw);
    KeepEntry(TEntryWalk::MakerNote, Tags, row, entry, kNoteShownAtZero, text, raw);
}

void TImageInfo::AddNamedEntry(std::string_view name, std::string_view value, TFieldType valueType) {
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
