#include "ui/mTBildWidget.h"

#include "platform/mEZantoFehler.h"
#include "platform/mTBild.h"
#include "platform/mTMeldungen.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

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
TShiftZustand shiftVon(const QMouseEvent* ereignis) {
    TShiftZustand s = 0;
    const Qt::KeyboardModifiers m = ereignis->modifiers();
    if (m & Qt::ShiftModifier) s |= 1u;
    if (m & Qt::AltModifier) s |= 2u;
    if (m & Qt::ControlModifier) s |= 4u;
    const Qt::MouseButtons b = ereignis->buttons();
    if (b & Qt::LeftButton) s |= 8u;
    if (b & Qt::RightButton) s |= 16u;
    if (b & Qt::MiddleButton) s |= 32u;
    return s;
}

} // namespace

TBildWidget::TBildWidget(TBild* bild, TMeldungen* meldungen, QWidget* eltern)
    : QWidget(eltern), meldungen(meldungen) {
    setObjectName(QStringLiteral("imAusgabe"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click on the picture takes the keyboard focus from the panels' edit fields, so that
    // Ctrl+Z after working on the diagram undoes the diagram's step, not the field's typing.
    setFocusPolicy(Qt::ClickFocus);
    setzeBild(bild);
}

TBildWidget::~TBildWidget() {
    if (bild != nullptr) bild->beiAenderung = nullptr;
}

void TBildWidget::setzeBild(TBild* neuesBild) {
    if (bild != nullptr) bild->beiAenderung = nullptr;
    bild = neuesBild;
    if (bild != nullptr) bild->beiAenderung = [this](const QRect& bereich) { update(bereich); };
    update();
}

void TBildWidget::paintEvent(QPaintEvent* ereignis) {
    QPainter maler(this);
    const QRect bereich = ereignis->rect();
    maler.fillRect(bereich, Qt::white);
    if (bild != nullptr) {
        const QImage& bildDaten = bild->gibBild();
        maler.drawImage(bereich.topLeft(), bildDaten, bereich);
    }
}

void TBildWidget::mousePressEvent(QMouseEvent* ereignis) {
    if (bild == nullptr || !bild->beiMausGedrueckt) return;
    const QPoint p = ereignis->position().toPoint();
    const TMausTaste taste = tasteVon(ereignis->button());
    const TShiftZustand shift = shiftVon(ereignis);
    // A copy: the engine may hook the picture anew while it handles the press.
    const auto gedrueckt = bild->beiMausGedrueckt;
    TBild* b = bild;
    fuehreSicherAus(meldungen, [&] { gedrueckt(b, taste, shift, p.x(), p.y()); });
}

void TBildWidget::mouseMoveEvent(QMouseEvent* ereignis) {
    if (bild == nullptr || !bild->beiMausBewegt) return;
    const QPoint p = ereignis->position().toPoint();
    const TShiftZustand shift = shiftVon(ereignis);
    const auto bewegt = bild->beiMausBewegt;
    TBild* b = bild;
    fuehreSicherAus(meldungen, [&] { bewegt(b, shift, p.x(), p.y()); });
}

void TBildWidget::mouseReleaseEvent(QMouseEvent* ereignis) {
    if (bild == nullptr || !bild->beiMausLosgelassen) return;
    const QPoint p = ereignis->position().toPoint();
    const TMausTaste taste = tasteVon(ereignis->button());
    const TShiftZustand shift = shiftVon(ereignis);
    const auto losgelassen = bild->beiMausLosgelassen;
    TBild* b = bild;
    fuehreSicherAus(meldungen, [&] { losgelassen(b, taste, shift, p.x(), p.y()); });
}
