/*
 * Builds the about box in code: a sunken panel holding the program icon and plain-text labels at
 * fixed pixel positions, with an OK button below it that accepts the dialog. A showing requested
 * by the program centres the box on its screen's available area. Escape is swallowed, so only OK
 * or the close box end it.
 */
#include "ui/mTAboutForm.h"

#include "ui/mBilder.h"
#include "ui/mTWerkzeugDialog.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

TAboutBox* AboutBox = nullptr;

namespace {

// Plain text keeps any markup in the text from being interpreted. adjustSize sizes the label to
// its text, so callers that need another width resize it afterwards.
QLabel* neuesLabel(const QString& name, const QString& text, QWidget* eltern, int links, int oben) {
    auto* label = new QLabel(text, eltern);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->move(links, oben);
    label->adjustSize();
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Panel1(new QFrame(this)) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Info"));
    setFont(gibDialogSchrift());
    setFixedSize(298, 250);

    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(8, 8, 281, 193);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(8, 16, 32, 32);
    ProgramIcon->setPixmap(programmSymbol().pixmap(32, 32));

    ProductName =
        neuesLabel(QStringLiteral("ProductName"), QStringLiteral("Produktname:       Zanto"), Panel1, 88, 16);
    Version = neuesLabel(QStringLiteral("Version"), QStringLiteral("Version:"), Panel1, 88, 40);
    lbLizens = neuesLabel(QStringLiteral("lbLizens"), QStringLiteral("Lizens:"), Panel1, 8, 104);
    lbInfo = neuesLabel(QStringLiteral("lbInfo"), QString(), Panel1, 88, 104);
    lbInfo->setWordWrap(true);
    lbInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // This replaces the size adjustSize gave with a fixed 185 by 81 box, which the wrapped text
    // fills from the top left.
    lbInfo->setGeometry(88, 104, 185, 81);
    // The version text is set by the caller: the labels on the right reach to the panel's edge.
    for (QLabel* rechts : {ProductName, Version})
        rechts->resize(185, rechts->height());

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(120, 210, 65, 33);
    OKButton->setDefault(true);
    OKButton->setFocus();
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::showEvent(QShowEvent* ereignis) {
    // Only non-spontaneous show events move the dialog, that is, show() or exec() called by the
    // program. Show events from the window system leave it where it is.
    if (!ereignis->spontaneous()) {
        if (QScreen* bildschirm = screen()) {
            QRect rahmen = frameGeometry();
            rahmen.moveCenter(bildschirm->availableGeometry().center());
            move(rahmen.topLeft());
        }
    }
    QDialog::showEvent(ereignis);
}

void TAboutBox::keyPressEvent(QKeyEvent* ereignis) {
    // QDialog would reject the dialog on the Cancel sequence (Escape). Accepting the event and
    // returning here keeps it open.
    if (ereignis->matches(QKeySequence::Cancel)) {
        ereignis->accept();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}
