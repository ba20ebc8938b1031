// The card "Naar wie" of the sheet "Lesmomenten opvragen": who gets a request at which addresses, the
// ticking by default, and the texts of each pupil's row and of the summary under them.
#include "Tarsendo/Lesmomenten/LesmomentvraagbladModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Verzendwoorden.h"
#include "Kern/Ouderportaal/Mailkop.h"

using namespace Qt::StringLiterals;

namespace {

// The Belgian calendar decides which day the moment falls on, whatever time zone the moment itself
// carries, and that calendar's locale writes the month.
QString kortedag(const QDateTime& moment) {
    const Kalender kalender = belgischeKalender();
    return kalender.locale().toString(kalender.dag(moment), u"d MMM"_s);
}

} // namespace

// Ticks are kept by contact id, so a contact listed with two pupils is ticked for both. A call
// that changes nothing returns early and sends no signal.
void LesmomentvraagbladModel::zetGekozen(const QString& contactId, bool aan) {
    if (aan == m_gekozen.contains(contactId))
        return;
    if (aan)
        m_gekozen.insert(contactId);
    else
        m_gekozen.remove(contactId);
    // Must come before the signal: ontvangers() and adresfout() answer from m_voorraad once it is
    // filled, and a listener reading them must not meet a list built on the old ticks.
    vergeetOntvangers();
    emit gewijzigd();
}

// Replaces the whole selection, so ticks set by hand are lost. The moment is read once, so every
// pupil is judged by the same clock.
void LesmomentvraagbladModel::kiesStandaard() {
    const QDateTime moment = nu();
    QSet<QString> gekozen;
    for (const Lesmomentvraagdeelnemer& deelnemer : deelnemers()) {
        // When the sheet is narrowed to chosen pupils, a pupil is ticked unless a request exists
        // that may not be repeated now. Otherwise the pupil's own standaardGekozen() decides.
        const bool neem = m_alleen ? !deelnemer.vraag || deelnemer.vraag->magOpnieuw(moment)
                                   : deelnemer.standaardGekozen(moment);
        if (!neem)
            continue;
        for (const Contactgegeven& contact : deelnemer.adressenVoorMail())
            gekozen.insert(contact.id);
    }
    m_gekozen = std::move(gekozen);
    vergeetOntvangers();
    emit gewijzigd();
}

void LesmomentvraagbladModel::allesUit() {
    m_gekozen.clear();
    vergeetOntvangers();
    emit gewijzigd();
}

// m_alleen has to be cleared first, since kiesStandaard() chooses its rule by it. The signal comes
// from kiesStandaard() too, so none is sent here.
void LesmomentvraagbladModel::toonIedereen() {
    m_alleen.reset();
    vergeet();
    kiesStandaard();
}

std::optional<QString> LesmomentvraagbladModel::alleenregel() const {
    if (!m_alleen)
        return std::nullopt;
    if (m_alleen->size() == 1)
        return u"Alleen de leerling die je koos."_s;
    return u"Alleen de "_s + QString::number(m_alleen->size()) + u" leerlingen die je koos."_s;
}

QString LesmomentvraagbladModel::leeglijsttekst() const {
    const QString jaar = schooljaar().label();
    if (!m_alleen)
        return u"Er is in "_s + jaar +
               u" nog niemand ingeschreven voor een vak dat in het rooster verdeeld wordt."_s;
    // Without an administration, or when the id is not found, this stays empty and the sentence
    // says "deze academie" instead of a name.
    std::optional<Academie> academie;
    if (m_administratie)
        academie = m_administratie->academieMetId(m_academieId);
    return u"Niet ingeschreven in "_s + jaar + u" voor een vak dat in het rooster van "_s +
           (academie ? academie->naam : u"deze academie"_s) +
           u" verdeeld wordt. Schrijf eerst in, of kies een ander schooljaar."_s;
}

// None means that this pupil gets no mail: either the request may not be repeated now, whatever is
// ticked, or no ticked contact yields an address. samenvatting() counts with this same test.
std::optional<LesmomentvraagbladModel::Ontvanger>
LesmomentvraagbladModel::ontvanger(const Lesmomentvraagdeelnemer& deelnemer) const {
    if (deelnemer.vraag && !deelnemer.vraag->magOpnieuw(nu()))
        return std::nullopt;
    QStringList adressen;
    // A tick alone is not enough: a contact whose value Mailkop::adres() turns into an empty
    // string is passed over.
    for (const Contactgegeven& contact : deelnemer.adressen)
        if (m_gekozen.contains(contact.id))
            if (const QString adres = Mailkop::adres(contact.waarde); !adres.isEmpty())
                adressen.append(adres);
    if (adressen.isEmpty())
        return std::nullopt;
    return Ontvanger{deelnemer, adressen};
}

std::optional<QString> LesmomentvraagbladModel::adresfout() const {
    // Two optionals are nested: the outer one tells whether the check has run, the inner one holds
    // the fault, if there is one.
    if (!m_voorraad.adresfout) {
        // Records "no fault" in advance, so a round that finds nothing is remembered as well and
        // does not run again.
        m_voorraad.adresfout.emplace();
        for (const Ontvanger& o : ontvangers())
            if (std::optional<QString> fout = Mailkop::adresfout(o.adressen)) {
                m_voorraad.adresfout = fout;
                break;
            }
    }
    return *m_voorraad.adresfout;
}

QList<LesmomentvraagbladModel::Ontvanger> LesmomentvraagbladModel::ontvangers() const {
    // Built at the first call and then kept, so whatever changes the ticks or the pupils has to
    // empty m_voorraad.
    if (!m_voorraad.ontvangers) {
        QList<Ontvanger> lijst;
        for (const Lesmomentvraagdeelnemer& deelnemer : deelnemers())
            if (std::optional<Ontvanger> o = ontvanger(deelnemer))
                lijst.append(std::move(*o));
        m_voorraad.ontvangers = std::move(lijst);
    }
    return *m_voorraad.ontvangers;
}

std::optional<Lesmomentvraag::Stand>
LesmomentvraagbladModel::stand(const Lesmomentvraagdeelnemer& deelnemer) const {
    if (!deelnemer.vraag)
        return std::nullopt;
    return deelnemer.vraag->stand(nu());
}

// Gathers the parts in a fixed order and joins the ones that have text. Subject Piano and group
// subject Koor, with no request and no lesson moments, give "Piano · koor: vast uur".
QString LesmomentvraagbladModel::ondertitel(const Lesmomentvraagdeelnemer& deelnemer) const {
    QStringList delen;
    delen.append(deelnemer.vakken().join(u", "_s));
    QStringList groep;
    for (const QString& vak : deelnemer.groepsvakken)
        groep.append(vak.toLower() + u": vast uur"_s);
    delen.append(groep.join(u", "_s));
    using S = Lesmomentvraag::Stand;
    const std::optional<S> s = stand(deelnemer);
    if (!s) {
        if (deelnemer.heeftLesmomenten())
            delen.append(u"lesmomenten staan er al"_s);
    } else {
        const Lesmomentvraag& vraag = *deelnemer.vraag;
        switch (*s) {
        case S::gevraagd:
            delen.append(u"gevraagd op "_s + kortedag(vraag.gevraagdOp) + u", loopt tot "_s +
                         kortedag(vraag.vervaltOp) + (vraag.herinnerdOp ? u", herinnerd"_s : QString()));
            break;
        case S::vervallen:
            delen.append(u"gevraagd op "_s + kortedag(vraag.gevraagdOp) + u", geen antwoord"_s);
            break;
        // Both answered states share one text. The answer is optional, so its date is read only
        // when it is there.
        case S::ingevuld:
        case S::overgenomen:
            if (vraag.antwoord)
                delen.append(u"ingevuld op "_s + kortedag(vraag.antwoord->ingevuldOp));
            break;
        case S::ingetrokken:
            break;
        }
    }
    // Joining an empty list gives an empty string, which would leave a loose separator in the
    // line. Qt treats a null and an empty string as equal, so this removes both.
    delen.removeAll(QString());
    return delen.join(u" · "_s);
}

std::optional<LesmomentvraagbladModel::Statuslabel>
LesmomentvraagbladModel::statuslabel(const Lesmomentvraagdeelnemer& deelnemer) const {
    using S = Lesmomentvraag::Stand;
    using K = Statuslabel::Kleur;
    const std::optional<S> s = stand(deelnemer);
    if (!s)
        return std::nullopt;
    switch (*s) {
    case S::gevraagd:
        return Statuslabel{u"gevraagd"_s, K::blauw};
    case S::ingevuld:
        return Statuslabel{u"na te kijken"_s, K::oranje};
    case S::overgenomen:
        return Statuslabel{u"overgenomen"_s, K::groen};
    case S::vervallen:
        return Statuslabel{u"geen antwoord"_s, K::secundair};
    case S::ingetrokken:
        break;
    }
    return std::nullopt;
}

LesmomentvraagbladModel::Rechts
LesmomentvraagbladModel::rechts(const Lesmomentvraagdeelnemer& deelnemer) const {
    const std::optional<Lesmomentvraag::Stand> s = stand(deelnemer);
    // Tested before magOpnieuw(), because an answer waiting to be looked at must win over both
    // outcomes below. Without a request `s` is empty, which never equals a state.
    if (s == Lesmomentvraag::Stand::ingevuld)
        return Rechts::nakijken;
    if (deelnemer.vraag && !deelnemer.vraag->magOpnieuw(nu()))
        return Rechts::niets;
    return deelnemer.adressen.isEmpty() ? Rechts::geenAdres : Rechts::adressen;
}

// The four counts are separate tests, so one pupil can add to several. With 3 recipients, 1
// answer, nothing pending, 2 pupils without an address and no reason to wait, it reads "3
// leerlingen krijgen een vraag. 1 antwoord is na te kijken. 2 leerlingen hebben geen e-mailadres."
QString LesmomentvraagbladModel::samenvatting() const {
    const QList<Lesmomentvraagdeelnemer> lijst = deelnemers();
    qsizetype ontvangen = 0;
    qsizetype ingevuld = 0;
    qsizetype gevraagd = 0;
    qsizetype zonderAdres = 0;
    for (const Lesmomentvraagdeelnemer& deelnemer : lijst) {
        if (ontvanger(deelnemer))
            ++ontvangen;
        const std::optional<Lesmomentvraag::Stand> s = stand(deelnemer);
        if (s == Lesmomentvraag::Stand::ingevuld)
            ++ingevuld;
        if (s == Lesmomentvraag::Stand::gevraagd)
            ++gevraagd;
        if (!deelnemer.heeftAdres())
            ++zonderAdres;
    }
    QStringList zinnen;
    // `reden` stays in scope through the else branches. One of the three always adds a sentence,
    // even for zero recipients, while the later counts are mentioned only above zero.
    if (const std::optional<QString> reden = wachtreden(); reden && ontvangen == 0)
        zinnen.append(u"Er komt geen vraag in het postvak."_s);
    else if (reden)
        zinnen.append(Verzendwoorden::naarHetPostvak(
            ontvangen == 1 ? u"1 vraag"_s : QString::number(ontvangen) + u" vragen"_s, ontvangen, *reden));
    else
        zinnen.append(ontvangen == 1 ? u"1 leerling krijgt een vraag."_s
                                     : QString::number(ontvangen) + u" leerlingen krijgen een vraag."_s);
    if (ingevuld > 0)
        zinnen.append(ingevuld == 1 ? u"1 antwoord is na te kijken."_s
                                    : QString::number(ingevuld) + u" antwoorden zijn na te kijken."_s);
    if (gevraagd > 0)
        zinnen.append(gevraagd == 1 ? u"Op 1 vraag wacht je nog."_s
                                    : u"Op "_s + QString::number(gevraagd) + u" vragen wacht je nog."_s);
    if (zonderAdres > 0)
        zinnen.append(QString::number(zonderAdres) +
                      (zonderAdres == 1 ? u" leerling heeft"_s : u" leerlingen hebben"_s) +
                      u" geen e-mailadres."_s);
    return zinnen.join(u' ');
}
