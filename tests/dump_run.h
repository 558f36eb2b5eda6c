#pragma once
// One run of the built ivel-dump, for the tests that check what it prints: its exit code (-1
// when it crashed or did not end within a minute) and both of its outputs.
#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace ivel {

struct DumpRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// A locale given is set in every variable that could choose it, so that the run's collation
// is that locale's whatever the test's own environment says.
inline DumpRun RunDump(const QStringList& arguments, const QString& locale = QString()) {
    QProcess process;
    if (!locale.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG", "LANGUAGE"}) environment.insert(variable, locale);
        process.setProcessEnvironment(environment);
    }
    process.start(QStringLiteral(IVEL_BIN_DIR "/ivel-dump"), arguments);
    DumpRun run;
    if (!process.waitForFinished(60000)) return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

}  // namespace ivel
