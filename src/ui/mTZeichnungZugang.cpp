/*
 * Exposes the states and connections drawn in a TBildWidget to assistive technologies. A factory,
 * installed once by richteZeichnungZugangEin, gives each TBildWidget a TZeichnungZugang. Its
 * children are first the states, then the connections, taken from the engine as TZeichnungsTeil
 * snapshots, and after them the widget's own children such as the scroll bars. Each part gets a
 * TZeichnungsTeilZugang, registered with QAccessible and cached in kinder by element address; it
 * re-reads its data through the parent on every query. meldeAenderungen compares a fresh snapshot
 * with the last reported one and sends created, destroyed and changed events through melde, which
 * also hands them to the optional listener.
 */
#include "ui/mTZeichnungZugang.h"

#include "automaton/mTZustand.h"
#include "diagram/mTBildPfad.h"
#include "diagram/mTBildZustand.h"
#include "diagram/mTZantoEngine.h"
#include "platform/mTextHilfen.h"
#include "ui/mTBildWidget.h"

#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// Process-wide listener. While it is nullptr, events go only to QAccessible.
TZeichnungsHoerer hoerer = nullptr;

void melde(QAccessibleEvent& ereignis) {
    // The listener sees each event before QAccessible does.
    if (hoerer != nullptr) hoerer(&ereignis);
    QAccessible::updateAccessibility(&ereignis);
}

// Qt calls installed factories with the object's class name. Returning nullptr for anything else
// lets Qt fall back to its other factories. The isWidgetType check guards the static_cast.
QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt) {
    if (klasse == QLatin1String("TBildWidget") && objekt != nullptr && objekt->isWidgetType())
        return new TZeichnungZugang(static_cast<TBildWidget*>(objekt));
    return nullptr;
}

// Empty when the drawn state has no automaton state behind it; otherwise the state's name is
// converted with ausWindows1252.
QString nameVon(const TBildZustand* bz) {
    return bz->gibZustand() != nullptr ? ausWindows1252(bz->gibZustand()->gibName()) : QString();
}

// The description lists the flags in a fixed order. For example, a marked start state gives
// "Zustand, Startzustand, markiert". A state counts as aktuell only while the engine is not being
// edited. ort is the bounding square of the circle: centre (50, 40) with radius 10 gives QRect(40,
// 30, 20, 20).
TZeichnungsTeil zustandsTeil(TZantoEngine& engine, TBildZustand* bz) {
    TZeichnungsTeil teil;
    teil.element = bz;
    teil.istZustand = true;
    teil.name = nameVon(bz);
    teil.markiert = bz == engine.gibMarkiertenZustand();
    teil.aktuell = !engine.wirdBearbeitet() && bz->istAktiv();
    QStringList worte{QStringLiteral("Zustand")};
    if (bz == engine.gibStartZustand()) worte << QStringLiteral("Startzustand");
    if (bz->istAkzeptiert()) worte << QStringLiteral("akzeptierend");
    if (bz == engine.gibFehlerZustand()) worte << QStringLiteral("Fehlerzustand");
    if (teil.markiert) worte << QStringLiteral("markiert");
    if (teil.aktuell) worte << QStringLiteral("aktuell");
    teil.beschreibung = worte.join(QStringLiteral(", "));
    const int r = bz->gibRadius();
    teil.ort = QRect(bz->gibX() - r, bz->gibY() - r, 2 * r, 2 * r);
    return teil;
}

// The name reads "A nach B", plus ": label" when the connection shows a label. The description
// says Schleife when both ends are the same state.
TZeichnungsTeil verbindungsTeil(TZantoEngine& engine, TBildPfad* pfad) {
    TZeichnungsTeil teil;
    teil.element = pfad;
    teil.istZustand = false;
    teil.name = nameVon(pfad->gibVon()) + QStringLiteral(" nach ") + nameVon(pfad->gibNach());
    const QString beschriftung = pfad->gibAnzeige();
    if (!beschriftung.isEmpty()) teil.name += QStringLiteral(": ") + beschriftung;
    teil.beschreibung = pfad->gibVon() == pfad->gibNach() ? QStringLiteral("Verbindung, Schleife")
                                                          : QStringLiteral("Verbindung");
    teil.ort = engine.gibVerbindungsGrenzen(pfad);
    return teil;
}

} // namespace

// Returns the previous listener so the caller can put it back.
TZeichnungsHoerer installiereZeichnungsHoerer(TZeichnungsHoerer neu) {
    const TZeichnungsHoerer alt = hoerer;
    hoerer = neu;
    return alt;
}

void richteZeichnungZugangEin() {
    // A function-local static is initialised once, even across threads, so repeated calls install
    // the factory only once.
    static const bool eingerichtet = [] {
        QAccessible::installFactory(&fabrik);
        return true;
    }();
    (void)eingerichtet;
}

// --- the canvas -------------------------------------------------------------------------------

TZeichnungZugang::TZeichnungZugang(TBildWidget* bildWidget)
    : QAccessibleWidget(bildWidget, QAccessible::Canvas), bildWidget(bildWidget) {
    // The widget learns of this interface; the destructor clears it again. The first snapshot is
    // stored as already reported, so the first meldeAenderungen announces only later changes.
    bildWidget->setzeZugang(this);
    gemeldet = gibTeile();
    gemeldeteBeschreibung = text(QAccessible::Description);
}

TZeichnungZugang::~TZeichnungZugang() {
    if (bildWidget != nullptr) bildWidget->setzeZugang(nullptr);
    // Removes each child interface this canvas registered.
    for (const auto& [element, id] : kinder) QAccessible::deleteAccessibleInterface(id);
}

TBildWidget* TZeichnungZugang::gibBildWidget() const {
    return bildWidget;
}

// States come before connections. This order fixes the child indices that child, indexOfChild and
// meldeAenderungen rely on.
std::vector<TZeichnungsTeil> TZeichnungZugang::gibTeile() const {
    std::vector<TZeichnungsTeil> teile;
    TBildWidget* w = gibBildWidget();
    TZantoEngine* engine = w != nullptr ? w->gibEngine() : nullptr;
    if (engine == nullptr) return teile;
    Liste<TBildZustand>& zustaende = engine->gibZustaende();
    for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor())
        teile.push_back(zustandsTeil(*engine, zustaende.gibAktuelles()));
    Liste<TBildPfad>& verbindungen = engine->gibVerbindungenListe();
    for (verbindungen.zumAnfang(); !verbindungen.istHinterEnde(); verbindungen.vor())
        teile.push_back(verbindungsTeil(*engine, verbindungen.gibAktuelles()));
    return teile;
}

// Looks only in the list of the given kind and compares addresses, then builds a fresh snapshot of
// the part it finds.
bool TZeichnungZugang::findeTeil(const void* element, bool istZustand, TZeichnungsTeil& teil) const {
    TBildWidget* w = gibBildWidget();
    TZantoEngine* engine = w != nullptr ? w->gibEngine() : nullptr;
    if (engine == nullptr || element == nullptr) return false;
    if (istZustand) {
        Liste<TBildZustand>& zustaende = engine->gibZustaende();
        for (zustaende.zumAnfang(); !zustaende.istHinterEnde(); zustaende.vor()) {
            if (zustaende.gibAktuelles() == element) {
                teil = zustandsTeil(*engine, zustaende.gibAktuelles());
                return true;
            }
        }
        return false;
    }
    Liste<TBildPfad>& verbindungen = engine->gibVerbindungenListe();
    for (verbindungen.zumAnfang(); !verbindungen.istHinterEnde(); verbindungen.vor()) {
        if (verbindungen.gibAktuelles() == element) {
            teil = verbindungsTeil(*engine, verbindungen.gibAktuelles());
            return true;
        }
    }
    return false;
}

// Maps a document rectangle to screen coordinates: both corners go through zuFenster,
// toAlignedRect rounds outward to whole pixels, and mapToGlobal moves the result onto the screen.
// The far corner is left + width rather than right(), since QRect::right() is one pixel short.
QRect TZeichnungZugang::aufDemBildschirm(const QRect& imDokument) const {
    TBildWidget* w = gibBildWidget();
    if (w == nullptr) return {};
    const QPointF a = w->zuFenster(QPointF(imDokument.topLeft()));
    const QPointF b = w->zuFenster(QPointF(imDokument.left() + imDokument.width(), imDokument.top() + imDokument.height()));
    const QRect imFenster = QRectF(a, b).toAlignedRect();
    return QRect(w->mapToGlobal(imFenster.topLeft()), imFenster.size());
}

QString TZeichnungZugang::text(QAccessible::Text art) const {
    TBildWidget* w = gibBildWidget();
    if (art == QAccessible::Name) {
        const QString eigener = w != nullptr ? w->accessibleName() : QString();
        return eigener.isEmpty() ? QStringLiteral("Zeichnung") : eigener;
    }
    if (art == QAccessible::Description) {
        TZantoEngine* engine = w != nullptr ? w->gibEngine() : nullptr;
        if (engine == nullptr) return {};
        const int zustaende = engine->gibZustaende().gibAnzahl();
        const int verbindungen = engine->gibVerbindungenListe().gibAnzahl();
        // For example, one state and three connections while not being edited gives "1 Zustand, 3
        // Verbindungen, Automat läuft".
        QString text = QStringLiteral("%1 %2, %3 %4")
                           .arg(zustaende)
                           .arg(zustaende == 1 ? QStringLiteral("Zustand") : QStringLiteral("Zustände"))
                           .arg(verbindungen)
                           .arg(verbindungen == 1 ? QStringLiteral("Verbindung") : QStringLiteral("Verbindungen"));
        if (!engine->wirdBearbeitet()) text += QStringLiteral(", Automat läuft");
        return text;
    }
    return QAccessibleWidget::text(art);
}

int TZeichnungZugang::childCount() const {
    TBildWidget* w = gibBildWidget();
    TZantoEngine* engine = w != nullptr ? w->gibEngine() : nullptr;
    // Counts without building snapshots, yet the result matches the size of gibTeile.
    const int teile = engine != nullptr ? engine->gibZustaende().gibAnzahl() + engine->gibVerbindungenListe().gibAnzahl() : 0;
    return teile + QAccessibleWidget::childCount();
}

QAccessibleInterface* TZeichnungZugang::child(int index) const {
    if (index < 0) return nullptr;
    const std::vector<TZeichnungsTeil> teile = gibTeile();
    if (std::size_t(index) < teile.size()) return gibKind(teile[std::size_t(index)]);
    // Indices past the parts go to the widget's own children. With 5 parts, index 6 becomes base
    // child 1.
    return QAccessibleWidget::child(index - int(teile.size()));
}

int TZeichnungZugang::indexOfChild(const QAccessibleInterface* kind) const {
    if (kind == nullptr) return -1;
    const std::vector<TZeichnungsTeil> teile = gibTeile();
    // Part interfaces are matched by element address. Any other child gets its base index shifted
    // past the parts.
    if (const auto* teil = dynamic_cast<const TZeichnungsTeilZugang*>(kind)) {
        const auto stelle = std::find_if(teile.begin(), teile.end(),
                                         [&](const TZeichnungsTeil& t) { return t.element == teil->gibElement(); });
        return stelle == teile.end() ? -1 : int(stelle - teile.begin());
    }
    const int index = QAccessibleWidget::indexOfChild(kind);
    return index < 0 ? -1 : index + int(teile.size());
}

// x and y are screen coordinates. A point outside the visible area yields nullptr. States are
// tested before connections, so a state drawn over a connection wins.
QAccessibleInterface* TZeichnungZugang::childAt(int x, int y) const {
    TBildWidget* w = gibBildWidget();
    if (w == nullptr) return nullptr;
    // The scroll bars first (asked one by one: the canvas's own walk would read every state).
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
        QAccessibleInterface* balken = QAccessibleWidget::child(i);
        if (balken != nullptr && !balken->state().invisible && balken->rect().contains(x, y)) return balken;
    }
    TZantoEngine* engine = w->gibEngine();
    const QPoint imFenster = w->mapFromGlobal(QPoint(x, y));
    if (engine == nullptr || !w->gibSichtflaeche().contains(imFenster)) return nullptr;
    const QPoint p = w->dokumentPunkt(imFenster);
    if (TBildZustand* bz = engine->findeZustandBei(p.x(), p.y())) return gibKind(zustandsTeil(*engine, bz));
    if (TBildPfad* pfad = engine->findeVerbindungBei(p.x(), p.y())) return gibKind(verbindungsTeil(*engine, pfad));
    return nullptr;
}

QAccessibleInterface* TZeichnungZugang::gibKind(const TZeichnungsTeil& teil) const {
    const auto gefunden = kinder.find(teil.element);
    if (gefunden != kinder.end()) {
        // The cached id can outlive its interface. In that case the stale entry is dropped and a
        // new interface is registered.
        if (QAccessibleInterface* schnittstelle = QAccessible::accessibleInterface(gefunden->second)) return schnittstelle;
        kinder.erase(gefunden);
    }
    auto* neu = new TZeichnungsTeilZugang(gibBildWidget(), teil.element, teil.istZustand);
    // The QAccessible registry owns the interface. It is freed through deleteAccessibleInterface
    // in vergiss or the destructor.
    kinder.emplace(teil.element, QAccessible::registerAccessibleInterface(neu));
    return neu;
}

void TZeichnungZugang::vergiss(const void* element) {
    const auto gefunden = kinder.find(element);
    if (gefunden == kinder.end()) return;
    const QAccessible::Id id = gefunden->second;
    kinder.erase(gefunden);
    if (QAccessibleInterface* schnittstelle = QAccessible::accessibleInterface(id)) {
        // ObjectDestroyed goes out while the interface still exists, so receivers can still query
        // it.
        QAccessibleEvent weg(schnittstelle, QAccessible::ObjectDestroyed);
        melde(weg);
    }
    QAccessible::deleteAccessibleInterface(id);
}

void TZeichnungZugang::meldeAenderungen() {
    std::vector<TZeichnungsTeil> jetzt = gibTeile();
    const QString beschreibung = text(QAccessible::Description);
    if (jetzt == gemeldet && beschreibung == gemeldeteBeschreibung) return;
    // Both maps point into jetzt and gemeldet. They must be used up before gemeldet is replaced
    // below.
    std::unordered_map<const void*, const TZeichnungsTeil*> neu;
    for (const TZeichnungsTeil& teil : jetzt) neu.emplace(teil.element, &teil);
    std::unordered_map<const void*, const TZeichnungsTeil*> alt;
    for (const TZeichnungsTeil& teil : gemeldet) alt.emplace(teil.element, &teil);

    // Gone: announced and forgotten. An element of the same address that is there again as
    // the other kind counts as gone too.
    for (const TZeichnungsTeil& vorher : gemeldet) {
        const auto n = neu.find(vorher.element);
        if (n == neu.end() || n->second->istZustand != vorher.istZustand) vergiss(vorher.element);
    }
    for (const TZeichnungsTeil& teil : jetzt) {
        const auto a = alt.find(teil.element);
        // Only an entry of the same address and the same kind counts as the earlier version;
        // anything else is announced as created.
        const TZeichnungsTeil* vorher = a != alt.end() && a->second->istZustand == teil.istZustand ? a->second : nullptr;
        if (vorher == nullptr) {
            QAccessibleEvent neuDa(gibKind(teil), QAccessible::ObjectCreated);
            melde(neuDa);
            continue;
        }
        if (*vorher == teil) continue;
        QAccessibleInterface* kind = gibKind(teil);
        if (vorher->name != teil.name) {
            QAccessibleEvent e(kind, QAccessible::NameChanged);
            melde(e);
        }
        if (vorher->beschreibung != teil.beschreibung) {
            QAccessibleEvent e(kind, QAccessible::DescriptionChanged);
            melde(e);
        }
        if (vorher->markiert != teil.markiert || vorher->aktuell != teil.aktuell) {
            // The state change event carries only the flags that actually changed.
            QAccessible::State geaendert;
            geaendert.selected = vorher->markiert != teil.markiert;
            geaendert.active = vorher->aktuell != teil.aktuell;
            QAccessibleStateChangeEvent e(kind, geaendert);
            melde(e);
        }
        if (vorher->ort != teil.ort) {
            QAccessibleEvent e(kind, QAccessible::LocationChanged);
            melde(e);
        }
    }
    gemeldet = std::move(jetzt);
    // The canvas's own description event comes after all the part events.
    if (beschreibung != gemeldeteBeschreibung) {
        gemeldeteBeschreibung = beschreibung;
        QAccessibleEvent e(gibBildWidget(), QAccessible::DescriptionChanged);
        melde(e);
    }
}

// --- a state or a connection ------------------------------------------------------------------

TZeichnungsTeilZugang::TZeichnungsTeilZugang(TBildWidget* bildWidget, const void* element, bool istZustand)
    : bildWidget(bildWidget), element(element), istZustand(istZustand) {}

TZeichnungZugang* TZeichnungsTeilZugang::gibEltern() const {
    if (bildWidget.isNull()) return nullptr;
    // The factory makes queryAccessibleInterface return the canvas's TZeichnungZugang. The result
    // is nullptr once the widget has been destroyed.
    return dynamic_cast<TZeichnungZugang*>(QAccessible::queryAccessibleInterface(bildWidget.data()));
}

bool TZeichnungsTeilZugang::lies(TZeichnungsTeil& teil) const {
    const TZeichnungZugang* eltern = gibEltern();
    return eltern != nullptr && eltern->findeTeil(element, istZustand, teil);
}

// Valid exactly as long as the element is still in the engine's list of its kind.
bool TZeichnungsTeilZugang::isValid() const {
    TZeichnungsTeil teil;
    return lies(teil);
}

QWindow* TZeichnungsTeilZugang::window() const {
    if (bildWidget.isNull()) return nullptr;
    const QWidget* fenster = bildWidget->window();
    return fenster != nullptr ? fenster->windowHandle() : nullptr;
}

QAccessibleInterface* TZeichnungsTeilZugang::parent() const {
    return gibEltern();
}

QString TZeichnungsTeilZugang::text(QAccessible::Text art) const {
    TZeichnungsTeil teil;
    if (!lies(teil)) return {};
    switch (art) {
    case QAccessible::Name:
        return teil.name;
    case QAccessible::Description:
        return teil.beschreibung;
    default:
        return {};
    }
}

QRect TZeichnungsTeilZugang::rect() const {
    TZeichnungsTeil teil;
    const TZeichnungZugang* eltern = gibEltern();
    // Empty when the part no longer exists.
    if (eltern == nullptr || !eltern->findeTeil(element, istZustand, teil)) return {};
    return eltern->aufDemBildschirm(teil.ort);
}

QAccessible::Role TZeichnungsTeilZugang::role() const {
    // States are reported as graphics, connections as links.
    return istZustand ? QAccessible::Graphic : QAccessible::Link;
}

QAccessible::State TZeichnungsTeilZugang::state() const {
    QAccessible::State s;
    TZeichnungsTeil teil;
    const TZeichnungZugang* eltern = gibEltern();
    // A part that is gone carries only the invalid flag.
    if (eltern == nullptr || !eltern->findeTeil(element, istZustand, teil)) {
        s.invalid = true;
        return s;
    }
    if (istZustand) {
        s.selectable = true;
        s.selected = teil.markiert;
        s.active = teil.aktuell;
    }
    if (bildWidget->isHidden() || !bildWidget->isVisible()) {
        s.invisible = true;
    } else {
        const QRect sichtbar(bildWidget->mapToGlobal(bildWidget->gibSichtflaeche().topLeft()),
                             bildWidget->gibSichtflaeche().size());
        // offscreen when the part's screen rectangle misses the widget's visible area entirely.
        if (!sichtbar.intersects(eltern->aufDemBildschirm(teil.ort))) s.offscreen = true;
    }
    return s;
}
