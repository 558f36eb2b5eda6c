// The program body: the application object, then the forms in their fixed order (shell,
// viewer, picture viewer), the message loop, and the forms destroyed in reverse order. The
// shell writes its settings file when it is destroyed.
#include <QWidget>
#include <memory>
#include <vector>

#include "shell/application.h"
#include "shell/command_line.h"
#include "shell/main_window.h"

#ifdef IVEL_HAS_VIEWER
// The viewer and the picture viewer join the start-up list here, after the shell.
#include "viewer/ivel_form.h"
#include "viewer/picture_viewer.h"
#endif

namespace {

using FormList = std::vector<std::unique_ptr<QWidget>>;

// Later forms may use earlier ones while they are destroyed, never the other way round.
void DestroyInReverseOrder(FormList& forms) {
    while (!forms.empty()) forms.pop_back();
}

}  // namespace

int main(int argc, char* argv[]) {
    const ivel::TCommandLine commandLine = ivel::ParseCommandLine(argc, argv);
    if (commandLine.Action != ivel::TCommandLine::TAction::OpenWindow)
        return ivel::AnswerWithoutWindow(commandLine, stdout, stderr);
    ivel::TApplication application(argc, argv);
    FormList forms;
    auto shell = std::make_unique<ivel::TfrmMain>();
    ivel::TfrmMain* mainForm = shell.get();
    forms.push_back(std::move(shell));
#ifdef IVEL_HAS_VIEWER
    forms.push_back(std::make_unique<ivel::TfrmIvel>());
    forms.push_back(std::make_unique<ivel::TfrmPicView>());
#endif
    mainForm->show();
    ivel::DropPaths(*mainForm, commandLine.Paths);
    const int exitCode = application.exec();
    DestroyInReverseOrder(forms);
    return exitCode;
}
