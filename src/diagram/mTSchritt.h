#pragma once

#include <QString>
#include <QUndoCommand>

class TBildZustand;
class TZantoEngine;

// One change of a document as a step on its engine's undo stack. The engine makes the change
// itself and then records the step, so the redo that the stack calls when the step is pushed
// does nothing. Every later undo and redo ends a command in progress, sets the document back or
// forth, marks the state that was marked at that moment and redraws the whole picture.
//
// A step holds only what it changed. Objects that it took out of the document (a deleted state
// with its connections, a placing taken back) belong to the step while they are out, and go
// with it; every other reference of a step points into the document whenever it is used,
// because steps are undone and redone in order.
class TSchritt : public QUndoCommand {
public:
    explicit TSchritt(TZantoEngine& engine);

    // What the step does, named for the undo and redo commands ("Zustand q1 löschen"). It is
    // made when asked rather than kept as the command's text: a long history then costs no text
    // per step. The names it reads are those of the step's moment, as the document stands there
    // whenever the step is next to be undone or redone.
    virtual QString gibText() const = 0;

    // The marked state before and after the change.
    void setzeMarkierungen(TBildZustand* vorher, TBildZustand* nachher);
    TBildZustand* gibMarkiertNachher() const { return markiertNachher; }
    // A state's name for the texts of the steps.
    static QString nameVon(const TBildZustand* bz);

    void undo() final;
    void redo() final;

protected:
    // Sets the document back; forth again.
    virtual void nimmZurueck() = 0;
    virtual void fuehreAus() = 0;
    // Whether the change is in the document now.
    bool istAusgefuehrt() const { return ausgefuehrt; }

    TZantoEngine& engine;

private:
    TBildZustand* markiertVorher = nullptr;
    TBildZustand* markiertNachher = nullptr;
    bool ausgefuehrt = true;
    bool erstesRedo = true;
};
