#include "ui/mTRadioGruppe.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>

TRadioGruppe::TRadioGruppe(const QString& titel, const QStringList& eintraege, QWidget* eltern)
    : QGroupBox(titel, eltern), gruppe(new QButtonGroup(this)) {
    gruppe->setExclusive(true);
    for (const QString& eintrag : eintraege) {
        auto* knopf = new QRadioButton(eintrag, this);
        gruppe->addButton(knopf, int(knoepfe.size()));
        knoepfe.push_back(knopf);
    }
    ordneAn();
}

int TRadioGruppe::gibItemIndex() const {
    return gruppe->checkedId();
}

void TRadioGruppe::setzeItemIndex(int index) {
    if (knoepfe.empty())
        return;
    if (index < 0) {
        QAbstractButton* gewaehlt = gruppe->checkedButton();
        if (gewaehlt == nullptr)
            return;
        // An exclusive group does not let its chosen button go; lift that for the moment.
        gruppe->setExclusive(false);
        gewaehlt->setChecked(false);
        gruppe->setExclusive(true);
        return;
    }
    const int letzter = int(knoepfe.size()) - 1;
    knoepfe[std::size_t(index > letzter ? letzter : index)]->setChecked(true);
}

int TRadioGruppe::gibAnzahl() const {
    return int(knoepfe.size());
}

QRadioButton* TRadioGruppe::gibKnopf(int index) const {
    if (index < 0 || index >= int(knoepfe.size()))
        return nullptr;
    return knoepfe[std::size_t(index)];
}

void TRadioGruppe::resizeEvent(QResizeEvent* ereignis) {
    QGroupBox::resizeEvent(ereignis);
    ordneAn();
}

void TRadioGruppe::changeEvent(QEvent* ereignis) {
    QGroupBox::changeEvent(ereignis);
    if (ereignis->type() == QEvent::FontChange || ereignis->type() == QEvent::StyleChange)
        ordneAn();
}

// One column: the items share the height inside the frame equally, the remainder split above
// and below; each item starts 8 pixels from the left edge and reaches to the frame's inner edge.
void TRadioGruppe::ordneAn() {
    if (knoepfe.empty())
        return;
    const QRect innen = contentsRect();
    const int anzahl = int(knoepfe.size());
    const int knopfHoehe = innen.height() > 0 ? innen.height() / anzahl : 0;
    const int oben = innen.top() + (innen.height() > 0 ? (innen.height() % anzahl) / 2 : 0);
    const int links = 8;
    const int breite = innen.right() + 1 - links;
    for (int i = 0; i < anzahl; ++i)
        knoepfe[std::size_t(i)]->setGeometry(links, oben + i * knopfHoehe, breite, knopfHoehe);
}
