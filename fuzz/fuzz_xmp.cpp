// Arbitrary bytes given to the XMP reader. Bytes that begin like a JPEG file (FF D8) are read
// as its segments: each APP1 goes to the collector of standard and extended packets, each APP13
// to the Photoshop resource walk, and the packets found are parsed. Any other bytes are parsed
// as one packet.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "reader/xmp/photoshop_resources.h"
#include "reader/xmp/xmp_jpeg.h"
#include "reader/xmp/xmp_parser.h"

namespace {

// Every key names a property, and no part of the parser's expanded names leaks into it.
void CheckList(const ivel::TXmpList& list) {
    for (const ivel::TXmpEntry& entry : list.Entries) {
        if (entry.Key.empty() || entry.Key.find('\x01') != std::string::npos) __builtin_trap();
    }
}

void ReadJpegSegments(std::string_view file) {
    ivel::TXmpJpegSegments segments;
    ivel::TXmpList app13;
    size_t pos = 2;
    while (file.size() - pos >= 4 && static_cast<unsigned char>(file[pos]) == 0xFF) {
        const auto marker = static_cast<unsigned char>(file[pos + 1]);
        const size_t length =
            static_cast<unsigned char>(file[pos + 2]) * size_t{256} + static_cast<unsigned char>(file[pos + 3]);
        if (marker == 0xDA || marker == 0xD9 || length < 2 || length > file.size() - pos - 2) break;
        const std::string_view segment = file.substr(pos + 2, length);
        if (marker == 0xE1) segments.Offer(segment.substr(2), static_cast<int64_t>(pos + 1));
        if (marker == 0xED) ivel::ParseXmpPacket(ivel::XmpPacketOfApp13(segment), "APP13", app13);
        pos += 2 + length;
    }
    CheckList(segments.Read());
    CheckList(app13);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.starts_with("\xFF\xD8")) {
        ReadJpegSegments(bytes);
        return 0;
    }
    ivel::TXmpList list;
    ivel::ParseXmpPacket(bytes, "XMP packet", list);
    CheckList(list);
    return 0;
}
