#pragma once
// XMP packets for the reader's tests and benchmark, and their lists as plain pairs.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "reader/xmp/xmp_list.h"
#include "reader/xmp/xmp_parser.h"

namespace ivel::fixtures {

inline constexpr std::string_view kXmpNamespaces =
    R"( xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#")"
    R"( xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:xmp="http://ns.adobe.com/xap/1.0/")"
    R"( xmlns:xmpMM="http://ns.adobe.com/xap/1.0/mm/")"
    R"( xmlns:stRef="http://ns.adobe.com/xap/1.0/sType/ResourceRef#")"
    R"( xmlns:xmpRights="http://ns.adobe.com/xap/1.0/rights/")"
    R"( xmlns:xmpNote="http://ns.adobe.com/xmp/note/")"
    R"( xmlns:Iptc4xmpCore="http://iptc.org/std/Iptc4xmpCore/1.0/xmlns/")"
    R"( xmlns:Iptc4xmpExt="http://iptc.org/std/Iptc4xmpExt/2008-02-29/")"
    R"( xmlns:a="urn:example:a")";

// A whole packet, wrapper and padding included, whose one rdf:Description has these attributes
// and this content; the namespaces above are bound on x:xmpmeta.
inline std::string XmpPacket(const std::string& content, const std::string& attributes = "") {
    return "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"" +
           std::string(kXmpNamespaces) + ">\n <rdf:RDF>\n  <rdf:Description rdf:about=\"\"" + attributes + ">\n" +
           content + "\n  </rdf:Description>\n </rdf:RDF>\n</x:xmpmeta>\n" + std::string(200, ' ') +
           "\n<?xpacket end=\"w\"?>";
}

inline std::string Repeated(const std::string& text, size_t times) {
    std::string out;
    out.reserve(text.size() * times);
    for (size_t i = 0; i < times; ++i) out += text;
    return out;
}

// A packet whose document type declares entities that would expand to 10^9 times "lol".
inline std::string BillionLaughs() {
    std::string declarations = R"(<!ENTITY lol0 "lol">)";
    for (int level = 1; level <= 9; ++level) {
        declarations += "<!ENTITY lol" + std::to_string(level) + " \"" +
                        Repeated("&lol" + std::to_string(level - 1) + ";", 10) + "\">";
    }
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE x:xmpmeta [" + declarations + "]>\n" +
           XmpPacket("<xmp:Label>&lol9;</xmp:Label>");
}

inline std::string BigEndian(uint32_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// One image resource block of a Photoshop APP13 section; declaredSize stands in for the data's
// size when given.
inline std::string PhotoshopBlock(uint16_t id, const std::string& name, const std::string& data,
                                  int64_t declaredSize = -1, const std::string& signature = "8BIM") {
    std::string nameField = static_cast<char>(name.size()) + name;
    if (nameField.size() % 2 != 0) nameField += '\0';
    const auto size = static_cast<uint32_t>(declaredSize >= 0 ? declaredSize : static_cast<int64_t>(data.size()));
    std::string block = signature + BigEndian(id, 2) + nameField + BigEndian(size, 4) + data;
    if (data.size() % 2 != 0 && declaredSize < 0) block += '\0';
    return block;
}

// A line of a FILE.values list (tests/data/xmp/make-fixtures.sh), where \\, \r and \n stand
// for their bytes.
inline std::string UnescapedValue(const std::string& line) {
    std::string value;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '\\' || i + 1 == line.size()) {
            value += line[i];
            continue;
        }
        const char escaped = line[++i];
        value += escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped;
    }
    return value;
}

using XmpPairs = std::vector<std::pair<std::string, std::string>>;

inline XmpPairs PairsOf(const TXmpList& list) {
    XmpPairs pairs;
    for (const TXmpEntry& entry : list.Entries) pairs.emplace_back(entry.Key, entry.Value);
    return pairs;
}

inline TXmpList ParsedXmp(std::string_view packet, const TXmpLimits& limits = {}) {
    TXmpList list;
    ParseXmpPacket(packet, "XMP packet", list, limits);
    return list;
}

}  // namespace ivel::fixtures
