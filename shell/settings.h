#pragma once
// Where the program keeps its settings: an INI file beside the program file, or in the
// user's configuration folder when the program sits in a folder the user cannot write.
#include <QString>

#include <functional>

namespace ivel {

// The program file's path with its extension replaced by ".ini" (added when it has none).
QString IniPathForProgram(const QString& programPath);

// The user's own settings file: ivel/ivel.ini in $XDG_CONFIG_HOME (~/.config by default).
QString UserSettingsFileName();

// The file beside the program while its folder can be written or already holds the file (a
// copy run from a folder of its own); otherwise the user's file.
QString ChooseSettingsFile(const QString& besideProgram, const QString& userFile,
                           const std::function<bool(const QString& folder)>& folderWritable);

// Whether the program may keep its settings in this folder. Folders under /usr belong to the
// system's packages and never count, not even for root, who can write anywhere.
bool ProgramFolderWritable(const QString& folder);

// The settings file of this program, or the path set by SetSettingsFileOverride.
QString SettingsFileName();

// Points the settings file elsewhere (tests); an empty path restores the default.
void SetSettingsFileOverride(const QString& path);

// The preferences the shell keeps, in section "Main".
struct TShellSettings {
    bool Slim = false;
    bool StayOnTop = false;
    int Left = 0;
    int Top = 0;
    // False where the windowing system places windows itself and no position was kept before:
    // none is written then.
    bool HasPosition = true;
};

inline constexpr char kSettingsSection[] = "Main";

// Missing file, key or unreadable value: the given defaults.
TShellSettings ReadShellSettings(const QString& fileName, const TShellSettings& defaults);

// Writes "Slim", "StayOnTop", "Left", "Top" (those two with HasPosition only) in this order; throws EIniFileError
// (ini_file.h) at the first key that cannot be written. The user's configuration folder is created when missing; any
// other folder is expected to be there.
void WriteShellSettings(const QString& fileName, const TShellSettings& settings);

// The window's size inside its frame in normal mode (0 until the user has given one) and
// whether it was maximised; kept in "Main" beside the preferences above.
struct TWindowSizeSettings {
    int Width = 0;
    int Height = 0;
    bool Maximized = false;
};

TWindowSizeSettings ReadWindowSizeSettings(const QString& fileName);
// Writes "Width", "Height", "Maximized"; throws EIniFileError as WriteShellSettings does.
void WriteWindowSizeSettings(const QString& fileName, const TWindowSizeSettings& settings);

// What the viewer keeps in "Main": the thumbnail choice, and the folder of the files last
// dropped, opened again at the next start when the user asks for it.
struct TViewerSettings {
    bool UseEXIFThumbnail = true;
    bool ReopenLastFolder = false;
    QString LastFolder;
};

TViewerSettings ReadViewerSettings(const QString& fileName);
// Writes "UseEXIFThumbnail", "ReopenLastFolder", "LastFolder"; throws EIniFileError.
void WriteViewerSettings(const QString& fileName, const TViewerSettings& settings);

}  // namespace ivel
