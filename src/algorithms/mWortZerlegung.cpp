#include "algorithms/mWortZerlegung.h"

std::vector<std::string> zerlegeWort(const std::string& wort) {
    std::vector<std::string> symbole;
    std::size_t anfang = 0;
    while (anfang < wort.size()) {
        const std::size_t blank = wort.find(' ', anfang);
        if (blank == std::string::npos) {
            symbole.push_back(wort.substr(anfang));
            break;
        }
        symbole.push_back(wort.substr(anfang, blank - anfang));
        anfang = blank + 1;
        while (anfang < wort.size() && static_cast<unsigned char>(wort[anfang]) < 33)
            ++anfang;
    }
    return symbole;
}
