// Free Pascal as the client of the export. Every exported class unit is used by a small
// program, and every exported parameter text is placed into a small program that uses the three
// delivered units; the programs are compiled, fed the same inputs as our own runner, and must
// give the same outputs, states and acceptance, step by step.
#include "test_export_hilfen.h"

#include "automaton/mTDEA.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <vector>

using namespace exporttest;

namespace {

// One step of a run: an input, or a reset.
struct Schritt {
    bool zuruecksetzen;
    std::string eingabe;
};

struct FpcFall {
    std::string name; // also the name of the exported unit and file
    TExportPlan plan;
    std::string klassenName;
    std::vector<Schritt> schritte;
    bool alsKlasse = true;
    bool alsParameter = true;
};

const std::vector<std::string> namensVorrat = {"q0", "q1", "s_2",  "x",      "F",
                                               "A7", "_z", "Ende", "Fehler", "9"};
const std::vector<std::string> eingabeVorrat = {"a",   "b",    "c", "ab", "0",  "1",    "'",  "a'b",
                                                "x y", "\xE4", "{", "}",  "//", "a\tb", "''", "A"};
const std::vector<std::string> ausgabeVorrat = {"", "", "x", "y'", "\xF6", "a b", "''", "#", "{x}", "\x01"};
// Inputs that no transition has.
const std::vector<std::string> fremdeEingaben = {"zz", "", "B", "a b"};

std::vector<Schritt> zufallsSchritte(std::mt19937& zufall, const std::vector<std::string>& alphabet,
                                     std::size_t anzahl) {
    auto zahl = [&zufall](int bis) { return std::uniform_int_distribution<int>(0, bis)(zufall); };
    std::vector<Schritt> schritte;
    for (std::size_t i = 0; i < anzahl; ++i) {
        int w = zahl(19);
        if (w == 0)
            schritte.push_back({true, ""});
        else if (w <= 3)
            schritte.push_back(
                {false, fremdeEingaben[static_cast<std::size_t>(zahl(int(fremdeEingaben.size()) - 1))]});
        else
            schritte.push_back({false, alphabet[static_cast<std::size_t>(zahl(int(alphabet.size()) - 1))]});
    }
    return schritte;
}

// A random automaton of the given kind: up to seven states over an alphabet of two to five
// inputs, with loops, parallel connections, several entries for one input leaving one state,
// and accepting states in both kinds.
FpcFall zufallsFall(unsigned saat, std::uint8_t typ) {
    std::mt19937 zufall(saat);
    auto zahl = [&zufall](int bis) { return std::uniform_int_distribution<int>(0, bis)(zufall); };
    auto waehle = [&zahl](const std::vector<std::string>& aus) {
        return aus[static_cast<std::size_t>(zahl(int(aus.size()) - 1))];
    };
    FpcFall fall;
    fall.name = std::string(typ == TZantoEngine::typDEA ? "mDea" : "mEdea") + std::to_string(saat);
    fall.klassenName = "TMeinAutomat";
    TExportPlan& p = fall.plan;
    p.typ = typ;
    p.zustaende = namensVorrat;
    std::shuffle(p.zustaende.begin(), p.zustaende.end(), zufall);
    p.zustaende.resize(static_cast<std::size_t>(1 + zahl(6)));
    std::vector<std::string> alphabet = eingabeVorrat;
    std::shuffle(alphabet.begin(), alphabet.end(), zufall);
    alphabet.resize(static_cast<std::size_t>(2 + zahl(3)));
    p.start = waehle(p.zustaende);
    p.fehlerZustand = zahl(1) == 1;
    for (const std::string& z : p.zustaende)
        if (zahl(4) < 2)
            p.akzeptierte.push_back(z);
    const int kanten = 1 + zahl(3 * int(p.zustaende.size()) + 2);
    for (int i = 0; i < kanten; ++i)
        p.kanten.push_back({waehle(p.zustaende), waehle(p.zustaende), waehle(alphabet),
                            typ == TZantoEngine::typDEA ? waehle(ausgabeVorrat) : ""});
    fall.schritte = zufallsSchritte(zufall, alphabet, 40);
    return fall;
}

std::vector<Schritt> eingaben(std::initializer_list<const char*> woerter) {
    std::vector<Schritt> schritte;
    for (const char* w : woerter)
        schritte.push_back({std::string(w) == "#r", std::string(w) == "#r" ? "" : w});
    return schritte;
}

// Automata chosen for what they test, besides the random ones.
std::vector<FpcFall> besondereFaelle() {
    std::vector<FpcFall> faelle;
    {
        // The first of two entries for "a" has no output: the runner answers with none.
        FpcFall f{"mVerdeckt", {}, "TVerdeckt", eingaben({"a", "#r", "b", "a", "a"})};
        f.plan.zustaende = {"q0", "q1", "q2"};
        f.plan.start = "q0";
        f.plan.kanten = {
            {"q0", "q1", "a", ""}, {"q0", "q2", "a", "x"}, {"q0", "q2", "b", "y"}, {"q2", "q0", "a", "z"}};
        faelle.push_back(f);
    }
    {
        // Identifiers of the unit at their longest (unit, class and state), names that begin
        // with a digit or are "_", and the error state next to a state of the user's named F.
        const std::string lang(99, 'a');
        FpcFall f{"mGrenzen" + std::string(92, 'x'),
                  {},
                  "T" + std::string(99, 'c'),
                  eingaben({"a", "b", "c", "a", "#r", "c", "x"})};
        f.plan.zustaende = {lang, "1q", "_", "F"};
        f.plan.start = lang;
        f.plan.fehlerZustand = true;
        f.plan.kanten = {
            {lang, "1q", "a", "1"}, {"1q", "_", "b", "2"}, {"_", "F", "c", "3"}, {"F", lang, "a", "4"}};
        faelle.push_back(f);
    }
    {
        // The longest state names of the parameter text, and a class named like its constructor.
        const std::string lang(117, 'b');
        FpcFall f{"mLang", {}, "init", eingaben({"a", "a", "b", "a"})};
        f.plan.zustaende = {lang, "q"};
        f.plan.start = "q";
        f.plan.kanten = {{"q", lang, "a", "1"}, {lang, "q", "a", "2"}};
        f.alsKlasse = false;
        faelle.push_back(f);
        f.name = "mInit";
        f.plan.zustaende = {"p", "q"};
        f.plan.start = "q";
        f.plan.kanten = {{"q", "p", "a", "1"}, {"p", "q", "a", "2"}};
        f.alsKlasse = true;
        f.alsParameter = false;
        faelle.push_back(f);
    }
    {
        // "Boolean" names no type that this unit uses: a DEA without error state.
        FpcFall f{"mOhneBoolean", {}, "Boolean", eingaben({"a", "a", "b"})};
        f.plan.zustaende = {"q0"};
        f.plan.start = "q0";
        f.plan.kanten = {{"q0", "q0", "a", "o"}};
        faelle.push_back(f);
    }
    {
        // As many states as the set of accepting states can hold, the error state included.
        FpcFall f{"mVoll", {}, "TVoll", eingaben({"a", "a", "b", "#r", "a", "c"})};
        f.plan.typ = TZantoEngine::typEDEA;
        for (int i = 0; i < 255; ++i)
            f.plan.zustaende.push_back(std::string("q").append(std::to_string(i)));
        f.plan.start = "q0";
        f.plan.fehlerZustand = true;
        f.plan.akzeptierte = {"q1", "q254"};
        f.plan.kanten = {{"q0", "q1", "a", ""}, {"q1", "q254", "a", ""}, {"q254", "q0", "b", ""}};
        faelle.push_back(f);
    }
    return faelle;
}

std::vector<FpcFall> alleFaelle() {
    std::vector<FpcFall> faelle = besondereFaelle();
    for (unsigned saat = 1; saat <= 10; ++saat) {
        faelle.push_back(zufallsFall(saat, TZantoEngine::typDEA));
        faelle.push_back(zufallsFall(100 + saat, TZantoEngine::typEDEA));
    }
    return faelle;
}

// What a program did: whether it started, its exit code (-1 after a crash) and its output.
struct ProzessErgebnis {
    bool gestartet = false;
    int code = -1;
    std::string ausgabe;
};

// Runs a program to its end, however long it takes.
ProzessErgebnis fuehreAus(const QString& programm, const QStringList& argumente, const QString& ordner) {
    QProcess prozess;
    prozess.setWorkingDirectory(ordner);
    prozess.setProcessChannelMode(QProcess::MergedChannels);
    prozess.start(programm, argumente);
    ProzessErgebnis ergebnis;
    ergebnis.gestartet = prozess.waitForStarted(-1);
    if (!ergebnis.gestartet)
        return ergebnis;
    prozess.waitForFinished(-1);
    ergebnis.code = prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1;
    ergebnis.ausgabe = prozess.readAll().toStdString();
    return ergebnis;
}

// The runs of one program, by case name, from its output blocks "== name".
std::map<std::string, std::string> teileAusgabe(const std::string& ausgabe) {
    std::map<std::string, std::string> teile;
    std::string* aktuell = nullptr;
    std::size_t anfang = 0;
    while (anfang < ausgabe.size()) {
        std::size_t ende = ausgabe.find('\n', anfang);
        if (ende == std::string::npos)
            ende = ausgabe.size();
        const std::string zeile = ausgabe.substr(anfang, ende - anfang);
        if (zeile.rfind("== ", 0) == 0)
            aktuell = &teile[zeile.substr(3)];
        else if (aktuell != nullptr)
            *aktuell += zeile + "\n";
        anfang = ende + 1;
    }
    return teile;
}

std::string wahrheit(bool wert) {
    return wert ? "TRUE" : "FALSE";
}

class FpcExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        for (const char* unit : {"mTDEA.pas", "mTZustand.pas", "mTEingabePaar.pas"})
            ASSERT_TRUE(QFile::copy(QString(ZANTO_SOURCE_DIR) + "/data/" + unit, ordner.filePath(unit)))
                << unit;
    }

    std::string pfad(const std::string& name) const {
        return qStringZuPfad(ordner.filePath(QString::fromStdString(name)));
    }

    // The input file of a case: one line per step, "r" for a reset, "e" and the input otherwise.
    void schreibeSchritte(const FpcFall& fall) {
        std::string text;
        for (const Schritt& s : fall.schritte)
            text += s.zuruecksetzen ? "r\n" : "e" + s.eingabe + "\n";
        schreibeDatei(pfad(fall.name + ".ein"), text);
    }

    // Our own runner on the document: per step the output (after an input), the state's text
    // as `zustandsText` names it, and the acceptance, each on a line of its own as asked.
    template <typename ZustandsText>
    static std::string erwarteterLauf(ExportArbeitsplatz& a, const FpcFall& fall, bool mitAusgabe,
                                      bool mitAkzeptanz, ZustandsText zustandsText) {
        a.engine->wechsleModus();
        EXPECT_FALSE(a.engine->wirdBearbeitet()) << fall.name << ": " << a.meldungen.letzte();
        std::string lauf;
        for (const Schritt& s : fall.schritte) {
            if (s.zuruecksetzen) {
                a.engine->setzeZurueck();
            } else {
                a.engine->verarbeiteSymbol(s.eingabe);
                if (mitAusgabe)
                    lauf += a.engine->gibAusgaben().back() + "\n";
            }
            TDEA* automat = a.engine->gibAutomat();
            TZustand* z = automat->gibAktuellenZustand();
            const bool imFehler =
                a.engine->gibFehlerZustand() != nullptr && a.engine->gibFehlerZustand()->gibZustand() == z;
            lauf += zustandsText(z, imFehler) + "\n";
            if (mitAkzeptanz)
                lauf += wahrheit(automat->istInAkzeptiertemZustand()) + "\n";
        }
        return lauf;
    }

    // Compiles a program of this folder and runs it; its runs by case name. The delivered units
    // must compile without a warning or note of their own.
    std::map<std::string, std::string> uebersetzeUndStarte(const std::string& programm) {
        ProzessErgebnis fpc = fuehreAus(
            "fpc", {"-Mdelphi", "-O-", "-vwn", QString::fromStdString(programm + ".pas")}, ordner.path());
        if (!fpc.gestartet) {
            ADD_FAILURE() << "Free Pascal (fpc) cannot be started; scripts/setup installs it";
            return {};
        }
        if (fpc.code != 0) {
            ADD_FAILURE() << "fpc failed on " << programm << ":\n" << fpc.ausgabe;
            return {};
        }
        EXPECT_FALSE(std::regex_search(fpc.ausgabe, std::regex("(^|\n)mT(DEA|Zustand|EingabePaar)\\.pas\\(")))
            << fpc.ausgabe;
        ProzessErgebnis lauf =
            fuehreAus(ordner.filePath(QString::fromStdString(programm)), {}, ordner.path());
        EXPECT_TRUE(lauf.gestartet && lauf.code == 0) << programm << " failed:\n" << lauf.ausgabe;
        return teileAusgabe(lauf.ausgabe);
    }

    static void vergleiche(const std::map<std::string, std::string>& erwartet,
                           const std::map<std::string, std::string>& erhalten) {
        for (const auto& [name, lauf] : erwartet) {
            auto it = erhalten.find(name);
            if (it == erhalten.end()) {
                ADD_FAILURE() << name << ": no run";
                continue;
            }
            EXPECT_EQ(it->second, lauf) << name;
        }
    }

    QTemporaryDir ordner;
};

// The body of a run in both programs: read the steps, feed them, print what is asked.
std::string laufSchleife(const std::string& datei, const std::string& zuruecksetzen,
                         const std::string& schritt, const std::vector<std::string>& ausgaben) {
    std::string text = "  Assign(f, '" + datei +
                       "');\r\n  Reset(f);\r\n  while not Eof(f) do\r\n  begin\r\n"
                       "    ReadLn(f, zeile);\r\n    if zeile = 'r' then\r\n      " +
                       zuruecksetzen + "\r\n    else\r\n      " + schritt + "\r\n";
    for (const std::string& a : ausgaben)
        text += "    WriteLn(" + a + ");\r\n";
    return text + "  end;\r\n  Close(f);\r\n";
}

TEST_F(FpcExportTest, KlassenExportVerhaeltSichWieDerAutomat) {
    std::map<std::string, std::string> erwartet;
    std::string uses, prozeduren, aufrufe;
    for (const FpcFall& fall : alleFaelle()) {
        if (!fall.alsKlasse)
            continue;
        ExportArbeitsplatz a(fall.plan.zustaende.size());
        a.baue(fall.plan);
        a.namensAntworten = {fall.klassenName};
        ASSERT_TRUE(a.engine->exportiereKlasse(pfad(fall.name + ".pas")))
            << fall.name << ": " << a.meldungen.letzte();
        schreibeSchritte(fall);

        // The error state's identifier, as the unit declares it.
        std::smatch m;
        const std::string unit = leseDatei(pfad(fall.name + ".pas"));
        const bool fehler =
            std::regex_search(unit, m, std::regex("\r\n  fehlerZustand := (zFehler[0-9]*);\r\n"));
        ASSERT_EQ(fehler, fall.plan.fehlerZustand) << fall.name;
        const std::string fehlerName = fehler ? m[1].str() : "";

        const bool dea = fall.plan.typ == TZantoEngine::typDEA;
        erwartet[fall.name] = erwarteterLauf(a, fall, dea, !dea, [&](const TZustand* z, bool imFehler) {
            return imFehler ? fehlerName : "z" + z->gibName();
        });

        const std::string klasse = fall.name + "." + fall.klassenName;
        uses += (uses.empty() ? "  " : ",\r\n  ") + fall.name;
        std::vector<std::string> ausgaben = {"a.gibZustandstext"};
        if (!dea)
            ausgaben.push_back("a.istInAkzeptiertemZustand");
        prozeduren += "procedure lauf" + fall.name + ";\r\nvar\r\n  a: " + klasse +
                      ";\r\n  f: Text;\r\n"
                      "  zeile: string;\r\nbegin\r\n  a := " +
                      klasse + ".init;\r\n" +
                      laufSchleife(fall.name + ".ein", "a.setzeZurueck",
                                   dea ? "WriteLn(a.verarbeiteEingabe(Copy(zeile, 2, MaxInt)));"
                                       : "a.verarbeiteEingabe(Copy(zeile, 2, MaxInt));",
                                   ausgaben) +
                      "  a.gibFrei;\r\nend;\r\n\r\n";
        aufrufe += "  WriteLn('== " + fall.name + "');\r\n  lauf" + fall.name + ";\r\n";
    }
    schreibeDatei(pfad("klassen.pas"), "program klassen;\r\n\r\nuses\r\n" + uses + ";\r\n\r\n" + prozeduren +
                                           "begin\r\n" + aufrufe + "end.\r\n");
    vergleiche(erwartet, uebersetzeUndStarte("klassen"));
}

TEST_F(FpcExportTest, ParameterExportVerhaeltSichWieDerAutomat) {
    std::map<std::string, std::string> erwartet;
    std::string prozeduren, aufrufe;
    for (const FpcFall& fall : alleFaelle()) {
        if (!fall.alsParameter)
            continue;
        ExportArbeitsplatz a(fall.plan.zustaende.size());
        a.baue(fall.plan);
        ASSERT_TRUE(a.engine->exportiereParameter(pfad(fall.name + ".txt")))
            << fall.name << ": " << a.meldungen.letzte();
        schreibeSchritte(fall);
        erwartet[fall.name] =
            erwarteterLauf(a, fall, true, true, [](const TZustand* z, bool) { return z->gibName(); });

        // The field goes into the variables of a procedure of the program, and the exported
        // procedure is nested in it, text unchanged.
        const std::vector<std::string> zeilen = zeilenVon(leseDatei(pfad(fall.name + ".txt")));
        ASSERT_GE(zeilen.size(), 7u);
        ASSERT_EQ(zeilen[0], "  private");
        const std::string v = fall.plan.typ == TZantoEngine::typDEA ? "hatDEA" : "hatEDEA";
        std::string eingebettet;
        for (std::size_t i = 6; i < zeilen.size(); ++i)
            eingebettet += zeilen[i] + "\r\n";
        prozeduren += "procedure lauf" + fall.name + ";\r\nvar\r\n" + zeilen[1] + "\r\n\r\n" + eingebettet +
                      "\r\nvar\r\n  f: Text;\r\n  zeile: string;\r\nbegin\r\n  erzeugeAutomaten;\r\n" +
                      laufSchleife(fall.name + ".ein", v + ".setzeZurueck",
                                   "WriteLn(" + v + ".verarbeiteEingabe(Copy(zeile, 2, MaxInt)));",
                                   {v + ".gibAktuellenZustand.gibName", v + ".istInAkzeptiertemZustand"}) +
                      "end;\r\n\r\n";
        aufrufe += "  WriteLn('== " + fall.name + "');\r\n  lauf" + fall.name + ";\r\n";
    }
    schreibeDatei(pfad("parameter.pas"),
                  "program parameter;\r\n\r\nuses\r\n  mTEingabePaar, mTZustand, mTDEA;\r\n\r\n" +
                      prozeduren + "begin\r\n" + aufrufe + "end.\r\n");
    vergleiche(erwartet, uebersetzeUndStarte("parameter"));
}

} // namespace
