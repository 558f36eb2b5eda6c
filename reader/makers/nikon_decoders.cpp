// Nikon maker-note decoders: colour mode, lens type, range and data, serial and shutter count
// (the keys of the enciphered lens data), and the setting blocks.
#include <optional>
#include <string>
#include <string_view>

#include "reader/exif/image_info.h"
#include "reader/exif/value_numbers.h"
#include "reader/makers/lens_text.h"
#include "reader/makers/maker_decoders.h"
#include "reader/makers/maker_value_text.h"
#include "reader/makers/nikon_blocks.h"
#include "reader/makers/nikon_cipher.h"
#include "reader/makers/nikon_lens_data.h"
#include "reader/text/text_format.h"

namespace ivel {
namespace {

// Turns single Nikon maker-note values into display text and, through the added list, into extra
// lines such as the lens name. Some facts span several tags, so the decoders look back at values
// kept from earlier ones: the lens type completes the lens lines, and the shutter count, arriving
// after the serial number and lens data, unlocks an enciphered block. When the kept lens type or
// lens data is missing, less is added, but the tag's own text is still returned.
struct ColorModeName {
    std::string_view code;
    std::string_view description;
};

const ColorModeName kColorModes[] = {
    {"MODE1", "Mode1 (sRGB)"},
    {"MODE2", "Mode 2 (Adobe RGB)"},
    {"MODE3", "Mode 3 (sRGB): higher saturation"},
};

constexpr uint16_t kSerialNumberTag = 0x001D;
constexpr uint16_t kLensTypeTag = 0x0083;
constexpr uint16_t kLensDataTag = 0x0098;
constexpr std::size_t kVersionBytes = 4;

std::optional<uint8_t> KeptLensType(const TTagValue& value) {
    const std::optional<std::string_view> bytes = EarlierMakerBytes(value, kLensTypeTag);
    if (!bytes || bytes->empty()) return std::nullopt;
    return static_cast<uint8_t>((*bytes)[0]);
}

void AddLines(const TSettingLines& lines, TAddedEntries& added) {
    for (const auto& [label, text] : lines) added.push_back({label, text, kAscii});
}

// The version of a block, as its first four bytes; a value of numbers as its text.
std::string BlockVersion(const TTagValue& value) {
    // substr clamps its length, so a block of fewer than four bytes yields what it has.
    const std::optional<std::string_view> block = BlockBytes(value);
    return block ? std::string(block->substr(0, kVersionBytes)) : DefaultText(value);
}

}  // namespace

// The rendered ASCII value starts with its opening quote, so the code starts at the second
// character.
std::string DecodeColorMode(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    // For MODE2 in its quotes, the five characters from index 1 are MODE2; the size check matters
    // because substr(1) throws on an empty string.
    const std::string code = text.size() > 1 ? text.substr(1, 5) : std::string();
    for (const ColorModeName& mode : kColorModes) {
        if (code == mode.code) return std::string(mode.description);
    }
    return code;
}

std::string DecodeLensInformation(const TTagValue& value, TAddedEntries& added) {
    const auto [shortFocal, longFocal, wideAperture, narrowAperture] = FractionsInPlaces<4>(value);
    // Values 18, 70, 3.5 and 4.5 with lens type 0x06 add the line "18-70mm f/3.5-4.5 G". The spec
    // is empty, and no line is added, unless both focal lengths are finite, positive and below
    // 100000.
    const std::string spec =
        NikonLensSpecText(shortFocal, longFocal, wideAperture, narrowAperture, KeptLensType(value));
    if (!spec.empty()) added.push_back({"Lens", spec, kAscii});
    return FormatText("%0.1f-%0.1f(mm)  F%0.1f-F%0.1f", {shortFocal, longFocal, wideAperture, narrowAperture});
}

std::string DecodeNikonLensType(const TTagValue& value, TAddedEntries&) {
    const std::optional<uint32_t> bits = SingleUnsigned(value);
    return bits ? NikonLensTypeText(*bits) : DefaultText(value);
}

// A plain block is read at once; an enciphered one waits for the shutter count, its second key.
std::string DecodeNikonLensData(const TTagValue& value, TAddedEntries& added) {
    const std::optional<std::string_view> block = BlockBytes(value);
    // An unknown version counts as not enciphered, but NikonLensDataLines then finds no layout and
    // returns nothing, so no line is added.
    if (block && !NikonLensDataEnciphered(*block)) AddLines(NikonLensDataLines(*block, KeptLensType(value)), added);
    return BlockVersion(value);
}

std::string DecodeNikonShutterCount(const TTagValue& value, TAddedEntries& added) {
    const std::optional<uint32_t> count = SingleUnsigned(value);
    const std::optional<std::string_view> block = EarlierMakerBytes(value, kLensDataTag);
    // A plain block already gave its lines in DecodeNikonLensData, so it is skipped here to avoid
    // listing them twice. Passing this test also proves the block has the four bytes that the
    // substr calls below need.
    if (!count || !block || !NikonLensDataEnciphered(*block)) return DefaultText(value);
    const std::string_view serial = EarlierMakerBytes(value, kSerialNumberTag).value_or(std::string_view());
    // The text is cut at its first NUL because one non-digit makes NikonSerialKey fall back to a
    // number chosen by camera model; a missing serial takes that fallback too.
    const uint32_t serialKey = NikonSerialKey(serial.substr(0, serial.find('\0')), value.CameraModel);
    // The version is kept in clear before the deciphered rest, so the layout can be found again
    // and its offsets still count from the block's first byte.
    const std::string plain =
        std::string(block->substr(0, kVersionBytes)) + NikonDeciphered(block->substr(kVersionBytes), serialKey, *count);
    AddLines(NikonLensDataLines(plain, KeptLensType(value)), added);
    return DefaultText(value);
}

std::string DecodeNikonPictureControl(const TTagValue& value, TAddedEntries& added) {
    if (const std::optional<std::string_view> block = BlockBytes(value))
        AddLines(NikonPictureControlLines(*block), added);
    return BlockVersion(value);
}

std::string DecodeNikonVibrationReduction(const TTagValue& value, TAddedEntries& added) {
    if (const std::optional<std::string_view> block = BlockBytes(value))
        AddLines(NikonVibrationReductionLines(*block), added);
    return BlockVersion(value);
}

std::string DecodeNikonFocusInfo(const TTagValue& value, TAddedEntries& added) {
    if (const std::optional<std::string_view> block = BlockBytes(value)) AddLines(NikonFocusLines(*block), added);
    return BlockVersion(value);
}

}  // namespace ivel
