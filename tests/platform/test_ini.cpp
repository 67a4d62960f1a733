// The INI component: reading, look-up, writing order, written bytes and failed saves.
#include "platform/mEZantoFehler.h"
#include "platform/mTIniDatei.h"
#include "platform/mTextHilfen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <ostream>
#include <string>
#include <sys/resource.h>
#include <vector>

using namespace std::string_literals;

namespace {

// Serves two roles: it is the default passed to leseString and the result of leseDatei for a path
// that cannot be opened. One comparison can then tell "not found" apart from every value the
// tables expect, including the empty string.
const std::string fehlt = "<fehlt>";

// Goes through pfadZuQString so that non-ASCII names take the same conversion as everywhere else
// in these tests. A failed open yields `fehlt`, not "", so a missing file never passes for an
// empty one.
std::string leseDatei(const std::string& pfad) {
    QFile f(pfadZuQString(pfad));
    if (!f.open(QIODevice::ReadOnly))
        return fehlt;
    return f.readAll().toStdString();
}

void schreibeDatei(const std::string& pfad, const std::string& inhalt) {
    QFile f(pfadZuQString(pfad));
    // A fatal ASSERT in a void helper only leaves this helper; the calling test keeps running, so
    // any failure here is still reported as a failure of that test.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(inhalt.data(), qint64(inhalt.size())), qint64(inhalt.size()));
}

// --- reading --------------------------------------------------------------------------------

struct LeseFall {
    // Becomes the generated test name through the lambda in INSTANTIATE_TEST_SUITE_P, so it must
    // be unique and hold only letters, digits or underscores.
    const char* name;
    std::string inhalt;
    std::string sektion;
    std::string schluessel;
    std::string erwartet; // `fehlt` when the default must come back
};

// gtest uses this overload when it reports a failing parameter. The report shows the case name
// instead of raw contents, several of which hold NUL or bytes above 0x7F.
void PrintTo(const LeseFall& f, std::ostream* os) {
    *os << f.name;
}

class IniLesen : public ::testing::TestWithParam<LeseFall> {};

TEST_P(IniLesen, FindsTheValueAsWritten) {
    const LeseFall& f = GetParam();
    // The content comes from the string and the path is only a label. Passing `fehlt` as default
    // makes a missing key come back as `fehlt`.
    const TIniDatei ini = TIniDatei::ausInhalt("x.ini", f.inhalt);
    EXPECT_EQ(ini.leseString(f.sektion, f.schluessel, fehlt), f.erwartet);
}

// The rules this table covers: LF, CR LF and a lone CR each end a line; blanks around names and
// values are trimmed; the first '=' splits the line; ';' after leading blanks makes a comment.
// Look-up tries the exact name first and then the first ASCII-only case match. For "KEY=1 key=2",
// "key" finds 2 exactly, while "Key" has no exact match and falls back to KEY, giving 1.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, IniLesen,
    ::testing::Values(
        LeseFall{"LF", "[s]\nk=v\n", "s", "k", "v"}, LeseFall{"CRLF", "[s]\r\nk=v\r\n", "s", "k", "v"},
        LeseFall{"LoneCR", "[s]\rk=v\rm=w", "s", "m", "w"},
        LeseFall{"MixedEndings", "[s]\r\na=1\nb=2\rc=3", "s", "c", "3"},
        LeseFall{"CRLFIsOneEnding", "[s]\r\n\r\nk=v", "s", "k", "v"},
        LeseFall{"NoFinalLineEnd", "[s]\nk=v", "s", "k", "v"},
        LeseFall{"BlanksAroundKeyAndValue", "[s]\n  k \t=  v  w \t\n", "s", "k", "v  w"},
        LeseFall{"BlanksAroundHeaderAndName", "  [ s t ]  \nk=v\n", "s t", "k", "v"},
        LeseFall{"EqualsInValue", "[s]\nk=a=b==\n", "s", "k", "a=b=="},
        LeseFall{"EmptyValue", "[s]\nk=\n", "s", "k", ""},
        LeseFall{"BlankValue", "[s]\nk=   \n", "s", "k", ""},
        LeseFall{"MissingKey", "[s]\nk=v\n", "s", "m", fehlt},
        LeseFall{"MissingSection", "[s]\nk=v\n", "t", "k", fehlt},
        LeseFall{"EmptyKey", "[s]\n=v\n", "s", "", "v"},
        LeseFall{"CommentLine", "[s]\n;k=v\n", "s", "k", fehlt},
        LeseFall{"IndentedComment", "[s]\n  ;k=v\n", "s", "k", fehlt},
        LeseFall{"SemicolonInsideValue", "[s]\nk=a;b\n", "s", "k", "a;b"},
        LeseFall{"LineWithoutEquals", "[s]\nk\nk=v\n", "s", "k", "v"},
        LeseFall{"BeforeFirstSection", "k=v\n[s]\n", "", "k", fehlt},
        LeseFall{"BeforeFirstSectionNotInFirst", "k=v\n[s]\n", "s", "k", fehlt},
        LeseFall{"KeyCaseFallback", "[s]\nKey=v\n", "s", "kEY", "v"},
        LeseFall{"KeyExactFirst", "[s]\nKEY=1\nkey=2\n", "s", "key", "2"},
        LeseFall{"KeyFirstCaseMatch", "[s]\nKEY=1\nkey=2\n", "s", "Key", "1"},
        LeseFall{"SectionCaseFallback", "[Main]\nk=v\n", "mAIN", "k", "v"},
        LeseFall{"SectionExactFirst", "[MAIN]\nk=1\n[main]\nk=2\n", "main", "k", "2"},
        LeseFall{"CaseOnlyForAscii", "[s]\n\xC4=1\n", "s", "\xE4", fehlt},
        LeseFall{"DuplicateKeyFirstWins", "[s]\nk=1\nk=2\n", "s", "k", "1"},
        LeseFall{"DuplicateSectionMerged", "[s]\na=1\n[t]\nb=2\n[s]\nc=3\n", "s", "c", "3"},
        LeseFall{"DuplicateSectionKeepsFirstValue", "[s]\nk=1\n[s]\nk=2\n", "s", "k", "1"},
        LeseFall{"NameEndsAtFirstBracket", "[a]b]\nk=v\n", "a", "k", "v"},
        LeseFall{"TextAfterHeaderIgnored", "[a] rest=1\nk=v\n", "a", "k", "v"},
        LeseFall{"OpenBracketWithoutCloseIsAKey", "[s]\n[x=1\n", "s", "[x", "1"},
        LeseFall{"EmptySectionName", "[]\nk=v\n", "", "k", "v"},
        LeseFall{"NulAndBinaryBytes", "[s\0]\nk\0=a\0b\xFF\x01\n"s, "s\0"s, "k\0"s, "a\0b\xFF\x01"s},
        LeseFall{"Windows1252Names", "[Zust\xE4nde]\n0,q\xBA=60,80\n", "Zust\xE4nde", "0,q\xBA", "60,80"},
        LeseFall{"ConnectionSection", "[0q0\xBAq1]\na=x\nb=\n", "0q0\xBAq1", "b", ""},
        LeseFall{"EmptyContent", "", "s", "k", fehlt},
        LeseFall{"ByteOrderMarkSkipped", "\xEF\xBB\xBF[s]\nk=v\n", "s", "k", "v"},
        LeseFall{"ByteOrderMarkOnlyAtTheStart", "[s]\n\xEF\xBB\xBFk=v\n", "s", "\xEF\xBB\xBFk", "v"}),
    [](const ::testing::TestParamInfo<LeseFall>& info) { return std::string(info.param.name); });

TEST(IniListen, SectionsAndKeysInFileOrder) {
    // Contains a key before any section, a comment, duplicate keys and a second [main]; the checks
    // below show which of these survive and in what order.
    const TIniDatei ini = TIniDatei::ausInhalt(
        "x.ini", "vorher=1\r\n[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=DEA\r\n; Kommentar\r\n"
                 "[Zust\xE4nde]\r\n1,b=1,2\r\n0,a=3,4\r\n1,b=5,6\r\n[main]\r\nStartzustand=a\r\n[leer]\r\n");
    // Sections come back once each, in order of first appearance; the second [main] adds no entry,
    // and "vorher" belongs to no section.
    EXPECT_EQ(ini.leseSektionen(), (std::vector<std::string>{"Version", "main", "Zust\xE4nde", "leer"}));
    EXPECT_EQ(ini.leseSchluessel("main"), (std::vector<std::string>{"typ", "Startzustand"}));
    // Unlike leseString, the lists keep duplicate keys: "1,b" appears twice.
    EXPECT_EQ(ini.leseSchluessel("Zust\xE4nde"), (std::vector<std::string>{"1,b", "0,a", "1,b"}));
    EXPECT_EQ(ini.leseSektion("Zust\xE4n:de"), std::vector<TIniDatei::Eintrag>{});
    // Only the ASCII 'z' differs in case, so the fallback finds "Zust\xE4nde".
    EXPECT_EQ(ini.leseSektion("zust\xE4nde"),
              (std::vector<TIniDatei::Eintrag>{{"1,b", "1,2"}, {"0,a", "3,4"}, {"1,b", "5,6"}}));
    // An empty section still exists, and hatSektion uses the same case fallback as the readers.
    EXPECT_TRUE(ini.hatSektion("leer"));
    EXPECT_TRUE(ini.hatSektion("LEER"));
    EXPECT_FALSE(ini.hatSektion("fehlt"));
    EXPECT_TRUE(ini.leseSchluessel("leer").empty());
    EXPECT_TRUE(ini.leseSchluessel("fehlt").empty());
}

TEST(IniListen, SectionsByNumberAreSeenInPlace) {
    const TIniDatei ini =
        TIniDatei::ausInhalt("x.ini", "[a]\nk=1\n[Zust\xE4nde]\n1,b=1,2\n0,a=3,4\n[a]\nm=2\n[leer]\n");
    // Three, not four: the repeated [a] is counted once, at the position where it first appears.
    ASSERT_EQ(ini.gibSektionsAnzahl(), 3u);
    EXPECT_EQ(ini.gibSektionsName(1), "Zust\xE4nde");
    EXPECT_EQ(ini.gibSektionsNummer("zust\xC4nde"), std::nullopt);
    EXPECT_EQ(ini.gibSektionsNummer("ZUST\xE4NDE"), std::optional<std::size_t>(1));
    EXPECT_EQ(ini.gibSektionsNummer("fehlt"), std::nullopt);
    // Filled in advance to show that leseSektion replaces the vector's contents rather than
    // appending to it.
    std::vector<TIniDatei::EintragsAnsicht> eintraege{{"alt", "alt"}};
    ini.leseSektion(0, eintraege);
    // Section 0 gathers k from the first [a] and m from the second.
    EXPECT_EQ(eintraege, (std::vector<TIniDatei::EintragsAnsicht>{{"k", "1"}, {"m", "2"}}));
    ini.leseSektion(2, eintraege);
    EXPECT_TRUE(eintraege.empty());
}

// Keys are found the same way in a short section as in a long one, before and after writes,
// whichever comes first: the exact key's first occurrence, else the first that differs only in
// case.
TEST(IniListen, ShortAndLongSectionsFindKeysAlike) {
    // The filler keys lengthen section s from 4 to 16 entries, so the look-up rules are checked in
    // both short and long sections.
    for (int fueller = 0; fueller <= 12; ++fueller) {
        for (const bool zuerstSchreiben : {false, true}) {
            SCOPED_TRACE(std::to_string(fueller) + (zuerstSchreiben ? " writing first" : ""));
            // [t] also holds "key", which shows that look-ups never cross into another section.
            std::string inhalt = "[t]\nkey=anderswo\n[s]\nKEY=1\nkey=2\nKey=3\nkey=4\n";
            for (int i = 0; i < fueller; ++i) {
                const std::string zahl = std::to_string(i);
                inhalt.append("f").append(zahl).append("=").append(zahl).append("\n");
            }
            TIniDatei ini = TIniDatei::ausInhalt("x.ini", inhalt);
            if (zuerstSchreiben)
                ini.schreibeString("s", "kEy", "neu");
            EXPECT_EQ(ini.leseString("s", "key", fehlt), "2");
            EXPECT_EQ(ini.leseString("s", "KEY", fehlt), "1");
            EXPECT_EQ(ini.leseString("s", "Key", fehlt), "3");
            EXPECT_EQ(ini.leseString("s", "kEY", fehlt), "1");
            EXPECT_EQ(ini.leseString("s", "fehlt", fehlt), fehlt);
            EXPECT_EQ(ini.leseString("t", "KEY", fehlt), "anderswo");
            if (fueller > 0) {
                const std::string letzter = std::to_string(fueller - 1);
                // Fillers are written with a lowercase "f", so reading "F…" exercises the case
                // fallback on the last entry of a long section.
                EXPECT_EQ(ini.leseString("s", std::string("F").append(letzter), fehlt), letzter);
            }
            if (!zuerstSchreiben)
                ini.schreibeString("s", "kEy", "neu");
            ini.schreibeString("s", "key", "5");
            ini.schreibeString("s", "dazu", "6");
            EXPECT_EQ(ini.leseString("s", "kEy", fehlt), "neu");
            EXPECT_EQ(ini.leseString("s", "key", fehlt), "5");
            EXPECT_EQ(ini.leseString("s", "DAZU", fehlt), "6");
            EXPECT_EQ(ini.leseString("t", "dazu", fehlt), fehlt);
            const std::vector<std::string> schluessel = ini.leseSchluessel("s");
            // 4 original keys, then `fueller` fillers, then the appended kEy and dazu; writing
            // "key" overwrote an existing entry and added none.
            ASSERT_EQ(schluessel.size(), std::size_t(fueller + 6));
            // Index 1 is the first exact "key", which the write changed in place.
            EXPECT_EQ(schluessel[1], "key");
            // kEy comes right after the 4 originals and the fillers. For fueller 0 that is index
            // 4.
            EXPECT_EQ(schluessel[std::size_t(fueller + 4)], "kEy");
            // Value 5 landed at index 1, so the first exact "key" changed, not the later key=4.
            EXPECT_EQ(ini.leseSektion("s")[1].second, "5");
        }
    }
}

TEST(IniListen, CaseVariantsOfASectionStaySeparate) {
    // The literal is split because "\xBAb" would otherwise be read as one longer hex escape.
    const TIniDatei ini = TIniDatei::ausInhalt("x.ini", "[0a\xBA"
                                                        "b]\nx=1\n[0A\xBA"
                                                        "b]\ny=2\n");
    // The two headers differ only in ASCII case, yet they stay two sections; the exact match finds
    // [0A…], so the look-up yields y, not x.
    EXPECT_EQ(ini.leseSektionen(), (std::vector<std::string>{"0a\xBA"
                                                             "b",
                                                             "0A\xBA"
                                                             "b"}));
    EXPECT_EQ(ini.leseSchluessel("0A\xBA"
                                 "b"),
              std::vector<std::string>{"y"});
}

// Many sections and keys, so that the indexes grow several times: every name is found again,
// exactly or through its first case variant, and a repeated section gathers its keys.
TEST(IniListen, LargeFilesFindEveryNameAsSmallOnesDo) {
    constexpr int anzahl = 3000;
    std::string inhalt;
    // Each Abschnitt i gets Schluessel i = i and a lowercase twin schluessel i = klein.
    for (int i = 0; i < anzahl; ++i)
        inhalt += "[Abschnitt" + std::to_string(i) + "]\r\nSchluessel" + std::to_string(i) + "=" +
                  std::to_string(i) + "\r\nschluessel" + std::to_string(i) + "=klein\r\n";
    // For even i, a lowercase section abschnitt i with k=fall is added, followed by a repeat of
    // Abschnitt i carrying nachtrag.
    for (int i = 0; i < anzahl; i += 2)
        inhalt += "[abschnitt" + std::to_string(i) + "]\r\nk=fall\r\n[Abschnitt" + std::to_string(i) +
                  "]\r\nnachtrag=" + std::to_string(i) + "\r\n";
    TIniDatei ini = TIniDatei::ausInhalt("x.ini", inhalt);
    // 3000 + 1500: the lowercase sections are new, while the repeated Abschnitt headers merge into
    // their first occurrence.
    ASSERT_EQ(ini.leseSektionen().size(), std::size_t(anzahl + anzahl / 2));
    for (int i = 0; i < anzahl; ++i) {
        const std::string n = std::to_string(i);
        SCOPED_TRACE(n);
        EXPECT_EQ(ini.leseString("Abschnitt" + n, "Schluessel" + n, fehlt), n);
        EXPECT_EQ(ini.leseString("Abschnitt" + n, "schluessel" + n, fehlt), "klein");
        // No exact match exists for either name, so each falls back to its first case variant:
        // Abschnitt n and Schluessel n, giving n.
        EXPECT_EQ(ini.leseString("ABSCHNITT" + n, "SCHLUESSEL" + n, fehlt), n);
        EXPECT_EQ(ini.leseString("Abschnitt" + n, "Schluessel" + std::to_string(i + 1), fehlt), fehlt);
        if (i % 2 == 0) {
            EXPECT_EQ(ini.leseString("abschnitt" + n, "k", fehlt), "fall");
            // The fallback picks Abschnitt n, which appears first, not abschnitt n; Abschnitt n
            // has no k.
            EXPECT_EQ(ini.leseString("ABSCHNITT" + n, "k", fehlt), fehlt);
            EXPECT_EQ(ini.leseSektion("Abschnitt" + n),
                      (std::vector<TIniDatei::Eintrag>{
                          {"Schluessel" + n, n}, {"schluessel" + n, "klein"}, {"nachtrag", n}}));
        } else {
            // Odd i has no lowercase section, so the fallback reaches Abschnitt n, which has no
            // nachtrag.
            EXPECT_EQ(ini.leseString("abschnitt" + n, "nachtrag", fehlt), fehlt);
        }
    }
    // Writing after reading: an existing key in place, new ones at the end of their section.
    ini.schreibeString("Abschnitt7", "Schluessel7", "neu");
    ini.schreibeString("Abschnitt7", "dazu", "1");
    EXPECT_EQ(ini.leseSektion("Abschnitt7"),
              (std::vector<TIniDatei::Eintrag>{{"Schluessel7", "neu"}, {"schluessel7", "klein"}, {"dazu", "1"}}));
    // Parsing the written content and writing it again gives the same bytes.
    EXPECT_EQ(TIniDatei::ausInhalt("y.ini", ini.gibInhalt()).gibInhalt(), ini.gibInhalt());
}

// --- writing ----------------------------------------------------------------------------------

TEST(IniSchreiben, NewKeyAtEndOfSectionNewSectionAtEndOfFile) {
    TIniDatei ini = TIniDatei::ausInhalt("x.ini", "[a]\nx=1\n[b]\ny=2\n");
    ini.schreibeString("a", "z", "3");
    ini.schreibeString("c", "w", "4");
    ini.schreibeString("b", "y", "9");
    ini.schreibeString("a", "x", "");
    // The output uses CR LF. An empty value is written as "x=", and section c was created at the
    // end of the file.
    EXPECT_EQ(ini.gibInhalt(), "[a]\r\nx=\r\nz=3\r\n[b]\r\ny=9\r\n[c]\r\nw=4\r\n");
}

TEST(IniSchreiben, WritesUseTheExactName) {
    TIniDatei ini = TIniDatei::ausInhalt("x.ini", "[s]\nKey=1\n");
    // The write does not fall back to "Key"; it appends a new "key". Likewise "S" creates a new
    // section beside "s".
    ini.schreibeString("s", "key", "2");
    ini.schreibeString("S", "Key", "3");
    EXPECT_EQ(ini.gibInhalt(), "[s]\r\nKey=1\r\nkey=2\r\n[S]\r\nKey=3\r\n");
    EXPECT_EQ(ini.leseString("s", "Key", fehlt), "1");
    EXPECT_EQ(ini.leseString("s", "key", fehlt), "2");
    // [S] matches exactly, then the key falls back to "Key", giving 3.
    EXPECT_EQ(ini.leseString("S", "KEY", fehlt), "3");
}

TEST(IniSchreiben, OverwritingADuplicatedKeyChangesItsFirstOccurrence) {
    TIniDatei ini = TIniDatei::ausInhalt("x.ini", "[s]\nk=1\nk=2\n");
    ini.schreibeString("s", "k", "3");
    // Only the first occurrence is overwritten; the later duplicate stays as it was.
    EXPECT_EQ(ini.gibInhalt(), "[s]\r\nk=3\r\nk=2\r\n");
}

TEST(IniSchreiben, ReadContentIsWrittenNormalisedWithCRLF) {
    const TIniDatei ini = TIniDatei::ausInhalt(
        "x.ini", "vorher=0\n  [ s ]  \n k = v \r;Kommentar\rohne\r\n[t]\r\n[s]\na=b=c\n");
    // Trace: "vorher" has no section and is dropped, blanks are trimmed, ";Kommentar" and "ohne"
    // vanish, the second [s] merges into the first, and the empty [t] remains.
    EXPECT_EQ(ini.gibInhalt(), "[s]\r\nk=v\r\na=b=c\r\n[t]\r\n");
}

TEST(IniSchreiben, LeereStartsFromScratch) {
    TIniDatei ini = TIniDatei::ausInhalt("x.ini", "[main]\nalt=1\n[andere]\nx=y\n");
    ini.leere();
    EXPECT_TRUE(ini.leseSektionen().empty());
    EXPECT_EQ(ini.leseString("main", "alt", fehlt), fehlt);
    ini.schreibeString("main", "neu", "2");
    EXPECT_EQ(ini.gibInhalt(), "[main]\r\nneu=2\r\n");
}

// Every byte but the line ends survives inside a value, and every written line ends in CR LF.
TEST(IniSchreiben, AllBytesRoundTripThroughTheDisk) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const std::string pfad = qStringZuPfad(tmp.path()) + "/alle.ini";
    std::string wert = "<";
    // CR and LF are left out because they would end the line. The '<' and '>' around the value
    // keep the leading and trailing blanks inside it from being trimmed.
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n')
            wert += static_cast<char>(b);
    wert += ">";
    TIniDatei ini(pfad);
    ini.schreibeString("Zust\xE4nde", "0,\xE4\x80\xBA", wert);
    ini.schreibeString("Zust\xE4nde", "leer", "");
    ini.speichere();
    EXPECT_EQ(leseDatei(pfad), "[Zust\xE4nde]\r\n0,\xE4\x80\xBA=" + wert + "\r\nleer=\r\n");
    const TIniDatei gelesen(pfad);
    EXPECT_EQ(gelesen.leseString("Zust\xE4nde", "0,\xE4\x80\xBA", fehlt), wert);
    EXPECT_EQ(gelesen.leseString("Zust\xE4nde", "leer", fehlt), "");
}

TEST(IniDatei, ReadsFromDiskAndReplacesTheWholeOldFile) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const std::string pfad = qStringZuPfad(tmp.path()) + "/Zustände.ea";
    // The 5000-byte comment line is dropped on saving, so the new file is shorter than the old
    // one.
    schreibeDatei(pfad, "[s]\nk=v\n" + std::string(5000, ';') + "\n");
    TIniDatei ini(pfad);
    EXPECT_EQ(ini.gibPfad(), pfad);
    EXPECT_EQ(ini.leseString("s", "k", fehlt), "v");
    ini.schreibeString("s", "n", "m");
    ini.speichere();
    // The old content is gone entirely; only the normalised, CR LF–terminated content remains.
    EXPECT_EQ(leseDatei(pfad), "[s]\r\nk=v\r\nn=m\r\n");
}

TEST(IniDatei, MissingOrDirectoryPathReadsEmpty) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    for (const std::string& pfad :
         {qStringZuPfad(tmp.path()) + "/fehlt.ini", qStringZuPfad(tmp.path()), ""s}) {
        const TIniDatei ini(pfad);
        EXPECT_TRUE(ini.leseSektionen().empty()) << pfad;
        EXPECT_EQ(ini.gibInhalt(), "") << pfad;
    }
}

// --- failed saves -------------------------------------------------------------------------------

// While it lives, no file of this process can grow beyond `grenze` bytes: a write past it fails
// (also for root, whom permissions would not stop) instead of raising SIGXFSZ.
class Dateigroessengrenze {
public:
    // SIGXFSZ is ignored before the limit is lowered, so a write past the limit fails instead of
    // ending the process. Only the soft limit changes; setrlimit fails, leaving `gesetzt` false,
    // if `grenze` exceeds the hard limit.
    explicit Dateigroessengrenze(rlim_t grenze) {
        vorherSignal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &vorher);
        rlimit neu = vorher;
        neu.rlim_cur = grenze;
        gesetzt = setrlimit(RLIMIT_FSIZE, &neu) == 0;
    }
    // The limit is restored before the signal, so the old handler never returns while the low
    // limit still applies.
    ~Dateigroessengrenze() {
        setrlimit(RLIMIT_FSIZE, &vorher);
        std::signal(SIGXFSZ, vorherSignal);
    }
    // A copy would restore the limit and the handler a second time.
    Dateigroessengrenze(const Dateigroessengrenze&) = delete;
    Dateigroessengrenze& operator=(const Dateigroessengrenze&) = delete;
    bool gesetzt = false;

private:
    rlimit vorher{};
    void (*vorherSignal)(int) = SIG_DFL;
};

class IniFehlschlag : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        ordner = qStringZuPfad(tmp.path());
    }

    // Saves to `pfad` and expects the error message naming the path.
    void erwarteFehler(const std::string& pfad, const std::string& pfadInMeldung) {
        // The content comes from the string and `pfad` is only the save target.
        TIniDatei ini = TIniDatei::ausInhalt(pfad, "[neu]\nk=v\n");
        try {
            ini.speichere();
            ADD_FAILURE() << "saved to " << pfad;
        } catch (const EZantoFehler& e) {
            EXPECT_EQ(std::string(e.what()), "nach " + pfadInMeldung + " kann nicht geschrieben werden");
        }
    }

    // The names in the test directory, so that no temporary file is left behind.
    QStringList eintraege() const {
        // Hidden and System entries are included so that a leftover temporary file would show up;
        // sorting by name keeps the comparison stable.
        return QDir(tmp.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    }

    QTemporaryDir tmp;
    std::string ordner;
};

TEST_F(IniFehlschlag, PathIsADirectory) {
    const std::string pfad = ordner + "/config.ini";
    ASSERT_TRUE(QDir().mkdir(pfadZuQString(pfad)));
    schreibeDatei(pfad + "/drin.txt", "alt\r\n");
    // The path names a directory, so the save must fail while the directory and its file stay
    // untouched.
    erwarteFehler(pfad, pfad);
    EXPECT_TRUE(QFileInfo(pfadZuQString(pfad)).isDir());
    EXPECT_EQ(leseDatei(pfad + "/drin.txt"), "alt\r\n");
    EXPECT_EQ(eintraege(), QStringList{"config.ini"});
}

// The new content cannot be written completely: the old file keeps every byte.
TEST_F(IniFehlschlag, WriteBreaksOffHalfWay) {
    const std::string pfad = ordner + "/a.ea";
    const std::string alt = "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=DEA\r\n";
    schreibeDatei(pfad, alt);
    TIniDatei ini(pfad);
    // About 2000 lines of roughly a dozen bytes each push the content well past the 4096-byte
    // limit.
    for (int i = 0; i < 2000; ++i)
        ini.schreibeString("Zust\xE4nde", "0,q" + std::to_string(i), "1,1");
    {
        Dateigroessengrenze grenze(4096);
        ASSERT_TRUE(grenze.gesetzt);
        try {
            ini.speichere();
            ADD_FAILURE() << "saved beyond the size limit";
        } catch (const EZantoFehler& e) {
            EXPECT_EQ(std::string(e.what()), "nach " + pfad + " kann nicht geschrieben werden");
        }
    }
    // The old file is intact and no temporary file is left; the limit ended with its block.
    EXPECT_EQ(leseDatei(pfad), alt);
    EXPECT_EQ(eintraege(), QStringList{"a.ea"});
    // The failed save did not lose the content in memory, so saving without the limit now writes
    // all of it.
    ini.speichere();
    EXPECT_EQ(leseDatei(pfad), ini.gibInhalt());
}

TEST_F(IniFehlschlag, ParentIsARegularFile) {
    const std::string eltern = ordner + "/Datei ä";
    schreibeDatei(eltern, "[alt]\r\nk=1\r\n");
    // The message shows the parent part in the form pfadFuerMeldung gives it, followed by
    // "/x.ini".
    erwarteFehler(eltern + "/x.ini", pfadFuerMeldung(eltern) + "/x.ini");
    EXPECT_EQ(leseDatei(eltern), "[alt]\r\nk=1\r\n");
    EXPECT_EQ(eintraege(), QStringList{"Datei ä"});
}

TEST_F(IniFehlschlag, ParentDoesNotExist) {
    erwarteFehler(ordner + "/fehlt/x.ini", ordner + "/fehlt/x.ini");
    // The save created nothing, not even the missing parent directory.
    EXPECT_TRUE(eintraege().isEmpty());
}

TEST_F(IniFehlschlag, EmptyPath) {
    // With an empty path the message holds two adjacent spaces where the path would stand.
    erwarteFehler("", "");
}

} // namespace
