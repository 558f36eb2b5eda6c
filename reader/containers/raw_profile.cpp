// Hex-coded raw profiles: the head lines read, then digits two at a time.
#include "reader/containers/raw_profile.h"

#include <cstdint>

namespace ivel {

namespace {

bool IsLineSpace(char c) { return c == '\n' || c == '\r' || c == ' ' || c == '\t'; }

// The digit's value, or -1 for any other character, since 0 is itself a value.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The decimal length after optional spaces, up to the end of its line; false when there is none
// or it overflows.
bool ReadLength(std::string_view text, size_t& at, uint64_t& length) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    // Kept to tell a length of 0, which is accepted, from a line without digits, which is not.
    const size_t start = at;
    length = 0;
    // Tested after each digit, so the length is at most 2^40 before the next multiplication by ten
    // and cannot wrap 64 bits.
    constexpr uint64_t kLargest = uint64_t{1} << 40;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        length = length * 10 + static_cast<uint64_t>(text[at] - '0');
        if (length > kLargest) return false;
        ++at;
    }
    return at > start;
}

}  // namespace

// A fault returns early with Problem set and whatever Name and Bytes were read before it.
TRawProfile DecodeRawProfile(std::string_view text, size_t maxBytes) {
    TRawProfile profile;
    size_t at = 0;
    while (at < text.size() && IsLineSpace(text[at])) ++at;
    const size_t nameEnd = text.find('\n', at);
    if (nameEnd == std::string_view::npos) {
        profile.Problem = "the profile has no length line";
        return profile;
    }
    profile.Name = std::string(text.substr(at, nameEnd - at));
    // Lines may end in "\r\n"; the search above stopped at the newline only.
    if (!profile.Name.empty() && profile.Name.back() == '\r') profile.Name.pop_back();
    at = nameEnd + 1;
    uint64_t length = 0;
    if (!ReadLength(text, at, length)) {
        profile.Problem = "the profile's length is not a number";
        return profile;
    }
    // Refused before any digit is decoded, so Bytes stays empty.
    if (length > maxBytes) {
        profile.Problem = "the profile declares " + std::to_string(length) + " bytes, more than " +
                          std::to_string(maxBytes) + " are read";
        return profile;
    }

    // The first digit of a pair, or -1 when none waits. White space leaves it alone, so a pair may
    // be split between lines: "4", newline, "9" still gives 0x49.
    int high = -1;
    while (profile.Bytes.size() < length && at < text.size()) {
        const char c = text[at++];
        if (IsLineSpace(c)) continue;
        const int value = HexValue(c);
        if (value < 0) {
            // The position counts from the start of the text; `at` has already moved past the
            // character.
            profile.Problem = "the profile holds a character that is not a hex digit at byte " + std::to_string(at - 1);
            return profile;
        }
        if (high < 0) {
            high = value;
        } else {
            profile.Bytes.push_back(static_cast<char>(high << 4 | value));
            high = -1;
        }
    }
    // A lone last digit is dropped: "49492" with a declared length of 3 reports 2 of 3 bytes.
    if (profile.Bytes.size() < length)
        profile.Problem = "the profile holds " + std::to_string(profile.Bytes.size()) + " of the " +
                          std::to_string(length) + " bytes it declares";
    return profile;
}

}  // namespace ivel
