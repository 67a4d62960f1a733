#pragma once

#include "cli/mTUnterbefehl.h"

#include <QString>
#include <QStringList>

// zanto-cli grade REFERENCE FILE_OR_FOLDER... [--format text|csv|json]: compares every given
// file and every .ea file in the given folders (searched recursively, in sorted order) with the
// reference: equivalent, a shortest counterexample, or why the file could not be used. Exit code
// 0 when all are equivalent, 1 otherwise; 2 when the reference cannot be used. A task file
// (.zaufgabe) as the reference grades against its reference and its limits, with the points it
// gives and the checks each file records: exit code 0 when every file is right within the limits.
class TBefehlGrade : public TUnterbefehl {
public:
    QString gibName() const override;
    QString gibBeschreibung() const override;
    void richteEin(QCommandLineParser& parser) override;
    int fuehreAus(const QCommandLineParser& parser, TKonsole& konsole) override;
};

// The files to grade: a file as given, a folder's .ea files (any letter case of the ending) in
// every subfolder, ordered by their path below the folder, name by name.
QStringList sammleAbgaben(const QStringList& angaben);
