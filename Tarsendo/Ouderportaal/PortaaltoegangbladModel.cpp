/*
 * Answers what the access sheet shows and carries out its changes, holding only the chosen academy
 * and the search text. Queries start from leerlingenVanAcademie, which reads the store afresh;
 * getoondeLeerlingen narrows that by the search and sorts it. The list, the toggle and the bulk
 * tick work on the narrowed set, while the invitation count and kanUitnodigen use the whole
 * academy. Changes are made on a copy of a pupil and saved, and the store's own signals, passed on
 * as gewijzigd, tell the sheet to read again.
 */
#include "Tarsendo/Ouderportaal/PortaaltoegangbladModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Volgordes.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

PortaaltoegangbladModel::PortaaltoegangbladModel(Administratie& administratie,
                                                 std::optional<QString> academieId, QObject* ouder)
    : QObject(ouder), m_administratie(&administratie), m_academieId(std::move(academieId)) {
    // With no academy given and none in the store the choice stays empty, and the queries below
    // then find no pupils.
    if (!m_academieId && !administratie.academies().isEmpty())
        m_academieId = administratie.academies().constFirst().id;
    // Signal is connected to signal: any change to academies or pupils, from this sheet or
    // elsewhere, reaches listeners as gewijzigd. This is why zetPortaal and vinkAlleAdressen do
    // not emit it themselves.
    for (const auto sein : {&Administratie::academiesGewijzigd, &Administratie::leerlingenGewijzigd})
        connect(&administratie, sein, this, &PortaaltoegangbladModel::gewijzigd);
}

void PortaaltoegangbladModel::zetAcademieId(const std::optional<QString>& academieId) {
    // An equal value ends here without a signal, which lets a view write back the current academy
    // while refreshing.
    if (academieId == m_academieId)
        return;
    m_academieId = academieId;
    emit gewijzigd();
}

bool PortaaltoegangbladModel::toontAcademiefilter() const {
    return m_administratie && m_administratie->academies().size() >= 2;
}

void PortaaltoegangbladModel::zetZoek(const QString& zoek) {
    if (zoek == m_zoek)
        return;
    m_zoek = zoek;
    emit gewijzigd();
}

// The set before searching. Counts that must not shift while someone types are based on this one.
QList<Leerling> PortaaltoegangbladModel::leerlingenVanAcademie() const {
    if (!m_administratie || !m_academieId)
        return {};
    QList<Leerling> uit = Leerlinggegevens::actieveLeerlingen(*m_administratie);
    uit.removeIf([&](const Leerling& l) { return l.academieId != *m_academieId; });
    return uit;
}

QList<Leerling> PortaaltoegangbladModel::getoondeLeerlingen() const {
    QList<Leerling> uit = leerlingenVanAcademie();
    // Search text, names and addresses all pass through zoekvorm, so they are compared in the same
    // form. If nothing is left of the search, no pupil is filtered out.
    const QString gezocht = zoekvorm(m_zoek);
    if (!gezocht.isEmpty())
        uit.removeIf([&](const Leerling& l) {
            if (zoekvorm(l.weergavenaam()).contains(gezocht))
                return false;
            const QList<Contactgegeven> adressen = l.mailcontacten();
            // True means remove. For a pupil without addresses none_of over the empty list is
            // true, so such a pupil can be found by name only.
            return std::none_of(adressen.cbegin(), adressen.cend(), [&](const Contactgegeven& c) {
                return zoekvorm(c.waarde).contains(gezocht);
            });
        });
    Volgordes::sorteerLeerlingenOpNaam(uit);
    return uit;
}

QString PortaaltoegangbladModel::leegtekst() const {
    return m_zoek.isEmpty() ? u"Deze academie heeft nog geen leerlingen."_s : u"Niemand gevonden."_s;
}

void PortaaltoegangbladModel::zetPortaal(const QString& leerlingId, const QString& contactId, bool aan) {
    // The pupil as the store holds it now: a change made elsewhere while the sheet is open stays.
    if (!m_administratie)
        return;
    std::optional<Leerling> leerling = m_administratie->leerlingMetId(leerlingId);
    if (!leerling)
        return;
    // The iterator points into the local copy of the pupil, so setting access has no effect on the
    // store until bewaarLeerling. If the pupil or the entry has vanished in the meantime, nothing
    // is saved.
    const auto contact = std::find_if(leerling->contact.begin(), leerling->contact.end(),
                                      [&](const Contactgegeven& c) { return c.id == contactId; });
    if (contact == leerling->contact.end())
        return;
    contact->zetPortaal(aan);
    m_administratie->bewaarLeerling(*leerling);
}

void PortaaltoegangbladModel::vinkAlleAdressen(bool aan) {
    if (!m_administratie)
        return;
    // The list is complete before the loop begins, so saving inside it does not disturb the
    // iteration, even if a save changes what a new query would return.
    for (Leerling leerling : getoondeLeerlingen()) {
        bool gewijzigd = false;
        for (Contactgegeven& c : leerling.contact) {
            // Skips other kinds of contact, addresses of only spaces or tabs, and entries already
            // in the wanted state. A pupil with two addresses of which one is ticked gets one
            // change and one save; with both ticked there is no save.
            if (c.soort != Contactgegeven::Soort::email || Bijsnijden::tekens(c.waarde, u" \t").isEmpty() ||
                c.portaal == aan)
                continue;
            c.zetPortaal(aan);
            gewijzigd = true;
        }
        if (gewijzigd)
            m_administratie->bewaarLeerling(leerling);
    }
}

bool PortaaltoegangbladModel::toontAllesknop() const {
    const QList<Leerling> leerlingen = getoondeLeerlingen();
    return std::any_of(leerlingen.cbegin(), leerlingen.cend(),
                       [](const Leerling& l) { return !l.mailcontacten().isEmpty(); });
}

bool PortaaltoegangbladModel::allesAan() const {
    // Keeps an empty result from counting as everyone: without any address the answer is false,
    // and the toggle's text is then "Iedereen".
    bool iets = false;
    for (const Leerling& l : getoondeLeerlingen())
        for (const Contactgegeven& c : l.mailcontacten()) {
            if (!c.portaal)
                return false;
            iets = true;
        }
    return iets;
}

QString PortaaltoegangbladModel::allesknoptekst() const {
    return allesAan() ? u"Niemand"_s : u"Iedereen"_s;
}

QString PortaaltoegangbladModel::alleshulp() const {
    return allesAan() ? u"Vink alle adressen uit"_s : u"Vink alle adressen aan"_s;
}

// The bulk untick touches only the shown pupils, so with a search the warning may not speak of the
// whole academy.
QString PortaaltoegangbladModel::uitvinkuitleg() const {
    return m_zoek.isEmpty() ? u"Niemand van deze academie kan dan nog op het ouderportaal."_s
                            : u"Wie je nu ziet, kan dan niet meer op het ouderportaal."_s;
}

qsizetype PortaaltoegangbladModel::nietUitgenodigdAantal() const {
    // A set, because one address can stand with several pupils: two children sharing one uninvited
    // address count as 1.
    QSet<QString> adressen;
    for (const Leerling& l : leerlingenVanAcademie())
        for (const QString& adres : l.nietUitgenodigdePortaaladressen())
            adressen.insert(adres);
    return adressen.size();
}

QString PortaaltoegangbladModel::voettekst() const {
    const qsizetype aantal = nietUitgenodigdAantal();
    if (aantal == 0)
        return {};
    return aantal == 1 ? u"1 adres nog niet uitgenodigd"_s
                       : QString::number(aantal) + u" adressen nog niet uitgenodigd"_s;
}

bool PortaaltoegangbladModel::kanUitnodigen() const {
    const QList<Leerling> leerlingen = leerlingenVanAcademie();
    return std::any_of(leerlingen.cbegin(), leerlingen.cend(),
                       [](const Leerling& l) { return !l.portaaladressen().isEmpty(); });
}

bool PortaaltoegangbladModel::wachtOpUitnodiging(const Contactgegeven& contact) {
    return contact.portaal && !contact.portaalUitgenodigd;
}

QString PortaaltoegangbladModel::adrestekst(const Contactgegeven& contact) {
    return Bijsnijden::tekens(contact.waarde, u" \t");
}

Administratie& PortaaltoegangbladModel::administratie() const {
    return *m_administratie;
}
