// Sony maker-note decoders: the lens type and specification, the serial number, and the
// enciphered blocks, deciphered and read.
#include <optional>
#include <string>
#include <string_view>

#include "reader/exif/image_info.h"
#include "reader/exif/value_numbers.h"
#include "reader/makers/lens_text.h"
#include "reader/makers/maker_decoders.h"
#include "reader/makers/maker_value_text.h"
#include "reader/makers/sony_blocks.h"
#include "reader/makers/sony_cipher.h"

namespace ivel {

namespace {

constexpr uint32_t kNoALensType = 65535;  // an E-mount or other lens, or none

// The block the value's bytes hold, deciphered; nothing for a value of numbers.
std::optional<std::string> DecipheredBlock(const TTagValue& value) {
    const std::optional<std::string_view> block = BlockBytes(value);
    if (!block) return std::nullopt;
    // The deciphered text is a string of its own, so the result does not depend on the view of the
    // value's bytes.
    return SonyDeciphered(*block);
}

}  // namespace

// A value that is not one unsigned number falls back to its default text. A real lens name is both
// returned as the tag's text and added as a "Lens ID" entry; 65535 returns before the lookup and
// adds no entry.
std::string DecodeSonyLensType(const TTagValue& value, TAddedEntries& added) {
    const std::optional<uint32_t> id = SingleUnsigned(value);
    if (!id) return DefaultText(value);
    if (*id == kNoALensType) return "E-mount or other lens";
    const std::string name = LensIdText(TLensSystem::SonyA, *id);
    added.push_back({"Lens ID", name, kAscii});
    return name;
}

// This value is not enciphered, so its bytes go to the text function as they are.
std::string DecodeSonyLensSpec(const TTagValue& value, TAddedEntries&) {
    const std::optional<std::string_view> bytes = BlockBytes(value);
    return bytes ? SonyLensSpecText(*bytes) : DefaultText(value);
}

std::string DecodeSonySerialNumber(const TTagValue& value, TAddedEntries&) {
    const std::optional<std::string_view> serial = BlockBytes(value);
    return serial ? SonySerialText(*serial) : DefaultText(value);
}

std::string DecodeSonyShotBlock(const TTagValue& value, TAddedEntries&) {
    const std::optional<std::string> block = DecipheredBlock(value);
    if (!block) return DefaultText(value);
    const std::optional<uint32_t> count = SonyShutterCount(*block, value.CameraModel);
    // Tests whether there is a count, not whether it is nonzero, so a count of 0 shows as "0". An
    // unlisted model and a block too short for its offset both give the fixed text.
    return count ? std::to_string(*count) : "not read for this model";
}

// One block feeds two results: the mount becomes the tag's own text and the other line an added
// entry. The text is empty when the mount has no name, even if a lens entry was added.
std::string DecodeSonyLensBlock(const TTagValue& value, TAddedEntries& added) {
    const std::optional<std::string> block = DecipheredBlock(value);
    if (!block) return DefaultText(value);
    std::string mount;
    for (const auto& [label, line] : SonyLensMountLines(*block)) {
        if (label == "Lens Mount")
            mount = line;
        else
            added.push_back({label, line, kAscii});
    }
    return mount;
}

std::string DecodeSonyTemperatureBlock(const TTagValue& value, TAddedEntries&) {
    const std::optional<std::string> block = DecipheredBlock(value);
    if (!block) return DefaultText(value);
    const std::string temperature = SonyTemperatureText(*block);
    // An empty text means that the block is too short or its check byte rules the temperature out.
    return temperature.empty() ? "n/a" : temperature;
}

}  // namespace ivel
