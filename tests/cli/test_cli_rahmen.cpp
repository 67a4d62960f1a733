// The frame of zanto-cli: help, version, usage errors, unreadable files.
#include "cliHilfen.h"

namespace {

// Help and version end with code 0 on standard output. The command list is checked only for run,
// and run's own help only for --words.
TEST(CliRahmen, HilfeNenntDieBefehleUndVersionDieNummer) {
    const TCliErgebnis hilfe = starteCli({"--help"});
    EXPECT_EQ(hilfe.code, 0);
    EXPECT_TRUE(hilfe.ausgabe.contains(QStringLiteral("run"))) << hilfe.ausgabe.toStdString();

    const TCliErgebnis runHilfe = starteCli({"run", "--help"});
    EXPECT_EQ(runHilfe.code, 0);
    EXPECT_TRUE(runHilfe.ausgabe.contains(QStringLiteral("--words"))) << runHilfe.ausgabe.toStdString();

    const TCliErgebnis version = starteCli({"--version"});
    EXPECT_EQ(version.code, 0);
    // The output is trimmed so a trailing line break does not matter; the version text itself must
    // match exactly.
    EXPECT_EQ(version.ausgabe.trimmed(), QStringLiteral("zanto-cli 2.4"));
}

TEST(CliRahmen, BenutzungsfehlerEndenMitCodeZweiUndDeutscherMeldung) {
    TCliOrdner ordner;
    const QString datei = ordner.schreibe("a.ea", deaMitFehlerzustand);
    struct Fall {
        QStringList argumente;
        QString inDerMeldung;
    };
    // Each case is refused before any automaton work: a missing or unknown command, an unknown
    // option or format, a missing file or word, a character Windows-1252 cannot hold, or an
    // unreadable word list.
    const Fall faelle[] = {
        {{}, QStringLiteral("Kein Befehl")},
        {{"tanze"}, QStringLiteral("Unbekannter Befehl „tanze“")},
        {{"run", datei, "a", "--schnell"}, QStringLiteral("Unbekannte Option „--schnell“")},
        {{"run", datei, "a", "--format", "xml"}, QStringLiteral("Unbekanntes Ausgabeformat „xml“")},
        {{"run"}, QStringLiteral("Keine Automatendatei")},
        {{"run", datei}, QStringLiteral("Keine Wörter")},
        {{"run", datei, QStringLiteral("a\u4E00")}, QStringLiteral("Windows-1252")},
        {{"run", datei, "--words", ordner.pfad("fehlt.txt")}, QStringLiteral("Die Wortliste „")},
    };
    // Every usage error must end with code 2, give its reason on the error stream and leave
    // standard output empty.
    for (const Fall& fall : faelle) {
        const TCliErgebnis e = starteCli(fall.argumente);
        EXPECT_EQ(e.code, 2) << fall.argumente.join(' ').toStdString();
        EXPECT_TRUE(e.fehler.contains(fall.inDerMeldung)) << e.fehler.toStdString();
        EXPECT_TRUE(e.ausgabe.isEmpty()) << e.ausgabe.toStdString();
    }
}

TEST(CliRahmen, DateiDieNichtGelesenWerdenKannNenntDieDatei) {
    TCliOrdner ordner;
    const QString fehlt = ordner.pfad("fehlt.ea");
    // kaputt has a coordinate that is not a number, ohneTyp has a main section without a type, and
    // ohneStart is an EDEA without a start state.
    const QString kaputt = ordner.schreibe("kaputt.ea", "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=DEA\r\n"
                                                        "[Zust\xE4nde]\r\n0,q0=zehn,80\r\n");
    const QString ohneTyp = ordner.schreibe("ohneTyp.ea", "[Version]\r\nVersion=2.0\r\n[main]\r\n");
    const QString ohneStart = ordner.schreibe("ohneStart.ea", "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=EDEA\r\n"
                                                              "[Zust\xE4nde]\r\n0,q0=60,80\r\n[0q0\xBAq0]\r\na=\r\n");

    // A missing file is named in every command that reads one, and ends the call with 2.
    for (const QStringList& aufruf : {QStringList{"run", fehlt, "a"}, QStringList{"check", fehlt},
                                      QStringList{"grade", ohneStart, fehlt}, QStringList{"grade", fehlt, ohneStart},
                                      QStringList{"compare", ohneStart, fehlt}}) {
        // The missing file stands on either side of ohneStart in grade and compare. Either way it
        // is reported, not the other file's missing start state.
        const TCliErgebnis e1 = starteCli(aufruf);
        EXPECT_EQ(e1.code, 2) << aufruf.join(' ').toStdString();
        EXPECT_TRUE(e1.fehler.contains(QStringLiteral("„") + fehlt + QStringLiteral("“ existiert nicht")))
            << e1.fehler.toStdString();
        // The transposed spelling of the word must not appear.
        EXPECT_FALSE(e1.fehler.contains(QStringLiteral("exisitiert"))) << e1.fehler.toStdString();
    }

    const TCliErgebnis e2 = starteCli({"run", kaputt, "a"});
    EXPECT_EQ(e2.code, 2);
    // The parser's message about zehn is passed on together with the file name.
    EXPECT_TRUE(e2.fehler.contains(kaputt)) << e2.fehler.toStdString();
    EXPECT_TRUE(e2.fehler.contains(QStringLiteral("'zehn' ist kein gültiger Integerwert"))) << e2.fehler.toStdString();

    const TCliErgebnis e3 = starteCli({"run", ohneTyp, "a"});
    EXPECT_EQ(e3.code, 2);
    EXPECT_TRUE(e3.fehler.contains(QStringLiteral("„") + ohneTyp + QStringLiteral("“ ist keine lesbare Automatendatei")))
        << e3.fehler.toStdString();

    // Here run refuses with code 2 and asks for a start state, whereas check reports the same lack
    // as a finding.
    const TCliErgebnis e4 = starteCli({"run", ohneStart, "a"});
    EXPECT_EQ(e4.code, 2);
    EXPECT_TRUE(e4.fehler.contains(QStringLiteral("Sie müssen zuerst den Startzustand festlegen.")))
        << e4.fehler.toStdString();
}

} // namespace
