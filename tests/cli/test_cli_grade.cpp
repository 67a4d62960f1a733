// zanto-cli grade: a folder of submissions against a reference.
#include "cliHilfen.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// Builds automaton file text in the new layout, with start state q0 and the error state switched
// on; the caller gives the kind, the state lines and the connection sections.
std::string eaDatei(const std::string& typ, const std::string& zustaende, const std::string& verbindungen) {
    return "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=" + typ + "\r\nStartzustand=q0\r\nFehlerzustand=true\r\n[Zust\xE4nde]\r\n" +
           zustaende + verbindungen;
}

// Words over a with an even number of symbols.
const std::string referenz = eaDatei("EDEA", "1,q0=60,80\r\n0,q1=200,80\r\n", "[1q0\xBAq1]\r\na=\r\n[1q1\xBAq0]\r\na=\r\n");
// A four-state cycle that must grade as equivalent to the two-state reference.
const std::string gleichMitVier =
    eaDatei("EDEA", "1,q0=60,80\r\n0,q1=200,80\r\n1,q2=60,200\r\n0,q3=200,200\r\n",
            "[0q0\xBAq1]\r\na=\r\n[0q1\xBAq2]\r\na=\r\n[0q2\xBAq3]\r\na=\r\n[0q3\xBAq0]\r\na=\r\n");
// Accepts every word of length 0, 2 and 3 or more: wrong first on "a a a".
const std::string falsch = eaDatei("EDEA", "1,q0=60,80\r\n0,q1=200,80\r\n1,q2=60,200\r\n1,q3=200,200\r\n",
                                   "[0q0\xBAq1]\r\na=\r\n[0q1\xBAq2]\r\na=\r\n[0q2\xBAq3]\r\na=\r\n[0q3\xBAq3]\r\na=\r\n");

// Holds one test's temporary folder and the paths that the grading calls need.
struct TAbgabenOrdner {
    TCliOrdner ordner;
    QString referenzDatei;
    QString wurzel;

    // Under abgaben there are an equivalent file, a wrong file in a subfolder, a text file to
    // skip, a file that is no automaton, a file with a bad coordinate and a DEA, whose kind
    // differs from the EDEA reference.
    TAbgabenOrdner() {
        referenzDatei = ordner.schreibe("referenz.ea", referenz);
        wurzel = ordner.pfad("abgaben");
        ordner.schreibe("abgaben/zoe.ea", gleichMitVier);
        // The upper-case extension must still be picked up as a submission.
        ordner.schreibe("abgaben/anna/loesung.EA", falsch);
        ordner.schreibe("abgaben/anna/notizen.txt", "kein Automat, keine Endung .ea\n");
        ordner.schreibe("abgaben/ben.ea", "Liebe Lehrerin, ich habe es nicht geschafft.\r\n");
        ordner.schreibe("abgaben/carl/kaputt.ea",
                        "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=EDEA\r\n[Zust\xE4nde]\r\n0,q0=zehn,80\r\n");
        ordner.schreibe("abgaben/dora.ea", eaDatei("DEA", "0,q0=60,80\r\n", "[0q0\xBAq0]\r\na=x\r\n"));
    }
};

TEST(CliGrade, OrdnerMitGutenSchlechtenUndFremdenDateien) {
    TAbgabenOrdner a;
    const QString einzeln = a.ordner.schreibe("nachgereicht.ea", referenz);
    // The reference comes first, then the folder, then one more file named directly; exit code 1
    // because one submission differs.
    const TCliErgebnis e = starteCli({"grade", a.referenzDatei, a.wurzel, einzeln, "--format", "json"});
    ASSERT_EQ(e.code, 1) << e.fehler.toStdString();
    const QJsonArray liste = e.json().array();

    // Recursively, sorted folder by folder and name by name, the .txt file left out; a file
    // given by name after the folder.
    QStringList dateien;
    QStringList ergebnisse;
    for (const QJsonValue& v : liste) {
        // Strips the folder path and its slash, so .../abgaben/x.ea becomes x.ea; the last entry
        // lies outside the folder and is restored in full below.
        dateien << v.toObject().value("file").toString().mid(a.wurzel.size() + 1);
        ergebnisse << v.toObject().value("result").toString();
    }
    dateien.last() = liste.last().toObject().value("file").toString();
    EXPECT_EQ(dateien, (QStringList{"anna/loesung.EA", "ben.ea", "carl/kaputt.ea", "dora.ea", "zoe.ea", einzeln}));
    // Files that cannot be read or do not match stay in the list with the result error instead of
    // being dropped.
    EXPECT_EQ(ergebnisse, (QStringList{"different", "error", "error", "error", "equivalent", "equivalent"}));

    const QJsonObject anna = liste.at(0).toObject();
    EXPECT_FALSE(anna.value("equivalent").toBool());
    // The shortest word on which the two disagree is three a's: the reference rejects it, and the
    // submission accepts it and ends in q3.
    EXPECT_EQ(anna.value("counterexample").toArray(), (QJsonArray{"a", "a", "a"}));
    EXPECT_FALSE(anna.value("reference").toObject().value("accepted").toBool());
    EXPECT_TRUE(anna.value("submission").toObject().value("accepted").toBool());
    EXPECT_EQ(anna.value("submission").toObject().value("state").toString(), "q3");

    // The reasons are German and name the file.
    const QString ben = liste.at(1).toObject().value("reason").toString();
    EXPECT_TRUE(ben.contains(QStringLiteral("ben.ea“ ist keine lesbare Automatendatei"))) << ben.toStdString();
    const QString carl = liste.at(2).toObject().value("reason").toString();
    EXPECT_TRUE(carl.contains(QStringLiteral("kaputt.ea")) && carl.contains(QStringLiteral("'zehn' ist kein gültiger")))
        << carl.toStdString();
    const QString dora = liste.at(3).toObject().value("reason").toString();
    EXPECT_TRUE(dora.contains(QStringLiteral("verschiedener Art"))) << dora.toStdString();
    EXPECT_TRUE(liste.at(4).toObject().value("equivalent").toBool());

    // The window's warning for the text file goes to standard error; no progress line, as
    // standard error is no terminal here.
    EXPECT_TRUE(e.fehler.contains(QStringLiteral("enthält keinen Automaten"))) << e.fehler.toStdString();
    EXPECT_FALSE(e.fehler.contains(QStringLiteral("Bewerte"))) << e.fehler.toStdString();

    // Text: one line per file, the counterexample readable.
    const TCliErgebnis text = starteCli({"grade", a.referenzDatei, a.wurzel});
    EXPECT_EQ(text.code, 1);
    const QStringList zeilen = text.ausgabe.split('\n', Qt::SkipEmptyParts);
    // The wrong submission in the subfolder is expected at index 2 of the text lines.
    ASSERT_EQ(zeilen.size(), 7) << text.ausgabe.toStdString();
    EXPECT_TRUE(zeilen[2].contains(QStringLiteral("verschieden")) &&
                zeilen[2].contains(QStringLiteral("Gegenbeispiel „a a a“: Referenz akzeptiert nicht")))
        << zeilen[2].toStdString();
}

TEST(CliGrade, AlleGleichwertigGibtNullUnbrauchbareReferenzZwei) {
    TAbgabenOrdner a;
    const QString zoe = a.wurzel + QStringLiteral("/zoe.ea");
    // The reference is also given as a submission, so two rows count as equivalent; the CSV
    // separates fields with semicolons and uses the German result word.
    const TCliErgebnis gut = starteCli({"grade", a.referenzDatei, zoe, a.referenzDatei, "--format", "csv"});
    EXPECT_EQ(gut.code, 0) << gut.fehler.toStdString();
    EXPECT_EQ(gut.ausgabe.count(QStringLiteral(";gleichwertig;")), 2) << gut.ausgabe.toStdString();

    // A reference that is missing ends the run with code 2, and the message names its path.
    const TCliErgebnis fehlt = starteCli({"grade", a.ordner.pfad("fehlt.ea"), a.wurzel});
    EXPECT_EQ(fehlt.code, 2);
    EXPECT_TRUE(fehlt.fehler.contains(a.ordner.pfad("fehlt.ea"))) << fehlt.fehler.toStdString();

    // A folder that holds only a .txt file has no submissions, and that also ends with code 2
    // rather than an empty result.
    const QString leer = a.ordner.pfad("leer");
    a.ordner.schreibe("leer/nur.txt", "x");
    const TCliErgebnis nichts = starteCli({"grade", a.referenzDatei, leer});
    EXPECT_EQ(nichts.code, 2);
    EXPECT_TRUE(nichts.fehler.contains(QStringLiteral("Keine .ea-Datei gefunden in „") + leer))
        << nichts.fehler.toStdString();
}

TEST(CliGrade, FortschrittNurAufEinemTerminal) {
    TAbgabenOrdner a;
    // Standard error on a pseudo terminal: the progress line appears there and is cleared at the
    // end; standard output holds only the answer.
    const int haupt = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(haupt, 0);
    ASSERT_EQ(grantpt(haupt), 0);
    ASSERT_EQ(unlockpt(haupt), 0);
    const QString neben = QString::fromLocal8Bit(ptsname(haupt));
    // Kept open here too, so that what the tool wrote is still there when it has ended.
    const int nebenOffen = open(ptsname(haupt), O_RDWR | O_NOCTTY);
    ASSERT_GE(nebenOffen, 0);

    QProcess prozess;
    // Only standard error goes to the terminal; standard output stays a pipe for the JSON.
    prozess.setStandardErrorFile(neben);
    prozess.start(QStringLiteral(ZANTO_CLI), {"grade", a.referenzDatei, a.wurzel, "--format", "json"});
    ASSERT_TRUE(prozess.waitForFinished(120000));
    EXPECT_EQ(prozess.exitCode(), 1);
    EXPECT_TRUE(QJsonDocument::fromJson(prozess.readAllStandardOutput()).isArray());

    // Non-blocking, so the loop below ends once the buffered bytes are drained instead of waiting
    // for more.
    fcntl(haupt, F_SETFL, O_NONBLOCK);
    QByteArray terminal;
    char puffer[4096];
    for (ssize_t n; (n = read(haupt, puffer, sizeof puffer)) > 0;)
        terminal.append(puffer, n);
    close(nebenOffen);
    close(haupt);
    const QString text = QString::fromUtf8(terminal);
    // The first progress line names the full folder path, and the count runs to 5, the number of
    // automaton files in the folder.
    EXPECT_TRUE(text.contains(QStringLiteral("Bewerte 1 von 5: ") + a.wurzel)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Bewerte 5 von 5"))) << text.toStdString();
    // At the end the line is cleared by a carriage return and the erase-to-end-of-line escape, so
    // nothing of the progress stays on the terminal.
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\x1b[K"))) << text.toStdString();
}

} // namespace
