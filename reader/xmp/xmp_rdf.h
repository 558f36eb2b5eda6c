#pragma once
// The RDF of an XMP packet read as a stream of elements: the start and end of each element and
// the texts between them come in, the packet's leaves go out, one (key, value) pair each, in the
// packet's order. Knows nothing of XML parsing; see xmp_parser.h.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reader/xmp/xmp_list.h"
#include "reader/xmp/xmp_namespaces.h"

namespace ivel {

struct TXmlAttribute {
    TXmlName Name;
    std::string_view Value;
    // Where the value is a text of the caller's that the reader may move into its leaf; null
    // when it is to be copied.
    std::string* Owned = nullptr;
};

// Reads one packet. How XMP's RDF becomes keys:
// - properties are the attributes and the child elements of each rdf:Description (several are
//   merged in order), and the x:xmpmeta element's own attributes (x:xmptk);
// - a structure (rdf:parseType="Resource", a nested rdf:Description or any other node element,
//   or a property written as attributes only) gives "struct/ns:field";
// - rdf:Bag, rdf:Seq and rdf:Alt give "array[1]", "array[2]" ...; an item of an rdf:Alt with
//   xml:lang gives "array[lang]", and the first "x-default" item is moved before the others;
// - rdf:resource gives the URI as the value;
// - rdf:value beside other properties (as elements or attributes) makes the value of the
//   property, the others its qualifiers "prop/?ns:qual", listed after it; xml:lang on any other
//   property is its qualifier "prop/?xml:lang";
// - a description's non-empty rdf:about names the resource it describes: "rdf:about" is listed
//   before the description's properties, once for consecutive descriptions of the one resource;
// - rdf:ID and the other rdf:* attributes, and properties in the rdf namespace, are syntax, not
//   properties; attributes in no namespace are taken as the rdf ones that old writers wrote
//   without a prefix;
// - a property with no value (an empty element, an empty structure or array) is one leaf with
//   an empty value; the text of a leaf is kept exactly, and text between elements is layout.
// A leaf is listed when its element ends: a packet cut short lists the leaves completed before
// the cut.
class TXmpRdfReader {
public:
    // Appends the leaves to entries (which may hold an earlier packet's leaves); the budgets
    // count this packet's leaves and key bytes alone.
    TXmpRdfReader(std::vector<TXmpEntry>& entries, const TXmpLimits& limits);

    // Each returns false when a budget of the packet is spent (StopReason tells which): the
    // caller stops reading the packet there.
    bool StartElement(const TXmlName& name, std::span<const TXmlAttribute> attributes);
    void Text(std::string_view text);
    bool EndElement();

    const std::string& StopReason() const { return stopReason_; }
    // The packet's xmpNote:HasExtendedXMP: the GUID naming the extended packet of a JPEG file.
    const std::string& ExtendedXmpGuid() const { return extendedGuid_; }

private:
    enum class TRole : uint8_t {
        Outside,   // around rdf:RDF (x:xmpmeta)
        Rdf,       // rdf:RDF: its children are the descriptions
        Node,      // a description or structure: its children are properties
        Property,  // its value is its text, one child node or array, or its attributes
        Array,     // rdf:Bag, rdf:Seq, rdf:Alt: its children are items
        Skipped,   // syntax, or not a value: the element and what it holds are passed over
    };
    struct TFrame {
        TRole Role = TRole::Outside;
        size_t PathSize = 0;            // this element's key is path_'s first PathSize bytes
        size_t FirstLeaf = 0;           // where its leaves begin in the entries
        uint32_t Items = 0;             // items met so far (an array, or a property holding bare items)
        bool TopLevel = false;          // properties within have no parent in their keys
        bool FieldsAsChildren = false;  // a property whose child elements are its fields
        bool HasChildElements = false;  // a property whose value is elements: its text is layout
        bool Qualified = false;         // rdf:value met: the fields are qualifiers of the value
        bool IsAlt = false;             // an rdf:Alt
        bool FrontTaken = false;        // an "x-default" item or an rdf:value was moved first
        bool IsValue = false;           // rdf:value: the value of the element it stands in
        bool IsDefaultItem = false;     // the "x-default" item of a language alternative
        bool IsExtendedGuid = false;    // xmpNote:HasExtendedXMP
        std::string Lang;               // xml:lang, listed as the property's qualifier
    };

    bool StartOutside(const TXmlName& name, std::span<const TXmlAttribute> attributes);
    bool StartNode(std::span<const TXmlAttribute> attributes, bool topLevel);
    bool AddSubject(std::span<const TXmlAttribute> attributes);
    bool StartPropertyIn(size_t owner, const TXmlName& name, std::span<const TXmlAttribute> attributes);
    bool StartValueOf(size_t property, const TXmlName& name, std::span<const TXmlAttribute> attributes);
    bool StartItem(size_t array, std::span<const TXmlAttribute> attributes);
    bool StartProperty(TFrame frame, std::span<const TXmlAttribute> attributes);
    bool AddAttributes(size_t owner, std::span<const TXmlAttribute> attributes);
    // Lists an attribute as a field (or qualifier) of owner.
    bool AddField(size_t owner, const TXmlAttribute& attribute);
    bool EndProperty(const TFrame& property);
    void PushFrame(TRole role, size_t pathSize, bool topLevel);
    void TakeFront(size_t owner, size_t firstLeaf);
    void MarkQualified(TFrame& owner);
    // Leaves in path_ the key of a field (or qualifier) of owner.
    void KeyOfField(const TFrame& owner, const TXmlName& name);
    bool AddLeaf(std::string_view key, std::string_view value);
    bool AddLeaf(std::string_view key, std::string&& value);

    std::vector<TXmpEntry>& entries_;
    const TXmpLimits& limits_;
    TXmpPrefixes prefixes_;
    std::vector<TFrame> frames_;
    std::string path_;  // the key of the innermost element, its parents' keys as prefixes
    std::string text_;  // text of the innermost property so far
    size_t leaves_ = 0;
    size_t keyBytes_ = 0;
    std::string stopReason_;
    std::string extendedGuid_;
    std::string subject_;  // the rdf:about listed last
};

}  // namespace ivel
