#include "Diensten/Verbinding.h"

#include "Kern/Basis/Wekker.h"
#include "Wolk/Documentdatabank.h"
#include "Wolk/Wolkapp.h"

#include <QNetworkInformation>

#include <chrono>
#include <utility>

Verbinding& Verbinding::gedeeld() {
    static Verbinding* verbinding = [] {
        auto* v = new Verbinding; // lives until the process ends
        // On this computer alone nothing waits for a network: the monitor stays online.
        if (Wolkapp* app = Wolkapp::standaard(); app && !app->isIngebouwd()) {
            v->zetBijwerken(
                [](std::function<void()> klaar) {
                    if (Wolkapp* a = Wolkapp::standaard())
                        a->databank().wachtOpOpenstaandeWijzigingen(
                            [klaar](const std::optional<Wolkfout>&) { klaar(); });
                },
                &Wekker::systeem());
            v->volgNetwerk();
        }
        return v;
    }();
    return *verbinding;
}

void Verbinding::zetStand(Stand stand) {
    if (stand == m_stand)
        return;
    m_stand = stand;
    emit standGewijzigd(stand);
}

void Verbinding::voegHerstelactieToe(std::function<void()> actie) {
    m_herstelacties.append(std::move(actie));
}

void Verbinding::zetBijwerken(Schrijfwachter schrijfwachter, Wekker* wekker) {
    m_schrijfwachter = std::move(schrijfwachter);
    m_wekker = wekker;
}

void Verbinding::volgNetwerk() {
    if (m_volgt || !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return;
    m_volgt = true;
    QNetworkInformation* info = QNetworkInformation::instance();
    const auto meld = [this](QNetworkInformation::Reachability bereik) {
        // Unknown counts as usable: a backend that cannot tell must not keep everything waiting.
        verwerkPad(bereik == QNetworkInformation::Reachability::Online ||
                   bereik == QNetworkInformation::Reachability::Unknown);
    };
    connect(info, &QNetworkInformation::reachabilityChanged, this, meld);
    meld(info->reachability());
}

Verbinding::Stand Verbinding::huidigeStand() {
    if (std::exchange(m_volgtBijGebruik, false))
        volgNetwerk();
    return m_stand;
}

void Verbinding::verwerkPad(bool verbonden) {
    if (!verbonden) {
        zetStand(Stand::offline);
        return;
    }
    if (m_stand != Stand::offline)
        return;
    const int beurt = ++m_beurt;
    zetStand(Stand::bijwerken);
    const QList<std::function<void()>> acties = m_herstelacties;
    for (const auto& actie : acties)
        actie();
    QPointer<Verbinding> zwak(this);
    if (m_schrijfwachter)
        m_schrijfwachter([zwak, beurt] {
            if (!zwak)
                return;
            // The confirmation may come from any thread; the state changes on the main thread.
            QMetaObject::invokeMethod(
                zwak.data(),
                [zwak, beurt] {
                    if (zwak)
                        zwak->eindeBijwerken(beurt);
                },
                Qt::QueuedConnection);
        });
    if (m_wekker)
        m_wekker->na(std::chrono::seconds(bijwerkseconden), [zwak, beurt] {
            if (zwak)
                zwak->eindeBijwerken(beurt);
        });
}

void Verbinding::eindeBijwerken(int beurt) {
    if (beurt == m_beurt && m_stand == Stand::bijwerken)
        zetStand(Stand::online);
}
