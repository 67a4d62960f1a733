/*
 * Builds the dialog that asks for a connection's input and output text. It has two labelled fields
 * at fixed places, the inherited OK and cancel buttons placed by setzeKnoepfe, and a hidden button
 * that writes the empty word into the input field. OK passes through accept, which first asks the
 * optional check pruefeVorOk.
 */
#include "ui/mTZustandVerbindenForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Null at program start.
TZustandVerbindenForm* ZustandVerbindenForm = nullptr;

TZustandVerbindenForm::TZustandVerbindenForm(QWidget* eltern)
    : TWerkzeugDialog(QStringLiteral("Verbindungs Daten"), 277, 90, 245, 337, eltern),
      Label1(new QLabel(QStringLiteral("Eingabe:"), this)), eEingabe(new QLineEdit(this)),
      Label2(new QLabel(QStringLiteral("Ausgabe:"), this)), eAusgabe(new QLineEdit(this)),
      bLeeresWort(new QPushButton(leeresWort(), this)) {
    setObjectName(QStringLiteral("ZustandVerbindenForm"));
    Label1->setObjectName(QStringLiteral("Label1"));
    eEingabe->setObjectName(QStringLiteral("eEingabe"));
    Label2->setObjectName(QStringLiteral("Label2"));
    eAusgabe->setObjectName(QStringLiteral("eAusgabe"));
    // Plain text, so a caption is never taken for rich text.
    for (QLabel* label : {Label1, Label2})
        label->setTextFormat(Qt::PlainText);
    // The fields read by their labels.
    Label1->setBuddy(eEingabe);
    Label2->setBuddy(eAusgabe);

    Label1->move(8, 8);
    Label1->adjustSize();
    eEingabe->setGeometry(8, 24, 121, 21);
    Label2->move(144, 8);
    Label2->adjustSize();
    eAusgabe->setGeometry(144, 24, 121, 21);
    setzeKnoepfe(8, 56, 192, 56);

    bLeeresWort->setObjectName(QStringLiteral("bLeeresWort"));
    bLeeresWort->setToolTip(QStringLiteral("Das leere Wort als Eingabe"));
    bLeeresWort->setAccessibleName(QStringLiteral("Leeres Wort"));
    // Without focus and auto-default, the button never takes Return away from OK. After a click,
    // the lambda hands the focus back to eEingabe.
    bLeeresWort->setFocusPolicy(Qt::NoFocus);
    bLeeresWort->setAutoDefault(false);
    // Placed just right of the caption "Eingabe:", whose width comes from the adjustSize call
    // above. This line must therefore stay after that call.
    bLeeresWort->setGeometry(Label1->x() + Label1->width() + 6, 4, 24, 18);
    bLeeresWort->hide();
    connect(bLeeresWort, &QPushButton::clicked, this, [this] {
        eEingabe->setText(leeresWort());
        eEingabe->setFocus();
    });

    // BitBtn1 and BitBtn2 are the buttons inherited from TWerkzeugDialog.
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, eEingabe);
    setTabOrder(eEingabe, eAusgabe);
}

void TZustandVerbindenForm::accept() {
    // A check that returns false returns before the base accept, so the dialog stays open.
    if (pruefeVorOk && !pruefeVorOk()) return;
    TWerkzeugDialog::accept();
}

QString TZustandVerbindenForm::leeresWort() {
    return QStringLiteral("\u03B5");
}
