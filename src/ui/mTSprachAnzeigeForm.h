#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// Shows an expression or a grammar found for an automaton, to read and to copy: "Kopieren" puts
// the text on the clipboard; with a LaTeX form, "Als LaTeX kopieren" puts that there.
class TSprachAnzeigeForm : public QDialog {
    Q_OBJECT
public:
    // `latex` empty: no LaTeX form.
    TSprachAnzeigeForm(const QString& titel, const QString& beschreibung, const QString& text, const QString& latex,
                       QWidget* eltern);

    QLabel* lbBeschreibung;
    QPlainTextEdit* eText;
    QPushButton* bKopieren;
    QPushButton* bLatexKopieren; // null without a LaTeX form
    QPushButton* bSchliessen;

private:
    QString text;
    QString latex;
};
