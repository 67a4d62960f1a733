#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives, no file of this process can grow beyond `grenze` bytes: a write past it fails
// with EFBIG (also for root, whom permissions would not stop) instead of raising SIGXFSZ. It
// stands for a disk that runs full in the middle of a file.
class TDateigroessenGrenze {
public:
    explicit TDateigroessenGrenze(rlim_t grenze) {
        signalVorher = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &vorher);
        rlimit neu = vorher;
        neu.rlim_cur = grenze;
        gesetzt = setrlimit(RLIMIT_FSIZE, &neu) == 0;
    }
    ~TDateigroessenGrenze() {
        setrlimit(RLIMIT_FSIZE, &vorher);
        std::signal(SIGXFSZ, signalVorher);
    }
    TDateigroessenGrenze(const TDateigroessenGrenze&) = delete;
    TDateigroessenGrenze& operator=(const TDateigroessenGrenze&) = delete;
    bool gesetzt = false;

private:
    rlimit vorher{};
    void (*signalVorher)(int) = SIG_DFL;
};
