#include "platform/mTZeichenflaeche.h"
#include "platform/mTBild.h"
// STUB: being written.
TZeichenflaeche::TZeichenflaeche(TBild& b) : bild(b) {}
TZeichenflaeche::~TZeichenflaeche() = default;
void TZeichenflaeche::setzeStiftFarbe(const QColor& f) { stiftFarbe = f; }
void TZeichenflaeche::setzeStiftBreite(int b) { stiftBreite = b; }
void TZeichenflaeche::setzePinselFarbe(const QColor& f) { pinselFarbe = f; }
void TZeichenflaeche::setzeSchriftFarbe(const QColor& f) { schriftFarbe = f; }
void TZeichenflaeche::setzeSchriftFett(bool f) { schrift.setBold(f); }
bool TZeichenflaeche::istSchriftFett() const { return schrift.bold(); }
void TZeichenflaeche::setzeSchriftGroesse(int p) { schrift.setPointSize(p); }
int TZeichenflaeche::gibSchriftGroesse() const { return schrift.pointSize(); }
void TZeichenflaeche::ellipse(int, int, int, int) {}
void TZeichenflaeche::rechteck(int, int, int, int) {}
void TZeichenflaeche::linie(int, int, int, int) {}
void TZeichenflaeche::textAus(int, int, const std::string&) {}
int TZeichenflaeche::textBreite(const std::string&) { return 0; }
int TZeichenflaeche::textHoehe(const std::string&) { return 0; }
void TZeichenflaeche::beende() { painter.reset(); }
QPainter& TZeichenflaeche::maler() { return *painter; }
void TZeichenflaeche::geaendert(const QRect&) {}
