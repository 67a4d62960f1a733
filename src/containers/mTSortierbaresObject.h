#pragma once

#include <string>

// Base of every object that knows how it sorts against others of its kind.
// The trees of this folder keep such objects by their key.
class TSortierbaresObject {
public:
    virtual ~TSortierbaresObject() = default;

    // True when this object sorts strictly after the other one.
    virtual bool istGroesserAls(const TSortierbaresObject* anderes) const = 0;
    // The object's sort key.
    virtual std::string gibSchluessel() const = 0;

    // Neither object sorts after the other; this side is asked first.
    bool istGleich(const TSortierbaresObject* anderes) const;
    // The other object sorts strictly after this one.
    bool istKleinerAls(const TSortierbaresObject* anderes) const;
};

// Compares two keys byte by byte as unsigned values; a proper prefix sorts first.
bool istSchluesselGroesser(const std::string& a, const std::string& b);
