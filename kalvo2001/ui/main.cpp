// Program entry of Kalvo2001. The main window is not there yet: the program says so and ends.
#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kalventorianum 2001");
    std::puts("Kalvo2001: das Hauptfenster ist noch nicht gebaut; das Programm endet.");
    return 0;
}
