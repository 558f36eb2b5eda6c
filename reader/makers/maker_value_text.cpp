// Small text routines the maker decoders share.
#include "reader/makers/maker_value_text.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/text/text_format.h"

namespace ivel {

std::string FieldText(std::string_view bytes) {
    const auto padding = [](char c) { return c == '\0' || c == ' '; };
    while (!bytes.empty() && padding(bytes.front())) bytes.remove_prefix(1);
    while (!bytes.empty() && padding(bytes.back())) bytes.remove_suffix(1);
    // Padding goes before control bytes become dots, so only zeros inside the text show: "\0A\0B "
    // gives "A.B". Bytes from 0x80 up stay unchanged, which needs the unsigned comparison where
    // char is signed.
    std::string text(bytes);
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = '.';
    return text;
}

std::string DottedBytes(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        if (!text.empty()) text += '.';
        // Through unsigned char 0xFF is written as 255, not -1.
        text += std::to_string(static_cast<unsigned char>(byte));
    }
    return text;
}

std::string Padded(int64_t value, size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

std::optional<std::string_view> BlockBytes(const TTagValue& value) {
    if (value.Type == kUndefined) return value.Bytes;
    // Text that starts with a zero byte gives an empty view, which differs from the nullopt of a
    // number.
    if (value.Type == kAscii || value.Type == kUtf8) return value.Bytes.substr(0, value.Bytes.find('\0'));
    return std::nullopt;
}

std::optional<std::string_view> EarlierMakerBytes(const TTagValue& value, uint16_t tag) {
    constexpr uint32_t kMakerGroup = 1;
    if (value.Earlier == nullptr) return std::nullopt;
    const std::vector<TTagEntry>& kept = *value.Earlier;
    // Runs from the newest entry back, so the latest of repeated tags wins. The test comes before
    // the decrement, which ends the loop at index 0 and at once for an empty list.
    for (std::size_t i = kept.size(); i-- > 0;) {
        if (kept[i].Group == kMakerGroup && kept[i].Tag == tag) return kept[i].RawBytes;
    }
    return std::nullopt;
}

std::string ScaledText(int64_t value, int64_t divisor, int decimals) {
    if (divisor == 0) return std::to_string(value);
    const std::string pattern = "%0." + std::to_string(decimals) + "f";
    // Dividing as doubles keeps the fraction that integer division would drop.
    return FormatText(pattern, {static_cast<double>(value) / static_cast<double>(divisor)});
}

std::string ExposureSecondsText(double seconds) {
    // The reciprocal is rounded to a whole number: 0.004 gives "1/250". Zero and negative values
    // never reach the division and are written as decimals.
    if (seconds > 0 && seconds < 0.25) return "1/" + std::to_string(RoundHalfEven(1.0 / seconds));
    return FormatText("%0.1f", {seconds});
}

std::string DateBytesText(std::string_view bytes) {
    if (bytes.size() < 4) return {};
    const auto byte = [&bytes](size_t i) { return static_cast<int64_t>(static_cast<unsigned char>(bytes[i])); };
    // The bytes 07 D7 03 11 give 7 * 256 + 215 = 2007, then 03 and 17. Month and day are not
    // checked for range.
    return Padded(byte(0) << 8 | byte(1), 4) + ':' + Padded(byte(2), 2) + ':' + Padded(byte(3), 2);
}

std::optional<uint32_t> PentaxShutterCount(std::string_view count, std::string_view date, std::string_view time) {
    constexpr std::size_t kCountBytes = 4;
    constexpr std::size_t kDateBytes = 4;
    constexpr std::size_t kTimeBytes = 3;
    if (count.size() < kCountBytes || date.size() < kDateBytes || time.size() < kTimeBytes) return std::nullopt;
    const auto highFirst = [](std::string_view bytes, std::size_t size) {
        uint32_t value = 0;
        // The unsigned cast stops a byte from 0x80 up from being sign-extended over the bytes
        // already gathered.
        for (std::size_t i = 0; i < size; ++i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
        return value;
    };
    // The shift leaves the low byte zero, so the complement makes it FF. For 14:05:09 the key is
    // 0E050900 and its complement F1FAF6FF; with the date 07D70311 and count bytes F62DF606 the
    // XOR gives 000003E8, or 1000.
    const uint32_t timeKey = highFirst(time, kTimeBytes) << 8;
    return highFirst(count, kCountBytes) ^ highFirst(date, kDateBytes) ^ ~timeKey;
}

std::string TimeBytesText(std::string_view bytes) {
    if (bytes.size() < 3) return {};
    const auto byte = [&bytes](size_t i) { return static_cast<int64_t>(static_cast<unsigned char>(bytes[i])); };
    std::string text = Padded(byte(0), 2) + ':' + Padded(byte(1), 2) + ':' + Padded(byte(2), 2);
    // Hundredths are added only when a fourth byte exists; later bytes are ignored.
    if (bytes.size() >= 4) text += '.' + Padded(byte(3), 2);
    return text;
}

std::string HundredthsAsClock(int64_t hundredths) {
    // Negative values stay plain integers, as their remainders would be negative too.
    if (hundredths < 0) return std::to_string(hundredths);
    const int64_t seconds = hundredths / 100;
    // For 366105 the seconds are 3661, giving "1:01:01.05". Hours are neither padded nor wrapped
    // at 24.
    return std::to_string(seconds / 3600) + ':' + Padded(seconds % 3600 / 60, 2) + ':' + Padded(seconds % 60, 2) + '.' +
           Padded(hundredths % 100, 2);
}

}  // namespace ivel
