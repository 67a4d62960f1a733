#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QRect>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

class TBild;

// The canvas of a `TBild`: pen colour and width, brush colour, font colour, bold and size,
// and the drawing primitives the diagram needs. Antialiasing is off, for shapes and for text,
// so that drawing an object again in white erases it pixel for pixel.
//
// Coordinates follow the classic toolkit: a bounding box (x1, y1)-(x2, y2) covers the pixels
// x1..x2-1 and y1..y2-1 (a box given the wrong way round is turned the right way first); a line
// from (x1, y1) to (x2, y2) leaves out its last pixel.
//
// Font sizes are points at 96 dots per inch, so the default 10-point face is 13 pixels high
// (its cell, ascent plus descent, is a little more).
//
// Ellipses, rectangles and thin lines are written straight into the picture's pixels, which
// keeps the boxes exact. Text (and lines wider than one pixel) goes through a QPainter, which
// stays open across primitives and is closed only when somebody reads the image
// (TBild::gibBild), resizes it or saves it.
//
// A second painter on any paint device (an SVG being written, say) may be set as the
// transcript: every primitive is then also drawn on it as a shape or as text, in the same order
// and colours, so that it shows what the pixels show.
//
// Texts are shaped once per text and font: their width and glyphs are kept, so that measuring
// and drawing a label again costs no shaping. The glyphs are drawn as the painter would draw
// the text itself, pixel for pixel.
class TZeichenflaeche {
public:
    explicit TZeichenflaeche(TBild& bild);
    ~TZeichenflaeche();

    TZeichenflaeche(const TZeichenflaeche&) = delete;
    TZeichenflaeche& operator=(const TZeichenflaeche&) = delete;

    void setzeStiftFarbe(const QColor& farbe);
    QColor gibStiftFarbe() const { return stiftFarbe; }
    // Widths below 1 draw as 1.
    void setzeStiftBreite(int breite);
    int gibStiftBreite() const { return stiftBreite; }
    void setzePinselFarbe(const QColor& farbe);
    QColor gibPinselFarbe() const { return pinselFarbe; }
    void setzeSchriftFarbe(const QColor& farbe);
    QColor gibSchriftFarbe() const { return schriftFarbe; }
    void setzeSchriftFett(bool fett);
    bool istSchriftFett() const;
    // Points; sizes below 1 count as 1.
    void setzeSchriftGroesse(int punkte);
    int gibSchriftGroesse() const { return schriftPunkte; }

    // Outline in the pen, inside filled with the brush.
    void ellipse(int x1, int y1, int x2, int y2);
    void rechteck(int x1, int y1, int x2, int y2);
    void linie(int x1, int y1, int x2, int y2);
    // Text (Windows-1252) with its top-left corner at (x, y) on a background of the brush colour.
    void textAus(int x, int y, const std::string& text);
    int textBreite(const std::string& text);
    // The height of the font's cell; the same for every text, also the empty one.
    int textHoehe(const std::string& text);
    // The same for a text with characters beyond Windows-1252 (the empty word's ε).
    void textAus(int x, int y, const QString& text);
    int textBreite(const QString& text);
    int textHoehe(const QString& text);
    // A literal is Windows-1252.
    void textAus(int x, int y, const char* text) { textAus(x, y, std::string(text)); }
    int textBreite(const char* text) { return textBreite(std::string(text)); }
    int textHoehe(const char* text) { return textHoehe(std::string(text)); }

    // Ends the open painter, if any.
    void beende();

    // The painter that receives every primitive as well, as vector shapes and text; null for
    // none. Not owned; it must stay open until it is set back to null.
    void setzeMitschrift(QPainter* maler) { mitschrift = maler; }

    // The view: while a painter is set here, every primitive is drawn on it alone, as shapes and
    // text in the picture's coordinates (the painter's transform places and scales them, its
    // render hints decide about antialiasing), and the picture's pixels stay as they are.
    // Primitives wholly outside `sichtbar` (picture coordinates) are left out. Widths and heights
    // of texts are those of the picture's font, so that every box is where the pixels have it.
    // Not owned; null ends the view.
    void setzeAnsicht(QPainter* maler, const QRectF& sichtbar = QRectF());
    bool istAnsicht() const { return ansicht != nullptr; }
    // Whether nothing drawn inside the box (pixel edges; rechts and unten exclusive) would show:
    // it lies off the picture or, with a view, off the part of the view that is drawn.
    bool istUnsichtbar(std::int64_t links, std::int64_t oben, std::int64_t rechts, std::int64_t unten) const;
    // At least the width of any text of `laenge` characters in the current font, found without
    // looking at the text.
    std::int64_t hoechsteTextBreite(std::size_t laenge);

private:
    // A text in one font: its width and, once it is drawn, its glyphs (placed for a line whose
    // top is at y = 0 with its baseline at `grundlinie`) and the box its ink covers relative to
    // the start of its baseline. Widths are asked for every state of a document, glyphs only
    // for the texts that reach the picture: shaping a text costs a few hundred bytes.
    struct GeformterText {
        int breite = 0;
        bool geformt = false;
        QList<QGlyphRun> glyphen;
        qreal grundlinie = 0;
        std::optional<QRect> tinte;
    };
    // The shaped texts of one font (bold, pixel size, smooth or not).
    using TextSpeicher = std::unordered_map<std::string, GeformterText>;

    // What the open painter's pen is set to.
    enum class MalerStift { Unbestimmt, Form, Schrift };

    // The open painter, opened on demand; null for an empty picture.
    QPainter* maler();
    void waehleStift(QPainter& p, MalerStift art);
    const QFontMetrics& metrik();
    void schriftGeaendert();
    void geaendert(const QRect& bereich);
    // The shaped form of a non-empty text in the current font; `glatt` shapes it for smooth
    // (antialiased) glyphs, the width staying the picture font's.
    GeformterText& geformt(const std::string& text, bool glatt = false);
    GeformterText& geformt(const QString& text, bool glatt = false);
    // A text's entry with its width alone.
    GeformterText vermesse(const QString& zeichen);
    // Shapes the glyphs of an entry.
    void forme(GeformterText& text, const QString& zeichen, bool glatt);
    // Key of the current font's shaped texts: (pixel size << 2) | (bold << 1) | smooth.
    int schriftSchluessel(bool glatt) const;
    // Draws a shaped text; `zeichen` gives its characters when they are needed.
    template <typename Zeichen> void zeichneGeformt(int x, int y, GeformterText& geformterText, Zeichen zeichen);

    // An outline shape whose outer edge is the given box (pixel edges), as a vector shape on `p`.
    void schreibeForm(QPainter& p, bool ellipse, int links, int oben, int breite, int hoehe);
    // Whether the view leaves out a primitive covering this box.
    bool ausserhalbDerAnsicht(const QRectF& box) const;
    // A text on the view's painter, antialiased glyphs of the picture's font.
    // `laenge` counts its characters, `form(glatt)` gives its entry, `zeichen()` its characters.
    template <typename Form, typename Zeichen>
    void textInAnsicht(int x, int y, int laenge, Form form, Zeichen zeichen);

    TBild& bild;
    std::unique_ptr<QPainter> painter;
    QPainter* mitschrift = nullptr;
    QPainter* ansicht = nullptr;
    QRectF ansichtsBereich;
    QColor stiftFarbe = Qt::black;
    int stiftBreite = 1;
    QColor pinselFarbe = Qt::white;
    QColor schriftFarbe = Qt::black;
    int schriftPunkte = 10;
    QFont schrift;

    // State of the open painter, so that an unchanged pen is not handed to it again.
    MalerStift malerStift = MalerStift::Unbestimmt;

    std::optional<QFontMetrics> metrikSpeicher;
    // Per font, keyed by (pixel size << 2) | (bold << 1) | smooth; the current font's texts.
    std::unordered_map<int, TextSpeicher> texte;
    TextSpeicher* aktuelleTexte = nullptr;
    TextSpeicher* aktuelleGlatteTexte = nullptr;
    // The same for the texts given as characters, keyed alike.
    std::unordered_map<int, QHash<QString, GeformterText>> zeichenTexte;
};
