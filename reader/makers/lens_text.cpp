/*
 * Turns numbers and raw bytes from maker notes into display text, giving empty text where a value
 * is missing or marks no information. The Canon lens functions drop such markers first and then
 * rely on LensIdText, which falls back to the digits when the table has no name. The Olympus and
 * Pentax functions build a key from single bytes and have no such fallback. No state is kept
 * between calls.
 */
#include "reader/makers/lens_text.h"

#include <algorithm>

#include "reader/exif/render.h"

namespace ivel {

std::string LensIdText(TLensSystem system, uint64_t id) {
    const std::string_view name = LensNameOf(system, id);
    return name.empty() ? std::to_string(id) : std::string(name);
}

std::string CanonLensIdText(std::optional<uint32_t> id) {
    if (!id || *id == 65535) return {};
    return LensIdText(TLensSystem::Canon, *id);
}

std::string CanonLensRangeText(std::optional<uint32_t> shortFocal, std::optional<uint32_t> longFocal,
                               std::optional<uint32_t> units) {
    if (!shortFocal || !longFocal || !units || *shortFocal == 0 || *units == 0) return {};
    // Tenths of a millimetre, rounded.
    const auto tenths = [&units](uint32_t focal) { return (uint64_t{focal} * 20 / *units + 1) / 2; };
    const auto millimetres = [](uint64_t value) {
        return std::to_string(value / 10) + (value % 10 != 0 ? "." + std::to_string(value % 10) : "");
    };
    // Doubling before the division and halving after it rounds to the nearest tenth. With 32 units
    // per millimetre, 237 gives 148, then 74, shown as "7.4"; 710 gives 443, then 222, shown as
    // "22.2". The product is 64-bit, so a large focal value cannot overflow.
    std::string text = millimetres(tenths(*shortFocal));
    if (*longFocal > *shortFocal) text += "-" + millimetres(tenths(*longFocal));
    return text + "mm";
}

std::string CanonRFLensText(std::optional<uint32_t> id) {
    if (!id || *id == 0) return {};
    return LensIdText(TLensSystem::CanonRF, *id);
}

std::string CanonSerialText(uint32_t serial) {
    constexpr std::size_t kDigits = 10;
    std::string text = std::to_string(serial);
    // The comparison keeps the unsigned subtraction from wrapping; 123456 becomes "0000123456".
    return std::string(kDigits > text.size() ? kDigits - text.size() : 0, '0') + text;
}

std::string HexDigits(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * bytes.size());
    for (const char c : bytes) {
        // Plain char may be signed, and a negative value would index outside kDigits.
        const auto byte = static_cast<unsigned char>(c);
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
    }
    return hex;
}

std::string CanonTimeZoneText(std::optional<uint32_t> raw) {
    if (!raw) return {};
    // The minutes are a signed number written as an unsigned one.
    const int64_t minutes = static_cast<int32_t>(*raw);
    // In 64 bits even the lowest 32-bit value can be negated. The sign is written apart, so -330
    // gives "-05:30".
    const int64_t magnitude = minutes < 0 ? -minutes : minutes;
    constexpr int64_t kMostMinutes = int64_t{24} * 60;
    if (magnitude > kMostMinutes) return {};
    const auto twoDigits = [](int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    return std::string(minutes < 0 ? "-" : "+") + twoDigits(magnitude / 60) + ":" + twoDigits(magnitude % 60);
}

std::string CanonDaylightSavingText(std::optional<uint32_t> minutes) {
    if (!minutes) return {};
    if (*minutes == 0) return "Off";
    return *minutes == 60 ? "On" : std::string();
}

std::string CanonBatteryText(std::string_view bytes) {
    constexpr std::size_t kSizeBytes = 4;
    if (bytes.size() <= kSizeBytes) return {};
    const std::string_view text = bytes.substr(kSizeBytes);
    return std::string(TrimmedView(text.substr(0, text.find('\0'))));
}

std::string CanonFocusDistanceText(std::optional<uint32_t> centimetres) {
    if (!centimetres || *centimetres == 0 || *centimetres == 65535) return {};
    std::string text = std::to_string(*centimetres / 100);
    // A rest below 10 needs its zero and a trailing zero is dropped: 205 gives "2.05", 250 gives
    // "2.5".
    if (const uint32_t rest = *centimetres % 100; rest != 0)
        text += (rest < 10 ? ".0" : ".") + std::to_string(rest % 10 == 0 ? rest / 10 : rest);
    return text + " m";
}

std::string CanonLensSerialText(std::string_view bytes) {
    constexpr std::size_t kSerialBytes = 5;
    if (bytes.size() < kSerialBytes) return {};
    const std::string_view serial = bytes.substr(0, kSerialBytes);
    if (std::ranges::all_of(serial, [](char c) { return c == '\0'; })) return {};
    return HexDigits(serial);
}

namespace {

// The caller checks the length first; the cast keeps bytes from 0x80 up from turning negative in a
// key.
uint8_t ByteOf(std::string_view bytes, std::size_t at) { return static_cast<uint8_t>(bytes[at]); }

}  // namespace

std::string_view OlympusLensName(std::string_view bytes) {
    constexpr std::size_t kKeyBytes = 4;
    if (bytes.size() < kKeyBytes) return {};
    return LensNameOf(TLensSystem::MicroFourThirds,
                      MicroFourThirdsLensKey(ByteOf(bytes, 0), ByteOf(bytes, 2), ByteOf(bytes, 3)));
}

std::string_view PentaxLensName(std::string_view bytes) {
    constexpr std::size_t kKeyBytes = 2;
    if (bytes.size() < kKeyBytes) return {};
    return LensNameOf(TLensSystem::PentaxK, PentaxLensKey(ByteOf(bytes, 0), ByteOf(bytes, 1)));
}

}  // namespace ivel
