/*
 * Tests the functions that locate the program's files. gibPascalUnitVerzeichnis picks the folder
 * holding mTDEA.pas, istVerzeichnisBeschreibbar checks whether a file can be made in a folder, and
 * gibKonfigurationsDatei chooses between the config.ini beside the program and one in the user's
 * folder. Each test builds a fake prefix with a bin folder inside a QTemporaryDir and places files
 * as its case demands. It then calls the function with folder paths ending in "/" and checks both
 * the returned string and the files left on disk.
 */
#include "platform/mProgrammOrte.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Creates any missing parent folders, then an empty file. A failing ASSERT returns only from this
// helper.
void legeAn(const QString& pfad) {
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
}

struct Fall {
    const char* name;
    bool nebenDemProgramm;
    bool inShare;
    const char* erwartet; // relative to the prefix
};

class PascalUnitVerzeichnis : public ::testing::TestWithParam<Fall> {};

TEST_P(PascalUnitVerzeichnis, FindetDieUnitsNebenDemProgrammOderInShare) {
    const Fall& fall = GetParam();
    QTemporaryDir praefix;
    ASSERT_TRUE(praefix.isValid());
    const std::string wurzel = praefix.path().toStdString() + "/";
    QDir().mkpath(praefix.filePath("bin"));
    if (fall.nebenDemProgramm) legeAn(praefix.filePath("bin/mTDEA.pas"));
    if (fall.inShare) legeAn(praefix.filePath("share/zanto/mTDEA.pas"));
    // The result is compared as a plain string, not a normalized path. The installed case returns
    // "bin/../share/zanto/", bin wins when both exist, and the program folder is the fallback when
    // neither does.
    EXPECT_EQ(gibPascalUnitVerzeichnis(wurzel + "bin/"), wurzel + fall.erwartet);
}

INSTANTIATE_TEST_SUITE_P(Orte, PascalUnitVerzeichnis,
                         ::testing::Values(Fall{"Bauordner", true, false, "bin/"},
                                           Fall{"Installiert", false, true, "bin/../share/zanto/"},
                                           Fall{"BeideDerBauordnerGewinnt", true, true, "bin/"},
                                           Fall{"KeinerDasProgrammverzeichnis", false, false, "bin/"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Returns an empty array when the file cannot be opened, so a missing file never matches non-empty
// expected content.
QByteArray liesDatei(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

TEST(Verzeichnis, BeschreibbarIstNurWasEineDateiAufnimmt) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // The second check shows that the check for a writable folder creates nothing that outlives
    // it.
    EXPECT_TRUE(istVerzeichnisBeschreibbar(ordner.path().toStdString() + "/"));
    // The probe leaves nothing behind.
    EXPECT_TRUE(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    // A folder that does not exist counts as not writable.
    EXPECT_FALSE(istVerzeichnisBeschreibbar(ordner.path().toStdString() + "/fehlt/"));
    // No file can be made here, whatever the permission bits say to this user.
    EXPECT_FALSE(istVerzeichnisBeschreibbar("/proc/self/"));
}

struct KonfigFall {
    const char* name;
    bool beschreibbar;
    const char* beimProgramm; // null: no config.ini beside the program
    const char* beimBenutzer; // null: none in the user's folder yet
    bool erwartetBeimBenutzer;
    const char* inhaltDanachBeimBenutzer; // null: no file there afterwards
};

class KonfigurationsDatei : public ::testing::TestWithParam<KonfigFall> {};

TEST_P(KonfigurationsDatei, LiegtBeimProgrammOderImOrdnerDesBenutzers) {
    const KonfigFall& fall = GetParam();
    QTemporaryDir wurzel;
    ASSERT_TRUE(wurzel.isValid());
    QDir().mkpath(wurzel.filePath("bin"));
    const QString programm = wurzel.filePath("bin/config.ini");
    const QString benutzer = wurzel.filePath("home/.config/Zanto/config.ini");
    // An ASSERT inside this lambda leaves only the lambda, not the test.
    auto schreibe = [](const QString& pfad, const char* inhalt) {
        legeAn(pfad);
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
    };
    if (fall.beimProgramm != nullptr) schreibe(programm, fall.beimProgramm);
    if (fall.beimBenutzer != nullptr) schreibe(benutzer, fall.beimBenutzer);

    // The third argument tells the function whether the program folder is writable, so the
    // folder's real permissions are never tested here.
    const std::string pfad = gibKonfigurationsDatei(wurzel.filePath("bin/").toStdString(),
                                                    wurzel.filePath("home/.config/Zanto/").toStdString(),
                                                    fall.beschreibbar);
    EXPECT_EQ(pfad, (fall.erwartetBeimBenutzer ? benutzer : programm).toStdString());
    // The user's file must exist afterwards exactly when the case names content for it.
    EXPECT_EQ(QFile::exists(benutzer), fall.inhaltDanachBeimBenutzer != nullptr);
    if (fall.inhaltDanachBeimBenutzer != nullptr) {
        EXPECT_EQ(liesDatei(benutzer), QByteArray(fall.inhaltDanachBeimBenutzer));
    }
    // The program folder's file is never touched.
    if (fall.beimProgramm != nullptr) {
        EXPECT_EQ(liesDatei(programm), QByteArray(fall.beimProgramm));
    }
    // Whatever is named, its folder is there to be written.
    EXPECT_TRUE(QFileInfo(QFileInfo(QString::fromStdString(pfad)).absolutePath()).isDir());
}

// Two different contents let the tests tell which file was copied or kept.
const char* const programmOptionen = "[main]\r\nNeuzeichnenModus=2\r\n";
const char* const benutzerOptionen = "[main]\r\nNeuzeichnenModus=0\r\n";

// A writable program folder keeps its own config.ini, and any user file is left as it was.
// Otherwise the user's file is used: on first use it is copied from the program's, a later
// existing one is kept, and without a template only the path is returned.
INSTANTIATE_TEST_SUITE_P(
    Orte, KonfigurationsDatei,
    ::testing::Values(
        KonfigFall{"BeschreibbarBleibtBeimProgramm", true, programmOptionen, nullptr, false, nullptr},
        KonfigFall{"BeschreibbarAuchWennBeimBenutzerEineLiegt", true, programmOptionen, benutzerOptionen, false,
                   benutzerOptionen},
        KonfigFall{"ErsteNutzungKopiertDieDesProgramms", false, programmOptionen, nullptr, true,
                   programmOptionen},
        KonfigFall{"SpaeterGiltDieDesBenutzers", false, programmOptionen, benutzerOptionen, true,
                   benutzerOptionen},
        KonfigFall{"OhneVorlageEntstehtSieErstBeimSchreiben", false, nullptr, nullptr, true, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
