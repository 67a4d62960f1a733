#include "platform/mTZeichenflaeche.h"

#include "platform/mTBild.h"
#include "platform/mTextHilfen.h"

#include <QFontInfo>
#include <QPen>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Boxes and lines larger than these are not drawn: no picture is that big, and the integer
// arithmetic below stays exact within them.
constexpr std::int64_t groessteEllipse = std::int64_t(1) << 15;
constexpr std::int64_t groessteBox = std::int64_t(1) << 24;

// Texts kept per font at most; beyond that the store starts afresh (a session that renames
// states for hours must not grow without bound).
constexpr std::size_t meisteTexte = 100000;

// Points at 96 dots per inch, rounded as the classic toolkit does (MulDiv).
int pixelFuerPunkte(int punkte) {
    return std::max(1, (punkte * 96 + 36) / 72);
}

// A box of pixels; rechts and unten are exclusive.
struct Box {
    std::int64_t links, oben, rechts, unten;
    std::int64_t breite() const { return rechts - links; }
    std::int64_t hoehe() const { return unten - oben; }
    Box um(std::int64_t rand) const { return {links - rand, oben - rand, rechts + rand, unten + rand}; }
    bool leer() const { return breite() <= 0 || hoehe() <= 0; }
};

Box normalisiert(int x1, int y1, int x2, int y2) {
    return {std::min<std::int64_t>(x1, x2), std::min<std::int64_t>(y1, y2), std::max<std::int64_t>(x1, x2),
            std::max<std::int64_t>(y1, y2)};
}

bool beruehrt(const Box& b, const QImage& bild) {
    return !b.leer() && b.rechts > 0 && b.unten > 0 && b.links < bild.width() && b.oben < bild.height();
}

QRect alsRect(const Box& b) {
    return QRect(int(b.links), int(b.oben), int(b.breite()), int(b.hoehe()));
}

// Direct access to the pixels of an RGB32 picture, clipped to it.
class Pixel {
public:
    explicit Pixel(QImage& bild)
        : breite(bild.width()), hoehe(bild.height()), bytesJeZeile(bild.bytesPerLine()) {
        daten = bild.bits();
    }

    // The pixels x1..x2 (both included) of row y.
    void spanne(std::int64_t y, std::int64_t x1, std::int64_t x2, QRgb farbe) const {
        if (y < 0 || y >= hoehe)
            return;
        x1 = std::max<std::int64_t>(x1, 0);
        x2 = std::min<std::int64_t>(x2, breite - 1);
        if (x1 > x2)
            return;
        QRgb* zeile = reinterpret_cast<QRgb*>(daten + y * bytesJeZeile);
        std::fill(zeile + x1, zeile + x2 + 1, farbe);
    }

    void punkt(std::int64_t x, std::int64_t y, QRgb farbe) const {
        if (x < 0 || y < 0 || x >= breite || y >= hoehe)
            return;
        reinterpret_cast<QRgb*>(daten + y * bytesJeZeile)[x] = farbe;
    }

private:
    uchar* daten;
    std::int64_t breite;
    std::int64_t hoehe;
    std::int64_t bytesJeZeile;
};

// The rows of the filled ellipse inscribed in a box: the pixels whose centres lie inside the
// ellipse through the box's outer edges. Symmetric in both axes; exact integer arithmetic on
// doubled coordinates.
class EllipsenZeilen {
public:
    explicit EllipsenZeilen(const Box& b)
        : box(b), a(b.breite()), h(b.hoehe()), summeX(b.links + b.rechts - 1), summeY(b.oben + b.unten - 1) {}

    // The first and last pixel of row y; false when the row is empty.
    bool zeile(std::int64_t y, std::int64_t& links, std::int64_t& rechts) const {
        if (box.leer() || y < box.oben || y >= box.unten)
            return false;
        // With X = 2x - summeX and Y = 2y - summeY the ellipse is X^2 / a^2 + Y^2 / h^2 <= 1.
        const std::int64_t Y = 2 * y - summeY;
        const std::int64_t rest = a * a * (h * h - Y * Y);
        std::int64_t X = std::int64_t(std::sqrt(double(rest)) / double(h));
        while (X > 0 && X * X * h * h > rest)
            --X;
        while ((X + 1) * (X + 1) * h * h <= rest)
            ++X;
        // X has the parity of summeX, that is of a - 1.
        if ((X + a - 1) % 2 != 0)
            --X;
        if (X < 0)
            return false;
        rechts = (X + summeX) / 2;
        links = summeX - rechts;
        return true;
    }

    // The pixels of row y whose four neighbours are all in the ellipse; false when none.
    bool inneres(std::int64_t y, std::int64_t& links, std::int64_t& rechts) const {
        std::int64_t l0, r0, l1, r1, l2, r2;
        if (!zeile(y, l0, r0) || !zeile(y - 1, l1, r1) || !zeile(y + 1, l2, r2))
            return false;
        links = std::max({l0 + 1, l1, l2});
        rechts = std::min({r0 - 1, r1, r2});
        return links <= rechts;
    }

private:
    Box box;
    std::int64_t a, h, summeX, summeY;
};

} // namespace

TZeichenflaeche::TZeichenflaeche(TBild& b) : bild(b) {
    schrift.setBold(true);
    schrift.setPixelSize(pixelFuerPunkte(schriftPunkte));
    schrift.setStyleStrategy(QFont::NoAntialias);
}

TZeichenflaeche::~TZeichenflaeche() = default;

void TZeichenflaeche::setzeStiftFarbe(const QColor& farbe) {
    if (farbe == stiftFarbe)
        return;
    stiftFarbe = farbe;
    if (malerStift == MalerStift::Form)
        malerStift = MalerStift::Unbestimmt;
}

void TZeichenflaeche::setzeStiftBreite(int breite) {
    breite = std::max(1, breite);
    if (breite == stiftBreite)
        return;
    stiftBreite = breite;
    if (malerStift == MalerStift::Form)
        malerStift = MalerStift::Unbestimmt;
}

void TZeichenflaeche::setzePinselFarbe(const QColor& farbe) {
    if (farbe == pinselFarbe)
        return;
    pinselFarbe = farbe;
}

void TZeichenflaeche::setzeSchriftFarbe(const QColor& farbe) {
    if (farbe == schriftFarbe)
        return;
    schriftFarbe = farbe;
    if (malerStift == MalerStift::Schrift)
        malerStift = MalerStift::Unbestimmt;
}

void TZeichenflaeche::setzeSchriftFett(bool fett) {
    if (fett == schrift.bold())
        return;
    schrift.setBold(fett);
    schriftGeaendert();
}

bool TZeichenflaeche::istSchriftFett() const {
    return schrift.bold();
}

void TZeichenflaeche::setzeSchriftGroesse(int punkte) {
    punkte = std::max(1, punkte);
    if (punkte == schriftPunkte)
        return;
    schriftPunkte = punkte;
    schrift.setPixelSize(pixelFuerPunkte(punkte));
    schriftGeaendert();
}

void TZeichenflaeche::schriftGeaendert() {
    metrikSpeicher.reset();
    aktuelleTexte = nullptr;
    aktuelleGlatteTexte = nullptr;
}

TZeichenflaeche::GeformterText& TZeichenflaeche::geformt(const std::string& text, bool glatt) {
    TextSpeicher*& speicher = glatt ? aktuelleGlatteTexte : aktuelleTexte;
    if (!speicher)
        speicher = &texte[schriftSchluessel(glatt)];
    auto gefunden = speicher->find(text);
    if (gefunden != speicher->end())
        return gefunden->second;
    if (speicher->size() >= meisteTexte)
        speicher->clear();
    return speicher->emplace(text, vermesse(ausWindows1252(text))).first->second;
}

TZeichenflaeche::GeformterText& TZeichenflaeche::geformt(const QString& text, bool glatt) {
    QHash<QString, GeformterText>& speicher = zeichenTexte[schriftSchluessel(glatt)];
    auto gefunden = speicher.find(text);
    if (gefunden != speicher.end())
        return *gefunden;
    if (std::size_t(speicher.size()) >= meisteTexte)
        speicher.clear();
    return *speicher.insert(text, vermesse(text));
}

int TZeichenflaeche::schriftSchluessel(bool glatt) const {
    return schrift.pixelSize() * 4 + (schrift.bold() ? 2 : 0) + (glatt ? 1 : 0);
}

TZeichenflaeche::GeformterText TZeichenflaeche::vermesse(const QString& zeichen) {
    GeformterText neu;
    // The width as the font metrics give it: the boxes around labels depend on it to the pixel.
    neu.breite = metrik().horizontalAdvance(zeichen);
    return neu;
}

void TZeichenflaeche::forme(GeformterText& text, const QString& zeichen, bool glatt) {
    QFont form = schrift;
    if (glatt)
        form.setStyleStrategy(QFont::PreferAntialias);
    QTextLayout layout(zeichen, form);
    layout.beginLayout();
    const QTextLine zeile = layout.createLine();
    layout.endLayout();
    text.glyphen = layout.glyphRuns();
    text.grundlinie = zeile.isValid() ? zeile.ascent() : 0;
    text.geformt = true;
}

const QFontMetrics& TZeichenflaeche::metrik() {
    if (!metrikSpeicher)
        metrikSpeicher.emplace(schrift);
    return *metrikSpeicher;
}

QPainter* TZeichenflaeche::maler() {
    if (!painter) {
        QImage& ziel = bild.bild;
        if (ziel.isNull())
            return nullptr;
        auto neu = std::make_unique<QPainter>();
        if (!neu->begin(&ziel))
            return nullptr;
        neu->setRenderHint(QPainter::Antialiasing, false);
        neu->setRenderHint(QPainter::TextAntialiasing, false);
        painter = std::move(neu);
        malerStift = MalerStift::Unbestimmt;
    }
    return painter.get();
}

void TZeichenflaeche::beende() {
    if (painter) {
        painter->end();
        painter.reset();
    }
}

void TZeichenflaeche::waehleStift(QPainter& p, MalerStift art) {
    if (malerStift == art)
        return;
    QPen stift;
    switch (art) {
    case MalerStift::Form:
        stift = QPen(QBrush(stiftFarbe), stiftBreite, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        break;
    case MalerStift::Schrift:
    case MalerStift::Unbestimmt:
        stift = QPen(schriftFarbe);
        break;
    }
    p.setPen(stift);
    malerStift = art;
}

void TZeichenflaeche::geaendert(const QRect& bereich) {
    if (!bild.beiAenderung)
        return;
    const QRect sichtbar = bereich.intersected(bild.bild.rect());
    if (!sichtbar.isEmpty())
        bild.beiAenderung(sichtbar);
}

// A pen of width p draws the outline from p div 2 pixels outside the one-pixel outline to
// (p - 1) div 2 pixels inside it. Shapes are written straight into the picture; an open painter
// works on the same pixels and is not disturbed by that.
void TZeichenflaeche::ellipse(int x1, int y1, int x2, int y2) {
    const Box box = normalisiert(x1, y1, x2, y2);
    if (box.leer())
        return;
    const Box aussen = box.um(stiftBreite / 2);
    const Box innen = box.um(-((stiftBreite - 1) / 2));
    if (aussen.breite() > groessteEllipse || aussen.hoehe() > groessteEllipse)
        return;
    if (ansicht) {
        if (!ausserhalbDerAnsicht(QRectF(alsRect(aussen))))
            schreibeForm(*ansicht, true, int(aussen.links), int(aussen.oben), int(aussen.breite()),
                         int(aussen.hoehe()));
        return;
    }
    if (!beruehrt(aussen, bild.bild))
        return;
    if (mitschrift)
        schreibeForm(*mitschrift, true, int(aussen.links), int(aussen.oben), int(aussen.breite()), int(aussen.hoehe()));
    const Pixel pixel(bild.bild);
    const QRgb stift = stiftFarbe.rgb();
    const QRgb pinsel = pinselFarbe.rgb();
    const EllipsenZeilen rand(aussen);
    const EllipsenZeilen kern(innen);
    const std::int64_t von = std::max<std::int64_t>(aussen.oben, 0);
    const std::int64_t bis = std::min<std::int64_t>(aussen.unten, bild.bild.height());
    for (std::int64_t y = von; y < bis; ++y) {
        std::int64_t links, rechts, innenLinks, innenRechts;
        if (!rand.zeile(y, links, rechts))
            continue;
        if (kern.inneres(y, innenLinks, innenRechts)) {
            pixel.spanne(y, links, innenLinks - 1, stift);
            pixel.spanne(y, innenLinks, innenRechts, pinsel);
            pixel.spanne(y, innenRechts + 1, rechts, stift);
        } else {
            pixel.spanne(y, links, rechts, stift);
        }
    }
    geaendert(alsRect(aussen));
}

void TZeichenflaeche::rechteck(int x1, int y1, int x2, int y2) {
    const Box box = normalisiert(x1, y1, x2, y2);
    if (box.leer())
        return;
    const Box aussen = box.um(stiftBreite / 2);
    const Box inneres = box.um(-((stiftBreite - 1) / 2) - 1);
    if (aussen.breite() > groessteBox || aussen.hoehe() > groessteBox)
        return;
    if (ansicht) {
        if (!ausserhalbDerAnsicht(QRectF(alsRect(aussen))))
            schreibeForm(*ansicht, false, int(aussen.links), int(aussen.oben), int(aussen.breite()),
                         int(aussen.hoehe()));
        return;
    }
    if (!beruehrt(aussen, bild.bild))
        return;
    if (mitschrift)
        schreibeForm(*mitschrift, false, int(aussen.links), int(aussen.oben), int(aussen.breite()), int(aussen.hoehe()));
    const Pixel pixel(bild.bild);
    const QRgb stift = stiftFarbe.rgb();
    const QRgb pinsel = pinselFarbe.rgb();
    const std::int64_t von = std::max<std::int64_t>(aussen.oben, 0);
    const std::int64_t bis = std::min<std::int64_t>(aussen.unten, bild.bild.height());
    for (std::int64_t y = von; y < bis; ++y) {
        if (!inneres.leer() && y >= inneres.oben && y < inneres.unten) {
            pixel.spanne(y, aussen.links, inneres.links - 1, stift);
            pixel.spanne(y, inneres.links, inneres.rechts - 1, pinsel);
            pixel.spanne(y, inneres.rechts, aussen.rechts - 1, stift);
        } else {
            pixel.spanne(y, aussen.links, aussen.rechts - 1, stift);
        }
    }
    geaendert(alsRect(aussen));
}

void TZeichenflaeche::linie(int x1, int y1, int x2, int y2) {
    if (x1 == x2 && y1 == y2)
        return;
    const std::int64_t dx = std::llabs(std::int64_t(x2) - x1);
    const std::int64_t dy = std::llabs(std::int64_t(y2) - y1);
    if (dx > groessteBox || dy > groessteBox)
        return;
    if (ansicht) {
        const QRectF huelle = QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)),
                                     QPointF(std::max(x1, x2) + 1, std::max(y1, y2) + 1))
                                  .adjusted(-stiftBreite, -stiftBreite, stiftBreite, stiftBreite);
        if (ausserhalbDerAnsicht(huelle))
            return;
        ansicht->setPen(QPen(QBrush(stiftFarbe), stiftBreite, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        ansicht->drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
        return;
    }
    QImage& ziel = bild.bild;
    if (ziel.isNull())
        return;

    if (mitschrift) {
        // Pixel (x, y) covers the square from (x, y) to (x + 1, y + 1): the line runs through
        // the centres, and stops at the centre of the last pixel, which it leaves out.
        mitschrift->setPen(QPen(QBrush(stiftFarbe), stiftBreite, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        mitschrift->drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
    }

    if (stiftBreite > 1) {
        const Box huelle = normalisiert(x1, y1, x2, y2).um(stiftBreite);
        if (!beruehrt(huelle, ziel))
            return;
        QPainter* p = maler();
        if (!p)
            return;
        waehleStift(*p, MalerStift::Form);
        p->drawLine(x1, y1, x2, y2);
        geaendert(
            QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
                .adjusted(-stiftBreite, -stiftBreite, stiftBreite, stiftBreite));
        return;
    }

    // One pixel per step along the longer axis, from the first point up to, but without, the
    // last one. Only the steps whose main coordinate lies on the picture are walked, so a line
    // far outside costs nothing.
    const bool xFuehrt = dx >= dy;
    const std::int64_t haupt = xFuehrt ? dx : dy;
    const std::int64_t neben = xFuehrt ? dy : dx;
    const int hauptRichtung = (xFuehrt ? x2 > x1 : y2 > y1) ? 1 : -1;
    const int nebenRichtung = (xFuehrt ? y2 > y1 : x2 > x1) ? 1 : -1;
    const std::int64_t hauptStart = xFuehrt ? x1 : y1;
    const std::int64_t nebenStart = xFuehrt ? y1 : x1;
    const std::int64_t hauptGrenze = xFuehrt ? ziel.width() : ziel.height();

    // Steps i in [von, bis) whose main coordinate hauptStart + i * hauptRichtung is on the picture.
    std::int64_t von = 0;
    std::int64_t bis = haupt;
    if (hauptRichtung > 0) {
        von = std::max(von, -hauptStart);
        bis = std::min(bis, hauptGrenze - hauptStart);
    } else {
        von = std::max(von, hauptStart - (hauptGrenze - 1));
        bis = std::min(bis, hauptStart + 1);
    }
    if (von >= bis)
        return;

    // The error term after `von` steps, as the step-by-step walk would have it.
    const std::int64_t anfang = haupt / 2;
    std::int64_t nebenSchritte = 0;
    if (von * neben > anfang)
        nebenSchritte = (von * neben - anfang + haupt - 1) / haupt;
    std::int64_t fehler = anfang - von * neben + nebenSchritte * haupt;
    std::int64_t h = hauptStart + von * hauptRichtung;
    std::int64_t n = nebenStart + nebenSchritte * nebenRichtung;
    const std::int64_t hErstes = h;
    const std::int64_t nErstes = n;
    std::int64_t hLetztes = h;
    std::int64_t nLetztes = n;

    const Pixel pixel(ziel);
    const QRgb stift = stiftFarbe.rgb();
    for (std::int64_t i = von; i < bis; ++i) {
        if (xFuehrt) {
            pixel.punkt(h, n, stift);
        } else {
            pixel.punkt(n, h, stift);
        }
        hLetztes = h;
        nLetztes = n;
        h += hauptRichtung;
        fehler -= neben;
        if (fehler < 0) {
            n += nebenRichtung;
            fehler += haupt;
        }
    }
    if (bild.beiAenderung) {
        // From the first walked pixel to the last one.
        const QPoint a = xFuehrt ? QPoint(int(hErstes), int(nErstes)) : QPoint(int(nErstes), int(hErstes));
        const QPoint b =
            xFuehrt ? QPoint(int(hLetztes), int(nLetztes)) : QPoint(int(nLetztes), int(hLetztes));
        geaendert(QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                        QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))));
    }
}

void TZeichenflaeche::textAus(int x, int y, const std::string& text) {
    if (text.empty())
        return;
    if (ansicht) {
        textInAnsicht(
            x, y, int(text.size()), [&](bool glatt) -> GeformterText& { return geformt(text, glatt); },
            [&text] { return ausWindows1252(text); });
        return;
    }
    zeichneGeformt(x, y, geformt(text), [&text] { return ausWindows1252(text); });
}

void TZeichenflaeche::textAus(int x, int y, const QString& text) {
    if (text.isEmpty())
        return;
    if (ansicht) {
        textInAnsicht(
            x, y, int(text.size()), [&](bool glatt) -> GeformterText& { return geformt(text, glatt); },
            [&text] { return text; });
        return;
    }
    zeichneGeformt(x, y, geformt(text), [&text] { return text; });
}

template <typename Zeichen>
void TZeichenflaeche::zeichneGeformt(int x, int y, GeformterText& geformterText, Zeichen zeichen) {
    const QFontMetrics& m = metrik();
    const int breite = geformterText.breite;
    const int hoehe = m.height();
    // Text far off the picture is not handed to the painter (its glyphs may reach a little
    // beyond the cell, hence the margin).
    const Box zelle{x, y, std::int64_t(x) + breite, std::int64_t(y) + hoehe};
    if (!beruehrt(zelle.um(hoehe), bild.bild))
        return;
    if (mitschrift) {
        mitschrift->fillRect(QRect(x, y, breite, hoehe), pinselFarbe);
        // The face the pixels were drawn with, by its own name rather than a generic one.
        QFont vektorSchrift = schrift;
        vektorSchrift.setFamily(QFontInfo(schrift).family());
        vektorSchrift.setStyleStrategy(QFont::PreferDefault);
        mitschrift->setFont(vektorSchrift);
        mitschrift->setPen(schriftFarbe);
        mitschrift->drawText(QPointF(x, y + m.ascent()), zeichen());
    }
    QPainter* p = maler();
    if (!p)
        return;
    if (!geformterText.geformt)
        forme(geformterText, zeichen(), false);
    const QRect hintergrund(x, y, breite, hoehe);
    p->fillRect(hintergrund, pinselFarbe);
    waehleStift(*p, MalerStift::Schrift);
    const QPointF ort(x, y + m.ascent() - geformterText.grundlinie);
    for (const QGlyphRun& lauf : geformterText.glyphen)
        p->drawGlyphRun(ort, lauf);
    if (bild.beiAenderung) {
        if (!geformterText.tinte)
            geformterText.tinte = m.boundingRect(zeichen());
        geaendert(hintergrund.united(geformterText.tinte->translated(x, y + m.ascent())));
    }
}

void TZeichenflaeche::schreibeForm(QPainter& p, bool ellipse, int links, int oben, int breite, int hoehe) {
    // The outline's band of pixels, as the pixels have it, is the stroke: its outer edge lies on
    // the box's outer edge.
    const qreal stift = stiftBreite;
    const QRectF mitte(links + stift / 2, oben + stift / 2, breite - stift, hoehe - stift);
    if (mitte.width() <= 0 || mitte.height() <= 0) {
        // A shape no wider than its outline is all outline.
        p.setPen(Qt::NoPen);
        p.setBrush(stiftFarbe);
        const QRectF ganz(links, oben, breite, hoehe);
        if (ellipse)
            p.drawEllipse(ganz);
        else
            p.drawRect(ganz);
        return;
    }
    p.setPen(QPen(QBrush(stiftFarbe), stift, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(pinselFarbe);
    if (ellipse)
        p.drawEllipse(mitte);
    else
        p.drawRect(mitte);
}

void TZeichenflaeche::setzeAnsicht(QPainter* maler, const QRectF& sichtbar) {
    ansicht = maler;
    ansichtsBereich = sichtbar;
}

bool TZeichenflaeche::istUnsichtbar(std::int64_t links, std::int64_t oben, std::int64_t rechts,
                                    std::int64_t unten) const {
    const Box box{links, oben, rechts, unten};
    if (ansicht)
        return box.leer() || ausserhalbDerAnsicht(QRectF(double(links), double(oben), double(box.breite()),
                                                         double(box.hoehe())));
    return !beruehrt(box, bild.bild);
}

std::int64_t TZeichenflaeche::hoechsteTextBreite(std::size_t laenge) {
    // Twice the widest character of the font, for characters that another font stands in for.
    return std::int64_t(laenge) * 2 * metrik().maxWidth();
}

bool TZeichenflaeche::ausserhalbDerAnsicht(const QRectF& box) const {
    return ansichtsBereich.isValid() && !ansichtsBereich.intersects(box);
}

template <typename Form, typename Zeichen>
void TZeichenflaeche::textInAnsicht(int x, int y, int laenge, Form form, Zeichen zeichen) {
    const QFontMetrics& m = metrik();
    const int hoehe = m.height();
    // The glyphs may reach a little beyond the cell.
    const QRectF grob(x - hoehe, y - hoehe, double(hoehe) * 3 + double(laenge) * hoehe, hoehe * 3);
    if (ausserhalbDerAnsicht(grob))
        return;
    const bool glatt = ansicht->testRenderHint(QPainter::TextAntialiasing);
    GeformterText& geformterText = form(glatt);
    const QRectF hintergrund(x, y, geformterText.breite, hoehe);
    if (ausserhalbDerAnsicht(hintergrund.adjusted(-hoehe, -hoehe, hoehe, hoehe)))
        return;
    if (!geformterText.geformt)
        forme(geformterText, zeichen(), glatt);
    ansicht->fillRect(hintergrund, pinselFarbe);
    ansicht->setPen(schriftFarbe);
    const QPointF ort(x, y + m.ascent() - geformterText.grundlinie);
    for (const QGlyphRun& lauf : geformterText.glyphen)
        ansicht->drawGlyphRun(ort, lauf);
}

int TZeichenflaeche::textBreite(const std::string& text) {
    if (text.empty())
        return 0;
    return geformt(text).breite;
}

int TZeichenflaeche::textHoehe(const std::string&) {
    return metrik().height();
}

int TZeichenflaeche::textBreite(const QString& text) {
    if (text.isEmpty())
        return 0;
    return geformt(text).breite;
}

int TZeichenflaeche::textHoehe(const QString&) {
    return metrik().height();
}
