// The yardstick for start-up: a Qt program that shows an empty main window and nothing else.
// With --text it shows one line of Chinese as well, which loads the fonts and the text
// layout that any window with words needs and an empty one never does.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    if (QApplication::arguments().contains(QStringLiteral("--text")))
        window.setCentralWidget(new QLabel(QStringLiteral("图层 组件设置 保存")));
    window.resize(1080, 750);
    window.show();
    return QApplication::exec();
}
