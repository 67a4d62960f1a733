/*
 * Shows a TBild in a view with scroll bars and zoom, and turns Qt's input into the picture's mouse
 * callbacks and the engine's commands. Window and picture coordinates are tied by window = picture
 * × zoom − verschiebung, and verschiebung follows the scroll bars' values. The picture reports
 * changes through beiAenderung, which repaints the changed part and schedules one check of the
 * canvas. That check sizes the picture to hold every state and every loop with leinwandRand to
 * spare, and never smaller than the view. At zoom 1 without smoothing the picture's pixels are
 * copied; otherwise the engine draws the diagram again on the painter. Panning, dragging
 * connections and right-click menus are handled here before the picture's callbacks see the press.
 */
#include "ui/mTBildWidget.h"

#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"
#include "diagram/mTZantoEngine.h"
#include "platform/mEZantoFehler.h"
#include "platform/mTBild.h"
#include "platform/mTMeldungen.h"
#include "platform/mTOptionenSpeicher.h"
#include "ui/mTZeichnungZugang.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

// Returns true when the command ran through and false after an EZantoFehler or std::exception,
// whose text is shown. Other exception types pass on. Without meldungen the error is dropped
// silently and the result is still false.
bool fuehreSicherAus(TMeldungen* meldungen, const std::function<void()>& befehl) {
    std::string fehler;
    try {
        befehl();
        return true;
    } catch (const EZantoFehler& e) {
        fehler = e.what();
    } catch (const std::exception& e) {
        fehler = e.what();
    }
    // Shown after the catch, so that the exception object is gone before the box runs its loop.
    if (meldungen != nullptr) meldungen->fehler(fehler);
    return false;
}

namespace {

// Every button but the right and the middle one, the extra buttons too, counts as the left.
TMausTaste tasteVon(Qt::MouseButton knopf) {
    switch (knopf) {
    case Qt::RightButton:
        return TMausTaste::Rechts;
    case Qt::MiddleButton:
        return TMausTaste::Mitte;
    default:
        return TMausTaste::Links;
    }
}

// The classic shift state: shift 1, alt 2, ctrl 4, then left, right and middle button 8, 16, 32.
TShiftZustand shiftVon(Qt::KeyboardModifiers m, Qt::MouseButtons b) {
    // For example, Ctrl with the left button held gives 4 | 8 = 12.
    TShiftZustand s = 0;
    if (m & Qt::ShiftModifier) s |= 1u;
    if (m & Qt::AltModifier) s |= 2u;
    if (m & Qt::ControlModifier) s |= 4u;
    if (b & Qt::LeftButton) s |= 8u;
    if (b & Qt::RightButton) s |= 16u;
    if (b & Qt::MiddleButton) s |= 32u;
    return s;
}

// The zoom steps of Ctrl++ and Ctrl+-.
constexpr std::array<double, 14> zoomStufen{0.1, 0.25, 1.0 / 3.0, 0.5, 2.0 / 3.0, 0.75, 1.0,
                                           1.25, 1.5, 2.0, 3.0, 4.0, 6.0, 8.0};

// The background beside the picture when the zoomed picture is smaller than the view.
const QColor neben(0xd8, 0xd8, 0xd8);

// Window pixels that one notch of the wheel scrolls.
constexpr int radSchritt = 60;

} // namespace

TBildWidget::TBildWidget(TBild* bild, TMeldungen* meldungen, QWidget* eltern)
    : QWidget(eltern), meldungen(meldungen), hBalken(new QScrollBar(Qt::Horizontal, this)),
      vBalken(new QScrollBar(Qt::Vertical, this)) {
    setObjectName(QStringLiteral("imAusgabe"));
    // paintEvent fills every pixel of the rectangle it is given, with the picture, the grey beside
    // it or white, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click on the picture takes the keyboard focus from the panels' edit fields, so that
    // Ctrl+Z after working on the diagram undoes the diagram's step, not the field's typing.
    // Tab reaches it too: the keyboard marks, moves, renames and deletes states here.
    setFocusPolicy(Qt::StrongFocus);
    hBalken->setObjectName(QStringLiteral("hBalken"));
    vBalken->setObjectName(QStringLiteral("vBalken"));
    richteZeichnungZugangEin();
    setAccessibleName(QStringLiteral("Zeichnung"));
    hBalken->setAccessibleName(QStringLiteral("Waagerecht blättern"));
    vBalken->setAccessibleName(QStringLiteral("Senkrecht blättern"));
    hBalken->hide();
    vBalken->hide();
    for (QScrollBar* balken : {hBalken, vBalken}) {
        // The bars never take the focus, so keys always reach the drawing.
        balken->setFocusPolicy(Qt::NoFocus);
        // A bar's value reaches verschiebung only through this handler. An unchanged pair does
        // nothing, so no repaint and no ansichtGeaendert follow.
        connect(balken, &QScrollBar::valueChanged, this, [this] {
            const QPoint neu(hBalken->value(), vBalken->value());
            if (neu == verschiebung) return;
            verschiebung = neu;
            update();
            emit ansichtGeaendert();
        });
    }
    // While a state is dragged outside the view, the view scrolls every 30 ms.
    rollUhr.setInterval(30);
    connect(&rollUhr, &QTimer::timeout, this, [this] { rolleAutomatisch(); });
    // Called last, once both bars exist, because it arranges them.
    setzeBild(bild);
}

TBildWidget::~TBildWidget() {
    // Both hooks are undone so that neither the access object nor the picture calls back into a
    // deleted widget.
    if (zugang != nullptr) zugang->vergissBildWidget();
    if (bild != nullptr) bild->beiAenderung = nullptr;
}

void TBildWidget::setzeBild(TBild* neuesBild) {
    // The old picture's hook is removed before the new picture is taken.
    if (bild != nullptr) bild->beiAenderung = nullptr;
    bild = neuesBild;
    if (bild != nullptr) {
        bild->beiAenderung = [this](const QRect& bereich) {
            // A change seen through the view: the zoomed box, a pixel more for the rounding and
            // the smooth view's edges.
            const QRectF imFenster(zuFenster(bereich.topLeft()), zuFenster(bereich.bottomRight() + QPoint(1, 1)));
            update(imFenster.toAlignedRect().adjusted(-2, -2, 2, 2));
            // Whatever changed the picture may have moved a state beyond its edge.
            if (engine != nullptr && !pruefungGeplant) {
                pruefungGeplant = true;
                QTimer::singleShot(0, this, [this] { pruefeLeinwandSpaeter(); });
            }
        };
    }
    ordneBalkenAn();
    update();
}

void TBildWidget::setzeEngine(TZantoEngine* neueEngine, const TOptionenSpeicher* neueOptionen) {
    engine = neueEngine;
    optionen = neueOptionen;
    update();
}

// --- the mapping ------------------------------------------------------------------------------

QPointF TBildWidget::zuDokument(QPointF fensterPunkt) const {
    // For example, at zoom 2 and offset (100,50) the window point (10,10) is picture point
    // (55,30).
    return (fensterPunkt + QPointF(verschiebung)) / zoom;
}

QPointF TBildWidget::zuFenster(QPointF dokumentPunkt) const {
    return dokumentPunkt * zoom - QPointF(verschiebung);
}

QPoint TBildWidget::dokumentPunkt(QPointF fensterPunkt) const {
    const QPointF d = zuDokument(fensterPunkt);
    // floor rather than truncation, so a point just left of or above the picture (-0.5) gives -1,
    // not 0.
    return QPoint(int(std::floor(d.x())), int(std::floor(d.y())));
}

QRect TBildWidget::gibSichtflaeche() const {
    return QRect(0, 0, width() - (vBalken->isVisible() ? vBalken->width() : 0),
                 height() - (hBalken->isVisible() ? hBalken->height() : 0));
}

QRectF TBildWidget::gibSichtbarenBereich() const {
    const QRect flaeche = gibSichtflaeche();
    // right + 1 and bottom + 1, because a QRect's right and bottom are its last pixels.
    return QRectF(zuDokument(flaeche.topLeft()), zuDokument(QPointF(flaeche.right() + 1, flaeche.bottom() + 1)));
}

bool TBildWidget::istGeglaettet() const {
    return optionen != nullptr && optionen->gibGeglaetteteDarstellung();
}

// --- scrolling and zooming ------------------------------------------------------------------

void TBildWidget::ordneBalkenAn() {
    const int staerke = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // The small subtraction keeps a product that floating point puts a hair above a whole number,
    // such as a width times 1/3, at that number instead of one more.
    const QSize inhalt = bild != nullptr ? QSize(int(std::ceil(bild->gibBreite() * zoom - 1e-9)),
                                                 int(std::ceil(bild->gibHoehe() * zoom - 1e-9)))
                                         : QSize();
    bool waagrecht = inhalt.width() > width();
    bool senkrecht = inhalt.height() > height();
    // A bar in one direction takes room from the other, which may then need a bar too. For
    // example, with a 500×400 view, 16 px bars and content of 600×390, the horizontal bar leaves
    // 384 rows, so the vertical bar is needed as well.
    if (waagrecht && !senkrecht) senkrecht = inhalt.height() > height() - staerke;
    if (senkrecht && !waagrecht) waagrecht = inhalt.width() > width() - staerke;
    const int sichtBreite = width() - (senkrecht ? staerke : 0);
    const int sichtHoehe = height() - (waagrecht ? staerke : 0);

    // Range and value changes here bypass the valueChanged handler. The outcome is compared with
    // verschiebung at the end instead.
    const QSignalBlocker sperreH(hBalken);
    const QSignalBlocker sperreV(vBalken);
    hBalken->setGeometry(0, height() - staerke, sichtBreite, staerke);
    vBalken->setGeometry(width() - staerke, 0, staerke, sichtHoehe);
    // The largest offset is the content minus the visible size, and it is 0 where no bar is shown.
    hBalken->setRange(0, waagrecht ? std::max(0, inhalt.width() - sichtBreite) : 0);
    vBalken->setRange(0, senkrecht ? std::max(0, inhalt.height() - sichtHoehe) : 0);
    hBalken->setPageStep(std::max(1, sichtBreite));
    vBalken->setPageStep(std::max(1, sichtHoehe));
    hBalken->setSingleStep(20);
    vBalken->setSingleStep(20);
    // QScrollBar clamps the value to the new range, and the clamped value is read back below.
    hBalken->setValue(verschiebung.x());
    vBalken->setValue(verschiebung.y());
    hBalken->setVisible(waagrecht);
    vBalken->setVisible(senkrecht);
    const QPoint neu(hBalken->value(), vBalken->value());
    if (neu != verschiebung) {
        verschiebung = neu;
        update();
    }
}

void TBildWidget::setzeVerschiebung(QPoint neu) {
    // Goes through the bars, so the offset is held to their ranges and the valueChanged handler
    // stores it, repaints and emits.
    hBalken->setValue(neu.x());
    vBalken->setValue(neu.y());
}

void TBildWidget::setzeZoom(double faktor, QPointF fensterPunkt) {
    // The zoom is held between kleinsterZoom and groessterZoom. A factor equal to the current zoom
    // changes nothing.
    faktor = std::clamp(faktor, kleinsterZoom, groessterZoom);
    if (std::abs(faktor - zoom) < 1e-9) return;
    // The picture point under fensterPunkt stays under it. For example, going from zoom 1 to 2 at
    // window point (100,100) with offset 0: the picture point (100,100) needs offset (100,100),
    // and 200 − 100 = 100.
    const QPointF fest = zuDokument(fensterPunkt);
    zoom = faktor;
    // The bars get their new ranges first, so the new offset is not clamped to the old ones.
    ordneBalkenAn();
    setzeVerschiebung((fest * zoom - fensterPunkt).toPoint());
    update();
    emit ansichtGeaendert();
}

void TBildWidget::vergroessere() {
    // Takes the first step above the current zoom, so 1.1 goes to 1.25. At 8 or above nothing
    // happens.
    for (double stufe : zoomStufen) {
        if (stufe > zoom + 1e-9) {
            setzeZoom(stufe, QRectF(gibSichtflaeche()).center());
            return;
        }
    }
}

void TBildWidget::verkleinere() {
    // Takes the largest step below the current zoom, so 1.1 goes to 1.0. At 0.1 or below nothing
    // happens.
    for (auto stufe = zoomStufen.rbegin(); stufe != zoomStufen.rend(); ++stufe) {
        if (*stufe < zoom - 1e-9) {
            setzeZoom(*stufe, QRectF(gibSichtflaeche()).center());
            return;
        }
    }
}

void TBildWidget::zeigeOriginalgroesse() {
    setzeZoom(1.0, QRectF(gibSichtflaeche()).center());
}

void TBildWidget::zeigeAlles() {
    if (bild == nullptr) return;
    QRect bereich = engine != nullptr ? engine->gibZeichnungsGrenzen(false) : QRect();
    const QRect ganz(0, 0, bild->gibBreite(), bild->gibHoehe());
    // The drawing with a 10 pixel margin, cut to the picture. When there is no drawing, the whole
    // picture is used.
    bereich = bereich.isEmpty() ? ganz : bereich.adjusted(-10, -10, 10, 10).intersected(ganz);
    if (bereich.isEmpty()) return;
    // Fitted to the view without scroll bars; where the fit still needs one (a picture longer
    // than the automaton), fitted again to what is left.
    for (int versuch = 0; versuch < 2; ++versuch) {
        const QRect flaeche = versuch == 0 ? rect() : gibSichtflaeche();
        const double faktor =
            std::clamp(std::min(double(flaeche.width()) / bereich.width(), double(flaeche.height()) / bereich.height()),
                       kleinsterZoom, 2.0);
        zoom = faktor;
        ordneBalkenAn();
    }
    const QRectF flaeche(gibSichtflaeche());
    // Centres the chosen area in the visible part.
    setzeVerschiebung((QPointF(bereich.center()) * zoom - flaeche.center()).toPoint());
    update();
    emit ansichtGeaendert();
}

// Scrolls by the least amount that puts the point at least rand pixels inside the visible part.
// For example, with the right edge at 599 and rand 20, a point at 610 scrolls by ceil(610 − 599 +
// 20) = 31 and ends at 579.
void TBildWidget::zeigePunkt(QPointF dokumentPunkt, int rand) {
    const QPointF p = zuFenster(dokumentPunkt);
    const QRect flaeche = gibSichtflaeche();
    int dx = 0;
    int dy = 0;
    if (p.x() < flaeche.left() + rand)
        dx = int(std::floor(p.x() - flaeche.left() - rand));
    else if (p.x() > flaeche.right() - rand)
        dx = int(std::ceil(p.x() - flaeche.right() + rand));
    if (p.y() < flaeche.top() + rand)
        dy = int(std::floor(p.y() - flaeche.top() - rand));
    else if (p.y() > flaeche.bottom() - rand)
        dy = int(std::ceil(p.y() - flaeche.bottom() + rand));
    if (dx != 0 || dy != 0) setzeVerschiebung(verschiebung + QPoint(dx, dy));
}

// --- the drawing area -------------------------------------------------------------------------

QSize TBildWidget::gibLeinwandGroesse(QSize flaeche) {
    // The engine's bounds of the states for leinwandRand. It is empty without an engine or without
    // states.
    QRect zustaende = engine != nullptr ? engine->gibZustandsGrenzen(leinwandRand) : QRect();
    // A loop of an outer state, with its label, reaches beyond the states: it is held too.
    if (!zustaende.isEmpty()) {
        Liste<TBildPfad>& verbindungen = engine->gibVerbindungenListe();
        for (verbindungen.zumAnfang(); !verbindungen.istHinterEnde(); verbindungen.vor()) {
            const TBildPfad* pfad = verbindungen.gibAktuelles();
            // Only a connection from a state to itself is added, with the margin on its right and
            // bottom.
            if (pfad->gibVon() == pfad->gibNach())
                zustaende |= engine->gibVerbindungsGrenzen(pfad).adjusted(0, 0, leinwandRand, leinwandRand);
        }
    }
    // The width runs to the last pixel of the bounds. With no states it is 0, so the canvas is
    // just the view.
    const int noetigBreite = zustaende.isEmpty() ? 0 : zustaende.right() + 1;
    const int noetigHoehe = zustaende.isEmpty() ? 0 : zustaende.bottom() + 1;
    const int staerke = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    bool waagrecht = noetigBreite > flaeche.width();
    bool senkrecht = noetigHoehe > flaeche.height();
    if (waagrecht && !senkrecht) senkrecht = noetigHoehe > flaeche.height() - staerke;
    if (senkrecht && !waagrecht) waagrecht = noetigBreite > flaeche.width() - staerke;
    // Never smaller than the view without its bars, so the picture always fills the view, and
    // larger where the states need it. The same bar reasoning as in ordneBalkenAn decides which
    // bars take room.
    return QSize(std::max(noetigBreite, flaeche.width() - (senkrecht ? staerke : 0)),
                 std::max(noetigHoehe, flaeche.height() - (waagrecht ? staerke : 0)));
}

void TBildWidget::setzeLeinwand(QSize groesse) {
    // Callers make sure bild is not null. The engine is handed the resized picture before the bars
    // are arranged to its new size.
    bild->setzeGroesse(groesse.width(), groesse.height());
    if (engine != nullptr) engine->setzeBild(bild);
    ordneBalkenAn();
    update();
}

void TBildWidget::passeLeinwandAn(QSize flaeche) {
    if (bild == nullptr || flaeche.isEmpty()) return;
    // Remembered, so that later checks size the canvas for this area and not for the widget's own
    // size.
    leinwandFlaeche = flaeche;
    setzeLeinwand(gibLeinwandGroesse(flaeche));
}

void TBildWidget::pruefeLeinwandSpaeter() {
    // Not while a dialog of the engine is open: the engine is in the middle of a command then.
    if (QApplication::activeModalWidget() != nullptr) {
        // Tries again every 100 ms until no modal dialog is open. pruefungGeplant stays true
        // meanwhile, so changes schedule no second check.
        QTimer::singleShot(100, this, [this] { pruefeLeinwandSpaeter(); });
        return;
    }
    pruefungGeplant = false;
    fuehreSicherAus(meldungen, [this] { pruefeLeinwand(); });
    if (zugang != nullptr) zugang->meldeAenderungen();
}

void TBildWidget::pruefeLeinwand() {
    if (bild == nullptr || engine == nullptr) return;
    // Falls back to the widget's size when passeLeinwandAn has not run yet.
    const QSize flaeche = leinwandFlaeche.isValid() ? leinwandFlaeche : size();
    if (flaeche.isEmpty()) return;
    QSize groesse = gibLeinwandGroesse(flaeche);
    const QSize jetzt(bild->gibBreite(), bild->gibHoehe());
    // A drag in progress keeps the room it has made.
    if (ziehtZustand()) groesse = groesse.expandedTo(jetzt);
    // A canvas that already has the right size is left alone.
    if (groesse != jetzt) setzeLeinwand(groesse);
}

// --- painting -------------------------------------------------------------------------------

void TBildWidget::paintEvent(QPaintEvent* ereignis) {
    QPainter maler(this);
    const QRect flaeche = gibSichtflaeche();
    const QRect bereich = ereignis->rect();
    if (bild == nullptr) {
        maler.fillRect(bereich, Qt::white);
        return;
    }
    const QRectF bildImFenster(zuFenster(QPointF(0, 0)), zuFenster(QPointF(bild->gibBreite(), bild->gibHoehe())));
    // Beside the picture, and the corner between the scroll bars.
    maler.fillRect(bereich, neben);
    // Where both bars show, the square between them gets the window colour.
    if (hBalken->isVisible() && vBalken->isVisible())
        maler.fillRect(QRect(flaeche.right() + 1, flaeche.bottom() + 1, width(), height()), palette().window());
    // Only the part of the changed rectangle that is inside both the view and the picture is
    // painted.
    const QRect ziel = bereich.intersected(flaeche).intersected(bildImFenster.toAlignedRect());
    if (ziel.isEmpty()) return;
    const bool glatt = istGeglaettet();

    if (!glatt && zoom == 1.0) {
        // The picture's pixels, one to one.
        maler.drawImage(ziel.topLeft(), bild->gibBild(), ziel.translated(verschiebung));
        if (verbindungVon != nullptr) {
            // The dragged connection is in picture coordinates, so the painter is shifted first.
            maler.translate(-QPointF(verschiebung));
            zeichneGezogeneVerbindung(maler);
        }
        return;
    }
    maler.setClipRect(ziel);
    // Without an engine the stored image is only scaled.
    if (engine == nullptr) {
        maler.translate(-QPointF(verschiebung));
        maler.scale(zoom, zoom);
        maler.drawImage(QPointF(0, 0), bild->gibBild());
        return;
    }
    // The engine draws the whole diagram again on this painter; what lies outside the part
    // shown is left out early.
    maler.setRenderHint(QPainter::Antialiasing, glatt);
    maler.setRenderHint(QPainter::TextAntialiasing, glatt);
    maler.translate(-QPointF(verschiebung));
    maler.scale(zoom, zoom);
    // The part shown, in picture coordinates, with 2 pixels to spare.
    const QRectF sichtbar = QRectF(zuDokument(ziel.topLeft()), zuDokument(QPointF(ziel.right() + 1, ziel.bottom() + 1)))
                                .adjusted(-2, -2, 2, 2);
    TZeichenflaeche& zeichenflaeche = bild->gibZeichenflaeche();
    // The drawing surface draws on this painter only while zeichneAlles runs, and is reset right
    // after it.
    zeichenflaeche.setzeAnsicht(&maler, sichtbar);
    engine->zeichneAlles();
    zeichenflaeche.setzeAnsicht(nullptr);
    // Drawn over the diagram with the same transform.
    zeichneGezogeneVerbindung(maler);
}

void TBildWidget::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    // The bars depend on the widget's size, so they are arranged again after every resize.
    ordneBalkenAn();
}

// --- the pointer ----------------------------------------------------------------------------

bool TBildWidget::ziehtZustand() const {
    // A state counts as dragged while the engine is in modusZiehen and a state is marked.
    return engine != nullptr && engine->gibModus() == TZantoEngine::modusZiehen &&
           engine->gibMarkiertenZustand() != nullptr;
}

bool TBildWidget::wirdBearbeitet() const {
    return engine != nullptr && engine->wirdBearbeitet();
}

void TBildWidget::mousePressEvent(QMouseEvent* ereignis) {
    if (bild == nullptr) return;
    const QPointF ort = ereignis->position();
    const QPoint p = dokumentPunkt(ort);
    const Qt::MouseButton knopf = ereignis->button();
    // Hit test in picture coordinates. There is never a hit without an engine.
    TBildZustand* treffer = engine != nullptr ? engine->findeZustandBei(p.x(), p.y()) : nullptr;
    // The middle button on empty canvas moves the view.
    if (knopf == Qt::MiddleButton && treffer == nullptr) {
        schwenkt = true;
        schwenkPunkt = ort.toPoint();
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    // The right button, or Shift with the left one, drags a connection from a state; the right
    // button on empty canvas opens the canvas menu at the release. A state waiting to be placed
    // takes the press as it always did.
    const bool verbindet = knopf == Qt::RightButton || (knopf == Qt::LeftButton && (ereignis->modifiers() & Qt::ShiftModifier));
    // Connections are dragged only while editing, and not while a new state waits to be placed.
    if (verbindet && wirdBearbeitet() && engine->gibModus() != TZantoEngine::modusZustandSetzen) {
        // The error state cannot start a connection.
        if (treffer != nullptr && treffer != engine->gibFehlerZustand()) {
            verbindungVon = treffer;
            verbindungZeiger = zuDokument(ort);
            verbindungVerlassen = false;
            verbindungTaste = knopf;
            update();
            return;
        }
        // A right press on empty canvas only sets a flag, and the menu opens at the release. Shift
        // with the left button on empty canvas falls through to the picture's callback.
        if (knopf == Qt::RightButton) {
            rechtsAufLeinwand = true;
            return;
        }
    }
    if (!bild->beiMausGedrueckt) return;
    // Remembered, so the double-click handler knows whether this press placed a state.
    druckSetzteZustand = engine != nullptr && engine->gibModus() == TZantoEngine::modusZustandSetzen;
    const TMausTaste taste = tasteVon(knopf);
    const TShiftZustand shift = shiftVon(ereignis->modifiers(), ereignis->buttons());
    // A copy: the engine may hook the picture anew while it handles the press.
    const auto gedrueckt = bild->beiMausGedrueckt;
    TBild* b = bild;
    // The lambda reads local copies, so a change of bild during the call does not affect it.
    fuehreSicherAus(meldungen, [&] { gedrueckt(b, taste, shift, p.x(), p.y()); });
}

void TBildWidget::bewegeMaus(QPointF fensterPunkt, unsigned shift) {
    if (bild == nullptr || !bild->beiMausBewegt) return;
    // Kept, so that rolleAutomatisch can replay the last move after scrolling.
    letzterPunkt = fensterPunkt;
    letzteShift = shift;
    const QPoint p = dokumentPunkt(fensterPunkt);
    if (ziehtZustand()) {
        // The drawing area grows ahead of the dragged state, so that it can go beyond the edge.
        const int r = engine->gibMarkiertenZustand()->gibRadius() + leinwandRand + 1;
        const QSize jetzt(bild->gibBreite(), bild->gibHoehe());
        // Grows only, and only for positive coordinates. For example, a state dragged to x = 900
        // on an 800 wide canvas widens it to 900 plus the radius, leinwandRand and 1.
        const QSize noetig(p.x() > 0 ? std::max(jetzt.width(), p.x() + r) : jetzt.width(),
                           p.y() > 0 ? std::max(jetzt.height(), p.y() + r) : jetzt.height());
        if (noetig != jetzt) setzeLeinwand(noetig);
        // The scroll timer runs only while the pointer is outside the view.
        if (gibSichtflaeche().contains(fensterPunkt.toPoint()))
            rollUhr.stop();
        else if (!rollUhr.isActive())
            rollUhr.start();
    }
    const auto bewegt = bild->beiMausBewegt;
    TBild* b = bild;
    fuehreSicherAus(meldungen, [&] { bewegt(b, shift, p.x(), p.y()); });
}

void TBildWidget::rolleAutomatisch() {
    if (!ziehtZustand()) {
        rollUhr.stop();
        return;
    }
    const QRect flaeche = gibSichtflaeche();
    const auto schritt = [](double ausserhalb) {
        // The step is held between 4 and 40 pixels and keeps its sign. For example, 2 pixels left
        // of the view scrolls by -4, and 100 pixels below it scrolls by 40.
        return ausserhalb == 0 ? 0 : int(std::copysign(std::clamp(std::abs(ausserhalb), 4.0, 40.0), ausserhalb));
    };
    const double links = letzterPunkt.x() - flaeche.left();
    const double rechts = letzterPunkt.x() - flaeche.right();
    const double oben = letzterPunkt.y() - flaeche.top();
    const double unten = letzterPunkt.y() - flaeche.bottom();
    const int dx = schritt(links < 0 ? links : (rechts > 0 ? rechts : 0));
    const int dy = schritt(oben < 0 ? oben : (unten > 0 ? unten : 0));
    if (dx == 0 && dy == 0) {
        rollUhr.stop();
        return;
    }
    setzeVerschiebung(verschiebung + QPoint(dx, dy));
    // Replays the last move so the dragged state follows the scrolled view.
    bewegeMaus(letzterPunkt, letzteShift);
}

void TBildWidget::mouseMoveEvent(QMouseEvent* ereignis) {
    if (schwenkt) {
        const QPoint jetzt = ereignis->position().toPoint();
        // The view moves against the pointer. Dragging 30 pixels to the right lowers the offset by
        // 30.
        setzeVerschiebung(verschiebung - (jetzt - schwenkPunkt));
        schwenkPunkt = jetzt;
        return;
    }
    if (verbindungVon != nullptr) {
        verbindungZeiger = zuDokument(ereignis->position());
        const QPoint p = dokumentPunkt(ereignis->position());
        // Once the pointer has left the source state, a release back on it makes a connection from
        // that state to itself.
        if (!verbindungVon->enthaeltPunkt(p.x(), p.y())) verbindungVerlassen = true;
        update();
        return;
    }
    // After a right press on the canvas, moves are ignored until the release.
    if (rechtsAufLeinwand) return;
    bewegeMaus(ereignis->position(), shiftVon(ereignis->modifiers(), ereignis->buttons()));
}

void TBildWidget::mouseReleaseEvent(QMouseEvent* ereignis) {
    if (schwenkt) {
        // Only the middle button's release ends the pan. Other releases during the pan are
        // swallowed.
        if (ereignis->button() == Qt::MiddleButton) {
            schwenkt = false;
            unsetCursor();
        }
        return;
    }
    const QPoint fenster = ereignis->position().toPoint();
    const QPoint p = dokumentPunkt(ereignis->position());
    if (rechtsAufLeinwand) {
        if (ereignis->button() != Qt::RightButton) return;
        rechtsAufLeinwand = false;
        if (beiGeste) fuehreSicherAus(meldungen, [&] { beiGeste(TGeste::Kontextmenue, fenster, p); });
        return;
    }
    if (verbindungVon != nullptr) {
        // Only the button that started the connection ends it.
        if (ereignis->button() != verbindungTaste) return;
        TBildZustand* von = verbindungVon;
        const bool verlassen = verbindungVerlassen;
        // The drag is cleared before any callback runs, so the repaint and any nested events see
        // no drag.
        verbindungVon = nullptr;
        update();
        TBildZustand* nach = engine->findeZustandBei(p.x(), p.y());
        // A target is needed. The source itself counts only after the pointer has left it.
        // beiVerbindung is used when it is set, and the engine's erstelleVerbindung otherwise.
        if (nach != nullptr && (nach != von || verlassen)) {
            fuehreSicherAus(meldungen, [&] {
                if (beiVerbindung)
                    beiVerbindung(von, nach);
                else
                    engine->erstelleVerbindung(von, nach);
            });
        } else if (nach == von && ereignis->button() == Qt::RightButton && beiGeste) {
            // A right click on a state: its menu.
            fuehreSicherAus(meldungen, [&] { beiGeste(TGeste::Kontextmenue, fenster, p); });
        }
        return;
    }
    rollUhr.stop();
    if (bild == nullptr || !bild->beiMausLosgelassen) return;
    const TMausTaste taste = tasteVon(ereignis->button());
    const TShiftZustand shift = shiftVon(ereignis->modifiers(), ereignis->buttons());
    const bool zog = ziehtZustand();
    const auto losgelassen = bild->beiMausLosgelassen;
    TBild* b = bild;
    fuehreSicherAus(meldungen, [&] { losgelassen(b, taste, shift, p.x(), p.y()); });
    // The canvas is checked right after the release, so a dropped state gets its room at once.
    fuehreSicherAus(meldungen, [this] { pruefeLeinwand(); });
    // A state dropped beyond the view's edge is brought into sight.
    if (zog && engine != nullptr && engine->gibMarkiertenZustand() != nullptr) {
        const TBildZustand* z = engine->gibMarkiertenZustand();
        // The margin is the state's radius in window pixels plus 4.
        zeigePunkt(QPointF(z->gibX(), z->gibY()), int(std::ceil(z->gibRadius() * zoom)) + 4);
    }
}

void TBildWidget::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    // The first press of the double-click has marked, or placed a waiting state.
    if (ereignis->button() != Qt::LeftButton || druckSetzteZustand || !wirdBearbeitet() ||
        (ereignis->modifiers() & Qt::ShiftModifier)) {
        // Resetting the flag lets the next double-click work.
        druckSetzteZustand = false;
        return;
    }
    const QPoint fenster = ereignis->position().toPoint();
    const QPoint p = dokumentPunkt(ereignis->position());
    // A state is tried first, then a connection, then the empty canvas.
    fuehreSicherAus(meldungen, [&] {
        if (TBildZustand* z = engine->findeZustandBei(p.x(), p.y())) {
            engine->markiereZustand(z);
            if (beiGeste) beiGeste(TGeste::Umbenennen, fenster, p);
        } else if (TBildPfad* pfad = engine->findeVerbindungBei(p.x(), p.y())) {
            engine->bearbeiteVerbindung(pfad);
        } else if (beiGeste) {
            beiGeste(TGeste::NeuerZustand, fenster, p);
        }
    });
}

void TBildWidget::brecheAb() {
    verbindungVon = nullptr;
    rechtsAufLeinwand = false;
    // Escape ends a dragged connection, a pending right click and the engine's current operation.
    if (engine != nullptr) engine->beendeBedienung();
    update();
}

void TBildWidget::keyPressEvent(QKeyEvent* ereignis) {
    if (engine == nullptr) {
        QWidget::keyPressEvent(ereignis);
        return;
    }
    const bool fein = ereignis->modifiers() & Qt::ShiftModifier;
    // Arrows move the marked state 10 pixels, or 1 pixel with Shift.
    const int weit = fein ? 1 : 10;
    const QPoint mitte = gibSichtflaeche().center();
    fuehreSicherAus(meldungen, [&] {
        switch (ereignis->key()) {
        case Qt::Key_Escape:
            brecheAb();
            break;
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            // Keyboard gestures use the centre of the view as their position.
            if (wirdBearbeitet() && beiGeste) beiGeste(TGeste::Loeschen, mitte, dokumentPunkt(mitte));
            break;
        case Qt::Key_F2:
            if (wirdBearbeitet() && beiGeste) beiGeste(TGeste::Umbenennen, mitte, dokumentPunkt(mitte));
            break;
        case Qt::Key_F10:
            // F10 without Shift is ignored, so it goes on to the parents. Shift+F10 opens the
            // menu.
            if (!fein) {
                ereignis->ignore();
                return;
            }
            zeigeTastaturMenue();
            break;
        case Qt::Key_Left:
            engine->verschiebeMarkierten(-weit, 0);
            break;
        case Qt::Key_Right:
            engine->verschiebeMarkierten(weit, 0);
            break;
        case Qt::Key_Up:
            engine->verschiebeMarkierten(0, -weit);
            break;
        case Qt::Key_Down:
            engine->verschiebeMarkierten(0, weit);
            break;
        default:
            // Other keys are ignored, so they pass on to the parents.
            ereignis->ignore();
            return;
        }
        ereignis->accept();
    });
    // After a key that was handled, the marked state is scrolled into view.
    if (const TBildZustand* z = engine->gibMarkiertenZustand(); z != nullptr && ereignis->isAccepted())
        zeigePunkt(QPointF(z->gibX(), z->gibY()), int(std::ceil(z->gibRadius() * zoom)) + 4);
}

void TBildWidget::contextMenuEvent(QContextMenuEvent* ereignis) {
    // The mouse's menus open at the right button's release; the menu key opens the menu of the
    // marked state, or of the canvas.
    if (ereignis->reason() == QContextMenuEvent::Mouse) return;
    zeigeTastaturMenue();
}

void TBildWidget::zeigeTastaturMenue() {
    if (!beiGeste || engine == nullptr) return;
    QPoint fenster = gibSichtflaeche().center();
    if (const TBildZustand* z = engine->gibMarkiertenZustand()) {
        fenster = zuFenster(QPointF(z->gibX(), z->gibY())).toPoint();
        zeigePunkt(QPointF(z->gibX(), z->gibY()), int(std::ceil(z->gibRadius() * zoom)) + 4);
        // The position is taken again after zeigePunkt may have scrolled, so the menu opens at the
        // state.
        fenster = zuFenster(QPointF(z->gibX(), z->gibY())).toPoint();
    }
    const QPoint p = dokumentPunkt(fenster);
    fuehreSicherAus(meldungen, [&] { beiGeste(TGeste::Kontextmenue, fenster, p); });
}

bool TBildWidget::focusNextPrevChild(bool weiter) {
    if (engine == nullptr) return QWidget::focusNextPrevChild(weiter);
    // Tab and Shift+Tab step through the states in list order, marking each one in turn.
    Liste<TBildZustand>& zustaende = engine->gibZustaende();
    std::vector<TBildZustand*> alle;
    for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor()) alle.push_back(zustaende.gibAktuelles());
    const TBildZustand* markiert = engine->gibMarkiertenZustand();
    // When no state of the list is marked, Tab starts at the first state and Shift+Tab at the
    // last.
    auto stelle = std::find(alle.begin(), alle.end(), markiert);
    TBildZustand* naechster = nullptr;
    if (weiter) {
        if (stelle == alle.end())
            naechster = alle.empty() ? nullptr : alle.front();
        else if (stelle + 1 != alle.end())
            naechster = *(stelle + 1);
    } else {
        if (stelle == alle.end())
            naechster = alle.empty() ? nullptr : alle.back();
        else if (stelle != alle.begin())
            naechster = *(stelle - 1);
    }
    if (naechster == nullptr) {
        // Past the last state the focus goes on, and the mark with it.
        fuehreSicherAus(meldungen, [this] { engine->markiereZustand(nullptr); });
        // Qt moves the focus on to the next widget.
        return QWidget::focusNextPrevChild(weiter);
    }
    fuehreSicherAus(meldungen, [&] { engine->markiereZustand(naechster); });
    zeigePunkt(QPointF(naechster->gibX(), naechster->gibY()), int(std::ceil(naechster->gibRadius() * zoom)) + 4);
    return true;
}

void TBildWidget::zeichneGezogeneVerbindung(QPainter& maler) {
    if (verbindungVon == nullptr) return;
    // Adding 0.5 puts the line at the centre of the state's pixel.
    const QPointF von(verbindungVon->gibX() + 0.5, verbindungVon->gibY() + 0.5);
    const QPoint p(int(std::floor(verbindungZeiger.x())), int(std::floor(verbindungZeiger.y())));
    TBildZustand* ziel = engine->findeZustandBei(p.x(), p.y());
    const QColor blau(0x20, 0x60, 0xd0);
    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.setBrush(Qt::NoBrush);
    // The ring shows only on a valid target: not the error state, and the source itself only after
    // the pointer has left it.
    if (ziel != nullptr && ziel != engine->gibFehlerZustand() && (ziel != verbindungVon || verbindungVerlassen)) {
        // The pen width is divided by the zoom, so it stays 2 window pixels at any zoom.
        maler.setPen(QPen(blau, 2.0 / zoom));
        const double r = ziel->gibRadius() + 3;
        maler.drawEllipse(QPointF(ziel->gibX() + 0.5, ziel->gibY() + 0.5), r, r);
    }
    maler.setPen(QPen(blau, 1.5 / zoom, Qt::DashLine));
    maler.drawLine(von, verbindungZeiger);
}

void TBildWidget::wheelEvent(QWheelEvent* ereignis) {
    const QPoint winkel = ereignis->angleDelta();
    const Qt::KeyboardModifiers tasten = ereignis->modifiers();
    if (tasten & Qt::ControlModifier) {
        const int stufen = winkel.y() != 0 ? winkel.y() : winkel.x();
        // Each notch of 120 multiplies the zoom by 1.25, so two notches give 1.5625, held to the
        // limits in setzeZoom.
        if (stufen != 0) setzeZoom(zoom * std::pow(1.25, stufen / 120.0), ereignis->position());
    } else if (tasten & Qt::ShiftModifier) {
        const int weg = winkel.y() != 0 ? winkel.y() : winkel.x();
        // With Shift the wheel scrolls sideways: one notch moves the view 60 pixels.
        setzeVerschiebung(verschiebung - QPoint(weg * radSchritt / 120, 0));
    } else {
        // Otherwise both directions scroll, 60 pixels per notch.
        setzeVerschiebung(verschiebung - QPoint(winkel.x() * radSchritt / 120, winkel.y() * radSchritt / 120));
    }
    ereignis->accept();
}
