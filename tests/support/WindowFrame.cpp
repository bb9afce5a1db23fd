#include "WindowFrame.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

bool setWindowFrame(QWidget &window, bool framed)
{
    QWindow *handle = window.windowHandle();
    if (!handle)
        return false;
    // The platform takes the frame from the flags whenever the window's geometry is set.
    handle->setFlag(Qt::FramelessWindowHint, !framed);
    const int step = framed ? 2 : -2;
    handle->setGeometry(handle->geometry().translated(step, step));
    QCoreApplication::processEvents();
    return (window.frameGeometry().size() != window.size()) == framed;
}
