// zanto-cli check, compare and minimize: findings, equivalence with a shortest counterexample,
// and a minimal automaton written as a file the window reads.
#include "cliHilfen.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

QStringList texte(const QJsonValue& wert) {
    QStringList liste;
    for (const QJsonValue& v : wert.toArray())
        liste << v.toString();
    return liste;
}

// An .ea file of the current layout: states as "0,q0=60,80" lines, sections as "[0q0\xBAq1]" with
// their entries.
std::string eaDatei(const std::string& typ, const std::string& start, bool fehlerzustand, const std::string& zustaende,
                    const std::string& verbindungen) {
    return "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=" + typ + "\r\nStartzustand=" + start + "\r\n" +
           (fehlerzustand ? "Fehlerzustand=true\r\n" : "") + "[Zust\xE4nde]\r\n" + zustaende + verbindungen;
}

// EDEA over a: accepts words of odd length (three states, q3 unreachable, q1 and q2 alike).
const std::string ungeradeDrei =
    eaDatei("EDEA", "q0", true, "0,q0=60,80\r\n1,q1=200,80\r\n1,q2=300,80\r\n0,q3=300,200\r\n",
            "[0q0\xBAq1]\r\na=\r\n[0q1\xBAq0]\r\na=\r\n[0q2\xBAq0]\r\na=\r\n");
// The same language with two states.
const std::string ungeradeZwei =
    eaDatei("EDEA", "p", false, "0,p=60,80\r\n1,r=200,80\r\n", "[1p\xBAr]\r\na=\r\n[1r\xBAp]\r\na=\r\n");

TEST(CliCheck, BefundeAlsJsonUndExitCode) {
    TCliOrdner ordner;
    // q1 lacks b (error state), q0 has a second entry for a that never fires, q2 is unreachable
    // and cannot reach acceptance.
    const QString mitBefunden = ordner.schreibe(
        "befunde.ea", eaDatei("EDEA", "q0", true, "0,q0=60,80\r\n1,q1=200,80\r\n0,q2=300,80\r\n",
                              "[0q0\xBAq1]\r\na=\r\nb=\r\n[0q1\xBAq1]\r\na=\r\n[0q0\xBAq0]\r\na=\r\n"));
    const TCliErgebnis e = starteCli({"check", mitBefunden, "--format", "json"});
    ASSERT_EQ(e.code, 1) << e.fehler.toStdString();
    QStringList gefunden;
    for (const QJsonValue& v : e.json().array()) {
        const QJsonObject b = v.toObject();
        gefunden << b.value("kind").toString() + ":" + b.value("state").toString() + ":" + b.value("input").toString() +
                        ":" + b.value("goes_to").toString();
        EXPECT_FALSE(b.value("message").toString().isEmpty());
    }
    EXPECT_EQ(gefunden, (QStringList{"unreachable:q2::", "unused-entry:q0:a:", "missing-input:q1:b:F",
                                     "missing-input:q2:a:F", "missing-input:q2:b:F", "no-way-to-acceptance:q2::"}));

    // Text: one line per finding, German.
    const TCliErgebnis text = starteCli({"check", mitBefunden});
    EXPECT_EQ(text.code, 1);
    EXPECT_TRUE(text.ausgabe.contains(QStringLiteral("Der Zustand „q2“ ist vom Startzustand aus nicht erreichbar.")))
        << text.ausgabe.toStdString();

    // Without an error state a missing input keeps the automaton where it is.
    const QString ohneFehler = ordner.schreibe(
        "bleibt.ea", eaDatei("DEA", "q0", false, "0,q0=60,80\r\n", "[0q0\xBAq0]\r\na=x\r\n[0q0\xBAq0]\r\n"));
    const QString zweite = ordner.schreibe(
        "zwei.ea", eaDatei("DEA", "q0", false, "0,q0=60,80\r\n0,q1=60,80\r\n", "[0q0\xBAq1]\r\na=x\r\n[0q1\xBAq0]\r\nb=y\r\n"));
    const TCliErgebnis bleibt = starteCli({"check", zweite, "--format", "json"});
    EXPECT_EQ(bleibt.code, 1);
    const QJsonArray b = bleibt.json().array();
    ASSERT_EQ(b.size(), 2) << bleibt.ausgabe.toStdString();
    EXPECT_EQ(b.at(0).toObject().value("goes_to").toString(), "q0");
    EXPECT_EQ(b.at(1).toObject().value("goes_to").toString(), "q1");

    const TCliErgebnis sauber = starteCli({"check", ohneFehler, "--format", "json"});
    EXPECT_EQ(sauber.code, 0) << sauber.ausgabe.toStdString();
    EXPECT_TRUE(sauber.json().isArray());
    EXPECT_TRUE(sauber.json().array().isEmpty());
    EXPECT_EQ(starteCli({"check", ohneFehler}).ausgabe, QStringLiteral("Keine Befunde.\n"));

    // No start state is a finding, not a refusal.
    const QString ohneStart = ordner.schreibe("ohneStart.ea", "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=EDEA\r\n"
                                                              "[Zust\xE4nde]\r\n0,q0=60,80\r\n");
    const TCliErgebnis s = starteCli({"check", ohneStart, "--format", "json"});
    EXPECT_EQ(s.code, 1);
    EXPECT_EQ(s.json().array().at(0).toObject().value("kind").toString(), "no-start-state");
}

TEST(CliCompare, GleichwertigOderKuerzestesGegenbeispielMitBeidenLaeufen) {
    TCliOrdner ordner;
    const QString drei = ordner.schreibe("drei.ea", ungeradeDrei);
    const QString zwei = ordner.schreibe("zwei.ea", ungeradeZwei);
    const TCliErgebnis gleich = starteCli({"compare", drei, zwei, "--format", "json"});
    EXPECT_EQ(gleich.code, 0) << gleich.fehler.toStdString();
    EXPECT_EQ(gleich.json().object(), (QJsonObject{{"equivalent", true}}));
    EXPECT_EQ(starteCli({"compare", zwei, drei}).ausgabe, QStringLiteral("gleichwertig\n"));

    // Both words of one symbol tell them apart: "b" (q0 has no b, p -b-> r accepts) and "a"
    // (q1 accepts, p does not). The alphabet follows the first file: b comes first in a.ea, a in
    // b.ea.
    const QString a = ordner.schreibe("a.ea", eaDatei("EDEA", "q0", true, "0,q0=60,80\r\n1,q1=200,80\r\n",
                                                      "[0q1\xBAq1]\r\nb=\r\n[0q0\xBAq1]\r\na=\r\n"));
    const QString b = ordner.schreibe("b.ea", eaDatei("EDEA", "p", true, "0,p=60,80\r\n1,r=200,80\r\n",
                                                      "[0p\xBAp]\r\na=\r\n[0p\xBAr]\r\nb=\r\n"));
    const TCliErgebnis anders = starteCli({"compare", a, b, "--format", "json"});
    ASSERT_EQ(anders.code, 1) << anders.fehler.toStdString();
    const QJsonObject o = anders.json().object();
    EXPECT_FALSE(o.value("equivalent").toBool());
    EXPECT_EQ(texte(o.value("counterexample")), QStringList{"b"});
    EXPECT_EQ(o.value("a").toObject().value("state").toString(), "F");
    EXPECT_FALSE(o.value("a").toObject().value("accepted").toBool());
    EXPECT_EQ(o.value("b").toObject().value("state").toString(), "r");
    EXPECT_TRUE(o.value("b").toObject().value("accepted").toBool());
    EXPECT_EQ(texte(o.value("b").toObject().value("symbols")), QStringList{"b"});

    const TCliErgebnis umgekehrt = starteCli({"compare", b, a, "--format", "json"});
    EXPECT_EQ(umgekehrt.code, 1);
    EXPECT_EQ(texte(umgekehrt.json().object().value("counterexample")), QStringList{"a"});

    // The text names the word and both files.
    const TCliErgebnis text = starteCli({"compare", a, b});
    EXPECT_EQ(text.code, 1);
    EXPECT_TRUE(text.ausgabe.startsWith(QStringLiteral("nicht gleichwertig; kürzestes Gegenbeispiel: „b“")))
        << text.ausgabe.toStdString();
    EXPECT_TRUE(text.ausgabe.contains(a) && text.ausgabe.contains(b));
}

TEST(CliCompare, DeaVergleichtAusgabenNichtAkzeptanz) {
    TCliOrdner ordner;
    // Same outputs, different acceptance: equivalent as DEA.
    const QString x1 = ordner.schreibe("x1.ea", eaDatei("DEA", "q", false, "1,q=60,80\r\n", "[0q\xBAq]\r\na=x\r\n"));
    const QString x2 = ordner.schreibe("x2.ea", eaDatei("DEA", "s", false, "0,s=60,80\r\n0,t=90,80\r\n",
                                                        "[0s\xBAt]\r\na=x\r\n[0t\xBAs]\r\na=x\r\n"));
    EXPECT_EQ(starteCli({"compare", x1, x2}).code, 0);

    // x then y against x x: the outputs of the second step differ.
    const QString xy = ordner.schreibe("xy.ea", eaDatei("DEA", "s", false, "0,s=60,80\r\n0,t=90,80\r\n",
                                                        "[0s\xBAt]\r\na=x\r\n[0t\xBAs]\r\na=y\r\n"));
    const TCliErgebnis e = starteCli({"compare", x1, xy, "--format", "json"});
    ASSERT_EQ(e.code, 1);
    const QJsonObject o = e.json().object();
    EXPECT_EQ(texte(o.value("counterexample")), (QStringList{"a", "a"}));
    EXPECT_EQ(texte(o.value("a").toObject().value("outputs")), (QStringList{"x", "x"}));
    EXPECT_EQ(texte(o.value("b").toObject().value("outputs")), (QStringList{"x", "y"}));
    EXPECT_EQ(o.value("b").toObject().value("state").toString(), "s");
}

TEST(CliCompare, VerschiedeneArtOderUnlesbarEndetMitCodeZwei) {
    TCliOrdner ordner;
    const QString edea = ordner.schreibe("e.ea", ungeradeZwei);
    const QString dea = ordner.schreibe("d.ea", deaMitFehlerzustand);
    const QString kein = ordner.schreibe("kein.ea", "Hallo\r\n");
    struct Fall {
        QStringList argumente;
        QString inDerMeldung;
    };
    const Fall faelle[] = {
        {{"compare", edea, dea}, QStringLiteral("Automaten verschiedener Art werden nicht verglichen")},
        {{"compare", edea, kein}, QStringLiteral("„") + kein + QStringLiteral("“ ist keine lesbare Automatendatei")},
        {{"compare", edea}, QStringLiteral("Zwei Automatendateien erwartet")},
        {{"minimize", ordner.pfad("fehlt.ea"), ordner.pfad("m.ea")}, ordner.pfad("fehlt.ea")},
        {{"minimize", edea, ordner.pfad("nicht/da/m.ea")}, QStringLiteral("kann nicht geschrieben werden")},
        {{"check", kein}, QStringLiteral("enthält keinen Automaten")},
    };
    for (const Fall& fall : faelle) {
        const TCliErgebnis e = starteCli(fall.argumente);
        EXPECT_EQ(e.code, 2) << fall.argumente.join(' ').toStdString();
        EXPECT_TRUE(e.fehler.contains(fall.inDerMeldung)) << e.fehler.toStdString();
        EXPECT_TRUE(e.ausgabe.isEmpty()) << e.ausgabe.toStdString();
    }
}

TEST(CliMinimize, SchreibtDenMinimalenAutomatenAufEinemKreisImBild) {
    TCliOrdner ordner;
    const QString ein = ordner.schreibe("drei.ea", ungeradeDrei);
    const QString aus = ordner.pfad("minimal.ea");
    const TCliErgebnis e = starteCli({"minimize", ein, aus});
    ASSERT_EQ(e.code, 0) << e.fehler.toStdString();

    QFile f(aus);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString inhalt = QString::fromLatin1(f.readAll());
    // Two states, named after a member of their class, inside a 640 x 480 picture; the error
    // state stays switched on.
    static const QRegularExpression zustand(QStringLiteral("^([01]),(\\w+)=(-?\\d+),(-?\\d+)\\r$"),
                                            QRegularExpression::MultilineOption);
    QStringList namen;
    for (auto treffer = zustand.globalMatch(inhalt); treffer.hasNext();) {
        const auto t = treffer.next();
        namen << t.captured(1) + t.captured(2);
        const int x = t.captured(3).toInt();
        const int y = t.captured(4).toInt();
        EXPECT_TRUE(x >= 20 && x <= 620 && y >= 20 && y <= 460) << x << "," << y;
    }
    EXPECT_EQ(namen, (QStringList{"0q0", "1q1"}));
    EXPECT_TRUE(inhalt.contains(QStringLiteral("Fehlerzustand=true")));
    EXPECT_TRUE(inhalt.contains(QStringLiteral("Startzustand=q0")));

    // It behaves like the original, which is untouched.
    EXPECT_EQ(starteCli({"compare", ein, aus}).code, 0);
    QFile original(ein);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll().toStdString(), ungeradeDrei);
    // Minimal already: minimising again keeps the count.
    const QString nochmal = ordner.pfad("nochmal.ea");
    ASSERT_EQ(starteCli({"minimize", aus, nochmal}).code, 0);
    EXPECT_TRUE(starteCli({"minimize", aus, nochmal}).ausgabe.contains(QStringLiteral("2 Zustände (vorher 2)")));
}

} // namespace
