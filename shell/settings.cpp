#include "shell/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

#include "shell/ini_file.h"

namespace ivel {

namespace {

// A static inside a function is built on first use, whatever the order in which other globals are
// set up.
QString& SettingsOverride() {
    static QString path;
    return path;
}

const QString kSection = QString::fromLatin1(kSettingsSection);

}  // namespace

QString IniPathForProgram(const QString& programPath) {
    const qsizetype slash = programPath.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = programPath.lastIndexOf(QLatin1Char('.'));
    // The dot counts only after the first character of the file name. "/opt/ivel.bin" gives
    // "/opt/ivel.ini", while "/opt/a.b/ivel" and "/opt/.ivel" have no extension and just get
    // ".ini" added.
    const QString stem = dot > slash + 1 ? programPath.left(dot) : programPath;
    return stem + QStringLiteral(".ini");
}

QString UserSettingsFileName() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return config + QStringLiteral("/ivel/ivel.ini");
}

QString ChooseSettingsFile(const QString& besideProgram, const QString& userFile,
                           const std::function<bool(const QString& folder)>& folderWritable) {
    // An existing file wins before folderWritable is asked, so it is chosen even in a folder under
    // /usr.
    if (QFile::exists(besideProgram)) return besideProgram;
    return folderWritable(QFileInfo(besideProgram).absolutePath()) ? besideProgram : userFile;
}

bool ProgramFolderWritable(const QString& folder) {
    // Cleaning resolves ".." first, so "/usr/../home/x" is judged as "/home/x". The slash in the
    // prefix below keeps "/usrlocal" from matching.
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (path == QStringLiteral("/usr") || path.startsWith(QStringLiteral("/usr/"))) return false;
    return QFileInfo(path).isWritable();
}

// A file beside the program that cannot be written has sent its settings to the user's file,
// which is read from then on.
QString SettingsFileName() {
    if (!SettingsOverride().isEmpty()) return SettingsOverride();
    const QString beside = IniPathForProgram(QCoreApplication::applicationFilePath());
    const QString user = UserSettingsFileName();
    const QString chosen = ChooseSettingsFile(beside, user, ProgramFolderWritable);
    if (chosen == beside && !QFileInfo(beside).isWritable() && QFile::exists(user)) return user;
    return chosen;
}

void SetSettingsFileOverride(const QString& path) { SettingsOverride() = path; }

TShellSettings ReadShellSettings(const QString& fileName, const TShellSettings& defaults) {
    const TIniFile ini(fileName);
    TShellSettings settings;
    settings.Slim = ini.ReadBool(kSection, QStringLiteral("Slim"), defaults.Slim);
    settings.StayOnTop = ini.ReadBool(kSection, QStringLiteral("StayOnTop"), defaults.StayOnTop);
    settings.Left = ini.ReadInteger(kSection, QStringLiteral("Left"), defaults.Left);
    settings.Top = ini.ReadInteger(kSection, QStringLiteral("Top"), defaults.Top);
    return settings;
}

void WriteShellSettings(const QString& fileName, const TShellSettings& settings) {
    if (fileName == UserSettingsFileName()) QDir().mkpath(QFileInfo(fileName).absolutePath());
    TIniFile ini(fileName);
    ini.WriteBool(kSection, QStringLiteral("Slim"), settings.Slim);
    ini.WriteBool(kSection, QStringLiteral("StayOnTop"), settings.StayOnTop);
    if (!settings.HasPosition) return;
    ini.WriteInteger(kSection, QStringLiteral("Left"), settings.Left);
    ini.WriteInteger(kSection, QStringLiteral("Top"), settings.Top);
}

TWindowSizeSettings ReadWindowSizeSettings(const QString& fileName) {
    const TIniFile ini(fileName);
    TWindowSizeSettings settings;
    settings.Width = std::max(0, ini.ReadInteger(kSection, QStringLiteral("Width"), 0));
    settings.Height = std::max(0, ini.ReadInteger(kSection, QStringLiteral("Height"), 0));
    settings.Maximized = ini.ReadBool(kSection, QStringLiteral("Maximized"), false);
    return settings;
}

void WriteWindowSizeSettings(const QString& fileName, const TWindowSizeSettings& settings) {
    if (fileName == UserSettingsFileName()) QDir().mkpath(QFileInfo(fileName).absolutePath());
    TIniFile ini(fileName);
    ini.WriteInteger(kSection, QStringLiteral("Width"), settings.Width);
    ini.WriteInteger(kSection, QStringLiteral("Height"), settings.Height);
    ini.WriteBool(kSection, QStringLiteral("Maximized"), settings.Maximized);
}

TViewerSettings ReadViewerSettings(const QString& fileName) {
    const TIniFile ini(fileName);
    TViewerSettings settings;
    settings.UseEXIFThumbnail = ini.ReadBool(kSection, QStringLiteral("UseEXIFThumbnail"), true);
    settings.ReopenLastFolder = ini.ReadBool(kSection, QStringLiteral("ReopenLastFolder"), false);
    settings.LastFolder = ini.ReadString(kSection, QStringLiteral("LastFolder"), QString());
    return settings;
}

void WriteViewerSettings(const QString& fileName, const TViewerSettings& settings) {
    if (fileName == UserSettingsFileName()) QDir().mkpath(QFileInfo(fileName).absolutePath());
    TIniFile ini(fileName);
    ini.WriteBool(kSection, QStringLiteral("UseEXIFThumbnail"), settings.UseEXIFThumbnail);
    ini.WriteBool(kSection, QStringLiteral("ReopenLastFolder"), settings.ReopenLastFolder);
    ini.WriteString(kSection, QStringLiteral("LastFolder"), settings.LastFolder);
}

}  // namespace ivel
