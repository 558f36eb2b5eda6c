// The XML of an XMP packet, read with expat and handed to the RDF reader, within budgets.
#include "reader/xmp/xmp_parser.h"

#include <expat.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "reader/xmp/xmp_rdf.h"
#include "reader/xmp/xmp_long_values.h"
#include "reader/xmp/xmp_packet_stream.h"
#include "reader/xmp/xml_start_tags.h"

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

// Past the end of the start tag at pos; npos when it holds more than maxAttributes attributes.
// Quoted values are not looked into: the scan jumps from a quote to the one that closes it,
// which the library's search finds many bytes at a time, so a value of megabytes (a picture in
// base64) costs next to nothing here.
size_t PastStartTag(std::string_view bytes, size_t pos, size_t maxAttributes) {
    size_t attributes = 0;
    for (size_t at = pos + 1; at < bytes.size(); ++at) {
        const char c = bytes[at];
        if (c == '"' || c == '\'') {
            at = bytes.find(c, at + 1);
            if (at == std::string_view::npos) return bytes.size();
        } else if (c == '>') {
            return at + 1;
        } else if (c == '=' && ++attributes > maxAttributes) {
            return std::string_view::npos;
        }
    }
    return bytes.size();
}

// Where the first start tag with more than maxAttributes attributes begins; npos when none.
size_t CrowdedTagAt(std::string_view bytes, size_t maxAttributes) {
    for (size_t pos = 0; (pos = NextStartTag(bytes, pos)) != std::string_view::npos;) {
        const size_t past = PastStartTag(bytes, pos, maxAttributes);
        if (past == std::string_view::npos) return pos;
        pos = past;
    }
    return std::string_view::npos;
}

}  // namespace

class TPacketParser {
public:
    explicit TPacketParser(const TXmpLimits& limits)
        : parser_(XML_ParserCreateNS("UTF-8", kNamespaceSeparator)), limits_(limits) {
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

    // Parses bytes, whose leaves go to entries. The reason the packet was cut; empty when it
    // was read whole. The parser is given the bytes a piece at a time, so that its own buffer
    // holds a piece, not a copy of the whole packet.
    std::string Parse(std::string_view bytes, std::vector<TXmpEntry>& entries) {
        return ParseWith(bytes, entries, [this, &bytes](int end, XML_Bool final) {
            constexpr int kPieceBytes = 64 << 10;
            for (int at = 0;;) {
                const int piece = std::min(kPieceBytes, end - at);
                const bool last = at + piece == end;
                const XML_Status status =
                    XML_Parse(parser_, bytes.data() + at, piece, last && final == XML_TRUE ? XML_TRUE : XML_FALSE);
                if (status != XML_STATUS_OK || last) return status;
                at += piece;
            }
        });
    }

    // The same for a packet of the caller's, whose long values are taken out first (the
    // places in the reasons are its own bytes'): packet becomes what is left of it.
    std::string ParseTakingOutLongValues(std::string& packet, std::vector<TXmpEntry>& entries) {
        if (packet.size() <= limits_.MaxPacketBytes) longValues_ = TakeOutLongValues(packet);
        return Parse(packet, entries);
    }

    const std::string& ExtendedXmpGuid() const { return rdf_->ExtendedXmpGuid(); }

    // A packet given as it comes (TXmpPacketStream): Begin once, then Feed each piece, the
    // long values taken out of it given to TakeLongValues first, then End. False from Begin
    // when there is no parser.
    bool Begin(std::vector<TXmpEntry>& entries) {
        if (parser_ == nullptr) return false;
        rdf_.emplace(entries, limits_);
        return true;
    }

    void TakeLongValues(std::vector<TLongValue>& values) {
        for (TLongValue& value : values) longValues_.push_back(std::move(value));
        values.clear();
    }

    void Feed(std::string_view bytes, bool final) {
        if (failed_) return;
        constexpr size_t kPieceBytes = 64 << 10;
        for (size_t at = 0;;) {
            const size_t piece = std::min(kPieceBytes, bytes.size() - at);
            const bool last = at + piece == bytes.size();
            if (XML_Parse(parser_, bytes.data() + at, static_cast<int>(piece), last && final ? XML_TRUE : XML_FALSE) !=
                XML_STATUS_OK) {
                failed_ = true;
                if (!stopped_) Record(XML_ErrorString(XML_GetErrorCode(parser_)));
                return;
            }
            if (last) return;
            at += piece;
        }
    }

    // The reason the packet was cut, as Parse words it; empty when it was read whole.
    std::string End(bool crowded, size_t crowdedAt) const {
        if (failed_)
            return "cut at byte " + std::to_string(OffsetBefore(longValues_, static_cast<size_t>(stopByte_))) + ": " +
                   stopReason_;
        if (crowded)
            return "cut at byte " + std::to_string(OffsetBefore(longValues_, crowdedAt)) +
                   ": an element with more than " + std::to_string(limits_.MaxAttributes) + " attributes";
        return {};
    }

private:
    template <typename ParseBytes>
    std::string ParseWith(std::string_view bytes, std::vector<TXmpEntry>& entries, const ParseBytes& parseBytes) {
        if (parser_ == nullptr) return "no memory for the parser";
        rdf_.emplace(entries, limits_);
        // A packet that reaches a budget is read up to there, as one cut short.
        size_t end = std::min<size_t>(bytes.size(), std::min<size_t>(limits_.MaxPacketBytes, INT_MAX));
        std::string cutReason;
        if (end < bytes.size()) cutReason = "larger than " + std::to_string(end) + " bytes";
        const size_t crowded = CrowdedTagAt(bytes.substr(0, end), limits_.MaxAttributes);
        if (crowded != std::string_view::npos) {
            end = crowded;
            cutReason = "an element with more than " + std::to_string(limits_.MaxAttributes) + " attributes";
        }
        const XML_Status status = parseBytes(static_cast<int>(end), cutReason.empty() ? XML_TRUE : XML_FALSE);
        if (status == XML_STATUS_ERROR) {
            if (!stopped_) Record(XML_ErrorString(XML_GetErrorCode(parser_)));
            return "cut at byte " + std::to_string(OffsetBefore(longValues_, static_cast<size_t>(stopByte_))) + ": " +
                   stopReason_;
        }
        if (!cutReason.empty())
            return "cut at byte " + std::to_string(OffsetBefore(longValues_, end)) + ": " + cutReason;
        return {};
    }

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
        self.PutBackLongValues();
        if (!self.rdf_->StartElement(SplitName(name), self.attributes_)) self.Stop(self.rdf_->StopReason());
    }

    static void XMLCALL OnEnd(void* userData, const XML_Char* /*name*/) {
        TPacketParser& self = Of(userData);
        if (self.stopped_) return;
        --self.depth_;
        if (!self.rdf_->EndElement()) self.Stop(self.rdf_->StopReason());
    }

    static void XMLCALL OnText(void* userData, const XML_Char* text, int length) {
        TPacketParser& self = Of(userData);
        if (!self.stopped_) self.rdf_->Text(std::string_view(text, static_cast<size_t>(length)));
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

    // The long values taken out of the start tag being reported, each in the place of the
    // empty value the parser saw, for the RDF reader to move into its leaf.
    void PutBackLongValues() {
        if (nextLongValue_ >= longValues_.size()) return;
        const XML_Index at = XML_GetCurrentByteIndex(parser_);
        for (; nextLongValue_ < longValues_.size() && static_cast<XML_Index>(longValues_[nextLongValue_].TagAt) <= at;
             ++nextLongValue_) {
            TLongValue& value = longValues_[nextLongValue_];
            if (static_cast<XML_Index>(value.TagAt) != at || value.Attribute >= attributes_.size()) continue;
            TXmlAttribute& attribute = attributes_[value.Attribute];
            if (!attribute.Value.empty()) continue;
            attribute.Value = value.Value;
            attribute.Owned = &value.Value;
        }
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
    TXmpLimits limits_;
    std::optional<TXmpRdfReader> rdf_;
    std::vector<TXmlAttribute> attributes_;
    std::vector<TLongValue> longValues_;
    size_t nextLongValue_ = 0;
    size_t depth_ = 0;
    bool stopped_ = false;
    bool failed_ = false;  // a piece fed was refused: nothing more is fed
    std::string stopReason_;
    int64_t stopByte_ = 0;
};

TXmpPacketFacts ParseXmpPacket(std::string_view packet, const std::string& place, TXmpList& list,
                               const TXmpLimits& limits) {
    TXmpPacketFacts facts;
    const std::string_view bytes = WithoutTrailingNuls(packet);
    if (bytes.empty()) return facts;
    TPacketParser parser(limits);
    const std::string cut = parser.Parse(bytes, list.Entries);
    facts.ExtendedXmpGuid = parser.ExtendedXmpGuid();
    if (!cut.empty()) list.Reasons.push_back(place + ": " + cut);
    return facts;
}

TXmpPacketBuffer::TXmpPacketBuffer(const TXmpLimits& limits) : parser_(std::make_unique<TPacketParser>(limits)) {}

TXmpPacketBuffer::~TXmpPacketBuffer() = default;

bool TXmpPacketBuffer::Reserve(size_t capacity) {
    if (reserved_) return capacity <= capacity_;
    reserved_ = true;
    try {
        bytes_.reserve(capacity);
    } catch (const std::exception&) {
        return false;
    }
    capacity_ = capacity;
    return true;
}

bool TXmpPacketBuffer::Append(std::string_view bytes) {
    if (!reserved_ || bytes.size() > capacity_ - bytes_.size()) return false;
    bytes_ += bytes;
    return true;
}

void TXmpPacketBuffer::Keep(size_t from, size_t length) {
    from = std::min(from, bytes_.size());
    length = std::min(length, bytes_.size() - from);
    if (from > 0 && length > 0) std::memmove(bytes_.data(), bytes_.data() + from, length);
    bytes_.resize(length);
}

TXmpPacketFacts TXmpPacketBuffer::Parse(const std::string& place, TXmpList& list) {
    TXmpPacketFacts facts;
    std::string packet = std::move(bytes_);
    bytes_ = std::string();
    capacity_ = 0;
    packet.resize(WithoutTrailingNuls(packet).size());
    if (packet.empty()) return facts;
    const std::string cut = parser_->ParseTakingOutLongValues(packet, list.Entries);
    facts.ExtendedXmpGuid = parser_->ExtendedXmpGuid();
    if (!cut.empty()) list.Reasons.push_back(place + ": " + cut);
    return facts;
}

TXmpPacketStream::TXmpPacketStream(size_t totalBytes, const TXmpLimits& limits)
    : parser_(std::make_unique<TPacketParser>(limits)),
      filter_(std::make_unique<TPacketStreamFilter>(limits.MaxAttributes, totalBytes)) {}

TXmpPacketStream::~TXmpPacketStream() = default;

void TXmpPacketStream::Add(std::string_view bytes) {
    std::vector<TLongValue> values;
    filter_->Add(bytes, out_, values);
    parser_->TakeLongValues(values);
    if (!out_.empty()) HandOn();
}

void TXmpPacketStream::HandOn() {
    if (!begun_) {
        begun_ = true;
        parsing_ = parser_->Begin(entries_);
    }
    if (parsing_) parser_->Feed(out_, false);
    out_.clear();
}

void TXmpPacketStream::Finish(const std::string& place, TXmpList& list) {
    filter_->Finish(out_);
    // A packet of nothing but NUL bytes is no packet, as for ParseXmpPacket.
    if (!begun_ && out_.empty() && !filter_->Crowded()) return;
    if (!begun_) {
        begun_ = true;
        parsing_ = parser_->Begin(entries_);
    }
    std::string cut = "no memory for the parser";
    if (parsing_) {
        parser_->Feed(out_, !filter_->Crowded());
        cut = parser_->End(filter_->Crowded(), filter_->CrowdedAt());
    }
    out_ = std::string();
    for (TXmpEntry& entry : entries_) list.Entries.push_back(std::move(entry));
    entries_ = std::vector<TXmpEntry>();
    if (!cut.empty()) list.Reasons.push_back(place + ": " + cut);
}

}  // namespace ivel
