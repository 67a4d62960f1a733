/*
 * Writes a loaded automaton in the file format named by the target's extension and supplies the
 * helpers other commands use for the same job. A table of extensions maps each format to a writer
 * function that takes the bundled request. schreibeNachEndung looks the writer up, runs it, and
 * turns both an engine exception and a false result into a usage error. TExportMeldungen keeps the
 * engine's first warning so a writer's refusal can be reported with its reason.
 */
#include "cli/mTBefehlExport.h"

#include "cli/mEKommandozeilenFehler.h"
#include "cli/mTGeladenerAutomat.h"
#include "cli/mTKonsole.h"
#include "cli/mTMeldungenKonsole.h"
#include "containers/mListe.h"
#include "diagram/mTZantoEngine.h"
#include "files/mDotExport.h"
#include "files/mTDateiAutomat.h"
#include "files/mTikzExport.h"
#include "platform/mEZantoFehler.h"
#include "platform/mTextHilfen.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <string>

// Only the first warning is kept; later ones are dropped, so the reported reason is the earliest
// one.
void TExportMeldungen::warnung(const std::string& text) {
    if (grund.empty())
        grund = text;
}

// Converts to UTF-8, drops carriage returns and turns each line feed into a space; for example a
// warning "a\r\nb" becomes "a b".
std::string TExportMeldungen::gibGrund() const {
    std::string zeile;
    for (const char c : nachUtf8(grund)) {
        if (c == '\r')
            continue;
        zeile += c == '\n' ? ' ' : c;
    }
    return zeile;
}

namespace {

// One export: the automaton read, where it goes, the options given.
struct TExportAuftrag {
    // All members are references to objects owned by the caller; a request lives only for one call
    // of schreibeNachEndung.
    TDateiAutomat& automat;
    TZantoEngine& engine;
    std::string ziel;
    const QCommandLineParser& parser;
    TExportMeldungen& meldungen;
};

// Writes the target; false when the writer refused (the reason is in the messages).
using TExportSchreiber = bool (*)(TExportAuftrag&);

bool schreibeEa(TExportAuftrag& a) {
    return a.engine.speichere(a.ziel, false);
}

bool schreibeJflap(TExportAuftrag& a) {
    return a.engine.speichereJflap(a.ziel, false);
}

bool schreibeBild(TExportAuftrag& a) {
    // The picture is adjusted before saving; this writer reports failures only by exception, so it
    // returns true.
    a.automat.passeBildAn();
    a.engine.speichereBild(a.ziel);
    return true;
}

// The positions and the loops' directions depend on the picture, as in the picture formats.
bool schreibeDot(TExportAuftrag& a) {
    a.automat.passeBildAn();
    exportiereDot(a.engine, a.ziel);
    return true;
}

bool schreibeTikz(TExportAuftrag& a) {
    a.automat.passeBildAn();
    exportiereTikz(a.engine, a.ziel, true);
    return true;
}

bool schreibePascal(TExportAuftrag& a) {
    TZantoEngine& e = a.engine;
    // The same check as the window's export command.
    if (e.gibStartZustand() == nullptr || e.gibVerbindungenListe().istLeer() || e.gibZustaende().istLeer()) {
        a.meldungen.warnung(e.gibUnvollstaendigText());
        return false;
    }
    const QString art = a.parser.value(QStringLiteral("kind"));
    // With --kind param a procedure is written, and --class is a usage error.
    if (art == QStringLiteral("param")) {
        if (a.parser.isSet(QStringLiteral("class")))
            throw EKommandozeilenFehler("--class gilt nur für --kind class.");
        return e.exportiereParameter(a.ziel);
    }
    // Anything but class or param is refused; an empty --kind ends the message with a full stop,
    // while another value is quoted in it.
    if (art != QStringLiteral("class"))
        throw EKommandozeilenFehler("Für .pas fehlt die Art: --kind class (eine eigene Klasse) oder --kind param "
                                    "(eine Prozedur, die den Automaten erzeugt)" +
                                    (art.isEmpty() ? std::string(".") : ", nicht „" + art.toStdString() + "“."));
    // The class name from --class is converted to Windows-1252 before use; without it the name is
    // TMeinAutomat.
    const std::string klasse = a.parser.isSet(QStringLiteral("class"))
                                   ? nachWindows1252(a.parser.value(QStringLiteral("class")))
                                   : std::string("TMeinAutomat");
    // frageNamen is replaced so that every request for a name gets the chosen class name.
    e.frageNamen = [klasse](const std::string&) { return klasse; };
    return e.exportiereKlasse(a.ziel);
}

struct TZielFormat {
    const char* endung;
    TExportSchreiber schreibe;
};

// The formats by the target's extension (lower case, without the dot).
constexpr TZielFormat zielFormate[] = {
    {"ea", schreibeEa},
    {"jff", schreibeJflap},
    {"bmp", schreibeBild},
    {"png", schreibeBild},
    {"svg", schreibeBild},
    {"dot", schreibeDot},
    {"tex", schreibeTikz},
    {"pas", schreibePascal},
};

// Builds the list in table order, ".ea, .jff, .bmp, .png, .svg, .dot, .tex, .pas", for help texts
// and error messages.
std::string gibEndungsliste() {
    std::string liste;
    for (const TZielFormat& f : zielFormate)
        liste += std::string(liste.empty() ? "" : ", ") + "." + f.endung;
    return liste;
}

const TZielFormat& findeFormat(const QString& ziel) {
    // QFileInfo's suffix is the text after the last dot and is lower-cased here, so "out.PNG" and
    // "a.b.tex" match png and tex.
    const QString endung = QFileInfo(ziel).suffix().toLower();
    for (const TZielFormat& f : zielFormate)
        if (endung == QLatin1String(f.endung))
            return f;
    if (endung.isEmpty())
        throw EKommandozeilenFehler("Die Zieldatei „" + ziel.toStdString() +
                                    "“ hat keine Endung; sie bestimmt das Format: " + gibEndungsliste() + ".");
    throw EKommandozeilenFehler("Unbekanntes Zielformat „." + endung.toStdString() +
                                "“; möglich sind " + gibEndungsliste() + ".");
}

} // namespace

void fuegeExportOptionenHinzu(QCommandLineParser& parser) {
    parser.addOption(QCommandLineOption(QStringLiteral("kind"),
                                        QStringLiteral("Nur für .pas: class (eine eigene Klasse) oder param (eine "
                                                       "Prozedur mit TDEA, TZustand und TEingabePaar)."),
                                        QStringLiteral("art")));
    parser.addOption(QCommandLineOption(QStringLiteral("class"),
                                        QStringLiteral("Nur für .pas mit --kind class: der Name der Klasse "
                                                       "(sonst TMeinAutomat)."),
                                        QStringLiteral("name")));
}

void pruefeZielFormat(const QString& ziel, const QCommandLineParser& parser) {
    const TZielFormat& format = findeFormat(ziel);
    // findeFormat throws for an unknown or missing extension; beyond that, --kind and --class are
    // refused for every format except pas.
    if (std::string(format.endung) != "pas" &&
        (parser.isSet(QStringLiteral("kind")) || parser.isSet(QStringLiteral("class"))))
        throw EKommandozeilenFehler("--kind und --class gelten nur für eine Zieldatei .pas.");
}

QString gibZielEndungen() {
    return QString::fromStdString(gibEndungsliste());
}

void schreibeNachEndung(TDateiAutomat& automat, const QString& ziel, const QCommandLineParser& parser,
                        TExportMeldungen& meldungen) {
    const TZielFormat& format = findeFormat(ziel);
    TExportAuftrag auftrag{automat, automat.gibEngine(), qStringZuPfad(ziel), parser, meldungen};
    bool geschrieben = false;
    // An EZantoFehler from the engine and a false result both become a usage error naming the
    // target; the false case takes its reason from the first warning kept in meldungen.
    try {
        geschrieben = format.schreibe(auftrag);
    } catch (const EZantoFehler& e) {
        throw EKommandozeilenFehler("„" + ziel.toStdString() + "“ wurde nicht geschrieben: " + nachUtf8(e.what()));
    }
    if (!geschrieben)
        throw EKommandozeilenFehler("„" + ziel.toStdString() + "“ wurde nicht geschrieben: " + meldungen.gibGrund());
}

QString TBefehlExport::gibName() const {
    return QStringLiteral("export");
}

QString TBefehlExport::gibBeschreibung() const {
    return QStringLiteral("Schreibt einen Automaten in ein anderes Format; die Endung der Zieldatei wählt es.");
}

void TBefehlExport::richteEin(QCommandLineParser& parser) {
    fuegeExportOptionenHinzu(parser);
    parser.addPositionalArgument(QStringLiteral("datei"), QStringLiteral("Die Automatendatei (.ea oder .jff), regex:AUSDRUCK oder grammar:DATEI."));
    parser.addPositionalArgument(QStringLiteral("ziel"),
                                 QStringLiteral("Die Zieldatei; ihre Endung bestimmt das Format: ") +
                                     QString::fromStdString(gibEndungsliste()) + QLatin1Char('.'));
}

int TBefehlExport::fuehreAus(const QCommandLineParser& parser, TKonsole& konsole) {
    const QStringList argumente = parser.positionalArguments();
    if (argumente.size() != 2)
        throw EKommandozeilenFehler(std::string(argumente.size() < 2 ? "Zu wenige" : "Zu viele") +
                                    " Argumente. Aufruf: zanto-cli export DATEI ZIEL");
    pruefeZielFormat(argumente.at(1), parser);

    TExportMeldungen meldungen(&konsole);
    TGeladenerAutomat automat(qStringZuPfad(argumente.at(0)), &meldungen);
    // versucheZuLaden returns an empty string on success and the reason otherwise, instead of
    // throwing.
    const std::string ladeGrund = automat.versucheZuLaden();
    if (!ladeGrund.empty()) {
        // A JFLAP file that cannot be held is refused with the reason the window would show.
        const std::string quelle = qStringZuPfad(argumente.at(0));
        // For an existing JFLAP source whose load produced a warning, that warning replaces the
        // loader's reason.
        if (TZantoEngine::istJflapDatei(quelle) && dateiExistiert(quelle) && !meldungen.gibGrund().empty())
            throw EKommandozeilenFehler(meldungen.gibGrund());
        throw EKommandozeilenFehler(ladeGrund);
    }

    schreibeNachEndung(automat.gibDateiAutomat(), argumente.at(1), parser, meldungen);
    return 0;
}
