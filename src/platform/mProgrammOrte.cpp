/*
 * Decides where the program finds its Pascal units and its config.ini. The one-argument
 * gibKonfigurationsDatei probes the program folder with a real temporary file. It asks the desktop
 * for the user's configuration folder only when that probe fails, then hands both to the
 * three-argument form. That form may create the user folder and seed it with a copy of the program
 * folder's file, using leseDateiGanz and schreibeDateiGanz.
 */
#include "platform/mProgrammOrte.h"

#include "platform/mEZantoFehler.h"
#include "platform/mGanzLesen.h"
#include "platform/mGanzSchreiben.h"
#include "platform/mTextHilfen.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

// Appended directly to both folders, so every caller must pass folders that already end in a
// separator.
const std::string konfigurationsName = "config.ini";

} // namespace

std::string gibPascalUnitVerzeichnis(const std::string& programmverzeichnis) {
    const std::string installiert = programmverzeichnis + "../share/zanto/";
    // The program folder wins whenever mTDEA.pas lies beside it, even when the installed folder
    // has it too; only this one unit is checked.
    if (!dateiExistiert(programmverzeichnis + "mTDEA.pas") && dateiExistiert(installiert + "mTDEA.pas"))
        return installiert;
    return programmverzeichnis;
}

bool istVerzeichnisBeschreibbar(const std::string& verzeichnis) {
    if (!QDir(pfadZuQString(verzeichnis)).exists())
        return false;
    // Qt replaces XXXXXX with a unique name so concurrent probes do not collide, and the file is
    // removed again when `probe` is destroyed.
    QTemporaryFile probe(pfadZuQString(verzeichnis) + QStringLiteral("zanto-probe-XXXXXX"));
    return probe.open();
}

std::string gibKonfigurationsDatei(const std::string& programmverzeichnis, const std::string& benutzerverzeichnis,
                                   bool programmverzeichnisBeschreibbar) {
    const std::string beimProgramm = programmverzeichnis + konfigurationsName;
    // With no user folder (the desktop gave none), the program folder is named even though it
    // could not be written.
    if (programmverzeichnisBeschreibbar || benutzerverzeichnis.empty())
        return beimProgramm;
    const std::string beimBenutzer = benutzerverzeichnis + konfigurationsName;
    // A user copy that already exists is kept and never replaced by the template again.
    if (dateiExistiert(beimBenutzer))
        return beimBenutzer;
    if (!QDir().mkpath(pfadZuQString(benutzerverzeichnis)))
        return beimProgramm;
    // Without a template the user path is named although the file does not exist yet.
    if (!dateiExistiert(beimProgramm))
        return beimBenutzer;
    try {
        // A template that cannot be read, or is too large to be, stays where it is; reading the
        // options then says why.
        schreibeDateiGanz(beimBenutzer, leseDateiGanz(beimProgramm));
    } catch (const EZantoFehler&) {
        return beimProgramm;
    }
    return beimBenutzer;
}

std::string gibKonfigurationsDatei(const std::string& programmverzeichnis) {
    const bool beschreibbar = istVerzeichnisBeschreibbar(programmverzeichnis);
    std::string benutzerverzeichnis;
    if (!beschreibbar) {
        benutzerverzeichnis =
            qStringZuPfad(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
        // The desktop location comes without a trailing separator; "a/b" becomes "a/b/" so the
        // name can be appended.
        if (!benutzerverzeichnis.empty() && benutzerverzeichnis.back() != '/')
            benutzerverzeichnis += '/';
    }
    return gibKonfigurationsDatei(programmverzeichnis, benutzerverzeichnis, beschreibbar);
}
