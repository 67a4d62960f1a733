#pragma once

#include "algorithms/mTAutomatenTabelle.h"

#include <QDialog>
#include <QList>
#include <QPointer>

#include <optional>
#include <string>
#include <vector>

class QFileDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class TChildForm;
class TMainForm;
class TMeldungen;

// Compares the automaton of one window with that of another open window, of a file or of a
// regular expression:
// "gleichwertig", or the shortest word on which they differ with both automata's outputs,
// final states and acceptance for it. It stays open beside the windows. "Gegenbeispiel
// abspielen" runs the counterexample in both automata side by side, one symbol per click: the
// table shows where each stands and what it gave so far, and every automaton open in a window
// runs there too. A compared file opens in a window of its own on request. Against an expression,
// the answer says which side accepts the counterexample.
class TVergleichenForm : public QDialog {
    Q_OBJECT
public:
    // `andere`: the other open automaton windows, offered in this order.
    TVergleichenForm(TChildForm* fenster, const QList<TChildForm*>& andere, TMeldungen* meldungen, TMainForm* eltern);

    QLabel* lbAnleitung;
    QListWidget* lbFenster;
    QPushButton* bVergleichen;
    QPushButton* bDatei;
    QLineEdit* eAusdruck;
    QPushButton* bAusdruck;
    QLabel* lbErgebnis;
    QTableWidget* twLaeufe;
    QLabel* lbSchritt;
    QPushButton* bAbspielen;
    QPushButton* bInFenster;
    QPushButton* bSchliessen;

    // "Gegenbeispiel abspielen": the start, then one symbol more per click, then anew.
    void spieleNaechstes();
    // Opens the compared file in an automaton window of its own.
    void oeffneInFenster();

    // Made when first used.
    QFileDialog* gibDlgOpenEA();

private:
    void vergleicheMitFenster();
    void vergleicheMitDatei();
    // The expression of eAusdruck, as its minimal EDEA; a malformed one is named with its column.
    void vergleicheMitAusdruck();
    // Compares the window's automaton with `andererAutomat`, named `andererName`, and shows the
    // answer; with `nenneSeite`, which of the two accepts the counterexample.
    void vergleicheMit(const TAutomatenTabelle& andererAutomat, const QString& andererName, bool nenneSeite = false);
    // Fills the table with both runs of the first `laenge` symbols of the counterexample.
    void zeigeLaeufe(std::size_t laenge);

    TMainForm* hauptfenster;
    QPointer<TChildForm> fenster;
    // The other automaton of the last comparison: its window (when open) and file (when read).
    QPointer<TChildForm> fensterB;
    std::string dateiB;
    TAutomatenTabelle tabelleB;
    QString nameB;
    std::vector<std::string> gegenbeispiel;
    // Symbols played so far; none while nothing is played.
    std::optional<std::size_t> abgespielt;
    QList<QPointer<TChildForm>> andere;
    TMeldungen* meldungen;
    QFileDialog* dlgOpenEA = nullptr;
};
