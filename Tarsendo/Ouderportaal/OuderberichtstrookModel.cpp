/*
 * Supplies the cards of one pupil's unread messages and answers from the store on every call,
 * keeping no list of its own. Store signals come in through the constructor, which clears the
 * pending notice where allowed and then passes the change on. The clearing depends on the view
 * reporting its visibility through zetOpScherm.
 */
#include "Tarsendo/Ouderportaal/OuderberichtstrookModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Ouderportaal/OuderberichtrijModel.h"

using namespace Qt::StringLiterals;

OuderberichtstrookModel::OuderberichtstrookModel(Administratie& administratie, QString leerlingId,
                                                 Kalender kalender, QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_leerlingId(std::move(leerlingId))
    , m_kalender(std::move(kalender)) {
    // The notice is cleared before listeners rebuild their cards.
    connect(&administratie, &Administratie::ouderberichtenGewijzigd, this, [this] {
        vergeetMelding();
        emit gewijzigd();
    });
    connect(&administratie, &Administratie::nieuwOuderberichtGewijzigd, this,
            &OuderberichtstrookModel::vergeetMelding);
}

QList<Ouderbericht> OuderberichtstrookModel::berichten() const {
    if (!m_administratie || m_leerlingId.isEmpty())
        return {};
    return m_administratie->ongelezenOuderberichtenVan(m_leerlingId);
}

QString OuderberichtstrookModel::kop(const Ouderbericht& bericht) const {
    return u"Bericht van leerling/ouder · "_s +
           m_kalender.locale().toString(m_kalender.dag(bericht.op), u"d MMMM"_s);
}

QString OuderberichtstrookModel::onderregel(const Ouderbericht& bericht) const {
    return OuderberichtrijModel(*m_administratie, bericht, {}, m_kalender).onderregel();
}

// Nothing is removed here: the card drops out because berichten() asks the store again.
void OuderberichtstrookModel::verberg(const Ouderbericht& bericht) {
    if (m_administratie)
        m_administratie->zetOuderberichtGelezen(bericht, true);
}

// With false the call below does nothing, since the flag is its first condition.
void OuderberichtstrookModel::zetOpScherm(bool opScherm) {
    m_opScherm = opScherm;
    vergeetMelding();
}

// Each card calls it as it appears and whenever the notice changes; the store only clears a notice
// about this pupil, so a notice about another one stays.
void OuderberichtstrookModel::vergeetMelding() {
    // Being on screen is not enough: without an unread message there is no card, and the notice
    // stays.
    if (m_opScherm && m_administratie && !berichten().isEmpty())
        m_administratie->vergeetNieuwOuderbericht(m_leerlingId);
}

Administratie* OuderberichtstrookModel::administratie() const {
    return m_administratie;
}
