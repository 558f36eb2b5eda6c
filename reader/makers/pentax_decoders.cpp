// Pentax maker-note decoders.
#include "reader/makers/pentax_decoders.h"

#include <string>

#include "reader/makers/maker_value_text.h"

namespace ivel {

std::string DecodePentaxFNumber(const std::string& text, TImageInfo&) { return "F" + ScaledText(text, 10, 1); }

std::string DecodePentaxFocalLength(const std::string& text, TImageInfo&) { return ScaledText(text, 100, 1) + " mm"; }

}  // namespace ivel
