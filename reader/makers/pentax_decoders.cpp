// Pentax maker-note decoders.
#include "reader/makers/pentax_decoders.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "reader/exif/value_numbers.h"
#include "reader/makers/lens_text.h"
#include "reader/makers/maker_value_text.h"

namespace ivel {

namespace {

// Turns single Pentax values into text. Three of the decoders work from the value alone and fall
// back to its default text when it can't be read as expected. The shutter count also needs the raw
// bytes of two tags met earlier in the same notes, which these two numbers pick out; they must
// match the Date and Time rows of the Pentax table.
constexpr uint16_t kDateTag = 0x0006;
constexpr uint16_t kTimeTag = 0x0007;

}  // namespace

std::string DecodePentaxFNumber(const TTagValue& value, TAddedEntries&) {
    const std::optional<int32_t> number = SingleInt32(value);
    // Tenths with one decimal: 28 gives "F2.8". The parentheses keep the "F" in front of the
    // fallback text too.
    return "F" + (number ? ScaledText(*number, 10, 1) : DefaultText(value));
}

std::string DecodePentaxFocalLength(const TTagValue& value, TAddedEntries&) {
    const std::optional<int32_t> number = SingleInt32(value);
    // Hundredths with one decimal: 5550 gives "55.5 mm". The unit follows the fallback text as
    // well.
    return (number ? ScaledText(*number, 100, 1) : DefaultText(value)) + " mm";
}

std::string DecodePentaxLensType(const TTagValue& value, TAddedEntries& added) {
    const std::string_view name = PentaxLensName(value.Bytes);
    // An unknown lens leaves here before anything is added, so a "Lens ID" line never holds raw
    // bytes.
    if (name.empty()) return DefaultText(value);
    added.push_back({"Lens ID", std::string(name), kAscii});
    return std::string(name);
}

std::string DecodePentaxShutterCount(const TTagValue& value, TAddedEntries&) {
    // A date or time that wasn't kept goes in as an empty view, which leaves the refusal to
    // PentaxShutterCount instead of testing for it here.
    const std::optional<uint32_t> count =
        PentaxShutterCount(value.Bytes, EarlierMakerBytes(value, kDateTag).value_or(std::string_view()),
                           EarlierMakerBytes(value, kTimeTag).value_or(std::string_view()));
    // The fallback is a fixed word and not the default text, because the stored bytes are no
    // readable count until they are deciphered.
    return count ? std::to_string(*count) : "enciphered";
}

}  // namespace ivel
