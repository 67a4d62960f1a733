/*
 * Loads task files and checks a student's automaton against the task's reference.
 * leseAufgabenDatei reads the bytes under a size limit and hands them to leseAufgabe.
 * gibReferenzTabelle turns the reference into a table: an .ea file's bytes, else an expression,
 * else a grammar. pruefeLoesung compares that table with the attempt, over the task's alphabet
 * when one is given, and beschreibePruefung turns what it found into German lines.
 * gibReferenzPruefsumme fingerprints the same reference, which schreibeAufgabenVerweis stores in
 * the attempt's .ea file and leseAufgabenVerweis reads back.
 */
#include "files/mAufgabenPruefung.h"

#include "algorithms/mTeilmengenKonstruktion.h"
#include "algorithms/mVergleich.h"
#include "diagram/mAutomatenTabellen.h"
#include "diagram/mTZantoEngine.h"
#include "files/mTDateiAutomat.h"
#include "languages/mAusdruckLeser.h"
#include "languages/mESprachFehler.h"
#include "languages/mTGrammatik.h"
#include "languages/mThompsonKonstruktion.h"
#include "platform/mEZantoFehler.h"
#include "platform/mTIniDatei.h"
#include "platform/mTMeldungen.h"
#include "platform/mTextHilfen.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <charconv>

namespace {

// Keeps the first warning the reading of the reference gives; asks nothing.
class TStilleMeldungen : public TMeldungen {
public:
    void warnung(const std::string& text) override { merke(text); }
    void hinweis(const std::string&) override {}
    // Questions while the reference loads get "No", or "Cancel" where three answers are offered,
    // so loading never waits for a person.
    Antwort frageJaNein(const std::string&) override { return Antwort::Nein; }
    Antwort frageJaNeinAbbrechen(const std::string&) override { return Antwort::Abbrechen; }
    void fehler(const std::string& text) override { merke(text); }
    std::string erste;

private:
    // Only the first warning or error is kept, in UTF-8; later ones are dropped, so the message
    // names the earliest problem.
    void merke(const std::string& text) {
        if (erste.empty())
            erste = nachUtf8(text);
    }
};

// The symbols are joined without a separator: {"0","1","1"} gives „011“. The empty word is named
// in words, not quoted.
std::string alsWort(const std::vector<std::string>& symbole) {
    if (symbole.empty())
        return "das leere Wort";
    std::string wort;
    for (const std::string& s : symbole)
        wort += s;
    return inZeichen(nachUtf8(wort));
}

// The outputs of a run, step by step with a blank between them.
std::string ausgabenVon(const TLaufErgebnis& lauf) {
    std::string text;
    // The outputs "x" and "y" give „x y“; a run without outputs gives the quotation marks alone.
    for (const std::string& a : lauf.ausgaben)
        text += (text.empty() ? "" : " ") + a;
    return inZeichen(nachUtf8(text));
}

// The table with only the entries for inputs of the task's alphabet (and for the empty word):
// the task asks about words over its alphabet, whatever else an automaton reads.
TAutomatenTabelle aufAlphabet(const TAutomatenTabelle& tabelle, const std::vector<std::string>& alphabet) {
    TAutomatenTabelle t = tabelle;
    // An entry stays when its input is in the alphabet, or, in an NEA, when it is the empty word.
    // With alphabet {0, 1}, an entry on "2" is dropped. The table's own alphabet is replaced too,
    // so both sides of a comparison use the same inputs.
    std::erase_if(t.eintraege, [&](const TTabellenEintrag& e) {
        return !(t.nea && TAutomatenTabelle::istLeeresWort(e.eingabe)) &&
               std::find(alphabet.begin(), alphabet.end(), e.eingabe) == alphabet.end();
    });
    t.alphabet = alphabet;
    return t;
}

const std::string schluesselVersion = "Version";
const std::string schluesselAufgabe = "Aufgabe";
// The literal is split so that the 'f' after \xFC is not read as a further hex digit of the
// escape.
const std::string schluesselPruefsumme = "Pr\xFC" "fsumme";
const std::string schluesselPruefungen = "Pr\xFC" "fungen";
const std::string schluesselDatei = "Aufgabendatei";

// A value for the .ea file: Windows-1252 on one line.
std::string alsEaWert(const std::string& utf8) {
    std::string wert = nachWindows1252(QString::fromStdString(utf8));
    // CR and LF become blanks so the value stays on its INI line: "a\r\nb" is written as "a  b".
    for (char& c : wert)
        if (c == '\r' || c == '\n')
            c = ' ';
    return wert;
}

} // namespace

TAufgabe leseAufgabenDatei(const std::string& pfad) {
    const QString name = pfadZuQString(pfad);
    const std::string genannt = inZeichen(pfad);
    QFile datei(name);
    if (!datei.exists())
        throw EReferenzFehler("Die Aufgabendatei " + genannt + " existiert nicht.");
    // The size is checked before anything is read, so an oversized file is refused without loading
    // it.
    if (std::uint64_t(datei.size()) > maxAufgabenDateiGroesse)
        throw EReferenzFehler("Die Aufgabendatei " + genannt + " ist mit " + std::to_string(datei.size()) +
                              " Bytes größer als 64 MiB und wird nicht gelesen.");
    if (!datei.open(QIODevice::ReadOnly))
        throw EReferenzFehler("Die Aufgabendatei " + genannt + " kann nicht gelesen werden.");
    // At most one byte more than the limit is read, so a file that grew after the size check is
    // caught below without reading all of it.
    const QByteArray inhalt = datei.read(qint64(maxAufgabenDateiGroesse) + 1);
    if (datei.error() != QFileDevice::NoError)
        throw EReferenzFehler("Die Aufgabendatei " + genannt + " kann nicht gelesen werden.");
    if (std::uint64_t(inhalt.size()) > maxAufgabenDateiGroesse)
        throw EReferenzFehler("Die Aufgabendatei " + genannt + " ist größer als 64 MiB und wird nicht gelesen.");
    return leseAufgabe(std::string_view(inhalt.constData(), std::size_t(inhalt.size())));
}

TAutomatenTabelle gibReferenzTabelle(const TAufgabe& aufgabe) {
    // An automaton takes precedence: when it is present, any expression or grammar is ignored.
    if (!aufgabe.referenzAutomat.empty()) {
        TStilleMeldungen meldungen;
        TDateiAutomat automat(&meldungen);
        bool gelesen = false;
        try {
            gelesen = automat.gibEngine().ladeAusInhalt("Referenz", aufgabe.referenzAutomat);
        } catch (const EZantoFehler& e) {
            // An exception's message takes the place of any warning kept while loading.
            meldungen.erste = nachUtf8(e.what());
        }
        if (!gelesen)
            throw EReferenzFehler("Der Referenzautomat der Aufgabe kann nicht gelesen werden" +
                                  (meldungen.erste.empty() ? std::string(".") : ": " + meldungen.erste));
        TAutomatenTabelle tabelle = gibTabelle(automat.gibEngine());
        if (!tabelle.start)
            throw EReferenzFehler("Der Referenzautomat der Aufgabe hat keinen Startzustand.");
        return tabelle;
    }
    // Without an automaton the expression is used if present, else the grammar. The rules are
    // joined with a newline after each, so {"S -> 0 S", "S -> 1"} becomes "S -> 0 S\nS -> 1\n".
    try {
        if (!aufgabe.referenzAusdruck.empty())
            return baueThompsonAutomat(leseAusdruck(aufgabe.referenzAusdruck));
        std::string grammatik;
        for (const std::string& regel : aufgabe.referenzGrammatik)
            grammatik += regel + "\n";
        return baueGrammatikAutomat(leseGrammatik(grammatik));
    } catch (const ESprachFehler& e) {
        // The reference is named by the same choice as above: an empty expression means the
        // grammar was read.
        throw EReferenzFehler(std::string(aufgabe.referenzAusdruck.empty() ? "Die Grammatik" : "Der Ausdruck") +
                              " der Referenz ist fehlerhaft: " + e.what());
    }
}

std::string gibReferenzPruefsumme(const TAufgabe& aufgabe) {
    // SHA-256 over a line naming the kind, then the content, with the same precedence as
    // gibReferenzTabelle. The kind line keeps an automaton and an expression with equal bytes
    // apart.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!aufgabe.referenzAutomat.empty()) {
        hash.addData(QByteArrayView("Automat\n"));
        hash.addData(QByteArrayView(aufgabe.referenzAutomat.data(), qsizetype(aufgabe.referenzAutomat.size())));
    } else if (!aufgabe.referenzAusdruck.empty()) {
        hash.addData(QByteArrayView("Ausdruck\n"));
        hash.addData(QByteArrayView(aufgabe.referenzAusdruck.data(), qsizetype(aufgabe.referenzAusdruck.size())));
    } else {
        hash.addData(QByteArrayView("Grammatik\n"));
        for (const std::string& regel : aufgabe.referenzGrammatik) {
            hash.addData(QByteArrayView(regel.data(), qsizetype(regel.size())));
            hash.addData(QByteArrayView("\n"));
        }
    }
    // The first 16 hexadecimal characters of the digest, i.e. 64 bits of it.
    return hash.result().toHex().left(16).toStdString();
}

TLoesungsPruefung pruefeLoesung(const TAufgabe& aufgabe, const TAutomatenTabelle& referenz,
                                const TAutomatenTabelle& versuch) {
    TLoesungsPruefung pruefung;
    // The limits are checked first, so they are reported even when no comparison follows.
    pruefung.grenzen = pruefeGrenzen(aufgabe, versuch);
    // The reference's kind decides whether beschreibePruefung speaks of accepting or of outputs.
    pruefung.edea = referenz.edea;
    if (!versuch.start) {
        pruefung.hindernis = nachUtf8(w1252("Sie müssen zuerst den Startzustand festlegen."));
        return pruefung;
    }
    // A kind that does not fit is named among the limits; such automata are not compared. A task
    // that lets any kind through says so here.
    if (referenz.edea != versuch.edea) {
        if (pruefung.grenzen.empty())
            pruefung.hindernis = std::string("Die Referenz ist ") + (referenz.edea ? "ein erkennender Automat" : "ein DEA") +
                                 ", die Lösung " + (versuch.edea ? "ein erkennender Automat" : "ein DEA") +
                                 ": Automaten verschiedener Art werden nicht verglichen.";
        return pruefung;
    }
    try {
        // With an alphabet, both tables are cut down to it; without one, they are compared as they
        // are.
        const TVergleichsErgebnis ergebnis =
            aufgabe.alphabet.empty() ? vergleiche(referenz, versuch)
                                     : vergleiche(aufAlphabet(referenz, aufgabe.alphabet),
                                                  aufAlphabet(versuch, aufgabe.alphabet));
        pruefung.verglichen = true;
        pruefung.gleichwertig = ergebnis.gleichwertig;
        if (!ergebnis.gleichwertig) {
            pruefung.gegenbeispiel = ergebnis.gegenbeispiel;
            // The runs use the full tables; the counterexample comes from the comparison over the
            // alphabet, so its symbols are in both.
            TLaufAutomat laufReferenz(referenz);
            TLaufAutomat laufVersuch(versuch);
            pruefung.erwartet = laufReferenz.lauf(ergebnis.gegenbeispiel);
            pruefung.versuch = laufVersuch.lauf(ergebnis.gegenbeispiel);
        }
    } catch (const ETeilmengenGrenze& e) {
        pruefung.hindernis = nachUtf8(e.what());
    }
    return pruefung;
}

std::vector<std::string> beschreibePruefung(const TLoesungsPruefung& pruefung) {
    if (pruefung.istRichtig())
        return {"Richtig."};
    std::vector<std::string> zeilen;
    if (!pruefung.hindernis.empty())
        zeilen.push_back(pruefung.hindernis);
    for (const std::string& grenze : pruefung.grenzen) {
        std::string satz = grenze;
        // Only the first byte is raised to upper case, so "höchstens ..." becomes "Höchstens ...".
        satz.front() = char(std::toupper(static_cast<unsigned char>(satz.front())));
        zeilen.push_back(satz + ".");
    }
    if (pruefung.verglichen && !pruefung.gleichwertig) {
        const std::string wort = alsWort(pruefung.gegenbeispiel);
        // Without the error state, a symbol without a transition is not read at all: said, as
        // it explains what the attempt does.
        std::string ungelesen;
        const std::optional<std::size_t>& stelle = pruefung.versuch.ohneUebergang;
        // The position is only used when it lies within the counterexample.
        if (stelle && *stelle < pruefung.gegenbeispiel.size())
            ungelesen = " (Eingabe " + inZeichen(nachUtf8(pruefung.gegenbeispiel[*stelle])) +
                        " ohne Übergang: sie wird nicht gelesen)";
        if (pruefung.edea) {
            const auto antwort = [](const TLaufErgebnis& l) {
                return std::string(l.akzeptiert ? "akzeptiert" : "akzeptiert nicht");
            };
            zeilen.push_back("Gegenbeispiel " + wort + ": erwartet ist „" + antwort(pruefung.erwartet) +
                             "“, Ihr Automat " + antwort(pruefung.versuch) + ungelesen + ".");
        } else {
            zeilen.push_back("Gegenbeispiel " + wort + ": erwartet ist die Ausgabe " + ausgabenVon(pruefung.erwartet) +
                             ", Ihr Automat gibt " + ausgabenVon(pruefung.versuch) + " aus" + ungelesen + ".");
        }
    }
    // Ensures at least one line when nothing above gave one.
    if (zeilen.empty())
        zeilen.push_back("Nicht richtig.");
    return zeilen;
}

std::string schreibeAufgabenVerweis(const TAufgabenVerweis& verweis) {
    std::string t = "[" + schluesselVersion + "]\r\n";
    // The comment text is Windows-1252, as is everything in this section.
    t += "; Die Aufgabe, zu der dieser Automat eine L\xF6sung ist\r\n";
    t += schluesselAufgabe + "=" + alsEaWert(verweis.titel) + "\r\n";
    t += schluesselPruefsumme + "=" + alsEaWert(verweis.pruefsumme) + "\r\n";
    t += schluesselPruefungen + "=" + std::to_string(verweis.pruefungen) + "\r\n";
    if (!verweis.datei.empty()) {
        // A path that Windows-1252 cannot hold is left out rather than written wrong.
        const QString pfad = QString::fromStdString(verweis.datei);
        // A round trip through Windows-1252 shows whether any character of the path is lost.
        if (ausWindows1252(nachWindows1252(pfad)) == pfad)
            t += schluesselDatei + "=" + alsEaWert(verweis.datei) + "\r\n";
    }
    return t;
}

std::optional<TAufgabenVerweis> leseAufgabenVerweis(std::string_view eaInhalt) {
    const TIniDatei ini = TIniDatei::ausInhalt({}, eaInhalt);
    TAufgabenVerweis verweis;
    verweis.pruefsumme = ini.leseString(schluesselVersion, schluesselPruefsumme, "");
    // An .ea file without a fingerprint names no task.
    if (verweis.pruefsumme.empty())
        return std::nullopt;
    verweis.titel = nachUtf8(ini.leseString(schluesselVersion, schluesselAufgabe, ""));
    verweis.datei = nachUtf8(ini.leseString(schluesselVersion, schluesselDatei, ""));
    const std::string zahl = ini.leseString(schluesselVersion, schluesselPruefungen, "0");
    long long n = 0;
    const auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), n);
    // The count must be the whole text and not negative, else 0: "7" gives 7, "12x" and "-3" give
    // 0.
    verweis.pruefungen = fehler == std::errc() && ende == zahl.data() + zahl.size() && n >= 0 ? n : 0;
    return verweis;
}
