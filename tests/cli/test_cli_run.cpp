// zanto-cli run: the same answers as stepping by hand in the window.
#include "cliHilfen.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

namespace {

QStringList texte(const QJsonValue& wert) {
    QStringList liste;
    for (const QJsonValue& v : wert.toArray())
        liste << v.toString();
    return liste;
}

TEST(CliRun, JsonGibtJeWortSymboleAusgabenEndzustandUndAkzeptanz) {
    TCliOrdner ordner;
    const QString datei = ordner.schreibe("dea.ea", deaMitFehlerzustand);
    struct Fall {
        QString wort;
        QStringList symbole;
        QStringList ausgaben;
        QString zustand;
        bool akzeptiert;
    };
    const Fall faelle[] = {
        {"a a", {"a", "a"}, {"x", "y"}, "q1", true},
        {"b", {"b"}, {""}, "q1", true},
        {"", {}, {}, "q0", false},
        // No entry: the error state, and it stays there.
        {"c a", {"c", "a"}, {"", ""}, "F", false},
        // Cut like the symbol step: a blank at the start gives an empty symbol, blanks after a
        // symbol's blank are dropped, a symbol may have several characters.
        {" a", {"", "a"}, {"", ""}, "F", false},
        {"a  \ta", {"a", "a"}, {"x", "y"}, "q1", true},
        {"ab", {"ab"}, {""}, "F", false},
    };
    QStringList argumente{"run", datei, "--format", "json", "--leerzeichen"};
    for (const Fall& fall : faelle)
        argumente << fall.wort;
    const TCliErgebnis e = starteCli(argumente);
    ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
    const QJsonArray laeufe = e.json().array();
    ASSERT_EQ(laeufe.size(), qsizetype(std::size(faelle)));
    for (qsizetype i = 0; i < laeufe.size(); ++i) {
        const Fall& fall = faelle[i];
        const QJsonObject lauf = laeufe.at(i).toObject();
        EXPECT_EQ(lauf.value("word").toString(), fall.wort);
        EXPECT_EQ(texte(lauf.value("symbols")), fall.symbole) << fall.wort.toStdString();
        EXPECT_EQ(texte(lauf.value("outputs")), fall.ausgaben) << fall.wort.toStdString();
        EXPECT_EQ(lauf.value("state").toString(), fall.zustand) << fall.wort.toStdString();
        EXPECT_EQ(lauf.value("accepted").toBool(), fall.akzeptiert) << fall.wort.toStdString();
    }
}

TEST(CliRun, OhneFehlerzustandBleibtDerAutomatUndDieErsteVerbindungGewinnt) {
    // Older layout (an EDEA): q0 -a-> q1 first, then q0 -a-> q2; no error state.
    TCliOrdner ordner;
    const QString datei = ordner.schreibe("alt.ea", "[Zust\xE4nde]\r\nq0=60,80\r\nq1,1=200,80\r\nq2=300,80\r\n"
                                                    "[Verbindungen]\r\nq0,q1=0,a\xBA\r\nq0,q2=0,a\xBA"
                                                    "b\xBA\r\n[Variablen]\r\nStartzustand=q0\r\n");
    const TCliErgebnis e = starteCli({"run", datei, "--format", "json", "a", "b", "z"});
    ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
    const QJsonArray l = e.json().array();
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l.at(0).toObject().value("state").toString(), "q1");
    EXPECT_TRUE(l.at(0).toObject().value("accepted").toBool());
    EXPECT_EQ(l.at(1).toObject().value("state").toString(), "q2");
    EXPECT_EQ(l.at(2).toObject().value("state").toString(), "q0");
}

TEST(CliRun, WortlisteUndTextUndCsv) {
    TCliOrdner ordner;
    const QString datei = ordner.schreibe("dea.ea", deaMitFehlerzustand);
    // UTF-8 with BOM and CR LF; an empty line is the empty word; ä is no input of the automaton.
    const QString liste = ordner.schreibe("woerter.txt", "\xEF\xBB\xBF" "a a\r\n\r\n\xC3\xA4\r\n");

    const TCliErgebnis json = starteCli({"run", datei, "--words", liste, "--format", "json"});
    ASSERT_EQ(json.code, 0) << json.fehler.toStdString();
    const QJsonArray l = json.json().array();
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l.at(1).toObject().value("word").toString(), "");
    EXPECT_EQ(l.at(2).toObject().value("word").toString(), QStringLiteral("ä"));
    EXPECT_EQ(l.at(2).toObject().value("state").toString(), "F");

    const TCliErgebnis csv = starteCli({"run", datei, "b a", "--format", "csv"});
    ASSERT_EQ(csv.code, 0);
    EXPECT_EQ(csv.ausgabe, QStringLiteral("Wort;Ausgaben;Endzustand;akzeptiert;ohne Übergang\r\nb a; y;q1;ja;\r\n"));

    const TCliErgebnis text = starteCli({"run", datei, "a a", "c"});
    ASSERT_EQ(text.code, 0);
    const QStringList zeilen = text.ausgabe.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 4) << text.ausgabe.toStdString();
    // Aligned columns: every column starts at the same place in every line.
    const qsizetype spalte = zeilen[0].indexOf(QStringLiteral("Endzustand"));
    EXPECT_EQ(zeilen[2].mid(spalte, 2), QStringLiteral("q1"));
    EXPECT_EQ(zeilen[3].mid(spalte, 1), QStringLiteral("F"));
    EXPECT_EQ(zeilen[2].mid(zeilen[0].indexOf(QStringLiteral("Ausgaben")), 3), QStringLiteral("x y"));
}

// Inputs of one character: a word is read character by character unless --leerzeichen says
// otherwise; a symbol without an entry (no error state) is named, in every format.
TEST(CliRun, ZeichenweiseUndOhneUebergang) {
    TCliOrdner ordner;
    // q0 -0-> q0, q0 -1-> q1, q1 -0,1-> q0; q0 accepting, no error state.
    const QString datei = ordner.schreibe("zweier.ea", "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=EDEA\r\n"
                                                      "Startzustand=q0\r\n[Zust\xE4nde]\r\n1,q0=60,60\r\n"
                                                      "0,q1=200,60\r\n[0q0\xBAq0]\r\n0=\r\n[0q0\xBAq1]\r\n1=\r\n"
                                                      "[0q1\xBAq0]\r\n0=\r\n1=\r\n");
    struct Fall {
        QStringList schalter;
        QString wort;
        QString zustand;
        QJsonValue ohneUebergang;
    };
    const Fall faelle[] = {
        {{}, "111", "q1", QJsonValue()},
        {{"--zeichenweise"}, "1 1", "q0", QJsonValue()},
        {{"--leerzeichen"}, "111", "q0", QStringLiteral("111")},
        {{}, "1201", "q1", QStringLiteral("2")},
    };
    for (const Fall& fall : faelle) {
        QStringList argumente{"run", datei, fall.wort, "--format", "json"};
        argumente << fall.schalter;
        const TCliErgebnis e = starteCli(argumente);
        ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
        const QJsonObject lauf = e.json().array().at(0).toObject();
        EXPECT_EQ(lauf.value("state").toString(), fall.zustand) << fall.wort.toStdString();
        EXPECT_EQ(lauf.value("noTransition"), fall.ohneUebergang) << fall.wort.toStdString();
    }
    const TCliErgebnis text = starteCli({"run", datei, "12", "--format", "csv"});
    EXPECT_EQ(text.ausgabe, QStringLiteral("Wort;Ausgaben;Endzustand;akzeptiert;ohne Übergang\r\n12; ;q1;nein;2\r\n"));
    const TCliErgebnis beides = starteCli({"run", datei, "1", "--zeichenweise", "--leerzeichen"});
    EXPECT_EQ(beides.code, 2);
    EXPECT_TRUE(beides.fehler.contains(QStringLiteral("schließen einander aus"))) << beides.fehler.toStdString();
}

// A word list or an automaton file above 64 MiB is refused before it is read: exit code 2, as
// for any file that cannot be read, and a message naming the file and its size. The files are
// sparse, made in an instant.
TEST(CliRun, ZuGrosseDateien) {
    TCliOrdner ordner;
    const QString datei = ordner.schreibe("dea.ea", deaMitFehlerzustand);
    const QString gross = ordner.pfad(QStringLiteral("gross.txt"));
    const QString grossEa = ordner.pfad(QStringLiteral("gross.ea"));
    for (const QString& p : {gross, grossEa}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64(64) * 1024 * 1024 + 1));
    }
    const QString groesse =
        QStringLiteral(" ist zu groß: 67.108.865 Bytes (64,1 MiB). Zanto liest nur Dateien bis 64 MiB (67.108.864 Bytes).");

    const TCliErgebnis liste = starteCli({"run", datei, "--words", gross});
    EXPECT_EQ(liste.code, 2);
    EXPECT_TRUE(liste.fehler.contains(QStringLiteral("Die Datei ") + gross + groesse)) << liste.fehler.toStdString();
    EXPECT_TRUE(liste.ausgabe.isEmpty());

    const TCliErgebnis automat = starteCli({"run", grossEa, "a"});
    EXPECT_EQ(automat.code, 2);
    EXPECT_TRUE(automat.fehler.contains(QStringLiteral("Die Datei ") + grossEa + groesse)) << automat.fehler.toStdString();
}

} // namespace
