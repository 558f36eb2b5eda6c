#include "reader/xmp/xmp_long_values.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include <sys/mman.h>
#include <unistd.h>

#include "reader/bytes/byte_words.h"
#include "reader/xmp/xml_start_tags.h"

namespace ivel {

namespace {

bool IsPlainValueByte(char c) { return c >= 0x20 && c <= 0x7E && c != '&' && c != '<'; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The attribute name before the "=" at equals: "xmlns" and "xmlns:..." declare namespaces,
// which the parser does not report as attributes.
bool DeclaresNamespace(std::string_view bytes, size_t equals) {
    size_t end = equals;
    while (end > 0 && IsBlank(bytes[end - 1])) --end;
    size_t start = end;
    while (start > 0 && !IsBlank(bytes[start - 1]) && bytes[start - 1] != '"' && bytes[start - 1] != '\'' &&
           bytes[start - 1] != '<')
        --start;
    const std::string_view name = bytes.substr(start, end - start);
    return name == "xmlns" || name.starts_with("xmlns:");
}

struct TFound {
    size_t TagAt;
    size_t Attribute;
    size_t Begin;  // first byte of the value
    size_t End;    // its closing quote
};

// The start tag at pos: its long plain values go to found; returns where the tag ends.
size_t ScanStartTag(std::string_view bytes, size_t pos, std::vector<TFound>& found) {
    size_t attributes = 0;
    bool counted = false;  // the attribute whose "=" was last met is one the parser reports
    for (size_t at = pos + 1; at < bytes.size(); ++at) {
        const char c = bytes[at];
        if (c == '>') return at + 1;
        if (c == '=') {
            counted = !DeclaresNamespace(bytes, at);
            if (counted) ++attributes;
        } else if (c == '"' || c == '\'') {
            const size_t close = bytes.find(c, at + 1);
            if (close == std::string_view::npos) return bytes.size();
            const std::string_view value = bytes.substr(at + 1, close - at - 1);
            if (counted && value.size() >= kMinTakenOutValue && IsPlainValue(value))
                found.push_back(TFound{pos, attributes - 1, at + 1, close});
            at = close;
        }
    }
    return bytes.size();
}

std::vector<TFound> FindLongValues(std::string_view bytes) {
    std::vector<TFound> found;
    size_t pos = 0;
    while ((pos = NextStartTag(bytes, pos)) != std::string_view::npos) pos = ScanStartTag(bytes, pos, found);
    return found;
}

// Gives the whole pages within [begin, end) back to the system while their memory stays the
// caller's: they read as zeros when next touched. A value's bytes in a packet of megabytes are
// not needed once they are copied away, and would otherwise stay in memory beside the copy.
void HandBackPages(char* begin, const char* end) {
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pageSize <= 0 || end <= begin) return;
    const auto page = static_cast<size_t>(pageSize);
    const size_t skip = (page - reinterpret_cast<uintptr_t>(begin) % page) % page;
    const auto length = static_cast<size_t>(end - begin);
    if (length <= skip) return;
    const size_t whole = (length - skip) / page * page;
    if (whole > 0) ::madvise(begin + skip, whole, MADV_DONTNEED);
}

}  // namespace

// Tested eight bytes at a time: a word that may hold another byte is looked at byte by byte.
bool IsPlainValue(std::string_view value) {
    using namespace byte_words;
    size_t at = 0;
    for (; at + 8 <= value.size(); at += 8) {
        const uint64_t word = Load(value.data() + at);
        const bool mayHoldOther = (word & kHighs) != 0 || HasByteBelow(word, 0x20) ||
                                  MayHaveZero(word ^ (kOnes * 0x7F)) || MayHaveZero(word ^ (kOnes * '&')) ||
                                  MayHaveZero(word ^ (kOnes * '<'));
        if (mayHoldOther && !std::ranges::all_of(value.substr(at, 8), IsPlainValueByte)) return false;
    }
    return std::ranges::all_of(value.substr(at), IsPlainValueByte);
}

std::vector<TLongValue> TakeOutLongValues(std::string& bytes) {
    const std::vector<TFound> found = FindLongValues(bytes);
    if (found.empty()) return {};
    // What is left is gathered apart; the places become those of its bytes. A tag moves by
    // the values of the tags before it, a value by all the values before it.
    std::vector<TLongValue> values;
    values.reserve(found.size());
    size_t removed = 0;
    size_t removedBeforeTag = 0;
    size_t largest = 0;
    for (size_t i = 0; i < found.size(); ++i) {
        const size_t size = found[i].End - found[i].Begin;
        if (i == 0 || found[i].TagAt != found[i - 1].TagAt) removedBeforeTag = removed;
        values.push_back(TLongValue{found[i].TagAt - removedBeforeTag, found[i].Attribute, found[i].Begin - removed,
                                    size, std::string()});
        removed += size;
        if (size > values[largest].Size) largest = i;
    }
    std::string rest;
    rest.reserve(bytes.size() - removed);
    size_t from = 0;
    for (const TFound& f : found) {
        rest.append(bytes, from, f.Begin - from);
        from = f.End;
    }
    rest.append(bytes, from);
    // Each copy has room for a short text before it (a key, as a line of a list), so that it
    // is not copied again for that.
    constexpr size_t kRoomBefore = 256;
    for (size_t i = 0; i < found.size(); ++i) {
        if (i == largest) continue;
        values[i].Value.reserve(values[i].Size + kRoomBefore);
        values[i].Value.assign(bytes, found[i].Begin, values[i].Size);
        HandBackPages(bytes.data() + found[i].Begin, bytes.data() + found[i].End);
    }
    // The largest value (a picture, most of its packet) is not copied: it takes over the
    // packet's own room, moved to its start, and the room past it is handed back.
    std::memmove(bytes.data(), bytes.data() + found[largest].Begin, values[largest].Size);
    HandBackPages(bytes.data() + values[largest].Size, bytes.data() + bytes.size());
    bytes.resize(values[largest].Size);
    values[largest].Value = std::move(bytes);
    bytes = std::move(rest);
    return values;
}

size_t OffsetBefore(const std::vector<TLongValue>& values, size_t offset) {
    size_t before = offset;
    for (const TLongValue& value : values) {
        if (value.At > offset) break;
        before += value.Size;
    }
    return before;
}

}  // namespace ivel
