#include "viewer/core/lens_summary.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "reader/exif/image_info.h"
#include "reader/exif/render.h"

namespace ivel {

namespace {

constexpr uint32_t kExifGroup = 0;
constexpr uint32_t kMakerGroup = 1;

// What a maker line of that label gives the Lens value: its text; a lens number's name (a
// number alone is kept for the last resort); or a text only when it holds a letter and a digit
// (a lens type that some makers write as the lens's name and others as letters or numbers).
enum class LensLine { Text, NamedId, NameLike };

struct LensLineRow {
    std::string_view label;
    LensLine kind;
};

// clang-format off
constexpr LensLineRow kMakerLensLines[] = {
    {"Lens Model", LensLine::Text},
    {"Lens Spec",  LensLine::Text},
    {"Lens Name",  LensLine::Text},
    {"RF Lens Type", LensLine::NamedId},
    {"Lens ID",    LensLine::NamedId},
    {"Lens",       LensLine::Text},
    {"Lens Type",  LensLine::NameLike},
};
// clang-format on
static_assert(std::size(kMakerLensLines) == 7);

// A value's text without its quotes (a maker note quotes its texts), anything from a zero
// byte on, and the blanks at its ends.
std::string_view BareText(std::string_view text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    text = text.substr(0, text.find('\0'));
    return TrimmedView(text);
}

// Whether a maker line's label is the one looked for, letter case and blanks aside (one maker's
// table writes "LensModel" where another writes "Lens Model").
bool SameLabel(std::string_view label, std::string_view wanted) {
    std::size_t at = 0;
    for (const char c : label) {
        if (c == ' ') continue;
        while (at < wanted.size() && wanted[at] == ' ') ++at;
        if (at == wanted.size() || !SameNameIgnoringCase(std::string_view(&c, 1), wanted.substr(at, 1))) return false;
        ++at;
    }
    while (at < wanted.size() && wanted[at] == ' ') ++at;
    return at == wanted.size();
}

std::string_view TextOf(const TImageInfo& exif, uint32_t group, std::string_view name) {
    for (const TTagEntry& entry : exif.Tags) {
        if (entry.Group != group) continue;
        if (group == kExifGroup ? SameNameIgnoringCase(entry.Name, name) : SameLabel(entry.Label, name)) {
            const std::string_view text = BareText(entry.Text);
            if (!text.empty()) return text;
        }
    }
    return {};
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// A lens's name has a letter and the digits of at least a focal length or an aperture; the
// letters of a lens type ("G AF-P FT-1", "E 1") have one digit at most.
bool LooksLikeAName(std::string_view text) {
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return std::ranges::any_of(text, letter) && std::ranges::count_if(text, digit) >= 2;
}

bool BeginsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && SameNameIgnoringCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

std::string LensSummaryText(const TImageInfo& exif) {
    const std::string_view model = TextOf(exif, kExifGroup, "LensModel");
    if (!model.empty()) {
        const std::string_view make = TextOf(exif, kExifGroup, "LensMake");
        if (make.empty() || BeginsWithIgnoringCase(model, make)) return std::string(model);
        return std::string(make) + ' ' + std::string(model);
    }
    std::string_view unnamedId;
    for (const LensLineRow& row : kMakerLensLines) {
        const std::string_view text = TextOf(exif, kMakerGroup, row.label);
        if (text.empty()) continue;
        if (row.kind == LensLine::NamedId && AllDigits(text)) {
            if (unnamedId.empty()) unnamedId = text;
            continue;
        }
        if (row.kind == LensLine::NameLike && !LooksLikeAName(text)) continue;
        return std::string(text);
    }
    return unnamedId.empty() ? std::string() : "Lens ID " + std::string(unnamedId);
}

}  // namespace ivel
