/*
 * Edits an INI file as a list of text lines, so that comments, blank lines and unknown keys
 * survive a write. Nothing is cached: each read loads the file again, and each write loads it,
 * changes or adds lines and saves the whole list. FindSection narrows the list to one section and
 * FindKey searches inside it; the typed readers and writers all go through ReadString and
 * WriteString.
 */
#include "shell/ini_file.h"

#include <QFile>
#include <QSaveFile>
#include <optional>

namespace ivel {

namespace {

std::optional<QString> SectionName(const QString& line) {
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')) || !trimmed.endsWith(QLatin1Char(']'))) return std::nullopt;
    return trimmed.mid(1, trimmed.size() - 2).trimmed();
}

// The equals sign must not come first, so "=5" is never a key line. Spaces around the key are
// ignored.
bool IsKeyLine(const QString& line, const QString& key) {
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals > 0 && line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0;
}

// Index range [first, end) of the lines inside a section; first == -1 when it is absent.
struct SectionRange {
    qsizetype header = -1;
    qsizetype end = -1;
};

// The next header of any name closes the section. When a section name occurs twice, only the first
// one is seen, by reads and writes alike.
SectionRange FindSection(const QStringList& lines, const QString& section) {
    SectionRange range;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = SectionName(lines[i]);
        if (!name) continue;
        if (range.header >= 0) {
            range.end = i;
            return range;
        }
        if (name->compare(section, Qt::CaseInsensitive) == 0) range.header = i;
    }
    if (range.header >= 0) range.end = lines.size();
    return range;
}

// Gives the first match, so a repeated key further down is neither read nor replaced. The range
// must come from a section that was found.
qsizetype FindKey(const QStringList& lines, const SectionRange& range, const QString& key) {
    for (qsizetype i = range.header + 1; i < range.end; ++i)
        if (IsKeyLine(lines[i], key)) return i;
    return -1;
}

// After the section's last non-blank line, so that a blank line before the next section stays.
qsizetype InsertionPoint(const QStringList& lines, const SectionRange& range) {
    // With the header at 0, a key at 1, a blank line at 2 and the next header at 3, the end is 3
    // and the new key goes in at 2.
    qsizetype at = range.end;
    while (at > range.header + 1 && lines[at - 1].trimmed().isEmpty()) --at;
    return at;
}

bool ParseDecimal(const QString& text, int& value) {
    bool ok = false;
    const int parsed = text.toInt(&ok, 10);
    if (ok) value = parsed;
    return ok;
}

bool ParseHexadecimal(const QString& digits, int& value) {
    bool ok = false;
    // Parsed as unsigned so that all 32 bits can be written: "0xFFFFFFFF" gives -1, where a signed
    // parse would refuse it.
    const uint parsed = digits.toUInt(&ok, 16);
    if (ok) value = static_cast<int>(parsed);
    return ok;
}

}  // namespace

EIniFileError::EIniFileError(const QString& fileName)
    : std::runtime_error(QStringLiteral("Unable to write to %1").arg(fileName).toStdString()) {}

TIniFile::TIniFile(QString fileName) : fileName_(std::move(fileName)) {}

// A file that cannot be opened reads as empty, so reads fall back to their defaults and a first
// write starts a new file.
QStringList TIniFile::ReadLines() const {
    QFile file(fileName_);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // The closing newline leaves an empty last piece; kept, it would add a blank line to the file
    // on each write.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

void TIniFile::WriteLines(const QStringList& lines) const {
    QSaveFile file(fileName_);
    // QSaveFile normally writes a temporary file and renames it over the old one. The fallback
    // writes in place where no temporary file can be created, giving up that all-or-nothing
    // replacement.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) throw EIniFileError(fileName_);
    for (const QString& line : lines) file.write((line + QLatin1Char('\n')).toUtf8());
    // commit() also fails when an earlier write failed, so the writes above need no check of their
    // own.
    if (!file.commit()) throw EIniFileError(fileName_);
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const {
    const QStringList lines = ReadLines();
    const SectionRange range = FindSection(lines, section);
    if (range.header < 0) return defaultValue;
    const qsizetype at = FindKey(lines, range, key);
    if (at < 0) return defaultValue;
    // Cuts at the first equals sign only: "a=b=c" gives "b=c".
    return lines[at].mid(lines[at].indexOf(QLatin1Char('=')) + 1).trimmed();
}

int IniTextToInt(const QString& text, int defaultValue) {
    const QString trimmed = text.trimmed();
    int value = defaultValue;
    const bool hexadecimal = trimmed.size() > 2 && trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    const bool ok = hexadecimal ? ParseHexadecimal(trimmed.mid(2), value) : ParseDecimal(trimmed, value);
    return ok ? value : defaultValue;
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
    // A missing key and a text that is no number end the same way, with the default.
    return IniTextToInt(ReadString(section, key, QString()), defaultValue);
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    QStringList lines = ReadLines();
    const QString keyLine = key + QLatin1Char('=') + value;
    SectionRange range = FindSection(lines, section);
    if (range.header < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines.append(QString());
        lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        lines.append(keyLine);
    } else if (const qsizetype at = FindKey(lines, range, key); at >= 0) {
        // The whole line is replaced, so the key takes the caller's spelling and any spacing
        // around the equals sign goes.
        lines[at] = keyLine;
    } else {
        lines.insert(InsertionPoint(lines, range), keyLine);
    }
    WriteLines(lines);
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace ivel
