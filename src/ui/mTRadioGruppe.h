#pragma once

#include <QGroupBox>
#include <QStringList>

#include <vector>

class QButtonGroup;
class QRadioButton;

// A framed group of radio buttons of which at most one is chosen, arranged in one column that
// spreads its items evenly over the height below the caption, as the classic radio group does.
class TRadioGruppe : public QGroupBox {
    Q_OBJECT
public:
    TRadioGruppe(const QString& titel, const QStringList& eintraege, QWidget* eltern = nullptr);

    // The index of the chosen item; -1 when none is chosen.
    int gibItemIndex() const;
    // Chooses the item of that index. A negative index clears the choice; an index beyond the last
    // item chooses the last item. A group without items stays without a choice.
    void setzeItemIndex(int index);
    int gibAnzahl() const;
    // The radio button of an item (for keyboard focus and tests); nullptr outside 0..gibAnzahl()-1.
    QRadioButton* gibKnopf(int index) const;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

private:
    void ordneAn();

    QButtonGroup* gruppe;               // owned through the Qt parent
    std::vector<QRadioButton*> knoepfe; // owned through the Qt parent
};
