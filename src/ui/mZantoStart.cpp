#include "ui/mZantoStart.h"
#include <QApplication>
#include <QLabel>
// STUB: being written. Until the main window exists this shows a placeholder window.
int zantoStarten(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Zanto 2.4 – das Hauptfenster entsteht gerade."));
    label.resize(400, 100);
    label.show();
    return app.exec();
}
