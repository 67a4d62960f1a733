#pragma once

#include <QListWidget>
#include <QPersistentModelIndex>

// A list box that grows line by line at its end, as the inputs and outputs of a run do. A
// QListView lays out every line again whenever one is added, so each step of a long run would
// cost more than the one before; here every line has the height of the last one (as a QListView
// with uniform item sizes makes them), its place follows from its row, and adding a line costs
// the same however many there are.
//
// It draws and behaves as a QListWidget with uniform item sizes in list mode, from top to
// bottom: no wrapping, no grid, no spacing, no hidden rows, no alignment of the items. The
// layout of QListView itself stays empty: QListWidget::scrollToItem, which calls QListView's
// scrollTo past this class, must be called on a TVerlaufsListe (it hides that function).
class TVerlaufsListe : public QListWidget {
public:
    explicit TVerlaufsListe(QWidget* eltern = nullptr);

    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& punkt) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hinweis = EnsureVisible) override;
    void doItemsLayout() override;
    void scrollToItem(const QListWidgetItem* zeile, ScrollHint hinweis = EnsureVisible);

protected:
    int horizontalOffset() const override;
    int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction aktion, Qt::KeyboardModifiers tasten) override;
    void setSelection(const QRect& rechteck, QItemSelectionModel::SelectionFlags befehl) override;
    QRegion visualRegionForSelection(const QItemSelection& auswahl) const override;
    void updateGeometries() override;
    void paintEvent(QPaintEvent* ereignis) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* ereignis) override;
    QSize viewportSizeHint() const override;
    void rowsInserted(const QModelIndex& eltern, int anfang, int ende) override;
    void rowsAboutToBeRemoved(const QModelIndex& eltern, int anfang, int ende) override;
    void dataChanged(const QModelIndex& obenLinks, const QModelIndex& untenRechts,
                     const QList<int>& rollen = QList<int>()) override;
    void reset() override;

private:
    int zeilen() const;
    // The size of every line: the size hint of the last one, taken when the lines change.
    QSize zeilenGroesse() const;
    // The rectangle of a row in the coordinates of the whole content.
    QRect zeilenRechteck(int zeile) const;
    // The row whose line covers the content point, or -1.
    int zeileBei(const QPoint& inhaltsPunkt) const;
    // The rows that fit into the visible area.
    int zeilenJeSeite() const;
    bool istWaehlbar(int zeile) const;

    // Sets the scroll bars when the lines changed since they were last set.
    void bringeAufStand() const;

    mutable QSize groesse;
    // The lines changed and the scroll bars were not set since.
    bool veraltet = true;
    // The line under the pointer, for the style's hover look.
    QPersistentModelIndex unterDemZeiger;
};
