// JFLAP files on the command line: read wherever an .ea file is, written by export.
#include "cliHilfen.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// Test data folder with the example .jff files.
const QString beispiele = QStringLiteral(ZANTO_TEST_DATA "/files/data/jflap/");

TEST(CliJflap, ExportNachJflapUndZurueckLaeuftGleich) {
    TCliOrdner ordner;
    const QString ea = ordner.schreibe("dea.ea", deaMitFehlerzustand);
    const QString jff = ordner.pfad("dea.jff");
    const QString zurueck = ordner.pfad("zurueck.ea");
    // A round trip: .ea to .jff, then the .jff back to .ea, both by export.
    ASSERT_EQ(starteCli({"export", ea, jff}).code, 0);
    ASSERT_EQ(starteCli({"export", jff, zurueck}).code, 0);
    QFile f(jff);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // An automaton with outputs is written with the mealy type.
    EXPECT_TRUE(f.readAll().contains("<type>mealy</type>"));

    // The words include the empty word and c, which is outside the alphabet, so the handling of
    // the error state is compared as well.
    const QStringList woerter{"a a", "b", "", "c a", "a b a", "b b"};
    const TCliErgebnis erwartet = starteCli(QStringList{"run", ea, "--format", "csv"} + woerter);
    ASSERT_EQ(erwartet.code, 0) << erwartet.fehler.toStdString();
    // The .jff file and the file converted back must both match the CSV of the original.
    for (const QString& datei : {jff, zurueck}) {
        const TCliErgebnis lauf = starteCli(QStringList{"run", datei, "--format", "csv"} + woerter);
        EXPECT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
        EXPECT_EQ(lauf.ausgabe, erwartet.ausgabe) << datei.toStdString();
    }
}

TEST(CliJflap, RunLiestJflapDateien) {
    // The outputs hold one entry per input symbol, so "0 1 1 0" gives four outputs.
    const TCliErgebnis e = starteCli({"run", beispiele + "flanken.jff", "--format", "json", "0 1 1 0", "1 2"});
    ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
    const QJsonArray laeufe = e.json().array();
    ASSERT_EQ(laeufe.size(), 2);
    EXPECT_EQ(laeufe.at(0).toObject().value("outputs").toArray(), (QJsonArray{"0", "1", "0", "1"}));
    EXPECT_EQ(laeufe.at(0).toObject().value("state").toString(), QStringLiteral("q1"));
    // No entry for 2: JFLAP rejects, the error state takes the run.
    EXPECT_EQ(laeufe.at(1).toObject().value("outputs").toArray(), (QJsonArray{"0", ""}));
    // The run ends in the error state, which is reported under the name F.
    EXPECT_EQ(laeufe.at(1).toObject().value("state").toString(), QStringLiteral("F"));
}

TEST(CliJflap, VerweigerungenNennenIhrenGrund) {
    TCliOrdner ordner;
    // Two states are both marked initial, so the file cannot be read as one automaton.
    const QString zweiStarts = ordner.schreibe(
        "zwei.jff", "<structure><type>fa</type><automaton><state id=\"0\" name=\"a\"><initial/></state>"
                    "<state id=\"1\" name=\"b\"><initial/></state></automaton></structure>");
    // A connection section whose input is empty, which the .jff writer refuses, since that format
    // would read it as the empty word.
    const QString ea = ordner.schreibe("leer.ea", "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=DEA\r\n[Zust\xE4nde]\r\n"
                                                  "0,q0=60,80\r\n[0q0\xBAq0]\r\n=x\r\n");
    struct Fall {
        QStringList argumente;
        QString inDerMeldung;
    };
    const Fall faelle[] = {
        {{"export", zweiStarts, ordner.pfad("b.ea")}, QStringLiteral("Sie hat mehrere Startzustände (\"a\", \"b\").")},
        {{"run", zweiStarts, "a"}, QStringLiteral("Sie hat mehrere Startzustände (\"a\", \"b\").")},
        {{"export", ea, ordner.pfad("b.jff")},
         QStringLiteral("wurde nicht geschrieben: Die Verbindung von \"q0\" nach \"q0\": Die leere Eingabe liest "
                        "JFLAP als leeres Wort (Lambda).")},
    };
    // Every case must end with code 2 and its reason; afterwards neither target may exist.
    for (const Fall& fall : faelle) {
        const TCliErgebnis e = starteCli(fall.argumente);
        EXPECT_EQ(e.code, 2) << fall.argumente.join(' ').toStdString();
        EXPECT_TRUE(e.fehler.contains(fall.inDerMeldung)) << e.fehler.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(ordner.pfad("b.ea")));
    EXPECT_FALSE(QFileInfo::exists(ordner.pfad("b.jff")));
}

TEST(CliJflap, CompareUndGradeNehmenJflapDateien) {
    TCliOrdner ordner;
    const QString ea = ordner.pfad("flanken.ea");
    // The example is first turned into an .ea file, so that compare and grade each get files of
    // both formats.
    ASSERT_EQ(starteCli({"export", beispiele + "flanken.jff", ea}).code, 0);
    // compare returns 0 for equivalent automata; if it does not, both output streams are printed.
    const TCliErgebnis vergleich = starteCli({"compare", beispiele + "flanken.jff", ea});
    EXPECT_EQ(vergleich.code, 0) << vergleich.ausgabe.toStdString() << vergleich.fehler.toStdString();

    // In a folder, .jff files are submissions like .ea files.
    ordner.schreibe("abgaben/ben.JFF", "<structure><type>turing</type></structure>");
    ASSERT_TRUE(QFile::copy(beispiele + "flanken.jff", ordner.pfad("abgaben/anna.jff")));
    ordner.schreibe("abgaben/notizen.txt", "kein Automat\n");
    const TCliErgebnis e = starteCli({"grade", ea, ordner.pfad("abgaben"), "--format", "json"});
    ASSERT_EQ(e.code, 1) << e.fehler.toStdString();
    QStringList ergebnisse;
    for (const QJsonValue& v : e.json().array())
        ergebnisse << QFileInfo(v.toObject().value("file").toString()).fileName() + " " +
                          v.toObject().value("result").toString();
    // The .txt file is skipped and the results are sorted by name, so exactly these two rows
    // remain.
    EXPECT_EQ(ergebnisse, (QStringList{"anna.jff equivalent", "ben.JFF error"}));
    // The JSON output escapes the inner quotes, which is why the expected fragment has
    // backslashes.
    EXPECT_TRUE(e.ausgabe.contains(QStringLiteral("ben.JFF“ ist keine lesbare Automatendatei. Sie enthält einen "
                                                  "Automaten vom Typ \\\"turing\\\"")))
        << e.ausgabe.toStdString();
}

} // namespace
