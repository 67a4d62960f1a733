#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The about box "Info": a fixed dialog frame of client size 298 by 250, centred on the screen at
// every showing. The caller sets the Version label before showing it. OKButton closes it with
// Accepted, the close box with Rejected; Escape does nothing.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* eltern = nullptr);

    QFrame* Panel1;      // lowered bevel holding the labels; owned through the Qt parent
    QLabel* ProgramIcon; // the program icon, 32 by 32
    QLabel* ProductName;
    QLabel* Version;
    QLabel* lbLizens;
    QLabel* lbInfo;        // wraps words
    QPushButton* OKButton; // the default button

protected:
    void showEvent(QShowEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
};

extern TAboutBox* AboutBox;
