/*
 * Plays one recording at a time: `speel` ends the current one, awaits the bytes and hands them to
 * the subclass's `begin`. Every wait or signal may let other code start or stop something, so
 * `speel` compares its own request number with `m_verzoek` before it goes on.
 */
#include "Geluid/Speler.h"

#include <QPointer>

QCoro::Task<> Speler::speel(QString id, Haler haal) {
    // A pause keeps `positie` and `duur`, unlike `stop`.
    if (m_speelt == id) {
        pauzeer();
        zetSpeelt(std::nullopt);
        co_return;
    }
    beeindig();
    zetSpeelt(std::nullopt);
    zetPositie(0);
    zetDuur(0);
    const std::uint64_t verzoek = ++m_verzoek;
    zetHaaltOp(id);

    QPointer<Speler> zelf(this);
    std::optional<QByteArray> data;
    try {
        auto taak = haal();
        data = co_await taak;
    } catch (...) {
        // A fetch that throws gave nothing, like one that answers nothing.
        data.reset();
    }
    // `zelf` comes first: `m_verzoek` is a member and can't be read once the player is gone.
    if (!zelf || verzoek != m_verzoek)
        co_return;
    zetHaaltOp(std::nullopt);
    if (!data)
        co_return;

    zetDuur(0);
    zetPositie(0);
    // While `begin` runs, `geweigerd` only leaves a note and `afgelopen` does nothing, so that a
    // refusal is cleaned up once, below.
    m_begint = true;
    m_geweigerdBijBegin = false;
    const bool aan = begin(*data);
    m_begint = false;
    // Stopped or overtaken by someone who heard of the new length.
    if (verzoek != m_verzoek)
        co_return;
    if (!aan || m_geweigerdBijBegin) {
        beeindig();
        zetDuur(0);
        co_return;
    }
    zetSpeelt(id);
}

void Speler::stop() {
    // Raised before anything is emitted, so a fetch in flight is already outdated when observers
    // hear of the stop.
    ++m_verzoek;
    beeindig();
    zetHaaltOp(std::nullopt);
    zetSpeelt(std::nullopt);
    zetPositie(0);
    zetDuur(0);
}

void Speler::zetPositie(double seconden) {
    if (m_positie == seconden)
        return;
    m_positie = seconden;
    emit gewijzigd();
}

void Speler::zetDuur(double seconden) {
    if (m_duur == seconden)
        return;
    m_duur = seconden;
    emit gewijzigd();
}

void Speler::afgelopen() {
    if (m_begint)
        return;
    beeindig();
    zetSpeelt(std::nullopt);
    zetPositie(0);
    zetDuur(0);
}

void Speler::geweigerd() {
    if (m_begint) {
        m_geweigerdBijBegin = true;
        return;
    }
    beeindig();
    zetSpeelt(std::nullopt);
    zetPositie(0);
    zetDuur(0);
}

void Speler::zetSpeelt(std::optional<QString> id) {
    if (m_speelt == id)
        return;
    m_speelt = std::move(id);
    emit gewijzigd();
}

void Speler::zetHaaltOp(std::optional<QString> id) {
    if (m_haaltOp == id)
        return;
    m_haaltOp = std::move(id);
    emit gewijzigd();
}
