#include "ui/mBilder.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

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

void malePfeilspitze(QPainter& maler, QPointF spitze, QPointF richtung, qreal laenge) {
    const QPointF quer(-richtung.y(), richtung.x());
    const QPointF basis = spitze - richtung * laenge;
    maler.drawPolygon(QPolygonF({spitze, basis + quer * laenge * 0.5, basis - quer * laenge * 0.5}));
}

// A transition as an arc from the top of one state to the top of the next, with its
// arrow head ending on the second circle.
void maleUebergang(QPainter& maler, QPointF von, QPointF nach, qreal radius, qreal hoehe, qreal linie,
                   qreal spitze) {
    const QColor tinte(0x20, 0x20, 0x20);
    const QPointF anfang = von + QPointF(radius * 0.34, -radius * 0.94);
    const QPointF ende = nach + QPointF(-radius * 0.34, -radius * 0.94);
    const QPointF kontrolle((von.x() + nach.x()) / 2, anfang.y() - hoehe);
    QPointF richtung = ende - kontrolle;
    richtung /= std::sqrt(QPointF::dotProduct(richtung, richtung));
    QPainterPath bogen;
    bogen.moveTo(anfang);
    bogen.quadTo(kontrolle, ende - richtung * spitze * 0.8);
    maler.setPen(QPen(tinte, linie, Qt::SolidLine, Qt::FlatCap));
    maler.setBrush(Qt::NoBrush);
    maler.drawPath(bogen);
    maler.setPen(Qt::NoPen);
    maler.setBrush(tinte);
    malePfeilspitze(maler, ende, richtung, spitze);
}

// 32 pixels and more: a pale tile with two states joined by a transition, the right one accepting
// (inner circle). At 16 pixels the tile and the inner circle give way to thicker lines.
void maleProgramm(QPainter& maler, int groesse) {
    const QColor tinte(0x20, 0x20, 0x20);
    const QColor akzeptiert(0xff, 0xe0, 0x70);
    if (groesse < 24) {
        skaliereAuf16(maler, groesse);
        const QPointF links(3.8, 11.8), rechts(12.2, 11.8);
        const qreal radius = 3.2;
        maleUebergang(maler, links, rechts, radius, 4.5, 1.3, 3.6);
        maler.setPen(QPen(tinte, 1.3));
        maler.setBrush(Qt::white);
        maler.drawEllipse(links, radius, radius);
        maler.setBrush(akzeptiert);
        maler.drawEllipse(rechts, radius, radius);
        return;
    }
    maler.scale(groesse / 32.0, groesse / 32.0);
    maler.setPen(stift(umriss, 1.0));
    maler.setBrush(QColor(0xe3, 0xee, 0xf9));
    maler.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 5, 5);
    const QPointF links(8.5, 22), rechts(23.5, 22);
    const qreal radius = 5.5;
    maleUebergang(maler, links, rechts, radius, 8, 1.6, 5);
    maler.setPen(QPen(tinte, 1.6));
    maler.setBrush(Qt::white);
    maler.drawEllipse(links, radius, radius);
    maler.setBrush(akzeptiert);
    maler.drawEllipse(rechts, radius, radius);
    maler.setPen(QPen(tinte, 1.2));
    maler.setBrush(Qt::NoBrush);
    maler.drawEllipse(rechts, radius - 2.4, radius - 2.4);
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
QIcon programmSymbol() {
    return baueSymbol(maleProgramm);
}
QIcon symbolOk() {
    return baueSymbol(maleOk);
}
QIcon symbolAbbrechen() {
    return baueSymbol(maleAbbrechen);
}
