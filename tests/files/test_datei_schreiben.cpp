// Writing .ea files: the exact bytes, the overwrite question, and saves that cannot be done
// and must leave the previous file as it was.
#include "test_datei_hilfen.h"

#include "diagram/mTBildZustand.h"
#include "platform/mEZantoFehler.h"
#include "platform/mTextHilfen.h"

#include <QDir>

#include <csignal>
#include <string>
#include <sys/resource.h>

namespace {

using namespace eadatei;

const std::string version2 = liesDatei(testDatenPfad("beispiel_version2.ea"));

// The document of beispiel_version2.ea, built without reading a file.
void baueBeispiel(TDokument& dok) {
    dok.engine.setzeTyp(TZantoEngine::typDEA);
    TBildZustand* q0 = dok.zustand("q0", 60, 80);
    TBildZustand* q1 = dok.zustand("q1", 200, 80, true);
    dok.engine.schalteFehlerZustand(true);
    dok.verbindung(q0, q1, {{"a", "x"}, {"b", ""}});
    dok.verbindung(q1, q1, {{"a", "y"}});
    dok.alsStart(q0);
}

std::vector<std::string> eintraegeIn(const QString& ordner) {
    std::vector<std::string> namen;
    for (const QString& n : QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        namen.push_back(n.toStdString());
    return namen;
}

const char* const ueberschreibenFrage =
    "Warnung! Die ausgewählte Datei exisitiert bereits.\r\nSoll sie überschrieben werden?";

TEST(EaBeispielDaten, istAusDenTestdatenLesbar) {
    ASSERT_FALSE(version2.empty());
    EXPECT_NE(version2.find("[Zust\xE4nde]\r\n"), std::string::npos);
    EXPECT_NE(version2.find("[0q0\xBAq1]\r\n"), std::string::npos);
}

TEST_F(EaDatei, gebautesBeispielGibtGenauDieBytes) {
    TDokument dok;
    baueBeispiel(dok);
    const std::string vorher = beschreibe(dok.engine);
    ASSERT_TRUE(dok.engine.speichere(pfad("neu.ea"), true));
    EXPECT_EQ(liesDatei(pfad("neu.ea")), version2);
    EXPECT_EQ(beschreibe(dok.engine), vorher);
    EXPECT_TRUE(dok.meldungen.meldungen.empty());
}

TEST_F(EaDatei, gelesenesBeispielGibtGenauDieBytes) {
    TDokument dok;
    ASSERT_TRUE(dok.engine.lade(testDatenPfad("beispiel_version2.ea")));
    ASSERT_TRUE(dok.engine.speichere(pfad("neu.ea"), false));
    EXPECT_EQ(liesDatei(pfad("neu.ea")), version2);
}

TEST_F(EaDatei, altesFormatWirdAlsVersion2Geschrieben) {
    TDokument dok;
    ASSERT_TRUE(dok.engine.lade(testDatenPfad("beispiel_alt.ea")));
    ASSERT_TRUE(dok.engine.speichere(pfad("neu.ea"), false));
    EXPECT_EQ(liesDatei(pfad("neu.ea")),
              "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=EDEA\r\nStartzustand=q0\r\n"
              "[Zust\xE4nde]\r\n0,q0=60,80\r\n1,q1=200,80\r\n[0q0\xBAq1]\r\na=\r\nb=\r\n");
}

// The older layout may list one pair twice; both connections go into the one section the
// file has for them, each input once, so that the saved file reads back to itself.
TEST_F(EaDatei, doppeltesPaarDesAltenFormatsTeiltSichEineSektion) {
    schreibeDatei(pfad("alt.ea"), "[Zust\xE4nde]\r\na=1,1\r\nb=2,2\r\n[Verbindungen]\r\na,b=0,x\xBAy\xBA\r\n"
                                  "b,a=0,x\xBA\r\na,b=0,y\xBAz\xBA\r\n");
    TDokument dok;
    ASSERT_TRUE(dok.engine.lade(pfad("alt.ea")));
    ASSERT_EQ(dok.engine.gibVerbindungenListe().gibAnzahl(), 3);
    ASSERT_TRUE(dok.engine.speichere(pfad("neu.ea"), false));
    const std::string erwartet =
        "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=EDEA\r\n[Zust\xE4nde]\r\n0,a=1,1\r\n"
        "0,b=2,2\r\n[0a\xBA"
        "b]\r\nx=\r\ny=\r\nz=\r\n[0b\xBA"
        "a]\r\nx=\r\n";
    EXPECT_EQ(liesDatei(pfad("neu.ea")), erwartet);

    TDokument wieder;
    ASSERT_TRUE(wieder.engine.lade(pfad("neu.ea")));
    ASSERT_TRUE(wieder.engine.speichere(pfad("nochmal.ea"), false));
    EXPECT_EQ(liesDatei(pfad("nochmal.ea")), erwartet);
}

// A file names states by name: connections of two states of one name go into one section, each
// input once with the first entry for it, as for a pair listed twice; connections that differ
// only in their versatz stay apart.
TEST_F(EaDatei, zustaendeGleichenNamensTeilenSichIhreSektionen) {
    TDokument dok;
    TBildZustand* a1 = dok.zustand("a", 60, 80);
    TBildZustand* p = dok.zustand("p", 200, 80);
    TBildZustand* a2 = dok.zustand("a", 120, 160);
    dok.verbindung(a1, p, {{"x", "1"}, {"y", "2"}});
    dok.verbindung(p, a1, {{"r", ""}}, 1);
    dok.verbindung(a2, p, {{"y", "3"}, {"z", "4"}});
    dok.verbindung(p, a2, {{"s", ""}}, 1);
    dok.verbindung(p, a2, {{"t", ""}});
    ASSERT_TRUE(dok.engine.speichere(pfad("neu.ea"), false)) << dok.meldungen.letzte();
    EXPECT_EQ(liesDatei(pfad("neu.ea")),
              "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=DEA\r\n[Zust\xE4nde]\r\n0,a=60,80\r\n0,p=200,80\r\n"
              "0,a=120,160\r\n[0a\xBAp]\r\nx=1\r\ny=2\r\nz=4\r\n[1p\xBA"
              "a]\r\nr=\r\ns=\r\n[0p\xBA"
              "a]\r\nt=\r\n");
    EXPECT_EQ(dok.engine.gibDateiInhalt(), liesDatei(pfad("neu.ea")));
}

// The same among many states and connections, where equal names or ends are looked for
// otherwise than among a few: a second state of the first one's name, or a second connection
// between the same two states, anywhere in the document, still shares the first one's section.
TEST_F(EaDatei, gleicheNamenUndEndenWerdenAuchUnterVielenGefunden) {
    for (const int n : {40, 300, 5000}) {
        for (const bool gleicherName : {true, false}) {
            SCOPED_TRACE(testing::Message() << n << (gleicherName ? " states, a name twice" : " states, a pair twice"));
            TDokument dok;
            std::vector<TBildZustand*> z;
            std::string erwartet = "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=DEA\r\n[Zust\xE4nde]\r\n";
            std::string sektionen;
            for (int i = 0; i < n; ++i) {
                const std::string name = std::string("s").append(std::to_string(gleicherName && i == n - 1 ? 0 : i));
                z.push_back(dok.zustand(name, 40, 40));
                erwartet.append("0,").append(name).append("=40,40\r\n");
            }
            for (int i = 0; i < n; ++i) {
                dok.verbindung(z[std::size_t(i)], z[std::size_t(i)], {{"a", std::to_string(i)}});
                if (!gleicherName || i < n - 1)
                    sektionen.append("[0s").append(std::to_string(i)).append("\xBAs").append(std::to_string(i))
                        .append("]\r\na=").append(std::to_string(i)).append("\r\n");
            }
            if (!gleicherName) {
                // Between the second state and the one after it, a second time, with one input more.
                dok.verbindung(z[1], z[2], {{"b", "x"}});
                dok.verbindung(z[1], z[2], {{"b", "y"}, {"c", "z"}});
                sektionen.append("[0s1\xBAs2]\r\nb=x\r\nc=z\r\n");
            }
            ASSERT_TRUE(dok.engine.speichere(pfad("viele.ea"), false)) << dok.meldungen.letzte();
            EXPECT_EQ(liesDatei(pfad("viele.ea")), erwartet + sektionen);
        }
    }
}

TEST_F(EaDatei, texteJederLaengeStehenGenauSoInDerDatei) {
    // Names, inputs and outputs of every length up to 40 bytes, each next to texts of other
    // lengths: every text is written whole and nothing of it reaches into what follows.
    constexpr std::size_t laengen = 40;
    const auto name = [](std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i)
            s += char('a' + (n + i) % 26);
        return s;
    };
    TDokument dok;
    std::vector<TBildZustand*> z;
    std::string erwartet = "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=DEA\r\n[Zust\xE4nde]\r\n";
    for (std::size_t n = 1; n <= laengen; ++n) {
        z.push_back(dok.zustand(name(n), int(n), 7, n % 3 == 0));
        erwartet.append(n % 3 == 0 ? "1," : "0,").append(name(n)).append("=").append(std::to_string(n)).append(",7\r\n");
    }
    for (std::size_t n = 1; n <= laengen; ++n) {
        const std::string eingabe(n, char('A' + n % 26));
        const std::string ausgabe(laengen - n, char('0' + n % 10));
        dok.verbindung(z[n - 1], z[laengen - n], {{eingabe, ausgabe}, {"e" + std::to_string(n), ""}});
        erwartet.append("[0").append(name(n)).append("\xBA").append(name(laengen + 1 - n)).append("]\r\n");
        erwartet.append(eingabe).append("=").append(ausgabe).append("\r\ne").append(std::to_string(n)).append("=\r\n");
    }
    ASSERT_TRUE(dok.engine.speichere(pfad("laengen.ea"), false)) << dok.meldungen.letzte();
    EXPECT_EQ(liesDatei(pfad("laengen.ea")), erwartet);
    EXPECT_EQ(dok.engine.gibDateiInhalt(), erwartet);
}

// --- the overwrite question ----------------------------------------------------------------------

TEST_F(EaDatei, abgelehntesUeberschreibenSchreibtNichts) {
    schreibeDatei(pfad("alt.ea"), "ALT\r\n");
    TDokument dok;
    baueBeispiel(dok);
    dok.meldungen.antworte(TMeldungen::Antwort::Nein);
    EXPECT_FALSE(dok.engine.speichere(pfad("alt.ea"), true));
    ASSERT_EQ(dok.meldungen.meldungen.size(), 1u);
    EXPECT_EQ(dok.meldungen.meldungen[0].art, TMeldungenRecorder::Art::FrageJaNein);
    EXPECT_EQ(dok.meldungen.letzte(), ueberschreibenFrage);
    EXPECT_EQ(liesDatei(pfad("alt.ea")), "ALT\r\n");
    EXPECT_EQ(eintraegeIn(ordner.path()), std::vector<std::string>{"alt.ea"});
}

struct UeberschreibenFall {
    const char* name;
    bool fragen;
    bool dateiDa;
    bool frageErwartet;
};

void PrintTo(const UeberschreibenFall& fall, std::ostream* os) {
    *os << fall.name;
}

class EaUeberschreiben : public EaDatei, public ::testing::WithParamInterface<UeberschreibenFall> {};

// An older file with keys and sections of its own: none of them may survive.
TEST_P(EaUeberschreiben, ergibtGenauDieNeueDatei) {
    const UeberschreibenFall& fall = GetParam();
    if (fall.dateiDa)
        schreibeDatei(pfad("a.ea"),
                      "[Extra]\r\nk=v\r\n[main]\r\ntyp=EDEA\r\nalt=1\r\n[Version]\r\nVersion=2.0\r\n");
    TDokument dok;
    baueBeispiel(dok);
    if (fall.frageErwartet)
        dok.meldungen.antworte(TMeldungen::Antwort::Ja);
    EXPECT_TRUE(dok.engine.speichere(pfad("a.ea"), fall.fragen));
    EXPECT_EQ(liesDatei(pfad("a.ea")), version2);
    EXPECT_EQ(dok.meldungen.meldungen.size(), fall.frageErwartet ? 1u : 0u);
    if (fall.frageErwartet) {
        EXPECT_EQ(dok.meldungen.letzte(), ueberschreibenFrage);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, EaUeberschreiben,
                         ::testing::Values(UeberschreibenFall{"bestaetigt", true, true, true},
                                           UeberschreibenFall{"ohneFrage", false, true, false},
                                           UeberschreibenFall{"neueDateiMitFrage", true, false, false},
                                           UeberschreibenFall{"neueDateiOhneFrage", false, false, false}),
                         [](const ::testing::TestParamInfo<UeberschreibenFall>& info) {
                             return std::string(info.param.name);
                         });

// --- saves that cannot be done ---------------------------------------------------------------------

struct UnmoeglichFall {
    const char* name;
    std::string ziel; // relative to the temporary folder
};

void PrintTo(const UnmoeglichFall& fall, std::ostream* os) {
    *os << fall.name;
}

class EaUnmoeglichesSpeichern : public EaDatei, public ::testing::WithParamInterface<UnmoeglichFall> {};

// The folder holds a file "alt.ea" and a folder "ordner"; neither may change.
TEST_P(EaUnmoeglichesSpeichern, wirftUndLaesstAllesWieEsWar) {
    schreibeDatei(pfad("alt.ea"), version2);
    ASSERT_TRUE(QDir(ordner.path()).mkdir("ordner"));
    const std::string ziel = pfad(GetParam().ziel);
    for (const bool fragen : {false, true}) {
        TDokument dok;
        dok.zustand("q", 10, 10);
        try {
            dok.engine.speichere(ziel, fragen);
            ADD_FAILURE() << "no error for " << ziel;
        } catch (const EZantoFehler& fehler) {
            EXPECT_EQ(nachUtf8(fehler.what()), "nach " + ziel + " kann nicht geschrieben werden");
        }
        EXPECT_TRUE(dok.meldungen.meldungen.empty()) << dok.meldungen.letzte();
        EXPECT_EQ(liesDatei(pfad("alt.ea")), version2);
        EXPECT_EQ(eintraegeIn(ordner.path()), (std::vector<std::string>{"alt.ea", "ordner"}));
        EXPECT_TRUE(eintraegeIn(QString::fromStdString(pfad("ordner"))).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, EaUnmoeglichesSpeichern,
                         ::testing::Values(UnmoeglichFall{"elternIstEineDatei", "alt.ea/neu.ea"},
                                           UnmoeglichFall{"zielIstEinOrdner", "ordner"},
                                           UnmoeglichFall{"elternFehlt", "fehlt/neu.ea"}),
                         [](const ::testing::TestParamInfo<UnmoeglichFall>& info) {
                             return std::string(info.param.name);
                         });

// Keeps the process's file size limit low while it lives; writes past it fail with EFBIG.
class TGroessenGrenze {
public:
    explicit TGroessenGrenze(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &vorher);
        signalVorher = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = vorher;
        neu.rlim_cur = bytes;
        gesetzt = setrlimit(RLIMIT_FSIZE, &neu) == 0;
    }
    ~TGroessenGrenze() {
        setrlimit(RLIMIT_FSIZE, &vorher);
        std::signal(SIGXFSZ, signalVorher);
    }
    TGroessenGrenze(const TGroessenGrenze&) = delete;
    TGroessenGrenze& operator=(const TGroessenGrenze&) = delete;
    bool gesetzt = false;

private:
    rlimit vorher{};
    void (*signalVorher)(int) = nullptr;
};

// The disk runs full in the middle of the new file: the old file keeps every byte and no
// half-written file is left behind.
TEST_F(EaDatei, halbGeschriebenLaesstDieAlteDatei) {
    schreibeDatei(pfad("a.ea"), version2);
    TDokument dok;
    for (int i = 0; i < 400; ++i)
        dok.zustand("zustand" + std::to_string(i), 30 + i % 300, 30 + i / 300 * 50);
    {
        TGroessenGrenze grenze(4096);
        ASSERT_TRUE(grenze.gesetzt);
        EXPECT_THROW(dok.engine.speichere(pfad("a.ea"), false), EZantoFehler);
    }
    EXPECT_EQ(liesDatei(pfad("a.ea")), version2);
    EXPECT_EQ(eintraegeIn(ordner.path()), std::vector<std::string>{"a.ea"});
    // Without the limit the same save goes through.
    EXPECT_TRUE(dok.engine.speichere(pfad("a.ea"), false));
    EXPECT_GT(liesDatei(pfad("a.ea")).size(), 4096u);
}

// A document read from a hand-made file may hold a name the format cannot carry back; the save
// refuses it with a warning instead of writing a file that would not open again.
struct UnzulaessigFall {
    const char* name;
    std::string datei;   // Windows-1252
    std::string warnung; // UTF-8
};

void PrintTo(const UnzulaessigFall& fall, std::ostream* os) {
    *os << fall.name;
}

class EaUnzulaessigerText : public EaDatei, public ::testing::WithParamInterface<UnzulaessigFall> {};

TEST_P(EaUnzulaessigerText, wirdNichtGespeichert) {
    const UnzulaessigFall& fall = GetParam();
    schreibeDatei(pfad("quelle.ea"), fall.datei);
    schreibeDatei(pfad("ziel.ea"), "ALT");
    TDokument dok;
    ASSERT_TRUE(dok.engine.lade(pfad("quelle.ea")));
    for (const bool fragen : {false, true}) {
        dok.meldungen.leere();
        EXPECT_FALSE(dok.engine.speichere(pfad("ziel.ea"), fragen));
        ASSERT_EQ(dok.meldungen.meldungen.size(), 1u);
        EXPECT_EQ(dok.meldungen.meldungen[0].art, TMeldungenRecorder::Art::Warnung);
        EXPECT_EQ(dok.meldungen.letzte(), fall.warnung);
        EXPECT_EQ(liesDatei(pfad("ziel.ea")), "ALT");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, EaUnzulaessigerText,
    ::testing::Values(
        UnzulaessigFall{"klammerImNamen",
                        "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=DEA\r\n[Zust\xE4nde]\r\n0,a]b=1,1\r\n",
                        "Der Zustand \"a]b\":\r\nDer Name darf die Zeichen =, ] und º nicht enthalten.\r\n"
                        "Der Automat wurde nicht gespeichert."},
        UnzulaessigFall{
            "leerzeichenVorDemNamen",
            "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=DEA\r\n[Zust\xE4nde]\r\n0, q=1,1\r\n",
            "Der Zustand \" q\":\r\nDer Name darf nicht mit einem Leer- oder Tabulatorzeichen beginnen "
            "oder enden.\r\nDer Automat wurde nicht gespeichert."},
        UnzulaessigFall{
            "gleichheitszeichenInAlterEingabe",
            "[Zust\xE4nde]\r\nq=1,1\r\n[Verbindungen]\r\nq,q=0,a=b\xBA\r\n",
            "Die Verbindung von \"q\" nach \"q\":\r\nDie Eingabe darf das Zeichen = nicht enthalten.\r\n"
            "Der Automat wurde nicht gespeichert."},
        UnzulaessigFall{
            "versatzMitZweiZiffern", "[Zust\xE4nde]\r\nq=1,1\r\n[Verbindungen]\r\nq,q=10,a\xBA\r\n",
            "Die Verbindung von \"q\" nach \"q\":\r\nDer Versatz 10 kann nicht gespeichert werden.\r\n"
            "Der Automat wurde nicht gespeichert."}),
    [](const ::testing::TestParamInfo<UnzulaessigFall>& info) { return std::string(info.param.name); });

} // namespace
