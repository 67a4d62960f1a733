/*
 * Turns the regex: and grammar: arguments into automaton tables and reports why one could not be
 * built. The versuche helpers run a construction and turn its known failures into a UTF-8 message
 * instead of an exception, and the table stays as it was in that case. pruefeErkenner checks that
 * a loaded automaton is the kind such a language can describe. schreibeSprachAutomat writes a
 * built table through the export path and reports it on the console.
 */
#include "cli/mSprachArgumente.h"

#include "algorithms/mTeilmengenKonstruktion.h"
#include "cli/mEKommandozeilenFehler.h"
#include "cli/mTBefehlExport.h"
#include "cli/mTGeladenerAutomat.h"
#include "cli/mTKonsole.h"
#include "diagram/mTZantoEngine.h"
#include "files/mTDateiAutomat.h"
#include "languages/mESprachFehler.h"
#include "languages/mSprachAutomaten.h"
#include "platform/mTextHilfen.h"

#include <QFile>

namespace {

const std::string ausdruckVorsatz = "regex:";
const std::string grammatikVorsatz = "grammar:";

bool beginntMit(const std::string& text, const std::string& vorsatz) {
    // When the text is shorter than the prefix, compare sees a different string and returns
    // nonzero, so "reg" does not count as beginning with "regex:".
    return text.compare(0, vorsatz.size(), vorsatz) == 0;
}

} // namespace

bool istSprachArgument(const std::string& argument) {
    return beginntMit(argument, ausdruckVorsatz) || beginntMit(argument, grammatikVorsatz);
}

std::string mitQuelle(const std::string& quelle, const ESprachFehler& fehler) {
    const std::string meldung = fehler.what();
    // A complaint with neither line nor column leaves both at zero, and its message then follows a
    // colon instead of a comma.
    if (fehler.gibZeile() > 0 || fehler.gibSpalte() > 0)
        return quelle + ", " + meldung;
    return quelle + ": " + meldung;
}

std::string leseGrammatikDatei(const std::string& datei) {
    if (!dateiExistiert(datei))
        throw EKommandozeilenFehler("Die Datei „" + datei + "“ existiert nicht.");
    QFile f(pfadZuQString(datei));
    if (!f.open(QIODevice::ReadOnly))
        throw EKommandozeilenFehler("Die Datei „" + datei + "“ kann nicht gelesen werden.");
    QByteArray inhalt = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw EKommandozeilenFehler("Die Datei „" + datei + "“ kann nicht gelesen werden.");
    // A UTF-8 byte order mark is dropped so that it does not become part of the grammar's first
    // line.
    if (inhalt.startsWith("\xEF\xBB\xBF"))
        inhalt.remove(0, 3);
    return inhalt.toStdString();
}

namespace {

template <typename TBau>
std::string versuche(const std::string& quelle, TBau bau, TAutomatenTabelle& tabelle) {
    try {
        // The table is assigned only after bau returns, so after any caught failure it keeps its
        // old content. Exceptions of other types pass through uncaught.
        tabelle = bau();
    } catch (const EKommandozeilenFehler& e) {
        return e.what();
    } catch (const ESprachFehler& e) {
        return mitQuelle(quelle, e);
    } catch (const ETeilmengenGrenze& e) {
        // The limit's message goes through nachUtf8 before it is joined to the source name.
        return quelle + ": " + nachUtf8(e.what());
    }
    return {};
}

} // namespace

std::string versucheAusdrucksAutomat(const std::string& ausdruck, bool nea, TAutomatenTabelle& tabelle) {
    return versuche(
        "Ausdruck „" + ausdruck + "“", [&] { return gibAusdrucksAutomat(ausdruck, nea); }, tabelle);
}

std::string versucheGrammatikAutomat(const std::string& datei, bool nea, TAutomatenTabelle& tabelle) {
    return versuche(
        "Grammatik „" + datei + "“", [&] { return gibGrammatikAutomat(leseGrammatikDatei(datei), nea); }, tabelle);
}

std::string versucheSprachAutomat(const std::string& argument, bool nea, TAutomatenTabelle& tabelle) {
    if (beginntMit(argument, ausdruckVorsatz))
        return versucheAusdrucksAutomat(argument.substr(ausdruckVorsatz.size()), nea, tabelle);
    // Anything without the regex: prefix is taken as a grammar, so the argument is expected to
    // pass istSprachArgument first.
    return versucheGrammatikAutomat(argument.substr(grammatikVorsatz.size()), nea, tabelle);
}

void pruefeErkenner(const TGeladenerAutomat& automat) {
    const TAutomatenTabelle& t = automat.gibTabelle();
    // A table without edea is a DEA with outputs, which no expression or grammar describes.
    if (!t.edea)
        throw EKommandozeilenFehler("„" + automat.gibDatei() +
                                    "“ ist ein DEA mit Ausgaben; Ausdrücke und Grammatiken beschreiben die "
                                    "Sprache eines EDEA oder NEA.");
    if (!t.start)
        throw EKommandozeilenFehler("„" + automat.gibDatei() + "“: " +
                                    nachUtf8(w1252("Sie müssen zuerst den Startzustand festlegen.")));
}

void schreibeSprachAutomat(const TAutomatenTabelle& tabelle, bool nea, const QString& ziel,
                           const QCommandLineParser& parser, TKonsole& konsole) {
    TExportMeldungen meldungen(&konsole);
    TDateiAutomat neu(&meldungen);
    neu.gibEngine().uebernimmTabelle(tabelle);
    schreibeNachEndung(neu, ziel, parser, meldungen);
    const std::size_t n = tabelle.gibAnzahl();
    // n == 1 picks the singular. The closing words tell whether the construction's NEA or the
    // minimal EDEA was written.
    konsole.schreibe("„" + qStringZuPfad(ziel) + "“: " + std::to_string(n) + (n == 1 ? " Zustand, " : " Zustände, ") +
                     (nea ? "der NEA der Konstruktion.\n" : "der minimale EDEA.\n"));
}
