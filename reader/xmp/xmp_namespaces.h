#pragma once
// The namespaces the XMP reader knows by URI, and the prefix a key shows for a name.
#include <string>
#include <string_view>
#include <unordered_map>

namespace ivel {

inline constexpr std::string_view kRdfNamespace = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
inline constexpr std::string_view kXmlNamespace = "http://www.w3.org/XML/1998/namespace";
inline constexpr std::string_view kXmpMetaNamespace = "adobe:ns:meta/";
inline constexpr std::string_view kXmpNoteNamespace = "http://ns.adobe.com/xmp/note/";

// A name as the namespace-aware parser reports it: Uri empty for a name in no namespace, Prefix
// empty where the packet wrote none (a default namespace, or no namespace at all).
struct TXmlName {
    std::string_view Uri;
    std::string_view Local;
    std::string_view Prefix;

    bool Is(std::string_view uri, std::string_view local) const { return Uri == uri && Local == local; }
};

// The prefix a key shows for a name: the one the packet wrote at that element. A name written
// without one (a default namespace) shows the usual prefix of a well-known namespace ("dc" for
// the Dublin Core URI ...), otherwise "ns1", "ns2" ... numbered in the order the packet first
// uses such URIs; "no namespace" counts as one more such URI. So a key never depends on
// anything but the packet, and two URIs never share a made-up prefix.
class TXmpPrefixes {
public:
    // Appends "prefix:local".
    void AppendQualifiedName(std::string& out, const TXmlName& name);

private:
    std::string_view MadeUpPrefix(std::string_view uri);
    std::unordered_map<std::string, std::string> madeUp_;
};

}  // namespace ivel
