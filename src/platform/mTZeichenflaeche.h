#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>

#include <memory>
#include <string>

class TBild;

// The canvas of a `TBild`: pen colour and width, brush colour, font colour, bold and size,
// and the drawing primitives the diagram needs. Antialiasing is off, so that drawing an
// object again in white erases it pixel for pixel.
//
// Coordinates follow the classic toolkit: a bounding box (x1, y1)-(x2, y2) covers the pixels
// x1..x2-1 and y1..y2-1; a line from (x1, y1) to (x2, y2) leaves out its last pixel.
//
// One QPainter stays open across primitives and is closed only when somebody reads the image
// (TBild::gibBild), resizes it or saves it.
class TZeichenflaeche {
public:
    explicit TZeichenflaeche(TBild& bild);
    ~TZeichenflaeche();

    TZeichenflaeche(const TZeichenflaeche&) = delete;
    TZeichenflaeche& operator=(const TZeichenflaeche&) = delete;

    void setzeStiftFarbe(const QColor& farbe);
    QColor gibStiftFarbe() const { return stiftFarbe; }
    void setzeStiftBreite(int breite);
    int gibStiftBreite() const { return stiftBreite; }
    void setzePinselFarbe(const QColor& farbe);
    QColor gibPinselFarbe() const { return pinselFarbe; }
    void setzeSchriftFarbe(const QColor& farbe);
    QColor gibSchriftFarbe() const { return schriftFarbe; }
    void setzeSchriftFett(bool fett);
    bool istSchriftFett() const;
    void setzeSchriftGroesse(int punkte);
    int gibSchriftGroesse() const;

    // Outline in the pen, inside filled with the brush.
    void ellipse(int x1, int y1, int x2, int y2);
    void rechteck(int x1, int y1, int x2, int y2);
    void linie(int x1, int y1, int x2, int y2);
    // Text (Windows-1252) with its top-left corner at (x, y) on a background of the brush colour.
    void textAus(int x, int y, const std::string& text);
    int textBreite(const std::string& text);
    int textHoehe(const std::string& text);

    // Ends the open painter, if any.
    void beende();

private:
    QPainter& maler();
    void geaendert(const QRect& bereich);

    TBild& bild;
    std::unique_ptr<QPainter> painter;
    QColor stiftFarbe = Qt::black;
    int stiftBreite = 1;
    QColor pinselFarbe = Qt::white;
    QColor schriftFarbe = Qt::black;
    QFont schrift;
};
