// Fujifilm maker-note decoders: the lens range's rational numbers as focal lengths and apertures.
#include <cmath>
#include <string>

#include "reader/makers/maker_decoders.h"
#include "reader/exif/value_numbers.h"
#include "reader/text/text_format.h"

namespace ivel {

namespace {

// The value as one rational ("180/10"), when that is a number above 0.
bool RationalNumber(const TTagValue& value, double& number) {
    number = SingleFraction(value);
    return std::isfinite(number) && number > 0;
}

}  // namespace

std::string DecodeFocalLengthMm(const TTagValue& value, TAddedEntries&) {
    double number = 0;
    return RationalNumber(value, number) ? FormatText("%.1f mm", {number}) : DefaultText(value);
}

std::string DecodeApertureNumber(const TTagValue& value, TAddedEntries&) {
    double number = 0;
    return RationalNumber(value, number) ? FormatText("%.1f", {number}) : DefaultText(value);
}

}  // namespace ivel
