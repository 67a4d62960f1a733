#include "platform/mGanzLesen.h"

#include "platform/mEZantoFehler.h"
#include "platform/mTextHilfen.h"

#include <QFile>

namespace {

// Digits in groups of three, separated by dots: 67.108.864.
std::string mitPunkten(std::int64_t zahl) {
    const std::string ziffern = intZuStr(zahl);
    std::string text;
    for (std::size_t i = 0; i < ziffern.size(); ++i) {
        if (i > 0 && (ziffern.size() - i) % 3 == 0)
            text += '.';
        text += ziffern[i];
    }
    return text;
}

std::string kannNichtGelesenWerden(const std::string& pfad) {
    return formatiereMeldung("Datei %s kann nicht gelesen werden", pfadFuerMeldung(pfad));
}

} // namespace

std::string meldungZuGross(const std::string& pfad, std::int64_t groesse) {
    // In MiB with one decimal, rounded up, so that a file just over the limit never shows as 64,0.
    const std::int64_t zehntel = (groesse * 10 + 1024 * 1024 - 1) / (1024 * 1024);
    const std::string mib = mitPunkten(zehntel / 10) + "," + intZuStr(zehntel % 10);
    return formatiereMeldung(w1252("Die Datei %s ist zu groß: "), pfadFuerMeldung(pfad)) + mitPunkten(groesse) +
           " Bytes (" + mib + " MiB). " +
           w1252("Zanto liest nur Dateien bis 64 MiB (") + mitPunkten(maxLeseGroesse) + " Bytes).";
}

std::string leseDateiGanz(const std::string& pfad) {
    QFile datei(pfadZuQString(pfad));
    if (!datei.open(QIODevice::ReadOnly))
        throw EZantoFehler(kannNichtGelesenWerden(pfad));
    // The size of a regular file is known before reading; a device or pipe says 0 and is read in
    // pieces up to the limit.
    const std::int64_t groesse = datei.size();
    if (groesse > maxLeseGroesse)
        throw EZantoFehler(meldungZuGross(pfad, groesse));
    std::string inhalt;
    if (!datei.isSequential() && groesse > 0) {
        inhalt.resize(std::size_t(groesse));
        std::int64_t gelesen = 0;
        while (gelesen < groesse) {
            const qint64 n = datei.read(inhalt.data() + gelesen, groesse - gelesen);
            if (n < 0)
                throw EZantoFehler(kannNichtGelesenWerden(pfad));
            if (n == 0)
                break; // the file became shorter while it was read
            gelesen += n;
        }
        inhalt.resize(std::size_t(gelesen));
    }
    // Whatever follows the known size (a file that grew, or one that does not know its size).
    char stueck[65536];
    for (;;) {
        const qint64 n = datei.read(stueck, sizeof stueck);
        if (n < 0)
            throw EZantoFehler(kannNichtGelesenWerden(pfad));
        if (n == 0)
            break;
        if (std::int64_t(inhalt.size()) + n > maxLeseGroesse)
            throw EZantoFehler(meldungZuGross(pfad, std::int64_t(inhalt.size()) + n));
        inhalt.append(stueck, std::size_t(n));
    }
    return inhalt;
}
