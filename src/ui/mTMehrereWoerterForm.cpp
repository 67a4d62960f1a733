/*
 * Tests many words at once against the active automaton and shows one table row per word.
 * testeClick checks the typed lines and converts them to Windows-1252. It then sets up the shared
 * run state: `woerter`, `naechstes`, `zerlegung` and `automat`. naechsterStapel consumes that
 * state in batches, driven by a zero-interval timer, and appends each batch to the TWortErgebnisse
 * model. beende stops the timer and releases the automaton. The finished table can be copied as
 * tab-separated text or saved as semicolon CSV; both are built by alsText from the same rows.
 */
#include "ui/mTMehrereWoerterForm.h"

#include "algorithms/mWortZerlegung.h"
#include "diagram/mAutomatenTabellen.h"
#include "diagram/mTZantoEngine.h"
#include "platform/mEZantoFehler.h"
#include "platform/mGanzLesen.h"
#include "platform/mGanzSchreiben.h"
#include "platform/mTMeldungen.h"
#include "platform/mTextHilfen.h"
#include "ui/mTBildWidget.h"
#include "ui/mTMainForm.h"

#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStringDecoder>
#include <QTableView>
#include <QVBoxLayout>

#include <iterator>

namespace {

// Words run between two looks at the event loop.
constexpr std::size_t stapelGroesse = 200;

// The order must match the switch in TWortErgebnisse::text: column 3 ("akzeptiert") is the
// switch's default case, so inserting a header here would shift every column.
const char* const spaltenKoepfe[] = {"Wort", "Ausgaben", "Endzustand", "akzeptiert", "ohne Übergang"};
constexpr int spaltenAnzahl = int(std::size(spaltenKoepfe));

// Quotes a field only when it holds a semicolon, a quote, CR or LF, and doubles any inner quotes;
// for example a"b becomes "a""b", while ab stays ab.
QString csvFeld(QString text) {
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    text.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The table's rows as text: fields joined by `trenner`, lines ended by CR LF, a header first.
QString alsText(const std::vector<TWortErgebnisse::Zeile>& zeilen, QChar trenner, QString (*feld)(QString)) {
    // With a tab separator and one row, the result is the five headers joined by tabs, then CR LF,
    // then the row's five field texts joined by tabs, then CR LF.
    QString text;
    for (int spalte = 0; spalte < spaltenAnzahl; ++spalte) {
        if (spalte > 0)
            text += trenner;
        text += feld(QString::fromUtf8(spaltenKoepfe[spalte]));
    }
    text += QLatin1String("\r\n");
    for (const TWortErgebnisse::Zeile& zeile : zeilen) {
        for (int spalte = 0; spalte < spaltenAnzahl; ++spalte) {
            if (spalte > 0)
                text += trenner;
            text += feld(TWortErgebnisse::text(zeile, spalte));
        }
        text += QLatin1String("\r\n");
    }
    return text;
}

// The field function for the clipboard text, where fields go in exactly as they are.
QString unveraendert(QString text) {
    return text;
}

// Joins the outputs with single spaces, each converted from Windows-1252; for example {"x","y"}
// gives "x y", and no outputs give an empty text.
QString ausgabenText(const std::vector<std::string>& ausgaben) {
    QString text;
    for (std::size_t i = 0; i < ausgaben.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(' ');
        text += ausWindows1252(ausgaben[i]);
    }
    return text;
}

} // namespace

// --- the table ------------------------------------------------------------------------------------

int TWortErgebnisse::rowCount(const QModelIndex& eltern) const {
    // A flat table: only the invisible root has rows, so no row ever has children.
    return eltern.isValid() ? 0 : int(zeilen.size());
}

int TWortErgebnisse::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : spaltenAnzahl;
}

// Shared by the view and by alsText, so copies and files show the same texts as the table. Every
// column number other than 0, 1, 2 and 4 yields "ja" or "nein".
QString TWortErgebnisse::text(const Zeile& zeile, int spalte) {
    switch (spalte) {
    case 0:
        return zeile.wort;
    case 1:
        return zeile.ausgaben;
    case 2:
        return zeile.endzustand;
    case 4:
        return zeile.ohneUebergang;
    default:
        return zeile.akzeptiert ? QStringLiteral("ja") : QStringLiteral("nein");
    }
}

// Only the display role is answered; an invalid index or a row past the end yields an empty value.
QVariant TWortErgebnisse::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid() || std::size_t(index.row()) >= zeilen.size() || rolle != Qt::DisplayRole)
        return {};
    return text(zeilen[std::size_t(index.row())], index.column());
}

// Rows are numbered from 1 in the vertical header; a column outside the headers yields an empty
// value.
QVariant TWortErgebnisse::headerData(int spalte, Qt::Orientation richtung, int rolle) const {
    if (rolle != Qt::DisplayRole)
        return {};
    if (richtung == Qt::Vertical)
        return spalte + 1;
    return spalte >= 0 && spalte < spaltenAnzahl ? QString::fromUtf8(spaltenKoepfe[spalte]) : QVariant();
}

// A full reset, so the view drops all old rows in one step.
void TWortErgebnisse::leere() {
    beginResetModel();
    zeilen.clear();
    endResetModel();
}

// The insert range runs from the current row count to the new count minus one. With 200 rows and
// 200 new ones, that is rows 200 to 399. An empty batch returns early, because it would give a
// last row below the first.
void TWortErgebnisse::haengeAn(std::vector<Zeile> neue) {
    if (neue.empty())
        return;
    beginInsertRows({}, int(zeilen.size()), int(zeilen.size() + neue.size()) - 1);
    for (Zeile& zeile : neue)
        zeilen.push_back(std::move(zeile));
    endInsertRows();
}

// --- the dialog -----------------------------------------------------------------------------------

TMehrereWoerterForm::TMehrereWoerterForm(TZantoEngine& engine, const QString& name, TMeldungen* meldungen,
                                         QWidget* eltern)
    : QDialog(eltern), engine(engine), meldungen(meldungen) {
    setObjectName(QStringLiteral("MehrereWoerterForm"));
    setWindowTitle(QStringLiteral("Mehrere Wörter testen - ") + name);
    resize(620, 560);

    auto* lbWoerter = new QLabel(QStringLiteral("Ein Wort je Zeile:"), this);
    // How a line is cut into symbols; preset by the automaton's inputs.
    auto* lbZerlegung = new QLabel(QStringLiteral("&Wörter lesen:"), this);
    cbZerlegung = new QComboBox(this);
    cbZerlegung->setObjectName(QStringLiteral("cbZerlegung"));
    cbZerlegung->addItem(QStringLiteral("Zeichenweise (jedes Zeichen ist ein Symbol)"), int(TZerlegung::Zeichen));
    cbZerlegung->addItem(QStringLiteral("Symbole durch Leerzeichen getrennt"), int(TZerlegung::Leerzeichen));
    // Preselects the reading that gibStandardZerlegung picks from the automaton's alphabet. Each
    // item's data holds the TZerlegung value that testeClick reads back.
    cbZerlegung->setCurrentIndex(gibStandardZerlegung(gibTabelle(engine).alphabet) == TZerlegung::Zeichen ? 0 : 1);
    lbZerlegung->setBuddy(cbZerlegung);
    eWoerter = new QPlainTextEdit(this);
    eWoerter->setObjectName(QStringLiteral("eWoerter"));
    eWoerter->setLineWrapMode(QPlainTextEdit::NoWrap);
    lbWoerter->setBuddy(eWoerter);

    bLaden = new QPushButton(QStringLiteral("Aus &Datei laden..."), this);
    bLaden->setObjectName(QStringLiteral("bLaden"));
    bTesten = new QPushButton(QStringLiteral("&Testen"), this);
    bTesten->setObjectName(QStringLiteral("bTesten"));
    bAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    bAbbrechen->setObjectName(QStringLiteral("bAbbrechen"));
    // Enabled only while a run is in progress; setzeLaufend switches it together with the other
    // controls.
    bAbbrechen->setEnabled(false);

    pbFortschritt = new QProgressBar(this);
    pbFortschritt->setObjectName(QStringLiteral("pbFortschritt"));
    pbFortschritt->setAccessibleName(QStringLiteral("Fortschritt"));
    // A range of 0 to 1 at value 0 shows an empty bar before the first run.
    pbFortschritt->setRange(0, 1);
    pbFortschritt->setValue(0);
    lbStand = new QLabel(this);
    lbStand->setObjectName(QStringLiteral("lbStand"));

    tErgebnisse = new QTableView(this);
    tErgebnisse->setObjectName(QStringLiteral("tErgebnisse"));
    tErgebnisse->setAccessibleName(QStringLiteral("Ergebnisse"));
    // The model is the member `ergebnisse`, so it lives exactly as long as the dialog.
    tErgebnisse->setModel(&ergebnisse);
    tErgebnisse->setSelectionBehavior(QAbstractItemView::SelectRows);
    tErgebnisse->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tErgebnisse->horizontalHeader()->setStretchLastSection(true);
    tErgebnisse->verticalHeader()->setDefaultSectionSize(tErgebnisse->fontMetrics().height() + 4);

    bKopieren = new QPushButton(QStringLiteral("&Kopieren"), this);
    bKopieren->setObjectName(QStringLiteral("bKopieren"));
    bCsv = new QPushButton(QStringLiteral("Als &CSV speichern..."), this);
    bCsv->setObjectName(QStringLiteral("bCsv"));
    bSchliessen = new QPushButton(QStringLiteral("Schließen"), this);
    bSchliessen->setObjectName(QStringLiteral("bSchliessen"));

    auto* obenKnoepfe = new QHBoxLayout;
    obenKnoepfe->addWidget(bLaden);
    obenKnoepfe->addWidget(lbZerlegung);
    obenKnoepfe->addWidget(cbZerlegung);
    obenKnoepfe->addStretch(1);
    obenKnoepfe->addWidget(bTesten);
    obenKnoepfe->addWidget(bAbbrechen);
    auto* stand = new QHBoxLayout;
    stand->addWidget(pbFortschritt, 1);
    stand->addWidget(lbStand, 1);
    auto* untenKnoepfe = new QHBoxLayout;
    untenKnoepfe->addWidget(bKopieren);
    untenKnoepfe->addWidget(bCsv);
    untenKnoepfe->addStretch(1);
    untenKnoepfe->addWidget(bSchliessen);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(lbWoerter);
    aufbau->addWidget(eWoerter, 2);
    aufbau->addLayout(obenKnoepfe);
    aufbau->addLayout(stand);
    aufbau->addWidget(tErgebnisse, 3);
    aufbau->addLayout(untenKnoepfe);

    // Wraps a command that takes no arguments and returns nothing, so that it runs under
    // fuehreSicherAus with the dialog's messages. testeClick returns bool, so it gets its own
    // lambda instead.
    const auto sicher = [this](void (TMehrereWoerterForm::*befehl)()) {
        return [this, befehl] { fuehreSicherAus(this->meldungen, [this, befehl] { (this->*befehl)(); }); };
    };
    connect(bLaden, &QPushButton::clicked, this, sicher(&TMehrereWoerterForm::ladenClick));
    connect(bTesten, &QPushButton::clicked, this, [this] { fuehreSicherAus(this->meldungen, [this] { testeClick(); }); });
    // Cancelling and closing are connected directly, without fuehreSicherAus.
    connect(bAbbrechen, &QPushButton::clicked, this, &TMehrereWoerterForm::abbrechenClick);
    connect(bKopieren, &QPushButton::clicked, this, sicher(&TMehrereWoerterForm::kopierenClick));
    connect(bCsv, &QPushButton::clicked, this, sicher(&TMehrereWoerterForm::csvClick));
    connect(bSchliessen, &QPushButton::clicked, this, &QDialog::reject);

    // The words are typed first.
    eWoerter->setFocus();
    // An interval of 0 fires whenever the event loop is idle, so input and painting are handled
    // between two batches.
    uhr.setInterval(0);
    connect(&uhr, &QTimer::timeout, this, [this] { naechsterStapel(); });
}

TMehrereWoerterForm::~TMehrereWoerterForm() = default;

// Returns false and changes nothing when a run is already in progress, when there is no start
// state, when there are no words, or when a line cannot be held in Windows-1252. Returns true once
// the run has started.
bool TMehrereWoerterForm::testeClick() {
    if (laeuft())
        return false;
    const TAutomatenTabelle tabelle = gibTabelle(engine);
    if (!tabelle.start) {
        meldungen->warnung(w1252("Sie müssen zuerst den Startzustand festlegen."));
        return false;
    }
    // For example, "ab\ncd\n" splits into "ab", "cd" and "", and the last empty part is dropped
    // below. Empty lines elsewhere stay as empty words.
    QStringList zeilen = eWoerter->toPlainText().split(QLatin1Char('\n'));
    // A line break after the last word ends that word; it does not add an empty one.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    if (zeilen.isEmpty()) {
        meldungen->warnung(w1252("Bitte geben Sie mindestens ein Wort ein (ein Wort je Zeile)."));
        return false;
    }
    std::vector<std::string> neu;
    neu.reserve(std::size_t(zeilen.size()));
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        QString& zeile = zeilen[i];
        // Removes the CR of text that was pasted with CR LF line ends.
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        // The first line that fails stops the check, with its 1-based line number; the previous
        // words and results remain.
        if (!istWindows1252(zeile)) {
            meldungen->warnung(w1252("Das Wort in Zeile " + std::to_string(i + 1) + " (") +
                               fuerMeldung(nachWindows1252(zeile)) +
                               w1252(") enthält ein Zeichen, das Zanto nicht verarbeiten kann. Erlaubt sind nur "
                                     "Zeichen des Zeichensatzes Windows-1252."));
            return false;
        }
        neu.push_back(nachWindows1252(zeile));
    }
    // The run state is replaced only after every line has passed the check.
    woerter = std::move(neu);
    zerlegung = TZerlegung(cbZerlegung->currentData().toInt());
    automat = std::make_unique<TLaufAutomat>(tabelle);
    naechstes = 0;
    ergebnisse.leere();
    pbFortschritt->setRange(0, int(woerter.size()));
    pbFortschritt->setValue(0);
    lbStand->clear();
    setzeLaufend(true);
    // The first batch runs at once. A list of up to 200 words therefore finishes inside the click,
    // and beende stops the timer before it ever fires.
    naechsterStapel();
    return true;
}

void TMehrereWoerterForm::naechsterStapel() {
    // Caps the batch at the end of the list; 450 words run as 0–200, 200–400 and 400–450.
    const std::size_t ende = std::min(woerter.size(), naechstes + stapelGroesse);
    std::vector<TWortErgebnisse::Zeile> neue;
    neue.reserve(ende - naechstes);
    // For an automaton of type typDEA, the accepted column is always "nein"; only the other types
    // report acceptance.
    const bool erkennend = engine.gibTyp() != TZantoEngine::typDEA;
    for (; naechstes < ende; ++naechstes) {
        const std::string& wort = woerter[naechstes];
        const std::vector<std::string> symbole = zerlegeWort(wort, zerlegung);
        const TLaufErgebnis ergebnis = automat->lauf(symbole);
        // ohneUebergang, when set, indexes the symbol at which the run found no transition;
        // otherwise the last column stays empty.
        neue.push_back({ausWindows1252(wort), ausgabenText(ergebnis.ausgaben), ausWindows1252(ergebnis.endzustandsName),
                        erkennend && ergebnis.akzeptiert,
                        ergebnis.ohneUebergang ? ausWindows1252(symbole[*ergebnis.ohneUebergang]) : QString()});
    }
    ergebnisse.haengeAn(std::move(neue));
    pbFortschritt->setValue(int(naechstes));
    // After the last batch the run ends, which stops the timer.
    if (naechstes >= woerter.size())
        beende(false);
}

// Does nothing when no run is in progress, so reject can call it every time.
void TMehrereWoerterForm::abbrechenClick() {
    if (laeuft())
        beende(true);
}

void TMehrereWoerterForm::beende(bool abgebrochen) {
    setzeLaufend(false);
    automat.reset();
    // The widths follow the texts (the header looks at the first thousand rows).
    tErgebnisse->resizeColumnsToContents();
    const QString anzahl = QString::number(woerter.size());
    // For example, "Abgebrochen nach 400 von 1000 Wörtern." when cancelled; the singular text is
    // used for exactly one word.
    lbStand->setText(abgebrochen ? QStringLiteral("Abgebrochen nach %1 von %2 Wörtern.").arg(naechstes).arg(anzahl)
                                 : (woerter.size() == 1 ? QStringLiteral("1 Wort getestet.")
                                                        : QStringLiteral("%1 Wörter getestet.").arg(anzahl)));
    // Emitted both when the run completes and when it is cancelled.
    emit fertig();
}

// While a run is in progress, everything that could change the words, the reading or the table
// being exported is locked. The word field is made read-only rather than disabled, so its text can
// still be scrolled and selected.
void TMehrereWoerterForm::setzeLaufend(bool laufend) {
    if (laufend)
        uhr.start();
    else
        uhr.stop();
    bAbbrechen->setEnabled(laufend);
    bTesten->setEnabled(!laufend);
    bLaden->setEnabled(!laufend);
    eWoerter->setReadOnly(laufend);
    cbZerlegung->setEnabled(!laufend);
    bKopieren->setEnabled(!laufend);
    bCsv->setEnabled(!laufend);
}

// Escape, the window's close button and "Schließen" all end up here; a run in progress is
// cancelled before the dialog closes.
void TMehrereWoerterForm::reject() {
    abbrechenClick();
    QDialog::reject();
}

// Returns false only when reading fails with EZantoFehler, after showing its message. The whole
// file is decoded as UTF-8, and if any byte sequence is invalid, the whole file is read as
// Windows-1252 instead.
bool TMehrereWoerterForm::ladeWoerter(const std::string& pfad) {
    std::string inhalt;
    try {
        // A file too large to be read is refused with its size, as every reader does.
        inhalt = leseDateiGanz(pfad);
    } catch (const EZantoFehler& e) {
        meldungen->fehler(e.what());
        return false;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(inhalt.data(), qsizetype(inhalt.size())));
    if (utf8.hasError())
        text = ausWindows1252(inhalt);
    // Frees the raw bytes before the decoded text is placed in the editor.
    std::string().swap(inhalt);
    // Drops a leading U+FEFF, so that it does not become part of the first word.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // CR LF becomes LF, matching what testeClick splits on.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    eWoerter->setPlainText(text);
    return true;
}

void TMehrereWoerterForm::ladenClick() {
    QFileDialog dialog(this, QStringLiteral("Wörter laden"));
    dialog.setObjectName(QStringLiteral("dlgWoerterLaden"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("Textdateien (*.txt)"), QStringLiteral("Alle Dateien (*)")});
    // Cancelling the dialog or choosing no file leaves the words unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The result is not needed here; a failure has already been reported by ladeWoerter.
    ladeWoerter(qStringZuPfad(dialog.selectedFiles().first()));
}

QString TMehrereWoerterForm::gibCsv() const {
    // Semicolon-separated, with fields quoted by csvFeld where needed.
    return alsText(ergebnisse.gibZeilen(), QLatin1Char(';'), csvFeld);
}

QString TMehrereWoerterForm::gibTabellenText() const {
    return alsText(ergebnisse.gibZeilen(), QLatin1Char('\t'), unveraendert);
}

void TMehrereWoerterForm::speichereCsv(const std::string& pfad) const {
    // The UTF-8 byte order mark before the text marks the file as UTF-8.
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + gibCsv().toUtf8();
    // A failure of schreibeDateiGanz propagates to the caller; csvClick runs under fuehreSicherAus
    // through `sicher`.
    schreibeDateiGanz(pfad, std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

void TMehrereWoerterForm::kopierenClick() {
    QGuiApplication::clipboard()->setText(gibTabellenText());
}

void TMehrereWoerterForm::csvClick() {
    QFileDialog dialog(this, QStringLiteral("Als CSV speichern"));
    dialog.setObjectName(QStringLiteral("dlgCsvSpeichern"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("CSV-Dateien (*.csv)"));
    // Appends ".csv" to a chosen name that has no suffix.
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    speichereCsv(qStringZuPfad(dialog.selectedFiles().first()));
}
