#include "cli/mTGeladenerAutomat.h"

#include "cli/mEKommandozeilenFehler.h"
#include "diagram/mAutomatenTabellen.h"
#include "platform/mEZantoFehler.h"
#include "platform/mTextHilfen.h"

TGeladenerAutomat::TGeladenerAutomat(const std::string& datei, TMeldungen* meldungen)
    : datei(datei), dateiAutomat(meldungen) {}

std::string TGeladenerAutomat::versucheZuLaden() {
    try {
        if (!dateiAutomat.lade(datei)) {
            if (!dateiExistiert(datei))
                return "Die Datei „" + datei + "“ existiert nicht.";
            return "Die Datei „" + datei + "“ ist keine lesbare Automatendatei.";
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
