// Maker-note dispatch. A note is recognised by its own first bytes where it has a header of
// its own (cameras of one maker carry it under many Make texts, and one maker's note turns up
// under another's Make), else by the Make text. Either way a placement says which maker table
// to use, where the directory starts inside the maker-note bytes, what its value offsets count
// from, in which byte order it is read, and which sub-directories it points at.
#include "reader/makers/makernote.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "reader/bytes/block_reader.h"
#include "reader/bytes/byte_fields.h"
#include "reader/exif/exif_block.h"
#include "reader/exif/image_info.h"
#include "reader/makers/maker_tables.h"
#include "reader/makers/misplaced_values.h"
#include "reader/exif/render.h"
#include "reader/exif/tag_entry.h"
#include "reader/exif/walk_reasons.h"
#include "reader/text/ascii.h"

namespace ivel {
namespace {

using TableAccessor = std::span<const TTagTableRow> (*)();
// Reads a note that is a record rather than a directory into the reader's maker entries.
using RecordReader = void (*)(TImageInfo& reader, const std::string& note);

// What a directory's value offsets count from: the TIFF header of the EXIF data the note lies
// in, or a byte of the note itself.
enum class OffsetsFrom { ExifTiffHeader, NoteByte };

// The byte order a note is read in: the EXIF data's, always little-endian, or the note's own
// mark ("II" or "MM" at a byte of the note; the EXIF data's when the mark is neither).
enum class OrderFrom { Exif, Little, NoteMark };

// A directory a maker note points at from its own directory: the entry of that tag holds the
// sub-directory's offset (as a directory pointer, a LONG or the offset of an UNDEFINED block),
// counted as the note's other value offsets are.
struct SubDirectory {
    uint16_t tag;
    TableAccessor table;
};

// A value that does not lie in the note is taken from the EXIF block at the fallback origin plus
// its offset (the older Olympus notes give offsets that reach past their end). For a note whose
// offsets count from its own bytes such a value is damage, not a value elsewhere in the block:
// its origin lies so far before the block that nothing of it is read.
constexpr int64_t kNoFallback = -(int64_t{1} << 40);

// A block of the main directory that a reader of its own takes: the bytes of that tag's
// value, where they lie wholly inside the note.
using BlockReader = void (*)(TImageInfo& reader, std::string_view block);

struct NoteBlock {
    uint16_t tag;
    BlockReader read;
};

struct Placement {
    TableAccessor table;  // null for a note that is a record (see readRecord)
    int64_t start;        // the directory's entry count, as a byte of the note
    OffsetsFrom offsetsFrom;
    int64_t offsetsAt;  // the note's byte offsets count from (OffsetsFrom::NoteByte)
    OrderFrom orderFrom;
    int64_t orderAt;  // the note's byte-order mark (OrderFrom::NoteMark)
    int64_t fallbackBase;
    std::span<const SubDirectory> subDirectories{};
    RecordReader readRecord = nullptr;  // for a note that is a record, not a directory
    // The maker's cameras are known to write every value offset off by one amount (see
    // MisplacedValuesShift); the values are read where they lie.
    bool mendsShiftedValues = false;
    std::span<const NoteBlock> blocks{};  // blocks of the main directory read by readers of their own
};

// A note whose bytes at `at` are `header`.
struct HeaderRow {
    int64_t at;
    std::string_view header;
    Placement placement;
};

// What a condition of a Make row looks at besides the Make.
struct NoteFacts {
    const std::string& note;
    std::string_view make;
    const std::string& model;
};

// A note of a camera whose Make begins with `make` (ASCII letters compared ignoring case).
using Condition = bool (*)(const NoteFacts& facts);

struct MakeRow {
    std::string_view make;
    Condition condition;
    Placement placement;
};

bool Always(const NoteFacts&) { return true; }

// Samsung's second kind of note begins with its directory, whose first entry is the note's
// version (tag 1) in either byte order; the first kind ("STMN") and the notes of the cameras
// Pentax made for Samsung do not.
bool BeginsWithVersionEntry(const NoteFacts& facts) {
    const std::string& note = facts.note;
    return BytesAre(note, 2, std::string_view("\x01\x00", 2)) || BytesAre(note, 2, std::string_view("\x00\x01", 2));
}

// The M8, Leica's own, writes the same first bytes under its own Make.
bool IsLeicaM8Note(const NoteFacts& facts) { return BytesAre(facts.note, 0, std::string_view("LEICA\0\0\0", 8)); }

// The earliest Ricoh cameras write their note as text, beginning with the firmware version.
bool IsTextNote(const NoteFacts& facts) { return facts.note.starts_with("Rv"); }

// The Leica cameras Panasonic makes write Panasonic's note after an eight-byte header of their
// own, "LEICA", a zero and two layout bytes, under the Make "LEICA"; Leica's own cameras write
// other layouts after the same first bytes (those of their own layout bytes are told by header).
bool IsPanasonicMadeLeica(const NoteFacts& facts) {
    return BytesAre(facts.note, 0, std::string_view("LEICA\0", 6)) && TrimmedView(facts.make) == "LEICA";
}

// The Kodak cameras whose note is the record ReadKodakRecord reads.
bool IsKodakRecordModel(const NoteFacts& facts) {
    constexpr std::string_view kModels[] = {"KODAK DC240", "KODAK DC280", "KODAK DC3400", "KODAK DC5000"};
    return std::ranges::any_of(kModels, [&facts](std::string_view model) { return facts.model.starts_with(model); });
}

// A Sony camera's note without a header starts with its directory; a note of another header
// (Sony Ericsson's "SEMC MS") is another layout.
bool IsHeaderlessSony(const NoteFacts& facts) {
    return !facts.note.starts_with("SONY") && !facts.note.starts_with("VHAB") && !facts.note.starts_with("SEMC");
}

// The cameras Sony made for Hasselblad write Sony's note without a header under the Make
// "HASSELBLAD" in capitals; Hasselblad's own bodies write a note of their own under "Hasselblad".
bool IsSonyMadeHasselblad(const NoteFacts& facts) {
    constexpr std::string_view kModels[] = {"Lunar", "Stellar", "Lusso"};
    return facts.make.starts_with("HASSELBLAD") && IsHeaderlessSony(facts) &&
           std::ranges::any_of(kModels, [&facts](std::string_view model) { return facts.model.starts_with(model); });
}

// The HyperFire's note begins with its version, 0xF101, little-endian.
bool IsHyperFireNote(const NoteFacts& facts) { return facts.note.starts_with("\x01\xf1"); }

using enum OffsetsFrom;
using enum OrderFrom;

constexpr SubDirectory kOlympusSubDirectories[] = {
    {0x2010, OlympusEquipmentTable},
    {0x2020, OlympusCameraSettingsTable},
    {0x2040, OlympusImageProcessingTable},
    {0x2050, OlympusFocusInfoTable},
};

// The older Olympus layout: "OLYMP\0" and two version bytes, the directory, offsets from the
// EXIF data's TIFF header.
constexpr Placement kOlympusOlder{OlympusTagTable, 8, ExifTiffHeader, 0, Exif, 0, 9, kOlympusSubDirectories};

// Leica's compact cameras count their offsets from the note's first byte.
constexpr Placement kLeicaCompact{LeicaCompactTagTable, 8, NoteByte, 0, Exif, 0, kNoFallback};

// Sony's directory after a 12-byte header: its cameras' ("SONY DSC ", "SONY CAM "), its
// phones' ("SONY MOBILE"), an older compact's ("SONY PIC") and the Sony-made Hasselblads'.
constexpr Placement kSonyAfterHeader{SonyTagTable, 12, ExifTiffHeader, 0, Exif, 0, 0};

// The cameras Olympus made for others write the older Olympus layout after a header of their
// own: the directory at byte 8, or at byte 12 after "SONY PI".
constexpr Placement kOlympusOlderAt12{OlympusTagTable, 12, ExifTiffHeader, 0, Exif, 0, 9, kOlympusSubDirectories};

// Notes that are records rather than directories.
constexpr Placement kRicohText{nullptr, 0, NoteByte, 0, Exif, 0, kNoFallback, {}, ReadRicohTextRecord};
constexpr Placement kKodakRecord{nullptr, 0, NoteByte, 0, Exif, 0, kNoFallback, {}, ReadKodakRecord};
constexpr Placement kKodakInfo{nullptr, 0, NoteByte, 0, Exif, 0, kNoFallback, {}, ReadKodakInfoRecord};
constexpr Placement kKodakLittleEndianInfo{
    nullptr, 0, NoteByte, 0, Exif, 0, kNoFallback, {}, ReadKodakLittleEndianInfoRecord};

constexpr Placement kReconyxHyperFire{nullptr, 0, NoteByte, 0, Exif, 0, kNoFallback, {}, ReadReconyxHyperFireRecord};
constexpr Placement kReconyxHyperFire2{nullptr, 0, NoteByte, 0, Exif, 0, kNoFallback, {}, ReadReconyxHyperFire2Record};
constexpr Placement kReconyxUltraFire{nullptr, 0, NoteByte, 0, Exif, 0, kNoFallback, {}, ReadReconyxUltraFireRecord};

// Canon's note: its directory at once, its camera information read by the body.
constexpr NoteBlock kCanonBlocks[] = {{0x000D, ReadCanonCameraInfo}};
constexpr Placement kCanon{CanonTagTable, 0, ExifTiffHeader, 0, Exif, 0, 0, {}, nullptr, false, kCanonBlocks};

// Minolta's directory starts at once. Some of its cameras (the DiMAGE Z3) write each value
// offset 76 bytes past the value.
constexpr Placement kMinolta{MinoltaTagTable, 0, ExifTiffHeader, 0, Exif, 0, 0, {}, nullptr, true};

// Notes with a header of their own, longest headers of a maker first.
// clang-format off
// at  header                                      table              start offsets from  at  order     at  fallback     sub-directories
constexpr HeaderRow kHeaderPlacements[] = {
    {0,  std::string_view("Nikon\0\2", 7),          {NikonTagTable2,    18, NoteByte,       10, NoteMark, 10, 0}},
    {0,  std::string_view("Nikon\0", 6),            {NikonTagTable1,     8, ExifTiffHeader,  0, Exif,      0, 0}},
    {0,  std::string_view("OLYMPUS\0II", 10),       {OlympusTagTable,   12, NoteByte,        0, NoteMark,  8, kNoFallback, kOlympusSubDirectories}},
    {0,  std::string_view("OLYMPUS\0MM", 10),       {OlympusTagTable,   12, NoteByte,        0, NoteMark,  8, kNoFallback, kOlympusSubDirectories}},
    {0,  std::string_view("OM SYSTEM\0", 10),       {OlympusTagTable,   16, NoteByte,        0, NoteMark, 12, kNoFallback, kOlympusSubDirectories}},
    {0,  std::string_view("OLYMP\0", 6),            kOlympusOlder},
    {0,  std::string_view("CAMER\0", 6),            kOlympusOlder},
    {0,  std::string_view("MINOL\0", 6),            kOlympusOlder},
    {0,  std::string_view("PREMI\0", 6),            kOlympusOlder},
    {0,  std::string_view("SONY PI\0", 8),          kOlympusOlderAt12},
    {0,  std::string_view("EPSON\0", 6),            {SeikoTagTable,      8, ExifTiffHeader,  0, Exif,      0, 0}},
    {0,  std::string_view("QVC\0", 4),              {CasioTagTable2,     6, ExifTiffHeader,  0, Exif,      0, 0}},
    {0,  "FUJIFILM",                                {FujifilmTagTable,  12, NoteByte,        0, Little,    0, 0}},
    {0,  "GENERALE",                                {FujifilmTagTable,  12, NoteByte,        0, Little,    0, 0}},
    // Offsets from the note's first byte; a value they put past its end lies where the EXIF data's
    // TIFF header counts it from.
    {0,  std::string_view("GE\0\0", 4),             {GeTagTable,        18, NoteByte,        0, Exif,      0, kExifTiffHeaderPosition}},
    {0,  "KDK INFO",                                kKodakInfo},
    {0,  "KDK",                                     kKodakLittleEndianInfo},
    {0,  std::string_view("RECONYXH2\0", 10),       kReconyxHyperFire2},
    {0,  std::string_view("RECONYXUF\0", 10),       kReconyxUltraFire},
    {0,  std::string_view("SANYO\0", 6),            {SanyoTagTable,      8, ExifTiffHeader,  0, Exif,      0, 0}},
    {0,  std::string_view("Apple iOS\0", 10),       {AppleTagTable,     14, NoteByte,        0, NoteMark, 12, kNoFallback}},
    {0,  std::string_view("Panasonic\0\0\0", 12),   {PanasonicTagTable, 12, ExifTiffHeader,  0, Exif,      0, 0}},
    {0,  std::string_view("AOC\0", 4),              {PentaxTagTable,     6, ExifTiffHeader,  0, NoteMark,  4, 0}},
    {0,  std::string_view("PENTAX \0", 8),          {PentaxTagTable,    10, NoteByte,        0, NoteMark,  8, kNoFallback}},
    {0,  std::string_view("RICOH\0II", 8),          {PentaxTagTable,     8, NoteByte,        0, NoteMark,  6, kNoFallback}},
    {0,  std::string_view("RICOH\0MM", 8),          {PentaxTagTable,     8, NoteByte,        0, NoteMark,  6, kNoFallback}},
    {0,  std::string_view("RICOH\0\0\0", 8),        {RicohTagTable,      8, ExifTiffHeader,  0, Exif,      0, 0}},
    {0,  std::string_view("Ricoh\0\0\0", 8),        {RicohTagTable,      8, ExifTiffHeader,  0, Exif,      0, 0}},
    {0,  std::string_view("SONY DSC \0\0\0", 12),  kSonyAfterHeader},
    {0,  std::string_view("SONY CAM \0\0\0", 12),  kSonyAfterHeader},
    {0,  std::string_view("SONY MOBILE\0", 12),     kSonyAfterHeader},
    {0,  std::string_view("SONY PIC\0", 9),         kSonyAfterHeader},
    {0,  std::string_view("VHAB     \0\0\0", 12),  kSonyAfterHeader},
    {0,  std::string_view("SEMC MS\0\0\0\0\0", 12), {SonyEricssonTagTable, 20, NoteByte, 12, Exif, 0, kNoFallback}},
    {0,  std::string_view("SIGMA\0\0\0", 8),        {SigmaTagTable,     10, ExifTiffHeader,  0, Exif,      0, 0}},
    {0,  std::string_view("FOVEON\0\0", 8),         {SigmaTagTable,     10, ExifTiffHeader,  0, Exif,      0, 0}},
    {0,  std::string_view("LEICA\0\x02\xff", 8),  {LeicaMTagTable,     8, ExifTiffHeader,  0, Exif,      0, 0}},
    {0,  std::string_view("LEICA\0\x02\0", 8),    {LeicaM10TagTable,   8, ExifTiffHeader,  0, Exif,      0, 0}},
    {0,  std::string_view("LEICA\0\x08\0", 8),    {LeicaCompactTagTable, 8, ExifTiffHeader, 0, Exif,      0, 0}},
    {0,  std::string_view("LEICA\0\x09\0", 8),    {LeicaCompactTagTable, 8, ExifTiffHeader, 0, Exif,      0, 0}},
    // Leica's cameras of this header write Panasonic's directory after it.
    {0,  std::string_view("LEICA CAMERA AG\0", 16), {PanasonicTagTable, 18, ExifTiffHeader,  0, Exif,      0, 0}},
    {0,  std::string_view("LEICA\0\x01\0", 8),    kLeicaCompact},
    {0,  std::string_view("LEICA\0\x04\0", 8),    kLeicaCompact},
    {0,  std::string_view("LEICA\0\x05\0", 8),    kLeicaCompact},
    {0,  std::string_view("LEICA\0\x06\0", 8),    kLeicaCompact},
    {0,  std::string_view("LEICA\0\x07\0", 8),    kLeicaCompact},
    // Minolta's directory starts at once; its first entry's value is the version "MLT0".
    {10, "MLT0",                                    kMinolta},
};
// clang-format on
static_assert(std::size(kHeaderPlacements) == 47);

// Notes known by the Make alone, in the order they are tried.
// clang-format off
// make                    condition               table              start offsets from  at  order     at  fallback
constexpr MakeRow kMakePlacements[] = {
    {"NIKON",                Always,                 {NikonTagTable2,     0, ExifTiffHeader,  0, Exif,      0, 0}},
    {"OLYMPUS",              Always,                 kOlympusOlder},
    {"OM DIGITAL SOLUTIONS", Always,                 kOlympusOlder},
    {"CASIO",                Always,                 {CasioTagTable1,     0, ExifTiffHeader,  0, Exif,      0, 0}},
    {"FUJIFILM",             Always,                 {FujifilmTagTable,  12, NoteByte,        0, Little,    0, 0}},
    {"FUJI PHOTO FILM",      Always,                 {FujifilmTagTable,  12, NoteByte,        0, Little,    0, 0}},
    {"CANON",                Always,                 kCanon},
    {"SEIKO",                Always,                 {SeikoTagTable,      8, ExifTiffHeader,  0, Exif,      0, 0}},
    {"SANYO",                Always,                 {SanyoTagTable,      8, ExifTiffHeader,  0, Exif,      0, 0}},
    {"MINOLTA",              Always,                 kMinolta},
    {"KONICA MINOLTA",       Always,                 kMinolta},
    {"SAMSUNG",              BeginsWithVersionEntry, {SamsungTagTable,    0, ExifTiffHeader,  0, Exif,      0, 0}},
    {"DJI",                  Always,                 {DjiTagTable,        0, ExifTiffHeader,  0, Exif,      0, 0}},
    {"LEICA",                IsPanasonicMadeLeica,   {PanasonicTagTable,  8, ExifTiffHeader,  0, Exif,      0, 0}},
    {"LEICA CAMERA AG",      IsLeicaM8Note,          {LeicaM8TagTable,    8, ExifTiffHeader,  0, Exif,      0, 0}},
    {"RICOH",                IsTextNote,             kRicohText},
    {"EASTMAN KODAK",        IsKodakRecordModel,     kKodakRecord},
    {"SONY",                 IsHeaderlessSony,       {SonyTagTable,       0, ExifTiffHeader,  0, Exif,      0, 0}},
    {"HASSELBLAD",           IsSonyMadeHasselblad,   {SonyTagTable,       0, ExifTiffHeader,  0, Exif,      0, 0}},
    {"RECONYX",              IsHyperFireNote,        kReconyxHyperFire},
};
// clang-format on
static_assert(std::size(kMakePlacements) == 20);

bool BeginsIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && SameAsciiIgnoringCase(text.substr(0, prefix.size()), prefix);
}

const Placement* FindPlacement(const NoteFacts& facts) {
    const std::string& note = facts.note;
    for (const HeaderRow& row : kHeaderPlacements) {
        if (row.at >= 0 && BytesAre(note, static_cast<size_t>(row.at), row.header)) return &row.placement;
    }
    for (const MakeRow& row : kMakePlacements) {
        if (BeginsIgnoringCase(facts.make, row.make) && row.condition(facts)) return &row.placement;
    }
    return nullptr;
}

bool NoteIsBigEndian(const Placement& placement, const std::string& note, bool exifBigEndian) {
    switch (placement.orderFrom) {
        case Little: return false;
        case NoteMark: {
            const auto at = static_cast<size_t>(placement.orderAt);
            if (BytesAre(note, at, "MM")) return true;
            if (BytesAre(note, at, "II")) return false;
            return exifBigEndian;
        }
        case Exif: break;
    }
    return exifBigEndian;
}

// What the value offsets of the note's directories count from, as MisplacedValuesShift and
// ReadMakerDirectory take it: an offset O names note byte O - origin. Offsets from the EXIF data's
// TIFF header count from the note's own offset from that header.
int64_t OriginOf(const Placement& placement, int64_t noteOffset) {
    if (placement.offsetsFrom == NoteByte) return -placement.offsetsAt;
    return noteOffset;
}

// The first byte of the entry of that tag in the directory at `start`; none when the
// directory has no such entry among those the note holds.
std::optional<size_t> EntryOf(const std::string& note, int64_t start, bool bigEndian, uint16_t tag) {
    const auto size = static_cast<int64_t>(note.size());
    if (start < 0 || start > size - 2) return std::nullopt;
    const int64_t count = Field16(note, static_cast<size_t>(start), bigEndian);
    const int64_t room = (size - start - 2) / kEntrySize;
    for (int64_t i = 0; i < count && i < room; ++i) {
        const auto entry = static_cast<size_t>(start + 2 + kEntrySize * i);
        if (Field16(note, entry, bigEndian) == tag) return entry;
    }
    return std::nullopt;
}

// Where the entry of that tag in the directory at `start` says its sub-directory lies, as a
// byte of the note; none when the directory has no such entry.
std::optional<int64_t> SubDirectoryStart(const std::string& note, int64_t start, int64_t origin, bool bigEndian,
                                         uint16_t tag) {
    const std::optional<size_t> entry = EntryOf(note, start, bigEndian, tag);
    if (!entry) return std::nullopt;
    return int64_t{Field32(note, *entry + 8, bigEndian)} - origin;
}

// The bytes of the value of that tag's entry, read like a sub-directory's offset; none when
// there is no such entry or its value does not lie wholly inside the note.
std::optional<std::string_view> BlockOf(const std::string& note, int64_t start, int64_t origin, bool bigEndian,
                                        uint16_t tag) {
    const std::optional<size_t> entry = EntryOf(note, start, bigEndian, tag);
    if (!entry) return std::nullopt;
    const auto type = static_cast<TFieldType>(Field16(note, *entry + 2, bigEndian));
    const int64_t bytes = int64_t{Field32(note, *entry + 4, bigEndian)} * BytesPerFormat(type);
    if (bytes <= 4) return std::nullopt;
    const int64_t at = int64_t{Field32(note, *entry + 8, bigEndian)} - origin;
    if (at < 0 || at > static_cast<int64_t>(note.size()) - bytes) return std::nullopt;
    return std::string_view(note).substr(static_cast<size_t>(at), static_cast<size_t>(bytes));
}

}  // namespace

bool TmsInfo::ReadMakerNote(TImageInfo& imageInfo, bool bigEndian) {
    return ReadMakerNoteAs(imageInfo, imageInfo.CameraMake, bigEndian);
}

bool TmsInfo::ReadMakerNoteAs(TImageInfo& imageInfo, std::string_view make, bool exifBigEndian) {
    const std::string& note = imageInfo.MakerNoteRaw;
    const Placement* placement = FindPlacement({note, make, imageInfo.CameraModel});
    if (placement == nullptr) {
        imageInfo.AddWarning(PlaceAt("maker note", imageInfo.MakerNotePosition) +
                             " not read: no maker table for the make \"" + imageInfo.CameraMake + "\"");
        return false;
    }

    if (placement->readRecord != nullptr) {
        placement->readRecord(imageInfo, note);
        return true;
    }
    const bool bigEndian = NoteIsBigEndian(*placement, note, exifBigEndian);
    const TBlockReader block(TDataBlock::Viewing(note), bigEndian, 0);  // read at 0-based offsets
    const int64_t subOrigin = OriginOf(*placement, imageInfo.MakerNoteOffset);
    int64_t origin = subOrigin;
    if (placement->mendsShiftedValues) {
        const std::optional<int64_t> shift = MisplacedValuesShift(note, placement->start, bigEndian, origin);
        if (shift) {
            imageInfo.AddWarning(PlaceAt("maker note", imageInfo.MakerNotePosition) + ": every value offset lies " +
                                 std::to_string(*shift) + " bytes past its value; read where the values lie");
            origin += *shift;
        }
    }
    imageInfo.ReadMakerDirectory(block, placement->table(), placement->start, origin, placement->fallbackBase);
    for (const NoteBlock& known : placement->blocks) {
        if (const std::optional<std::string_view> bytes = BlockOf(note, placement->start, origin, bigEndian, known.tag))
            known.read(imageInfo, *bytes);
    }
    // A sub-directory's own values are read where its offsets put them, unshifted.
    for (const SubDirectory& sub : placement->subDirectories) {
        const std::optional<int64_t> start = SubDirectoryStart(note, placement->start, origin, bigEndian, sub.tag);
        if (!start) continue;
        imageInfo.ReadMakerDirectory(block, sub.table(), *start, subOrigin, placement->fallbackBase);
    }
    return true;
}

}  // namespace ivel
