// The XMP data model as keys and values: each form RDF allows XMP to write a property in gives
// the leaves a user expects, in the packet's order.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "reader/xmp/xmp_parser.h"
#include "xmp_fixtures.h"

namespace ivel {
namespace {

using namespace fixtures;

// Parses small packets and compares the flat list of pairs with the expected one, order included,
// which fixes the syntax of the keys: a slash steps into a structure, square brackets pick an
// array item or a language, and "/?" marks a qualifier. Forms that fit inside one description are
// rows of a table, wrapped by XmpPacket and run by one parameterised test. Where the outer
// elements or the namespace bindings matter, the packet is written out by hand. The last test
// looks at what ParseXmpPacket returns besides the list it fills.
struct ModelCase {
    const char* what;
    std::string content;     // of the rdf:Description
    // Goes into the start tag as it stands, so a row that is not empty begins with a space to part
    // it from what precedes it.
    std::string attributes;  // of the rdf:Description
    XmpPairs expected;       // x:xmptk is left out of the packets here
};

// Must stay in the namespace of ModelCase for GoogleTest to find it; a failure then names the form
// instead of dumping the struct.
void PrintTo(const ModelCase& c, std::ostream* out) { *out << c.what; }

// The plain TEST cases further down share this suite name but not this class. The rows run under
// the prefix Forms/, which keeps the two suites apart.
class XmpDataModel : public testing::TestWithParam<ModelCase> {};

TEST_P(XmpDataModel, GivesOneLeafPerValueInPacketOrder) {
    const TXmpList list = ParsedXmp(XmpPacket(GetParam().content, GetParam().attributes));
    EXPECT_EQ(PairsOf(list), GetParam().expected) << GetParam().what;
    // An expected list alone would not show a packet that was read with complaints, so each row
    // must also give no reasons. The streamed front() is evaluated only on failure.
    EXPECT_TRUE(list.Reasons.empty()) << GetParam().what << ": " << list.Reasons.front();
}

// Content comes before attributes in a row, although the pairs of the attributes come first in the
// result. In an alternative, xml:lang becomes part of the key and x-default moves to the front:
// de, fr, x-default gives x-default, de, fr. On a bag item it is a qualifier, as in
// dc:subject-like arrays whose item keeps its number. Nested arrays chain their numbers, so "y",
// the second item of the inner array, is a:b[1][2]. An empty array leaves one pair with the bare
// key and an empty value, not zero pairs.
const ModelCase kModelCases[] = {
    {"attributes of the description are properties; rdf:about is not",
     "",
     R"( xmp:Rating="4" xmp:Label="Red &amp; &#x41;")",
     {{"xmp:Rating", "4"}, {"xmp:Label", "Red & A"}}},
    {"attributes come before the child elements, each in document order",
     "<xmp:Label>second</xmp:Label><xmp:Nickname>third</xmp:Nickname>",
     R"( xmp:Rating="first")",
     {{"xmp:Rating", "first"}, {"xmp:Label", "second"}, {"xmp:Nickname", "third"}}},
    {"the text of a leaf is kept exactly, line breaks and edge spaces too",
     "<xmp:Label>  two\nlines&#xA; </xmp:Label><xmp:Nickname>   </xmp:Nickname>",
     "",
     {{"xmp:Label", "  two\nlines\n "}, {"xmp:Nickname", "   "}}},
    {"empty values are leaves",
     R"(<xmp:Label/><xmp:Nickname></xmp:Nickname><dc:subject><rdf:Bag/></dc:subject>)"
     R"(<a:s rdf:parseType="Resource"/>)",
     R"( xmp:Rating="")",
     {{"xmp:Rating", ""}, {"xmp:Label", ""}, {"xmp:Nickname", ""}, {"dc:subject", ""}, {"a:s", ""}}},
    {"bag and seq items count from 1; layout between elements is no value",
     "<dc:subject>\n <rdf:Bag>\n  <rdf:li>boats</rdf:li>\n  <rdf:li>harbour</rdf:li>\n </rdf:Bag>\n</dc:subject>\n"
     "<dc:creator><rdf:Seq><rdf:li>Ann</rdf:li></rdf:Seq></dc:creator>",
     "",
     {{"dc:subject[1]", "boats"}, {"dc:subject[2]", "harbour"}, {"dc:creator[1]", "Ann"}}},
    {"a language alternative lists x-default first, then the others in order",
     R"(<dc:title><rdf:Alt><rdf:li xml:lang="de">Hafen</rdf:li><rdf:li xml:lang="fr">Port</rdf:li>)"
     R"(<rdf:li xml:lang="x-default">Harbour</rdf:li></rdf:Alt></dc:title><xmp:Label>after</xmp:Label>)",
     "",
     {{"dc:title[x-default]", "Harbour"}, {"dc:title[de]", "Hafen"}, {"dc:title[fr]", "Port"}, {"xmp:Label", "after"}}},
    {"an alternative without languages counts its items",
     "<a:alt><rdf:Alt><rdf:li>one</rdf:li><rdf:li>two</rdf:li></rdf:Alt></a:alt>",
     "",
     {{"a:alt[1]", "one"}, {"a:alt[2]", "two"}}},
    {"a structure by parseType Resource",
     R"(<Iptc4xmpCore:CreatorContactInfo rdf:parseType="Resource">)"
     "<Iptc4xmpCore:CiEmailWork>studio@example.org</Iptc4xmpCore:CiEmailWork>"
     "<Iptc4xmpCore:CiAdrCity>Lund</Iptc4xmpCore:CiAdrCity></Iptc4xmpCore:CreatorContactInfo>",
     "",
     {{"Iptc4xmpCore:CreatorContactInfo/Iptc4xmpCore:CiEmailWork", "studio@example.org"},
      {"Iptc4xmpCore:CreatorContactInfo/Iptc4xmpCore:CiAdrCity", "Lund"}}},
    {"a structure written as attributes, and one as a nested description",
     R"(<xmpMM:DerivedFrom stRef:instanceID="iid:1" stRef:documentID="did:1"/>)"
     R"(<a:s><rdf:Description a:x="1"><a:y>2</a:y></rdf:Description></a:s>)",
     "",
     {{"xmpMM:DerivedFrom/stRef:instanceID", "iid:1"},
      {"xmpMM:DerivedFrom/stRef:documentID", "did:1"},
      {"a:s/a:x", "1"},
      {"a:s/a:y", "2"}}},
    {"an array of structures",
     R"(<Iptc4xmpExt:LocationShown><rdf:Bag><rdf:li rdf:parseType="Resource">)"
     R"(<Iptc4xmpExt:City>Lund</Iptc4xmpExt:City></rdf:li><rdf:li Iptc4xmpExt:City="Malmo"/>)"
     "</rdf:Bag></Iptc4xmpExt:LocationShown>",
     "",
     {{"Iptc4xmpExt:LocationShown[1]/Iptc4xmpExt:City", "Lund"},
      {"Iptc4xmpExt:LocationShown[2]/Iptc4xmpExt:City", "Malmo"}}},
    {"nested arrays, and a structure within a structure",
     "<a:b><rdf:Seq><rdf:li><rdf:Seq><rdf:li>x</rdf:li><rdf:li>y</rdf:li></rdf:Seq></rdf:li></rdf:Seq></a:b>"
     R"(<a:s rdf:parseType="Resource"><a:t rdf:parseType="Resource"><a:u>deep</a:u></a:t></a:s>)",
     "",
     {{"a:b[1][1]", "x"}, {"a:b[1][2]", "y"}, {"a:s/a:t/a:u", "deep"}}},
    {"rdf:value with qualifiers: the value first, then the qualifiers, wherever rdf:value stands",
     R"(<dc:creator><rdf:Seq><rdf:li rdf:parseType="Resource"><rdf:value>Jane</rdf:value>)"
     R"(<xmp:role>photographer</xmp:role></rdf:li><rdf:li rdf:parseType="Resource">)"
     R"(<xmp:role>editor</xmp:role><rdf:value>Joe</rdf:value></rdf:li></rdf:Seq></dc:creator>)",
     "",
     {{"dc:creator[1]", "Jane"},
      {"dc:creator[1]/?xmp:role", "photographer"},
      {"dc:creator[2]", "Joe"},
      {"dc:creator[2]/?xmp:role", "editor"}}},
    {"rdf:value in a nested description and as an attribute",
     R"(<a:p><rdf:Description><a:q>qual</a:q><rdf:value>v1</rdf:value></rdf:Description></a:p>)"
     R"(<a:r rdf:value="v2" a:q="qual2"/>)",
     "",
     {{"a:p", "v1"}, {"a:p/?a:q", "qual"}, {"a:r", "v2"}, {"a:r/?a:q", "qual2"}}},
    {"rdf:resource gives the URI, and its other attributes are qualifiers",
     R"(<xmpRights:WebStatement rdf:resource="http://example.org/terms"/>)"
     R"(<a:link rdf:resource="urn:x" a:q="1"/>)",
     "",
     {{"xmpRights:WebStatement", "http://example.org/terms"}, {"a:link", "urn:x"}, {"a:link/?a:q", "1"}}},
    {"xml:lang on a simple property or a bag item is its qualifier",
     R"(<a:note xml:lang="en">Hello</a:note><a:bag><rdf:Bag><rdf:li xml:lang="sv">Hej</rdf:li></rdf:Bag></a:bag>)",
     "",
     {{"a:note", "Hello"}, {"a:note/?xml:lang", "en"}, {"a:bag[1]", "Hej"}, {"a:bag[1]/?xml:lang", "sv"}}},
    {"properties in the rdf namespace are syntax; unprefixed rdf attributes too",
     R"(<rdf:type rdf:resource="urn:t"/><a:x about="" resource="urn:r"/>)",
     "",
     {{"a:x", "urn:r"}}},
};

// Rows are numbered from 0 in the test names, so a row put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Forms, XmpDataModel, testing::ValuesIn(kModelCases));

TEST(XmpDataModel, SeveralDescriptionsAreMergedInOrderAndTheToolkitIsListed) {
    // Written by hand because the toolkit is an attribute of x:xmpmeta, outside the description.
    // The three descriptions mix attributes and child elements, and their empty rdf:about gives no
    // line.
    const std::string packet =
        R"(<x:xmpmeta xmlns:x="adobe:ns:meta/" x:xmptk="Toolkit 1.0"><rdf:RDF)" + std::string(kXmpNamespaces) +
        R"(><rdf:Description rdf:about="" xmp:Rating="3"/>)"
        R"(<rdf:Description rdf:about=""><dc:subject><rdf:Bag><rdf:li>k</rdf:li></rdf:Bag></dc:subject></rdf:Description>)"
        R"(<rdf:Description rdf:about="" xmp:Label="L"/></rdf:RDF></x:xmpmeta>)";
    // The parentheses round XmpPairs keep the commas inside its braces from being taken as
    // separators of the macro's arguments.
    EXPECT_EQ(PairsOf(ParsedXmp(packet)),
              (XmpPairs{{"x:xmptk", "Toolkit 1.0"}, {"xmp:Rating", "3"}, {"dc:subject[1]", "k"}, {"xmp:Label", "L"}}));
}

// The resource a description names is a line before its properties; descriptions of the same
// resource one after another make one description, and an unprefixed about is the rdf one.
TEST(XmpDataModel, ANamedResourceIsALineOfItsDescription) {
    // The first two descriptions name uuid:1, so one line covers both and Label follows Rating
    // directly. The third names another resource and gets a line of its own. In the last one the
    // empty rdf:about gives none, and the rdf:about on the property a:x is dropped: only a:y
    // remains, under a:x/a:y.
    const std::string packet =
        R"(<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF)" + std::string(kXmpNamespaces) +
        R"(><rdf:Description rdf:about="uuid:1" xmp:Rating="3"/>)"
        R"(<rdf:Description rdf:about="uuid:1" xmp:Label="L"/>)"
        R"(<rdf:Description about="file:///a.jpg"><xmp:Nickname>n</xmp:Nickname></rdf:Description>)"
        R"(<rdf:Description rdf:about=""><a:x rdf:about="urn:inner" a:y="1"/></rdf:Description></rdf:RDF></x:xmpmeta>)";
    // The key rdf:about occurs twice, so the list cannot be turned into a map without losing
    // pairs. Its order tells which properties belong to which resource.
    EXPECT_EQ(PairsOf(ParsedXmp(packet)), (XmpPairs{{"rdf:about", "uuid:1"},
                                                    {"xmp:Rating", "3"},
                                                    {"xmp:Label", "L"},
                                                    {"rdf:about", "file:///a.jpg"},
                                                    {"xmp:Nickname", "n"},
                                                    {"a:x/a:y", "1"}}));
}

// Namespaces are told by URI: the packet's own prefixes show, whatever they are, and a URI bound
// to no prefix gets the usual prefix of a well-known namespace or a numbered one.
TEST(XmpDataModel, NamespacesAreMatchedByUri) {
    // The packet calls the RDF namespace R and Dublin Core d, so matching on the usual prefixes
    // would find nothing. The title element has no prefix of its own and takes the usual dc, even
    // though d is bound to the same URI around it.
    const std::string packet =
        R"(<R:RDF xmlns:R="http://www.w3.org/1999/02/22-rdf-syntax-ns#">)"
        R"(<R:Description xmlns:d="http://purl.org/dc/elements/1.1/" d:format="image/jpeg">)"
        R"(<d:subject><R:Bag><R:li>one</R:li></R:Bag></d:subject>)"
        R"(<title xmlns="http://purl.org/dc/elements/1.1/"><R:Alt><R:li xml:lang="x-default">T</R:li></R:Alt></title>)"
        R"(<First xmlns="urn:first">1</First><Second xmlns="urn:second">2</Second><Again xmlns="urn:first">3</Again>)"
        R"(<Bare xmlns="">4</Bare>)"
        R"(</R:Description></R:RDF>)";
    // Numbers go to URIs, not to elements: urn:first keeps ns1 when it returns in Again, after
    // urn:second has taken ns2. An element in no namespace is numbered as well, here ns3.
    EXPECT_EQ(PairsOf(ParsedXmp(packet)), (XmpPairs{{"d:format", "image/jpeg"},
                                                    {"d:subject[1]", "one"},
                                                    {"dc:title[x-default]", "T"},
                                                    {"ns1:First", "1"},
                                                    {"ns2:Second", "2"},
                                                    {"ns1:Again", "3"},
                                                    {"ns3:Bare", "4"}}));
}

TEST(XmpDataModel, TheExtendedPacketIsNamedByUriInEitherForm) {
    TXmpList list;
    const auto asElement = ParseXmpPacket(
        XmpPacket("<xmpNote:HasExtendedXMP>0123456789ABCDEF0123456789ABCDEF</xmpNote:HasExtendedXMP>"), "p", list);
    EXPECT_EQ(asElement.ExtendedXmpGuid, "0123456789ABCDEF0123456789ABCDEF");
    // The second form differs in three ways at once: the property is an attribute, its prefix is n
    // instead of xmpNote, and rdf:RDF stands without an x:xmpmeta around it. The GUID is still
    // found, by the namespace URI.
    const auto asAttribute = ParseXmpPacket(
        R"(<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"><rdf:Description )"
        R"(xmlns:n="http://ns.adobe.com/xmp/note/" n:HasExtendedXMP="FEDCBA9876543210FEDCBA9876543210"/></rdf:RDF>)",
        "p", list);
    EXPECT_EQ(asAttribute.ExtendedXmpGuid, "FEDCBA9876543210FEDCBA9876543210");
    // The line stays in the list: it is a value of the packet like any other.
    EXPECT_EQ(list.Entries.back().Key, "n:HasExtendedXMP");
    // Here the property is a field of the structure a:s and not of the description. It must not
    // name an extended packet, so the GUID stays empty.
    const auto nested = ParseXmpPacket(
        XmpPacket(R"(<a:s rdf:parseType="Resource"><xmpNote:HasExtendedXMP>X</xmpNote:HasExtendedXMP></a:s>)"), "p",
        list);
    EXPECT_EQ(nested.ExtendedXmpGuid, "");
}

}  // namespace
}  // namespace ivel
