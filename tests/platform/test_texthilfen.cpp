// Text and path helpers: Windows-1252 conversion, integer conversion, message patterns, paths.
#include "platform/mEZantoFehler.h"
#include "platform/mTextHilfen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// --- Windows-1252 <-> QString ---------------------------------------------------------------

TEST(Windows1252, EveryByteSurvivesTheRoundTripAndHasItsOwnCharacter) {
    // Holds every byte value exactly once, the zero byte included.
    std::string alle;
    for (int b = 0; b < 256; ++b)
        alle += static_cast<char>(b);
    const QString text = ausWindows1252(alle);
    // One QChar per byte: the conversion neither merges nor splits bytes.
    ASSERT_EQ(text.size(), 256);
    std::set<char16_t> verschiedene;
    for (const QChar c : text)
        verschiedene.insert(c.unicode());
    // 256 distinct code units mean no two bytes share a character, which is what lets the way back
    // restore every byte.
    EXPECT_EQ(verschiedene.size(), 256u);
    EXPECT_EQ(nachWindows1252(text), alle);
    // The same round trip through the std::string pair: going to UTF-8 and back must also keep all
    // 256 bytes.
    EXPECT_EQ(w1252(nachUtf8(alle)), alle);
}

// One table row: a byte and the single UTF-16 code unit it must become.
struct Zuordnung {
    unsigned char byte;
    char16_t zeichen;
};

class Windows1252Zuordnung : public ::testing::TestWithParam<Zuordnung> {};

// Each row is checked in both directions, so a byte that converts correctly one way but not back
// still fails.
TEST_P(Windows1252Zuordnung, ByteAndCharacterCorrespondBothWays) {
    const Zuordnung z = GetParam();
    // Built with an explicit length so the 0x00 row gives a one-byte string, not an empty one.
    const std::string byte(1, static_cast<char>(z.byte));
    EXPECT_EQ(ausWindows1252(byte), QString(QChar(z.zeichen)));
    EXPECT_EQ(nachWindows1252(QString(QChar(z.zeichen))), byte);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Windows1252Zuordnung,
    ::testing::Values(Zuordnung{0x00, 0x0000}, Zuordnung{0x41, u'A'}, Zuordnung{0x7F, 0x007F},
                      Zuordnung{0x80, 0x20AC}, Zuordnung{0x81, 0x0081}, Zuordnung{0x82, 0x201A},
                      Zuordnung{0x8A, 0x0160}, Zuordnung{0x8C, 0x0152}, Zuordnung{0x8D, 0x008D},
                      Zuordnung{0x8E, 0x017D}, Zuordnung{0x8F, 0x008F}, Zuordnung{0x90, 0x0090},
                      Zuordnung{0x93, 0x201C}, Zuordnung{0x96, 0x2013}, Zuordnung{0x99, 0x2122},
                      Zuordnung{0x9D, 0x009D}, Zuordnung{0x9E, 0x017E}, Zuordnung{0x9F, 0x0178},
                      Zuordnung{0xA0, 0x00A0}, Zuordnung{0xBA, 0x00BA}, Zuordnung{0xE4, 0x00E4},
                      Zuordnung{0xFF, 0x00FF}));

TEST(Windows1252, CharactersTheCodePageLacksBecomeOneQuestionMarkEach) {
    struct Fall {
        QString text;
        std::string erwartet;
    };
    const std::vector<Fall> faelle = {
        {QString(QChar(0x0100)), "?"}, // A with macron
        {QString(QChar(0x0080)), "?"}, // C1 control that 0x80 does not mean
        {QString(QChar(0x0085)), "?"}, // likewise for 0x85
        {QString(QChar(0x20AD)), "?"}, // next to the euro sign
        {QString::fromUtf8("a\xF0\x9F\x98\x80"
                           "b"),
         "a?b"},                                                          // beyond the BMP: one '?'
        {QString(QChar(0xD800)) + QChar(u'x'), "?x"},                     // lone high surrogate
        {QChar(u'x') + QString(QChar(0xDC00)), "x?"},                     // lone low surrogate
        {QString::fromUtf8("\xE2\x82\xAC\xC3\xA4\xCF\x80"), "\x80\xE4?"}, // euro, ae, pi
    };
    // The failing text is printed in UTF-8 so the case can be told apart.
    for (const Fall& f : faelle)
        EXPECT_EQ(nachWindows1252(f.text), f.erwartet) << f.text.toStdString();
}

TEST(Windows1252, Utf8LiteralsConvertBothWays) {
    struct Fall {
        std::string utf8;
        std::string cp1252;
    };
    // Each row pairs a UTF-8 source literal with its Windows-1252 bytes. The row built with the s
    // suffix keeps its zero byte in the length, so neither direction may stop at it.
    const std::vector<Fall> faelle = {
        {"", ""},
        {"plain ASCII", "plain ASCII"},
        {"Zustände", "Zust\xE4nde"},
        {"º", "\xBA"},
        {"Größe €", "Gr\xF6\xDF"
                    "e \x80"},
        {"„Ü“ – …", "\x84\xDC\x93 \x96 \x85"},
        {"Null\0Byte"s, "Null\0Byte"s},
    };
    for (const Fall& f : faelle) {
        // Both directions per row: UTF-8 to Windows-1252 here, and back on the next line.
        EXPECT_EQ(w1252(f.utf8), f.cp1252) << f.utf8;
        EXPECT_EQ(nachUtf8(f.cp1252), f.utf8) << f.utf8;
    }
    // Bytes that are not UTF-8 cannot name a character of the code page.
    EXPECT_EQ(w1252("a\xFF"
                    "b"),
              "a?b");
}

// --- integers --------------------------------------------------------------------------------

struct ZahlFall {
    // The text given to strZuInt.
    std::string text;
    // The int it must return.
    int wert;
};

// Texts strZuInt accepts, each with the value it must return.
class StrZuIntGueltig : public ::testing::TestWithParam<ZahlFall> {};

TEST_P(StrZuIntGueltig, Converts) {
    EXPECT_EQ(strZuInt(GetParam().text), GetParam().wert);
}

// Covers explicit plus and minus, minus zero, leading zeros beyond the digit count of int, and
// both ends of the int range, so no overflow check may reject INT_MIN or INT_MAX.
INSTANTIATE_TEST_SUITE_P(Tabelle, StrZuIntGueltig,
                         ::testing::Values(ZahlFall{"0", 0}, ZahlFall{"7", 7}, ZahlFall{"+5", 5},
                                           ZahlFall{"-5", -5}, ZahlFall{"-0", 0}, ZahlFall{"007", 7},
                                           ZahlFall{"2147483647", INT_MAX}, ZahlFall{"-2147483648", INT_MIN},
                                           ZahlFall{"+2147483647", INT_MAX},
                                           ZahlFall{"0000000000000000000000000042", 42}));

// A value quoted in a message keeps at most 60 characters; a cut one ends in "…".
TEST(FuerMeldung, CutsAfterSixtyCharacters) {
    EXPECT_EQ(fuerMeldung(""), "");
    // Exactly 60 characters are left whole. In Windows-1252 one byte is one character, so the cut
    // counts bytes.
    EXPECT_EQ(fuerMeldung(std::string(60, '\xE4')), std::string(60, '\xE4'));
    // 61 characters become the first 60 followed by the single byte 0x85, the ellipsis.
    EXPECT_EQ(fuerMeldung(std::string(61, '1')), std::string(60, '1') + "\x85");
    // Ten million digits: the error message quotes the text through the same 60-character cut, so
    // its length does not grow with the input.
    const std::string zahl(10000000, '9');
    try {
        strZuInt(zahl);
        // Reached only when no exception was thrown.
        ADD_FAILURE() << "converted";
    } catch (const EZantoFehler& e) {
        EXPECT_EQ(std::string(e.what()), "'" + std::string(60, '9') + "\x85' ist kein g\xFCltiger Integerwert");
    }
}

// Texts strZuInt rejects. Each must throw EZantoFehler whose message quotes the text in full.
class StrZuIntUngueltig : public ::testing::TestWithParam<std::string> {};

TEST_P(StrZuIntUngueltig, ThrowsWithTheTextInTheMessage) {
    const std::string text = GetParam();
    try {
        const int wert = strZuInt(text);
        ADD_FAILURE() << "converted to " << wert;
    } catch (const EZantoFehler& e) {
        // Every rejected text here is short enough that the quote is not cut.
        const std::string erwartet = "'" + text + "' ist kein g\xFCltiger Integerwert";
        EXPECT_STREQ(e.what(), erwartet.c_str());
    }
}

// Includes blanks before or after the digits, lone, doubled or misplaced signs, decimals,
// exponents, hex, values one past either end of int, single non-ASCII bytes, an embedded zero byte
// and a multibyte UTF-8 sequence.
INSTANTIATE_TEST_SUITE_P(Tabelle, StrZuIntUngueltig,
                         ::testing::Values("", "+", "-", " 1", "1 ", "\t1", "abc", "1a", "a1", "--1", "+-1",
                                           "1-", "1.0", "1e3", "0x10", "$10", "2147483648", "-2147483649",
                                           "99999999999999999999999", "\xE4", "\xB9", "1\0"s,
                                           "\xEF\xBC\x91"));

TEST(IntZuStr, WritesDecimalWithMinusSign) {
    // intZuStr takes long long, so the cases reach both ends of that range, beyond int.
    const std::vector<std::pair<long long, std::string>> faelle = {{0, "0"},
                                                                   {7, "7"},
                                                                   {-1, "-1"},
                                                                   {INT_MAX, "2147483647"},
                                                                   {INT_MIN, "-2147483648"},
                                                                   {LLONG_MIN, "-9223372036854775808"},
                                                                   {LLONG_MAX, "9223372036854775807"}};
    for (const auto& [wert, text] : faelle) {
        EXPECT_EQ(intZuStr(wert), text);
        // Only values that fit in int can go back through strZuInt, so the round trip is checked
        // only for them.
        if (wert >= INT_MIN && wert <= INT_MAX) {
            EXPECT_EQ(strZuInt(text), wert);
        }
    }
}

// --- message patterns ----------------------------------------------------------------------

TEST(FormatiereMeldung, ReplacesTheFirstPlaceholderOnly) {
    struct Fall {
        std::string muster, wert, erwartet;
    };
    // Only the first %s is replaced. A %s inside the value is inserted as it is and not expanded
    // again, and a value holding a zero byte is copied whole.
    const std::vector<Fall> faelle = {
        {"nach %s kann nicht geschrieben werden", "/a/b", "nach /a/b kann nicht geschrieben werden"},
        {"%s", "x", "x"},
        {"%s am Anfang", "", " am Anfang"},
        {"ohne Platzhalter", "x", "ohne Platzhalter"},
        {"%s und %s", "a", "a und %s"},
        {"'%s'", "%s", "'%s'"},
        {"'%s'", "a\0b"s, "'a\0b'"s},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(formatiereMeldung(f.muster, f.wert), f.erwartet) << f.muster;
}

// --- paths -------------------------------------------------------------------------------------

TEST(Pfade, BothSlashesSeparate) {
    struct Fall {
        std::string pfad, verzeichnis, dateiname;
    };
    // The directory part keeps its trailing separator, and the file name is everything after the
    // last slash or backslash, whichever comes later. Without a separator the whole path is the
    // name.
    const std::vector<Fall> faelle = {
        {"C:\\Programme\\Zanto\\zanto.exe", "C:\\Programme\\Zanto\\", "zanto.exe"},
        {"/home/u/a.ea", "/home/u/", "a.ea"},
        {"a/b\\c.ea", "a/b\\", "c.ea"},
        {"a\\b/c.ea", "a\\b/", "c.ea"},
        {"name.ea", "", "name.ea"},
        {"ordner/", "ordner/", ""},
        {"/", "/", ""},
        {"", "", ""},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(gibVerzeichnis(f.pfad), f.verzeichnis) << f.pfad;
        EXPECT_EQ(gibDateiname(f.pfad), f.dateiname) << f.pfad;
        // Splitting loses nothing: directory plus name gives back the path in every case, the
        // empty path and a lone slash included.
        EXPECT_EQ(gibVerzeichnis(f.pfad) + gibDateiname(f.pfad), f.pfad);
    }
}

TEST(Pfade, Utf8PathsRoundTripAndAreConvertedForMessages) {
    // The literal is UTF-8 source text and must come back unchanged through QString.
    const std::string pfad = "/tmp/Ordner ä/Zustände €.ea";
    EXPECT_EQ(pfadZuQString(pfad), QString::fromUtf8("/tmp/Ordner ä/Zustände €.ea"));
    EXPECT_EQ(qStringZuPfad(pfadZuQString(pfad)), pfad);
    // For messages the path is converted to Windows-1252 bytes.
    EXPECT_EQ(pfadFuerMeldung(pfad), "/tmp/Ordner \xE4/Zust\xE4nde \x80.ea");
    // A character the code page lacks becomes a single '?' in the message.
    EXPECT_EQ(pfadFuerMeldung("/tmp/\xCF\x80.ea"), "/tmp/?.ea");
}

TEST(Pfade, DateiExistiertOnlyForFiles) {
    // The scratch directory and its file go away when tmp goes out of scope.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const std::string ordner = qStringZuPfad(tmp.path());
    // A non-ASCII name checks that dateiExistiert reads the std::string path the same way
    // pfadZuQString does.
    const std::string datei = ordner + "/datei ä.ini";
    QFile f(pfadZuQString(datei));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(dateiExistiert(datei));
    // The directory exists but is not a file, so the answer is false.
    EXPECT_FALSE(dateiExistiert(ordner));
    EXPECT_FALSE(dateiExistiert(ordner + "/fehlt.ini"));
    // An empty path gives false rather than an error.
    EXPECT_FALSE(dateiExistiert(""));
}

} // namespace
