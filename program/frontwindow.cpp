// What the second start does on every system; the call itself is frontwindow_unix.cpp's or
// frontwindow_win.cpp's.
#include "frontwindow.h"

#include <QApplication>
#include <QWidget>

namespace program {

void bringFrontWindowForward()
{
    QWidget* front = QApplication::activeModalWidget();
    if (!front) return;
    if (front->isMinimized())
        front->setWindowState((front->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    front->show();
    front->raise();
    front->activateWindow();
}

}  // namespace program
