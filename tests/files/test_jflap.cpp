// JFLAP files: what is written runs as the document ran, what JFLAP writes is read, and what the
// program cannot hold is refused with its reason.
#include "test_datei_hilfen.h"

#include "algorithms/mTLaufAutomat.h"
#include "automaton/mTZustand.h"
#include "diagram/mAutomatenTabellen.h"
#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"
#include "mDateigroessenGrenze.h"
#include "platform/mEZantoFehler.h"
#include "platform/mTextHilfen.h"

#include <QDir>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace eadatei;

// Every word over the alphabet up to the given length, shortest first.
std::vector<std::vector<std::string>> alleWoerter(const std::vector<std::string>& alphabet, std::size_t laenge) {
    std::vector<std::vector<std::string>> woerter{{}};
    std::size_t anfang = 0;
    for (std::size_t l = 1; l <= laenge && !alphabet.empty(); ++l) {
        const std::size_t ende = woerter.size();
        for (std::size_t i = anfang; i < ende; ++i)
            for (const std::string& a : alphabet) {
                std::vector<std::string> wort = woerter[i];
                wort.push_back(a);
                woerter.push_back(std::move(wort));
            }
        anfang = ende;
    }
    return woerter;
}

// Outputs, final state and acceptance of a run, as one text.
std::string lauf(TLaufAutomat& automat, const std::vector<std::string>& wort) {
    const TLaufErgebnis e = automat.lauf(wort);
    std::string text;
    for (const std::string& a : e.ausgaben)
        text += "[" + a + "]";
    return text + " -> " + e.endzustandsName + (e.akzeptiert ? " akzeptiert" : "");
}

std::string lauf(TZantoEngine& engine, const std::vector<std::string>& wort) {
    TLaufAutomat automat(gibTabelle(engine));
    return lauf(automat, wort);
}

// The drawn states (without the error state): acceptance, name, centre, start.
std::string beschreibeZustaende(TZantoEngine& engine) {
    std::ostringstream s;
    Liste<TBildZustand>& zustaende = engine.gibZustaende();
    for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor()) {
        const TBildZustand* bz = zustaende.gibAktuelles();
        if (bz == engine.gibFehlerZustand())
            continue;
        s << (bz->istAkzeptiert() ? 1 : 0) << " \"" << bz->gibZustand()->gibName() << "\" " << bz->gibX() << ","
          << bz->gibY() << (bz == engine.gibStartZustand() ? " start" : "") << "\n";
    }
    return s.str();
}

// A document as the editor may leave it: up to five states in a row, connections at random
// (several from one state with the same input among them: the first one wins), outputs for a
// DEA, the error state on or off.
void baueZufallsDokument(std::mt19937& zufall, TDokument& d) {
    const auto wuerfel = [&zufall](unsigned n) { return unsigned(zufall() % n); };
    const bool edea = wuerfel(2) == 0;
    d.engine.setzeTyp(edea ? TZantoEngine::typEDEA : TZantoEngine::typDEA);
    const std::vector<std::string> symbole{"a", "b", "ab", "0"};
    const std::vector<std::string> ausgaben{"", "x", "y z"};
    const unsigned n = 1 + wuerfel(5);
    std::vector<TBildZustand*> zustaende;
    for (unsigned i = 0; i < n; ++i)
        zustaende.push_back(
            d.zustand("q" + std::to_string(i), 40 + 70 * int(i), 40 + 50 * int(wuerfel(4)), wuerfel(3) == 0));
    const unsigned k = 1 + wuerfel(3);
    const unsigned m = wuerfel(2 * n + 2);
    for (unsigned j = 0; j < m; ++j) {
        TStringArray eintraege;
        for (unsigned s = 0; s < k; ++s)
            if (wuerfel(2) == 0 || (s + 1 == k && eintraege.empty()))
                eintraege.push_back({symbole[s], edea ? "" : ausgaben[wuerfel(3)]});
        d.verbindung(zustaende[wuerfel(n)], zustaende[wuerfel(n)], eintraege);
    }
    d.alsStart(zustaende[wuerfel(n)]);
    if (wuerfel(2) == 0)
        d.engine.schalteFehlerZustand(true);
}

class Jflap : public EaDatei {
protected:
    // A file of tests/files/data/jflap read into `d`.
    void ladeBeispiel(const std::string& name) {
        ASSERT_TRUE(d.engine.lade(testDatenPfad("jflap/" + name))) << d.meldungen.letzte();
        EXPECT_TRUE(d.meldungen.meldungen.empty()) << d.meldungen.letzte();
    }
    TDokument d;
};

TEST_F(Jflap, RundreiseUeberJflapBehaeltJedenLauf) {
    std::mt19937 zufall(1312);
    int mitFehlerzustand = 0;
    int mitLuecken = 0;
    for (int runde = 0; runde < 80; ++runde) {
        SCOPED_TRACE("Runde " + std::to_string(runde));
        TDokument quelle;
        baueZufallsDokument(zufall, quelle);
        ASSERT_TRUE(quelle.engine.speichere(pfad("a.ea"), false));

        // .ea -> .jff -> .ea
        TDokument a;
        ASSERT_TRUE(a.engine.lade(pfad("a.ea")));
        ASSERT_TRUE(a.engine.speichere(pfad("a.jff"), false)) << a.meldungen.letzte();
        TDokument b;
        ASSERT_TRUE(b.engine.lade(pfad("a.jff"))) << b.meldungen.letzte();
        ASSERT_TRUE(b.engine.speichere(pfad("b.ea"), false)) << b.meldungen.letzte();
        TDokument c;
        ASSERT_TRUE(c.engine.lade(pfad("b.ea")));

        EXPECT_EQ(c.engine.gibTyp(), a.engine.gibTyp());
        EXPECT_TRUE(c.engine.hatFehlerZustand());
        EXPECT_EQ(beschreibeZustaende(c.engine), beschreibeZustaende(a.engine));

        const TAutomatenTabelle tabelle = gibTabelle(a.engine);
        TLaufAutomat vorher(tabelle);
        TLaufAutomat nachher(gibTabelle(c.engine));
        for (const std::vector<std::string>& wort : alleWoerter(tabelle.alphabet, 5)) {
            const std::string erwartet = lauf(vorher, wort);
            ASSERT_EQ(lauf(nachher, wort), erwartet) << "Wort mit " << wort.size() << " Symbolen";
        }
        mitFehlerzustand += a.engine.hatFehlerZustand() ? 1 : 0;
        for (std::size_t z = 0; z < tabelle.gibAnzahl(); ++z)
            for (const std::string& eingabe : tabelle.alphabet) {
                bool da = false;
                for (const TTabellenEintrag& e : tabelle.eintraege)
                    da = da || (e.von == z && e.eingabe == eingabe);
                mitLuecken += da ? 0 : 1;
            }
    }
    // Both ways of filling the gaps were taken.
    EXPECT_GT(mitFehlerzustand, 15);
    EXPECT_GT(mitLuecken, 50);
}

TEST_F(Jflap, SchreibtEinenMealyAutomatenMitFalleWieJflap) {
    // q0 -a/x, b/-> q1, q1 -a/y-> q1; q1 accepts; error state on: q1 has no b, which goes to the
    // trap state, placed where the error state stands.
    TBildZustand* q0 = d.zustand("q0", 60, 80);
    TBildZustand* q1 = d.zustand("q1", 200, 80, true);
    d.verbindung(q0, q1, {{"a", "x"}, {"b", ""}});
    d.verbindung(q1, q1, {{"a", "y & <z>"}});
    d.alsStart(q0);
    d.engine.schalteFehlerZustand(true);
    ASSERT_TRUE(d.engine.speichere(pfad("a.jff"), false));
    EXPECT_EQ(liesDatei(pfad("a.jff")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
              "<!--Created with Zanto.-->\n"
              "<structure>\n"
              "\t<type>mealy</type>\n"
              "\t<automaton>\n"
              "\t\t<!--The list of states.-->\n"
              "\t\t<state id=\"0\" name=\"q0\">\n"
              "\t\t\t<x>60.0</x>\n"
              "\t\t\t<y>80.0</y>\n"
              "\t\t\t<initial/>\n"
              "\t\t</state>\n"
              "\t\t<state id=\"1\" name=\"q1\">\n"
              "\t\t\t<x>200.0</x>\n"
              "\t\t\t<y>80.0</y>\n"
              "\t\t\t<final/>\n"
              "\t\t</state>\n"
              "\t\t<state id=\"2\" name=\"F\">\n"
              "\t\t\t<x>377.0</x>\n"
              "\t\t\t<y>277.0</y>\n"
              "\t\t</state>\n"
              "\t\t<!--The list of transitions.-->\n"
              "\t\t<transition>\n"
              "\t\t\t<from>0</from>\n"
              "\t\t\t<to>1</to>\n"
              "\t\t\t<read>a</read>\n"
              "\t\t\t<transout>x</transout>\n"
              "\t\t</transition>\n"
              "\t\t<transition>\n"
              "\t\t\t<from>0</from>\n"
              "\t\t\t<to>1</to>\n"
              "\t\t\t<read>b</read>\n"
              "\t\t\t<transout/>\n"
              "\t\t</transition>\n"
              "\t\t<transition>\n"
              "\t\t\t<from>1</from>\n"
              "\t\t\t<to>1</to>\n"
              "\t\t\t<read>a</read>\n"
              "\t\t\t<transout>y &amp; &lt;z&gt;</transout>\n"
              "\t\t</transition>\n"
              "\t\t<transition>\n"
              "\t\t\t<from>1</from>\n"
              "\t\t\t<to>2</to>\n"
              "\t\t\t<read>b</read>\n"
              "\t\t\t<transout/>\n"
              "\t\t</transition>\n"
              "\t\t<transition>\n"
              "\t\t\t<from>2</from>\n"
              "\t\t\t<to>2</to>\n"
              "\t\t\t<read>a</read>\n"
              "\t\t\t<transout/>\n"
              "\t\t</transition>\n"
              "\t\t<transition>\n"
              "\t\t\t<from>2</from>\n"
              "\t\t\t<to>2</to>\n"
              "\t\t\t<read>b</read>\n"
              "\t\t\t<transout/>\n"
              "\t\t</transition>\n"
              "\t</automaton>\n"
              "</structure>\n");

    // Read back, the trap state gives way to the error state again.
    TDokument zurueck;
    ASSERT_TRUE(zurueck.engine.lade(pfad("a.jff"))) << zurueck.meldungen.letzte();
    EXPECT_EQ(beschreibe(zurueck.engine), beschreibe(d.engine));
}

TEST_F(Jflap, FallenzustandWeichtEinemVergebenenNamenAus) {
    // States "F" and "F1" exist: the trap state is "F2". Read back, "F" and "F1" stay (the one
    // accepts, the other leads somewhere) and the trap state goes.
    d.engine.setzeTyp(TZantoEngine::typEDEA);
    TBildZustand* f = d.zustand("F", 60, 80, true);
    TBildZustand* f1 = d.zustand("F1", 160, 80);
    d.verbindung(f, f1, {{"a", ""}}, 1);
    d.verbindung(f1, f, {{"b", ""}}, 1);
    d.alsStart(f);
    d.engine.schalteFehlerZustand(true);
    ASSERT_TRUE(d.engine.speichere(pfad("a.jff"), false));
    const std::string datei = liesDatei(pfad("a.jff"));
    EXPECT_NE(datei.find("<state id=\"2\" name=\"F2\">"), std::string::npos) << datei;

    TDokument zurueck;
    ASSERT_TRUE(zurueck.engine.lade(pfad("a.jff"))) << zurueck.meldungen.letzte();
    EXPECT_EQ(beschreibeZustaende(zurueck.engine), "1 \"F\" 60,80 start\n0 \"F1\" 160,80\n");
    EXPECT_EQ(beschreibe(zurueck.engine), beschreibe(d.engine));
    for (const auto& wort : std::vector<std::vector<std::string>>{{"a", "b"}, {"a", "a"}, {"b"}, {"a", "b", "a"}})
        EXPECT_EQ(lauf(zurueck.engine, wort), lauf(d.engine, wort));
}

TEST_F(Jflap, OhneFehlerzustandWerdenLueckenZuSchleifen) {
    d.engine.setzeTyp(TZantoEngine::typEDEA);
    TBildZustand* q0 = d.zustand("q0", 60, 80);
    TBildZustand* q1 = d.zustand("q1", 160, 80, true);
    d.verbindung(q0, q1, {{"a", ""}});
    d.verbindung(q1, q0, {{"b", ""}});
    d.alsStart(q0);
    ASSERT_TRUE(d.engine.speichere(pfad("a.jff"), false));

    TDokument zurueck;
    ASSERT_TRUE(zurueck.engine.lade(pfad("a.jff"))) << zurueck.meldungen.letzte();
    // Opposite connections lie apart, and each state has its loop for the other input.
    EXPECT_EQ(beschreibe(zurueck.engine), "typ EDEA\n"
                                          "#0 0 \"q0\" 60,80 start\n"
                                          "#1 1 \"q1\" 160,80\n"
                                          "#2 fehler 377,277\n"
                                          "v1 #0->#1: \"a\"|\"\"\n"
                                          "v1 #1->#0: \"b\"|\"\"\n"
                                          "v0 #0->#0: \"b\"|\"\"\n"
                                          "v0 #1->#1: \"a\"|\"\"\n");
    EXPECT_EQ(lauf(zurueck.engine, {"b", "a", "a"}), "[][][] -> q1 akzeptiert");
}

TEST_F(Jflap, EndungInGrossbuchstabenIstAuchJflap) {
    d.alsStart(d.zustand("q0", 60, 80));
    ASSERT_TRUE(d.engine.speichere(pfad("A.JFF"), false));
    EXPECT_EQ(liesDatei(pfad("A.JFF")).rfind("<?xml", 0), 0u);
    TDokument zurueck;
    ASSERT_TRUE(zurueck.engine.lade(pfad("A.JFF")));
    EXPECT_EQ(beschreibeZustaende(zurueck.engine), "0 \"q0\" 60,80 start\n");
}

// --- files as JFLAP writes them -----------------------------------------------------------------

TEST_F(Jflap, LiestEinenEndlichenAutomatenVonJflap) {
    ladeBeispiel("gerade_a.jff");
    EXPECT_EQ(d.engine.gibTyp(), TZantoEngine::typEDEA);
    // 250.5 goes to the even neighbour.
    EXPECT_EQ(beschreibe(d.engine), "typ EDEA\n"
                                    "#0 1 \"gerade\" 71,155 start\n"
                                    "#1 0 \"ungerade\" 250,154\n"
                                    "#2 fehler 377,277\n"
                                    "v1 #0->#1: \"a\"|\"\"\n"
                                    "v0 #0->#0: \"b\"|\"\"\n"
                                    "v1 #1->#0: \"a\"|\"\"\n"
                                    "v0 #1->#1: \"b\"|\"\"\n");
    EXPECT_EQ(lauf(d.engine, {}), " -> gerade akzeptiert");
    EXPECT_EQ(lauf(d.engine, {"a", "b", "a"}), "[][][] -> gerade akzeptiert");
    EXPECT_EQ(lauf(d.engine, {"b", "a"}), "[][] -> ungerade");
}

TEST_F(Jflap, FehlenderUebergangFuehrtInDenFehlerzustand) {
    // Names with "&" and an umlaut, a state label (ignored); "Ende & ä" has no b.
    ladeBeispiel("endet_auf_ab.jff");
    EXPECT_EQ(beschreibeZustaende(d.engine), "0 \"Anfang\" 80,100 start\n"
                                             "0 \"a gelesen\" 220,100\n"
                                             "1 \"Ende & \xE4\" 360,100\n");
    EXPECT_TRUE(d.engine.hatFehlerZustand());
    EXPECT_EQ(lauf(d.engine, {"b", "a", "b"}), "[][][] -> Ende & \xE4 akzeptiert");
    EXPECT_EQ(lauf(d.engine, {"a", "b", "a", "b"}), "[][][][] -> Ende & \xE4 akzeptiert");
    EXPECT_EQ(lauf(d.engine, {"a", "b", "b", "a", "b"}), "[][][][][] -> F");
}

TEST_F(Jflap, LiestEinenMealyAutomatenVonJflap) {
    ladeBeispiel("flanken.jff");
    EXPECT_EQ(d.engine.gibTyp(), TZantoEngine::typDEA);
    EXPECT_EQ(lauf(d.engine, {"0", "1", "1", "0", "0", "1"}), "[0][1][0][1][0][1] -> q2");
    EXPECT_EQ(lauf(d.engine, {"1", "2", "0"}), "[0][][] -> F");
}

TEST_F(Jflap, OhnePositionenLegtSieGraphvizAn) {
    // An older layout: no "automaton" element, states named after their number, no positions.
    // They are laid out as "Anordnen" does: a ring q0 -> q1 -> q2 -> q3 -> q0 from the start
    // state on the left, clear of each other and of the picture's top and left edges.
    ladeBeispiel("ohne_positionen.jff");
    EXPECT_EQ(lauf(d.engine, {"x", "x"}), "[][] -> q2 akzeptiert");
    std::vector<TBildZustand*> zustaende;
    Liste<TBildZustand>& liste = d.engine.gibZustaende();
    for (liste.zumAnfang(); !liste.istHinterEnde(); liste.vor())
        if (liste.gibAktuelles() != d.engine.gibFehlerZustand())
            zustaende.push_back(liste.gibAktuelles());
    ASSERT_EQ(zustaende.size(), 4u);
    const int r = d.engine.gibRadius();
    ASSERT_EQ(d.engine.gibStartZustand(), zustaende[0]);
    for (std::size_t i = 0; i < zustaende.size(); ++i) {
        const TBildZustand* z = zustaende[i];
        EXPECT_GE(z->gibX() - r, 40) << z->gibZustand()->gibName();
        EXPECT_GE(z->gibY() - r, 40) << z->gibZustand()->gibName();
        if (i > 0) {
            EXPECT_LT(zustaende[0]->gibX(), z->gibX()) << "the start state on the left";
        }
        for (std::size_t j = i + 1; j < zustaende.size(); ++j) {
            EXPECT_GE(std::hypot(z->gibX() - zustaende[j]->gibX(), z->gibY() - zustaende[j]->gibY()), 2.0 * r);
        }
    }
    EXPECT_EQ(zustaende[0]->gibX() - r, 40);
}

// --- what cannot be held ------------------------------------------------------------------------

std::string jflapDatei(const std::string& typ, const std::string& inhalt) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?><!--Created with JFLAP 7.1.--><structure>\n"
           "<type>" +
           typ + "</type>\n<automaton>\n" + inhalt + "</automaton>\n</structure>\n";
}

std::string zustand(const std::string& id, const std::string& name, const std::string& rest = "") {
    return "<state id=\"" + id + "\" name=\"" + name + "\"><x>10.0</x><y>20.0</y>" + rest + "</state>\n";
}

std::string uebergang(const std::string& von, const std::string& nach, const std::string& lies,
                      const std::string& rest = "") {
    return "<transition><from>" + von + "</from><to>" + nach + "</to>" + lies + rest + "</transition>\n";
}

const std::string zweiZustaende = zustand("0", "q0", "<initial/>") + zustand("1", "q1");

struct VerweigerungsFall {
    const char* name;
    std::string datei;
    std::string grund; // UTF-8
};

void PrintTo(const VerweigerungsFall& fall, std::ostream* os) {
    *os << fall.name;
}

std::string verschachtelt(int tiefe) {
    std::string text = "<structure><type>fa</type>";
    for (int i = 0; i < tiefe; ++i)
        text += "<a>";
    for (int i = 0; i < tiefe; ++i)
        text += "</a>";
    return text + "</structure>";
}

// Eleven levels of entities, each ten times the one before: 10^11 characters once expanded.
std::string entitaetenBombe() {
    std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE structure [\n<!ENTITY e0 \"hahahahahahahahahaha\">\n";
    for (int i = 1; i < 12; ++i) {
        text += "<!ENTITY e" + std::to_string(i) + " \"";
        for (int j = 0; j < 10; ++j)
            text += "&e" + std::to_string(i - 1) + ";";
        text += "\">\n";
    }
    return text + "]>\n<structure><type>fa</type><automaton>" + zustand("0", "&e11;") + "</automaton></structure>";
}

class JflapVerweigert : public EaDatei, public ::testing::WithParamInterface<VerweigerungsFall> {};

TEST_P(JflapVerweigert, MitDemGrund) {
    const VerweigerungsFall& fall = GetParam();
    TDokument d;
    TBildZustand* vorher = d.zustand("bleibt", 50, 50);
    schreibeDatei(pfad("x.jff"), fall.datei);
    EXPECT_FALSE(d.engine.lade(pfad("x.jff")));
    ASSERT_EQ(d.meldungen.meldungen.size(), 1u);
    EXPECT_EQ(d.meldungen.meldungen[0].art, TMeldungenRecorder::Art::Warnung);
    EXPECT_EQ(d.meldungen.letzte(),
              "Die JFLAP-Datei " + pfad("x.jff") + " kann nicht geöffnet werden.\r\n" + fall.grund);
    // Nothing of the document was touched.
    d.engine.gibZustaende().zumAnfang();
    EXPECT_EQ(d.engine.gibZustaende().gibAktuelles(), vorher);
    EXPECT_EQ(d.engine.gibZustaende().gibAnzahl(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, JflapVerweigert,
    ::testing::Values(
        VerweigerungsFall{"nichtDeterministischDurchDieAusgabe",
                          jflapDatei("mealy", zweiZustaende +
                                                  uebergang("0", "1", "<read>a</read>", "<transout>x</transout>") +
                                                  uebergang("0", "1", "<read>a</read>", "<transout>y</transout>")),
                          "Der Automat ist nicht deterministisch: Der Zustand \"q0\" hat zwei Übergänge mit der "
                          "Eingabe \"a\"."},
        VerweigerungsFall{"leeresWortImMealyAutomaten",
                          jflapDatei("mealy", zweiZustaende + uebergang("0", "1", "<read/>", "<transout/>")),
                          "Der Übergang von \"q0\" nach \"q1\" liest das leere Wort (Lambda); solche Übergänge gibt "
                          "es hier nicht."},
        VerweigerungsFall{"ohneRead", jflapDatei("mealy", zweiZustaende + uebergang("1", "0", "", "<transout/>")),
                          "Der Übergang von \"q1\" nach \"q0\" liest das leere Wort (Lambda); solche Übergänge gibt "
                          "es hier nicht."},
        VerweigerungsFall{"mehrereStartzustaende",
                          jflapDatei("fa", zustand("0", "q0", "<initial/>") + zustand("1", "q1") +
                                               zustand("2", "q2", "<initial/><final/>")),
                          "Sie hat mehrere Startzustände (\"q0\", \"q2\")."},
        VerweigerungsFall{"kellerautomat", jflapDatei("pda", zweiZustaende),
                          "Sie enthält einen Automaten vom Typ \"pda\"; geöffnet werden endliche Automaten (fa) und "
                          "Mealy-Automaten (mealy)."},
        VerweigerungsFall{"mooreAutomat", jflapDatei("moore", zweiZustaende),
                          "Sie enthält einen Automaten vom Typ \"moore\"; geöffnet werden endliche Automaten (fa) "
                          "und Mealy-Automaten (mealy)."},
        VerweigerungsFall{"ohneTyp", "<structure><automaton>" + zweiZustaende + "</automaton></structure>",
                          "Sie gibt keinen Automatentyp (type) an."},
        VerweigerungsFall{"zuLangerName", jflapDatei("fa", zustand("0", std::string(10001, 'q'))),
                          "Der Zustand \"" + std::string(60, 'q') +
                              "…\" kann nicht übernommen werden: Der Name darf nicht länger als 10000 Zeichen "
                              "sein."},
        VerweigerungsFall{"ausgabeMitZeilenumbruch",
                          jflapDatei("mealy", zweiZustaende + uebergang("0", "1", "<read>a</read>",
                                                                        "<transout>x&#10;y</transout>")),
                          "Der Übergang von \"q0\" nach \"q1\" kann nicht übernommen werden: Die Ausgabe darf "
                          "keinen Zeilenumbruch enthalten."},
        VerweigerungsFall{"zweiGleicheNummern", jflapDatei("fa", zustand("0", "p") + zustand("0", "q")),
                          "Zwei Zustände haben die Nummer \"0\"."},
        VerweigerungsFall{"ohneNummer", jflapDatei("fa", "<state name=\"q\"/>"),
                          "Ein Zustand hat keine Nummer (id)."},
        VerweigerungsFall{"uebergangOhneZiel", jflapDatei("fa", zweiZustaende + uebergang("0", "7", "<read>a</read>")),
                          "Ein Übergang führt von \"0\" nach \"7\", aber es gibt keinen Zustand mit dieser Nummer."},
        VerweigerungsFall{"riesigeZahl",
                          jflapDatei("fa", "<state id=\"0\" name=\"q0\"><x>1e400</x><y>0</y></state>"),
                          "Die Position des Zustands \"q0\" ist keine Zahl zwischen -1000000 und 1000000."},
        VerweigerungsFall{"zahlMitZwanzigStellen",
                          jflapDatei("fa", "<state id=\"0\" name=\"q0\"><x>0</x><y>-12345678901234567890</y></state>"),
                          "Die Position des Zustands \"q0\" ist keine Zahl zwischen -1000000 und 1000000."},
        VerweigerungsFall{"keineZahl", jflapDatei("fa", "<state id=\"0\"><x>NaN</x></state>"),
                          "Die Position des Zustands mit der Nummer \"0\" ist keine Zahl zwischen -1000000 und "
                          "1000000."},
        VerweigerungsFall{"anderesWurzelelement", "<automaton><type>fa</type></automaton>",
                          "Sie ist keine JFLAP-Datei (das äußerste Element heißt nicht \"structure\")."},
        VerweigerungsFall{"kaputtesXml", "<structure>\n<type>fa</type>\n<automaton>\n</structure>",
                          "Sie ist keine wohlgeformte XML-Datei (Fehler in Zeile 4)."},
        VerweigerungsFall{"leereDatei", "", "Sie ist keine wohlgeformte XML-Datei (Fehler in Zeile 1)."},
        VerweigerungsFall{"unbekannteEntitaet", jflapDatei("fa", zustand("0", "&boom;")),
                          "Sie ist keine wohlgeformte XML-Datei (Fehler in Zeile 4)."},
        VerweigerungsFall{"entitaetenBombe", entitaetenBombe(),
                          "Sie enthält eine Dokumenttypdefinition (DTD); solche Dateien werden nicht geöffnet."},
        VerweigerungsFall{"tiefeVerschachtelung", verschachtelt(200000), "Sie ist zu tief verschachtelt."}));

// --- what is changed on the way in ----------------------------------------------------------------

struct AenderungsFall {
    const char* name;
    std::string datei;
    std::vector<std::string> namen;   // Windows-1252, the states in file order
    std::vector<std::string> eingaben; // Windows-1252, of the connections' first entries
    std::string zeilen;                // UTF-8, the lines of the message after its first
};

void PrintTo(const AenderungsFall& fall, std::ostream* os) {
    *os << fall.name;
}

class JflapAendert : public EaDatei, public ::testing::WithParamInterface<AenderungsFall> {};

// A name used twice or one an .ea file cannot carry, and an input that could never be fed as one
// symbol, are changed so that they still show what they were; one message says what changed.
TEST_P(JflapAendert, UndSagtWas) {
    const AenderungsFall& fall = GetParam();
    TDokument d;
    schreibeDatei(pfad("x.jff"), fall.datei);
    ASSERT_TRUE(d.engine.lade(pfad("x.jff"))) << d.meldungen.letzte();
    ASSERT_EQ(d.meldungen.meldungen.size(), 1u);
    EXPECT_EQ(d.meldungen.meldungen[0].art, TMeldungenRecorder::Art::Warnung);
    EXPECT_EQ(d.meldungen.letzte(), "Die JFLAP-Datei " + pfad("x.jff") +
                                        " enthält Namen oder Eingaben, die Zanto nicht so übernehmen kann. Sie wurden "
                                        "geändert:" +
                                        fall.zeilen);
    const TAutomatenTabelle t = gibTabelle(d.engine);
    EXPECT_EQ(t.namen, fall.namen);
    std::vector<std::string> eingaben;
    for (const TTabellenEintrag& e : t.eintraege)
        eingaben.push_back(e.eingabe);
    EXPECT_EQ(eingaben, fall.eingaben);
    // What was read can be saved and read again as it stands.
    ASSERT_TRUE(d.engine.speichere(pfad("x.ea"), false));
    TDokument wieder;
    ASSERT_TRUE(wieder.engine.lade(pfad("x.ea")));
    EXPECT_EQ(gibTabelle(wieder.engine).namen, fall.namen);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, JflapAendert,
    ::testing::Values(
        AenderungsFall{"nameMitGleichheitszeichen", jflapDatei("fa", zustand("0", "a=b") + zustand("1", "a]&gt;=2")),
                       {"a_b", "a_>_2"}, {},
                       "\r\nZustand „a=b“ – jetzt „a_b“\r\nZustand „a]>=2“ – jetzt „a_>_2“"},
        AenderungsFall{"nameMitLeerzeichenAmRand", jflapDatei("fa", zustand("0", " q0 ")), {"q0"}, {},
                       "\r\nZustand „ q0 “ – jetzt „q0“"},
        AenderungsFall{"leererName", jflapDatei("fa", zustand("7", "")), {"q7"}, {}, "\r\nZustand „“ – jetzt „q7“"},
        AenderungsFall{"nameAusserhalbDerCodepage", jflapDatei("fa", zustand("0", "q\xE2\x86\x92")), {"q_"}, {},
                       "\r\nZustand „q?“ – jetzt „q_“"},
        AenderungsFall{"zweiGleicheNamen",
                       jflapDatei("fa", zustand("0", "q", "<initial/>") + zustand("1", "q") + zustand("2", "q#1") +
                                            uebergang("0", "1", "<read>a</read>")),
                       {"q", "q#1", "q#1#2"}, {"a"},
                       "\r\nZustand „q“ – jetzt „q#1“\r\nZustand „q#1“ – jetzt „q#1#2“"},
        AenderungsFall{"eingabenMitLeerzeichen",
                       jflapDatei("fa", zweiZustaende + uebergang("0", "1", "<read>. . .</read>") +
                                            uebergang("1", "0", "<read>0 </read>") +
                                            uebergang("1", "1", "<read>!l, !k</read>")),
                       {"q0", "q1"}, {"._._.", "0", "!l,_!k"},
                       "\r\nEingabe „. . .“ – jetzt „._._.“\r\nEingabe „0 “ – jetzt „0“\r\nEingabe „!l, !k“ – jetzt "
                       "„!l,_!k“"},
        AenderungsFall{"eingabeMitSemikolonOderFremdemZeichen",
                       jflapDatei("fa", zweiZustaende + uebergang("0", "1", "<read>;a</read>") +
                                            uebergang("1", "0", "<read>\xCE\xBB=</read>")),
                       {"q0", "q1"}, {"_;a", "__"},
                       "\r\nEingabe „;a“ – jetzt „_;a“\r\nEingabe „?=“ – jetzt „__“"}));

// --- files that JFLAP wrote in real use ----------------------------------------------------------

// A finite automaton or Mealy machine as JFLAP runs it, read straight from the XML: a word of
// reads is followed transition by transition, a missing one rejects it.
struct TJflapLauf {
    std::map<std::string, std::string> namen; // id -> name as JFLAP shows it
    std::string start;
    std::set<std::string> finale;
    std::map<std::pair<std::string, std::string>, std::pair<std::string, std::string>> uebergaenge; // (id, read) -> (id, out)
    std::vector<std::string> reads;
    bool deterministisch = true;
    int startZustaende = 0;

    explicit TJflapLauf(const QByteArray& xml) {
        QXmlStreamReader r(xml);
        std::string id;
        std::string von, nach, lies, aus;
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement()) {
                const auto n = r.name();
                if (n == QLatin1String("state")) {
                    id = r.attributes().value("id").toString().toStdString();
                    namen[id] = r.attributes().value("name").toString().toStdString();
                } else if (n == QLatin1String("initial")) {
                    start = id;
                    ++startZustaende;
                } else if (n == QLatin1String("final")) {
                    finale.insert(id);
                } else if (n == QLatin1String("transition")) {
                    von.clear(), nach.clear(), lies.clear(), aus.clear();
                } else if (n == QLatin1String("from")) {
                    von = r.readElementText().toStdString();
                } else if (n == QLatin1String("to")) {
                    nach = r.readElementText().toStdString();
                } else if (n == QLatin1String("read")) {
                    lies = r.readElementText().toStdString();
                } else if (n == QLatin1String("transout")) {
                    aus = r.readElementText().toStdString();
                }
            } else if (r.isEndElement() && r.name() == QLatin1String("transition")) {
                const auto [stelle, neu] = uebergaenge.try_emplace({von, lies}, nach, aus);
                if (!neu && stelle->second != std::pair{nach, aus})
                    deterministisch = false;
                if (std::find(reads.begin(), reads.end(), lies) == reads.end())
                    reads.push_back(lies);
                if (lies.empty())
                    deterministisch = false;
            }
        }
    }

    // The same automaton with its reads renamed (as this program reads them).
    void benenneUm(const std::map<std::string, std::string>& neu) {
        std::map<std::pair<std::string, std::string>, std::pair<std::string, std::string>> umbenannt;
        for (const auto& [schluessel, ziel] : uebergaenge)
            umbenannt[{schluessel.first, neu.at(schluessel.second)}] = ziel;
        uebergaenge = std::move(umbenannt);
        std::vector<std::string> neueReads;
        for (const std::string& lies : reads)
            if (std::find(neueReads.begin(), neueReads.end(), neu.at(lies)) == neueReads.end())
                neueReads.push_back(neu.at(lies));
        reads = std::move(neueReads);
    }

    // Whether a word of reads gets through (no transition missing), is accepted, and its outputs.
    struct Ergebnis {
        bool durch = true;
        bool akzeptiert = false;
        std::string ausgaben;
    };
    Ergebnis lauf(const std::vector<std::string>& wort) const {
        Ergebnis e;
        std::string zustand = start;
        for (const std::string& lies : wort) {
            const auto u = uebergaenge.find({zustand, lies});
            if (u == uebergaenge.end()) {
                e.durch = false;
                return e;
            }
            zustand = u->second.first;
            e.ausgaben += "[" + u->second.second + "]";
        }
        e.akzeptiert = finale.count(zustand) != 0;
        return e;
    }
};

// Every deterministic finite automaton and Mealy machine that JFLAP wrote opens, with one
// message exactly when a name or read had to change, and runs every word of its reads as JFLAP
// runs it.
TEST(JflapSammlung, DeterministischeDateienLaufenWieInJflap) {
    const std::string sammlung = ZANTO_JFLAP_SAMMLUNG;
    if (!QDir(QString::fromStdString(sammlung)).exists())
        GTEST_SKIP() << "no collection of JFLAP files at " << sammlung;
    const std::set<std::string> geaendert{"fa_crlf_dupnames_quiz.jff", "fa_dupnames_genildo.jff",
                                          "fa_eqnames_ronny.jff",      "fa_pipenames_ronny.jff",
                                          "fa_readspace_helen.jff",    "fa_readdots_renato.jff",
                                          "fa_multiread14_cpt411.jff"};
    int gelesen = 0;
    for (const QString& ordner : {QStringLiteral("/corpus"), QString()})
        for (const QFileInfo& info : QDir(QString::fromStdString(sammlung) + ordner)
                                         .entryInfoList({QStringLiteral("*.jff")}, QDir::Files, QDir::Name)) {
            const std::string name = info.fileName().toStdString();
            QFile f(info.filePath());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray xml = f.readAll();
            const bool art = xml.contains("<type>fa</type>") || xml.contains("<type>mealy</type>");
            TJflapLauf jflap(xml);
            if (!art || !jflap.deterministisch || jflap.startZustaende != 1)
                continue;
            SCOPED_TRACE(name);
            ++gelesen;
            TDokument d;
            ASSERT_TRUE(d.engine.lade(info.filePath().toStdString())) << d.meldungen.letzte();
            EXPECT_EQ(d.meldungen.meldungen.size(), geaendert.count(name)) << d.meldungen.letzte();

            // The reads as this program reads them: as in the file, or changed as the message says;
            // JFLAP's runs are compared on the file so changed.
            std::map<std::string, std::string> eingabeVon;
            for (const std::string& lies : jflap.reads)
                eingabeVon[lies] = nachWindows1252(QString::fromStdString(lies));
            for (const auto& m : d.meldungen.meldungen) {
                const QStringList zeilen = ausWindows1252(m.text).split(QStringLiteral("\r\n"));
                for (const QString& zeile : zeilen) {
                    static const QRegularExpression aenderung(QStringLiteral("^Eingabe „(.*)“ – jetzt „(.*)“$"));
                    const QRegularExpressionMatch treffer = aenderung.match(zeile);
                    if (treffer.hasMatch())
                        eingabeVon[treffer.captured(1).toStdString()] = nachWindows1252(treffer.captured(2));
                }
            }
            jflap.benenneUm(eingabeVon);
            const TAutomatenTabelle tabelle = gibTabelle(d.engine);
            ASSERT_TRUE(tabelle.fehlerZustand);
            TLaufAutomat zanto(tabelle);
            std::size_t laenge = 0;
            for (std::size_t woerter = 1; laenge < 6 && woerter * jflap.reads.size() <= 5000; ++laenge)
                woerter *= jflap.reads.size();
            for (const std::vector<std::string>& wort : alleWoerter(jflap.reads, laenge)) {
                const TJflapLauf::Ergebnis soll = jflap.lauf(wort);
                const TLaufErgebnis e = zanto.lauf(wort);
                // A missing transition leads into the error state, which JFLAP's rejection is.
                ASSERT_EQ(e.endzustand != tabelle.gibAnzahl(), soll.durch);
                ASSERT_EQ(e.akzeptiert, soll.akzeptiert);
                if (soll.durch) {
                    std::string zantoAusgaben;
                    for (const std::string& a : e.ausgaben)
                        zantoAusgaben += "[" + a + "]";
                    ASSERT_EQ(zantoAusgaben, nachWindows1252(QString::fromStdString(soll.ausgaben)));
                }
            }
        }
    // 26 in the corpus, the rest beside it.
    EXPECT_GE(gelesen, 26);
}

// --- what cannot be written ---------------------------------------------------------------------

struct SchreibFall {
    const char* name;
    std::uint8_t typ;
    std::string zustand2; // Windows-1252
    TVerbindungsDaten eintrag;
    std::string grund; // UTF-8
};

void PrintTo(const SchreibFall& fall, std::ostream* os) {
    *os << fall.name;
}

class JflapSchreibtNicht : public EaDatei, public ::testing::WithParamInterface<SchreibFall> {};

TEST_P(JflapSchreibtNicht, WasNichtZurueckkaeme) {
    const SchreibFall& fall = GetParam();
    TDokument d;
    d.engine.setzeTyp(fall.typ);
    TBildZustand* q0 = d.zustand("q0", 60, 80);
    TBildZustand* q1 = d.zustand(fall.zustand2, 160, 80);
    d.verbindung(q0, q1, {fall.eintrag});
    d.alsStart(q0);
    schreibeDatei(pfad("x.jff"), "alt");
    EXPECT_FALSE(d.engine.speichere(pfad("x.jff"), false));
    EXPECT_EQ(d.meldungen.letzte(), fall.grund + "\r\nDer Automat wurde nicht gespeichert.");
    EXPECT_EQ(liesDatei(pfad("x.jff")), "alt");
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, JflapSchreibtNicht,
    ::testing::Values(
        SchreibFall{"leereEingabe", TZantoEngine::typDEA, "q1", {"", "x"},
                    "Die Verbindung von \"q0\" nach \"q1\":\r\nDie leere Eingabe liest JFLAP als leeres Wort "
                    "(Lambda)."},
        SchreibFall{"ausgabeEinesEdea", TZantoEngine::typEDEA, "q1", {"a", "x"},
                    "Die Verbindung von \"q0\" nach \"q1\":\r\nEin endlicher Automat in JFLAP hat keine Ausgaben, "
                    "die Ausgabe \"x\" ginge verloren."},
        SchreibFall{"steuerzeichenImNamen", TZantoEngine::typDEA, "q\x01", {"a", "x"},
                    "Der Zustand \"q\x01\":\r\nEr enthält ein Steuerzeichen, das eine JFLAP-Datei nicht "
                    "aufnehmen kann."},
        SchreibFall{"steuerzeichenInDerAusgabe", TZantoEngine::typDEA, "q1", {"a", "x\x1Fy"},
                    "Die Verbindung von \"q0\" nach \"q1\":\r\nEr enthält ein Steuerzeichen, das eine "
                    "JFLAP-Datei nicht aufnehmen kann."},
        SchreibFall{"zweiGleicheNamen", TZantoEngine::typDEA, "q0", {"a", "x"},
                    "Der Zustand \"q0\":\r\nEin anderer Zustand heißt genauso."}));

TEST_F(Jflap, UeberschreibtNurNachJa) {
    d.alsStart(d.zustand("q0", 60, 80));
    schreibeDatei(pfad("x.jff"), "alt");
    d.meldungen.antworte(TMeldungen::Antwort::Nein);
    EXPECT_FALSE(d.engine.speichere(pfad("x.jff"), true));
    EXPECT_EQ(liesDatei(pfad("x.jff")), "alt");
    EXPECT_EQ(d.meldungen.letzte(), "Warnung! Die ausgewählte Datei exisitiert bereits.\r\nSoll sie überschrieben "
                                    "werden?");
    d.meldungen.antworte(TMeldungen::Antwort::Ja);
    EXPECT_TRUE(d.engine.speichere(pfad("x.jff"), true));
    EXPECT_NE(liesDatei(pfad("x.jff")), "alt");
}

TEST_F(Jflap, EinAbgebrochenesSchreibenLaesstDieAlteDatei) {
    TBildZustand* q0 = d.zustand("q0", 60, 80);
    for (int i = 0; i < 200; ++i)
        d.verbindung(q0, q0, {{"eingabe" + std::to_string(i), "ausgabe"}});
    d.alsStart(q0);
    const std::string alt(100, 'a');
    schreibeDatei(pfad("x.jff"), alt);
    {
        TDateigroessenGrenze grenze(4096);
        ASSERT_TRUE(grenze.gesetzt);
        EXPECT_THROW(d.engine.speichere(pfad("x.jff"), false), EZantoFehler);
    }
    EXPECT_EQ(liesDatei(pfad("x.jff")), alt);
}

TEST_F(Jflap, FehlendeDateiWieBeiEa) {
    EXPECT_FALSE(d.engine.lade(pfad("fehlt.jff")));
    EXPECT_EQ(d.meldungen.letzte(), "Die ausgewählte Datei exisitiert nicht!");
}

} // namespace
