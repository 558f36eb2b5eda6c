// Hostile XMP packets: entities are never expanded or loaded, and every budget ends the packet
// with a reason while what was read before the stop stays listed.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "reader/xmp/xmp_parser.h"
#include "xmp_fixtures.h"

namespace ivel {
namespace {

using namespace fixtures;

// A packet that must yield no property at all, and the words its single reason must end with.
// Cases that keep some leaves use CutCase instead.
struct RefusedCase {
    const char* what;
    std::string packet;
    const char* reason;  // the end of the one reason given
};

// Names the case in googletest's output in place of a dump of the packet.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.what; }

class XmpRefusedPackets : public testing::TestWithParam<RefusedCase> {};

TEST_P(XmpRefusedPackets, ListNothingAndSayWhy) {
    const TXmpList list = ParsedXmp(GetParam().packet);
    // The message is evaluated only when the check fails, that is, when there is an entry, so
    // front() is valid here. The same holds for the checks on Reasons below that print front().
    EXPECT_TRUE(list.Entries.empty()) << GetParam().what << ": " << list.Entries.front().Value.substr(0, 40);
    ASSERT_EQ(list.Reasons.size(), 1U) << GetParam().what;
    // Only the start and the end are compared, so the byte number between them is left open;
    // AFaultIsPlacedAtItsByteInThePacket checks that number.
    EXPECT_TRUE(list.Reasons[0].starts_with("XMP packet: cut at byte ")) << list.Reasons[0];
    EXPECT_TRUE(list.Reasons[0].ends_with(GetParam().reason)) << GetParam().what << ": " << list.Reasons[0];
}

// The declaration itself is refused, whether or not an entity is used: the parameter entity case
// has no properties and gets the same reason. It stands before the packet, so nothing can have
// been listed by then.
const RefusedCase kRefusedCases[] = {
    {"billion laughs", BillionLaughs(), "a document type declaration, refused"},
    {"an external entity in the internal subset",
     "<!DOCTYPE x [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]>" + XmpPacket("<xmp:Label>&xxe;</xmp:Label>"),
     "a document type declaration, refused"},
    {"an external subset", "<!DOCTYPE x:xmpmeta SYSTEM \"file:///etc/passwd\">" + XmpPacket("<xmp:Label>x</xmp:Label>"),
     "a document type declaration, refused"},
    {"a parameter entity", "<!DOCTYPE x [<!ENTITY % p SYSTEM \"file:///etc/passwd\"> %p;]>" + XmpPacket(""),
     "a document type declaration, refused"},
    {"not XML at all", "GIF89a\x01\x02", "not well-formed (invalid token)"},
};

INSTANTIATE_TEST_SUITE_P(Hostile, XmpRefusedPackets, testing::ValuesIn(kRefusedCases));

struct CutCase {
    const char* what;
    std::string packet;
    // The leaves complete before the stop, in packet order; the one being read when it came is not
    // among them.
    XmpPairs kept;
    const char* reason;  // the end of the one reason given
    // Last and with a default, so that the cases which need no special budget can leave it out.
    TXmpLimits limits = {};
};

void PrintTo(const CutCase& c, std::ostream* out) { *out << c.what; }

class XmpCutPackets : public testing::TestWithParam<CutCase> {};

TEST_P(XmpCutPackets, KeepTheLeavesCompletedBeforeTheCut) {
    const TXmpList list = ParsedXmp(GetParam().packet, GetParam().limits);
    EXPECT_EQ(PairsOf(list), GetParam().kept) << GetParam().what;
    ASSERT_EQ(list.Reasons.size(), 1U) << GetParam().what;
    EXPECT_TRUE(list.Reasons[0].ends_with(GetParam().reason)) << GetParam().what << ": " << list.Reasons[0];
}

// The packet up to and with the first occurrence of text.
std::string CutAfter(const std::string& packet, const std::string& text) {
    // The text must occur in the packet: npos plus the size would wrap to the size less one and
    // give a short prefix without any error.
    return packet.substr(0, packet.find(text) + text.size());
}

// A complete leaf placed ahead of the fault. If it is missing from the result, the stop has thrown
// away what was already read.
const std::string kBefore = "<xmp:Label>before</xmp:Label>";

// Three elements (x:xmpmeta, rdf:RDF, rdf:Description) hold the properties: a leaf within this
// many structures stands at depth 4 + structures.
std::string NestedStructures(size_t structures) {
    // The label comes first, at depth 4, so it is listed before the nesting begins.
    return kBefore + Repeated(R"(<a:n rdf:parseType="Resource">)", structures) + "<a:leaf>deep</a:leaf>" +
           Repeated("</a:n>", structures);
}

// The default budgets but one.
TXmpLimits LimitsWith(size_t TXmpLimits::*budget, size_t value) {
    // The budget is picked by a pointer to member, so one helper serves each size_t limit and the
    // others keep their defaults.
    TXmpLimits limits;
    limits.*budget = value;
    return limits;
}

// rdf:RDF has two attributes (its namespace declarations), and so has each description here.
std::string TwoAttributesEach(const std::string& more) {
    // The comment, the instruction and the quoted values hold equals signs, and one value a '>',
    // none of which may count as an attribute or end the tag. rdf:RDF is the root here, as
    // x:xmpmeta with its many namespaces would pass a limit of 2.
    return R"(<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#" xmlns:a="urn:a">)"
           R"(<!-- a=1 b=2 c=3 --><?pi a=1 b=2 c=3?><rdf:Description a:p="x=y=z" a:q='=>'/>)" +
           more + "</rdf:RDF>";
}

// Worked numbers: 97 structures put the leaf at depth 101, one too deep. The keys xmp:Label (9
// bytes) and xmp:Nickname (12) make 21, over the budget of 15, so the second is dropped. The 2000
// letters carry the packet past byte 1000 inside the nickname, which is then incomplete. In the
// attribute case the third description has three attributes, while rdf:RDF and the first have two
// each. An array lists each item as it closes, so the first survives a cut right after it.
const CutCase kCutCases[] = {
    {"6,000 elements deep",
     XmpPacket(kBefore + Repeated("<a:n>", 6000)),
     {{"xmp:Label", "before"}},
     "elements nested deeper than 100"},
    {"101 elements deep",
     XmpPacket(NestedStructures(97)),
     {{"xmp:Label", "before"}},
     "elements nested deeper than 100"},
    {"an undeclared entity (none is ever declared)",
     XmpPacket(kBefore + "<xmp:Nickname>&xxe;</xmp:Nickname>"),
     {{"xmp:Label", "before"}},
     "undefined entity"},
    {"a packet cut within a value",
     CutAfter(XmpPacket(kBefore + "<xmp:Nickname>half</xmp:Nickname>"), "ha"),
     {{"xmp:Label", "before"}},
     "no element found"},
    {"an array cut after its first item",
     CutAfter(XmpPacket("<dc:subject><rdf:Bag><rdf:li>one</rdf:li><rdf:li>two</rdf:li></rdf:Bag></dc:subject>"),
              "</rdf:li>"),
     {{"dc:subject[1]", "one"}},
     "no element found"},
    {"a packet larger than its budget",
     XmpPacket(kBefore + "<xmp:Nickname>" + std::string(2000, 'x') + "</xmp:Nickname>"),
     {{"xmp:Label", "before"}},
     "cut at byte 1000: larger than 1000 bytes",
     LimitsWith(&TXmpLimits::MaxPacketBytes, 1000)},
    {"keys larger than their budget",
     XmpPacket(kBefore + "<xmp:Nickname>n</xmp:Nickname>"),
     {{"xmp:Label", "before"}},
     "keys of more than 15 bytes in all",
     LimitsWith(&TXmpLimits::MaxKeyBytes, 15)},
    {"an element with too many attributes",
     TwoAttributesEach(R"(<rdf:Description a:r="1" a:s="2" a:t="3"/>)"),
     {{"a:p", "x=y=z"}, {"a:q", "=>"}},
     "an element with more than 2 attributes",
     LimitsWith(&TXmpLimits::MaxAttributes, 2)},
    {"junk after the packet", XmpPacket(kBefore) + "<x/>", {{"xmp:Label", "before"}}, "junk after document element"},
};

INSTANTIATE_TEST_SUITE_P(Hostile, XmpCutPackets, testing::ValuesIn(kCutCases));

// Whatever encoding a packet declares, its text is read as UTF-8.
TEST(XmpBudgets, TextThatIsNotUtf8EndsThePacket) {
    // In ISO-8859-1 the byte E9 is a letter, so the last case would pass if the declaration were
    // followed. An XML declaration must come first, hence its place before the packet's wrapper.
    const std::string latin1Declared = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
    // In UTF-8 these are a lead byte without its continuation, an overlong form of '/', the
    // surrogate U+D800, and U+110000, one past the last code point.
    for (const auto& [declaration, text] :
         std::vector<std::pair<std::string, std::string>>{{"", "caf\xE9"},
                                                          {"", "\xC0\xAF"},
                                                          {"", "\xED\xA0\x80"},
                                                          {"", "\xF4\x90\x80\x80"},
                                                          {latin1Declared, "caf\xE9"}}) {
        const TXmpList list = ParsedXmp(declaration + XmpPacket(kBefore + "<xmp:Nickname>" + text + "</xmp:Nickname>"));
        EXPECT_EQ(PairsOf(list), (XmpPairs{{"xmp:Label", "before"}})) << text;
        ASSERT_EQ(list.Reasons.size(), 1U) << text;
        EXPECT_TRUE(list.Reasons[0].ends_with("not well-formed (invalid token)")) << list.Reasons[0];
    }
}

TEST(XmpBudgets, ADepthOfOneHundredIsRead) {
    // 96 structures put the leaf at depth 4 + 96 = 100, the deepest allowed; the case with 97
    // above is refused.
    const TXmpList list = ParsedXmp(XmpPacket(NestedStructures(96)));
    EXPECT_TRUE(list.Reasons.empty());
    ASSERT_EQ(list.Entries.size(), 2U);
    EXPECT_EQ(list.Entries[1].Value, "deep");
}

TEST(XmpBudgets, AttributesAreCountedInTagsAlone) {
    // The second description has exactly two attributes, the limit, and a:t holds an equals sign
    // as its text. Counting that sign, or those in the comment and the quoted values, would end
    // the packet.
    const TXmpList list =
        ParsedXmp(TwoAttributesEach(R"(<rdf:Description a:r="1" a:s="2"><a:t>=</a:t></rdf:Description>)"),
                  LimitsWith(&TXmpLimits::MaxAttributes, 2));
    EXPECT_EQ(PairsOf(list), (XmpPairs{{"a:p", "x=y=z"}, {"a:q", "=>"}, {"a:r", "1"}, {"a:s", "2"}, {"a:t", "="}}));
    EXPECT_TRUE(list.Reasons.empty()) << list.Reasons.front();
}

TEST(XmpBudgets, OneHundredThousandPropertiesAreListedAndNoMore) {
    const std::string property = "<a:p>v</a:p>";
    // At 12 bytes each, the properties make 1.2 million bytes. The default budgets for packet and
    // keys have to leave room for that, or this test would stop on another limit.
    const TXmpList full = ParsedXmp(XmpPacket(Repeated(property, 100000)));
    EXPECT_EQ(full.Entries.size(), 100000U);
    EXPECT_TRUE(full.Reasons.empty());

    const TXmpList over = ParsedXmp(XmpPacket(Repeated(property, 100001)));
    // The property over the limit ends the packet but takes none of the first 100000 with it.
    EXPECT_EQ(over.Entries.size(), 100000U);
    ASSERT_EQ(over.Reasons.size(), 1U);
    EXPECT_TRUE(over.Reasons[0].ends_with("more than 100000 properties")) << over.Reasons[0];
}

// The parser is handed a packet a piece at a time: a fault is placed by its byte in the whole
// packet, near its start as far past its first pieces.
TEST(XmpBudgets, AFaultIsPlacedAtItsByteInThePacket) {
    // 20000 properties of 12 bytes put the fault some 240,000 bytes in, where an offset counted
    // from the start of a piece would be wrong.
    for (const size_t before : {size_t{0}, size_t{20000}}) {
        const std::string packet =
            XmpPacket(Repeated("<a:p>v</a:p>", before) + "<xmp:Nickname>&xxe;</xmp:Nickname><a:p>after</a:p>");
        const TXmpList list = ParsedXmp(packet);
        // The property after the entity is not counted, so reading did not go on past the fault.
        EXPECT_EQ(list.Entries.size(), before);
        ASSERT_EQ(list.Reasons.size(), 1U);
        EXPECT_TRUE(
            list.Reasons[0].ends_with(": cut at byte " + std::to_string(packet.find("&xxe;")) + ": undefined entity"))
            << list.Reasons[0];
    }
}

TEST(XmpBudgets, TheWrapperAndItsPaddingAreAccepted) {
    const std::string packet = XmpPacket(kBefore);
    // NUL bytes and white space may follow the packet and a UTF-8 byte-order mark may precede it,
    // all without a reason.
    for (const std::string& padded : {packet, packet + std::string(4096, '\0'), packet + "\n  \r\n\t",
                                      "\xEF\xBB\xBF" + packet + std::string(3, '\0')}) {
        const TXmpList list = ParsedXmp(padded);
        EXPECT_EQ(PairsOf(list), (XmpPairs{{"xmp:Label", "before"}}));
        EXPECT_TRUE(list.Reasons.empty()) << list.Reasons.front();
    }
    // With nothing but NULs, or nothing at all, there is no packet to find fault with: no entries
    // and no reason either.
    for (const std::string& empty : {std::string(), std::string(100, '\0')}) {
        const TXmpList list = ParsedXmp(empty);
        EXPECT_TRUE(list.Entries.empty());
        EXPECT_TRUE(list.Reasons.empty());
    }
}

// An ASCII packet written in UTF-16, with a byte-order mark or without.
std::string Utf16(const std::string& ascii, bool bigEndian, bool withMark) {
    std::string bytes = withMark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    // Each byte becomes one 16-bit unit with a zero high byte, so '<' is 00 3C in big-endian order
    // and 3C 00 in little-endian. That is right for ASCII only.
    for (const char c : ascii) {
        bytes += bigEndian ? '\0' : c;
        bytes += bigEndian ? c : '\0';
    }
    return bytes;
}

TEST(XmpBudgets, PacketsInUtf16ReadTheSameInBothByteOrders) {
    const std::string packet = XmpPacket(kBefore);
    for (const bool bigEndian : {false, true}) {
        for (const bool withMark : {false, true}) {
            // Odd counts leave half a unit at the end. In little-endian order the final '>' is 3E
            // 00, so its own zero byte runs into the padding, and dropping every trailing zero
            // would break the character.
            for (const size_t padding : {0, 1, 2, 3, 2048}) {
                const std::string what = std::string(bigEndian ? "big" : "little") + "-endian, " +
                                         (withMark ? "a mark, " : "no mark, ") + std::to_string(padding) + " NULs";
                const TXmpList list = ParsedXmp(Utf16(packet, bigEndian, withMark) + std::string(padding, '\0'));
                EXPECT_EQ(PairsOf(list), (XmpPairs{{"xmp:Label", "before"}})) << what;
                EXPECT_TRUE(list.Reasons.empty()) << what << ": " << list.Reasons.front();
            }
        }
    }
    // A packet cut inside a character is still cut.
    const std::string cut = Utf16(packet, false, true);
    // Three bytes less removes the final '>' and half of the '?' before it, leaving the closing
    // instruction open.
    const TXmpList list = ParsedXmp(cut.substr(0, cut.size() - 3));
    EXPECT_EQ(list.Reasons.size(), 1U);
}

}  // namespace
}  // namespace ivel
