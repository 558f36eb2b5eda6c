#include "viewer/export/json_text.h"

#include "viewer/core/byte_runs.h"

namespace ivel::dump {

JsonText::JsonText(std::string& out, int level) : text_(out), baseLevel_(static_cast<size_t>(level)) {
    Indent(baseLevel_);
    valueFollowsName_ = true;  // the first value goes where the indentation ends
}

void JsonText::Indent(size_t level) { text_.append(4 * level, ' '); }

// Puts the next value on a line of its own, after a comma when it is not the first.
void JsonText::BeginValue() {
    if (valueFollowsName_) {
        valueFollowsName_ = false;
        return;
    }
    if (itemCounts_.back()++ > 0) text_ += ',';
    text_ += '\n';
    Indent(baseLevel_ + itemCounts_.size());
}

void JsonText::Begin(char bracket) {
    BeginValue();
    text_ += bracket;
    itemCounts_.push_back(0);
}

void JsonText::End(char bracket) {
    itemCounts_.pop_back();
    text_ += '\n';
    Indent(baseLevel_ + itemCounts_.size());
    text_ += bracket;
}

void JsonText::BeginObject() { Begin('{'); }
void JsonText::EndObject() { End('}'); }
void JsonText::BeginArray() { Begin('['); }
void JsonText::EndArray() { End(']'); }

void JsonText::ItemString(std::string_view utf8) {
    BeginValue();
    AppendString(utf8);
}

void JsonText::MemberName(std::string_view name) {
    BeginValue();
    AppendString(name);
    text_ += ": ";
    valueFollowsName_ = true;
}

void JsonText::MemberString(std::string_view name, std::string_view utf8) {
    MemberName(name);
    ItemString(utf8);
}

// Quotes, backslashes and characters below 0x20 are escaped (the usual short forms where JSON
// has one, else \u00xx in lower-case hexadecimal); every other character stays as it is.
void JsonText::AppendString(std::string_view utf8) {
    static constexpr char kHexDigits[] = "0123456789abcdef";
    text_ += '"';
    size_t from = 0;
    for (size_t at = JsonPlainRunEnd(utf8, 0); at < utf8.size(); at = JsonPlainRunEnd(utf8, at + 1)) {
        const auto byte = static_cast<unsigned char>(utf8[at]);
        text_.append(utf8.data() + from, at - from);
        from = at + 1;
        text_ += '\\';
        switch (byte) {
            case '"': text_ += '"'; break;
            case '\\': text_ += '\\'; break;
            case '\b': text_ += 'b'; break;
            case '\f': text_ += 'f'; break;
            case '\n': text_ += 'n'; break;
            case '\r': text_ += 'r'; break;
            case '\t': text_ += 't'; break;
            default:
                text_ += "u00";
                text_ += kHexDigits[byte >> 4];
                text_ += kHexDigits[byte & 0x0F];
        }
    }
    text_.append(utf8.data() + from, utf8.size() - from);
    text_ += '"';
}

}  // namespace ivel::dump
