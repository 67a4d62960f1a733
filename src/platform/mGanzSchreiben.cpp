#include "platform/mGanzSchreiben.h"

#include "platform/mEZantoFehler.h"
#include "platform/mTextHilfen.h"

#include <QSaveFile>

void schreibeDateiGanz(const std::string& pfad, std::string_view inhalt) {
    schreibeDateiGanz(pfad, [inhalt](QIODevice& datei) {
        return datei.write(inhalt.data(), qint64(inhalt.size())) == qint64(inhalt.size());
    });
}

void schreibeDateiGanz(const std::string& pfad, const std::function<bool(QIODevice&)>& schreibe) {
    if (pfad.empty())
        throw EZantoFehler(formatiereMeldung("Datei %s kann nicht erstellt werden", pfadFuerMeldung(pfad)));
    QSaveFile datei(pfadZuQString(pfad));
    if (!datei.open(QIODevice::WriteOnly))
        throw EZantoFehler(formatiereMeldung("Datei %s kann nicht erstellt werden", pfadFuerMeldung(pfad)));
    // The buffer is flushed and checked before the commit: commit() flushes too, but a short
    // write there (a full disk, a size limit) would go unnoticed and the cut-off file would
    // replace the old one.
    const bool geschrieben = schreibe(datei) && datei.flush() && datei.error() == QFileDevice::NoError;
    if (!geschrieben || !datei.commit()) {
        datei.cancelWriting();
        throw EZantoFehler(formatiereMeldung("nach %s kann nicht geschrieben werden", pfadFuerMeldung(pfad)));
    }
}
