#pragma once
// XMP packets for the reader's tests, and their lists as plain pairs.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "reader/xmp_list.h"
#include "reader/xmp_parser.h"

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
