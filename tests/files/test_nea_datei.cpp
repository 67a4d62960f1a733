// A nondeterministic automaton in files: its .ea layout, which a reader of version 2.0 refuses,
// the empty word as ε in the pictures and the text formats, and no Pascal export.
#include "test_datei_hilfen.h"

#include "algorithms/mTAutomatenTabelle.h"
#include "diagram/mAutomatenTabellen.h"
#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"
#include "files/mDotExport.h"
#include "files/mTikzExport.h"
#include "platform/mTIniDatei.h"
#include "platform/mTextHilfen.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <set>

using namespace eadatei;

namespace {

// p -a-> q, p -ε-> q, p -a-> r, q -ε-> q; r accepts, p is the start.
class NeaDatei : public EaDatei {
protected:
    NeaDatei() {
        d.engine.setzeTyp(TZantoEngine::typNEA);
        p = d.zustand("p", 60, 80);
        q = d.zustand("q", 200, 80);
        r = d.zustand("r", 200, 200, true);
        d.verbindung(p, q, {{"a", ""}, {"", ""}});
        d.verbindung(p, r, {{"a", ""}});
        d.verbindung(q, q, {{"", ""}});
        d.alsStart(p);
    }
    TDokument d;
    TBildZustand* p = nullptr;
    TBildZustand* q = nullptr;
    TBildZustand* r = nullptr;
};

const std::string neaDatei = "[Version]\r\nVersion=2.1\r\n[main]\r\nArt=NEA\r\nStartzustand=p\r\n"
                             "[Zust\xE4nde]\r\n0,p=60,80\r\n0,q=200,80\r\n1,r=200,200\r\n"
                             "[0p\xBAq]\r\na=\r\n=\r\n[0p\xBAr]\r\na=\r\n[0q\xBAq]\r\n=\r\n";

// What a reader of version 2.0 makes of a file, step by step as it reads: the older layout when
// the version is "1"; a refusal when "main" has no "typ"; otherwise a document of that kind (a
// kind it does not know leaves the window's kind).
std::string leserDerVersion20(const std::string& bytes) {
    const TIniDatei ini = TIniDatei::ausInhalt("x.ea", bytes);
    if (ini.leseString("Version", "Version", "1") == "1")
        return "altes Format";
    const std::string typ = ini.leseString("main", "typ", "");
    if (typ.empty())
        return "verweigert";
    return "gelesen als " + typ;
}

TEST_F(NeaDatei, SchreibtVersion21MitDerArtUndDemLeerenWortAlsLeeremSchluessel) {
    ASSERT_TRUE(d.engine.speichere(pfad("a.ea"), false)) << d.meldungen.letzte();
    EXPECT_EQ(liesDatei(pfad("a.ea")), neaDatei);

    TDokument zurueck;
    ASSERT_TRUE(zurueck.engine.lade(pfad("a.ea")));
    EXPECT_EQ(zurueck.engine.gibTyp(), TZantoEngine::typNEA);
    EXPECT_EQ(beschreibe(zurueck.engine), beschreibe(d.engine));
    const TAutomatenTabelle t = gibTabelle(zurueck.engine);
    EXPECT_TRUE(t.nea);
    EXPECT_TRUE(t.edea);
    EXPECT_EQ(t.alphabet, std::vector<std::string>{"a"});
    ASSERT_TRUE(zurueck.engine.speichere(pfad("b.ea"), false));
    EXPECT_EQ(liesDatei(pfad("b.ea")), neaDatei);
}

TEST_F(NeaDatei, EinLeserDerVersion20VerweigertIhnStattIhnFalschZuLesen) {
    EXPECT_EQ(leserDerVersion20(neaDatei), "verweigert");
    // The same reader on the files of the other kinds, as this program writes them.
    d.engine.setzeTyp(TZantoEngine::typEDEA);
    ASSERT_TRUE(d.engine.speichere(pfad("e.ea"), false));
    EXPECT_EQ(leserDerVersion20(liesDatei(pfad("e.ea"))), "gelesen als EDEA");
    d.engine.setzeTyp(TZantoEngine::typDEA);
    ASSERT_TRUE(d.engine.speichere(pfad("d.ea"), false));
    EXPECT_EQ(leserDerVersion20(liesDatei(pfad("d.ea"))), "gelesen als DEA");

    // This reader too refuses a kind it does not know, without a message of its own.
    std::string unbekannt = neaDatei;
    unbekannt.replace(unbekannt.find("Art=NEA"), 7, "Art=XYZ");
    schreibeDatei(pfad("x.ea"), unbekannt);
    TDokument x;
    EXPECT_FALSE(x.engine.lade(pfad("x.ea")));
    EXPECT_TRUE(x.meldungen.meldungen.empty());
}

TEST_F(NeaDatei, BildUndTextformateZeigenDasLeereWortAlsEpsilon) {
    Liste<TBildPfad>& verbindungen = d.engine.gibVerbindungenListe();
    verbindungen.zumAnfang();
    EXPECT_EQ(verbindungen.gibAktuelles()->gibAnzeige(), QStringLiteral("a, ε"));

    d.engine.speichereBild(pfad("a.svg"));
    const std::string svg = liesDatei(pfad("a.svg"));
    // (The SVG writer sets ε as a text of its own.)
    std::size_t epsilons = 0;
    for (std::size_t i = svg.find(">ε<"); i != std::string::npos; i = svg.find(">ε<", i + 1))
        ++epsilons;
    EXPECT_EQ(epsilons, 2u) << svg;

    const std::string tikz = gibTikzText(d.engine, true);
    EXPECT_EQ(tikz.rfind("% NEA", 0), 0u);
    EXPECT_NE(tikz.find("node {a{,} $\\varepsilon$}"), std::string::npos) << tikz;
    EXPECT_NE(tikz.find("node {$\\varepsilon$}"), std::string::npos) << tikz;

    // Graphviz reads the labels as the picture shows them.
    const QString dot = QStandardPaths::findExecutable(QStringLiteral("dot"));
    if (dot.isEmpty())
        GTEST_SKIP() << "dot (Graphviz) is not installed";
    schreibeDatei(pfad("a.dot"), gibDotText(d.engine));
    QProcess prozess;
    prozess.start(dot, {"-Tjson0", QString::fromStdString(pfad("a.dot"))});
    ASSERT_TRUE(prozess.waitForFinished(60000));
    ASSERT_EQ(prozess.exitCode(), 0) << prozess.readAllStandardError().toStdString();
    const QJsonObject graph = QJsonDocument::fromJson(prozess.readAllStandardOutput()).object();
    std::set<QString> beschriftungen;
    for (const QJsonValue& e : graph.value("edges").toArray())
        beschriftungen.insert(e.toObject().value("label").toString());
    EXPECT_EQ(beschriftungen, (std::set<QString>{"a, ε", "a", "ε", QString()}));

    // The same document as an EDEA shows its empty input as nothing, as before.
    d.engine.setzeTyp(TZantoEngine::typEDEA);
    verbindungen.zumAnfang();
    EXPECT_EQ(verbindungen.gibAktuelles()->gibAnzeige(), QStringLiteral("a, "));
    EXPECT_EQ(gibDotText(d.engine).find("ε"), std::string::npos);
}

TEST_F(NeaDatei, PdflatexSetztDasTikzBild) {
    const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
    if (pdflatex.isEmpty())
        GTEST_SKIP() << "pdflatex is not installed";
    exportiereTikz(d.engine, pfad("a.tex"), true);
    QProcess prozess;
    prozess.setWorkingDirectory(QString::fromStdString(pfad("")));
    prozess.setProcessChannelMode(QProcess::MergedChannels);
    prozess.start(pdflatex, {"-interaction=nonstopmode", "-halt-on-error", "-no-shell-escape", "a.tex"});
    ASSERT_TRUE(prozess.waitForFinished(120000));
    const std::string ausgabe = prozess.readAll().toStdString();
    EXPECT_EQ(prozess.exitCode(), 0) << ausgabe;
    EXPECT_EQ(ausgabe.find("Missing character"), std::string::npos) << ausgabe;
}

TEST_F(NeaDatei, PascalExportWirdMitGrundVerweigert) {
    EXPECT_FALSE(d.engine.exportiereKlasse(pfad("a.pas")));
    EXPECT_FALSE(d.engine.exportiereParameter(pfad("a.txt")));
    bool gefragt = false;
    d.engine.frageExportart = [&gefragt](std::string&) {
        gefragt = true;
        return 0;
    };
    EXPECT_FALSE(d.engine.exportiere());
    EXPECT_FALSE(gefragt);
    ASSERT_EQ(d.meldungen.meldungen.size(), 3u);
    EXPECT_EQ(d.meldungen.letzte(), "Ein nichtdeterministischer Automat (NEA) kann nicht als Pascal-Quelltext "
                                    "exportiert werden: Die Klasse TDEA läuft nur deterministisch. Wandeln Sie ihn "
                                    "zuerst mit „In DEA umwandeln“ in einen DEA um.");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pfad("a.pas"))));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pfad("a.txt"))));
}

} // namespace
