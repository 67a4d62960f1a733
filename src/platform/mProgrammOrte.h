#pragma once

#include <string>

// The folder that holds the general automaton classes in Pascal (mTDEA.pas, mTZustand.pas,
// mTEingabePaar.pas), given the program's folder (ending in a separator): the program folder
// itself when they lie beside the executable (a build folder), else "../share/zanto/" relative to
// it when they lie there (an installed copy). Without either, the program folder.
std::string gibPascalUnitVerzeichnis(const std::string& programmverzeichnis);

// Whether a file can be created in the folder (ending in a separator). Tried with a temporary
// file that is removed again: permission bits do not tell for every user and file system.
bool istVerzeichnisBeschreibbar(const std::string& verzeichnis);

// The path of config.ini. Beside the program when `programmverzeichnisBeschreibbar`; else in
// `benutzerverzeichnis` (ending in a separator), which is created when missing. There the file
// starts, on first use, as a copy of the program folder's config.ini when there is one; when
// that copy cannot be made, the program folder's file is named, so that its options are still
// read.
std::string gibKonfigurationsDatei(const std::string& programmverzeichnis, const std::string& benutzerverzeichnis,
                                   bool programmverzeichnisBeschreibbar);
// The same for the running program: the user's folder is the application's configuration
// folder of the desktop (QStandardPaths::AppConfigLocation).
std::string gibKonfigurationsDatei(const std::string& programmverzeichnis);
