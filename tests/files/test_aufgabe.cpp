// Task files: what a teacher writes is read back as the same task, the reference automaton
// comes back as the .ea file it was, and a file that is not valid names its line.
#include "test_datei_hilfen.h"

#include "diagram/mAutomatenTabellen.h"
#include "files/mAufgabe.h"

#include <string>
#include <vector>

namespace {

using namespace eadatei;

TEST_F(EaDatei, AufgabeMitAutomatKommtGleichZurueck) {
    const std::string ea = liesDatei(std::string(ZANTO_SOURCE_DIR) + "/examples/teilbar_durch_3.ea");
    TAufgabe aufgabe;
    aufgabe.titel = "Durch 3 teilbare Binärzahlen";
    aufgabe.textZeilen = {"Zeichnen Sie einen Automaten, der genau die Binärzahlen annimmt,", "die durch 3 teilbar sind.",
                          "", "Führende Nullen sind erlaubt."};
    aufgabe.art = TAufgabenArt::EDEA;
    aufgabe.alphabet = {"0", "1"};
    aufgabe.grenzen.hoechstensZustaende = 3;
    aufgabe.grenzen.vollstaendig = true;
    aufgabe.punkte = 2;
    aufgabe.referenzAutomat = ea;

    const std::string text = schreibeAufgabe(aufgabe);
    // A person reads it: UTF-8, the reference's sections in plain sight.
    EXPECT_NE(text.find("Titel=Durch 3 teilbare Binärzahlen\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[Referenz:Zustände]\r\n"), std::string::npos) << text;

    const TAufgabe gelesen = leseAufgabe(text);
    EXPECT_EQ(gelesen.titel, aufgabe.titel);
    EXPECT_EQ(gelesen.textZeilen, aufgabe.textZeilen);
    EXPECT_EQ(gelesen.art, TAufgabenArt::EDEA);
    EXPECT_EQ(gelesen.alphabet, aufgabe.alphabet);
    EXPECT_EQ(gelesen.grenzen.hoechstensZustaende, std::optional<std::size_t>(3));
    EXPECT_FALSE(gelesen.grenzen.nurDeterministisch);
    EXPECT_TRUE(gelesen.grenzen.vollstaendig);
    EXPECT_EQ(gelesen.punkte, std::optional<int>(2));
    EXPECT_EQ(schreibeAufgabe(gelesen), text);

    // The reference reads as the file it came from.
    schreibeDatei(pfad("referenz.ea"), gelesen.referenzAutomat);
    TDokument original;
    TDokument referenz;
    ASSERT_TRUE(original.engine.lade(std::string(ZANTO_SOURCE_DIR) + "/examples/teilbar_durch_3.ea"));
    ASSERT_TRUE(referenz.engine.lade(pfad("referenz.ea")));
    EXPECT_EQ(referenz.engine.gibDateiInhalt(), original.engine.gibDateiInhalt());
}

TEST(Aufgabe, AusdruckOderGrammatikAlsReferenz) {
    const TAufgabe mitAusdruck = leseAufgabe("\xEF\xBB\xBF; eine Aufgabe\n[Aufgabe]\nTitel = Enthält ab \nArt=Erkenner\n"
                                             "Alphabet= a  b\n[Text]\nZeile=Wörter mit ab.\n[Referenz]\n"
                                             "Ausdruck=(a|b)*ab(a|b)*\n");
    EXPECT_EQ(mitAusdruck.titel, "Enthält ab");
    EXPECT_EQ(mitAusdruck.alphabet, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(mitAusdruck.referenzAusdruck, "(a|b)*ab(a|b)*");
    EXPECT_TRUE(mitAusdruck.referenzAutomat.empty());
    EXPECT_EQ(leseAufgabe(schreibeAufgabe(mitAusdruck)).referenzAusdruck, mitAusdruck.referenzAusdruck);

    const TAufgabe mitGrammatik =
        leseAufgabe("[Aufgabe]\r\nTitel=G\r\nArt=NEA\r\n[Referenz]\r\nGrammatik=S -> a S | b\r\nGrammatik=S -> ε\r\n");
    EXPECT_EQ(mitGrammatik.art, TAufgabenArt::NEA);
    EXPECT_EQ(mitGrammatik.referenzGrammatik, (std::vector<std::string>{"S -> a S | b", "S -> ε"}));
}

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
        {"[Aufgabe]\nTitel=T\nArt=DEA\n" + referenz,
         "Zeile 5: Die Referenz einer Aufgabe der Art DEA ist ein Automat mit Ausgaben, kein Ausdruck und keine "
         "Grammatik."},
    };
    for (const auto& fall : faelle) {
        try {
            leseAufgabe(fall.text);
            ADD_FAILURE() << "read: " << fall.text;
        } catch (const EAufgabenFehler& e) {
            EXPECT_EQ(std::string(e.what()), fall.meldung) << fall.text;
        }
    }
}

// Kind and limits of the task, each named when the attempt does not keep it.
TEST(Aufgabe, GrenzenWerdenGenannt) {
    TAutomatenTabelle versuch;
    versuch.edea = true;
    versuch.nea = true;
    for (const char* name : {"q0", "q1", "q2"})
        versuch.fuegeZustandHinzu(name, false);
    versuch.fuegeEintragHinzu(0, "a", 1, "");
    versuch.fuegeEintragHinzu(0, "a", 2, "");
    versuch.fuegeEintragHinzu(1, "a", 1, "");
    versuch.fuegeEintragHinzu(1, "b", 1, "");
    versuch.bildeAlphabetAusEintraegen();
    versuch.start = 0;

    TAufgabe aufgabe;
    aufgabe.art = TAufgabenArt::Erkenner;
    EXPECT_TRUE(pruefeGrenzen(aufgabe, versuch).empty());

    aufgabe.art = TAufgabenArt::EDEA;
    aufgabe.grenzen.hoechstensZustaende = 2;
    aufgabe.grenzen.nurDeterministisch = true;
    aufgabe.grenzen.vollstaendig = true;
    EXPECT_EQ(pruefeGrenzen(aufgabe, versuch),
              (std::vector<std::string>{"verlangt ist ein EDEA, die Lösung ist ein NEA",
                                        "höchstens 2 Zustände erlaubt, 3 verwendet",
                                        "nur deterministische Automaten erlaubt: „q0“ hat zwei Übergänge mit „a“",
                                        "ein vollständiger Automat ist verlangt: „q0“ hat keinen Übergang mit „b“"}));

    // A deterministic attempt with the error state on is complete; one state is allowed.
    TAutomatenTabelle dea;
    dea.edea = true;
    dea.fuegeZustandHinzu("z", true);
    dea.fuegeEintragHinzu(0, "a", 0, "");
    dea.bildeAlphabetAusEintraegen();
    dea.start = 0;
    aufgabe.alphabet = {"a", "b"};
    aufgabe.grenzen.hoechstensZustaende = 1;
    EXPECT_EQ(pruefeGrenzen(aufgabe, dea),
              (std::vector<std::string>{"ein vollständiger Automat ist verlangt: „z“ hat keinen Übergang mit „b“"}));
    dea.fehlerZustand = true;
    EXPECT_TRUE(pruefeGrenzen(aufgabe, dea).empty());
    aufgabe.art = TAufgabenArt::DEA;
    EXPECT_EQ(pruefeGrenzen(aufgabe, dea), (std::vector<std::string>{"verlangt ist ein DEA, die Lösung ist ein EDEA"}));
}

} // namespace
