#pragma once
// File dialogs that answer at once with what the test put in, and keep what they were asked.
#include <QStringList>

#include "shell/open_dialog.h"

namespace ivel {

struct TAnsweringDialog : TOpenDialog {
    QStringList files;
    QString folder;
    QStringList asked;  // "files <start> <filter>" or "folder <start>"

    QStringList ChooseFiles(QWidget*, const QString& start, const QString& filter) override {
        asked.append(QStringLiteral("files ") + start + QLatin1Char(' ') + filter);
        return files;
    }
    QString ChooseFolder(QWidget*, const QString& start) override {
        asked.append(QStringLiteral("folder ") + start);
        return folder;
    }
};

}  // namespace ivel
