#pragma once
// A workplace for the export tests: an engine on an image, built from a plan the way a user
// builds a document (create a state and click where it goes, mark, connect, make it the start
// state, toggle acceptance, switch the error state on), with the window's answers to the
// export's questions given by the test.

#include "automaton/mTZustand.h"
#include "diagram/mTBildZustand.h"
#include "diagram/mTZantoEngine.h"
#include "platform/mTOptionenSpeicher.h"
#include "mTMeldungenRecorder.h"
#include "platform/mTBild.h"
#include "platform/mTextHilfen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace exporttest {

// A document to build. Names, inputs and outputs are Windows-1252.
struct TExportPlan {
    struct Kante {
        std::string von;
        std::string nach;
        std::string eingabe;
        std::string ausgabe;
    };
    std::uint8_t typ = TZantoEngine::typDEA;
    std::vector<std::string> zustaende; // in creation order
    std::vector<std::string> akzeptierte;
    std::string start; // empty: no start state
    bool fehlerZustand = false;
    std::vector<Kante> kanten; // label entries in creation order
};

class ExportArbeitsplatz {
public:
    static constexpr int radius = 5;
    static constexpr int abstand = 2 * radius + 4;
    static constexpr int spalten = 30;

    // The picture is large enough for `anzahl` states on a grid, with a free row at the
    // bottom for the error state.
    explicit ExportArbeitsplatz(std::size_t anzahl = 8)
        : bild(spalten * abstand + abstand, static_cast<int>((anzahl / spalten + 3) * abstand)) {
        engine = std::make_unique<TZantoEngine>(&bild, radius, &optionen, &meldungen);
        engine->frageNamen = [this](const std::string& vorschlag) {
            namensVorschlaege.push_back(vorschlag);
            if (namensAntworten.empty()) {
                ADD_FAILURE() << "unexpected question for a name";
                return std::string();
            }
            std::string antwort = namensAntworten.front();
            namensAntworten.pop_front();
            return antwort;
        };
        engine->frageExportart = [this](std::string& datei) {
            ++exportFragen;
            datei = exportDatei;
            return exportArt;
        };
        engine->frageVerbindungsdaten = [this](const std::string&, const std::string&, bool) {
            return naechsteVerbindung;
        };
    }

    // The image is declared first so that it outlives the engine, whose drawn states erase
    // themselves when they go.
    TBild bild;
    TOptionenSpeicher optionen{0, false, false};
    TMeldungenRecorder meldungen;
    std::unique_ptr<TZantoEngine> engine;

    // The window's answers: the kind and file name of frageExportart, the names of frageNamen.
    int exportArt = 0;
    std::string exportDatei;
    int exportFragen = 0;
    std::deque<std::string> namensAntworten;
    std::vector<std::string> namensVorschlaege;

    void klicke(const TBildZustand* z) {
        bild.beiMausGedrueckt(&bild, TMausTaste::Links, 0, z->gibX(), z->gibY());
        bild.beiMausLosgelassen(&bild, TMausTaste::Links, 0, z->gibX(), z->gibY());
    }

    void baue(const TExportPlan& plan) {
        engine->setzeTyp(plan.typ);
        for (std::size_t i = 0; i < plan.zustaende.size(); ++i) {
            int x = abstand + static_cast<int>(i % spalten) * abstand;
            int y = abstand + static_cast<int>(i / spalten) * abstand;
            engine->erstelleZustand(plan.zustaende[i]);
            bild.beiMausGedrueckt(&bild, TMausTaste::Links, 0, x, y);
            bild.beiMausLosgelassen(&bild, TMausTaste::Links, 0, x, y);
            ASSERT_NE(engine->gibMarkiertenZustand(), nullptr) << "state not placed: " << plan.zustaende[i];
            zustand[plan.zustaende[i]] = engine->gibMarkiertenZustand();
        }
        for (const TExportPlan::Kante& k : plan.kanten) {
            klicke(zustand.at(k.von));
            engine->beginneVerbindungErstellen();
            naechsteVerbindung = {k.eingabe, k.ausgabe};
            const TBildZustand* nach = zustand.at(k.nach);
            bild.beiMausGedrueckt(&bild, TMausTaste::Links, 0, nach->gibX(), nach->gibY());
        }
        for (const std::string& name : plan.akzeptierte) {
            klicke(zustand.at(name));
            engine->wechsleAkzeptiertheit();
        }
        if (!plan.start.empty()) {
            klicke(zustand.at(plan.start));
            engine->setzeMarkiertenAlsStart();
        }
        if (plan.fehlerZustand)
            engine->schalteFehlerZustand(true);
        // What building showed is no part of what the export shows.
        meldungen.leere();
    }

    std::map<std::string, TBildZustand*> zustand;

private:
    TVerbindungsDaten naechsteVerbindung;
};

inline std::string leseDatei(const std::string& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

inline void schreibeDatei(const std::string& pfad, const std::string& inhalt) {
    std::ofstream aus(pfad, std::ios::binary);
    aus << inhalt;
}

// The lines of a text whose lines end in CR LF.
inline std::vector<std::string> zeilenVon(const std::string& text) {
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", anfang)) {
        zeilen.push_back(text.substr(anfang, p - anfang));
        anfang = p + 2;
    }
    if (anfang < text.size())
        zeilen.push_back(text.substr(anfang));
    return zeilen;
}

} // namespace exporttest
