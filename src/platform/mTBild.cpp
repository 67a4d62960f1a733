#include "platform/mTBild.h"
// STUB: being written.
TBild::TBild(int b, int h) : bild(b, h, QImage::Format_RGB32), zeichenflaeche(*this) { bild.fill(Qt::white); }
TBild::~TBild() = default;
int TBild::gibBreite() const { return bild.width(); }
int TBild::gibHoehe() const { return bild.height(); }
void TBild::setzeGroesse(int b, int h) { zeichenflaeche.beende(); bild = bild.copy(0, 0, b, h); }
const QImage& TBild::gibBild() { zeichenflaeche.beende(); return bild; }
void TBild::speichereAlsBmp(const std::string&) {}
