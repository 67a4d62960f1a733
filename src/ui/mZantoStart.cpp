#include "ui/mZantoStart.h"

#include "platform/mEZantoFehler.h"
#include "platform/mTextHilfen.h"
#include "ui/mBilder.h"
#include "ui/mDialoge.h"
#include "ui/mTBildWidget.h"
#include "ui/mTMainForm.h"
#include "ui/mTMeldungenQt.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTimer>
#include <QTranslator>

#include <string>
#include <vector>

namespace {

// The last net for an exception that a handler let through: it is shown in an error box and
// the program goes on.
class TZantoAnwendung : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* empfaenger, QEvent* ereignis) override {
        std::string fehler;
        try {
            return QApplication::notify(empfaenger, ereignis);
        } catch (const std::exception& e) {
            fehler = e.what();
        }
        TMeldungenQt meldungen(activeWindow());
        meldungen.fehler(fehler);
        return false;
    }
};

} // namespace

QTranslator* installiereQtUebersetzungen(QCoreApplication& anwendung) {
    auto* uebersetzer = new QTranslator(&anwendung);
    if (!uebersetzer->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(uebersetzer)) {
        delete uebersetzer;
        return nullptr;
    }
    return uebersetzer;
}

int zantoStarten(int argc, char* argv[]) {
    TZantoAnwendung anwendung(argc, argv);
    anwendung.setApplicationName(QStringLiteral("Zanto"));
    installiereQtUebersetzungen(anwendung);
    anwendung.setWindowIcon(programmSymbol());

    std::vector<std::string> argumente;
    const QStringList liste = QCoreApplication::arguments();
    for (qsizetype i = 1; i < liste.size(); ++i) argumente.push_back(qStringZuPfad(liste.at(i)));
    const std::string programmverzeichnis = gibVerzeichnis(qStringZuPfad(QCoreApplication::applicationFilePath()));

    int ergebnis = 0;
    {
        TMainForm hauptfenster(programmverzeichnis, argumente);
        erzeugeDialoge(&hauptfenster);
        hauptfenster.show();
        hauptfenster.activateWindow();
        // Where no window manager activates the window (a bare X server), the file named on
        // the command line is opened all the same; after an activation this does nothing.
        QTimer::singleShot(0, &hauptfenster, [&hauptfenster] {
            fuehreSicherAus(hauptfenster.gibMeldungen(), [&hauptfenster] { hauptfenster.FormActivate(); });
        });
        ergebnis = anwendung.exec();
        gibDialogeFrei();
    }
    return ergebnis;
}
