#pragma once
// A plain INI text file read and written key by key, the way a private profile behaves:
// sections and keys are found without regard to case, a written key replaces its line in
// place or is added to its section, and the rest of the file is kept as it was.
// QSettings's INI format cannot stand in for it on files that exist: it finds sections and keys
// only in their exact case (a "[main]" or "slim=1" is not read, and writing adds a second
// section), reads a value holding a comma as a list (a folder "a,b" comes back empty) and takes
// a backslash as an escape (dropping it and the character after it).
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace ivel {

// Raised when the file cannot be written; the message names the file.
class EIniFileError : public std::runtime_error {
public:
    explicit EIniFileError(const QString& fileName);
};

class TIniFile {
public:
    explicit TIniFile(QString fileName);
    const QString& FileName() const { return fileName_; }

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    // A decimal number, or hexadecimal after "0x"/"0X"; anything else gives the default.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    // Read as an integer; true when non-zero.
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;

    // Each write updates the file at once and throws EIniFileError when it cannot.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);

private:
    QStringList ReadLines() const;
    void WriteLines(const QStringList& lines) const;
    QString fileName_;
};

// The integer rules of ReadInteger applied to a text.
int IniTextToInt(const QString& text, int defaultValue);

}  // namespace ivel
