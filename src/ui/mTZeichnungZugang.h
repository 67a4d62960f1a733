#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QRect>
#include <QString>

#include <unordered_map>
#include <vector>

class TBildWidget;

// What an assistive technology (a screen reader, over AT-SPI) learns of the drawing: the view
// is a canvas whose children are the automaton's states and then its connections, followed by
// the view's scroll bars. A state is a graphic named by its name; its description says what it
// is ("Zustand, Startzustand, akzeptierend, markiert, aktuell", as far as each holds). A
// connection is a link named "von nach ziel: beschriftung". Their rectangles are where the view
// shows them at its zoom and scroll position. Changes of the document or of a run are announced
// once the event loop is back: children created and destroyed, and changed names, descriptions,
// states and places.
//
// Registered for TBildWidget by `richteZeichnungZugangEin` (once per program).
void richteZeichnungZugangEin();

// Every announcement of the drawing goes through one place to the platform, which passes it on
// only while an assistive technology listens. A listener installed here (as with
// QAccessible::installUpdateHandler) hears each one first, listening or not; returns the
// listener it replaces.
using TZeichnungsHoerer = void (*)(QAccessibleEvent* ereignis);
TZeichnungsHoerer installiereZeichnungsHoerer(TZeichnungsHoerer hoerer);

// One state or connection, as read from the document at one moment.
struct TZeichnungsTeil {
    const void* element = nullptr; // the TBildZustand or TBildPfad
    bool istZustand = true;
    QString name;
    QString beschreibung;
    bool markiert = false;
    bool aktuell = false;
    QRect ort; // document coordinates

    bool operator==(const TZeichnungsTeil&) const = default;
};

class TZeichnungZugang : public QAccessibleWidget {
public:
    explicit TZeichnungZugang(TBildWidget* bildWidget);
    ~TZeichnungZugang() override;

    QString text(QAccessible::Text art) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* kind) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // The states and connections of the document now, in the document's order.
    std::vector<TZeichnungsTeil> gibTeile() const;
    // The part for `element`, read now; false when it is no longer in the document.
    bool findeTeil(const void* element, bool istZustand, TZeichnungsTeil& teil) const;
    // Where the view shows a document rectangle, in screen coordinates.
    QRect aufDemBildschirm(const QRect& imDokument) const;
    // Compares the document with what was last announced and announces the differences.
    void meldeAenderungen();
    // The view is going: nothing more is read from it.
    void vergissBildWidget() { bildWidget = nullptr; }

private:
    TBildWidget* gibBildWidget() const;
    // The interface of a part, made and registered at its first use.
    QAccessibleInterface* gibKind(const TZeichnungsTeil& teil) const;
    // Takes the interface of an element out (after announcing it destroyed).
    void vergiss(const void* element);

    TBildWidget* bildWidget;
    // The parts as last announced, and the interfaces handed out so far.
    std::vector<TZeichnungsTeil> gemeldet;
    QString gemeldeteBeschreibung;
    mutable std::unordered_map<const void*, QAccessible::Id> kinder;
};

// A state or connection of the drawing. It holds only its element and asks the document for
// everything else, so that it never reads an element that has left the document.
class TZeichnungsTeilZugang : public QAccessibleInterface {
public:
    TZeichnungsTeilZugang(TBildWidget* bildWidget, const void* element, bool istZustand);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text art) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    const void* gibElement() const { return element; }

private:
    TZeichnungZugang* gibEltern() const;
    bool lies(TZeichnungsTeil& teil) const;

    QPointer<TBildWidget> bildWidget;
    const void* element;
    bool istZustand;
};
