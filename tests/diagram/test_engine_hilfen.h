#pragma once
// A workplace for engine tests: an image, the options, the recording message boxes, an engine
// and event handlers that answer like a user from a script and record what they were asked.

#include "automaton/mTZustand.h"
#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"
#include "diagram/mTZantoEngine.h"
#include "platform/mTOptionenSpeicher.h"
#include "mTMeldungenRecorder.h"
#include "platform/mTBild.h"

#include <QImage>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

struct VerbindungsFrage {
    std::string eingabe;
    std::string ausgabe;
    bool mitAusgabe;
};

class EngineArbeitsplatz {
public:
    static constexpr int breite = 400;
    static constexpr int hoehe = 300;
    static constexpr int radius = 20;

    // The image comes first and the engine last, so that the engine goes before the image.
    TBild bild{breite, hoehe};
    TOptionenSpeicher optionen{0, false, false};
    TMeldungenRecorder meldungen;

    std::deque<TVerbindungsDaten> verbindungsAntworten;
    std::vector<VerbindungsFrage> verbindungsFragen;
    std::deque<std::string> namensAntworten;
    std::vector<std::string> namensVorschlaege;
    std::deque<TStringArray> auswahlAntworten;
    std::vector<TStringArray> auswahlAngebote;
    std::vector<std::string> markierungen;

    std::unique_ptr<TZantoEngine> engine;

    EngineArbeitsplatz() {
        engine = std::make_unique<TZantoEngine>(&bild, radius, &optionen, &meldungen);
        verbindeEreignisse(*engine);
    }

    void verbindeEreignisse(TZantoEngine& e) {
        e.frageVerbindungsdaten = [this](const std::string& ein, const std::string& aus, bool mitAusgabe) {
            verbindungsFragen.push_back({ein, aus, mitAusgabe});
            if (verbindungsAntworten.empty()) {
                ADD_FAILURE() << "unexpected question for connection data";
                return TVerbindungsDaten{};
            }
            TVerbindungsDaten a = verbindungsAntworten.front();
            verbindungsAntworten.pop_front();
            return a;
        };
        e.frageNamen = [this](const std::string& vorschlag) {
            namensVorschlaege.push_back(vorschlag);
            if (namensAntworten.empty()) {
                ADD_FAILURE() << "unexpected question for a name";
                return std::string();
            }
            std::string a = namensAntworten.front();
            namensAntworten.pop_front();
            return a;
        };
        e.waehleVerbindungen = [this](const TStringArray& alle) {
            auswahlAngebote.push_back(alle);
            if (auswahlAntworten.empty()) {
                ADD_FAILURE() << "unexpected choice of entries";
                return TStringArray{};
            }
            TStringArray a = auswahlAntworten.front();
            auswahlAntworten.pop_front();
            return a;
        };
        e.markierungGeaendert = [this](const std::string& name) { markierungen.push_back(name); };
    }

    // --- the pointer, through the image's hooks as the widget calls them ---------------------
    void druecke(int x, int y) {
        ASSERT_TRUE(bild.beiMausGedrueckt) << "pointer-down hook not connected";
        bild.beiMausGedrueckt(&bild, TMausTaste::Links, 0, x, y);
    }
    void bewege(int x, int y) {
        ASSERT_TRUE(bild.beiMausBewegt) << "pointer-move hook not connected";
        bild.beiMausBewegt(&bild, 0, x, y);
    }
    void lasseLos(int x, int y) {
        ASSERT_TRUE(bild.beiMausLosgelassen) << "pointer-up hook not connected";
        bild.beiMausLosgelassen(&bild, TMausTaste::Links, 0, x, y);
    }
    void klicke(int x, int y) {
        druecke(x, y);
        lasseLos(x, y);
    }
    void klicke(const TBildZustand* z) { klicke(z->gibX(), z->gibY()); }

    // --- building documents the way a user does ---------------------------------------------
    // Create command and a press at (x, y); the new state is marked.
    TBildZustand* setze(const std::string& name, int x, int y) {
        engine->erstelleZustand(name);
        klicke(x, y);
        return engine->gibMarkiertenZustand();
    }
    // Marks `von`, begins the create command and presses on `nach` with the answer given.
    void verbinde(const TBildZustand* von, const TBildZustand* nach, const std::string& eingabe,
                  const std::string& ausgabe = "") {
        klicke(von);
        engine->beginneVerbindungErstellen();
        verbindungsAntworten.push_back({eingabe, ausgabe});
        druecke(nach->gibX(), nach->gibY());
    }

    // --- looking at the document -------------------------------------------------------------
    std::vector<TBildZustand*> zustaende() {
        std::vector<TBildZustand*> alle;
        auto& liste = engine->gibZustaende();
        for (liste.zumAnfang(); !liste.istHinterEnde(); liste.vor())
            alle.push_back(liste.gibAktuelles());
        return alle;
    }
    std::vector<TBildPfad*> verbindungen() {
        std::vector<TBildPfad*> alle;
        auto& liste = engine->gibVerbindungenListe();
        for (liste.zumAnfang(); !liste.istHinterEnde(); liste.vor())
            alle.push_back(liste.gibAktuelles());
        return alle;
    }
    TBildPfad* verbindung(const TBildZustand* von, const TBildZustand* nach) {
        for (TBildPfad* p : verbindungen())
            if (p->gibVon() == von && p->gibNach() == nach)
                return p;
        return nullptr;
    }
    std::vector<std::string> namen() {
        std::vector<std::string> alle;
        for (TBildZustand* z : zustaende())
            alle.push_back(z->gibZustand()->gibName());
        return alle;
    }
    QImage bildKopie() { return bild.gibBild().copy(); }
};

// --- pixels -----------------------------------------------------------------------------------
inline bool istSchwarz(const QImage& bild, int x, int y) {
    return (bild.pixel(x, y) & 0xFFFFFFu) == 0u;
}
inline bool istWeiss(const QImage& bild, int x, int y) {
    return (bild.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu;
}

// Whether some pixel in the square of half-width `r` around (x, y) is black.
inline bool schwarzNahe(const QImage& bild, int x, int y, int r = 1) {
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            int px = x + dx, py = y + dy;
            if (px >= 0 && py >= 0 && px < bild.width() && py < bild.height() && istSchwarz(bild, px, py))
                return true;
        }
    return false;
}

// The number of pixels that differ between two pictures of the same size.
inline int zaehleUnterschiede(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFFu) != (b.pixel(x, y) & 0xFFFFFFu))
                ++n;
    return n;
}
