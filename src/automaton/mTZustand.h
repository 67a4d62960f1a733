#pragma once

#include <string>

class TAVLSuchBaum;
class TEingabePaar;

// A state of a runnable automaton: name, accepting flag and its transition entries, kept in
// a balanced search tree by input text. The state owns its entries.
class TZustand final {
public:
    explicit TZustand(std::string name);
    virtual ~TZustand();

    TZustand(const TZustand&) = delete;
    TZustand& operator=(const TZustand&) = delete;

    // Drops every transition entry: releases the entries and the tree, and starts a new empty tree.
    virtual void loescheEingaben();
    virtual void SetzeIstAkzeptiert(bool wert);
    virtual void setzeName(std::string neuerName);
    // Output of the entry for this input; empty when there is none.
    virtual std::string gibAusgabe(const std::string& eingabe) const;
    virtual bool istAkzeptiert() const;
    virtual const std::string& gibName() const;
    // Next state of the entry for this input; null when there is none.
    virtual TZustand* gibFolgezustand(const std::string& eingabe) const;

    // Adds a transition entry. The first entry for an input stays in effect; a later one for
    // the same input is not used (and released).
    void FuegeEingabeHinzu(const std::string& eingabe, TZustand* folgezustand, const std::string& ausgabe);

private:
    // The entry for this input, found with a probe; null when there is none.
    const TEingabePaar* findeEintrag(const std::string& eingabe) const;

    bool akzeptiert = false;
    std::string name;
    TAVLSuchBaum* eingaben = nullptr; // made with the first entry
};
