/*
 * Dialog that turns a regular expression into an automaton table, either a minimal EDEA or the
 * ε-NEA of the construction, as chosen in rgArt. OK calls bestaetige, which builds the table with
 * gibAusdrucksAutomat. The dialog is accepted only when that succeeds, and the result is left in
 * `tabelle` for the caller. On a syntax error the red label shows the message and the cursor jumps
 * to the reported column. Editing the text clears the message.
 */
#include "ui/mTAusdruckForm.h"

#include "algorithms/mTeilmengenKonstruktion.h"
#include "languages/mESprachFehler.h"
#include "languages/mSprachAutomaten.h"
#include "platform/mTextHilfen.h"
#include "ui/mTRadioGruppe.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

QString TAusdruckForm::gibSyntaxHilfe() {
    return QStringLiteral("Symbol: ein Zeichen, \\x für ein Sonderzeichen, {rot} für mehrere Zeichen; "
                          "ab Verkettung, a|b Alternative, a* a+ a? wie üblich, Klammern; ε oder () das leere "
                          "Wort, ∅ die leere Sprache; Leerzeichen zählen nicht. * + ? binden stärker als die "
                          "Verkettung, diese stärker als |.");
}

TAusdruckForm::TAusdruckForm(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("AusdruckForm"));
    setWindowTitle(QStringLiteral("Automat aus regulärem Ausdruck"));
    resize(520, 260);

    lbHilfe = new QLabel(gibSyntaxHilfe(), this);
    lbHilfe->setObjectName(QStringLiteral("lbHilfe"));
    lbHilfe->setWordWrap(true);

    auto* lbAusdruck = new QLabel(QStringLiteral("&Ausdruck:"), this);
    eAusdruck = new QLineEdit(this);
    eAusdruck->setObjectName(QStringLiteral("eAusdruck"));
    eAusdruck->setAccessibleName(QStringLiteral("Ausdruck"));
    QFont fest = eAusdruck->font();
    fest.setFamily(QStringLiteral("monospace"));
    fest.setStyleHint(QFont::TypeWriter);
    eAusdruck->setFont(fest);
    lbAusdruck->setBuddy(eAusdruck);

    rgArt = new TRadioGruppe(QStringLiteral("Automat"),
                             {QStringLiteral("minimaler EDEA"), QStringLiteral("ε-NEA der Konstruktion")}, this);
    rgArt->setObjectName(QStringLiteral("rgArt"));
    rgArt->setzeItemIndex(0);
    rgArt->setMinimumHeight(70);

    lbFehler = new QLabel(this);
    lbFehler->setObjectName(QStringLiteral("lbFehler"));
    lbFehler->setWordWrap(true);
    QPalette rot = lbFehler->palette();
    rot.setColor(QPalette::WindowText, QColor(192, 0, 0));
    lbFehler->setPalette(rot);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Abbrechen"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    connect(BitBtn1, &QPushButton::clicked, this, &TAusdruckForm::bestaetige);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    // A changed expression is read anew: the old message goes.
    connect(eAusdruck, &QLineEdit::textEdited, lbFehler, &QLabel::clear);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(BitBtn1);
    knoepfe->addWidget(BitBtn2);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(lbHilfe);
    aufbau->addWidget(lbAusdruck);
    aufbau->addWidget(eAusdruck);
    aufbau->addWidget(rgArt);
    aufbau->addWidget(lbFehler, 1);
    aufbau->addLayout(knoepfe);
    eAusdruck->setFocus();
}

// Index 1 is "ε-NEA der Konstruktion"; index 0, the preset, gives the minimal EDEA.
bool TAusdruckForm::istNea() const {
    return rgArt->gibItemIndex() == 1;
}

void TAusdruckForm::bestaetige() {
    try {
        tabelle = gibAusdrucksAutomat(eAusdruck->text().toStdString(), istNea());
    } catch (const ESprachFehler& e) {
        lbFehler->setText(QString::fromUtf8(e.what()));
        // A column of 0 carries no position, so the cursor stays where it is.
        if (e.gibSpalte() > 0) {
            // Columns count characters; the field counts UTF-16 units.
            const QList<uint> zeichen = eAusdruck->text().toUcs4();
            // Columns start at 1 and are clamped to the text's end. For example, column 3 after
            // one character that needs two UTF-16 units gives bis 2, and the cursor goes to unit
            // 3.
            const qsizetype bis = std::min<qsizetype>(qsizetype(e.gibSpalte()) - 1, zeichen.size());
            eAusdruck->setCursorPosition(
                int(QString::fromUcs4(reinterpret_cast<const char32_t*>(zeichen.constData()), bis).size()));
        }
        eAusdruck->setFocus();
        return;
    } catch (const ETeilmengenGrenze& e) {
        // This message is converted from Windows-1252 rather than read as UTF-8, and focus is not
        // moved.
        lbFehler->setText(ausWindows1252(e.what()));
        return;
    }
    accept();
}
