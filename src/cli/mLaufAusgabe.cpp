#include "cli/mLaufAusgabe.h"

#include "cli/mEKommandozeilenFehler.h"
#include "platform/mTextHilfen.h"

#include <QFile>
#include <QJsonArray>
#include <QStringDecoder>

namespace {

QJsonArray alsJsonListe(const std::vector<std::string>& texte) {
    QJsonArray liste;
    for (const std::string& text : texte)
        liste.append(ausWindows1252(text));
    return liste;
}

} // namespace

QJsonObject laufAlsJson(const std::string& wort, const std::vector<std::string>& symbole,
                        const TLaufErgebnis& ergebnis) {
    QJsonObject objekt;
    objekt.insert(QStringLiteral("word"), ausWindows1252(wort));
    objekt.insert(QStringLiteral("symbols"), alsJsonListe(symbole));
    objekt.insert(QStringLiteral("outputs"), alsJsonListe(ergebnis.ausgaben));
    // A nondeterministic run ends in a set of states, named here in sorted order.
    if (ergebnis.nea)
        objekt.insert(QStringLiteral("states"), alsJsonListe(ergebnis.endzustaende));
    else
        objekt.insert(QStringLiteral("state"), ausWindows1252(ergebnis.endzustandsName));
    objekt.insert(QStringLiteral("accepted"), ergebnis.akzeptiert);
    objekt.insert(QStringLiteral("noTransition"), ergebnis.ohneUebergang
                                                      ? QJsonValue(ausWindows1252(symbole[*ergebnis.ohneUebergang]))
                                                      : QJsonValue());
    return objekt;
}

TTextZeile gibLaufKopf() {
    return {"Wort", "Ausgaben", "Endzustand", "akzeptiert", "ohne Übergang"};
}

TTextZeile laufAlsZeile(const std::string& wort, const std::vector<std::string>& symbole,
                        const TLaufErgebnis& ergebnis) {
    return {nachUtf8(wort), nachUtf8(verbinde(ergebnis.ausgaben)), nachUtf8(ergebnis.endzustandsName),
            ergebnis.akzeptiert ? "ja" : "nein",
            ergebnis.ohneUebergang ? nachUtf8(symbole[*ergebnis.ohneUebergang]) : std::string()};
}

std::string wortAusArgument(const QString& wort) {
    const std::string bytes = nachWindows1252(wort);
    if (ausWindows1252(bytes) != wort)
        throw EKommandozeilenFehler("Das Wort „" + wort.toStdString() +
                                    "“ enthält ein Zeichen, das Zanto nicht verarbeiten kann. Erlaubt sind nur "
                                    "Zeichen des Zeichensatzes Windows-1252.");
    return bytes;
}

std::vector<std::string> leseWortliste(const std::string& datei) {
    QFile f(pfadZuQString(datei));
    if (!f.open(QIODevice::ReadOnly))
        throw EKommandozeilenFehler("Die Wortliste „" + datei + "“ kann nicht gelesen werden.");
    const QByteArray inhalt = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw EKommandozeilenFehler("Die Wortliste „" + datei + "“ kann nicht gelesen werden.");

    QStringDecoder utf8Dekoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8Dekoder.decode(inhalt);
    if (utf8Dekoder.hasError())
        text = ausWindows1252(std::string_view(inhalt.constData(), std::size_t(inhalt.size())));
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    std::vector<std::string> woerter;
    QStringList zeilen = text.split(QLatin1Char('\n'));
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    for (QString& zeile : zeilen) {
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        woerter.push_back(wortAusArgument(zeile));
    }
    return woerter;
}
