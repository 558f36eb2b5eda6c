/*
 * Checks the listing of IPTC data sets found in an APP13 section: which bytes the scan accepts as
 * a start, how each data set is turned into a label and value, and what damaged input yields. The
 * helpers build a section from the inside out, data sets first and then the wrapper around them,
 * and turn the listed pairs into plain lines that can be compared. Most cases go through List; the
 * ReadDataSet tests step through the bytes with a position of their own, and the last test reads a
 * real image when samples are present.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "reader/img_data.h"
#include "reader/iptc/iptc.h"
#include "samples.h"

namespace ivel {
namespace {

using Lines = std::vector<std::string>;

// A data set is a five-byte header (marker 0x1C, record, number, two length bytes with the high
// one first) and then the value. declaredLength is written without regard to value.size(), so a
// case can announce more than it delivers: 0x8000 gives the bytes 80 00 in front of a nine-byte
// value.
std::string DataSet(int record, int number, const std::string& value, size_t declaredLength) {
    std::string out = "\x1C";
    out += static_cast<char>(record);
    out += static_cast<char>(number);
    out += static_cast<char>((declaredLength >> 8) & 0xFF);
    out += static_cast<char>(declaredLength & 0xFF);
    return out + value;
}

std::string DataSet(int record, int number, const std::string& value) {
    return DataSet(record, number, value, value.size());
}

// An APP13 section as the section scan keeps it: two length bytes, the signature, one
// resource block header, then the data sets.
std::string Section(const std::string& dataSets) {
    // The explicit lengths 14 and 8 keep the NUL bytes inside these literals; built from the bare
    // literal, a string would end at the first NUL.
    const std::string body =
        std::string("Photoshop 3.0\0", 14) + "8BIM" + std::string("\x04\x04\0\0\0\0\0\0", 8) + dataSets;
    // The length counts its own two bytes. With no data sets the body is 14 + 4 + 8 = 26 bytes and
    // the size 28, so the second length byte is itself 0x1C; 'P' follows it, not record 2 or 8.
    const size_t size = body.size() + 2;
    std::string out;
    out += static_cast<char>((size >> 8) & 0xFF);
    out += static_cast<char>(size & 0xFF);
    return out + body;
}

// The pairs as "label = value" lines, as the viewer's list shows them.
Lines LinesOf(const std::vector<TDataSetPair>& pairs) {
    Lines lines;
    for (const TDataSetPair& pair : pairs) lines.push_back(std::string(pair.Label) + " = " + pair.Value);
    return lines;
}

// Builds a fresh object for each call, so no result can depend on an earlier listing.
Lines List(const std::string& sectionData) { return LinesOf(TIPTCdata(nullptr).ListDataSets(sectionData)); }

struct IptcCase {
    const char* what;
    std::string sectionData;
    Lines expected;
};

class IptcListDataSets : public testing::TestWithParam<IptcCase> {};

// The case's text is added to the failure message, since the generated test names carry only an
// index.
TEST_P(IptcListDataSets, GivesOneLinePerReportedDataSet) {
    EXPECT_EQ(List(GetParam().sectionData), GetParam().expected) << GetParam().what;
}

// In the cases with trailing bytes, the first extra byte sits where the next marker would be and
// is stepped over. So 00 02 19 00 09 'k' 'w' reads as record 2, number 25, length 9, and the value
// is the two bytes left. With 00 02 19 only two bytes remain after the step, too few for the
// four-byte rest of a header.
const IptcCase kCases[] = {
    {"record version left out, repeated keywords kept in data order",
     Section(DataSet(2, 0, std::string("\0\x02", 2)) + DataSet(2, 5, "Title") + DataSet(2, 25, "first") +
             DataSet(2, 25, "second") + DataSet(2, 120, "A caption")),
     {"Object name = Title", "Keywords = first", "Keywords = second", "Image caption = A caption"}},
    {"envelope record before and between is stepped over",
     Section(DataSet(1, 90, "\x1B%G") + DataSet(2, 90, "Kingston") + DataSet(1, 20, "xyz") + DataSet(2, 95, "Ont")),
     {"City = Kingston", "Province/State = Ont"}},
    {"record 2 and 8 without a row become Custom_ entries",
     Section(DataSet(2, 200, "odd") + DataSet(8, 10, "sub") + DataSet(8, 20, "other")),
     {"Custom_200 = odd", "Subfile = sub", "Custom_20 = other"}},
    {"line breaks and NUL bytes passed on unchanged",
     Section(DataSet(2, 120, std::string("two\r\nlines\0end", 14))),
     {std::string("Image caption = two\r\nlines\0end", 30)}},
    {"only the signature", Section(""), {}},
    {"length running past the end takes the bytes that are there",
     Section(DataSet(2, 5, "Title") + DataSet(2, 116, "(c) short", 0x8000)),
     {"Object name = Title", "Copyright Notice = (c) short"}},
    {"byte between data sets is not examined",
     Section(DataSet(2, 5, "A") + "?" + DataSet(2, 90, "B").substr(1)),
     {"Object name = A", "City = B"}},
    {"trailing bytes read while four remain; other records give nothing",
     Section(DataSet(2, 5, "A") + std::string("\0\x07\x01\0\0x", 6)),
     {"Object name = A"}},
    {"trailing bytes of record 2 give an entry from what is there",
     Section(DataSet(2, 5, "A") + std::string("\0\x02\x19\0\x09kw", 7)),
     {"Object name = A", "Keywords = kw"}},
    {"fewer than four bytes after the last data set are ignored",
     Section(DataSet(2, 5, "A") + std::string("\0\x02\x19", 3)),
     {"Object name = A"}},
};

INSTANTIATE_TEST_SUITE_P(Iptc, IptcListDataSets, testing::ValuesIn(kCases));

TEST(IptcScanStart, WithoutSignatureStartsAtByteTwelve) {
    // A data set wholly before byte 12 is not seen; the scan finds the one after it.
    const std::string early = DataSet(2, 5, "early");  // bytes 2..11
    const std::string data = std::string("\0\0", 2) + early + DataSet(2, 90, "late");
    EXPECT_EQ(List(data), Lines{"City = late"});
    // Here the marker is at byte 4 and the data set covers bytes 4 to 14. A scan from byte 12
    // meets only the end of its value and no marker, so the list is empty.
    EXPECT_EQ(List(std::string("\0\0", 2) + "ab" + DataSet(2, 90, "from 4")), Lines{});
    // Eight plus four filler bytes put the marker exactly at byte 12, the first position looked
    // at.
    EXPECT_EQ(List(std::string(8, 'x') + "    " + DataSet(8, 10, "s")), Lines{"Subfile = s"});
}

TEST(IptcScanStart, ShortOrMarkerlessSectionsGiveNothing) {
    const std::string signatureOnly = std::string("\0\x10", 2) + "Photoshop 3.0";
    const std::vector<std::string> inputs = {
        "",
        std::string("\0\x02", 2),
        signatureOnly,
        signatureOnly + "\x1C",                 // marker in the last byte
        signatureOnly + "\x1C\x03\x05\0\x01x",  // marker not followed by 2 or 8
        signatureOnly + "\x1C\x02\x05",         // too short for a data-set header
        std::string(12, '\x1C'),
    };
    // PrintToString shows NUL and control bytes as escapes, which tells apart inputs that would
    // look alike when printed raw.
    for (const std::string& input : inputs) EXPECT_EQ(List(input), Lines{}) << testing::PrintToString(input);
}

TEST(IptcScanStart, FirstSignatureWins) {
    // If the last signature were used, nothing would be left to scan after it and the list would
    // come out empty.
    const std::string data = std::string("\0\0", 2) + "Photoshop 3.0" + DataSet(2, 5, "one") + "Photoshop 3.0";
    EXPECT_EQ(List(data), Lines{"Object name = one"});
}

TEST(IptcReadDataSet, MovesPastDataAndTheByteAfterIt) {
    const TIPTCdata iptc(nullptr);
    // ReadDataSet starts at the record byte, behind the marker, so substr(1) drops the marker of
    // each data set. The marker between the two is put back by hand as the byte that gets skipped.
    const std::string data = DataSet(2, 25, "abc").substr(1) + "\x1C" + DataSet(1, 5, "x").substr(1);
    size_t pos = 0;
    TTagEntry entry;
    ASSERT_TRUE(iptc.ReadDataSet(data, pos, entry));
    // Four header bytes and three of value fill positions 0 to 6; the marker at 7 is skipped too,
    // which leaves 8, the next record byte.
    EXPECT_EQ(pos, 8u);
    EXPECT_EQ(entry.Record, 2);
    EXPECT_EQ(entry.Tag, 25);
    EXPECT_EQ(entry.Name, "Keywords");
    EXPECT_EQ(entry.Text, "abc");
    // Record 1 gives no entry, but the position still moves on, and the entry filled by the
    // previous call is cleared. A caller can therefore keep looping after a false result.
    EXPECT_FALSE(iptc.ReadDataSet(data, pos, entry));
    EXPECT_TRUE(entry.Name.empty());
    // The skip past the following byte happens even at the end: the data is 13 bytes long and the
    // position becomes 14. What remains can't be found as size() - pos from here on, because the
    // unsigned difference would wrap.
    EXPECT_EQ(pos, data.size() + 1);
    EXPECT_FALSE(iptc.ReadDataSet(data, pos, entry));  // nothing left: no read outside the data
}

TEST(IptcReadDataSet, CustomEntryCarriesRecordAndNumber) {
    const std::string data = DataSet(8, 7, "v").substr(1);
    size_t pos = 0;
    TTagEntry entry;
    ASSERT_TRUE(TIPTCdata(nullptr).ReadDataSet(data, pos, entry));
    EXPECT_EQ(entry.Name, "Custom_7");
    EXPECT_EQ(entry.Label, "Custom_7");
    EXPECT_EQ(entry.Record, 8);
    EXPECT_EQ(entry.Tag, 7);
}

TEST(IptcTagTable, RowsAreUniqueAndInRecordsTwoAndEight) {
    const auto table = IptcTagTable();
    ASSERT_EQ(table.size(), kIptcTagRows);
    std::set<std::pair<int, int>> seen;
    for (const TTagTableRow& row : table) {
        EXPECT_TRUE(row.Record == 2 || row.Record == 8) << row.Name;
        // insert reports false in second when the pair is already in the set, so a repeated record
        // and number fails here under the row's name.
        EXPECT_TRUE(seen.insert({row.Record, row.Tag}).second) << row.Name;
        EXPECT_FALSE(row.Label.empty()) << row.Name;
    }
    EXPECT_EQ(table.front().Name, "SKIP");
    EXPECT_EQ(table.back().Label, "Subfile");
}

TEST(IptcSample, ListsEveryDataSetOfTheApp13Section) {
    SKIP_WITHOUT_SAMPLES();
    TimgData data(TBuildMode::RenderAndStore);
    ASSERT_TRUE(data.LoadImageFile(IVEL_SAMPLES_DIR "/makernotes/IPTC.jpg"));
    // Both assertions must come before the listing, which dereferences the segment and the info
    // object.
    ASSERT_TRUE(data.IptcSegment);
    ASSERT_NE(data.IptcInfo, nullptr);
    const Lines lines = LinesOf(data.IptcInfo->ListDataSets(*data.IptcSegment));
    const Lines expected = {
        "Image caption = A witty caption",
        "Image caption writer = I wrote it",
        "Image headline = No headline",
        "Special Instructions = What instructions",
        "ByLine = Phil Harvey",
        "ByLine Title = My Position",
        "Image credit = My Credit",
        "Object name = Test IPTC picture",
        "Date created = 20040226",
        "City = Kingston",
        "Province/State = Ont",
        "Country/Primary Location Name = Canada",
        "Original Transmission Reference = What is a transmission reference",
        "Category = 1",
        "Supplemental category = amazing",
        "Supplemental category = image",
        "Supplemental category = utilities",
        "Keywords = ExifTool",
        "Keywords = Test",
        "Copyright Notice = Copyright 2004 Phil Harvey",
        "Urgency = 8",
        "Source = I'm the source",
        "Keywords = IPTC",
    };
    // After the last data set the next resource block is read as data sets too; its record
    // byte is neither 2 nor 8, and its length runs past the section, so nothing follows.
    EXPECT_EQ(lines, expected);
    // Listing again must give the same lines: a call may leave nothing behind that changes the
    // next one.
    EXPECT_EQ(LinesOf(data.IptcInfo->ListDataSets(*data.IptcSegment)), lines);
}

}  // namespace
}  // namespace ivel
