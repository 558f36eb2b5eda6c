// Prefixes for the names a packet wrote without one.
#include "reader/xmp/xmp_namespaces.h"

#include <array>

namespace ivel {

namespace {

// One row of the table below. Both views point at string literals or constants, so a prefix
// returned from a row stays valid for the whole run.
struct TWellKnownNamespace {
    std::string_view Prefix;
    std::string_view Uri;
};

// Searched from the top, and a URI must match byte for byte, its final "/" or "#" included. A URI
// missing here gets a numbered prefix instead, so adding or removing a row changes the keys shown
// for packets that use it as a default namespace.
constexpr std::array kWellKnownNamespaces = {
    TWellKnownNamespace{"x", kXmpMetaNamespace},
    TWellKnownNamespace{"rdf", kRdfNamespace},
    TWellKnownNamespace{"xml", kXmlNamespace},
    TWellKnownNamespace{"dc", "http://purl.org/dc/elements/1.1/"},
    TWellKnownNamespace{"xmp", "http://ns.adobe.com/xap/1.0/"},
    TWellKnownNamespace{"xmpRights", "http://ns.adobe.com/xap/1.0/rights/"},
    TWellKnownNamespace{"xmpMM", "http://ns.adobe.com/xap/1.0/mm/"},
    TWellKnownNamespace{"xmpBJ", "http://ns.adobe.com/xap/1.0/bj/"},
    TWellKnownNamespace{"xmpTPg", "http://ns.adobe.com/xap/1.0/t/pg/"},
    TWellKnownNamespace{"xmpG", "http://ns.adobe.com/xap/1.0/g/"},
    TWellKnownNamespace{"xmpGImg", "http://ns.adobe.com/xap/1.0/g/img/"},
    TWellKnownNamespace{"xmpDM", "http://ns.adobe.com/xmp/1.0/DynamicMedia/"},
    TWellKnownNamespace{"xmpNote", kXmpNoteNamespace},
    TWellKnownNamespace{"stRef", "http://ns.adobe.com/xap/1.0/sType/ResourceRef#"},
    TWellKnownNamespace{"stEvt", "http://ns.adobe.com/xap/1.0/sType/ResourceEvent#"},
    TWellKnownNamespace{"stDim", "http://ns.adobe.com/xap/1.0/sType/Dimensions#"},
    TWellKnownNamespace{"pdf", "http://ns.adobe.com/pdf/1.3/"},
    TWellKnownNamespace{"photoshop", "http://ns.adobe.com/photoshop/1.0/"},
    TWellKnownNamespace{"tiff", "http://ns.adobe.com/tiff/1.0/"},
    TWellKnownNamespace{"exif", "http://ns.adobe.com/exif/1.0/"},
    TWellKnownNamespace{"exifEX", "http://cipa.jp/exif/1.0/"},
    TWellKnownNamespace{"aux", "http://ns.adobe.com/exif/1.0/aux/"},
    TWellKnownNamespace{"crs", "http://ns.adobe.com/camera-raw-settings/1.0/"},
    TWellKnownNamespace{"Iptc4xmpCore", "http://iptc.org/std/Iptc4xmpCore/1.0/xmlns/"},
    TWellKnownNamespace{"Iptc4xmpExt", "http://iptc.org/std/Iptc4xmpExt/2008-02-29/"},
    TWellKnownNamespace{"plus", "http://ns.useplus.org/ldf/xmp/1.0/"},
    TWellKnownNamespace{"GPano", "http://ns.google.com/photos/1.0/panorama/"},
};

}  // namespace

// Returns a view into the table or into madeUp_, whose elements stay in place when the map grows,
// so earlier views hold as long as this object does.
std::string_view TXmpPrefixes::MadeUpPrefix(std::string_view uri) {
    for (const TWellKnownNamespace& known : kWellKnownNamespaces) {
        if (known.Uri == uri) return known.Prefix;
    }
    std::string key(uri);
    const auto found = madeUp_.find(key);
    if (found != madeUp_.end()) return found->second;
    // Well-known URIs never enter the map, so they use up no number: after dc, the first unknown
    // URI gets "ns1" and the next "ns2". The empty URI is numbered the same way.
    std::string prefix = "ns" + std::to_string(madeUp_.size() + 1);
    return madeUp_.emplace(std::move(key), std::move(prefix)).first->second;
}

// Adds to what out already holds. A written prefix wins even for a well-known URI; with none, the
// Dublin Core URI and "title" give "dc:title".
void TXmpPrefixes::AppendQualifiedName(std::string& out, const TXmlName& name) {
    out += name.Prefix.empty() ? MadeUpPrefix(name.Uri) : name.Prefix;
    out += ':';
    out += name.Local;
}

}  // namespace ivel
