// zanto-cli and nondeterministic automata: determinize with its table, run on sets of states,
// check, compare, minimize and grade through the subset construction.
#include "cliHilfen.h"

#include "algorithms/mTeilmengenKonstruktion.h"
#include "algorithms/mTeilmengenTabelle.h"
#include "diagram/mAutomatenTabellen.h"
#include "files/mTDateiAutomat.h"
#include "mTMeldungenRecorder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// Words over a and b whose second symbol from the end is a: p -ε-> q, q -a,b-> q, q -a-> r,
// r -a,b-> s; s accepts.
const std::string nea = "[Version]\r\nVersion=2.1\r\n[main]\r\nArt=NEA\r\nStartzustand=p\r\n[Zust\xE4nde]\r\n"
                        "0,p=60,80\r\n0,q=160,80\r\n0,r=260,80\r\n1,s=360,80\r\n"
                        "[0p\xBAq]\r\n=\r\n[0q\xBAq]\r\na=\r\nb=\r\n[0q\xBAr]\r\na=\r\n[0r\xBAs]\r\na=\r\nb=\r\n";

// The same language as an EDEA that remembers the last two symbols (bb at the start); with
// `falsch`, "ab" does not accept.
std::string edea(bool falsch) {
    // The section headers are split into separate literals because a and b are hex digits: written
    // in one piece, the escape before "ba" or "bb" would swallow those letters. Each state names
    // the last two symbols read, so aa and ab (second symbol from the end is a) accept; `falsch`
    // only sets ab's flag to 0.
    return std::string("[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=EDEA\r\nStartzustand=bb\r\n[Zust\xE4nde]\r\n"
                       "0,bb=60,80\r\n0,ba=160,80\r\n") +
           (falsch ? "0" : "1") +
           ",ab=260,80\r\n1,aa=360,80\r\n"
           "[0bb\xBA"
           "ba]\r\na=\r\n[0bb\xBA"
           "bb]\r\nb=\r\n[0ba\xBA"
           "aa]\r\na=\r\n[0ba\xBA"
           "ab]\r\nb=\r\n"
           "[0ab\xBA"
           "ba]\r\na=\r\n[0ab\xBA"
           "bb]\r\nb=\r\n[0aa\xBA"
           "aa]\r\na=\r\n[0aa\xBA"
           "ab]\r\nb=\r\n";
}

// The construction as this program's library makes it from the file.
TTeilmengenKonstruktion konstruktion(const QString& datei) {
    // The recorder collects the loader's messages; EXPECT_TRUE reports a failed load but lets the
    // construction below still run.
    TMeldungenRecorder meldungen;
    TDateiAutomat automat(&meldungen);
    EXPECT_TRUE(automat.lade(datei.toStdString()));
    // The expected tables come from the library itself, so the tests compare the CLI against it
    // rather than spelling out each format by hand.
    return konstruiereTeilmengen(gibTabelle(automat.gibEngine()));
}

TEST(CliNea, DeterminizeSchreibtDenEdeaDerGleichLaeuft) {
    TCliOrdner ordner;
    const QString datei = ordner.schreibe("nea.ea", nea);
    const TCliErgebnis e = starteCli({"determinize", datei, ordner.pfad("dea.ea")});
    ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
    // Five subsets arise ({p,q}, {q,r}, {q}, {q,r,s}, {q,s}) from the four NEA states.
    EXPECT_EQ(e.ausgabe, QStringLiteral("„%1“: 5 Zustände aus 4 Zuständen des NEA.\n").arg(ordner.pfad("dea.ea")));
    QFile geschrieben(ordner.pfad("dea.ea"));
    ASSERT_TRUE(geschrieben.open(QIODevice::ReadOnly));
    const QByteArray inhalt = geschrieben.readAll();
    // The start state is the ε-closure of p, because p moves to q without a symbol. It is written
    // as the subset's name in braces.
    EXPECT_TRUE(inhalt.contains("typ=EDEA\r\nStartzustand={p,q}\r\n")) << inhalt.toStdString();

    // Every word up to length 5 is accepted by both or by neither.
    QStringList woerter{""};
    // Each round extends only the words added in the round before, the range from anfang to ende.
    // ende is taken before appending, so new words wait for the next round. The list grows 1, 2,
    // 4, 8, 16, 32: 63 words, with the empty word first.
    for (int laenge = 1, anfang = 0; laenge <= 5; ++laenge) {
        const int ende = int(woerter.size());
        for (int i = anfang; i < ende; ++i)
            for (const char* s : {"a", "b"})
                woerter << woerter[i] + s;
        anfang = ende;
    }
    QFile liste(ordner.pfad("woerter.txt"));
    ASSERT_TRUE(liste.open(QIODevice::WriteOnly));
    // The first word is empty, so the list starts with an empty line, which run must read as the
    // empty word for the size checks below to hold.
    liste.write(woerter.join('\n').toUtf8() + "\n");
    liste.close();
    const TCliErgebnis vorher = starteCli({"run", datei, "--words", liste.fileName(), "--format", "json"});
    const TCliErgebnis nachher = starteCli({"run", ordner.pfad("dea.ea"), "--words", liste.fileName(), "--format", "json"});
    ASSERT_EQ(vorher.code, 0) << vorher.fehler.toStdString();
    ASSERT_EQ(nachher.code, 0) << nachher.fehler.toStdString();
    const QJsonArray a = vorher.json().array();
    const QJsonArray b = nachher.json().array();
    ASSERT_EQ(a.size(), woerter.size());
    ASSERT_EQ(b.size(), woerter.size());
    int angenommen = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // The expected answer comes from the language, not from either automaton: a word is
        // accepted exactly when its second symbol from the end is a.
        const bool soll = woerter[i].size() >= 2 && woerter[i][woerter[i].size() - 2] == QLatin1Char('a');
        EXPECT_EQ(a[i].toObject().value("accepted").toBool(), soll) << woerter[i].toStdString();
        EXPECT_EQ(b[i].toObject().value("accepted").toBool(), soll) << woerter[i].toStdString();
        angenommen += soll ? 1 : 0;
    }
    // For each length n from 2 to 5, half of the 2^n words have a in that place: 2 + 4 + 8 + 16 =
    // 30.
    EXPECT_EQ(angenommen, 30);

    // As export writes: the extension chooses the format.
    ASSERT_EQ(starteCli({"determinize", datei, ordner.pfad("dea.jff")}).code, 0);
    QFile jflap(ordner.pfad("dea.jff"));
    ASSERT_TRUE(jflap.open(QIODevice::ReadOnly));
    EXPECT_TRUE(jflap.readAll().contains("<type>fa</type>"));
}

TEST(CliNea, DieTabelleInVierFormenWieDieBibliothekSieSchreibt) {
    TCliOrdner ordner;
    const QString datei = ordner.schreibe("nea.ea", nea);
    const TCliErgebnis text = starteCli({"determinize", datei, "--tabelle"});
    ASSERT_EQ(text.code, 0) << text.fehler.toStdString();
    // Rows follow the order in which subsets are found, breadth first from {p,q}. A row accepts
    // (ja) when its subset contains s.
    EXPECT_EQ(text.ausgabe, QStringLiteral("Teilmenge  a        b      akzeptierend\n"
                                           "---------  -------  -----  ------------\n"
                                           "{p,q}      {q,r}    {q}    nein\n"
                                           "{q,r}      {q,r,s}  {q,s}  nein\n"
                                           "{q}        {q,r}    {q}    nein\n"
                                           "{q,r,s}    {q,r,s}  {q,s}  ja\n"
                                           "{q,s}      {q,r}    {q}    ja\n"));
    const TTeilmengenKonstruktion k = konstruktion(datei);
    const struct {
        const char* format;
        std::string erwartet;
    } formen[] = {{"csv", alsTeilmengenCsv(k)}, {"json", alsTeilmengenJson(k)}, {"latex", alsTeilmengenLatex(k)}};
    for (const auto& form : formen) {
        const TCliErgebnis e = starteCli({"determinize", datei, "--tabelle", "--format", form.format});
        ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
        EXPECT_EQ(e.ausgabe.toStdString(), form.erwartet) << form.format;
    }
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(formen[1].erwartet))
                  .object()
                  .value("rows")
                  .toArray()
                  .size(),
              5);
}

TEST(CliNea, DeterminizeVerweigertMitGrund) {
    TCliOrdner ordner;
    const QString datei = ordner.schreibe("nea.ea", nea);
    const QString deterministisch = ordner.schreibe("edea.ea", edea(false));
    const struct {
        QStringList argumente;
        QString meldung;
    } faelle[] = {
        {{"determinize", datei, ordner.pfad("x.ea"), "--max-states", "4"},
         "Die Teilmengenkonstruktion bricht ab: Es entstehen mehr als 4 Zustände."},
        {{"determinize", datei, "--tabelle", "--max-states", "null"},
         "--max-states erwartet eine ganze Zahl ab 1, nicht „null“."},
        {{"determinize", datei}, "Zu wenige Argumente."},
        {{"determinize", datei, ordner.pfad("x.ea"), "--format", "csv"}, "--format gilt nur mit --tabelle."},
        {{"determinize", datei, "--tabelle", "--format", "html"}, "Unbekanntes Ausgabeformat „html“."},
        {{"determinize", datei, ordner.pfad("x.txt")}, "Unbekanntes Zielformat „.txt“"},
        {{"determinize", deterministisch, ordner.pfad("x.ea")}, "ist schon deterministisch (ein EDEA)"},
    };
    // Every refusal ends with exit code 2, and its reason appears on the error stream, compared as
    // a substring.
    for (const auto& fall : faelle) {
        const TCliErgebnis e = starteCli(fall.argumente);
        EXPECT_EQ(e.code, 2) << fall.argumente.join(' ').toStdString();
        EXPECT_TRUE(e.fehler.contains(fall.meldung)) << e.fehler.toStdString();
    }
    // No case may leave a file behind, not even --max-states 4, so the limit stops the
    // construction before anything is written.
    EXPECT_FALSE(QFile::exists(ordner.pfad("x.ea")));
    // The limit met exactly is no limit.
    EXPECT_EQ(starteCli({"determinize", datei, ordner.pfad("x.ea"), "--max-states", "5"}).code, 0);
}

TEST(CliNea, RunGibtDieMengeSortiertUndCheckNenntNichtdeterminismusAlsHinweis) {
    TCliOrdner ordner;
    const QString datei = ordner.schreibe("nea.ea", nea);
    // From {p,q}, ab goes by a to {q,r} and then by b to {q,s}, which holds s and accepts. The
    // word b goes straight to {q}.
    const TCliErgebnis lauf = starteCli({"run", datei, "ab", "b", "--format", "json"});
    ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    const QJsonArray laeufe = lauf.json().array();
    ASSERT_EQ(laeufe.size(), 2);
    // The reached states come as a sorted array under states. The single state key of
    // deterministic runs is absent.
    EXPECT_EQ(laeufe[0].toObject().value("states").toArray(), (QJsonArray{"q", "s"}));
    EXPECT_FALSE(laeufe[0].toObject().contains("state"));
    EXPECT_TRUE(laeufe[0].toObject().value("accepted").toBool());
    EXPECT_EQ(laeufe[1].toObject().value("states").toArray(), (QJsonArray{"q"}));
    const TCliErgebnis text = starteCli({"run", datei, "aa"});
    EXPECT_TRUE(text.ausgabe.contains("{q,r,s}")) << text.ausgabe.toStdString();

    const TCliErgebnis pruefung = starteCli({"check", datei, "--format", "json"});
    EXPECT_EQ(pruefung.code, 0) << pruefung.ausgabe.toStdString();
    const QJsonArray befunde = pruefung.json().array();
    ASSERT_EQ(befunde.size(), 2);
    EXPECT_EQ(befunde[0].toObject().value("kind").toString(), "nondeterministic");
    // The first finding is p's move without a symbol, hence its null input. The second is input a,
    // where q goes to both q and r.
    EXPECT_EQ(befunde[0].toObject().value("state").toString(), "p");
    EXPECT_TRUE(befunde[0].toObject().value("input").isNull());
    EXPECT_EQ(befunde[1].toObject().value("input").toString(), "a");
    EXPECT_TRUE(befunde[1].toObject().value("information").toBool());

    // A fault beside the information: exit code 1.
    std::string mitFehler = nea;
    // The line for t goes in before the first connection section, so t is a state with no
    // connections and is unreachable from p. That fault gives exit code 1.
    mitFehler.insert(mitFehler.find("[0p"), "0,t=460,80\r\n");
    const TCliErgebnis fehler = starteCli({"check", ordner.schreibe("fehler.ea", mitFehler)});
    EXPECT_EQ(fehler.code, 1);
    EXPECT_TRUE(fehler.ausgabe.contains("nicht erreichbar")) << fehler.ausgabe.toStdString();
}

TEST(CliNea, VergleichenMinimierenUndBewertenInBeideRichtungen) {
    TCliOrdner ordner;
    const QString n = ordner.schreibe("nea.ea", nea);
    const QString gut = ordner.schreibe("gut.ea", edea(false));
    const QString falsch = ordner.schreibe("falsch.ea", edea(true));
    EXPECT_EQ(starteCli({"compare", n, gut}).code, 0);
    EXPECT_EQ(starteCli({"compare", gut, n}).code, 0);
    // Words of length 0 and 1 are rejected by both, and aa is accepted by both. So ab, accepted
    // only by the NEA, is the shortest counterexample.
    const TCliErgebnis verschieden = starteCli({"compare", falsch, n, "--format", "json"});
    EXPECT_EQ(verschieden.code, 1);
    EXPECT_EQ(verschieden.json().object().value("counterexample").toArray(), (QJsonArray{"a", "b"}))
        << verschieden.ausgabe.toStdString();

    const TCliErgebnis minimal = starteCli({"minimize", n, ordner.pfad("minimal.ea")});
    ASSERT_EQ(minimal.code, 0) << minimal.fehler.toStdString();
    // The minimal automaton has four states, as many as the hand-built EDEA.
    EXPECT_TRUE(minimal.ausgabe.contains("4 Zustände")) << minimal.ausgabe.toStdString();
    EXPECT_EQ(starteCli({"compare", ordner.pfad("minimal.ea"), gut}).code, 0);

    // An NEA as the reference and as a submission.
    const TCliErgebnis abgaben = starteCli({"grade", n, gut, falsch});
    EXPECT_EQ(abgaben.code, 1) << abgaben.fehler.toStdString();
    EXPECT_TRUE(abgaben.ausgabe.contains("gleichwertig")) << abgaben.ausgabe.toStdString();
    EXPECT_TRUE(abgaben.ausgabe.contains("Gegenbeispiel „a b“")) << abgaben.ausgabe.toStdString();
    const TCliErgebnis umgekehrt = starteCli({"grade", gut, n});
    EXPECT_EQ(umgekehrt.code, 0) << umgekehrt.ausgabe.toStdString() << umgekehrt.fehler.toStdString();
}

} // namespace
