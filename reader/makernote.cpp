// Maker-note dispatch: the Make text picks a row of the placement table below, which says
// which maker table to use, where the directory starts inside the maker-note bytes and what
// its value offsets count from.
#include "reader/makernote.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "reader/image_info.h"
#include "reader/makers/maker_tables.h"
#include "reader/walk_reasons.h"

namespace ivel {
namespace {

// What a placement condition looks at.
struct NoteFacts {
    const TImageInfo& reader;
    bool isTiffFile;
};

using Condition = bool (*)(const NoteFacts&);
using TableAccessor = std::span<const TTagTableRow> (*)();

// Adjust is either a fixed number or the maker note's offset (P) plus a delta.
enum class AdjustFrom { Fixed, MakerNoteOffset };

struct PlacementRow {
    std::string_view key;
    Condition condition;
    TableAccessor table;
    int64_t start;
    AdjustFrom adjustFrom;
    int64_t adjust;
    int64_t fallbackBase;
    bool littleEndian;
};

bool Always(const NoteFacts&) { return true; }

bool BeginsWith(const std::string& bytes, std::string_view prefix) {
    return bytes.size() >= prefix.size() && bytes.compare(0, prefix.size(), prefix) == 0;
}

// The character that follows the Model's first blank (its first character when it has no
// blank); 0 when there is none.
char ModelSeriesLetter(const std::string& model) {
    const std::size_t blank = model.find(' ');
    const std::size_t pos = blank == std::string::npos ? 0 : blank + 1;
    return pos < model.size() ? model[pos] : '\0';
}

// Newer Nikon notes carry a 10-byte header and an embedded TIFF header of their own. EXIF
// versions compare as byte strings, so "0220" and "0221" are newer and an empty one is older.
bool IsNewerNikon(const NoteFacts& facts) {
    const std::string& version = facts.reader.ExifVersion;
    if (version.compare("0210") > 0) return true;
    return version.empty() && facts.isTiffFile && ModelSeriesLetter(facts.reader.CameraModel) == 'D';
}

bool HasNikonHeader(const NoteFacts& facts) { return BeginsWith(facts.reader.MakerNoteRaw, "Nikon"); }

bool HasQvcHeader(const NoteFacts& facts) { return BeginsWith(facts.reader.MakerNoteRaw, "QVC"); }

// Sony's 12-byte headers; the cameras' other notes start with their directory. A note of
// another header (a phone's "SONY MOBILE", a rebadged camera's) is of a layout not read.
bool HasSonyHeader(const NoteFacts& facts) {
    const std::string& note = facts.reader.MakerNoteRaw;
    return BeginsWith(note, std::string_view("SONY DSC \0\0\0", 12)) ||
           BeginsWith(note, std::string_view("SONY CAM \0\0\0", 12));
}

bool IsHeaderlessSony(const NoteFacts& facts) {
    const std::string& note = facts.reader.MakerNoteRaw;
    return !BeginsWith(note, "SONY") && !BeginsWith(note, "VHAB");
}

using enum AdjustFrom;

// clang-format off
// key      condition       table             start adjust from      adjust fallback little-endian
const PlacementRow kPlacements[] = {
    {"NIKON", IsNewerNikon,   NikonTagTable2,   18, Fixed,           9,     0, false},
    {"NIKON", HasNikonHeader, NikonTagTable1,    8, MakerNoteOffset, 0,     0, false},
    {"NIKON", Always,         NikonTagTable2,    0, MakerNoteOffset, -8,    0, false},
    {"OLYMP", Always,         OlympusTagTable,   8, MakerNoteOffset, 0,     9, false},
    {"CASIO", HasQvcHeader,   CasioTagTable2,    6, MakerNoteOffset, -2,    0, false},
    {"CASIO", Always,         CasioTagTable1,    0, MakerNoteOffset, -8,    0, false},
    {"FUJIF", Always,         FujifilmTagTable, 12, Fixed,           13,    0, true},
    {"CANON", Always,         CanonTagTable,     0, MakerNoteOffset, -8,    0, false},
    {"SEIKO", Always,         SeikoTagTable,     8, MakerNoteOffset, 0,     0, false},
    {"SANYO", Always,         SanyoTagTable,     8, MakerNoteOffset, 0,     0, false},
    {"MINOL", Always,         MinoltaTagTable,   0, MakerNoteOffset, -8,    0, false},
    {"SONY",  HasSonyHeader,  SonyTagTable,     12, MakerNoteOffset, 4,     0, false},
    {"SONY",  IsHeaderlessSony, SonyTagTable,    0, MakerNoteOffset, -8,    0, false},
};
// clang-format on
static_assert(std::size(kPlacements) == 13);

// The first five characters of the Make, ASCII letters upper-cased.
std::string MakeKey(const std::string& make) {
    std::string key = make.substr(0, 5);
    for (char& c : key) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return key;
}

const PlacementRow* FindPlacement(std::string_view key, const NoteFacts& facts) {
    for (const PlacementRow& row : kPlacements) {
        if (row.key == key && row.condition(facts)) return &row;
    }
    return nullptr;
}

// Puts the reader's byte order back however the walk ends.
class ByteOrderGuard {
public:
    explicit ByteOrderGuard(TImageInfo& reader) : reader_(reader), saved_(reader.BigEndian) {}
    ~ByteOrderGuard() { reader_.BigEndian = saved_; }
    ByteOrderGuard(const ByteOrderGuard&) = delete;
    ByteOrderGuard& operator=(const ByteOrderGuard&) = delete;

private:
    TImageInfo& reader_;
    bool saved_;
};

}  // namespace

// A TIFF-family file's block puts its TIFF header at position -7 where a JPEG's EXIF block has
// it at 9, so the offset is shifted by 16 to read like the JPEG case. The sum wraps rather than
// overflows: a position that large comes only from damaged data and is never used to read.
TmsInfo::TmsInfo(bool isTiffFile, TImageInfo& imageInfo)
    : IsTiffFile(isTiffFile),
      MakerNoteOffset(
          static_cast<int32_t>(static_cast<uint32_t>(imageInfo.MakerNotePosition) + (isTiffFile ? 16u : 0u))) {}

bool TmsInfo::ReadMakerNote(TImageInfo& imageInfo) { return ReadMakerNoteAs(imageInfo, MakeKey(imageInfo.CameraMake)); }

bool TmsInfo::ReadMakerNoteAs(TImageInfo& imageInfo, std::string_view makeKey) {
    const NoteFacts facts{imageInfo, IsTiffFile};
    const PlacementRow* row = FindPlacement(makeKey, facts);
    if (row == nullptr) {
        imageInfo.AddWarning(PlaceAt("maker note", imageInfo.MakerNotePosition) +
                             " not read: no maker table for the make \"" + imageInfo.CameraMake + "\"");
        return false;
    }

    const int64_t adjust = row->adjust + (row->adjustFrom == AdjustFrom::MakerNoteOffset ? MakerNoteOffset : 0);

    ByteOrderGuard byteOrder(imageInfo);
    if (row->littleEndian) imageInfo.BigEndian = false;
    imageInfo.ReadMakerDirectory(imageInfo.MakerNoteRaw, row->table(), row->start, adjust, row->fallbackBase);
    return true;
}

}  // namespace ivel
