// The options store: reading config.ini, writing it from scratch, and both failures.
#include "platform/mTOptionenSpeicher.h"
#include "platform/mEZantoFehler.h"
#include "platform/mTextHilfen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <sys/resource.h>

using namespace std::string_literals;

namespace {

using Optionen = std::tuple<int, bool, bool>; // redraw mode, hints, arrows to the error state

// Bundles the three getters into one tuple, so that a single EXPECT_EQ compares all of them and
// gtest prints all three values on a mismatch.
Optionen werte(const TOptionenSpeicher& s) {
    return {s.gibNeuzeichnenModus(), s.gibHinweisNachrichtenAnzeigen(), s.gibZeichnePfeileZumFehlerZustand()};
}

// Returns the marker "<fehlt>" instead of failing when the file cannot be opened, so a missing
// file shows up as a readable mismatch in EXPECT_EQ.
std::string leseDatei(const std::string& pfad) {
    QFile f(pfadZuQString(pfad));
    if (!f.open(QIODevice::ReadOnly))
        return "<fehlt>";
    return f.readAll().toStdString();
}

// A failing ASSERT here returns only from this helper, not from the calling test, which then goes
// on with whatever the file holds.
void schreibeDatei(const std::string& pfad, const std::string& inhalt) {
    QFile f(pfadZuQString(pfad));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(inhalt.data(), qint64(inhalt.size())), qint64(inhalt.size()));
}

// The exact bytes the store writes for 1, true, true: CRLF line ends and the three keys in this
// order. It serves both as input for reading tests and as expected output for writing tests.
const std::string standardDatei = "[main]\r\nNeuzeichnenModus=1\r\nHinweisNachrichtenAnzeigen="
                                  "true\r\nZeichnePfeileZumFehlerZustand=true\r\n";

class OptionenTest : public ::testing::Test {
protected:
    // The config path lies in a fresh empty folder and does not exist yet, so each test decides
    // whether a file, a directory or nothing sits there.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        pfad = qStringZuPfad(tmp.path()) + "/config.ini";
    }
    QTemporaryDir tmp;
    std::string pfad;
};

// --- reading ------------------------------------------------------------------------------

struct LadeFall {
    // Used only for the generated test name and for PrintTo.
    const char* name;
    std::string inhalt;
    Optionen erwartet;               // after a successful load
    // Unset means the load must succeed. Set means the load must throw, and the message must quote
    // this text.
    std::optional<std::string> text; // for a failed conversion: the text standing for %s
};

// Prints only the case name, so gtest does not dump contents that can run to 200000 bytes.
void PrintTo(const LadeFall& f, std::ostream* os) {
    *os << f.name;
}

class OptionenLaden : public OptionenTest, public ::testing::WithParamInterface<LadeFall> {};

// The store starts from values that are no defaults, so that "unchanged" and "default" differ.
TEST_P(OptionenLaden, ReadsAsDescribedOrFailsWithoutChangingAnything) {
    // The start values 2, false, false differ from the defaults 1, true, true, so EmptyFile
    // yielding 1, true, true proves that loading resets absent keys to their defaults.
    const LadeFall& f = GetParam();
    schreibeDatei(pfad, f.inhalt);
    TOptionenSpeicher speicher(2, false, false);
    if (!f.text) {
        speicher.lade(pfad);
        EXPECT_EQ(werte(speicher), f.erwartet);
        return;
    }
    try {
        speicher.lade(pfad);
        ADD_FAILURE() << "loaded without an error";
    } catch (const EZantoFehler& e) {
        // The offending text is wrapped in single quotes, so NotAnInteger expects the message to
        // begin with 'abc' and EmptyMode with two adjacent quotes.
        const std::string erwartet = "'" + *f.text + "' ist kein g\xFCltiger Integerwert";
        EXPECT_STREQ(e.what(), erwartet.c_str());
    }
    // Nothing from a failed load is applied. In FlagsBeforeBadMode both flags were read as true
    // before the mode 1.5 failed, yet the store still holds 2, false, false.
    EXPECT_EQ(werte(speicher), Optionen(2, false, false));
}

// 100000 nines exceed int, so VeryLongMode fails, and its message quotes only the first 60
// characters followed by the byte given in the table.
const std::string langerWert(100000, '9');

// The table shows that a flag is true only for lower-case "true" after trimming, and any other
// value, even an empty one, is false. The mode takes a sign and any int, section and key names
// ignore case, and a repeated [main] is merged. Empty, hex, fractional and overflowing modes fail.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, OptionenLaden,
    ::testing::Values(
        LadeFall{"AsWritten", standardDatei, {1, true, true}, {}},
        LadeFall{"AllSet",
                 "[main]\nNeuzeichnenModus=0\nHinweisNachrichtenAnzeigen=false\n"
                 "ZeichnePfeileZumFehlerZustand=true\n",
                 {0, false, true},
                 {}},
        LadeFall{"EmptyFile", "", {1, true, true}, {}},
        LadeFall{"MissingSection",
                 "[andere]\nNeuzeichnenModus=0\nHinweisNachrichtenAnzeigen=false\n",
                 {1, true, true},
                 {}},
        LadeFall{
            "MissingKeysGetDefaults", "[main]\nHinweisNachrichtenAnzeigen=false\n", {1, false, true}, {}},
        LadeFall{"OnlyMode", "[main]\nNeuzeichnenModus=0\n", {0, true, true}, {}},
        LadeFall{"TrueInUpperCaseIsFalse",
                 "[main]\nHinweisNachrichtenAnzeigen=TRUE\n"
                 "ZeichnePfeileZumFehlerZustand=True\n",
                 {1, false, false},
                 {}},
        LadeFall{"DigitOneIsFalse", "[main]\nHinweisNachrichtenAnzeigen=1\n", {1, false, true}, {}},
        LadeFall{
            "EmptyValueIsNotTheDefault", "[main]\nZeichnePfeileZumFehlerZustand=\n", {1, true, false}, {}},
        LadeFall{"BlanksAroundTrueAreTrimmed",
                 "[main]\nHinweisNachrichtenAnzeigen=  true \n",
                 {1, true, true},
                 {}},
        LadeFall{"ModeOutsideRangeKept", "[main]\nNeuzeichnenModus=7\n", {7, true, true}, {}},
        LadeFall{"NegativeMode", "[main]\nNeuzeichnenModus=-1\n", {-1, true, true}, {}},
        LadeFall{"PlusSign", "[main]\nNeuzeichnenModus=+2\n", {2, true, true}, {}},
        LadeFall{"LargestMode", "[main]\nNeuzeichnenModus=2147483647\n", {INT_MAX, true, true}, {}},
        LadeFall{"KeysInOtherCase",
                 "[MAIN]\nneuzeichnenmodus=0\nhinweisnachrichtenanzeigen=false\n",
                 {0, false, true},
                 {}},
        LadeFall{"CommentsAndOtherSections",
                 "; Kommentar\n[x]\nNeuzeichnenModus=abc\n[main]\n;NeuzeichnenModus=abc\n"
                 "ZeichnePfeileZumFehlerZustand=false\n",
                 {1, true, false},
                 {}},
        LadeFall{"LoneCRLineEnds",
                 "[main]\rNeuzeichnenModus=0\rHinweisNachrichtenAnzeigen=false\r",
                 {0, false, true},
                 {}},
        LadeFall{"SectionTwiceIsMerged",
                 "[main]\nNeuzeichnenModus=0\n[x]\n[main]\nHinweisNachrichtenAnzeigen=no\n",
                 {0, false, true},
                 {}},
        LadeFall{"BinaryGarbage", "\x00\xFF\xFE\x01garbage\n[main\n==\n\x80\x81"s, {1, true, true}, {}},
        LadeFall{"LongGarbageLineThenKeys",
                 std::string(200000, 'x') + "\n[main]\nNeuzeichnenModus=0\n",
                 {0, true, true},
                 {}},
        LadeFall{"NotAnInteger", "[main]\nNeuzeichnenModus=abc\n", {}, "abc"},
        LadeFall{"EmptyMode", "[main]\nNeuzeichnenModus=\n", {}, ""},
        LadeFall{"ModeTooLarge", "[main]\nNeuzeichnenModus=2147483648\n", {}, "2147483648"},
        LadeFall{"HexMode", "[main]\nNeuzeichnenModus=0x1\n", {}, "0x1"},
        LadeFall{"FlagsBeforeBadMode",
                 "[main]\nHinweisNachrichtenAnzeigen=true\nZeichnePfeileZumFehlerZustand=true\n"
                 "NeuzeichnenModus=1.5\n",
                 {},
                 "1.5"},
        LadeFall{"Windows1252InMode", "[main]\nNeuzeichnenModus=\xB2\n", {}, "\xB2"},
        LadeFall{"VeryLongMode", "[main]\nNeuzeichnenModus=" + langerWert + "\n", {},
                 langerWert.substr(0, 60) + "\x85"}),
    [](const ::testing::TestParamInfo<LadeFall>& info) { return std::string(info.param.name); });

// Neither a missing file nor a directory at the path throws. Both leave the values as they were,
// unlike an empty file, which resets them to defaults.
TEST_F(OptionenTest, MissingFileOrDirectoryChangesNothing) {
    TOptionenSpeicher speicher(0, false, true);
    speicher.lade(pfad);
    EXPECT_EQ(werte(speicher), Optionen(0, false, true));
    ASSERT_TRUE(QDir().mkdir(pfadZuQString(pfad)));
    speicher.lade(pfad);
    EXPECT_EQ(werte(speicher), Optionen(0, false, true));
}

// The smooth view: on unless the file says "false"; only "false" is ever written, after the
// three, so that a file with it on is the file it always was.
TEST_F(OptionenTest, SmoothViewIsOnUnlessTheFileSaysFalse) {
    // Each case presets the opposite of its expected value, so a pass shows that loading set it.
    // Only an exact "false" in [main] turns it off, while "FALSE", an empty value or the key in
    // another section leave it on.
    const std::vector<std::pair<std::string, bool>> faelle = {
        {standardDatei, true},
        {"[main]\nGeglaetteteDarstellung=false\n", false},
        {"[main]\nGeglaetteteDarstellung=true\n", true},
        {"[main]\nGeglaetteteDarstellung=FALSE\n", true},
        {"[main]\nGeglaetteteDarstellung=\n", true},
        {"[x]\nGeglaetteteDarstellung=false\n", true},
    };
    for (const auto& [inhalt, erwartet] : faelle) {
        schreibeDatei(pfad, inhalt);
        TOptionenSpeicher speicher(1, true, true);
        speicher.setzeGeglaetteteDarstellung(!erwartet);
        speicher.lade(pfad);
        EXPECT_EQ(speicher.gibGeglaetteteDarstellung(), erwartet) << inhalt;
    }

    // With the smooth view on, the saved file equals standardDatei byte for byte. Turning it off
    // appends one line after the three keys.
    TOptionenSpeicher an(1, true, true);
    an.speichere(pfad);
    EXPECT_EQ(leseDatei(pfad), standardDatei);
    TOptionenSpeicher aus(1, true, true);
    aus.setzeGeglaetteteDarstellung(false);
    aus.speichere(pfad);
    EXPECT_EQ(leseDatei(pfad), standardDatei + "GeglaetteteDarstellung=false\r\n");
    TOptionenSpeicher gelesen(1, true, true);
    gelesen.lade(pfad);
    EXPECT_FALSE(gelesen.gibGeglaetteteDarstellung());
    EXPECT_EQ(werte(gelesen), Optionen(1, true, true));
}

// --- writing ------------------------------------------------------------------------------

TEST_F(OptionenTest, WritesTheThreeKeysInOrder) {
    struct Fall {
        Optionen optionen;
        std::string inhalt;
    };
    const std::vector<Fall> faelle = {
        {{1, true, true}, standardDatei},
        {{0, false, true},
         "[main]\r\nNeuzeichnenModus=0\r\nHinweisNachrichtenAnzeigen=false\r\nZeichnePfeileZumFehlerZustand="
         "true\r\n"},
        {{-7, true, false},
         "[main]\r\nNeuzeichnenModus=-7\r\nHinweisNachrichtenAnzeigen=true\r\nZeichnePfeileZumFehlerZustand="
         "false\r\n"},
        {{INT_MIN, false, false},
         "[main]\r\nNeuzeichnenModus=-2147483648\r\nHinweisNachrichtenAnzeigen=false\r\n"
         "ZeichnePfeileZumFehlerZustand=false\r\n"},
    };
    for (const Fall& f : faelle) {
        const auto [modus, hinweise, pfeile] = f.optionen;
        TOptionenSpeicher(modus, hinweise, pfeile).speichere(pfad);
        EXPECT_EQ(leseDatei(pfad), f.inhalt);
        // The reader starts from 5 and the negated flags, so every matching value must have come
        // from the file. The INT_MIN case shows the mode written as a plain signed decimal.
        TOptionenSpeicher gelesen(5, !hinweise, !pfeile);
        gelesen.lade(pfad);
        EXPECT_EQ(werte(gelesen), f.optionen);
    }
}

// The setters change the values in memory, saving writes them, and a fresh store gets them back by
// loading the file.
TEST_F(OptionenTest, SettersReachTheFile) {
    TOptionenSpeicher speicher(1, true, true);
    speicher.setzeNeuzeichnenModus(2);
    speicher.setzeHinweisNachrichtenAnzeigen(false);
    speicher.setzeZeichnePfeileZumFehlerZustand(false);
    EXPECT_EQ(werte(speicher), Optionen(2, false, false));
    speicher.speichere(pfad);
    TOptionenSpeicher gelesen(1, true, true);
    gelesen.lade(pfad);
    EXPECT_EQ(werte(gelesen), Optionen(2, false, false));
}

// Saving does not merge. Comments, other sections, unknown keys in [main] and junk lines are all
// gone, leaving exactly standardDatei.
TEST_F(OptionenTest, SaveDropsEverythingElseTheFileHeld) {
    schreibeDatei(pfad, "; Kommentar\n[andere]\nx=1\n[main]\nFremd=ja\nZeichnePfeileZumFehlerZustand=false\n"
                        "NeuzeichnenModus=2\n" +
                            std::string(10000, 'z') + "\n");
    TOptionenSpeicher(1, true, true).speichere(pfad);
    EXPECT_EQ(leseDatei(pfad), standardDatei);
}

// A config.ini that cannot be written completely (no file may grow past a few bytes here, which
// stops root as well) stays as it was.
TEST_F(OptionenTest, SaveThatBreaksOffKeepsTheOldFile) {
    const std::string alt = "[main]\r\nNeuzeichnenModus=2\r\n";
    schreibeDatei(pfad, alt);
    // A write past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process. Ignoring it
    // makes the write fail with an error instead, and the old handler is kept so it can be
    // restored.
    const auto vorherSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit vorher{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    rlimit klein = vorher;
    // The old file was written before this point. The new content is longer than 16 bytes, so its
    // write cannot complete.
    klein.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &klein), 0);
    std::string meldung;
    try {
        TOptionenSpeicher(0, false, false).speichere(pfad);
    } catch (const EZantoFehler& e) {
        meldung = e.what();
    }
    // The limit and the handler are restored right after the call, so the reads below and later
    // tests run without the limit.
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, vorherSignal);
    EXPECT_EQ(meldung, "nach " + pfad + " kann nicht geschrieben werden");
    // The old content survives, and the folder holds only config.ini, so no partial or temporary
    // file is left beside it.
    EXPECT_EQ(leseDatei(pfad), alt);
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"config.ini"});
}

TEST_F(OptionenTest, SaveFailsWhenThePathIsADirectory) {
    ASSERT_TRUE(QDir().mkdir(pfadZuQString(pfad)));
    try {
        TOptionenSpeicher(1, true, true).speichere(pfad);
        ADD_FAILURE() << "saved into a directory";
    } catch (const EZantoFehler& e) {
        EXPECT_EQ(std::string(e.what()), "nach " + pfad + " kann nicht geschrieben werden");
    }
    // A failed save leaves the directory in place.
    EXPECT_TRUE(QFileInfo(pfadZuQString(pfad)).isDir());
}

TEST_F(OptionenTest, SaveFailsWhenTheParentIsAFileAndLeavesItAlone) {
    // This parent is a regular file, so nothing can be created below it. Unlike the other tests,
    // the expected message passes the target through pfadFuerMeldung.
    const std::string eltern = qStringZuPfad(tmp.path()) + "/Programm ä";
    schreibeDatei(eltern, standardDatei);
    const std::string ziel = eltern + "/config.ini";
    try {
        TOptionenSpeicher(0, false, false).speichere(ziel);
        ADD_FAILURE() << "saved below a file";
    } catch (const EZantoFehler& e) {
        EXPECT_EQ(std::string(e.what()), "nach " + pfadFuerMeldung(ziel) + " kann nicht geschrieben werden");
    }
    // The file in the way keeps its content, and no other entry appears in the folder.
    EXPECT_EQ(leseDatei(eltern), standardDatei);
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"Programm ä"});
}

} // namespace
