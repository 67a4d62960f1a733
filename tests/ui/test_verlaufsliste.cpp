// The list boxes of a run's inputs and outputs against the QListWidget they stand in for: the
// same lines give the same pixels, the same rectangles and hits, the same scroll bars, and the
// keyboard and the mouse move the current line the same way. (That a line added to a long list
// costs no more than one added to a short one is shown by bench/bench_fenster.)
#include "ui/mTVerlaufsListe.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QtTest>

#include <functional>
#include <vector>

namespace {

// The size the main window gives its two list boxes.
constexpr int breite = 86;
constexpr int hoehe = 129;

// One way of filling a list. The name becomes the data row's tag, and the same fuelle runs on both
// lists of a TPaar, so both start with identical lines.
struct TFall {
    const char* name;
    std::function<void(QListWidget*)> fuelle;
};

// Appends anzahl lines, each named vorne followed by its index; zeilen(l, 3) gives e0, e1, e2, and
// anzahl 0 adds nothing.
void zeilen(QListWidget* liste, int anzahl, const QString& vorne = QStringLiteral("e")) {
    for (int i = 0; i < anzahl; ++i)
        liste->addItem(vorne + QString::number(i));
}

// Built once, on the first call, as a function-local static. The data functions use a case's index
// in this vector as the row value, so the order here is fixed by other code: gleicheKlicks_data
// and scrollToItemWieQListWidget name cases by their index.
const std::vector<TFall>& faelle() {
    static const std::vector<TFall> alle{
        {"leer", [](QListWidget*) {}},
        {"dreiZeilen", [](QListWidget* l) { l->addItems({"a", "b", "c"}); }},
        {"leereUndBlank", [](QListWidget* l) { l->addItems({"a", " ", "", "x"}); }},
        {"vieleZeilen", [](QListWidget* l) { zeilen(l, 40); }},
        {"letzteLang", [](QListWidget* l) {
             zeilen(l, 3);
             l->addItem(QStringLiteral("eine sehr lange Ausgabe, breiter als die Liste"));
         }},
        {"ersteLang", [](QListWidget* l) {
             l->addItem(QStringLiteral("eine sehr lange Ausgabe, breiter als die Liste"));
             zeilen(l, 3);
         }},
        {"langUndViele", [](QListWidget* l) {
             zeilen(l, 30);
             l->addItem(QStringLiteral("eine sehr lange Ausgabe, breiter als die Liste"));
         }},
        {"gefaerbt", [](QListWidget* l) {
             zeilen(l, 5);
             // Rows 2 and 3 exist because the five lines were added just before.
             l->item(2)->setForeground(QColor(192, 0, 0));
             l->item(3)->setToolTip(QStringLiteral("ohne Übergang"));
         }},
        {"gewaehlt", [](QListWidget* l) {
             zeilen(l, 12);
             l->setCurrentRow(4);
         }},
        {"ganzUnten", [](QListWidget* l) {
             zeilen(l, 50);
             l->scrollToBottom();
         }},
        {"mitteZentriert", [](QListWidget* l) {
             zeilen(l, 50);
             l->scrollTo(l->model()->index(20, 0), QAbstractItemView::PositionAtCenter);
         }},
        {"obenAusgerichtet", [](QListWidget* l) {
             zeilen(l, 50);
             l->scrollTo(l->model()->index(30, 0), QAbstractItemView::PositionAtTop);
         }},
        {"untenSichtbar", [](QListWidget* l) {
             zeilen(l, 50);
             l->scrollTo(l->model()->index(25, 0));
         }},
        {"gescrolltUndAngehaengt", [](QListWidget* l) {
             zeilen(l, 30);
             // The scroll position is set before five more lines are appended, so both lists must
             // keep or move it the same way while growing.
             l->verticalScrollBar()->setValue(7);
             zeilen(l, 5, QStringLiteral("neu"));
         }},
        {"waagerechtGescrollt", [](QListWidget* l) {
             zeilen(l, 30);
             l->addItem(QStringLiteral("eine sehr lange Ausgabe, breiter als die Liste"));
             // The horizontal maximum is above zero only because the long line is wider than the
             // list.
             l->horizontalScrollBar()->setValue(l->horizontalScrollBar()->maximum());
         }},
        {"geleertUndNeu", [](QListWidget* l) {
             zeilen(l, 30);
             l->clear();
             l->addItems({"x", "y"});
         }},
        {"zeileEntfernt", [](QListWidget* l) {
             zeilen(l, 20);
             // Row 19 goes before row 3, because removing row 3 first would shift the last line to
             // row 18. takeItem hands the item to the caller, hence the delete.
             delete l->takeItem(19);
             delete l->takeItem(3);
         }},
        {"pixelweise", [](QListWidget* l) {
             // Set before filling, so the value 23 counts pixels rather than whole lines.
             l->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
             zeilen(l, 40);
             l->verticalScrollBar()->setValue(23);
         }},
    };
    return alle;
}

// The two lists of a case side by side in one window, filled the same way and drawn.
struct TPaar {
    // The window is shown before the lists are filled. The cases' scroll calls therefore act on
    // lists that already have their on-screen size. processEvents lets pending layout and paint
    // events run before anything is compared.
    explicit TPaar(const TFall& fall) {
        // The field takes the focus first, so that neither list starts with it.
        auto* feld = new QLineEdit(&fenster);
        // The field lies 10 pixels below the lists and inside the window, whose height is hoehe +
        // 40.
        feld->setGeometry(0, hoehe + 10, breite, 20);
        vorbild = neueListe(new QListWidget(&fenster), 0);
        // The second list starts 10 pixels right of the first; the window width 2 * breite + 10
        // holds both side by side.
        liste = neueListe(new TVerlaufsListe(&fenster), breite + 10);
        fenster.resize(2 * breite + 10, hoehe + 40);
        fenster.show();
        feld->setFocus();
        fall.fuelle(vorbild);
        fall.fuelle(liste);
        QApplication::processEvents();
    }
    // Both lists get the same settings, so any difference in pixels or rows comes from the list
    // class alone.
    static QListWidget* neueListe(QListWidget* l, int x) {
        l->setUniformItemSizes(true);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setGeometry(x, 0, breite, hoehe);
        return l;
    }
    // The field and both lists are children of fenster and are deleted with it. vorbild and liste
    // only point at them.
    QWidget fenster;
    QListWidget* vorbild;
    QListWidget* liste;
};

// One string holds the range, page step, single step, value and visibility, so a failing QCOMPARE
// prints every property of both scroll bars.
QString beschreibe(const QScrollBar* balken) {
    return QStringLiteral("%1..%2 Seite %3 Schritt %4 Wert %5 %6")
        .arg(balken->minimum())
        .arg(balken->maximum())
        .arg(balken->pageStep())
        .arg(balken->singleStep())
        .arg(balken->value())
        .arg(balken->isVisible() ? "sichtbar" : "verborgen");
}

} // namespace

class TVerlaufsListeTest : public QObject {
    Q_OBJECT
private slots:
    void gleichesBild_data();
    void gleichesBild();
    void gleicheGeometrie_data();
    void gleicheGeometrie();
    void gleicheTasten_data();
    void gleicheTasten();
    void gleicheKlicks_data();
    void gleicheKlicks();
    void scrollToItemWieQListWidget();
};

void TVerlaufsListeTest::gleichesBild_data() {
    QTest::addColumn<int>("fall");
    // The row value is the case's index into faelle().
    for (std::size_t i = 0; i < faelle().size(); ++i)
        QTest::newRow(faelle()[i].name) << int(i);
}

void TVerlaufsListeTest::gleichesBild() {
    QFETCH(int, fall);
    TPaar paar(faelle()[std::size_t(fall)]);
    // Compared first while neither list has the focus, since the field took it.
    QCOMPARE(paar.liste->grab().toImage(), paar.vorbild->grab().toImage());
    // The current line with the focus frame, each list in turn holding the focus.
    paar.fenster.activateWindow();
    paar.liste->setFocus();
    QApplication::processEvents();
    // Taken while liste holds the focus, before the focus moves to vorbild, so each picture shows
    // its own list focused.
    const QImage mitFokus = paar.liste->grab().toImage();
    paar.vorbild->setFocus();
    QApplication::processEvents();
    QCOMPARE(mitFokus, paar.vorbild->grab().toImage());
}

void TVerlaufsListeTest::gleicheGeometrie_data() {
    gleichesBild_data();
}

void TVerlaufsListeTest::gleicheGeometrie() {
    QFETCH(int, fall);
    TPaar paar(faelle()[std::size_t(fall)]);
    const QListWidget& a = *paar.vorbild;
    const QListWidget& b = *paar.liste;
    QCOMPARE(beschreibe(b.verticalScrollBar()), beschreibe(a.verticalScrollBar()));
    QCOMPARE(beschreibe(b.horizontalScrollBar()), beschreibe(a.horizontalScrollBar()));
    QCOMPARE(b.count(), a.count());
    for (int i = 0; i < a.count(); ++i)
        QCOMPARE(b.visualItemRect(b.item(i)), a.visualItemRect(a.item(i)));
    // Hits all over the viewport and a little beyond it.
    for (int y = -3; y < a.viewport()->height() + 3; y += 2)
        for (int x = -3; x < a.viewport()->width() + 3; x += 5) {
            // A point outside every line yields an invalid index with row -1, so misses must match
            // as well as hits.
            const QModelIndex erwartet = a.indexAt(QPoint(x, y));
            QCOMPARE(b.indexAt(QPoint(x, y)).row(), erwartet.row());
        }
}

void TVerlaufsListeTest::gleicheTasten_data() {
    QTest::addColumn<int>("fall");
    for (std::size_t i = 0; i < faelle().size(); ++i)
        if (std::string(faelle()[i].name) != "leer")
            QTest::newRow(faelle()[i].name) << int(i);
}

void TVerlaufsListeTest::gleicheTasten() {
    QFETCH(int, fall);
    TPaar paar(faelle()[std::size_t(fall)]);
    // The keys are replayed in this order on both lists, and the lists are compared after each
    // one. The first key where they part is therefore named in the message.
    const std::vector<Qt::Key> tasten{Qt::Key_Down,     Qt::Key_Down,   Qt::Key_PageDown, Qt::Key_PageDown,
                                      Qt::Key_End,      Qt::Key_PageUp, Qt::Key_Up,       Qt::Key_PageUp,
                                      Qt::Key_PageUp,   Qt::Key_Home,   Qt::Key_Right,    Qt::Key_PageDown,
                                      Qt::Key_Left,     Qt::Key_End,    Qt::Key_Down};
    paar.fenster.activateWindow();
    for (std::size_t i = 0; i < tasten.size(); ++i) {
        // Each list is pictured while it holds the focus.
        QImage bild[2];
        // n numbers the pictures by the order of the list below: 0 for vorbild, 1 for liste.
        int n = 0;
        for (QListWidget* l : {paar.vorbild, paar.liste}) {
            l->setFocus();
            QApplication::processEvents();
            QTest::keyClick(l, tasten[i]);
            QApplication::processEvents();
            bild[n++] = l->grab().toImage();
        }
        const QString schritt = QStringLiteral("after key %1").arg(i);
        QVERIFY2(paar.liste->currentRow() == paar.vorbild->currentRow(), qPrintable(schritt));
        QVERIFY2(beschreibe(paar.liste->verticalScrollBar()) == beschreibe(paar.vorbild->verticalScrollBar()),
                 qPrintable(schritt + ": " + beschreibe(paar.liste->verticalScrollBar()) + " / " +
                            beschreibe(paar.vorbild->verticalScrollBar())));
        QVERIFY2(bild[1] == bild[0], qPrintable(schritt));
    }
}

void TVerlaufsListeTest::gleicheKlicks_data() {
    QTest::addColumn<int>("fall");
    // The values are indices into faelle(): 1 is dreiZeilen, 3 vieleZeilen and 4 letzteLang. They
    // must follow any reordering there.
    QTest::newRow("dreiZeilen") << 1;
    QTest::newRow("vieleZeilen") << 3;
    QTest::newRow("letzteLang") << 4;
}

void TVerlaufsListeTest::gleicheKlicks() {
    QFETCH(int, fall);
    TPaar paar(faelle()[std::size_t(fall)]);
    paar.fenster.activateWindow();
    // Points on lines, between the lines' ends and the scroll bar, and below the last line.
    for (const QPoint punkt : {QPoint(10, 5), QPoint(60, 60), QPoint(5, 120), QPoint(70, 60), QPoint(40, 40)}) {
        QImage bild[2];
        int n = 0;
        for (QListWidget* l : {paar.vorbild, paar.liste}) {
            // The click goes to the viewport, so punkt is in viewport coordinates, as indexAt
            // uses.
            QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, punkt);
            QApplication::processEvents();
            bild[n++] = l->grab().toImage();
        }
        QCOMPARE(paar.liste->currentRow(), paar.vorbild->currentRow());
        QCOMPARE(paar.liste->selectedItems().size(), paar.vorbild->selectedItems().size());
        // Under single selection at most one item is selected, so the first one is the only one to
        // compare.
        if (!paar.vorbild->selectedItems().isEmpty())
            QCOMPARE(paar.liste->selectedItems().front()->text(), paar.vorbild->selectedItems().front()->text());
        QCOMPARE(bild[1], bild[0]);
    }
}

// QListWidget::scrollToItem passes this class by; called on it, it scrolls as on a QListWidget.
void TVerlaufsListeTest::scrollToItemWieQListWidget() {
    TPaar paar(faelle()[3]); // vieleZeilen
    // The cast holds because TPaar created liste as a TVerlaufsListe.
    auto* verlauf = static_cast<TVerlaufsListe*>(paar.liste);
    // Each hint starts from the scroll position the previous one left, so this order is part of
    // what is checked.
    for (const auto& [zeile, hinweis] : {std::pair{20, QAbstractItemView::PositionAtCenter},
                                         std::pair{35, QAbstractItemView::PositionAtTop},
                                         std::pair{3, QAbstractItemView::EnsureVisible},
                                         std::pair{30, QAbstractItemView::PositionAtBottom}}) {
        paar.vorbild->scrollToItem(paar.vorbild->item(zeile), hinweis);
        verlauf->scrollToItem(verlauf->item(zeile), hinweis);
        QApplication::processEvents();
        // The scroll bar is compared before the picture, so a failure names the differing value
        // first.
        QCOMPARE(beschreibe(verlauf->verticalScrollBar()), beschreibe(paar.vorbild->verticalScrollBar()));
        QCOMPARE(verlauf->grab().toImage(), paar.vorbild->grab().toImage());
    }
}

QTEST_MAIN(TVerlaufsListeTest)
#include "test_verlaufsliste.moc"
