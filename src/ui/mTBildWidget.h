#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <functional>

class QScrollBar;
class TBild;
class TBildZustand;
class TMeldungen;
class TOptionenSpeicher;
class TZantoEngine;
class TZeichnungZugang;

// Runs one command of the user. An error that the program does not handle itself
// (EZantoFehler or any other std::exception) ends the command and is shown in an error box;
// the program goes on. Returns whether the command ran to its end.
bool fuehreSicherAus(TMeldungen* meldungen, const std::function<void()>& befehl);

// The image control of an automaton window and its view: shows the engine's picture scrolled
// and zoomed, and hands the pointer to the picture's hooks in picture coordinates. It owns the
// one mapping between its own (window) coordinates and the picture's (document) coordinates:
//
//     document = (window + verschiebung) / zoom
//
// The picture (a TBild) is the drawing area: it holds every state and every loop with its label
// with a small margin and is never smaller than the view at 100 %; scroll bars appear when the
// zoomed picture does not fit.
// At 100 % without smoothing the view shows the picture's pixels one to one; otherwise the
// engine draws the whole diagram again on the view's own painter (antialiased when the option
// "Geglättete Darstellung" is on), through the same drawing code as the picture.
//
// Neither the picture, the engine, the options nor the message boxes are owned.
class TBildWidget : public QWidget {
    Q_OBJECT
public:
    TBildWidget(TBild* bild, TMeldungen* meldungen, QWidget* eltern = nullptr);
    ~TBildWidget() override;

    // Shows another picture (or none); the old picture is no longer told about.
    void setzeBild(TBild* neuesBild);
    TBild* gibBild() const { return bild; }
    // The engine drawing on the picture, for the view's own drawing and the drawing area's size,
    // and the options that say whether the view is smooth. Null: the picture alone, one to one.
    void setzeEngine(TZantoEngine* neueEngine, const TOptionenSpeicher* neueOptionen);
    TZantoEngine* gibEngine() const { return engine; }
    // The drawing as assistive technologies read it, once one has asked for it (none before):
    // told after every change of the picture, so that it announces what changed.
    void setzeZugang(TZeichnungZugang* neuerZugang) { zugang = neuerZugang; }

    // --- the mapping ---------------------------------------------------------------------------
    QPointF zuDokument(QPointF fensterPunkt) const;
    QPointF zuFenster(QPointF dokumentPunkt) const;
    // The picture point under a window point, as the pointer hooks receive it.
    QPoint dokumentPunkt(QPointF fensterPunkt) const;
    double gibZoom() const { return zoom; }
    QPoint gibVerschiebung() const { return verschiebung; }
    // The part of the widget that shows the picture (without the scroll bars), in window
    // coordinates, and the part of the document it shows.
    QRect gibSichtflaeche() const;
    QRectF gibSichtbarenBereich() const;
    bool istGeglaettet() const;

    // --- scrolling and zooming ---------------------------------------------------------------
    // Scrolls to the given offset, kept within the scroll range.
    void setzeVerschiebung(QPoint neu);
    // Zooms to `faktor` (kept between the smallest and the largest zoom), the document point
    // under `fensterPunkt` staying where it is.
    void setzeZoom(double faktor, QPointF fensterPunkt);
    // One zoom step up or down around the middle of the view; 100 %.
    void vergroessere();
    void verkleinere();
    void zeigeOriginalgroesse();
    // Zooms and scrolls so that the whole automaton is seen ("Alles anzeigen").
    void zeigeAlles();
    // Scrolls as little as needed to show the document point with `rand` window pixels around it.
    void zeigePunkt(QPointF dokumentPunkt, int rand);

    static constexpr double kleinsterZoom = 0.1;
    static constexpr double groessterZoom = 8.0;
    // The margin that the drawing area keeps around every state, in picture pixels.
    static constexpr int leinwandRand = 3;

    // --- the drawing area --------------------------------------------------------------------
    // Sizes the picture for a view of `flaeche` window pixels: every state with its margin, at
    // least the view (less the scroll bars it then needs), and hands it to the engine again,
    // which redraws the whole diagram.
    void passeLeinwandAn(QSize flaeche);
    // After a change of the document: the picture grows or shrinks to hold every state, and is
    // drawn anew when it did. While a state is dragged it only grows.
    void pruefeLeinwand();

    // --- drawing by hand ------------------------------------------------------------------
    // What the view hands to its window: a new state at a document point (a double-click on
    // empty canvas), the context menu at a window and a document point (the right button, the
    // menu key), deleting and renaming the marked state (Delete or Backspace, F2 or a
    // double-click on the state).
    enum class TGeste { NeuerZustand, Kontextmenue, Loeschen, Umbenennen };
    std::function<void(TGeste geste, QPoint fensterPunkt, QPoint dokumentPunkt)> beiGeste;
    // A connection dragged from one state to another (or back onto itself); unset: the engine
    // makes it at once.
    std::function<void(TBildZustand* von, TBildZustand* nach)> beiVerbindung;
    // Whether a connection is being dragged from a state (the right button, or Shift with the
    // left one); Escape or a release away from every state drops it.
    bool ziehtVerbindung() const { return verbindungVon != nullptr; }
    // Ends whatever the pointer or the engine has begun: a connection being dragged, a state
    // waiting to be placed, a connection command waiting for its second click.
    void brecheAb();

signals:
    // The zoom or the scroll position changed.
    void ansichtGeaendert();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    // Tab and Shift+Tab mark the next or the previous state; past the last one the focus moves on.
    bool focusNextPrevChild(bool weiter) override;

private:
    // Places and sizes the scroll bars for the zoomed picture and keeps the offset in range.
    void ordneBalkenAn();
    // The size the picture needs for a view of `flaeche` window pixels.
    QSize gibLeinwandGroesse(QSize flaeche);
    void setzeLeinwand(QSize groesse);
    // The check after a change of the picture, once the event loop is back.
    void pruefeLeinwandSpaeter();
    // Whether the engine is dragging a state.
    bool ziehtZustand() const;
    // Hands a pointer move to the picture's hook; while a state is dragged the drawing area grows
    // ahead of it and the view follows it.
    void bewegeMaus(QPointF fensterPunkt, unsigned shift);
    void rolleAutomatisch();
    // The menu of the marked state, or of the canvas, at the keyboard's request.
    void zeigeTastaturMenue();
    // Draws the connection being dragged, on a painter in document coordinates.
    void zeichneGezogeneVerbindung(QPainter& maler);
    // Whether the engine accepts editing gestures (not while the automaton runs).
    bool wirdBearbeitet() const;

    TBild* bild = nullptr;
    TMeldungen* meldungen;
    TZantoEngine* engine = nullptr;
    const TOptionenSpeicher* optionen = nullptr;
    TZeichnungZugang* zugang = nullptr;
    QScrollBar* hBalken;
    QScrollBar* vBalken;
    double zoom = 1.0;
    QPoint verschiebung;
    // The size of the view the picture was last sized for.
    QSize leinwandFlaeche;
    bool pruefungGeplant = false;
    // Panning with the middle button: the last pointer position.
    bool schwenkt = false;
    QPoint schwenkPunkt;
    // While a state is dragged beyond the view's edge, the view scrolls after it.
    QTimer rollUhr;
    QPointF letzterPunkt;
    unsigned letzteShift = 0;
    // A connection dragged from `verbindungVon` (none: no drag) towards `verbindungZeiger`
    // (document); whether the pointer has left the source's circle, and with which button.
    TBildZustand* verbindungVon = nullptr;
    QPointF verbindungZeiger;
    bool verbindungVerlassen = false;
    Qt::MouseButton verbindungTaste = Qt::NoButton;
    // A right press on empty canvas opens its menu at the release.
    bool rechtsAufLeinwand = false;
    // The press before a double-click placed a waiting state: the double-click does no more.
    bool druckSetzteZustand = false;
};
