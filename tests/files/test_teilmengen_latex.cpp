// The table of a subset construction as LaTeX: pdflatex sets it, every character of the code
// page in names and inputs included.
#include "algorithms/mTeilmengenKonstruktion.h"
#include "algorithms/mTeilmengenTabelle.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Without pdflatex the test is skipped, not failed.
TEST(TeilmengenLatex, PdflatexSetztDieTabelle) {
    const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
    if (pdflatex.isEmpty())
        GTEST_SKIP() << "pdflatex is not installed";

    // Every printable byte of Windows-1252 in one state name and one input, TeX's special
    // characters and ligatures among them.
    std::string alle;
    // Starts above the space, so the name holds no blank; 0x7F and the bytes Windows-1252 leaves
    // unassigned are left out.
    for (int b = 0x21; b <= 0xFF; ++b)
        if (b != 0x7F && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
            alle += char(b);
    // State 0 bears the long name and reaches the accepting state 1 on the long input; "--" leads
    // from 0 to both states, so the table is nondeterministic, and state 1 has an ε-move back to 0
    // and a loop on x.
    TAutomatenTabelle t;
    t.edea = true;
    t.nea = true;
    t.fuegeZustandHinzu(alle, false);
    t.fuegeZustandHinzu("q1", true);
    t.fuegeEintragHinzu(0, alle, 1, "");
    t.fuegeEintragHinzu(0, "--", 0, "");
    t.fuegeEintragHinzu(0, "--", 1, "");
    t.fuegeEintragHinzu(1, "", 0, "");
    t.fuegeEintragHinzu(1, "x", 1, "");
    t.bildeAlphabetAusEintraegen();
    t.start = 0;
    const TTeilmengenKonstruktion k = konstruiereTeilmengen(t);
    ASSERT_EQ(k.zeilen.size(), 3u);

    QTemporaryDir ordner;
    QFile datei(QDir(ordner.path()).filePath(QStringLiteral("tabelle.tex")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // UTF-8 input with T1 fonts: alsTeilmengenLatex must escape TeX's special characters and give
    // each character a glyph; landscape and \tiny make room for the long name.
    const std::string text = "\\documentclass{article}\n\\usepackage[utf8]{inputenc}\n\\usepackage[T1]{fontenc}\n"
                             "\\usepackage[a4paper,landscape,margin=1cm]{geometry}\n\\begin{document}\n\\tiny\n" +
                             alsTeilmengenLatex(k) + "\\end{document}\n";
    datei.write(text.data(), qint64(text.size()));
    datei.close();

    QProcess prozess;
    prozess.setWorkingDirectory(ordner.path());
    prozess.setProcessChannelMode(QProcess::MergedChannels);
    // nonstopmode with halt-on-error ends the run at the first error instead of waiting for input.
    prozess.start(pdflatex, {"-interaction=nonstopmode", "-halt-on-error", "-no-shell-escape", "tabelle.tex"});
    ASSERT_TRUE(prozess.waitForFinished(120000));
    const std::string ausgabe = prozess.readAll().toStdString();
    EXPECT_EQ(prozess.exitCode(), 0) << ausgabe << "\n" << text;
    EXPECT_TRUE(QFile::exists(QDir(ordner.path()).filePath(QStringLiteral("tabelle.pdf"))));
    // A missing glyph does not make the run fail, so the exit code alone would not show it.
    EXPECT_EQ(ausgabe.find("Missing character"), std::string::npos) << ausgabe;
}

} // namespace
