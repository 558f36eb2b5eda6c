#pragma once
// The file dialogs photos are opened with. The window is handed them as a collaborator, so that
// tests answer at once instead of waiting for a person.
#include <QString>
#include <QStringList>
#include <memory>

class QWidget;

namespace ivel {

class TOpenDialog {
public:
    virtual ~TOpenDialog() = default;
    // The files chosen, several at once; none when the user cancels. Names as the dialog gives
    // them (PathFromDialog makes paths of them).
    virtual QStringList ChooseFiles(QWidget* parent, const QString& folder, const QString& filter) = 0;
    // The folder chosen; empty when the user cancels.
    virtual QString ChooseFolder(QWidget* parent, const QString& folder) = 0;
};

// Qt's file dialogs: the desktop's own where it offers one.
std::unique_ptr<TOpenDialog> MakeFileDialogs();

// A name from a dialog as a path that keeps the bytes of the file's name
// (viewer/text/path_bytes.h). Qt reads a name that is not UTF-8 with a replacement character
// in place of each stray byte; such a name is looked up again, folder by folder, among the
// names the system gives as bytes, and taken when exactly one of them reads the same.
QString PathFromDialog(const QString& name);

}  // namespace ivel
