#include "viewer/core/byte_runs.h"

#include <string>

#include <gtest/gtest.h>

namespace ivel {
namespace {

// Every byte that ends a run of printable ASCII, at every place of lines up to three words
// long and from every start, against a byte-by-byte reading.
TEST(ByteRuns, PrintableRunEndsAtTheFirstByteThatIsNot) {
    for (const char stop : {'\0', '\x1F', '\x7F', '\\', '\x80', '\xFF', '\n'}) {
        for (size_t length = 0; length <= 26; ++length) {
            for (size_t place = 0; place <= length; ++place) {  // place == length: no stop byte
                std::string line(length, 'a');
                if (place < length) line[place] = stop;
                for (size_t from = 0; from <= length; ++from) {
                    const size_t expected = from > place ? length : place;
                    size_t byByte = from;
                    while (byByte < length && IsPrintableAscii(static_cast<unsigned char>(line[byByte]))) ++byByte;
                    ASSERT_EQ(byByte, expected);
                    EXPECT_EQ(PrintableAsciiRunEnd(line, from), expected)
                        << static_cast<int>(stop) << " at " << place << " of " << length << " from " << from;
                }
            }
        }
    }
    const std::string plain = " ~azAZ09!}{[]=,.<> ~azAZ";
    EXPECT_EQ(PrintableAsciiRunEnd(plain, 0), plain.size());
    EXPECT_EQ(PrintableAsciiRunEnd(plain, 5), plain.size());
    EXPECT_EQ(PrintableAsciiRunEnd(std::string("ab\\cd"), 3), 5u);
}

// The same for the bytes a JSON string must escape; bytes beyond ASCII are plain.
TEST(ByteRuns, JsonPlainRunEndsAtTheFirstByteJsonEscapes) {
    for (const char stop : {'\0', '\x1F', '"', '\\', '\n'}) {
        for (size_t place = 0; place < 19; ++place) {
            std::string line(19, '\xC3');
            line[place] = stop;
            EXPECT_EQ(JsonPlainRunEnd(line, 0), place) << static_cast<int>(stop) << " at " << place;
            EXPECT_EQ(JsonPlainRunEnd(line, place + 1), line.size());
        }
    }
    EXPECT_EQ(JsonPlainRunEnd(std::string(" ~\x7F\x80\xFF az AZ 09 !#$%&'()*+,-./:;<=>?@[]^_`{|}"), 0), 44u);
}

TEST(ByteRuns, SameAsciiPrefixStopsAtADifferenceOrAByteBeyondAscii) {
    for (size_t place = 0; place < 19; ++place) {
        const std::string a(19, 'x');
        std::string b = a;
        b[place] = 'y';
        EXPECT_EQ(SameAsciiPrefix(a, b), place);
        std::string wide = a;
        wide[place] = '\xC3';
        EXPECT_EQ(SameAsciiPrefix(wide, wide), place);  // the same in both, but not ASCII
    }
    EXPECT_EQ(SameAsciiPrefix("Exposure Time", "Exposure Program"), 9u);
    EXPECT_EQ(SameAsciiPrefix("Make", "Make = Canon"), 4u);
    EXPECT_EQ(SameAsciiPrefix("", "a"), 0u);
}

}  // namespace
}  // namespace ivel
