// Nondeterministic JFLAP automata: the files JFLAP wrote are read as NEA and run as JFLAP runs
// them, and .jff -> .ea -> .jff keeps the language.
#include "test_datei_hilfen.h"

#include "algorithms/mTLaufAutomat.h"
#include "algorithms/mVergleich.h"
#include "diagram/mAutomatenTabellen.h"
#include "diagram/mTBildZustand.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace eadatei;

namespace {

// A finite automaton as JFLAP runs it, read straight from the XML: configurations of a state and
// the place in the input; a transition goes on when its read comes next in the input (an empty
// read always); the input is accepted when a configuration at its end is in a final state.
struct TJflapNea {
    std::string start;
    std::set<std::string> finale;
    struct Uebergang {
        std::string von;
        std::string nach;
        std::string lies;
    };
    std::vector<Uebergang> uebergaenge;
    std::vector<std::string> reads; // non-empty ones, in file order
    bool nea = false;
    bool fa = false;

    // The reader walks the XML as a stream: the elements initial and final take the id of the most
    // recently opened state, so they count only inside their state element. The children from, to
    // and read fill u, which is cleared at each opening transition tag and stored at its closing
    // tag.
    explicit TJflapNea(const QByteArray& xml) {
        QXmlStreamReader r(xml);
        std::string id;
        Uebergang u;
        // Targets per pair of source state and read; it is a set, so two identical transitions add
        // one target and do not by themselves make the automaton nondeterministic.
        std::map<std::pair<std::string, std::string>, std::set<std::string>> ziele;
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement()) {
                const auto n = r.name();
                if (n == QLatin1String("type"))
                    fa = r.readElementText() == QLatin1String("fa");
                else if (n == QLatin1String("state"))
                    id = r.attributes().value("id").toString().toStdString();
                else if (n == QLatin1String("initial"))
                    start = id;
                else if (n == QLatin1String("final"))
                    finale.insert(id);
                else if (n == QLatin1String("transition"))
                    u = Uebergang{};
                else if (n == QLatin1String("from"))
                    u.von = r.readElementText().toStdString();
                else if (n == QLatin1String("to"))
                    u.nach = r.readElementText().toStdString();
                else if (n == QLatin1String("read"))
                    u.lies = r.readElementText().toStdString();
            } else if (r.isEndElement() && r.name() == QLatin1String("transition")) {
                uebergaenge.push_back(u);
                ziele[{u.von, u.lies}].insert(u.nach);
                // For example, q0 reading a to q1 twice leaves the set at size 1, so this stays
                // false; q0 reading a to q1 and to q2 makes size 2 and sets it. Any empty read
                // sets it at once.
                nea = nea || u.lies.empty() || ziele[{u.von, u.lies}].size() > 1;
                // The distinct non-empty reads, in first-seen order, later serve as the alphabet
                // for the word list.
                if (!u.lies.empty() && std::find(reads.begin(), reads.end(), u.lies) == reads.end())
                    reads.push_back(u.lies);
            }
        }
    }

    // A depth-first search over pairs of state and input position. Each pair enters erreicht once,
    // so cycles of empty reads end. A read matches when the input from the current position begins
    // with it; an empty read matches anywhere and leaves the position unchanged.
    bool nimmtAn(const std::string& eingabe) const {
        std::set<std::pair<std::string, std::size_t>> erreicht{{start, 0}};
        std::vector<std::pair<std::string, std::size_t>> offen{{start, 0}};
        while (!offen.empty()) {
            const auto [zustand, stelle] = offen.back();
            offen.pop_back();
            for (const Uebergang& u : uebergaenge)
                if (u.von == zustand && eingabe.compare(stelle, u.lies.size(), u.lies) == 0) {
                    // A read of several letters advances that many characters; for example, "ab"
                    // at position 0 of "abc" leads to position 2.
                    const std::pair<std::string, std::size_t> neu{u.nach, stelle + u.lies.size()};
                    if (erreicht.insert(neu).second)
                        offen.push_back(neu);
                }
        }
        // Acceptance needs a final state reached exactly at the input length; reaching a final
        // state part-way does not count.
        for (const std::string& f : finale)
            if (erreicht.count({f, eingabe.size()}) != 0)
                return true;
        return false;
    }
};

// Builds the words by length: those of length l-1 lie in [anfang, ende), and each is extended by
// every letter. For alphabet {a, b} and laenge 2 the result is the empty word, a, b, aa, ab, ba
// and bb, seven in all. An empty alphabet yields only the empty word.
std::vector<std::vector<std::string>> alleWoerter(const std::vector<std::string>& alphabet, std::size_t laenge) {
    std::vector<std::vector<std::string>> woerter{{}};
    std::size_t anfang = 0;
    for (std::size_t l = 1; l <= laenge; ++l) {
        const std::size_t ende = woerter.size();
        for (std::size_t i = anfang; i < ende; ++i)
            for (const std::string& a : alphabet) {
                std::vector<std::string> wort = woerter[i];
                wort.push_back(a);
                woerter.push_back(std::move(wort));
            }
        anfang = ende;
    }
    return woerter;
}

QByteArray liesBytes(const std::string& pfad) {
    QFile f(QString::fromStdString(pfad));
    // A file that cannot be opened gives an empty array; the reader then sees no type element, fa
    // stays false and neaDateien skips the file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The nondeterministic finite automata among the JFLAP files kept beside the project.
std::vector<std::string> neaDateien() {
    std::vector<std::string> dateien;
    const QString sammlung = QStringLiteral(ZANTO_JFLAP_SAMMLUNG);
    // The corpus subfolder is listed first, then the collection folder itself, each sorted by name
    // and without descending into subfolders.
    for (const QString& ordner : {QStringLiteral("/corpus"), QString()})
        for (const QFileInfo& info :
             QDir(sammlung + ordner).entryInfoList({QStringLiteral("*.jff")}, QDir::Files, QDir::Name)) {
            const TJflapNea jflap(liesBytes(info.filePath().toStdString()));
            // Only files typed fa that are also nondeterministic are kept.
            if (jflap.fa && jflap.nea)
                dateien.push_back(info.filePath().toStdString());
        }
    return dateien;
}

class JflapNea : public EaDatei {
protected:
    // The document the fixture's tests build or load into.
    TDokument d;
};

// Every nondeterministic finite automaton that JFLAP wrote opens as an NEA and accepts every word
// of its reads (up to 5000 words, length 6 at most) exactly when JFLAP accepts the word's
// letters; written as .ea and again as .jff, the file JFLAP would read accepts the same.
TEST_F(JflapNea, DateienAusDerSammlungLaufenWieInJflapUndUeberstehenDieRundreise) {
    if (!QDir(QStringLiteral(ZANTO_JFLAP_SAMMLUNG)).exists())
        GTEST_SKIP() << "no collection of JFLAP files at " << ZANTO_JFLAP_SAMMLUNG;
    const std::vector<std::string> dateien = neaDateien();
    // 17 in the corpus, one beside it; ten of the corpus and that one read the empty word.
    EXPECT_EQ(dateien.size(), 18u);
    // Files with at least one empty read; the break counts each file once.
    int mitLeeremWort = 0;
    for (const std::string& datei : dateien) {
        SCOPED_TRACE(datei);
        const TJflapNea jflap(liesBytes(datei));
        for (const TJflapNea::Uebergang& u : jflap.uebergaenge)
            if (u.lies.empty()) {
                ++mitLeeremWort;
                break;
            }
        TDokument d;
        ASSERT_TRUE(d.engine.lade(datei)) << d.meldungen.letzte();
        EXPECT_TRUE(d.meldungen.meldungen.empty()) << d.meldungen.letzte();
        EXPECT_EQ(d.engine.gibTyp(), TZantoEngine::typNEA);
        EXPECT_FALSE(d.engine.hatFehlerZustand());
        // The table is taken from the loaded file before any saving, so it is the reference for
        // the round trip and for the runs.
        const TAutomatenTabelle tabelle = gibTabelle(d.engine);

        // .jff -> .ea -> .jff
        ASSERT_TRUE(d.engine.speichere(pfad("a.ea"), false)) << d.meldungen.letzte();
        TDokument ea;
        ASSERT_TRUE(ea.engine.lade(pfad("a.ea")));
        EXPECT_EQ(beschreibe(ea.engine), beschreibe(d.engine));
        ASSERT_TRUE(ea.engine.speichere(pfad("b.jff"), false)) << ea.meldungen.letzte();
        // The written b.jff is also parsed by the JFLAP-like reader, so its own XML is run the way
        // JFLAP would run it.
        const TJflapNea geschrieben(liesBytes(pfad("b.jff")));
        TDokument zurueck;
        ASSERT_TRUE(zurueck.engine.lade(pfad("b.jff"))) << zurueck.meldungen.letzte();
        // The reloaded .jff must be equivalent to the original table.
        EXPECT_TRUE(vergleiche(tabelle, gibTabelle(zurueck.engine)).gleichwertig);

        TLaufAutomat zanto(tabelle);
        // Picks the longest length at most 6 whose word count stays within 5000. With 3 reads the
        // counts are 3, 9, 27, 81, 243 and 729, so laenge is 6. With 5 reads the counts are 5, 25,
        // 125, 625 and 3125, and the next would be 15625, so laenge is 5. With no reads laenge
        // reaches 6, but only the empty word is listed.
        std::size_t laenge = 0;
        for (std::size_t woerter = 1; laenge < 6 && woerter * jflap.reads.size() <= 5000; ++laenge)
            woerter *= jflap.reads.size();
        int angenommen = 0;
        // The engine runs a word as a list of reads, while the JFLAP reader gets their letters
        // joined; a read of several letters can then be matched in other ways there.
        for (const std::vector<std::string>& wort : alleWoerter(jflap.reads, laenge)) {
            std::string buchstaben;
            for (const std::string& lies : wort)
                buchstaben += lies;
            const bool soll = jflap.nimmtAn(buchstaben);
            // ASSERT stops this file at its first disagreement and names the word.
            ASSERT_EQ(zanto.lauf(wort).akzeptiert, soll) << "\"" << buchstaben << "\"";
            ASSERT_EQ(geschrieben.nimmtAn(buchstaben), soll) << "\"" << buchstaben << "\" nach der Rundreise";
            angenommen += soll ? 1 : 0;
        }
        // The words put both answers to the test (a controller without final states accepts
        // nothing).
        if (!jflap.finale.empty()) {
            EXPECT_GT(angenommen, 0);
        }
    }
    // Each of the 18 files adds at most one, so this counts 11 distinct files.
    EXPECT_EQ(mitLeeremWort, 11);
}

// Builds p reading a and empty to q, and p reading a to itself; states are written with ids
// counted from 0 in creation order, and each label becomes a transition of its own.
TEST_F(JflapNea, SchreibtJedenUebergangUndDasLeereWortWieJflap) {
    d.engine.setzeTyp(TZantoEngine::typNEA);
    TBildZustand* p = d.zustand("p", 60, 80);
    TBildZustand* q = d.zustand("q", 200, 80, true);
    // One connection with two labels must come out as two transition elements; the empty label is
    // written as an empty read element.
    d.verbindung(p, q, {{"a", ""}, {"", ""}});
    d.verbindung(p, p, {{"a", ""}});
    d.alsStart(p);
    ASSERT_TRUE(d.engine.speichere(pfad("a.jff"), false)) << d.meldungen.letzte();
    EXPECT_EQ(liesDatei(pfad("a.jff")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
              "<!--Created with Zanto.-->\n"
              "<structure>\n"
              "\t<type>fa</type>\n"
              "\t<automaton>\n"
              "\t\t<!--The list of states.-->\n"
              "\t\t<state id=\"0\" name=\"p\">\n"
              "\t\t\t<x>60.0</x>\n"
              "\t\t\t<y>80.0</y>\n"
              "\t\t\t<initial/>\n"
              "\t\t</state>\n"
              "\t\t<state id=\"1\" name=\"q\">\n"
              "\t\t\t<x>200.0</x>\n"
              "\t\t\t<y>80.0</y>\n"
              "\t\t\t<final/>\n"
              "\t\t</state>\n"
              "\t\t<!--The list of transitions.-->\n"
              "\t\t<transition>\n"
              "\t\t\t<from>0</from>\n"
              "\t\t\t<to>1</to>\n"
              "\t\t\t<read>a</read>\n"
              "\t\t</transition>\n"
              "\t\t<transition>\n"
              "\t\t\t<from>0</from>\n"
              "\t\t\t<to>1</to>\n"
              "\t\t\t<read/>\n"
              "\t\t</transition>\n"
              "\t\t<transition>\n"
              "\t\t\t<from>0</from>\n"
              "\t\t\t<to>0</to>\n"
              "\t\t\t<read>a</read>\n"
              "\t\t</transition>\n"
              "\t</automaton>\n"
              "</structure>\n");
    TDokument zurueck;
    ASSERT_TRUE(zurueck.engine.lade(pfad("a.jff"))) << zurueck.meldungen.letzte();
    // Reading the written file back must give the same description as the drawn automaton.
    EXPECT_EQ(beschreibe(zurueck.engine), beschreibe(d.engine));
}

// Duplicate transitions collapse into one target, so the file loads as deterministic.
TEST_F(JflapNea, EinDeterministischerEndlicherAutomatBleibtEinEdea) {
    // Two transitions of q0 on a to the same state say nothing new.
    schreibeDatei(pfad("d.jff"), "<structure><type>fa</type><automaton>"
                                 "<state id=\"0\" name=\"q0\"><initial/></state><state id=\"1\" name=\"q1\"><final/></state>"
                                 "<transition><from>0</from><to>1</to><read>a</read></transition>"
                                 "<transition><from>0</from><to>1</to><read>a</read></transition>"
                                 "</automaton></structure>");
    ASSERT_TRUE(d.engine.lade(pfad("d.jff"))) << d.meldungen.letzte();
    EXPECT_EQ(d.engine.gibTyp(), TZantoEngine::typEDEA);
    // Unlike the corpus files in the first test, which must not, this automaton is expected to
    // report hatFehlerZustand.
    EXPECT_TRUE(d.engine.hatFehlerZustand());
}

} // namespace
