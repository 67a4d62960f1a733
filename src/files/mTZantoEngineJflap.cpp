// JFLAP files (version 7, ".jff"): an EDEA is a finite automaton ("fa"), a DEA a Mealy machine
// ("mealy"). The file is XML in UTF-8, read with a streaming XML reader and written with the
// matching writer.
//
// JFLAP knows neither an error state nor "stay where you are when there is no entry": it rejects
// a word at a missing transition. So writing spells out what a run does here: with the error
// state on, every missing input of the alphabet leads to an explicit trap state (named "F", or
// "F1", "F2", ... when a state already has that name); with it off, every missing input becomes a
// loop with empty output. Reading switches the error state on, which behaves as JFLAP does, and
// drops a trap state of that kind again, since the error state takes its place.
//
// A finite automaton with the empty word (an empty read, "λ" in JFLAP) or with several
// transitions of one state on one read is an NEA, which runs as JFLAP runs it: it is read and
// written as it stands, the empty read being the empty input.
#include "diagram/mTZantoEngine.h"

#include "algorithms/mTAutomatenTabelle.h"
#include "automaton/mTZustand.h"
#include "diagram/mAutomatenTabellen.h"
#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"
#include "platform/mDateiTexte.h"
#include "platform/mEZantoFehler.h"
#include "platform/mGanzLesen.h"
#include "platform/mGanzSchreiben.h"
#include "platform/mTMeldungen.h"
#include "platform/mTextHilfen.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// Deeper nesting than this is no JFLAP file (its files go four levels deep).
constexpr int groessteTiefe = 32;
// As in .ea files: a centre beyond this is no drawing of a person.
constexpr double groessteKoordinate = 1000000.0;

// --- the file's content, before it becomes a document ----------------------------------------

struct TJflapZustand {
    std::string id;
    std::optional<std::string> name; // Windows-1252 once checked
    QString nameText;
    std::optional<double> x;
    std::optional<double> y;
    bool start = false;
    bool akzeptiert = false;
};

struct TJflapUebergang {
    std::string von;
    std::string nach;
    std::optional<QString> eingabe;
    QString ausgabe;
};

// Deques: a large file grows them without a second copy of what was read so far.
struct TJflapInhalt {
    std::optional<QString> typ;
    std::deque<TJflapZustand> zustaende;
    std::deque<TJflapUebergang> uebergaenge;
};

std::string zitat(const std::string& text) {
    std::string ergebnis = "\"";
    ergebnis += fuerMeldung(text);
    ergebnis += '"';
    return ergebnis;
}

std::string zitat(const QString& text) {
    return zitat(nachWindows1252(text));
}

// Reads the XML into a TJflapInhalt. Returns the German reason (Windows-1252) why the file is
// no JFLAP file it can read; empty on success. Refuses a document type declaration outright, so
// no entity is ever declared, let alone expanded.
std::string leseXml(const QByteArray& bytes, TJflapInhalt& inhalt) {
    QXmlStreamReader leser(bytes);
    // The open elements, from the root down.
    std::vector<QString> pfad;
    // The element whose text is being gathered, by its depth; 0 for none.
    std::size_t sammelTiefe = 0;
    QString text;

    const auto in = [&pfad](std::initializer_list<const char*> namen, std::size_t ab) {
        if (pfad.size() != ab + namen.size())
            return false;
        std::size_t i = ab;
        for (const char* n : namen)
            if (pfad[i++] != QLatin1String(n))
                return false;
        return true;
    };
    // States and transitions stand in "automaton" (JFLAP 7) or right in "structure" (older).
    const auto imAutomaten = [&]() {
        return in({"structure"}, 0) || in({"structure", "automaton"}, 0);
    };

    while (!leser.atEnd()) {
        switch (leser.readNext()) {
        case QXmlStreamReader::DTD:
            return w1252("Sie enthält eine Dokumenttypdefinition (DTD); solche Dateien werden nicht geöffnet.");
        case QXmlStreamReader::EntityReference:
            return w1252("Sie verweist auf eine Entität, die es nicht gibt.");
        case QXmlStreamReader::StartElement: {
            const QString name = leser.name().toString();
            if (pfad.empty() && name != QLatin1String("structure"))
                return w1252("Sie ist keine JFLAP-Datei (das äußerste Element heißt nicht \"structure\").");
            const bool zustandOderUebergang = imAutomaten();
            const bool inZustand =
                in({"structure", "state"}, 0) || in({"structure", "automaton", "state"}, 0);
            const bool inUebergang =
                in({"structure", "transition"}, 0) || in({"structure", "automaton", "transition"}, 0);
            pfad.push_back(name);
            if (pfad.size() > std::size_t(groessteTiefe))
                return w1252("Sie ist zu tief verschachtelt.");
            if (sammelTiefe != 0)
                continue;
            if (pfad.size() == 2 && name == QLatin1String("type")) {
                sammelTiefe = pfad.size();
            } else if (zustandOderUebergang && name == QLatin1String("state")) {
                TJflapZustand z;
                const QXmlStreamAttributes attribute = leser.attributes();
                if (attribute.hasAttribute(QLatin1String("id")))
                    z.id = attribute.value(QLatin1String("id")).trimmed().toString().toStdString();
                else
                    return w1252("Ein Zustand hat keine Nummer (id).");
                if (attribute.hasAttribute(QLatin1String("name"))) {
                    z.nameText = attribute.value(QLatin1String("name")).toString();
                    z.name = std::string();
                }
                inhalt.zustaende.push_back(std::move(z));
            } else if (zustandOderUebergang && name == QLatin1String("transition")) {
                inhalt.uebergaenge.emplace_back();
            } else if (inZustand && name == QLatin1String("initial")) {
                inhalt.zustaende.back().start = true;
            } else if (inZustand && name == QLatin1String("final")) {
                inhalt.zustaende.back().akzeptiert = true;
            } else if ((inZustand && (name == QLatin1String("x") || name == QLatin1String("y"))) ||
                       (inUebergang && (name == QLatin1String("from") || name == QLatin1String("to") ||
                                        name == QLatin1String("read") || name == QLatin1String("transout")))) {
                sammelTiefe = pfad.size();
            }
            if (sammelTiefe != 0)
                text.clear();
            break;
        }
        case QXmlStreamReader::Characters:
            if (sammelTiefe != 0) {
                // The texts the program can hold are short; a longer one is refused later by
                // its length, so it need not be gathered whole.
                if (text.size() <= qsizetype(maxTextLaenge) + 1)
                    text += leser.text().left(qsizetype(maxTextLaenge) + 2 - text.size());
            }
            break;
        case QXmlStreamReader::EndElement: {
            if (sammelTiefe == pfad.size()) {
                sammelTiefe = 0;
                const QString& name = pfad.back();
                if (name == QLatin1String("type")) {
                    inhalt.typ = text.trimmed();
                } else if (name == QLatin1String("x") || name == QLatin1String("y")) {
                    TJflapZustand& z = inhalt.zustaende.back();
                    bool ok = false;
                    const double wert = text.trimmed().toDouble(&ok);
                    if (!ok || !std::isfinite(wert) || std::fabs(wert) > groessteKoordinate) {
                        const std::string wer = z.name ? zitat(z.nameText) : "mit der Nummer " + zitat(z.id);
                        return w1252("Die Position des Zustands ") + wer +
                               w1252(" ist keine Zahl zwischen -1000000 und 1000000.");
                    }
                    (name == QLatin1String("x") ? z.x : z.y) = wert;
                } else if (name == QLatin1String("from")) {
                    inhalt.uebergaenge.back().von = text.trimmed().toStdString();
                } else if (name == QLatin1String("to")) {
                    inhalt.uebergaenge.back().nach = text.trimmed().toStdString();
                } else if (name == QLatin1String("read")) {
                    inhalt.uebergaenge.back().eingabe = text;
                } else if (name == QLatin1String("transout")) {
                    inhalt.uebergaenge.back().ausgabe = text;
                }
            }
            if (!pfad.empty())
                pfad.pop_back();
            break;
        }
        default:
            break;
        }
    }
    if (leser.hasError())
        return w1252("Sie ist keine wohlgeformte XML-Datei (Fehler in Zeile ") + intZuStr(leser.lineNumber()) +
               ").";
    if (!inhalt.typ)
        return w1252("Sie gibt keinen Automatentyp (type) an.");
    return {};
}

// A text of the file in Windows-1252, or the reason why it has no such form.
std::string nachCodepage(const QString& text, std::string& ergebnis) {
    ergebnis = nachWindows1252(text);
    if (ausWindows1252(ergebnis) != text)
        return w1252("Er enthält Zeichen, die es in Windows-1252 nicht gibt.");
    return {};
}

// Whether a text can stand in an XML 1.0 file: no control character but tab, line feed and
// carriage return.
bool istXmlTauglich(const std::string& text) {
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r')
            return false;
    }
    return true;
}

std::string gibGrundXml(const std::string& text) {
    if (istXmlTauglich(text))
        return {};
    return w1252("Er enthält ein Steuerzeichen, das eine JFLAP-Datei nicht aufnehmen kann.");
}

// The name the writer gives the trap state: "F", else "F1", "F2", ..., the first that no state
// has.
std::string gibFallenName(const std::unordered_set<std::string>& vergeben) {
    std::string name = "F";
    for (long long i = 1; vergeben.count(name) != 0; ++i) {
        name = "F";
        name += intZuStr(i);
    }
    return name;
}

// Whether a name is of the kind the writer gives the trap state.
bool istFallenName(const std::string& name) {
    if (name.empty() || name[0] != 'F')
        return false;
    if (name.size() == 1)
        return true;
    if (name[1] == '0')
        return false;
    for (std::size_t i = 1; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9')
            return false;
    return true;
}

QString zahlText(int wert) {
    return QString::number(double(wert), 'f', 1);
}

// A name or input of a JFLAP file that this program cannot carry as it is, and what it became.
struct TAenderung {
    std::string art; // "Zustand" or "Eingabe", Windows-1252
    QString alt;
    std::string neu;
};

// The text in Windows-1252, each character that the code page lacks, a line break or one of
// `verboten` replaced by '_'.
std::string ersetzeUntaugliche(const QString& text, const char* verboten) {
    std::string ergebnis;
    for (const QChar zeichen : text) {
        std::string teil = nachWindows1252(QString(zeichen));
        if (ausWindows1252(teil) != QString(zeichen) || teil == "\r" || teil == "\n" ||
            std::string_view(verboten).find(teil.front()) != std::string_view::npos)
            ergebnis += '_';
        else
            ergebnis += teil;
    }
    return ergebnis;
}

// Without blanks and tabs at the ends.
std::string ohneRandLeerzeichen(std::string text) {
    const std::size_t anfang = text.find_first_not_of(" \t");
    if (anfang == std::string::npos)
        return {};
    return text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);
}

// A state name an .ea file carries, as near to the JFLAP name as it can be: '=', ']', 'º' and
// what the code page lacks become '_', blanks at the ends go (which may leave nothing).
std::string tauglicherName(const QString& text) {
    return ohneRandLeerzeichen(ersetzeUntaugliche(text, "=]\xBA"));
}

// An input that the running panel can feed as one symbol: blanks at the ends go, inner blanks
// and tabs, '=' and what the code page lacks become '_', and a leading ';' or '[' gets a '_'
// before it.
std::string tauglicheEingabe(const QString& text) {
    std::string eingabe = ohneRandLeerzeichen(ersetzeUntaugliche(text, "="));
    for (char& c : eingabe)
        if (c == ' ' || c == '\t')
            c = '_';
    if (eingabe.empty() || eingabe.front() == ';' || eingabe.front() == '[')
        eingabe.insert(0, 1, '_');
    return eingabe;
}

// One message for every change, a line each (the first twenty, then how many more).
std::string gibAenderungsText(const std::string& datei, const std::vector<TAenderung>& aenderungen) {
    std::string text = formatiereMeldung(w1252("Die JFLAP-Datei %s enthält Namen oder Eingaben, die Zanto nicht so "
                                               "übernehmen kann. Sie wurden geändert:"),
                                         pfadFuerMeldung(datei));
    constexpr std::size_t hoechstens = 20;
    for (std::size_t i = 0; i < aenderungen.size() && i < hoechstens; ++i) {
        const TAenderung& a = aenderungen[i];
        text += "\r\n" + a.art + " \x84" + fuerMeldung(nachWindows1252(a.alt)) + "\x93 \x96 jetzt \x84" +
                fuerMeldung(a.neu) + "\x93";
    }
    if (aenderungen.size() > hoechstens)
        text += "\r\n" + w1252("… und ") + intZuStr(static_cast<long long>(aenderungen.size() - hoechstens)) +
                w1252(" weitere.");
    return text;
}

} // namespace

bool TZantoEngine::istJflapDatei(const std::string& pfad) {
    const std::string name = gibDateiname(pfad);
    if (name.size() < 4)
        return false;
    std::string endung = name.substr(name.size() - 4);
    for (char& c : endung)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return endung == ".jff";
}

// --- reading ----------------------------------------------------------------------------------

bool TZantoEngine::ladeJflap(const std::string& datei) {
    if (!dateiExistiert(datei)) {
        meldungen->warnung(w1252("Die ausgewählte Datei exisitiert nicht!"));
        return false;
    }
    const auto verweigere = [&](const std::string& grund) {
        meldungen->warnung(
            formatiereMeldung(w1252("Die JFLAP-Datei %s kann nicht geöffnet werden."), pfadFuerMeldung(datei)) +
            "\r\n" + grund);
        return false;
    };

    // The file's bytes are let go once they are read.
    TJflapInhalt inhalt;
    std::string xmlGrund;
    {
        const std::string gelesen = leseDateiGanz(datei);
        xmlGrund = leseXml(QByteArray::fromRawData(gelesen.data(), qsizetype(gelesen.size())), inhalt);
    }
    if (!xmlGrund.empty())
        return verweigere(xmlGrund);

    std::uint8_t neuerTyp = typEDEA;
    if (*inhalt.typ == QLatin1String("mealy"))
        neuerTyp = typDEA;
    else if (*inhalt.typ != QLatin1String("fa"))
        return verweigere(w1252("Sie enthält einen Automaten vom Typ ") + zitat(*inhalt.typ) +
                          w1252("; geöffnet werden endliche Automaten (fa) und Mealy-Automaten (mealy)."));

    // States: numbers unique, names of the kind an .ea file carries, one start state at most.
    // JFLAP tells states apart by their numbers: a name used twice, or one an .ea file cannot
    // carry, is changed, keeping what it was in sight, and the user is told.
    std::vector<TAenderung> aenderungen;
    std::unordered_map<std::string, std::size_t> nachId;
    std::unordered_set<std::string> namen;
    std::optional<std::size_t> start;
    for (std::size_t i = 0; i < inhalt.zustaende.size(); ++i) {
        TJflapZustand& z = inhalt.zustaende[i];
        if (!nachId.emplace(z.id, i).second)
            return verweigere(w1252("Zwei Zustände haben die Nummer ") + zitat(z.id) + ".");
        if (!z.name) {
            // JFLAP names a state without a name after its number.
            z.nameText = QStringLiteral("q") + QString::fromStdString(z.id);
            z.name = std::string();
        }
        std::string grund = nachCodepage(z.nameText, *z.name);
        if (grund.empty())
            grund = pruefeZustandsname(*z.name);
        std::string name = grund.empty() ? *z.name : tauglicherName(z.nameText);
        if (name.empty()) {
            name = "q";
            name += nachWindows1252(QString::fromStdString(z.id));
        }
        if (namen.count(name) != 0) {
            name += '#';
            name += nachWindows1252(QString::fromStdString(z.id));
            while (namen.count(name) != 0)
                name += "#";
        }
        grund = pruefeZustandsname(name);
        if (!grund.empty())
            return verweigere(w1252("Der Zustand ") + zitat(z.nameText) + w1252(" kann nicht übernommen werden: ") +
                              grund);
        if (name != *z.name || ausWindows1252(name) != z.nameText)
            aenderungen.push_back({"Zustand", z.nameText, name});
        z.name = name;
        namen.insert(name);
        if (z.start) {
            if (start)
                return verweigere(w1252("Sie hat mehrere Startzustände (") + zitat(*inhalt.zustaende[*start].name) +
                                  ", " + zitat(*z.name) + ").");
            start = i;
        }
    }

    // Transitions: ends that exist, labels an .ea file carries. A Mealy machine must be
    // deterministic and read something on every transition; a finite automaton with the empty
    // word (an empty or missing read) or with two transitions of one state on one read is an NEA.
    struct TEintrag {
        std::size_t von;
        std::size_t nach;
        std::string eingabe;
        std::string ausgabe;
    };
    std::vector<TEintrag> eintraege;
    eintraege.reserve(inhalt.uebergaenge.size());
    bool nichtdeterministisch = false;
    // What is only needed for the transitions goes with them.
    std::map<std::pair<std::size_t, std::string>, std::size_t> nachQuelleUndEingabe;
    std::set<std::tuple<std::size_t, std::string, std::size_t>> gesehen;
    for (const TJflapUebergang& u : inhalt.uebergaenge) {
        const auto von = nachId.find(u.von);
        const auto nach = nachId.find(u.nach);
        if (von == nachId.end() || nach == nachId.end())
            return verweigere(w1252("Ein Übergang führt von ") + zitat(u.von) + w1252(" nach ") + zitat(u.nach) +
                              w1252(", aber es gibt keinen Zustand mit dieser Nummer."));
        const std::string& vonName = *inhalt.zustaende[von->second].name;
        const std::string& nachName = *inhalt.zustaende[nach->second].name;
        const std::string welcher = w1252("Der Übergang von ") + zitat(vonName) + w1252(" nach ") + zitat(nachName);
        TEintrag e{von->second, nach->second, {}, {}};
        if (!u.eingabe || u.eingabe->isEmpty()) {
            if (neuerTyp == typDEA)
                return verweigere(welcher +
                                  w1252(" liest das leere Wort (Lambda); solche Übergänge gibt es hier nicht."));
            nichtdeterministisch = true;
        } else {
            std::string grund = nachCodepage(*u.eingabe, e.eingabe);
            if (grund.empty())
                grund = pruefeEingabe(e.eingabe);
            // A blank inside would end the symbol in the running panel: it could never be fed.
            if (!grund.empty() || e.eingabe.find_first_of(" \t") != std::string::npos) {
                e.eingabe = tauglicheEingabe(*u.eingabe);
                grund = pruefeEingabe(e.eingabe);
                if (!grund.empty())
                    return verweigere(welcher + w1252(" kann nicht übernommen werden: ") + grund);
                aenderungen.push_back({"Eingabe", *u.eingabe, e.eingabe});
            }
        }
        if (neuerTyp == typDEA) {
            const std::string grund = nachCodepage(u.ausgabe, e.ausgabe);
            const std::string grundAusgabe = grund.empty() ? pruefeAusgabe(e.ausgabe) : grund;
            if (!grundAusgabe.empty())
                return verweigere(welcher + w1252(" kann nicht übernommen werden: ") + grundAusgabe);
        }
        const auto [stelle, neu] = nachQuelleUndEingabe.try_emplace({e.von, e.eingabe}, eintraege.size());
        if (!neu) {
            const TEintrag& vorher = eintraege[stelle->second];
            // The same transition twice says nothing new.
            if (vorher.nach == e.nach && vorher.ausgabe == e.ausgabe)
                continue;
            if (neuerTyp == typDEA)
                return verweigere(w1252("Der Automat ist nicht deterministisch: Der Zustand ") + zitat(vonName) +
                                  w1252(" hat zwei Übergänge mit der Eingabe ") + zitat(e.eingabe) + ".");
            nichtdeterministisch = true;
        }
        if (!gesehen.insert({e.von, e.eingabe, e.nach}).second)
            continue;
        eintraege.push_back(std::move(e));
    }
    nachQuelleUndEingabe.clear();
    gesehen.clear();
    inhalt.uebergaenge.clear();
    inhalt.uebergaenge.shrink_to_fit();
    if (nichtdeterministisch)
        neuerTyp = typNEA;

    // A trap state as the writer makes it: named "F" (or "F" and a number), neither start nor
    // accepting, reached from another state and only with empty output, and looping on every
    // input of the file with empty output. The error state does the same, so it goes.
    std::unordered_set<std::string> alphabet;
    for (const TEintrag& e : eintraege)
        alphabet.insert(e.eingabe);
    std::vector<bool> weg(inhalt.zustaende.size(), false);
    {
        std::vector<std::size_t> schleifen(inhalt.zustaende.size(), 0);
        std::vector<bool> sonstiges(inhalt.zustaende.size(), false);
        std::vector<bool> erreicht(inhalt.zustaende.size(), false);
        for (const TEintrag& e : eintraege) {
            if (e.von == e.nach && e.ausgabe.empty())
                ++schleifen[e.von];
            else
                sonstiges[e.von] = true;
            // The error state gives no output on the way in either.
            if (e.von != e.nach && e.ausgabe.empty())
                erreicht[e.nach] = true;
            else if (e.von != e.nach)
                sonstiges[e.nach] = true;
        }
        // An NEA keeps every state: without the error state a missing transition ends a path
        // there, as in JFLAP.
        for (std::size_t i = 0; i < inhalt.zustaende.size() && neuerTyp != typNEA; ++i) {
            const TJflapZustand& z = inhalt.zustaende[i];
            weg[i] = istFallenName(*z.name) && !z.start && !z.akzeptiert && erreicht[i] && !sonstiges[i] &&
                     schleifen[i] == alphabet.size();
        }
    }

    // Positions: as in the file; when a state has none, all stand on a circle first.
    bool mitPositionen = true;
    std::size_t anzahl = 0;
    for (std::size_t i = 0; i < inhalt.zustaende.size(); ++i) {
        if (weg[i])
            continue;
        ++anzahl;
        if (!inhalt.zustaende[i].x || !inhalt.zustaende[i].y)
            mitPositionen = false;
    }
    const double kreisRadius =
        std::max(4.0 * radius, double(anzahl) * 3.0 * radius / (2.0 * std::numbers::pi));
    const double mitte = kreisRadius + 2.0 * radius;

    leereDokument();
    typ = neuerTyp;
    std::vector<TBildZustand*> bildZustaende(inhalt.zustaende.size(), nullptr);
    std::size_t nummer = 0;
    for (std::size_t i = 0; i < inhalt.zustaende.size(); ++i) {
        if (weg[i])
            continue;
        const TJflapZustand& z = inhalt.zustaende[i];
        int x = 0;
        int y = 0;
        if (mitPositionen) {
            // Halves go to the even neighbour, as everywhere in the picture.
            x = int(std::nearbyint(*z.x));
            y = int(std::nearbyint(*z.y));
        } else {
            // Clockwise from the top.
            const double winkel = std::numbers::pi / 2.0 - 2.0 * std::numbers::pi * double(nummer) / double(anzahl);
            x = int(std::nearbyint(mitte + kreisRadius * std::cos(winkel)));
            y = int(std::nearbyint(mitte - kreisRadius * std::sin(winkel)));
        }
        ++nummer;
        auto zustand = std::make_unique<TZustand>(*z.name);
        auto* bz = new TBildZustand(x, y, zustand.get(), nullptr, radius);
        zustand.release(); // the drawn state's TZustand belongs to the engine from here on
        zustaende.fuegeAmEndeEin(bz);
        if (z.akzeptiert)
            bz->setzeAkzeptiert(true);
        bildZustaende[i] = bz;
    }

    // One connection per ordered pair of states, its entries in file order.
    std::map<std::pair<std::size_t, std::size_t>, std::pair<TBildPfad*, TStringArray>> paare;
    std::vector<TBildPfad*> reihenfolge;
    for (const TEintrag& e : eintraege) {
        if (weg[e.von] || weg[e.nach])
            continue;
        const auto gefunden = paare.find({e.von, e.nach});
        if (gefunden == paare.end()) {
            auto* pfad = new TBildPfad(bildZustaende[e.von], bildZustaende[e.nach], e.eingabe, e.ausgabe, nullptr);
            verbindungen.fuegeAmEndeEin(pfad);
            reihenfolge.push_back(pfad);
            paare.emplace(std::pair{e.von, e.nach}, std::pair{pfad, TStringArray{}});
        } else {
            gefunden->second.second.push_back({e.eingabe, e.ausgabe});
        }
    }
    for (auto& [ende, pfadUndWeitere] : paare) {
        TBildPfad* pfad = pfadUndWeitere.first;
        pfad->uebernimmEintraege(pfadUndWeitere.second);
        // An opposite pair runs on two parallel lines, as the editor draws it.
        if (ende.first != ende.second && paare.count({ende.second, ende.first}) != 0)
            pfad->setzeVersatz(1);
    }
    if (start)
        startZustand = bildZustaende[*start];

    zustaende.zumAnfang();
    while (!zustaende.istHinterEnde()) {
        zustaende.gibAktuelles()->setzeZeichenflaeche(&bild->gibZeichenflaeche());
        zustaende.vor();
    }
    for (TBildPfad* pfad : reihenfolge)
        pfad->setzeBild(bild);
    // Without places of their own the states are laid out as "Anordnen" does; where the layout
    // fails they stay on the circle.
    if (!mitPositionen) {
        try {
            ordneAnOhneSchritt();
        } catch (const EZantoFehler&) {
        }
    }
    // Draws the whole diagram.
    if (typ == typNEA)
        zeichneAlles();
    else
        schalteFehlerZustand(true);
    if (!aenderungen.empty())
        meldungen->warnung(gibAenderungsText(datei, aenderungen));
    return true;
}

// --- writing ----------------------------------------------------------------------------------

bool TZantoEngine::speichereJflap(const std::string& datei, bool fragen) {
    // Every text must come back when the file is read: what an .ea file carries, no control
    // character XML refuses, no empty input (JFLAP reads it as the empty word) but in an NEA, no
    // output of an EDEA or NEA (a JFLAP automaton has none), and no two states of one name.
    std::string unzulaessig;
    std::unordered_set<std::string> vergeben;
    zustaende.zumAnfang();
    while (unzulaessig.empty() && !zustaende.istHinterEnde()) {
        const TBildZustand* bz = zustaende.gibAktuelles();
        if (bz != fehlerZustand) {
            const std::string& name = bz->gibZustand()->gibName();
            std::string grund = pruefeZustandsname(name);
            if (grund.empty())
                grund = gibGrundXml(name);
            if (grund.empty() && !vergeben.insert(name).second)
                grund = w1252("Ein anderer Zustand heißt genauso.");
            if (!grund.empty())
                unzulaessig = "Der Zustand \"" + fuerMeldung(name) + "\":\r\n" + grund;
        }
        zustaende.vor();
    }
    verbindungen.zumAnfang();
    while (unzulaessig.empty() && !verbindungen.istHinterEnde()) {
        const TBildPfad* pfad = verbindungen.gibAktuelles();
        std::string grund;
        for (const TVerbindungsDaten& eintrag : pfad->gibVerbindungen()) {
            if (grund.empty() && eintrag.eingabe.empty() && typ != typNEA)
                grund = w1252("Die leere Eingabe liest JFLAP als leeres Wort (Lambda).");
            if (grund.empty())
                grund = pruefeEingabe(eintrag.eingabe);
            if (grund.empty())
                grund = pruefeAusgabe(eintrag.ausgabe);
            if (grund.empty())
                grund = gibGrundXml(eintrag.eingabe);
            if (grund.empty())
                grund = gibGrundXml(eintrag.ausgabe);
            if (grund.empty() && typ != typDEA && !eintrag.ausgabe.empty())
                grund = w1252("Ein endlicher Automat in JFLAP hat keine Ausgaben, die Ausgabe ") +
                        "\"" + fuerMeldung(eintrag.ausgabe) + "\"" + w1252(" ginge verloren.");
        }
        if (!grund.empty())
            unzulaessig = "Die Verbindung von \"" + fuerMeldung(pfad->gibVon()->gibZustand()->gibName()) +
                          "\" nach \"" + fuerMeldung(pfad->gibNach()->gibZustand()->gibName()) + "\":\r\n" +
                          grund;
        verbindungen.vor();
    }
    if (!unzulaessig.empty()) {
        meldungen->warnung(unzulaessig + "\r\n" + w1252("Der Automat wurde nicht gespeichert."));
        return false;
    }

    if (fragen && dateiExistiert(datei)) {
        const TMeldungen::Antwort antwort =
            meldungen->frageJaNein(w1252("Warnung! Die ausgewählte Datei exisitiert bereits.") + "\r\n" +
                                   w1252("Soll sie überschrieben werden?"));
        if (antwort != TMeldungen::Antwort::Ja)
            return false;
    }

    const TAutomatenTabelle tabelle = gibTabelle(*this);
    const std::size_t n = tabelle.gibAnzahl();

    // The entries a run uses: the first for each state and input; then the missing inputs of
    // the alphabet, to the trap state (index n) or as loops. An NEA runs as JFLAP runs it: every
    // entry (each once), the empty input as the empty word, and a missing one ends a path.
    std::vector<TTabellenEintrag> eintraege;
    std::vector<std::unordered_set<std::string>> vorhanden(n);
    std::set<std::tuple<std::size_t, std::string, std::size_t>> geschrieben;
    for (const TTabellenEintrag& e : tabelle.eintraege)
        if (tabelle.nea ? geschrieben.insert({e.von, e.eingabe, e.nach}).second : vorhanden[e.von].insert(e.eingabe).second)
            eintraege.push_back(e);
    bool mitFalle = false;
    for (std::size_t z = 0; z < n && !tabelle.nea; ++z)
        for (const std::string& eingabe : tabelle.alphabet)
            if (vorhanden[z].count(eingabe) == 0) {
                const std::size_t ziel = tabelle.fehlerZustand ? n : z;
                mitFalle = mitFalle || ziel == n;
                eintraege.push_back({z, eingabe, ziel, std::string()});
            }
    if (mitFalle)
        for (const std::string& eingabe : tabelle.alphabet)
            eintraege.push_back({n, eingabe, n, std::string()});

    QByteArray bytes;
    {
        QBuffer puffer(&bytes);
        puffer.open(QIODevice::WriteOnly);
        QXmlStreamWriter xml(&puffer);
        xml.setAutoFormatting(true);
        xml.setAutoFormattingIndent(-1); // one tab per level, as JFLAP indents
        xml.writeStartDocument(QStringLiteral("1.0"), false);
        xml.writeComment(QStringLiteral("Created with Zanto."));
        xml.writeStartElement(QStringLiteral("structure"));
        xml.writeTextElement(QStringLiteral("type"), typ == typDEA ? QStringLiteral("mealy") : QStringLiteral("fa"));
        xml.writeStartElement(QStringLiteral("automaton"));
        xml.writeComment(QStringLiteral("The list of states."));
        const auto schreibeZustand = [&](std::size_t id, const std::string& name, int x, int y, bool istStart,
                                         bool istAkzeptiert) {
            xml.writeStartElement(QStringLiteral("state"));
            xml.writeAttribute(QStringLiteral("id"), QString::number(id));
            xml.writeAttribute(QStringLiteral("name"), ausWindows1252(name));
            xml.writeTextElement(QStringLiteral("x"), zahlText(x));
            xml.writeTextElement(QStringLiteral("y"), zahlText(y));
            if (istStart)
                xml.writeEmptyElement(QStringLiteral("initial"));
            if (istAkzeptiert)
                xml.writeEmptyElement(QStringLiteral("final"));
            xml.writeEndElement();
        };
        for (std::size_t z = 0; z < n; ++z) {
            const TBildZustand* bz = gibBildZustandZuIndex(*this, z);
            schreibeZustand(z, tabelle.namen[z], bz->gibX(), bz->gibY(), tabelle.start == z, tabelle.akzeptiert[z]);
        }
        if (mitFalle)
            schreibeZustand(n, gibFallenName(vergeben), fehlerZustand->gibX(), fehlerZustand->gibY(), false, false);
        xml.writeComment(QStringLiteral("The list of transitions."));
        for (const TTabellenEintrag& e : eintraege) {
            xml.writeStartElement(QStringLiteral("transition"));
            xml.writeTextElement(QStringLiteral("from"), QString::number(e.von));
            xml.writeTextElement(QStringLiteral("to"), QString::number(e.nach));
            if (tabelle.nea && TAutomatenTabelle::istLeeresWort(e.eingabe))
                xml.writeEmptyElement(QStringLiteral("read"));
            else
                xml.writeTextElement(QStringLiteral("read"), ausWindows1252(e.eingabe));
            if (typ == typDEA) {
                if (e.ausgabe.empty())
                    xml.writeEmptyElement(QStringLiteral("transout"));
                else
                    xml.writeTextElement(QStringLiteral("transout"), ausWindows1252(e.ausgabe));
            }
            xml.writeEndElement();
        }
        xml.writeEndElement(); // automaton
        xml.writeEndElement(); // structure
        xml.writeEndDocument();
    }
    schreibeDateiGanz(datei, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    return true;
}
