#pragma once

class QCoreApplication;
class QTranslator;

// Installs Qt's own German texts (file dialogs, standard buttons, context menus) in the
// application, whatever the user's locale: the program speaks German throughout. Returns the
// translator, owned by the application, or null when the translations are not installed.
QTranslator* installiereQtUebersetzungen(QCoreApplication& anwendung);

// Starts the program: the application, the main window, the seven dialogs and the message loop.
// Returns the exit code of the message loop.
int zantoStarten(int argc, char* argv[]);
