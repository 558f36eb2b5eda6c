// Piece-picking and setting lines for the Canon setting arrays.
#include "reader/makers/setting_text.h"

#include "reader/image_info.h"
#include "reader/render.h"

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
std::string NthField(const std::string& text, const std::string& sep, int n) {
    if (sep.empty()) return text;
    std::size_t pieceStart = 0;
    for (int i = 1; i < n; ++i) {
        const std::size_t next = text.find(sep, pieceStart);
        if (next == std::string::npos) return std::string();  // fewer than n pieces
        pieceStart = next + sep.size();
    }
    const std::size_t pieceEnd = text.find(sep, pieceStart);
    return text.substr(pieceStart, pieceEnd == std::string::npos ? std::string::npos : pieceEnd - pieceStart);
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
    return MatchDecodeList(list, NthField(text, ",", k + 1));
}

std::string SettingLine(const std::string& label, const std::string& value) { return "\r\n" + label + " = " + value; }

namespace {

// A setting with a blank value is left out altogether; any other is both a line of the
// array's text and an entry of its own.
std::string AddSetting(const char* label, const std::string& value, TImageInfo& reader) {
    if (TrimText(value).empty()) return std::string();
    reader.AddNamedEntry(label, value, kAscii);
    return SettingLine(label, value);
}

}  // namespace

std::string NumberSettingLine(const std::string& text, const char* label, int k, TImageInfo& reader) {
    return AddSetting(label, NthField(text, ",", k), reader);
}

std::string ListSettingLine(const std::string& text, const char* label, int k, const std::string& list,
                            TImageInfo& reader) {
    return AddSetting(label, ListField(text, k, list), reader);
}

std::string CustomFunctionLine(const char* label, int number, const std::string& list, TImageInfo& reader) {
    return AddSetting(label, MatchDecodeList(list, std::to_string(number)), reader);
}

}  // namespace ivel
