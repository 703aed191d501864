// The floor of the toolkit: a bare Qt window program, timed beside the collection's start-up.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.resize(474, 235);
    window.show();
    return application.exec();
}
