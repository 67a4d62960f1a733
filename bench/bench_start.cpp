// Start-up: the time from starting a process to the first paint of its main window, for the
// program's main window and for a bare QMainWindow with the same menu bar and tool bar.
//
// Run without arguments, this program is the driver: it starts itself again and again as a
// child process (alternately in either kind, on the offscreen platform unless QT_QPA_PLATFORM
// says otherwise), reads the monotonic clock just before each start, and takes the child's
// report of the same clock at the moment the first paint event reaches its main window. It
// prints the median of each kind and their ratio (target: at most 1.5).
#include "ui/mBilder.h"
#include "ui/mDialoge.h"
#include "ui/mTMainForm.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long jetztNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

// Writes the clock at the first paint of the watched window to the given pipe and quits.
class ErsterAnstrich : public QObject {
public:
    explicit ErsterAnstrich(int fd) : fd(fd) {}
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint && !gemeldet) {
            gemeldet = true;
            const long long t = jetztNs();
            if (::write(fd, &t, sizeof t) != sizeof t)
                std::_Exit(3);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(ziel, ereignis);
    }

private:
    int fd;
    bool gemeldet = false;
};

// The main window's menu bar and tool bar on a bare QMainWindow: the same menus, items,
// shortcuts and icons, the same tool buttons and separators.
void baueNackt(QMainWindow& w) {
    auto aktion = [&w](QMenu* m, const char* text) {
        auto* a = new QAction(QString::fromUtf8(text), &w);
        m->addAction(a);
        return a;
    };
    QMenu* datei = w.menuBar()->addMenu(QStringLiteral("&Datei"));
    QAction* neu = aktion(datei, "&Neu");
    neu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    neu->setIcon(symbolNeu());
    QAction* oeffnen = aktion(datei, "Ö&ffnen");
    oeffnen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    oeffnen->setIcon(symbolOeffnen());
    aktion(datei, "S&chließen");
    QAction* speichern = aktion(datei, "&Speichern");
    speichern->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    speichern->setIcon(symbolSpeichern());
    aktion(datei, "Speichern &unter...");
    aktion(datei, "&Optionen");
    datei->addSeparator();
    aktion(datei, "&Beenden")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    QMenu* fenster = w.menuBar()->addMenu(QStringLiteral("&Fenster"));
    QAction* ueberlappend = aktion(fenster, "Ü&berlappend");
    ueberlappend->setIcon(symbolUeberlappend());
    QAction* horizontal = aktion(fenster, "Hori&zontal anordnen");
    horizontal->setIcon(symbolHorizontal());
    QAction* vertikal = aktion(fenster, "&Vertikal anordnen");
    vertikal->setIcon(symbolVertikal());
    QMenu* automaten = w.menuBar()->addMenu(QStringLiteral("Automaten..."));
    aktion(automaten, "...als &Bild speichern");
    aktion(automaten, "...in &Delphi exportieren");
    QMenu* hilfe = w.menuBar()->addMenu(QStringLiteral("&Hilfe"));
    aktion(hilfe, "&Über Zanto...");
    aktion(hilfe, "Zanto &Homepage besuchen");

    auto* leiste = new QToolBar(&w);
    leiste->setMovable(false);
    leiste->setFloatable(false);
    leiste->setFixedHeight(30);
    leiste->setIconSize(QSize(16, 16));
    leiste->setContentsMargins(5, 0, 0, 0);
    w.addToolBar(Qt::TopToolBarArea, leiste);
    auto werkzeug = [leiste](const char* hinweis, const QIcon& bild, QAction* ziel) {
        auto* b = new QToolButton(leiste);
        b->setIcon(bild);
        b->setToolTip(QString::fromUtf8(hinweis));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        leiste->addWidget(b);
        QObject::connect(b, &QToolButton::clicked, ziel, &QAction::trigger);
    };
    auto trenner = [leiste] {
        auto* t = new QFrame(leiste);
        t->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        t->setFixedWidth(8);
        leiste->addWidget(t);
    };
    werkzeug("Neu", symbolNeu(), neu);
    werkzeug("Öffnen", symbolOeffnen(), oeffnen);
    werkzeug("Speichern", symbolSpeichern(), speichern);
    trenner();
    trenner();
    werkzeug("Überlappend", symbolUeberlappend(), ueberlappend);
    werkzeug("Horizontal anordnen", symbolHorizontal(), horizontal);
    werkzeug("Vertikal anordnen", symbolVertikal(), vertikal);
    w.resize(867, 569);
}

// One start of the given kind; reports through `fd`.
int kind(const std::string& art, int fd, int argc, char** argv) {
    QApplication anwendung(argc, argv);
    anwendung.setApplicationName(QStringLiteral("Zanto"));
    anwendung.setWindowIcon(programmSymbol());
    ErsterAnstrich beobachter(fd);
    if (art == "zanto") {
        // As the program starts: its directory holds no config.ini here.
        QTemporaryDir ordner;
        TMainForm hauptfenster(ordner.path().toStdString() + "/", {});
        erzeugeDialoge(&hauptfenster);
        hauptfenster.installEventFilter(&beobachter);
        hauptfenster.show();
        hauptfenster.activateWindow();
        const int ergebnis = anwendung.exec();
        gibDialogeFrei();
        return ergebnis;
    }
    QMainWindow w;
    baueNackt(w);
    w.installEventFilter(&beobachter);
    w.show();
    w.activateWindow();
    return anwendung.exec();
}

// Starts one child of the given kind; the milliseconds from just before the start to its first
// paint, or a negative number when it failed.
double einStart(const char* selbst, const char* art) {
    int rohr[2];
    if (pipe(rohr) != 0)
        return -1;
    const std::string fd = std::to_string(rohr[1]);
    char* args[] = {const_cast<char*>(selbst), const_cast<char*>("--kind"), const_cast<char*>(art),
                    const_cast<char*>(fd.c_str()), nullptr};
    pid_t pid = 0;
    const long long vorher = jetztNs();
    if (posix_spawn(&pid, selbst, nullptr, nullptr, args, environ) != 0)
        return -1;
    close(rohr[1]);
    long long t = 0;
    const bool gelesen = read(rohr[0], &t, sizeof t) == sizeof t;
    close(rohr[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!gelesen || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return double(t - vorher) / 1e6;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--kind") {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        int eins = 1;
        return kind(argv[2], std::atoi(argv[3]), eins, argv);
    }
    const int runden = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    std::vector<double> zanto, nackt;
    // One start of each before measuring, so that both find the libraries in the page cache.
    einStart(argv[0], "zanto");
    einStart(argv[0], "nackt");
    for (int i = 0; i < runden; ++i) {
        const double z = einStart(argv[0], "zanto");
        const double n = einStart(argv[0], "nackt");
        if (z < 0 || n < 0) {
            std::fprintf(stderr, "a start failed\n");
            return 1;
        }
        zanto.push_back(z);
        nackt.push_back(n);
    }
    const double mz = median(zanto), mn = median(nackt);
    std::printf("process start to first paint of the main window, median of %d starts each:\n", runden);
    std::printf("  Zanto main window            %8.1f ms\n", mz);
    std::printf("  bare QMainWindow, same bars  %8.1f ms\n", mn);
    std::printf("  ratio                        %8.2f (target <= 1.5)\n", mz / mn);
    return 0;
}
