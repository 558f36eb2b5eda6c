// Piece-picking and setting lines for the Canon setting arrays.
#include "reader/makers/setting_text.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "reader/exif/render.h"

namespace ivel {

std::string TextBefore(const std::string& text, const std::string& sep) {
    if (sep.empty()) return text;
    const std::size_t pos = text.find(sep);
    return pos == std::string::npos ? text : text.substr(0, pos);
}

std::string TextAfter(const std::string& text, const std::string& sep) {
    if (sep.empty()) return text;
    const std::size_t pos = text.find(sep);
    return pos == std::string::npos ? std::string() : text.substr(pos + sep.size());
}

// Walks to the piece by position instead of cutting the text N - 1 times, which gives the
// same piece without copying a long text over and over.
std::string_view NthFieldView(std::string_view text, std::string_view sep, int n) {
    if (sep.empty()) return text;
    std::size_t pieceStart = 0;
    for (int i = 1; i < n; ++i) {
        const std::size_t next = text.find(sep, pieceStart);
        if (next == std::string_view::npos) return {};  // fewer than n pieces
        pieceStart = next + sep.size();
    }
    const std::size_t pieceEnd = text.find(sep, pieceStart);
    return text.substr(pieceStart, pieceEnd == std::string_view::npos ? std::string_view::npos : pieceEnd - pieceStart);
}

std::string NthField(const std::string& text, const std::string& sep, int n) {
    return std::string(NthFieldView(text, sep, n));
}

int CountSeparators(const std::string& text, const std::string& sep) {
    if (sep.empty()) return 0;
    int count = 0;
    for (std::size_t pos = text.find(sep); pos != std::string::npos; pos = text.find(sep, pos + sep.size())) {
        ++count;
    }
    return count;
}

std::string ListField(const std::string& text, int k, const std::string& list) {
    return std::string(DecodeListText(list, NthFieldView(text, ",", k + 1)));
}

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

ArrayPieces::ArrayPieces(std::string_view text) {
    std::size_t start = 0;
    while (count_ < kMost) {
        // Pieces are a few bytes long: a search call would cost more than looking at each.
        std::size_t end = start;
        while (end < text.size() && text[end] != ',') ++end;
        pieces_[count_++] = text.substr(start, end - start);
        if (end == text.size()) break;
        start = end + 1;
    }
}

std::string_view ArrayPieces::At(int n) const {
    const auto index = static_cast<std::size_t>(std::max(n, 1) - 1);
    return index < count_ ? pieces_[index] : std::string_view();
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
