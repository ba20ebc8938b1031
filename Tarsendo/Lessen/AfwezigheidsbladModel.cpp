/*
 * Keeps the choices behind a sheet that cancels lessons: period, reason, ticked moment ids, mail
 * and message. Lists, counts and texts are worked out anew from those choices and the store at
 * each call, so nothing derived can go stale. The setters return early when the value stays the
 * same and otherwise emit gewijzigd, after which a view reads everything again. Saving writes the
 * absences, then mails if asked, and calls the closing callback last.
 */
#include "Tarsendo/Lessen/AfwezigheidsbladModel.h"

#include "Kern/Administratie/Administratie.h"

#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Leswijzigingen.h"

using namespace Qt::StringLiterals;

const QString AfwezigheidsbladModel::titel = u"Afwezigheid melden"_s;
const QString AfwezigheidsbladModel::inleiding =
    u"De lessen die je aanvinkt, gaan niet door. Het ouderportaal toont het meteen, met de reden."_s;
const QString AfwezigheidsbladModel::uitleg =
    u"De ouders krijgen één mail met de lessen van hun kinderen die niet doorgaan, ook wie geen lesmails wil."_s;
const QString AfwezigheidsbladModel::postvakmail =
    u"Eén mail aan de ouders met de lessen van hun kinderen die niet doorgaan, ook aan wie geen lesmails wil,"_s;
const QString AfwezigheidsbladModel::leegtekst = u"Op die dag(en) staan er geen lessen in je rooster."_s;

AfwezigheidsbladModel::AfwezigheidsbladModel(Administratie& administratie, const QDateTime& beginDatum,
                                             std::optional<Lesmoment> alleen, Kalender kalender,
                                             std::function<void()> sluit, QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_alleen(std::move(alleen))
    , m_kalender(std::move(kalender))
    , m_sluit(std::move(sluit)) {
    // The day comes from the member, since the parameter has been moved from by now. Both ends of
    // the period must stand before the ticks are set, because momenten() reads them.
    m_van = m_kalender.dag(beginDatum);
    m_tot = m_van;
    vinkStandaardAan();
}

void AfwezigheidsbladModel::vinkStandaardAan() {
    // Replaces the whole set, so ticks put or removed by hand are lost when the period or the
    // reason changes.
    m_gekozen = Leswijzigingen::standaardVinken(m_administratie, momenten(), m_alleen, m_reden);
}

void AfwezigheidsbladModel::zetVan(const QDate& dag) {
    if (dag == m_van || !dag.isValid())
        return;
    m_van = dag;
    // With 14 to 16 October chosen, a start on the 20th makes it 20 to 20, while a start on the
    // 15th leaves the end at the 16th.
    if (m_van > m_tot)
        m_tot = m_van;
    vinkStandaardAan();
    emit gewijzigd();
}

void AfwezigheidsbladModel::zetTot(const QDate& dag) {
    if (dag == m_tot || !dag.isValid())
        return;
    // The start does not move along: with a start on the 14th, an end on the 12th stays as chosen
    // and momenten() gives an empty list until one of the two changes.
    m_tot = dag;
    vinkStandaardAan();
    emit gewijzigd();
}

void AfwezigheidsbladModel::zetReden(Les::Afgelasting::Reden reden) {
    if (reden == m_reden)
        return;
    m_reden = reden;
    vinkStandaardAan();
    emit gewijzigd();
}

void AfwezigheidsbladModel::zetGekozen(const Lesmoment& moment, bool gekozen) {
    // The first test drops a request for the state the tick already has. The second refuses a
    // moved moment in both directions, so its id cannot enter or leave the set by hand.
    if (gekozen == m_gekozen.contains(moment.id()) || Leswijzigingen::isVerplaatst(m_administratie, moment))
        return;
    if (gekozen)
        m_gekozen.insert(moment.id());
    else
        m_gekozen.remove(moment.id());
    emit gewijzigd();
}

void AfwezigheidsbladModel::zetMailen(bool mailen) {
    if (mailen == m_mailen)
        return;
    m_mailen = mailen;
    emit gewijzigd();
}

void AfwezigheidsbladModel::zetBericht(const QString& bericht) {
    if (bericht == m_bericht)
        return;
    m_bericht = bericht;
    emit gewijzigd();
}

QList<Lesmoment> AfwezigheidsbladModel::momenten() const {
    // A period that ends before it begins has no days.
    if (m_tot < m_van)
        return {};
    // Both bounds are the start of a day, so a period of one day passes the same instant twice.
    return m_administratie.lesmomenten(m_kalender.beginVanDag(m_van), m_kalender.beginVanDag(m_tot),
                                       m_kalender);
}

QList<Lesmoment> AfwezigheidsbladModel::aangevinkt() const {
    QList<Lesmoment> uit;
    // Walking the moments instead of the ids keeps the store's order, and passes over an id that
    // is not in the present period.
    for (const Lesmoment& moment : momenten())
        if (m_gekozen.contains(moment.id()))
            uit.append(moment);
    return uit;
}

QList<AfwezigheidsbladModel::Dag> AfwezigheidsbladModel::dagen() const {
    using Leswijzigingen::Uurwijziging;
    QList<Dag> uit;
    // Inside the loop the name momenten means the moments of one day and hides the method, which
    // the range expression still calls.
    for (const auto& [datum, momenten] : Leswijzigingen::perDag(momenten(), m_kalender)) {
        Dag dag{Leswijzigingen::dagkop(datum, m_kalender), {}};
        for (const Lesmoment& moment : momenten) {
            const bool verplaatst = Leswijzigingen::isVerplaatst(m_administratie, moment);
            // The pupils of the hour moved on their own stand apart, each as moved: the hour's row
            // names who still has the lesson that day.
            const QStringList apart = verplaatst ? QStringList()
                                                 : Leswijzigingen::eigenWijziging(m_administratie, moment,
                                                                                  Uurwijziging::afwezigheid);
            // The hour may not be found. Its row is then still listed, with the time and the
            // people left empty.
            const std::optional<Lesuur> lesuur = m_administratie.lesuurMetId(moment.lesuurId);
            const QString tijd = lesuur ? lesuur->begintijd() + u'–' + lesuur->eindtijd() : QString();
            Rij rij{moment, tijd, {}, verplaatst, m_gekozen.contains(moment.id())};
            if (lesuur)
                rij.mensen = Leswijzigingen::mensen(m_administratie, *lesuur, moment.datum, apart);
            dag.rijen.append(rij);
            // These rows follow directly under their hour and share its time. Their moment carries
            // the pupil's id, and they are built as moved and not ticked, whatever the hour itself
            // is.
            for (const QString& id : apart)
                dag.rijen.append(Rij{Lesmoment{moment.lesuurId, moment.datum, id}, tijd,
                                     Leerlinggegevens::deelnemernaam(m_administratie, id), true, false});
        }
        uit.append(dag);
    }
    return uit;
}

QString AfwezigheidsbladModel::aantaltekst() const {
    const qsizetype aantal = aangevinkt().size();
    return aantal == 0 ? u"geen"_s : QString::number(aantal) + u" gaan niet door"_s;
}

std::optional<Ontvangers> AfwezigheidsbladModel::bereik() const {
    const QList<Lesmoment> gekozen = aangevinkt();
    // Nothing ticked gives no value at all, which differs from ticked lessons that reach nobody.
    if (gekozen.isEmpty())
        return std::nullopt;
    return m_administratie.ontvangers(
        Leswijzigingen::bereikt(m_administratie, gekozen, Leswijzigingen::Uurwijziging::afwezigheid),
        std::nullopt);
}

QString AfwezigheidsbladModel::verwittigtekst() const {
    return Leswijzigingen::verwittigtekst(uitleg, m_mailen, bereik(), postvakmail,
                                          m_administratie.wachtreden());
}

QString AfwezigheidsbladModel::inleidingtekst() const {
    // Without a page online there is no portal to show it.
    if (!m_administratie.linkreden())
        return inleiding;
    // The sentence must match the one in inleiding to the letter, its leading space included;
    // otherwise nothing is replaced and the portal stays in the text. What remains ends at "gaan
    // niet door."
    return QString(inleiding).replace(u" Het ouderportaal toont het meteen, met de reden."_s, QString());
}

QString AfwezigheidsbladModel::knoptekst() const {
    // Mail is promised on the button only when it is switched on and a lesson is ticked. A reason
    // to wait then turns the promise into one about the outbox.
    if (!m_mailen || aangevinkt().isEmpty())
        return u"Bewaar"_s;
    return m_administratie.wachtreden() ? u"Bewaar, mail in postvak"_s : u"Bewaar en mail"_s;
}

void AfwezigheidsbladModel::bewaar() {
    const QList<Lesmoment> alle = momenten();
    // Read before the absence is written: the mail leaves out the pupils moved on their own.
    const QList<Lesmoment> gekozen =
        Leswijzigingen::bereikt(m_administratie, aangevinkt(), Leswijzigingen::Uurwijziging::afwezigheid);
    // The full list goes along with the ticked ids, so that a listed moment without a tick can be
    // told apart from one outside the period.
    m_administratie.zetAfgelastingen(m_gekozen, alle, m_reden);
    if (m_mailen) {
        const Ontvangers ontvangers = m_administratie.ontvangers(gekozen, false);
        // The mail needs a lesson left after the narrowing and at least one address. Without them
        // the absence is saved all the same and no mail goes out.
        if (!gekozen.isEmpty() && ontvangers.adressen >= 1)
            m_administratie.stuurLeswijzigingen(gekozen, m_bericht, ontvangers, false);
    }
    // Nothing touches the model after this call, so the callback may take the sheet down. An empty
    // callback is skipped, as calling it would throw.
    if (m_sluit)
        m_sluit();
}

void AfwezigheidsbladModel::annuleer() {
    if (m_sluit)
        m_sluit();
}
