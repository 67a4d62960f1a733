#include "ui/mBilder.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const QColor umriss(0x1f, 0x3f, 0x66);
const QColor titelLeiste(0x3a, 0x6e, 0xa5);

// Draws a picture on a square of the given size. Pictures with no size-specific detail draw in
// a 16-unit coordinate system and let the painter scale; lines at half units are then crisp at
// 16 and 32 pixels.
using Maler = void (*)(QPainter& maler, int groesse);

QIcon baueSymbol(Maler malen) {
    QIcon symbol;
    for (int groesse : {16, 24, 32, 48}) {
        QPixmap bild(groesse, groesse);
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        malen(maler, groesse);
        maler.end();
        symbol.addPixmap(bild);
    }
    return symbol;
}

void skaliereAuf16(QPainter& maler, int groesse) {
    maler.scale(groesse / 16.0, groesse / 16.0);
}

QPen stift(const QColor& farbe, qreal breite = 1.0) {
    QPen p(farbe, breite);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

// A small window: white client area, a blue title bar two units high.
void zeichneFenster(QPainter& maler, const QRectF& r) {
    maler.setPen(Qt::NoPen);
    maler.setBrush(Qt::white);
    maler.drawRect(r);
    maler.setBrush(titelLeiste);
    maler.drawRect(QRectF(r.left(), r.top(), r.width(), 2.5));
    maler.setPen(stift(umriss));
    maler.setBrush(Qt::NoBrush);
    maler.drawRect(r);
}

void maleNeu(QPainter& maler, int groesse) {
    skaliereAuf16(maler, groesse);
    QPolygonF blatt({{2.5, 0.5}, {9.5, 0.5}, {13.5, 4.5}, {13.5, 15.5}, {2.5, 15.5}});
    maler.setPen(stift(QColor(0x40, 0x40, 0x40)));
    maler.setBrush(Qt::white);
    maler.drawPolygon(blatt);
    maler.setBrush(QColor(0xd0, 0xd0, 0xd0));
    maler.drawPolygon(QPolygonF({{9.5, 0.5}, {9.5, 4.5}, {13.5, 4.5}}));
    maler.setPen(stift(QColor(0x8c, 0xa8, 0xc8)));
    for (qreal y : {7.5, 9.5, 11.5, 13.5})
        maler.drawLine(QPointF(4.5, y), QPointF(11.5, y));
}

void maleOeffnen(QPainter& maler, int groesse) {
    skaliereAuf16(maler, groesse);
    const QColor kante(0x8a, 0x64, 0x14);
    maler.setPen(stift(kante));
    maler.setBrush(QColor(0xe0, 0xa8, 0x38));
    maler.drawPolygon(
        QPolygonF({{0.5, 2.5}, {5.5, 2.5}, {7.0, 4.5}, {13.5, 4.5}, {13.5, 14.5}, {0.5, 14.5}}));
    maler.setBrush(QColor(0xf8, 0xd7, 0x75));
    maler.drawPolygon(QPolygonF({{0.5, 14.5}, {3.5, 7.5}, {15.5, 7.5}, {12.5, 14.5}}));
}

void maleSpeichern(QPainter& maler, int groesse) {
    skaliereAuf16(maler, groesse);
    maler.setPen(stift(umriss));
    maler.setBrush(titelLeiste);
    maler.drawPolygon(QPolygonF({{0.5, 0.5}, {13.5, 0.5}, {15.5, 2.5}, {15.5, 15.5}, {0.5, 15.5}}));
    // The shutter with its slot.
    maler.setBrush(QColor(0xd8, 0xd8, 0xd8));
    maler.drawRect(QRectF(3.5, 0.5, 8, 5));
    maler.setPen(Qt::NoPen);
    maler.setBrush(umriss);
    maler.drawRect(QRectF(8.5, 1.5, 2, 3));
    // The label.
    maler.setPen(stift(umriss));
    maler.setBrush(Qt::white);
    maler.drawRect(QRectF(2.5, 8.5, 11, 7));
    maler.setPen(stift(QColor(0x8c, 0xa8, 0xc8)));
    maler.drawLine(QPointF(4.5, 10.5), QPointF(11.5, 10.5));
    maler.drawLine(QPointF(4.5, 12.5), QPointF(11.5, 12.5));
}

void maleUeberlappend(QPainter& maler, int groesse) {
    skaliereAuf16(maler, groesse);
    zeichneFenster(maler, QRectF(0.5, 0.5, 9, 8));
    zeichneFenster(maler, QRectF(3.5, 3.5, 9, 8));
    zeichneFenster(maler, QRectF(6.5, 6.5, 9, 8));
}

// Tiled horizontally: wide windows, one above the other.
void maleHorizontal(QPainter& maler, int groesse) {
    skaliereAuf16(maler, groesse);
    zeichneFenster(maler, QRectF(0.5, 0.5, 15, 7));
    zeichneFenster(maler, QRectF(0.5, 8.5, 15, 7));
}

// Tiled vertically: tall windows, side by side.
void maleVertikal(QPainter& maler, int groesse) {
    skaliereAuf16(maler, groesse);
    zeichneFenster(maler, QRectF(0.5, 0.5, 7, 15));
    zeichneFenster(maler, QRectF(8.5, 0.5, 7, 15));
}

// A bent arrow: from the lower right up and over to the left, the head pointing left; mirrored
// for redo.
void maleBogenpfeil(QPainter& maler, int groesse, bool gespiegelt) {
    skaliereAuf16(maler, groesse);
    if (gespiegelt) {
        maler.translate(16, 0);
        maler.scale(-1, 1);
    }
    const QColor farbe(0x2a, 0x5d, 0x9a);
    QPainterPath bogen;
    bogen.moveTo(13.5, 13.5);
    bogen.cubicTo(14.5, 7.0, 11.0, 4.5, 5.5, 5.5);
    QPen p(farbe, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    maler.setPen(p);
    maler.setBrush(Qt::NoBrush);
    maler.drawPath(bogen);
    maler.setPen(Qt::NoPen);
    maler.setBrush(farbe);
    maler.drawPolygon(QPolygonF({{1.0, 5.8}, {6.5, 1.0}, {6.5, 10.6}}));
}

void maleRueckgaengig(QPainter& maler, int groesse) {
    maleBogenpfeil(maler, groesse, false);
}

void maleWiederherstellen(QPainter& maler, int groesse) {
    maleBogenpfeil(maler, groesse, true);
}

void maleOk(QPainter& maler, int groesse) {
    skaliereAuf16(maler, groesse);
    QPen p(QColor(0x2e, 0x8b, 0x2e), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    maler.setPen(p);
    maler.drawPolyline(QPolygonF({{3, 8.5}, {6.5, 12}, {13, 4}}));
}

void maleAbbrechen(QPainter& maler, int groesse) {
    skaliereAuf16(maler, groesse);
    QPen p(QColor(0xc6, 0x28, 0x28), 2.4, Qt::SolidLine, Qt::RoundCap);
    maler.setPen(p);
    maler.drawLine(QPointF(4, 4), QPointF(12, 12));
    maler.drawLine(QPointF(12, 4), QPointF(4, 12));
}

} // namespace

QIcon symbolNeu() {
    return baueSymbol(maleNeu);
}
QIcon symbolOeffnen() {
    return baueSymbol(maleOeffnen);
}
QIcon symbolSpeichern() {
    return baueSymbol(maleSpeichern);
}
QIcon symbolUeberlappend() {
    return baueSymbol(maleUeberlappend);
}
QIcon symbolHorizontal() {
    return baueSymbol(maleHorizontal);
}
QIcon symbolVertikal() {
    return baueSymbol(maleVertikal);
}
QIcon symbolRueckgaengig() {
    return QIcon::fromTheme(QStringLiteral("edit-undo"), baueSymbol(maleRueckgaengig));
}
QIcon symbolWiederherstellen() {
    return QIcon::fromTheme(QStringLiteral("edit-redo"), baueSymbol(maleWiederherstellen));
}
// The resources are compiled into the static UI library; its users need not know to load them.
static void ladeRessourcen() {
    Q_INIT_RESOURCE(zanto);
}

// The program's icon as installed for the desktop, drawn for each size from 16 to 256 pixels.
QIcon programmSymbol() {
    static const bool geladen = (ladeRessourcen(), true);
    Q_UNUSED(geladen);
    QIcon symbol;
    for (int groesse : {16, 22, 24, 32, 48, 64, 128, 256})
        symbol.addFile(QStringLiteral(":/icons/%1/org.example.zanto.png").arg(groesse), QSize(groesse, groesse));
    return symbol;
}
QIcon symbolOk() {
    return baueSymbol(maleOk);
}
QIcon symbolAbbrechen() {
    return baueSymbol(maleAbbrechen);
}
