// zanto-cli with task files: grading the examples' solutions against their tasks with limits,
// points and recorded checks, and making a task from a reference.
#include "cliHilfen.h"

#include "files/mAufgabenPruefung.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// Root of the example tasks in the source tree; the solutions are looked up in its loesungen/
// subfolder.
const QString aufgaben = QStringLiteral(ZANTO_SOURCE_DIR "/examples/aufgaben/");

// For example, "enthaelt_ab_richtig" becomes
// .../examples/aufgaben/loesungen/enthaelt_ab_richtig.ea.
QString loesung(const QString& name) {
    return aufgaben + QStringLiteral("loesungen/") + name + QStringLiteral(".ea");
}

// A failed open is recorded with the path, but the test goes on with an empty array, because
// EXPECT does not stop it.
QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
    return f.readAll();
}

// Each example task: its model solution is right and earns the task's points; its wrong one
// gets none and a shortest counterexample, on which reference and solution really differ.
TEST(CliAufgabe, BeispielaufgabenMitIhrenLoesungen) {
    // One example task, with the points its right solution must earn and the expected
    // counterexample for its wrong one, as a list of symbols.
    struct Fall {
        const char* aufgabe;
        int punkte;
        QJsonArray gegenbeispiel;
    };
    const Fall faelle[] = {
        {"teilbar_durch_3", 2, {"1", "0", "0", "1"}},
        {"enthaelt_ab", 1, {"a", "b", "a"}},
        {"gerade_a_und_b", 3, {"b"}},
        {"jede_zweite_eins", 2, {"1", "1", "1"}},
        {"drittletztes_a", 2, {"a", "a"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.aufgabe);
        const QString name = QString::fromLatin1(f.aufgabe);
        // Both solutions are graded in one run, the right one first; the checks below rely on the
        // results coming back in argument order.
        const TCliErgebnis e = starteCli({"grade", aufgaben + name + QStringLiteral(".zaufgabe"),
                                          loesung(name + QStringLiteral("_richtig")),
                                          loesung(name + QStringLiteral("_falsch")), "--format", "json"});
        // Exit code 1 means at least one submission is not correct, which holds here because of
        // the wrong solution.
        ASSERT_EQ(e.code, 1) << e.fehler.toStdString();
        const QJsonArray liste = e.json().array();
        ASSERT_EQ(liste.size(), 2) << e.ausgabe.toStdString();
        const QJsonObject richtig = liste.at(0).toObject();
        EXPECT_EQ(richtig.value("result").toString(), "equivalent");
        EXPECT_TRUE(richtig.value("correct").toBool());
        EXPECT_EQ(richtig.value("points").toInt(-1), f.punkte);
        // An empty limits list means no limit is broken, and that is what lets the right solution
        // keep its points.
        EXPECT_TRUE(richtig.value("limits").toArray().isEmpty());

        const QJsonObject falsch = liste.at(1).toObject();
        EXPECT_EQ(falsch.value("result").toString(), "different");
        EXPECT_FALSE(falsch.value("correct").toBool());
        EXPECT_EQ(falsch.value("points").toInt(-1), 0);
        // The whole array is compared, so both the symbols and the length of the shortest
        // counterexample must match.
        EXPECT_EQ(falsch.value("counterexample").toArray(), f.gegenbeispiel);
        const QJsonObject referenz = falsch.value("reference").toObject();
        const QJsonObject abgabe = falsch.value("submission").toObject();
        // For this one task the difference is checked on the outputs of the run; for every other
        // task it is checked on acceptance.
        if (name == QLatin1String("jede_zweite_eins"))
            EXPECT_NE(referenz.value("outputs"), abgabe.value("outputs"));
        else
            EXPECT_NE(referenz.value("accepted").toBool(), abgabe.value("accepted").toBool());
    }
}

// A right automaton that breaks a limit earns no points; the text table names the limit, the
// points and the checks the file records for this very task.
TEST(CliAufgabe, GrenzenPunkteUndPruefungen) {
    TCliOrdner ordner;
    // Right, but with a fourth state no word reaches, and checked three times for this task.
    QByteArray mitVier = lies(loesung(QStringLiteral("teilbar_durch_3_richtig")));
    // Inserts a state line r3 after r2's, with no connections of its own, which breaks the limit
    // of three states and leaves the automaton incomplete.
    mitVier.replace("0,r2=400,120\r\n", "0,r2=400,120\r\n0,r3=560,120\r\n");
    // Kept as a string so that the same bytes can be written again below with a section appended.
    const std::string ohneVerweis = mitVier.toStdString();
    ordner.schreibe(QStringLiteral("abgaben/vier.ea"), ohneVerweis);

    const QString aufgabe = aufgaben + QStringLiteral("teilbar_durch_3.zaufgabe");
    const TCliErgebnis erst = starteCli({"grade", aufgabe, ordner.pfad(QStringLiteral("abgaben")), "--format", "json"});
    ASSERT_EQ(erst.code, 1) << erst.fehler.toStdString();
    const QJsonObject vier = erst.json().array().at(0).toObject();
    EXPECT_EQ(vier.value("result").toString(), "equivalent");
    // Equivalent, but not correct: correctness also needs the limits, and both broken limits are
    // listed in this order.
    EXPECT_FALSE(vier.value("correct").toBool());
    EXPECT_EQ(vier.value("points").toInt(-1), 0);
    EXPECT_EQ(vier.value("limits").toArray(),
              (QJsonArray{QStringLiteral("höchstens 3 Zustände erlaubt, 4 verwendet"),
                          QStringLiteral("ein vollständiger Automat ist verlangt: „r3“ hat keinen Übergang mit „0“")}));
    // The check expects an explicit JSON null, because a missing key gives an undefined value, for
    // which isNull is false.
    EXPECT_TRUE(vier.value("checks").isNull());

    // The task's fingerprint, as an attempt saved in the window records it.
    const std::string summe = gibReferenzPruefsumme(leseAufgabenDatei(aufgabe.toStdString()));
    ASSERT_EQ(summe.size(), 16u);
    // Appends a second [Version] section with this task's checksum and a count of 3. The literal
    // is split after \xFC, because a hex escape would otherwise take in the f that follows.
    ordner.schreibe(QStringLiteral("abgaben/vier.ea"),
                    ohneVerweis + "[Version]\r\nAufgabe=Durch 3 teilbare Bin\xE4rzahlen\r\nPr\xFC" "fsumme=" + summe +
                        "\r\nPr\xFC" "fungen=3\r\n");
    // This checksum differs from the task's, so the 7 stored here must not show up as this file's
    // count.
    ordner.schreibe(QStringLiteral("abgaben/fremd.ea"),
                    ohneVerweis + "[Version]\r\nPr\xFC" "fsumme=0123456789abcdef\r\nPr\xFC" "fungen=7\r\n");
    const TCliErgebnis text = starteCli({"grade", aufgabe, ordner.pfad(QStringLiteral("abgaben"))});
    ASSERT_EQ(text.code, 1) << text.fehler.toStdString();
    const QStringList zeilen = text.ausgabe.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 4) << text.ausgabe.toStdString();
    EXPECT_TRUE(zeilen[0].contains(QStringLiteral("Punkte")) && zeilen[0].contains(QStringLiteral("Prüfungen")))
        << zeilen[0].toStdString();
    // fremd.ea names another task: no checks are counted for this one.
    EXPECT_FALSE(zeilen[2].contains(QStringLiteral(" 7 "))) << zeilen[2].toStdString();
    // Only the file that matches the task shows its 3 checks, padded by spaces in the table, next
    // to the broken limit.
    EXPECT_TRUE(zeilen[3].contains(QStringLiteral(" 3 ")) &&
                zeilen[3].contains(QStringLiteral("höchstens 3 Zustände erlaubt, 4 verwendet")))
        << zeilen[3].toStdString();
}

// A task made on the command line from an automaton, an expression or a grammar is what the
// program reads: graded at once against the examples' solutions.
TEST(CliAufgabe, AufgabeErstellen) {
    TCliOrdner ordner;
    // The task text has an empty line between two paragraphs and non-ASCII letters, written as
    // UTF-8.
    const QString text = ordner.schreibe(QStringLiteral("text.txt"), "Erste Zeile.\n\nZweiter Absatz: ä ö ü.\n");
    const QString ziel = ordner.pfad(QStringLiteral("d3.zaufgabe"));
    const TCliErgebnis erstellt =
        starteCli({"task", "create", QStringLiteral(ZANTO_SOURCE_DIR "/examples/teilbar_durch_3.ea"), ziel, "--title",
                   "Teilbar durch 3", "--text-file", text, "--max-states", "3", "--complete", "--points", "4"});
    ASSERT_EQ(erstellt.code, 0) << erstellt.fehler.toStdString();
    const QString inhalt = QString::fromUtf8(lies(ziel));
    // Every expected line ends in CRLF; each of the three lines of the text file, the empty one
    // included, becomes its own Zeile entry.
    for (const char* zeile : {"Titel=Teilbar durch 3\r\n", "Art=EDEA\r\n", "Alphabet=0 1\r\n", "HöchstensZustände=3\r\n",
                              "Vollständig=ja\r\n", "Punkte=4\r\n", "Zeile=Erste Zeile.\r\nZeile=\r\nZeile=Zweiter Absatz: ä ö ü.\r\n",
                              "[Referenz:Zustände]\r\n"})
        EXPECT_TRUE(inhalt.contains(QString::fromUtf8(zeile))) << zeile << "\n" << inhalt.toStdString();
    // The new task must give the 4 points set above, not the 2 of the example task.
    const TCliErgebnis bewertet = starteCli({"grade", ziel, loesung(QStringLiteral("teilbar_durch_3_richtig")),
                                             "--format", "json"});
    EXPECT_EQ(bewertet.code, 0) << bewertet.fehler.toStdString();
    EXPECT_EQ(bewertet.json().array().at(0).toObject().value("points").toInt(), 4);

    const QString ausdruck = ordner.pfad(QStringLiteral("ab.zaufgabe"));
    // Made from an expression without --kind, the task gets the recognizer kind, and the right
    // enthaelt_ab solution must pass it.
    ASSERT_EQ(starteCli({"task", "create", "regex:(a|b)*ab(a|b)*", ausdruck, "--title", "ab"}).code, 0);
    EXPECT_TRUE(QString::fromUtf8(lies(ausdruck)).contains(QStringLiteral("Art=Erkenner\r\n")));
    EXPECT_EQ(starteCli({"grade", ausdruck, loesung(QStringLiteral("enthaelt_ab_richtig"))}).code, 0);

    const QString grammatik = ordner.schreibe(QStringLiteral("g.txt"), "S -> a A | b S\nA -> a A | b B\nB -> a B | b B | ε\n");
    const QString ausGrammatik = ordner.pfad(QStringLiteral("g.zaufgabe"));
    ASSERT_EQ(starteCli({"task", "create", QStringLiteral("grammar:") + grammatik, ausGrammatik, "--title", "ab",
                         "--alphabet", "a b", "--kind", "EDEA"})
                  .code,
              0);
    // The grammar generates the words that contain ab: S skips b's, A skips a's up to the first b,
    // and B accepts any rest. So the same solution passes.
    EXPECT_EQ(starteCli({"grade", ausGrammatik, loesung(QStringLiteral("enthaelt_ab_richtig"))}).code, 0);
}

// Nothing unusable is written, and a task file at fault is refused with its line.
TEST(CliAufgabe, FehlerWerdenGenannt) {
    TCliOrdner ordner;
    // Every failing case below names this same target, so after each one the test can check that
    // no file appeared.
    const QString ziel = ordner.pfad(QStringLiteral("x.zaufgabe"));
    struct Fall {
        QStringList argumente;
        const char* meldung;
    };
    // The cases are an unclosed group, a missing title, an unknown kind, kind DEA for an
    // expression, a state limit of zero, a missing source and an unknown subcommand.
    const Fall faelle[] = {
        {{"task", "create", "regex:(a|b", ziel, "--title", "t"}, "Spalte"},
        {{"task", "create", "regex:ab", ziel}, "--title"},
        {{"task", "create", "regex:ab", ziel, "--title", "t", "--kind", "Mealy"}, "--kind ist DEA, EDEA, NEA oder Erkenner"},
        {{"task", "create", "regex:ab", ziel, "--title", "t", "--kind", "DEA"}, "Art DEA"},
        {{"task", "create", "regex:ab", ziel, "--title", "t", "--max-states", "0"}, "--max-states"},
        {{"task", "create", ordner.pfad(QStringLiteral("fehlt.ea")), ziel, "--title", "t"}, "existiert nicht"},
        {{"task", "make", "regex:ab", ziel}, "task create"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.join(' ').toStdString());
        const TCliErgebnis e = starteCli(f.argumente);
        EXPECT_EQ(e.code, 2);
        EXPECT_TRUE(e.fehler.contains(QString::fromUtf8(f.meldung))) << e.fehler.toStdString();
        // The check runs after every case, so a file left by one case would also fail all the
        // cases after it.
        EXPECT_FALSE(QFile::exists(ziel));
    }

    const QString kaputt = ordner.schreibe(QStringLiteral("kaputt.zaufgabe"),
                                           "[Aufgabe]\r\nTitel=t\r\nArt=ENEA\r\n[Referenz]\r\nAusdruck=a\r\n");
    const TCliErgebnis e = starteCli({"grade", kaputt, loesung(QStringLiteral("enthaelt_ab_richtig"))});
    EXPECT_EQ(e.code, 2);
    EXPECT_TRUE(e.fehler.contains(QStringLiteral("kaputt.zaufgabe“: Zeile 3: Art ist DEA, EDEA, NEA oder Erkenner")))
        << e.fehler.toStdString();
    // Here the kind is valid, but the reference expression has an unclosed parenthesis, which is
    // reported with its column.
    const QString schlechterAusdruck = ordner.schreibe(
        QStringLiteral("ausdruck.zaufgabe"), "[Aufgabe]\r\nTitel=t\r\nArt=EDEA\r\n[Referenz]\r\nAusdruck=a(b\r\n");
    const TCliErgebnis a = starteCli({"grade", schlechterAusdruck, loesung(QStringLiteral("enthaelt_ab_richtig"))});
    EXPECT_EQ(a.code, 2);
    EXPECT_TRUE(a.fehler.contains(QStringLiteral("Der Ausdruck der Referenz ist fehlerhaft: Spalte")))
        << a.fehler.toStdString();
}

} // namespace
