#pragma once
// Records of comma-separated values as RFC 4180 writes them: fields separated by commas,
// records ended by CR LF, a field quoted (its quotes doubled) when it holds a comma, a quote,
// CR or LF. Spreadsheets run a field that begins with "=", "+", "-" or "@" as a formula; such a
// field from a file is written with an apostrophe before it, which they show as text, unless
// it is a signed number or measure ("-0.3 EV", "+1/3"), which calls nothing.
#include <string>
#include <string_view>
#include <vector>

namespace ivel::dump {

// One field, as written between the commas; utf8 must be valid UTF-8.
std::string CsvField(std::string_view utf8);

void AppendCsvRecord(std::string& out, const std::vector<std::string>& fields);

}  // namespace ivel::dump
