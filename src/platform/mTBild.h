#pragma once

#include "platform/mTZeichenflaeche.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <string>

enum class TMausTaste { Links, Rechts, Mitte };
// The shift state of a pointer event; the engine ignores it.
using TShiftZustand = unsigned;

// The image control: a picture with a canvas, a size, a BMP writer and three pointer hooks.
class TBild {
public:
    TBild(int breite, int hoehe);
    ~TBild();

    TBild(const TBild&) = delete;
    TBild& operator=(const TBild&) = delete;

    int gibBreite() const;
    int gibHoehe() const;
    // Resizes the picture; what fits stays, new area is white.
    void setzeGroesse(int breite, int hoehe);
    TZeichenflaeche& gibZeichenflaeche() { return zeichenflaeche; }
    // The picture with every pending drawing finished.
    const QImage& gibBild();

    // Writes the picture as a Windows bitmap of its current size. Throws EZantoFehler
    // ("Datei <pfad> kann nicht erstellt werden") when the file cannot be written; an existing
    // file of that name then stays as it was.
    void speichereAlsBmp(const std::string& pfad);
    // The same pixels as a PNG file (lossless); fails as speichereAlsBmp does.
    void speichereAlsPng(const std::string& pfad);
    // An SVG file of the picture's size: `zeichne` draws the whole picture again, and every
    // primitive of the canvas goes into the file as well, as a shape or as text. Fails as
    // speichereAlsBmp does.
    void speichereAlsSvg(const std::string& pfad, const std::function<void()>& zeichne);

    // The picture formats by a file's extension (any case): .png and .svg; every other name,
    // .bmp among them, is a Windows bitmap.
    enum class Format { Bmp, Png, Svg };
    static Format formatFuer(const std::string& pfad);

    // Told about every changed rectangle (for the widget that shows the picture).
    std::function<void(const QRect&)> beiAenderung;

    // Pointer hooks; the widget calls them, the engine connects to them.
    std::function<void(TBild*, TMausTaste, TShiftZustand, int, int)> beiMausGedrueckt;
    std::function<void(TBild*, TShiftZustand, int, int)> beiMausBewegt;
    std::function<void(TBild*, TMausTaste, TShiftZustand, int, int)> beiMausLosgelassen;

private:
    friend class TZeichenflaeche;
    QImage bild;
    TZeichenflaeche zeichenflaeche;
};
