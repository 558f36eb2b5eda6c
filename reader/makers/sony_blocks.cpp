/*
 * Turns the bytes of Sony values into display texts and numbers, keeping no state between calls.
 * The blocks must arrive already deciphered, since nothing here undoes the cipher. The public
 * functions check the length first, because the byte helpers they read through do no bounds
 * checks. What depends on flags, model or mount sits in constant tables, so a new word or model is
 * a new row plus a new count in the assertion below it. Unusable input gives an empty text, no
 * lines or no value.
 */
#include "reader/makers/sony_blocks.h"

#include <array>
#include <cstdint>
#include <iterator>

#include "reader/makers/lens_names.h"
#include "reader/makers/lens_text.h"
#include "reader/exif/render.h"

namespace ivel {

namespace {

// The words of a lens specification by the flags (the first byte high, the last low) they
// stand for: values of a field under its mask, or one bit. Prefixes go before the focal
// length, the rest after the aperture, in the order of the rows.
struct LensSpecWord {
    // Rows that share a mask are the values of one field, so at most one of them can match: 0x0300
    // yields DT, FE or E, but not two of them.
    uint16_t mask;
    // Must lie within the mask, or the row could not match any flags.
    uint16_t value;
    std::string_view word;
    bool prefix;
};

// clang-format off
constexpr LensSpecWord kLensSpecWords[] = {
    {0x0300, 0x0100, "DT",      true},
    {0x0300, 0x0200, "FE",      true},
    {0x0300, 0x0300, "E",       true},
    {0x4000, 0x4000, "PZ",      true},
    {0x00E0, 0x0020, "STF",     false},
    {0x00E0, 0x0040, "Reflex",  false},
    {0x00E0, 0x0060, "Macro",   false},
    {0x00E0, 0x0080, "Fisheye", false},
    {0x000C, 0x0004, "ZA",      false},
    {0x000C, 0x0008, "G",       false},
    {0x0003, 0x0001, "SSM",     false},
    {0x0003, 0x0002, "SAM",     false},
    {0x8000, 0x8000, "OSS",     false},
    {0x2000, 0x2000, "LE",      false},
    {0x0800, 0x0800, "II",      false},
};
// clang-format on
static_assert(std::size(kLensSpecWords) == 15);

// Two decimal digits of a byte of binary-coded decimal; nothing for a byte that is not one.
std::optional<uint32_t> DecimalDigits(uint8_t byte) {
    // Both halves are checked, as either can hold 10 to 15: 0x56 gives 56, while 0x5A gives
    // nothing.
    if ((byte >> 4) > 9 || (byte & 0x0F) > 9) return std::nullopt;
    return (byte >> 4) * 10u + (byte & 0x0Fu);
}

// The cast to unsigned keeps bytes from 0x80 up from turning negative and spreading sign bits when
// they are widened. The caller must make sure that the position exists.
uint8_t ByteAt(std::string_view bytes, std::size_t at) { return static_cast<uint8_t>(bytes[at]); }

// Starts at the last byte, the highest, and shifts towards the first: 0x10 0x27 gives 0x2710, or
// 10000. A size above 4 would push the high bytes out of the result.
uint32_t LittleEndianAt(std::string_view bytes, std::size_t at, std::size_t size) {
    uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;) value = value << 8 | ByteAt(bytes, at + i);
    return value;
}

// A zero tenth is dropped: 35 gives "3.5" and 40 gives "4".
std::string ApertureText(uint32_t tenths) {
    return std::to_string(tenths / 10) + (tenths % 10 ? "." + std::to_string(tenths % 10) : "");
}

// Where each model keeps its shutter count in the deciphered 0x9050 block. A name ending in
// '*' stands for every model it begins.
struct ShutterCountRow {
    std::string_view model;
    // Position of the count's lowest byte, counted from the block's start.
    uint16_t offset;
};

// clang-format off
constexpr ShutterCountRow kShutterCounts[] = {
    {"NEX-*",      0x32}, {"SLT-*",      0x32}, {"ILCA-68",    0x32}, {"ILCA-77M2",  0x32},
    {"ILCE-3000",  0x32}, {"ILCE-3500",  0x32}, {"ILCE-5000",  0x32}, {"ILCE-5100",  0x32},
    {"ILCE-6000",  0x32}, {"ILCE-6700",  0x32}, {"ILCE-7",     0x32}, {"ILCE-7R",    0x32},
    {"ILCE-7S",    0x32}, {"ILCE-7M2",   0x32}, {"ILCE-QX1",   0x32},
    {"ILCA-99M2",  0x3A}, {"ILCE-1",     0x3A}, {"ILCE-6100",  0x3A}, {"ILCE-6300",  0x3A},
    {"ILCE-6400",  0x3A}, {"ILCE-6500",  0x3A}, {"ILCE-6600",  0x3A}, {"ILCE-7C",    0x3A},
    {"ILCE-7CM2",  0x3A}, {"ILCE-7CR",   0x3A}, {"ILCE-7M3",   0x3A}, {"ILCE-7M4",   0x3A},
    {"ILCE-7RM2",  0x3A}, {"ILCE-7RM3",  0x3A}, {"ILCE-7RM3A", 0x3A}, {"ILCE-7RM4",  0x3A},
    {"ILCE-7RM4A", 0x3A}, {"ILCE-7RM5",  0x3A}, {"ILCE-7SM2",  0x3A}, {"ILCE-7SM3",  0x3A},
    {"ILCE-9",     0x3A}, {"ILCE-9M2",   0x3A}, {"ILCE-9M3",   0x3A}, {"ILME-FX3",   0x3A},
    {"ZV-E10",     0x3A},
};
// clang-format on
static_assert(std::size(kShutterCounts) == 40);

// Without a star the whole name must agree, so "ILCE-7" does not also take "ILCE-7M3", and the
// order of those rows does not matter.
bool NamesModel(std::string_view row, std::string_view model) {
    if (!row.empty() && row.back() == '*') return model.starts_with(row.substr(0, row.size() - 1));
    return row == model;
}

// The lens mounts of 0x940C's byte 8.
constexpr std::array<std::string_view, 6> kLensMounts = {"", "A-mount", "", "", "E-mount", "A-mount"};

}  // namespace

// For example C3 00 16 00 50 35 56 00 gives flags 0xC300, focal lengths 16 and 50 and apertures 35
// and 56 in tenths, hence "E PZ 16-50mm F3.5-5.6 OSS".
std::string SonyLensSpecText(std::string_view bytes) {
    constexpr std::size_t kSpecBytes = 8;
    if (bytes.size() < kSpecBytes) return {};
    const std::optional<uint32_t> shortHigh = DecimalDigits(ByteAt(bytes, 1));
    const std::optional<uint32_t> shortLow = DecimalDigits(ByteAt(bytes, 2));
    const std::optional<uint32_t> longHigh = DecimalDigits(ByteAt(bytes, 3));
    const std::optional<uint32_t> longLow = DecimalDigits(ByteAt(bytes, 4));
    const std::optional<uint32_t> wide = DecimalDigits(ByteAt(bytes, 5));
    const std::optional<uint32_t> narrow = DecimalDigits(ByteAt(bytes, 6));
    // One byte that is not decimal voids the whole text, even if it is only an aperture.
    if (!shortHigh || !shortLow || !longHigh || !longLow || !wide || !narrow) return {};
    const uint32_t shortFocal = *shortHigh * 100 + *shortLow;
    const uint32_t longFocal = *longHigh * 100 + *longLow;
    if (shortFocal == 0) return {};
    const auto flags = static_cast<uint16_t>(ByteAt(bytes, 0) << 8 | ByteAt(bytes, 7));

    std::string text;
    const auto add = [&text](std::string_view word) {
        if (!text.empty()) text += ' ';
        text += word;
    };
    for (const LensSpecWord& row : kLensSpecWords)
        if (row.prefix && (flags & row.mask) == row.value) add(row.word);
    std::string range = std::to_string(shortFocal);
    // A lens of one focal length gives it twice or leaves the second zero; both show as "50mm",
    // not as a range.
    if (longFocal != 0 && longFocal != shortFocal) range += "-" + std::to_string(longFocal);
    add(range + "mm");
    // A zero first aperture leaves the aperture out, but the words after it are still added.
    if (*wide != 0) {
        std::string aperture = "F" + ApertureText(*wide);
        if (*narrow != 0 && *narrow != *wide) aperture += "-" + ApertureText(*narrow);
        add(aperture);
    }
    for (const LensSpecWord& row : kLensSpecWords)
        if (!row.prefix && (flags & row.mask) == row.value) add(row.word);
    return text;
}

// Text from the first zero byte on is cut off before trimming. "78563412" becomes "12345678";
// characters after the eighth keep their order, and a shorter text is returned unswapped.
std::string SonySerialText(std::string_view text) {
    text = TrimmedView(text.substr(0, text.find('\0')));
    constexpr std::size_t kSwappedDigits = 8;
    if (text.size() < kSwappedDigits) return std::string(text);
    std::string serial;
    // Pair runs 8, 6, 4, 2 and stops at 0, so the unsigned counter does not wrap.
    for (std::size_t pair = kSwappedDigits; pair >= 2; pair -= 2) serial += text.substr(pair - 2, 2);
    serial += text.substr(kSwappedDigits);
    return serial;
}

std::optional<uint32_t> SonyShutterCount(std::string_view block, std::string_view model) {
    constexpr std::size_t kCountBytes = 4;
    for (const ShutterCountRow& row : kShutterCounts) {
        if (!NamesModel(row.model, model)) continue;
        // All four bytes must be present although the top one is masked off below: offset 0x32
        // needs a block of at least 54 bytes.
        if (block.size() < row.offset + kCountBytes) return std::nullopt;
        // The count takes three of the four bytes; the fourth is something else.
        return LittleEndianAt(block, row.offset, kCountBytes) & 0x00FFFFFF;
    }
    return std::nullopt;
}

TSettingLines SonyLensMountLines(std::string_view block) {
    constexpr std::size_t kMountAt = 8;
    constexpr std::size_t kLensTypeAt = 9;
    if (block.size() < kLensTypeAt + 2) return {};
    TSettingLines lines;
    const uint8_t mount = ByteAt(block, kMountAt);
    // Mount values without a name, such as 2 or anything from 6 up, give no mount line; the lens
    // line below asks only for a nonzero mount.
    if (mount < kLensMounts.size() && !kLensMounts[mount].empty()) lines.emplace_back("Lens Mount", kLensMounts[mount]);
    const uint32_t lensType = LittleEndianAt(block, kLensTypeAt, 2);
    if (mount != 0 && lensType != 0) lines.emplace_back("Lens ID", LensIdText(TLensSystem::SonyE, lensType));
    return lines;
}

std::string SonyTemperatureText(std::string_view block) {
    constexpr std::size_t kCheckAt = 4;
    constexpr std::size_t kTemperatureAt = 5;
    if (block.size() <= kTemperatureAt) return {};
    // Byte 4 is zero, or 100 and more, where the block holds no temperature.
    const uint8_t check = ByteAt(block, kCheckAt);
    if (check == 0 || check >= 100) return {};
    // The byte is signed, so 0xFB reads as "-5 C".
    return std::to_string(static_cast<int8_t>(ByteAt(block, kTemperatureAt))) + " C";
}

}  // namespace ivel
