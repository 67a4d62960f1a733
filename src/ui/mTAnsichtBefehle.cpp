/*
 * Adds the view commands to the main window's mgAutomaten menu after a separator: zoom in, zoom
 * out, 100 %, show all and arrange. It also adds a Ctrl+Enter shortcut on the name field that adds
 * a state. Each command looks up the active child window when it fires, does nothing when there is
 * none, and runs through fuehreSicherAus with the main window's messages.
 */
#include "ui/mTAnsichtBefehle.h"

#include "diagram/mTZantoEngine.h"
#include "ui/mTBildWidget.h"
#include "ui/mTChildForm.h"
#include "ui/mTMainForm.h"

#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>

#include <functional>

TAnsichtBefehle::TAnsichtBefehle(TMainForm* hauptfenster) : QObject(hauptfenster), hauptfenster(hauptfenster) {
    // Each action is parented to the main window and added to its menu. The active child is looked
    // up when the action is triggered, not when it is built, so the command follows whichever
    // window is active at that moment.
    auto aktion = [this](const char* name, const char* beschriftung, QList<QKeySequence> kurzwahlen,
                         std::function<void(TBildWidget&)> befehl) {
        auto* a = new QAction(QString::fromUtf8(beschriftung), this->hauptfenster);
        a->setObjectName(QString::fromUtf8(name));
        a->setShortcuts(kurzwahlen);
        this->hauptfenster->mgAutomaten->addAction(a);
        connect(a, &QAction::triggered, this, [this, befehl] {
            TChildForm* k = this->hauptfenster->gibAktivesFenster();
            if (k == nullptr) return;
            // Capturing by reference is enough because the inner lambda runs within this call. The
            // command receives the child's imAusgabe widget.
            fuehreSicherAus(this->hauptfenster->gibMeldungen(), [&] { befehl(*k->imAusgabe); });
        });
        return a;
    };
    hauptfenster->mgAutomaten->addSeparator();
    mbAnsichtVergroessern = aktion("mbAnsichtVergroessern", "Ver&größern",
                                   {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                                   [](TBildWidget& ansicht) { ansicht.vergroessere(); });
    mbAnsichtVerkleinern = aktion("mbAnsichtVerkleinern", "Ver&kleinern", {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
                                  [](TBildWidget& ansicht) { ansicht.verkleinere(); });
    mbAnsichtOriginalgroesse = aktion("mbAnsichtOriginalgroesse", "&Originalgröße (100 %)",
                                      {QKeySequence(Qt::CTRL | Qt::Key_0)},
                                      [](TBildWidget& ansicht) { ansicht.zeigeOriginalgroesse(); });
    mbAnsichtAllesAnzeigen = aktion("mbAnsichtAllesAnzeigen", "&Alles anzeigen", {},
                                    [](TBildWidget& ansicht) { ansicht.zeigeAlles(); });
    // Arranging works on the child window, not on its picture widget, so the widget argument goes
    // unused and the active window is fetched again.
    mbAutomatenAnordnen = aktion("mbAutomatenAnordnen", "A&nordnen", {}, [this](TBildWidget&) {
        if (TChildForm* k = this->hauptfenster->gibAktivesFenster()) k->ordneAn();
    });

    // Ctrl+Enter in "Name:" makes the state at once, at the next free place of a grid.
    for (const QKeySequence& taste : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto* kurzwahl = new QShortcut(taste, hauptfenster->eName);
        // With WidgetShortcut the keys act only while eName has focus, so Ctrl+Enter elsewhere is
        // left to other handlers.
        kurzwahl->setContext(Qt::WidgetShortcut);
        connect(kurzwahl, &QShortcut::activated, this, [this] {
            TChildForm* k = this->hauptfenster->gibAktivesFenster();
            // The shortcut does nothing unless the active child's engine reports wirdBearbeitet.
            if (k == nullptr || !k->gibEngine().wirdBearbeitet()) return;
            fuehreSicherAus(this->hauptfenster->gibMeldungen(), [k] { k->neuerZustandBei(nullptr); });
        });
    }
}
