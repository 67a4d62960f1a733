/*
 * Dispatches the command line to registered subcommands. A first parser sees only the options
 * before the command's name. The remaining arguments go, with a program slot in front, to a second
 * parser that the command itself sets up, and the command then runs on that parser's results.
 * Command-line errors, engine errors and subset-construction limits are all caught here, written
 * to standard error and turned into exit code 2; other exceptions pass on.
 */
#include "cli/mTKommandozeile.h"

#include "algorithms/mTeilmengenKonstruktion.h"
#include "cli/mEKommandozeilenFehler.h"
#include "cli/mTKonsole.h"
#include "cli/mTUnterbefehl.h"
#include "platform/mEZantoFehler.h"
#include "platform/mTextHilfen.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>

namespace {

std::string utf8(const QString& text) {
    return text.toStdString();
}

} // namespace

QString deutscheParserMeldung(const QCommandLineParser& parser) {
    const QStringList unbekannt = parser.unknownOptionNames();
    if (!unbekannt.isEmpty()) {
        const QString& name = unbekannt.first();
        // Only the first unknown option is named, with its dashes restored: "x" becomes "-x" and
        // "tief" becomes "--tief". Any other complaint keeps the parser's own text.
        return QStringLiteral("Unbekannte Option „%1%2“.").arg(name.size() == 1 ? "-" : "--", name);
    }
    return parser.errorText();
}

TKommandozeile::TKommandozeile() = default;
TKommandozeile::~TKommandozeile() = default;

void TKommandozeile::registriere(std::unique_ptr<TUnterbefehl> befehl) {
    befehle.push_back(std::move(befehl));
}

TUnterbefehl* TKommandozeile::finde(const QString& name) const {
    // The first registered command with that name wins. When none matches, null is returned, which
    // fuehreAus reports as an unknown command.
    for (const auto& befehl : befehle)
        if (befehl->gibName() == name)
            return befehl.get();
    return nullptr;
}

QString TKommandozeile::gibBefehlsliste() const {
    // Names are padded to the longest name plus two. With "run" and "to-regex" (8 characters),
    // every description starts 10 characters after the indent.
    qsizetype breite = 0;
    for (const auto& befehl : befehle)
        breite = std::max(breite, befehl->gibName().size());
    QString liste = QStringLiteral("Befehle:\n");
    for (const auto& befehl : befehle)
        liste += QStringLiteral("  ") + befehl->gibName().leftJustified(breite + 2) + befehl->gibBeschreibung() +
                 QLatin1Char('\n');
    liste += QStringLiteral("\nWo ein Automat gelesen wird, steht regex:AUSDRUCK für den ε-NEA des regulären Ausdrucks "
                            "und grammar:DATEI für den NEA der rechtslinearen Grammatik in DATEI.\n"
                            "Hilfe zu einem Befehl: zanto-cli BEFEHL --help\n");
    return liste;
}

int TKommandozeile::fuehreAus(const QStringList& argumente, TKonsole& konsole) {
    try {
        QCommandLineParser parser;
        parser.setApplicationDescription(
            QStringLiteral("Zanto auf der Kommandozeile: endliche Automaten aus .ea- und JFLAP-Dateien laufen lassen, "
                           "prüfen, minimieren, vergleichen und bewerten; reguläre Ausdrücke und Grammatiken in Automaten "
                           "umwandeln und zurück."));
        const QCommandLineOption hilfe = parser.addHelpOption();
        const QCommandLineOption version = parser.addVersionOption();
        parser.addPositionalArgument(QStringLiteral("befehl"), QStringLiteral("Der auszuführende Befehl."),
                                     QStringLiteral("BEFEHL [ARGUMENTE...]"));
        // Everything after the command's name belongs to the command.
        parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
        if (!parser.parse(argumente))
            throw EKommandozeilenFehler(utf8(deutscheParserMeldung(parser)));

        const QStringList positionen = parser.positionalArguments();
        // When a command is given, a global --help or --version is ignored and the command runs
        // instead.
        if (positionen.isEmpty()) {
            if (parser.isSet(hilfe)) {
                konsole.schreibe(utf8(parser.helpText() + QLatin1Char('\n') + gibBefehlsliste()));
                return 0;
            }
            if (parser.isSet(version)) {
                konsole.schreibe(utf8(QCoreApplication::applicationName() + QLatin1Char(' ') +
                                      QCoreApplication::applicationVersion() + QLatin1Char('\n')));
                return 0;
            }
            throw EKommandozeilenFehler("Kein Befehl angegeben. Aufruf: zanto-cli BEFEHL [ARGUMENTE...]; "
                                        "zanto-cli --help zeigt die Befehle.");
        }

        TUnterbefehl* befehl = finde(positionen.first());
        if (befehl == nullptr)
            throw EKommandozeilenFehler("Unbekannter Befehl „" + utf8(positionen.first()) +
                                        "“. zanto-cli --help zeigt die Befehle.");

        QCommandLineParser befehlsParser;
        befehlsParser.setApplicationDescription(befehl->gibBeschreibung());
        const QCommandLineOption befehlsHilfe = befehlsParser.addHelpOption();
        befehl->richteEin(befehlsParser);
        QStringList rest = positionen.mid(1);
        // parse treats the first element as the program's name and skips it. Program and command
        // name take that place, so the command's own arguments start at the second element.
        rest.prepend(argumente.value(0) + QLatin1Char(' ') + befehl->gibName());
        if (!befehlsParser.parse(rest))
            throw EKommandozeilenFehler(utf8(deutscheParserMeldung(befehlsParser)));
        if (befehlsParser.isSet(befehlsHilfe)) {
            // The usage line names the program; the command goes right after it.
            QString text = befehlsParser.helpText();
            const QString programm = argumente.value(0);
            // Example: for the program "zanto-cli" and a first line "… zanto-cli [options]
            // eingabe", the result is "… zanto-cli to-regex [options] eingabe". An empty program,
            // or one found only after the first line, leaves the text as it is.
            const qsizetype stelle = text.indexOf(programm);
            if (!programm.isEmpty() && stelle >= 0 && stelle < text.indexOf(QLatin1Char('\n')))
                text.insert(stelle + programm.size(), QLatin1Char(' ') + befehl->gibName());
            konsole.schreibe(utf8(text));
            return 0;
        }
        // The command's own exit code is returned unchanged; the command may also throw one of the
        // errors caught below.
        return befehl->fuehreAus(befehlsParser, konsole);
    } catch (const EKommandozeilenFehler& e) {
        konsole.melde(e.what());
        return 2;
    } catch (const EZantoFehler& e) {
        // Engine texts are converted with nachUtf8 before printing, because the console takes
        // UTF-8; command-line errors are already UTF-8.
        konsole.melde(nachUtf8(e.what()));
        return 2;
    } catch (const ETeilmengenGrenze& e) {
        konsole.melde(nachUtf8(e.what()));
        return 2;
    }
}
