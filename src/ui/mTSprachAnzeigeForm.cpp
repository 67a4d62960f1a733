/*
 * Builds a resizable dialog that shows a text read-only in a fixed-pitch font, with a description
 * above it and a row of copy buttons and a close button below it. The copy buttons put the strings
 * kept in the members on the clipboard. The LaTeX button exists only when a LaTeX form was given.
 */
#include "ui/mTSprachAnzeigeForm.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TSprachAnzeigeForm::TSprachAnzeigeForm(const QString& titel, const QString& beschreibung, const QString& text,
                                       const QString& latex, QWidget* eltern)
    : QDialog(eltern), bLatexKopieren(nullptr), text(text), latex(latex) {
    setObjectName(QStringLiteral("SprachAnzeigeForm"));
    setWindowTitle(titel);
    resize(560, 280);

    lbBeschreibung = new QLabel(beschreibung, this);
    lbBeschreibung->setObjectName(QStringLiteral("lbBeschreibung"));
    lbBeschreibung->setWordWrap(true);

    eText = new QPlainTextEdit(text, this);
    eText->setObjectName(QStringLiteral("eText"));
    eText->setReadOnly(true);
    eText->setAccessibleName(titel);
    // Tab leaves the field instead of being typed into it, so keyboard users can reach the
    // buttons.
    eText->setTabChangesFocus(true);
    // The family name "monospace" may not resolve on every platform; the TypeWriter style hint
    // still asks for a fixed-pitch font.
    QFont fest = eText->font();
    fest.setFamily(QStringLiteral("monospace"));
    fest.setStyleHint(QFont::TypeWriter);
    eText->setFont(fest);

    bKopieren = new QPushButton(QStringLiteral("&Kopieren"), this);
    bKopieren->setObjectName(QStringLiteral("bKopieren"));
    connect(bKopieren, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(this->text); });
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(bKopieren);
    if (!latex.isEmpty()) {
        bLatexKopieren = new QPushButton(QStringLiteral("Als &LaTeX kopieren"), this);
        bLatexKopieren->setObjectName(QStringLiteral("bLatexKopieren"));
        connect(bLatexKopieren, &QPushButton::clicked, this,
                [this] { QGuiApplication::clipboard()->setText(this->latex); });
        knoepfe->addWidget(bLatexKopieren);
    }
    // The stretch keeps the copy buttons at the left and pushes Schließen to the right edge.
    knoepfe->addStretch(1);
    bSchliessen = new QPushButton(QStringLiteral("Schließen"), this);
    bSchliessen->setObjectName(QStringLiteral("bSchliessen"));
    bSchliessen->setDefault(true);
    connect(bSchliessen, &QPushButton::clicked, this, &QDialog::accept);
    knoepfe->addWidget(bSchliessen);

    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(lbBeschreibung);
    // Stretch factor 1 gives the text field all the extra height when the dialog is resized.
    aufbau->addWidget(eText, 1);
    aufbau->addLayout(knoepfe);
}
