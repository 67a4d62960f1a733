#pragma once

#include "algorithms/mTeilmengenKonstruktion.h"

#include <QDialog>
#include <QPointer>

#include <cstddef>
#include <optional>

class QLabel;
class QPushButton;
class QTableWidget;
class TBildZustand;
class TChildForm;
class TMeldungen;

// The subset construction of an NEA, beside the NEA's window and the window of the EDEA made
// from it: the table as it is written down in class (a row per subset in the order found, a
// column per input with the subset it goes to, and whether the subset accepts), to be copied as
// text, CSV or LaTeX. "Schritt für Schritt" fills the table anew one row per click; the subset
// of the row added last (or of the row chosen) is highlighted in both windows while they are
// edited. The table is the one `zanto-cli determinize --tabelle` prints.
class TTeilmengenForm : public QDialog {
    Q_OBJECT
public:
    TTeilmengenForm(TChildForm* nea, TChildForm* dea, TTeilmengenKonstruktion konstruktion, TMeldungen* meldungen,
                    QWidget* eltern);
    ~TTeilmengenForm() override;

    QLabel* lbErklaerung;
    QTableWidget* twTabelle;
    QLabel* lbSchritt;
    QPushButton* bSchrittFuerSchritt;
    QPushButton* bGanzeTabelle;
    QPushButton* bAlsText;
    QPushButton* bAlsCsv;
    QPushButton* bAlsLatex;
    QPushButton* bSchliessen;

    // One row more; after the whole table, the first row alone again.
    void naechsterSchritt();
    // Every row, nothing highlighted.
    void zeigeGanzeTabelle();
    // The rows shown, in a form of the construction table, onto the clipboard.
    void kopiereAlsText();
    void kopiereAlsCsv();
    void kopiereAlsLatex();

    std::size_t gibGezeigteZeilen() const { return gezeigt; }
    const TTeilmengenKonstruktion& gibKonstruktion() const { return konstruktion; }

private:
    void fuelleTabelle();
    // Highlights the row's subset in both windows; none takes the highlight off.
    void hebeHervor(std::optional<std::size_t> zeile);
    // The drawn state of a table's state index in a window, when it still stands there under
    // that name; null otherwise.
    static TBildZustand* findeZustand(TChildForm* fenster, std::size_t index, const std::string& name);

    QPointer<TChildForm> nea;
    QPointer<TChildForm> dea;
    TTeilmengenKonstruktion konstruktion;
    TMeldungen* meldungen;
    std::size_t gezeigt = 0;
};
