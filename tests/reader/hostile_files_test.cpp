// Damaged and hostile files through the whole load sequence: every one must load without a
// crash or a hang, leave a status text and keep what it stores bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/document_load.h"
#include "samples.h"

namespace ivel {
namespace {

// A file that cannot be opened gives an empty string rather than an error, so the tests assert
// that the result is not empty before they use it.
std::string ReadSample(const std::string& relativePath) {
    std::ifstream in(std::string(IVEL_SAMPLES_DIR) + "/" + relativePath, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Loads the bytes as the window does; returns the status text of the load.
std::string LoadAll(const std::string& fileName, const std::string& bytes) {
    // A new document for each load, so that nothing carries over from the previous damaged file.
    ViewerDocument document;
    fuzzing::LoadBytes(document, fileName, bytes);
    // The result is not checked: building the shown lines only has to get through whatever the
    // load left behind. The same goes for DecodeThumbnail below.
    fuzzing::ShownLines(document);
    const TimgData& data = document.ViewerImgData;
    // A null ExifInfo counts as no tags. The bound catches a small file that unfolds into a flood
    // of them.
    EXPECT_LT(data.ExifInfo ? data.ExifInfo->TagCount() : 0, 10000) << fileName;
    fuzzing::DecodeThumbnail(data);
    return data.ErrorText;
}

// End of the metadata: the last APPn or COM segment before the picture data, or the whole
// file when it is not a JPEG.
size_t MetadataEnd(const std::string& file) {
    // The casts matter where char is signed: 0xFF would then compare as -1. Anything shorter than
    // four bytes is treated as no JPEG.
    if (file.size() < 4 || static_cast<uint8_t>(file[0]) != 0xFF || static_cast<uint8_t>(file[1]) != 0xD8)
        return file.size();
    // Both start behind the two-byte start marker, so a JPEG without APPn or COM segments gives 2.
    size_t pos = 2, end = 2;
    while (pos + 4 <= file.size() && static_cast<uint8_t>(file[pos]) == 0xFF) {
        const uint8_t marker = static_cast<uint8_t>(file[pos + 1]);
        // Start of scan or end of image: from here on there are no more segment lengths to follow
        // to metadata.
        if (marker == 0xDA || marker == 0xD9) break;
        // The length counts its own two bytes but not the marker, hence the 2. With FF E1 00 10 at
        // position 2, the next segment is at 2 + 2 + 16 = 20. Even a length of 0 moves on by 2, so
        // the loop ends.
        const size_t next = pos + 2 + (static_cast<uint8_t>(file[pos + 2]) << 8 | static_cast<uint8_t>(file[pos + 3]));
        // Other segments are stepped over without moving the end. A length that runs past the file
        // is held to the file's size, and the loop condition then stops the walk.
        if ((marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE) end = std::min(next, file.size());
        pos = next;
    }
    return end;
}

struct HostileSample {
    const char* path;
    // The name handed to the loader in place of the path; it keeps the sample's extension.
    const char* loadAs;
};

// Small files with maker notes of several kinds, IPTC data, a thumbnail, and TIFF-family files.
const HostileSample kSamples[] = {
    {"makernotes/Canon.jpg", "x.jpg"},  {"makernotes/Nikon.jpg", "x.jpg"},    {"makernotes/Olympus.jpg", "x.jpg"},
    {"makernotes/Casio2.jpg", "x.jpg"}, {"makernotes/FujiFilm.jpg", "x.jpg"}, {"makernotes/IPTC.jpg", "x.jpg"},
    {"cameras/Nikon_D70.jpg", "x.jpg"}, {"makernotes/ExifTool.tif", "x.tif"}, {"makernotes/Nikon.nef", "x.nef"},
};

// About 3000 cuts per file at most, so the whole run stays within seconds.
size_t StepFor(size_t metadataEnd) { return metadataEnd <= 3000 ? 1 : (metadataEnd + 2999) / 3000; }

class HostileSamples : public testing::TestWithParam<HostileSample> {};

TEST_P(HostileSamples, EveryPrefixOfTheMetadataLoads) {
    SKIP_WITHOUT_SAMPLES();
    const std::string file = ReadSample(GetParam().path);
    ASSERT_FALSE(file.empty()) << GetParam().path;
    const size_t end = MetadataEnd(file);
    // Starts with the empty file. For 65,000 bytes of metadata StepFor gives 67,999 / 3000 = 22,
    // which makes 2955 cuts; up to 3000 bytes, each length is tried.
    for (size_t cut = 0; cut <= end; cut += StepFor(end)) {
        EXPECT_FALSE(LoadAll(GetParam().loadAs, file.substr(0, cut)).empty()) << "cut at " << cut;
    }
}

TEST_P(HostileSamples, SingleByteChangesAcrossTheMetadataLoad) {
    SKIP_WITHOUT_SAMPLES();
    const std::string file = ReadSample(GetParam().path);
    ASSERT_FALSE(file.empty()) << GetParam().path;
    const size_t end = MetadataEnd(file);
    std::mt19937 random(20261214);  // fixed: the same changes on every run
    static const uint8_t kNotable[] = {0x00, 0x01, 0x7F, 0x80, 0xFF};
    for (int round = 0; round < 600; ++round) {
        std::string changed = file;
        // The remainder needs an end above 0: the file is not empty, and MetadataEnd gives at
        // least 2 for a JPEG and the file's size for anything else.
        const size_t at = random() % end;
        // Every third round writes a value at a limit, which may equal the byte already there. The
        // other rounds XOR with 1 to 255, which always changes it.
        const uint8_t value = round % 3 == 0 ? kNotable[random() % std::size(kNotable)]
                                             : static_cast<uint8_t>(changed[at] ^ (1 + random() % 255));
        changed[at] = static_cast<char>(value);
        EXPECT_FALSE(LoadAll(GetParam().loadAs, changed).empty()) << "byte " << at << " set to " << int(value);
    }
}

INSTANTIATE_TEST_SUITE_P(Hostile, HostileSamples, testing::ValuesIn(kSamples),
                         [](const testing::TestParamInfo<HostileSample>& test) {
                             // GoogleTest takes only letters, digits and underscores here, and
                             // names must be unique. "makernotes/Nikon.jpg" becomes
                             // "makernotes_Nikon_jpg", which its extension keeps apart from the
                             // name of "makernotes/Nikon.nef".
                             std::string name = test.param.path;
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

// A little-endian TIFF structure laid out by hand, so that offsets can point anywhere.
struct Field {
    uint16_t tag;
    uint16_t type;
    uint32_t count;
    uint32_t value;  // the value itself when it fits in four bytes, else its offset
};

// A zero-filled block into which the cases write directories and texts at offsets of their choice.
// Nothing checks for overlap: a directory of n fields takes 2 + 12n + 4 bytes, and a later write
// replaces an earlier one.
class RawTiff {
public:
    explicit RawTiff(size_t size) : bytes(size, '\0') {
        // The header names offset 8 as the first directory, so Dir(8, ...) is where reading
        // starts.
        bytes.replace(0, 4, "II*\0", 4);
        U32(4, 8);
    }
    // Bytes that would lie past the end are dropped: the structure is cut there.
    void U16(size_t at, uint32_t v) { PutLittleEndian(at, v, 2); }
    void U32(size_t at, uint32_t v) { PutLittleEndian(at, v, 4); }
    // A directory at `at` with its fields and the link to the next one; the declared count
    // may differ from the fields written.
    RawTiff& Dir(size_t at, const std::vector<Field>& fields, uint32_t next = 0, int declaredCount = -1) {
        U16(at, declaredCount < 0 ? static_cast<uint32_t>(fields.size()) : static_cast<uint32_t>(declaredCount));
        size_t p = at + 2;
        for (const Field& f : fields) {
            U16(p, f.tag);
            U16(p + 2, f.type);
            U32(p + 4, f.count);
            // Also for a short the whole four bytes are written: 5 becomes 05 00 00 00, with its
            // two bytes first, where a little-endian reader looks for them.
            U32(p + 8, f.value);
            p += 12;
        }
        // The link follows the fields really written, not the declared count. With one field in a
        // directory at 8, the entry takes bytes 10 to 21 and the link 22 to 25.
        U32(p, next);
        return *this;
    }
    // Unlike numbers, text is not cut at the end of the block: it would make the block longer, and
    // a start past the end throws.
    RawTiff& Text(size_t at, const std::string& text) {
        bytes.replace(at, text.size(), text);
        return *this;
    }
    std::string bytes;

private:
    // Writes the lowest byte first and stops at the end of the block, so a number there may be
    // stored in part.
    void PutLittleEndian(size_t at, uint32_t v, int n) {
        for (int i = 0; i < n && at + i < bytes.size(); ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
};

// Wraps the structure in a single APP1 segment. The length counts its own two bytes and the six of
// the Exif prefix, so 200 bytes give 208. It cannot exceed 65,535, so a structure over 65,527
// bytes is cut.
std::string AsJpeg(const std::string& tiff) {
    const size_t size = std::min<size_t>(tiff.size() + 8, 0xFFFF);
    std::string jpeg = "\xFF\xD8\xFF\xE1";
    jpeg += static_cast<char>(size >> 8);
    jpeg += static_cast<char>(size & 0xFF);
    return jpeg + std::string("Exif\0\0", 6) + tiff.substr(0, size - 8) + "\xFF\xD9";
}

constexpr uint16_t kShort = 3, kLong = 4, kRational = 5, kAscii = 2, kUndefined = 7, kDouble = 12;
constexpr uint16_t kExifIfd = 0x8769, kGpsIfd = 0x8825, kInteropIfd = 0xA005, kMakerNote = 0x927C;
const Field kMakeCanon = {0x010F, kAscii, 6, 0};  // value placed by the case

struct CraftedCase {
    const char* what;
    std::string tiff;
};

std::vector<CraftedCase> CraftedCases() {
    std::vector<CraftedCase> cases;
    // `t` may be a temporary that Dir and Text returned by reference; its bytes are copied before
    // the statement ends.
    auto add = [&cases](const char* what, const RawTiff& t) { cases.push_back({what, t.bytes}); };

    // The pointer's value 8 is the offset of the directory that holds it, so following it without
    // a check for loops would never end.
    add("EXIF pointer to its own directory", RawTiff(200).Dir(8, {{kExifIfd, kLong, 1, 8}}));
    add("EXIF and interoperability directories pointing at each other",
        RawTiff(300).Dir(8, {{kExifIfd, kLong, 1, 100}}).Dir(100, {{kInteropIfd, kLong, 1, 8}}));
    add("GPS directory pointing back to the first directory",
        RawTiff(300)
            .Dir(8, {{kGpsIfd, kLong, 1, 100}, {kExifIfd, kLong, 1, 100}})
            .Dir(100, {{kExifIfd, kLong, 1, 8}, {kGpsIfd, kLong, 1, 8}}));
    add("thumbnail link to the first directory, which points on",
        RawTiff(400)
            .Dir(8, {{kExifIfd, kLong, 1, 100}, {0x0103, kShort, 1, 6}}, 8)
            .Dir(100, {{kInteropIfd, kLong, 1, 100}}));
    // 65,535 entries would take 786,420 bytes; from offset 10 on, the block has room for four.
    add("entry count 65535 with one entry present", RawTiff(64).Dir(8, {{0x0100, kShort, 1, 5}}, 0, 0xFFFF));
    add("entry count 0 at the very end", RawTiff(10).Dir(8, {}, 0, 0));
    // The first entry would take bytes 10 to 21, but the block ends after byte 15.
    add("directory cut inside its first entry", RawTiff(16).Dir(8, {}, 0, 3));
    // A rational takes 8 bytes, so 0x20000000 of them make 2^32, which is 0 in 32 bits. 0x20000001
    // doubles wrap to 8, a size that would seem to fit the block.
    add("value counts whose byte sizes overflow 32 bits", RawTiff(200).Dir(8, {{0x0100, kLong, 0xFFFFFFFF, 40},
                                                                               {0x011A, kRational, 0x20000000, 40},
                                                                               {0x011B, kDouble, 0x20000001, 40},
                                                                               {0x010E, kAscii, 0x7FFFFFFF, 40},
                                                                               {0x0111, kShort, 0x80000000, 40}}));
    // The block has 120 bytes: a text of 8 at 113 ends one byte past it, and one at 120 starts
    // right at its end. The rational at 0xFFFFFFF8 ends at 2^32, which wraps to 0 and would pass a
    // 32-bit end check.
    add("value offsets before, into, at the end of and after the block",
        RawTiff(120).Dir(8, {{0x010E, kAscii, 8, 0},
                             {0x010F, kAscii, 8, 2},
                             {0x0110, kAscii, 8, 113},
                             {0x0131, kAscii, 8, 120},
                             {0x0132, kAscii, 8, 121},
                             {0x013B, kAscii, 8, 0x7FFFFFFF},
                             {0x8298, kAscii, 8, 0x80000000},
                             {0x011A, kRational, 1, 0xFFFFFFF8},
                             {0x011B, kRational, 1, 0xFFFFFFFF}}));
    // Offset 99 leaves one byte, less than the two of an entry count. 0xFFFFFFFF + 2 wraps to 1 in
    // 32 bits and would seem to lie inside the block.
    add("sub-directory offsets at the limits", RawTiff(100).Dir(8, {{kExifIfd, kLong, 1, 0xFFFFFFFF},
                                                                    {kGpsIfd, kLong, 1, 0x7FFFFFFF},
                                                                    {kInteropIfd, kLong, 1, 0x80000000},
                                                                    {kExifIfd, kLong, 1, 99},
                                                                    {kGpsIfd, kLong, 1, 0},
                                                                    {kExifIfd, kLong, 1, 0xFFFFFFF7}}));
    add("thumbnail link past the end", RawTiff(64).Dir(8, {{0x0100, kShort, 1, 5}}, 0xFFFFFFF0));
    // Ten bytes remain from 1190 on: enough for an entry count, but not for a 12-byte entry after
    // it.
    add("thumbnail link near the end of a long block", RawTiff(1200).Dir(8, {{0x0100, kShort, 1, 5}}, 1190));
    add("thumbnail with a JPEG start but no picture",
        RawTiff(1200)
            .Dir(8, {{0x0100, kShort, 1, 5}}, 100)
            .Dir(100, {{0x0103, kShort, 1, 6}, {0x0201, kLong, 1, 200}, {0x0202, kLong, 1, 900}})
            .Text(200, "\xFF\xD8\xFF\xDB\x00\x43garbage\xFF\xD9"));
    {
        // First directory at 8, EXIF directory at 40, the maker's name at 100 and the maker note
        // at 120. The name has six bytes, too many for the field itself, so the field holds its
        // offset.
        RawTiff t(600);
        t.Dir(8, {{0x010F, kAscii, 6, 100}, {kExifIfd, kLong, 1, 40}})
            .Dir(40, {{kMakerNote, kUndefined, 60, 120}})
            .Text(100, std::string("Canon\0", 6));
        t.U16(120, 0xFFFF);  // maker directory claiming 65535 entries
        add("maker note with an entry count of 65535", t);
    }
    {
        RawTiff t(600);
        t.Dir(8, {{0x010F, kAscii, 6, 100}, {kExifIfd, kLong, 1, 40}})
            .Dir(40, {{kMakerNote, kUndefined, 40, 120}})
            .Text(100, std::string("Canon\0", 6));
        // 0x40000000 shorts are 0x80000000 bytes, one more than a signed 32-bit size can hold. The
        // offset 0x80000000 turns negative when read as signed.
        t.Dir(120, {{0x0001, kShort, 0x40000000, 0xFFFFFFF0},
                    {0x0004, kShort, 30, 0x7FFFFFFF},
                    {0x0006, kAscii, 32, 0x80000000}});
        add("maker note entries with sizes and offsets at the limits", t);
    }
    {
        RawTiff t(600);
        t.Dir(8, {{0x010F, kAscii, 8, 100}, {kExifIfd, kLong, 1, 40}})
            .Dir(40, {{kMakerNote, kUndefined, 30, 120}})
            .Text(100, std::string("OLYMPUS\0", 8));
        // The note is declared 30 bytes long, but its 8-byte header, the count and two entries
        // need 34, so the second entry's offset lies outside it. Three longs at 0xFFFFFFF7 end at
        // 3 when the sum wraps in 32 bits.
        t.Text(120, std::string("OLYMP\0\x01\0", 8))
            .Dir(128, {{0x0200, kLong, 3, 0xFFFFFFF7}, {0x0207, kAscii, 100, 0x7FFFFFFF}});
        add("Olympus maker note falling back outside the block", t);
    }
    {
        RawTiff t(600);
        t.Dir(8, {{0x010F, kAscii, 6, 100}, {0x0110, kAscii, 10, 110}, {kExifIfd, kLong, 1, 40}})
            .Dir(40, {{0x9000, kUndefined, 4, 0x30323230}, {kMakerNote, kUndefined, 19, 140}})
            .Text(100, std::string("NIKON\0", 6))
            .Text(110, std::string("NIKON D70\0", 10));
        add("newer Nikon maker note shorter than its header", t);
    }
    return cases;
}

TEST(HostileCrafted, CraftedStructuresLoadAsJpegAndAsTiff) {
    for (const CraftedCase& c : CraftedCases()) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(LoadAll("x.jpg", AsJpeg(c.tiff)).empty());
        EXPECT_FALSE(LoadAll("x.tif", c.tiff).empty());
        // The same structure in the other byte order's header, read with the wrong order.
        std::string swapped = c.tiff;
        // Only the header changes, so the first directory's offset, stored as 08 00 00 00, now
        // reads as 0x08000000, far past the end.
        swapped.replace(0, 2, "MM");
        EXPECT_FALSE(LoadAll("x.jpg", AsJpeg(swapped)).empty());
        EXPECT_FALSE(LoadAll("x.tif", swapped).empty());
    }
}

TEST(HostileCrafted, BrokenJpegSegmentsLoad) {
    const std::string soi = "\xFF\xD8";
    // Six bytes of prefix, the 8-byte TIFF header and an entry count of 0, with no link after it.
    const std::string exif = std::string("Exif\0\0II*\0\x08\0\0\0\0\0", 16);
    // A segment length counts its own two bytes, so 0 and 1 are impossible and 2 means an empty
    // segment. In the last row the TIFF header lies at byte 12, and 0x7FFFFFF7 + 12 passes the
    // largest signed 32-bit number. Strings with zero bytes are given their length, or they would
    // end at the first one.
    const std::vector<std::pair<const char*, std::string>> files = {
        {"empty", ""},
        {"start of image only", soi},
        {"fill bytes to the end", soi + std::string(5000, '\xFF')},
        {"segment length 0", soi + std::string("\xFF\xE1\x00\x00", 4) + exif},
        {"segment length 1", soi + std::string("\xFF\xE1\x00\x01", 4) + exif},
        {"segment length 2", soi + std::string("\xFF\xE1\x00\x02", 4) + exif},
        {"segment length past the end", soi + "\xFF\xE1\xFF\xFF" + exif},
        {"APP13 length past the end",
         soi + "\xFF\xED\xFF\xFF" + "Photoshop 3.0" + std::string("\0\x1C\x02\x05\xFF\xFF", 6)},
        {"comment length past the end", soi + "\xFF\xFE\xFF\xFFhello"},
        {"length bytes cut off", soi + "\xFF\xE1\x01"},
        {"thirty comment segments", soi +
                                        [] {
                                            std::string s;
                                            for (int i = 0; i < 30; ++i) s += std::string("\xFF\xFE\x00\x03x", 5);
                                            return s;
                                        }()},
        {"EXIF header only", soi + std::string("\xFF\xE1\x00\x08", 4) + "Exif" + std::string(2, '\0')},
        {"EXIF first directory at the largest offset",
         soi + std::string("\xFF\xE1\x00\x10", 4) + std::string("Exif\0\0II*\0\xFF\xFF\xFF\xFF", 14)},
        {"EXIF first directory offset that overflows with its base",
         soi + std::string("\xFF\xE1\x00\x10", 4) + std::string("Exif\0\0II*\0\xF7\xFF\xFF\x7F", 14)},
    };
    for (const auto& [what, bytes] : files) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(LoadAll("x.jpg", bytes).empty());
        EXPECT_FALSE(LoadAll("x.tif", bytes).empty());
    }
}

// Bytes the stores hold for the entries (values, texts and the entries themselves).
int64_t StoredBytes(const TImageInfo& info) {
    int64_t total = 0;
    // Adds up the lengths of the contents, plus a fixed charge for each entry, in 64 bits so that
    // a flood cannot wrap the total.
    for (const TTagEntry& e : info.Tags)
        total += static_cast<int64_t>(kStoredEntryCharge + e.Name.size() + e.Label.size() + e.DecodeList.size() +
                                      e.FormatPattern.size() + e.Text.size() + e.RawBytes.size());
    return total;
}

TEST(HostileCrafted, DecodedMakerSettingsCannotFloodTheStores) {
    // A Canon note of 20,000 custom-function arrays that all point at one value of 129 numbers:
    // each array decodes into 128 settings, which would be 2.5 million entries (gigabytes)
    // for a file of a quarter megabyte.
    constexpr uint32_t kArrays = 20000, kNote = 400, kNumbers = 129;
    RawTiff t(kNote + 2 + 12 * kArrays + 4);
    t.Dir(8, {{0x010F, kAscii, 6, 100}, {kExifIfd, kLong, 1, 40}})
        .Dir(40, {{kMakerNote, kUndefined, 2 + 12 * kArrays + 4, kNote}})
        .Text(100, std::string("Canon\0", 6))
        .Text(110, std::string(kNote - 110, '\x01'));  // 0x0101: custom function 1, setting 1
    // The 129 shorts take bytes 120 to 377, inside the filler that runs from 110 to 399. One value
    // serves all the arrays, which keeps the file small while each array decodes in full.
    std::vector<Field> arrays(kArrays, Field{0x000F, kShort, kNumbers, 120});
    t.Dir(kNote, arrays);

    TimgData data(TBuildMode::RenderAndStore);
    // Loaded as TIFF because its 240,406 bytes would not fit in a JPEG segment; AsJpeg would cut
    // off most of the arrays.
    data.LoadImageBytes("x.tif", t.bytes);
    ASSERT_TRUE(data.ExifInfo);
    const TImageInfo& info = *data.ExifInfo;
    // At 128 settings an array, this takes about eight arrays, so dropping the whole note would
    // not pass.
    EXPECT_GT(info.TagCount(), 1000);                  // the first arrays are decoded and kept
    EXPECT_LT(StoredBytes(info), int64_t{128} << 20);  // 64 MiB of values, 64 MiB of entries
}

}  // namespace
}  // namespace ivel
