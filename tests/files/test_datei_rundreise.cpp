// Save and read again: every document the editor can make comes back as it was, and the texts
// the editor refuses are exactly those the file could not bring back.
#include "test_datei_hilfen.h"

#include "diagram/mTBildZustand.h"
#include "platform/mDateiTexte.h"
#include "platform/mEZantoFehler.h"
#include "platform/mTextHilfen.h"

#include <functional>
#include <string>

namespace {

using namespace eadatei;

// Written with CR LF, because the save's bytes are compared directly with these expectations.
const std::string kopfDEA = "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=DEA\r\n";

// One document to build, save and read back, with the bytes its save must write.
struct RundreiseFall {
    const char* name;
    // Builds the document in a fresh TDokument of the default size.
    std::function<void(TDokument&)> baue;
    std::string datei; // the expected bytes; empty: not checked
};

// Failure output names the case instead of its build function.
void PrintTo(const RundreiseFall& fall, std::ostream* os) {
    *os << fall.name;
}

class EaRundreise : public EaDatei, public ::testing::WithParamInterface<RundreiseFall> {};

// The save must succeed and, where bytes are given, write exactly them. A second engine must read
// the file to the same description, neither engine may show a message, and a second save must
// repeat the file byte for byte.
TEST_P(EaRundreise, bringtDasDokumentZurueck) {
    const RundreiseFall& fall = GetParam();
    TDokument quelle;
    fall.baue(quelle);
    // The description before saving is what the reading document must match.
    const std::string vorher = beschreibe(quelle.engine);
    // If the save fails, its last message is printed.
    ASSERT_TRUE(quelle.engine.speichere(pfad("a.ea"), false)) << quelle.meldungen.letzte();
    // An empty expectation skips the byte check.
    if (!fall.datei.empty()) {
        EXPECT_EQ(liesDatei(pfad("a.ea")), fall.datei);
    }

    // A separate engine reads the file, so the result can only come from the file.
    TDokument ziel;
    ASSERT_TRUE(ziel.engine.lade(pfad("a.ea")));
    EXPECT_EQ(beschreibe(ziel.engine), vorher);
    EXPECT_TRUE(quelle.meldungen.meldungen.empty());
    EXPECT_TRUE(ziel.meldungen.meldungen.empty());

    // Saved again, the file is the same to the byte.
    ASSERT_TRUE(ziel.engine.speichere(pfad("b.ea"), false));
    EXPECT_EQ(liesDatei(pfad("b.ea")), liesDatei(pfad("a.ea")));
}

// An empty document writes only the header. The error state is written as the line
// Fehlerzustand=true after any start state and has no line of its own in the state section.
INSTANTIATE_TEST_SUITE_P(
    Faelle, EaRundreise,
    ::testing::Values(
        RundreiseFall{"leererDEA", [](TDokument&) {}, kopfDEA},
        RundreiseFall{"leererEDEA", [](TDokument& d) { d.engine.setzeTyp(TZantoEngine::typEDEA); },
                      "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=EDEA\r\n"},
        RundreiseFall{"nurStartUndFehlerzustand",
                      [](TDokument& d) {
                          // The start state is chosen by a click, as alsStart does it, and is
                          // written as Startzustand=q0.
                          d.alsStart(d.zustand("q0", 50, 60));
                          d.engine.schalteFehlerZustand(true);
                      },
                      kopfDEA + "Startzustand=q0\r\nFehlerzustand=true\r\n[Zust\xE4nde]\r\n0,q0=50,60\r\n"},
        RundreiseFall{"nurFehlerzustand", [](TDokument& d) { d.engine.schalteFehlerZustand(true); },
                      kopfDEA + "Fehlerzustand=true\r\n"},
        RundreiseFall{"leereAusgaben",
                      [](TDokument& d) {
                          // An empty output is written as the input followed by = and nothing
                          // else.
                          TBildZustand* q = d.zustand("q", 50, 60);
                          d.verbindung(q, d.zustand("p", 150, 60), {{"a", ""}, {"b", ""}});
                      },
                      kopfDEA + "[Zust\xE4nde]\r\n0,q=50,60\r\n0,p=150,60\r\n[0q\xBAp]\r\na=\r\nb=\r\n"},
        RundreiseFall{"akzeptierendeZustaendeEinesDEA",
                      [](TDokument& d) {
                          // In a DEA each state keeps its own acceptance flag, written as 1 or 0
                          // before the name.
                          d.zustand("a", 50, 60, true);
                          d.zustand("b", 150, 60);
                          d.alsStart(d.zustand("c", 250, 60, true));
                      },
                      kopfDEA +
                          "Startzustand=c\r\n[Zust\xE4nde]\r\n1,a=50,60\r\n0,b=150,60\r\n1,c=250,60\r\n"},
        RundreiseFall{"namenMitKomma",
                      [](TDokument& d) {
                          // Names with commas: the key splits only at its first comma, so "0,1,q"
                          // reads back as not accepting and named "1,q", and "1,," as accepting
                          // and named ",".
                          TBildZustand* komma = d.zustand(",", 50, 60, true);
                          TBildZustand* ab = d.zustand("a,b", 150, 60);
                          TBildZustand* x = d.zustand(",x,", 250, 60);
                          TBildZustand* flag = d.zustand("1,q", 350, 60);
                          // A versatz of 1 leads the section name, as in [1,ºa,b]: versatz,
                          // source, º, target.
                          d.verbindung(komma, ab, {{",", "1,2"}}, 1);
                          d.verbindung(ab, komma, {{"a,b", ","}}, 1);
                          d.verbindung(x, flag, {{"k", ""}});
                          d.alsStart(x);
                      },
                      kopfDEA +
                          "Startzustand=,x,\r\n[Zust\xE4nde]\r\n1,,=50,60\r\n0,a,b=150,60\r\n0,,x,=250,60\r\n"
                          "0,1,q=350,60\r\n[1,\xBA"
                          "a,b]\r\n,=1,2\r\n[1a,b\xBA,]\r\na,b=,\r\n[0,x,\xBA"
                          "1,q]\r\n"
                          "k=\r\n"},
        RundreiseFall{
            "grossUndKlein",
            [](TDokument& d) {
                // q and Q stay two states, each with its own loop, and with connections both ways
                // that differ only in versatz.
                TBildZustand* q = d.zustand("q", 50, 60);
                TBildZustand* Q = d.zustand("Q", 150, 60, true);
                d.verbindung(q, q, {{"a", "1"}, {"A", "2"}});
                d.verbindung(Q, Q, {{"a", "3"}});
                d.verbindung(q, Q, {{"A", "4"}}, 1);
                d.verbindung(Q, q, {{"a", "5"}, {"A", "6"}}, 1);
                d.alsStart(Q);
            },
            kopfDEA +
                "Startzustand=Q\r\n[Zust\xE4nde]\r\n0,q=50,60\r\n1,Q=150,60\r\n[0q\xBAq]\r\na=1\r\nA=2\r\n"
                "[0Q\xBAQ]\r\na=3\r\n[1q\xBAQ]\r\nA=4\r\n[1Q\xBAq]\r\na=5\r\nA=6\r\n"},
        RundreiseFall{"zweiZustaendeGleichenNamens",
                      [](TDokument& d) {
                          // Only the first of the two states named q has a connection. The file
                          // names ends by name and the read takes the first state of a name, so
                          // the connection still comes back from the right state.
                          TBildZustand* erster = d.zustand("q", 50, 60);
                          d.zustand("q", 150, 60);
                          d.verbindung(erster, d.zustand("p", 250, 60), {{"a", "b"}});
                          d.alsStart(erster);
                      },
                      kopfDEA + "Startzustand=q\r\n[Zust\xE4nde]\r\n0,q=50,60\r\n0,q=150,60\r\n0,p=250,60\r\n"
                                "[0q\xBAp]\r\na=b\r\n"},
        RundreiseFall{"eigenerZustandFNebenDemFehlerzustand",
                      [](TDokument& d) {
                          // The error state's own automaton state is also named F. The file lists
                          // only the drawn state F, and the read still gives the same description.
                          d.alsStart(d.zustand("F", 50, 60));
                          d.engine.schalteFehlerZustand(true);
                      },
                      kopfDEA + "Startzustand=F\r\nFehlerzustand=true\r\n[Zust\xE4nde]\r\n0,F=50,60\r\n"},
        RundreiseFall{"koordinatenAmRand",
                      [](TDokument& d) {
                          // 1000000 and -1000000 are the largest coordinates the read accepts; one
                          // more is refused.
                          d.zustand("a", 0, -3);
                          d.zustand("b", 1000000, -1000000);
                      },
                      kopfDEA + "[Zust\xE4nde]\r\n0,a=0,-3\r\n0,b=1000000,-1000000\r\n"},
        RundreiseFall{"vieleEintraegeInReihenfolge",
                      [](TDokument& d) {
                          // Twenty entries from e20 down to e1, so the read must keep the written
                          // order rather than sort it. The bytes are not checked.
                          TStringArray eintraege;
                          for (int i = 20; i > 0; --i) {
                              const std::string n = std::to_string(i);
                              eintraege.push_back({std::string("e").append(n), n});
                          }
                          TBildZustand* q = d.zustand("q", 50, 60);
                          d.verbindung(q, q, eintraege);
                      },
                      ""}),
    [](const ::testing::TestParamInfo<RundreiseFall>& info) { return std::string(info.param.name); });

// --- which texts the file can carry ------------------------------------------------------------------

enum class Rolle { Name, Eingabe, Ausgabe };

// A text in one role and the message the checker must give for it.
struct TextFall {
    const char* name;
    Rolle rolle;
    std::string text;    // Windows-1252
    std::string meldung; // UTF-8; empty when the text is accepted
};

void PrintTo(const TextFall& fall, std::ostream* os) {
    *os << fall.name;
}

// Passes the text to the editor's checker for its role; an empty result means accepted.
std::string pruefe(Rolle rolle, const std::string& text) {
    switch (rolle) {
    case Rolle::Name:
        return pruefeZustandsname(text);
    case Rolle::Eingabe:
        return pruefeEingabe(text);
    case Rolle::Ausgabe:
        return pruefeAusgabe(text);
    }
    // Reached only for a Rolle outside the three values, which then gets no message.
    return {};
}

// A small document that uses the text in every place its role reaches: a state name as the
// start state, as a key and as source and target of connections; an input as a key; an output
// as a value.
void baue(TDokument& d, Rolle rolle, const std::string& text) {
    // As a name, the text is the start state and an end of both connections, each with versatz 1.
    if (rolle == Rolle::Name) {
        TBildZustand* t = d.zustand(text, 60, 80);
        TBildZustand* p = d.zustand("p", 200, 80);
        d.verbindung(t, p, {{"a", "x"}}, 1);
        d.verbindung(p, t, {{"b", "y"}}, 1);
        d.alsStart(t);
        return;
    }
    TBildZustand* q = d.zustand("q", 60, 80);
    // As an input, the text is the key of the first of two entries; as an output, it is the first
    // entry's value.
    if (rolle == Rolle::Eingabe)
        d.verbindung(q, q, {{text, "x]"}, {"z", "w"}});
    else
        d.verbindung(q, q, {{"a", text}, {"b", "y"}});
    d.alsStart(q);
}

// The bytes of that document in the file layout, put together by hand.
std::string layout(Rolle rolle, const std::string& t) {
    // Must match speichere byte for byte. The name case's sections start with versatz 1, then the
    // ends joined by º.
    switch (rolle) {
    case Rolle::Name:
        return kopfDEA + "Startzustand=" + t + "\r\n[Zust\xE4nde]\r\n0," + t + "=60,80\r\n0,p=200,80\r\n[1" +
               t + "\xBAp]\r\na=x\r\n[1p\xBA" + t + "]\r\nb=y\r\n";
    case Rolle::Eingabe:
        return kopfDEA + "Startzustand=q\r\n[Zust\xE4nde]\r\n0,q=60,80\r\n[0q\xBAq]\r\n" + t +
               "=x]\r\nz=w\r\n";
    case Rolle::Ausgabe:
        return kopfDEA + "Startzustand=q\r\n[Zust\xE4nde]\r\n0,q=60,80\r\n[0q\xBAq]\r\na=" + t +
               "\r\nb=y\r\n";
    }
    return {};
}

class EaTexte : public EaDatei, public ::testing::WithParamInterface<TextFall> {};

TEST_P(EaTexte, angenommenGenauWennDieDateiSieZurueckbringt) {
    const TextFall& fall = GetParam();
    // The checker's message, converted to UTF-8, must be the case's message.
    EXPECT_EQ(nachUtf8(pruefe(fall.rolle, fall.text)), fall.meldung);

    TDokument quelle;
    baue(quelle, fall.rolle, fall.text);
    // The description an accepted read must give back.
    const std::string gemeint = beschreibe(quelle.engine);

    if (fall.meldung.empty()) {
        // Accepted: the save writes exactly the layout, and reading brings the document back.
        ASSERT_TRUE(quelle.engine.speichere(pfad("a.ea"), false)) << quelle.meldungen.letzte();
        // The written bytes must equal the hand-built layout exactly.
        EXPECT_EQ(liesDatei(pfad("a.ea")), layout(fall.rolle, fall.text));
        TDokument ziel;
        // A fresh document reads the file back.
        ASSERT_TRUE(ziel.engine.lade(pfad("a.ea")));
        EXPECT_EQ(beschreibe(ziel.engine), gemeint);
        return;
    }

    // Refused: the save declines the document, and the layout it would have written really does
    // not come back: the read fails, stops with an error, or gives another document.
    EXPECT_FALSE(quelle.engine.speichere(pfad("a.ea"), false));
    EXPECT_EQ(quelle.meldungen.meldungen.size(), 1u);
    // The bytes the save would have written, put there by hand.
    schreibeDatei(pfad("b.ea"), layout(fall.rolle, fall.text));
    TDokument ziel;
    // A failed read, a thrown error or a different document all pass; only a read that returns the
    // same document fails the case.
    try {
        if (ziel.engine.lade(pfad("b.ea"))) {
            EXPECT_NE(beschreibe(ziel.engine), gemeint);
        }
    } catch (const EZantoFehler&) {
    }
}

// The checker's messages in UTF-8, shared by the cases below.
const char* const nameZeichen = "Der Name darf die Zeichen =, ] und º nicht enthalten.";
const char* const nameRand = "Der Name darf nicht mit einem Leer- oder Tabulatorzeichen beginnen oder enden.";
const char* const nameUmbruch = "Der Name darf keinen Zeilenumbruch enthalten.";
const char* const eingabeRand =
    "Die Eingabe darf nicht mit einem Leer- oder Tabulatorzeichen beginnen oder enden.";
const char* const eingabeAnfang = "Die Eingabe darf nicht mit ; oder [ beginnen.";
const char* const eingabeGleich = "Die Eingabe darf das Zeichen = nicht enthalten.";
const char* const eingabeUmbruch = "Die Eingabe darf keinen Zeilenumbruch enthalten.";
const char* const ausgabeRand =
    "Die Ausgabe darf nicht mit einem Leer- oder Tabulatorzeichen beginnen oder enden.";
const char* const ausgabeUmbruch = "Die Ausgabe darf keinen Zeilenumbruch enthalten.";
// Exactly at the limit of 10000 characters; one more is refused.
const std::string grenzlang(10000, 'x');
const std::string zuLang(10001, 'x');

// Names may hold commas, a leading [ or ;, inner spaces, tabs and control bytes, and even the
// section's own name. Refused are empty names; =, ] and º anywhere; and whitespace at either end,
// form feed and vertical tab included. A trailing CR is reported as a line break, not as an edge.
INSTANTIATE_TEST_SUITE_P(
    Namen, EaTexte,
    ::testing::Values(
        TextFall{"einfach", Rolle::Name, "q0", ""}, TextFall{"gross", Rolle::Name, "Q", ""},
        TextFall{"komma", Rolle::Name, "a,b", ""}, TextFall{"nurKomma", Rolle::Name, ",", ""},
        TextFall{"wieFlag", Rolle::Name, "1,q", ""}, TextFall{"ziffer", Rolle::Name, "7", ""},
        TextFall{"klammerAufVorn", Rolle::Name, "[q", ""},
        TextFall{"klammerAufHinten", Rolle::Name, "q[", ""}, TextFall{"semikolonVorn", Rolle::Name, ";q", ""},
        TextFall{"raute", Rolle::Name, "#q", ""}, TextFall{"leerzeichenInnen", Rolle::Name, "q x", ""},
        TextFall{"tabulatorInnen", Rolle::Name, "q\tx", ""},
        TextFall{"steuerzeichenInnen", Rolle::Name, "q\x01x", ""},
        TextFall{"umlauteUndEuro", Rolle::Name, "\xE4\x80\xFF", ""},
        TextFall{"sektionsname", Rolle::Name, "Zust\xE4nde", ""},
        TextFall{"leer", Rolle::Name, "", "Der Name eines Zustands darf nicht leer sein."},
        TextFall{"gleich", Rolle::Name, "a=b", nameZeichen},
        TextFall{"klammerZu", Rolle::Name, "a]b", nameZeichen},
        TextFall{"nurKlammerZu", Rolle::Name, "]", nameZeichen},
        TextFall{"trenner", Rolle::Name,
                 "a\xBA"
                 "b",
                 nameZeichen},
        TextFall{"leerzeichenVorn", Rolle::Name, " q", nameRand},
        TextFall{"leerzeichenHinten", Rolle::Name, "q ", nameRand},
        TextFall{"tabulatorVorn", Rolle::Name, "\tq", nameRand},
        TextFall{"seitenvorschubHinten", Rolle::Name, "q\f", nameRand},
        TextFall{"vertikalTabHinten", Rolle::Name, "q\v", nameRand},
        TextFall{"cr", Rolle::Name, "q\r", nameUmbruch}, TextFall{"lf", Rolle::Name, "a\nb", nameUmbruch},
        TextFall{"zehntausendZeichen", Rolle::Name, grenzlang, ""},
        TextFall{"zuLang", Rolle::Name, zuLang, "Der Name darf nicht länger als 10000 Zeichen sein."}),
    [](const ::testing::TestParamInfo<TextFall>& info) { return std::string(info.param.name); });

// Unlike names, inputs may hold ], º and an inner [, and may be empty. Refused are any =, a
// leading ; or [, whitespace at either end, line breaks and more than 10000 characters.
INSTANTIATE_TEST_SUITE_P(Eingaben, EaTexte,
                         ::testing::Values(TextFall{"leer", Rolle::Eingabe, "", ""},
                                           TextFall{"klein", Rolle::Eingabe, "a", ""},
                                           TextFall{"gross", Rolle::Eingabe, "A", ""},
                                           TextFall{"klammerZu", Rolle::Eingabe, "a]", ""},
                                           TextFall{"nurKlammerZu", Rolle::Eingabe, "]", ""},
                                           TextFall{"klammerAufInnen", Rolle::Eingabe, "a[b]", ""},
                                           TextFall{"trenner", Rolle::Eingabe, "\xBA", ""},
                                           TextFall{"komma", Rolle::Eingabe, "a,b", ""},
                                           TextFall{"raute", Rolle::Eingabe, "#a", ""},
                                           TextFall{"semikolonInnen", Rolle::Eingabe, "a;b", ""},
                                           TextFall{"leerzeichenInnen", Rolle::Eingabe, "x y", ""},
                                           TextFall{"umlaute", Rolle::Eingabe, "\xE4\x80", ""},
                                           TextFall{"gleich", Rolle::Eingabe, "a=b", eingabeGleich},
                                           TextFall{"nurGleich", Rolle::Eingabe, "=", eingabeGleich},
                                           TextFall{"semikolonVorn", Rolle::Eingabe, ";a", eingabeAnfang},
                                           TextFall{"klammerAufVorn", Rolle::Eingabe, "[a", eingabeAnfang},
                                           TextFall{"leerzeichenVorn", Rolle::Eingabe, " a", eingabeRand},
                                           TextFall{"leerzeichenHinten", Rolle::Eingabe, "a ", eingabeRand},
                                           TextFall{"tabulatorVorn", Rolle::Eingabe, "\ta", eingabeRand},
                                           TextFall{"cr", Rolle::Eingabe, "a\r", eingabeUmbruch},
                                           TextFall{"lf", Rolle::Eingabe, "a\nb", eingabeUmbruch},
                                           TextFall{"zehntausendZeichen", Rolle::Eingabe, grenzlang, ""},
                                           TextFall{"zuLang", Rolle::Eingabe, zuLang,
                                                    "Die Eingabe darf nicht länger als 10000 Zeichen sein."}),
                         [](const ::testing::TestParamInfo<TextFall>& info) {
                             // The case name becomes the test's name.
                             return std::string(info.param.name);
                         });

// Outputs may hold =, ;, brackets, quotes and º. Only whitespace at either end, line breaks and
// more than 10000 characters are refused.
INSTANTIATE_TEST_SUITE_P(Ausgaben, EaTexte,
                         ::testing::Values(TextFall{"leer", Rolle::Ausgabe, "", ""},
                                           TextFall{"einfach", Rolle::Ausgabe, "x", ""},
                                           TextFall{"gleich", Rolle::Ausgabe, "a=b", ""},
                                           TextFall{"nurGleich", Rolle::Ausgabe, "=", ""},
                                           TextFall{"semikolon", Rolle::Ausgabe, ";", ""},
                                           TextFall{"klammern", Rolle::Ausgabe, "[x]", ""},
                                           TextFall{"anfuehrungszeichen", Rolle::Ausgabe, "\"x\"", ""},
                                           TextFall{"leerzeichenInnen", Rolle::Ausgabe, "x y", ""},
                                           TextFall{"trenner", Rolle::Ausgabe, "\xBA", ""},
                                           TextFall{"umlaute", Rolle::Ausgabe, "\xE4\x80\xFF", ""},
                                           TextFall{"leerzeichenVorn", Rolle::Ausgabe, " x", ausgabeRand},
                                           TextFall{"leerzeichenHinten", Rolle::Ausgabe, "x ", ausgabeRand},
                                           TextFall{"tabulatorHinten", Rolle::Ausgabe, "x\t", ausgabeRand},
                                           TextFall{"cr", Rolle::Ausgabe, "x\r", ausgabeUmbruch},
                                           TextFall{"crlf", Rolle::Ausgabe, "x\r\ny", ausgabeUmbruch},
                                           TextFall{"zehntausendZeichen", Rolle::Ausgabe, grenzlang, ""},
                                           TextFall{"zuLang", Rolle::Ausgabe, zuLang,
                                                    "Die Ausgabe darf nicht länger als 10000 Zeichen sein."}),
                         [](const ::testing::TestParamInfo<TextFall>& info) {
                             // The case name becomes the test's name.
                             return std::string(info.param.name);
                         });

} // namespace
