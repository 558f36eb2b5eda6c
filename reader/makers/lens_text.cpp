#include "reader/makers/lens_text.h"

#include <algorithm>

#include "reader/exif/render.h"

namespace ivel {

std::optional<uint32_t> PieceNumber(std::string_view piece) {
    piece = TrimmedView(piece);
    if (piece.empty() || piece.size() > 10) return std::nullopt;
    uint64_t value = 0;
    for (const char c : piece) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    if (value > UINT32_MAX) return std::nullopt;
    return static_cast<uint32_t>(value);
}

std::string LensIdText(TLensSystem system, uint64_t id) {
    const std::string_view name = LensNameOf(system, id);
    return name.empty() ? std::to_string(id) : std::string(name);
}

std::string CanonLensIdText(std::string_view piece) {
    const std::optional<uint32_t> id = PieceNumber(piece);
    if (!id || *id == 65535) return {};
    return LensIdText(TLensSystem::Canon, *id);
}

std::string CanonLensRangeText(std::string_view shortPiece, std::string_view longPiece, std::string_view unitsPiece) {
    const std::optional<uint32_t> shortFocal = PieceNumber(shortPiece);
    const std::optional<uint32_t> longFocal = PieceNumber(longPiece);
    const std::optional<uint32_t> units = PieceNumber(unitsPiece);
    if (!shortFocal || !longFocal || !units || *shortFocal == 0 || *units == 0) return {};
    // Tenths of a millimetre, rounded.
    const auto tenths = [&units](uint32_t focal) { return (uint64_t{focal} * 20 / *units + 1) / 2; };
    const auto millimetres = [](uint64_t value) {
        return std::to_string(value / 10) + (value % 10 != 0 ? "." + std::to_string(value % 10) : "");
    };
    std::string text = millimetres(tenths(*shortFocal));
    if (*longFocal > *shortFocal) text += "-" + millimetres(tenths(*longFocal));
    return text + "mm";
}

std::string CanonRFLensText(std::string_view piece) {
    const std::optional<uint32_t> id = PieceNumber(piece);
    if (!id || *id == 0) return {};
    return LensIdText(TLensSystem::CanonRF, *id);
}

std::string CanonSerialText(std::string_view piece) {
    const std::optional<uint32_t> serial = PieceNumber(piece);
    if (!serial) return std::string(TrimmedView(piece));
    constexpr std::size_t kDigits = 10;
    std::string text = std::to_string(*serial);
    return std::string(kDigits > text.size() ? kDigits - text.size() : 0, '0') + text;
}

namespace {

// Piece n (from 1) of a rendered array, "," separated.
std::string_view Piece(std::string_view text, int n) {
    for (int i = 1; i < n; ++i) {
        const std::size_t comma = text.find(',');
        if (comma == std::string_view::npos) return {};
        text = text.substr(comma + 1);
    }
    return text.substr(0, text.find(','));
}

}  // namespace

std::string HexOfByteList(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    constexpr std::size_t kMostBytes = 64;
    std::string hex;
    for (std::size_t count = 0; !text.empty() && count < kMostBytes; ++count) {
        const std::size_t comma = text.find(',');
        const std::optional<uint32_t> byte = PieceNumber(text.substr(0, comma));
        if (!byte || *byte > 255) return {};
        hex += kDigits[*byte >> 4];
        hex += kDigits[*byte & 0x0F];
        if (comma == std::string_view::npos) break;
        text = text.substr(comma + 1);
    }
    return hex;
}

std::string CanonTimeZoneText(std::string_view text) {
    const std::optional<uint32_t> raw = PieceNumber(Piece(text, 2));
    if (!raw) return {};
    // The minutes are a signed number written as an unsigned one.
    const int64_t minutes = static_cast<int32_t>(*raw);
    const int64_t magnitude = minutes < 0 ? -minutes : minutes;
    constexpr int64_t kMostMinutes = int64_t{24} * 60;
    if (magnitude > kMostMinutes) return {};
    const auto twoDigits = [](int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    return std::string(minutes < 0 ? "-" : "+") + twoDigits(magnitude / 60) + ":" + twoDigits(magnitude % 60);
}

std::string CanonDaylightSavingText(std::string_view text) {
    const std::optional<uint32_t> minutes = PieceNumber(Piece(text, 4));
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

std::string CanonFocusDistanceText(std::string_view piece) {
    const std::optional<uint32_t> centimetres = PieceNumber(piece);
    if (!centimetres || *centimetres == 0 || *centimetres == 65535) return {};
    std::string text = std::to_string(*centimetres / 100);
    if (const uint32_t rest = *centimetres % 100; rest != 0)
        text += (rest < 10 ? ".0" : ".") + std::to_string(rest % 10 == 0 ? rest / 10 : rest);
    return text + " m";
}

std::string CanonLensSerialText(std::string_view bytes) {
    constexpr std::size_t kSerialBytes = 5;
    if (bytes.size() < kSerialBytes) return {};
    const std::string_view serial = bytes.substr(0, kSerialBytes);
    if (std::ranges::all_of(serial, [](char c) { return c == '\0'; })) return {};
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const char c : serial) {
        const auto byte = static_cast<unsigned char>(c);
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

namespace {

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
