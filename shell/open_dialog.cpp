#include "shell/open_dialog.h"

#include <QFile>
#include <QFileDialog>
#include <filesystem>
#include <system_error>

#include "viewer/text/path_bytes.h"

namespace ivel {

namespace {

// A folder of more names than this is not searched for a name Qt could not read.
constexpr int kNamesSearched = 100000;

class TFileDialogs : public TOpenDialog {
public:
    QStringList ChooseFiles(QWidget* parent, const QString& folder, const QString& filter) override {
        return QFileDialog::getOpenFileNames(parent, QFileDialog::tr("Open"), folder, filter);
    }
    QString ChooseFolder(QWidget* parent, const QString& folder) override {
        return QFileDialog::getExistingDirectory(parent, QFileDialog::tr("Open Folder"), folder);
    }
};

// The name in folder (given as bytes) that Qt reads as readName; empty when none or more
// than one do.
QByteArray NameReadAs(const QByteArray& folder, const QString& readName) {
    std::error_code error;
    // An empty folder means the root: "/a" splits into an empty step and "a", so the path is still
    // empty when "a" is looked up. With the error code, an unreadable folder gives no match
    // instead of an exception.
    std::filesystem::directory_iterator entry(std::filesystem::path(folder.isEmpty() ? "/" : folder.toStdString()),
                                              error);
    QByteArray found;
    int matches = 0;
    for (int seen = 0; !error && entry != std::filesystem::directory_iterator() && seen < kNamesSearched;
         entry.increment(error), ++seen) {
        const QByteArray name = QByteArray::fromStdString(entry->path().filename().string());
        if (QFile::decodeName(name) != readName) continue;
        found = name;
        ++matches;
    }
    // Two names that differ only in a stray byte read the same, so neither is chosen.
    return matches == 1 ? found : QByteArray();
}

}  // namespace

std::unique_ptr<TOpenDialog> MakeFileDialogs() { return std::make_unique<TFileDialogs>(); }

QString PathFromDialog(const QString& name) {
    if (!name.contains(QChar::ReplacementCharacter)) return PathFromBytes(QFile::encodeName(name));
    QByteArray path;
    const QStringList steps = name.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < steps.size(); ++i) {
        // The encoded step stands unless the search finds the real name.
        QByteArray step = QFile::encodeName(steps[i]);
        if (steps[i].contains(QChar::ReplacementCharacter)) {
            const QByteArray found = NameReadAs(path, steps[i]);
            if (!found.isEmpty()) step = found;
        }
        if (i > 0) path += '/';
        path += step;
    }
    return PathFromBytes(path);
}

}  // namespace ivel
