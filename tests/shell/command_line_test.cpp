/*
 * Checks the command line at two levels. ParseCommandLine and FullPaths are called directly with
 * made-up arguments, while the built ivel program is started as a separate process for help,
 * version and an unknown option. The second way covers what a function call cannot: exit codes,
 * which stream the text goes to, and that an answer comes without a display.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <cstdio>
#include <string>
#include <vector>

namespace ivel {
namespace {

using TAction = TCommandLine::TAction;

// Puts the program's name in front, as argv[0] is in a real start; without it the first argument
// would stand in the place of the name. The vector is taken by value so that it can be changed
// here.
TCommandLine Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "ivel");
    return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

struct ParseCase {
    std::vector<const char*> arguments;
    TAction action;
    std::vector<std::string> paths;
    std::string unknownOption;
};

TEST(CommandLine, ArgumentsAreOptionsOrPaths) {
    // Some rows settle which option wins. Help goes before version even when it is written later,
    // and an unknown option goes before both, so "--colour --help" is refused and names --colour.
    // Paths found on the way are still kept.
    const ParseCase cases[] = {
        {{}, TAction::OpenWindow, {}, ""},
        {{"b.jpg", "pictures/a.jpg"}, TAction::OpenWindow, {"b.jpg", "pictures/a.jpg"}, ""},
        {{"--help"}, TAction::ShowHelp, {}, ""},
        {{"-h"}, TAction::ShowHelp, {}, ""},
        {{"--version", "a.jpg"}, TAction::ShowVersion, {"a.jpg"}, ""},
        {{"--version", "--help"}, TAction::ShowHelp, {}, ""},
        {{"a.jpg", "--colour", "--help"}, TAction::RefuseUsage, {"a.jpg"}, "--colour"},
        {{"-x"}, TAction::RefuseUsage, {}, "-x"},
        // After "--", and for "-" alone, a name is a name even when it begins with "-".
        {{"--", "--help", "-"}, TAction::OpenWindow, {"--help", "-"}, ""},
        {{"-"}, TAction::OpenWindow, {"-"}, ""},
        // The toolkit's own options and their values are left for it.
        {{"-platform", "offscreen", "a.jpg", "-style=fusion", "-reverse"}, TAction::OpenWindow, {"a.jpg"}, ""},
    };
    for (const ParseCase& c : cases) {
        const TCommandLine commandLine = Parse(c.arguments);
        const std::string shown = c.arguments.empty() ? "(none)" : c.arguments[0];
        EXPECT_EQ(commandLine.Action, c.action) << shown;
        EXPECT_EQ(commandLine.Paths, c.paths) << shown;
        EXPECT_EQ(commandLine.UnknownOption, c.unknownOption) << shown;
    }
}

TEST(CommandLine, RelativePathsAreTakenFromTheCurrentFolder) {
    const QString current = QDir::currentPath();
    // The ".." is resolved in the text of the path, so "sub" does not have to exist. An absolute
    // path passes through unchanged.
    EXPECT_EQ(FullPaths({"a.jpg", "sub/../b.jpg", "/tmp/c.jpg"}),
              QStringList({current + "/a.jpg", current + "/b.jpg", "/tmp/c.jpg"}));
}

struct RunResult {
    int exitCode;
    QString out;
    QString err;
};

// The program itself, so that no window may come up before the answer.
RunResult RunProgram(const QStringList& arguments) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without an X display or a chosen platform plugin, a program on X11 that set up its window
    // system before answering would fail, and the exit code would show it.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(IVEL_BIN_DIR "/ivel"), arguments);
    // A program that hangs is killed after 20 seconds and waited for, so that no process is left
    // running when QProcess is destroyed. The -1 returned then matches none of the expected exit
    // codes.
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        return {-1, {}, {}};
    }
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

TEST(CommandLine, HelpVersionAndUnknownOptionsAreAnsweredWithoutAWindow) {
    const RunResult help = RunProgram({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: ivel "))) << help.out.toStdString();
    EXPECT_TRUE(help.err.isEmpty());

    const RunResult version = RunProgram({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    // The anchors make this the entire output: one line with a three-part version number and
    // nothing around it.
    EXPECT_TRUE(version.out.contains(QRegularExpression(QStringLiteral("^ivel \\d+\\.\\d+\\.\\d+\\n$"))))
        << version.out.toStdString();

    const RunResult unknown = RunProgram({QStringLiteral("a.jpg"), QStringLiteral("--frobnicate")});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.out.isEmpty());
    // The first line of the error text names the option, and the usage follows from the second
    // line on. Standard output stays empty, so a script reading it does not take the usage for a
    // result.
    EXPECT_EQ(unknown.err.section('\n', 0, 0), QStringLiteral("ivel: unknown option '--frobnicate'"));
    EXPECT_TRUE(unknown.err.section('\n', 1).startsWith(QStringLiteral("Usage: ivel ")));
}

}  // namespace
}  // namespace ivel
