#include "platform/mProgrammOrte.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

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
    EXPECT_EQ(gibPascalUnitVerzeichnis(wurzel + "bin/"), wurzel + fall.erwartet);
}

INSTANTIATE_TEST_SUITE_P(Orte, PascalUnitVerzeichnis,
                         ::testing::Values(Fall{"Bauordner", true, false, "bin/"},
                                           Fall{"Installiert", false, true, "bin/../share/zanto/"},
                                           Fall{"BeideDerBauordnerGewinnt", true, true, "bin/"},
                                           Fall{"KeinerDasProgrammverzeichnis", false, false, "bin/"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
