#pragma once

#include <cstdint>

// A node of a `Liste`: the element and the links to its neighbours.
template <typename T>
class Knoten {
public:
    Knoten(T* inhalt, Knoten* vorheriger, Knoten* naechster)
        : inhalt(inhalt), naechster(naechster), vorheriger(vorheriger) {}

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
// The list owns its nodes, never the elements.
//
// The usual walk: zumAnfang(), then gibAktuelles() and vor() until istHinterEnde().
template <typename T>
class Liste {
public:
    Liste() : kopf(new Knoten<T>(nullptr, nullptr, nullptr)), ende(new Knoten<T>(nullptr, kopf, nullptr)) {
        kopf->setzeNaechsten(ende);
        aktuell = kopf;
    }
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

    bool istLeer() const { return kopf->gibNaechsten() == ende; }
    bool istErstes() const { return !istLeer() && aktuell->gibVorherigen() == kopf; }
    bool istLetztes() const { return !istLeer() && aktuell->gibNaechsten() == ende; }
    bool istVorAnfang() const { return aktuell == kopf; }
    bool istHinterEnde() const { return aktuell == ende; }

    void vor() {
        if (aktuell != ende) aktuell = aktuell->gibNaechsten();
    }
    void zurueck() {
        if (aktuell != kopf) aktuell = aktuell->gibVorherigen();
    }
    void zumAnfang() { aktuell = kopf->gibNaechsten(); }
    void zumEnde() { aktuell = ende->gibVorherigen(); }

    // The element under the cursor; null on a sentinel.
    T* gibAktuelles() const { return istSentinel(aktuell) ? nullptr : aktuell->gibInhalt(); }
    void ersetzeAktuelles(T* element) {
        if (!istSentinel(aktuell)) aktuell->setzeInhalt(element);
    }

    // Inserts before the cursor; on `kopf` the cursor first steps forward once.
    void fuegeVorAktuellemEin(T* element) {
        if (aktuell == kopf) vor();
        fuegeZwischenEin(element, aktuell->gibVorherigen(), aktuell);
    }
    // Inserts after the cursor; on `ende` the cursor first steps back once.
    void fuegeHinterAktuellemEin(T* element) {
        if (aktuell == ende) zurueck();
        fuegeZwischenEin(element, aktuell, aktuell->gibNaechsten());
    }
    void fuegeAmAnfangEin(T* element) { fuegeZwischenEin(element, kopf, kopf->gibNaechsten()); }
    void fuegeAmEndeEin(T* element) { fuegeZwischenEin(element, ende->gibVorherigen(), ende); }

    // Removes the node under the cursor (never the element); the cursor moves to the next node.
    void loescheAktuelles() {
        if (istSentinel(aktuell)) return;
        Knoten<T>* weg = aktuell;
        verkette(weg->gibVorherigen(), weg->gibNaechsten());
        aktuell = weg->gibNaechsten();
        delete weg;
        --anzahl;
    }

    std::int32_t gibAnzahl() const { return anzahl; }

    static void verkette(Knoten<T>* a, Knoten<T>* b) {
        a->setzeNaechsten(b);
        b->setzeVorherigen(a);
    }

    // Moves every element of `andere` (a different list) to the end of this one.
    void haengeListeAn(Liste& andere) {
        if (andere.istLeer() || &andere == this) return;
        bool cursorAufElement = !istSentinel(andere.aktuell, andere);
        anzahl += andere.anzahl;
        verkette(ende->gibVorherigen(), andere.kopf->gibNaechsten());
        verkette(andere.ende->gibVorherigen(), ende);
        verkette(andere.kopf, andere.ende);
        andere.anzahl = 0;
        if (cursorAufElement) andere.aktuell = andere.kopf;
    }

private:
    bool istSentinel(const Knoten<T>* k) const { return k == kopf || k == ende; }
    static bool istSentinel(const Knoten<T>* k, const Liste& l) { return k == l.kopf || k == l.ende; }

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
