// Writing a file whole or not at all: the old file keeps every byte whatever goes wrong, and no
// save file is left behind.
#include "mDateigroessenGrenze.h"
#include "platform/mEZantoFehler.h"
#include "platform/mGanzSchreiben.h"
#include "platform/mTextHilfen.h"

#include <QDir>
#include <QIODevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string liesDatei(const std::string& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

class GanzSchreiben : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        datei = qStringZuPfad(tmp.path()) + "/ziel.txt";
        std::ofstream(datei, std::ios::binary) << "alt\r\n";
    }
    // Expects the write to throw `meldung` (with %s for the path) and the old file to stay alone.
    template <typename Schreiben>
    void erwarteFehler(const std::string& pfad, Schreiben schreiben, const std::string& meldung) {
        try {
            schreiben();
            ADD_FAILURE() << "written: " << pfad;
        } catch (const EZantoFehler& e) {
            EXPECT_EQ(std::string(e.what()), formatiereMeldung(meldung, pfad));
        }
        EXPECT_EQ(liesDatei(datei), "alt\r\n");
        EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"ziel.txt"});
    }
    QTemporaryDir tmp;
    std::string datei;
};

TEST_F(GanzSchreiben, ReplacesTheFileWithTheWholeContent) {
    const std::string inhalt(100000, 'x');
    schreibeDateiGanz(datei, inhalt);
    EXPECT_EQ(liesDatei(datei), inhalt);
    schreibeDateiGanz(datei, [](QIODevice& d) { return d.write("neu") == 3; });
    EXPECT_EQ(liesDatei(datei), "neu");
}

TEST_F(GanzSchreiben, AFileThatCannotBeCreated) {
    const std::string fehlt = qStringZuPfad(tmp.path()) + "/fehlt/x.txt";
    erwarteFehler(fehlt, [&] { schreibeDateiGanz(fehlt, "neu"); }, "Datei %s kann nicht erstellt werden");
    erwarteFehler("", [&] { schreibeDateiGanz("", "neu"); }, "Datei %s kann nicht erstellt werden");
}

// The content is small enough to wait in the device's buffer until the end: the failure shows
// only when the buffer is flushed.
TEST_F(GanzSchreiben, TheDiskRunsFullBeforeTheCommit) {
    const std::string inhalt(3000, 'x');
    TDateigroessenGrenze grenze(1000);
    ASSERT_TRUE(grenze.gesetzt);
    erwarteFehler(datei, [&] { schreibeDateiGanz(datei, inhalt); }, "nach %s kann nicht geschrieben werden");
    erwarteFehler(datei, [&] { schreibeDateiGanz(datei, std::string(100000, 'x')); },
                  "nach %s kann nicht geschrieben werden");
}

TEST_F(GanzSchreiben, AWriterThatFailsReplacesNothing) {
    erwarteFehler(datei, [&] { schreibeDateiGanz(datei, [](QIODevice& d) { d.write("halb"); return false; }); },
                  "nach %s kann nicht geschrieben werden");
}

} // namespace
