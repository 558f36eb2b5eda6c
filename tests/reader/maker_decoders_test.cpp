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
    Entries NamedEntries() const {
        Entries out;
        for (const TAddedEntry& e : added) {
            EXPECT_EQ(e.Type, kAscii);
            out.emplace_back(e.Name, e.Value);
        }
        return out;
    }
};

TEST(MakerDecodersText, PiecesKeepTheBlankAfterEachComma) {
    const std::string text = "10, 20, 30";
    EXPECT_EQ(NthField(text, ",", 1), "10");
    EXPECT_EQ(NthField(text, ",", 2), " 20");
    EXPECT_EQ(NthField(text, ",", 3), " 30");
    EXPECT_EQ(NthField(text, ",", 4), "");
    EXPECT_EQ(NthField(text, ",", 0), "10");
    EXPECT_EQ(NthField(text, ",", -3), "10");
    EXPECT_EQ(NthField("a,,b", ",", 3), "b");
    EXPECT_EQ(NthField("a,b,", ",", 3), "");
    EXPECT_EQ(NthField("a, b, c", ", ", 3), "c");
    EXPECT_EQ(NthField("a,b", "", 2), "a,b");
    // The pieces found in one pass are the same, as far as they are kept.
    for (const std::string& array :
         {text, std::string("a,,b"), std::string("a,b,"), std::string(""), std::string(",")}) {
        const ArrayPieces pieces(array);
        for (int n = -3; n <= 6; ++n) EXPECT_EQ(pieces.At(n), NthField(array, ",", n)) << array << " piece " << n;
    }
    std::string many;
    for (int n = 1; n <= 40; ++n) many += std::to_string(n) + ",";
    EXPECT_EQ(ArrayPieces(many).At(33), "33");
    EXPECT_EQ(ArrayPieces(many).At(34), "");  // beyond what the setting tables read
    EXPECT_EQ(CountSeparators(text, ","), 2);
    EXPECT_EQ(CountSeparators(text, ""), 0);
    EXPECT_EQ(CountSeparators("a, b, c", ", "), 2);
    EXPECT_EQ(TextBefore(text, ";"), text);
    EXPECT_EQ(TextAfter(text, ";"), "");
    EXPECT_EQ(TextAfter(text, ""), text);
    EXPECT_EQ(TextAfter(text, ", "), "20, 30");
    EXPECT_EQ(ListField("7, 1, 2", 1, "1:One,2:Two"), "One");
}

TEST(MakerDecodersText, SettingLinesLeaveOutBlankValues) {
    DecoderReader r;
    const auto number = [&](std::string_view text, const char* label, int k) {
        std::string lines;
        AppendNumberSetting(lines, ArrayPieces(text), label, k, r.added);
        return lines;
    };
    const auto listed = [&](std::string_view text, const char* label, int k, std::string_view list) {
        std::string lines;
        AppendListSetting(lines, ArrayPieces(text), label, k, list, r.added);
        return lines;
    };
    const auto custom = [&](const char* label, int setting, std::string_view list) {
        std::string lines;
        AppendCustomFunction(lines, label, setting, list, r.added);
        return lines;
    };
    EXPECT_EQ(number("5, 6", "Six", 2), "\r\nSix =  6");
    EXPECT_EQ(number("5, 6", "Missing", 3), "");
    EXPECT_EQ(number("5, \t ", "Blank", 2), "");
    EXPECT_EQ(listed("5, 6", "Word", 1, "6:six"), "\r\nWord = six");
    EXPECT_EQ(listed("5, 7", "NoItem", 1, "6:six"), "");
    EXPECT_EQ(custom("Fn", 1, "0: Off,1: On"), "\r\nFn =  On");
    EXPECT_EQ(custom("Fn", 9, "0: Off,1: On"), "");
    EXPECT_EQ(r.NamedEntries(), (Entries{{"Six", " 6"}, {"Word", "six"}, {"Fn", " On"}}));

    std::string lines = "before";
    AppendNumberSetting(lines, ArrayPieces("5, 6"), "Five", 1, r.added);
    EXPECT_EQ(lines, "before\r\nFive = 5");
}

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
    EXPECT_TRUE(r.added.empty());
}

TEST(MakerDecodersNikon, LensInformation) {
    DecoderReader r;
    const std::pair<std::string, std::string> cases[] = {
        {"180/10, 700/10, 35/10, 45/10", "18.0-70.0(mm)  F3.5-F4.5"},
        {"24/1, 24/1, 28/10, 28/10", "24.0-24.0(mm)  F2.8-F2.8"},
        {"1/20, 3/20, 0/0, x", "0.1-0.2(mm)  F0.0-F0.0"},  // halves round away from zero
        {"garbage", "0.0-0.0(mm)  F0.0-F0.0"},
        {"", "0.0-0.0(mm)  F0.0-F0.0"},
        {"35/10", "0.0-0.0(mm)  F0.0-F3.5"},  // no separator: the whole text is the last number
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(r(DecodeLensInformation, input), expected) << input;
    // The lens as a line of its own, for a range that says something.
    EXPECT_EQ(r.NamedEntries(),
              (Entries{{"Lens", "18-70mm f/3.5-4.5"}, {"Lens", "24mm f/2.8"}, {"Lens", "0.1-0.2mm"}}));
}

TEST(MakerDecodersCanon, CameraSettingsOfFourNumbers) {
    DecoderReader r;
    EXPECT_EQ(r(DecodeExposureInfo1, "92, 1, 0, 3"),
              "\r\nMacro mode = Macro\r\nSelf Timer =  1\r\nCompression Rate = Basic");
    EXPECT_EQ(r.NamedEntries(),
              (Entries{{"Macro mode", "Macro"}, {"Self Timer", " 1"}, {"Compression Rate", "Basic"}}));
}

// Camera settings with piece P holding 100 + P, except where a test puts a decodable number.
std::string SettingsArray(int count, const std::vector<std::pair<int, int>>& at) {
    std::string text;
    for (int piece = 1; piece <= count; ++piece) {
        int value = 100 + piece;
        for (const auto& [p, v] : at)
            if (p == piece) value = v;
        text += (piece > 1 ? ", " : "") + std::to_string(value);
    }
    return text;
}

TEST(MakerDecodersCanon, CameraSettingsReadTheTabledPieces) {
    DecoderReader r;
    const std::string text = SettingsArray(33, {{2, 2},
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
    EXPECT_EQ(r.added.size(), 22u);
}

TEST(MakerDecodersCanon, CameraSettingsLeaveOutWhatIsMissingOrUnknown) {
    DecoderReader r;
    // 20 numbers: pieces 21 and beyond are missing. Contrast 2 has no item.
    const std::string lines = r(DecodeExposureInfo1, SettingsArray(20, {{8, 0}, {14, 2}}));
    for (const char* absent : {"Exposure Mode", "Long focal", "Short focal", "Focal Units", "Flash Details", "Contrast",
                               "Macro mode", "Saturation"}) {
        EXPECT_EQ(lines.find(std::string("\r\n") + absent + " = "), std::string::npos) << absent;
    }
    EXPECT_EQ(lines, "\r\nSelf Timer =  102\r\nFocus Mode = One-Shot");
    EXPECT_EQ(r.NamedEntries(), (Entries{{"Self Timer", " 102"}, {"Focus Mode", "One-Shot"}}));
}

TEST(MakerDecodersCanon, ShotInformation) {
    DecoderReader r;
    const std::string text = SettingsArray(19, {{8, 4}, {16, 65524}});
    EXPECT_EQ(r(DecodeExposureInfo2, text),
              "\r\nWhite balance = Flourescent"
              "\r\nSequence Number =  109"
              "\r\nOpticalZoom Step =  111"
              "\r\nAF point =  114"
              "\r\nFlash bias = -0.33 EV"
              "\r\nDistance =  119");
    EXPECT_EQ(r.added.size(), 6u);
    DecoderReader shortArray;
    EXPECT_EQ(shortArray(DecodeExposureInfo2, "1, 2, 3"), "");
    EXPECT_TRUE(shortArray.added.empty());
}

TEST(MakerDecodersCanon, CustomFunctions) {
    DecoderReader r;
    // 8 is below 256; the last piece (1025, function 4) is never examined.
    EXPECT_EQ(r(DecodeCustomFunctions, "8, 257, 768, 1025"), "\r\nNoise Reduction =  On\r\nMirror Lockup = Disable");
    EXPECT_EQ(r.NamedEntries(), (Entries{{"Noise Reduction", " On"}, {"Mirror Lockup", "Disable"}}));

    const std::pair<std::string, std::string> cases[] = {
        {"4352, 0", ""},  // function 17
        {"-257, 0", ""},  // negative: function 0 or below
        {"x, 0", ""},     // not an integer
        {"1792, 1794, 1793, 0", "\r\nAEB Sequence = 0\r\nAEB Sequence =  -"},
        {"3841, 3585, 0", "\r\nShutter Release w/o CF Card = Disable\r\nSuperimposed Display =  Off"},
        {"1536, 1537, 0", "\r\nAV Shutter Speed = Automatic\r\nAV Shutter Speed =  1/200 (fixed)"},
        {"256", ""},  // no comma: nothing examined
        {"", ""},
    };
    for (const auto& [input, expected] : cases) {
        DecoderReader each;
        EXPECT_EQ(each(DecodeCustomFunctions, input), expected) << input;
    }
}

TEST(MakerDecodersCanon, CustomFunctionsLookNoFurtherThanAnArrayReaches) {
    // A rendered array holds at most 128 numbers; a damaged value's text may be far longer.
    std::string text;
    for (int i = 0; i < 100000; ++i) text += "257, ";
    DecoderReader r;
    r(DecodeCustomFunctions, text);
    EXPECT_EQ(r.added.size(), 128u);
}

}  // namespace
}  // namespace ivel
