#include "Bewaren/Afsluitsignalen.h"

#include "Bewaren/Rustwachter.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array signalen{SIGTERM, SIGHUP, SIGINT};

// [0] is written by the handler, [1] read on the main thread.
std::array<int, 2> paar{-1, -1};

void opSignaal(int signaal) {
    const int bewaardeFout = errno;
    const char byte = char(signaal);
    // Only async-signal-safe calls here; a full pipe already holds a quit.
    [[maybe_unused]] const ssize_t geschreven = ::write(paar[0], &byte, 1);
    errno = bewaardeFout;
}

void zetHandelaar(void (*handelaar)(int)) {
    struct sigaction actie {};
    actie.sa_handler = handelaar;
    sigemptyset(&actie.sa_mask);
    actie.sa_flags = SA_RESTART;
    for (const int signaal : signalen)
        sigaction(signaal, &actie, nullptr);
}

} // namespace

Afsluitsignalen::Afsluitsignalen(QObject* ouder) : QObject(ouder) {
    if (paar[0] != -1 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paar.data()) != 0) {
        qWarning("Afsluitsignalen: geen socketpaar; een afsluiting bewaart niet wat nog wacht.");
        return;
    }
    // A handler never blocks on a full socket.
    ::fcntl(paar[0], F_SETFL, ::fcntl(paar[0], F_GETFL) | O_NONBLOCK);
    m_melder = new QSocketNotifier(paar[1], QSocketNotifier::Read, this);
    connect(m_melder, &QSocketNotifier::activated, this, &Afsluitsignalen::verwerk);
    zetHandelaar(opSignaal);
}

Afsluitsignalen::~Afsluitsignalen() {
    if (!m_melder)
        return;
    zetHandelaar(SIG_DFL);
    delete m_melder;
    ::close(paar[0]);
    ::close(paar[1]);
    paar = {-1, -1};
}

void Afsluitsignalen::verwerk() {
    char byte = 0;
    if (::read(paar[1], &byte, 1) != 1)
        return;
    // A second signal while the program closes ends it at once.
    m_melder->setEnabled(false);
    zetHandelaar(SIG_DFL);
    emit ontvangen(int(byte));
    Rustwachter::bewaarAlles();
    // exit() rather than quit(): no window may refuse to close now, and every nested loop (an open
    // dialog) ends too, so the main loop returns and the program shuts down as it always does.
    QCoreApplication::exit(0);
}
