#pragma once

#include "containers/mTSortierbaresObject.h"

#include <string>

class TZustand;

// One transition of a state: the input, the output it produces and the next state.
// Entries sort by their input text. The entry never owns its next state.
class TEingabePaar : public TSortierbaresObject {
public:
    TEingabePaar(std::string eingabe, TZustand* folgezustand, std::string ausgabe);
    ~TEingabePaar() override = default;

    bool istGroesserAls(const TSortierbaresObject* anderes) const override;
    std::string gibSchluessel() const override;

    virtual const std::string& gibAusgabe() const;
    virtual TZustand* gibFolgezustand() const;

private:
    std::string ausgabe;
    std::string eingabe;
    TZustand* folgezustand;
};
