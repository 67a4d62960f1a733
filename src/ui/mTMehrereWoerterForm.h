#pragma once

#include "algorithms/mTLaufAutomat.h"
#include "algorithms/mWortZerlegung.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QString>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class TMeldungen;
class TZantoEngine;

// The results of many words, one row each: Wort | Ausgaben | Endzustand | akzeptiert | ohne Übergang
// (the first input for which the state had no entry).
class TWortErgebnisse : public QAbstractTableModel {
public:
    struct Zeile {
        QString wort;
        QString ausgaben;
        QString endzustand;
        bool akzeptiert;
        QString ohneUebergang;
    };

    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int spalte, Qt::Orientation richtung, int rolle) const override;

    void leere();
    void haengeAn(std::vector<Zeile> neue);
    const std::vector<Zeile>& gibZeilen() const { return zeilen; }
    // A cell's text as the table shows it.
    static QString text(const Zeile& zeile, int spalte);

private:
    std::vector<Zeile> zeilen;
};

// "Mehrere Wörter testen...": runs every line of the text field (one word per line, also loaded
// from a text file) through the automaton as the running panel feeds it, and lists the outputs,
// the final state and whether the word is accepted. The words are run a batch at a time, so that
// the window stays responsive for long lists; a run can be cancelled. The table can be copied
// and saved as CSV (";"-separated, UTF-8 with a byte order mark, as spreadsheet programs expect).
class TMehrereWoerterForm : public QDialog {
    Q_OBJECT
public:
    TMehrereWoerterForm(TZantoEngine& engine, const QString& name, TMeldungen* meldungen, QWidget* eltern);
    ~TMehrereWoerterForm() override;

    // "Testen": starts a run of every line; false (with a warning) when it cannot start.
    bool testeClick();
    void abbrechenClick();
    // "Aus Datei laden...", "Kopieren", "Als CSV speichern".
    void ladenClick();
    void kopierenClick();
    void csvClick();

    // Reads a word list into the text field (UTF-8, or Windows-1252 when it is not UTF-8).
    bool ladeWoerter(const std::string& pfad);
    // Writes the table as CSV through a save file; raises the usual error when it cannot.
    void speichereCsv(const std::string& pfad) const;
    QString gibCsv() const;
    QString gibTabellenText() const;
    bool laeuft() const { return uhr.isActive(); }
    const TWortErgebnisse& gibErgebnisse() const { return ergebnisse; }

    QPlainTextEdit* eWoerter;
    // Zeichenweise or at blanks.
    QComboBox* cbZerlegung;
    QPushButton* bLaden;
    QPushButton* bTesten;
    QPushButton* bAbbrechen;
    QPushButton* bKopieren;
    QPushButton* bCsv;
    QPushButton* bSchliessen;
    QProgressBar* pbFortschritt;
    QLabel* lbStand;
    QTableView* tErgebnisse;

signals:
    // A run ended, whether done or cancelled.
    void fertig();

protected:
    void reject() override;

private:
    void naechsterStapel();
    void beende(bool abgebrochen);
    void setzeLaufend(bool laufend);

    TZantoEngine& engine;
    TMeldungen* meldungen;
    TWortErgebnisse ergebnisse;
    QTimer uhr;
    std::unique_ptr<TLaufAutomat> automat;
    std::vector<std::string> woerter;
    std::size_t naechstes = 0;
    TZerlegung zerlegung = TZerlegung::Leerzeichen;
};
