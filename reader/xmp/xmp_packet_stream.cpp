#include "reader/xmp/xmp_packet_stream.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace ivel {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Each long value but the largest is given room for a short text before it (a key, as a line
// of a list), as TakeOutLongValues gives it.
constexpr size_t kRoomBefore = 256;

constexpr std::string_view kCommentStart = "<!--";
constexpr std::string_view kCdataStart = "<![CDATA[";

}  // namespace

TPacketStreamFilter::TPacketStreamFilter(size_t maxAttributes, size_t totalBytes)
    : maxAttributes_(maxAttributes), totalBytes_(totalBytes) {}

void TPacketStreamFilter::Add(std::string_view bytes, std::string& out, std::vector<TLongValue>& values) {
    if (crowded_) return;
    taken_ += bytes.size();
    Take(bytes, values);
    if (!crowded_) HandOn(out);
}

void TPacketStreamFilter::Finish(std::string& out) {
    if (crowded_) return;
    if (valueTakenOut_) {
        // A value its quote never closes is no value the parser could give back.
        held_ += longValue_;
        longValue_ = std::string();
        valueTakenOut_ = false;
    }
    size_t end = held_.size();
    while (end > 0 && held_[end - 1] == '\0') --end;
    out.append(held_, 0, end);
    handedOn_ += end;
    held_ = std::string();
}

void TPacketStreamFilter::Take(std::string_view bytes, std::vector<TLongValue>& values) {
    while (!bytes.empty() && !crowded_) {
        switch (mode_) {
            case TMode::Text: {
                const size_t open = bytes.find('<');
                if (open == std::string_view::npos) {
                    held_ += bytes;
                    return;
                }
                held_ += bytes.substr(0, open);
                markupAt_ = held_.size();
                held_ += '<';
                bytes.remove_prefix(open + 1);
                mode_ = TMode::Markup;
                break;
            }
            case TMode::Markup: TakeMarkup(bytes, values); break;
            case TMode::Skip: TakeSkipped(bytes); break;
            case TMode::Tag: TakeTag(bytes); break;
            case TMode::Value: TakeValue(bytes, values); break;
        }
    }
}

// What follows a "<" decides what it begins, as the scan of a whole packet decides it: a
// comment, a CDATA section, a processing instruction, a start tag; an end tag or declaration
// is stepped past. The bytes after those that decide are taken again in the mode decided.
void TPacketStreamFilter::TakeMarkup(std::string_view& bytes, std::vector<TLongValue>& values) {
    held_ += bytes.front();
    bytes.remove_prefix(1);
    const std::string_view markup = std::string_view(held_).substr(markupAt_);
    if (markup.size() < 2) return;
    size_t keep = 1;
    if (markup[1] == '?') {
        mode_ = TMode::Skip;
        skipEnd_ = "?>";
        skipMatched_ = 1;
        keep = 2;
    } else if (markup[1] != '!' && markup[1] != '/') {
        mode_ = TMode::Tag;
        equals_ = 0;
        attributes_ = 0;
        counted_ = false;
        name_.clear();
        nameSize_ = 0;
        nameEnded_ = false;
    } else if (markup.starts_with(kCommentStart)) {
        mode_ = TMode::Skip;
        skipEnd_ = "-->";
        skipMatched_ = 2;  // the "--" it begins with may end it
        keep = kCommentStart.size();
    } else if (markup.starts_with(kCdataStart)) {
        mode_ = TMode::Skip;
        skipEnd_ = "]]>";
        skipMatched_ = 0;
        keep = kCdataStart.size();
    } else if (kCommentStart.starts_with(markup) || kCdataStart.starts_with(markup)) {
        return;  // not decided yet
    } else {
        mode_ = TMode::Text;  // an end tag or a declaration, stepped past
    }
    const std::string again = held_.substr(markupAt_ + keep);
    held_.resize(markupAt_ + keep);
    Take(again, values);
}

void TPacketStreamFilter::TakeSkipped(std::string_view& bytes) {
    const size_t last = skipEnd_.size() - 1;
    size_t at = 0;
    for (; at < bytes.size(); ++at) {
        const char c = bytes[at];
        if (c == '>' && skipMatched_ == last) {
            mode_ = TMode::Text;
            ++at;
            break;
        }
        if (c == skipEnd_[0])
            skipMatched_ = std::min(skipMatched_ + 1, last);
        else
            skipMatched_ = 0;
    }
    held_ += bytes.substr(0, at);
    bytes.remove_prefix(at);
}

// The name before an "=" is the run of bytes before it, blanks after it aside, back to a
// blank, a quote or the "<": its first bytes are kept, enough to tell a namespace declaration.
void TPacketStreamFilter::NoteNameByte(char c) {
    if (nameEnded_) {
        name_.clear();
        nameSize_ = 0;
        nameEnded_ = false;
    }
    if (name_.size() < 6) name_ += c;
    ++nameSize_;
}

bool TPacketStreamFilter::NameDeclaresNamespace() const {
    return (nameSize_ == 5 && name_ == "xmlns") || (name_.size() == 6 && name_ == "xmlns:");
}

void TPacketStreamFilter::TakeTag(std::string_view& bytes) {
    size_t at = 0;
    for (; at < bytes.size(); ++at) {
        const char c = bytes[at];
        if (c == '>') {
            mode_ = TMode::Text;
            ++at;
            break;
        }
        if (c == '=') {
            if (++equals_ > maxAttributes_) {
                crowded_ = true;
                crowdedAt_ = handedOn_ + markupAt_;
                held_.resize(markupAt_);
                bytes = {};
                return;
            }
            counted_ = !NameDeclaresNamespace();
            if (counted_) ++attributes_;
            NoteNameByte(c);
        } else if (c == '"' || c == '\'') {
            held_ += bytes.substr(0, at + 1);
            bytes.remove_prefix(at + 1);
            quote_ = c;
            valueAt_ = held_.size();
            valueSize_ = 0;
            valuePlain_ = true;
            valueTakenOut_ = false;
            mode_ = TMode::Value;
            name_.clear();
            nameSize_ = 0;
            nameEnded_ = false;
            return;
        } else if (c == '<') {
            name_.clear();
            nameSize_ = 0;
            nameEnded_ = false;
        } else if (IsBlank(c)) {
            nameEnded_ = true;
        } else {
            NoteNameByte(c);
        }
    }
    held_ += bytes.substr(0, at);
    bytes.remove_prefix(at);
}

void TPacketStreamFilter::TakeValue(std::string_view& bytes, std::vector<TLongValue>& values) {
    const size_t close = bytes.find(quote_);
    const std::string_view part = bytes.substr(0, close);
    if (counted_ && valuePlain_) valuePlain_ = IsPlainValue(part);
    if (valueTakenOut_ && !valuePlain_) {
        held_ += longValue_;
        longValue_ = std::string();
        valueTakenOut_ = false;
    }
    (valueTakenOut_ ? longValue_ : held_) += part;
    valueSize_ += part.size();
    if (!valueTakenOut_ && counted_ && valuePlain_ && valueSize_ >= kMinTakenOutValue) {
        // A long value: kept apart from here on, in room for as much as the packet may still hold.
        const size_t rest = (bytes.size() - part.size()) + (totalBytes_ > taken_ ? totalBytes_ - taken_ : 0);
        try {
            longValue_.reserve(valueSize_ + rest + kRoomBefore);
        } catch (const std::exception&) {
            // Without that room (a length that lies, memory short), the value grows as it comes.
        }
        longValue_.assign(held_, valueAt_);
        held_.resize(valueAt_);
        valueTakenOut_ = true;
    }
    if (close == std::string_view::npos) {
        bytes = {};
        return;
    }
    if (valueTakenOut_) {
        values.push_back(TLongValue{handedOn_ + markupAt_, attributes_ - 1, handedOn_ + valueAt_, longValue_.size(),
                                    std::move(longValue_)});
        longValue_ = std::string();
        valueTakenOut_ = false;
    }
    held_ += quote_;
    bytes.remove_prefix(close + 1);
    mode_ = TMode::Tag;
}

void TPacketStreamFilter::HandOn(std::string& out) {
    const bool inMarkup = mode_ == TMode::Markup || mode_ == TMode::Tag || mode_ == TMode::Value;
    size_t end = inMarkup ? markupAt_ : held_.size();
    if (!inMarkup)
        while (end > 0 && held_[end - 1] == '\0') --end;
    if (end == 0) return;
    out.append(held_, 0, end);
    held_.erase(0, end);
    handedOn_ += end;
    if (inMarkup) markupAt_ -= end;
    if (mode_ == TMode::Value) valueAt_ -= end;
}

}  // namespace ivel
