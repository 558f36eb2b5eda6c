// The makers' preview pointers as data: how to find the note's directory, what its offsets count
// from, and which tags give the preview.
#include "reader/makers/maker_previews.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "reader/bytes/byte_fields.h"
#include "reader/containers/container_reasons.h"
#include "reader/containers/tiff/tiff_header.h"

namespace ivel {

namespace {

using namespace std::string_view_literals;

// How the note's byte order and directory are found.
enum class TNoteLayout {
    OwnTiffHeader,  // a whole TIFF header at LayoutAt; offsets count from it
    OrderMark,      // "II" or "MM" at LayoutAt (anything else: the file's order), directory at DirectoryAt
    FileOrder,      // the file's byte order, directory at DirectoryAt
};

// What the preview's offset (and the directory pointers) count from.
enum class TNoteBase { NoteStart, FileHeader, OwnHeader };

struct TMakerPreviewRow {
    std::string_view Maker;
    std::string_view Signature;
    TNoteLayout Layout;
    size_t LayoutAt;
    size_t DirectoryAt;
    TNoteBase Base;
    uint16_t PreviewDirectoryTag;  // 0: the preview tags stand in the note's own directory
    uint16_t StartTag;
    uint16_t LengthTag;
};

constexpr TMakerPreviewRow kMakerPreviewRows[] = {
    {"Nikon"sv, "Nikon\0\x02"sv, TNoteLayout::OwnTiffHeader, 10, 0, TNoteBase::OwnHeader, 0x0011, 0x0201, 0x0202},
    {"Olympus"sv, "OLYMPUS\0"sv, TNoteLayout::OrderMark, 8, 12, TNoteBase::NoteStart, 0x2020, 0x0101, 0x0102},
    {"OM System"sv, "OM SYSTEM\0\0\0"sv, TNoteLayout::OrderMark, 12, 16, TNoteBase::NoteStart, 0x2020, 0x0101, 0x0102},
    {"Olympus"sv, "OLYMP\0"sv, TNoteLayout::FileOrder, 0, 8, TNoteBase::FileHeader, 0, 0x0088, 0x0089},
    {"Pentax"sv, "AOC\0"sv, TNoteLayout::OrderMark, 4, 6, TNoteBase::FileHeader, 0, 0x0004, 0x0003},
    {"Pentax"sv, "PENTAX \0"sv, TNoteLayout::OrderMark, 8, 10, TNoteBase::NoteStart, 0, 0x0004, 0x0003},
};

constexpr uint64_t kNoteHeadBytes = 24;

// The frame the note's offsets count from and where its directory starts, as an offset in it.
struct TNoteDirectory {
    TTiffFrame Frame;
    uint64_t Offset = 0;
};

std::optional<TNoteDirectory> LocateNoteDirectory(const TMakerPreviewRow& row, const std::string& head,
                                                  const TTiffFrame& fileFrame, uint64_t noteOffset) {
    TNoteDirectory found;
    found.Frame.BigEndian = fileFrame.BigEndian;
    uint64_t directoryInNote = row.DirectoryAt;
    if (row.Layout == TNoteLayout::OwnTiffHeader) {
        const std::optional<TTiffHeader> header =
            ParseTiffHeader(std::string_view(head).substr(std::min(head.size(), row.LayoutAt)));
        if (!header) return std::nullopt;
        found.Frame.BigEndian = header->BigEndian;
        directoryInNote = row.LayoutAt + header->FirstDirectory;
    } else if (row.Layout == TNoteLayout::OrderMark) {
        if (BytesAre(head, row.LayoutAt, "MM"sv)) found.Frame.BigEndian = true;
        if (BytesAre(head, row.LayoutAt, "II"sv)) found.Frame.BigEndian = false;
    }
    switch (row.Base) {
        case TNoteBase::NoteStart: found.Frame.Base = noteOffset; break;
        case TNoteBase::FileHeader: found.Frame.Base = fileFrame.Base; break;
        case TNoteBase::OwnHeader: found.Frame.Base = noteOffset + row.LayoutAt; break;
    }
    if (noteOffset + directoryInNote < found.Frame.Base) return std::nullopt;
    found.Offset = noteOffset + directoryInNote - found.Frame.Base;
    return found;
}

}  // namespace

std::vector<TMakerPreview> MakerPreviews(TByteSource& source, const TTiffFrame& fileFrame, uint64_t noteOffset,
                                         uint64_t noteLength, TContainerMetadata& reasons) {
    std::string head;
    source.ReadAt(noteOffset, std::min(noteLength, kNoteHeadBytes), head);
    const auto row = std::find_if(std::begin(kMakerPreviewRows), std::end(kMakerPreviewRows),
                                  [&](const TMakerPreviewRow& r) { return head.starts_with(r.Signature); });
    if (row == std::end(kMakerPreviewRows)) return {};
    const std::optional<TNoteDirectory> note = LocateNoteDirectory(*row, head, fileFrame, noteOffset);
    const std::string place = AtOffset(std::string(row->Maker) + " maker note", noteOffset);
    if (!note) {
        KeepReason(reasons, place, "its TIFF header is damaged");
        return {};
    }
    std::string problem;
    std::optional<TFileDirectory> directory = ReadFileDirectory(source, note->Frame, note->Offset, problem);
    std::string directoryPlace = place;
    if (directory && row->PreviewDirectoryTag != 0) {
        const TFileEntry* pointer = directory->Find(row->PreviewDirectoryTag);
        if (pointer == nullptr) return {};
        const uint32_t previewDirectory = FirstNumberOf(source, note->Frame, pointer);
        directoryPlace = AtOffset("preview directory", note->Frame.Base + previewDirectory);
        directory = ReadFileDirectory(source, note->Frame, previewDirectory, problem);
    }
    if (!directory) {
        KeepReason(reasons, directoryPlace, problem);
        return {};
    }
    const uint32_t start = FirstNumberOf(source, note->Frame, directory->Find(row->StartTag));
    const uint32_t length = FirstNumberOf(source, note->Frame, directory->Find(row->LengthTag));
    if (start == 0 || length == 0) return {};
    return {TMakerPreview{directoryPlace, note->Frame.Base + start, length}};
}

}  // namespace ivel
