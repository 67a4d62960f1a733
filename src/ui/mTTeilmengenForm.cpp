/*
 * Shows a finished subset construction, moved into the dialog and kept for its whole life, as a
 * table next to the NEA and DEA windows, which are held through QPointer. The table shows the
 * first gezeigt rows. The constructor starts with all of them, naechsterSchritt adds one and wraps
 * back to one, and zeigeGanzeTabelle sets the count back to all; each of them rebuilds the table
 * through fuelleTabelle. The copy buttons pass the same count to the text, CSV and LaTeX writers,
 * so they copy what is on screen. hebeHervor maps a row to drawn states in both windows, and the
 * destructor removes the highlight again.
 */
#include "ui/mTTeilmengenForm.h"

#include "algorithms/mTeilmengenTabelle.h"
#include "automaton/mTZustand.h"
#include "diagram/mAutomatenTabellen.h"
#include "diagram/mTBildZustand.h"
#include "diagram/mTZantoEngine.h"
#include "platform/mTextHilfen.h"
#include "ui/mTBildWidget.h"
#include "ui/mTChildForm.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The name under which a window shows its file, used in the title and in the explanation text.
QString fensterName(const TChildForm* fenster) {
    return pfadZuQString(TChildForm::gibAngezeigtenNamen(fenster->gibDateiname()));
}

} // namespace

// gezeigt starts at the full row count, so the dialog opens with the whole table. It must read
// konstruktion rather than k, which has already been moved from; this works because gezeigt is
// declared after konstruktion and is therefore initialised after it.
TTeilmengenForm::TTeilmengenForm(TChildForm* neaFenster, TChildForm* deaFenster, TTeilmengenKonstruktion k,
                                 TMeldungen* meldungen, QWidget* eltern)
    : QDialog(eltern), nea(neaFenster), dea(deaFenster), konstruktion(std::move(k)), meldungen(meldungen),
      gezeigt(konstruktion.zeilen.size()) {
    setObjectName(QStringLiteral("TeilmengenForm"));
    setWindowTitle(QStringLiteral("Teilmengenkonstruktion - ") + fensterName(neaFenster));
    // Closing deletes the dialog, which runs the destructor that takes the highlight off.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(440, 290);

    lbErklaerung = new QLabel(
        QStringLiteral("Jede Zeile ist eine Teilmenge der Zustände von „%1“, in der Reihenfolge, in der sie "
                       "gefunden wurde; die erste ist der Start. Je Eingabe steht dort die Teilmenge, in die sie "
                       "führt; ∅ ist der Fehlerzustand. „%2“ ist der DEA dazu.")
            .arg(fensterName(neaFenster), fensterName(deaFenster)),
        this);
    lbErklaerung->setObjectName(QStringLiteral("lbErklaerung"));
    lbErklaerung->setWordWrap(true);

    // The column count comes from the header row alone; the cells of each row are then placed
    // under these columns.
    const std::vector<std::string> kopf = gibTeilmengenKopf(konstruktion);
    twTabelle = new QTableWidget(0, int(kopf.size()), this);
    twTabelle->setObjectName(QStringLiteral("twTabelle"));
    QStringList spalten;
    for (const std::string& zelle : kopf)
        spalten << QString::fromStdString(zelle);
    twTabelle->setHorizontalHeaderLabels(spalten);
    // The table is read-only and chooses one whole row at a time, since choosing a row is what
    // drives the highlight.
    twTabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    twTabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    twTabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    twTabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    twTabelle->setAccessibleName(QStringLiteral("Tabelle der Teilmengenkonstruktion"));
    // Choosing a row highlights its subset. The row is -1 when no cell is current, and that case
    // leaves the highlight as it is. Refills and step selection block this signal, so those
    // changes do not arrive here.
    connect(twTabelle, &QTableWidget::currentCellChanged, this, [this](int zeile) {
        if (zeile >= 0)
            hebeHervor(std::size_t(zeile));
    });

    lbSchritt = new QLabel(this);
    lbSchritt->setObjectName(QStringLiteral("lbSchritt"));
    // Makes a button with auto-default off, so it does not become the dialog's default button when
    // it has focus. A click runs the given member function through fuehreSicherAus with the
    // dialog's meldungen.
    const auto knopf = [this](const char* name, const QString& text, void (TTeilmengenForm::*handler)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromUtf8(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this,
                [this, handler] { fuehreSicherAus(this->meldungen, [this, handler] { (this->*handler)(); }); });
        return b;
    };
    bSchrittFuerSchritt = knopf("bSchrittFuerSchritt", QStringLiteral("&Schritt für Schritt"),
                                &TTeilmengenForm::naechsterSchritt);
    bGanzeTabelle = knopf("bGanzeTabelle", QStringLiteral("&Ganze Tabelle"), &TTeilmengenForm::zeigeGanzeTabelle);
    bAlsText = knopf("bAlsText", QStringLiteral("Als &Text kopieren"), &TTeilmengenForm::kopiereAlsText);
    bAlsCsv = knopf("bAlsCsv", QStringLiteral("Als &CSV kopieren"), &TTeilmengenForm::kopiereAlsCsv);
    bAlsLatex = knopf("bAlsLatex", QStringLiteral("Als &LaTeX kopieren"), &TTeilmengenForm::kopiereAlsLatex);
    bSchliessen = new QPushButton(QStringLiteral("Schließen"), this);
    bSchliessen->setObjectName(QStringLiteral("bSchliessen"));
    connect(bSchliessen, &QPushButton::clicked, this, &QDialog::close);

    auto* schritte = new QHBoxLayout;
    schritte->addWidget(bSchrittFuerSchritt);
    schritte->addWidget(bGanzeTabelle);
    schritte->addWidget(lbSchritt, 1);
    auto* unten = new QHBoxLayout;
    unten->addWidget(bAlsText);
    unten->addWidget(bAlsCsv);
    unten->addWidget(bAlsLatex);
    unten->addStretch(1);
    unten->addWidget(bSchliessen);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(lbErklaerung);
    aufbau->addWidget(twTabelle, 1);
    aufbau->addLayout(schritte);
    aufbau->addLayout(unten);

    // gezeigt holds the full count here, so every row is filled. No row is chosen yet, so nothing
    // is highlighted.
    fuelleTabelle();
}

// Clears the highlight in whichever of the two windows is still open and being edited, so no state
// stays marked once the dialog is gone.
TTeilmengenForm::~TTeilmengenForm() {
    hebeHervor(std::nullopt);
}

void TTeilmengenForm::fuelleTabelle() {
    // Signals are blocked while items are replaced, so the rebuild does not emit
    // currentCellChanged and move the highlight.
    const QSignalBlocker still(twTabelle);
    // Rows beyond gezeigt are dropped; every row that remains gets fresh items for all its cells.
    twTabelle->setRowCount(int(gezeigt));
    for (std::size_t i = 0; i < gezeigt; ++i) {
        const std::vector<std::string> zellen = gibTeilmengenZellen(konstruktion, i);
        for (std::size_t j = 0; j < zellen.size(); ++j) {
            auto* feld = new QTableWidgetItem(QString::fromStdString(zellen[j]));
            // Accepting subsets stand out, as they are circled twice in the picture.
            if (konstruktion.zeilen[i].akzeptiert) {
                QFont fett = feld->font();
                fett.setBold(true);
                feld->setFont(fett);
            }
            twTabelle->setItem(int(i), int(j), feld);
        }
    }
}

void TTeilmengenForm::naechsterSchritt() {
    // With no rows there is nothing to step through, and the row index gezeigt - 1 below would
    // wrap round.
    if (konstruktion.zeilen.empty())
        return;
    // From the full count, as after opening or after zeigeGanzeTabelle, the next step starts over
    // at one row. For example, with 3 rows the clicks go 3 → 1 → 2 → 3 → 1.
    gezeigt = gezeigt >= konstruktion.zeilen.size() ? 1 : gezeigt + 1;
    fuelleTabelle();
    const std::size_t zeile = gezeigt - 1;
    {
        // The selection is made without signals, so the highlight comes exactly once, from
        // hebeHervor below, for the newest row.
        const QSignalBlocker still(twTabelle);
        twTabelle->selectRow(int(zeile));
    }
    // For example, the second click on a 5-row construction shows "Zeile 2 von 5".
    lbSchritt->setText(QStringLiteral("Zeile %1 von %2").arg(gezeigt).arg(konstruktion.zeilen.size()));
    hebeHervor(zeile);
}

void TTeilmengenForm::zeigeGanzeTabelle() {
    gezeigt = konstruktion.zeilen.size();
    fuelleTabelle();
    // The selection and the step label are cleared together with the highlight.
    twTabelle->clearSelection();
    lbSchritt->clear();
    hebeHervor(std::nullopt);
}

void TTeilmengenForm::kopiereAlsText() {
    // Only the first gezeigt rows go to the writer, so after a partial step the copy stops at the
    // same row as the table.
    QGuiApplication::clipboard()->setText(QString::fromStdString(alsTeilmengenText(konstruktion, gezeigt)));
}

void TTeilmengenForm::kopiereAlsCsv() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(alsTeilmengenCsv(konstruktion, gezeigt)));
}

void TTeilmengenForm::kopiereAlsLatex() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(alsTeilmengenLatex(konstruktion, gezeigt)));
}

TBildZustand* TTeilmengenForm::findeZustand(TChildForm* fenster, std::size_t index, const std::string& name) {
    // The state is looked up by its position in the window's engine and kept only if its automaton
    // state's name still equals the name recorded in the construction.
    TBildZustand* bz = gibBildZustandZuIndex(fenster->gibEngine(), index);
    return bz != nullptr && bz->gibZustand()->gibName() == name ? bz : nullptr;
}

void TTeilmengenForm::hebeHervor(std::optional<std::size_t> zeile) {
    // Each window shows its part while it is edited; one changed since keeps what still matches
    // by place and name.
    if (nea != nullptr && nea->gibEngine().wirdBearbeitet()) {
        // Each NEA index of the row's subset is looked up together with its recorded name. States
        // that are no longer found are left out, and an empty list clears the highlight.
        std::vector<TBildZustand*> zustaende;
        if (zeile)
            for (const std::size_t q : konstruktion.zeilen[*zeile].menge)
                if (TBildZustand* bz = findeZustand(nea, q, konstruktion.neaNamen[q]))
                    zustaende.push_back(bz);
        nea->gibEngine().setzeHervorhebung(zustaende);
    }
    if (dea != nullptr && dea->gibEngine().wirdBearbeitet()) {
        std::vector<TBildZustand*> zustaende;
        if (zeile) {
            // A row without a DEA state is the empty subset, so the engine's error state is
            // highlighted for it. If that state is null, nothing is added.
            const std::optional<std::size_t>& zustand = konstruktion.zeilen[*zeile].zustand;
            TBildZustand* bz = zustand ? findeZustand(dea, *zustand, konstruktion.dea.namen[*zustand])
                                       : dea->gibEngine().gibFehlerZustand();
            if (bz != nullptr)
                zustaende.push_back(bz);
        }
        dea->gibEngine().setzeHervorhebung(zustaende);
    }
}
