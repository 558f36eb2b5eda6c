// Pentax maker-note decoders.
#include "reader/makers/pentax_decoders.h"

#include <string>

#include "reader/makers/lens_text.h"
#include "reader/makers/maker_value_text.h"

namespace ivel {

std::string DecodePentaxFNumber(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    return "F" + ScaledText(text, 10, 1);
}

std::string DecodePentaxFocalLength(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    return ScaledText(text, 100, 1) + " mm";
}

std::string DecodePentaxLensType(const TTagValue& value, TAddedEntries& added) {
    const std::string_view name = PentaxLensName(value.Bytes);
    if (name.empty()) return DefaultText(value);
    added.push_back({"Lens ID", std::string(name), kAscii});
    return std::string(name);
}

}  // namespace ivel
