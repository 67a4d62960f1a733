/*
 * Sets up the dialog for choosing among a connection's label entries: a list allowing extended
 * selection, whose rows are all 13 pixels high, with the dialog's buttons below it. The global
 * VerbindungenAuswaehlenForm starts out null.
 */
#include "ui/mTVerbindungenAuswaehlenForm.h"

#include <QListWidget>
#include <QStyledItemDelegate>

TVerbindungenAuswaehlenForm* VerbindungenAuswaehlenForm = nullptr;

namespace {

// Every line of the list is 13 pixels high.
class TFesteZeilenHoehe : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Keeps the width the base delegate gives but fixes the height, whatever the font.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize groesse = QStyledItemDelegate::sizeHint(option, index);
        groesse.setHeight(13);
        return groesse;
    }
};

} // namespace

TVerbindungenAuswaehlenForm::TVerbindungenAuswaehlenForm(QWidget* eltern)
    : TWerkzeugDialog(QString::fromUtf8("Verbindungen auswählen"), 261, 210, 304, 298, eltern),
      lbAuswahl(new QListWidget(this)) {
    setObjectName(QStringLiteral("VerbindungenAuswaehlenForm"));
    lbAuswahl->setObjectName(QStringLiteral("lbAuswahl"));
    lbAuswahl->setAccessibleName(QStringLiteral("Verbindungen"));
    lbAuswahl->setGeometry(8, 8, 241, 161);
    lbAuswahl->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Uniform sizes let the view size all rows from one, and the delegate makes that size 13
    // pixels high.
    lbAuswahl->setUniformItemSizes(true);
    // The delegate gets the list as its Qt parent, which deletes it.
    lbAuswahl->setItemDelegate(new TFesteZeilenHoehe(lbAuswahl));
    setzeKnoepfe(8, 176, 174, 176);
}
