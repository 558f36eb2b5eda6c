// The XML of an XMP packet, read with expat and handed to the RDF reader, within budgets.
#include "reader/xmp/xmp_parser.h"

#include <expat.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "reader/xmp/xmp_rdf.h"

namespace ivel {

namespace {

// No XML 1.0 text can hold this character, so an expanded name splits back without doubt.
constexpr char kNamespaceSeparator = '\x01';

// "uri<sep>local<sep>prefix", "uri<sep>local" (no prefix written) or "local" (no namespace).
TXmlName SplitName(const XML_Char* expanded) {
    std::string_view rest(expanded);
    TXmlName name;
    const size_t first = rest.find(kNamespaceSeparator);
    if (first == std::string_view::npos) {
        name.Local = rest;
        return name;
    }
    name.Uri = rest.substr(0, first);
    rest.remove_prefix(first + 1);
    const size_t second = rest.find(kNamespaceSeparator);
    name.Local = rest.substr(0, second);
    if (second != std::string_view::npos) name.Prefix = rest.substr(second + 1);
    return name;
}

// A packet in UTF-16 begins with a byte-order mark or with its first '<' as two bytes.
bool IsUtf16(std::string_view packet) {
    return packet.starts_with("\xFF\xFE") || packet.starts_with("\xFE\xFF") ||
           packet.starts_with(std::string_view("<\0", 2)) || packet.starts_with(std::string_view("\0<", 2));
}

// Padding after the packet's end: NUL bytes are not XML, spaces already are. In UTF-16 the
// padding is cut in whole characters, so that a last '>' of the little-endian order keeps
// its second byte.
std::string_view WithoutTrailingNuls(std::string_view packet) {
    const size_t last = packet.find_last_not_of('\0');
    if (last == std::string_view::npos) return {};
    size_t length = last + 1;
    if (IsUtf16(packet) && length % 2 != 0 && length < packet.size()) ++length;
    return packet.substr(0, length);
}

// Past the end of the first occurrence of text at or after pos; the end of bytes when none.
size_t SkipPast(std::string_view bytes, size_t pos, std::string_view text) {
    const size_t found = bytes.find(text, pos);
    return found == std::string_view::npos ? bytes.size() : found + text.size();
}

// Past the end of the start tag at pos; npos when it holds more than maxAttributes attributes.
// Quoted values are not looked into.
size_t PastStartTag(std::string_view bytes, size_t pos, size_t maxAttributes) {
    size_t attributes = 0;
    char quote = 0;
    for (size_t at = pos + 1; at < bytes.size(); ++at) {
        const char c = bytes[at];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return at + 1;
        } else if (c == '=' && ++attributes > maxAttributes) {
            return std::string_view::npos;
        }
    }
    return bytes.size();
}

// Where the first start tag with more than maxAttributes attributes begins; npos when none.
// A rough lexical scan, enough to count: comments, CDATA sections and processing instructions
// are passed over; what is malformed is left to expat.
size_t CrowdedTagAt(std::string_view bytes, size_t maxAttributes) {
    size_t pos = 0;
    while ((pos = bytes.find('<', pos)) != std::string_view::npos) {
        const std::string_view markup = bytes.substr(pos);
        if (markup.starts_with("<!--")) {
            pos = SkipPast(bytes, pos, "-->");
        } else if (markup.starts_with("<![CDATA[")) {
            pos = SkipPast(bytes, pos, "]]>");
        } else if (markup.starts_with("<?")) {
            pos = SkipPast(bytes, pos, "?>");
        } else if (markup.starts_with("<!") || markup.starts_with("</")) {
            ++pos;
        } else {
            const size_t past = PastStartTag(bytes, pos, maxAttributes);
            if (past == std::string_view::npos) return pos;
            pos = past;
        }
    }
    return std::string_view::npos;
}

class TPacketParser {
public:
    TPacketParser(TXmpList& list, const TXmpLimits& limits)
        : parser_(XML_ParserCreateNS("UTF-8", kNamespaceSeparator)), limits_(limits), rdf_(list.Entries, limits) {
        if (parser_ == nullptr) return;
        XML_SetUserData(parser_, this);
        XML_SetReturnNSTriplet(parser_, XML_TRUE);
        XML_SetElementHandler(parser_, OnStart, OnEnd);
        XML_SetCharacterDataHandler(parser_, OnText);
        XML_SetStartDoctypeDeclHandler(parser_, OnDoctype);
        XML_SetEntityDeclHandler(parser_, OnEntityDeclaration);
        XML_SetExternalEntityRefHandler(parser_, OnExternalEntity);
        XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);
    }
    ~TPacketParser() {
        if (parser_ != nullptr) XML_ParserFree(parser_);
    }
    TPacketParser(const TPacketParser&) = delete;
    TPacketParser& operator=(const TPacketParser&) = delete;

    // The reason the packet was cut; empty when it was read whole.
    std::string Parse(std::string_view bytes) {
        if (parser_ == nullptr) return "no memory for the parser";
        // A packet that reaches a budget is read up to there, as one cut short.
        size_t end = std::min<size_t>(bytes.size(), std::min<size_t>(limits_.MaxPacketBytes, INT_MAX));
        std::string cutReason;
        if (end < bytes.size()) cutReason = "larger than " + std::to_string(end) + " bytes";
        const size_t crowded = CrowdedTagAt(bytes.substr(0, end), limits_.MaxAttributes);
        if (crowded != std::string_view::npos) {
            end = crowded;
            cutReason = "an element with more than " + std::to_string(limits_.MaxAttributes) + " attributes";
        }
        const XML_Status status =
            XML_Parse(parser_, bytes.data(), static_cast<int>(end), cutReason.empty() ? XML_TRUE : XML_FALSE);
        if (status == XML_STATUS_ERROR) {
            if (!stopped_) Record(XML_ErrorString(XML_GetErrorCode(parser_)));
            return "cut at byte " + std::to_string(stopByte_) + ": " + stopReason_;
        }
        if (!cutReason.empty()) return "cut at byte " + std::to_string(end) + ": " + cutReason;
        return {};
    }

    const std::string& ExtendedXmpGuid() const { return rdf_.ExtendedXmpGuid(); }

private:
    static TPacketParser& Of(void* userData) { return *static_cast<TPacketParser*>(userData); }

    static void XMLCALL OnStart(void* userData, const XML_Char* name, const XML_Char** attributes) {
        TPacketParser& self = Of(userData);
        if (self.stopped_) return;
        if (self.depth_ >= self.limits_.MaxDepth) {
            self.Stop("elements nested deeper than " + std::to_string(self.limits_.MaxDepth));
            return;
        }
        ++self.depth_;
        self.attributes_.clear();
        for (const XML_Char** at = attributes; *at != nullptr; at += 2)
            self.attributes_.push_back(TXmlAttribute{SplitName(at[0]), at[1]});
        if (!self.rdf_.StartElement(SplitName(name), self.attributes_)) self.Stop(self.rdf_.StopReason());
    }

    static void XMLCALL OnEnd(void* userData, const XML_Char* /*name*/) {
        TPacketParser& self = Of(userData);
        if (self.stopped_) return;
        --self.depth_;
        if (!self.rdf_.EndElement()) self.Stop(self.rdf_.StopReason());
    }

    static void XMLCALL OnText(void* userData, const XML_Char* text, int length) {
        TPacketParser& self = Of(userData);
        if (!self.stopped_) self.rdf_.Text(std::string_view(text, static_cast<size_t>(length)));
    }

    // Refused before its internal subset is read: no entity is ever declared, so none can be
    // expanded, however it nests.
    static void XMLCALL OnDoctype(void* userData, const XML_Char* /*name*/, const XML_Char* /*systemId*/,
                                  const XML_Char* /*publicId*/, int /*hasInternalSubset*/) {
        Of(userData).Stop("a document type declaration, refused");
    }

    static void XMLCALL OnEntityDeclaration(void* userData, const XML_Char* /*name*/, int /*isParameter*/,
                                            const XML_Char* /*value*/, int /*valueLength*/, const XML_Char* /*base*/,
                                            const XML_Char* /*systemId*/, const XML_Char* /*publicId*/,
                                            const XML_Char* /*notation*/) {
        Of(userData).Stop("an entity declaration, refused");
    }

    // Nothing outside the packet is ever loaded.
    static int XMLCALL OnExternalEntity(XML_Parser /*parser*/, const XML_Char* /*context*/, const XML_Char* /*base*/,
                                        const XML_Char* /*systemId*/, const XML_Char* /*publicId*/) {
        return XML_STATUS_ERROR;
    }

    // Keeps why and where the packet ends: at the event being handled, or at an error.
    void Record(std::string reason) {
        stopped_ = true;
        stopReason_ = std::move(reason);
        const XML_Index at = XML_GetCurrentByteIndex(parser_);
        stopByte_ = at < 0 ? 0 : static_cast<int64_t>(at);
    }

    void Stop(std::string reason) {
        if (stopped_) return;
        Record(std::move(reason));
        XML_StopParser(parser_, XML_FALSE);
    }

    XML_Parser parser_;
    const TXmpLimits& limits_;
    TXmpRdfReader rdf_;
    std::vector<TXmlAttribute> attributes_;
    size_t depth_ = 0;
    bool stopped_ = false;
    std::string stopReason_;
    int64_t stopByte_ = 0;
};

}  // namespace

TXmpPacketFacts ParseXmpPacket(std::string_view packet, const std::string& place, TXmpList& list,
                               const TXmpLimits& limits) {
    TXmpPacketFacts facts;
    const std::string_view bytes = WithoutTrailingNuls(packet);
    if (bytes.empty()) return facts;
    TPacketParser parser(list, limits);
    const std::string cut = parser.Parse(bytes);
    facts.ExtendedXmpGuid = parser.ExtendedXmpGuid();
    if (!cut.empty()) list.Reasons.push_back(place + ": " + cut);
    return facts;
}

}  // namespace ivel
