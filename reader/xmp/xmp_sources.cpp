// Where the XMP of a JPEG file is found: its APP1 segments and its IPTC section's Photoshop
// resource (a TIFF's tag 0x02BC is read by the file's walk). The packets are read after the
// sections, so reading them never changes what the sections gave; an error here (memory) ends
// the XMP only.
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "reader/img_data.h"
#include "reader/xmp/photoshop_resources.h"
#include "reader/exif/walk_reasons.h"
#include "reader/xmp/xmp_parser.h"

namespace ivel {

void TimgData::ReadXmpPacket(std::string_view packet, const std::string& place) {
    TXmpList list;
    ParseXmpPacket(packet, place, list);
    KeepXmp(std::move(list));
}

void TimgData::KeepXmp(TXmpList&& list) {
    if (Xmp.Entries.empty()) {
        Xmp.Entries = std::move(list.Entries);
    } else {
        Xmp.Entries.insert(Xmp.Entries.end(), std::make_move_iterator(list.Entries.begin()),
                           std::make_move_iterator(list.Entries.end()));
    }
    for (std::string& reason : list.Reasons) AddWarning(std::move(reason));
}

void TimgData::ReadJpegXmp(TXmpJpegSegments& segments) {
    try {
        if (!segments.Empty()) KeepXmp(segments.Read());
        if (!IptcSegment) return;
        const std::string_view data = *IptcSegment;
        const std::string_view packet = XmpPacketOfApp13(data);
        if (packet.empty()) return;
        const auto position = static_cast<int64_t>(packet.data() - data.data()) + 1;
        ReadXmpPacket(packet, PlaceAt("XMP packet", position) + " of the IPTC section");
    } catch (const std::exception& error) {
        AddWarning(StopReason("XMP", error));
    }
}

}  // namespace ivel
