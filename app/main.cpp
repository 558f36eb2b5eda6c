// The program body: the application object, then the forms, each handed what it works with:
// the shell (which creates the About box and the template form), the picture viewer, and the
// viewer, which moves its content into the shell. The forms go in reverse order; the shell
// writes its settings file when it is destroyed.
#include "shell/application.h"
#include "shell/command_line.h"
#include "shell/main_window.h"
#include "viewer/ivel_form.h"
#include "viewer/picture_viewer.h"

int main(int argc, char* argv[]) {
    const ivel::TCommandLine commandLine = ivel::ParseCommandLine(argc, argv);
    if (commandLine.Action != ivel::TCommandLine::TAction::OpenWindow)
        return ivel::AnswerWithoutWindow(commandLine, stdout, stderr);
    ivel::TApplication application(argc, argv);
    ivel::TfrmMain shell;
    // The viewer's frame opens the picture viewer, so it exists before the viewer; creating it
    // shows nothing and reads nothing.
    ivel::TfrmPicView pictureViewer;
    ivel::TfrmIvel viewer(shell, shell.AboutBox(), pictureViewer);
    shell.show();
    ivel::DropPaths(shell, commandLine.Paths);
    return application.exec();
}
