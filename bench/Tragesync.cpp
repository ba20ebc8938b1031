// Loaded into a timing program (LD_PRELOAD) to stand for a slow disk, a network share or a USB stick:
// every fsync and fdatasync of the process sleeps PALVARO_TRAGESYNC_MS milliseconds (50 unless told)
// before it syncs.
#include <dlfcn.h>

#include <cstdlib>
#include <ctime>

namespace {

void wachtEven() {
    static const long ms = [] {
        const char* waarde = std::getenv("PALVARO_TRAGESYNC_MS");
        return waarde ? std::strtol(waarde, nullptr, 10) : 50L;
    }();
    timespec duur{ms / 1000, (ms % 1000) * 1'000'000};
    while (nanosleep(&duur, &duur) != 0) {
    }
}

template <typename F>
F echt(const char* naam) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, naam));
}

} // namespace

extern "C" int fsync(int fd) {
    static const auto sync = echt<int (*)(int)>("fsync");
    wachtEven();
    return sync(fd);
}

extern "C" int fdatasync(int fd) {
    static const auto sync = echt<int (*)(int)>("fdatasync");
    wachtEven();
    return sync(fd);
}
