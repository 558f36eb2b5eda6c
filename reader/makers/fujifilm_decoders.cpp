// Fujifilm maker-note decoders: the lens range's rational numbers as focal lengths and apertures.
#include <cmath>
#include <string>

#include "reader/makers/maker_decoders.h"
#include "reader/exif/render.h"
#include "reader/text/text_format.h"

namespace ivel {

namespace {

// A rendered rational ("180/10") as a number; nothing for a value that is none.
bool RationalNumber(const std::string& text, double& number) {
    number = ParseFraction(text);
    return std::isfinite(number) && number > 0;
}

}  // namespace

std::string DecodeFocalLengthMm(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    double number = 0;
    return RationalNumber(text, number) ? FormatText("%.1f mm", {number}) : text;
}

std::string DecodeApertureNumber(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    double number = 0;
    return RationalNumber(text, number) ? FormatText("%.1f", {number}) : text;
}

}  // namespace ivel
