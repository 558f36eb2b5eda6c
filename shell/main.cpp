#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Quendra Ivel");
    window.resize(550, 455);
    window.show();
    return app.exec();
}
