#include "platform/mTextHilfen.h"

#include "platform/mEZantoFehler.h"

#include <QFileInfo>

#include <array>
#include <cstdint>
#include <limits>

namespace {

// The characters of the bytes 0x80 to 0x9F. The five bytes the code page leaves undefined
// (81, 8D, 8F, 90, 9D) stand for the control characters of the same number, as Latin-1 has
// them, so that no byte is lost on the way to a QString and back.
constexpr std::array<char16_t, 32> zeichen80bis9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

// The byte of a character of the Basic Multilingual Plane, or '?' when the code page lacks it.
char byteFuer(char16_t zeichen) {
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF))
        return static_cast<char>(zeichen);
    for (std::size_t i = 0; i < zeichen80bis9F.size(); ++i)
        if (zeichen80bis9F[i] == zeichen)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

std::string formatiereMeldung(const std::string& muster, const std::string& wert) {
    const auto stelle = muster.find("%s");
    if (stelle == std::string::npos)
        return muster;
    std::string ergebnis = muster.substr(0, stelle);
    ergebnis += wert;
    ergebnis += muster.substr(stelle + 2);
    return ergebnis;
}

QString ausWindows1252(std::string_view text) {
    QString ergebnis;
    ergebnis.reserve(qsizetype(text.size()));
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && byte <= 0x9F)
            ergebnis += QChar(zeichen80bis9F[byte - 0x80]);
        else
            ergebnis += QChar(char16_t(byte));
    }
    return ergebnis;
}

std::string nachWindows1252(const QString& text) {
    std::string ergebnis;
    ergebnis.reserve(std::size_t(text.size()));
    const qsizetype laenge = text.size();
    for (qsizetype i = 0; i < laenge; ++i) {
        const QChar zeichen = text.at(i);
        if (zeichen.isHighSurrogate() && i + 1 < laenge && text.at(i + 1).isLowSurrogate()) {
            // A character beyond the Basic Multilingual Plane: one character, one '?'.
            ++i;
            ergebnis += '?';
        } else if (zeichen.isSurrogate()) {
            ergebnis += '?';
        } else {
            ergebnis += byteFuer(zeichen.unicode());
        }
    }
    return ergebnis;
}

std::string w1252(std::string_view utf8) {
    return nachWindows1252(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
}

std::string nachUtf8(std::string_view text) {
    return ausWindows1252(text).toUtf8().toStdString();
}

std::string fuerMeldung(std::string_view wert) {
    constexpr std::size_t hoechstens = 60;
    if (wert.size() <= hoechstens)
        return std::string(wert);
    return std::string(wert.substr(0, hoechstens)) + '\x85';
}

int strZuInt(const std::string& text) {
    const auto fehler = [&text]() {
        return EZantoFehler(formatiereMeldung(w1252("'%s' ist kein gültiger Integerwert"), fuerMeldung(text)));
    };
    std::size_t i = 0;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negativ = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        throw fehler();
    // The magnitude is collected as a 64-bit number and checked against the 32-bit range at
    // every digit, so that any number of digits is safe.
    const std::int64_t grenze = negativ ? -std::int64_t(std::numeric_limits<int>::min())
                                        : std::int64_t(std::numeric_limits<int>::max());
    std::int64_t betrag = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            throw fehler();
        betrag = betrag * 10 + (c - '0');
        if (betrag > grenze)
            throw fehler();
    }
    return static_cast<int>(negativ ? -betrag : betrag);
}

std::string intZuStr(long long wert) {
    return std::to_string(wert);
}

std::string gibVerzeichnis(const std::string& pfad) {
    const auto stelle = pfad.find_last_of("/\\");
    return stelle == std::string::npos ? std::string() : pfad.substr(0, stelle + 1);
}

std::string gibDateiname(const std::string& pfad) {
    const auto stelle = pfad.find_last_of("/\\");
    return stelle == std::string::npos ? pfad : pfad.substr(stelle + 1);
}

QString pfadZuQString(const std::string& pfad) {
    return QString::fromUtf8(pfad.data(), qsizetype(pfad.size()));
}

std::string qStringZuPfad(const QString& pfad) {
    return pfad.toUtf8().toStdString();
}

bool dateiExistiert(const std::string& pfad) {
    return !pfad.empty() && QFileInfo(pfadZuQString(pfad)).isFile();
}

std::string pfadFuerMeldung(const std::string& pfad) {
    return w1252(pfad);
}
