/*
 * Reimplements QListView's list-mode geometry for a list whose rows all share the height and width
 * of the last row's size hint, which is cached in groesse. Each model change clears that cache and
 * sets veraltet. bringeAufStand then runs doItemsLayout before any query that depends on the
 * current state, and doItemsLayout clears both before the base class sets the scroll bars through
 * updateGeometries. Hit testing, scrolling, keyboard moves, rubber-band selection and painting all
 * work from zeilenRechteck and zeileBei, adding or subtracting the scroll offsets. viewportEvent
 * tracks the row under the mouse so painting can mark it.
 */
#include "ui/mTVerlaufsListe.h"

#include <QEvent>
#include <QHoverEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStylePainter>

#include <algorithm>

// The geometry follows QListView in list mode with uniform item sizes: row r covers the content
// rectangle (0, r * h, w, h), where (w, h) is the size hint of the last row; the content is w
// wide and n * h high; a line is drawn as wide as the content or the viewport, whichever is
// wider. Scrolling per item moves the vertical scroll bar by rows, per pixel by pixels.

TVerlaufsListe::TVerlaufsListe(QWidget* eltern) : QListWidget(eltern) {
    // Uniform sizes match the single row size that every method here assumes.
    setUniformItemSizes(true);
}

// Const queries reach doItemsLayout through const_cast. It clears veraltet, so the layout runs at
// most once per change.
void TVerlaufsListe::bringeAufStand() const {
    // Where QListView would first carry out a layout still waiting, the scroll bars are set.
    if (veraltet)
        const_cast<TVerlaufsListe*>(this)->doItemsLayout();
}

// Counts the rows under the root index, which is the only level shown.
int TVerlaufsListe::zeilen() const {
    return model()->rowCount(rootIndex());
}

// Computed once from the last row's delegate size hint and kept in groesse until a change clears
// it. No rows or no delegate give an invalid size, whose negative height the callers treat as
// empty.
QSize TVerlaufsListe::zeilenGroesse() const {
    if (!groesse.isValid()) {
        const int n = zeilen();
        if (n == 0)
            return QSize();
        const QModelIndex letzte = model()->index(n - 1, modelColumn(), rootIndex());
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        // The option rectangle spans the largest possible viewport, since the hint may depend on
        // it.
        option.rect = QRect(QPoint(), maximumViewportSize());
        const QAbstractItemDelegate* delegat = itemDelegateForIndex(letzte);
        groesse = delegat != nullptr ? delegat->sizeHint(option, letzte) : QSize();
    }
    return groesse;
}

QRect TVerlaufsListe::zeilenRechteck(int zeile) const {
    // For example, with a height of 13, row 4 starts at y 52; the width grows to the viewport's
    // when the content is narrower.
    const QSize g = zeilenGroesse();
    return QRect(0, zeile * g.height(), std::max(g.width(), viewport()->width()), g.height());
}

int TVerlaufsListe::zeileBei(const QPoint& inhaltsPunkt) const {
    const int n = zeilen();
    const int h = zeilenGroesse().height();
    // As QListView finds it: the last row that begins at or above the point, as long as the
    // point is not below the end of the content.
    if (n == 0 || h <= 0 || inhaltsPunkt.x() < 0 || inhaltsPunkt.y() < 0 || inhaltsPunkt.y() > n * h)
        return -1;
    // The point is in content coordinates. For example, with h 13 and 3 rows, y 26 gives row 2, y
    // 39 (the content's end) still gives row 2 through the min, and y 40 gives -1.
    return std::min(inhaltsPunkt.y() / h, n - 1);
}

int TVerlaufsListe::zeilenJeSeite() const {
    const int h = zeilenGroesse().height();
    // Counts the whole rows that fit in the viewport; for example, 100 / 13 gives 7.
    return h > 0 ? viewport()->height() / h : 0;
}

bool TVerlaufsListe::istWaehlbar(int zeile) const {
    // A row out of range gives an invalid index and so counts as not choosable.
    const QModelIndex index = model()->index(zeile, modelColumn(), rootIndex());
    return index.isValid() && (model()->flags(index) & Qt::ItemIsEnabled);
}

int TVerlaufsListe::horizontalOffset() const {
    // In right-to-left layouts the scroll value is negated to give the offset.
    return isRightToLeft() ? -horizontalScrollBar()->value() : horizontalScrollBar()->value();
}

int TVerlaufsListe::verticalOffset() const {
    // Per item, the scroll bar counts rows, so a value of 5 with a height of 13 is a 65-pixel
    // offset.
    if (verticalScrollMode() == ScrollPerItem)
        return verticalScrollBar()->value() * zeilenGroesse().height();
    return verticalScrollBar()->value();
}

QRect TVerlaufsListe::visualRect(const QModelIndex& index) const {
    bringeAufStand();
    // Only indexes in the shown column under the root have a rectangle. The offsets move it from
    // content to viewport coordinates.
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn())
        return QRect();
    return zeilenRechteck(index.row()).translated(-horizontalOffset(), -verticalOffset());
}

QModelIndex TVerlaufsListe::indexAt(const QPoint& punkt) const {
    bringeAufStand();
    // The viewport point is turned into content coordinates before the row is found, and the hit
    // is then checked once more against the row's viewport rectangle.
    const int zeile = zeileBei(punkt + QPoint(horizontalOffset(), verticalOffset()));
    if (zeile < 0)
        return QModelIndex();
    const QModelIndex index = model()->index(zeile, modelColumn(), rootIndex());
    return visualRect(index).contains(punkt) ? index : QModelIndex();
}

void TVerlaufsListe::scrollTo(const QModelIndex& index, ScrollHint hinweis) {
    if (index.parent() != rootIndex() || index.column() != modelColumn())
        return;
    const QRect rechteck = visualRect(index);
    if (!rechteck.isValid())
        return;
    const QRect flaeche = viewport()->rect();
    // A row that is already fully in view is only repainted.
    if (hinweis == EnsureVisible && flaeche.contains(rechteck)) {
        viewport()->update(rechteck);
        return;
    }
    // EnsureVisible aligns a row above the area to the top and a row below it to the bottom.
    const bool darueber = hinweis == EnsureVisible && rechteck.top() < flaeche.top();
    const bool darunter = hinweis == EnsureVisible && rechteck.bottom() > flaeche.bottom();
    // Per item, the scroll value is a row number, not a pixel offset.
    if (verticalScrollMode() == ScrollPerItem) {
        if (darueber)
            hinweis = PositionAtTop;
        else if (darunter)
            hinweis = PositionAtBottom;
        if (hinweis == EnsureVisible)
            return;
        const int zeile = index.row();
        // The rows that fit above and including the row when it stands at the bottom.
        const int h = rechteck.height();
        // Counts how many rows fit when this row ends the page. For example, with an area of 100,
        // h 13 and row 20, oben goes down while (20 - oben + 2) * 13 <= 100 and stops at 14. That
        // makes 7 rows fit, so bottom alignment sets 14 and centring sets 17.
        int oben = zeile;
        while (oben > 0 && (zeile - oben + 2) * h <= flaeche.height())
            --oben;
        const int passend = zeile - oben + 1;
        int wert = verticalScrollBar()->value();
        if (hinweis == PositionAtTop)
            wert = zeile;
        else if (hinweis == PositionAtBottom)
            wert = zeile - passend + 1;
        else if (hinweis == PositionAtCenter)
            wert = zeile - passend / 2;
        verticalScrollBar()->setValue(wert);
        return;
    }
    // Per pixel, the rectangle is already relative to the viewport, so its position is added to
    // the current value; a row whose top is at -20 scrolls up by 20.
    int wert = verticalScrollBar()->value();
    if (hinweis == PositionAtTop || darueber)
        wert += rechteck.top();
    else if (hinweis == PositionAtBottom || darunter)
        wert += std::min(rechteck.top(), rechteck.bottom() - flaeche.height() + 1);
    else if (hinweis == PositionAtCenter)
        wert += rechteck.top() - (flaeche.height() - rechteck.height()) / 2;
    verticalScrollBar()->setValue(wert);
}

// Keyboard modifiers are ignored.
QModelIndex TVerlaufsListe::moveCursor(CursorAction aktion, Qt::KeyboardModifiers) {
    bringeAufStand();
    const int n = zeilen();
    if (n == 0)
        return QModelIndex();
    const auto index = [this](int zeile) { return model()->index(zeile, modelColumn(), rootIndex()); };
    // rueckwaerts and vorwaerts skip rows that are not enabled. vorwaerts gives -1 when no enabled
    // row is left, and rueckwaerts runs down to -1 by itself.
    const auto rueckwaerts = [this](int zeile) {
        while (zeile >= 0 && !istWaehlbar(zeile))
            --zeile;
        return zeile;
    };
    const auto vorwaerts = [this, n](int zeile) {
        while (zeile < n && !istWaehlbar(zeile))
            ++zeile;
        return zeile < n ? zeile : -1;
    };
    const QModelIndex aktuell = currentIndex();
    // Without a current row, the first enabled row becomes current, or none if every row is
    // disabled.
    if (!aktuell.isValid()) {
        const int zeile = vorwaerts(0);
        return zeile < 0 ? QModelIndex() : index(zeile);
    }
    const int zeile = aktuell.row();
    const int h = zeilenGroesse().height();
    switch (aktion) {
    case MoveUp:
    case MovePrevious: {
        // If no enabled row lies above, the current row stays.
        const int ziel = rueckwaerts(zeile - 1);
        return ziel < 0 ? aktuell : index(ziel);
    }
    case MoveDown:
    case MoveNext: {
        const int ziel = vorwaerts(zeile + 1);
        return ziel < 0 ? aktuell : index(ziel);
    }
    case MovePageUp: {
        // A row as tall as the viewport or taller moves by a single row instead of a page.
        if (h >= viewport()->height())
            return moveCursor(MoveUp, Qt::NoModifier);
        // The first row that still shows when the current one is at the bottom of the page.
        return index(std::max(0, zeile + 1 - viewport()->height() / h));
    }
    case MovePageDown: {
        if (h >= viewport()->height())
            return moveCursor(MoveDown, Qt::NoModifier);
        // For example, row 20 gives 20 + 7 - 1 = 26, capped at the last row.
        return index(std::min(n - 1, zeile + viewport()->height() / h - 1));
    }
    case MoveHome:
        return index(0);
    case MoveEnd:
        return index(n - 1);
    // Left and right keep the current row, since the list has a single column.
    case MoveLeft:
    case MoveRight:
        break;
    }
    return aktuell;
}

void TVerlaufsListe::setSelection(const QRect& rechteck, QItemSelectionModel::SelectionFlags befehl) {
    bringeAufStand();
    if (selectionModel() == nullptr)
        return;
    // The rectangle's corners are mapped to rows in content coordinates. The range between them is
    // selected only when both end rows exist and are enabled; otherwise an empty selection is
    // passed on with the same flags.
    const QPoint verschiebung(horizontalOffset(), verticalOffset());
    const QRect r = rechteck.normalized();
    const int erste = zeileBei(r.topLeft() + verschiebung);
    const int letzte = zeileBei(r.bottomRight() + verschiebung);
    QItemSelection auswahl;
    if (erste >= 0 && letzte >= 0 && istWaehlbar(erste) && istWaehlbar(letzte)) {
        const QModelIndex von = model()->index(std::min(erste, letzte), modelColumn(), rootIndex());
        const QModelIndex bis = model()->index(std::max(erste, letzte), modelColumn(), rootIndex());
        auswahl.select(von, bis);
    }
    selectionModel()->select(auswahl, befehl);
}

QRegion TVerlaufsListe::visualRegionForSelection(const QItemSelection& auswahl) const {
    QRegion region;
    const QRect flaeche = viewport()->rect();
    // Each range on the shown column becomes one rectangle, from its top row's top-left corner to
    // its bottom row's bottom-right corner. Ranges outside the viewport are left out.
    for (const QItemSelectionRange& bereich : auswahl) {
        if (!bereich.isValid() || bereich.parent() != rootIndex() || bereich.left() > modelColumn() ||
            bereich.right() < modelColumn())
            continue;
        const QRect r(visualRect(model()->index(bereich.top(), modelColumn(), rootIndex())).topLeft(),
                      visualRect(model()->index(bereich.bottom(), modelColumn(), rootIndex())).bottomRight());
        if (flaeche.intersects(r))
            region += r;
    }
    return region;
}

void TVerlaufsListe::scrollToItem(const QListWidgetItem* zeile, ScrollHint hinweis) {
    // Goes through this class's scrollTo with the item's index, so items scroll by the same rules.
    scrollTo(indexFromItem(zeile), hinweis);
}

void TVerlaufsListe::doItemsLayout() {
    // The lines changed: the size of the last one is taken again. Nothing else depends on the
    // number of lines; the base class sets the scroll bars and repaints.
    groesse = QSize();
    veraltet = false;
    // QAbstractItemView's version is called, passing over QListView's own layout.
    QAbstractItemView::doItemsLayout();
}

void TVerlaufsListe::updateGeometries() {
    const int n = zeilen();
    // Without geometry, rows or columns, both scroll bars get an empty range.
    if (geometry().isEmpty() || n <= 0 || model()->columnCount(rootIndex()) <= 0) {
        horizontalScrollBar()->setRange(0, 0);
        verticalScrollBar()->setRange(0, 0);
    } else {
        const QSize g = zeilenGroesse();
        const QSize inhalt(g.width(), n * g.height());
        const QSize groessteFlaeche = maximumViewportSize();

        // Horizontally, one step is the content width and one page is the viewport width.
        horizontalScrollBar()->setSingleStep(g.width());
        horizontalScrollBar()->setPageStep(viewport()->width());
        // With both scroll bars shown as needed, the horizontal one is shown only when the
        // content is wider than the area left beside a vertical one that is shown.
        const bool beideNachBedarf = verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
                                     horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
        const bool senkrechtNoetig = inhalt.height() > groessteFlaeche.height();
        const bool waagerechtNoetig =
            inhalt.width() > groessteFlaeche.width() - (senkrechtNoetig ? verticalScrollBar()->width() : 0);
        if (beideNachBedarf && !waagerechtNoetig)
            horizontalScrollBar()->setRange(0, 0);
        else
            horizontalScrollBar()->setRange(0, inhalt.width() - viewport()->width());

        if (verticalScrollMode() == ScrollPerItem) {
            // If every row fits, a page step of n + 1 makes the upper end n - seite = -1, which
            // the scroll bar takes as 0 to 0. For example, 30 rows of 13 in a 100-pixel viewport
            // give a page of 7 and a range of 0 to 23.
            const int seite = inhalt.height() <= viewport()->height() ? n + 1 : zeilenJeSeite();
            verticalScrollBar()->setSingleStep(1);
            verticalScrollBar()->setPageStep(seite);
            verticalScrollBar()->setRange(0, n - seite);
        } else {
            verticalScrollBar()->setSingleStep(g.height());
            verticalScrollBar()->setPageStep(viewport()->height());
            // For example, 30 rows of 13 in 100 pixels give a range of 0 to 290.
            verticalScrollBar()->setRange(0, inhalt.height() - viewport()->height());
        }
    }
    QAbstractItemView::updateGeometries();
    // The scroll bars are shown or hidden at once, as QListView does, not only once the event
    // loop comes round: setting the margins again lays out the scroll area's parts.
    setViewportMargins(viewportMargins());
}

void TVerlaufsListe::paintEvent(QPaintEvent* ereignis) {
    // Without a delegate nothing is drawn.
    if (itemDelegate() == nullptr)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QStylePainter maler(viewport());

    const QModelIndex aktuell = currentIndex();
    const QItemSelectionModel* auswahl = selectionModel();
    const bool fokus = (hasFocus() || viewport()->hasFocus()) && aktuell.isValid();
    // The base state is kept so each row starts again from it.
    const QStyle::State zustand = option.state;
    const bool aktiv = (zustand & QStyle::State_Enabled) != 0;

    // The rows from the one at the top edge of the area down to its bottom edge.
    const QRect flaeche = ereignis->rect().translated(horizontalOffset(), verticalOffset());
    const int n = zeilen();
    const int h = zeilenGroesse().height();
    if (n == 0 || h <= 0 || flaeche.right() < 0 || flaeche.top() > n * h)
        return;
    // For example, with an area top of 30 and h 13, painting begins at row 2; the loop stops once
    // a row would begin below the area's bottom.
    const int erste = flaeche.top() < 0 ? 0 : std::min(flaeche.top() / h, n - 1);
    for (int zeile = erste; zeile < n && zeile * h <= flaeche.bottom(); ++zeile) {
        const QModelIndex index = model()->index(zeile, modelColumn(), rootIndex());
        option.rect = visualRect(index);
        option.state = zustand;
        if (auswahl != nullptr && auswahl->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (aktiv) {
            QPalette::ColorGroup gruppe = QPalette::Normal;
            // A disabled item is drawn with the disabled palette even inside an enabled view.
            if ((model()->flags(index) & Qt::ItemIsEnabled) == 0) {
                option.state &= ~QStyle::State_Enabled;
                gruppe = QPalette::Disabled;
            }
            option.palette.setCurrentColorGroup(gruppe);
        }
        if (fokus && aktuell == index) {
            option.state |= QStyle::State_HasFocus;
            if (state() == EditingState)
                option.state |= QStyle::State_Editing;
        }
        // The mouse-over state comes from the row recorded by viewportEvent.
        option.state.setFlag(QStyle::State_MouseOver, index == unterDemZeiger);
        // The alternating row background is drawn without the selected state, and the delegate
        // then draws the item over it with that state.
        if (alternatingRowColors()) {
            option.features.setFlag(QStyleOptionViewItem::Alternate, (zeile & 1) != 0);
            const QStyle::State vorher = option.state;
            option.state &= ~QStyle::State_Selected;
            maler.drawPrimitive(QStyle::PE_PanelItemViewRow, option);
            option.state = vorher;
        }
        itemDelegateForIndex(index)->paint(&maler, option, index);
    }
}

// Rows are placed from the offsets at paint time, so scrolling only repaints the whole viewport
// instead of moving pixels.
void TVerlaufsListe::scrollContentsBy(int, int) {
    viewport()->update();
}

bool TVerlaufsListe::viewportEvent(QEvent* ereignis) {
    switch (ereignis->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        // The hover position goes through indexAt, so the marked row matches the rows as painted.
        // Leaving the viewport clears the mark, and the event then goes on to QListWidget.
        unterDemZeiger = indexAt(static_cast<QHoverEvent*>(ereignis)->position().toPoint());
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        unterDemZeiger = QPersistentModelIndex();
        break;
    default:
        break;
    }
    return QListWidget::viewportEvent(ereignis);
}

// The content size serves as the viewport's size hint; for example, 10 rows of 13 make it 130
// high.
QSize TVerlaufsListe::viewportSizeHint() const {
    const int n = zeilen();
    if (n == 0)
        return QAbstractItemView::viewportSizeHint();
    const QSize g = zeilenGroesse();
    return QSize(g.width(), n * g.height());
}

// Inserting rows clears the cached row size and marks the layout stale before the base class
// reacts, so the next geometry query lays the list out again.
void TVerlaufsListe::rowsInserted(const QModelIndex& eltern, int anfang, int ende) {
    groesse = QSize();
    veraltet = true;
    QListWidget::rowsInserted(eltern, anfang, ende);
}

// Clears the cached row size and marks the layout stale before the rows go, as for insertion.
void TVerlaufsListe::rowsAboutToBeRemoved(const QModelIndex& eltern, int anfang, int ende) {
    groesse = QSize();
    veraltet = true;
    QListWidget::rowsAboutToBeRemoved(eltern, anfang, ende);
}

// Changed data can change the last row's hint, so the cached size is cleared here as well.
void TVerlaufsListe::dataChanged(const QModelIndex& obenLinks, const QModelIndex& untenRechts,
                                 const QList<int>& rollen) {
    groesse = QSize();
    veraltet = true;
    QListWidget::dataChanged(obenLinks, untenRechts, rollen);
}

// A reset clears the cached size and marks the layout stale, like any other change.
void TVerlaufsListe::reset() {
    groesse = QSize();
    veraltet = true;
    QListWidget::reset();
}
