// The seven dialogs, the radio group, the message boxes and the pictures, driven as a user would:
// modal showings are answered from a zero timer with key presses and mouse clicks.
#include "ui/mBilder.h"
#include "ui/mDialoge.h"
#include "ui/mTAboutForm.h"
#include "ui/mTExportArtAuswaehlenForm.h"
#include "ui/mTMeldungenQt.h"
#include "ui/mTNamenEingebenForm.h"
#include "ui/mTOptionForm.h"
#include "ui/mTRadioGruppe.h"
#include "ui/mTTypAuswahlForm.h"
#include "ui/mTVerbindungenAuswaehlenForm.h"
#include "ui/mTZustandVerbindenForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

// Registers TMeldungen::Antwort with the meta-type system, so it can serve as a QTest data column
// and be read back with QFETCH in meldungen.
Q_DECLARE_METATYPE(TMeldungen::Antwort)

namespace {

// The result a showing gets when the test itself had to end it: the dialog did not close.
constexpr int nichtBeendet = -77;
// The result a showing gives when it ends through BitBtn2, as TWerkzeugDialog defines it; rows
// ending on the close box expect QDialog::Rejected instead.
constexpr int abbrechen = TWerkzeugDialog::ergebnisAbbrechen;

// Reads the global dialog pointers at each call, so every test row sees the dialogs that init()
// created for that row. Names not listed give nullptr.
QDialog* dialogNamens(const QString& name) {
    if (name == "AboutBox")
        return AboutBox;
    if (name == "OptionForm")
        return OptionForm;
    if (name == "TypAuswahlForm")
        return TypAuswahlForm;
    if (name == "ZustandVerbindenForm")
        return ZustandVerbindenForm;
    if (name == "VerbindungenAuswaehlenForm")
        return VerbindungenAuswaehlenForm;
    if (name == "NamenEingebenForm")
        return NamenEingebenForm;
    if (name == "ExportArtAuswaehlenForm")
        return ExportArtAuswaehlenForm;
    return nullptr;
}

// All six are TWerkzeugDialog forms with OK as BitBtn1 and Abbrechen as BitBtn2, as
// rahmenUndKnoepfe checks. AboutBox has only OKButton, so tests that cover it add it by hand.
const QStringList sechsDialoge{"TypAuswahlForm",    "ZustandVerbindenForm",    "VerbindungenAuswaehlenForm",
                               "NamenEingebenForm", "ExportArtAuswaehlenForm", "OptionForm"};

// A control of a dialog by its component name; "radio" is the first item of its radio group.
QWidget* kontrolle(QDialog* dialog, const QString& name) {
    // findChild takes the first TRadioGruppe it meets, so this suits dialogs with one group; a
    // dialog without a group gives nullptr.
    if (name == "radio") {
        auto* gruppe = dialog->findChild<TRadioGruppe*>();
        return gruppe ? gruppe->gibKnopf(0) : nullptr;
    }
    // findChild searches all descendants, so controls inside frames or groups are found by
    // objectName as well.
    return dialog->findChild<QWidget*>(name);
}

// Lets enterTaste and escapeTutNichts treat AboutBox and the werkzeug dialogs alike: BitBtn1 when
// the cast succeeds, otherwise the child named "OKButton".
QPushButton* okKnopf(QDialog* dialog) {
    if (auto* werkzeug = qobject_cast<TWerkzeugDialog*>(dialog))
        return werkzeug->BitBtn1;
    return dialog->findChild<QPushButton*>("OKButton");
}

// Runs `handlung` from the event loop as soon as `fenster` is the active window, as it is for a
// user. The activation arrives through the event loop after the showing; the retries are
// bounded, so a window that never becomes active still gets its handling.
void sobaldAktiv(QWidget* fenster, std::function<void()> handlung, int versuche = 50) {
    // With fenster as context, the pending call is dropped if the window is destroyed first. The
    // lambda is mutable because handlung is moved into the next attempt. Each retry is a new zero
    // timer, so one check runs per pass of the event loop. Starting at 50, an inactive window is
    // checked 51 times, and at versuche 0 handlung runs anyway.
    QTimer::singleShot(0, fenster, [fenster, handlung = std::move(handlung), versuche]() mutable {
        if (!fenster->isActiveWindow() && versuche > 0) {
            sobaldAktiv(fenster, std::move(handlung), versuche - 1);
            return;
        }
        handlung();
    });
}

// Shows the dialog modally; `handlung` runs once it is shown and active. Returns exec()'s result,
// or nichtBeendet when the handling left the dialog open (so a failing test cannot hang).
int zeigeModal(QDialog* dialog, const std::function<void()>& handlung) {
    // handlung is captured by reference. This relies on exec() below running the nested event loop
    // in which this timer fires, while zeigeModal's frame is still alive.
    sobaldAktiv(dialog, [dialog, &handlung] {
        handlung();
        // A handling that left the dialog open is ended here, so exec() returns and the caller's
        // compare fails instead of blocking forever.
        if (dialog->isVisible())
            dialog->done(nichtBeendet);
    });
    // The timer has to be set before this call, because exec() blocks. The zero timer first fires
    // inside exec's own event loop.
    return dialog->exec();
}

// The same for a message box that the code under test opens: `handlung` gets the box.
void beantworteMeldung(const std::function<void(QMessageBox*)>& handlung) {
    // Must be called before the code that opens the box. The timer then fires inside the box's
    // modal loop, where activeModalWidget() is the box. qApp is the context because the box does
    // not exist yet. If the modal widget is not a QMessageBox, box is nullptr, and the handlers
    // check for that with QVERIFY.
    QTimer::singleShot(0, qApp, [handlung] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        handlung(box);
        // Whatever is still modal after the handling is closed. The call under test can then
        // return even when the answer missed its button.
        if (QWidget* offen = QApplication::activeModalWidget())
            offen->close();
    });
}

// A click on a radio button's indicator (a click beside a short text would miss it).
void klicke(QRadioButton* knopf) {
    // The point is in the button's own coordinates, 6 pixels from its left edge at half its
    // height; a button 17 pixels high is clicked at (6, 8).
    QTest::mouseClick(knopf, Qt::LeftButton, Qt::NoModifier, QPoint(6, knopf->height() / 2));
}

// Closes a window the way its close box does: through the platform window.
void schliessfeld(QWidget* fenster) {
    // windowHandle() exists only for a widget that has been shown, so this is called from inside a
    // showing. Closing the platform window delivers a close event to the dialog, which the tests
    // expect to end it as QDialog::Rejected.
    fenster->windowHandle()->close();
}

QImage bildVon(const QIcon& symbol, int groesse) {
    // Converting to ARGB32 gives images from icons and from files one format, so == compares them
    // pixel by pixel. bilder checks the size separately, since a pixmap can come out smaller than
    // requested.
    return symbol.pixmap(groesse, groesse).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// init() and cleanup() run around every test function and around every data row. Each row
// therefore starts with newly created dialogs, so focus, text or choice never carry from one row
// to the next. Within one row, state does carry across several showings, and
// auswahlBleibtAuchNachAbbruch and fokusBleibtBisDerAufruferIhnSetzt depend on that.
class TestDialoge : public QObject {
    Q_OBJECT

private slots:
    void init() { erzeugeDialoge(); }
    void cleanup() { gibDialogeFrei(); }

    // --- layout and texts ---------------------------------------------------------------------
    void rahmenUndKnoepfe_data();
    void rahmenUndKnoepfe();
    void radioGruppen_data();
    void radioGruppen();
    void kontrollen_data();
    void kontrollen();
    void infoBox();
    void texteSindNichtAbgeschnitten();

    // --- behaviour of the six small dialogs -----------------------------------------------------
    void okUndAbbrechen_data();
    void okUndAbbrechen();
    void enterTaste_data();
    void enterTaste();
    void escapeTutNichts_data();
    void escapeTutNichts();
    void schliessfeldBrichtAb_data();
    void schliessfeldBrichtAb();
    void tabReihenfolge_data();
    void tabReihenfolge();
    void auswahlBleibtAuchNachAbbruch_data();
    void auswahlBleibtAuchNachAbbruch();
    void fokusBleibtBisDerAufruferIhnSetzt();
    void gesperrteAusgabeBleibtUnveraendert();
    void verbindungsAuswahl();

    // --- the parts ----------------------------------------------------------------------------
    void radioGruppeItemIndex_data();
    void radioGruppeItemIndex();
    void radioGruppeKlick();
    void globaleDialoge();
    void meldungen_data();
    void meldungen();
    void meldungOhneElternfenster();
    void bilder_data();
    void bilder();
    void programmSymbolIstDasInstallierte();
    void bilderSindVerschieden();
};

// ------------------------------------------------------------------------------------------------

void TestDialoge::rahmenUndKnoepfe_data() {
    // Columns: the global dialog's name, its title, its fixed size, its position once shown, and
    // the top-left corners of OK and Abbrechen. The buttons are always 75×25, so in the Typ row OK
    // covers x 8..82 and y 88..112.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QPoint>("ok");
    QTest::addColumn<QPoint>("abbrechen");
    QTest::newRow("Typ") << "TypAuswahlForm"
                         << "Typ-Auswahl" << QSize(306, 123) << QPoint(236, 351) << QPoint(8, 88)
                         << QPoint(222, 88);
    QTest::newRow("Verbindungsdaten")
        << "ZustandVerbindenForm"
        << "Verbindungs Daten" << QSize(277, 90) << QPoint(245, 337) << QPoint(8, 56) << QPoint(192, 56);
    QTest::newRow("Verbindungsauswahl")
        << "VerbindungenAuswaehlenForm" << QString::fromUtf8("Verbindungen auswählen") << QSize(261, 210)
        << QPoint(304, 298) << QPoint(8, 176) << QPoint(174, 176);
    QTest::newRow("Name") << "NamenEingebenForm"
                          << "Namen eingeben" << QSize(221, 90) << QPoint(244, 208) << QPoint(8, 56)
                          << QPoint(134, 56);
    QTest::newRow("Exportart") << "ExportArtAuswaehlenForm"
                               << "Exportart auswaehlen" << QSize(322, 122) << QPoint(274, 394)
                               << QPoint(8, 88) << QPoint(238, 88);
    // One check box more than described: "Geglättete Darstellung", with the buttons below it.
    QTest::newRow("Optionen") << "OptionForm"
                              << "Optionen" << QSize(356, 227) << QPoint(506, 287) << QPoint(8, 192)
                              << QPoint(270, 192);
}

// Equal size, minimum and maximum mean the user cannot resize the dialog. The position is compared
// only after show() places the window, and the dialog is hidden again so it leaves the row as it
// came.
void TestDialoge::rahmenUndKnoepfe() {
    QFETCH(QString, dialog);
    QFETCH(QString, titel);
    QFETCH(QSize, client);
    QFETCH(QPoint, position);
    QFETCH(QPoint, ok);
    QFETCH(QPoint, abbrechen);
    // qobject_cast gives nullptr for anything that is not a TWerkzeugDialog, and QVERIFY stops the
    // row before BitBtn1 and BitBtn2 are touched.
    auto* d = qobject_cast<TWerkzeugDialog*>(dialogNamens(dialog));
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), titel);
    QCOMPARE(d->size(), client);
    QCOMPARE(d->minimumSize(), client);
    QCOMPARE(d->maximumSize(), client);
    // windowType() masks the flags down to the type, so Qt::Tool matches even with hint flags such
    // as the close button set.
    QCOMPARE(d->windowType(), Qt::Tool);
    QVERIFY(d->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!d->isVisible());

    d->show();
    QCOMPARE(d->pos(), position);
    d->hide();

    QCOMPARE(d->BitBtn1->text(), QString("OK"));
    QCOMPARE(d->BitBtn1->geometry(), QRect(ok, QSize(75, 25)));
    QVERIFY(d->BitBtn1->isDefault());
    QVERIFY(!d->BitBtn1->icon().isNull());
    QCOMPARE(d->BitBtn2->text(), QString("Abbrechen"));
    QCOMPARE(d->BitBtn2->geometry(), QRect(abbrechen, QSize(75, 25)));
    QVERIFY(!d->BitBtn2->isDefault());
    QVERIFY(!d->BitBtn2->icon().isNull());
}

// anfangsIndex -1 in the Optionen row means that no item is checked in a fresh OptionForm.
void TestDialoge::radioGruppen_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QRect>("lage");
    QTest::addColumn<QStringList>("eintraege");
    QTest::addColumn<int>("anfangsIndex");
    QTest::newRow("Typ") << "TypAuswahlForm"
                         << "Typ-Auswahl" << QRect(8, 8, 289, 73)
                         << QStringList{"Deterministicher endlicher Automat",
                                        "Erkennender deterministicher endlicher Automat",
                                        "Nichtdeterministischer endlicher Automat (NEA)"}
                         << 0;
    QTest::newRow("Exportart") << "ExportArtAuswaehlenForm"
                               << "Automat als..." << QRect(8, 8, 305, 73)
                               << QStringList{"...eigene Klasse mit Case-Anweisung exportieren",
                                              QString::fromUtf8(
                                                  "...Parameter für universelle Automatenklasse exportieren")}
                               << 0;
    QTest::newRow("Optionen")
        << "OptionForm" << QString::fromUtf8("Was soll während der Bewegungen neugezeichnet werden")
        << QRect(8, 8, 337, 97)
        << QStringList{"bewegter Zustand (sehr schnell)",
                       "bewegter Zustand + von Bewegung betroffenen Verbindungen (schnell)",
                       "alles (langsam)"}
        << -1;
}

// Captions, items, the choice at start, and the items laid out inside the frame, one below the other.
void TestDialoge::radioGruppen() {
    QFETCH(QString, dialog);
    QFETCH(QString, titel);
    QFETCH(QRect, lage);
    QFETCH(QStringList, eintraege);
    QFETCH(int, anfangsIndex);
    QDialog* d = dialogNamens(dialog);
    auto* gruppe = d->findChild<TRadioGruppe*>();
    QVERIFY(gruppe);
    QCOMPARE(gruppe->title(), titel);
    QCOMPARE(gruppe->geometry(), lage);
    QCOMPARE(gruppe->gibAnzahl(), int(eintraege.size()));
    QCOMPARE(gruppe->gibItemIndex(), anfangsIndex);

    d->show();
    // Read after show() so that the group has its final layout. Button geometries are in the
    // group's coordinates, the same as contentsRect.
    const QRect innen = gruppe->contentsRect();
    for (int i = 0; i < gruppe->gibAnzahl(); ++i) {
        QRadioButton* knopf = gruppe->gibKnopf(i);
        QCOMPARE(knopf->text(), eintraege[i]);
        QCOMPARE(knopf->isChecked(), i == anfangsIndex);
        QVERIFY2(innen.contains(knopf->geometry()), qPrintable(QString("item %1 leaves the frame").arg(i)));
        // bottom() is inclusive, so the strict < forbids a shared pixel row. A button covering y
        // 20..36 lets the next one start at 37 at the earliest.
        if (i > 0)
            QVERIFY(gruppe->gibKnopf(i - 1)->geometry().bottom() < knopf->geometry().top());
    }
    d->hide();
}

void TestDialoge::kontrollen_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // An empty size means: only the position is given, the control takes the size of its text.
    QTest::addColumn<QRect>("lage");
    // QRect(8, 8, 0, 0) is empty, so kontrollen compares only its top-left corner.
    QTest::newRow("Eingabe:") << "ZustandVerbindenForm"
                              << "Label1"
                              << "Eingabe:" << QRect(8, 8, 0, 0);
    QTest::newRow("eEingabe") << "ZustandVerbindenForm"
                              << "eEingabe"
                              << "" << QRect(8, 24, 121, 21);
    QTest::newRow("Ausgabe:") << "ZustandVerbindenForm"
                              << "Label2"
                              << "Ausgabe:" << QRect(144, 8, 0, 0);
    QTest::newRow("eAusgabe") << "ZustandVerbindenForm"
                              << "eAusgabe"
                              << "" << QRect(144, 24, 121, 21);
    QTest::newRow("Neuer Name:") << "NamenEingebenForm"
                                 << "Label1"
                                 << "Neuer Name:" << QRect(8, 8, 0, 0);
    QTest::newRow("eNeuerName") << "NamenEingebenForm"
                                << "eNeuerName"
                                << "" << QRect(8, 24, 201, 21);
    QTest::newRow("lbAuswahl") << "VerbindungenAuswaehlenForm"
                               << "lbAuswahl"
                               << "" << QRect(8, 8, 241, 161);
    QTest::newRow("Hinweise") << "OptionForm"
                              << "cbHinweisNachrichten"
                              << "Hinweis Nachrichten Anzeigen" << QRect(8, 112, 297, 17);
    QTest::newRow("Pfeile") << "OptionForm"
                            << "cbZeichnePfeileZumFehlerZustand"
                            << "Zeichne Pfeile zum Fehlerzustand" << QRect(8, 136, 305, 17);
    QTest::newRow("Geglaettet") << "OptionForm"
                                << "cbGeglaetteteDarstellung" << QString::fromUtf8("Geglättete Darstellung")
                                << QRect(8, 160, 305, 17);
}

void TestDialoge::kontrollen() {
    QFETCH(QString, dialog);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, lage);
    QWidget* w = kontrolle(dialogNamens(dialog), name);
    QVERIFY(w);
    // The text property is read generically, so labels, line edits and check boxes are handled
    // alike. QListWidget has no such property; the invalid QVariant becomes an empty string, which
    // the lbAuswahl row expects.
    QCOMPARE(w->property("text").toString(), text);
    if (lage.isEmpty())
        QCOMPARE(w->pos(), lage.topLeft());
    else
        QCOMPARE(w->geometry(), lage);
    // In a fresh dialog every check box starts unchecked.
    if (auto* box = qobject_cast<QCheckBox*>(w))
        QVERIFY(!box->isChecked());
}

// Checks the Info box's fixed frame and the labels inside Panel1. The icon is compared pixel by
// pixel with programmSymbol() at 32 pixels.
void TestDialoge::infoBox() {
    QCOMPARE(AboutBox->windowTitle(), QString("Info"));
    QCOMPARE(AboutBox->size(), QSize(298, 250));
    QCOMPARE(AboutBox->minimumSize(), AboutBox->maximumSize());
    QCOMPARE(AboutBox->windowType(), Qt::Dialog);
    QCOMPARE(AboutBox->Panel1->geometry(), QRect(8, 8, 281, 193));
    QCOMPARE(AboutBox->Panel1->frameShape(), QFrame::Panel);
    QCOMPARE(AboutBox->Panel1->frameShadow(), QFrame::Sunken);

    QCOMPARE(AboutBox->ProgramIcon->parentWidget(), AboutBox->Panel1);
    QCOMPARE(AboutBox->ProgramIcon->geometry(), QRect(8, 16, 32, 32));
    QCOMPARE(AboutBox->ProgramIcon->pixmap().size(), QSize(32, 32));
    QCOMPARE(AboutBox->ProgramIcon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
             bildVon(programmSymbol(), 32));

    // Pairs each label with its expected text and position, so the three labels in Panel1 share
    // one loop.
    struct Erwartet {
        QLabel* label;
        QString text;
        QPoint position;
    };
    for (const Erwartet& e :
         {Erwartet{AboutBox->ProductName, "Produktname:       Zanto", {88, 16}},
          Erwartet{AboutBox->lbLizens, "Lizens:", {8, 104}}, Erwartet{AboutBox->lbInfo, "", {88, 104}}}) {
        QCOMPARE(e.label->parentWidget(), AboutBox->Panel1);
        QCOMPARE(e.label->text(), e.text);
        QCOMPARE(e.label->pos(), e.position);
    }
    // Only the position is checked here, because the caller supplies the Version text.
    QCOMPARE(AboutBox->Version->pos(), QPoint(88, 40));
    QVERIFY(AboutBox->lbInfo->wordWrap());
    QCOMPARE(AboutBox->lbInfo->size(), QSize(185, 81));

    QCOMPARE(AboutBox->OKButton->text(), QString("OK"));
    QCOMPARE(AboutBox->OKButton->geometry(), QRect(120, 210, 65, 33));
    QVERIFY(AboutBox->OKButton->isDefault());

    // The caller's version text keeps its blanks, and the box is centred on the screen.
    AboutBox->Version->setText("Version:                2.4");
    // zentriert records whether OKButton had the focus at the first showing; Return then accepts.
    // mitte must come within 2 pixels (Manhattan) of the screen's centre: (961, 540) against (960,
    // 541) gives 2 and passes.
    bool zentriert = false;
    QPoint mitte;
    QCOMPARE(zeigeModal(AboutBox,
                        [&] {
                            // Measured during the showing, because the window is hidden once
                            // exec() returns. frameGeometry includes the window frame.
                            mitte = AboutBox->frameGeometry().center();
                            zentriert = AboutBox->focusWidget() == AboutBox->OKButton;
                            QTest::keyClick(AboutBox->focusWidget(), Qt::Key_Return);
                        }),
             int(QDialog::Accepted));
    QVERIFY2(zentriert, "the focus is not on OK");
    const QPoint bildschirmMitte = AboutBox->screen()->availableGeometry().center();
    QVERIFY((mitte - bildschirmMitte).manhattanLength() <= 2);
}

// Every caption fits its control in the font the dialogs use on this platform.
void TestDialoge::texteSindNichtAbgeschnitten() {
    // The Version label gets a real text first, so its width is measured with content.
    AboutBox->Version->setText("Version:                2.4");
    for (const QString& name : sechsDialoge + QStringList{"AboutBox"}) {
        QDialog* d = dialogNamens(name);
        d->show();
        for (QWidget* w : d->findChildren<QWidget*>()) {
            const QString wo = name + "/" + w->objectName() + " " + w->property("text").toString();
            const QFontMetrics fm(w->font());
            // Radio buttons and check boxes must fit their size hint and the font's height.
            // right() is inclusive, so "< right() + 1" means they end inside the parent's
            // contents.
            if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
                QVERIFY2(w->sizeHint().width() <= w->width(), qPrintable(wo));
                QVERIFY2(fm.height() <= w->height(), qPrintable(wo));
                QVERIFY2(w->geometry().right() < w->parentWidget()->contentsRect().right() + 1,
                         qPrintable(wo));
            } else if (auto* knopf = qobject_cast<QPushButton*>(w)) {
                // Push buttons need the text advance, plus the icon and a 4-pixel gap, plus margin
                // and frame on both sides. With margin 6 and frame 2, rand is 8; a 30-pixel text
                // with a 16-pixel icon needs 30 + 20 + 16 = 66, which fits in 75.
                const int rand = knopf->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, knopf) +
                                 knopf->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, knopf);
                const int bild = knopf->icon().isNull() ? 0 : knopf->iconSize().width() + 4;
                QVERIFY2(fm.horizontalAdvance(knopf->text()) + bild + 2 * rand <= knopf->width(),
                         qPrintable(wo));
            } else if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap()) {
                QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(wo));
                QVERIFY2(label->geometry().right() < label->parentWidget()->width(), qPrintable(wo));
            } else if (auto* gruppe = qobject_cast<QGroupBox*>(w)) {
                // The group title must fit with 16 pixels to spare.
                QVERIFY2(fm.horizontalAdvance(gruppe->title()) + 16 <= gruppe->width(), qPrintable(wo));
            }
        }
        d->hide();
    }
}

// ------------------------------------------------------------------------------------------------

void TestDialoge::okUndAbbrechen_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<int>("ergebnis");
    // Two rows per werkzeug dialog: a click on BitBtn1 gives Accepted and a click on BitBtn2 gives
    // abbrechen. The single Info row is added below.
    for (const QString& d : sechsDialoge) {
        QTest::addRow("%s OK", qPrintable(d)) << d << "BitBtn1" << int(QDialog::Accepted);
        QTest::addRow("%s Abbrechen", qPrintable(d)) << d << "BitBtn2" << abbrechen;
    }
    QTest::newRow("Info OK") << "AboutBox"
                             << "OKButton" << int(QDialog::Accepted);
}

void TestDialoge::okUndAbbrechen() {
    QFETCH(QString, dialog);
    QFETCH(QString, knopf);
    QFETCH(int, ergebnis);
    QDialog* d = dialogNamens(dialog);
    // kontrolle finds the buttons by objectName. The click lands in the button's centre, and the
    // dialog must be hidden once exec() returns.
    QCOMPARE(zeigeModal(d, [&] { QTest::mouseClick(kontrolle(d, knopf), Qt::LeftButton); }), ergebnis);
    QVERIFY(!d->isVisible());
}

void TestDialoge::enterTaste_data() {
    QTest::addColumn<QString>("dialog");
    // Key_Enter is the keypad key; enterTaste sends it with KeypadModifier, as a real keypad press
    // carries.
    QTest::addColumn<QString>("fokus"); // empty: where the first showing puts it
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("ergebnis");
    for (const QString& d : sechsDialoge) {
        QTest::addRow("%s erste Anzeige", qPrintable(d))
            << d << "" << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::addRow("%s Abbrechen", qPrintable(d)) << d << "BitBtn2" << int(Qt::Key_Return) << abbrechen;
    }
    QTest::newRow("Eingabefeld") << "ZustandVerbindenForm"
                                 << "eEingabe" << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("Ausgabefeld") << "ZustandVerbindenForm"
                                 << "eAusgabe" << int(Qt::Key_Enter) << int(QDialog::Accepted);
    QTest::newRow("Namensfeld") << "NamenEingebenForm"
                                << "eNeuerName" << int(Qt::Key_Enter) << int(QDialog::Accepted);
    QTest::newRow("Liste") << "VerbindungenAuswaehlenForm"
                           << "lbAuswahl" << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("Typwahl") << "TypAuswahlForm"
                             << "radio" << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("Ankreuzfeld") << "OptionForm"
                                 << "cbHinweisNachrichten" << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("Abbrechen Enter") << "OptionForm"
                                     << "BitBtn2" << int(Qt::Key_Enter) << abbrechen;
}

// Enter presses OK, unless Abbrechen has the focus; the first showing has the focus on OK.
void TestDialoge::enterTaste() {
    QFETCH(QString, dialog);
    QFETCH(QString, fokus);
    QFETCH(int, taste);
    QFETCH(int, ergebnis);
    QDialog* d = dialogNamens(dialog);
    // Only VerbindungenAuswaehlenForm has a list. It is filled so that it holds items while it has
    // the focus.
    if (auto* liste = d->findChild<QListWidget*>())
        liste->addItems({"a (x)", "b"});
    QWidget* gefunden = nullptr;
    const int r = zeigeModal(d, [&] {
        if (!fokus.isEmpty())
            kontrolle(d, fokus)->setFocus();
        // The focus widget is captured before the key press. After exec() returns it must be OK
        // for rows with an empty fokus, otherwise the control that was named.
        gefunden = d->focusWidget();
        QVERIFY(gefunden);
        const auto zusatz = taste == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(gefunden, Qt::Key(taste), zusatz);
    });
    QCOMPARE(gefunden, fokus.isEmpty() ? okKnopf(d) : kontrolle(d, fokus));
    QCOMPARE(r, ergebnis);
}

void TestDialoge::escapeTutNichts_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("fokus");
    for (const QString& d : sechsDialoge) {
        QTest::addRow("%s auf OK", qPrintable(d)) << d << "BitBtn1";
        QTest::addRow("%s auf Abbrechen", qPrintable(d)) << d << "BitBtn2";
    }
    QTest::newRow("Eingabefeld") << "ZustandVerbindenForm"
                                 << "eEingabe";
    QTest::newRow("Namensfeld") << "NamenEingebenForm"
                                << "eNeuerName";
    QTest::newRow("Liste") << "VerbindungenAuswaehlenForm"
                           << "lbAuswahl";
    QTest::newRow("Typwahl") << "TypAuswahlForm"
                             << "radio";
    QTest::newRow("Info") << "AboutBox"
                          << "OKButton";
}

void TestDialoge::escapeTutNichts() {
    QFETCH(QString, dialog);
    QFETCH(QString, fokus);
    QDialog* d = dialogNamens(dialog);
    // finished is emitted for any ending, whatever code done() gets. nochOffen therefore needs
    // both a visible dialog and no emission.
    QSignalSpy beendet(d, &QDialog::finished);
    bool nochOffen = false;
    const int r = zeigeModal(d, [&] {
        QWidget* ziel = kontrolle(d, fokus);
        ziel->setFocus();
        QTest::keyClick(ziel, Qt::Key_Escape);
        nochOffen = d->isVisible() && beendet.isEmpty();
        // The click on OK ends the showing as Accepted. If Escape had already closed the dialog, r
        // would hold Escape's result instead.
        QTest::mouseClick(okKnopf(d), Qt::LeftButton);
    });
    QVERIFY2(nochOffen, "Escape closed the dialog");
    QCOMPARE(r, int(QDialog::Accepted));
}

void TestDialoge::schliessfeldBrichtAb_data() {
    QTest::addColumn<QString>("dialog");
    for (const QString& d : sechsDialoge + QStringList{"AboutBox"})
        QTest::newRow(qPrintable(d)) << d;
}

void TestDialoge::schliessfeldBrichtAb() {
    QFETCH(QString, dialog);
    QDialog* d = dialogNamens(dialog);
    // The close box ends every dialog as Rejected, AboutBox included.
    QCOMPARE(zeigeModal(d, [&] { schliessfeld(d); }), int(QDialog::Rejected));
    QVERIFY(!d->isVisible());
}

void TestDialoge::tabReihenfolge_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("reihenfolge");
    QTest::newRow("Verbindungsdaten")
        << "ZustandVerbindenForm" << QStringList{"BitBtn1", "BitBtn2", "eEingabe", "eAusgabe", "BitBtn1"};
    QTest::newRow("Name") << "NamenEingebenForm"
                          << QStringList{"BitBtn1", "BitBtn2", "eNeuerName", "BitBtn1"};
    QTest::newRow("Typ") << "TypAuswahlForm" << QStringList{"BitBtn1", "BitBtn2"};
    QTest::newRow("Verbindungsauswahl") << "VerbindungenAuswaehlenForm" << QStringList{"BitBtn1", "BitBtn2"};
    QTest::newRow("Exportart") << "ExportArtAuswaehlenForm" << QStringList{"BitBtn1", "BitBtn2"};
    QTest::newRow("Optionen") << "OptionForm" << QStringList{"BitBtn1", "BitBtn2"};
}

// Records the focus widget's name before each Tab, so gesehen has as many entries as reihenfolge.
// Verbindungsdaten's five entries make a full cycle: four Tabs lead from BitBtn1 back to BitBtn1.
// The two-entry rows check only the first step. Without a focus widget, "(keiner)" is recorded and
// no key is sent.
void TestDialoge::tabReihenfolge() {
    QFETCH(QString, dialog);
    QFETCH(QStringList, reihenfolge);
    QDialog* d = dialogNamens(dialog);
    QStringList gesehen;
    // The handling never closes the dialog, so zeigeModal ends it with nichtBeendet and the result
    // is ignored.
    zeigeModal(d, [&] {
        for (int i = 0; i < reihenfolge.size(); ++i) {
            QWidget* fokus = d->focusWidget();
            gesehen << (fokus ? fokus->objectName() : QString("(keiner)"));
            if (fokus)
                QTest::keyClick(fokus, Qt::Key_Tab);
        }
    });
    QCOMPARE(gesehen, reihenfolge);
}

void TestDialoge::auswahlBleibtAuchNachAbbruch_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("ende");
    QTest::addColumn<int>("ergebnis");
    // Each radio dialog is ended in all three ways.
    for (const QString& d : {QString("TypAuswahlForm"), QString("ExportArtAuswaehlenForm")}) {
        QTest::addRow("%s Abbrechen", qPrintable(d)) << d << "Abbrechen" << abbrechen;
        QTest::addRow("%s Schliessfeld", qPrintable(d)) << d << "Schliessfeld" << int(QDialog::Rejected);
        QTest::addRow("%s OK", qPrintable(d)) << d << "OK" << int(QDialog::Accepted);
    }
}

// The second item chosen in a showing, however it ends, is the choice at the next showing.
void TestDialoge::auswahlBleibtAuchNachAbbruch() {
    QFETCH(QString, dialog);
    QFETCH(QString, ende);
    QFETCH(int, ergebnis);
    auto* d = qobject_cast<TWerkzeugDialog*>(dialogNamens(dialog));
    auto* gruppe = d->findChild<TRadioGruppe*>();
    QCOMPARE(zeigeModal(d,
                        [&] {
                            // Clicking the indicator chooses the second item before the showing is
                            // ended in the row's way. The second showing then reads the choice
                            // before doing anything.
                            klicke(gruppe->gibKnopf(1));
                            if (ende == "Abbrechen")
                                QTest::mouseClick(d->BitBtn2, Qt::LeftButton);
                            else if (ende == "OK")
                                QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
                            else
                                schliessfeld(d);
                        }),
             ergebnis);

    // -2 is neither an index nor -1 (nothing chosen), so a handling that never ran fails the
    // compare.
    int gewaehlt = -2;
    bool angezeigt = false;
    QCOMPARE(zeigeModal(d,
                        [&] {
                            gewaehlt = gruppe->gibItemIndex();
                            angezeigt = gruppe->gibKnopf(1)->isChecked() && !gruppe->gibKnopf(0)->isChecked();
                            QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
                        }),
             int(QDialog::Accepted));
    QCOMPARE(gewaehlt, 1);
    QVERIFY(angezeigt);
}

// A later showing keeps the focus where the last one left it, unless the caller moves it.
void TestDialoge::fokusBleibtBisDerAufruferIhnSetzt() {
    TNamenEingebenForm* d = NamenEingebenForm;
    d->eNeuerName->setText("q1");
    QCOMPARE(zeigeModal(d,
                        [&] {
                            // In a 201-pixel field holding "q1", the centre click lands past the
                            // text, so the caret goes to its end and "x" gives "q1x". Abbrechen
                            // does not reset the field.
                            QTest::mouseClick(d->eNeuerName, Qt::LeftButton);
                            QTest::keyClicks(d->eNeuerName, "x");
                            // The click also moves the focus onto BitBtn2, and the next showing
                            // starts there.
                            QTest::mouseClick(d->BitBtn2, Qt::LeftButton);
                        }),
             abbrechen);
    QCOMPARE(d->eNeuerName->text(), QString("q1x"));

    // Nobody moved the focus: it is still on Abbrechen, and Enter aborts.
    QCOMPARE(zeigeModal(d, [&] { QTest::keyClick(d->focusWidget(), Qt::Key_Return); }), abbrechen);

    // The caller fills the field and puts the focus on OK: Enter accepts the text unchanged.
    d->eNeuerName->setText("q2");
    // Setting the focus while the dialog is hidden fixes where the next showing starts.
    d->BitBtn1->setFocus();
    QWidget* fokus = nullptr;
    QCOMPARE(zeigeModal(d,
                        [&] {
                            fokus = d->focusWidget();
                            QTest::keyClick(fokus, Qt::Key_Return);
                        }),
             int(QDialog::Accepted));
    QCOMPARE(fokus, d->BitBtn1);
    QCOMPARE(d->eNeuerName->text(), QString("q2"));
}

// For a recognising automaton the window greys out the output; the user cannot reach or change it,
// and the dialog hands back the text it was given.
void TestDialoge::gesperrteAusgabeBleibtUnveraendert() {
    // With eAusgabe disabled, Tab goes from BitBtn1 to BitBtn2, to eEingabe, and then back to
    // BitBtn1, skipping the output. Keys and the click aimed at eAusgabe change nothing, so End
    // and "b" still reach eEingabe and make "ab".
    TZustandVerbindenForm* d = ZustandVerbindenForm;
    d->eEingabe->setText("a");
    d->eAusgabe->setText("x");
    d->eAusgabe->setEnabled(false);
    d->Label2->setEnabled(false);
    d->BitBtn1->setFocus();
    QStringList fokusFolge;
    QCOMPARE(zeigeModal(d,
                        [&] {
                            const auto tab = [&] {
                                QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
                                fokusFolge << d->focusWidget()->objectName();
                            };
                            tab();
                            tab();
                            // The greyed field takes neither keys nor the focus.
                            QTest::keyClicks(d->eAusgabe, "zz");
                            QTest::mouseClick(d->eAusgabe, Qt::LeftButton);
                            QTest::keyClick(d->focusWidget(), Qt::Key_End);
                            QTest::keyClicks(d->focusWidget(), "b");
                            tab();
                            QTest::keyClick(d->focusWidget(), Qt::Key_Return);
                        }),
             int(QDialog::Accepted));
    QCOMPARE(fokusFolge, (QStringList{"BitBtn2", "eEingabe", "BitBtn1"}));
    QCOMPARE(d->eAusgabe->text(), QString("x"));
    QCOMPARE(d->eEingabe->text(), QString("ab"));
}

// Several lines can be selected at once; refilling the list drops the selection.
void TestDialoge::verbindungsAuswahl() {
    QListWidget* liste = VerbindungenAuswaehlenForm->lbAuswahl;
    liste->addItems({"a (x)", "b", "c (yy)"});
    QList<int> gewaehlt;
    // visualItemRect is in viewport coordinates, matching the clicks on viewport(). If rows of 13
    // pixels start at y 0, row 2 covers 26..38 and its centre lies at y 32.
    const auto zeile = [&](int i) { return liste->visualItemRect(liste->item(i)).center(); };
    QCOMPARE(zeigeModal(VerbindungenAuswaehlenForm,
                        [&] {
                            for (int i = 0; i < 3; ++i)
                                QCOMPARE(liste->visualItemRect(liste->item(i)).height(), 13);
                            QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, zeile(0));
                            // The Control click adds row 2 to the selection instead of replacing
                            // row 0.
                            QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::ControlModifier,
                                              zeile(2));
                            QTest::mouseClick(VerbindungenAuswaehlenForm->BitBtn1, Qt::LeftButton);
                        }),
             int(QDialog::Accepted));
    // The selection is read after exec(), so accepting the dialog keeps it.
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->isSelected())
            gewaehlt << i;
    QCOMPARE(gewaehlt, (QList<int>{0, 2}));

    // New items start unselected, so refilling drops the earlier choice.
    liste->clear();
    liste->addItems({"a (x)", "b", "c (yy)"});
    QVERIFY(liste->selectedItems().isEmpty());
}

// ------------------------------------------------------------------------------------------------

void TestDialoge::radioGruppeItemIndex_data() {
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QList<int>>("gesetzt");
    QTest::addColumn<int>("erwartet");
    // The rows show the setzeItemIndex rules: an index past the last one gives the last (7 with
    // three items gives 2), any negative index clears the choice to -1, and with no items every
    // value gives -1.
    QTest::newRow("nichts gesetzt") << 3 << QList<int>{} << -1;
    QTest::newRow("erster") << 3 << QList<int>{0} << 0;
    QTest::newRow("letzter") << 3 << QList<int>{2} << 2;
    QTest::newRow("umgesetzt") << 3 << QList<int>{2, 1} << 1;
    QTest::newRow("jenseits des letzten") << 3 << QList<int>{7} << 2;
    QTest::newRow("-1 loescht") << 3 << QList<int>{1, -1} << -1;
    QTest::newRow("negativ loescht") << 3 << QList<int>{1, -9} << -1;
    QTest::newRow("nach dem Loeschen") << 3 << QList<int>{1, -1, 0} << 0;
    QTest::newRow("ohne Eintraege") << 0 << QList<int>{0, 5} << -1;
}

void TestDialoge::radioGruppeItemIndex() {
    QFETCH(int, anzahl);
    QFETCH(QList<int>, gesetzt);
    QFETCH(int, erwartet);
    QStringList eintraege;
    for (int i = 0; i < anzahl; ++i)
        eintraege << QString("Eintrag %1").arg(i);
    // A group without a parent that is never shown; its items and choice work without a showing.
    TRadioGruppe gruppe("Gruppe", eintraege);
    for (int index : gesetzt)
        gruppe.setzeItemIndex(index);
    QCOMPARE(gruppe.gibAnzahl(), anzahl);
    QCOMPARE(gruppe.gibItemIndex(), erwartet);
    for (int i = 0; i < anzahl; ++i)
        QCOMPARE(gruppe.gibKnopf(i)->isChecked(), i == erwartet);
    // gibKnopf gives nullptr outside 0..anzahl-1, on both sides.
    QCOMPARE(gruppe.gibKnopf(-1), nullptr);
    QCOMPARE(gruppe.gibKnopf(anzahl), nullptr);
}

// Clicks and the arrow keys choose an item; at most one is ever chosen, also after the choice
// was cleared.
void TestDialoge::radioGruppeKlick() {
    // Traced choices: click 2 gives 2, click 0 gives 0, and Down from item 0 moves the choice to
    // 1. setzeItemIndex(-1) clears it, and clicks on 1 and 2 give 1 and 2. In the end exactly one
    // button is checked.
    TRadioGruppe* gruppe = OptionForm->rgNeuzeichnenModus;
    QList<int> indizes;
    int gewaehlteKnoepfe = -1;
    // The handling leaves OptionForm open, so zeigeModal ends it with nichtBeendet; the result is
    // ignored.
    zeigeModal(OptionForm, [&] {
        klicke(gruppe->gibKnopf(2));
        indizes << gruppe->gibItemIndex();
        klicke(gruppe->gibKnopf(0));
        indizes << gruppe->gibItemIndex();
        QTest::keyClick(gruppe->gibKnopf(0), Qt::Key_Down);
        indizes << gruppe->gibItemIndex();
        gruppe->setzeItemIndex(-1);
        indizes << gruppe->gibItemIndex();
        klicke(gruppe->gibKnopf(1));
        indizes << gruppe->gibItemIndex();
        klicke(gruppe->gibKnopf(2));
        indizes << gruppe->gibItemIndex();
        gewaehlteKnoepfe = 0;
        for (int i = 0; i < gruppe->gibAnzahl(); ++i)
            gewaehlteKnoepfe += gruppe->gibKnopf(i)->isChecked();
    });
    QCOMPARE(indizes, (QList<int>{2, 0, 1, -1, 1, 2}));
    QCOMPARE(gewaehlteKnoepfe, 1);
}

// Created in the given order; they die with their parent and their pointers then become null;
// creating them again replaces the old ones.
void TestDialoge::globaleDialoge() {
    // alt watches the dialog that init() created. A second erzeugeDialoge replaces it, and the
    // QPointer has to become null, so the old dialog must be deleted.
    QPointer<QDialog> alt = TypAuswahlForm;
    auto eltern = std::make_unique<QWidget>();
    erzeugeDialoge(eltern.get());
    QVERIFY(alt.isNull());

    QStringList reihenfolge;
    // children() keeps the order of insertion, so this list shows the order in which the dialogs
    // were created.
    for (QObject* kind : eltern->children())
        if (qobject_cast<QDialog*>(kind))
            reihenfolge << kind->objectName();
    QCOMPARE(reihenfolge,
             (QStringList{"AboutBox", "OptionForm", "TypAuswahlForm", "ZustandVerbindenForm",
                          "VerbindungenAuswaehlenForm", "NamenEingebenForm", "ExportArtAuswaehlenForm"}));
    for (const QString& name : reihenfolge)
        QCOMPARE(dialogNamens(name), eltern->findChild<QDialog*>(name));

    // Deleting the parent deletes the dialogs, and every global pointer must then read as nullptr.
    eltern.reset();
    for (const QString& name : reihenfolge)
        QCOMPARE(dialogNamens(name), nullptr);
    // cleanup() calls gibDialogeFrei again after this, so it must cope with pointers that are
    // already null.
    gibDialogeFrei(); // nothing left to delete
}

// ------------------------------------------------------------------------------------------------

void TestDialoge::meldungen_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("antwort"); // a button's text, "Escape" or "Schliessfeld"
    QTest::addColumn<QString>("titel");
    QTest::addColumn<int>("symbol");
    QTest::addColumn<QStringList>("knoepfe");
    QTest::addColumn<TMeldungen::Antwort>("erwartet");
    using A = TMeldungen::Antwort;
    // Boxes with one button always answer Ja. Escape and the close box give Nein when there are
    // two buttons and Abbrechen when there are three.
    const QStringList ok{"OK"}, jaNein{"Ja", "Nein"}, jaNeinAbbrechen{"Ja", "Nein", "Abbrechen"};
    QTest::newRow("Warnung") << "warnung"
                             << "OK"
                             << "Warnung" << int(QMessageBox::Warning) << ok << A::Ja;
    QTest::newRow("Hinweis") << "hinweis"
                             << "OK"
                             << "Information" << int(QMessageBox::Information) << ok << A::Ja;
    QTest::newRow("Fehler") << "fehler"
                            << "OK"
                            << "Fehler" << int(QMessageBox::Critical) << ok << A::Ja;
    QTest::newRow("Fehler Escape") << "fehler"
                                   << "Escape"
                                   << "Fehler" << int(QMessageBox::Critical) << ok << A::Ja;
    QTest::newRow("JaNein Ja") << "frageJaNein"
                               << "Ja"
                               << "Warnung" << int(QMessageBox::Warning) << jaNein << A::Ja;
    QTest::newRow("JaNein Nein") << "frageJaNein"
                                 << "Nein"
                                 << "Warnung" << int(QMessageBox::Warning) << jaNein << A::Nein;
    QTest::newRow("JaNein Escape") << "frageJaNein"
                                   << "Escape"
                                   << "Warnung" << int(QMessageBox::Warning) << jaNein << A::Nein;
    QTest::newRow("JaNein Schliessfeld") << "frageJaNein"
                                         << "Schliessfeld"
                                         << "Warnung" << int(QMessageBox::Warning) << jaNein << A::Nein;
    QTest::newRow("JaNeinAbbrechen Ja") << "frageJaNeinAbbrechen"
                                        << "Ja"
                                        << "Warnung" << int(QMessageBox::Warning) << jaNeinAbbrechen << A::Ja;
    QTest::newRow("JaNeinAbbrechen Nein")
        << "frageJaNeinAbbrechen"
        << "Nein"
        << "Warnung" << int(QMessageBox::Warning) << jaNeinAbbrechen << A::Nein;
    QTest::newRow("JaNeinAbbrechen Abbrechen")
        << "frageJaNeinAbbrechen"
        << "Abbrechen"
        << "Warnung" << int(QMessageBox::Warning) << jaNeinAbbrechen << A::Abbrechen;
    QTest::newRow("JaNeinAbbrechen Escape")
        << "frageJaNeinAbbrechen"
        << "Escape"
        << "Warnung" << int(QMessageBox::Warning) << jaNeinAbbrechen << A::Abbrechen;
    QTest::newRow("JaNeinAbbrechen Schliessfeld")
        << "frageJaNeinAbbrechen"
        << "Schliessfeld"
        << "Warnung" << int(QMessageBox::Warning) << jaNeinAbbrechen << A::Abbrechen;
}

// Title, icon, German buttons, the Windows-1252 text shown as plain text, and the answers.
void TestDialoge::meldungen() {
    QFETCH(QString, art);
    QFETCH(QString, antwort);
    QFETCH(QString, titel);
    QFETCH(int, symbol);
    QFETCH(QStringList, knoepfe);
    QFETCH(TMeldungen::Antwort, erwartet);

    // The window is never shown; the box's parentWidget must still be it.
    QWidget fenster;
    TMeldungenQt meldungen(&fenster);
    // The text holds non-ASCII single bytes, markup-like tags, an ampersand and a carriage
    // return-line feed. It must come out as the UTF-8 text compared below, with the tags kept as
    // literal text and the line break reduced to a single line feed.
    const std::string text = "Zust\xE4nde <b>q0</b> & \x80\r\nzweite Zeile";
    QString gesehenerTitel, gesehenerText, name;
    int gesehenesSymbol = -1;
    Qt::TextFormat format = Qt::AutoText;
    QStringList gesehenKnoepfe;
    QWidget* elternfenster = nullptr;
    // Set up before the call under test, so the handler runs inside the box's own modal loop.
    beantworteMeldung([&](QMessageBox* box) {
        QVERIFY(box);
        name = box->objectName();
        gesehenerTitel = box->windowTitle();
        gesehenerText = box->text();
        format = box->textFormat();
        gesehenesSymbol = int(box->icon());
        elternfenster = box->parentWidget();
        for (QAbstractButton* k : box->buttons())
            gesehenKnoepfe << k->text();
        if (antwort == "Escape") {
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (antwort == "Schliessfeld") {
            schliessfeld(box);
        } else {
            // Answers by clicking the button whose text matches the row's answer.
            for (QAbstractButton* k : box->buttons())
                if (k->text() == antwort)
                    QTest::mouseClick(k, Qt::LeftButton);
        }
        // QVERIFY here only leaves the lambda. beantworteMeldung then closes a box that is still
        // open.
        QVERIFY2(!box->isVisible(), "the box stayed open");
    });

    // Starts as Ja because warnung, hinweis and fehler return nothing, and their rows expect Ja.
    TMeldungen::Antwort ergebnis = TMeldungen::Antwort::Ja;
    if (art == "warnung")
        meldungen.warnung(text);
    else if (art == "hinweis")
        meldungen.hinweis(text);
    else if (art == "fehler")
        meldungen.fehler(text);
    else if (art == "frageJaNein")
        ergebnis = meldungen.frageJaNein(text);
    else
        ergebnis = meldungen.frageJaNeinAbbrechen(text);

    QCOMPARE(name, QString("meldung"));
    QCOMPARE(gesehenerTitel, titel);
    QCOMPARE(gesehenesSymbol, symbol);
    QCOMPARE(gesehenerText, QString::fromUtf8("Zustände <b>q0</b> & €\nzweite Zeile"));
    QCOMPARE(format, Qt::PlainText);
    // Both lists are sorted, because the order of buttons in a box depends on the platform's
    // button layout.
    gesehenKnoepfe.sort();
    knoepfe.sort();
    QCOMPARE(gesehenKnoepfe, knoepfe);
    QCOMPARE(elternfenster, &fenster);
    QCOMPARE(ergebnis, erwartet);
}

// The window the boxes belong to may be gone before them: they are then shown without it.
void TestDialoge::meldungOhneElternfenster() {
    // The window is destroyed right after TMeldungenQt receives it, and before any box is shown.
    auto fenster = std::make_unique<QWidget>();
    TMeldungenQt meldungen(fenster.get());
    fenster.reset();
    bool gezeigt = false;
    QWidget* elternfenster = nullptr;
    QString titel;
    beantworteMeldung([&](QMessageBox* box) {
        QVERIFY(box);
        gezeigt = true;
        elternfenster = box->parentWidget();
        titel = box->windowTitle();
        // Return triggers the box's default button, which closes it.
        QTest::keyClick(box, Qt::Key_Return);
    });
    meldungen.warnung("weg");
    QVERIFY(gezeigt);
    QCOMPARE(titel, QString("Warnung"));
    QCOMPARE(elternfenster, nullptr);
}

// ------------------------------------------------------------------------------------------------

void TestDialoge::bilder_data() {
    QTest::addColumn<QIcon>("symbol");
    QTest::newRow("Neu") << symbolNeu();
    QTest::newRow("Oeffnen") << symbolOeffnen();
    QTest::newRow("Speichern") << symbolSpeichern();
    QTest::newRow("Ueberlappend") << symbolUeberlappend();
    QTest::newRow("Horizontal") << symbolHorizontal();
    QTest::newRow("Vertikal") << symbolVertikal();
    QTest::newRow("Programm") << programmSymbol();
    QTest::newRow("Ok") << symbolOk();
    QTest::newRow("Abbrechen") << symbolAbbrechen();
}

// Each picture exists at 16 and 32 pixels, drawn for that size, and shows something: a good part
// of it is covered, and it is not one flat colour.
void TestDialoge::bilder() {
    QFETCH(QIcon, symbol);
    QVERIFY(!symbol.isNull());
    for (int groesse : {16, 32}) {
        // The size must be one the icon really holds, not one it was scaled to.
        QVERIFY(symbol.availableSizes().contains(QSize(groesse, groesse)));
        const QImage bild = bildVon(symbol, groesse);
        QCOMPARE(bild.size(), QSize(groesse, groesse));
        int gedeckt = 0;
        QSet<QRgb> farben;
        for (int y = 0; y < groesse; ++y)
            for (int x = 0; x < groesse; ++x) {
                const QRgb p = bild.pixel(x, y);
                if (qAlpha(p) > 128) {
                    ++gedeckt;
                    farben.insert(p);
                }
            }
        // At least a tenth of the pixels must be more than half opaque: 25 of 256 at 16 pixels,
        // and 102 of 1024 at 32 pixels. Only these covered pixels count towards the colours.
        QVERIFY2(gedeckt >= groesse * groesse / 10,
                 qPrintable(QString("%1 px: too little drawn").arg(groesse)));
        QVERIFY2(farben.size() >= 2, qPrintable(QString("%1 px: one flat colour").arg(groesse)));
    }
}

// The window icon is the icon installed for the desktop, at every size that is installed.
void TestDialoge::programmSymbolIstDasInstallierte() {
    for (int groesse : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // One installed PNG per size, read from the source tree; a file that is missing gives a
        // null image.
        const QImage installiert(QStringLiteral(ZANTO_SOURCE_DIR "/data/icons/hicolor/%1x%1/org.example.zanto.png")
                                     .arg(groesse));
        QVERIFY2(!installiert.isNull(), qPrintable(QString("%1 px: no installed icon").arg(groesse)));
        // A pixmap keeps its alpha premultiplied: compare both after the same conversion.
        QCOMPARE(bildVon(programmSymbol(), groesse),
                 installiert.convertToFormat(QImage::Format_ARGB32_Premultiplied).convertToFormat(QImage::Format_ARGB32));
    }
}

void TestDialoge::bilderSindVerschieden() {
    const QList<QIcon> symbole{symbolNeu(),          symbolOeffnen(),    symbolSpeichern(),
                               symbolUeberlappend(), symbolHorizontal(), symbolVertikal(),
                               programmSymbol(),     symbolOk(),         symbolAbbrechen()};
    // Nine icons give 36 pairs per size, so 72 comparisons in all. The indices in the message
    // follow the order of symbole.
    for (int groesse : {16, 32})
        for (int i = 0; i < symbole.size(); ++i)
            for (int j = i + 1; j < symbole.size(); ++j)
                QVERIFY2(bildVon(symbole[i], groesse) != bildVon(symbole[j], groesse),
                         qPrintable(
                             QString("pictures %1 and %2 are the same at %3 px").arg(i).arg(j).arg(groesse)));
}

// Creates the application object and runs every private slot of TestDialoge. The moc include below
// is needed because this .cpp declares a Q_OBJECT class.
QTEST_MAIN(TestDialoge)
#include "test_dialoge.moc"
