// Stored pictures of whole documents, compared byte for byte: the three example files, a large
// document with loops, opposite pairs, long names and labels of several entries, the start
// arrow from each corner and on each tie, and the error state with its arrows. Each is taken
// after loading (which ends in a whole repaint), after zeichneAlles, after a drag in each redraw
// mode and after one step of a run.
//
// The pictures in tests/diagram/bilder were made by this program; any change to the drawing
// that alters a single pixel fails here. To make them anew (only when the picture is meant to
// change), run the test with ZANTO_BILDER_ERZEUGEN=1.
#include "test_engine_hilfen.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Dokument {
    std::string name;
    std::string datei;   // path of the .ea file
    int breite, hoehe;   // of the picture
    bool fehlerPfeile;   // arrows to the error state
    std::string gezogen; // the state dragged
    std::string symbol;  // the first input of a run
};

std::string bilderOrdner() {
    return std::string(ZANTO_TEST_DATA) + "/diagram/bilder";
}

bool erzeugen() {
    const char* wert = std::getenv("ZANTO_BILDER_ERZEUGEN");
    return wert != nullptr && std::string(wert) == "1";
}

// 60 states on a 10 x 6 grid (one of them named like an earlier one), every fifth accepting,
// names long and short; connections to the right neighbour with two or three entries, loops on
// every fourth state, opposite pairs between vertical neighbours and a few diagonals.
std::string grossesDokument() {
    auto name = [](int i) {
        if (i == 59)
            return std::string("q3"); // the second state of this name: connections go to the first
        if (i % 9 == 4)
            return "Langer Zustand " + std::to_string(i);
        return std::string("q").append(std::to_string(i));
    };
    std::string s = "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=DEA\r\nStartzustand=q0\r\n[Zust\xE4nde]\r\n";
    for (int i = 0; i < 60; ++i)
        s += (i % 5 == 0 ? "1," : "0,") + name(i) + "=" + std::to_string(60 + 95 * (i % 10)) + "," +
             std::to_string(50 + 110 * (i / 10) + (i % 3) * 7) + "\r\n";
    auto verbindung = [&](int versatz, int von, int nach, const std::string& eintraege) {
        s += std::string("[").append(std::to_string(versatz)) + name(von) + "\xBA" + name(nach) + "]\r\n" +
             eintraege;
    };
    for (int i = 0; i < 59; ++i) {
        if (i % 10 != 9)
            verbindung(0, i, i + 1, i % 3 == 0 ? "a=1\r\nb=\r\nc=ja\r\n" : "a=0\r\nb=nein\r\n");
        if (i % 4 == 0)
            verbindung(0, i, i, "x=\r\ny=schleife\r\n");
        if (i < 50 && i % 2 == 1) {
            verbindung(1, i, i + 10, "d=hin\r\n");
            verbindung(1, i + 10, i, "d=her\r\n");
        }
        if (i % 7 == 2 && i + 11 < 60)
            verbindung(0, i, i + 11, "e=\r\n");
    }
    verbindung(0, 3, 0, "z=\r\n");
    return s;
}

// A start state at (x, y) with one neighbour; where the arrow comes from depends on the corner
// nearest to the start state (ties included).
std::string startDokument(int x, int y) {
    const int nx = x < 200 ? x + 90 : x - 90;
    return "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=DEA\r\nStartzustand=s\r\n[Zust\xE4nde]\r\n0,s=" +
           std::to_string(x) + "," + std::to_string(y) + "\r\n1,t=" + std::to_string(nx) + "," +
           std::to_string(y < 150 ? y + 60 : y - 60) + "\r\n[0s\xBAt]\r\na=\r\n[0t\xBAs]\r\na=\r\n";
}

// Seven states, opposite pairs and loops, and the error state.
std::string fehlerDokument() {
    std::string s =
        "[Version]\r\nVersion=2.0\r\n[main]\r\ntyp=EDEA\r\nStartzustand=A\r\nFehlerzustand=true\r\n"
        "[Zust\xE4nde]\r\n";
    const char* namen[] = {"A", "B", "C", "D", "Ende", "Sehr langer Name", "G"};
    for (int i = 0; i < 7; ++i)
        s += std::string(i == 4 ? "1," : "0,") + namen[i] + "=" + std::to_string(80 + 120 * (i % 4)) + "," +
             std::to_string(90 + 170 * (i / 4)) + "\r\n";
    auto verbindung = [&](int versatz, int von, int nach, const std::string& eintraege) {
        s += std::string("[").append(std::to_string(versatz)) + namen[von] + "\xBA" + namen[nach] + "]\r\n" +
             eintraege;
    };
    verbindung(1, 0, 1, "a=\r\n");
    verbindung(1, 1, 0, "b=\r\n");
    verbindung(0, 1, 2, "a=\r\nc=\r\n");
    verbindung(0, 2, 2, "b=\r\n");
    verbindung(0, 2, 3, "a=\r\n");
    verbindung(0, 3, 4, "a=\r\nb=\r\nc=\r\n");
    verbindung(0, 5, 6, "a=\r\n");
    verbindung(0, 0, 5, "c=\r\n");
    return s;
}

class Pixelwacht : public ::testing::Test {
protected:
    QTemporaryDir ordner;
    std::vector<Dokument> dokumente;

    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        const std::string beispiele = std::string(ZANTO_SOURCE_DIR) + "/examples/";
        dokumente = {
            {"ampel", beispiele + "ampel.ea", 640, 480, false, "RotGelb", "t"},
            {"teilbar_durch_3", beispiele + "teilbar_durch_3.ea", 640, 480, false, "Rest 1", "1"},
            {"altes_format", beispiele + "altes_format.ea", 640, 480, false, "gerade", "a"},
            {"gross", schreibe("gross", grossesDokument()), 1000, 720, false, "q11", "a"},
            {"fehler", schreibe("fehler", fehlerDokument()), 560, 420, true, "B", "a"},
        };
        // Near each corner, on each tie of two corners and in the middle (all four tie).
        const int ecken[][2] = {{60, 50},   {340, 50}, {60, 250},  {340, 250}, {200, 40},
                                {200, 260}, {40, 150}, {360, 150}, {200, 150}};
        for (const auto& e : ecken) {
            const std::string n = "start_" + std::to_string(e[0]) + "_" + std::to_string(e[1]);
            dokumente.push_back({n, schreibe(n, startDokument(e[0], e[1])), 400, 300, false, "t", "a"});
        }
    }

    std::string schreibe(const std::string& name, const std::string& inhalt) {
        const std::string pfad = ordner.path().toStdString() + "/" + name + ".ea";
        std::ofstream(pfad, std::ios::binary) << inhalt;
        return pfad;
    }

    // Compares with the stored picture (or stores it); a picture that differs is left in the
    // system's temporary folder for a look.
    void vergleiche(const QImage& bild, const std::string& name) {
        const QString pfad = QString::fromStdString(bilderOrdner() + "/" + name + ".png");
        const QImage ist = bild.convertToFormat(QImage::Format_RGB32);
        if (erzeugen()) {
            QDir().mkpath(QString::fromStdString(bilderOrdner()));
            ASSERT_TRUE(ist.save(pfad, "PNG")) << name;
            return;
        }
        QImage soll(pfad);
        ASSERT_FALSE(soll.isNull()) << "no stored picture " << pfad.toStdString();
        soll = soll.convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(soll.size(), ist.size()) << name;
        int abweichend = 0;
        for (int y = 0; y < ist.height(); ++y) {
            const auto* a = reinterpret_cast<const quint32*>(ist.constScanLine(y));
            const auto* b = reinterpret_cast<const quint32*>(soll.constScanLine(y));
            for (int x = 0; x < ist.width(); ++x)
                if (a[x] != b[x])
                    ++abweichend;
        }
        if (abweichend != 0) {
            const QString kopie =
                QDir::tempPath() + "/zanto_pixelwacht_" + QString::fromStdString(name) + ".png";
            ist.save(kopie, "PNG");
            ADD_FAILURE() << name << ": " << abweichend << " pixels differ; the picture is in "
                          << kopie.toStdString();
        }
    }
};

// A loaded document on its own picture with the options the case needs.
struct Sitzung {
    TBild bild;
    TOptionenSpeicher optionen;
    TMeldungenRecorder meldungen;
    TZantoEngine engine;

    Sitzung(const Dokument& d, int neuzeichnen)
        : bild(d.breite, d.hoehe), optionen(neuzeichnen, false, d.fehlerPfeile),
          engine(&bild, EngineArbeitsplatz::radius, &optionen, &meldungen) {
        EXPECT_TRUE(engine.lade(d.datei)) << d.name;
    }

    TBildZustand* zustand(const std::string& name) {
        auto& liste = engine.gibZustaende();
        for (liste.zumAnfang(); !liste.istHinterEnde(); liste.vor())
            if (liste.gibAktuelles()->gibZustand()->gibName() == name)
                return liste.gibAktuelles();
        return nullptr;
    }
};

TEST_F(Pixelwacht, LoadingAndRepaintingGiveTheStoredPicture) {
    for (const Dokument& d : dokumente) {
        Sitzung s(d, 0);
        vergleiche(s.bild.gibBild(), d.name + "_alles");
        // A repaint of a picture scribbled over gives the same picture again.
        s.bild.gibZeichenflaeche().linie(0, 0, d.breite, d.hoehe);
        s.engine.zeichneAlles();
        if (!erzeugen())
            vergleiche(s.bild.gibBild(), d.name + "_alles");
    }
}

TEST_F(Pixelwacht, DraggingInEachRedrawModeGivesTheStoredPicture) {
    for (const Dokument& d : dokumente)
        for (int modus = 0; modus < 3; ++modus) {
            Sitzung s(d, modus);
            TBildZustand* z = s.zustand(d.gezogen);
            ASSERT_NE(z, nullptr) << d.name;
            const int x = z->gibX(), y = z->gibY();
            s.engine.mausGedrueckt(&s.bild, TMausTaste::Links, 0, x, y);
            s.engine.mausBewegt(&s.bild, 0, x + 17, y + 9);
            s.engine.mausBewegt(&s.bild, 0, x + 41, y - 23);
            vergleiche(s.bild.gibBild(), d.name + "_ziehen" + std::to_string(modus));
        }
}

TEST_F(Pixelwacht, AStepOfARunGivesTheStoredPicture) {
    for (const Dokument& d : dokumente) {
        Sitzung s(d, 0);
        s.engine.wechsleModus();
        ASSERT_FALSE(s.engine.wirdBearbeitet()) << d.name;
        s.engine.verarbeiteSymbol(d.symbol);
        vergleiche(s.bild.gibBild(), d.name + "_schritt");
    }
}

} // namespace
