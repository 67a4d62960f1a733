#pragma once

#include "platform/mTMeldungen.h"

#include <QPointer>
#include <QWidget>

// The message boxes of the program, as QMessageBox (object name "meldung") over the given window.
// Texts arrive as Windows-1252 and are shown as plain text; line breaks may be CR LF or LF.
// In a question, Escape and the close box answer Abbrechen where it is offered, else Nein.
class TMeldungenQt : public TMeldungen {
public:
    explicit TMeldungenQt(QWidget* eltern);

    void warnung(const std::string& text) override;
    void hinweis(const std::string& text) override;
    Antwort frageJaNein(const std::string& text) override;
    Antwort frageJaNeinMitVorgabe(const std::string& text, Antwort vorgabe) override;
    Antwort frageJaNeinAbbrechen(const std::string& text) override;
    void fehler(const std::string& text) override;

private:
    QPointer<QWidget> eltern; // not owned; null once that window is gone
};
