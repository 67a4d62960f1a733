#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ZANTO_VERGIFTE(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ZANTO_ENTGIFTE(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define ZANTO_VERGIFTE(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ZANTO_ENTGIFTE(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#endif
#endif
#ifndef ZANTO_VERGIFTE
#define ZANTO_VERGIFTE(p, n) ((void)(p), (void)(n))
#define ZANTO_ENTGIFTE(p, n) ((void)(p), (void)(n))
#endif

// Where the nodes of the lists come from: blocks of places side by side, handed out in order,
// and a chain of the places given back, which are handed out again first. The nodes of a list
// built in one go thus lie next to each other, and a walk along it reads memory in order instead
// of jumping across the heap, where each step would wait for memory. The blocks stay for the
// program's lifetime. Lists are used from one thread only. Under AddressSanitizer a place not
// handed out is poisoned, so that a node used after its removal is still found.
template <std::size_t Groesse, std::size_t Ausrichtung> class KnotenVorrat {
public:
    static void* hole() {
        KnotenVorrat& v = vorrat();
        if (v.frei != nullptr) {
            Platz* p = v.frei;
            ZANTO_ENTGIFTE(p, sizeof(Platz));
            v.frei = p->naechster;
            return p;
        }
        if (v.bloecke.empty() || v.benutzt == v.blockGroesse) {
            // Blocks grow with the lists, up to 4,096 places.
            v.blockGroesse = v.bloecke.empty() ? 64 : std::min<std::size_t>(4096, v.blockGroesse * 2);
            v.bloecke.push_back(std::make_unique<Platz[]>(v.blockGroesse));
            ZANTO_VERGIFTE(v.bloecke.back().get(), v.blockGroesse * sizeof(Platz));
            v.benutzt = 0;
        }
        Platz* p = v.bloecke.back().get() + v.benutzt++;
        ZANTO_ENTGIFTE(p, sizeof(Platz));
        return p;
    }
    static void gibZurueck(void* zeiger) noexcept {
        if (zeiger == nullptr)
            return;
        KnotenVorrat& v = vorrat();
        auto* p = static_cast<Platz*>(zeiger);
        p->naechster = v.frei;
        v.frei = p;
        ZANTO_VERGIFTE(p, sizeof(Platz));
    }

private:
    union Platz {
        Platz* naechster;
        alignas(Ausrichtung) unsigned char bytes[Groesse];
    };
    static KnotenVorrat& vorrat() {
        // Never destroyed: a list that lives until the program ends still gives its nodes back.
        static KnotenVorrat* const v = new KnotenVorrat;
        return *v;
    }
    std::vector<std::unique_ptr<Platz[]>> bloecke;
    std::size_t benutzt = 0;
    std::size_t blockGroesse = 0;
    Platz* frei = nullptr;
};

// A node of a `Liste`: the element and the links to its neighbours.
template <typename T> class Knoten {
public:
    Knoten(T* inhalt, Knoten* vorheriger, Knoten* naechster)
        : inhalt(inhalt), naechster(naechster), vorheriger(vorheriger) {}

    // Nodes of every element type have the same size and come from one supply.
    static void* operator new(std::size_t) { return KnotenVorrat<sizeof(Knoten), alignof(Knoten)>::hole(); }
    static void operator delete(void* zeiger) noexcept {
        KnotenVorrat<sizeof(Knoten), alignof(Knoten)>::gibZurueck(zeiger);
    }

    T* gibInhalt() const { return inhalt; }
    Knoten* gibNaechsten() const { return naechster; }
    Knoten* gibVorherigen() const { return vorheriger; }
    void setzeInhalt(T* wert) { inhalt = wert; }
    void setzeNaechsten(Knoten* wert) { naechster = wert; }
    void setzeVorherigen(Knoten* wert) { vorheriger = wert; }

private:
    T* inhalt;
    Knoten* naechster;
    Knoten* vorheriger;
};

// A doubly linked list of object references with two sentinels and one cursor.
// The list owns its nodes, never the elements; the same element may be in it more than once.
//
// The usual walk: zumAnfang(), then gibAktuelles() and vor() until istHinterEnde().
// To remove elements during a walk, call either loescheAktuelles() (which moves the cursor on)
// or vor() at each step.
template <typename T> class Liste {
public:
    // `kopf` first, then `ende` behind it; the cursor on `kopf`.
    Liste() {
        auto neuerKopf = std::make_unique<Knoten<T>>(nullptr, nullptr, nullptr);
        ende = new Knoten<T>(nullptr, neuerKopf.get(), nullptr);
        kopf = neuerKopf.release();
        kopf->setzeNaechsten(ende);
        aktuell = kopf;
    }
    // Releases the nodes, never the elements.
    virtual ~Liste() {
        Knoten<T>* k = kopf;
        while (k != nullptr) {
            Knoten<T>* weiter = k->gibNaechsten();
            delete k;
            k = weiter;
        }
    }
    Liste(const Liste&) = delete;
    Liste& operator=(const Liste&) = delete;

    virtual bool istLeer() const { return kopf->gibNaechsten() == ende; }
    // The cursor is on the first element.
    virtual bool istErstes() const { return !istLeer() && aktuell->gibVorherigen() == kopf; }
    // The cursor is on the last element.
    virtual bool istLetztes() const { return !istLeer() && aktuell->gibNaechsten() == ende; }
    virtual bool istVorAnfang() const { return aktuell == kopf; }
    virtual bool istHinterEnde() const { return aktuell == ende; }

    virtual void vor() {
        if (aktuell != ende)
            aktuell = aktuell->gibNaechsten();
    }
    virtual void zurueck() {
        if (aktuell != kopf)
            aktuell = aktuell->gibVorherigen();
    }
    // To the first element, or to `ende` when the list is empty.
    virtual void zumAnfang() { aktuell = kopf->gibNaechsten(); }
    // To the last element, or to `kopf` when the list is empty.
    virtual void zumEnde() { aktuell = ende->gibVorherigen(); }

    // The element under the cursor; null on a sentinel.
    virtual T* gibAktuelles() const { return istSentinel(aktuell) ? nullptr : aktuell->gibInhalt(); }
    virtual void ersetzeAktuelles(T* element) {
        if (!istSentinel(aktuell))
            aktuell->setzeInhalt(element);
    }

    // Inserts before the cursor; on `kopf` the cursor first steps forward once. The cursor then
    // stays on the node that follows the new element.
    virtual void fuegeVorAktuellemEin(T* element) {
        if (aktuell == kopf)
            vor();
        fuegeZwischenEin(element, aktuell->gibVorherigen(), aktuell);
    }
    // Inserts after the cursor; on `ende` the cursor first steps back once. The cursor then
    // stays on the node that precedes the new element.
    virtual void fuegeHinterAktuellemEin(T* element) {
        if (aktuell == ende)
            zurueck();
        fuegeZwischenEin(element, aktuell, aktuell->gibNaechsten());
    }
    virtual void fuegeAmAnfangEin(T* element) { fuegeZwischenEin(element, kopf, kopf->gibNaechsten()); }
    virtual void fuegeAmEndeEin(T* element) { fuegeZwischenEin(element, ende->gibVorherigen(), ende); }

    // Removes the node under the cursor (never the element); the cursor moves to the next node.
    // On a sentinel nothing happens.
    virtual void loescheAktuelles() {
        if (istSentinel(aktuell))
            return;
        Knoten<T>* weg = aktuell;
        verkette(weg->gibVorherigen(), weg->gibNaechsten());
        aktuell = weg->gibNaechsten();
        delete weg;
        --anzahl;
    }

    virtual std::int32_t gibAnzahl() const { return anzahl; }

    // The elements in order, for a range-based for: `for (T* e : liste)`. The walk neither needs
    // nor moves the cursor; the list must not change while it goes on.
    class Lauf {
    public:
        explicit Lauf(const Knoten<T>* k) : knoten(k) {}
        T* operator*() const { return knoten->gibInhalt(); }
        Lauf& operator++() {
            knoten = knoten->gibNaechsten();
            return *this;
        }
        bool operator!=(const Lauf& anderer) const { return knoten != anderer.knoten; }

    private:
        const Knoten<T>* knoten;
    };
    Lauf begin() const { return Lauf(kopf->gibNaechsten()); }
    Lauf end() const { return Lauf(ende); }

    // A's next node becomes B, B's previous node becomes A.
    virtual void verkette(Knoten<T>* a, Knoten<T>* b) {
        a->setzeNaechsten(b);
        b->setzeVorherigen(a);
    }

    // Moves every element of `andere` to the end of this one; `andere` is empty afterwards.
    // This list's cursor stays; a cursor of `andere` on a moved element goes to its `kopf`.
    // Called with this list itself, nothing happens.
    virtual void haengeListeAn(Liste& andere) {
        if (&andere == this || andere.istLeer())
            return;
        bool cursorAufElement = !andere.istSentinel(andere.aktuell);
        anzahl += andere.anzahl;
        verkette(ende->gibVorherigen(), andere.kopf->gibNaechsten());
        verkette(andere.ende->gibVorherigen(), ende);
        verkette(andere.kopf, andere.ende);
        andere.anzahl = 0;
        if (cursorAufElement)
            andere.aktuell = andere.kopf;
    }

private:
    bool istSentinel(const Knoten<T>* k) const { return k == kopf || k == ende; }

    // Links a new node with the element in between P and Q.
    void fuegeZwischenEin(T* element, Knoten<T>* p, Knoten<T>* q) {
        auto* neu = new Knoten<T>(element, p, q);
        p->setzeNaechsten(neu);
        q->setzeVorherigen(neu);
        ++anzahl;
    }

    Knoten<T>* kopf;
    Knoten<T>* ende;
    Knoten<T>* aktuell;
    std::int32_t anzahl = 0;
};
