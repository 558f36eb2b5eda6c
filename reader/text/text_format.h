#pragma once
// printf-style patterns ("%s", "%d", "%5.2f", "%0.1f", "%4.4f sec", "%d/%d") applied the
// way the reader needs: fixed-point conversions round halves away from zero, whatever the
// C library does. Unknown conversions are copied as they stand; missing arguments format as
// empty text or 0. The halves rounded are those of the decimal a double stands for (its
// shortest round-trip text), so 2.675 gives "2.68" and 0.125 gives "0.13" at two decimals.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace ivel {

using FormatArg = std::variant<int64_t, double, std::string>;
// An argument viewed where its caller holds it, for formatting without copying texts.
using FormatArgView = std::variant<int64_t, double, std::string_view>;

std::string FormatText(std::string_view pattern, std::initializer_list<FormatArg> args);
// The same text written onto the end of out.
void AppendFormatted(std::string& out, std::string_view pattern, std::initializer_list<FormatArgView> args);

// Rounds to the nearest integer, halves to the even neighbour.
int64_t RoundHalfEven(double value);

}  // namespace ivel
