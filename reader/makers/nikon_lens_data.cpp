// The layouts of Nikon's lens data block, one row per version, and what its bytes mean.
#include "reader/makers/nikon_lens_data.h"

#include <array>
#include <cmath>
#include <iterator>

#include "reader/makers/lens_names.h"
#include "reader/makers/lens_text.h"
#include "reader/exif/render.h"
#include "reader/text/text_format.h"

namespace ivel {

namespace {

constexpr int kAbsent = -1;

// Where each fact lies in a block of that version. The seven bytes from lensId on are the lens
// ID number, f-stops, shortest and longest focal length, maximum aperture at each and the MCU
// version; with the lens type byte they are the Nikon F key. The Nikon 1 layouts hold the
// lens's name instead (64 bytes), the Z layouts a Z-mount lens number (two bytes, low first).
struct LensDataLayout {
    std::string_view version;
    bool enciphered;
    int exitPupil;
    int afAperture;
    int focusDistance;
    int lensId;
    int effectiveMaxAperture;
    int lensModel;
    int zLensId;
};

// clang-format off
constexpr LensDataLayout kLayouts[] = {
    // version enciphered exit pupil AF aperture focus distance lens ID effective aperture model Z lens
    {"0100", false, kAbsent, kAbsent, kAbsent,    6, kAbsent, kAbsent, kAbsent},
    {"0101", false, 4,       5,       9,         11, 18,      kAbsent, kAbsent},
    {"0201", true,  4,       5,       9,         11, 18,      kAbsent, kAbsent},
    {"0202", true,  4,       5,       9,         11, 18,      kAbsent, kAbsent},
    {"0203", true,  4,       5,       9,         11, 18,      kAbsent, kAbsent},
    {"0204", true,  4,       5,       10,        12, 19,      kAbsent, kAbsent},
    {"0400", true,  kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, 0x18A, kAbsent},
    {"0401", true,  kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, 0x18A, kAbsent},
    {"0402", true,  kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, 0x18B, kAbsent},
    {"0403", true,  kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, 0x2AC, kAbsent},
    {"0800", true,  4,       5,       11,        13, 20,      kAbsent, 0x30},
    {"0801", true,  4,       5,       11,        13, 20,      kAbsent, 0x30},
    {"0802", true,  4,       5,       11,        13, 20,      kAbsent, 0x30},
};
// clang-format on
static_assert(std::size(kLayouts) == 13);

constexpr std::size_t kVersionBytes = 4;
constexpr int kLensKeyBytes = 7;  // lens ID number to MCU version
constexpr std::size_t kLensModelBytes = 64;

const LensDataLayout* LayoutOf(std::string_view block) {
    if (block.size() < kVersionBytes) return nullptr;
    const std::string_view version = block.substr(0, kVersionBytes);
    for (const LensDataLayout& layout : kLayouts)
        if (layout.version == version) return &layout;
    return nullptr;
}

uint8_t ByteAt(std::string_view block, int at) { return static_cast<uint8_t>(block[static_cast<std::size_t>(at)]); }

// The camera's logarithmic encodings.
double FocalLengthOf(uint8_t raw) { return 5.0 * std::pow(2.0, raw / 24.0); }
double ApertureOf(uint8_t raw) { return std::pow(2.0, raw / 24.0); }
double FocusDistanceOf(uint8_t raw) { return 0.01 * std::pow(10.0, raw / 40.0); }

// A number with at most one decimal, its ".0" left out: 18, 3.5.
std::string ShortNumber(double value) {
    const double rounded = std::round(value * 10.0) / 10.0;
    return FormatText(rounded == std::floor(rounded) ? "%.0f" : "%.1f", {rounded});
}

}  // namespace

std::string NikonLensTypeText(uint32_t bits) {
    std::string text;
    const auto add = [&text](std::string_view word) {
        if (!text.empty()) text += ' ';
        text += word;
    };
    if (bits & 0x01) add("MF");
    if (bits & 0x40)
        add("E");
    else if (bits & 0x04)
        add("G");
    else if (bits & 0x02)
        add("D");
    if (bits & 0x08) add("VR");
    if (bits & 0x80) add("AF-P");
    if (bits & 0x10) add("1");
    if (bits & 0x20) add("FT-1");
    return text.empty() ? "AF" : text;
}

bool NikonLensDataEnciphered(std::string_view block) {
    const LensDataLayout* layout = LayoutOf(block);
    return layout != nullptr && layout->enciphered;
}

TSettingLines NikonLensDataLines(std::string_view block, std::optional<uint8_t> lensType) {
    const LensDataLayout* layout = LayoutOf(block);
    if (layout == nullptr) return {};
    const auto has = [&block](int at, int bytes = 1) {
        return at != kAbsent && at + bytes <= static_cast<int>(block.size());
    };
    TSettingLines lines;
    if (layout->lensModel != kAbsent) {
        if (!has(layout->lensModel, static_cast<int>(kLensModelBytes))) return {};
        std::string_view model = block.substr(static_cast<std::size_t>(layout->lensModel), kLensModelBytes);
        model = TrimmedView(model.substr(0, model.find('\0')));
        if (!model.empty()) lines.emplace_back("Lens Model", std::string(model));
        return lines;
    }
    const int id = layout->lensId;
    if (!has(id, kLensKeyBytes)) return {};
    if (has(layout->exitPupil) && ByteAt(block, layout->exitPupil) != 0)
        lines.emplace_back("Exit Pupil Position", FormatText("%.1f mm", {2048.0 / ByteAt(block, layout->exitPupil)}));
    if (has(layout->afAperture))
        lines.emplace_back("AF Aperture", FormatText("%.1f", {ApertureOf(ByteAt(block, layout->afAperture))}));
    if (has(layout->focusDistance))
        lines.emplace_back("Focus Distance",
                           FormatText("%.2f m", {FocusDistanceOf(ByteAt(block, layout->focusDistance))}));
    lines.emplace_back("Lens ID Number", std::to_string(ByteAt(block, id)));
    lines.emplace_back("Lens F Stops", FormatText("%.2f", {ByteAt(block, id + 1) / 12.0}));
    lines.emplace_back("Min Focal Length", FormatText("%.1f mm", {FocalLengthOf(ByteAt(block, id + 2))}));
    lines.emplace_back("Max Focal Length", FormatText("%.1f mm", {FocalLengthOf(ByteAt(block, id + 3))}));
    lines.emplace_back("Max Aperture At Min Focal", FormatText("%.1f", {ApertureOf(ByteAt(block, id + 4))}));
    lines.emplace_back("Max Aperture At Max Focal", FormatText("%.1f", {ApertureOf(ByteAt(block, id + 5))}));
    lines.emplace_back("MCU Version", std::to_string(ByteAt(block, id + 6)));
    if (has(layout->effectiveMaxAperture))
        lines.emplace_back("Effective Max Aperture",
                           FormatText("%.1f", {ApertureOf(ByteAt(block, layout->effectiveMaxAperture))}));
    // A Z-mount lens says its own number; an F-mount lens (on an adapter, or on an F body) is
    // known by its key.
    if (has(layout->zLensId, 2)) {
        const uint32_t zLens = ByteAt(block, layout->zLensId) | uint32_t{ByteAt(block, layout->zLensId + 1)} << 8;
        if (zLens != 0) {
            lines.emplace_back("Lens ID", LensIdText(TLensSystem::NikonZ, zLens));
            return lines;
        }
    }
    if (lensType) {
        std::array<uint8_t, 8> key{};
        for (int i = 0; i < kLensKeyBytes; ++i) key[static_cast<std::size_t>(i)] = ByteAt(block, id + i);
        key[7] = *lensType;
        const std::string_view name = NikonFLensNameOf(NikonFLensKey(key));
        if (!name.empty()) lines.emplace_back("Lens ID", std::string(name));
    }
    return lines;
}

uint32_t NikonSerialKey(std::string_view serial, std::string_view model) {
    uint32_t value = 0;
    bool digits = !serial.empty();
    for (const char c : serial) {
        if (c < '0' || c > '9') {
            digits = false;
            break;
        }
        value = value * 10 + static_cast<uint32_t>(c - '0');
    }
    if (digits) return value;
    return model.find("D50") != std::string_view::npos ? 0x22 : 0x60;
}

std::string NikonLensSpecText(double shortFocal, double longFocal, double wideAperture, double narrowAperture,
                              std::optional<uint8_t> lensType) {
    const auto usable = [](double value) { return std::isfinite(value) && value > 0 && value < 100000; };
    if (!usable(shortFocal) || !usable(longFocal)) return {};
    std::string text = ShortNumber(shortFocal);
    if (longFocal != shortFocal) text += "-" + ShortNumber(longFocal);
    text += "mm";
    if (usable(wideAperture)) {
        text += " f/" + ShortNumber(wideAperture);
        if (usable(narrowAperture) && narrowAperture != wideAperture) text += "-" + ShortNumber(narrowAperture);
    }
    if (lensType) text += " " + NikonLensTypeText(*lensType);
    return text;
}

}  // namespace ivel
