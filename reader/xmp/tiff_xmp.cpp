// Reading the value of a TIFF directory's XMP tag.
#include "reader/xmp/tiff_xmp.h"

namespace ivel {

std::optional<std::string> XmpTagPacket(TByteSource& source, const TTiffFrame& frame, const TFileEntry& entry,
                                        std::string& problem) {
    // The length is checked before the read, so an oversized value costs no reading.
    const uint64_t length = ValueBytes(entry);
    if (length > kMaxXmpTagBytes) {
        problem = "the packet holds more than " + std::to_string(kMaxXmpTagBytes) + " bytes; it is not read";
        return std::nullopt;
    }
    std::string packet;
    // A failed read returns nullopt, not whatever packet holds by then; callers can thus tell
    // failure from an empty packet. On success problem is left untouched.
    if (!source.ReadAt(ValueOffset(frame, entry), length, packet)) {
        problem = "the packet runs past the end of the file";
        return std::nullopt;
    }
    return packet;
}

}  // namespace ivel
