// The numbers of a settings array and the setting lines of the Canon setting arrays.
#include "reader/makers/setting_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

#include "reader/exif/render.h"
#include "reader/exif/value_numbers.h"

namespace ivel {

namespace {

bool IsBlank(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

}  // namespace

// A setting with a blank value is left out altogether; any other is both a line of the
// array's text and an entry of its own.
void AppendSetting(std::string& lines, const char* label, std::string_view value, TAddedEntries& added) {
    if (IsBlank(value)) return;
    const std::string_view name(label);  // its length is found once for both uses
    added.push_back(TAddedEntry{name, std::string(value), kAscii});
    // The line is made to its length at once and its pieces copied in, rather than appended
    // one by one: each append costs more than its few bytes.
    constexpr std::string_view kLineStart = "\r\n";
    constexpr std::string_view kEquals = " = ";
    const size_t lineStart = lines.size();
    lines.resize(lineStart + kLineStart.size() + name.size() + kEquals.size() + value.size());
    auto at = lines.begin() + static_cast<std::ptrdiff_t>(lineStart);
    for (const std::string_view piece : {kLineStart, name, kEquals, value})
        at = std::copy(piece.begin(), piece.end(), at);
}

ArrayPieces::ArrayPieces(const TTagValue& value) {
    const std::size_t count = ValueCount(value, kMost);
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<int64_t> number = IntegerAt(value, i);
        if (!number) break;
        pieces_[i] = (i > 0 ? " " : "") + std::to_string(*number);
    }
}

std::string_view ArrayPieces::At(int n) const {
    const auto index = static_cast<std::size_t>(std::max(n, 1) - 1);
    return index < kMost ? std::string_view(pieces_[index]) : std::string_view();
}

void AppendNumberSetting(std::string& lines, const ArrayPieces& pieces, const char* label, int k,
                         TAddedEntries& added) {
    AppendSetting(lines, label, pieces.At(k), added);
}

void AppendListSetting(std::string& lines, const ArrayPieces& pieces, const char* label, int k, std::string_view list,
                       TAddedEntries& added) {
    AppendSetting(lines, label, DecodeListText(list, pieces.At(k + 1)), added);
}

void AppendCustomFunction(std::string& lines, const char* label, int number, std::string_view list,
                          TAddedEntries& added) {
    std::array<char, 12> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    AppendSetting(lines, label,
                  DecodeListText(list, std::string_view(digits.data(), static_cast<size_t>(end - digits.data()))),
                  added);
}

}  // namespace ivel
