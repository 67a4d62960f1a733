/*
 * Builds the options dialog at fixed positions: the redraw-mode radio group at the top, three
 * check boxes 24 pixels apart beneath it, and the dialog's buttons below those. The controls are
 * left unset here, because the caller fills them before each showing and reads them back after OK.
 */
#include "ui/mTOptionForm.h"

#include <QCheckBox>

TOptionForm* OptionForm = nullptr;

TOptionForm::TOptionForm(QWidget* eltern)
    : TWerkzeugDialog(QStringLiteral("Optionen"), 356, 227, 506, 287, eltern),
      rgNeuzeichnenModus(new TRadioGruppe(
          QString::fromUtf8("Was soll während der Bewegungen neugezeichnet werden"),
          {QStringLiteral("bewegter Zustand (sehr schnell)"),
           QStringLiteral("bewegter Zustand + von Bewegung betroffenen Verbindungen (schnell)"),
           QStringLiteral("alles (langsam)")},
          this)),
      cbHinweisNachrichten(new QCheckBox(QStringLiteral("Hinweis Nachrichten Anzeigen"), this)),
      cbZeichnePfeileZumFehlerZustand(
          new QCheckBox(QStringLiteral("Zeichne Pfeile zum Fehlerzustand"), this)),
      cbGeglaetteteDarstellung(new QCheckBox(QString::fromUtf8("Geglättete Darstellung"), this)) {
    setObjectName(QStringLiteral("OptionForm"));
    rgNeuzeichnenModus->setObjectName(QStringLiteral("rgNeuzeichnenModus"));
    cbHinweisNachrichten->setObjectName(QStringLiteral("cbHinweisNachrichten"));
    cbZeichnePfeileZumFehlerZustand->setObjectName(QStringLiteral("cbZeichnePfeileZumFehlerZustand"));
    rgNeuzeichnenModus->setGeometry(8, 8, 337, 97);
    cbHinweisNachrichten->setGeometry(8, 112, 297, 17);
    cbZeichnePfeileZumFehlerZustand->setGeometry(8, 136, 305, 17);
    cbGeglaetteteDarstellung->setObjectName(QStringLiteral("cbGeglaetteteDarstellung"));
    cbGeglaetteteDarstellung->setGeometry(8, 160, 305, 17);
    // The buttons sit at y 192, below the last check box, which spans from 160 to 177.
    setzeKnoepfe(8, 192, 270, 192);
}
