// The Nikon and Canon maker decoders and the piece-picking text routines under them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "reader/makers/maker_decoders.h"
#include "reader/makers/setting_text.h"
#include "decoder_call.h"

namespace ivel {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// The entries the decoders add, as label and value.
struct DecoderReader : DecoderCall {
    // Turns what the decoders put into the inherited list into pairs that compare easily, checking
    // on the way that each entry is text. The list keeps growing while one reader is used for
    // several calls, so the result covers all of them in order.
    Entries NamedEntries() const {
        Entries out;
        for (const TAddedEntry& e : added) {
            EXPECT_EQ(e.Type, kAscii);
            out.emplace_back(e.Name, e.Value);
        }
        return out;
    }
};

// Places count from 1, and a place below 1 gives the first number. The byte order of the array
// must make no difference to the text.
TEST(MakerDecodersText, PiecesAreTheNumbersAsTheArrayShowsThem) {
    for (const ByteOrder order : {ByteOrder::LittleEndian, ByteOrder::BigEndian}) {
        const TestValue array = Numbers(kShort, {10, 20, 65535}, order);
        const ArrayPieces pieces(ValueOf(array));
        EXPECT_EQ(pieces.At(1), "10");
        EXPECT_EQ(pieces.At(2), " 20");  // after the blank that follows a comma
        EXPECT_EQ(pieces.At(3), " 65535");
        EXPECT_EQ(pieces.At(4), "");
        EXPECT_EQ(pieces.At(0), "10");
        EXPECT_EQ(pieces.At(-3), "10");
    }
    // The same bits in an unsigned array would read 65531.
    EXPECT_EQ(ArrayPieces(ValueOf(Numbers(kSShort, {1, -5}))).At(2), " -5");
    // Bytes that end inside a number hold only the numbers before it.
    TestValue cut = Numbers(kShort, {7, 8});
    // Three of the four bytes remain: 7 is whole and 8 has lost half of itself.
    cut.Bytes.pop_back();
    EXPECT_EQ(ArrayPieces(ValueOf(cut)).At(1), "7");
    EXPECT_EQ(ArrayPieces(ValueOf(cut)).At(2), "");
    // A value that is no integer array has no numbers.
    EXPECT_EQ(ArrayPieces(ValueOf(Rationals({{1, 2}}))).At(1), "");
    EXPECT_EQ(ArrayPieces(ValueOf(Undefined("12"))).At(1), "");
    // Forty numbers, more than the 33 that ArrayPieces gives out, to show where it stops.
    TestValue many = Numbers(kShort, {});
    for (int n = 1; n <= 40; ++n) many.Bytes += NumberBytes(n, 2, ByteOrder::LittleEndian);
    EXPECT_EQ(ArrayPieces(ValueOf(many)).At(33), " 33");
    EXPECT_EQ(ArrayPieces(ValueOf(many)).At(34), "");  // beyond what the setting tables read
}

// The three routines under test do two things at once: they append "\r\nLabel = value" to the text
// and add an entry to the list. A blank value must suppress both, or text and list would disagree.
TEST(MakerDecodersText, SettingLinesLeaveOutBlankValues) {
    DecoderReader r;
    const auto number = [&](const TestValue& array, const char* label, int k) {
        std::string lines;
        AppendNumberSetting(lines, ArrayPieces(ValueOf(array)), label, k, r.added);
        return lines;
    };
    // The place is counted differently here than for a number setting: with {5, 6}, place 1 picks
    // the 6, which AppendNumberSetting reaches with place 2.
    const auto listed = [&](const TestValue& array, const char* label, int k, std::string_view list) {
        std::string lines;
        AppendListSetting(lines, ArrayPieces(ValueOf(array)), label, k, list, r.added);
        return lines;
    };
    // Takes the setting itself instead of an array. The blank after the colon in the list stays
    // part of the value, hence the two blanks in "Fn =  On".
    const auto custom = [&](const char* label, int setting, std::string_view list) {
        std::string lines;
        AppendCustomFunction(lines, label, setting, list, r.added);
        return lines;
    };
    EXPECT_EQ(number(Numbers(kShort, {5, 6}), "Six", 2), "\r\nSix =  6");
    EXPECT_EQ(number(Numbers(kShort, {5, 6}), "Missing", 3), "");
    EXPECT_EQ(number(Rationals({{5, 1}, {6, 1}}), "NoNumber", 2), "");
    EXPECT_EQ(listed(Numbers(kShort, {5, 6}), "Word", 1, "6:six"), "\r\nWord = six");
    EXPECT_EQ(listed(Numbers(kShort, {5, 7}), "NoItem", 1, "6:six"), "");
    EXPECT_EQ(custom("Fn", 1, "0: Off,1: On"), "\r\nFn =  On");
    EXPECT_EQ(custom("Fn", 9, "0: Off,1: On"), "");
    // Three entries for seven calls: those that returned no text added nothing.
    EXPECT_EQ(r.NamedEntries(), (Entries{{"Six", " 6"}, {"Word", "six"}, {"Fn", " On"}}));

    // The routines add to the text they are given and do not replace it, which lets a decoder
    // build up its result line by line.
    std::string lines = "before";
    AppendNumberSetting(lines, ArrayPieces(ValueOf(Numbers(kShort, {5, 6}))), "Five", 1, r.added);
    EXPECT_EQ(lines, "before\r\nFive = 5");
}

// The values arrive in quotation marks, which are taken off even if the closing one is absent.
// Blanks that pad a known mode do no harm, but case counts: "mode1" is passed through as it is.
TEST(MakerDecodersNikon, ColorMode) {
    DecoderReader r;
    const std::pair<std::string, std::string> cases[] = {
        {"\"MODE1\"", "Mode1 (sRGB)"},
        {"\"MODE2   \"", "Mode 2 (Adobe RGB)"},
        {"\"MODE3\"", "Mode 3 (sRGB): higher saturation"},
        {"\"MODEX\"", "MODEX"},
        {"\"mode1\"", "mode1"},
        {"\"MOD", "MOD"},
        {"\"", ""},
        {"", ""},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(r(DecodeColorMode, input), expected) << input;
    // Unlike the other decoders tested here, this one only returns text.
    EXPECT_TRUE(r.added.empty());
}

// The four fractions are the short and long focal lengths and the lens opening at each. They are
// shown with one decimal, so 1/20 = 0.05 becomes 0.1, and a fraction of 0/0 counts as 0.0.
TEST(MakerDecodersNikon, LensInformation) {
    DecoderReader r;
    TestValue shortBytes = Rationals({{180, 10}, {700, 10}, {35, 10}, {45, 10}});
    // A fraction takes eight bytes, so 28 of the 32 bytes hold three whole ones and half of the
    // fourth. The third, 35/10, then lands in the last position and the one before it shows 0.0.
    shortBytes.Bytes.resize(28);  // the last fraction cut: three are read
    const std::pair<TestValue, std::string> cases[] = {
        {Rationals({{180, 10}, {700, 10}, {35, 10}, {45, 10}}), "18.0-70.0(mm)  F3.5-F4.5"},
        {Rationals({{24, 1}, {24, 1}, {28, 10}, {28, 10}}, kRational, ByteOrder::BigEndian),
         "24.0-24.0(mm)  F2.8-F2.8"},
        {Rationals({{1, 20}, {3, 20}, {0, 0}, {0, 0}}), "0.1-0.2(mm)  F0.0-F0.0"},  // halves round away from zero
        {Numbers(kShort, {18, 70, 35, 45}), "0.0-0.0(mm)  F0.0-F0.0"},              // integers are no fractions
        {Rationals({}), "0.0-0.0(mm)  F0.0-F0.0"},
        {Rationals({{35, 10}}), "0.0-0.0(mm)  F0.0-F3.5"},  // a lone number is the last
        {shortBytes, "18.0-70.0(mm)  F0.0-F3.5"},
        {Rationals({{180, 10}, {700, 10}, {35, 10}, {45, 10}, {1, 1}}), "18.0-70.0(mm)  F3.5-F0.0"},
        // Parts of ten digits: the last fraction is read whole, as long as its text is.
        {Rationals(
             {{1800000000, 100000000}, {3500000000u, 50000000}, {3500000000u, 1000000000}, {2700000000u, 600000000}}),
         "18.0-70.0(mm)  F3.5-F4.5"},
    };
    // One reader serves all nine cases, but only six entries follow: the integers, the empty value
    // and the lone number leave both focal lengths at zero. An opening that starts with 0.0 is
    // left out of the entry, as in "18-70mm" for the cut value.
    for (const auto& [input, expected] : cases) EXPECT_EQ(r(DecodeLensInformation, input), expected) << expected;
    // The lens as a line of its own, for a range that says something.
    EXPECT_EQ(r.NamedEntries(), (Entries{{"Lens", "18-70mm f/3.5-4.5"},
                                         {"Lens", "24mm f/2.8"},
                                         {"Lens", "0.1-0.2mm"},
                                         {"Lens", "18-70mm"},
                                         {"Lens", "18-70mm f/3.5"},
                                         {"Lens", "18-70mm f/3.5-4.5"}}));
}

// An array of four numbers is enough for the first settings; those at later places add no line.
// The last number, 3, is the one that gives Basic.
TEST(MakerDecodersCanon, CameraSettingsOfFourNumbers) {
    DecoderReader r;
    EXPECT_EQ(r(DecodeExposureInfo1, Numbers(kShort, {92, 1, 0, 3})),
              "\r\nMacro mode = Macro\r\nSelf Timer =  1\r\nCompression Rate = Basic");
    EXPECT_EQ(r.NamedEntries(),
              (Entries{{"Macro mode", "Macro"}, {"Self Timer", " 1"}, {"Compression Rate", "Basic"}}));
}

// Camera settings (SHORT numbers) with number P holding 100 + P, except where a test puts a
// decodable number.
TestValue SettingsArray(int count, const std::vector<std::pair<int, int>>& at) {
    TestValue array = Numbers(kShort, {});
    for (int piece = 1; piece <= count; ++piece) {
        // The fillers match no item in the setting lists, so a list setting stays silent unless a
        // test gives it a number. A number setting shows the filler, which reveals its place:
        // "Long focal =  124" comes from place 24.
        int value = 100 + piece;
        for (const auto& [p, v] : at)
            if (p == piece) value = v;
        array.Bytes += NumberBytes(value, 2, ByteOrder::LittleEndian);
    }
    return array;
}

TEST(MakerDecodersCanon, CameraSettingsReadTheTabledPieces) {
    DecoderReader r;
    // 65535 is how -1 looks in an unsigned SHORT, and it picks Low. The lens ID 123 is shown as a
    // number because it names no lens. The range is 125 / 126 to 124 / 126 mm, and as both ends
    // round to 1 the lens becomes "1mm".
    const TestValue text = SettingsArray(33, {{2, 2},
                                              {4, 5},
                                              {5, 16},
                                              {6, 1},
                                              {8, 2},
                                              {11, 6},
                                              {12, 10},
                                              {14, 65535},
                                              {15, 0},
                                              {16, 1},
                                              {17, 15},
                                              {18, 0},
                                              {20, 1},
                                              {21, 65535},
                                              {33, 0}});
    EXPECT_EQ(r(DecodeExposureInfo1, text),
              "\r\nMacro mode = Normal"
              "\r\nSelf Timer =  2"
              "\r\nCompression Rate = SuperFine"
              "\r\nFlash Mode = External flash"
              "\r\nDrive Mode = Continuous"
              "\r\nFocus Mode = AI Focus"
              "\r\nImage Size = 1.5 MPixel"
              "\r\nEasy Shoot = Macro/Close-Up"
              "\r\nContrast = Low"
              "\r\nSaturation = Normal"
              "\r\nSharpness = High"
              "\r\nCCD ISO = auto"
              "\r\nMetering Mode = Normal"
              "\r\nAF Point = High"
              "\r\nExposure Mode = Low"
              "\r\nLong focal =  124"
              "\r\nShort focal =  125"
              "\r\nFocal Units =  126"
              "\r\nFlash Details =  129"
              "\r\nFocus Mode = Normal"
              "\r\nLens ID = 123"
              "\r\nLens = 1mm");
    // As many entries as lines. Focus Mode occurs twice among them, so a label alone does not
    // identify an entry.
    EXPECT_EQ(r.added.size(), 22u);
}

TEST(MakerDecodersCanon, CameraSettingsLeaveOutWhatIsMissingOrUnknown) {
    DecoderReader r;
    // 20 numbers: pieces 21 and beyond are missing. Contrast 2 has no item.
    const std::string lines = r(DecodeExposureInfo1, SettingsArray(20, {{8, 0}, {14, 2}}));
    // Some of these are past the end of the array, such as Exposure Mode at place 21. Others are
    // there but hold a filler without an item, such as 102 for Macro mode and 115 for Saturation.
    for (const char* absent : {"Exposure Mode", "Long focal", "Short focal", "Focal Units", "Flash Details", "Contrast",
                               "Macro mode", "Saturation"}) {
        // The line break and the equals sign around the label keep it from matching inside another
        // line.
        EXPECT_EQ(lines.find(std::string("\r\n") + absent + " = "), std::string::npos) << absent;
    }
    EXPECT_EQ(lines, "\r\nSelf Timer =  102\r\nFocus Mode = One-Shot");
    EXPECT_EQ(r.NamedEntries(), (Entries{{"Self Timer", " 102"}, {"Focus Mode", "One-Shot"}}));
}

TEST(MakerDecodersCanon, ShotInformation) {
    DecoderReader r;
    // 65524 is 65536 - 12, a SHORT holding -12, and stands for a flash bias of -0.33 EV. The 4 at
    // place 8 chooses the white balance; the other lines show fillers, such as 109 from place 9.
    const TestValue text = SettingsArray(19, {{8, 4}, {16, 65524}});
    EXPECT_EQ(r(DecodeExposureInfo2, text),
              "\r\nWhite balance = Flourescent"
              "\r\nSequence Number =  109"
              "\r\nOpticalZoom Step =  111"
              "\r\nAF point =  114"
              "\r\nFlash bias = -0.33 EV"
              "\r\nDistance =  119");
    EXPECT_EQ(r.added.size(), 6u);
    // A new reader, since the first already holds six entries and the list could not be found
    // empty.
    DecoderReader shortArray;
    EXPECT_EQ(shortArray(DecodeExposureInfo2, Numbers(kShort, {1, 2, 3})), "");
    EXPECT_TRUE(shortArray.added.empty());
}

// Each number holds a function in its high byte and that function's setting in the low one. 257 is
// 1 * 256 + 1, function 1 with setting 1, or Noise Reduction on; 768 is function 3 with setting 0;
// 1025 is function 4 with setting 1.
TEST(MakerDecodersCanon, CustomFunctions) {
    DecoderReader r;
    // 8, the array's length in bytes, is below 256; the last number is a function like the others.
    EXPECT_EQ(r(DecodeCustomFunctions, Numbers(kShort, {8, 257, 768, 1025})),
              "\r\nNoise Reduction =  On\r\nMirror Lockup = Disable\r\nExposure Level = 1/3 stop");
    EXPECT_EQ(r.NamedEntries(),
              (Entries{{"Noise Reduction", " On"}, {"Mirror Lockup", "Disable"}, {"Exposure Level", "1/3 stop"}}));

    // A zero in these arrays is function 0 and gives no line. 4294967041 is 2^32 - 255 and would
    // be negative in 32 signed bits. In the big-endian case 3841 is 15 * 256 + 1 and 3585 is 14 *
    // 256 + 1, so the lines follow the order of the array and not that of the functions.
    const std::pair<TestValue, std::string> cases[] = {
        {Numbers(kShort, {4352, 0}), ""},        // function 17
        {Numbers(kSShort, {-257, 0}), ""},       // negative: function 0 or below
        {Numbers(kLong, {4294967041u, 0}), ""},  // past 32 signed bits
        {Rationals({{257, 1}, {0, 1}}), ""},     // not integers
        {Numbers(kShort, {1792, 1794, 1793, 0}), "\r\nAEB Sequence = 0\r\nAEB Sequence =  -"},
        {Numbers(kShort, {3841, 3585, 0}, ByteOrder::BigEndian),
         "\r\nShutter Release w/o CF Card = Disable\r\nSuperimposed Display =  Off"},
        {Numbers(kShort, {1536, 1537, 0}), "\r\nAV Shutter Speed = Automatic\r\nAV Shutter Speed =  1/200 (fixed)"},
        {Numbers(kShort, {256}), "\r\nNoise Reduction =  Off"},     // one number, examined too
        {Numbers(kShort, {4, 769}), "\r\nMirror Lockup = Enable"},  // one function, the last number
        {Numbers(kShort, {}), ""},
    };
    for (const auto& [input, expected] : cases) {
        // A reader for each case keeps the entries of one array from piling up on those of
        // another.
        DecoderReader each;
        EXPECT_EQ(each(DecodeCustomFunctions, input), expected) << expected;
    }
}

TEST(MakerDecodersCanon, CustomFunctionsLookNoFurtherThanAnArrayShows) {
    // An array's text shows at most 128 numbers, and the decoder examines no more of a damaged
    // value's many.
    TestValue array = Numbers(kShort, {});
    // 257 is a known function with a known setting, so each number examined adds one entry, and
    // the size of the list tells how many were examined.
    for (int i = 0; i < 100000; ++i) array.Bytes += NumberBytes(257, 2, ByteOrder::LittleEndian);
    DecoderReader r;
    r(DecodeCustomFunctions, array);
    EXPECT_EQ(r.added.size(), 128u);
}

}  // namespace
}  // namespace ivel
