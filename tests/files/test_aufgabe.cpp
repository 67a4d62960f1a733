// Task files: what a teacher writes is read back as the same task, the reference automaton
// comes back as the .ea file it was, and a file that is not valid names its line.
#include "test_datei_hilfen.h"

#include "diagram/mAutomatenTabellen.h"
#include "files/mAufgabe.h"
#include "files/mAufgabenPruefung.h"

#include <QFile>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace eadatei;

// The task is written, read back and written again. The second text must equal the first byte for
// byte, so the writer gives the same output for the same task and the reader loses no field. The
// reference automaton bytes are then saved as an .ea file and loaded, and they must give the same
// engine contents as the example they were taken from.
TEST_F(EaDatei, AufgabeMitAutomatKommtGleichZurueck) {
    const std::string ea = liesDatei(std::string(ZANTO_SOURCE_DIR) + "/examples/teilbar_durch_3.ea");
    TAufgabe aufgabe;
    aufgabe.titel = "Durch 3 teilbare Binärzahlen";
    // The empty string checks that a blank text line survives the round trip as its own line.
    aufgabe.textZeilen = {"Zeichnen Sie einen Automaten, der genau die Binärzahlen annimmt,", "die durch 3 teilbar sind.",
                          "", "Führende Nullen sind erlaubt."};
    aufgabe.art = TAufgabenArt::EDEA;
    aufgabe.alphabet = {"0", "1"};
    // Only the state limit and completeness are set; nurDeterministisch keeps its default, and the
    // read-back check below expects it still false.
    aufgabe.grenzen.hoechstensZustaende = 3;
    aufgabe.grenzen.vollstaendig = true;
    aufgabe.punkte = 2;
    aufgabe.referenzAutomat = ea;

    // The checks below expect CRLF line endings and UTF-8 text, for example "Titel=Durch 3
    // teilbare Binärzahlen\r\n".
    const std::string text = schreibeAufgabe(aufgabe);
    // A person reads it: UTF-8, the reference's sections in plain sight.
    EXPECT_NE(text.find("Titel=Durch 3 teilbare Binärzahlen\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[Referenz:Zustände]\r\n"), std::string::npos) << text;

    const TAufgabe gelesen = leseAufgabe(text);
    EXPECT_EQ(gelesen.titel, aufgabe.titel);
    EXPECT_EQ(gelesen.textZeilen, aufgabe.textZeilen);
    EXPECT_EQ(gelesen.art, TAufgabenArt::EDEA);
    EXPECT_EQ(gelesen.alphabet, aufgabe.alphabet);
    // The limit is optional, so it is compared with an engaged optional holding 3, not with a bare
    // number.
    EXPECT_EQ(gelesen.grenzen.hoechstensZustaende, std::optional<std::size_t>(3));
    EXPECT_FALSE(gelesen.grenzen.nurDeterministisch);
    EXPECT_TRUE(gelesen.grenzen.vollstaendig);
    EXPECT_EQ(gelesen.punkte, std::optional<int>(2));
    // Writing the read task again must reproduce the exact text, including the embedded reference
    // sections.
    EXPECT_EQ(schreibeAufgabe(gelesen), text);

    // The reference reads as the file it came from.
    schreibeDatei(pfad("referenz.ea"), gelesen.referenzAutomat);
    TDokument original;
    TDokument referenz;
    // These are ASSERTs so the comparison below never runs on a document that failed to load.
    ASSERT_TRUE(original.engine.lade(std::string(ZANTO_SOURCE_DIR) + "/examples/teilbar_durch_3.ea"));
    ASSERT_TRUE(referenz.engine.lade(pfad("referenz.ea")));
    // Both sides are compared through the engine's own serialization, not as raw files, so the
    // test checks what the automaton reads as.
    EXPECT_EQ(referenz.engine.gibDateiInhalt(), original.engine.gibDateiInhalt());
}

// The reader has to cope with leading bytes and a comment line starting with ';', spaces around
// '=', a trailing space in the title and several spaces between alphabet symbols, all with LF
// endings. The expected values show that the title is trimmed and the alphabet is split on
// whitespace.
TEST(Aufgabe, AusdruckOderGrammatikAlsReferenz) {
    const TAufgabe mitAusdruck = leseAufgabe("\xEF\xBB\xBF; eine Aufgabe\n[Aufgabe]\nTitel = Enthält ab \nArt=Erkenner\n"
                                             "Alphabet= a  b\n[Text]\nZeile=Wörter mit ab.\n[Referenz]\n"
                                             "Ausdruck=(a|b)*ab(a|b)*\n");
    EXPECT_EQ(mitAusdruck.titel, "Enthält ab");
    EXPECT_EQ(mitAusdruck.alphabet, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(mitAusdruck.referenzAusdruck, "(a|b)*ab(a|b)*");
    // A task keeps only one reference, so an expression leaves the automaton text empty.
    EXPECT_TRUE(mitAusdruck.referenzAutomat.empty());
    EXPECT_EQ(leseAufgabe(schreibeAufgabe(mitAusdruck)).referenzAusdruck, mitAusdruck.referenzAusdruck);

    const TAufgabe mitGrammatik =
        leseAufgabe("[Aufgabe]\r\nTitel=G\r\nArt=NEA\r\n[Referenz]\r\nGrammatik=S -> a S | b\r\nGrammatik=S -> ε\r\n");
    EXPECT_EQ(mitGrammatik.art, TAufgabenArt::NEA);
    EXPECT_EQ(mitGrammatik.referenzGrammatik, (std::vector<std::string>{"S -> a S | b", "S -> ε"}));
}

// Each case must throw EAufgabenFehler whose what() text equals the expected message exactly,
// including the "Zeile N:" prefix.
TEST(Aufgabe, UngueltigeDateiNenntZeileUndGrund) {
    const std::string kopf = "[Aufgabe]\nTitel=T\nArt=EDEA\n";
    const std::string referenz = "[Referenz]\nAusdruck=a\n";
    const struct {
        std::string text;
        std::string meldung;
    } faelle[] = {
        {"", "Zeile 1: Der Abschnitt [Aufgabe] fehlt."},
        {"Titel=T\n", "Zeile 1: Vor dem ersten Abschnitt steht ein Schlüssel; die Datei beginnt mit [Aufgabe]."},
        {"[Aufgabe\n", "Zeile 1: Die schließende Klammer ] des Abschnittsnamens fehlt."},
        {"[Aufgabe]\nArt=EDEA\n" + referenz, "Zeile 1: Im Abschnitt [Aufgabe] fehlt der Titel (Titel=...)."},
        {"[Aufgabe]\nTitel=T\nArt=ENEA\n", "Zeile 3: Art ist DEA, EDEA, NEA oder Erkenner, nicht „ENEA“."},
        {kopf + "Titel=U\n", "Zeile 4: Der Schlüssel „Titel“ kommt zweimal vor."},
        {kopf + "Farbe=rot\n", "Zeile 4: unbekannter Schlüssel „Farbe“ im Abschnitt [Aufgabe]; erwartet sind Titel, "
                               "Art, Alphabet, HöchstensZustände, NurDeterministisch, Vollständig und Punkte."},
        {kopf + "HöchstensZustände=0\n", "Zeile 4: HöchstensZustände ist eine Zahl von 1 bis 1000000, nicht „0“."},
        {kopf + "Punkte=zwei\n", "Zeile 4: Punkte ist eine Zahl von 0 bis 1000000, nicht „zwei“."},
        {kopf + "Vollständig=vielleicht\n", "Zeile 4: Vollständig ist ja oder nein, nicht „vielleicht“."},
        {kopf + "Alphabet=a b a\n", "Zeile 4: Das Alphabet nennt „a“ zweimal."},
        {kopf + "Alphabet=\xE2\x86\x92\n", "Zeile 4: Das Alphabet enthält ein Zeichen, das es in Windows-1252 nicht gibt."},
        {kopf + "ohne Gleichheitszeichen\n", "Zeile 4: Erwartet ist Schlüssel=Wert oder ein Abschnitt [Name]."},
        {kopf + "[Loesung]\n", "Zeile 4: unbekannter Abschnitt [Loesung]; erwartet sind [Aufgabe], [Text], [Referenz] "
                               "und die Abschnitte des Referenzautomaten [Referenz:...]."},
        {kopf + "[Text]\nText=x\n", "Zeile 5: Im Abschnitt [Text] steht jede Zeile als Zeile=..."},
        {kopf + "\n\n", "Zeile 5: Die Referenz fehlt: ein Ausdruck, eine Grammatik oder die Abschnitte eines Automaten "
                        "[Referenz:...]."},
        {kopf + referenz + "[Referenz:Version]\nVersion=2.0\n",
         "Zeile 6: eine zweite Referenz; erlaubt ist genau eine (Ausdruck, Grammatik oder Automat)."},
        {kopf + referenz + "Grammatik=S -> a\n",
         "Zeile 6: eine zweite Referenz; erlaubt ist genau eine (Ausdruck, Grammatik oder Automat)."},
        {kopf + "[Referenz:Zustände]\n0,q\xE2\x86\x92=1,1\n",
         "Zeile 5: Die Zeile enthält ein Zeichen, das es in Windows-1252 nicht gibt."},
        {kopf + "[Text]\nZeile=\xFF\n" + referenz, "Zeile 5: Die Zeile ist kein gültiger UTF-8-Text."},
        {kopf + "[Text]\n[Text]\n", "Zeile 5: Der Abschnitt [Text] kommt zweimal vor."},
        {kopf + "[Referenz]\nAusdruck=\n", "Zeile 5: Der Wert von „Ausdruck“ ist leer."},
        {kopf + "[Referenz]\nGrammatik=S -> a\nGrammatik= \n", "Zeile 6: Der Wert von „Grammatik“ ist leer."},
        {"[Aufgabe]\nTitel=T\nArt=DEA\n" + referenz,
         "Zeile 5: Die Referenz einer Aufgabe der Art DEA ist ein Automat mit Ausgaben, kein Ausdruck und keine "
         "Grammatik."},
    };
    // Every case runs even if an earlier one fails, because ADD_FAILURE and EXPECT_EQ do not stop
    // the loop.
    for (const auto& fall : faelle) {
        try {
            leseAufgabe(fall.text);
            // Control reaches this line only if leseAufgabe accepted text that should have been
            // refused.
            ADD_FAILURE() << "read: " << fall.text;
        } catch (const EAufgabenFehler& e) {
            EXPECT_EQ(std::string(e.what()), fall.meldung) << fall.text;
        }
    }
}

// Kind and limits of the task, each named when the attempt does not keep it.
TEST(Aufgabe, GrenzenWerdenGenannt) {
    // The attempt breaks every limit at once. q0 has two 'a' transitions, to q1 and to q2, so it
    // is nondeterministic. q0 has no 'b' transition, and there are three states.
    TAutomatenTabelle versuch;
    versuch.edea = true;
    versuch.nea = true;
    for (const char* name : {"q0", "q1", "q2"})
        versuch.fuegeZustandHinzu(name, false);
    versuch.fuegeEintragHinzu(0, "a", 1, "");
    versuch.fuegeEintragHinzu(0, "a", 2, "");
    versuch.fuegeEintragHinzu(1, "a", 1, "");
    versuch.fuegeEintragHinzu(1, "b", 1, "");
    // The task has no alphabet yet, so the "b" named in the completeness message below comes from
    // the symbols collected from the entries here.
    versuch.bildeAlphabetAusEintraegen();
    versuch.start = 0;

    TAufgabe aufgabe;
    aufgabe.art = TAufgabenArt::Erkenner;
    // A recognizer task with no limits set reports nothing, even for this nondeterministic
    // attempt.
    EXPECT_TRUE(pruefeGrenzen(aufgabe, versuch).empty());

    aufgabe.art = TAufgabenArt::EDEA;
    aufgabe.grenzen.hoechstensZustaende = 2;
    aufgabe.grenzen.nurDeterministisch = true;
    aufgabe.grenzen.vollstaendig = true;
    // The exact vector fixes both the order (kind, state count, determinism, completeness) and one
    // message per limit. Only the first state that breaks a limit is named: q0 lacks 'b', and q2,
    // which has no transitions at all, is not mentioned.
    EXPECT_EQ(pruefeGrenzen(aufgabe, versuch),
              (std::vector<std::string>{"verlangt ist ein EDEA, die Lösung ist ein NEA",
                                        "höchstens 2 Zustände erlaubt, 3 verwendet",
                                        "nur deterministische Automaten erlaubt: „q0“ hat zwei Übergänge mit „a“",
                                        "ein vollständiger Automat ist verlangt: „q0“ hat keinen Übergang mit „b“"}));

    // A deterministic attempt with the error state on is complete; one state is allowed.
    TAutomatenTabelle dea;
    dea.edea = true;
    // This is a single accepting state z with an 'a' loop and no 'b' transition.
    dea.fuegeZustandHinzu("z", true);
    dea.fuegeEintragHinzu(0, "a", 0, "");
    dea.bildeAlphabetAusEintraegen();
    dea.start = 0;
    // With the task alphabet set to {a, b}, completeness is judged over 'b' as well.
    aufgabe.alphabet = {"a", "b"};
    aufgabe.grenzen.hoechstensZustaende = 1;
    // The single state stays within the limit of 1, so only the completeness message remains.
    EXPECT_EQ(pruefeGrenzen(aufgabe, dea),
              (std::vector<std::string>{"ein vollständiger Automat ist verlangt: „z“ hat keinen Übergang mit „b“"}));
    // With the error state on, the missing 'b' counts as a move to it. The attempt is then
    // complete, and the error state is not counted against the limit of 1.
    dea.fehlerZustand = true;
    EXPECT_TRUE(pruefeGrenzen(aufgabe, dea).empty());
    // The table carries the edea flag, so a task that asks for a DEA names the kind mismatch.
    aufgabe.art = TAufgabenArt::DEA;
    EXPECT_EQ(pruefeGrenzen(aufgabe, dea), (std::vector<std::string>{"verlangt ist ein DEA, die Lösung ist ein EDEA"}));
}

// An EDEA over a and b as a table: `akzeptierend` lists the accepting states, `eintraege` holds
// (from, input, to) triples; state 0 starts.
TAutomatenTabelle edea(std::size_t anzahl, std::vector<std::size_t> akzeptierend,
                       std::vector<std::tuple<std::size_t, std::string, std::size_t>> eintraege) {
    // The states are named q0 to q(n-1), and a state is accepting when its index appears in
    // akzeptierend. No entry has an output. The alphabet is only what the entries use, so a table
    // without 'a' entries has none in its alphabet.
    TAutomatenTabelle t;
    t.edea = true;
    for (std::size_t q = 0; q < anzahl; ++q)
        t.fuegeZustandHinzu(std::string("q").append(std::to_string(q)),
                            std::find(akzeptierend.begin(), akzeptierend.end(), q) != akzeptierend.end());
    for (const auto& [von, eingabe, nach] : eintraege)
        t.fuegeEintragHinzu(von, eingabe, nach, "");
    t.bildeAlphabetAusEintraegen();
    t.start = 0;
    // With the error state on, a missing transition is read into the error state rather than left
    // unread.
    t.fehlerZustand = true;
    return t;
}

// The student's answer: right, or what is wrong, with the shortest counterexample and what
// each side does on it; a limit not kept also makes a right language wrong.
TEST(Aufgabe, LoesungPruefenNenntGegenbeispielUndGrenzen) {
    // The task asks for a*b with at most 2 states and gives no alphabet.
    TAufgabe aufgabe = leseAufgabe("[Aufgabe]\nTitel=ab\nArt=Erkenner\nHöchstensZustände=2\n[Referenz]\n"
                                   "Ausdruck=a*b\n");
    // The expression is turned into a table, and this table is the reference that every attempt
    // below is compared with.
    const TAutomatenTabelle referenz = gibReferenzTabelle(aufgabe);
    // q0 loops on 'a' and 'b' leads to the accepting q1. q1 has no transitions, so any further
    // symbol goes to the error state.
    const TAutomatenTabelle richtig = edea(2, {1}, {{0, "a", 0}, {0, "b", 1}});
    // Without the 'a' loop, the shortest word the two sides judge differently is "ab". "a", "b",
    // "aa", "ba" and "bb" are judged the same by both; "ab" is accepted by the reference and
    // rejected by the attempt.
    const TAutomatenTabelle ohneA = edea(2, {1}, {{0, "b", 1}});
    // q0 and q2 alternate on 'a' and both go to q1 on 'b', so the language is still a*b. The three
    // states break the limit of 2, and that alone makes the answer wrong.
    const TAutomatenTabelle dreiZustaende = edea(3, {1}, {{0, "a", 2}, {2, "a", 0}, {0, "b", 1}, {2, "b", 1}});
    TAutomatenTabelle ohneStart = richtig;
    ohneStart.start.reset();

    const struct {
        // The reference points at the tables declared above, which outlive the array.
        const TAutomatenTabelle& versuch;
        std::vector<std::string> antwort;
    } faelle[] = {
        {richtig, {"Richtig."}},
        {ohneA, {"Gegenbeispiel „ab“: erwartet ist „akzeptiert“, Ihr Automat akzeptiert nicht."}},
        {dreiZustaende, {"Höchstens 2 Zustände erlaubt, 3 verwendet."}},
        {ohneStart, {"Sie müssen zuerst den Startzustand festlegen."}},
    };
    for (const auto& fall : faelle) {
        const TLoesungsPruefung pruefung = pruefeLoesung(aufgabe, referenz, fall.versuch);
        EXPECT_EQ(beschreibePruefung(pruefung), fall.antwort);
        // An answer counts as right exactly when its first line is "Richtig.".
        EXPECT_EQ(pruefung.istRichtig(), fall.antwort.front() == "Richtig.");
    }

    // With an alphabet only words over it count: what the attempt does on other inputs does not.
    TAutomatenTabelle mitC = richtig;
    // 'c' from q0 to the accepting q1 makes "c" accepted by the attempt and rejected by the
    // reference. That difference counts only while the task has no alphabet.
    mitC.fuegeEintragHinzu(0, "c", 1, "");
    mitC.bildeAlphabetAusEintraegen();
    EXPECT_FALSE(pruefeLoesung(aufgabe, referenz, mitC).istRichtig());
    aufgabe.alphabet = {"a", "b"};
    EXPECT_TRUE(pruefeLoesung(aufgabe, referenz, mitC).istRichtig());
    // The alphabet is cleared so the checks below again run with no alphabet.
    aufgabe.alphabet.clear();

    // Without the error state a symbol without a transition is not read: the answer says so.
    TAutomatenTabelle ohneFehlerzustand = richtig;
    // In q1 the unread symbol leaves the run in the accepting q1. "ba" is the first word of length
    // 2 that differs, and it comes before "bb". "a" and "b" are judged the same by both sides.
    ohneFehlerzustand.fehlerZustand = false;
    EXPECT_EQ(beschreibePruefung(pruefeLoesung(aufgabe, referenz, ohneFehlerzustand)),
              (std::vector<std::string>{"Gegenbeispiel „ba“: erwartet ist „akzeptiert nicht“, Ihr Automat akzeptiert "
                                        "(Eingabe „a“ ohne Übergang: sie wird nicht gelesen)."}));

    // The empty word as the counterexample, and a DEA with its outputs step by step.
    const TAutomatenTabelle nimmtLeeres = edea(2, {0, 1}, {{0, "a", 0}, {0, "b", 1}});
    EXPECT_EQ(beschreibePruefung(pruefeLoesung(aufgabe, referenz, nimmtLeeres)),
              (std::vector<std::string>{"Gegenbeispiel das leere Wort: erwartet ist „akzeptiert nicht“, Ihr Automat "
                                        "akzeptiert."}));
    // Without the edea flag this is a DEA with outputs. Input "1" moves g to u with output "0" and
    // u back to g with output "1".
    TAutomatenTabelle mealy;
    mealy.fuegeZustandHinzu("g", false);
    mealy.fuegeZustandHinzu("u", false);
    mealy.fuegeEintragHinzu(0, "1", 1, "0");
    mealy.fuegeEintragHinzu(1, "1", 0, "1");
    mealy.bildeAlphabetAusEintraegen();
    mealy.start = 0;
    TAutomatenTabelle immerNull = mealy;
    // The last entry is u back to g, so the altered table outputs "0" on both steps.
    immerNull.eintraege.back().ausgabe = "0";
    TAufgabe deaAufgabe;
    deaAufgabe.art = TAufgabenArt::DEA;
    // The mealy table serves directly as the reference. "1" gives "0" on both sides, and "11"
    // gives "0 1" against "0 0"; the outputs are joined with spaces.
    EXPECT_EQ(beschreibePruefung(pruefeLoesung(deaAufgabe, mealy, immerNull)),
              (std::vector<std::string>{"Gegenbeispiel „11“: erwartet ist die Ausgabe „0 1“, Ihr Automat gibt „0 0“ "
                                        "aus."}));
    // Kinds that differ are not compared; the kind is named.
    EXPECT_EQ(beschreibePruefung(pruefeLoesung(deaAufgabe, mealy, richtig)),
              (std::vector<std::string>{"Verlangt ist ein DEA, die Lösung ist ein EDEA."}));
    // A recognizer task accepts any recognizer, but a DEA reference and a recognizing attempt are
    // still different kinds. The message names both kinds instead of comparing them.
    TAufgabe jedeArt;
    jedeArt.art = TAufgabenArt::Erkenner;
    EXPECT_EQ(beschreibePruefung(pruefeLoesung(jedeArt, mealy, richtig)),
              (std::vector<std::string>{"Die Referenz ist ein DEA, die Lösung ein erkennender Automat: Automaten "
                                        "verschiedener Art werden nicht verglichen."}));
}

TEST_F(EaDatei, ReferenzFehlerUndZuGrosseDateien) {
    // The lambda returns the EReferenzFehler text, or "gelesen" if nothing was thrown. Exceptions
    // of any other type pass through to the test.
    const auto meldung = [](const TAufgabe& aufgabe) {
        try {
            gibReferenzTabelle(aufgabe);
        } catch (const EReferenzFehler& e) {
            return std::string(e.what());
        }
        return std::string("gelesen");
    };
    TAufgabe aufgabe;
    aufgabe.referenzAusdruck = "(a|b";
    // rfind(prefix, 0) == 0 is a starts-with check. Column 5 is one past the four characters of
    // "(a|b".
    EXPECT_EQ(meldung(aufgabe).rfind("Der Ausdruck der Referenz ist fehlerhaft: Spalte 5:", 0), 0u) << meldung(aufgabe);
    aufgabe.referenzAusdruck.clear();
    aufgabe.referenzGrammatik = {"S -> a B c"};
    EXPECT_EQ(meldung(aufgabe).rfind("Die Grammatik der Referenz ist fehlerhaft: Zeile 1", 0), 0u) << meldung(aufgabe);
    aufgabe.referenzGrammatik.clear();
    // The state line has a word where the other fields hold digits, so the reference automaton
    // text is rejected.
    aufgabe.referenzAutomat = "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=EDEA\r\n[Zust\xE4nde]\r\n0,q0=zehn,1\r\n";
    EXPECT_EQ(meldung(aufgabe).rfind("Der Referenzautomat der Aufgabe kann nicht gelesen werden", 0), 0u)
        << meldung(aufgabe);

    // Above 64 MiB a task file is refused before it is read (a sparse file: nothing is written).
    const std::string gross = pfad("gross.zaufgabe");
    {
        // The inner block closes the QFile before leseAufgabenDatei opens the same path.
        QFile f(QString::fromStdString(gross));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Resizing makes the file exactly one byte over the limit without writing any contents.
        ASSERT_TRUE(f.resize(qint64(maxAufgabenDateiGroesse) + 1));
    }
    try {
        leseAufgabenDatei(gross);
        ADD_FAILURE() << "read";
    } catch (const EReferenzFehler& e) {
        // 67108865 is the limit of 64 MiB (64 × 1048576 = 67108864) plus the one extra byte.
        EXPECT_NE(std::string(e.what()).find("gross.zaufgabe“ ist mit 67108865 Bytes größer als 64 MiB"),
                  std::string::npos)
            << e.what();
    }
}

// An attempt saved for a task carries one section more, which a reader of .ea files passes over:
// the file reads as the same automaton. Without a task the file is written as always.
TEST_F(EaDatei, VersuchMitAufgabeLiestSichWieOhne) {
    // A document saved without an attachment must be byte-identical to the engine's own
    // serialization, so the attachment cannot change files written without a task.
    TDokument ohne;
    ASSERT_TRUE(ohne.engine.lade(std::string(ZANTO_SOURCE_DIR) + "/examples/teilbar_durch_3.ea"));
    const std::string bytesOhne = ohne.engine.gibDateiInhalt();
    ASSERT_TRUE(ohne.engine.speichere(pfad("ohne.ea"), false));
    EXPECT_EQ(liesDatei(pfad("ohne.ea")), bytesOhne);

    // The fields are title, checksum, number of checks (5) and path of the task file.
    TAufgabenVerweis verweis{"Durch 3 teilbare Binärzahlen", "0123456789abcdef", 5, "aufgaben/d3.zaufgabe"};
    // The reference is serialized and attached, then written after the normal contents. The check
    // below shows those contents form an unchanged prefix of the file.
    ohne.engine.setzeDateiAnhang(schreibeAufgabenVerweis(verweis));
    ASSERT_TRUE(ohne.engine.speichere(pfad("mit.ea"), false));
    const std::string bytesMit = liesDatei(pfad("mit.ea"));
    EXPECT_EQ(bytesMit.substr(0, bytesOhne.size()), bytesOhne);

    TDokument mit;
    ASSERT_TRUE(mit.engine.lade(pfad("mit.ea")));
    // Loading the file with the attachment gives the same engine contents as the file without it,
    // so the reader passes over the added section.
    EXPECT_EQ(mit.engine.gibDateiInhalt(), bytesOhne);
    // The reference is parsed from the raw file bytes, and a file without it gives an empty
    // optional.
    const std::optional<TAufgabenVerweis> gelesen = leseAufgabenVerweis(bytesMit);
    ASSERT_TRUE(gelesen.has_value());
    EXPECT_EQ(gelesen->titel, verweis.titel);
    EXPECT_EQ(gelesen->pruefsumme, verweis.pruefsumme);
    EXPECT_EQ(gelesen->pruefungen, 5);
    EXPECT_EQ(gelesen->datei, verweis.datei);
    EXPECT_FALSE(leseAufgabenVerweis(bytesOhne).has_value());
}

} // namespace
