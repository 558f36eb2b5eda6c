#pragma once
// A file's type name and version facts, as the About box shows them for the program file.
// Linux executables carry no version resource: the program's own file gets the facts the
// build compiles in, laid out like a version resource (translations, string table, fixed
// part) so that one set of lookup rules serves both.
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace ivel {

struct TFileVersionInfo {
    QString FileType;
    QString CompanyName;
    QString FileDescription;
    QString FileVersion;
    QString InternalName;
    QString LegalCopyright;
    QString LegalTrademarks;
    QString OriginalFilename;
    QString ProductName;
    QString ProductVersion;
    QString Comments;
    QString SpecialBuild;
    QString PrivateBuild;
    QString FileTypeText;
    bool IsDebug = false;
    bool IsPreRelease = false;
    bool IsSpecialBuild = false;
    bool IsPrivateBuild = false;
    bool IsPatched = false;
    bool IsInfoInferred = false;
};

// The fixed part of a version resource.
struct TFixedFileInfo {
    uint32_t FileFlagsMask = 0;
    uint32_t FileFlags = 0;
    uint32_t FileType = 0;
    uint32_t FileSubtype = 0;
};

// A version resource: value paths ("\VarFileInfo\Translation",
// "\StringFileInfo\040904E4\ProductName") with their texts, and the fixed part.
struct TVersionResource {
    std::vector<uint32_t> Translations;  // low 16 bits language, high 16 bits code page
    std::vector<std::pair<QString, QString>> Strings;
    std::optional<TFixedFileInfo> Fixed;

    // Paths are matched without regard to letter case.
    std::optional<QString> QueryValue(const QString& path) const;
};

// "\StringFileInfo\<language><code page>\<key>", both numbers as four upper-case hex digits.
QString StringFileInfoPath(uint32_t translation, const QString& key);

// The text for a file type and subtype of the fixed part.
QString FileTypeText(uint32_t fileType, uint32_t fileSubtype);

// Steps of the reader once a version resource is at hand: texts and flags.
void FillVersionFields(const TVersionResource& resource, TFileVersionInfo& info);

// The version facts of the program, compiled in by the build.
TVersionResource OwnVersionResource();

// The version resource of a file: the compiled-in one for the program's own file, none
// for any other file.
std::optional<TVersionResource> VersionResourceOf(const QString& fileName);

// Clears Info, then fills the type name and whatever version facts the file has.
void ReadFileVersionInfo(const QString& fileName, TFileVersionInfo& info);

}  // namespace ivel
