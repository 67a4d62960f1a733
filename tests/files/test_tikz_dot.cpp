// TikZ and Graphviz: what they say about the document, and that pdflatex and dot accept every
// file written, nasty names and labels included.
#include "test_datei_hilfen.h"

#include "automaton/mTZustand.h"
#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"
#include "files/mDotExport.h"
#include "files/mTikzExport.h"
#include "mZufallsAutomat.h"
#include "platform/mTextHilfen.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace eadatei;

namespace {

// Page size given to every document in this file and to the random automata, so generated states
// are placed within the same area the document is created with.
constexpr int breite = 640;
constexpr int hoehe = 480;

// One parameter of the TikzUndDot suite: an example file named by name, or generated file bytes
// under a name of their own.
struct Fall {
    std::string name;
    // Example files leave this empty.
    std::string ea; // file bytes; empty: read from examples/
};

// gtest uses this to print a parameter, so a failing case is named rather than dumped with all its
// file bytes.
void PrintTo(const Fall& fall, std::ostream* aus) {
    *aus << fall.name;
}

std::vector<Fall> faelle() {
    std::vector<Fall> liste;
    // The three example files keep ea empty, which makes lade read them from the source tree.
    for (const char* beispiel : {"ampel.ea", "teilbar_durch_3.ea", "altes_format.ea"})
        liste.push_back({beispiel, {}});
    // Eight random automata, one per seed from 1 to 8, each with its own name.
    for (unsigned saat = 1; saat <= 8; ++saat)
        liste.push_back({"zufall" + std::to_string(saat), zufallsAutomatDatei(saat, breite, hoehe)});
    // Every character of the code page that can stand in a name, in one name and one label.
    std::string alle;
    // '=' and ']' would end a key or a section name in the ini layout, and 0xBA separates the two
    // state names in a connection's section header, as in the one built below; 0x7F and the bytes
    // Windows-1252 leaves unassigned are left out as well.
    for (int b = 0x21; b <= 0xFF; ++b)
        if (b != '=' && b != ']' && b != 0xBA && b != 0x7F && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 &&
            b != 0x9D)
            alle += char(b);
    // A version 2.0 DEA in which the start entry, the first state, the header of its connection to
    // q and the value of that connection's only entry x all carry the long name.
    liste.push_back({"alleZeichen", "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=DEA\r\nStartzustand=" + alle +
                                        "\r\n[Zust\xE4nde]\r\n0," + alle + "=100,100\r\n0,q=300,100\r\n[0" + alle +
                                        "\xBAq]\r\nx=" + alle + "\r\n"});
    return liste;
}

// gtest accepts only letters, digits and '_' in parameter names, so every other byte becomes '_',
// e.g. "ampel.ea" becomes "ampel_ea".
std::string testName(const ::testing::TestParamInfo<Fall>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// Exit code and merged output of a program run; code stays -1 when it did not finish or did not
// exit normally.
struct ProgrammErgebnis {
    int code = -1;
    std::string ausgabe;
};

// Runs a program in ordner with stdout and stderr merged and waits at most two minutes; a hung
// process is killed and waited for, so it does not keep running while the test goes on.
ProgrammErgebnis starte(const QString& programm, const QStringList& argumente, const QString& ordner) {
    QProcess prozess;
    prozess.setWorkingDirectory(ordner);
    prozess.setProcessChannelMode(QProcess::MergedChannels);
    prozess.start(programm, argumente);
    ProgrammErgebnis e;
    if (!prozess.waitForFinished(120000)) {
        prozess.kill();
        prozess.waitForFinished();
        e.ausgabe = "did not finish";
        return e;
    }
    // After a crash exitCode has no meaning, so -1 stands for it.
    e.code = prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1;
    e.ausgabe = prozess.readAll().toStdString();
    return e;
}

// Each instance gets a fresh document and its own temporary directory, which is removed together
// with the fixture.
class TikzUndDot : public ::testing::TestWithParam<Fall> {
protected:
    TDokument dokument{breite, hoehe};
    QTemporaryDir ordner;

    QString pfad(const QString& name) const { return QDir(ordner.path()).filePath(name); }

    // Callers wrap this in ASSERT_NO_FATAL_FAILURE, because a failed ASSERT here only returns from
    // lade, not from the test.
    void lade() {
        const Fall& fall = GetParam();
        std::string datei = std::string(ZANTO_SOURCE_DIR) + "/examples/" + fall.name;
        // Generated bytes are written to automat.ea first and that file is loaded instead.
        if (!fall.ea.empty()) {
            datei = pfad("automat.ea").toStdString();
            schreibeDatei(datei, fall.ea);
        }
        ASSERT_TRUE(dokument.engine.lade(datei));
        // Loading must also leave no message; the streamed front() is only evaluated when the
        // assertion fails, i.e. when there is at least one message.
        ASSERT_TRUE(dokument.meldungen.meldungen.empty()) << dokument.meldungen.meldungen.front().utf8();
    }
};

TEST_P(TikzUndDot, EigenstaendigesTikzUebersetztMitPdflatex) {
    ASSERT_NO_FATAL_FAILURE(lade());
    // The export runs before the lookup, so writing the file is exercised even where pdflatex is
    // missing.
    exportiereTikz(dokument.engine, pfad("automat.tex").toStdString(), true);
    const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
    if (pdflatex.isEmpty())
        GTEST_SKIP() << "pdflatex is not installed";
    const ProgrammErgebnis e =
        starte(pdflatex, {"-interaction=nonstopmode", "-halt-on-error", "-no-shell-escape", "automat.tex"}, ordner.path());
    // On failure both the log and the TikZ source are shown.
    EXPECT_EQ(e.code, 0) << e.ausgabe << "\n" << liesDatei(pfad("automat.tex").toStdString());
    EXPECT_TRUE(QFile::exists(pfad("automat.pdf")));
    // No character went missing from the font.
    EXPECT_EQ(e.ausgabe.find("Missing character"), std::string::npos) << e.ausgabe;
}

TEST_P(TikzUndDot, DotNimmtJedeDateiUndZeigtZustaendeUndVerbindungen) {
    ASSERT_NO_FATAL_FAILURE(lade());
    // As with TikZ, the file is written before dot is looked up.
    exportiereDot(dokument.engine, pfad("automat.dot").toStdString());
    const QString dot = QStandardPaths::findExecutable(QStringLiteral("dot"));
    if (dot.isEmpty())
        GTEST_SKIP() << "dot (Graphviz) is not installed";
    // Warnings count as failure too: with merged channels anything dot prints lands in ausgabe,
    // which must stay empty.
    const ProgrammErgebnis svg = starte(dot, {"-Tsvg", "-o", "automat.svg", "automat.dot"}, ordner.path());
    EXPECT_EQ(svg.code, 0) << svg.ausgabe;
    EXPECT_EQ(svg.ausgabe, "") << liesDatei(pfad("automat.dot").toStdString());

    // What Graphviz read: the labels and shapes of the states, and the edges between them.
    const ProgrammErgebnis json = starte(dot, {"-Tjson0", "automat.dot"}, ordner.path());
    ASSERT_EQ(json.code, 0) << json.ausgabe;
    // In json0 output nodes are listed under "objects" with a _gvid, and edges refer to them by
    // that id in tail and head.
    const QJsonObject graph = QJsonDocument::fromJson(QByteArray::fromStdString(json.ausgabe)).object();
    // Id to label, so edges below can be written with state names.
    std::map<int, QString> namen;
    std::multiset<std::pair<QString, QString>> gelesen;
    for (const QJsonValue& o : graph.value("objects").toArray()) {
        const QJsonObject k = o.toObject();
        namen[k.value("_gvid").toInt()] = k.value("label").toString();
        // Invisible nodes are left out of the comparison but stay in namen, since an edge's tail
        // may be one of them; the start arrow below is expected with an empty tail label.
        if (k.value("style").toString() != "invis")
            gelesen.insert({k.value("label").toString(), k.value("shape").toString()});
    }
    std::multiset<std::pair<QString, QString>> erwartet;
    // Expected: one pair per state, its name as Graphviz keeps it in the label attribute and the
    // shape chosen by acceptance.
    Liste<TBildZustand>& zustaende = dokument.engine.gibZustaende();
    for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor()) {
        const TBildZustand* z = zustaende.gibAktuelles();
        // Graphviz keeps "\\" and "&amp;" in the attribute; they stand for one backslash and one
        // ampersand in the drawing.
        QString name = ausWindows1252(z->gibZustand()->gibName());
        // E.g. a state named a\b&c is expected as a\\b&amp;c.
        name.replace("\\", "\\\\").replace("&", "&amp;");
        erwartet.insert({name, z->istAkzeptiert() ? "doublecircle" : "circle"});
    }
    EXPECT_EQ(gelesen, erwartet);

    // Each edge as "tail -> head : label" in a multiset, so ends and label are checked together
    // and parallel edges with the same text both count.
    std::multiset<QString> kanten;
    for (const QJsonValue& e : graph.value("edges").toArray()) {
        const QJsonObject k = e.toObject();
        QString beschriftung = k.value("label").toString();
        kanten.insert(namen[k.value("tail").toInt()] + " -> " + namen[k.value("head").toInt()] + " : " + beschriftung);
    }
    std::multiset<QString> erwarteteKanten;
    // Empty names stay empty; other names are converted and escaped as for the states above.
    const auto name = [](const TBildZustand* z) {
        return z->gibZustand()->gibName().empty()
                   ? QString()
                   : ausWindows1252(z->gibZustand()->gibName()).replace("\\", "\\\\").replace("&", "&amp;");
    };
    Liste<TBildPfad>& verbindungen = dokument.engine.gibVerbindungenListe();
    for (verbindungen.zumAnfang(); !verbindungen.istHinterEnde(); verbindungen.vor()) {
        const TBildPfad* p = verbindungen.gibAktuelles();
        erwarteteKanten.insert(name(p->gibVon()) + " -> " + name(p->gibNach()) + " : " +
                               ausWindows1252(p->gibBeschriftung()).replace("\\", "\\\\").replace("&", "&amp;"));
    }
    // With an error state, every other state gets an unlabelled edge whose head is labelled F.
    if (const TBildZustand* fehler = dokument.engine.gibFehlerZustand())
        for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor())
            if (zustaende.gibAktuelles() != fehler)
                erwarteteKanten.insert(name(zustaende.gibAktuelles()) + " -> F : ");
    // The start arrow is expected with an empty tail label and no text.
    if (const TBildZustand* start = dokument.engine.gibStartZustand())
        erwarteteKanten.insert(QString() + " -> " + name(start) + " : ");
    EXPECT_EQ(kanten, erwarteteKanten);
}

// One instance per Fall, named by testName, e.g. Dokumente/TikzUndDot.….
INSTANTIATE_TEST_SUITE_P(Dokumente, TikzUndDot, ::testing::ValuesIn(faelle()), testName);

// latexText escapes TeX's special characters, braces dashes, commas, brackets and '!' so TeX does
// not join them into other characters, turns Windows-1252 input into UTF-8 (ü and ß here) and
// drops the tab.
TEST(TikzText, SonderzeichenWerdenZuLatex) {
    const struct {
        std::string ein;
        std::string aus;
    } faelle[] = {
        {"a_b", "a\\_b"},
        {"\\", "\\textbackslash{}"},
        {"#$%&{}", "\\#\\$\\%\\&\\{\\}"},
        {"~^", "\\textasciitilde{}\\textasciicircum{}"},
        {"<|>\"", "\\textless{}\\textbar{}\\textgreater{}\\textquotedbl{}"},
        {"--,,''!`", "{-}{-}{,}{,}\\textquotesingle{}\\textquotesingle{}{!}\\textasciigrave{}"},
        {"[x]", "{[}x{]}"},
        {"Gr\xFCn \xDF", "Gr\xC3\xBCn \xC3\x9F"},
        {"a\tb", "ab"},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(latexText(fall.ein), fall.aus) << fall.ein;
}

// q0 and q1 are connected both ways, each with last argument 1, which comes out below as bend
// left=15 on both edges.
TEST(TikzText, StartAkzeptanzSchleifenGegenpaareUndFehlerzustand) {
    TDokument d{breite, hoehe};
    TBildZustand* q0 = d.zustand("q0", 100, 100);
    TBildZustand* q1 = d.zustand("q1", 300, 100, true);
    d.verbindung(q0, q1, {{"a", ""}}, 1);
    d.verbindung(q1, q0, {{"b", ""}, {"c", ""}}, 1);
    d.verbindung(q1, q1, {{"a", ""}});
    d.alsStart(q0);
    // The kind is set after the states exist; schalteFehlerZustand then adds the error state as
    // z2.
    d.engine.setzeTyp(TZantoEngine::typEDEA);
    d.engine.schalteFehlerZustand(true);

    const std::string tikz = gibTikzText(d.engine, false);
    EXPECT_EQ(tikz.find("\\documentclass"), std::string::npos);
    // Coordinates are divided by 40 and y is negated for TikZ's upward axis: (100, 100) becomes
    // (2.50, -2.50), and x 300 becomes 7.50 for q1.
    EXPECT_NE(tikz.find("\\node[state, initial] (z0) at (2.50, -2.50) {q0};"), std::string::npos) << tikz;
    EXPECT_NE(tikz.find("\\node[state, accepting] (z1) at (7.50, -2.50) {q1};"), std::string::npos) << tikz;
    EXPECT_NE(tikz.find("(z0) edge[bend left=15] node {a} (z1)"), std::string::npos) << tikz;
    // Several inputs on one connection are joined with "{,} ", so TeX sets a plain comma.
    EXPECT_NE(tikz.find("(z1) edge[bend left=15] node {b{,} c} (z0)"), std::string::npos) << tikz;
    // The loop points where the picture draws it: toward the nearest edge, the top.
    EXPECT_NE(tikz.find("(z1) edge[loop above] node {a} (z1)"), std::string::npos) << tikz;
    // The error state with an unlabelled arrow from every other state (the option is on).
    EXPECT_NE(tikz.find("] (z2) at ("), std::string::npos) << tikz;
    // Only the label of the error state is pinned, not its options or position.
    EXPECT_NE(tikz.find("{F};"), std::string::npos) << tikz;
    EXPECT_NE(tikz.find("(z0) edge (z2)"), std::string::npos) << tikz;
    EXPECT_NE(tikz.find("(z1) edge (z2)"), std::string::npos) << tikz;

    // Without the option the error state stays, its arrows go.
    d.optionen.setzeZeichnePfeileZumFehlerZustand(false);
    // With true the output is a standalone document.
    const std::string ohne = gibTikzText(d.engine, true);
    EXPECT_NE(ohne.find("{F};"), std::string::npos) << ohne;
    EXPECT_EQ(ohne.find("edge (z2)"), std::string::npos) << ohne;
    // The standalone class must stand on the second line, directly after the first.
    EXPECT_EQ(ohne.find("\\documentclass[border=5pt]{standalone}"), ohne.find('\n') + 1) << ohne;
    EXPECT_NE(ohne.find("\\end{document}"), std::string::npos);
}


// What the reader of the picture shows is what was typed: sequences that TeX would join into
// other characters, and entities that Graphviz would replace.
class TextWieGetippt : public ::testing::Test {
protected:
    TDokument dokument{breite, hoehe};
    QTemporaryDir ordner;

    QString pfad(const QString& name) const { return QDir(ordner.path()).filePath(name); }

    // One state per name, in a row, without connections.
    void ladeZustaende(const std::vector<std::string>& namen) {
        // A version 2.0 EDEA with only a states section; the leading 0 marks a state as not
        // accepting, as 1 does for an accepting state in the NEA file.
        std::string ea = "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=EDEA\r\n[Zust\xE4nde]\r\n";
        // States stand 50 apart downward from y 40: 40, 90, 140, and so on.
        int y = 40;
        for (const std::string& name : namen) {
            ea += "0," + name + "=100," + std::to_string(y) + "\r\n";
            y += 50;
        }
        const std::string datei = pfad("text.ea").toStdString();
        schreibeDatei(datei, ea);
        ASSERT_TRUE(dokument.engine.lade(datei));
    }
};

TEST_F(TextWieGetippt, TikzImPdf) {
    // Each sequence TeX could join into another character is framed by X, so pdftotext must yield
    // the whole name unchanged.
    const std::vector<std::string> folgen{"''", "``", ",,", ">>", "<<", "---", "--", "~~", "'a'", "!`", "?`"};
    std::vector<std::string> namen;
    for (const std::string& folge : folgen)
        namen.push_back("X" + folge + "X");
    ASSERT_NO_FATAL_FAILURE(ladeZustaende(namen));
    exportiereTikz(dokument.engine, pfad("text.tex").toStdString(), true);
    const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // Both programs are needed: one sets the PDF, the other reads its text back.
    if (pdflatex.isEmpty() || pdftotext.isEmpty())
        GTEST_SKIP() << "pdflatex or pdftotext is not installed";
    const ProgrammErgebnis e =
        starte(pdflatex, {"-interaction=nonstopmode", "-halt-on-error", "-no-shell-escape", "text.tex"}, ordner.path());
    ASSERT_EQ(e.code, 0) << e.ausgabe;
    // "-" makes pdftotext write the text to stdout, where starte collects it.
    const ProgrammErgebnis text = starte(pdftotext, {"-enc", "UTF-8", "text.pdf", "-"}, ordner.path());
    ASSERT_EQ(text.code, 0) << text.ausgabe;
    for (const std::string& name : namen)
        EXPECT_NE(text.ausgabe.find(name), std::string::npos) << name << " in:\n" << text.ausgabe;
}

TEST_F(TextWieGetippt, DotImSvg) {
    // Names that look like XML entities; the SVG must show each one as typed, e.g. "&amp;" as five
    // characters rather than "&".
    const std::vector<std::string> namen{"&amp;", "&lt;", "a&b", "&#38;", "&"};
    ASSERT_NO_FATAL_FAILURE(ladeZustaende(namen));
    exportiereDot(dokument.engine, pfad("text.dot").toStdString());
    const QString dot = QStandardPaths::findExecutable(QStringLiteral("dot"));
    if (dot.isEmpty())
        GTEST_SKIP() << "dot (Graphviz) is not installed";
    const ProgrammErgebnis svg = starte(dot, {"-Tsvg", "text.dot"}, ordner.path());
    ASSERT_EQ(svg.code, 0) << svg.ausgabe;
    // The texts of the drawing, as an SVG reader sees them.
    std::multiset<std::string> gezeigt;
    // Reading the SVG as XML decodes its entities once, as an SVG viewer does.
    QXmlStreamReader leser(QByteArray::fromStdString(svg.ausgabe));
    while (!leser.atEnd())
        if (leser.readNext() == QXmlStreamReader::StartElement && leser.name() == QLatin1String("text"))
            gezeigt.insert(leser.readElementText().toStdString());
    ASSERT_FALSE(leser.hasError()) << leser.errorString().toStdString();
    // Exactly once each: one state per name, and no other text of the drawing may equal a name.
    for (const std::string& name : namen)
        EXPECT_EQ(gezeigt.count(name), 1u) << name;
}

} // namespace
