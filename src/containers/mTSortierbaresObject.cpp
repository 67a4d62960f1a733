#include "containers/mTSortierbaresObject.h"

bool TSortierbaresObject::istGleich(const TSortierbaresObject* anderes) const {
    return !istGroesserAls(anderes) && !anderes->istGroesserAls(this);
}

bool TSortierbaresObject::istKleinerAls(const TSortierbaresObject* anderes) const {
    return anderes->istGroesserAls(this);
}

bool istSchluesselGroesser(const std::string& a, const std::string& b) {
    // std::string compares chars through char_traits<char>::lt, which compares as unsigned char.
    return a.compare(b) > 0;
}
