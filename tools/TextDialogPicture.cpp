// Draws the text dialog for the README (docs/text-dialog.png) on the offscreen platform:
// a hover text with colour and format codes typed, the palette above and the preview below.
#include "panels/TextInputDialog.h"

#include <QApplication>
#include <QPixmap>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarnel_text_dialog_picture OUTPUT.png\n");
        return 2;
    }
    TextInputDialog dialog(nullptr, QStringLiteral("&6&l传送菜单\r\n&7点击前往&a主城\r\n&c需要 &e100 &c金币"));
    dialog.show();
    QApplication::processEvents();
    return dialog.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
