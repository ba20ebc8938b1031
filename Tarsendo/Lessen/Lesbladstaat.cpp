#include "Tarsendo/Lessen/Lesbladstaat.h"

#include "Geluid/Opnamebalie.h"
#include "Geluid/Opnemer.h"
#include "Geluid/StilleOpnemer.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Lessen/Lesdagen.h"

#include <QHash>
#include <QScopedValueRollback>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString opnamesoort = u"audio/mp4"_s;

// Per recorder, the sheet that started its running recording.
QHash<const Opnemer*, QPointer<Lesbladstaat>>& lopendeOpnames() {
    static QHash<const Opnemer*, QPointer<Lesbladstaat>> lopend;
    return lopend;
}

} // namespace

Lesbladstaat::Lesbladstaat(Administratie& administratie, QString inschrijvingId, QDateTime datum, Les les,
                           Opnamebalie* balie, std::unique_ptr<Opnemer> eigenOpnemer, Wekker& wekker,
                           QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_inschrijvingId(std::move(inschrijvingId))
    , m_datum(std::move(datum))
    , m_balie(balie)
    , m_eigenOpnemer(eigenOpnemer ? std::move(eigenOpnemer) : std::make_unique<StilleOpnemer>())
    , m_laatstGeschreven(les)
    , m_nalaat(std::make_shared<Les>(les))
    , m_bewaar(bewaarNaRust<Les>(
          std::move(les), [this](const Les& waarde) { schrijf(waarde); }, 0, 1.0, wekker)) {
    connect(&administratie, &Administratie::lessenGewijzigd, this, &Lesbladstaat::opgeslagenGewijzigd);
    if (m_balie)
        connect(m_balie, &Opnamebalie::klaarGewijzigd, this, &Lesbladstaat::neemKlaarOver);
    Opnemer* opnemer = &this->opnemer();
    connect(opnemer, &Opnemer::vanzelfGestoptGewijzigd, this, [this, opnemer] {
        if (opnemer->vanzelfGestopt())
            bewaarLopendeOpname();
    });
}

Lesbladstaat::~Lesbladstaat() {
    m_weg = true;
    verdwijnt();
    // An upload still under way puts its recording on this copy when the store has lost the lesson.
    *m_nalaat = les();
}

Administratie& Lesbladstaat::administratie() const {
    return *m_administratie;
}

Opnemer& Lesbladstaat::opnemer() const {
    if (m_balie)
        return m_balie->opnemer();
    return *m_eigenOpnemer;
}

void Lesbladstaat::wijzig(const std::function<void(Les&)>& wijziging) {
    Les kopie = les();
    wijziging(kopie);
    zetKopie(std::move(kopie));
}

void Lesbladstaat::zetLes(Les les) {
    zetKopie(std::move(les));
}

void Lesbladstaat::zetKopie(Les les) {
    if (les == this->les())
        return;
    m_bewaar->zetWaarde(std::move(les));
    if (!m_weg)
        emit lesGewijzigd();
}

void Lesbladstaat::begin() {
    if (m_begonnen)
        return;
    m_begonnen = true;
    // Only changes from now on are merged, not the version there is at first showing.
    if (m_administratie)
        m_opgeslagen = Lesdagen::lesVanInschrijvingOpDatum(*m_administratie, m_inschrijvingId, m_datum);
    neemKlaarOver();
}

void Lesbladstaat::volg(QObject* object) {
    m_bewaar->volg(object);
}

void Lesbladstaat::bewaarNu() {
    m_bewaar->bewaarNu();
}

QCoro::Task<Bevestiging> Lesbladstaat::bewaarNu(Bestandswissel wissel, std::function<void(Les&)> terug) {
    QPointer<Lesbladstaat> zelf(this);
    if (!m_administratie)
        return []() -> QCoro::Task<Bevestiging> { co_return Bevestiging{}; }();
    QCoro::Task<Bevestiging> gewisseld = m_administratie->wisselBestanden(
        [zelf] {
            if (zelf)
                zelf->bewaarNu();
        },
        std::move(wissel));
    return zetTerugBijWeigering(zelf, std::move(gewisseld), std::move(terug));
}

QCoro::Task<Bevestiging> Lesbladstaat::zetTerugBijWeigering(QPointer<Lesbladstaat> zelf,
                                                            QCoro::Task<Bevestiging> gewisseld,
                                                            std::function<void(Les&)> terug) {
    const Bevestiging antwoord = co_await std::move(gewisseld);
    if (antwoord.alGeweigerd() && zelf && terug)
        zelf->wijzig(terug);
    co_return antwoord;
}

void Lesbladstaat::verdwijnt() {
    m_bewaar->bewaarNu();
    if (opnemer().neemtOp())
        bewaarLopendeOpname();
}

QCoro::Task<bool> Lesbladstaat::neemOp() {
    Opnemer* opnemer = &this->opnemer();
    if (!opnemer->neemtOp())
        lopendeOpnames().insert(opnemer, this);
    QPointer<Opnemer> bewaakt(opnemer);
    const bool begonnen = co_await opnemer->neemOp();
    if (bewaakt && !bewaakt->neemtOp())
        lopendeOpnames().remove(bewaakt);
    co_return begonnen;
}

Lesbladstaat* Lesbladstaat::opnameVan() const {
    const Opnemer* opnemer = &this->opnemer();
    if (!opnemer->neemtOp())
        return nullptr;
    return lopendeOpnames().value(opnemer);
}

void Lesbladstaat::bewaarLopendeOpname() {
    Opnemer* opnemer = &this->opnemer();
    // A recording started on another lesson of this window goes with that lesson, not this one.
    QPointer<Lesbladstaat> bron = lopendeOpnames().take(opnemer);
    std::optional<Opnemer::Opname> opname = opnemer->stop();
    if (!opname)
        return;
    Lesbladstaat* doel = bron && !bron->m_weg ? bron.data() : this;
    doel->bewaarOpname(std::move(opname->data), opname->duur);
}

QCoro::Task<> Lesbladstaat::bewaarOpname(QByteArray data, double duur) {
    // The sheet, and even the store, may be gone when the upload ends: only guarded pointers and
    // copies cross the wait.
    return
        [](QPointer<Lesbladstaat> zelf, QPointer<Administratie> administratie,
           std::shared_ptr<const Les> nalaat, QString lesId, QByteArray data, double duur) -> QCoro::Task<> {
            if (!administratie)
                co_return;
            const std::optional<QString> id =
                co_await administratie->bewaarOpnamebestand(std::move(data), lesId, opnamesoort);
            if (!id)
                co_return;
            const Les::Opname opname{*id, duur, Klok::systeem().nu(), QString(), opnamesoort};
            if (zelf) {
                zelf->voegOpnameToe(opname);
                co_return;
            }
            if (!administratie)
                co_return;
            // Never the sheet's last copy over a newer stored version: append to what the store holds now.
            const QList<Les>& lessen = administratie->lessen();
            const auto plek =
                std::find_if(lessen.cbegin(), lessen.cend(), [&](const Les& l) { return l.id == lesId; });
            Les les = plek != lessen.cend() ? *plek : *nalaat;
            les.opnames.append(opname);
            administratie->bewaarLes(les);
        }(this, m_administratie, m_nalaat, les().id, std::move(data), duur);
}

void Lesbladstaat::voegOpnameToe(const Les::Opname& opname) {
    Les kopie = les();
    kopie.opnames.append(opname);
    // Written before anyone hears of it, so they find it stored.
    m_bewaar->zetWaarde(std::move(kopie));
    m_bewaar->bewaarNu();
    if (!m_weg)
        emit lesGewijzigd();
}

void Lesbladstaat::schrijf(const Les& les) {
    // Set before the store answers, so the echo of this write is merged against it.
    m_laatstGeschreven = les;
    if (m_administratie)
        m_administratie->bewaarLes(les);
}

void Lesbladstaat::opgeslagenGewijzigd() {
    if (!m_begonnen || !m_administratie)
        return;
    std::optional<Les> opgeslagen =
        Lesdagen::lesVanInschrijvingOpDatum(*m_administratie, m_inschrijvingId, m_datum);
    if (opgeslagen == m_opgeslagen)
        return;
    m_opgeslagen = opgeslagen;
    // Deleted elsewhere: the copy stays and is written again at its next change.
    if (!opgeslagen || *opgeslagen == les())
        return;
    const bool onveranderd = m_laatstGeschreven && les() == *m_laatstGeschreven;
    Les kopie = les();
    kopie.voegSamen(*opgeslagen, onveranderd, m_laatstGeschreven);
    m_laatstGeschreven = kopie;
    zetKopie(std::move(kopie));
}

void Lesbladstaat::neemKlaarOver() {
    // Taking one tells of the next: that one waits for this loop, so the earlier is stored first.
    if (!m_begonnen || !m_balie || m_neemtOver)
        return;
    QScopedValueRollback bezig(m_neemtOver, true);
    while (std::optional<Opnamebalie::Opname> klaar = m_balie->neemKlaarOver())
        bewaarOpname(std::move(klaar->data), klaar->duur);
}
