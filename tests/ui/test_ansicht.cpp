// The view of an automaton window: a drawing area as large as the automaton with scroll bars,
// the wheel and the middle button; zoom by steps, by Ctrl+wheel around the pointer and to fit;
// one mapping for every pointer action; the smooth view and the exact pixels at 100 %; the
// whole automaton as a picture file.

#include "test_fensterHilfen.h"

#include "platform/mTBild.h"
#include "ui/mTAnsichtBefehle.h"
#include "ui/mTRadioGruppe.h"
#include "ui/mTTypAuswahlForm.h"
#include "ui/mTZustandVerbindenForm.h"

#include <QCheckBox>
#include <QImage>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace {

// An .ea file with `spalten` x `zeilen` states on a grid 100 pixels apart, starting at
// (60, 60), named q0, q1, ... row by row, each with a loop on a and an edge to its right
// neighbour on b; q0 is the start state.
QByteArray gitterDatei(int spalten, int zeilen) {
    QByteArray text = "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=EDEA\r\nStartzustand=q0\r\n[Zust\xE4nde]\r\n";
    for (int i = 0; i < spalten * zeilen; ++i)
        text += "0,q" + QByteArray::number(i) + "=" + QByteArray::number(60 + 100 * (i % spalten)) + "," +
                QByteArray::number(60 + 100 * (i / spalten)) + "\r\n";
    for (int i = 0; i < spalten * zeilen; ++i) {
        const QByteArray q = "q" + QByteArray::number(i);
        text += "[0" + q + "\xBA" + q + "]\r\na=\r\n";
        if (i % spalten != spalten - 1) text += "[0" + q + "\xBAq" + QByteArray::number(i + 1) + "]\r\nb=\r\n";
    }
    return text;
}

QRect kreis(const TBildZustand* z) {
    const int r = z->gibRadius();
    return QRect(z->gibX() - r, z->gibY() - r, 2 * r, 2 * r);
}

} // namespace

class TAnsichtTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void leinwandHaeltJedenZustand();
    void zuordnungGiltBeiJedemZoom_data();
    void zuordnungGiltBeiJedemZoom();
    void radUndMittlereTaste();
    void zoomStufenUndTasten();
    void pixelGenauOhneGlaettung();
    void ziehenUeberDenRandFolgt();
    void bildDateiZeigtDasGanzeOhneMarkierung();
    void fehlerzustandDecktKeinenZustand();
    void durchDreiTeilbarIn25Aktionen();

private:
    // Opens `inhalt` as an .ea file in a window whose view is `breite` x `hoehe`.
    TChildForm* oeffne(const QByteArray& inhalt, int breite = 800, int hoehe = 600);
    void klicke(TChildForm* k, QPointF fensterPunkt, Qt::MouseButton taste = Qt::LeftButton) {
        QTest::mouseClick(k->imAusgabe, taste, Qt::NoModifier, fensterPunkt.toPoint());
    }
    void rad(TChildForm* k, QPoint ort, QPoint winkel, Qt::KeyboardModifiers tasten) {
        QWheelEvent ereignis(ort, k->imAusgabe->mapToGlobal(ort), QPoint(), winkel, Qt::NoButton, tasten,
                             Qt::NoScrollPhase, false);
        QApplication::sendEvent(k->imAusgabe, &ereignis);
    }
    TBildZustand* zustand(TChildForm* k, const std::string& name) {
        auto& liste = k->gibEngine().gibZustaende();
        for (liste.zumAnfang(); !liste.istHinterEnde(); liste.vor())
            if (liste.gibAktuelles()->gibZustand()->gibName() == name) return liste.gibAktuelles();
        return nullptr;
    }
    QString pfad(const QString& name) const { return verzeichnis->filePath(name); }

    std::unique_ptr<QTemporaryDir> verzeichnis;
    std::unique_ptr<TDialogAntworten> antworten;
    std::unique_ptr<TMainForm> haupt;
};

void TAnsichtTest::init() {
    verzeichnis = std::make_unique<QTemporaryDir>();
    QVERIFY(verzeichnis->isValid());
    schreibeKonfiguration(verzeichnis->path());
    antworten = std::make_unique<TDialogAntworten>();
    haupt = oeffneHauptfenster(verzeichnis->path());
    QVERIFY(haupt != nullptr);
}

void TAnsichtTest::cleanup() {
    haupt.reset();
    QVERIFY2(antworten->fehler.isEmpty(), qPrintable(antworten->fehler.join(QLatin1Char('\n'))));
    QVERIFY2(antworten->alleBeantwortet(), "ein erwarteter Dialog erschien nicht");
    antworten.reset();
    verzeichnis.reset();
}

TChildForm* TAnsichtTest::oeffne(const QByteArray& inhalt, int breite, int hoehe) {
    QFile datei(pfad(QStringLiteral("a.ea")));
    if (!datei.open(QIODevice::WriteOnly)) return nullptr;
    datei.write(inhalt);
    datei.close();
    haupt->resize(breite + 400, hoehe + 200);
    antworten->dann(dateiDialog(oeffnenFilter, QStringLiteral("ea"), pfad(QStringLiteral("a.ea"))));
    haupt->mbDateiOeffnen->trigger();
    TChildForm* k = haupt->gibAktivesFenster();
    if (k == nullptr) return nullptr;
    // The window's frame around a view of the asked size.
    k->resize(k->size() - k->imAusgabe->size() + QSize(breite, hoehe));
    QCoreApplication::processEvents();
    return k;
}

// 40 states on a grid larger than the window: the picture holds every one with its margin,
// scroll bars appear, every state can be scrolled to and marked, and "Alles anzeigen" shows all.
void TAnsichtTest::leinwandHaeltJedenZustand() {
    TChildForm* k = oeffne(gitterDatei(10, 4), 800, 600);
    QVERIFY(k != nullptr);
    QCOMPARE(k->imAusgabe->size(), QSize(800, 600));
    TBildWidget* ansicht = k->imAusgabe;
    const QRect zustaende = k->gibEngine().gibZustandsGrenzen(TBildWidget::leinwandRand);
    QCOMPARE(zustaende.right() + 1, 60 + 900 + 20 + 3);
    // The loops of the right column reach beyond its states: the picture holds them too.
    const QRect zeichnung = k->gibEngine().gibZeichnungsGrenzen(false);
    QVERIFY(zeichnung.right() > zustaende.right());
    QCOMPARE(k->gibBild().gibBreite(), zeichnung.right() + 1 + TBildWidget::leinwandRand);
    QVERIFY(k->gibBild().gibBreite() > zustaende.right() + 1);
    // The height fits the view less the horizontal scroll bar.
    QCOMPARE(k->gibBild().gibHoehe(), ansicht->gibSichtflaeche().height());
    QVERIFY(ansicht->findChild<QScrollBar*>(QStringLiteral("hBalken"))->isVisible());
    QVERIFY(!ansicht->findChild<QScrollBar*>(QStringLiteral("vBalken"))->isVisible());

    for (int i = 0; i < 40; ++i) {
        const std::string name = std::string("q").append(std::to_string(i));
        TBildZustand* z = zustand(k, name);
        QVERIFY(z != nullptr);
        ansicht->zeigePunkt(QPointF(z->gibX(), z->gibY()), 30);
        QVERIFY(ansicht->gibSichtbarenBereich().contains(QPointF(z->gibX(), z->gibY())));
        klicke(k, ansicht->zuFenster(QPointF(z->gibX(), z->gibY())));
        QCOMPARE(k->gibEngine().gibMarkiertenNamen(), name);
    }
    QVERIFY(ansicht->gibVerschiebung().x() > 0);

    haupt->ansichtBefehle->mbAnsichtAllesAnzeigen->trigger();
    QVERIFY(ansicht->gibZoom() < 1.0);
    for (int i = 0; i < 40; ++i) {
        const std::string name = std::string("q").append(std::to_string(i));
        QVERIFY2(ansicht->gibSichtbarenBereich().contains(QRectF(kreis(zustand(k, name)))),
                 qPrintable(QString::number(i)));
    }

    // The picture shrinks to the view again when the states go back into it.
    TZantoEngine& engine = k->gibEngine();
    while (engine.gibZustaende().gibAnzahl() > 8) {
        engine.markiereZustand(zustand(k, "q" + std::to_string(engine.gibZustaende().gibAnzahl() - 1)));
        engine.loescheMarkierten();
    }
    ansicht->pruefeLeinwand();
    QCOMPARE(QSize(k->gibBild().gibBreite(), k->gibBild().gibHoehe()), QSize(800, 600));
}

void TAnsichtTest::zuordnungGiltBeiJedemZoom_data() {
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPoint>("verschiebung");
    QTest::newRow("100 %") << 1.0 << QPoint(0, 0);
    QTest::newRow("100 % verschoben") << 1.0 << QPoint(150, 0);
    QTest::newRow("50 %") << 0.5 << QPoint(0, 0);
    QTest::newRow("200 % verschoben") << 2.0 << QPoint(700, 300);
    QTest::newRow("300 % verschoben") << 3.0 << QPoint(1900, 500);
}

// Marking, dragging and the hit test go through the one mapping, whatever the zoom and scroll.
void TAnsichtTest::zuordnungGiltBeiJedemZoom() {
    QFETCH(double, zoom);
    QFETCH(QPoint, verschiebung);
    TChildForm* k = oeffne(gitterDatei(10, 4), 800, 600);
    QVERIFY(k != nullptr);
    TBildWidget* ansicht = k->imAusgabe;
    ansicht->setzeZoom(zoom, QPointF(0, 0));
    ansicht->setzeVerschiebung(verschiebung);
    QCOMPARE(ansicht->gibZoom(), zoom);
    QCOMPARE(ansicht->gibVerschiebung(), verschiebung);
    QCOMPARE(ansicht->dokumentPunkt(ansicht->zuFenster(QPointF(123.0, 77.0))), QPoint(123, 77));

    // The state nearest the middle of the view.
    const QPointF mitte = ansicht->zuDokument(QRectF(ansicht->gibSichtflaeche()).center());
    TBildZustand* ziel = nullptr;
    double bester = 1e9;
    auto& liste = k->gibEngine().gibZustaende();
    for (liste.zumAnfang(); !liste.istHinterEnde(); liste.vor()) {
        TBildZustand* z = liste.gibAktuelles();
        const double d = std::hypot(z->gibX() - mitte.x(), z->gibY() - mitte.y());
        if (d < bester) {
            bester = d;
            ziel = z;
        }
    }
    QVERIFY(ziel != nullptr);
    // A click just inside the rim marks it; one just outside does not.
    const int r = ziel->gibRadius();
    klicke(k, ansicht->zuFenster(QPointF(ziel->gibX() + r - 2.5, ziel->gibY() + 0.5)));
    QCOMPARE(k->gibEngine().gibMarkiertenZustand(), ziel);
    klicke(k, ansicht->zuFenster(QPointF(ziel->gibX() + r + 1.5, ziel->gibY() + 0.5)));
    QCOMPARE(k->gibEngine().gibMarkiertenZustand(), nullptr);

    // A drag of 20 document pixels to the right and 10 down (a quarter pixel in, so that the
    // window pixel lies in the document pixel at every zoom).
    const QPointF von = ansicht->zuFenster(QPointF(ziel->gibX() + 0.25, ziel->gibY() + 0.25));
    const QPointF nach = ansicht->zuFenster(QPointF(ziel->gibX() + 20.25, ziel->gibY() + 10.25));
    const QPoint vorher(ziel->gibX(), ziel->gibY());
    QTest::mousePress(ansicht, Qt::LeftButton, Qt::NoModifier, von.toPoint());
    QTest::mouseMove(ansicht, nach.toPoint());
    QTest::mouseRelease(ansicht, Qt::LeftButton, Qt::NoModifier, nach.toPoint());
    QCOMPARE(QPoint(ziel->gibX(), ziel->gibY()), vorher + QPoint(20, 10));
}

// The wheel scrolls down, Shift+wheel to the right, Ctrl+wheel zooms with the document point
// under the pointer staying under it; the middle button drags the empty canvas, and on a state
// it acts as before.
void TAnsichtTest::radUndMittlereTaste() {
    TChildForm* k = oeffne(gitterDatei(16, 12), 800, 600);
    QVERIFY(k != nullptr);
    TBildWidget* ansicht = k->imAusgabe;
    QCOMPARE(ansicht->gibVerschiebung(), QPoint(0, 0));
    rad(k, QPoint(100, 100), QPoint(0, -120), Qt::NoModifier);
    QCOMPARE(ansicht->gibVerschiebung(), QPoint(0, 60));
    rad(k, QPoint(100, 100), QPoint(0, -240), Qt::ShiftModifier);
    QCOMPARE(ansicht->gibVerschiebung(), QPoint(120, 60));
    rad(k, QPoint(100, 100), QPoint(0, 120), Qt::NoModifier);
    QCOMPARE(ansicht->gibVerschiebung(), QPoint(120, 0));

    // Far enough inside that the point can stay under the pointer at both zooms.
    ansicht->setzeVerschiebung(QPoint(300, 200));
    const QPoint zeiger(100, 100);
    const QPointF darunter = ansicht->zuDokument(zeiger);
    rad(k, zeiger, QPoint(0, 120), Qt::ControlModifier);
    QCOMPARE(ansicht->gibZoom(), 1.25);
    QVERIFY((ansicht->zuDokument(zeiger) - darunter).manhattanLength() < 1.0);
    rad(k, zeiger, QPoint(0, -240), Qt::ControlModifier);
    QVERIFY(std::abs(ansicht->gibZoom() - 0.8) < 1e-9);
    QVERIFY((ansicht->zuDokument(zeiger) - darunter).manhattanLength() < 1.5);

    // Between q0 and q1 there is only canvas.
    ansicht->zeigeOriginalgroesse();
    ansicht->setzeVerschiebung(QPoint(0, 0));
    QTest::mousePress(ansicht, Qt::MiddleButton, Qt::NoModifier, QPoint(300, 310));
    QTest::mouseMove(ansicht, QPoint(200, 250));
    QTest::mouseRelease(ansicht, Qt::MiddleButton, Qt::NoModifier, QPoint(200, 250));
    QCOMPARE(ansicht->gibVerschiebung(), QPoint(100, 60));
    QCOMPARE(k->gibEngine().gibMarkiertenZustand(), nullptr);
    const QPoint q17 = ansicht->zuFenster(QPointF(160.5, 160.5)).toPoint();
    klicke(k, q17, Qt::MiddleButton);
    QCOMPARE(k->gibEngine().gibMarkiertenNamen(), std::string("q17"));
    QCOMPARE(ansicht->gibVerschiebung(), QPoint(100, 60));
}

// Ctrl++ and Ctrl+- go through the steps around the middle, Ctrl+0 back to 100 %; the steps
// are clamped at both ends.
void TAnsichtTest::zoomStufenUndTasten() {
    TChildForm* k = oeffne(gitterDatei(3, 2), 600, 400);
    QVERIFY(k != nullptr);
    TBildWidget* ansicht = k->imAusgabe;
    const auto taste = [this](QKeySequence folge) {
        QApplication::setActiveWindow(haupt.get());
        QVERIFY(QTest::qWaitForWindowActive(haupt.get()));
        QWidget* ziel = haupt->focusWidget() != nullptr ? haupt->focusWidget() : haupt.get();
        QTest::keyClick(ziel, folge[0].key(), folge[0].keyboardModifiers());
    };
    QList<double> gesehen;
    for (int i = 0; i < 3; ++i) {
        taste(QKeySequence(Qt::CTRL | Qt::Key_Plus));
        gesehen << ansicht->gibZoom();
    }
    QCOMPARE(gesehen, (QList<double>{1.25, 1.5, 2.0}));
    taste(QKeySequence(Qt::CTRL | Qt::Key_0));
    QCOMPARE(ansicht->gibZoom(), 1.0);
    for (int i = 0; i < 20; ++i) taste(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    QCOMPARE(ansicht->gibZoom(), TBildWidget::kleinsterZoom);
    for (int i = 0; i < 20; ++i) haupt->ansichtBefehle->mbAnsichtVergroessern->trigger();
    QCOMPARE(ansicht->gibZoom(), TBildWidget::groessterZoom);
    QCOMPARE(haupt->ansichtBefehle->mbAnsichtOriginalgroesse->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    QVERIFY(haupt->mgAutomaten->actions().contains(haupt->ansichtBefehle->mbAnsichtAllesAnzeigen));
}

// Without smoothing the view at 100 % shows the picture's pixels, whatever is scrolled; with it
// the same drawing comes antialiased, and the picture itself stays exact.
void TAnsichtTest::pixelGenauOhneGlaettung() {
    TChildForm* k = oeffne(gitterDatei(10, 4), 800, 600);
    QVERIFY(k != nullptr);
    TBildWidget* ansicht = k->imAusgabe;
    ansicht->setzeVerschiebung(QPoint(137, 0));
    const QRect flaeche = ansicht->gibSichtflaeche();
    const QImage bild = k->gibBild().gibBild().copy(flaeche.translated(137, 0));

    haupt->optionen.setzeGeglaetteteDarstellung(false);
    const QImage ohne = ansicht->grab(flaeche).toImage().convertToFormat(bild.format());
    QCOMPARE(ohne, bild);

    haupt->optionen.setzeGeglaetteteDarstellung(true);
    const QImage mit = ansicht->grab(flaeche).toImage().convertToFormat(bild.format());
    QCOMPARE(mit.size(), bild.size());
    int grau = 0;
    int anders = 0;
    for (int y = 0; y < mit.height(); ++y)
        for (int x = 0; x < mit.width(); ++x) {
            const QRgb p = mit.pixel(x, y);
            if (p != bild.pixel(x, y)) ++anders;
            if (qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) > 40 && qRed(p) < 215) ++grau;
        }
    QVERIFY2(grau > 1000, qPrintable(QString::number(grau)));
    // The same drawing: a few percent of the pixels differ at the edges of lines and letters.
    QVERIFY2(anders < mit.width() * mit.height() / 10, qPrintable(QString::number(anders)));
    // At 300 % it is the same drawing, three times as large: a state's rim lies three times as far.
    ansicht->setzeZoom(3.0, QPointF(0, 0));
    ansicht->setzeVerschiebung(QPoint(0, 0));
    const QImage gross = ansicht->grab(ansicht->gibSichtflaeche()).toImage();
    QVERIFY(qGray(gross.pixel(3 * 40 + 1, 3 * 60 + 1)) < 100);  // the rim of q0 at x = 40
    QVERIFY(qGray(gross.pixel(3 * 44 + 1, 3 * 60 + 1)) > 200);  // inside it
}

// A state dragged beyond the right edge of the view takes the drawing area and the view along.
void TAnsichtTest::ziehenUeberDenRandFolgt() {
    TChildForm* k = oeffne(gitterDatei(3, 2), 600, 400);
    QVERIFY(k != nullptr);
    TBildWidget* ansicht = k->imAusgabe;
    const int breite = k->gibBild().gibBreite();
    QCOMPARE(breite, 600);
    TBildZustand* z = zustand(k, "q2");
    QTest::mousePress(ansicht, Qt::LeftButton, Qt::NoModifier, QPoint(260, 60));
    QTest::mouseMove(ansicht, QPoint(590, 60));
    QTest::mouseMove(ansicht, QPoint(640, 60));
    // The view scrolls after the pointer that stays beyond the edge.
    QTRY_VERIFY(ansicht->gibVerschiebung().x() > 200);
    const QPoint los(640, 60);
    QTest::mouseRelease(ansicht, Qt::LeftButton, Qt::NoModifier, los);
    QVERIFY(z->gibX() > breite + 150);
    // The picture ends with its margin behind q2's loop, which reaches beyond q2.
    QRect schleife;
    auto& verbindungen = k->gibEngine().gibVerbindungenListe();
    for (verbindungen.zumAnfang(); !verbindungen.istHinterEnde(); verbindungen.vor())
        if (verbindungen.gibAktuelles()->gibVon() == z && verbindungen.gibAktuelles()->gibNach() == z)
            schleife = k->gibEngine().gibVerbindungsGrenzen(verbindungen.gibAktuelles());
    QVERIFY(schleife.right() + 1 > z->gibX() + z->gibRadius());
    QCOMPARE(k->gibBild().gibBreite(), schleife.right() + 1 + TBildWidget::leinwandRand);
    QVERIFY(ansicht->gibSichtbarenBereich().contains(QPointF(z->gibX(), z->gibY())));
    // One step: back where it was.
    haupt->mbBearbeitenRueckgaengig->trigger();
    QCOMPARE(QPoint(z->gibX(), z->gibY()), QPoint(260, 60));
    ansicht->pruefeLeinwand();
    QCOMPARE(k->gibBild().gibBreite(), 600);
}

// The picture file holds every state, label and arrow with a margin, whatever is visible, and
// shows neither the selection mark nor the current state's colour.
void TAnsichtTest::bildDateiZeigtDasGanzeOhneMarkierung() {
    TChildForm* k = oeffne(gitterDatei(10, 4), 800, 600);
    QVERIFY(k != nullptr);
    TZantoEngine& engine = k->gibEngine();
    TBildZustand* q25 = zustand(k, "q25");
    engine.markiereZustand(q25);
    const QRect grenzen = engine.gibZeichnungsGrenzen(false);
    k->zeichneAlles();
    const QImage vorher = k->gibBild().gibBild().copy();

    // Through the menu, then once more straight from the engine, which tells where the
    // document's origin went.
    const QString datei = pfad(QStringLiteral("ganz.png"));
    antworten->dann(dateiDialog(TChildForm::bildFilter(), QStringLiteral("bmp"), datei));
    haupt->mbAutomatenAlsBildSpeichern->trigger();
    QVERIFY(antworten->alleBeantwortet());
    const QString nochmal = pfad(QStringLiteral("nochmal.png"));
    const QPoint versatz = engine.speichereGanzesBild(qStringZuPfad(nochmal));
    QImage gespeichert(datei);
    QVERIFY(!gespeichert.isNull());
    QCOMPARE(QImage(nochmal), gespeichert);
    // Every state, label and arrow with the margin; a loop may turn on the smaller picture and
    // take a little more.
    QVERIFY(gespeichert.width() >= grenzen.width() + 20 && gespeichert.width() <= grenzen.width() + 80);
    QVERIFY(gespeichert.height() >= grenzen.height() + 20 && gespeichert.height() <= grenzen.height() + 80);
    auto& liste = engine.gibZustaende();
    int gefunden = 0;
    for (liste.zumAnfang(); !liste.istHinterEnde(); liste.vor()) {
        const TBildZustand* z = liste.gibAktuelles();
        const QPoint mitte = QPoint(z->gibX(), z->gibY()) + versatz;
        // The rim's leftmost pixel is black, the one inside it white: one pixel wide, unmarked.
        if (gespeichert.pixel(mitte.x() - z->gibRadius(), mitte.y()) == qRgb(0, 0, 0) &&
            gespeichert.pixel(mitte.x() - z->gibRadius() + 1, mitte.y()) == qRgb(255, 255, 255))
            ++gefunden;
    }
    QCOMPARE(gefunden, 40);
    // The document and the window's picture are as they were.
    QCOMPARE(engine.gibMarkiertenZustand(), q25);
    QVERIFY(q25->istMarkiert());
    QCOMPARE(k->gibBild().gibBild(), vorher);
}

// Switched on, the error state goes to the lower right corner of the drawing, or to the
// nearest free place from there: it covers no state.
void TAnsichtTest::fehlerzustandDecktKeinenZustand() {
    TChildForm* k = oeffne(gitterDatei(10, 6), 800, 600);
    QVERIFY(k != nullptr);
    haupt->cbVerbindungFehlerzustandAktivieren->click();
    TBildZustand* f = k->gibEngine().gibFehlerZustand();
    QVERIFY(f != nullptr);
    auto& liste = k->gibEngine().gibZustaende();
    for (liste.zumAnfang(); !liste.istHinterEnde(); liste.vor()) {
        const TBildZustand* z = liste.gibAktuelles();
        if (z == f) continue;
        QVERIFY2(std::hypot(z->gibX() - f->gibX(), z->gibY() - f->gibY()) >= 2 * z->gibRadius(),
                 qPrintable(QString::fromStdString(z->gibZustand()->gibName())));
    }
    // Near the lower right of the drawing, and the drawing holds it.
    QVERIFY(f->gibX() > 900 && f->gibY() > 500);
    QCoreApplication::processEvents();
    QVERIFY(k->gibBild().gibBreite() >= f->gibX() + f->gibRadius());
    QVERIFY(k->gibBild().gibHoehe() >= f->gibY() + f->gibRadius());
}

// "Binary numbers divisible by 3" drawn with the gestures through the real window, every click,
// drag, typed text and confirmation counted: at most 25 actions (the list is in the README).
void TAnsichtTest::durchDreiTeilbarIn25Aktionen() {
    antworten->dann(dialog<TTypAuswahlForm>([](TTypAuswahlForm* d) {
        d->rgTypAuswahl->setzeItemIndex(1);
        d->BitBtn1->click();
    }));
    haupt->mbDateiNeu->trigger();
    TChildForm* k = haupt->gibAktivesFenster();
    QVERIFY(k != nullptr);
    QCOMPARE(k->gibEngine().gibTyp(), TZantoEngine::typEDEA);
    TBildWidget* ansicht = k->imAusgabe;
    int aktionen = 0;

    const QList<QPoint> orte{QPoint(100, 150), QPoint(250, 150), QPoint(400, 150)};
    for (const QPoint& ort : orte) {
        QTest::mouseDClick(ansicht, Qt::LeftButton, Qt::NoModifier, ort);
        ++aktionen;
    }
    QCOMPARE(k->gibEngine().gibZustaende().gibAnzahl(), 3);

    // One drag (out and back for a loop), the input typed, Enter.
    const auto verbinde = [&](int von, int nach, const QString& eingabe) {
        antworten->dann(dialog<TZustandVerbindenForm>([eingabe](TZustandVerbindenForm* d) {
            QTest::keyClicks(d->focusWidget(), eingabe);
            QTest::keyClick(d->focusWidget(), Qt::Key_Return);
        }));
        QTest::mousePress(ansicht, Qt::RightButton, Qt::NoModifier, orte[von]);
        QTest::mouseMove(ansicht, orte[von] + QPoint(0, -60));
        QTest::mouseMove(ansicht, orte[nach]);
        QTest::mouseRelease(ansicht, Qt::RightButton, Qt::NoModifier, orte[nach]);
        aktionen += 3;
    };
    verbinde(0, 0, QStringLiteral("0"));
    verbinde(0, 1, QStringLiteral("1"));
    verbinde(1, 0, QStringLiteral("1"));
    verbinde(1, 2, QStringLiteral("0"));
    verbinde(2, 1, QStringLiteral("0"));
    verbinde(2, 2, QStringLiteral("1"));
    QVERIFY(antworten->alleBeantwortet());
    QCOMPARE(k->gibEngine().gibVerbindungenListe().gibAnzahl(), 6);

    // A right click on q0 and a choice in its menu.
    const auto imMenue = [&](const QString& text) {
        QTimer::singleShot(0, [text] {
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menue != nullptr);
            for (QAction* a : menue->actions())
                if (a->text() == text) {
                    menue->close();
                    a->trigger();
                    return;
                }
            menue->close();
            QFAIL(qPrintable(QStringLiteral("kein Eintrag ") + text));
        });
        QTest::mouseClick(ansicht, Qt::RightButton, Qt::NoModifier, orte[0]);
        aktionen += 2;
    };
    imMenue(QStringLiteral("Startzustand"));
    imMenue(QStringLiteral("Akzeptierend"));
    QVERIFY2(aktionen <= 25, qPrintable(QString::number(aktionen)));

    // It accepts exactly the binary numbers divisible by 3.
    TZantoEngine& engine = k->gibEngine();
    QCOMPARE(engine.gibStartZustand()->gibZustand()->gibName(), std::string("q0"));
    haupt->bModusWechseln->click();
    QVERIFY(!engine.wirdBearbeitet());
    for (int zahl = 0; zahl < 40; ++zahl) {
        engine.setzeZurueck();
        const QString wort = QString::number(zahl, 2);
        for (const QChar c : wort) engine.verarbeiteSymbol(std::string(1, char(c.unicode())));
        QCOMPARE(engine.gibAktuellenBildZustand()->istAkzeptiert(), zahl % 3 == 0);
    }
}

QTEST_MAIN(TAnsichtTest)
#include "test_ansicht.moc"
