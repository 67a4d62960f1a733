/*
 * Runs the exercise workflow: opening a task file beside a new empty window, saving the active
 * automaton as a task's reference, checking the window against that reference, and replaying a
 * counterexample step by step. Each window that has a task owns one TSitzung in `sitzungen`, keyed
 * by the window and dropped when the window is destroyed. A session's TAufgabenVerweis (title,
 * reference checksum, check count, task path) is written into the window's file attachment on
 * attach and after each check. nachDemOeffnen reads that attachment back from a saved attempt and
 * looks for the task file again. The left panel always follows the active subwindow:
 * zeigeAktiveAufgabe fills it from that window's session or hides it.
 */
#include "ui/mTAufgabenBefehle.h"

#include "diagram/mAutomatenTabellen.h"
#include "diagram/mTZantoEngine.h"
#include "platform/mEZantoFehler.h"
#include "platform/mGanzSchreiben.h"
#include "platform/mTMeldungen.h"
#include "platform/mTextHilfen.h"
#include "ui/mTBildWidget.h"
#include "ui/mTChildForm.h"
#include "ui/mTMainForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Same order as the items of cbArt in the dialog, so a combo index maps straight to a kind and
// back.
const TAufgabenArt alleArten[] = {TAufgabenArt::DEA, TAufgabenArt::EDEA, TAufgabenArt::NEA, TAufgabenArt::Erkenner};

QString utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Maps a task kind to the engine's automaton type for a new window; EDEA and Erkenner both fall
// through to typEDEA.
std::uint8_t typFuer(TAufgabenArt art) {
    switch (art) {
    case TAufgabenArt::DEA:
        return TZantoEngine::typDEA;
    case TAufgabenArt::NEA:
        return TZantoEngine::typNEA;
    case TAufgabenArt::EDEA:
    case TAufgabenArt::Erkenner:
        break;
    }
    return TZantoEngine::typEDEA;
}

// The task's text as HTML paragraphs: an empty line ends one.
QString alsAbsaetze(const std::vector<std::string>& zeilen) {
    // Non-empty lines are joined with a space inside one paragraph, each escaped for HTML. For
    // example, lines "a", "b", "", "c" give "<p>a b</p><p>c</p>". Runs of empty lines make no
    // empty paragraphs, because schliesse writes only a non-empty paragraph.
    QString html;
    QString absatz;
    const auto schliesse = [&] {
        if (!absatz.isEmpty())
            html += QStringLiteral("<p>") + absatz + QStringLiteral("</p>");
        absatz.clear();
    };
    for (const std::string& zeile : zeilen) {
        if (zeile.empty()) {
            schliesse();
            continue;
        }
        absatz += (absatz.isEmpty() ? QString() : QStringLiteral(" ")) + utf8(zeile).toHtmlEscaped();
    }
    schliesse();
    return html;
}

// The limits of a task in one German line; empty without any.
QString grenzenText(const TAufgabe& aufgabe) {
    // The kind is always listed, so in practice the text is never empty. Alphabet, state limit,
    // the two flags and points appear only when set. Parts are joined with " · ".
    QStringList teile;
    teile << QStringLiteral("Art: ") +
                 (aufgabe.art == TAufgabenArt::Erkenner ? QStringLiteral("ein erkennender Automat (EDEA oder NEA)")
                                                         : utf8(gibArtName(aufgabe.art)));
    if (!aufgabe.alphabet.empty()) {
        QStringList symbole;
        for (const std::string& s : aufgabe.alphabet)
            symbole << ausWindows1252(s);
        teile << QStringLiteral("Alphabet: {") + symbole.join(QStringLiteral(", ")) + QStringLiteral("}");
    }
    if (aufgabe.grenzen.hoechstensZustaende)
        teile << QStringLiteral("höchstens %1 Zustände").arg(*aufgabe.grenzen.hoechstensZustaende);
    if (aufgabe.grenzen.nurDeterministisch)
        teile << QStringLiteral("nur deterministisch");
    if (aufgabe.grenzen.vollstaendig)
        teile << QStringLiteral("vollständig");
    // Singular for exactly one point, so 1 gives "1 Punkt" and 3 gives "3 Punkte".
    if (aufgabe.punkte)
        teile << (*aufgabe.punkte == 1 ? QStringLiteral("1 Punkt") : QStringLiteral("%1 Punkte").arg(*aufgabe.punkte));
    return teile.join(QStringLiteral(" · "));
}

} // namespace

// --- the dialog ------------------------------------------------------------------------------

TAufgabeSpeichernForm::TAufgabeSpeichernForm(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("AufgabeSpeichernForm"));
    setWindowTitle(QStringLiteral("Als Aufgabe speichern"));
    auto* formular = new QFormLayout;
    eTitel = new QLineEdit(this);
    eTitel->setObjectName(QStringLiteral("eTitel"));
    eText = new QPlainTextEdit(this);
    eText->setObjectName(QStringLiteral("eText"));
    eText->setPlaceholderText(QStringLiteral("Eine leere Zeile trennt Absätze."));
    cbArt = new QComboBox(this);
    cbArt->setObjectName(QStringLiteral("cbArt"));
    cbArt->addItems({QStringLiteral("DEA (mit Ausgaben)"), QStringLiteral("EDEA"), QStringLiteral("NEA"),
                     QStringLiteral("Erkennender Automat (EDEA oder NEA)")});
    eAlphabet = new QLineEdit(this);
    eAlphabet->setObjectName(QStringLiteral("eAlphabet"));
    eAlphabet->setPlaceholderText(QStringLiteral("Eingaben, durch Leerzeichen getrennt"));
    seHoechstens = new QSpinBox(this);
    seHoechstens->setObjectName(QStringLiteral("seHoechstens"));
    // 0 is the lowest value and is shown as "beliebig viele"; gibAufgabe reads 0 as no limit at
    // all.
    seHoechstens->setRange(0, 1000000);
    seHoechstens->setSpecialValueText(QStringLiteral("beliebig viele"));
    cbDeterministisch = new QCheckBox(QStringLiteral("Nur deterministische Automaten"), this);
    cbDeterministisch->setObjectName(QStringLiteral("cbDeterministisch"));
    cbVollstaendig = new QCheckBox(QStringLiteral("Nur vollständige Automaten"), this);
    cbVollstaendig->setObjectName(QStringLiteral("cbVollstaendig"));
    sePunkte = new QSpinBox(this);
    sePunkte->setObjectName(QStringLiteral("sePunkte"));
    // As with seHoechstens, 0 shows "keine" and stands for a task without points.
    sePunkte->setRange(0, 1000000);
    sePunkte->setSpecialValueText(QStringLiteral("keine"));

    formular->addRow(QStringLiteral("&Titel:"), eTitel);
    formular->addRow(QStringLiteral("Te&xt:"), eText);
    formular->addRow(QStringLiteral("&Art:"), cbArt);
    formular->addRow(QStringLiteral("Al&phabet:"), eAlphabet);
    formular->addRow(QStringLiteral("&Höchstens Zustände:"), seHoechstens);
    formular->addRow(QString(), cbDeterministisch);
    formular->addRow(QString(), cbVollstaendig);
    formular->addRow(QStringLiteral("P&unkte:"), sePunkte);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Speichern..."));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* hinweis = new QLabel(QStringLiteral("Der Automat des Fensters wird die Referenzlösung. Die Aufgabendatei "
                                              "enthält sie lesbar: wer die Datei in einem Texteditor öffnet, sieht "
                                              "sie."),
                               this);
    hinweis->setWordWrap(true);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(formular);
    spalte->addWidget(hinweis);
    spalte->addWidget(knoepfe);
    resize(460, 420);
}

void TAufgabeSpeichernForm::setze(const TAufgabe& vorlage) {
    eTitel->setText(utf8(vorlage.titel));
    QStringList zeilen;
    for (const std::string& z : vorlage.textZeilen)
        zeilen << utf8(z);
    eText->setPlainText(zeilen.join(QLatin1Char('\n')));
    // A kind not found in alleArten leaves the combo at its previous index.
    for (int i = 0; i < 4; ++i)
        if (alleArten[i] == vorlage.art)
            cbArt->setCurrentIndex(i);
    QStringList symbole;
    for (const std::string& s : vorlage.alphabet)
        symbole << ausWindows1252(s);
    eAlphabet->setText(symbole.join(QLatin1Char(' ')));
    // A missing limit becomes 0, the spin box's special value. The size_t is narrowed to int, and
    // setValue clamps it to the range 0..1000000.
    seHoechstens->setValue(int(vorlage.grenzen.hoechstensZustaende.value_or(0)));
    cbDeterministisch->setChecked(vorlage.grenzen.nurDeterministisch);
    cbVollstaendig->setChecked(vorlage.grenzen.vollstaendig);
    sePunkte->setValue(vorlage.punkte.value_or(0));
}

TAufgabe TAufgabeSpeichernForm::gibAufgabe() const {
    TAufgabe aufgabe;
    aufgabe.titel = eTitel->text().trimmed().toStdString();
    QString text = eText->toPlainText();
    // Trailing newlines are dropped so the task gets no empty last lines. Wholly empty text gives
    // no lines at all, whereas split would yield one empty string.
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (!text.isEmpty())
        for (const QString& zeile : text.split(QLatin1Char('\n')))
            aufgabe.textZeilen.push_back(zeile.toStdString());
    // currentIndex is -1 when nothing is selected; std::max keeps the index inside alleArten.
    aufgabe.art = alleArten[std::max(0, cbArt->currentIndex())];
    // Symbols are separated by spaces, and repeated spaces give no empty symbols. Each symbol is
    // stored converted for Windows-1252, mirroring ausWindows1252 in setze.
    for (const QString& symbol : eAlphabet->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        aufgabe.alphabet.push_back(nachWindows1252(symbol));
    if (seHoechstens->value() > 0)
        aufgabe.grenzen.hoechstensZustaende = std::size_t(seHoechstens->value());
    aufgabe.grenzen.nurDeterministisch = cbDeterministisch->isChecked();
    aufgabe.grenzen.vollstaendig = cbVollstaendig->isChecked();
    if (sePunkte->value() > 0)
        aufgabe.punkte = sePunkte->value();
    return aufgabe;
}

// --- the commands ----------------------------------------------------------------------------

TAufgabenBefehle::TAufgabenBefehle(TMainForm* hauptfenster) : QObject(hauptfenster), hauptfenster(hauptfenster) {
    // Builds one menu action. It is inserted before `vor`, or appended when `vor` is null. Its
    // trigger runs the member `handler` through fuehreSicherAus with the main window's message
    // object.
    auto aktion = [this](QMenu* menue, QAction* vor, const char* name, const char* beschriftung, auto handler) {
        auto* a = new QAction(QString::fromUtf8(beschriftung), this->hauptfenster);
        a->setObjectName(QString::fromUtf8(name));
        if (vor != nullptr)
            menue->insertAction(vor, a);
        else
            menue->addAction(a);
        connect(a, &QAction::triggered, this, [this, handler] {
            fuehreSicherAus(this->hauptfenster->gibMeldungen(), [this, handler] { (this->*handler)(); });
        });
        return a;
    };
    QMenu* datei = hauptfenster->mgDatei;
    QAction* vorOptionen = hauptfenster->mbDateiOptionen;
    // Separators above and below, so the two task items stand as their own group just before
    // "Optionen".
    datei->insertSeparator(vorOptionen);
    mbAufgabeOeffnen = aktion(datei, vorOptionen, "mbAufgabeOeffnen", "&Aufgabe öffnen...",
                              &TAufgabenBefehle::aufgabeOeffnenClick);
    mbAlsAufgabeSpeichern = aktion(datei, vorOptionen, "mbAlsAufgabeSpeichern", "Als Auf&gabe speichern...",
                                   &TAufgabenBefehle::alsAufgabeSpeichernClick);
    datei->insertSeparator(vorOptionen);
    mbLoesungPruefen =
        aktion(hauptfenster->mgAutomaten, nullptr, "mbLoesungPruefen", "&Lösung prüfen", &TAufgabenBefehle::loesungPruefenClick);
    // F9 lives on the action; the panel's button triggers the same action, so both take one path.
    mbLoesungPruefen->setShortcut(QKeySequence(Qt::Key_F9));

    // The panel: the task's title and text, its limits, the check and its answer.
    dwAufgabe = new QDockWidget(QStringLiteral("Aufgabe"), hauptfenster);
    dwAufgabe->setObjectName(QStringLiteral("dwAufgabe"));
    // Without features the panel cannot be closed, moved or floated by the user; only
    // zeigeAktiveAufgabe and loesungPruefenClick show or hide it.
    dwAufgabe->setFeatures(QDockWidget::NoDockWidgetFeatures);
    auto* inhalt = new QWidget(dwAufgabe);
    auto* spalte = new QVBoxLayout(inhalt);
    lbAufgabenTitel = new QLabel(inhalt);
    lbAufgabenTitel->setObjectName(QStringLiteral("lbAufgabenTitel"));
    lbAufgabenTitel->setWordWrap(true);
    QFont fett = lbAufgabenTitel->font();
    fett.setBold(true);
    fett.setPointSizeF(fett.pointSizeF() * 1.15);
    lbAufgabenTitel->setFont(fett);
    tbAufgabenText = new QTextBrowser(inhalt);
    tbAufgabenText->setObjectName(QStringLiteral("tbAufgabenText"));
    tbAufgabenText->setAccessibleName(QStringLiteral("Aufgabentext"));
    tbAufgabenText->horizontalScrollBar()->setAccessibleName(QStringLiteral("Aufgabentext waagerecht blättern"));
    tbAufgabenText->verticalScrollBar()->setAccessibleName(QStringLiteral("Aufgabentext senkrecht blättern"));
    lbGrenzen = new QLabel(inhalt);
    lbGrenzen->setObjectName(QStringLiteral("lbGrenzen"));
    lbGrenzen->setWordWrap(true);
    bLoesungPruefen = new QPushButton(QStringLiteral("Lösung prüfen (F9)"), inhalt);
    bLoesungPruefen->setObjectName(QStringLiteral("bLoesungPruefen"));
    lbPruefErgebnis = new QLabel(inhalt);
    lbPruefErgebnis->setObjectName(QStringLiteral("lbPruefErgebnis"));
    lbPruefErgebnis->setWordWrap(true);
    lbPruefErgebnis->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bGegenbeispielAbspielen = new QPushButton(QStringLiteral("Gegenbeispiel abspielen"), inhalt);
    bGegenbeispielAbspielen->setObjectName(QStringLiteral("bGegenbeispielAbspielen"));
    lbAbspielSchritt = new QLabel(inhalt);
    lbAbspielSchritt->setObjectName(QStringLiteral("lbAbspielSchritt"));
    spalte->addWidget(lbAufgabenTitel);
    spalte->addWidget(tbAufgabenText, 1);
    spalte->addWidget(lbGrenzen);
    spalte->addWidget(bLoesungPruefen);
    spalte->addWidget(lbPruefErgebnis);
    spalte->addWidget(bGegenbeispielAbspielen);
    spalte->addWidget(lbAbspielSchritt);
    inhalt->setMinimumWidth(240);
    dwAufgabe->setWidget(inhalt);
    hauptfenster->addDockWidget(Qt::LeftDockWidgetArea, dwAufgabe);
    // Hidden until the active window has a task.
    dwAufgabe->hide();
    connect(bLoesungPruefen, &QPushButton::clicked, mbLoesungPruefen, &QAction::trigger);
    connect(bGegenbeispielAbspielen, &QPushButton::clicked, this, [this] {
        fuehreSicherAus(this->hauptfenster->gibMeldungen(), [this] { gegenbeispielAbspielenClick(); });
    });
    // Each change of active subwindow refills the panel from that window's session, or hides it.
    connect(hauptfenster->mdiBereich, &QMdiArea::subWindowActivated, this, [this] { zeigeAktiveAufgabe(); });
}

TAufgabenBefehle::~TAufgabenBefehle() = default;

QFileDialog* TAufgabenBefehle::gibDlgOpenAufgabe() {
    // Made on first use and kept, so later opens reuse the same dialog object and its state.
    if (dlgOpenAufgabe == nullptr) {
        dlgOpenAufgabe = new QFileDialog(hauptfenster);
        dlgOpenAufgabe->setObjectName(QStringLiteral("dlgOpenAufgabe"));
        dlgOpenAufgabe->setOption(QFileDialog::DontUseNativeDialog);
        dlgOpenAufgabe->setAcceptMode(QFileDialog::AcceptOpen);
        dlgOpenAufgabe->setFileMode(QFileDialog::ExistingFile);
        dlgOpenAufgabe->setNameFilter(QStringLiteral("Aufgaben (*.zaufgabe)"));
    }
    return dlgOpenAufgabe;
}

QFileDialog* TAufgabenBefehle::gibDlgSaveAufgabe() {
    if (dlgSaveAufgabe == nullptr) {
        dlgSaveAufgabe = new QFileDialog(hauptfenster);
        dlgSaveAufgabe->setObjectName(QStringLiteral("dlgSaveAufgabe"));
        // The command asks itself before it replaces a file.
        dlgSaveAufgabe->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
        dlgSaveAufgabe->setAcceptMode(QFileDialog::AcceptSave);
        dlgSaveAufgabe->setFileMode(QFileDialog::AnyFile);
        dlgSaveAufgabe->setNameFilter(QStringLiteral("Aufgaben (*.zaufgabe)"));
        dlgSaveAufgabe->setDefaultSuffix(QStringLiteral("zaufgabe"));
    }
    return dlgSaveAufgabe;
}

void TAufgabenBefehle::aufgabeOeffnenClick() {
    // An empty path means no file was chosen, and nothing happens.
    const std::string pfad = TChildForm::waehleDatei(gibDlgOpenAufgabe());
    if (!pfad.empty())
        oeffneAufgabe(pfad);
}

TChildForm* TAufgabenBefehle::oeffneAufgabe(const std::string& pfad) {
    auto sitzung = std::make_unique<TSitzung>();
    // Both reading the file and building its reference table must succeed before any window is
    // made. On either error the user gets a warning naming the path and reason, and no window is
    // created.
    try {
        sitzung->aufgabe = leseAufgabenDatei(pfad);
        sitzung->referenz = gibReferenzTabelle(sitzung->aufgabe);
    } catch (const EAufgabenFehler& e) {
        hauptfenster->gibMeldungen()->warnung(
            w1252("Die Aufgabe " + inZeichen(pfad) + " kann nicht geöffnet werden. " + e.what()));
        return nullptr;
    } catch (const EReferenzFehler& e) {
        hauptfenster->gibMeldungen()->warnung(
            w1252("Die Aufgabe " + inZeichen(pfad) + " kann nicht geöffnet werden. " + e.what()));
        return nullptr;
    }
    sitzung->datei = qStringZuPfad(QFileInfo(pfadZuQString(pfad)).absoluteFilePath());
    // A fresh reference: task title, checksum of its reference, zero checks so far, and the task
    // file's absolute path.
    sitzung->verweis = {sitzung->aufgabe.titel, gibReferenzPruefsumme(sitzung->aufgabe), 0, sitzung->datei};

    // A new, empty window of the asked kind, as "Neu" makes one.
    TChildForm* fenster = hauptfenster->erzeugeFenster();
    hauptfenster->zeige(fenster);
    fenster->setzeTyp(typFuer(sitzung->aufgabe.art));
    // The number is the count of windows after this one was added, so with two windows open
    // before, the name is "Unbenannt 3".
    fenster->setzeDateiname("Unbenannt " + std::to_string(hauptfenster->gibFenster().size()));
    haengeAn(fenster, std::move(sitzung));
    return fenster;
}

void TAufgabenBefehle::haengeAn(TChildForm* fenster, std::unique_ptr<TSitzung> sitzung) {
    // Writes the reference into the window's attachment first, so a save right after opening
    // already names the task.
    schreibeVerweis(fenster, *sitzung);
    // Connects the destroyed handler only the first time a window gets a session. Replacing a
    // session later adds no second connection.
    if (sitzungen.count(fenster) == 0)
        connect(fenster, &QObject::destroyed, this, [this, fenster] {
            sitzungen.erase(fenster);
            // Once the window is gone from the window area.
            QTimer::singleShot(0, this, [this] { zeigeAktiveAufgabe(); });
        });
    // A window that already had a session gets the new one; the old session is freed here.
    sitzungen[fenster] = std::move(sitzung);
    zeigeAktiveAufgabe();
}

// Null for windows without a task; every caller checks for that before use.
TAufgabenBefehle::TSitzung* TAufgabenBefehle::gibSitzung(TChildForm* fenster) const {
    const auto gefunden = sitzungen.find(fenster);
    return gefunden == sitzungen.end() ? nullptr : gefunden->second.get();
}

const TAufgabe* TAufgabenBefehle::gibAufgabe(TChildForm* fenster) const {
    const TSitzung* sitzung = gibSitzung(fenster);
    return sitzung == nullptr ? nullptr : &sitzung->aufgabe;
}

long long TAufgabenBefehle::gibPruefungen(TChildForm* fenster) const {
    const TSitzung* sitzung = gibSitzung(fenster);
    return sitzung == nullptr ? 0 : sitzung->verweis.pruefungen;
}

void TAufgabenBefehle::schreibeVerweis(TChildForm* fenster, const TSitzung& sitzung) {
    // The reference is serialized into the engine's file attachment, which then goes into the
    // saved automaton file.
    fenster->gibEngine().setzeDateiAnhang(schreibeAufgabenVerweis(sitzung.verweis));
}

void TAufgabenBefehle::nachDemOeffnen(TChildForm* fenster, const std::string& pfad) {
    const QString datei = pfadZuQString(pfad);
    QFile f(datei);
    // Files over maxAufgabenDateiGroesse, or ones that cannot be opened, are skipped silently, as
    // are files without a reference below.
    if (std::uint64_t(f.size()) > maxAufgabenDateiGroesse || !f.open(QIODevice::ReadOnly))
        return;
    const QByteArray inhalt = f.readAll();
    const std::optional<TAufgabenVerweis> verweis =
        leseAufgabenVerweis(std::string_view(inhalt.constData(), std::size_t(inhalt.size())));
    if (!verweis)
        return;
    // Saved again, the file keeps naming its task, found or not.
    fenster->gibEngine().setzeDateiAnhang(schreibeAufgabenVerweis(*verweis));

    // Where the task file lay, else a file of that name beside the attempt.
    QStringList orte;
    // Three places, tried in this order. First the stored path, made absolute against the working
    // directory. Then that path taken relative to the attempt's folder. Then only its file name,
    // in the attempt's folder.
    if (!verweis->datei.empty()) {
        const QString genannt = QString::fromStdString(verweis->datei);
        orte << QFileInfo(genannt).absoluteFilePath() << QFileInfo(datei).dir().filePath(genannt)
             << QFileInfo(datei).dir().filePath(QFileInfo(genannt).fileName());
    }
    for (const QString& ort : orte) {
        if (!QFileInfo(ort).isFile())
            continue;
        auto sitzung = std::make_unique<TSitzung>();
        // A candidate is skipped when it cannot be read, when its reference table fails, or when
        // its reference checksum differs from the stored one. So only the very task the attempt
        // was made for is attached.
        try {
            sitzung->aufgabe = leseAufgabenDatei(qStringZuPfad(ort));
            if (gibReferenzPruefsumme(sitzung->aufgabe) != verweis->pruefsumme)
                continue;
            sitzung->referenz = gibReferenzTabelle(sitzung->aufgabe);
        } catch (const std::exception&) {
            continue;
        }
        sitzung->datei = qStringZuPfad(QFileInfo(ort).absoluteFilePath());
        // The stored reference keeps its check count; only the path is updated to where the task
        // was actually found.
        sitzung->verweis = *verweis;
        sitzung->verweis.datei = sitzung->datei;
        haengeAn(fenster, std::move(sitzung));
        return;
    }
    // Reached only when no place held a matching task; the attachment set above still names the
    // task.
    hauptfenster->gibMeldungen()->hinweis(
        w1252("Dieser Automat ist eine Lösung der Aufgabe " + inZeichen(verweis->titel) +
              ". Ihre Aufgabendatei wurde nicht gefunden" +
              (verweis->datei.empty() ? std::string() : " (" + inZeichen(verweis->datei) + ")") +
              "; öffnen Sie die Aufgabe mit „Aufgabe öffnen...“, um Lösungen zu prüfen."));
}

void TAufgabenBefehle::loesungPruefenClick() {
    TChildForm* fenster = hauptfenster->gibAktivesFenster();
    TSitzung* sitzung = fenster == nullptr ? nullptr : gibSitzung(fenster);
    if (sitzung == nullptr) {
        hauptfenster->gibMeldungen()->hinweis(
            w1252("Dieses Fenster gehört zu keiner Aufgabe. Öffnen Sie eine Aufgabe mit „Aufgabe öffnen...“ "
                  "(Menü „Datei“)."));
        return;
    }
    // Compares the window's current automaton table with the session's reference under the task's
    // kind and limits.
    const TLoesungsPruefung pruefung =
        pruefeLoesung(sitzung->aufgabe, sitzung->referenz, gibTabelle(fenster->gibEngine()));
    sitzung->antwort = beschreibePruefung(pruefung);
    sitzung->richtig = pruefung.istRichtig();
    // A counterexample exists only when the automata were actually compared and found not
    // equivalent.
    sitzung->hatGegenbeispiel = pruefung.verglichen && !pruefung.gleichwertig;
    sitzung->gegenbeispiel = pruefung.gegenbeispiel;
    // A new check restarts playback, so the next click of the play button begins at "Start".
    sitzung->abgespielt.reset();
    // The count goes into the attachment at once, so the next save of the attempt carries it.
    ++sitzung->verweis.pruefungen;
    schreibeVerweis(fenster, *sitzung);
    zeigeErgebnis(*sitzung);
    dwAufgabe->show();
}

void TAufgabenBefehle::gegenbeispielAbspielenClick() {
    TChildForm* fenster = hauptfenster->gibAktivesFenster();
    TSitzung* sitzung = fenster == nullptr ? nullptr : gibSitzung(fenster);
    if (sitzung == nullptr || !sitzung->hatGegenbeispiel)
        return;
    const std::size_t laenge = sitzung->gegenbeispiel.size();
    // Plays one prefix longer per click, starting from the empty prefix and wrapping after the
    // whole word. For a counterexample of length 3, clicks play 0, 1, 2, 3, then 0 again.
    const std::size_t naechste =
        !sitzung->abgespielt || *sitzung->abgespielt >= laenge ? 0 : *sitzung->abgespielt + 1;
    const std::vector<std::string> teil(sitzung->gegenbeispiel.begin(),
                                        sitzung->gegenbeispiel.begin() + std::ptrdiff_t(naechste));
    // If the window refuses to play, abgespielt stays as it was, so the next click retries the
    // same step.
    if (!fenster->spieleAb(teil))
        return;
    sitzung->abgespielt = naechste;
    zeigeErgebnis(*sitzung);
}

void TAufgabenBefehle::zeigeErgebnis(const TSitzung& sitzung) {
    QStringList zeilen;
    for (const std::string& z : sitzung.antwort)
        zeilen << utf8(z).toHtmlEscaped();
    lbPruefErgebnis->setText(zeilen.join(QStringLiteral("<br>")));
    // No style without an answer; green and bold when the check was right; red otherwise.
    lbPruefErgebnis->setStyleSheet(sitzung.antwort.empty() ? QString()
                                   : sitzung.richtig       ? QStringLiteral("color: #1b7a1b; font-weight: bold;")
                                                           : QStringLiteral("color: #b00020;"));
    bGegenbeispielAbspielen->setVisible(sitzung.hatGegenbeispiel);
    if (sitzung.hatGegenbeispiel && sitzung.abgespielt) {
        QStringList symbole;
        // Shows the symbols read so far, the first abgespielt ones. At step 0 the label reads
        // "Start" instead.
        for (std::size_t i = 0; i < *sitzung.abgespielt; ++i)
            symbole << ausWindows1252(sitzung.gegenbeispiel[i]);
        lbAbspielSchritt->setText(QStringLiteral("Schritt %1 von %2: %3")
                                      .arg(*sitzung.abgespielt)
                                      .arg(sitzung.gegenbeispiel.size())
                                      .arg(symbole.isEmpty() ? QStringLiteral("Start")
                                                             : QStringLiteral("„") + symbole.join(QStringLiteral(" ")) +
                                                                   QStringLiteral("“ gelesen")));
    } else {
        lbAbspielSchritt->clear();
    }
    // The step label takes no room while it has no text.
    lbAbspielSchritt->setVisible(!lbAbspielSchritt->text().isEmpty());
}

void TAufgabenBefehle::zeigeAktiveAufgabe() {
    TChildForm* fenster = hauptfenster->gibAktivesFenster();
    const TSitzung* sitzung = fenster == nullptr ? nullptr : gibSitzung(fenster);
    if (sitzung == nullptr) {
        dwAufgabe->hide();
        return;
    }
    lbAufgabenTitel->setText(utf8(sitzung->aufgabe.titel));
    tbAufgabenText->setHtml(alsAbsaetze(sitzung->aufgabe.textZeilen));
    lbGrenzen->setText(grenzenText(sitzung->aufgabe));
    zeigeErgebnis(*sitzung);
    dwAufgabe->show();
}

void TAufgabenBefehle::alsAufgabeSpeichernClick() {
    TChildForm* fenster = hauptfenster->gibAktivesFenster();
    if (fenster == nullptr)
        return;
    // The preset kind and alphabet come from the automaton's own table, and a task needs a start
    // state.
    const TAutomatenTabelle tabelle = gibTabelle(fenster->gibEngine());
    if (!tabelle.start) {
        hauptfenster->gibMeldungen()->warnung(w1252("Sie müssen zuerst den Startzustand festlegen."));
        return;
    }
    TAufgabe vorlage;
    // A table without the edea flag gives DEA. One with both edea and nea gives Erkenner. One with
    // edea alone gives EDEA.
    vorlage.art = !tabelle.edea ? TAufgabenArt::DEA : tabelle.nea ? TAufgabenArt::Erkenner : TAufgabenArt::EDEA;
    vorlage.alphabet = tabelle.alphabet;
    // The dialog is made once and kept; setze refills it from the current automaton each time the
    // command runs.
    if (speichernForm == nullptr)
        speichernForm = new TAufgabeSpeichernForm(hauptfenster);
    speichernForm->setze(vorlage);
    // An empty title warns and reopens the dialog with the entries as typed, since setze is not
    // called again. Cancelling the file dialog ends the command without saving.
    while (speichernForm->exec() == QDialog::Accepted) {
        const TAufgabe angaben = speichernForm->gibAufgabe();
        if (angaben.titel.empty()) {
            hauptfenster->gibMeldungen()->warnung(w1252("Die Aufgabe braucht einen Titel."));
            continue;
        }
        const std::string pfad = TChildForm::waehleDatei(gibDlgSaveAufgabe());
        if (pfad.empty())
            return;
        speichereAlsAufgabe(angaben, pfad);
        return;
    }
}

bool TAufgabenBefehle::speichereAlsAufgabe(const TAufgabe& angaben, const std::string& pfad) {
    TChildForm* fenster = hauptfenster->gibAktivesFenster();
    if (fenster == nullptr)
        return false;
    TMeldungen* meldungen = hauptfenster->gibMeldungen();
    TZantoEngine& engine = fenster->gibEngine();
    // Checked again here because speichereAlsAufgabe is public and can be called without the
    // dialog.
    if (engine.gibStartZustand() == nullptr) {
        meldungen->warnung(w1252("Sie müssen zuerst den Startzustand festlegen."));
        return false;
    }
    TAufgabe aufgabe = angaben;
    aufgabe.referenzAusdruck.clear();
    aufgabe.referenzGrammatik.clear();
    // The reference is the automaton as its file has it, without any task of its own.
    const std::string anhang = engine.gibDateiAnhang();
    // The attachment is emptied for a moment so the stored reference holds no task reference of
    // its own, then put back unchanged.
    engine.setzeDateiAnhang({});
    aufgabe.referenzAutomat = engine.gibDateiInhalt();
    engine.setzeDateiAnhang(anhang);

    // Only a task that the program reads back as the same task is written.
    std::string text;
    // The text is parsed again and its reference table built, so errors surface here rather than
    // when someone opens the file.
    try {
        text = schreibeAufgabe(aufgabe);
        gibReferenzTabelle(leseAufgabe(text));
    } catch (const EAufgabenFehler& e) {
        meldungen->warnung(w1252("Die Aufgabe kann so nicht gespeichert werden. " + std::string(e.what())));
        return false;
    } catch (const EReferenzFehler& e) {
        meldungen->warnung(w1252("Die Aufgabe kann so nicht gespeichert werden. " + std::string(e.what())));
        return false;
    }
    // Asked here because the save dialog is set not to confirm; "Nein" leaves the file untouched
    // and returns false.
    if (dateiExistiert(pfad) &&
        meldungen->frageJaNein(w1252("Warnung! Die ausgewählte Datei exisitiert bereits.") + "\r\n" +
                               w1252("Soll sie überschrieben werden?")) != TMeldungen::Antwort::Ja)
        return false;
    try {
        // A write failure is reported with the error's message, and false is returned.
        schreibeDateiGanz(pfad, text);
    } catch (const EZantoFehler& e) {
        meldungen->warnung(e.what());
        return false;
    }
    return true;
}
