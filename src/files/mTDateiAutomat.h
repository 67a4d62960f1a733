#pragma once

#include <memory>
#include <string>

class TBild;
class TMeldungen;
class TOptionenSpeicher;
class TZantoEngine;

// An automaton read from an .ea file without a window: an engine on a picture of its own that
// no one shows, reading exactly as an automaton window does. Whatever the engine reports goes
// to the given message boxes.
class TDateiAutomat {
public:
    explicit TDateiAutomat(TMeldungen* meldungen);
    ~TDateiAutomat();

    TDateiAutomat(const TDateiAutomat&) = delete;
    TDateiAutomat& operator=(const TDateiAutomat&) = delete;

    // The engine's `lade`: false for a file that is missing (after the engine's warning) or not
    // an automaton; throws EZantoFehler when the file cannot be read or holds a bad number.
    bool lade(const std::string& datei);
    // Makes the picture large enough for every state (at least the size of a new window's
    // picture), puts the error state into its lower right corner, as a new window does, and
    // draws the whole diagram.
    void passeBildAn();
    TZantoEngine& gibEngine() { return *engine; }

private:
    std::unique_ptr<TBild> bild;
    std::unique_ptr<TOptionenSpeicher> optionen;
    std::unique_ptr<TZantoEngine> engine;
};
