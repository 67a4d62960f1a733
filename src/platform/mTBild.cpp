#include "platform/mTBild.h"

#include "platform/mEZantoFehler.h"
#include "platform/mGanzSchreiben.h"
#include "platform/mTextHilfen.h"

#include <QImageWriter>

#include <algorithm>
#include <cstring>

namespace {

// 96 dots per inch, in dots per metre.
constexpr int punkteProMeter = 3780;

QImage leeresBild(int breite, int hoehe) {
    QImage bild(std::max(0, breite), std::max(0, hoehe), QImage::Format_RGB32);
    if (!bild.isNull()) {
        bild.setDotsPerMeterX(punkteProMeter);
        bild.setDotsPerMeterY(punkteProMeter);
        bild.fill(Qt::white);
    }
    return bild;
}

} // namespace

TBild::TBild(int breite, int hoehe) : bild(leeresBild(breite, hoehe)), zeichenflaeche(*this) {}

TBild::~TBild() = default;

int TBild::gibBreite() const {
    return bild.width();
}

int TBild::gibHoehe() const {
    return bild.height();
}

void TBild::setzeGroesse(int breite, int hoehe) {
    breite = std::max(0, breite);
    hoehe = std::max(0, hoehe);
    if (breite == bild.width() && hoehe == bild.height())
        return;
    zeichenflaeche.beende();
    QImage neu = leeresBild(breite, hoehe);
    const int zeilen = std::min(hoehe, bild.height());
    const int bytes = std::min(breite, bild.width()) * int(sizeof(QRgb));
    for (int zeile = 0; zeile < zeilen; ++zeile) {
        std::memcpy(neu.scanLine(zeile), bild.constScanLine(zeile), std::size_t(bytes));
    }
    bild = std::move(neu);
    if (beiAenderung && !bild.isNull())
        beiAenderung(bild.rect());
}

const QImage& TBild::gibBild() {
    zeichenflaeche.beende();
    return bild;
}

void TBild::speichereAlsBmp(const std::string& pfad) {
    zeichenflaeche.beende();
    try {
        schreibeDateiGanz(pfad, [this](QIODevice& datei) {
            QImageWriter schreiber(&datei, "bmp");
            return schreiber.write(bild);
        });
    } catch (const EZantoFehler&) {
        throw EZantoFehler(formatiereMeldung("Datei %s kann nicht erstellt werden", pfadFuerMeldung(pfad)));
    }
}
