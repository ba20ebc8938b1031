/*
 * Keeps the choices for one mailing (ticked ids, an academy filter and a covering text) and
 * derives rows, counts and the send from them. Those paths all run through aanbod(), so a tick
 * whose activity drops out of the offer stays in m_gekozen but no longer counts. begin() fills in
 * the default ticks once; after that the setters change the state and emit gewijzigd. The store's
 * change signals are passed on as that same signal, so a view needs one connection to know when to
 * read again.
 */
#include "Tarsendo/Agenda/ActiviteitenmailbladModel.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Lessen/Verzendwoorden.h"

using namespace Qt::StringLiterals;

ActiviteitenmailbladModel::ActiviteitenmailbladModel(Administratie& administratie, const Klok& klok,
                                                     Kalender kalender, std::function<void()> sluit,
                                                     QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_klok(klok)
    , m_kalender(std::move(kalender))
    , m_sluit(std::move(sluit)) {
    // The loop deduces one pointer type for the whole list, so a signal added here must have the
    // same signature as the others.
    for (auto sein : {&Administratie::activiteitenGewijzigd, &Administratie::academiesGewijzigd,
                      &Administratie::leerlingenGewijzigd, &Administratie::inschrijvingenGewijzigd,
                      &Administratie::lesurenGewijzigd, &Administratie::nevenroosterGewijzigd,
                      &Administratie::toonprogrammasGewijzigd, &Administratie::agendasGewijzigd,
                      &Administratie::eigenagendasGewijzigd, &Administratie::schooljaarGewijzigd})
        connect(&administratie, sein, this, &ActiviteitenmailbladModel::gewijzigd);
}

Administratie& ActiviteitenmailbladModel::administratie() const {
    return *m_administratie;
}

void ActiviteitenmailbladModel::begin() {
    // m_administratie is a QPointer and turns null when the store is destroyed. The flag is then
    // left unset, and it is set before the emit so that a listener calling begin() again returns
    // here.
    if (m_klaargezet || !m_administratie)
        return;
    m_klaargezet = true;
    // The default ticks come from the offer as the academy filter narrows it at this moment; a
    // later change of academy adds none.
    m_gekozen = Administratie::voorgekozenActiviteiten(aanbod(), m_klok.nu(), m_kalender);
    emit gewijzigd();
}

void ActiviteitenmailbladModel::zetAcademie(const std::optional<QString>& academieId) {
    if (m_academie == academieId)
        return;
    m_academie = academieId;
    emit gewijzigd();
}

std::optional<QString> ActiviteitenmailbladModel::geldendeAcademie() const {
    // With fewer than two academies a stored choice is ignored, not erased: it counts again once
    // there is a second one.
    if (!m_administratie || m_administratie->academies().size() < 2)
        return std::nullopt;
    return m_academie;
}

void ActiviteitenmailbladModel::zetBericht(const QString& bericht) {
    if (m_bericht == bericht)
        return;
    m_bericht = bericht;
    emit gewijzigd();
}

QList<Activiteit> ActiviteitenmailbladModel::aanbod() const {
    if (!m_administratie)
        return {};
    return m_administratie->mailbareActiviteiten(geldendeAcademie(), m_klok.nu());
}

QString ActiviteitenmailbladModel::rijondertitel(const Activiteit& activiteit) const {
    QString wie;
    // The academy names are looked up only for an activity open to all. That lookup needs a live
    // store, which rijen() ensures because the offer is empty without one.
    if (activiteit.alleenVoorDeelnemers()) {
        wie = activiteit.soort == Activiteit::Soort::andere
                  ? u"Wie meedoet"_s
                  : Activiteit::naam(activiteit.soort) + u", wie meedoet"_s;
    } else if (const std::optional<QString> namen =
                   Activiteitgegevens::academienamenVanActiviteit(*m_administratie, activiteit)) {
        wie = *namen + u", iedereen"_s;
    } else {
        wie = u"Iedereen"_s;
    }
    return Weergave::inEenRegel(
        {activiteit.datumtekst(m_kalender), Bijsnijden::witruimte(activiteit.plaats), wie});
}

QList<ActiviteitenmailbladModel::Rij> ActiviteitenmailbladModel::rijen() const {
    QList<Rij> uit;
    for (const Activiteit& activiteit : aanbod())
        uit.append(Rij{activiteit.id, activiteit.weergavetitel(), rijondertitel(activiteit),
                       m_gekozen.contains(activiteit.id)});
    return uit;
}

void ActiviteitenmailbladModel::zetMeesturen(const QString& activiteitId, bool aan) {
    // An id outside the offer is stored as well, but gekozenActiviteitIds() leaves it out.
    if (m_gekozen.contains(activiteitId) == aan)
        return;
    if (aan)
        m_gekozen.insert(activiteitId);
    else
        m_gekozen.remove(activiteitId);
    emit gewijzigd();
}

void ActiviteitenmailbladModel::alles() {
    for (const Activiteit& activiteit : aanbod())
        m_gekozen.insert(activiteit.id);
    emit gewijzigd();
}

void ActiviteitenmailbladModel::niets() {
    // With X and Y ticked and only X offered, Y stays ticked and counts again once the offer
    // includes it.
    for (const Activiteit& activiteit : aanbod())
        m_gekozen.remove(activiteit.id);
    emit gewijzigd();
}

QStringList ActiviteitenmailbladModel::gekozenActiviteitIds() const {
    QStringList uit;
    // Walks the offer and not the set, because a QSet has no order of its own.
    for (const Activiteit& activiteit : aanbod())
        if (m_gekozen.contains(activiteit.id))
            uit.append(activiteit.id);
    return uit;
}

Activiteitenmailbereik ActiviteitenmailbladModel::bereik() const {
    const QStringList ids = gekozenActiviteitIds();
    if (!m_administratie || ids.isEmpty())
        return {};
    return m_administratie->activiteitenmailbereik(QSet<QString>(ids.cbegin(), ids.cend()),
                                                   geldendeAcademie());
}

QString ActiviteitenmailbladModel::telregel() const {
    if (gekozenActiviteitIds().isEmpty())
        return vinkAan;
    const Activiteitenmailbereik b = bereik();
    if (b.gezinnen == 0)
        return niemand;
    // The addresses are mentioned only when their number differs: 12 families with 15 addresses
    // add " (15 adressen)", 12 with 12 add nothing.
    const QString adressen =
        b.adressen == b.gezinnen ? QString() : u" ("_s + QString::number(b.adressen) + u" adressen)"_s;
    // Nothing reaches a family from here when the mails only wait: the line says where they go.
    if (m_administratie && m_administratie->wachtreden())
        return u"Naar het postvak: "_s + b.gezinnentekst() + adressen + u'.';
    return b.gezinnentekst() + u" krijgen een mail"_s + adressen + u'.';
}

QString ActiviteitenmailbladModel::uitlegtekst() const {
    QString tekst = uitleg;
    if (!m_administratie)
        return tekst;
    // The replaced text must match the end of `uitleg` character for character; otherwise
    // replace() finds nothing and the link stays promised.
    if (m_administratie->linkreden())
        tekst.replace(u"; wie het ouderportaal mag gebruiken, krijgt er de link bij."_s, u"."_s);
    if (const std::optional<QString> reden = m_administratie->wachtreden())
        tekst += u' ' + Verzendwoorden::naarHetPostvak(u"De mails"_s, 2, *reden);
    return tekst;
}

QString ActiviteitenmailbladModel::vertrektekst() const {
    return Verzendwoorden::sluitnoot(m_administratie ? m_administratie->wachtreden() : std::nullopt);
}

bool ActiviteitenmailbladModel::kanVersturen() const {
    // The same test as in verstuur(), so an enabled button and a real send agree.
    return bereik().gezinnen > 0;
}

std::shared_ptr<Mailverzending> ActiviteitenmailbladModel::verstuur() {
    if (!m_administratie)
        return nullptr;
    const QStringList ids = gekozenActiviteitIds();
    // One reach both decides whether to send and goes along to the store.
    const Activiteitenmailbereik b = bereik();
    if (b.gezinnen == 0)
        return nullptr;
    std::shared_ptr<Mailverzending> verzending =
        m_administratie->verstuurActiviteitenmail(ids, m_bericht, geldendeAcademie(), b);
    // The result sits in a local before the callback runs, so no member is read after the sheet
    // closes.
    if (m_sluit)
        m_sluit();
    return verzending;
}
