// The yardstick for start-up: a Qt program that shows an empty main window and nothing else.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1080, 750);
    window.show();
    return QApplication::exec();
}
