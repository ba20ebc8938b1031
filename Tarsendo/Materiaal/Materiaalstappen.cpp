/*
 * Runs a copy as a coroutine and leaves a busy flag and a notice behind. Both actions raise the
 * flag, await the store, set the notice and lower the flag. The setters emit `gewijzigd` only when
 * a value really changes.
 */
#include "Tarsendo/Materiaal/Materiaalstappen.h"

using namespace Qt::StringLiterals;

Materiaalstappen::Materiaalstappen(Administratie& administratie, QObject* ouder)
    : QObject(ouder), m_administratie(&administratie) {}

void Materiaalstappen::wisMelding() {
    zetMelding(std::nullopt);
}

QString Materiaalstappen::bewaardIn(const Materiaalstuk& stuk) {
    return u"\u201C"_s + stuk.weergavenaam() +
           u"\u201D staat in je eigen materiaal, onder Bibliotheek in de zijbalk."_s;
}

QString Materiaalstappen::toegevoegdAan(const Materiaalstuk& stuk, const Administratie::Lesplaats& plaats) {
    return u"\u201C"_s + stuk.weergavenaam() + u"\u201D staat bij de les van "_s + plaats.naam +
           u". Daar geef je het mee in de lesmail."_s;
}

QCoro::Task<> Materiaalstappen::bewaarInEigenMateriaal(Kopie kopie) {
    // `kopie` is taken by value, so the function and what it captured stay alive through the
    // await.
    QPointer<Materiaalstappen> zelf(this);
    zetBezig(true);
    const std::optional<Materiaalstuk> stuk = co_await kopie();
    // The list may have closed while the copy ran: then nobody is left to tell.
    if (!zelf)
        co_return;
    // The notice is set before the flag drops, so a listener that sees the work end already finds
    // the result.
    zetMelding(stuk ? bewaardIn(*stuk) : reden(bewarenMislukt));
    zetBezig(false);
}

QCoro::Task<> Materiaalstappen::voegToeAanLesVanVandaag(Materiaalstuk stuk, Administratie::Lesplaats plaats) {
    QPointer<Materiaalstappen> zelf(this);
    QPointer<Administratie> administratie = m_administratie;
    // Leaves before the flag is raised, so nothing has to be undone.
    if (!administratie)
        co_return;
    zetBezig(true);
    const bool gelukt =
        co_await administratie->voegMateriaalToeAanLesplaats(stuk, plaats.id, administratie->klok().nu());
    if (!zelf)
        co_return;
    zetMelding(gelukt ? toegevoegdAan(stuk, plaats) : reden(toevoegenMislukt));
    zetBezig(false);
}

QString Materiaalstappen::reden(const QString& anders) const {
    // An empty reason counts as none, so the teacher never gets a blank notice.
    if (m_administratie && m_administratie->laadfout() && !m_administratie->laadfout()->isEmpty())
        return *m_administratie->laadfout();
    return anders;
}

void Materiaalstappen::zetBezig(bool bezig) {
    if (m_bezig == bezig)
        return;
    m_bezig = bezig;
    emit gewijzigd();
}

void Materiaalstappen::zetMelding(std::optional<QString> melding) {
    if (m_melding == melding)
        return;
    m_melding = std::move(melding);
    emit gewijzigd();
}
