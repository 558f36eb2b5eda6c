// Where the XMP of a JPEG or TIFF file is found: the JPEG's APP1 segments and its IPTC section's
// Photoshop resource, the TIFF's tag 0x02BC. The packets are read after the sections, so reading
// them never changes what the sections gave; an error here (memory) ends the XMP only.
#include <exception>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "reader/bytes/byte_source.h"
#include "reader/containers/container_reasons.h"
#include "reader/img_data.h"
#include "reader/xmp/photoshop_resources.h"
#include "reader/containers/tiff/tiff_file_directory.h"
#include "reader/containers/tiff/tiff_header.h"
#include "reader/xmp/tiff_xmp.h"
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

void TimgData::ReadTiffXmp(std::istream& in) {
    try {
        TByteSource source(in);
        std::string head;
        source.ReadAt(0, kTiffHeaderBytes, head);
        const std::optional<TTiffHeader> header = ParseTiffHeader(head);
        if (!header) return;
        const TTiffFrame frame{0, header->BigEndian};
        std::string problem;
        const std::optional<TFileDirectory> directory =
            ReadFileDirectory(source, frame, header->FirstDirectory, problem);
        if (!directory) return;  // no directory, no XMP tag
        const TFileEntry* entry = directory->Find(kXmpTag);
        if (entry == nullptr) return;
        const std::string place = AtOffset("XMP packet", ValueOffset(frame, *entry));
        const std::optional<std::string> packet = XmpTagPacket(source, frame, *entry, problem);
        if (packet)
            ReadXmpPacket(*packet, place);
        else
            AddWarning(place + ": " + problem);
    } catch (const std::exception& error) {
        AddWarning(StopReason("XMP", error));
    }
}

}  // namespace ivel
