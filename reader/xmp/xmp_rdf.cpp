// XMP's RDF turned into leaves as the elements stream by.
#include "reader/xmp/xmp_rdf.h"
#include "reader/text/ascii.h"

#include <algorithm>
#include <utility>

namespace ivel {

namespace {

// Attributes in no namespace are the rdf ones old writers left unprefixed.
bool IsRdfAttribute(const TXmlAttribute& attribute, std::string_view local) {
    return (attribute.Name.Uri == kRdfNamespace || attribute.Name.Uri.empty()) && attribute.Name.Local == local;
}

// These attributes steer the reading (rdf:about, rdf:parseType, xml:lang and their unprefixed
// forms), so AddAttributes keeps them from turning into fields.
bool IsSyntaxAttribute(const TXmlAttribute& attribute) {
    return attribute.Name.Uri == kRdfNamespace || attribute.Name.Uri.empty() || attribute.Name.Uri == kXmlNamespace;
}

const TXmlAttribute* FindAttribute(std::span<const TXmlAttribute> attributes, std::string_view uri,
                                   std::string_view local) {
    for (const TXmlAttribute& attribute : attributes) {
        if (attribute.Name.Is(uri, local)) return &attribute;
    }
    return nullptr;
}

// The attribute that is the element's value: a URI, or rdf:value beside qualifiers.
const TXmlAttribute* ValueAttribute(std::span<const TXmlAttribute> attributes) {
    // When both are present, the one written first wins.
    for (const TXmlAttribute& attribute : attributes) {
        if (IsRdfAttribute(attribute, "resource") || IsRdfAttribute(attribute, "value")) return &attribute;
    }
    return nullptr;
}

bool IsArray(const TXmlName& name) {
    return name.Uri == kRdfNamespace && (name.Local == "Bag" || name.Local == "Seq" || name.Local == "Alt");
}

// Case is ignored, so "X-Default" also counts; the item's key still keeps the spelling found in
// the packet.
bool IsDefaultLanguage(std::string_view lang) {
    constexpr std::string_view kDefault = "x-default";
    return SameAsciiIgnoringCase(lang, kDefault);
}

}  // namespace

TXmpRdfReader::TXmpRdfReader(std::vector<TXmpEntry>& entries, const TXmpLimits& limits)
    : entries_(entries), limits_(limits) {}

// The role of the innermost open element decides what the new one means. Whichever way it goes, a
// successful start pushes exactly one frame, which EndElement pops again, so frames_ mirrors the
// open elements. False means a budget ran out and stopReason_ says which.
bool TXmpRdfReader::StartElement(const TXmlName& name, std::span<const TXmlAttribute> attributes) {
    // One buffer serves all properties: clearing it here drops the white space before a child
    // element and the text of an earlier sibling.
    text_.clear();
    if (frames_.empty()) return StartOutside(name, attributes);
    const size_t parent = frames_.size() - 1;
    switch (frames_[parent].Role) {
        case TRole::Outside: return StartOutside(name, attributes);
        case TRole::Rdf: return StartNode(attributes, /*topLevel=*/true);
        case TRole::Node: return StartPropertyIn(parent, name, attributes);
        case TRole::Property:
            if (frames_[parent].FieldsAsChildren) return StartPropertyIn(parent, name, attributes);
            return StartValueOf(parent, name, attributes);
        case TRole::Array: return StartItem(parent, attributes);
        case TRole::Skipped: break;
    }
    // Whatever stands below a skipped element is skipped too, but still needs a frame for its end
    // tag to pop.
    PushFrame(TRole::Skipped, 0, false);
    return true;
}

void TXmpRdfReader::Text(std::string_view text) {
    if (frames_.empty()) return;
    const TFrame& frame = frames_.back();
    // Text may come in several pieces, so it is appended. Once a property has child elements or
    // fields, the text around them is only layout.
    if (frame.Role == TRole::Property && !frame.HasChildElements && !frame.FieldsAsChildren) text_.append(text);
}

bool TXmpRdfReader::EndElement() {
    if (frames_.empty()) return true;
    // The frame is taken off before EndProperty runs, which expects the back of frames_ to be the
    // property's owner.
    const TFrame frame = std::move(frames_.back());
    frames_.pop_back();
    return frame.Role != TRole::Property || EndProperty(frame);
}

bool TXmpRdfReader::StartOutside(const TXmlName& name, std::span<const TXmlAttribute> attributes) {
    if (name.Is(kRdfNamespace, "RDF")) {
        PushFrame(TRole::Rdf, 0, true);
        return true;
    }
    // Marked top-level so that KeyOfField puts no slash before the names of its attributes.
    PushFrame(TRole::Outside, 0, true);
    if (name.Uri != kXmpMetaNamespace) return true;
    // x:xmptk, the toolkit that wrote the packet.
    const size_t meta = frames_.size() - 1;
    return std::ranges::all_of(attributes, [&](const TXmlAttribute& attribute) {
        return attribute.Name.Uri != kXmpMetaNamespace || AddField(meta, attribute);
    });
}

bool TXmpRdfReader::StartNode(std::span<const TXmlAttribute> attributes, bool topLevel) {
    if (topLevel && !AddSubject(attributes)) return false;
    // A description directly in rdf:RDF starts its keys from nothing; a nested one adds no step to
    // the path, so its fields hang on the key of the property or item around it.
    PushFrame(TRole::Node, topLevel ? 0 : frames_.back().PathSize, topLevel);
    return AddAttributes(frames_.size() - 1, attributes);
}

// The resource a description is about, when it names one ("uuid:...", a file's address): a
// line of its own before the description's properties. Descriptions of the one resource make
// up one, so a subject that follows the same subject is not listed again.
bool TXmpRdfReader::AddSubject(std::span<const TXmlAttribute> attributes) {
    for (const TXmlAttribute& attribute : attributes) {
        // An empty about is passed over without forgetting the last subject: A, A, empty, B, A
        // lists A, B, A.
        if (!IsRdfAttribute(attribute, "about") || attribute.Value.empty() || attribute.Value == subject_) continue;
        subject_ = attribute.Value;
        path_.clear();
        // An unprefixed about, as old writers put it, is the rdf one.
        const std::string_view prefix = attribute.Name.Uri.empty() ? std::string_view() : attribute.Name.Prefix;
        prefixes_.AppendQualifiedName(path_, TXmlName{kRdfNamespace, "about", prefix});
        return AddLeaf(path_, attribute.Value);
    }
    return true;
}

bool TXmpRdfReader::StartPropertyIn(size_t owner, const TXmlName& name, std::span<const TXmlAttribute> attributes) {
    TFrame& parent = frames_[owner];
    // Directly in a top-level description there is no property whose value this could be, so
    // rdf:value is skipped there like other rdf elements.
    const bool isValue = name.Is(kRdfNamespace, "value") && !parent.TopLevel;
    if (name.Uri == kRdfNamespace && !isValue) {
        PushFrame(TRole::Skipped, 0, false);
        return true;
    }
    TFrame property;
    property.Role = TRole::Property;
    const TXmlAttribute* lang = FindAttribute(attributes, kXmlNamespace, "lang");
    if (lang != nullptr) property.Lang = lang->Value;
    if (isValue) {
        // The value of the structure it stands in, whose other fields become qualifiers.
        if (!parent.Qualified) MarkQualified(parent);
        // The value takes the structure's own key: "ns:p" rather than "ns:p/rdf:value".
        property.PathSize = parent.PathSize;
        property.IsValue = true;
    } else {
        KeyOfField(parent, name);
        property.PathSize = path_.size();
        property.IsExtendedGuid = parent.TopLevel && name.Is(kXmpNoteNamespace, "HasExtendedXMP");
    }
    return StartProperty(std::move(property), attributes);
}

bool TXmpRdfReader::StartValueOf(size_t property, const TXmlName& name, std::span<const TXmlAttribute> attributes) {
    // From here on the property's text is ignored, and if the children yield no leaf, as with an
    // empty Bag, EndProperty lists it with an empty value.
    frames_[property].HasChildElements = true;
    if (IsArray(name)) {
        PushFrame(TRole::Array, frames_[property].PathSize, false);
        frames_.back().IsAlt = name.Local == "Alt";
        return true;
    }
    if (name.Uri == kRdfNamespace) {
        // Items without their Bag or Seq still count from 1.
        if (name.Local == "li") return StartItem(property, attributes);
        if (name.Local != "Description") {
            PushFrame(TRole::Skipped, 0, false);
            return true;
        }
    }
    // rdf:Description, or a node element of some type: a structure either way.
    return StartNode(attributes, /*topLevel=*/false);
}

bool TXmpRdfReader::StartItem(size_t array, std::span<const TXmlAttribute> attributes) {
    TFrame& owner = frames_[array];
    // Items keyed by language are counted as well, so an item without one keeps its true position:
    // after [x-default] in an Alt comes [2].
    ++owner.Items;
    const TXmlAttribute* lang = FindAttribute(attributes, kXmlNamespace, "lang");
    path_.resize(owner.PathSize);
    TFrame item;
    item.Role = TRole::Property;
    // In an Alt the language is the key, as in "dc:title[en]", and no separate xml:lang leaf
    // follows. Elsewhere the item is numbered and its language becomes a qualifier,
    // "dc:subject[1]/?xml:lang".
    if (owner.IsAlt && lang != nullptr) {
        path_ += '[';
        path_ += lang->Value;
        path_ += ']';
        item.IsDefaultItem = IsDefaultLanguage(lang->Value);
    } else {
        path_ += '[';
        path_ += std::to_string(owner.Items);
        path_ += ']';
        if (lang != nullptr) item.Lang = lang->Value;
    }
    item.PathSize = path_.size();
    return StartProperty(std::move(item), attributes);
}

bool TXmpRdfReader::StartProperty(TFrame frame, std::span<const TXmlAttribute> attributes) {
    for (const TXmlAttribute& attribute : attributes) {
        if (IsRdfAttribute(attribute, "parseType") && attribute.Value == "Resource") frame.FieldsAsChildren = true;
    }
    // Set before the attributes are read, so that leaves made from them count as the property's
    // own when EndProperty looks for any.
    frame.FirstLeaf = entries_.size();
    frames_.push_back(std::move(frame));
    const size_t property = frames_.size() - 1;
    const size_t leavesBefore = entries_.size();
    if (!AddAttributes(property, attributes)) return false;
    // A property written as attributes alone is a structure; its value is not any text.
    if (entries_.size() > leavesBefore && !frames_[property].Qualified) frames_[property].FieldsAsChildren = true;
    return true;
}

bool TXmpRdfReader::AddAttributes(size_t owner, std::span<const TXmlAttribute> attributes) {
    if (!frames_[owner].TopLevel) {
        const TXmlAttribute* value = ValueAttribute(attributes);
        if (value != nullptr) {
            // Set before the other attributes are visited, so their keys get "/?":
            // rdf:resource="R" with ns:q="1" on ns:p gives "ns:p" = R, then "ns:p/?ns:q" = 1.
            frames_[owner].Qualified = true;
            // path_ may still end in the key of a field added earlier, hence the cut to the
            // owner's part.
            if (!AddLeaf(std::string_view(path_).substr(0, frames_[owner].PathSize), value->Value)) return false;
        }
    }
    return std::ranges::all_of(attributes, [&](const TXmlAttribute& attribute) {
        if (IsSyntaxAttribute(attribute)) return true;
        // The GUID is read before AddField, which may move the attribute's string away.
        if (frames_[owner].TopLevel && attribute.Name.Is(kXmpNoteNamespace, "HasExtendedXMP"))
            extendedGuid_ = attribute.Value;
        return AddField(owner, attribute);
    });
}

bool TXmpRdfReader::AddField(size_t owner, const TXmlAttribute& attribute) {
    KeyOfField(frames_[owner], attribute.Name);
    // A value the attribute owns is moved into the leaf rather than copied, so such an attribute
    // can be added only once.
    if (attribute.Owned != nullptr) return AddLeaf(path_, std::move(*attribute.Owned));
    return AddLeaf(path_, attribute.Value);
}

// Called once the property's frame is off frames_. Everything read inside the property left its
// key at the start of path_, so cutting path_ to PathSize restores that key.
bool TXmpRdfReader::EndProperty(const TFrame& property) {
    path_.resize(property.PathSize);
    // No leaf since the start tag means a simple value or an empty structure or array. Either way
    // one leaf is added, so no property vanishes from the list.
    if (entries_.size() == property.FirstLeaf) {
        const bool hasText = !property.HasChildElements && !property.FieldsAsChildren;
        if (property.IsExtendedGuid && hasText) extendedGuid_ = text_;
        if (!AddLeaf(path_, hasText ? std::string_view(text_) : std::string_view())) return false;
    }
    if (!property.Lang.empty()) {
        path_ += "/?xml:lang";
        if (!AddLeaf(path_, property.Lang)) return false;
    }
    if (frames_.empty()) return true;
    const size_t owner = frames_.size() - 1;
    // By now the property's leaves, its language included, are the last in entries_, which
    // TakeFront relies on.
    if (property.IsValue || (property.IsDefaultItem && frames_[owner].Role == TRole::Array))
        TakeFront(owner, property.FirstLeaf);
    return true;
}

void TXmpRdfReader::PushFrame(TRole role, size_t pathSize, bool topLevel) {
    TFrame frame;
    frame.Role = role;
    frame.PathSize = pathSize;
    // Marks where this element's leaves will begin; TakeFront and MarkQualified work from there to
    // the end of entries_.
    frame.FirstLeaf = entries_.size();
    frame.TopLevel = topLevel;
    frames_.push_back(std::move(frame));
}

// Moves the leaves from firstLeaf on before the others of owner, once per owner: a value
// before its qualifiers, the "x-default" item before the other languages.
void TXmpRdfReader::TakeFront(size_t owner, size_t firstLeaf) {
    TFrame& frame = frames_[owner];
    if (frame.FrontTaken) return;
    frame.FrontTaken = true;
    const auto begin = entries_.begin();
    // The rotation keeps the order within both parts: [en], [fr], [x-default] becomes [x-default],
    // [en], [fr]. Leaves before the owner's first stay put, so FirstLeaf of the enclosing frames
    // remains valid.
    std::rotate(begin + static_cast<std::ptrdiff_t>(frame.FirstLeaf), begin + static_cast<std::ptrdiff_t>(firstLeaf),
                entries_.end());
}

// The fields listed before rdf:value turned up are qualifiers too: "prop/ns:q" becomes
// "prop/?ns:q". Once per structure.
void TXmpRdfReader::MarkQualified(TFrame& owner) {
    owner.Qualified = true;
    const size_t slash = owner.PathSize;
    for (size_t i = owner.FirstLeaf; i < entries_.size(); ++i) {
        std::string& key = entries_[i].Key;
        // Only the step right after the owner's key is marked, and a key already marked, such as
        // "/?xml:lang", is left alone. With "ns:p" as owner, "ns:p/ns:q/ns:r" becomes
        // "ns:p/?ns:q/ns:r".
        if (key.size() > slash + 1 && key[slash] == '/' && key[slash + 1] != '?') {
            key.insert(slash + 1, 1, '?');
            // The inserted character counts against the key budget, though the limit is tested
            // only at the next AddLeaf.
            ++keyBytes_;
        }
    }
}

// Leaves the field's full key in path_, replacing whatever followed the owner's part. Callers use
// path_ or its size at once, before the next key overwrites it.
void TXmpRdfReader::KeyOfField(const TFrame& owner, const TXmlName& name) {
    path_.resize(owner.PathSize);
    if (!owner.TopLevel) path_ += owner.Qualified ? "/?" : "/";
    prefixes_.AppendQualifiedName(path_, name);
}

bool TXmpRdfReader::AddLeaf(std::string_view key, std::string_view value) { return AddLeaf(key, std::string(value)); }

bool TXmpRdfReader::AddLeaf(std::string_view key, std::string&& value) {
    // With a limit of 3, the fourth leaf is refused and the first three stay in entries_.
    if (leaves_ >= limits_.MaxProperties) {
        stopReason_ = "more than " + std::to_string(limits_.MaxProperties) + " properties";
        return false;
    }
    // MarkQualified can carry keyBytes_ past the limit, so that is tested first; otherwise the
    // subtraction would go below zero. With a limit of 100 and 90 bytes used, a key of 10 still
    // fits and one of 11 does not.
    if (keyBytes_ > limits_.MaxKeyBytes || key.size() > limits_.MaxKeyBytes - keyBytes_) {
        stopReason_ = "keys of more than " + std::to_string(limits_.MaxKeyBytes) + " bytes in all";
        return false;
    }
    entries_.push_back(TXmpEntry{std::string(key), std::move(value)});
    ++leaves_;
    keyBytes_ += key.size();
    return true;
}

}  // namespace ivel
