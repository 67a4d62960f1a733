// What assistive technologies read of the windows: every control of the main window, the
// automaton window and the connection dialog has a name; the drawing lists its states and
// connections with roles, descriptions and places, and announces the changes of the document
// and of a run.

#include "test_fensterHilfen.h"

#include "ui/mTZeichnungZugang.h"
#include "ui/mTZustandVerbindenForm.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

namespace {

// The roles of what a user operates or reads as a whole.
bool istBedienelement(QAccessible::Role rolle) {
    switch (rolle) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::ScrollBar:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::ProgressBar:
    case QAccessible::MenuItem:
    case QAccessible::Canvas:
    case QAccessible::Graphic:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

QString beschreibe(QAccessibleInterface* schnittstelle) {
    const QObject* objekt = schnittstelle->object();
    return QStringLiteral("%1 (Rolle 0x%2)")
        .arg(objekt != nullptr ? objekt->objectName() + QLatin1Char('/') + objekt->metaObject()->className()
                               : QStringLiteral("Teil der Zeichnung"))
        .arg(int(schnittstelle->role()), 0, 16);
}

// Every control below `wurzel` without a name; the items of lists and tables are their rows.
void sammleNamenlose(QAccessibleInterface* wurzel, QStringList& namenlos, int& bedienelemente) {
    const QAccessible::Role rolle = wurzel->role();
    if (istBedienelement(rolle)) {
        ++bedienelemente;
        if (wurzel->text(QAccessible::Name).trimmed().isEmpty()) namenlos << beschreibe(wurzel);
    }
    if (rolle == QAccessible::List || rolle == QAccessible::Table || rolle == QAccessible::Tree) return;
    for (int i = 0; i < wurzel->childCount(); ++i)
        if (QAccessibleInterface* kind = wurzel->child(i)) sammleNamenlose(kind, namenlos, bedienelemente);
}

QString name(QObject* objekt) {
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(objekt);
    return schnittstelle != nullptr ? schnittstelle->text(QAccessible::Name) : QStringLiteral("(keine Schnittstelle)");
}

// The announcements of the drawing and its parts. (Without an assistive technology listening
// the platform drops them; the drawing's own listener hears them all.)
struct TEmpfangen {
    QAccessible::Event art;
    QAccessible::Role rolle;
    QString name;
};
std::vector<TEmpfangen>* empfangen = nullptr;

void empfange(QAccessibleEvent* ereignis) {
    if (empfangen == nullptr) return;
    QAccessibleInterface* schnittstelle = ereignis->accessibleInterface();
    if (schnittstelle == nullptr) return;
    const QAccessible::Role rolle = schnittstelle->role();
    if (rolle != QAccessible::Canvas && rolle != QAccessible::Graphic && rolle != QAccessible::Link) return;
    empfangen->push_back({ereignis->type(), rolle, schnittstelle->text(QAccessible::Name)});
}

} // namespace

class TZugangTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void jedesBedienelementHatEinenNamen();
    void zeichnungNenntZustaendeUndVerbindungen();
    void zeichnungMeldetAenderungenUndLauf();
    void jedesMenueHatEindeutigeBuchstaben();

private:
    TChildForm* oeffneAmpel();
    QAccessibleInterface* zeichnung(TChildForm* k) { return QAccessible::queryAccessibleInterface(k->imAusgabe); }
    // The child of the drawing with this name and role, or none.
    QAccessibleInterface* teil(TChildForm* k, const QString& gesucht, QAccessible::Role rolle) {
        QAccessibleInterface* z = zeichnung(k);
        for (int i = 0; i < z->childCount(); ++i) {
            QAccessibleInterface* kind = z->child(i);
            if (kind != nullptr && kind->role() == rolle && kind->text(QAccessible::Name) == gesucht) return kind;
        }
        return nullptr;
    }
    QPoint mitteVon(TChildForm* k, const std::string& zustandsName) {
        auto& liste = k->gibEngine().gibZustaende();
        for (liste.zumAnfang(); !liste.istHinterEnde(); liste.vor()) {
            const TBildZustand* z = liste.gibAktuelles();
            if (z->gibZustand()->gibName() == zustandsName)
                return k->imAusgabe->zuFenster(QPointF(z->gibX(), z->gibY())).toPoint();
        }
        return {};
    }

    std::unique_ptr<QTemporaryDir> verzeichnis;
    std::unique_ptr<TDialogAntworten> antworten;
    std::unique_ptr<TMainForm> haupt;
    std::vector<TEmpfangen> ereignisse;
    TZeichnungsHoerer vorher = nullptr;
};

void TZugangTest::init() {
    verzeichnis = std::make_unique<QTemporaryDir>();
    QVERIFY(verzeichnis->isValid());
    schreibeKonfiguration(verzeichnis->path());
    antworten = std::make_unique<TDialogAntworten>();
    haupt = oeffneHauptfenster(verzeichnis->path());
    QVERIFY(haupt != nullptr);
    ereignisse.clear();
    empfangen = &ereignisse;
    vorher = installiereZeichnungsHoerer(&empfange);
}

void TZugangTest::cleanup() {
    installiereZeichnungsHoerer(vorher);
    empfangen = nullptr;
    haupt.reset();
    QVERIFY2(antworten->fehler.isEmpty(), qPrintable(antworten->fehler.join(QLatin1Char('\n'))));
    QVERIFY2(antworten->alleBeantwortet(), "ein erwarteter Dialog erschien nicht");
    antworten.reset();
    verzeichnis.reset();
}

TChildForm* TZugangTest::oeffneAmpel() {
    antworten->dann(dateiDialog(oeffnenFilter, QStringLiteral("ea"), QStringLiteral(ZANTO_SOURCE_DIR "/examples/ampel.ea")));
    haupt->mbDateiOeffnen->trigger();
    TChildForm* k = haupt->gibAktivesFenster();
    if (k == nullptr) return nullptr;
    // A view of 400 x 300 pixels.
    k->resize(k->size() - k->imAusgabe->size() + QSize(400, 300));
    QCoreApplication::processEvents();
    return k;
}

// Walked as a screen reader walks the windows: every button, field, list, scroll bar, menu item
// and part of the drawing has a name; the fields are named by their labels, the picture-only
// tool-bar buttons by their tips, the lists by their captions.
void TZugangTest::jedesBedienelementHatEinenNamen() {
    TChildForm* k = oeffneAmpel();
    QVERIFY(k != nullptr);

    QStringList namenlos;
    int bedienelemente = 0;
    sammleNamenlose(QAccessible::queryAccessibleInterface(haupt.get()), namenlos, bedienelemente);
    QVERIFY2(namenlos.isEmpty(), qPrintable(namenlos.join(QLatin1Char('\n'))));
    // The walk reached the panels, the tool bar and the drawing's 4 states and 8 connections.
    QVERIFY2(bedienelemente > 50, qPrintable(QString::number(bedienelemente)));

    const std::vector<std::pair<QObject*, QString>> erwartet{
        {haupt->ToolButton9, QStringLiteral("Neu")},
        {haupt->ToolButton1, QStringLiteral("Öffnen")},
        {haupt->ToolButton2, QStringLiteral("Speichern")},
        {haupt->ToolButton8, QStringLiteral("Überlappend")},
        {haupt->ToolButton10, QStringLiteral("Horizontal anordnen")},
        {haupt->ToolButton11, QStringLiteral("Vertikal anordnen")},
        {haupt->eName, QStringLiteral("Name:")},
        {haupt->eEingabeWort, QStringLiteral("Eingabewort:")},
        {haupt->lbEinAusgabenEingaben, QStringLiteral("Eingaben")},
        {haupt->lbEinAusgabenAusgaben, QStringLiteral("Ausgaben")},
        {k->imAusgabe, QStringLiteral("Zeichnung")},
        {ZustandVerbindenForm->eEingabe, QStringLiteral("Eingabe:")},
        {ZustandVerbindenForm->eAusgabe, QStringLiteral("Ausgabe:")},
        {ZustandVerbindenForm->bLeeresWort, QStringLiteral("Leeres Wort")},
    };
    for (const auto& [objekt, soll] : erwartet) QCOMPARE(name(objekt), soll);

    // The connection dialog as it opens.
    namenlos.clear();
    bedienelemente = 0;
    sammleNamenlose(QAccessible::queryAccessibleInterface(ZustandVerbindenForm), namenlos, bedienelemente);
    QVERIFY2(namenlos.isEmpty(), qPrintable(namenlos.join(QLatin1Char('\n'))));
    QCOMPARE(bedienelemente, 5); // two fields, the button ε (shown for an NEA), OK, Abbrechen
}

// The drawing of ampel.ea: four states (graphics) and eight connections (links) in the
// document's order, with their roles, names, descriptions and places at any zoom; a state
// under a screen point is found there.
void TZugangTest::zeichnungNenntZustaendeUndVerbindungen() {
    TChildForm* k = oeffneAmpel();
    QVERIFY(k != nullptr);
    QAccessibleInterface* z = zeichnung(k);
    QVERIFY(z != nullptr);
    QCOMPARE(z->role(), QAccessible::Canvas);
    QCOMPARE(z->text(QAccessible::Description), QStringLiteral("4 Zustände, 8 Verbindungen"));

    struct Soll {
        QAccessible::Role rolle;
        QString name;
        QString beschreibung;
    };
    const std::vector<Soll> soll{
        {QAccessible::Graphic, QStringLiteral("Rot"), QStringLiteral("Zustand, Startzustand")},
        {QAccessible::Graphic, QStringLiteral("RotGelb"), QStringLiteral("Zustand")},
        {QAccessible::Graphic, QStringLiteral("Grün"), QStringLiteral("Zustand")},
        {QAccessible::Graphic, QStringLiteral("Gelb"), QStringLiteral("Zustand")},
        {QAccessible::Link, QStringLiteral("Rot nach RotGelb: t | rot+gelb"), QStringLiteral("Verbindung")},
        {QAccessible::Link, QStringLiteral("RotGelb nach Grün: t | grün"), QStringLiteral("Verbindung")},
        {QAccessible::Link, QStringLiteral("Grün nach Gelb: t | gelb"), QStringLiteral("Verbindung")},
        {QAccessible::Link, QStringLiteral("Gelb nach Rot: t | rot"), QStringLiteral("Verbindung")},
        {QAccessible::Link, QStringLiteral("Rot nach Rot: w | rot"), QStringLiteral("Verbindung, Schleife")},
        {QAccessible::Link, QStringLiteral("RotGelb nach RotGelb: w | rot+gelb"), QStringLiteral("Verbindung, Schleife")},
        {QAccessible::Link, QStringLiteral("Grün nach Grün: w | grün"), QStringLiteral("Verbindung, Schleife")},
        {QAccessible::Link, QStringLiteral("Gelb nach Gelb: w | gelb"), QStringLiteral("Verbindung, Schleife")},
    };
    // The parts, then the view's two scroll bars.
    QCOMPARE(z->childCount(), int(soll.size()) + 2);
    for (std::size_t i = 0; i < soll.size(); ++i) {
        QAccessibleInterface* kind = z->child(int(i));
        QVERIFY(kind != nullptr);
        QCOMPARE(kind->role(), soll[i].rolle);
        QCOMPARE(kind->text(QAccessible::Name), soll[i].name);
        QCOMPARE(kind->text(QAccessible::Description), soll[i].beschreibung);
        QCOMPARE(kind->parent(), z);
        QCOMPARE(z->indexOfChild(kind), int(i));
        QVERIFY(z->child(int(i)) == kind); // the same part every time
    }
    QCOMPARE(z->child(int(soll.size()))->role(), QAccessible::ScrollBar);

    // Where the view shows them, on the screen, at 100 % and at 300 %.
    QAccessibleInterface* gruen = teil(k, QStringLiteral("Grün"), QAccessible::Graphic);
    QVERIFY(gruen != nullptr);
    const QPoint ursprung = k->imAusgabe->mapToGlobal(QPoint(0, 0));
    QCOMPARE(gruen->rect(), QRect(ursprung + QPoint(280, 280), QSize(40, 40)));
    QCOMPARE(z->childAt(ursprung.x() + 100, ursprung.y() + 100), teil(k, QStringLiteral("Rot"), QAccessible::Graphic));
    QVERIFY(z->childAt(ursprung.x() + 200, ursprung.y() + 200) == nullptr);
    QVERIFY(!gruen->state().offscreen);
    k->imAusgabe->setzeZoom(3.0, QPointF(0, 0));
    QCOMPARE(gruen->rect(), QRect(ursprung + QPoint(840, 840), QSize(120, 120)));
    QVERIFY(gruen->state().offscreen); // beyond the view of 400 x 300
    k->imAusgabe->zeigeOriginalgroesse();

    // Marked by a click: the description and the state say so.
    QTest::mouseClick(k->imAusgabe, Qt::LeftButton, Qt::NoModifier, mitteVon(k, "Gelb"));
    QAccessibleInterface* gelb = teil(k, QStringLiteral("Gelb"), QAccessible::Graphic);
    QCOMPARE(gelb->text(QAccessible::Description), QStringLiteral("Zustand, markiert"));
    QVERIFY(gelb->state().selected);
    QVERIFY(!gruen->state().selected);
}

// A state made and deleted is announced as created and destroyed; a step of the run moves
// "aktuell" from one state to the next and is announced for both.
void TZugangTest::zeichnungMeldetAenderungenUndLauf() {
    TChildForm* k = oeffneAmpel();
    QVERIFY(k != nullptr);
    QAccessibleInterface* z = zeichnung(k);
    QVERIFY(z != nullptr);
    const int vorher = z->childCount();

    // A double-click on empty canvas makes q0.
    QTest::mouseDClick(k->imAusgabe, Qt::LeftButton, Qt::NoModifier, QPoint(500, 200));
    QTRY_VERIFY(std::any_of(ereignisse.begin(), ereignisse.end(), [](const TEmpfangen& e) {
        return e.art == QAccessible::ObjectCreated && e.rolle == QAccessible::Graphic && e.name == QStringLiteral("q0");
    }));
    QCOMPARE(z->childCount(), vorher + 1);
    QAccessibleInterface* q0 = teil(k, QStringLiteral("q0"), QAccessible::Graphic);
    QVERIFY(q0 != nullptr);
    QCOMPARE(q0->text(QAccessible::Description), QStringLiteral("Zustand, markiert"));
    QVERIFY(q0->isValid());

    // Taken back: q0 is gone, and its part says it is no longer valid.
    ereignisse.clear();
    haupt->mbBearbeitenRueckgaengig->trigger();
    QTRY_VERIFY(std::any_of(ereignisse.begin(), ereignisse.end(),
                            [](const TEmpfangen& e) { return e.art == QAccessible::ObjectDestroyed; }));
    QCOMPARE(z->childCount(), vorher);
    QVERIFY(teil(k, QStringLiteral("q0"), QAccessible::Graphic) == nullptr);

    // The run: Rot is current at the start; "t" makes RotGelb current. Each change is
    // announced once the event loop is back.
    const auto gemeldet = [this](const QString& zustand) {
        return std::any_of(ereignisse.begin(), ereignisse.end(), [&](const TEmpfangen& e) {
            return e.art == QAccessible::StateChanged && e.rolle == QAccessible::Graphic && e.name == zustand;
        });
    };
    ereignisse.clear();
    haupt->bModusWechseln->click();
    QTRY_VERIFY(gemeldet(QStringLiteral("Rot")));
    QCOMPARE(teil(k, QStringLiteral("Rot"), QAccessible::Graphic)->text(QAccessible::Description),
             QStringLiteral("Zustand, Startzustand, aktuell"));
    QVERIFY(teil(k, QStringLiteral("Rot"), QAccessible::Graphic)->state().active);
    QVERIFY(z->text(QAccessible::Description).endsWith(QStringLiteral(", Automat läuft")));
    ereignisse.clear();
    haupt->eEingabeWort->setText(QStringLiteral("t"));
    haupt->bSteuernNaechstesSymbol->click();
    QTRY_VERIFY(gemeldet(QStringLiteral("RotGelb")));
    QVERIFY(gemeldet(QStringLiteral("Rot")));
    QCOMPARE(teil(k, QStringLiteral("RotGelb"), QAccessible::Graphic)->text(QAccessible::Description),
             QStringLiteral("Zustand, aktuell"));
    QCOMPARE(teil(k, QStringLiteral("Rot"), QAccessible::Graphic)->text(QAccessible::Description),
             QStringLiteral("Zustand, Startzustand"));
    haupt->bModusWechseln->click();
}

// From the keyboard a menu's item is chosen by its underlined letter; two items of one menu with
// the same letter only take turns in the focus and neither runs. The menu bar's menus too.
void TZugangTest::jedesMenueHatEindeutigeBuchstaben() {
    QVERIFY(oeffneAmpel() != nullptr);
    const auto pruefe = [](const QList<QAction*>& aktionen, const QString& wo) {
        QHash<QKeySequence, QString> vergeben;
        for (const QAction* a : aktionen) {
            const QKeySequence buchstabe = QKeySequence::mnemonic(a->text());
            if (buchstabe.isEmpty()) continue;
            QVERIFY2(!vergeben.contains(buchstabe),
                     qPrintable(wo + QStringLiteral(": ") + vergeben.value(buchstabe) + QStringLiteral(" / ") + a->text()));
            vergeben.insert(buchstabe, a->text());
        }
    };
    pruefe(haupt->menuBar()->actions(), QStringLiteral("Menüleiste"));
    int menues = 0;
    for (QAction* a : haupt->menuBar()->actions()) {
        QMenu* menue = a->menu();
        if (menue == nullptr) continue;
        ++menues;
        emit menue->aboutToShow(); // the window menu lists the windows only when it opens
        pruefe(menue->actions(), a->text());
    }
    QVERIFY(menues >= 5);
}

QTEST_MAIN(TZugangTest)
#include "test_zugang.moc"
