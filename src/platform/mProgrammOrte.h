#pragma once

#include <string>

// The folder that holds the general automaton classes in Pascal (mTDEA.pas, mTZustand.pas,
// mTEingabePaar.pas), given the program's folder (ending in a separator): the program folder
// itself when they lie beside the executable (a build folder), else "../share/zanto/" relative to
// it when they lie there (an installed copy). Without either, the program folder.
std::string gibPascalUnitVerzeichnis(const std::string& programmverzeichnis);
