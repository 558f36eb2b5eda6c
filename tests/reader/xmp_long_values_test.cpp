// Long plain values taken out of a packet before it is parsed, and only those.
#include "reader/xmp/xmp_long_values.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace ivel {
namespace {

const std::string kLong(kMinTakenOutValue, 'Q');

struct Taken {
    std::string bytes;  // what is left
    std::vector<TLongValue> values;
};

Taken TakeOut(std::string bytes) {
    std::vector<TLongValue> values = TakeOutLongValues(bytes);
    return {bytes, std::move(values)};
}

TEST(TakeOutLongValues, LeavesWhatTheParserMustSeeOrCannotGiveBackAsItIs) {
    const std::string cases[] = {
        "<a>" + kLong + "</a>",                    // element text
        "<a xmlns:b=\"" + kLong + "\"/>",          // a namespace declaration
        "<a xmlns=\"" + kLong + "\"/>",            // the default namespace
        "<!-- <a b=\"" + kLong + "\"/> -->",       // a comment
        "<![CDATA[ <a b=\"" + kLong + "\"/> ]]>",  // a CDATA section
        "<a b=\"" + kLong + "&amp;\"/>",           // a reference to expand
        "<a b=\"" + kLong + "\n\"/>",              // a blank to normalise
        "<a b=\"" + kLong + "\xC3\xA9\"/>",        // not ASCII
        "<a b=\"" + kLong + "\x01\"/>",            // a byte XML refuses
        "<a b=\"" + kLong.substr(1) + "\"/>",      // one byte short of long
        "<a b=\"" + kLong,                         // a quote never closed
    };
    for (const std::string& bytes : cases) {
        const Taken taken = TakeOut(bytes);
        EXPECT_TRUE(taken.values.empty()) << bytes.substr(0, 20);
        EXPECT_EQ(taken.bytes, bytes) << bytes.substr(0, 20);
    }
}

TEST(TakeOutLongValues, TakesEveryLongValueAndPlacesItsTagAndAttribute) {
    const std::string other(kMinTakenOutValue + 5, 'Z');
    const Taken taken = TakeOut("<x:a xmlns:x=\"u\" x:s=\"1\" x:b='" + kLong + "' x:c=\"" + other + "\">" +
                                "<x:d x:e=\"" + kLong + "\"/></x:a>");
    EXPECT_EQ(taken.bytes, "<x:a xmlns:x=\"u\" x:s=\"1\" x:b='' x:c=\"\"><x:d x:e=\"\"/></x:a>");
    ASSERT_EQ(taken.values.size(), 3u);
    const size_t secondTag = taken.bytes.find("<x:d");
    const struct {
        size_t tagAt;
        size_t attribute;
        size_t at;
        const std::string& value;
    } expected[] = {{0, 1, taken.bytes.find("''") + 1, kLong},
                    {0, 2, taken.bytes.find("\"\"") + 1, other},
                    {secondTag, 0, taken.bytes.rfind("\"\"") + 1, kLong}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(taken.values[i].TagAt, expected[i].tagAt) << i;
        EXPECT_EQ(taken.values[i].Attribute, expected[i].attribute) << i;
        EXPECT_EQ(taken.values[i].At, expected[i].at) << i;
        EXPECT_EQ(taken.values[i].Value, expected[i].value) << i;
    }
    // A place in what is left is found again in the bytes as they were.
    EXPECT_EQ(OffsetBefore(taken.values, secondTag), secondTag + kLong.size() + other.size());
}

}  // namespace
}  // namespace ivel
