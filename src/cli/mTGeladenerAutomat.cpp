#include "cli/mTGeladenerAutomat.h"

#include "cli/mEKommandozeilenFehler.h"
#include "diagram/mAutomatenTabellen.h"
#include "diagram/mTZantoEngine.h"
#include "platform/mEZantoFehler.h"
#include "platform/mTextHilfen.h"

TGeladenerAutomat::TGeladenerAutomat(const std::string& datei, TMeldungen* meldungen)
    : datei(datei), merker(meldungen), dateiAutomat(&merker) {}

std::string TGeladenerAutomat::versucheZuLaden() {
    try {
        if (!dateiAutomat.lade(datei)) {
            if (!dateiExistiert(datei))
                return "Die Datei „" + datei + "“ existiert nicht.";
            std::string grund = "Die Datei „" + datei + "“ ist keine lesbare Automatendatei.";
            // A refused JFLAP file: the reason, on the same line, after the warning's first line.
            const std::string warnung = nachUtf8(merker.letzteWarnung);
            const std::size_t zeilenende = warnung.find("\r\n");
            if (TZantoEngine::istJflapDatei(datei) && zeilenende != std::string::npos)
                grund += " " + warnung.substr(zeilenende + 2);
            return grund;
        }
    } catch (const EZantoFehler& e) {
        return "Die Datei „" + datei + "“ kann nicht gelesen werden: " + nachUtf8(e.what());
    }
    tabelle = ::gibTabelle(dateiAutomat.gibEngine());
    return {};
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
