/*
 * Builds the name entry dialog: a label and a line edit at fixed pixel positions, with the OK and
 * Abbrechen buttons that TWerkzeugDialog provides placed beneath them.
 */
#include "ui/mTNamenEingebenForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TNamenEingebenForm* NamenEingebenForm = nullptr;

TNamenEingebenForm::TNamenEingebenForm(QWidget* eltern)
    : TWerkzeugDialog(QStringLiteral("Namen eingeben"), 221, 90, 244, 208, eltern),
      Label1(new QLabel(QStringLiteral("Neuer Name:"), this)), eNeuerName(new QLineEdit(this)) {
    setObjectName(QStringLiteral("NamenEingebenForm"));
    Label1->setObjectName(QStringLiteral("Label1"));
    eNeuerName->setObjectName(QStringLiteral("eNeuerName"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setBuddy(eNeuerName);

    Label1->move(8, 8);
    Label1->adjustSize();
    eNeuerName->setGeometry(8, 24, 201, 21);
    setzeKnoepfe(8, 56, 134, 56);

    // BitBtn1 and BitBtn2 come from TWerkzeugDialog; the chain runs from the buttons into the edit
    // field, matching the order the header documents.
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, eNeuerName);
}
