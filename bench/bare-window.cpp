// The yardstick of bench/startup.sh: the least a Qt Widgets program does to show a window.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("LEMO"));
    label.resize(800, 570);
    label.show();
    return app.exec();
}
