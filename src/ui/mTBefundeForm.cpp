/*
 * Keeps a list beside the automaton windows with the findings of pruefeAutomat on a copy of one
 * window's table, one row per finding. The constructor builds the widgets, ties pruefe to the
 * window's undo stack so that every push, undo or redo checks again, and closes the list when the
 * window is destroyed. fenster is a QPointer, so it reads null once the window is gone. A selected
 * row is mapped back to befunde by its index, and that finding's state is marked through the
 * window's engine. The table copy is kept because each finding's text is made from it.
 */
#include "ui/mTBefundeForm.h"

#include "diagram/mAutomatenTabellen.h"
#include "diagram/mTZantoEngine.h"
#include "platform/mTextHilfen.h"
#include "ui/mTChildForm.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QUndoStack>
#include <QVBoxLayout>

TBefundeForm::TBefundeForm(TChildForm* fenster, const QString& name, QWidget* eltern)
    : QDialog(eltern), fenster(fenster) {
    setObjectName(QStringLiteral("BefundeForm"));
    setWindowTitle(QStringLiteral("Automat prüfen - ") + name);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(420, 320);

    lbZusammenfassung = new QLabel(this);
    lbZusammenfassung->setObjectName(QStringLiteral("lbZusammenfassung"));
    lbZusammenfassung->setWordWrap(true);

    lbBefunde = new QListWidget(this);
    lbBefunde->setObjectName(QStringLiteral("lbBefunde"));
    lbBefunde->setAccessibleName(QStringLiteral("Befunde"));
    // A long finding goes on in the next line instead of being cut.
    lbBefunde->setWordWrap(true);
    // Adjust lays the items out again when the list is resized, so wrapped rows reflow to the new
    // width.
    lbBefunde->setResizeMode(QListView::Adjust);
    lbBefunde->setTextElideMode(Qt::ElideNone);
    lbBefunde->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(lbBefunde, &QListWidget::currentRowChanged, this, &TBefundeForm::befundGewaehlt);

    bSchliessen = new QPushButton(QStringLiteral("Schließen"), this);
    bSchliessen->setObjectName(QStringLiteral("bSchliessen"));
    bSchliessen->setDefault(true);
    connect(bSchliessen, &QPushButton::clicked, this, &QDialog::close);

    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(lbZusammenfassung);
    aufbau->addWidget(lbBefunde, 1);
    aufbau->addWidget(bSchliessen, 0, Qt::AlignRight);

    // indexChanged fires on each push, undo and redo of the window's undo stack, so the list
    // follows every change.
    connect(&fenster->gibEngine().gibSchritte(), &QUndoStack::indexChanged, this, [this] { pruefe(); });
    connect(fenster, &QObject::destroyed, this, &QWidget::close);
    // Filled once before it is shown.
    pruefe();
}

void TBefundeForm::pruefe() {
    // The window may already be gone, and then the QPointer is null.
    if (fenster == nullptr)
        return;
    tabelle = gibTabelle(fenster->gibEngine());
    befunde = pruefeAutomat(tabelle);
    lbZusammenfassung->setText(befunde.empty() ? QStringLiteral("Keine Befunde: alle Zustände sind erreichbar, "
                                                                 "jeder hat jede Eingabe genau einmal.")
                                               : (befunde.size() == 1 ? QStringLiteral("Ein Befund.")
                                                                      : QStringLiteral("%1 Befunde.").arg(befunde.size())) +
                                                     QStringLiteral(" Ein Klick auf einen Befund markiert seinen "
                                                                    "Zustand im Bild. Die Liste folgt jeder Änderung."));
    // Signals are blocked so that clearing and refilling does not call befundGewaehlt with rows of
    // a half-built list. Afterwards row i is befunde[i].
    const QSignalBlocker still(lbBefunde);
    lbBefunde->clear();
    for (const TBefund& befund : befunde)
        lbBefunde->addItem(ausWindows1252(befund.gibText(tabelle)));
}

void TBefundeForm::befundGewaehlt(int zeile) {
    // Row -1 arrives when the selection is cleared. The bounds check also covers a row that no
    // longer has a finding.
    if (fenster == nullptr || zeile < 0 || std::size_t(zeile) >= befunde.size())
        return;
    const TBefund& befund = befunde[std::size_t(zeile)];
    // A finding without a state (no start state) leaves the mark where it is.
    if (befund.art == TBefund::Art::KeinStartzustand)
        return;
    // No state is marked when the index finds no state in the picture.
    if (TBildZustand* zustand = gibBildZustandZuIndex(fenster->gibEngine(), befund.zustand))
        fenster->gibEngine().markiereZustand(zustand);
}
