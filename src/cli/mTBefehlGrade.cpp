/*
 * Implements the grade subcommand. It resolves the reference: either a loaded automaton, or a task
 * file with its reference table and fingerprint. It collects the submissions from the files and
 * folders given and grades each one into a TAbgabe. Grading against a plain automaton goes through
 * bewerte, and grading against a task goes through bewerteFuerAufgabe, which also yields limits,
 * points and recorded checks. The result list is written as text, CSV or JSON, and the task-only
 * columns are added only when a task is the reference. The exit code is 0 when every submission is
 * equivalent (and, for a task, keeps every limit), otherwise 1.
 */
#include "cli/mTBefehlGrade.h"

#include "algorithms/mTeilmengenKonstruktion.h"
#include "algorithms/mVergleich.h"
#include "cli/mAusgabeFormate.h"
#include "cli/mEKommandozeilenFehler.h"
#include "cli/mLaufAusgabe.h"
#include "cli/mTGeladenerAutomat.h"
#include "cli/mTKonsole.h"
#include "cli/mTMeldungenKonsole.h"
#include "cli/mVergleichsAusgabe.h"
#include "files/mAufgabenPruefung.h"
#include "platform/mTextHilfen.h"

#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// Unbrauchbar is the default: a submission counts as graded only once a comparison actually ran.
enum class TBewertung { Gleichwertig, Verschieden, Unbrauchbar };

// One graded submission. grund is filled only when the file could not be compared, vergleich and
// laeufe hold the counterexample when it differs, and edea is taken from the reference so the text
// output can explain a difference as acceptance or as outputs.
struct TAbgabe {
    std::string datei;
    TBewertung bewertung = TBewertung::Unbrauchbar;
    bool edea = false;
    std::string grund;
    TVergleichsErgebnis vergleich;
    TGegenbeispielLaeufe laeufe;
    // Graded against a task: the limits not kept, the points, and the checks the file records
    // for this task (none when it names no task or another one).
    std::vector<std::string> grenzen;
    std::optional<int> punkte;
    std::optional<long long> pruefungen;
};

// What grading needs of a task: the task itself, its reference, the reference's fingerprint.
struct TAufgabenBewertung {
    TAufgabe aufgabe;
    TAutomatenTabelle referenz;
    std::string pruefsumme;
};

// Machine-readable key for the JSON "result" field.
QString bewertungsSchluessel(TBewertung b) {
    switch (b) {
    case TBewertung::Gleichwertig:
        return QStringLiteral("equivalent");
    case TBewertung::Verschieden:
        return QStringLiteral("different");
    case TBewertung::Unbrauchbar:
        return QStringLiteral("error");
    }
    return {};
}

// German word for the text and CSV "Ergebnis" column.
std::string bewertungsText(TBewertung b) {
    switch (b) {
    case TBewertung::Gleichwertig:
        return "gleichwertig";
    case TBewertung::Verschieden:
        return "verschieden";
    case TBewertung::Unbrauchbar:
        return "Fehler";
    }
    return {};
}

// Grades one file against a loaded reference automaton. A load failure or an obstacle to comparing
// stops early with bewertung left as Unbrauchbar and grund set. A subset construction that exceeds
// its limit is also reported as Unbrauchbar, with the file name prefixed. When the file differs,
// both automata are run on the counterexample so the output can show what each one did.
TAbgabe bewerte(const TGeladenerAutomat& referenz, const std::string& datei, TMeldungenKonsole& meldungen) {
    TAbgabe abgabe;
    abgabe.datei = datei;
    TGeladenerAutomat automat(datei, &meldungen);
    abgabe.grund = automat.versucheZuLaden();
    if (abgabe.grund.empty())
        abgabe.grund = gibVergleichsHindernis(referenz, automat);
    if (!abgabe.grund.empty())
        return abgabe;
    abgabe.edea = referenz.gibTabelle().edea;
    try {
        abgabe.vergleich = vergleiche(referenz.gibTabelle(), automat.gibTabelle());
    } catch (const ETeilmengenGrenze& e) {
        abgabe.grund = "„" + datei + "“: " + nachUtf8(e.what());
        return abgabe;
    }
    if (abgabe.vergleich.gleichwertig) {
        abgabe.bewertung = TBewertung::Gleichwertig;
    } else {
        abgabe.bewertung = TBewertung::Verschieden;
        abgabe.laeufe = laufeGegenbeispiel(referenz.gibTabelle(), automat.gibTabelle(), abgabe.vergleich.gegenbeispiel);
    }
    return abgabe;
}

// How often the file was checked for the task with this fingerprint, as it records it.
std::optional<long long> gibPruefungen(const std::string& datei, const std::string& pruefsumme) {
    QFile f(pfadZuQString(datei));
    // A file larger than the task-file limit, or one that cannot be opened, counts as recording no
    // checks and yields an empty value.
    if (std::uint64_t(f.size()) > maxAufgabenDateiGroesse || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray inhalt = f.readAll();
    const std::optional<TAufgabenVerweis> verweis =
        leseAufgabenVerweis(std::string_view(inhalt.constData(), std::size_t(inhalt.size())));
    // Checks recorded for another task (a different fingerprint), or a file with no task
    // reference, give no count.
    if (!verweis || verweis->pruefsumme != pruefsumme)
        return std::nullopt;
    return verweis->pruefungen;
}

// Grades one file against a task through pruefeLoesung. Unlike bewerte, it reuses the runs that
// the check already made instead of running the counterexample again.
TAbgabe bewerteFuerAufgabe(const TAufgabenBewertung& bewertung, const std::string& datei,
                           TMeldungenKonsole& meldungen) {
    TAbgabe abgabe;
    abgabe.datei = datei;
    // When the task gives points, every submission starts at 0, so a file that fails to load or is
    // wrong still shows 0 points instead of an empty cell.
    if (bewertung.aufgabe.punkte)
        abgabe.punkte = 0;
    TGeladenerAutomat automat(datei, &meldungen);
    abgabe.grund = automat.versucheZuLaden();
    if (!abgabe.grund.empty())
        return abgabe;
    // Only files that loaded get a check count; a file that fails to load leaves it empty.
    abgabe.pruefungen = gibPruefungen(datei, bewertung.pruefsumme);
    const TLoesungsPruefung pruefung = pruefeLoesung(bewertung.aufgabe, bewertung.referenz, automat.gibTabelle());
    abgabe.grenzen = pruefung.grenzen;
    abgabe.edea = bewertung.referenz.edea;
    if (!pruefung.verglichen) {
        // No start state, a construction beyond its limit, or a kind that does not fit (a limit).
        abgabe.grund = pruefung.hindernis.empty() ? "" : "„" + datei + "“: " + pruefung.hindernis;
        // With no obstacle text, the first limit not kept explains why no comparison happened.
        if (abgabe.grund.empty() && !pruefung.grenzen.empty())
            abgabe.grund = pruefung.grenzen.front();
        // The limits are cleared because the reason already names the limit that stopped the
        // comparison, so it is not listed a second time.
        abgabe.grenzen.clear();
        return abgabe;
    }
    abgabe.vergleich.gleichwertig = pruefung.gleichwertig;
    abgabe.vergleich.gegenbeispiel = pruefung.gegenbeispiel;
    abgabe.bewertung = pruefung.gleichwertig ? TBewertung::Gleichwertig : TBewertung::Verschieden;
    abgabe.laeufe = {pruefung.gegenbeispiel, pruefung.erwartet, pruefung.versuch};
    // Full points only when the check counts the solution as right and the task gives points;
    // otherwise the 0 set above stays.
    if (pruefung.istRichtig() && bewertung.aufgabe.punkte)
        abgabe.punkte = *bewertung.aufgabe.punkte;
    return abgabe;
}

// The limits not kept, joined into one text.
std::string grenzenText(const TAbgabe& abgabe) {
    // Example: limits {"A", "B"} give "A; B", and no limits give an empty text.
    std::string text;
    for (const std::string& grenze : abgabe.grenzen)
        text += (text.empty() ? "" : "; ") + grenze;
    return text;
}

QJsonObject abgabeAlsJson(const TAbgabe& abgabe) {
    QJsonObject objekt;
    objekt.insert(QStringLiteral("file"), QString::fromStdString(abgabe.datei));
    objekt.insert(QStringLiteral("result"), bewertungsSchluessel(abgabe.bewertung));
    objekt.insert(QStringLiteral("equivalent"), abgabe.bewertung == TBewertung::Gleichwertig);
    // The counterexample and both runs appear only for a differing file, and the reason only for
    // an unusable one.
    if (abgabe.bewertung == TBewertung::Verschieden) {
        const std::string wort = verbinde(abgabe.vergleich.gegenbeispiel);
        objekt.insert(QStringLiteral("counterexample"), symboleAlsJson(abgabe.vergleich.gegenbeispiel));
        objekt.insert(QStringLiteral("reference"), laufAlsJson(wort, abgabe.laeufe.symbole, abgabe.laeufe.a));
        objekt.insert(QStringLiteral("submission"), laufAlsJson(wort, abgabe.laeufe.symbole, abgabe.laeufe.b));
    }
    if (abgabe.bewertung == TBewertung::Unbrauchbar)
        objekt.insert(QStringLiteral("reason"), QString::fromStdString(abgabe.grund));
    return objekt;
}

QJsonObject aufgabenAbgabeAlsJson(const TAbgabe& abgabe) {
    QJsonObject objekt = abgabeAlsJson(abgabe);
    QJsonArray grenzen;
    for (const std::string& grenze : abgabe.grenzen)
        grenzen.append(QString::fromStdString(grenze));
    objekt.insert(QStringLiteral("limits"), grenzen);
    // Correct means equivalent and every limit kept. An unusable file always has its limits
    // cleared, but its Unbrauchbar result already makes it false.
    objekt.insert(QStringLiteral("correct"), abgabe.bewertung == TBewertung::Gleichwertig && abgabe.grenzen.empty());
    if (abgabe.punkte)
        objekt.insert(QStringLiteral("points"), *abgabe.punkte);
    // "checks" is always present: null when the file records none for this task, otherwise a JSON
    // number.
    objekt.insert(QStringLiteral("checks"), abgabe.pruefungen ? QJsonValue(double(*abgabe.pruefungen)) : QJsonValue());
    return objekt;
}

// Builds the three text columns: file, result and explanation. The explanation is the
// counterexample with both runs for a differing file, the reason for an unusable one, and empty
// otherwise.
TTextZeile abgabeAlsZeile(const TAbgabe& abgabe) {
    std::string erlaeuterung;
    if (abgabe.bewertung == TBewertung::Verschieden) {
        // An EDEA differs in acceptance, a DEA in its outputs.
        const bool edea = abgabe.edea;
        auto beschreibe = [edea](const TLaufErgebnis& lauf) {
            return (edea ? std::string(lauf.akzeptiert ? "akzeptiert" : "akzeptiert nicht")
                         : "gibt „" + nachUtf8(verbinde(lauf.ausgaben)) + "“ aus") +
                   " (Endzustand " + nachUtf8(lauf.endzustandsName) + ")";
        };
        erlaeuterung = "Gegenbeispiel " + wortFuerMenschen(abgabe.vergleich.gegenbeispiel) + ": Referenz " +
                       beschreibe(abgabe.laeufe.a) + ", Abgabe " + beschreibe(abgabe.laeufe.b);
    }
    else if (abgabe.bewertung == TBewertung::Unbrauchbar)
        erlaeuterung = abgabe.grund;
    return {abgabe.datei, bewertungsText(abgabe.bewertung), erlaeuterung};
}

TTextZeile abgabeAlsCsvZeile(const TAbgabe& abgabe) {
    // The ten columns match the CSV header in fuehreAus. Rows that are not "different" leave the
    // seven counterexample columns empty and put the reason in the last one.
    if (abgabe.bewertung != TBewertung::Verschieden)
        return {abgabe.datei, bewertungsText(abgabe.bewertung), "", "", "", "", "", "", "", abgabe.grund};
    const TGegenbeispielLaeufe& l = abgabe.laeufe;
    return {abgabe.datei,
            bewertungsText(abgabe.bewertung),
            nachUtf8(verbinde(abgabe.vergleich.gegenbeispiel)),
            nachUtf8(verbinde(l.a.ausgaben)),
            nachUtf8(l.a.endzustandsName),
            l.a.akzeptiert ? "ja" : "nein",
            nachUtf8(verbinde(l.b.ausgaben)),
            nachUtf8(l.b.endzustandsName),
            l.b.akzeptiert ? "ja" : "nein",
            ""};
}

} // namespace

// Collects the files to grade. An argument that is not a folder is passed on as given; fuehreAus
// has already rejected paths that do not exist. A folder is searched through every subfolder,
// hidden files included, for names ending in .ea or .jff in any letter case.
QStringList sammleAbgaben(const QStringList& angaben) {
    QStringList dateien;
    for (const QString& angabe : angaben) {
        if (!QFileInfo(angabe).isDir()) {
            dateien << angabe;
            continue;
        }
        QStringList gefunden;
        QDirIterator suche(angabe, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (suche.hasNext()) {
            const QString pfad = suche.next();
            if (pfad.endsWith(QLatin1String(".ea"), Qt::CaseInsensitive) ||
                pfad.endsWith(QLatin1String(".jff"), Qt::CaseInsensitive))
                gefunden << pfad;
        }
        // Folder by folder and name by name, so that a folder's files stay together.
        std::sort(gefunden.begin(), gefunden.end(), [](const QString& x, const QString& y) {
            // Paths are compared part by part. For "d/a/x.ea" and "d/a-b/y.ea", a plain string
            // compare puts "a-b" first because '-' sorts below '/'. Comparing the parts "a" and
            // "a-b" puts folder a first, because a prefix sorts earlier, so folder a's files are
            // never split by its siblings.
            const QStringList teileX = x.split(QLatin1Char('/'));
            const QStringList teileY = y.split(QLatin1Char('/'));
            return std::lexicographical_compare(teileX.begin(), teileX.end(), teileY.begin(), teileY.end());
        });
        dateien << gefunden;
    }
    return dateien;
}

QString TBefehlGrade::gibName() const {
    return QStringLiteral("grade");
}

QString TBefehlGrade::gibBeschreibung() const {
    return QStringLiteral("Vergleicht viele Automaten (auch ganze Ordner) mit einer Referenz.");
}

void TBefehlGrade::richteEin(QCommandLineParser& parser) {
    parser.addOption(gibFormatOption());
    parser.addPositionalArgument(QStringLiteral("referenz"),
                                 QStringLiteral("Die richtige Lösung (.ea oder .jff), regex:AUSDRUCK, grammar:DATEI oder "
                                                "eine Aufgabe (.zaufgabe), deren Referenz, Grenzen und Punkte gelten."));
    parser.addPositionalArgument(QStringLiteral("abgaben"),
                                 QStringLiteral("Automatendateien oder Ordner; Ordner werden mit allen Unterordnern "
                                                "nach .ea- und .jff-Dateien durchsucht."),
                                 QStringLiteral("DATEI_ODER_ORDNER..."));
}

// Checks the arguments, resolves the reference, grades each collected file in order with progress
// on the console, writes the chosen format and derives the exit code.
int TBefehlGrade::fuehreAus(const QCommandLineParser& parser, TKonsole& konsole) {
    const TAusgabeFormat format = leseFormat(parser);
    const QStringList argumente = parser.positionalArguments();
    if (argumente.size() < 2)
        throw EKommandozeilenFehler("Referenz und mindestens eine Datei oder ein Ordner erwartet. Aufruf: zanto-cli "
                                    "grade REFERENZ DATEI_ODER_ORDNER...");

    // A path that names nothing is a mistake on the command line, not a submission to grade.
    for (const QString& angabe : argumente.mid(1))
        if (!QFileInfo::exists(angabe))
            throw EKommandozeilenFehler("Die Datei oder der Ordner „" + qStringZuPfad(angabe) + "“ existiert nicht.");

    TMeldungenKonsole meldungen(&konsole);
    // A task file (.zaufgabe) gives the reference, its limits and its points.
    std::optional<TAufgabenBewertung> aufgabe;
    std::unique_ptr<TGeladenerAutomat> referenz;
    const std::string referenzDatei = qStringZuPfad(argumente.first());
    // A .zaufgabe ending in any letter case selects task grading. Errors from reading the task or
    // building its reference become command-line errors with the file name prefixed.
    if (argumente.first().endsWith(QLatin1String(".zaufgabe"), Qt::CaseInsensitive)) {
        try {
            TAufgabe gelesen = leseAufgabenDatei(referenzDatei);
            TAutomatenTabelle tabelle = gibReferenzTabelle(gelesen);
            const std::string pruefsumme = gibReferenzPruefsumme(gelesen);
            aufgabe = TAufgabenBewertung{std::move(gelesen), std::move(tabelle), pruefsumme};
        } catch (const EAufgabenFehler& e) {
            throw EKommandozeilenFehler("„" + referenzDatei + "“: " + e.what());
        } catch (const EReferenzFehler& e) {
            throw EKommandozeilenFehler("„" + referenzDatei + "“: " + e.what());
        }
    } else {
        referenz = std::make_unique<TGeladenerAutomat>(referenzDatei, &meldungen);
        referenz->lade();
        // A reference without a start state cannot be compared, so the command stops before
        // grading any submission.
        if (!referenz->gibTabelle().start)
            throw EKommandozeilenFehler("„" + referenz->gibDatei() + "“: " +
                                        nachUtf8(w1252("Sie müssen zuerst den Startzustand festlegen.")));
    }

    const QStringList dateien = sammleAbgaben(argumente.mid(1));
    // This can only happen when every argument is a folder with no matching files, because plain
    // files are always kept.
    if (dateien.isEmpty())
        throw EKommandozeilenFehler("Keine .ea-Datei gefunden in „" +
                                    qStringZuPfad(argumente.mid(1).join(QStringLiteral("“, „"))) + "“.");

    std::vector<TAbgabe> abgaben;
    abgaben.reserve(std::size_t(dateien.size()));
    for (qsizetype i = 0; i < dateien.size(); ++i) {
        const std::string datei = qStringZuPfad(dateien.at(i));
        konsole.zeigeFortschritt("Bewerte " + std::to_string(i + 1) + " von " + std::to_string(dateien.size()) +
                                 ": " + datei);
        // Exactly one of aufgabe and referenz is set, so this choice always dereferences the one
        // that exists.
        abgaben.push_back(aufgabe ? bewerteFuerAufgabe(*aufgabe, datei, meldungen)
                                  : bewerte(*referenz, datei, meldungen));
    }
    konsole.beendeFortschritt();

    // Graded against a task: its limits, its points (when it gives any) and the checks recorded.
    const bool mitPunkten = aufgabe && aufgabe->aufgabe.punkte.has_value();
    // An absent count becomes an empty cell.
    const auto zahlText = [](const std::optional<long long>& n) { return n ? std::to_string(*n) : std::string(); };
    switch (format) {
    case TAusgabeFormat::Json: {
        QJsonArray liste;
        for (const TAbgabe& abgabe : abgaben)
            liste.append(aufgabe ? aufgabenAbgabeAlsJson(abgabe) : abgabeAlsJson(abgabe));
        konsole.schreibe(alsJson(QJsonDocument(liste)));
        break;
    }
    case TAusgabeFormat::Csv: {
        std::vector<TTextZeile> zeilen;
        for (const TAbgabe& abgabe : abgaben) {
            TTextZeile zeile = abgabeAlsCsvZeile(abgabe);
            if (aufgabe) {
                // In CSV, the task columns go after the ten fixed ones in the same order as the
                // header: limits, then points (only when the task gives points), then checks.
                zeile.push_back(grenzenText(abgabe));
                if (mitPunkten)
                    zeile.push_back(zahlText(abgabe.punkte));
                zeile.push_back(zahlText(abgabe.pruefungen));
            }
            zeilen.push_back(std::move(zeile));
        }
        TTextZeile kopf{"Datei", "Ergebnis", "Gegenbeispiel", "Ausgaben Referenz", "Endzustand Referenz",
                        "akzeptiert Referenz", "Ausgaben Abgabe", "Endzustand Abgabe", "akzeptiert Abgabe", "Grund"};
        if (aufgabe) {
            kopf.push_back("Grenzen");
            if (mitPunkten)
                kopf.push_back("Punkte");
            kopf.push_back("Prüfungen");
        }
        konsole.schreibe(alsCsv(kopf, zeilen));
        break;
    }
    case TAusgabeFormat::Text: {
        std::vector<TTextZeile> zeilen;
        for (const TAbgabe& abgabe : abgaben) {
            TTextZeile zeile = abgabeAlsZeile(abgabe);
            if (aufgabe) {
                const std::string grenzen = grenzenText(abgabe);
                if (!grenzen.empty())
                    zeile.back() += (zeile.back().empty() ? "" : "; ") + grenzen;
                if (mitPunkten)
                    zeile.insert(zeile.begin() + 2, zahlText(abgabe.punkte));
                zeile.insert(zeile.end() - 1, zahlText(abgabe.pruefungen));
            }
            zeilen.push_back(std::move(zeile));
        }
        TTextZeile kopf{"Datei", "Ergebnis", "Erläuterung"};
        if (aufgabe) {
            if (mitPunkten)
                kopf.insert(kopf.begin() + 2, "Punkte");
            kopf.insert(kopf.end() - 1, "Prüfungen");
        }
        konsole.schreibe(alsTextTabelle(kopf, zeilen));
        break;
    }
    }
    // For a task, success also needs every limit kept. Unusable submissions fail in both modes
    // because they are never Gleichwertig.
    if (aufgabe)
        return std::all_of(abgaben.begin(), abgaben.end(), [](const TAbgabe& a) {
                   return a.bewertung == TBewertung::Gleichwertig && a.grenzen.empty();
               })
                   ? 0
                   : 1;
    const bool alleGleich = std::all_of(abgaben.begin(), abgaben.end(),
                                        [](const TAbgabe& a) { return a.bewertung == TBewertung::Gleichwertig; });
    return alleGleich ? 0 : 1;
}
