#pragma once
// Where the program keeps its settings: an INI file beside the program file.
#include <QString>

namespace ivel {

// The program file's path with its extension replaced by ".ini" (added when it has none).
QString IniPathForProgram(const QString& programPath);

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
};

inline constexpr char kSettingsSection[] = "Main";

// Missing file, key or unreadable value: the given defaults.
TShellSettings ReadShellSettings(const QString& fileName, const TShellSettings& defaults);

// Writes "Slim", "StayOnTop", "Left", "Top" in this order; throws EIniFileError (ini_file.h)
// at the first key that cannot be written.
void WriteShellSettings(const QString& fileName, const TShellSettings& settings);

}  // namespace ivel
