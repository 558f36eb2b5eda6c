#pragma once
// The program's command line: "--help", "--version", and the files and folders to list as
// if they had been dropped on the window. Read before any window exists, so that a
// question about the program, or a mistyped option, is answered without opening one.
#include <QStringList>
#include <cstdio>
#include <string>
#include <vector>

namespace ivel {

class TfrmMain;

struct TCommandLine {
    enum class TAction { OpenWindow, ShowHelp, ShowVersion, RefuseUsage };
    TAction Action = TAction::OpenWindow;
    std::vector<std::string> Paths;  // as given, relative ones included
    std::string UnknownOption;
};

TCommandLine ParseCommandLine(int argc, const char* const* argv);

// Answers a command line that opens no window on the given streams; returns the exit status.
int AnswerWithoutWindow(const TCommandLine& commandLine, std::FILE* out, std::FILE* err);

// The paths as full paths, relative ones taken from the current folder.
QStringList FullPaths(const std::vector<std::string>& paths);

// Hands the paths to the shell as one drop of them.
void DropPaths(TfrmMain& shell, const std::vector<std::string>& paths);

}  // namespace ivel
