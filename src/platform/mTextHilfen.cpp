#include "platform/mTextHilfen.h"
#include "platform/mEZantoFehler.h"
#include <QFileInfo>
// STUB: being written.
std::string formatiereMeldung(const std::string& m, const std::string& w) { auto p = m.find("%s"); return p == std::string::npos ? m : m.substr(0, p) + w + m.substr(p + 2); }
QString ausWindows1252(std::string_view t) { return QString::fromLatin1(t.data(), qsizetype(t.size())); }
std::string nachWindows1252(const QString& t) { return t.toLatin1().toStdString(); }
std::string w1252(std::string_view u) { return QString::fromUtf8(u.data(), qsizetype(u.size())).toLatin1().toStdString(); }
std::string nachUtf8(std::string_view t) { return ausWindows1252(t).toStdString(); }
int strZuInt(const std::string& t) { return std::stoi(t); }
std::string intZuStr(long long w) { return std::to_string(w); }
std::string gibVerzeichnis(const std::string& p) { auto i = p.find_last_of("/\\"); return i == std::string::npos ? std::string() : p.substr(0, i + 1); }
std::string gibDateiname(const std::string& p) { auto i = p.find_last_of("/\\"); return i == std::string::npos ? p : p.substr(i + 1); }
QString pfadZuQString(const std::string& p) { return QString::fromStdString(p); }
std::string qStringZuPfad(const QString& p) { return p.toStdString(); }
bool dateiExistiert(const std::string& p) { return QFileInfo(pfadZuQString(p)).isFile(); }
std::string pfadFuerMeldung(const std::string& p) { return w1252(p); }
