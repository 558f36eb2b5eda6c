// Maker notes that are a record of fixed or text fields.
#include "reader/makers/maker_records.h"

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

#include "reader/exif/image_info.h"
#include "reader/exif/render.h"
#include "reader/exif/walk_reasons.h"

namespace ivel {

namespace {

// A record field's decoded text; a record's decoders add no entries of their own.
std::string DecodedRecordText(TagDecoder decoder, TFieldType type, int64_t count, std::string_view bytes,
                              ByteOrder order, std::string_view rendered) {
    const TTagValue value{type, count, bytes, order, rendered, nullptr, {}};
    TAddedEntries added;
    return decoder(value, added);
}

}  // namespace

void ReadBinaryRecord(TImageInfo& reader, const std::string& note, std::span<const TRecordField> fields) {
    for (const TRecordField& field : fields) {
        const size_t size = static_cast<size_t>(field.Count) * static_cast<size_t>(BytesPerFormat(field.Type));
        // The offset is compared first so that the unsigned subtraction cannot wrap. In a 10-byte
        // note a 2-byte field at 8 is read, while a 4-byte field there is skipped because only 2
        // bytes remain.
        if (size == 0 || field.Offset > note.size() || note.size() - field.Offset < size) continue;
        const std::string raw = note.substr(field.Offset, size);
        std::string text;
        try {
            // Text stops at its first zero byte, but an UNDEFINED value keeps its zeros; numbers
            // are rendered in the order reader.BigEndian holds at this moment.
            text = field.Type == kAscii || field.Type == kUndefined
                       ? Quoted(field.Type == kAscii ? raw.substr(0, raw.find('\0')) : raw)
                       : reader.RenderValue(raw, field.Type, field.Row.DecodeList, field.Row.FormatPattern);
            // A decoder gets the whole raw bytes, uncut even for text, beside the rendered form;
            // its result is kept as it is, without PrintableText.
            text = field.Row.Decoder != nullptr ? DecodedRecordText(field.Row.Decoder, field.Type, field.Count, raw,
                                                                    ByteOrderOf(reader.BigEndian), text)
                                                : PrintableText(text);
        } catch (const std::exception& error) {
            // A field that throws costs only its own entry: the warning names it and the loop goes
            // on.
            reader.AddWarning(StopReason("maker-note field " + std::string(field.Row.Name) + " not read", error));
            continue;
        }
        reader.AddNamedEntry(field.Row.Label, text, field.Type);
    }
}

void ReadBinaryRecordInOrder(TImageInfo& reader, const std::string& note, std::span<const TRecordField> fields,
                             bool bigEndian) {
    // The reader's order is the EXIF data's again after the record, however its reading ends.
    struct OrderRestored {
        TImageInfo& reader;
        bool bigEndian;
        ~OrderRestored() { reader.BigEndian = bigEndian; }
    } restored{reader, reader.BigEndian};
    // Set only after the guard has copied the old order. Both the rendering and the decoders in
    // ReadBinaryRecord take their byte order from this member.
    reader.BigEndian = bigEndian;
    ReadBinaryRecord(reader, note, fields);
}

void ReadTextRecord(TImageInfo& reader, const std::string& note, std::span<const TTextField> fields) {
    std::string_view rest(note);
    rest = rest.substr(0, rest.find('\0'));
    while (!rest.empty()) {
        const size_t end = rest.find(';');
        const std::string_view field = rest.substr(0, end);
        // The last field needs no semicolon. Without the npos case, end + 1 would wrap to 0 and
        // the same field would be read forever.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        for (const TTextField& known : fields) {
            // The first row whose code fits wins, so a code that begins with another row's code
            // has to stand before it.
            if (!field.starts_with(known.Code)) continue;
            std::string text(field.substr(known.Code.size()));
            // The decoder views text while it runs; its result is a separate string, assigned only
            // afterwards.
            text = known.Row.Decoder != nullptr
                       ? DecodedRecordText(known.Row.Decoder, kAscii, static_cast<int64_t>(text.size()), text,
                                           ByteOrder::LittleEndian, text)
                       : PrintableText(text);
            reader.AddNamedEntry(known.Row.Label, text, kAscii);
            break;
        }
    }
}

}  // namespace ivel
