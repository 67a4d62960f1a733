#include "ui/mTAutomatenBefehle.h"

#include "algorithms/mMinimierung.h"
#include "diagram/mAutomatenTabellen.h"
#include "diagram/mTBildZustand.h"
#include "diagram/mTZantoEngine.h"
#include "platform/mTMeldungen.h"
#include "platform/mTextHilfen.h"
#include "ui/mTBefundeForm.h"
#include "ui/mTBildWidget.h"
#include "ui/mTChildForm.h"
#include "ui/mTMainForm.h"
#include "ui/mTMehrereWoerterForm.h"
#include "ui/mTVergleichenForm.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>

namespace {

// The window's name without the ending ".ea" or ".jff".
QString nameOhneEndung(const TChildForm* fenster) {
    QString name = pfadZuQString(TChildForm::gibAngezeigtenNamen(fenster->gibDateiname()));
    for (const QLatin1String endung : {QLatin1String(".ea"), QLatin1String(".jff")})
        if (name.endsWith(endung, Qt::CaseInsensitive))
            name.chop(endung.size());
    return name;
}

} // namespace

TAutomatenBefehle::TAutomatenBefehle(TMainForm* hauptfenster) : QObject(hauptfenster), hauptfenster(hauptfenster) {
    auto aktion = [this](const char* name, const char* beschriftung, void (TAutomatenBefehle::*handler)()) {
        auto* a = new QAction(QString::fromUtf8(beschriftung), this->hauptfenster);
        a->setObjectName(QString::fromUtf8(name));
        this->hauptfenster->mgAutomaten->addAction(a);
        connect(a, &QAction::triggered, this,
                [this, handler] { fuehreSicherAus(this->hauptfenster->gibMeldungen(), [this, handler] { (this->*handler)(); }); });
        return a;
    };
    hauptfenster->mgAutomaten->addSeparator();
    mbMehrereWoerter =
        aktion("mbMehrereWoerter", "Mehrere &Wörter testen...", &TAutomatenBefehle::mehrereWoerterClick);
    mbAutomatenPruefen = aktion("mbAutomatenPruefen", "Automat &prüfen", &TAutomatenBefehle::pruefeClick);
    mbAutomatenMinimieren = aktion("mbAutomatenMinimieren", "&Minimieren", &TAutomatenBefehle::minimiereClick);
    mbAutomatenVergleichen =
        aktion("mbAutomatenVergleichen", "&Vergleichen mit...", &TAutomatenBefehle::vergleicheClick);

    // Below the lists of the running panel.
    lbAkzeptanz = new QLabel(hauptfenster->pBenutzen);
    lbAkzeptanz->setObjectName(QStringLiteral("lbAkzeptanz"));
    lbAkzeptanz->setGeometry(16, 392, 205, 20);
    QFont fett = lbAkzeptanz->font();
    fett.setBold(true);
    lbAkzeptanz->setFont(fett);
    lbAkzeptanz->hide();
}

void TAutomatenBefehle::mehrereWoerterClick() {
    TChildForm* fenster = hauptfenster->gibAktivesFenster();
    if (fenster == nullptr)
        return;
    TMehrereWoerterForm dialog(fenster->gibEngine(), nameOhneEndung(fenster), hauptfenster->gibMeldungen(), hauptfenster);
    dialog.exec();
}

void TAutomatenBefehle::pruefeClick() {
    TChildForm* fenster = hauptfenster->gibAktivesFenster();
    if (fenster == nullptr)
        return;
    TBefundeForm dialog(fenster->gibEngine(), nameOhneEndung(fenster), hauptfenster);
    dialog.exec();
}

void TAutomatenBefehle::minimiereClick() {
    TChildForm* fenster = hauptfenster->gibAktivesFenster();
    if (fenster == nullptr)
        return;
    const TAutomatenTabelle tabelle = gibTabelle(fenster->gibEngine());
    if (!tabelle.start) {
        hauptfenster->gibMeldungen()->warnung(w1252("Sie müssen zuerst den Startzustand festlegen."));
        return;
    }
    const TAutomatenTabelle minimal = minimiere(tabelle);
    const QString name = nameOhneEndung(fenster) + QStringLiteral(" (minimal)");
    // Placed and sized like any new window, so that the circle of states lies inside its picture.
    TChildForm* neu = hauptfenster->erzeugeFenster();
    neu->gibEngine().uebernimmTabelle(minimal);
    hauptfenster->zeige(neu);
    neu->setzeDateiname(qStringZuPfad(name));
}

void TAutomatenBefehle::vergleicheClick() {
    TChildForm* fenster = hauptfenster->gibAktivesFenster();
    if (fenster == nullptr)
        return;
    QList<TChildForm*> andere = hauptfenster->gibFenster();
    andere.removeAll(fenster);
    TVergleichenForm dialog(fenster, andere, hauptfenster->gibMeldungen(), hauptfenster);
    dialog.exec();
}

void TAutomatenBefehle::zeigeAkzeptanz(TZantoEngine& engine) {
    const TBildZustand* aktuell = engine.gibAktuellenBildZustand();
    if (engine.gibTyp() != TZantoEngine::typEDEA || engine.wirdBearbeitet() || aktuell == nullptr) {
        lbAkzeptanz->hide();
        return;
    }
    const bool akzeptiert = aktuell->istAkzeptiert();
    lbAkzeptanz->setText(akzeptiert ? QStringLiteral("akzeptiert") : QStringLiteral("nicht akzeptiert"));
    QPalette farben = lbAkzeptanz->palette();
    farben.setColor(QPalette::WindowText, akzeptiert ? QColor(0, 128, 0) : QColor(192, 0, 0));
    lbAkzeptanz->setPalette(farben);
    lbAkzeptanz->show();
}
