/*
 * Fills a TFileVersionInfo from a version resource laid out as Windows does it: strings under a
 * path made of language and code page, and a fixed block of flags and types. ReadFileVersionInfo
 * clears the result, sets FileType from the MIME database and then, if the file has a resource,
 * lets FillVersionFields add the rest. Only the running program has one here, built in memory by
 * OwnVersionResource; for other files the remaining fields keep their defaults.
 */
#include "shell/version_info.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeDatabase>

#include "version_facts.h"

namespace ivel {

namespace {

constexpr int kMaxFileTypeLength = 80;

// Pairs a key with the member that receives its text, so that one loop can fill all the string
// fields.
struct VersionKey {
    const char* key;
    QString TFileVersionInfo::*field;
};

// Looked up in this order; "LegalCopyRight" and "LegalTradeMarks" find the usual entries
// because paths are matched without regard to case.
const VersionKey kVersionKeys[] = {
    {"CompanyName", &TFileVersionInfo::CompanyName},           {"FileDescription", &TFileVersionInfo::FileDescription},
    {"FileVersion", &TFileVersionInfo::FileVersion},           {"InternalName", &TFileVersionInfo::InternalName},
    {"LegalCopyRight", &TFileVersionInfo::LegalCopyright},     {"LegalTradeMarks", &TFileVersionInfo::LegalTrademarks},
    {"OriginalFileName", &TFileVersionInfo::OriginalFilename}, {"ProductName", &TFileVersionInfo::ProductName},
    {"ProductVersion", &TFileVersionInfo::ProductVersion},     {"Comments", &TFileVersionInfo::Comments},
    {"SpecialBuild", &TFileVersionInfo::SpecialBuild},         {"PrivateBuild", &TFileVersionInfo::PrivateBuild},
};

// Pairs a bit of the fixed block's flags with the member that shows it.
struct VersionFlag {
    uint32_t bit;
    bool TFileVersionInfo::*field;
};

const VersionFlag kVersionFlags[] = {
    {0x01, &TFileVersionInfo::IsDebug},        {0x02, &TFileVersionInfo::IsPreRelease},
    {0x20, &TFileVersionInfo::IsSpecialBuild}, {0x08, &TFileVersionInfo::IsPrivateBuild},
    {0x04, &TFileVersionInfo::IsPatched},      {0x10, &TFileVersionInfo::IsInfoInferred},
};

struct FileTypeRow {
    uint32_t fileType;
    int subtype;  // -1: any subtype
    const char* text;
};

// Types 3 and 4 are split by subtype; the others have one row for any subtype. Virtual devices are
// missing because FileTypeText handles them before it searches here.
const FileTypeRow kFileTypeTexts[] = {
    {0, -1, "Unknown"},
    {1, -1, "Application"},
    {2, -1, "DLL"},
    {3, 0, "Unknown Driver"},
    {3, 1, "Printer Driver"},
    {3, 2, "Keyboard Driver"},
    {3, 3, "Language Driver"},
    {3, 4, "Display Driver"},
    {3, 5, "Mouse Driver"},
    {3, 6, "Network Driver"},
    {3, 7, "System Driver"},
    {3, 8, "InstallableDriver"},
    {3, 9, "Sound Driver"},
    {3, 10, "Communications Driver"},
    {4, 0, "Unknown Font"},
    {4, 1, "Raster Font"},
    {4, 2, "Vector Font"},
    {4, 3, "Truetype Font"},
    {7, -1, "Static-link Library"},
};

constexpr uint32_t kVirtualDevice = 5;
constexpr uint32_t kApplication = 1;
// The low half, 0x0409, is the language and the high half, 0x04E4, is code page 1252.
constexpr uint32_t kUsEnglishWindowsLatin1 = 0x04E40409;
// The six bits of kVersionFlags together: 0x01, 0x02, 0x04, 0x08, 0x10 and 0x20.
constexpr uint32_t kAllFlagsMask = 0x3F;

QString TypeNameOf(const QString& fileName) {
    const QFileInfo file(fileName);
    if (!file.exists()) return QString();
    return QMimeDatabase().mimeTypeForFile(file).comment().left(kMaxFileTypeLength);
}

bool IsProgramFile(const QString& fileName) {
    // The program's own path can be asked for only while an application object exists.
    if (!QCoreApplication::instance()) return false;
    const QString own = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    // Canonical paths see through symbolic links. They are empty for files that do not exist, so
    // without the first test two missing files would count as the same.
    return !own.isEmpty() && QFileInfo(fileName).canonicalFilePath() == own;
}

}  // namespace

// Returns the first entry whose path matches; no value means no such entry, which differs from an
// entry with an empty text.
std::optional<QString> TVersionResource::QueryValue(const QString& path) const {
    for (const auto& [key, text] : Strings)
        if (key.compare(path, Qt::CaseInsensitive) == 0) return text;
    return std::nullopt;
}

QString StringFileInfoPath(uint32_t translation, const QString& key) {
    // The halves swap places in the path: 0x04E40409 with "CompanyName" gives
    // "\StringFileInfo\040904E4\CompanyName". Padding to four digits keeps the leading zeros.
    const uint32_t language = translation & 0xFFFF;
    const uint32_t codePage = translation >> 16;
    return QStringLiteral("\\StringFileInfo\\%1%2\\%3")
        .arg(QString::number(language, 16).toUpper(), 4, QLatin1Char('0'))
        .arg(QString::number(codePage, 16).toUpper(), 4, QLatin1Char('0'))
        .arg(key);
}

QString FileTypeText(uint32_t fileType, uint32_t fileSubtype) {
    // The subtype is an identifier here and is shown as eight hexadecimal digits, 0x21 as
    // "00000021".
    if (fileType == kVirtualDevice)
        return QStringLiteral("Virtual Defice Identifier = ") +
               QStringLiteral("%1").arg(QString::number(fileSubtype, 16).toUpper(), 8, QLatin1Char('0'));
    // Type 3 with subtype 5 gives "Mouse Driver"; type 3 with subtype 11 fits no row and gives an
    // empty string.
    for (const FileTypeRow& row : kFileTypeTexts)
        if (row.fileType == fileType && (row.subtype < 0 || static_cast<uint32_t>(row.subtype) == fileSubtype))
            return QString::fromLatin1(row.text);
    return QString();
}

void FillVersionFields(const TVersionResource& resource, TFileVersionInfo& info) {
    for (const VersionKey& key : kVersionKeys) {
        // Without a translation no path can be formed, but the fixed block below is still read.
        // With several, only the first is used.
        if (resource.Translations.empty()) break;
        const QString path = StringFileInfoPath(resource.Translations.front(), QString::fromLatin1(key.key));
        // A key that is not found leaves its field as it was.
        if (const auto text = resource.QueryValue(path)) info.*key.field = *text;
    }
    if (!resource.Fixed) return;
    const TFixedFileInfo& fixed = *resource.Fixed;
    // A flag counts only if the mask marks its bit as valid: flags 0x03 under mask 0x01 set
    // IsDebug but not IsPreRelease.
    for (const VersionFlag& flag : kVersionFlags)
        info.*flag.field = (fixed.FileFlagsMask & fixed.FileFlags & flag.bit) != 0;
    info.FileTypeText = FileTypeText(fixed.FileType, fixed.FileSubtype);
}

TVersionResource OwnVersionResource() {
    TVersionResource resource;
    // The strings are stored under the same translation that is listed here; otherwise
    // FillVersionFields would look for them under another path.
    resource.Translations = {kUsEnglishWindowsLatin1};
    const auto add = [&resource](const char* key, const QString& text) {
        resource.Strings.emplace_back(StringFileInfoPath(kUsEnglishWindowsLatin1, QString::fromLatin1(key)), text);
    };
    add("CompanyName", QStringLiteral("Quendra"));
    add("FileDescription", QStringLiteral("Photo metadata viewer"));
    add("FileVersion", QStringLiteral(IVEL_VERSION));
    add("InternalName", QStringLiteral("ivel"));
    add("LegalCopyright", QString::fromUtf8(IVEL_COPYRIGHT));
    add("OriginalFilename", QStringLiteral("ivel"));
    add("ProductName", QString::fromUtf8(IVEL_PRODUCT_NAME));
    add("ProductVersion", QStringLiteral(IVEL_VERSION));
    resource.Fixed = TFixedFileInfo{kAllFlagsMask, static_cast<uint32_t>(IVEL_FILE_FLAGS), kApplication, 0};
    return resource;
}

std::optional<TVersionResource> VersionResourceOf(const QString& fileName) {
    if (IsProgramFile(fileName)) return OwnVersionResource();
    return std::nullopt;
}

void ReadFileVersionInfo(const QString& fileName, TFileVersionInfo& info) {
    // Resetting first keeps values of an earlier file from staying behind when the caller reuses
    // info.
    info = TFileVersionInfo();
    info.FileType = TypeNameOf(fileName);
    if (const auto resource = VersionResourceOf(fileName)) FillVersionFields(*resource, info);
}

}  // namespace ivel
