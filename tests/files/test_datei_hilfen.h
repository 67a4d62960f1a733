#pragma once

// Shared pieces of the .ea file tests: an engine on its own picture with recording message
// boxes and a temporary folder, ways to build a document without the pointer, and a text that
// describes a whole document so that two documents can be compared in one check.

#include "diagram/mTZantoEngine.h"
#include "diagram/mThilfstypen.h"
#include "platform/mTOptionenSpeicher.h"
#include "mTMeldungenRecorder.h"
#include "platform/mTBild.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

class TBildPfad;
class TBildZustand;

namespace eadatei {

// One engine with everything it needs. Several may exist side by side (a document is saved by
// one and read by another).
struct TDokument {
    explicit TDokument(int breite = 400, int hoehe = 300);

    // A drawn state appended to the document, as reading a file creates it.
    TBildZustand* zustand(const std::string& name, int x, int y, bool akzeptiert = false);
    // A connection appended to the document with its entries in order.
    TBildPfad* verbindung(TBildZustand* von, TBildZustand* nach, const TStringArray& eintraege,
                          int versatz = 0);
    // Marks the state with a click and makes it the start state.
    void alsStart(TBildZustand* zustand);

    TBild bild;
    TOptionenSpeicher optionen{0, false, true};
    TMeldungenRecorder meldungen;
    TZantoEngine engine;
};

// Kind, every drawn state in list order (acceptance, name, centre, start), the error state's
// centre, and every connection (versatz, the list positions of its ends, its entries).
std::string beschreibe(TZantoEngine& engine);

std::string liesDatei(const std::string& pfad);
void schreibeDatei(const std::string& pfad, const std::string& bytes);
// A file of tests/files/data.
std::string testDatenPfad(const std::string& name);

// A fixture with a temporary folder.
class EaDatei : public ::testing::Test {
protected:
    std::string pfad(const std::string& name) const;
    QTemporaryDir ordner;
};

} // namespace eadatei
