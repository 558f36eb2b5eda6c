#include "reader/makers/nikon_blocks.h"

#include <string>

#include "reader/exif/render.h"

namespace ivel {

namespace {

constexpr std::size_t kVersionBytes = 4;

// The text of `size` bytes from `at`, up to its first zero byte and without its blanks at the
// ends; empty when the block is shorter.
std::string TextField(std::string_view block, std::size_t at, std::size_t size) {
    if (block.size() < at + size) return {};
    std::string_view text = block.substr(at, size);
    text = text.substr(0, text.find('\0'));
    return std::string(TrimmedView(text));
}

// A byte's text from a list of texts indexed by its value; empty for a value beyond the list.
std::string ByteChoice(std::string_view block, std::size_t at, std::initializer_list<std::string_view> texts) {
    if (block.size() <= at) return {};
    const auto value = static_cast<unsigned char>(block[at]);
    return value < texts.size() ? std::string(texts.begin()[value]) : std::string();
}

void AddIfAny(TSettingLines& lines, std::string_view label, std::string text) {
    if (!text.empty()) lines.emplace_back(label, std::move(text));
}

}  // namespace

TSettingLines NikonPictureControlLines(std::string_view block) {
    constexpr std::size_t kNameBytes = 20;
    TSettingLines lines;
    AddIfAny(lines, "Picture Control Name", TextField(block, kVersionBytes, kNameBytes));
    AddIfAny(lines, "Picture Control Base", TextField(block, kVersionBytes + kNameBytes, kNameBytes));
    return lines;
}

TSettingLines NikonVibrationReductionLines(std::string_view block) {
    TSettingLines lines;
    AddIfAny(lines, "Vibration Reduction", ByteChoice(block, kVersionBytes, {"", "On", "Off"}));
    return lines;
}

TSettingLines NikonFocusLines(std::string_view block) {
    TSettingLines lines;
    AddIfAny(lines, "Contrast Detect AF", ByteChoice(block, kVersionBytes, {"Off", "On", "On"}));
    return lines;
}

}  // namespace ivel
