// Reading .ea files of both layouts: what a file turns into, which files are refused, and
// which numbers end the read with an error.
#include "test_datei_hilfen.h"

#include "automaton/mTZustand.h"
#include "diagram/mTBildZustand.h"
#include "platform/mEZantoFehler.h"
#include "platform/mGanzLesen.h"
#include "platform/mTextHilfen.h"

#include <QFile>

#include <functional>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace eadatei;

// Windows-1252 bytes with CR LF line ends from a UTF-8 literal with LF line ends.
std::string datei(const std::string& utf8) {
    // The literal is first turned into Windows-1252 bytes, so the line-end loop works on the
    // encoded text that the file will hold.
    std::string text = w1252(utf8);
    std::string ergebnis;
    for (char c : text) {
        // A CR goes in front of every LF and nothing else changes, so "a\nb" becomes "a\r\nb"; a
        // CR already in the literal is kept as it is.
        if (c == '\n')
            ergebnis += '\r';
        ergebnis += c;
    }
    return ergebnis;
}

// The header of the version 2 layout: the Version section, then the main section with the
// automaton's kind. Cases append their keys and sections after it, so a Startzustand line lands in
// the main section.
const std::string kopfDEA = "[Version]\nVersion=2.0\n[main]\ntyp=DEA\n";
const std::string kopfEDEA = "[Version]\nVersion=2.0\n[main]\ntyp=EDEA\n";

// One file of the reading table: its content before datei() encodes it, and the beschreibe() text
// the read must produce.
struct LeseFall {
    const char* name;
    std::string inhalt;   // UTF-8, LF
    std::string erwartet; // beschreibe() in UTF-8
};

// Failure output names the case instead of printing its whole content.
void PrintTo(const LeseFall& fall, std::ostream* os) {
    *os << fall.name;
}

// Each case gets the temporary folder of EaDatei and its own LeseFall.
class EaLesen : public EaDatei, public ::testing::WithParamInterface<LeseFall> {};

TEST_P(EaLesen, ergibtGenauDasDokument) {
    const LeseFall& fall = GetParam();
    // Every case writes the same name, but each test has its own fixture and so its own temporary
    // folder, so no case sees another case's file.
    schreibeDatei(pfad("a.ea"), datei(fall.inhalt));
    // A fresh document each time, so nothing of an earlier read remains.
    TDokument dok;
    ASSERT_TRUE(dok.engine.lade(pfad("a.ea")));
    // beschreibe() gives the engine's Windows-1252 text, so the UTF-8 expectation is converted
    // before the comparison.
    EXPECT_EQ(beschreibe(dok.engine), w1252(fall.erwartet));
    // A successful read shows no message box at all.
    EXPECT_TRUE(dok.meldungen.meldungen.empty());
}

// A version 2 state key splits only at its first comma: "0,a,b" is not accepting and named "a,b",
// and "1,," is accepting and named ",". Only the flag "1" accepts. Names compare with case, and a
// repeated name leaves connections and the start state on the first state. A repeated input keeps
// its first output, and a connection section without keys is skipped. In the old layout the flag
// follows the name, and a connection value is the versatz, a comma and inputs each ended by º.
// Text after the last º is dropped, and a value with no º gives one empty input.
INSTANTIATE_TEST_SUITE_P(
    Faelle, EaLesen,
    ::testing::Values(
        LeseFall{"leerVersion2", kopfEDEA, "typ EDEA\n"},
        LeseFall{"unbekannterTypBleibtDEA", "[Version]\nVersion=2.0\n[main]\ntyp=NEA\n", "typ DEA\n"},
        LeseFall{"nameNachDemErstenKomma",
                 kopfDEA + "[Zustände]\n0,a,b=1,2\n1,,=3,4\n0,,x,=5,6\n[0a,bº,]\nk=v\n",
                 "typ DEA\n#0 0 \"a,b\" 1,2\n#1 1 \",\" 3,4\n#2 0 \",x,\" 5,6\nv0 #0->#1: \"k\"|\"v\"\n"},
        LeseFall{"gleicheNamenDerErsteGewinnt",
                 kopfEDEA +
                     "Startzustand=q\n[Zustände]\n0,q=10,10\n1,q=50,50\n0,p=90,90\n[0qºp]\na=\n[1pºq]\nb=\n",
                 "typ EDEA\n#0 0 \"q\" 10,10 start\n#1 1 \"q\" 50,50\n#2 0 \"p\" 90,90\n"
                 "v0 #0->#2: \"a\"|\"\"\nv1 #2->#0: \"b\"|\"\"\n"},
        LeseFall{"grossUndKleinSindVerschieden",
                 kopfDEA +
                     "Startzustand=Q\n[Zustände]\n0,q=10,10\n0,Q=50,50\n[0qºQ]\na=x\nA=y\n[0QºQ]\na=z\n",
                 "typ DEA\n#0 0 \"q\" 10,10\n#1 0 \"Q\" 50,50 start\n"
                 "v0 #0->#1: \"a\"|\"x\" \"A\"|\"y\"\nv0 #1->#1: \"a\"|\"z\"\n"},
        LeseFall{"verbindungOhneSchluesselWirdUebersprungen",
                 kopfDEA + "[Zustände]\n0,q=1,1\n[0qºq]\n[1qºq]\na=\n",
                 "typ DEA\n#0 0 \"q\" 1,1\nv1 #0->#0: \"a\"|\"\"\n"},
        LeseFall{"doppelteEingabeNurEinmal", kopfDEA + "[Zustände]\n0,q=1,1\n[0qºq]\na=x\nb=\na=y\n",
                 "typ DEA\n#0 0 \"q\" 1,1\nv0 #0->#0: \"a\"|\"x\" \"b\"|\"\"\n"},
        LeseFall{"akzeptanzNurBeiGenauEins", kopfEDEA + "[Zustände]\n2,a=1,1\n01,b=2,2\n1,c=3,3\n",
                 "typ EDEA\n#0 0 \"a\" 1,1\n#1 0 \"b\" 2,2\n#2 1 \"c\" 3,3\n"},
        LeseFall{"sektionenOhneGrossKlein",
                 "[VERSION]\nVersion=2.0\n[Main]\ntyp=EDEA\n[Zustände]\n0,q=-5,+7\n",
                 "typ EDEA\n#0 0 \"q\" -5,7\n"},
        LeseFall{"nurVerbindungen", "[Verbindungen]\n", "typ EDEA\n"},
        LeseFall{"nurVariablen", "[Variablen]\n", "typ EDEA\n"},
        LeseFall{"altVersionEins", "[Version]\nVersion=1\n[Zustände]\nq=1,2\n", "typ EDEA\n#0 0 \"q\" 1,2\n"},
        LeseFall{"altOhneVersionIstEDEA", "[Zustände]\nq0=1,2\nq1,1=3,4\nq2,2=5,6\nq3,1,1=7,8\n",
                 "typ EDEA\n#0 0 \"q0\" 1,2\n#1 1 \"q1\" 3,4\n#2 0 \"q2\" 5,6\n#3 0 \"q3\" 7,8\n"},
        LeseFall{"altOhneTrennerEineLeereEingabe", "[Zustände]\na=1,1\nb=2,2\n[Verbindungen]\na,b=0,a\n",
                 "typ EDEA\n#0 0 \"a\" 1,1\n#1 0 \"b\" 2,2\nv0 #0->#1: \"\"|\"\"\n"},
        LeseFall{"altTextNachDemLetztenTrennerEntfaellt",
                 "[Zustände]\na=1,1\nb=2,2\n[Verbindungen]\na,b=0,aºb\n",
                 "typ EDEA\n#0 0 \"a\" 1,1\n#1 0 \"b\" 2,2\nv0 #0->#1: \"a\"|\"\"\n"},
        LeseFall{
            "altMehrereEingabenUndVersatz",
            "[Zustände]\na=1,1\nb=2,2\n[Verbindungen]\na,b=1,xºyºzºrest\nb,b=0,ºº\n[Variablen]\nStartzustand="
            "b\n",
            "typ EDEA\n#0 0 \"a\" 1,1\n#1 0 \"b\" 2,2 start\nv1 #0->#1: \"x\"|\"\" \"y\"|\"\" \"z\"|\"\"\n"
            "v0 #1->#1: \"\"|\"\"\n"}),

    [](const ::testing::TestParamInfo<LeseFall>& info) { return std::string(info.param.name); });

// The table's files have CR LF line ends; either ending alone is read as well.
TEST_F(EaDatei, liestZeilenMitLfOderCr) {
    // Written without datei(), so the three line ends stay as they are: CR alone, LF alone and CR
    // LF all end a line. Only the umlaut is encoded.
    schreibeDatei(pfad("a.ea"), w1252("[Version]\nVersion=2.0\r[main]\ntyp=EDEA\r\n[Zustände]\n1,q=1,1\r"));
    TDokument dok;
    ASSERT_TRUE(dok.engine.lade(pfad("a.ea")));
    // Plain ASCII, so the expectation needs no conversion.
    EXPECT_EQ(beschreibe(dok.engine), "typ EDEA\n#0 1 \"q\" 1,1\n");
}

// The version 2 example from the data folder. Its error state sits at 377,277 because this
// document's picture is 400 by 300 (see fehlerzustandNachDerGroesseDesLesendenBildes).
TEST_F(EaDatei, beispielDerVersion2) {
    TDokument dok;
    ASSERT_TRUE(dok.engine.lade(testDatenPfad("beispiel_version2.ea")));
    EXPECT_EQ(beschreibe(dok.engine), "typ DEA\n"
                                      "#0 0 \"q0\" 60,80 start\n"
                                      "#1 1 \"q1\" 200,80\n"
                                      "#2 fehler 377,277\n"
                                      "v0 #0->#1: \"a\"|\"x\" \"b\"|\"\"\n"
                                      "v0 #1->#1: \"a\"|\"y\"\n");
    // The automaton state behind the error state is named F, which the description does not show.
    EXPECT_EQ(dok.engine.gibFehlerZustand()->gibZustand()->gibName(), "F");
    EXPECT_TRUE(dok.meldungen.meldungen.empty());
}

TEST_F(EaDatei, beispielDesAltenFormats) {
    TDokument dok;
    // The old-layout example brings no error state, so the getter gives a null pointer.
    ASSERT_TRUE(dok.engine.lade(testDatenPfad("beispiel_alt.ea")));
    EXPECT_EQ(beschreibe(dok.engine), "typ EDEA\n"
                                      "#0 0 \"q0\" 60,80 start\n"
                                      "#1 1 \"q1\" 200,80\n"
                                      "v0 #0->#1: \"a\"|\"\" \"b\"|\"\"\n");
    EXPECT_EQ(dok.engine.gibFehlerZustand(), nullptr);
}

// Both layouts: after the picture is blanked nothing is drawn until the one repaint at the end,
// which again starts by blanking the whole picture.
TEST_F(EaDatei, nichtsWirdVorDemEndeGezeichnet) {
    // Version 2: q is accepting and the start state, with a connection from q to p with two inputs
    // and a loop on p.
    schreibeDatei(
        pfad("neu.ea"),
        datei(kopfDEA + "Startzustand=q\n[Zustände]\n1,q=60,60\n0,p=160,60\n[0qºp]\na=\nb=\n[0pºp]\nc=\n"));
    // The same document in the old layout, where the flag follows the name and the inputs a and b
    // each end with º.
    schreibeDatei(pfad("alt.ea"), datei("[Zustände]\nq,1=60,60\np=160,60\n[Verbindungen]\nq,p=0,aºbº\n"
                                        "[Variablen]\nStartzustand=q\n"));
    for (const char* name : {"neu.ea", "alt.ea"}) {
        SCOPED_TRACE(name);
        // Before the document, which reports its erasing when it goes.
        std::vector<QRect> geaendert;
        TDokument dok;
        // Records every rectangle the picture reports as changed, in order, during the whole read.
        dok.bild.beiAenderung = [&](const QRect& r) { geaendert.push_back(r); };
        ASSERT_TRUE(dok.engine.lade(pfad(name)));
        const QRect ganz(0, 0, dok.bild.gibBreite(), dok.bild.gibHoehe());
        // At least three reports are needed: the first blanking, the blanking that opens the final
        // repaint, and what that repaint draws. The assert also keeps the two indexes below valid.
        ASSERT_GE(geaendert.size(), 3u);
        EXPECT_EQ(geaendert[0], ganz);
        // A second whole-picture report directly after the first shows that nothing was drawn
        // between the blanking and the repaint.
        EXPECT_EQ(geaendert[1], ganz);
        // The drawn states and connections know the picture afterwards.
        EXPECT_EQ(dok.engine.gibStartZustand()->gibZustand()->gibName(), "q");
        // Only the reports caused by marking count from here on. Any report shows that the state
        // read from the file draws on this document's picture.
        geaendert.clear();
        dok.engine.gibStartZustand()->setzeMarkiert(true);
        EXPECT_FALSE(geaendert.empty());
    }
}

TEST_F(EaDatei, fehlerzustandNachDerGroesseDesLesendenBildes) {
    // Same file, two picture sizes. The error state is placed 23 from the right and bottom edges
    // of the picture that reads it: 400-23=377, 300-23=277, 640-23=617 and 480-23=457.
    TDokument klein(400, 300);
    TDokument gross(640, 480);
    ASSERT_TRUE(klein.engine.lade(testDatenPfad("beispiel_version2.ea")));
    ASSERT_TRUE(gross.engine.lade(testDatenPfad("beispiel_version2.ea")));
    EXPECT_EQ(klein.engine.gibFehlerZustand()->gibX(), 377);
    EXPECT_EQ(klein.engine.gibFehlerZustand()->gibY(), 277);
    EXPECT_EQ(gross.engine.gibFehlerZustand()->gibX(), 617);
    EXPECT_EQ(gross.engine.gibFehlerZustand()->gibY(), 457);
}

TEST_F(EaDatei, ladenErsetztDasDokumentUndBehaeltUnbekanntenTyp) {
    TDokument dok;
    // The document is set to EDEA and holds a state. The file's unknown kind "?" keeps EDEA, while
    // the file's states replace the old one.
    dok.engine.setzeTyp(TZantoEngine::typEDEA);
    dok.zustand("alt", 30, 30);
    schreibeDatei(pfad("a.ea"), datei("[Version]\nVersion=2.0\n[main]\ntyp=?\n[Zustände]\n0,neu=5,5\n"));
    ASSERT_TRUE(dok.engine.lade(pfad("a.ea")));
    EXPECT_EQ(beschreibe(dok.engine), "typ EDEA\n#0 0 \"neu\" 5,5\n");
}

TEST_F(EaDatei, fehlendeDateiWarntUndLaesstDasDokument) {
    // A path that does not exist and the temporary folder itself, which exists but is no file;
    // both must give the same warning.
    for (const std::string& weg : {pfad("gibtsnicht.ea"), ordner.path().toStdString()}) {
        TDokument dok;
        // A start state gives the document something a failed read could lose.
        dok.alsStart(dok.zustand("q", 50, 50));
        const std::string vorher = beschreibe(dok.engine);
        // The path is printed with any failure, so the failing case is known.
        EXPECT_FALSE(dok.engine.lade(weg)) << weg;
        ASSERT_EQ(dok.meldungen.meldungen.size(), 1u) << weg;
        EXPECT_EQ(dok.meldungen.meldungen[0].art, TMeldungenRecorder::Art::Warnung);
        EXPECT_EQ(dok.meldungen.letzte(), "Die ausgewählte Datei exisitiert nicht!");
        // After the failed read the document must match its description from before.
        EXPECT_EQ(beschreibe(dok.engine), vorher);
    }
}

// Some editors put a UTF-8 byte order mark in front of the first line; it changes nothing.
TEST_F(EaDatei, byteOrderMarkAmAnfang) {
    // The three bytes of the UTF-8 byte order mark.
    const std::string bom = "\xEF\xBB\xBF";
    // One file per layout, each with the description it must give.
    const std::pair<std::string, std::string> faelle[] = {
        {datei(kopfDEA + "Startzustand=q\n[Zustände]\n0,q=1,2\n"), "typ DEA\n#0 0 \"q\" 1,2 start\n"},
        {datei("[Zustände]\nq,1=1,2\n"), "typ EDEA\n#0 1 \"q\" 1,2\n"}};
    // The plain file is read first as a baseline. Then a fresh document reads the same bytes
    // behind the mark from the same path.
    for (const auto& [inhalt, erwartet] : faelle) {
        TDokument ohne;
        schreibeDatei(pfad("a.ea"), inhalt);
        ASSERT_TRUE(ohne.engine.lade(pfad("a.ea")));
        ASSERT_EQ(beschreibe(ohne.engine), erwartet);
        TDokument mit;
        schreibeDatei(pfad("a.ea"), bom + inhalt);
        ASSERT_TRUE(mit.engine.lade(pfad("a.ea")));
        EXPECT_EQ(beschreibe(mit.engine), erwartet);
    }
}

// Both layouts are read from one reading of the file: nothing can come between two openings of
// the path (another file put there, a pipe that never ends).
TEST_F(EaDatei, dieDateiWirdEinmalGeoeffnet) {
    // One version 2 file and one in the old layout, so that each reading path is checked.
    for (const std::string& inhalt : {datei(kopfDEA + "[Zustände]\n0,q=1,2\n"),
                                      datei("[Zustände]\nq=1,2\n[Variablen]\nStartzustand=q\n")}) {
        schreibeDatei(pfad("a.ea"), inhalt);
        // Non-blocking, so reading the events returns at once when the queue is empty and the loop
        // below ends.
        const int beobachter = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(beobachter, 0);
        // The watch starts after the file was written, so only openings made by lade are counted.
        ASSERT_GE(inotify_add_watch(beobachter, pfad("a.ea").c_str(), IN_OPEN), 0);
        TDokument dok;
        EXPECT_TRUE(dok.engine.lade(pfad("a.ea")));
        int oeffnungen = 0;
        // Aligned for inotify_event, so the cast below reads each header at a proper address.
        alignas(inotify_event) char puffer[4096];
        // Reads until no event is left; the non-blocking read then returns -1 and the loop stops.
        for (ssize_t n; (n = read(beobachter, puffer, sizeof puffer)) > 0;)
            for (const char* p = puffer; p < puffer + n;) {
                const auto* ereignis = reinterpret_cast<const inotify_event*>(p);
                oeffnungen += (ereignis->mask & IN_OPEN) != 0;
                // Events vary in length: the fixed header plus the len bytes of name that follow
                // it.
                p += sizeof(inotify_event) + ereignis->len;
            }
        close(beobachter);
        // Exactly one opening for either layout.
        EXPECT_EQ(oeffnungen, 1);
    }
}

// A file without any section of either layout is no automaton: it is refused with a warning
// naming it, and the document stays as it was.
TEST_F(EaDatei, keinAutomatWirdAbgelehnt) {
    // No file here has a section of either layout: empty, plain text, five binary bytes with a
    // NUL, an unknown section, and version keys without their sections. The length argument keeps
    // the binary string from ending at its zero byte.
    const std::string faelle[] = {"", "Hallo Welt\r\n", std::string("\x00\xFF\x12[\x01", 5),
                                  "[Notizen]\r\nx=1\r\n", "Version=2.0\r\ntyp=DEA\r\n"};
    for (const std::string& inhalt : faelle) {
        schreibeDatei(pfad("text.ea"), inhalt);
        TDokument dok;
        dok.alsStart(dok.zustand("q", 50, 50));
        const std::string vorher = beschreibe(dok.engine);
        // The content is printed with a failure, to name the case.
        EXPECT_FALSE(dok.engine.lade(pfad("text.ea"))) << inhalt;
        ASSERT_EQ(dok.meldungen.meldungen.size(), 1u) << inhalt;
        EXPECT_EQ(dok.meldungen.meldungen[0].art, TMeldungenRecorder::Art::Warnung);
        // The warning names the file by its path.
        EXPECT_EQ(dok.meldungen.letzte(), "Die Datei " + pfad("text.ea") + " enthält keinen Automaten.");
        EXPECT_EQ(beschreibe(dok.engine), vorher);
    }
}

// A name, input or output longer than 10000 characters makes the read fail with a warning
// naming the limit; at the limit it reads.
TEST_F(EaDatei, zuLangeTexteWerdenAbgelehnt) {
    // Only the version 2 header goes through datei(). The rest of each case is written directly in
    // the file's encoding with CR LF.
    const std::string kopf = datei(kopfDEA);
    // One character over the limit of 10000.
    const std::string lang(10001, 'x');
    // Each case is too long in one place: a version 2 name, input or output; an old-layout name
    // without and with its flag; or an old-layout input between two º.
    const std::string faelle[] = {kopf + "[Zust\xE4nde]\r\n0," + lang + "=1,1\r\n",
                                  kopf + "[Zust\xE4nde]\r\n0,q=1,1\r\n[0q\xBAq]\r\n" + lang + "=x\r\n",
                                  kopf + "[Zust\xE4nde]\r\n0,q=1,1\r\n[0q\xBAq]\r\na=" + lang + "\r\n",
                                  "[Zust\xE4nde]\r\n" + lang + "=1,1\r\n",
                                  "[Zust\xE4nde]\r\n" + lang + ",1=1,1\r\n",
                                  "[Zust\xE4nde]\r\nq=1,1\r\n[Verbindungen]\r\nq,q=0,a\xBA" + lang +
                                      "\xBA\r\n"};
    for (const std::string& inhalt : faelle) {
        schreibeDatei(pfad("a.ea"), inhalt);
        TDokument dok;
        EXPECT_FALSE(dok.engine.lade(pfad("a.ea")));
        ASSERT_EQ(dok.meldungen.meldungen.size(), 1u);
        EXPECT_EQ(dok.meldungen.meldungen[0].art, TMeldungenRecorder::Art::Warnung);
        EXPECT_EQ(dok.meldungen.letzte(), "Die Datei " + pfad("a.ea") +
                                              " enthält einen Zustandsnamen, eine Eingabe oder eine Ausgabe "
                                              "mit mehr als 10000 Zeichen und kann nicht geöffnet werden.");

        // Dropping one x from the single long text leaves exactly 10000 characters, which must
        // read without any message.
        std::string grenzlang = inhalt;
        grenzlang.erase(grenzlang.find(lang), 1);
        schreibeDatei(pfad("a.ea"), grenzlang);
        TDokument gut;
        EXPECT_TRUE(gut.engine.lade(pfad("a.ea")));
        EXPECT_TRUE(gut.meldungen.meldungen.empty());
    }
}

// --- refused files: false, and not a word to the user ------------------------------------------

struct FehlerFall {
    const char* name;
    std::string inhalt; // UTF-8, LF
};

void PrintTo(const FehlerFall& fall, std::ostream* os) {
    *os << fall.name;
}

class EaFormatFehler : public EaDatei, public ::testing::WithParamInterface<FehlerFall> {};

// Every case writes its file, reads it into a fresh document, and expects false with no message
// box.
TEST_P(EaFormatFehler, ergibtFalschOhneMeldung) {
    schreibeDatei(pfad("a.ea"), datei(GetParam().inhalt));
    TDokument dok;
    EXPECT_FALSE(dok.engine.lade(pfad("a.ea")));
    // If a message appears anyway, its text is printed.
    EXPECT_TRUE(dok.meldungen.meldungen.empty()) << dok.meldungen.letzte();
}

// Refused are a missing main section or one without a usable kind, and state keys or values that
// are missing or lack their comma. Connections whose ends name no state are refused, also when a
// name differs only in case or the section lacks º. So are an unknown section, a start state that
// is not found (case counts), version 2 coordinates beyond 1000000 either way, and old-layout
// coordinates at the ends of the int range. A key-less connection section with unknown names is
// refused, although with known names it is skipped.
INSTANTIATE_TEST_SUITE_P(
    Faelle, EaFormatFehler,
    ::testing::Values(
        FehlerFall{"ohneTyp", "[Version]\nVersion=2.0\n[main]\nStartzustand=q\n[Zustände]\n0,q=1,1\n"},
        FehlerFall{"leererTyp", "[Version]\nVersion=2.0\n[main]\ntyp=\n"},
        FehlerFall{"ohneMain", "[Version]\nVersion=2.0\n[Zustände]\n0,q=1,1\n"},
        FehlerFall{"zustandOhneWert", kopfDEA + "[Zustände]\n0,q=\n"},
        FehlerFall{"zustandWertOhneKomma", kopfDEA + "[Zustände]\n0,q=60\n"},
        FehlerFall{"zustandSchluesselOhneKomma", kopfDEA + "[Zustände]\nq=60,80\n"},
        FehlerFall{"quelleFehlt", kopfDEA + "[Zustände]\n0,q=1,1\n[0xºq]\na=\n"},
        FehlerFall{"zielFehlt", kopfDEA + "[Zustände]\n0,q=1,1\n[0qºx]\na=\n"},
        FehlerFall{"zielUnterscheidetSichNurImGrossKlein", kopfDEA + "[Zustände]\n0,q=1,1\n[0qºQ]\na=\n"},
        FehlerFall{"sektionOhneTrenner", kopfDEA + "[Zustände]\n0,q=1,1\n[0q]\na=\n"},
        FehlerFall{"leereVerbindungMitFremdenNamen", kopfDEA + "[Zustände]\n0,q=1,1\n[0xºy]\n"},
        FehlerFall{"fremdeSektion", kopfDEA + "[Zustände]\n0,q=1,1\n[Notizen]\nx=y\n"},
        FehlerFall{"startzustandFehlt", kopfDEA + "Startzustand=p\n[Zustände]\n0,q=1,1\n"},
        FehlerFall{"startzustandImGrossKlein", kopfDEA + "Startzustand=Q\n[Zustände]\n0,q=1,1\n"},
        FehlerFall{"xZuGross", kopfDEA + "[Zustände]\n0,q=1000001,1\n"},
        FehlerFall{"yZuKlein", kopfDEA + "[Zustände]\n0,q=1,-1000001\n"},
        FehlerFall{"altXZuKlein", "[Zustände]\nq=-2147483648,1\n"},
        FehlerFall{"altYZuGross", "[Zustände]\nq=1,2147483647\n"},
        FehlerFall{"altZustandOhneWert", "[Zustände]\nq=\n"},
        FehlerFall{"altVerbindungNichtsNachDemKomma", "[Zustände]\na=1,1\n[Verbindungen]\na,a=0,\n"},
        FehlerFall{"altVerbindungQuelleFehlt", "[Zustände]\na=1,1\n[Verbindungen]\nx,a=0,aº\n"},
        FehlerFall{"altVerbindungZielFehlt", "[Zustände]\na=1,1\n[Verbindungen]\na,x=0,aº\n"},
        FehlerFall{"altVerbindungOhneKommaImSchluessel", "[Zustände]\na=1,1\n[Verbindungen]\na=0,aº\n"},
        FehlerFall{"altStartzustandFehlt", "[Zustände]\na=1,1\n[Variablen]\nStartzustand=b\n"}),
    [](const ::testing::TestParamInfo<FehlerFall>& info) { return std::string(info.param.name); });

// --- numbers that are not decimal integers end the read with the conversion error ---------------

struct ZahlFall {
    // A file whose read must throw, with the UTF-8 text the error must carry.
    const char* name;
    std::string inhalt;  // UTF-8, LF
    std::string meldung; // UTF-8
};

void PrintTo(const ZahlFall& fall, std::ostream* os) {
    *os << fall.name;
}

class EaZahlFehler : public EaDatei, public ::testing::WithParamInterface<ZahlFall> {};

TEST_P(EaZahlFehler, wirftDenUmwandlungsfehler) {
    schreibeDatei(pfad("a.ea"), datei(GetParam().inhalt));
    // The engine still owns what was built before the error; the sanitizer build sees that
    // nothing leaks when the error leaves lade and the engine goes.
    TDokument dok;
    try {
        // lade must not return normally; if it does, the test fails.
        dok.engine.lade(pfad("a.ea"));
        ADD_FAILURE() << "no error";
    } catch (const EZantoFehler& fehler) {
        // The error text is converted to UTF-8 to compare it with the case.
        EXPECT_EQ(nachUtf8(fehler.what()), GetParam().meldung);
    }
    // The error leaves lade without showing any message box.
    EXPECT_TRUE(dok.meldungen.meldungen.empty());
}

// These values are not integers: letters, a number with an inner space, an empty text, 2147483648
// (one over the int range) and a versatz that is no digit. In the first two cases state p is
// already built when q fails. An old-layout value or connection value without a comma reports an
// empty text. A long number is cut to its first 60 characters plus an ellipsis, so 70 sevens show
// as 60 and "…".
INSTANTIATE_TEST_SUITE_P(
    Faelle, EaZahlFehler,
    ::testing::Values(
        ZahlFall{"x", kopfDEA + "[Zustände]\n0,p=1,1\n0,q=a,80\n", "'a' ist kein gültiger Integerwert"},
        ZahlFall{"y", kopfDEA + "[Zustände]\n0,p=1,1\n0,q=60,8 0\n", "'8 0' ist kein gültiger Integerwert"},
        ZahlFall{"yLeer", kopfDEA + "[Zustände]\n0,q=60,\n", "'' ist kein gültiger Integerwert"},
        ZahlFall{"zuGross", kopfDEA + "[Zustände]\n0,q=2147483648,1\n",
                 "'2147483648' ist kein gültiger Integerwert"},
        ZahlFall{"versatzKeineZiffer", kopfDEA + "[Zustände]\n0,q=1,1\n[0qºq]\na=\n[xqºq]\nb=\n",
                 "'x' ist kein gültiger Integerwert"},
        ZahlFall{"altXOhneKomma", "[Zustände]\nq=60\n", "'' ist kein gültiger Integerwert"},
        ZahlFall{"altY", "[Zustände]\nq=1,y\n", "'y' ist kein gültiger Integerwert"},
        ZahlFall{"altVersatz", "[Zustände]\na=1,1\n[Verbindungen]\na,a=v,aº\n",
                 "'v' ist kein gültiger Integerwert"},
        ZahlFall{"langeZahlGekuerzt", kopfDEA + "[Zustände]\n0,q=1," + std::string(70, '7') + "\n",
                 "'" + std::string(60, '7') + "…' ist kein gültiger Integerwert"},
        ZahlFall{"altVersatzOhneKomma", "[Zustände]\na=1,1\n[Verbindungen]\na,a=aº\n",
                 "'' ist kein gültiger Integerwert"}),
    [](const ::testing::TestParamInfo<ZahlFall>& info) { return std::string(info.param.name); });

// Every file the program reads is refused above 64 MiB before a byte of it is read, with the
// message that names it and its size; the options keep their values. The files are sparse: made
// in an instant, they take no room on the disk, and reading one would take seconds.
TEST_F(EaDatei, zuGrosseDateienWerdenNichtGelesen) {
    // A file name and the call that reads it.
    struct Fall {
        const char* datei;
        std::function<void(TDokument&, const std::string&)> lies;
    };
    // Four readers: lade for a .ea and for a .JFF name, the old-layout reader, and the option
    // store.
    const Fall faelle[] = {
        {"gross.ea", [](TDokument& dok, const std::string& p) { dok.engine.lade(p); }},
        {"gross.JFF", [](TDokument& dok, const std::string& p) { dok.engine.lade(p); }},
        {"alt.ea", [](TDokument& dok, const std::string& p) { dok.engine.ladeAltesFormat(p); }},
        {"config.ini", [](TDokument& dok, const std::string& p) { dok.optionen.lade(p); }},
    };
    for (const Fall& fall : faelle) {
        const std::string datei = pfad(fall.datei);
        {
            // The QFile closes at the end of this block, before any read.
            QFile f(pfadZuQString(datei));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // Resizing an empty file makes it sparse. It is one byte over maxLeseGroesse,
            // 67.108.865 bytes by the message below.
            ASSERT_TRUE(f.resize(maxLeseGroesse + 1));
        }
        TDokument dok;
        try {
            // Each reader must throw the size error instead of returning.
            fall.lies(dok, datei);
            ADD_FAILURE() << fall.datei << " was read";
        } catch (const EZantoFehler& fehler) {
            // 67.108.865 bytes divided by 1.048.576 is just above 64, which rounds up to 64,1 MiB.
            EXPECT_EQ(nachUtf8(fehler.what()),
                      "Die Datei " + nachUtf8(pfadFuerMeldung(datei)) +
                          " ist zu groß: 67.108.865 Bytes (64,1 MiB). Zanto liest nur Dateien bis 64 MiB "
                          "(67.108.864 Bytes).")
                << fall.datei;
        }
        // The size error puts no message box up in the document.
        EXPECT_TRUE(dok.meldungen.meldungen.empty()) << fall.datei;
        // The option store still has mode 0 after its refused read.
        EXPECT_EQ(dok.optionen.gibNeuzeichnenModus(), 0) << fall.datei;
    }
    // The size is given in MiB rounded up, so that no file over the limit shows as 64,0.
    EXPECT_EQ(meldungZuGross("x", std::int64_t(1) << 40),
              w1252("Die Datei x ist zu groß: 1.099.511.627.776 Bytes (1.048.576,0 MiB). Zanto liest nur "
                    "Dateien bis 64 MiB (67.108.864 Bytes)."));
}

} // namespace
