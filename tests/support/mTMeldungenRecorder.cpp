/*
 * Test double for TMeldungen. Each message call appends its kind and its Windows-1252 text to
 * meldungen. A question takes its answer from the front of the antworten queue that antworte
 * fills. A question with no scripted answer fails the running test and returns a fallback, so the
 * code under test keeps going.
 */
#include "mTMeldungenRecorder.h"

#include "platform/mTextHilfen.h"

#include <gtest/gtest.h>

std::string TMeldungenRecorder::Meldung::utf8() const { return nachUtf8(text); }

void TMeldungenRecorder::warnung(const std::string& text) { meldungen.push_back({Art::Warnung, text}); }
void TMeldungenRecorder::hinweis(const std::string& text) { meldungen.push_back({Art::Hinweis, text}); }
void TMeldungenRecorder::fehler(const std::string& text) { meldungen.push_back({Art::Fehler, text}); }

TMeldungen::Antwort TMeldungenRecorder::frageJaNein(const std::string& text) {
    meldungen.push_back({Art::FrageJaNein, text});
    return naechsteAntwort(Antwort::Nein);
}

TMeldungen::Antwort TMeldungenRecorder::frageJaNeinAbbrechen(const std::string& text) {
    meldungen.push_back({Art::FrageJaNeinAbbrechen, text});
    return naechsteAntwort(Antwort::Abbrechen);
}

// Answers come out in the order they were scripted. On an empty queue the report quotes
// meldungen.back(), which is safe because both question methods push the question before they call
// this.
TMeldungen::Antwort TMeldungenRecorder::naechsteAntwort(Antwort sonst) {
    if (antworten.empty()) {
        ADD_FAILURE() << "unexpected question: " << meldungen.back().utf8();
        return sonst;
    }
    Antwort a = antworten.front();
    antworten.pop_front();
    return a;
}

// Checks for an empty list first, so back() is never called on an empty vector.
std::string TMeldungenRecorder::letzte() const { return meldungen.empty() ? std::string() : meldungen.back().utf8(); }
