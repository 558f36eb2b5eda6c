// Finding the TIFF header of an Exif item or box, as it is written and as it is miswritten.
#include "reader/containers/exif_payload.h"

#include "reader/bytes/big_endian_cursor.h"
#include "reader/containers/container_metadata.h"

namespace ivel {

namespace {

constexpr size_t kOffsetSize = 4;

// A TIFF header at `at`, or "Exif\0\0" and one after it.
std::optional<size_t> HeaderAt(std::string_view payload, size_t at) {
    if (at > payload.size()) return std::nullopt;
    const size_t header = TiffHeaderAt(payload.substr(at));
    if (header == std::string::npos) return std::nullopt;
    return at + header;
}

}  // namespace

std::optional<size_t> TiffHeaderInExifPayload(std::string_view payload, std::string& note) {
    note.clear();
    TBigEndianCursor cursor(payload);
    const uint64_t offset = cursor.U32();
    if (cursor.Ok() && offset <= payload.size() - kOffsetSize) {
        if (const auto at = HeaderAt(payload, kOffsetSize + static_cast<size_t>(offset))) return at;
    }
    // Payloads that begin with their data, without the offset.
    if (const auto at = HeaderAt(payload, 0)) {
        note = "no offset before its EXIF data; read from its start";
        return at;
    }
    if (cursor.Ok() && offset != 0) {
        if (const auto at = HeaderAt(payload, kOffsetSize)) {
            note = "its offset " + std::to_string(offset) + " misses the TIFF header; the one right after it is read";
            return at;
        }
    }
    note = "no TIFF header where its offset points";
    return std::nullopt;
}

void AddExifPayloadStream(std::string_view payload, const std::string& what,
                          const std::function<uint64_t(size_t)>& fileOffsetOf, TContainerMetadata& result) {
    std::string note;
    const auto header = TiffHeaderInExifPayload(payload, note);
    if (!note.empty()) result.AddWarning(what + ": " + note);
    if (!header) return;
    TTiffStream stream;
    stream.Bytes = std::string(payload.substr(*header));
    stream.FileOffset = fileOffsetOf(*header);
    result.TiffStreams.push_back(std::move(stream));
}

}  // namespace ivel
