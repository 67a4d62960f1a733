#pragma once

#include <QDialog>
#include <QFont>

class QPushButton;

// The font of the dialogs: the platform's default sans face, semi-condensed, at a pixel size at
// which every caption fits the control sizes the dialogs are laid out with.
QFont gibDialogSchrift();

// The frame shared by the six small dialogs: a tool window (small caption, close box, not
// resizable) with a fixed client size, shown at a fixed screen position, with the buttons
// BitBtn1 "OK" and BitBtn2 "Abbrechen", 75 by 25 pixels each.
//
// OK is the default button and first in the tab order, so it has the focus at the first showing;
// later showings keep the focus where the last one left it. Enter presses OK unless another button
// has the focus. Results of exec(): OK gives Accepted, Abbrechen gives ergebnisAbbrechen, the
// close box Rejected. Escape does nothing.
class TWerkzeugDialog : public QDialog {
    Q_OBJECT
public:
    // The result of Abbrechen (the classic "abort" result).
    static constexpr int ergebnisAbbrechen = 3;

    QPushButton* BitBtn1; // OK; owned through the Qt parent
    QPushButton* BitBtn2; // Abbrechen; owned through the Qt parent

protected:
    // breite and hoehe are the client size; links and oben the window's screen position.
    TWerkzeugDialog(const QString& titel, int breite, int hoehe, int links, int oben, QWidget* eltern);
    // Places OK and Abbrechen (their size is fixed).
    void setzeKnoepfe(int okLinks, int okOben, int abbrechenLinks, int abbrechenOben);

    void keyPressEvent(QKeyEvent* ereignis) override;
};
