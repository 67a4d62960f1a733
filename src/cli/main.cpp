// zanto-cli: the automata of Zanto on the command line, without a display.
#include "cli/mTBefehlAufgabe.h"
#include "cli/mTBefehlCheck.h"
#include "cli/mTBefehlCompare.h"
#include "cli/mTBefehlDeterminize.h"
#include "cli/mTBefehlExport.h"
#include "cli/mTBefehlFromGrammar.h"
#include "cli/mTBefehlFromRegex.h"
#include "cli/mTBefehlGrade.h"
#include "cli/mTBefehlMinimize.h"
#include "cli/mTBefehlRun.h"
#include "cli/mTBefehlToGrammar.h"
#include "cli/mTBefehlToRegex.h"
#include "cli/mTKommandozeile.h"
#include "cli/mTKonsole.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace {

// The tool's standard error speaks German to the user; Qt's own notes (such as a missing
// runtime directory on a server) are left out. Errors of Qt still get through.
void qtMeldung(QtMsgType art, const QMessageLogContext&, const QString& text) {
    if (art == QtCriticalMsg || art == QtFatalMsg)
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(qtMeldung);
    // Fonts and pictures of the engine need a QGuiApplication; no display is needed for it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("zanto-cli"));
    QGuiApplication::setApplicationVersion(QStringLiteral(ZANTO_VERSION));

    // The parser's own texts (help, errors) in German where Qt's translation is installed.
    QTranslator qtTexte;
    if (qtTexte.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexte);

    TKommandozeile kommandozeile;
    kommandozeile.registriere(std::make_unique<TBefehlRun>());
    kommandozeile.registriere(std::make_unique<TBefehlExport>());
    kommandozeile.registriere(std::make_unique<TBefehlCheck>());
    kommandozeile.registriere(std::make_unique<TBefehlCompare>());
    kommandozeile.registriere(std::make_unique<TBefehlMinimize>());
    kommandozeile.registriere(std::make_unique<TBefehlGrade>());
    kommandozeile.registriere(std::make_unique<TBefehlDeterminize>());
    kommandozeile.registriere(std::make_unique<TBefehlToRegex>());
    kommandozeile.registriere(std::make_unique<TBefehlToGrammar>());
    kommandozeile.registriere(std::make_unique<TBefehlFromRegex>());
    kommandozeile.registriere(std::make_unique<TBefehlFromGrammar>());
    kommandozeile.registriere(std::make_unique<TBefehlAufgabe>());

    TKonsole konsole(stdout, stderr);
    return kommandozeile.fuehreAus(QCoreApplication::arguments(), konsole);
}
