/*
 * Keeps the state behind the card: the answer to the check of last year, whether an action runs,
 * and the last error. A check or action changes that state, emits gewijzigd, waits, and emits it
 * again if the model still exists. The texts are derived from the state on request.
 */
#include "Tarsendo/Planner/RoosterovernemingModel.h"

#include "Kern/Administratie/Administratie.h"

#include <memory>

using namespace Qt::StringLiterals;

QCoro::Task<> RoosterovernemingModel::Actie::operator()() const {
    // An empty action finishes at once, so callers can await it without asking.
    if (m_taak)
        co_await m_taak();
}

QCoro::Task<> RoosterovernemingModel::Actie::meteen(std::function<void()> f) {
    if (f)
        f();
    // Makes this a coroutine, so a plain function yields a finished task that is awaited like the
    // others.
    co_return;
}

RoosterovernemingModel::RoosterovernemingModel(Administratie& administratie, Schooljaar jaar, QString uitleg,
                                               std::optional<QString> weekroosterknop, Actie naarWeekrooster,
                                               Actie klaar, QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_jaar(jaar)
    , m_uitleg(std::move(uitleg))
    , m_weekroosterknop(std::move(weekroosterknop))
    , m_naarWeekrooster(std::move(naarWeekrooster))
    , m_klaar(std::move(klaar)) {}

void RoosterovernemingModel::zetJaar(Schooljaar jaar) {
    if (jaar == m_jaar)
        return;
    m_jaar = jaar;
    controleer();
}

QCoro::Task<> RoosterovernemingModel::controleer() {
    QPointer<RoosterovernemingModel> zelf(this);
    // A check gets its own number. If the year changes while check 1 waits, the counter becomes 2
    // and the answer to 1 is dropped.
    const quint64 stand = ++m_controle;
    m_vorigHeeftRooster.reset();
    emit gewijzigd();
    QCoro::Task<bool> taak = m_administratie.heeftWeekrooster(vorigJaar());
    const bool heeft = co_await taak;
    // A newer check, or the card gone, wins over this answer.
    if (!zelf || zelf->m_controle != stand)
        co_return;
    zelf->m_vorigHeeftRooster = heeft;
    emit zelf->gewijzigd();
}

QString RoosterovernemingModel::titel() const {
    return u"Er staan nog geen lesmomenten in "_s + m_jaar.label() + u'.';
}

std::optional<QString> RoosterovernemingModel::tekst() const {
    if (!m_vorigHeeftRooster)
        return std::nullopt;
    if (!*m_vorigHeeftRooster)
        return m_uitleg;
    // The explanation continues a sentence after "Of: ", hence the small first letter; an empty
    // one has no letter to change.
    QString uitleg = m_uitleg;
    if (!uitleg.isEmpty())
        uitleg[0] = uitleg[0].toLower();
    return u"Dezelfde dagen, uren en plaatsen als vorig jaar, zonder leerlingen. Of: "_s + uitleg;
}

QString RoosterovernemingModel::overneemtitel() const {
    return u"Rooster "_s + vorigJaar().label() + u" overnemen"_s;
}

std::optional<QString> RoosterovernemingModel::weekroosterknop() const {
    return m_vorigHeeftRooster ? m_weekroosterknop : std::nullopt;
}

QCoro::Task<> RoosterovernemingModel::neemOver() {
    if (m_bezig || !toontOverneemknop())
        co_return;
    QPointer<RoosterovernemingModel> zelf(this);
    // Copied before the wait, as the model may be gone by the time it is run.
    const Actie klaar = m_klaar;
    const Schooljaar van = vorigJaar();
    // Set before the first wait, so a second call returns at the check above.
    m_bezig = true;
    m_fout.reset();
    emit gewijzigd();
    std::optional<QString> fout;
    try {
        QCoro::Task<QList<Lesuur>> taak = m_administratie.neemRoosterOver(van, m_jaar);
        co_await taak;
    } catch (...) {
        // A year that cannot be read, or a copy that is incomplete: the card keeps its button.
        fout = Administratie::beschrijving(std::current_exception());
    }
    if (!fout)
        co_await klaar();
    if (!zelf)
        co_return;
    // Released after `klaar` has finished, so the buttons stay off during it as well.
    zelf->m_bezig = false;
    zelf->m_fout = fout;
    emit zelf->gewijzigd();
}

QCoro::Task<> RoosterovernemingModel::naarWeekrooster() {
    if (m_bezig)
        co_return;
    QPointer<RoosterovernemingModel> zelf(this);
    // A local copy keeps the action alive when it closes the card that owns this model.
    const Actie actie = m_naarWeekrooster;
    m_bezig = true;
    emit gewijzigd();
    // The way there may close the card.
    co_await actie();
    if (!zelf)
        co_return;
    zelf->m_bezig = false;
    emit zelf->gewijzigd();
}
