// The newer maker-note readings through the maker-note walk: Sony in both layouts, the Nikon
// lens data deciphered with keys from the same note, Canon's lens texts; and for each maker a
// note whose offsets point outside it, one cut short and one whose count lies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "reader/exif/image_info.h"
#include "reader/img_data.h"
#include "reader/makers/makernote.h"
#include "reader/makers/sony_cipher.h"

namespace ivel {
namespace {

// Where the maker note sits in a JPEG's EXIF block (position 9 is the TIFF header's first byte).
constexpr int32_t kNotePosition = 101;
// With the note at position 101 and the TIFF header at 9, a byte of the note lies 92 bytes further
// from that header than from the note's own start.
constexpr int64_t kFromTiffHeader = kNotePosition - 9;

struct Entry {
    uint16_t tag;
    uint16_t type;
    std::string value;          // in place when it fits in four bytes, else after the directory
    // Since 0 means no forced offset, an offset of 0 itself cannot be forced this way.
    uint32_t forcedOffset = 0;  // an offset written in place of the value's own, when not 0
};

// Gives the low bytes of v in the order asked for and drops the higher ones: Word(0x600, 2, false)
// is 00 06, and with true it is 06 00.
std::string Word(uint32_t v, int bytes, bool bigEndian) {
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        const int shift = bigEndian ? 8 * (bytes - 1 - i) : 8 * i;
        out += static_cast<char>((v >> shift) & 0xFF);
    }
    return out;
}

// Types not named here count single bytes, which holds for the ASCII, byte and undefined values
// used below.
int UnitSize(uint16_t type) { return type == kShort ? 2 : type == kLong ? 4 : type == kRational ? 8 : 1; }

// Header padded to Start, the directory (its count as given, or the number of entries), a zero
// link, then the values; an offset for maker-note byte X is X + Shift.
struct NoteShape {
    std::string header;
    // Must not be smaller than the header's size, because the resize in BuildNote would then cut
    // the header off; a gap between the two is filled with zeros.
    size_t start;
    bool bigEndian;
    // Signed, because some notes count offsets from a point inside themselves: with -10, note byte
    // 100 is written as offset 90.
    int64_t shift;
};

// Writes the entries in one pass and gathers the long values apart, since they can only follow the
// finished directory. A count given by the caller changes just the number at the front; the
// entries and their offsets stay as they would be without it, so a lying count is the only damage.
std::string BuildNote(const NoteShape& shape, const std::vector<Entry>& entries, int count = -1) {
    std::string note = shape.header;
    note.resize(shape.start, '\0');
    note += Word(count < 0 ? static_cast<uint32_t>(entries.size()) : static_cast<uint32_t>(count), 2, shape.bigEndian);
    // The first value comes after two bytes of count, twelve for each entry and four of link.
    // Three entries behind a 12-byte header give 12 + 2 + 36 + 4 = 54, written as offset 146 when
    // the shift is 92.
    size_t valueAt = shape.start + 2 + 12 * entries.size() + 4;
    std::string values;
    for (const Entry& e : entries) {
        note += Word(e.tag, 2, shape.bigEndian) + Word(e.type, 2, shape.bigEndian);
        // The count is in units of the type, not in bytes: eight bytes of a rational count as 1,
        // eight bytes of shorts as 4. A value that ends in a partial unit is rounded down.
        note += Word(static_cast<uint32_t>(e.value.size() / static_cast<size_t>(UnitSize(e.type))), 4, shape.bigEndian);
        if (e.forcedOffset != 0) {
            // The value's length has already set the count, but its bytes are left out of the
            // note, so nothing stands where the offset points unless the caller arranged it.
            note += Word(e.forcedOffset, 4, shape.bigEndian);
        } else if (e.value.size() <= 4) {
            // Short values stand at the front of the four bytes in either byte order, with zeros
            // after them; a big-endian short of 7 is 00 07 00 00.
            std::string inPlace = e.value;
            inPlace.resize(4, '\0');
            note += inPlace;
        } else {
            // The sum is made in 64 bits so that a negative shift is applied before the result is
            // narrowed to the four bytes of the entry.
            note += Word(static_cast<uint32_t>(static_cast<int64_t>(valueAt + values.size()) + shape.shift), 4,
                         shape.bigEndian);
            values += e.value;
        }
    }
    note += Word(0, 4, shape.bigEndian);
    return note + values;
}

struct NoteReader {
    // Declared before info, which is built with its address; the tests read the walk's complaints
    // from its Warnings.
    TimgData parent{TBuildMode::RenderAndStore};
    TImageInfo info{&parent, TBuildMode::RenderAndStore};

    // Sets by hand what the walk works from. The two positions describe the same byte, one counted
    // from the start of the EXIF block and one from the TIFF header, so they have to change
    // together.
    NoteReader(const std::string& make, const std::string& model, const std::string& note, bool bigEndian) {
        info.CameraMake = make;
        info.CameraModel = model;
        info.ExifVersion = "0230";
        info.MakerNoteRaw = note;
        info.MakerNotePosition = kNotePosition;
        info.MakerNoteOffset = kFromTiffHeader;
        info.BigEndian = bigEndian;
    }

    // The tests expect true even for damaged notes; a walk that had to stop early shows in
    // parent.Warnings instead.
    bool Decode() { return TmsInfo::ReadMakerNote(info, info.BigEndian); }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const TTagEntry& e : info.Tags) lines.push_back(TagLineOf(e));
        return lines;
    }
    // Whole lines are compared, label and value together, so rewording a label or a decoded text
    // in a table fails the tests that look for it.
    bool Shows(const std::string& line) const {
        const std::vector<std::string> lines = Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

// Two digits make one byte. An odd last digit is dropped without notice, and stoi throws when a
// pair does not begin with a number.
std::string Hex(std::string_view hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

std::string SonyEnciphered(std::string clear) {
    // The ivel:: is needed, because this function hides the one-byte function of the same name.
    // Each byte is enciphered by itself, whatever its position in the block.
    for (char& c : clear) c = static_cast<char>(ivel::SonyEnciphered(static_cast<uint8_t>(c)));
    return clear;
}

const NoteShape kSonyWithHeader{std::string("SONY DSC \0\0\0", 12), 12, false, kFromTiffHeader};
const NoteShape kSonyPlain{"", 0, false, kFromTiffHeader};
// Ten bytes of maker header come before a TIFF header of the note's own, whose last four bytes
// place the directory 8 bytes after it: 10 + 8 = 18. Offsets count from that inner header, hence
// the shift of -10.
const NoteShape kNikonNewer{std::string("Nikon\0\2\x10\0\0MM\0\x2a\0\0\0\x08", 18), 18, true, -10};
const NoteShape kCanon{"", 0, false, kFromTiffHeader};
// The four bytes after the name hold the directory's position, 12 with the low byte first, and
// have to agree with start.
const NoteShape kFujifilm{std::string("FUJIFILM\x0c\0\0\0", 12), 12, false, 0};
const NoteShape kPentax{std::string("PENTAX \0II", 10), 10, false, 0};
const NoteShape kOlympusNewer{std::string("OLYMPUS\0II\x03\0", 12), 12, false, 0};

// The newer Olympus layout: a main directory whose one entry points at the equipment
// directory right after it.
std::string OlympusNoteWithEquipment(const std::vector<Entry>& equipment) {
    // Header, count, one entry and link take 30 bytes, so the equipment directory begins at byte
    // 30. Another entry in the main directory would move it by 12.
    constexpr uint32_t kEquipmentAt = 12 + 2 + 12 + 4;
    // A single long fits inside its entry, so no value bytes follow the link and the main part
    // ends exactly at kEquipmentAt.
    const std::string main = BuildNote(kOlympusNewer, {{0x2010, kLong, Word(kEquipmentAt, 4, false)}});
    // The finished main directory serves as the header of the second one. Offsets still count from
    // the note's first byte, so the first long value of a one-entry equipment directory is at 30 +
    // 2 + 12 + 4 = 48.
    return BuildNote(NoteShape{main, main.size(), false, 0}, equipment);
}

// The first two blocks are enciphered and 0xB02A is in clear: its hex digits 18, 55, 35 and 56 are
// the 18-55mm F3.5-5.6 of the expected Lens Spec. The literals carry explicit lengths because they
// contain zero bytes, at which a plain C string would end.
std::vector<Entry> SonyEntries() {
    std::string shot(0x60, '\0');
    shot.replace(0x3A, 4, "\x39\x30\x00\x00", 4);  // 12345
    std::string lens(16, '\0');
    lens[8] = 4;
    lens.replace(9, 2, "\x11\x80", 2);
    return {{0x9050, kUndefined, SonyEnciphered(shot)},
            {0x940C, kUndefined, SonyEnciphered(lens)},
            {0xB02A, kUndefined, std::string("\x83\x00\x18\x00\x55\x35\x56\x00", 8)}};
}

// A phone's note: the camera's directory after a header of its own.
const NoteShape kSonyPhone{std::string("SONY MOBILE\0", 12), 12, false, kFromTiffHeader};

TEST(MakerNotesWalk, SonyInBothLayouts) {
    // The same entries have to give the same lines behind each header; only the place of the
    // directory differs, and BuildNote moves the offsets with it.
    for (const NoteShape* shape : {&kSonyWithHeader, &kSonyPlain, &kSonyPhone}) {
        NoteReader reader("SONY", "ILCE-7M3", BuildNote(*shape, SonyEntries()), false);
        ASSERT_TRUE(reader.Decode());
        EXPECT_TRUE(reader.Shows("Shutter Count = 12345")) << shape->start;
        EXPECT_TRUE(reader.Shows("Lens Mount = E-mount")) << shape->start;
        EXPECT_TRUE(reader.Shows("Lens ID = Sony E 18-55mm F3.5-5.6 OSS")) << shape->start;
        EXPECT_TRUE(reader.Shows("Lens Spec = E 18-55mm F3.5-5.6 OSS")) << shape->start;
        EXPECT_TRUE(reader.parent.Warnings.empty());
    }
}

// Sony Ericsson's phones write a directory of their own, not the cameras': Sony's blocks are
// not looked for in it.
TEST(MakerNotesWalk, SonyEricssonNoteIsReadByItsOwnTable) {
    for (const bool bigEndian : {false, true}) {
        // The 12-byte header is padded to 20, while offsets count from byte 12, so the directory
        // starts 8 bytes after their origin.
        const NoteShape phone{std::string("SEMC MS\0\0\0\0\0", 12), 20, bigEndian, -12};
        // These are decoys: read with the cameras' table they would add shutter count and lens
        // lines.
        std::vector<Entry> entries = SonyEntries();
        entries.push_back({0x0202, kLong, Word(5120, 4, bigEndian)});
        entries.push_back({0x2000, kUndefined, "0100"});
        NoteReader reader("Sony Ericsson", "K800i", BuildNote(phone, entries), bigEndian);
        ASSERT_TRUE(reader.Decode()) << bigEndian;
        // The complete list is compared, not single lines, so anything taken from the decoy blocks
        // fails the test.
        EXPECT_EQ(reader.Lines(),
                  (std::vector<std::string>{"Preview Image Length = 5120", "Maker Note Version = \"0100\""}))
            << bigEndian;
    }
}

TEST(MakerNotesWalk, NikonLensDataDecipheredWithTheNotesSerialAndCount) {
    const std::string lensData =
        Hex("303230343a41355c01f11214fd7774b4c879a74a1633bdb418e927d2ea6f61c08cc56b7efeeb450c");
    // The serial number in 0x001D and the shutter count in 0x00A7 are the keys. The count comes
    // after the enciphered block 0x0098 in the directory, so the block cannot be deciphered at the
    // moment the walk first meets it.
    const std::vector<Entry> entries = {
        {0x001D, kAscii, std::string("2100345\0", 8)},
        {0x0083, kByte, std::string("\x06", 1)},
        {0x0098, kUndefined, lensData},
        {0x00A7, kLong, Word(70123, 4, true)},
    };
    NoteReader reader("NIKON CORPORATION", "NIKON D300", BuildNote(kNikonNewer, entries), true);
    ASSERT_TRUE(reader.Decode());
    EXPECT_TRUE(reader.Shows("Lens ID = AF-S DX Zoom-Nikkor 18-70mm f/3.5-4.5G IF-ED"));
    EXPECT_TRUE(reader.Shows("Focus Distance = 0.84 m"));
    EXPECT_TRUE(reader.Shows("Lens Data Version = 0204"));
    EXPECT_TRUE(reader.Shows("Shutter Count = 70123"));
    EXPECT_TRUE(reader.Shows("Lens Type = G"));

    // Without its second key the block stays unread.
    NoteReader keyless("NIKON CORPORATION", "NIKON D300", BuildNote(kNikonNewer, {entries[0], entries[1], entries[2]}),
                       true);
    // A missing key is not an error: the note still decodes, and only the lines from inside the
    // block are absent.
    ASSERT_TRUE(keyless.Decode());
    EXPECT_FALSE(keyless.Shows("Focus Distance = 0.84 m"));
}

TEST(MakerNotesWalk, CanonLensModelAndLensSerial) {
    // In 0x4019 the first five bytes, 02 30 00 11 22, are the serial number written as hex digits,
    // which gives 0230001122; the 87 after them must not appear in it.
    const std::vector<Entry> entries = {
        {0x0095, kAscii, std::string("RF24-105mm F4 L IS USM\0", 23)},
        {0x0096, kAscii, std::string("KQ0121813\0", 10)},
        {0x4019, kUndefined, std::string("\x02\x30\x00\x11\x22\x87\0\0", 8)},
    };
    NoteReader reader("Canon", "Canon EOS R5", BuildNote(kCanon, entries), false);
    ASSERT_TRUE(reader.Decode());
    EXPECT_TRUE(reader.Shows("Lens Model = \"RF24-105mm F4 L IS USM\""));
    EXPECT_TRUE(reader.Shows("Internal Serial Number = \"KQ0121813\""));
    EXPECT_TRUE(reader.Shows("Lens Serial Number = 0230001122"));
}

TEST(MakerNotesWalk, FujifilmFilmSimulationDynamicRangeAndLensRange) {
    // The shorts sit in their entries, while each rational takes eight bytes and goes through an
    // offset. 180/10 is shown as 18.0 mm and 4/1 as 4.0, so both the division and the one decimal
    // are covered.
    const std::vector<Entry> entries = {
        {0x0010, kAscii, std::string("FC  A1234567\0", 13)},
        {0x1401, kShort, Word(0x600, 2, false)},
        {0x1402, kShort, Word(0x201, 2, false)},
        {0x1404, kRational, Word(180, 4, false) + Word(10, 4, false)},
        {0x1407, kRational, Word(4, 4, false) + Word(1, 4, false)},
    };
    NoteReader reader("FUJIFILM", "X-T3", BuildNote(kFujifilm, entries), false);
    ASSERT_TRUE(reader.Decode());
    for (const char* line :
         {"Serial Number = \"FC  A1234567\"", "Film Simulation = Classic Chrome",
          "Dynamic Range Setting = Wide2 (400%)", "Min Focal Length = 18.0 mm", "Max Aperture At Max Focal = 4.0"})
        EXPECT_TRUE(reader.Shows(line)) << line;
}

TEST(MakerNotesWalk, PentaxLensTypeAndShutterCountDecipheredWithTheDateAndTime) {
    // The year stands high byte first, 07 e3 for 2019, although the note itself is little-endian.
    const Entry date{0x0006, kUndefined, std::string("\x07\xe3\x06\x11", 4)};  // 2019:06:17
    const Entry time{0x0007, kUndefined, std::string("\x0c\x22\x33", 3)};      // 12:34:51
    const Entry lens{0x003F, kByte, std::string("\x07\xf3", 2)};
    // Like the other three values this one fits in its entry, so the note holds no offsets at all.
    const Entry count{0x005D, kUndefined, Hex("f43efad7")};  // 12345
    NoteReader reader("PENTAX", "PENTAX K-3", BuildNote(kPentax, {date, time, lens, count}), false);
    ASSERT_TRUE(reader.Decode());
    EXPECT_TRUE(reader.Shows("Shutter Count = 12345"));
    EXPECT_TRUE(reader.Shows("Lens ID = smc PENTAX-DA 70mm F2.4 Limited"));

    // Without the date the count cannot be deciphered; an unknown lens keeps its bytes.
    const Entry otherLens{0x003F, kByte, std::string("\x07\x01", 2)};
    NoteReader dateless("PENTAX", "PENTAX K-3", BuildNote(kPentax, {time, otherLens, count}), false);
    ASSERT_TRUE(dateless.Decode());
    // The row still gives a line, with a word in place of a number that would be wrong.
    EXPECT_TRUE(dateless.Shows("Shutter Count = enciphered"));
    for (const std::string& line : dateless.Lines()) EXPECT_EQ(line.find("Lens ID"), std::string::npos) << line;
}

TEST(MakerNotesWalk, SamsungLensTypeNamedOnNXBodiesOnly) {
    const NoteShape samsung{"", 0, false, kFromTiffHeader};
    // Both readers get identical bytes, and only the model differs. The value 13 becomes a lens
    // name for the NX1 and stays a plain number for the phone.
    const std::vector<Entry> entries = {{0x0001, kUndefined, "0100"}, {0xA003, kShort, Word(13, 2, false)}};
    NoteReader nx("SAMSUNG", "NX1", BuildNote(samsung, entries), false);
    ASSERT_TRUE(nx.Decode());
    EXPECT_TRUE(nx.Shows("Lens ID = Samsung NX 16-50mm F2-2.8 S ED OIS"));
    NoteReader phone("SAMSUNG", "SM-G973F", BuildNote(samsung, entries), false);
    ASSERT_TRUE(phone.Decode());
    EXPECT_TRUE(phone.Shows("Lens Type = 13"));
    for (const std::string& line : phone.Lines()) EXPECT_EQ(line.find("Lens ID"), std::string::npos) << line;
}

TEST(MakerNotesWalk, OlympusEquipmentLensTypeNamed) {
    // The body is an Olympus and the expected lens a Panasonic, so the name has to come from these
    // six bytes and not from the camera's make.
    const std::vector<Entry> equipment = {{0x0201, kByte, std::string("\x02\0\x05\x10\0\0", 6)}};
    NoteReader reader("OLYMPUS CORPORATION", "E-M5", OlympusNoteWithEquipment(equipment), false);
    ASSERT_TRUE(reader.Decode());
    EXPECT_TRUE(reader.Shows("Lens ID = Panasonic Lumix G 20mm F1.7 Asph."));
}

// Hostile notes: each maker's block tags with offsets far outside the note, the note cut in
// its directory, and a count far above the entries there are. The walk keeps what it can read,
// says why it stopped, and never reads outside the bytes it has.
struct HostileCase {
    const char* maker;
    const char* make;
    const char* model;
    NoteShape shape;
    // The order matters for the cut note, which keeps the first entry whole and breaks off within
    // the second.
    std::vector<Entry> entries;  // the block tags first
};

std::vector<HostileCase> HostileCases() {
    // This lies 256 below the top of the 32-bit range, and is -256 if taken as signed, so careless
    // sums of offset, base and length can wrap or turn negative. The filler text of entries with
    // this offset only supplies a length.
    const uint32_t outside = 0xFFFFFF00;
    return {
        {"Sony",
         "SONY",
         "ILCE-7M3",
         kSonyWithHeader,
         {{0x9050, kUndefined, std::string(64, 'x'), outside},
          {0x940C, kUndefined, std::string(64, 'x'), outside},
          {0xB02A, kUndefined, std::string(8, 'x'), outside},
          {0x0102, kLong, Word(2, 4, false)}}},
        {"Nikon",
         "NIKON CORPORATION",
         "NIKON D300",
         kNikonNewer,
         {{0x0023, kUndefined, std::string(58, 'x'), outside},
          {0x0098, kUndefined, std::string(33, 'x'), outside},
          {0x00A7, kLong, Word(5, 4, true)},
          {0x00B7, kUndefined, std::string(30, 'x'), outside}}},
        {"Canon",
         "Canon",
         "Canon EOS R6",
         kCanon,
         {{0x0001, kShort, std::string(80, '\x01'), outside},
          {0x0093, kShort, std::string(160, '\x01'), outside},
          {0x4019, kUndefined, std::string(30, 'x'), outside},
          {0x0038, kUndefined, std::string(76, 'x'), outside},
          {0x0095, kAscii, std::string(40, 'x'), outside}}},
        {"Fujifilm",
         "FUJIFILM",
         "X-T3",
         kFujifilm,
         {{0x1000, kAscii, std::string(16, 'x'), outside},
          {0x1401, kShort, Word(512, 2, false)},
          {0x1404, kRational, std::string(8, 'x'), outside},
          {0x8010, kUndefined, std::string(16, 'x'), outside}}},
        {"Pentax",
         "PENTAX Corporation",
         "PENTAX K-3",
         kPentax,
         {{0x0006, kUndefined, std::string(8, 'x'), outside},
          {0x003F, kByte, std::string(6, 'x'), outside},
          {0x005D, kUndefined, std::string(4, 'x')},
          {0x0229, kAscii, std::string(10, 'x'), outside}}},
        {"Olympus",
         "OLYMPUS CORPORATION",
         "E-M5",
         kOlympusNewer,
         {{0x2010, kLong, Word(outside, 4, false)},
          {0x2020, kLong, Word(outside, 4, false)},
          {0x0201, kByte, std::string(6, 'x'), outside}}},
    };
}

TEST(MakerNotesWalk, HostileNotesOfEachMaker) {
    for (const HostileCase& c : HostileCases()) {
        SCOPED_TRACE(c.maker);
        {
            NoteReader outside(c.make, c.model, BuildNote(c.shape, c.entries), c.shape.bigEndian);
            EXPECT_TRUE(outside.Decode());
            // An entry may give more than one line, so the bound is two for each entry; it catches
            // a walk that makes up entries from bytes it does not have.
            EXPECT_LE(outside.info.Tags.size(), 2 * c.entries.size());
        }
        {
            const std::string whole = BuildNote(c.shape, c.entries);
            // Keeps the count, the first entry and six bytes of the second: its tag, its type and
            // half of its own count. The directory still announces all its entries, so the walk
            // must notice the end and leave a warning.
            NoteReader cut(c.make, c.model, whole.substr(0, c.shape.start + 2 + 12 + 6), c.shape.bigEndian);
            EXPECT_TRUE(cut.Decode());
            EXPECT_FALSE(cut.parent.Warnings.empty());
        }
        {
            // Announces 65535 entries, which would need 786420 bytes of directory. The real
            // entries and their offsets are unchanged.
            NoteReader lying(c.make, c.model, BuildNote(c.shape, c.entries, 0xFFFF), c.shape.bigEndian);
            EXPECT_TRUE(lying.Decode());
            EXPECT_FALSE(lying.parent.Warnings.empty());
            // Anything beyond the real entries could only come from the link and the value bytes
            // after them, so the number stays small however large the count is.
            EXPECT_LE(lying.info.Tags.size(), 64u);  // what the few bytes there are can hold
        }
    }
}

}  // namespace
}  // namespace ivel
