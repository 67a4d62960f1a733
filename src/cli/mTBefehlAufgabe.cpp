/*
 * Implements the task subcommand, which builds a task file from a reference solution and options.
 * richteEin declares the options and positional arguments that fuehreAus then reads into a
 * TAufgabe. The reference comes from an expression, a grammar file or an automaton file. Before
 * anything is written, the task is serialised, parsed back by leseAufgabe, checked by building its
 * reference table, and serialised again from what was parsed. Each failure raised in fuehreAus, or
 * converted from the reader and writer calls, reaches the user as an EKommandozeilenFehler.
 */
#include "cli/mTBefehlAufgabe.h"

#include "cli/mEKommandozeilenFehler.h"
#include "cli/mTGeladenerAutomat.h"
#include "cli/mTKonsole.h"
#include "cli/mTMeldungenKonsole.h"
#include "diagram/mTZantoEngine.h"
#include "files/mAufgabe.h"
#include "files/mAufgabenPruefung.h"
#include "platform/mEZantoFehler.h"
#include "platform/mGanzSchreiben.h"
#include "platform/mTextHilfen.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>

namespace {

const QString optionTitel = QStringLiteral("title");
const QString optionText = QStringLiteral("text-file");
const QString optionArt = QStringLiteral("kind");
const QString optionAlphabet = QStringLiteral("alphabet");
const QString optionGrenze = QStringLiteral("max-states");
const QString optionDeterministisch = QStringLiteral("deterministic");
const QString optionVollstaendig = QStringLiteral("complete");
const QString optionPunkte = QStringLiteral("points");

const QString praefixAusdruck = QStringLiteral("regex:");
const QString praefixGrammatik = QStringLiteral("grammar:");

std::string utf8(const QString& text) {
    return text.toStdString();
}

// A whole number from `kleinste` to 1000000 given with the option.
long long leseZahl(const QCommandLineParser& parser, const QString& option, long long kleinste) {
    const QString text = parser.value(option);
    bool ok = false;
    const long long wert = text.toLongLong(&ok);
    // toLongLong accepts a leading plus sign, so that sign is refused separately. For --points the
    // least value is 0; for --max-states it is 1, so "0" fails there.
    if (!ok || wert < kleinste || wert > 1000000 || text.startsWith(QLatin1Char('+')))
        throw EKommandozeilenFehler("--" + utf8(option) + " erwartet eine ganze Zahl von " + std::to_string(kleinste) +
                                    " bis 1000000, nicht „" + utf8(text) + "“.");
    return wert;
}

// A text file's lines (UTF-8), without line ends.
std::vector<std::string> leseZeilen(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.exists())
        throw EKommandozeilenFehler("Die Datei „" + qStringZuPfad(pfad) + "“ existiert nicht.");
    // The size is checked before the file is opened, so a file over the limit is never loaded.
    if (std::uint64_t(datei.size()) > maxAufgabenDateiGroesse)
        throw EKommandozeilenFehler("Die Datei „" + qStringZuPfad(pfad) + "“ ist größer als 64 MiB.");
    if (!datei.open(QIODevice::ReadOnly))
        throw EKommandozeilenFehler("Die Datei „" + qStringZuPfad(pfad) + "“ kann nicht gelesen werden.");
    const QByteArray inhalt = datei.readAll();
    const QString text = QString::fromUtf8(inhalt);
    // Converting back and comparing catches bytes that are not valid UTF-8, since those are
    // replaced when decoded and do not come back as they were.
    if (text.toUtf8() != inhalt)
        throw EKommandozeilenFehler("Die Datei „" + qStringZuPfad(pfad) + "“ ist kein UTF-8-Text.");
    // Splitting on line feed alone and then dropping a trailing CR reads both LF and CR LF files.
    QStringList zeilen = text.split(QLatin1Char('\n'));
    std::vector<std::string> ergebnis;
    for (QString& zeile : zeilen) {
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        ergebnis.push_back(utf8(zeile));
    }
    // Empty lines at the end are dropped, including the empty piece after a final line break.
    // Empty lines inside the text stay.
    while (!ergebnis.empty() && ergebnis.back().empty())
        ergebnis.pop_back();
    return ergebnis;
}

} // namespace

QString TBefehlAufgabe::gibName() const {
    return QStringLiteral("task");
}

QString TBefehlAufgabe::gibBeschreibung() const {
    return QStringLiteral("Erstellt eine Aufgabendatei (.zaufgabe) mit einer Referenzlösung: task create REFERENZ ZIEL.");
}

void TBefehlAufgabe::richteEin(QCommandLineParser& parser) {
    parser.addOption(QCommandLineOption(optionTitel, QStringLiteral("Der Titel der Aufgabe (nötig)."),
                                        QStringLiteral("titel")));
    parser.addOption(QCommandLineOption(optionText, QStringLiteral("Eine UTF-8-Textdatei mit dem Aufgabentext; eine "
                                                                   "leere Zeile trennt Absätze."),
                                        QStringLiteral("datei")));
    parser.addOption(QCommandLineOption(optionArt,
                                        QStringLiteral("Die verlangte Art: DEA, EDEA, NEA oder Erkenner (voreingestellt "
                                                       "die Art der Referenz; Erkenner für einen NEA, Ausdruck oder "
                                                       "Grammatik)."),
                                        QStringLiteral("art")));
    parser.addOption(QCommandLineOption(optionAlphabet,
                                        QStringLiteral("Die Eingaben, durch Leerzeichen getrennt (voreingestellt die "
                                                       "der Referenz)."),
                                        QStringLiteral("eingaben")));
    parser.addOption(QCommandLineOption(optionGrenze, QStringLiteral("Höchstens so viele Zustände."),
                                        QStringLiteral("anzahl")));
    parser.addOption(QCommandLineOption(optionDeterministisch, QStringLiteral("Nur deterministische Automaten.")));
    parser.addOption(QCommandLineOption(optionVollstaendig, QStringLiteral("Nur vollständige Automaten.")));
    parser.addOption(QCommandLineOption(optionPunkte, QStringLiteral("Punkte für eine richtige Lösung."),
                                        QStringLiteral("punkte")));
    parser.addPositionalArgument(QStringLiteral("create"), QStringLiteral("Der Unterbefehl create."));
    parser.addPositionalArgument(QStringLiteral("referenz"),
                                 QStringLiteral("Die Referenzlösung: eine .ea- oder .jff-Datei, regex:AUSDRUCK oder "
                                                "grammar:DATEI."));
    parser.addPositionalArgument(QStringLiteral("ziel"), QStringLiteral("Die Aufgabendatei, die entsteht (.zaufgabe)."));
}

int TBefehlAufgabe::fuehreAus(const QCommandLineParser& parser, TKonsole& konsole) {
    const QStringList argumente = parser.positionalArguments();
    // Exactly three positional arguments are expected, and the first must be the word create.
    if (argumente.size() != 3 || argumente.first() != QLatin1String("create"))
        throw EKommandozeilenFehler("Aufruf: zanto-cli task create REFERENZ ZIEL --title TITEL [--text-file DATEI] "
                                    "[--kind ART] [--alphabet EINGABEN] [--max-states N] [--deterministic] "
                                    "[--complete] [--points N]");
    // A title of blanks alone counts as missing, and the stored title is trimmed as well.
    if (!parser.isSet(optionTitel) || parser.value(optionTitel).trimmed().isEmpty())
        throw EKommandozeilenFehler("Die Aufgabe braucht einen Titel: --title TITEL.");

    TAufgabe aufgabe;
    aufgabe.titel = utf8(parser.value(optionTitel).trimmed());
    std::optional<TAufgabenArt> artDerReferenz;
    const QString referenz = argumente.at(1);
    TMeldungenKonsole meldungen(&konsole);
    if (referenz.startsWith(praefixAusdruck)) {
        // The expression is stored as trimmed text after the prefix, and only an empty one is
        // refused here.
        aufgabe.referenzAusdruck = utf8(referenz.mid(praefixAusdruck.size()).trimmed());
        if (aufgabe.referenzAusdruck.empty())
            throw EKommandozeilenFehler("Nach regex: fehlt der Ausdruck.");
    } else if (referenz.startsWith(praefixGrammatik)) {
        aufgabe.referenzGrammatik = leseZeilen(referenz.mid(praefixGrammatik.size()));
        // Lines of only blanks and tabs are removed anywhere in the grammar, not just at its end,
        // so a file of such lines counts as empty.
        std::erase_if(aufgabe.referenzGrammatik, [](const std::string& z) {
            return z.find_first_not_of(" \t") == std::string::npos;
        });
        if (aufgabe.referenzGrammatik.empty())
            throw EKommandozeilenFehler("Die Grammatik „" + utf8(referenz.mid(praefixGrammatik.size())) + "“ ist leer.");
    } else {
        TGeladenerAutomat automat(qStringZuPfad(referenz), &meldungen);
        automat.lade();
        // An automaton without a start state is refused before its file content is copied into the
        // task.
        if (!automat.gibTabelle().start)
            throw EKommandozeilenFehler("„" + automat.gibDatei() + "“: " +
                                        nachUtf8(w1252("Sie müssen zuerst den Startzustand festlegen.")));
        aufgabe.referenzAutomat = automat.gibDateiAutomat().gibEngine().gibDateiInhalt();
        const TAutomatenTabelle& t = automat.gibTabelle();
        // A table without edea is a DEA with outputs. One with nea set is taken as a recogniser
        // rather than as the NEA kind, and anything else is an EDEA.
        artDerReferenz = !t.edea ? TAufgabenArt::DEA : t.nea ? TAufgabenArt::Erkenner : TAufgabenArt::EDEA;
        aufgabe.alphabet = t.alphabet;
    }

    // An expression or grammar leaves artDerReferenz unset, so its task asks for a recogniser
    // unless --kind says otherwise.
    aufgabe.art = artDerReferenz.value_or(TAufgabenArt::Erkenner);
    if (parser.isSet(optionArt)) {
        const std::string art = utf8(parser.value(optionArt));
        bool gefunden = false;
        // The value has to match gibArtName exactly, so the case of the letters counts.
        for (const TAufgabenArt a : {TAufgabenArt::DEA, TAufgabenArt::EDEA, TAufgabenArt::NEA, TAufgabenArt::Erkenner})
            if (art == gibArtName(a)) {
                aufgabe.art = a;
                gefunden = true;
            }
        if (!gefunden)
            throw EKommandozeilenFehler("--kind ist DEA, EDEA, NEA oder Erkenner, nicht „" + art + "“.");
    }
    if (parser.isSet(optionText))
        aufgabe.textZeilen = leseZeilen(parser.value(optionText));
    if (parser.isSet(optionGrenze))
        aufgabe.grenzen.hoechstensZustaende = std::size_t(leseZahl(parser, optionGrenze, 1));
    aufgabe.grenzen.nurDeterministisch = parser.isSet(optionDeterministisch);
    aufgabe.grenzen.vollstaendig = parser.isSet(optionVollstaendig);
    if (parser.isSet(optionPunkte))
        aufgabe.punkte = int(leseZahl(parser, optionPunkte, 0));

    // The alphabet goes through the file's own reader below, which checks it.
    std::string alphabet;
    if (parser.isSet(optionAlphabet)) {
        alphabet = utf8(parser.value(optionAlphabet));
        // The reference's alphabet is cleared so that schreibeAufgabe does not write it, and the
        // given one is added as raw text below. An empty value clears the alphabet and adds
        // nothing.
        aufgabe.alphabet.clear();
    }

    // Written as the file will be, read back by the program's own reader and written again from
    // what it read: only a task that the program can open is written, in its own form.
    std::string text = schreibeAufgabe(aufgabe);
    if (!alphabet.empty()) {
        const std::string marke = "\r\n[Text]\r\n";
        // The alphabet line goes in front of the [Text] section, so this relies on that marker
        // being in what schreibeAufgabe produced. The line goes in unchecked, and leseAufgabe
        // below judges it.
        text.insert(text.find(marke), "\r\nAlphabet=" + alphabet);
    }
    const std::string ziel = qStringZuPfad(argumente.at(2));
    try {
        // gibReferenzTabelle is called only for its checks; its result is not kept, and its
        // failure becomes a command-line error.
        const TAufgabe gelesen = leseAufgabe(text);
        gibReferenzTabelle(gelesen);
        // Writing again from the parsed task gives the file in the program's own form, the
        // inserted alphabet included.
        text = schreibeAufgabe(gelesen);
    } catch (const EAufgabenFehler& e) {
        throw EKommandozeilenFehler("Die Aufgabe wäre nicht gültig: " + std::string(e.what()));
    } catch (const EReferenzFehler& e) {
        throw EKommandozeilenFehler(e.what());
    }
    try {
        // The file is written only after every check above has passed, so a failed check never
        // leads to a write.
        schreibeDateiGanz(ziel, text);
    } catch (const EZantoFehler& e) {
        throw EKommandozeilenFehler(nachUtf8(e.what()));
    }
    return 0;
}
