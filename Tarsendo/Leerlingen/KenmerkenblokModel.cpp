/*
 * Turns the working copy's characteristics into finished row texts, worked out anew at each call,
 * so there is no cached list to keep in step. A deletion goes from an id to a question for the
 * host, and only the action inside that question changes the copy. That change returns as the
 * copy's signal, which is passed on to the card.
 */
#include "Tarsendo/Leerlingen/KenmerkenblokModel.h"

#include "Tarsendo/Leerlingen/Leerlingkopie.h"

using namespace Qt::StringLiterals;

KenmerkenblokModel::KenmerkenblokModel(Leerlingkopie& kopie, std::function<void()> toon,
                                       std::function<void(Verwijdering)> vraagVerwijdering, const Klok& klok,
                                       Kalender kalender, QObject* ouder)
    : QObject(ouder)
    , m_kopie(&kopie)
    , m_toon(std::move(toon))
    , m_vraagVerwijdering(std::move(vraagVerwijdering))
    , m_klok(klok)
    , m_kalender(std::move(kalender)) {
    connect(&kopie, &Leerlingkopie::gewijzigd, this, &KenmerkenblokModel::gewijzigd);
}

QList<KenmerkenblokModel::Rij> KenmerkenblokModel::rijen() const {
    QList<Rij> uit;
    if (!m_kopie)
        return uit;
    // One moment for the whole list, so two characteristics with the same end cannot differ in
    // status.
    const QDateTime nu = m_klok.nu();
    for (const Kenmerk& kenmerk : m_kopie->leerling().kenmerken) {
        const bool weg = isVerlopen(kenmerk, nu);
        // The last value is worked out before the append, so it is true for the first row alone.
        uit.append({kenmerk.id, kenmerk.naam, weg, weg ? verlopen : lopend, periode(kenmerk), uit.isEmpty()});
    }
    return uit;
}

QString KenmerkenblokModel::datum(const QDateTime& moment) const {
    return m_kalender.locale().toString(m_kalender.dag(moment), u"d MMM yyyy"_s);
}

QString KenmerkenblokModel::periode(const Kenmerk& kenmerk) const {
    if (!kenmerk.tot)
        return datum(kenmerk.vanaf) + u" \u2192"_s;
    return datum(kenmerk.vanaf) + u" \u2013 "_s + datum(*kenmerk.tot);
}

void KenmerkenblokModel::voegToe() {
    if (m_toon)
        m_toon();
}

void KenmerkenblokModel::vraagVerwijdering(const QString& id) {
    if (!m_kopie || !m_vraagVerwijdering)
        return;
    // Stops right after the call: a host that deletes at once could change the list this loop
    // walks over.
    for (const Kenmerk& kenmerk : m_kopie->leerling().kenmerken)
        if (kenmerk.id == id) {
            m_vraagVerwijdering(verwijdering(kenmerk));
            return;
        }
}

Verwijdering KenmerkenblokModel::verwijdering(const Kenmerk& kenmerk) const {
    // The question may outlive the card; the copy is looked after by its host.
    return Verwijdering::maak(u"Het kenmerk \u201C"_s + kenmerk.naam + u"\u201D"_s,
                              [kopie = m_kopie, id = kenmerk.id] {
                                  if (kopie)
                                      kopie->wijzig([&](Leerling& l) {
                                          // Searches by id at the time of confirming, so it does
                                          // not matter if the list was reordered or changed since
                                          // the question was made.
                                          l.kenmerken.removeIf([&](const Kenmerk& k) { return k.id == id; });
                                      });
                              });
}
