/*
 * Builds the grammar dialog: a notation help label, a monospace plain-text editor, a red error
 * label, and OK and Abbrechen buttons in one vertical layout. OK runs bestaetige, which hands the
 * whole text to gibGrammatikAutomat. On success it stores the table and accepts the dialog. On an
 * ESprachFehler it shows the message, puts the cursor at the reported line and column, and keeps
 * the dialog open. Any edit of the text clears the old message.
 */
#include "ui/mTGrammatikForm.h"

#include "languages/mESprachFehler.h"
#include "languages/mSprachAutomaten.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

TGrammatikForm::TGrammatikForm(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("GrammatikForm"));
    setWindowTitle(QStringLiteral("Automat aus Grammatik"));
    resize(520, 360);

    lbHilfe = new QLabel(QStringLiteral("Eine Regel je Zeile: S -> a A | b | ε (auch →). Nichtterminal: ein "
                                        "Großbuchstabe, dann Buchstaben, Ziffern oder '; Terminal: ein Symbol wie im "
                                        "Ausdruck (\\A für den Buchstaben A). Die erste Zeile nennt das Startsymbol. "
                                        "Nur rechtslineare Regeln: A -> a B, A -> a, A -> ε, A -> B."),
                         this);
    lbHilfe->setObjectName(QStringLiteral("lbHilfe"));
    lbHilfe->setWordWrap(true);

    auto* lbGrammatik = new QLabel(QStringLiteral("&Grammatik:"), this);
    eGrammatik = new QPlainTextEdit(this);
    eGrammatik->setObjectName(QStringLiteral("eGrammatik"));
    eGrammatik->setAccessibleName(QStringLiteral("Grammatik"));
    // Tab moves on to the buttons instead of typing a tab character into the grammar.
    eGrammatik->setTabChangesFocus(true);
    QFont fest = eGrammatik->font();
    fest.setFamily(QStringLiteral("monospace"));
    fest.setStyleHint(QFont::TypeWriter);
    eGrammatik->setFont(fest);
    // The label's &G makes Alt+G focus the editor.
    lbGrammatik->setBuddy(eGrammatik);

    lbFehler = new QLabel(this);
    lbFehler->setObjectName(QStringLiteral("lbFehler"));
    lbFehler->setWordWrap(true);
    QPalette rot = lbFehler->palette();
    rot.setColor(QPalette::WindowText, QColor(192, 0, 0));
    lbFehler->setPalette(rot);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("Abbrechen"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    connect(BitBtn1, &QPushButton::clicked, this, &TGrammatikForm::bestaetige);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    // An edit clears the message at once, so it never describes text that has since changed.
    connect(eGrammatik, &QPlainTextEdit::textChanged, lbFehler, &QLabel::clear);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(BitBtn1);
    knoepfe->addWidget(BitBtn2);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(lbHilfe);
    aufbau->addWidget(lbGrammatik);
    aufbau->addWidget(eGrammatik, 1);
    aufbau->addWidget(lbFehler);
    aufbau->addLayout(knoepfe);
    eGrammatik->setFocus();
}

void TGrammatikForm::bestaetige() {
    try {
        // tabelle is only overwritten when the call returns without throwing, so a failed parse
        // leaves the previous table in place.
        tabelle = gibGrammatikAutomat(eGrammatik->toPlainText().toStdString(), true);
    } catch (const ESprachFehler& e) {
        lbFehler->setText(QString::fromUtf8(e.what()));
        const QTextBlock zeile = eGrammatik->document()->findBlockByNumber(int(e.gibZeile()) - 1);
        if (e.gibZeile() > 0 && zeile.isValid()) {
            QTextCursor stelle(zeile);
            // The column also counts from 1, so column 1 stays at the block start. The move is
            // capped at length() - 1 because a block's length counts its line end. For "S -> a"
            // (length 7), column 5 moves 4 and column 20 moves 6, which is the end of the text.
            if (e.gibSpalte() > 1)
                stelle.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor,
                                    std::min(int(e.gibSpalte()) - 1, zeile.length() - 1));
            eGrammatik->setTextCursor(stelle);
        }
        eGrammatik->setFocus();
        return;
    }
    // Reached only after a successful parse, so an accepted dialog always holds a fresh table.
    accept();
}
