// The yardstick of the start benchmark: a bare Qt main window with a menu bar, a tool bar, a
// status bar and an empty central widget.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Qt"));
    fenster.menuBar()->addMenu(QStringLiteral("&Datei"))->addAction(QStringLiteral("&Beenden"));
    fenster.addToolBar(QStringLiteral("Werkzeuge"))->addAction(QStringLiteral("Neu"));
    fenster.setCentralWidget(new QWidget);
    fenster.statusBar()->showMessage(QStringLiteral("Bereit"));
    fenster.showMaximized();
    return QApplication::exec();
}
