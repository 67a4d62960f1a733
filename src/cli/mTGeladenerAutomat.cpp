/*
 * Loads one automaton for the command-line tool: from a file through TDateiAutomat, or, for a
 * language argument, built straight into a table. The inner TWarnungMerker sits between the engine
 * and the caller's messages. It keeps the last warning and, while `liest` is set, puts the file's
 * name in front of messages. lade or versucheZuLaden must run before the table, the run check or
 * gibDateiAutomat give anything useful.
 */
#include "cli/mTGeladenerAutomat.h"

#include "cli/mEKommandozeilenFehler.h"
#include "cli/mSprachArgumente.h"
#include "diagram/mAutomatenTabellen.h"
#include "diagram/mTZantoEngine.h"
#include "platform/mEZantoFehler.h"
#include "platform/mTextHilfen.h"

TGeladenerAutomat::TWarnungMerker::TWarnungMerker(TMeldungen* weiter, const std::string& datei)
    : weiter(weiter), name(pfadFuerMeldung(datei)) {}

std::string TGeladenerAutomat::TWarnungMerker::mitDatei(const std::string& text) const {
    // Outside reading, or when the text already contains the name, the message passes unchanged,
    // so the name is never shown twice.
    if (!liest || text.find(name) != std::string::npos)
        return text;
    return "\x84" + name + "\x93: " + text;
}

TGeladenerAutomat::TGeladenerAutomat(const std::string& datei, TMeldungen* meldungen)
    : datei(datei), merker(meldungen, datei), dateiAutomat(&merker) {}

std::string TGeladenerAutomat::versucheZuLaden() {
    if (istSprachArgument(datei)) {
        std::string grund = versucheSprachAutomat(datei, true, tabelle);
        // The table is built but the engine does not hold it yet; gibDateiAutomat hands it over on
        // its first call only.
        engineFehlt = grund.empty();
        return grund;
    }
    // Asked before the window's reading, whose warning would not say which file is missing.
    if (!dateiExistiert(datei))
        return "Die Datei „" + datei + "“ existiert nicht.";
    try {
        // The flag is set only around the engine's reading and is reset on both ways out, so later
        // messages get no prefix.
        merker.liest = true;
        const bool gelesen = dateiAutomat.lade(datei);
        merker.liest = false;
        if (!gelesen) {
            std::string grund = "Die Datei „" + datei + "“ ist keine lesbare Automatendatei.";
            // A refused JFLAP file: the reason, on the same line, after the warning's first line.
            const std::string warnung = nachUtf8(merker.letzteWarnung);
            // Example: a last warning "X\r\nY" makes the reason end in " Y". Without a CR LF, or
            // for a file that is not JFLAP, the reason stands alone.
            const std::size_t zeilenende = warnung.find("\r\n");
            if (TZantoEngine::istJflapDatei(datei) && zeilenende != std::string::npos) {
                grund += ' ';
                grund.append(warnung, zeilenende + 2);
            }
            return grund;
        }
    } catch (const EZantoFehler& e) {
        merker.liest = false;
        return "Die Datei „" + datei + "“ kann nicht gelesen werden: " + nachUtf8(e.what());
    }
    tabelle = ::gibTabelle(dateiAutomat.gibEngine());
    return {};
}

TDateiAutomat& TGeladenerAutomat::gibDateiAutomat() {
    if (engineFehlt) {
        dateiAutomat.gibEngine().uebernimmTabelle(tabelle);
        engineFehlt = false;
    }
    return dateiAutomat;
}

void TGeladenerAutomat::lade() {
    const std::string grund = versucheZuLaden();
    if (!grund.empty())
        throw EKommandozeilenFehler(grund);
}

std::string TGeladenerAutomat::gibLaufHindernis() const {
    if (tabelle.istLauffaehig())
        return {};
    return "„" + datei + "“: " + nachUtf8(w1252("Sie müssen zuerst den Startzustand festlegen."));
}

void TGeladenerAutomat::pruefeLauffaehig() const {
    const std::string grund = gibLaufHindernis();
    if (!grund.empty())
        throw EKommandozeilenFehler(grund);
}
