#pragma once

// Starts the program: the application, the main window, the seven dialogs and the message loop.
// Returns the exit code of the message loop.
int zantoStarten(int argc, char* argv[]);
