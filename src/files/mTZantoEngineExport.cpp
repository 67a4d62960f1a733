// The Pascal export of an automaton document: a unit with a class of its own whose transition
// and output functions are case statements (kind 0), or a procedure `erzeugeAutomaten` that
// builds the automaton with the general classes TDEA, TZustand and TEingabePaar (kind 1).
//
// The text must be source that compiles. Names become identifiers, so a name that cannot be
// one refuses the export with a warning before anything is written; inputs and outputs become
// string literals with their quotes doubled. The file is replaced only once the whole new text
// is written.
#include "diagram/mTZantoEngine.h"

#include "algorithms/mBefunde.h"
#include "automaton/mTZustand.h"
#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"
#include "platform/mEZantoFehler.h"
#include "platform/mGanzSchreiben.h"
#include "platform/mTMeldungen.h"
#include "platform/mTextHilfen.h"


#include <algorithm>
#include <array>
#include <chrono>
#include <iterator>
#include <random>
#include <set>
#include <string_view>

namespace {

// Free Pascal keeps the first 127 characters of an identifier; longer ones would merge. In a
// unit it gets into trouble well before that: long names of the unit, the class and the
// enumeration together break its symbol tables. Names up to 100 characters are safe.
constexpr std::size_t maxBezeichnerLaenge = 127;
constexpr std::size_t maxBezeichnerLaengeInUnit = 100;
// A Pascal set holds at most 256 elements, the EDEA class keeps its accepting states in one.
constexpr std::size_t maxZustaendeInMenge = 256;

constexpr std::string_view zeilenende = "\r\n";

// Words that cannot name anything in a unit compiled in Delphi mode.
// clang-format off
constexpr std::array<std::string_view, 64> reservierteWoerter = {
    "and", "array", "as", "asm", "begin", "case", "class", "const", "constructor", "destructor",
    "dispinterface", "div", "do", "downto", "else", "end", "except", "exports", "file", "finalization",
    "finally", "for", "function", "goto", "if", "implementation", "in", "inherited", "initialization",
    "interface", "is", "label", "library", "mod", "nil", "not", "object", "of", "or", "otherwise", "packed",
    "procedure", "program", "property", "raise", "record", "repeat", "resourcestring", "set", "shl", "shr",
    "string", "then", "threadvar", "to", "try", "type", "unit", "until", "uses", "var", "while", "with",
    "xor",
};
// clang-format on

// Names the class unit gives to types and constants of its own; the class may not take them.
constexpr std::array<std::string_view, 2> typenDerKlassenUnit = {"TZustand", "Zustandstexte"};
// The units that every unit loads in Delphi mode; the exported unit may not take their names.
constexpr std::array<std::string_view, 2> grundUnits = {"System", "ObjPas"};

std::string kleinbuchstaben(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool gleichOhneGross(const std::string& a, std::string_view b) {
    return kleinbuchstaben(a) == kleinbuchstaben(std::string(b));
}

bool istBuchstabe(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}

bool istReserviert(const std::string& text) {
    return std::any_of(reservierteWoerter.begin(), reservierteWoerter.end(),
                       [&text](std::string_view wort) { return gleichOhneGross(text, wort); });
}

// A Pascal identifier: a letter or '_', then letters, digits and '_' (ASCII only), not longer
// than `maxLaenge` and no reserved word.
bool istBezeichner(const std::string& text, std::size_t maxLaenge) {
    if (text.empty() || text.size() > maxLaenge || !istBuchstabe(text[0]))
        return false;
    for (char c : text)
        if (!istBuchstabe(c) && !istZiffer(c))
            return false;
    return !istReserviert(text);
}

// The warning for a name that, behind `praefix`, gives no identifier of at most `maxLaenge`
// characters; empty when it gives one. `art` tells what is named ("Der Klassenname"), `anzeige`
// is the name as the message shows it.
std::string pruefeBezeichner(std::string_view art, const std::string& name, const std::string& anzeige,
                             const std::string& praefix, std::size_t maxLaenge) {
    const std::string bezeichner = praefix + name;
    if (istBezeichner(bezeichner, maxLaenge))
        return {};
    const std::string anfang = w1252(art) + " \"" + anzeige + "\"";
    if (istReserviert(bezeichner))
        return anfang + " ist ein reserviertes Wort.";
    return anfang + w1252(" ist kein gültiger Bezeichner.") + std::string(zeilenende) +
           w1252(praefix.empty() ? "Erlaubt sind Buchstaben ohne Umlaute, Ziffern (nicht am Anfang) und \"_\""
                                 : "Erlaubt sind Buchstaben ohne Umlaute, Ziffern und \"_\"") +
           w1252(", höchstens ") + std::to_string(maxLaenge - praefix.size()) + " Zeichen.";
}

// The text as a Pascal string expression holding exactly its bytes: between single quotes with
// every quote doubled; a control character, which may not stand inside a literal, as #code.
std::string pascalText(const std::string& text) {
    if (text.empty())
        return "''";
    std::string ergebnis;
    bool inLiteral = false;
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 32) {
            if (inLiteral)
                ergebnis += '\'';
            inLiteral = false;
            ergebnis += '#' + std::to_string(byte);
            continue;
        }
        if (!inLiteral)
            ergebnis += '\'';
        inLiteral = true;
        ergebnis += c;
        if (c == '\'')
            ergebnis += '\'';
    }
    if (inLiteral)
        ergebnis += '\'';
    return ergebnis;
}

// Collects lines, each ended by CR LF.
class TQuelltext {
public:
    void zeile(int einzug, std::string_view text) {
        inhalt.append(static_cast<std::size_t>(einzug), ' ');
        inhalt += text;
        inhalt += zeilenende;
    }
    void leer() { inhalt += zeilenende; }
    void haengeAn(const TQuelltext& anderer) { inhalt += anderer.inhalt; }
    const std::string& gibInhalt() const { return inhalt; }

private:
    std::string inhalt;
};

// One outgoing entry of a state: a label entry of a connection that leaves it.
struct TAusgang {
    std::string eingabe;
    std::string ausgabe;
    std::string ziel; // the target state's name
};

// A state as the export sees it; the error state is not among them.
struct TExportZustand {
    std::string name;
    bool akzeptiert = false;
    std::vector<TAusgang> ausgaenge;
};

// Whether every name, behind `praefix`, gives an identifier of at most `maxLaenge` characters,
// and no two of them differ only in letter case; the warning when not.
std::string pruefeZustandsnamen(const std::vector<TExportZustand>& zustaende, const std::string& praefix,
                                std::size_t maxLaenge) {
    for (const TExportZustand& z : zustaende) {
        std::string warnung = pruefeBezeichner("Der Zustandsname", z.name, z.name, praefix, maxLaenge);
        if (!warnung.empty())
            return warnung;
    }
    for (std::size_t i = 0; i < zustaende.size(); ++i)
        for (std::size_t j = i + 1; j < zustaende.size(); ++j)
            if (gleichOhneGross(zustaende[i].name, zustaende[j].name))
                return w1252("Die Zustandsnamen \"") + zustaende[i].name + w1252("\" und \"") +
                       zustaende[j].name +
                       w1252("\" unterscheiden sich nur in der Groß- und Kleinschreibung.");
    return {};
}

// The unit name: the file name without its folder and without its last four characters.
std::string unitNameAus(const std::string& datei) {
    std::string name = gibDateiname(datei);
    return name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
}

// The error state's identifier: "zFehler", or with a random number behind it when a state's
// identifier already is "zFehler" in any letter case.
std::string fehlerBezeichner(const std::vector<std::string>& bezeichner) {
    auto vergeben = [&bezeichner](const std::string& kandidat) {
        return std::any_of(bezeichner.begin(), bezeichner.end(),
                           [&kandidat](const std::string& b) { return gleichOhneGross(b, kandidat); });
    };
    std::string ergebnis = "zFehler";
    if (!vergeben(ergebnis))
        return ergebnis;
    std::mt19937 zufall(
        static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
    std::uniform_int_distribution<int> zahl(0, 999998);
    do
        ergebnis = "zFehler" + std::to_string(zahl(zufall));
    while (vergeben(ergebnis));
    return ergebnis;
}

// Writes the whole text or nothing: the file is replaced only after everything was written.
void schreibeDatei(const std::string& datei, const std::string& inhalt) {
    try {
        schreibeDateiGanz(datei, inhalt);
    } catch (const EZantoFehler&) {
        throw EZantoFehler(formatiereMeldung("Datei %s kann nicht erstellt werden", pfadFuerMeldung(datei)));
    }
}

// What both writers read of the document, gathered once: the states but the error state, in
// list order, each with its outgoing entries (the connections leaving it in list order, and
// their entries in order).
struct TExportDokument {
    std::vector<TExportZustand> zustaende;
    std::string startName;
    bool mitFehlerZustand = false;
};

TExportDokument sammleDokument(Liste<TBildZustand>& zustaende, Liste<TBildPfad>& verbindungen,
                               const TBildZustand* start, const TBildZustand* fehler) {
    TExportDokument dokument;
    dokument.mitFehlerZustand = fehler != nullptr;
    dokument.startName = start != nullptr ? start->gibSchluessel() : std::string();
    for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor()) {
        TBildZustand* z = zustaende.gibAktuelles();
        if (z == fehler)
            continue;
        TExportZustand ez;
        ez.name = z->gibSchluessel();
        ez.akzeptiert = z->istAkzeptiert();
        for (verbindungen.zumAnfang(); !verbindungen.istHinterEnde(); verbindungen.vor()) {
            TBildPfad* p = verbindungen.gibAktuelles();
            if (p->gibVon() != z)
                continue;
            for (const TVerbindungsDaten& d : p->gibVerbindungen())
                ez.ausgaenge.push_back({d.eingabe, d.ausgabe, p->gibNach()->gibSchluessel()});
        }
        dokument.zustaende.push_back(std::move(ez));
    }
    return dokument;
}

} // namespace

std::string TZantoEngine::gibUnvollstaendigText() {
    std::string grund;
    if (startZustand == nullptr) {
        TBefund ohneStart;
        ohneStart.art = TBefund::Art::KeinStartzustand;
        grund = ohneStart.gibText({});
    } else if (verbindungen.istLeer()) {
        grund = w1252("Es gibt noch keine Verbindung.");
    }
    return w1252("Dieser Automat ist nicht vollständig.") + (grund.empty() ? "" : std::string(zeilenende) + grund);
}

bool TZantoEngine::exportiere() {
    if (typ == typNEA)
        return verweigereNeaExport();
    if (startZustand == nullptr || verbindungen.istLeer() || zustaende.istLeer()) {
        meldungen->warnung(gibUnvollstaendigText());
        return false;
    }
    std::string datei;
    int art = frageExportart ? frageExportart(datei) : -1;
    if (datei.empty())
        return false;
    if (dateiExistiert(datei)) {
        std::string frage = w1252("Warnung! Die ausgewählte Datei exisitiert bereits.") +
                            std::string(zeilenende) + w1252("Soll sie überschrieben werden?");
        if (meldungen->frageJaNein(frage) != TMeldungen::Antwort::Ja)
            return false;
        // The file is replaced when the new text is complete, not deleted beforehand.
    }
    if (art == 0)
        return exportiereKlasse(datei);
    if (art == 1)
        return exportiereParameter(datei);
    return false;
}

bool TZantoEngine::verweigereNeaExport() {
    meldungen->warnung(w1252("Ein nichtdeterministischer Automat (NEA) kann nicht als Pascal-Quelltext exportiert "
                             "werden: Die Klasse TDEA läuft nur deterministisch. Wandeln Sie ihn zuerst mit "
                             "„In DEA umwandeln“ in einen DEA um."));
    return false;
}

bool TZantoEngine::exportiereKlasse(const std::string& datei) {
    if (typ == typNEA)
        return verweigereNeaExport();
    if (startZustand == nullptr) {
        meldungen->warnung(gibUnvollstaendigText());
        return false;
    }
    const TExportDokument dok = sammleDokument(zustaende, verbindungen, startZustand, fehlerZustand);
    const bool edea = typ == typEDEA;

    std::string warnung = pruefeZustandsnamen(dok.zustaende, "z", maxBezeichnerLaengeInUnit);
    std::vector<std::string> bezeichner;
    for (const TExportZustand& z : dok.zustaende) {
        bezeichner.push_back("z" + z.name);
        if (warnung.empty() && gleichOhneGross(bezeichner.back(), "Zustandstexte"))
            warnung =
                w1252("Der Zustandsname \"") + z.name +
                w1252("\" ergibt den Bezeichner \"Zustandstexte\", der in der Unit bereits vergeben ist.");
    }
    if (!warnung.empty()) {
        meldungen->warnung(warnung);
        return false;
    }
    std::string fehlerName;
    if (dok.mitFehlerZustand)
        fehlerName = fehlerBezeichner(bezeichner);
    std::vector<std::string> alle = bezeichner;
    if (dok.mitFehlerZustand)
        alle.push_back(fehlerName);
    if (edea && alle.size() > maxZustaendeInMenge) {
        meldungen->warnung(w1252("Dieser Automat hat zu viele Zustände für eine eigene Klasse.") +
                           std::string(zeilenende) + w1252("Ein EDEA kann so höchstens ") +
                           std::to_string(maxZustaendeInMenge) +
                           w1252(" Zustände haben, den Fehlerzustand eingeschlossen."));
        return false;
    }

    // Where the unit declares a Boolean function, neither the unit nor the class may hide the
    // type under that name.
    const bool mitBoolean = edea || dok.mitFehlerZustand;
    auto istEinerVon = [](const std::string& name, const auto& namen) {
        return std::any_of(std::begin(namen), std::end(namen),
                           [&name](const auto& n) { return gleichOhneGross(name, n); });
    };

    const std::string unitName = unitNameAus(datei);
    const std::string bitteAndererDateiname =
        std::string(zeilenende) + w1252("Bitte wählen Sie einen anderen Dateinamen.");
    warnung =
        pruefeBezeichner("Der Unitname", unitName, pfadFuerMeldung(unitName), "", maxBezeichnerLaengeInUnit);
    if (!warnung.empty()) {
        meldungen->warnung(warnung + bitteAndererDateiname);
        return false;
    }
    if (istEinerVon(unitName, grundUnits) || (mitBoolean && gleichOhneGross(unitName, "Boolean"))) {
        meldungen->warnung(w1252("Der Unitname \"") + unitName + w1252("\" ist bereits vergeben.") +
                           bitteAndererDateiname);
        return false;
    }

    const std::string n = frageNamen ? frageNamen("TMeinAutomat") : std::string();
    if (n.empty())
        return false;
    warnung = pruefeBezeichner("Der Klassenname", n, n, "", maxBezeichnerLaengeInUnit);
    if (!warnung.empty()) {
        meldungen->warnung(warnung);
        return false;
    }
    // A class named like its unit could only be named qualified, as unit.class, in a program.
    if (istEinerVon(n, alle) || istEinerVon(n, typenDerKlassenUnit) || gleichOhneGross(n, unitName) ||
        (mitBoolean && gleichOhneGross(n, "Boolean"))) {
        meldungen->warnung(w1252("Der Klassenname \"") + n + w1252("\" ist in der Unit bereits vergeben."));
        return false;
    }

    auto verbunden = [](const std::vector<std::string>& teile, std::string_view trenner, bool inHochkommas) {
        std::string ergebnis;
        for (std::size_t i = 0; i < teile.size(); ++i) {
            if (i > 0)
                ergebnis += trenner;
            ergebnis += inHochkommas ? pascalText(teile[i]) : teile[i];
        }
        return ergebnis;
    };
    const bool e = dok.mitFehlerZustand;

    TQuelltext q;
    q.zeile(0, "UNIT " + unitName + ";");
    q.leer();
    q.zeile(0, "interface");
    q.leer();
    q.zeile(0, "type");
    q.zeile(2, "TZustand = (" + verbunden(alle, ", ", false) + ");");
    q.leer();
    q.zeile(0, "Const");
    q.zeile(2, "Zustandstexte : array[" + alle.front() + ".." + alle.back() + "] of string =");
    q.zeile(18, "(" + verbunden(alle, ",", true) + ");");
    q.leer();
    q.zeile(0, "type");
    q.zeile(3, n + " = CLASS");
    q.leer();
    q.zeile(5, "private");
    q.zeile(8, "aktuellerZustand : TZustand;");
    q.zeile(8, "startZustand : TZustand;");
    if (e)
        q.zeile(8, "fehlerZustand : TZustand;");
    if (edea)
        q.zeile(8, "akzeptierteZustaende : Set of TZustand;");
    if (!edea)
        q.zeile(8, "function AusgabeFunktionG (pAktuellerZustand: TZustand; pEingabe: String) : String;");
    q.zeile(8, "function UebergangsFunktionF (pAktuellerZustand: TZustand; pEingabe: String) : TZustand;");
    q.zeile(5, "public");
    q.zeile(8, "constructor init;");
    q.zeile(8, "procedure setzeZurueck;");
    if (e)
        q.zeile(8, "function istInFehlerZustand : Boolean;");
    if (edea)
        q.zeile(8, "function istInAkzeptiertemZustand : Boolean;");
    if (edea)
        q.zeile(8, "procedure verarbeiteEingabe (pEingabe: String);");
    else
        q.zeile(8, "function verarbeiteEingabe (pEingabe: String) : String;");
    q.zeile(8, "function gibZustandstext : String;");
    q.zeile(8, "destructor gibFrei;");
    q.leer();
    q.zeile(3, "end;");
    q.leer();
    q.zeile(0, "implementation");
    q.leer();
    q.leer();
    q.zeile(0, "//--Gegebenenfalls anpassen--");
    q.zeile(0, "constructor " + n + ".init;");
    q.zeile(0, "begin");
    q.zeile(2, "startZustand := z" + dok.startName + ";");
    if (e)
        q.zeile(2, "fehlerZustand := " + fehlerName + ";");
    if (edea) {
        std::vector<std::string> akzeptierte;
        for (const TExportZustand& z : dok.zustaende)
            if (z.akzeptiert)
                akzeptierte.push_back("z" + z.name);
        q.zeile(2, "akzeptierteZustaende := [" + verbunden(akzeptierte, ", ", false) + "];");
    }
    q.zeile(2, "setzeZurueck;");
    q.zeile(0, "end;");
    q.leer();

    // One case part: a block per state that has entries to write; `alsAusgabe` selects the
    // output function's entries (with an output, and not hidden by an earlier entry of the same
    // input, which the runner would take instead).
    auto casePart = [&q, &dok](bool alsAusgabe) {
        TQuelltext bloecke;
        bool einBlock = false;
        for (const TExportZustand& z : dok.zustaende) {
            std::vector<const TAusgang*> genommen;
            std::set<std::string> gesehen;
            for (const TAusgang& a : z.ausgaenge) {
                bool verdeckt = !gesehen.insert(a.eingabe).second;
                if (alsAusgabe && (a.ausgabe.empty() || verdeckt))
                    continue;
                genommen.push_back(&a);
            }
            if (genommen.empty())
                continue;
            einBlock = true;
            bloecke.zeile(4, "z" + z.name + " : begin");
            for (std::size_t i = 0; i < genommen.size(); ++i) {
                bloecke.zeile(6, std::string(i == 0 ? "if" : "else if") +
                                     " pEingabe = " + pascalText(genommen[i]->eingabe));
                if (alsAusgabe)
                    bloecke.zeile(8, "then result := " + pascalText(genommen[i]->ausgabe));
                else
                    bloecke.zeile(8, "then result := z" + genommen[i]->ziel);
            }
            bloecke.leer();
            bloecke.zeile(4, "end; //of pAktuellerZustand : z" + z.name);
            bloecke.leer();
        }
        if (!einBlock)
            return;
        q.zeile(2, "case pAktuellerZustand of");
        q.leer();
        q.haengeAn(bloecke);
        q.leer();
        q.zeile(2, "end;");
    };

    q.zeile(0, "function " + n +
                   ".UebergangsFunktionF (pAktuellerZustand: TZustand; pEingabe: String) : TZustand;");
    q.zeile(0, "begin");
    q.zeile(2, e ? "result := FehlerZustand;" : "result := pAktuellerZustand;");
    q.leer();
    casePart(false);
    q.zeile(0, "end;");
    if (!edea) {
        q.leer();
        q.zeile(0, "function " + n +
                       ".AusgabeFunktionG (pAktuellerZustand: TZustand; pEingabe: String) : String;");
        q.zeile(0, "begin");
        q.zeile(2, "result := '';");
        q.leer();
        casePart(true);
        q.zeile(0, "end;");
    }
    q.zeile(0, "//--Gegebenenfalls anpassen--");
    q.leer();
    q.zeile(0, "procedure " + n + ".setzeZurueck;");
    q.zeile(0, "begin");
    q.zeile(2, "aktuellerZustand := startZustand;");
    q.zeile(0, "end;");
    q.leer();
    if (edea) {
        q.zeile(0, "function " + n + ".istInAkzeptiertemZustand : Boolean;");
        q.zeile(0, "begin");
        q.zeile(2, "result := (aktuellerZustand in akzeptierteZustaende);");
        q.zeile(0, "end;");
        q.leer();
    }
    if (e) {
        q.zeile(0, "function " + n + ".istInFehlerZustand : Boolean;");
        q.zeile(0, "begin");
        q.zeile(2, "result := (aktuellerZustand = fehlerZustand);");
        q.zeile(0, "end;");
        q.leer();
    }
    if (edea)
        q.zeile(0, "procedure " + n + ".verarbeiteEingabe (pEingabe: String);");
    else
        q.zeile(0, "function " + n + ".verarbeiteEingabe (pEingabe: String) : String;");
    q.zeile(0, "begin");
    if (!edea)
        q.zeile(2, "result := AusgabeFunktionG(aktuellerZustand,pEingabe);");
    q.zeile(2, "aktuellerZustand := UebergangsFunktionF(aktuellerZustand,pEingabe);");
    q.zeile(0, "end;");
    q.leer();
    q.zeile(0, "function " + n + ".gibZustandstext : String;");
    q.zeile(0, "begin");
    q.zeile(2, "result := Zustandstexte[aktuellerZustand];");
    q.zeile(0, "end;");
    q.leer();
    q.zeile(0, "destructor " + n + ".gibFrei;");
    q.zeile(0, "begin");
    q.zeile(0, "end;");
    q.leer();
    q.leer();
    q.zeile(0, "end.");

    schreibeDatei(datei, q.gibInhalt());
    meldungen->hinweis("Die Klasse \"" + n + "\" wurde erfolgreich gespeichert.");
    return true;
}

bool TZantoEngine::exportiereParameter(const std::string& datei) {
    if (typ == typNEA)
        return verweigereNeaExport();
    if (startZustand == nullptr) {
        meldungen->warnung(gibUnvollstaendigText());
        return false;
    }
    const TExportDokument dok = sammleDokument(zustaende, verbindungen, startZustand, fehlerZustand);
    const std::string praefix = "tmpZustand";
    std::string warnung = pruefeZustandsnamen(dok.zustaende, praefix, maxBezeichnerLaenge);
    if (!warnung.empty()) {
        meldungen->warnung(warnung);
        return false;
    }
    const std::string v = typ == typEDEA ? "hatEDEA" : "hatDEA";

    TQuelltext q;
    q.zeile(2, "private");
    q.zeile(4, v + " : TDEA;");
    for (int i = 0; i < 4; ++i)
        q.leer();
    q.zeile(0, "procedure erzeugeAutomaten;");
    q.zeile(0, "var");
    for (const TExportZustand& z : dok.zustaende)
        q.zeile(2, praefix + z.name + " : TZustand;");
    q.zeile(0, "begin");
    for (const TExportZustand& z : dok.zustaende) {
        q.zeile(2, praefix + z.name + " := TZustand.init(" + pascalText(z.name) + ");");
        if (z.akzeptiert)
            q.zeile(2, praefix + z.name + ".SetzeIstAkzeptiert(true);");
    }
    q.leer();
    for (const TExportZustand& z : dok.zustaende) {
        q.zeile(2, w1252("//--Eingaben für den Zustand: ") + z.name + " festlegen");
        for (const TAusgang& a : z.ausgaenge)
            q.zeile(2, praefix + z.name + ".FuegeEingabeHinzu (" + pascalText(a.eingabe) + ", " + praefix +
                           a.ziel + ", " + pascalText(a.ausgabe) + ");");
        q.leer();
    }
    q.zeile(2, v + " := TDEA.init(" + praefix + dok.startName + ");");
    if (dok.mitFehlerZustand)
        q.zeile(2, v + ".setzeFehlerZustand(TZustand.init(" + pascalText("F") + "));");
    q.zeile(0, "end;");

    schreibeDatei(datei, q.gibInhalt());
    meldungen->hinweis("Die Parameter wurden erfolgreich gespeichert.");
    return true;
}
