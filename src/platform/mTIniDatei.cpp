#include "platform/mTIniDatei.h"

#include "platform/mEZantoFehler.h"
#include "platform/mGanzSchreiben.h"
#include "platform/mTextHilfen.h"

#include <QFile>
#include <QFileInfo>

namespace {

bool istLeerzeichen(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::string_view ohneRaender(std::string_view text) {
    std::size_t anfang = 0;
    std::size_t ende = text.size();
    while (anfang < ende && istLeerzeichen(text[anfang]))
        ++anfang;
    while (ende > anfang && istLeerzeichen(text[ende - 1]))
        --ende;
    return text.substr(anfang, ende - anfang);
}

// Only the ASCII letters change; the bytes of Windows-1252 above 0x7F stay as they are.
std::string kleinAscii(std::string_view text) {
    std::string ergebnis(text);
    for (char& c : ergebnis)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return ergebnis;
}

} // namespace

TIniDatei::TIniDatei(std::string p, OhneDatei) : pfad(std::move(p)) {}

TIniDatei::TIniDatei(std::string p) : pfad(std::move(p)) {
    const QString name = pfadZuQString(pfad);
    if (pfad.empty() || !QFileInfo(name).isFile())
        return;
    QFile datei(name);
    if (!datei.open(QIODevice::ReadOnly))
        return;
    const QByteArray inhalt = datei.readAll();
    lies(std::string_view(inhalt.constData(), std::size_t(inhalt.size())));
}

TIniDatei TIniDatei::ausInhalt(std::string p, std::string_view inhalt) {
    TIniDatei ini(std::move(p), OhneDatei{});
    ini.lies(inhalt);
    return ini;
}

void TIniDatei::lies(std::string_view inhalt) {
    Sektion* aktuelle = nullptr;
    std::size_t pos = 0;
    // Some editors put a UTF-8 byte order mark in front of the first line; it is no part of it.
    if (inhalt.substr(0, 3) == "\xEF\xBB\xBF")
        pos = 3;
    while (pos < inhalt.size()) {
        std::size_t ende = inhalt.find_first_of("\r\n", pos);
        if (ende == std::string_view::npos)
            ende = inhalt.size();
        const std::string_view zeile = ohneRaender(inhalt.substr(pos, ende - pos));
        pos = ende;
        if (pos < inhalt.size()) {
            // CR LF counts as one line ending, a lone CR or LF as one each.
            if (inhalt[pos] == '\r' && pos + 1 < inhalt.size() && inhalt[pos + 1] == '\n')
                pos += 2;
            else
                pos += 1;
        }

        if (zeile.empty() || zeile.front() == ';')
            continue;
        if (zeile.front() == '[') {
            const std::size_t klammer = zeile.find(']');
            if (klammer != std::string_view::npos) {
                aktuelle = &sektionZumSchreiben(std::string(ohneRaender(zeile.substr(1, klammer - 1))));
                continue;
            }
        }
        if (aktuelle == nullptr)
            continue;
        const std::size_t gleich = zeile.find('=');
        if (gleich == std::string_view::npos)
            continue;
        fuegeEintragEin(*aktuelle, std::string(ohneRaender(zeile.substr(0, gleich))),
                        std::string(ohneRaender(zeile.substr(gleich + 1))));
    }
}

const TIniDatei::Sektion* TIniDatei::findeSektion(const std::string& name) const {
    if (const auto it = sektionenExakt.find(name); it != sektionenExakt.end())
        return &sektionen[it->second];
    if (const auto it = sektionenKlein.find(kleinAscii(name)); it != sektionenKlein.end())
        return &sektionen[it->second];
    return nullptr;
}

TIniDatei::Sektion& TIniDatei::sektionZumSchreiben(const std::string& name) {
    if (const auto it = sektionenExakt.find(name); it != sektionenExakt.end())
        return sektionen[it->second];
    const std::size_t index = sektionen.size();
    sektionen.push_back(Sektion{name, {}, {}, {}});
    sektionenExakt.emplace(name, index);
    sektionenKlein.emplace(kleinAscii(name), index);
    return sektionen.back();
}

const TIniDatei::Eintrag* TIniDatei::findeEintrag(const Sektion& sektion, const std::string& schluessel) {
    if (const auto it = sektion.exakt.find(schluessel); it != sektion.exakt.end())
        return &sektion.eintraege[it->second];
    if (const auto it = sektion.klein.find(kleinAscii(schluessel)); it != sektion.klein.end())
        return &sektion.eintraege[it->second];
    return nullptr;
}

void TIniDatei::fuegeEintragEin(Sektion& sektion, std::string schluessel, std::string wert) {
    const std::size_t index = sektion.eintraege.size();
    // emplace keeps an existing entry: the maps point at the first occurrence of a name.
    sektion.exakt.emplace(schluessel, index);
    sektion.klein.emplace(kleinAscii(schluessel), index);
    sektion.eintraege.emplace_back(std::move(schluessel), std::move(wert));
}

std::string TIniDatei::leseString(const std::string& sektion, const std::string& schluessel,
                                  const std::string& vorgabe) const {
    const Sektion* s = findeSektion(sektion);
    if (s == nullptr)
        return vorgabe;
    const Eintrag* e = findeEintrag(*s, schluessel);
    return e == nullptr ? vorgabe : e->second;
}

bool TIniDatei::hatSektion(const std::string& sektion) const {
    return findeSektion(sektion) != nullptr;
}

std::vector<std::string> TIniDatei::leseSektionen() const {
    std::vector<std::string> namen;
    namen.reserve(sektionen.size());
    for (const Sektion& s : sektionen)
        namen.push_back(s.name);
    return namen;
}

std::vector<std::string> TIniDatei::leseSchluessel(const std::string& sektion) const {
    std::vector<std::string> schluessel;
    if (const Sektion* s = findeSektion(sektion)) {
        schluessel.reserve(s->eintraege.size());
        for (const Eintrag& e : s->eintraege)
            schluessel.push_back(e.first);
    }
    return schluessel;
}

std::vector<TIniDatei::Eintrag> TIniDatei::leseSektion(const std::string& sektion) const {
    const Sektion* s = findeSektion(sektion);
    return s == nullptr ? std::vector<Eintrag>() : s->eintraege;
}

void TIniDatei::schreibeString(const std::string& sektion, const std::string& schluessel,
                               const std::string& wert) {
    Sektion& s = sektionZumSchreiben(sektion);
    if (const auto it = s.exakt.find(schluessel); it != s.exakt.end())
        s.eintraege[it->second].second = wert;
    else
        fuegeEintragEin(s, schluessel, wert);
}

void TIniDatei::leere() {
    sektionen.clear();
    sektionenExakt.clear();
    sektionenKlein.clear();
}

std::string TIniDatei::gibInhalt() const {
    std::size_t groesse = 0;
    for (const Sektion& s : sektionen) {
        groesse += s.name.size() + 4;
        for (const Eintrag& e : s.eintraege)
            groesse += e.first.size() + e.second.size() + 3;
    }
    std::string inhalt;
    inhalt.reserve(groesse);
    for (const Sektion& s : sektionen) {
        inhalt += '[';
        inhalt += s.name;
        inhalt += "]\r\n";
        for (const Eintrag& e : s.eintraege) {
            inhalt += e.first;
            inhalt += '=';
            inhalt += e.second;
            inhalt += "\r\n";
        }
    }
    return inhalt;
}

void TIniDatei::speichere() const { schreibeInhalt(pfad, gibInhalt()); }

void TIniDatei::schreibeInhalt(const std::string& pfad, std::string_view inhalt) {
    try {
        schreibeDateiGanz(pfad, inhalt);
    } catch (const EZantoFehler&) {
        // Whether the file could not be created or not be written: the INI file says one thing.
        throw EZantoFehler(
            formatiereMeldung("nach %s kann nicht geschrieben werden", pfadFuerMeldung(pfad)));
    }
}
