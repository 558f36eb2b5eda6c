// Real packets: every leaf value exiftool lists for a sample file's XMP is in the list, and the
// extended packet of a JPEG written by exiftool is joined from its real APP1 layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "reader/xmp/xmp_jpeg.h"
#include "reader/xmp/xmp_parser.h"
#include "samples.h"
#include "xmp_fixtures.h"

namespace ivel {
namespace {

using namespace fixtures;

const std::string kDataDir = std::string(IVEL_TEST_DATA_DIR) + "/xmp/";

// Binary mode keeps \r and \n bytes as they are stored. A file that cannot be opened is recorded
// as a non-fatal failure and gives an empty string, so the calling test still goes on.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// FILE.values: one value a line, with \\, \r and \n escaped.
std::vector<std::string> ExpectedValues(const std::string& file) {
    std::vector<std::string> values;
    std::istringstream lines(FileBytes(kDataDir + file + ".values"));
    // An empty line stands for an empty expected value, while the newline that ends the last line
    // adds none.
    for (std::string line; std::getline(lines, line);) values.push_back(UnescapedValue(line));
    return values;
}

// exiftool shows XMP dates as EXIF does: "2016-09-13T11:58:16" as "2016:09:13 11:58:16".
std::string ExiftoolDateForm(std::string value) {
    // The size test comes first, so the iterators stay inside a short value.
    const auto digits = [&](size_t from, size_t count) {
        return value.size() >= from + count && std::all_of(value.begin() + static_cast<std::ptrdiff_t>(from),
                                                           value.begin() + static_cast<std::ptrdiff_t>(from + count),
                                                           [](char c) { return c >= '0' && c <= '9'; });
    };
    // "2016-09" is the shortest form taken as a date; "2016" comes back unchanged. Text after the
    // seconds stays: "2016-09-13T11:58:16+02:00" becomes "2016:09:13 11:58:16+02:00".
    if (!digits(0, 4) || value.size() < 7 || value[4] != '-' || !digits(5, 2)) return value;
    value[4] = ':';
    if (value.size() >= 10 && value[7] == '-') value[7] = ':';
    if (value.size() > 10 && value[10] == 'T') value[10] = ' ';
    return value;
}

// The check runs one way: leaves that FILE.values lacks cause no failure, and one leaf can satisfy
// several equal lines.
void ExpectEveryValueListed(const TXmpList& list, const std::string& file) {
    for (const std::string& expected : ExpectedValues(file)) {
        const bool listed = std::any_of(list.Entries.begin(), list.Entries.end(), [&](const TXmpEntry& entry) {
            return entry.Value == expected || ExiftoolDateForm(entry.Value) == expected;
        });
        EXPECT_TRUE(listed) << file << ": no leaf holds \"" << expected.substr(0, 80) << "\"";
    }
}

// The bodies of a JPEG's APP1 segments up to its picture data, with their 1-based positions.
std::vector<std::pair<std::string, int64_t>> App1Bodies(const std::string& jpeg) {
    std::vector<std::pair<std::string, int64_t>> bodies;
    // Steps over the two-byte start-of-image marker, which has no length field.
    size_t pos = 2;
    while (pos + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[pos]) == 0xFF) {
        const auto marker = static_cast<unsigned char>(jpeg[pos + 1]);
        if (marker == 0xDA || marker == 0xD9) break;
        // The length is big-endian and counts its own two bytes but not the marker. Bytes 0x01
        // 0x0A give 266, so the body has 264 bytes and the next segment starts 268 bytes on.
        const size_t length =
            static_cast<unsigned char>(jpeg[pos + 2]) * 256U + static_cast<unsigned char>(jpeg[pos + 3]);
        // A length below 2 would make length - 2 wrap around, and a segment that runs past the end
        // would be cut short, so the walk stops at either.
        if (length < 2 || pos + 2 + length > jpeg.size()) break;
        if (marker == 0xE1) bodies.emplace_back(jpeg.substr(pos + 4, length - 2), static_cast<int64_t>(pos + 1));
        pos += 2 + length;
    }
    return bodies;
}

// APP1 bodies are offered in file order whatever they hold, and the list is read once after the
// last of them.
TXmpList JpegXmp(const std::string& jpeg) {
    TXmpJpegSegments segments;
    for (const auto& [body, position] : App1Bodies(jpeg)) segments.Offer(body, position);
    return segments.Read();
}

// The parameter is the sample's name, to which ".xmp" is added for the packet and ".values" for
// its expected values.
class XmpSamplePackets : public testing::TestWithParam<const char*> {};

TEST_P(XmpSamplePackets, ListEveryValueExiftoolLists) {
    const TXmpList list = ParsedXmp(FileBytes(kDataDir + GetParam() + ".xmp"));
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(list.Reasons.empty()) << list.Reasons.front();
    ExpectEveryValueListed(list, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Samples, XmpSamplePackets,
                         testing::Values("Reagan.jxl", "IMG_1361.dng", "phone-IMG_2927.heic",
                                         "photoshop-8x12-rgb24-all-metadata.png"));

TEST(XmpSamplePackets, KeysOfARealPacket) {
    const TXmpList list = ParsedXmp(FileBytes(kDataDir + "Reagan.jxl.xmp"));
    const XmpPairs pairs = PairsOf(list);
    // In the keys, brackets hold an item number or a language and a slash leads to a structure's
    // field. The order of the pairs is not checked.
    for (const auto& expected :
         XmpPairs{{"photoshop:SupplementalCategories[2]", "navyvisualnews@navy.mil"},
                  {"xmpMM:DerivedFrom/stRef:instanceID", "uuid:ec11a6b0-cc13-11d8-9c21-fa22e28297f6"},
                  {"xmpMM:History[1]/stEvt:changed", "/"},
                  {"dc:title[x-default]", "040621-N-6536T-062"},
                  {"dc:subject[10]", "underway"}}) {
        EXPECT_NE(std::find(pairs.begin(), pairs.end(), expected), pairs.end()) << expected.first;
    }
}

TEST(XmpJpegFiles, TheExtendedPacketOfARealFileIsJoined) {
    const TXmpList list = JpegXmp(FileBytes(kDataDir + "extended.jpg"));
    EXPECT_TRUE(list.Reasons.empty()) << list.Reasons.front();
    ExpectEveryValueListed(list, "extended.jpg");
    // The extended packet's leaves follow the standard packet's.
    ASSERT_FALSE(list.Entries.empty());
    EXPECT_EQ(list.Entries.back().Key, "xmp:Label");
    // A segment's two-byte length ends at 65535, so a value this long must have been joined from
    // more than one segment.
    EXPECT_GT(list.Entries.back().Value.size(), 65536U);
}

TEST(XmpJpegFiles, ThePacketOfACameraJpegEditedLater) {
    SKIP_WITHOUT_SAMPLES();
    const TXmpList list = JpegXmp(FileBytes(std::string(IVEL_SAMPLES_DIR) + "/cameras/Pentax_K10D.jpg"));
    EXPECT_TRUE(list.Reasons.empty()) << list.Reasons.front();
    const XmpPairs pairs = PairsOf(list);
    // Values stay as the packet has them: the space at the end is kept, 110/10 is not reduced to
    // 11, and an empty value still has its entry.
    for (const auto& expected : XmpPairs{{"tiff:Make", "PENTAX Corporation "},
                                         {"tiff:BitsPerSample[3]", "8"},
                                         {"exif:FNumber", "110/10"},
                                         {"xmp:CreatorTool", "Adobe Photoshop Elements 5.0 Windows"},
                                         {"photoshop:History", ""}}) {
        EXPECT_NE(std::find(pairs.begin(), pairs.end(), expected), pairs.end()) << expected.first;
    }
}

}  // namespace
}  // namespace ivel
