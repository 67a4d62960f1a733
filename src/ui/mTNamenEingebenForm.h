#pragma once

#include "ui/mTWerkzeugDialog.h"

class QLabel;
class QLineEdit;

// A new name: a state's name, or the class name of the class export. Tab order: OK, Abbrechen,
// eNeuerName.
class TNamenEingebenForm : public TWerkzeugDialog {
    Q_OBJECT
public:
    explicit TNamenEingebenForm(QWidget* eltern = nullptr);

    QLabel* Label1;        // "Neuer Name:"; owned through the Qt parent
    QLineEdit* eNeuerName; // owned through the Qt parent
};

extern TNamenEingebenForm* NamenEingebenForm;
