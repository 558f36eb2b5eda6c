// Pentax maker-note decoders.
#include "reader/makers/pentax_decoders.h"

#include <string>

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

}  // namespace ivel
