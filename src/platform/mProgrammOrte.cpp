#include "platform/mProgrammOrte.h"

#include "platform/mTextHilfen.h"

std::string gibPascalUnitVerzeichnis(const std::string& programmverzeichnis) {
    const std::string installiert = programmverzeichnis + "../share/zanto/";
    if (!dateiExistiert(programmverzeichnis + "mTDEA.pas") && dateiExistiert(installiert + "mTDEA.pas"))
        return installiert;
    return programmverzeichnis;
}
