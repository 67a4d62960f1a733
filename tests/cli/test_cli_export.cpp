// zanto-cli export: the target's extension chooses the format; refusals end with code 2.
#include "cliHilfen.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace {

// Returns an empty array when the file cannot be opened, so a missing output compares unequal
// instead of stopping the test.
QByteArray liesDatei(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The older layout: an EDEA without error state.
const std::string altesFormat = "[Zust\xE4nde]\r\ngerade,1=100,150\r\nungerade=300,150\r\n[Verbindungen]\r\n"
                                "gerade,ungerade=1,a\xBA\r\nungerade,gerade=1,a\xBA\r\n[Variablen]\r\n"
                                "Startzustand=gerade\r\n";

TEST(CliExport, UnbekannteZieleUndFalscheOptionenEndenMitCodeZweiOhneDatei) {
    TCliOrdner ordner;
    const QString datei = ordner.schreibe("a.ea", deaMitFehlerzustand);
    // An EDEA without a start state; the Pascal writer refuses it as not complete.
    const QString ohneStart = ordner.schreibe("ohneStart.ea", "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=EDEA\r\n"
                                                              "[Zust\xE4nde]\r\n0,q0=60,80\r\n[0q0\xBAq0]\r\na=\r\n");
    struct Fall {
        QStringList argumente;
        QString ziel;
        QString inDerMeldung;
    };
    // Each case gives the arguments, the target that must not be created (empty where there is
    // none to check) and a fragment of the expected error.
    const Fall faelle[] = {
        {{"export", datei, ordner.pfad("b.xyz")}, "b.xyz", QStringLiteral("Unbekanntes Zielformat „.xyz“; möglich sind .ea")},
        {{"export", datei, ordner.pfad("b")}, "b", QStringLiteral("hat keine Endung")},
        {{"export", datei}, "", QStringLiteral("Zu wenige Argumente")},
        {{"export", datei, ordner.pfad("b.ea"), ordner.pfad("c.ea")}, "b.ea", QStringLiteral("Zu viele Argumente")},
        {{"export", datei, ordner.pfad("b.ea"), "--kind", "class"}, "b.ea", QStringLiteral("nur für eine Zieldatei .pas")},
        {{"export", datei, ordner.pfad("b.pas")}, "b.pas", QStringLiteral("Für .pas fehlt die Art")},
        {{"export", datei, ordner.pfad("b.pas"), "--kind", "klasse"}, "b.pas", QStringLiteral("nicht „klasse“")},
        {{"export", datei, ordner.pfad("b.pas"), "--kind", "param", "--class", "T"}, "b.pas",
         QStringLiteral("--class gilt nur für --kind class")},
        // Refusals of the writer name the reason the window would show.
        {{"export", datei, ordner.pfad("b.pas"), "--kind", "class", "--class", "1x"}, "b.pas",
         QStringLiteral("wurde nicht geschrieben: ")},
        {{"export", ohneStart, ordner.pfad("b.pas"), "--kind", "param"}, "b.pas",
         QStringLiteral("wurde nicht geschrieben: Dieser Automat ist nicht vollständig.")},
        {{"export", ordner.pfad("fehlt.ea"), ordner.pfad("b.ea")}, "b.ea", QStringLiteral("fehlt.ea")},
        {{"export", datei, ordner.pfad("kein/ordner/b.ea")}, "", QStringLiteral("wurde nicht geschrieben: ")},
    };
    for (const Fall& fall : faelle) {
        const TCliErgebnis e = starteCli(fall.argumente);
        EXPECT_EQ(e.code, 2) << fall.argumente.join(' ').toStdString();
        EXPECT_TRUE(e.fehler.contains(fall.inDerMeldung)) << e.fehler.toStdString();
        // One line of reason, not the success note.
        EXPECT_FALSE(e.fehler.contains(QStringLiteral("erfolgreich"))) << e.fehler.toStdString();
        // Cases with no target, or with a target in a folder that does not exist, skip the
        // existence check.
        if (!fall.ziel.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(ordner.pfad(fall.ziel))) << fall.ziel.toStdString();
        }
    }
}

TEST(CliExport, EaSchreibtDieNeueFormGleichDemFensterUndLaeuftGleich) {
    TCliOrdner ordner;
    const QString alt = ordner.schreibe("alt.ea", altesFormat);
    // The upper-case extension .EA still selects the .ea format.
    const QString neu = ordner.pfad("neu.EA");
    const QString nochmal = ordner.pfad("nochmal.ea");
    ASSERT_EQ(starteCli({"export", alt, neu}).code, 0);
    // Converting the converted file again must give the same bytes, so writing the new layout is
    // stable.
    ASSERT_EQ(starteCli({"export", neu, nochmal}).code, 0);
    const QByteArray bytes = liesDatei(neu);
    EXPECT_TRUE(bytes.startsWith("[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=EDEA\r\nStartzustand=gerade\r\n"))
        << bytes.toStdString();
    EXPECT_EQ(liesDatei(nochmal), bytes);
    // The old file and the converted file must both give the same CSV as the old file for the same
    // words.
    for (const QString& datei : {alt, neu}) {
        // Each word lists its symbols separated by spaces, so "a a a" is three symbols.
        const TCliErgebnis lauf = starteCli({"run", datei, "--format", "csv", "a", "a a", "a a a"});
        EXPECT_EQ(lauf.code, 0);
        EXPECT_EQ(lauf.ausgabe, starteCli({"run", alt, "--format", "csv", "a", "a a", "a a a"}).ausgabe);
    }
}

TEST(CliExport, BmpZeigtAlleZustaendeUndDenFehlerzustandUntenRechts) {
    TCliOrdner ordner;
    // A state far to the right and below a new window's picture.
    const QString datei = ordner.schreibe(
        "weit.ea", "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=DEA\r\nStartzustand=q0\r\nFehlerzustand=true\r\n"
                   "[Zust\xE4nde]\r\n0,q0=60,80\r\n0,q1=900,700\r\n[0q0\xBAq1]\r\na=x\r\n");
    const QString ziel = ordner.pfad("bild.bmp");
    const TCliErgebnis e = starteCli({"export", datei, ziel});
    ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
    EXPECT_TRUE(liesDatei(ziel).startsWith("BM"));
    const QImage bild(ziel, "bmp");
    ASSERT_FALSE(bild.isNull());
    // The picture is as large as the farthest state position plus 160 in each direction, which
    // gives 900 + 160 by 700 + 160.
    EXPECT_EQ(bild.size(), QSize(900 + 160, 700 + 160));
    // A pixel counts as dark when its grey value is below 128, half of the range.
    const auto dunkel = [&](int x, int y) { return qGray(bild.pixel(x, y)) < 128; };
    // The rim of q1 on its left, of the error state on its top.
    EXPECT_TRUE(dunkel(880, 700));
    // The test takes the point 23 pixels in from the right and bottom edges and looks for a dark
    // pixel in the five rows 18 to 22 above it, where the top rim of the error state should be.
    const int fx = bild.width() - 23;
    const int fy = bild.height() - 23;
    bool fehlerRand = false;
    for (int y = fy - 22; y <= fy - 18; ++y)
        fehlerRand = fehlerRand || dunkel(fx, y);
    EXPECT_TRUE(fehlerRand);
}

TEST(CliExport, PngUndSvgNachDerEndung) {
    TCliOrdner ordner;
    const QString datei = ordner.schreibe("a.ea", deaMitFehlerzustand);
    ASSERT_EQ(starteCli({"export", datei, ordner.pfad("a.bmp")}).code, 0);
    ASSERT_EQ(starteCli({"export", datei, ordner.pfad("a.png")}).code, 0);
    ASSERT_EQ(starteCli({"export", datei, ordner.pfad("a.svg")}).code, 0);
    // PNG and BMP must hold the same pixels; the BMP image is converted to 32-bit RGB first so
    // that both compare in the same format.
    EXPECT_EQ(QImage(ordner.pfad("a.png"), "png"), QImage(ordner.pfad("a.bmp"), "bmp").convertToFormat(QImage::Format_RGB32));
    const QByteArray svg = liesDatei(ordner.pfad("a.svg"));
    // On failure only the first 400 bytes are printed, to keep the message short.
    EXPECT_TRUE(svg.contains("<svg") && svg.contains(">q0</text>")) << svg.left(400).toStdString();
}

TEST(CliExport, DotUndEigenstaendigesTikz) {
    TCliOrdner ordner;
    const QString datei = ordner.schreibe("a.ea", deaMitFehlerzustand);
    ASSERT_EQ(starteCli({"export", datei, ordner.pfad("a.dot")}).code, 0);
    ASSERT_EQ(starteCli({"export", datei, ordner.pfad("a.tex")}).code, 0);
    const QByteArray dot = liesDatei(ordner.pfad("a.dot"));
    // The two connections from q0 to q1 share one edge label: "a | x" is input a with output x,
    // and the plain "b" has no output, joined by a comma.
    EXPECT_TRUE(dot.contains("digraph") && dot.contains("label=\"a | x, b\"")) << dot.toStdString();
    const QByteArray tex = liesDatei(ordner.pfad("a.tex"));
    // The TeX output is a full document, and the same label escapes the bar as \textbar{} and puts
    // the comma in braces.
    EXPECT_TRUE(tex.contains("\\documentclass") && tex.contains("node {a \\textbar{} x{,} b}")) << tex.toStdString();
}

TEST(CliExport, PascalKlasseMitNamenUndParameterProzedur) {
    TCliOrdner ordner;
    const QString datei = ordner.schreibe("a.ea", deaMitFehlerzustand);
    const QString klasse = ordner.pfad("uAmpel.pas");
    const QString parameter = ordner.pfad("param.pas");
    // The unit takes the name of the target file, uAmpel, and the class takes the name given by
    // --class.
    const TCliErgebnis k = starteCli({"export", datei, klasse, "--kind", "class", "--class", "TAmpel"});
    ASSERT_EQ(k.code, 0) << k.fehler.toStdString();
    const QByteArray kText = liesDatei(klasse);
    EXPECT_TRUE(kText.contains("UNIT uAmpel;")) << kText.toStdString();
    EXPECT_TRUE(kText.contains("TAmpel = CLASS")) << kText.toStdString();
    const TCliErgebnis p = starteCli({"export", datei, parameter, "--kind", "param"});
    ASSERT_EQ(p.code, 0) << p.fehler.toStdString();
    const QByteArray pText = liesDatei(parameter);
    // The param kind writes a procedure that builds the automaton, and here it also sets the error
    // state that the source file switches on.
    EXPECT_TRUE(pText.contains("procedure erzeugeAutomaten;")) << pText.toStdString();
    EXPECT_TRUE(pText.contains("setzeFehlerZustand")) << pText.toStdString();
    // Without --class the window's suggestion.
    const QString vorschlag = ordner.pfad("uVorschlag.pas");
    // Without --class, the class gets the default name TMeinAutomat.
    ASSERT_EQ(starteCli({"export", datei, vorschlag, "--kind", "class"}).code, 0);
    EXPECT_TRUE(liesDatei(vorschlag).contains("TMeinAutomat = CLASS"));
}

} // namespace
