#pragma once

#include "algorithms/mTAutomatenTabelle.h"
#include "files/mAufgabe.h"
#include "files/mAufgabenPruefung.h"

#include <QDialog>
#include <QObject>
#include <QPointer>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QDockWidget;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTextBrowser;
class TChildForm;
class TMainForm;

// The small dialog of "Als Aufgabe speichern...": title, text, kind and limits of the task.
class TAufgabeSpeichernForm : public QDialog {
    Q_OBJECT
public:
    explicit TAufgabeSpeichernForm(QWidget* eltern);

    // Fills the fields from a task (its kind, alphabet and limits preset from the automaton).
    void setze(const TAufgabe& vorlage);
    // The task as the fields give it (without a reference).
    TAufgabe gibAufgabe() const;

    QLineEdit* eTitel;
    QPlainTextEdit* eText;
    QComboBox* cbArt;
    QLineEdit* eAlphabet;
    QSpinBox* seHoechstens;
    QCheckBox* cbDeterministisch;
    QCheckBox* cbVollstaendig;
    QSpinBox* sePunkte;
};

// The commands for exercises: "Aufgabe öffnen..." and "Als Aufgabe speichern..." in the menu
// "Datei", "Lösung prüfen" (F9) in the menu "Automaten...", and the panel "Aufgabe" at the left
// of the main window that shows the active window's task, its check and its counterexample.
class TAufgabenBefehle : public QObject {
    Q_OBJECT
public:
    explicit TAufgabenBefehle(TMainForm* hauptfenster);
    ~TAufgabenBefehle() override;

    void aufgabeOeffnenClick();
    void alsAufgabeSpeichernClick();
    void loesungPruefenClick();
    // One symbol of the counterexample more per click, from the start, then anew.
    void gegenbeispielAbspielenClick();

    // Opens a task file beside a new empty window of its kind; null (after a warning that names
    // the file, the line and the reason) when it cannot be used.
    TChildForm* oeffneAufgabe(const std::string& pfad);
    // Writes the active window's automaton as the reference of a task with the given title,
    // text, kind and limits. Returns whether the file was written.
    bool speichereAlsAufgabe(const TAufgabe& angaben, const std::string& pfad);
    // A window that opened a file: when the file names a task and the task file is found (where it
    // lay, or beside the file), the task comes back with it.
    void nachDemOeffnen(TChildForm* fenster, const std::string& pfad);
    // The task of a window, if it has one.
    const TAufgabe* gibAufgabe(TChildForm* fenster) const;
    // How often the window's attempt was checked.
    long long gibPruefungen(TChildForm* fenster) const;

    QAction* mbAufgabeOeffnen;
    QAction* mbAlsAufgabeSpeichern;
    QAction* mbLoesungPruefen;
    QDockWidget* dwAufgabe;
    QLabel* lbAufgabenTitel;
    QTextBrowser* tbAufgabenText;
    QLabel* lbGrenzen;
    QPushButton* bLoesungPruefen;
    QLabel* lbPruefErgebnis;
    QPushButton* bGegenbeispielAbspielen;
    QLabel* lbAbspielSchritt;

    // Made when first used.
    QFileDialog* gibDlgOpenAufgabe();
    QFileDialog* gibDlgSaveAufgabe();

private:
    struct TSitzung {
        TAufgabe aufgabe;
        TAutomatenTabelle referenz;
        std::string datei;
        TAufgabenVerweis verweis;
        // The answer of the last check, its counterexample and how much of it was played.
        std::vector<std::string> antwort;
        bool richtig = false;
        std::vector<std::string> gegenbeispiel;
        bool hatGegenbeispiel = false;
        std::optional<std::size_t> abgespielt;
    };

    // Attaches a task to a window; its file then carries the task.
    void haengeAn(TChildForm* fenster, std::unique_ptr<TSitzung> sitzung);
    TSitzung* gibSitzung(TChildForm* fenster) const;
    void schreibeVerweis(TChildForm* fenster, const TSitzung& sitzung);
    // Shows the active window's task in the panel, or hides the panel.
    void zeigeAktiveAufgabe();
    void zeigeErgebnis(const TSitzung& sitzung);

    TMainForm* hauptfenster;
    std::map<TChildForm*, std::unique_ptr<TSitzung>> sitzungen;
    QFileDialog* dlgOpenAufgabe = nullptr;
    QFileDialog* dlgSaveAufgabe = nullptr;
    TAufgabeSpeichernForm* speichernForm = nullptr;
};
