#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

// Runs zanto-cli as a process and keeps what it wrote.
struct TCliErgebnis {
    int code = -1;
    QString ausgabe;
    QString fehler;

    QJsonDocument json() const { return QJsonDocument::fromJson(ausgabe.toUtf8()); }
};

inline TCliErgebnis starteCli(const QStringList& argumente, const QString& verzeichnis = QString()) {
    QProcess prozess;
    if (!verzeichnis.isEmpty())
        prozess.setWorkingDirectory(verzeichnis);
    // The tool needs no display: whatever platform the caller has set, it picks its own.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QStringLiteral("QT_QPA_PLATFORM"));
    umgebung.remove(QStringLiteral("DISPLAY"));
    prozess.setProcessEnvironment(umgebung);
    prozess.start(QStringLiteral(ZANTO_CLI), argumente);
    TCliErgebnis ergebnis;
    if (!prozess.waitForFinished(120000)) {
        ADD_FAILURE() << "zanto-cli did not finish";
        prozess.kill();
        prozess.waitForFinished();
        return ergebnis;
    }
    ergebnis.code = prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1;
    ergebnis.ausgabe = QString::fromUtf8(prozess.readAllStandardOutput());
    ergebnis.fehler = QString::fromUtf8(prozess.readAllStandardError());
    return ergebnis;
}

// A folder of files for one test.
class TCliOrdner {
public:
    QString pfad(const QString& name) const { return ordner.filePath(name); }
    // Writes bytes as they stand (automaton files are Windows-1252).
    QString schreibe(const QString& name, const std::string& inhalt) const;

private:
    QTemporaryDir ordner;
};

// A DEA over a and b: q0 -a/x-> q1, q0 -b/-> q1, q1 -a/y-> q1; q1 accepts; error state on.
extern const std::string deaMitFehlerzustand;
