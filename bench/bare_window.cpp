// The yardstick for start-up time: a plain Qt window with an 800 x 600
// client area and nothing in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(800, 600);
    window.show();
    return QApplication::exec();
}
