// The JPEG XL container's boxes: a signature box, then boxes of the same form as ISO base
// media, the codestream among them.
#include "reader/containers/jxl_reader.h"

#include <algorithm>
#include <string_view>

#include "reader/bytes/brotli_inflate.h"
#include "reader/containers/exif_payload.h"
#include "reader/containers/iso/iso_boxes.h"

namespace ivel {

namespace {

constexpr std::string_view kContainerSignature{"\0\0\0\x0CJXL \r\n\x87\n", 12};
constexpr std::string_view kCodestreamSignature{"\xFF\x0A", 2};
constexpr uint32_t kExif = FourCc("Exif");
constexpr uint32_t kXml = FourCc("xml ");
constexpr uint32_t kCompressed = FourCc("brob");
// A brob box begins with the type of the box it stands for.
constexpr size_t kInnerTypeSize = 4;

// The offsets of an Exif box's payload counted from where it starts in the file.
std::function<uint64_t(size_t)> From(uint64_t start) {
    return [start](size_t at) { return start + at; };
}

// A brob box standing for an Exif or xml box: its content inflated and taken as that box's.
// The stream's place in the file is given as the brob box's payload, where its bytes come from.
void AddCompressed(TBoxReader& boxes, const TIsoBox& box, TContainerMetadata& result) {
    std::string payload;
    if (!boxes.ReadPayload(box, kMaxMetadataBytes, payload)) return;
    const uint32_t inner = FourCc(std::string_view(payload).substr(0, kInnerTypeSize));
    if (payload.size() < kInnerTypeSize || (inner != kExif && inner != kXml)) return;
    // Inflating takes time as well as memory: what it makes counts against the file's budget
    // whether it succeeds or not, so a file of many such boxes is bounded too.
    const uint64_t bound = std::min(kMaxMetadataBytes, boxes.BytesLeft());
    std::string content;
    std::string reason;
    const bool inflated = InflateBrotli(std::string_view(payload).substr(kInnerTypeSize), bound, content, reason);
    boxes.TakeBytes(content.size(), BoxPlace(box));
    if (!inflated) {
        boxes.Warn(BoxPlace(box) + " (" + FourCcText(inner) + ") not read: " + reason);
        return;
    }
    if (inner == kExif)
        AddExifPayloadStream(content, BoxPlace(box), From(box.PayloadStart), result);
    else
        result.XmpPackets.push_back(std::move(content));
}

}  // namespace

TContainerMetadata ReadJxl(TByteSource& file) {
    TContainerMetadata result;
    std::string head;
    file.ReadAt(0, kContainerSignature.size(), head);
    if (head.compare(0, kCodestreamSignature.size(), kCodestreamSignature) == 0) {
        result.Kind = TFileKind::JxlCodestream;
        return result;
    }
    if (head != kContainerSignature) {
        result.AddWarning("not a JPEG XL file: no signature box at its start");
        return result;
    }
    result.Kind = TFileKind::JxlContainer;
    TBoxReader boxes(file, result);
    for (const TIsoBox& box : boxes.TopLevel()) {
        if (box.Type == kExif) {
            std::string payload;
            if (boxes.ReadPayload(box, kMaxMetadataBytes, payload))
                AddExifPayloadStream(payload, BoxPlace(box), From(box.PayloadStart), result);
        } else if (box.Type == kXml) {
            std::string packet;
            if (boxes.ReadPayload(box, kMaxMetadataBytes, packet)) result.XmpPackets.push_back(std::move(packet));
        } else if (box.Type == kCompressed) {
            AddCompressed(boxes, box, result);
        }
    }
    return result;
}

}  // namespace ivel
