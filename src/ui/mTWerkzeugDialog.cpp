/*
 * Builds the shared frame of the small tool dialogs. The constructor sets title, font, fixed size
 * and screen position and creates OK and Abbrechen, wired to accept() and to
 * done(ergebnisAbbrechen). Subclasses then place the buttons with setzeKnoepfe. keyPressEvent
 * swallows the cancel key, so only the buttons and the close box end the dialog.
 */
#include "ui/mTWerkzeugDialog.h"

#include "ui/mBilder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

// Starts from the application font so the family follows the platform; setPixelSize replaces any
// point size it had.
QFont gibDialogSchrift() {
    QFont schrift = QApplication::font();
    schrift.setPixelSize(9);
    schrift.setStretch(QFont::SemiCondensed);
    return schrift;
}

TWerkzeugDialog::TWerkzeugDialog(const QString& titel, int breite, int hoehe, int links, int oben,
                                 QWidget* eltern)
    : QDialog(eltern, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      BitBtn1(new QPushButton(QStringLiteral("OK"), this)),
      BitBtn2(new QPushButton(QStringLiteral("Abbrechen"), this)) {
    setWindowTitle(titel);
    setFont(gibDialogSchrift());
    setFixedSize(breite, hoehe);
    move(links, oben);

    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    const QSize bildGroesse(12, 12);
    BitBtn1->setIcon(symbolOk());
    BitBtn2->setIcon(symbolAbbrechen());
    for (QPushButton* knopf : {BitBtn1, BitBtn2}) {
        knopf->setIconSize(bildGroesse);
        knopf->resize(75, 25);
        // With autoDefault on both buttons, Enter presses whichever of them has the focus;
        // setDefault below makes OK the one pressed otherwise.
        knopf->setAutoDefault(true);
    }
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    // A lambda is needed because done() takes the result code, which clicked() cannot pass.
    connect(BitBtn2, &QPushButton::clicked, this, [this] { done(ergebnisAbbrechen); });
    // The first showing starts with the focus on OK.
    BitBtn1->setFocus();
}

void TWerkzeugDialog::setzeKnoepfe(int okLinks, int okOben, int abbrechenLinks, int abbrechenOben) {
    BitBtn1->move(okLinks, okOben);
    BitBtn2->move(abbrechenLinks, abbrechenOben);
}

void TWerkzeugDialog::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->matches(QKeySequence::Cancel)) {
        // Abbrechen is deliberately not bound to Escape.
        ereignis->accept();
        return;
    }
    // Every other key, Enter included, gets QDialog's handling, which presses the default or
    // focused autoDefault button.
    QDialog::keyPressEvent(ereignis);
}
