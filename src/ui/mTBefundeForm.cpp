#include "ui/mTBefundeForm.h"

#include "diagram/mAutomatenTabellen.h"
#include "diagram/mTZantoEngine.h"
#include "platform/mTextHilfen.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TBefundeForm::TBefundeForm(TZantoEngine& engine, const QString& name, QWidget* eltern)
    : QDialog(eltern), engine(engine), tabelle(gibTabelle(engine)), befunde(pruefeAutomat(tabelle)) {
    setObjectName(QStringLiteral("BefundeForm"));
    setWindowTitle(QStringLiteral("Automat prüfen - ") + name);
    resize(560, 320);

    lbZusammenfassung = new QLabel(this);
    lbZusammenfassung->setObjectName(QStringLiteral("lbZusammenfassung"));
    lbZusammenfassung->setText(befunde.empty() ? QStringLiteral("Keine Befunde: alle Zustände sind erreichbar, "
                                                                 "jeder hat jede Eingabe genau einmal.")
                                               : (befunde.size() == 1 ? QStringLiteral("Ein Befund.")
                                                                      : QStringLiteral("%1 Befunde.").arg(befunde.size())) +
                                                     QStringLiteral(" Ein Klick auf einen Befund markiert seinen "
                                                                    "Zustand im Bild."));
    lbZusammenfassung->setWordWrap(true);

    lbBefunde = new QListWidget(this);
    lbBefunde->setObjectName(QStringLiteral("lbBefunde"));
    for (const TBefund& befund : befunde)
        lbBefunde->addItem(ausWindows1252(befund.gibText(tabelle)));
    connect(lbBefunde, &QListWidget::currentRowChanged, this, &TBefundeForm::befundGewaehlt);

    bSchliessen = new QPushButton(QStringLiteral("Schließen"), this);
    bSchliessen->setObjectName(QStringLiteral("bSchliessen"));
    bSchliessen->setDefault(true);
    connect(bSchliessen, &QPushButton::clicked, this, &QDialog::accept);

    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(lbZusammenfassung);
    aufbau->addWidget(lbBefunde, 1);
    aufbau->addWidget(bSchliessen, 0, Qt::AlignRight);
}

void TBefundeForm::befundGewaehlt(int zeile) {
    if (zeile < 0 || std::size_t(zeile) >= befunde.size())
        return;
    const TBefund& befund = befunde[std::size_t(zeile)];
    // A finding without a state (no start state) leaves the mark where it is.
    if (befund.art == TBefund::Art::KeinStartzustand)
        return;
    if (TBildZustand* zustand = gibBildZustandZuIndex(engine, befund.zustand))
        engine.markiereZustand(zustand);
}
