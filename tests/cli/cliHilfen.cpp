/*
 * Writes test input files into a temporary folder and defines a small DEA file that the CLI tests
 * share.
 */
#include "cliHilfen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Makes the parent folders first, so names with subfolders work; a failed open is only recorded as
// a test failure, and the path is returned anyway.
QString TCliOrdner::schreibe(const QString& name, const std::string& inhalt) const {
    const QString ziel = pfad(name);
    QDir().mkpath(QFileInfo(ziel).path());
    QFile f(ziel);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt.data(), qint64(inhalt.size()));
    return ziel;
}

const std::string deaMitFehlerzustand = "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=DEA\r\nStartzustand=q0\r\n"
                                        "Fehlerzustand=true\r\n[Zust\xE4nde]\r\n0,q0=60,80\r\n1,q1=200,80\r\n"
                                        "[0q0\xBAq1]\r\na=x\r\nb=\r\n[0q1\xBAq1]\r\na=y\r\n";
