// The Pascal export: the exact text of both kinds against checked-in files, the driver's
// questions and messages, the identifiers, the literals, and every refusal of a text that
// would not compile.
#include "test_export_hilfen.h"

#include "mDateigroessenGrenze.h"
#include "platform/mEZantoFehler.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

using namespace exporttest;

namespace {

using Art = TMeldungenRecorder::Art;

// First line of the incompleteness warning; WarntUndFragtNichts appends CR LF and the case's
// reason, so the whole message reads as two lines.
const std::string unvollstaendig = "Dieser Automat ist nicht vollständig.";
// Text of the Ja/Nein question asked before an existing target is replaced; it is compared
// character for character with the first recorded message, including its CR LF line break.
const std::string ueberschreiben =
    "Warnung! Die ausgewählte Datei exisitiert bereits.\r\nSoll sie überschrieben werden?";
// Hint shown after a parameter export; unlike the class hint it names no class, so one constant
// serves every case.
const std::string parameterGespeichert = "Die Parameter wurden erfolgreich gespeichert.";

// Expected files are stored under the test data folder with the same name as the file written,
// e.g. "mDea.pas" is compared with <data>/files/golden/mDea.pas.
std::string goldenPfad(const std::string& name) {
    return std::string(ZANTO_TEST_DATA) + "/files/golden/" + name;
}

// Each test gets its own temporary folder; pfad points into it and dateienImOrdner lists it, so a
// test can prove that no other file, temporary or not, was left behind.
class ExportTest : public ::testing::Test {
protected:
    // Without a valid temporary folder every path below would point nowhere, so the test stops
    // here.
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    std::string pfad(const std::string& name) const { return qStringZuPfad(tmp.path()) + "/" + name; }
    // Only files are listed, hidden ones included; a folder a test makes itself, such as
    // "ordner.pas", never shows up in the list.
    std::vector<std::string> dateienImOrdner() const {
        std::vector<std::string> namen;
        for (const QString& n : QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
            namen.push_back(n.toStdString());
        return namen;
    }
    // QTemporaryDir removes the folder with everything in it when the fixture is destroyed, so
    // tests cannot see each other's files.
    QTemporaryDir tmp;
};

// q0 -a|x, b-> q1 (two entries of one connection), q1 -c|y-> q1 (a loop), q0 -c|z-> q2 (a second
// connection leaving q0), q1 -d-> q2, q3 -e-> q0 (only empty outputs), q2 without entries.
TExportPlan kleinerAutomat(std::uint8_t typ, bool fehler, std::vector<std::string> akzeptierte) {
    // Outputs are given only to a DEA; for an EDEA every entry keeps an empty output while inputs
    // and ends stay the same.
    const bool dea = typ == TZantoEngine::typDEA;
    TExportPlan p;
    p.typ = typ;
    p.zustaende = {"q0", "q1", "q2", "q3"};
    p.start = "q0";
    p.fehlerZustand = fehler;
    p.akzeptierte = std::move(akzeptierte);
    // Six entries: the two from q0 to q1 form one connection with inputs a and b; q1 loops on c;
    // q0 also reaches q2 on c; q3 has only empty outputs; q2 has no entry of its own.
    p.kanten = {{"q0", "q1", "a", dea ? "x" : ""}, {"q0", "q1", "b", ""}, {"q1", "q1", "c", dea ? "y" : ""},
                {"q0", "q2", "c", dea ? "z" : ""}, {"q1", "q2", "d", ""}, {"q3", "q0", "e", ""}};
    return p;
}

// --- both kinds, byte for byte -------------------------------------------------------------

struct GoldenFall {
    // Names of the two files the export writes, also the names of the expected files in the golden
    // folder.
    const char* klassenDatei;
    const char* parameterDatei;
    std::uint8_t typ;
    // Whether the automaton has an error state; with typ this gives the four cases below.
    bool fehler;
    // Accepting states; only the EDEA case with error state names any.
    std::vector<std::string> akzeptierte;
};

class ExportGoldenTest : public ExportTest, public ::testing::WithParamInterface<GoldenFall> {};

// Both kinds are written from one workspace: kind 0 writes the class file and asks for a class
// name, kind 1 writes the parameter file and asks nothing.
TEST_P(ExportGoldenTest, BeideArtenEntsprechenDenErwartetenDateien) {
    const GoldenFall& fall = GetParam();
    ExportArbeitsplatz a;
    a.baue(kleinerAutomat(fall.typ, fall.fehler, fall.akzeptierte));

    a.exportArt = 0;
    a.exportDatei = pfad(fall.klassenDatei);
    // Answer to the class-name question; the success hint quotes this name back.
    a.namensAntworten = {"TAutomat"};
    a.engine->exportiere();
    a.exportArt = 1;
    a.exportDatei = pfad(fall.parameterDatei);
    a.engine->exportiere();

    const std::string klasse = leseDatei(pfad(fall.klassenDatei));
    const std::string parameter = leseDatei(pfad(fall.parameterDatei));
    EXPECT_EQ(klasse, leseDatei(goldenPfad(fall.klassenDatei)));
    EXPECT_EQ(parameter, leseDatei(goldenPfad(fall.parameterDatei)));
    // Every line ends in CR LF, the last one too.
    for (const std::string* text : {&klasse, &parameter}) {
        ASSERT_GE(text->size(), 2u);
        EXPECT_EQ(text->substr(text->size() - 2), "\r\n");
        EXPECT_EQ(std::count(text->begin(), text->end(), '\n'), std::count(text->begin(), text->end(), '\r'));
    }
    // Neither target existed, so no overwrite question is asked: just one hint per export, in call
    // order.
    ASSERT_EQ(a.meldungen.meldungen.size(), 2u);
    EXPECT_EQ(a.meldungen.meldungen[0].art, Art::Hinweis);
    EXPECT_EQ(a.meldungen.meldungen[0].utf8(), "Die Klasse \"TAutomat\" wurde erfolgreich gespeichert.");
    EXPECT_EQ(a.meldungen.meldungen[1].art, Art::Hinweis);
    EXPECT_EQ(a.meldungen.meldungen[1].utf8(), parameterGespeichert);
    // One suggestion means the class name was asked once, by the class export only.
    EXPECT_EQ(a.namensVorschlaege, std::vector<std::string>{"TMeinAutomat"});
}

// DEA and EDEA, each without and with an error state; only the last case has accepting states.
INSTANTIATE_TEST_SUITE_P(
    KleineAutomaten, ExportGoldenTest,
    ::testing::Values(GoldenFall{"mDea.pas", "mDea.txt", TZantoEngine::typDEA, false, {}},
                      GoldenFall{"mDeaFehler.pas", "mDeaFehler.txt", TZantoEngine::typDEA, true, {}},
                      GoldenFall{"mEdea.pas", "mEdea.txt", TZantoEngine::typEDEA, false, {}},
                      GoldenFall{
                          "mEdeaFehler.pas", "mEdeaFehler.txt", TZantoEngine::typEDEA, true, {"q1", "q2"}}));

// --- the driver ----------------------------------------------------------------------------

struct UnvollstaendigFall {
    const char* name;
    TExportPlan plan;
    // Second line of the warning, naming what is missing.
    const char* fehlt;
};

class ExportUnvollstaendigTest : public ExportTest,
                                 public ::testing::WithParamInterface<UnvollstaendigFall> {};

// The completeness check comes before the file dialog: exportFragen stays 0 although a target is
// set, and nothing is written.
TEST_P(ExportUnvollstaendigTest, WarntUndFragtNichts) {
    ExportArbeitsplatz a;
    a.baue(GetParam().plan);
    a.exportDatei = pfad("mA.pas");
    a.engine->exportiere();
    ASSERT_EQ(a.meldungen.meldungen.size(), 1u);
    EXPECT_EQ(a.meldungen.meldungen[0].art, Art::Warnung);
    EXPECT_EQ(a.meldungen.letzte(), unvollstaendig + "\r\n" + GetParam().fehlt);
    EXPECT_EQ(a.exportFragen, 0);
    EXPECT_TRUE(dateienImOrdner().empty());
}

// Two states and a start but no entry: the automaton is incomplete for lack of a connection.
TExportPlan ohneVerbindung() {
    TExportPlan p;
    p.zustaende = {"q0", "q1"};
    p.start = "q0";
    return p;
}
// One entry but no start state.
TExportPlan ohneStart() {
    TExportPlan p;
    p.zustaende = {"q0", "q1"};
    p.kanten = {{"q0", "q1", "a", "x"}};
    return p;
}

// The empty plan lacks both start and connection yet is reported for the start, so the start is
// checked first.
INSTANTIATE_TEST_SUITE_P(Faelle, ExportUnvollstaendigTest,
                         ::testing::Values(UnvollstaendigFall{"leer", TExportPlan{}, "Es ist kein Startzustand festgelegt."},
                                           UnvollstaendigFall{"ohneVerbindung", ohneVerbindung(),
                                                              "Es gibt noch keine Verbindung."},
                                           UnvollstaendigFall{"ohneStart", ohneStart(),
                                                              "Es ist kein Startzustand festgelegt."}),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty exportDatei stands for a cancelled file dialog: the dialog was shown once, then the
// export ends with no message and no name question, for both kinds.
TEST_F(ExportTest, AbgebrochenerDialogEndetStill) {
    for (int art : {0, 1}) {
        ExportArbeitsplatz a;
        a.baue(kleinerAutomat(TZantoEngine::typDEA, false, {}));
        a.exportArt = art;
        a.exportDatei = "";
        a.engine->exportiere();
        EXPECT_EQ(a.exportFragen, 1);
        EXPECT_TRUE(a.meldungen.meldungen.empty()) << a.meldungen.letzte();
        EXPECT_TRUE(a.namensVorschlaege.empty());
    }
    EXPECT_TRUE(dateienImOrdner().empty());
}

// Kind 2 is neither class nor parameters: no message appears and no file is made.
TEST_F(ExportTest, UnbekannteArtSchreibtNichts) {
    ExportArbeitsplatz a;
    a.baue(kleinerAutomat(TZantoEngine::typDEA, false, {}));
    a.exportArt = 2;
    a.exportDatei = pfad("mA.pas");
    a.engine->exportiere();
    EXPECT_TRUE(a.meldungen.meldungen.empty()) << a.meldungen.letzte();
    EXPECT_TRUE(dateienImOrdner().empty());
}

struct UeberschreibenFall {
    int art;
    TMeldungen::Antwort antwort;
    // Whether the answer leads to new content in the file.
    bool geschrieben;
};

class ExportUeberschreibenTest : public ExportTest,
                                 public ::testing::WithParamInterface<UeberschreibenFall> {};

// An existing target brings up the overwrite question first; after Ja the export goes on and ends
// with a hint, after Nein it stops with the old text in place and no name question.
TEST_P(ExportUeberschreibenTest, FragtVorDemUeberschreiben) {
    const UeberschreibenFall& fall = GetParam();
    ExportArbeitsplatz a;
    a.baue(kleinerAutomat(TZantoEngine::typDEA, false, {}));
    a.exportArt = fall.art;
    a.exportDatei = pfad("mAlt.pas");
    schreibeDatei(a.exportDatei, "alt\r\n");
    a.meldungen.antworte(fall.antwort);
    // The class name is answered only where a class file is actually written; after Nein the name
    // is never asked for.
    if (fall.geschrieben && fall.art == 0)
        a.namensAntworten = {"TNeu"};
    a.engine->exportiere();

    ASSERT_GE(a.meldungen.meldungen.size(), 1u);
    EXPECT_EQ(a.meldungen.meldungen[0].art, Art::FrageJaNein);
    EXPECT_EQ(a.meldungen.meldungen[0].utf8(), ueberschreiben);
    const std::string inhalt = leseDatei(a.exportDatei);
    if (fall.geschrieben) {
        ASSERT_EQ(a.meldungen.meldungen.size(), 2u);
        EXPECT_EQ(a.meldungen.meldungen[1].art, Art::Hinweis);
        // The first eight bytes tell the kinds apart: the class file begins with its UNIT line,
        // whose name comes from "mAlt.pas", and the parameter file with an indented "privat" line.
        EXPECT_EQ(inhalt.substr(0, 8), fall.art == 0 ? "UNIT mAl" : "  privat");
    } else {
        EXPECT_EQ(a.meldungen.meldungen.size(), 1u);
        EXPECT_EQ(inhalt, "alt\r\n");
        EXPECT_TRUE(a.namensVorschlaege.empty());
    }
    // Only the target exists afterwards, so no temporary or backup copy is left beside it.
    EXPECT_EQ(dateienImOrdner(), std::vector<std::string>{"mAlt.pas"});
}

INSTANTIATE_TEST_SUITE_P(Antworten, ExportUeberschreibenTest,
                         ::testing::Values(UeberschreibenFall{0, TMeldungen::Antwort::Nein, false},
                                           UeberschreibenFall{1, TMeldungen::Antwort::Nein, false},
                                           UeberschreibenFall{0, TMeldungen::Antwort::Ja, true},
                                           UeberschreibenFall{1, TMeldungen::Antwort::Ja, true}));

// Ja to the overwrite question, then an empty answer to the class name, counts as a cancel: the
// name was suggested once and no further message follows.
TEST_F(ExportTest, AbgebrochenerKlassennameSchreibtNichts) {
    ExportArbeitsplatz a;
    a.baue(kleinerAutomat(TZantoEngine::typDEA, true, {}));
    a.exportArt = 0;
    a.exportDatei = pfad("mAlt.pas");
    schreibeDatei(a.exportDatei, "alt\r\n");
    a.meldungen.antworte(TMeldungen::Antwort::Ja);
    a.namensAntworten = {""};
    a.engine->exportiere();
    EXPECT_EQ(a.namensVorschlaege, std::vector<std::string>{"TMeinAutomat"});
    ASSERT_EQ(a.meldungen.meldungen.size(), 1u); // the overwrite question only
    EXPECT_EQ(leseDatei(a.exportDatei), "alt\r\n");
    a.namensAntworten = {""};
    // A direct class export with a cancelled name returns false and creates no file.
    EXPECT_FALSE(a.engine->exportiereKlasse(pfad("mNeu.pas")));
    EXPECT_EQ(dateienImOrdner(), std::vector<std::string>{"mAlt.pas"});
}

// A file that cannot be written is an error of the program's kind, and no success is shown.
TEST_F(ExportTest, NichtSchreibbareDateiIstEinFehler) {
    // A folder named like a .pas target; together with a target whose parent folder is missing, it
    // gives two files that cannot be created.
    ASSERT_TRUE(QDir(tmp.path()).mkdir("ordner.pas"));
    for (int art : {0, 1})
        for (const std::string& ziel : {pfad("fehlt/mA.pas"), pfad("ordner.pas")}) {
            ExportArbeitsplatz a;
            a.baue(kleinerAutomat(TZantoEngine::typEDEA, false, {"q1"}));
            a.exportArt = art;
            a.exportDatei = ziel;
            // The class name is answered so that the class export gets as far as the write.
            a.namensAntworten = {"TA"};
            try {
                a.engine->exportiere();
                ADD_FAILURE() << "no error for " << ziel;
            } catch (const EZantoFehler& f) {
                // The message is compared as it comes from what(), with the unchanged target path
                // inside it.
                EXPECT_EQ(std::string(f.what()), "Datei " + ziel + " kann nicht erstellt werden");
            }
            // No hint at all: a failed write must not be followed by a success message.
            EXPECT_TRUE(a.meldungen.meldungen.empty()) << a.meldungen.letzte();
        }
    // Only files are listed, so the "ordner.pas" folder does not count; the list stays empty.
    EXPECT_TRUE(dateienImOrdner().empty());
}

// The disk runs full while the export is written (the text is small enough to wait in the
// file's buffer until the end): the old file keeps every byte, the error is shown and no success.
TEST_F(ExportTest, VollePlatteLaesstDieAlteDatei) {
    // Each kind writes over its own existing file after answering Ja, so the failure happens while
    // replacing a file, not while creating one.
    for (int art : {0, 1}) {
        SCOPED_TRACE(art);
        const std::string ziel = pfad(art == 0 ? "mA.pas" : "mA.txt");
        schreibeDatei(ziel, "alter Text\r\n");
        ExportArbeitsplatz a;
        a.baue(kleinerAutomat(TZantoEngine::typDEA, true, {}));
        a.exportArt = art;
        a.exportDatei = ziel;
        a.namensAntworten = {"TA"};
        a.meldungen.antworte(TMeldungen::Antwort::Ja);
        {
            // The limit lives in its own block, so it is over before the old file is read back and
            // before the next kind is set up.
            TDateigroessenGrenze grenze(300);
            // If the limit cannot be set, the write would succeed and the test would prove
            // nothing.
            ASSERT_TRUE(grenze.gesetzt);
            try {
                a.engine->exportiere();
                ADD_FAILURE() << "exported beyond the size limit";
            } catch (const EZantoFehler& f) {
                EXPECT_EQ(std::string(f.what()), "Datei " + ziel + " kann nicht erstellt werden");
            }
        }
        // The old text is intact, so the target was not truncated before the failed write.
        EXPECT_EQ(leseDatei(ziel), "alter Text\r\n");
        // The overwrite question may be recorded, but no hint, since a hint would report success.
        for (const TMeldungenRecorder::Meldung& m : a.meldungen.meldungen)
            EXPECT_NE(m.art, Art::Hinweis) << m.utf8();
    }
    // Both old files remain and nothing else, so no partial or temporary file survives.
    EXPECT_EQ(dateienImOrdner(), (std::vector<std::string>{"mA.pas", "mA.txt"}));
}

// --- identifiers and literals --------------------------------------------------------------

struct UnitFall {
    const char* datei;
    const char* unitZeile;
};

class ExportUnitNameTest : public ExportTest, public ::testing::WithParamInterface<UnitFall> {};

// The unit name is the file name with its folder and its last four characters removed, whatever
// the extension.
TEST_P(ExportUnitNameTest, UnitNameAusDemDateinamen) {
    ExportArbeitsplatz a;
    a.baue(kleinerAutomat(TZantoEngine::typDEA, false, {}));
    a.namensAntworten = {"TA"};
    const std::string ziel = pfad(GetParam().datei);
    ASSERT_TRUE(a.engine->exportiereKlasse(ziel));
    EXPECT_EQ(zeilenVon(leseDatei(ziel)).at(0), GetParam().unitZeile);
}

// Worked cases: "mAmpel.pas" (10 characters) gives "mAmpel"; "mAmpel.p" (8) gives "mAmp"; in
// "C:\a\b\mAmpel.pas" both backslashes separate folders, so only "mAmpel.pas" remains.
INSTANTIATE_TEST_SUITE_P(Dateinamen, ExportUnitNameTest,
                         ::testing::Values(UnitFall{"mAmpel.pas", "UNIT mAmpel;"},
                                           // a backslash in the name separates a folder, too
                                           UnitFall{"C:\\a\\b\\mAmpel.pas", "UNIT mAmpel;"},
                                           UnitFall{"Ampel1.txt", "UNIT Ampel1;"},
                                           UnitFall{"mAmpel.p", "UNIT mAmp;"}));

// Picks the generated lines containing teil, in their order in the text.
std::vector<std::string> zeilenMit(const std::string& text, const std::string& teil) {
    std::vector<std::string> treffer;
    for (const std::string& z : zeilenVon(text))
        if (z.find(teil) != std::string::npos)
            treffer.push_back(z);
    return treffer;
}

// A state whose identifier is zFehler in any letter case moves the error state's identifier
// to zFehler with a number, everywhere it is used.
TEST_F(ExportTest, FehlerBezeichnerWeichtZustandFehlerAus) {
    // "z" plus any of these spellings equals zFehler when letter case is ignored, so the error
    // state must take zFehler with one to six digits instead.
    for (const std::string name : {"Fehler", "fehler", "FEHLER"}) {
        ExportArbeitsplatz a;
        TExportPlan p = kleinerAutomat(TZantoEngine::typEDEA, true, {"q1"});
        p.zustaende.push_back(name);
        // An entry to the new state makes its identifier appear as a result of the transition
        // function.
        p.kanten.push_back({"q0", name, "f", ""});
        a.baue(p);
        a.namensAntworten = {"TA"};
        ASSERT_TRUE(a.engine->exportiereKlasse(pfad("mA.pas")));
        const std::string text = leseDatei(pfad("mA.pas"));
        std::smatch m;
        // The number is read from the fehlerZustand line and then must agree with every other
        // place the identifier appears.
        ASSERT_TRUE(std::regex_search(text, m, std::regex("\r\n  fehlerZustand := (zFehler[0-9]{1,6});\r\n")))
            << text;
        const std::string e = m[1];
        const std::string z = "z" + name;
        EXPECT_EQ(zeilenMit(text, "TZustand = (").at(0),
                  "  TZustand = (zq0, zq1, zq2, zq3, " + z + ", " + e + ");");
        EXPECT_EQ(zeilenMit(text, "Zustandstexte : array").at(0),
                  "  Zustandstexte : array[zq0.." + e + "] of string =");
        EXPECT_EQ(zeilenMit(text, "('zq0'").at(0),
                  std::string(18, ' ') + "('zq0','zq1','zq2','zq3','" + z + "','" + e + "');");
        EXPECT_EQ(zeilenMit(text, "then result := " + z).size(), 1u);
    }
}

// "Fehlerhaft" gives zFehlerhaft, which differs from zFehler even without regard to case, so the
// error state keeps zFehler with no number.
TEST_F(ExportTest, FehlerBezeichnerOhneNamensgleichheit) {
    ExportArbeitsplatz a;
    TExportPlan p = kleinerAutomat(TZantoEngine::typDEA, true, {});
    p.zustaende.push_back("Fehlerhaft");
    a.baue(p);
    a.namensAntworten = {"TA"};
    ASSERT_TRUE(a.engine->exportiereKlasse(pfad("mA.pas")));
    const std::string text = leseDatei(pfad("mA.pas"));
    EXPECT_EQ(zeilenMit(text, "TZustand = (").at(0),
              "  TZustand = (zq0, zq1, zq2, zq3, zFehlerhaft, zFehler);");
    EXPECT_EQ(zeilenMit(text, "fehlerZustand := ").at(0), "  fehlerZustand := zFehler;");
}

// Quotes are doubled; a control character stands outside the quotes as #code.
TEST_F(ExportTest, LiteraleHaltenGenauDenText) {
    ExportArbeitsplatz a;
    TExportPlan p;
    p.zustaende = {"q0", "q1"};
    p.start = "q0";
    // Worked literals: it's becomes 'it''s'; a tab gives 'a'#9'b'; two quotes give six quote
    // characters (each one doubled, inside the outer pair); a lone quote gives four; byte 1 before
    // x gives #1'x'.
    p.kanten = {{"q0", "q1", "it's", "a'b"}, {"q0", "q1", "a\tb", "''"}, {"q0", "q0", "'", "\x01x"}};
    a.baue(p);
    a.namensAntworten = {"TA"};
    ASSERT_TRUE(a.engine->exportiereKlasse(pfad("mA.pas")));
    ASSERT_TRUE(a.engine->exportiereParameter(pfad("mA.txt")));
    const std::string klasse = leseDatei(pfad("mA.pas"));
    const std::vector<std::string> erwartet = {
        "      if pEingabe = 'it''s'",   "        then result := 'a''b'", "      else if pEingabe = 'a'#9'b'",
        "        then result := ''''''", "      else if pEingabe = ''''", "        then result := #1'x'"};
    const std::vector<std::string> zeilen = zeilenVon(klasse);
    auto ausgabeTeil =
        std::find(zeilen.begin(), zeilen.end(),
                  "function TA.AusgabeFunktionG (pAktuellerZustand: TZustand; pEingabe: String) : String;");
    ASSERT_NE(ausgabeTeil, zeilen.end());
    // The six lines of the if/else chain begin seven lines after the function header; this offset
    // follows from the fixed layout of the function's body.
    EXPECT_EQ(std::vector<std::string>(ausgabeTeil + 7, ausgabeTeil + 13), erwartet);
    // The parameter file writes the same literals as the class file.
    EXPECT_EQ(zeilenMit(leseDatei(pfad("mA.txt")), "FuegeEingabeHinzu"),
              (std::vector<std::string>{"  tmpZustandq0.FuegeEingabeHinzu ('it''s', tmpZustandq1, 'a''b');",
                                        "  tmpZustandq0.FuegeEingabeHinzu ('a'#9'b', tmpZustandq1, '''''');",
                                        "  tmpZustandq0.FuegeEingabeHinzu ('''', tmpZustandq0, #1'x');"}));
}

// Of two entries for one input the runner takes the first; the output function must not answer
// with the output of the later one when the first has none.
TEST_F(ExportTest, VerdeckterEintragGibtKeineAusgabe) {
    ExportArbeitsplatz a;
    TExportPlan p;
    p.zustaende = {"q0", "q1", "q2"};
    p.start = "q0";
    // Two entries for input a leave q0: the first, to q1, has no output; the second, to q2, has x.
    p.kanten = {{"q0", "q1", "a", ""}, {"q0", "q2", "a", "x"}, {"q0", "q2", "b", "y"}};
    a.baue(p);
    a.namensAntworten = {"TA"};
    ASSERT_TRUE(a.engine->exportiereKlasse(pfad("mA.pas")));
    const std::string text = leseDatei(pfad("mA.pas"));
    // Both a entries still appear as conditions, in order, but only y is ever returned, so the
    // first a entry hides x.
    EXPECT_EQ(zeilenMit(text, "pEingabe = 'a'"),
              (std::vector<std::string>{"      if pEingabe = 'a'", "      else if pEingabe = 'a'"}));
    EXPECT_EQ(zeilenMit(text, "then result := '"), (std::vector<std::string>{"        then result := 'y'"}));
    EXPECT_EQ(zeilenMit(text, "      if pEingabe = 'b'").size(), 1u);
}

// --- refusals ------------------------------------------------------------------------------

struct Verweigerung {
    // Name of the case in the test's name.
    const char* name;
    int art;
    TExportPlan plan;
    std::string datei;
    // An empty name leaves the class-name question unanswered; for the state and unit cases the
    // question is not reached at all.
    std::string klassenName; // empty: not asked for
    std::string meldung;     // UTF-8
};

// The first name is the start, and one entry goes from the first to the last state on input a;
// with one name this is a loop.
TExportPlan mitNamen(std::vector<std::string> namen, std::uint8_t typ = TZantoEngine::typDEA,
                     bool fehler = false) {
    TExportPlan p;
    p.typ = typ;
    p.zustaende = std::move(namen);
    p.start = p.zustaende.front();
    p.fehlerZustand = fehler;
    p.kanten = {{p.zustaende.front(), p.zustaende.back(), "a", ""}};
    return p;
}

// States named q0 to q(anzahl-1), with one entry from the first to the last.
TExportPlan vieleZustaende(std::size_t anzahl, std::uint8_t typ, bool fehler) {
    std::vector<std::string> namen;
    for (std::size_t i = 0; i < anzahl; ++i)
        namen.push_back(std::string("q").append(std::to_string(i)));
    return mitNamen(namen, typ, fehler);
}

// Warning for a state name; the length limit differs by kind: 99 characters for the class, 117 for
// the parameters.
std::string keinBezeichner(const std::string& name, int hoechstens) {
    return "Der Zustandsname \"" + name +
           "\" ist kein gültiger Bezeichner.\r\n"
           "Erlaubt sind Buchstaben ohne Umlaute, Ziffern und \"_\", höchstens " +
           std::to_string(hoechstens) + " Zeichen.";
}

// The warning for a unit or class name that is no identifier.
std::string keinBezeichner(const std::string& art, const std::string& name) {
    return art + " \"" + name +
           "\" ist kein gültiger Bezeichner.\r\n"
           "Erlaubt sind Buchstaben ohne Umlaute, Ziffern (nicht am Anfang) und \"_\", höchstens 100 "
           "Zeichen.";
}

// 256 states plus the error state make 257, one over the limit the EDEA class allows.
const std::string zuViele =
    "Dieser Automat hat zu viele Zustände für eine eigene Klasse.\r\n"
    "Ein EDEA kann so höchstens 256 Zustände haben, den Fehlerzustand eingeschlossen.";
// Added only to unit-name warnings, since the unit name comes from the file name and the user can
// only change it there.
const std::string andererDateiname = "\r\nBitte wählen Sie einen anderen Dateinamen.";

class ExportVerweigerungTest : public ExportTest, public ::testing::WithParamInterface<Verweigerung> {};

// Each refusal comes after the overwrite question was answered Ja, yet the old file keeps its text
// and no second file appears.
TEST_P(ExportVerweigerungTest, WarntUndLaesstDieDateiUnberuehrt) {
    const Verweigerung& fall = GetParam();
    ExportArbeitsplatz a(fall.plan.zustaende.size());
    a.baue(fall.plan);
    a.exportArt = fall.art;
    a.exportDatei = pfad(fall.datei);
    schreibeDatei(a.exportDatei, "alt\r\n");
    a.meldungen.antworte(TMeldungen::Antwort::Ja);
    if (!fall.klassenName.empty())
        a.namensAntworten = {fall.klassenName};
    a.engine->exportiere();

    ASSERT_EQ(a.meldungen.meldungen.size(), 2u) << a.meldungen.letzte();
    EXPECT_EQ(a.meldungen.meldungen[0].art, Art::FrageJaNein);
    EXPECT_EQ(a.meldungen.meldungen[1].art, Art::Warnung);
    EXPECT_EQ(a.meldungen.meldungen[1].utf8(), fall.meldung);
    // State and unit names are refused before the class name is asked for.
    EXPECT_EQ(a.namensVorschlaege.size(), fall.klassenName.empty() ? 0u : 1u);
    EXPECT_EQ(leseDatei(a.exportDatei), "alt\r\n");
    EXPECT_EQ(dateienImOrdner().size(), 1u);
}

// The longest accepted state names for class and parameters; one more character is refused.
const std::string lang99(99, 'a');
const std::string lang117(117, 'b');

// Worked cases: "ustandsTexte" gets the prefix z and becomes "zustandsTexte", which matches
// Zustandstexte ignoring case; ".pas" loses four characters and leaves an empty unit name;
// "MAMPEL" clashes with unit mAmpel and "Zq0" with zq0 ignoring case; in "q, x, Q" the clash is
// found across a state in between; the umlaut name is stored in Windows-1252 and warned about in
// UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ExportVerweigerungTest,
    ::testing::Values(
        Verweigerung{"KlasseZustandMitBindestrich", 0, mitNamen({"q0", "q-1"}), "mA.pas", "",
                     keinBezeichner("q-1", 99)},
        Verweigerung{"KlasseZustandMitLeerzeichen", 0, mitNamen({"q 0", "q1"}), "mA.pas", "",
                     keinBezeichner("q 0", 99)},
        Verweigerung{"KlasseZustandMitUmlaut", 0, mitNamen({"q0", w1252("Käse")}), "mA.pas", "",
                     keinBezeichner("Käse", 99)},
        Verweigerung{"KlasseZustandZuLang", 0, mitNamen({"q0", lang99 + "a"}), "mA.pas", "",
                     keinBezeichner(lang99 + "a", 99)},
        Verweigerung{
            "KlasseGrossKlein", 0, mitNamen({"q", "x", "Q"}), "mA.pas", "",
            "Die Zustandsnamen \"q\" und \"Q\" unterscheiden sich nur in der Groß- und Kleinschreibung."},
        Verweigerung{
            "KlasseZustandstexte", 0, mitNamen({"q0", "ustandsTexte"}), "mA.pas", "",
            "Der Zustandsname \"ustandsTexte\" ergibt den Bezeichner \"Zustandstexte\", der in der Unit "
            "bereits vergeben ist."},
        Verweigerung{"EdeaMitZuVielenZustaenden", 0, vieleZustaende(256, TZantoEngine::typEDEA, true),
                     "mA.pas", "", zuViele},
        Verweigerung{"UnitMitBindestrich", 0, mitNamen({"q0"}), "mein-automat.pas", "",
                     keinBezeichner("Der Unitname", "mein-automat") + andererDateiname},
        Verweigerung{"UnitMitZifferAmAnfang", 0, mitNamen({"q0"}), "1a.pas", "",
                     keinBezeichner("Der Unitname", "1a") + andererDateiname},
        Verweigerung{"UnitZuLang", 0, mitNamen({"q0"}), std::string(101, 'u') + ".pas", "",
                     keinBezeichner("Der Unitname", std::string(101, 'u')) + andererDateiname},
        Verweigerung{"UnitLeer", 0, mitNamen({"q0"}), ".pas", "",
                     keinBezeichner("Der Unitname", "") + andererDateiname},
        Verweigerung{"UnitReserviert", 0, mitNamen({"q0"}), "Begin.pas", "",
                     "Der Unitname \"Begin\" ist ein reserviertes Wort." + andererDateiname},
        Verweigerung{"UnitSystem", 0, mitNamen({"q0"}), "system.pas", "",
                     "Der Unitname \"system\" ist bereits vergeben." + andererDateiname},
        Verweigerung{"UnitBoolean", 0, mitNamen({"q0"}, TZantoEngine::typEDEA), "Boolean.pas", "",
                     "Der Unitname \"Boolean\" ist bereits vergeben." + andererDateiname},
        Verweigerung{"KlasseMitLeerzeichen", 0, mitNamen({"q0"}), "mA.pas", "T Ampel",
                     keinBezeichner("Der Klassenname", "T Ampel")},
        Verweigerung{"KlasseZuLang", 0, mitNamen({"q0"}), "mA.pas", "T" + std::string(100, 'c'),
                     keinBezeichner("Der Klassenname", "T" + std::string(100, 'c'))},
        Verweigerung{"KlasseReserviert", 0, mitNamen({"q0"}), "mA.pas", "end",
                     "Der Klassenname \"end\" ist ein reserviertes Wort."},
        Verweigerung{"KlasseWieTyp", 0, mitNamen({"q0"}), "mA.pas", "tzustand",
                     "Der Klassenname \"tzustand\" ist in der Unit bereits vergeben."},
        Verweigerung{"KlasseWieZustand", 0, mitNamen({"q0"}), "mA.pas", "Zq0",
                     "Der Klassenname \"Zq0\" ist in der Unit bereits vergeben."},
        Verweigerung{"KlasseWieFehlerzustand", 0, mitNamen({"q0"}, TZantoEngine::typDEA, true), "mA.pas",
                     "zFehler", "Der Klassenname \"zFehler\" ist in der Unit bereits vergeben."},
        Verweigerung{"KlasseWieUnit", 0, mitNamen({"q0"}), "Ampel.pas", "Ampel",
                     "Der Klassenname \"Ampel\" ist in der Unit bereits vergeben."},
        Verweigerung{"KlasseWieUnitAndersGeschrieben", 0, mitNamen({"q0"}), "mAmpel.pas", "MAMPEL",
                     "Der Klassenname \"MAMPEL\" ist in der Unit bereits vergeben."},
        Verweigerung{"KlasseBoolean", 0, mitNamen({"q0"}, TZantoEngine::typEDEA), "mA.pas", "Boolean",
                     "Der Klassenname \"Boolean\" ist in der Unit bereits vergeben."},
        Verweigerung{"ParameterZustandMitBindestrich", 1, mitNamen({"q0", "q-1"}), "mA.txt", "",
                     keinBezeichner("q-1", 117)},
        Verweigerung{"ParameterZustandZuLang", 1, mitNamen({"q0", lang117 + "b"}), "mA.txt", "",
                     keinBezeichner(lang117 + "b", 117)},
        Verweigerung{"ParameterGrossKlein", 1, mitNamen({"abc", "aBc"}, TZantoEngine::typEDEA), "mA.txt", "",
                     "Die Zustandsnamen \"abc\" und \"aBc\" unterscheiden sich nur in der Groß- und "
                     "Kleinschreibung."}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit of the set of accepting states concerns only the EDEA class.
TEST_F(ExportTest, DeaKlasseKenntKeineGrenzeDerMenge) {
    // 256 states plus the error state make 257 identifiers and thus 256 commas in the enumeration;
    // the 256-state limit applies only to the EDEA class.
    ExportArbeitsplatz a(256);
    a.baue(vieleZustaende(256, TZantoEngine::typDEA, true));
    a.namensAntworten = {"TA"};
    // On a refusal the assertion prints the warning that was shown.
    ASSERT_TRUE(a.engine->exportiereKlasse(pfad("mA.pas"))) << a.meldungen.letzte();
    const std::string aufzaehlung = zeilenMit(leseDatei(pfad("mA.pas")), "TZustand = (").at(0);
    EXPECT_EQ(std::count(aufzaehlung.begin(), aufzaehlung.end(), ','), 256);
}

} // namespace
