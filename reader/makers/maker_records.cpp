// Maker notes that are a record of fixed or text fields.
#include "reader/makers/maker_records.h"

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

#include "reader/image_info.h"
#include "reader/render.h"
#include "reader/walk_reasons.h"

namespace ivel {

void ReadBinaryRecord(TImageInfo& reader, const std::string& note, std::span<const TRecordField> fields) {
    for (const TRecordField& field : fields) {
        const size_t size = static_cast<size_t>(field.Count) * static_cast<size_t>(BytesPerFormat(field.Type));
        if (size == 0 || field.Offset > note.size() || note.size() - field.Offset < size) continue;
        const std::string raw = note.substr(field.Offset, size);
        std::string text;
        try {
            text = field.Type == kAscii || field.Type == kUndefined
                       ? Quoted(field.Type == kAscii ? raw.substr(0, raw.find('\0')) : raw)
                       : reader.RenderValue(raw, field.Type, field.Row.DecodeList, field.Row.FormatPattern);
            text = field.Row.Decoder != nullptr ? field.Row.Decoder(text, reader) : PrintableText(text);
        } catch (const std::exception& error) {
            reader.AddWarning(StopReason("maker-note field " + std::string(field.Row.Name) + " not read", error));
            continue;
        }
        reader.AddNamedEntry(field.Row.Label, text, field.Type);
    }
}

void ReadTextRecord(TImageInfo& reader, const std::string& note, std::span<const TTextField> fields) {
    std::string_view rest(note);
    rest = rest.substr(0, rest.find('\0'));
    while (!rest.empty()) {
        const size_t end = rest.find(';');
        const std::string_view field = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        for (const TTextField& known : fields) {
            if (!field.starts_with(known.Code)) continue;
            std::string text(field.substr(known.Code.size()));
            text = known.Row.Decoder != nullptr ? known.Row.Decoder(text, reader) : PrintableText(text);
            reader.AddNamedEntry(known.Row.Label, text, kAscii);
            break;
        }
    }
}

}  // namespace ivel
