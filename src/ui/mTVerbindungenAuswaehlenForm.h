#pragma once

#include "ui/mTWerkzeugDialog.h"

class QListWidget;

// The choice among the label entries of one connection: one line per entry, several lines
// selectable at once. The caller empties and fills lbAuswahl before every showing.
class TVerbindungenAuswaehlenForm : public TWerkzeugDialog {
    Q_OBJECT
public:
    explicit TVerbindungenAuswaehlenForm(QWidget* eltern = nullptr);

    QListWidget* lbAuswahl; // owned through the Qt parent
};

extern TVerbindungenAuswaehlenForm* VerbindungenAuswaehlenForm;
