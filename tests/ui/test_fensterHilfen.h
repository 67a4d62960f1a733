#pragma once

// Helpers shared by the window tests: answering modal dialogs in the order they appear, and a
// main window in a program directory of its own.

#include "automaton/mTZustand.h"
#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"
#include "diagram/mTZantoEngine.h"
#include "platform/mTextHilfen.h"
#include "ui/mDialoge.h"
#include "ui/mTBildWidget.h"
#include "ui/mTChildForm.h"
#include "ui/mTMainForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

// Answers the modal dialogs that the code under test opens, one scripted action per dialog, in
// order. A dialog without an action, or one that an action left open, is closed with its cancel
// and noted in `fehler`, so that a test never hangs on a dialog it did not expect.
class TDialogAntworten {
public:
    using Aktion = std::function<void(QWidget*)>;

    TDialogAntworten() {
        uhr.setInterval(0);
        QObject::connect(&uhr, &QTimer::timeout, [this] { schaue(); });
        uhr.start();
    }

    void dann(Aktion aktion) { aktionen.push_back(std::move(aktion)); }
    bool alleBeantwortet() const { return aktionen.empty(); }

    // Texts of the message boxes answered so far (UTF-8 as QString).
    QStringList meldungen;
    QStringList fehler;

private:
    void schaue() {
        QPointer<QWidget> dialog = QApplication::activeModalWidget();
        if (dialog.isNull() || !dialog->isVisible()) return;
        if (aktionen.empty()) {
            fehler << QStringLiteral("unerwarteter Dialog: ") + beschreibe(dialog);
            schliesse(dialog);
            return;
        }
        Aktion aktion = std::move(aktionen.front());
        aktionen.pop_front();
        if (auto* box = qobject_cast<QMessageBox*>(dialog.data())) meldungen << box->text();
        aktion(dialog);
        if (!dialog.isNull() && dialog->isVisible() && QApplication::activeModalWidget() == dialog) {
            fehler << QStringLiteral("Dialog blieb offen: ") + beschreibe(dialog);
            schliesse(dialog);
        }
    }

    static QString beschreibe(QWidget* dialog) {
        QString text = dialog->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) text += QStringLiteral(" / ") + box->text();
        return text;
    }

    static void schliesse(QWidget* dialog) {
        if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
        else dialog->close();
    }

    std::deque<Aktion> aktionen;
    QTimer uhr;
};

// --- actions -------------------------------------------------------------------------------------

// With ZANTO_BILDER set (a folder), the screen as it is now goes there as `name`.png: to look at
// the windows on a real display (QT_QPA_PLATFORM=xcb).
inline void bild(const QString& name) {
    const QString ordner = qEnvironmentVariable("ZANTO_BILDER");
    if (ordner.isEmpty()) return;
    QTest::qWait(300);
    QGuiApplication::primaryScreen()->grabWindow(0).save(ordner + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// A message box: checks title and icon, that its text contains `teil`, and clicks `knopf`.
inline TDialogAntworten::Aktion meldung(const QString& titel, QMessageBox::Icon symbol, const QString& teil,
                                        const QString& knopf) {
    return [=](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY2(box != nullptr, qPrintable(QStringLiteral("statt einer Meldung: ") + w->windowTitle()));
        QCOMPARE(box->objectName(), QStringLiteral("meldung"));
        QCOMPARE(box->windowTitle(), titel);
        QCOMPARE(box->icon(), symbol);
        QVERIFY2(box->text().contains(teil), qPrintable(box->text()));
        const QList<QAbstractButton*> knoepfe = box->buttons();
        for (QAbstractButton* k : knoepfe)
            if (k->text() == knopf) {
                k->click();
                return;
            }
        QFAIL(qPrintable(QStringLiteral("kein Knopf ") + knopf));
    };
}

// The question whether to save before closing, answered with `knopf`.
inline TDialogAntworten::Aktion schliessFrage(const QString& knopf) {
    return meldung(QStringLiteral("Warnung"), QMessageBox::Warning,
                   QStringLiteral("Wollen sie vor dem Schließen speichern?"), knopf);
}

// A file dialog: checks filters and default suffix, picks the filter `gewaehlt` (when not empty)
// as a user does, then chooses `pfad` (empty: cancels).
inline TDialogAntworten::Aktion dateiDialog(const QStringList& filter, const QString& endung, const QString& pfad,
                                            const QString& gewaehlt = QString()) {
    return [=](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        QVERIFY2(d != nullptr, qPrintable(QStringLiteral("statt eines Dateidialogs: ") + w->windowTitle()));
        QCOMPARE(d->nameFilters(), filter);
        QCOMPARE(d->defaultSuffix(), endung);
        QVERIFY(d->testOption(QFileDialog::DontUseNativeDialog));
        if (!gewaehlt.isEmpty()) {
            auto* auswahl = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QVERIFY(auswahl != nullptr);
            const int stelle = auswahl->findText(gewaehlt);
            QVERIFY2(stelle >= 0, qPrintable(gewaehlt));
            // What a choice in the list sends.
            auswahl->setCurrentIndex(stelle);
            emit auswahl->activated(stelle);
            emit auswahl->textActivated(gewaehlt);
        }
        if (pfad.isEmpty()) {
            d->reject();
            return;
        }
        // Typed into the name field as a whole path, as a user may do.
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr);
        name->setText(pfad);
        static_cast<QDialog*>(d)->accept();  // as the dialog's own button does
    };
}

inline TDialogAntworten::Aktion dateiDialog(const QString& filter, const QString& endung, const QString& pfad) {
    return dateiDialog(QStringList{filter}, endung, pfad);
}

// The filters of the dialogs that save and open automata.
inline const QStringList automatenFilter{QStringLiteral("EA-Dateien (*.ea)"), QStringLiteral("JFLAP-Dateien (*.jff)")};
inline const QStringList oeffnenFilter{QStringLiteral("Alle Automaten (*.ea *.jff)"), QStringLiteral("EA-Dateien (*.ea)"),
                                       QStringLiteral("JFLAP-Dateien (*.jff)")};

// A dialog of a given class, handed to `mach` (which must close it).
template <typename TDialog>
TDialogAntworten::Aktion dialog(std::function<void(TDialog*)> mach) {
    return [mach](QWidget* w) {
        auto* d = qobject_cast<TDialog*>(w);
        QVERIFY2(d != nullptr, qPrintable(QStringLiteral("unerwarteter Dialog: ") + w->windowTitle()));
        mach(d);
    };
}

// --- a main window in a directory of its own ---------------------------------------------------------

// Writes config.ini; hints are off unless asked for, so that commands open no information boxes.
inline void schreibeKonfiguration(const QString& verzeichnis, const QByteArray& modus = "1",
                                  bool hinweise = false) {
    QFile datei(verzeichnis + QStringLiteral("/config.ini"));
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write("[main]\r\nNeuzeichnenModus=" + modus + "\r\nHinweisNachrichtenAnzeigen=" +
                (hinweise ? "true" : "false") + "\r\nZeichnePfeileZumFehlerZustand=true\r\n");
}

// Shows the main window with the dialogs and waits until it is the active window.
inline std::unique_ptr<TMainForm> oeffneHauptfenster(const QString& verzeichnis,
                                                    const std::vector<std::string>& argumente = {}) {
    auto fenster = std::make_unique<TMainForm>(qStringZuPfad(verzeichnis + QLatin1Char('/')), argumente);
    erzeugeDialoge(fenster.get());
    fenster->show();
    fenster->activateWindow();
    if (!QTest::qWaitForWindowActive(fenster.get())) return nullptr;
    return fenster;
}

// --- documents ----------------------------------------------------------------------------------------

// What a file keeps of a document, as one text: kind, states, start and error state, connections.
inline QString beschreibeDokument(TZantoEngine& engine) {
    QString text = engine.gibTyp() == TZantoEngine::typDEA ? QStringLiteral("DEA") : QStringLiteral("EDEA");
    Liste<TBildZustand>& zustaende = engine.gibZustaende();
    for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor()) {
        TBildZustand* z = zustaende.gibAktuelles();
        if (z == engine.gibFehlerZustand()) continue;
        text += QStringLiteral(" | %1%2@%3,%4")
                    .arg(ausWindows1252(z->gibZustand()->gibName()))
                    .arg(z->istAkzeptiert() ? QStringLiteral("*") : QString())
                    .arg(z->gibX())
                    .arg(z->gibY());
    }
    if (engine.gibStartZustand() != nullptr)
        text += QStringLiteral(" | start ") + ausWindows1252(engine.gibStartZustand()->gibZustand()->gibName());
    if (engine.hatFehlerZustand()) text += QStringLiteral(" | F");
    Liste<TBildPfad>& verbindungen = engine.gibVerbindungenListe();
    for (verbindungen.zumAnfang(); !verbindungen.istHinterEnde(); verbindungen.vor()) {
        TBildPfad* p = verbindungen.gibAktuelles();
        text += QStringLiteral(" | %1>%2 %3:")
                    .arg(ausWindows1252(p->gibVon()->gibZustand()->gibName()))
                    .arg(ausWindows1252(p->gibNach()->gibZustand()->gibName()))
                    .arg(p->gibVersatz());
        for (const TVerbindungsDaten& d : p->gibVerbindungen())
            text += QStringLiteral(" %1/%2").arg(ausWindows1252(d.eingabe), ausWindows1252(d.ausgabe));
    }
    return text;
}

// A DEA with the start state q0, q1 accepting, a: q0 -> q1 with output x, b: q1 -> q0 with output y.
inline void schreibeBeispiel(const QString& pfad, const QByteArray& typ = "DEA") {
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write("[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=" + typ +
                "\r\nStartzustand=q0\r\n[Zust\xE4nde]\r\n0,q0=60,60\r\n1,q1=200,60\r\n"
                "[0q0\xBAq1]\r\na=x\r\n[0q1\xBAq0]\r\nb=y\r\n");
}

inline QStringList zeilen(const QListWidget* liste) {
    QStringList ergebnis;
    for (int i = 0; i < liste->count(); ++i) ergebnis << liste->item(i)->text();
    return ergebnis;
}
