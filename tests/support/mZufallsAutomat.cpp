/*
 * Builds the text of an .ea automaton file from one std::mt19937 seeded with saat. The same seed
 * gives the same bytes with the same standard library. It chooses DEA or EDEA and 2 to 6 distinct
 * state names made of awkward pieces. It then writes the header, a state section with random
 * positions, and connection sections, each with one or more distinct inputs. All draws come from
 * the one generator in a fixed order, so adding or moving a draw changes all later output for
 * every seed.
 */
#include "mZufallsAutomat.h"

#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

// Printable pieces, umlauts and ß in Windows-1252.
const std::vector<std::string> teile = {"\\", "#", "$", "%", "&", "_", "{", "}", "~", "^", "\"", "'", "<", ">",
                                        "|", "\xE4", "\xF6", "\xFC", "\xC4", "\xDF", "a", "b", "q", "1", "$$",
                                        "\\\\", "{}", "\\n", "-", "--", ">>", "&amp;", "%%", "Gr\xFCn"};

// Joins mindestens to hoechstens pieces. With leerzeichen, a blank goes before a piece other than
// the first about one time in five. No piece holds a blank, so the text never starts or ends with
// one and never has two in a row. With mindestens 0 the result can be empty.
std::string zufallsText(std::mt19937& zufall, int mindestens, int hoechstens, bool leerzeichen) {
    std::uniform_int_distribution<int> laenge(mindestens, hoechstens);
    std::uniform_int_distribution<std::size_t> teil(0, teile.size() - 1);
    std::string text;
    const int n = laenge(zufall);
    for (int i = 0; i < n; ++i) {
        if (leerzeichen && i > 0 && zufall() % 5 == 0)
            text += ' ';
        text += teile[teil(zufall)];
    }
    return text;
}

} // namespace

std::string zufallsAutomatDatei(unsigned saat, int breite, int hoehe) {
    std::mt19937 zufall(saat);
    const bool dea = zufall() % 2 == 0;
    // 2 plus 0 to 4, so 2 to 6 states.
    const int anzahl = 2 + int(zufall() % 5);

    std::vector<std::string> namen;
    std::set<std::string> vergeben;
    // A repeated name is thrown away and drawn again, which keeps state names unique.
    while (int(namen.size()) < anzahl) {
        std::string name = zufallsText(zufall, 1, 3, true);
        if (vergeben.insert(name).second)
            namen.push_back(name);
    }

    std::string datei = "[Version]\r\nVersion=2.0\r\n[main]\r\n";
    datei += dea ? "typ=DEA\r\n" : "typ=EDEA\r\n";
    datei += "Startzustand=" + namen[zufall() % namen.size()] + "\r\n";
    if (zufall() % 2 == 0)
        datei += "Fehlerzustand=true\r\n";
    datei += "[Zust\xE4nde]\r\n";
    // Keeps 50 pixels free at each edge. breite and hoehe must be at least 100, or the bounds of
    // the range are reversed.
    std::uniform_int_distribution<int> xWahl(50, breite - 50);
    std::uniform_int_distribution<int> yWahl(50, hoehe - 50);
    for (const std::string& name : namen) {
        // Only an EDEA draws accepting states (the leading 1). In a DEA every state is written
        // with 0.
        const bool akzeptiert = !dea && zufall() % 2 == 0;
        datei += std::string(akzeptiert ? "1," : "0,") + name + "=" + std::to_string(xWahl(zufall)) + "," +
                 std::to_string(yWahl(zufall)) + "\r\n";
    }

    // Connections: every pair at most once, the reverse of an existing one bent apart.
    std::set<std::pair<int, int>> paare;
    std::vector<std::pair<int, int>> reihenfolge;
    // Between anzahl and 2 * anzahl draws are made. Repeated pairs, loops included, are dropped,
    // so fewer connections can result.
    const int verbindungen = anzahl + int(zufall() % (anzahl + 1));
    for (int i = 0; i < verbindungen; ++i) {
        const int von = int(zufall() % namen.size());
        const int nach = int(zufall() % namen.size());
        if (paare.insert({von, nach}).second)
            reihenfolge.push_back({von, nach});
    }
    for (const auto& [von, nach] : reihenfolge) {
        // This is worked out only after every pair is drawn, so both directions of an opposite
        // pair get the leading 1, and a loop never does.
        const bool gegenpaar = von != nach && paare.count({nach, von}) != 0;
        // The byte 0xBA separates the source and target names in the section header.
        datei.append("[").append(gegenpaar ? "1" : "0").append(namen[von]).append("\xBA");
        datei.append(namen[nach]).append("]\r\n");
        const int eintraege = 1 + int(zufall() % 3);
        std::set<std::string> eingaben;
        for (int e = 0; e < eintraege; ++e) {
            std::string eingabe = zufallsText(zufall, 1, 2, false);
            // A repeated input is skipped, not drawn again, so a connection can have fewer entries
            // than eintraege. The first draw is never a repeat, so there is always at least one.
            if (!eingaben.insert(eingabe).second)
                continue;
            // Only a DEA writes an output after the =, and that output can be empty. An EDEA entry
            // always has an empty value.
            const std::string ausgabe = dea ? zufallsText(zufall, 0, 2, false) : std::string();
            datei += eingabe + "=" + ausgabe + "\r\n";
        }
    }
    return datei;
}
