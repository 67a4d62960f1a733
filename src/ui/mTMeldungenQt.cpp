/*
 * Implements the program's message interface with modal QMessageBox dialogs over the stored
 * window. Every box is set up by richteEin, which converts the Windows-1252 text, turns its line
 * breaks into LF and shows it as plain text. Messages get a single OK button through zeigeMitOk,
 * while questions get Ja, Nein and, when asked for, Abbrechen through frage, which maps the
 * clicked button back to a TMeldungen::Antwort.
 */
#include "ui/mTMeldungenQt.h"

#include "platform/mTextHilfen.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

QString anzeigeText(const std::string& text) {
    QString anzeige = ausWindows1252(text);
    // CR LF must be replaced before a lone CR, or "a\r\nb" would become "a\n\nb"; in this order
    // both "a\r\nb" and "a\rb" end up as "a\nb".
    anzeige.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    anzeige.replace(QChar(u'\r'), QChar(u'\n'));
    return anzeige;
}

void richteEin(QMessageBox& box, QMessageBox::Icon symbol, const QString& titel, const std::string& text) {
    box.setObjectName(QStringLiteral("meldung"));
    box.setIcon(symbol);
    box.setWindowTitle(titel);
    // Plain text keeps characters such as "<" in a message from being read as rich-text markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(anzeigeText(text));
}

void zeigeMitOk(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel, const std::string& text) {
    QMessageBox box(eltern);
    richteEin(box, symbol, titel, text);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    // OK is both the default and the escape button, so Enter, Escape and the close box all end the
    // box the same way.
    box.setEscapeButton(ok);
    box.exec();
}

TMeldungen::Antwort frage(QWidget* eltern, const std::string& text, bool mitAbbrechen,
                          TMeldungen::Antwort vorgabe = TMeldungen::Antwort::Ja) {
    QMessageBox box(eltern);
    richteEin(box, QMessageBox::Warning, QStringLiteral("Warnung"), text);
    QPushButton* ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    QPushButton* abbrechen =
        mitAbbrechen ? box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole) : nullptr;
    box.setDefaultButton(vorgabe == TMeldungen::Antwort::Nein ? nein : ja);
    // Without Abbrechen, Escape and the close box press Nein; with it, they press Abbrechen.
    box.setEscapeButton(mitAbbrechen ? abbrechen : nein);
    box.exec();
    if (box.clickedButton() == ja)
        return TMeldungen::Antwort::Ja;
    // Without Abbrechen, any way of closing other than Ja counts as Nein, so Abbrechen is returned
    // only when that button was offered and neither Ja nor Nein was clicked.
    if (box.clickedButton() == nein || !mitAbbrechen)
        return TMeldungen::Antwort::Nein;
    return TMeldungen::Antwort::Abbrechen;
}

} // namespace

TMeldungenQt::TMeldungenQt(QWidget* eltern) : eltern(eltern) {}

void TMeldungenQt::warnung(const std::string& text) {
    zeigeMitOk(eltern, QMessageBox::Warning, QStringLiteral("Warnung"), text);
}

void TMeldungenQt::hinweis(const std::string& text) {
    zeigeMitOk(eltern, QMessageBox::Information, QStringLiteral("Information"), text);
}

TMeldungen::Antwort TMeldungenQt::frageJaNein(const std::string& text) {
    return frage(eltern, text, false);
}

TMeldungen::Antwort TMeldungenQt::frageJaNeinMitVorgabe(const std::string& text, Antwort vorgabe) {
    return frage(eltern, text, false, vorgabe);
}

TMeldungen::Antwort TMeldungenQt::frageJaNeinAbbrechen(const std::string& text) {
    return frage(eltern, text, true);
}

void TMeldungenQt::fehler(const std::string& text) {
    zeigeMitOk(eltern, QMessageBox::Critical, QStringLiteral("Fehler"), text);
}
