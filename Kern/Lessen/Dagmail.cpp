#include "Kern/Lessen/Dagmail.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Bibliotheek/Deelstukken.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Lesdagen.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool isLeeg(const QString& tekst) {
    return Bijsnijden::witruimteEnRegeleinden(tekst).isEmpty();
}

} // namespace

Dagmail::Dagmail(Administratie& administratie, QDateTime datum, QObject* ouder)
    : QObject(ouder), m_administratie(&administratie), m_datum(std::move(datum)) {
    m_regels = Lesdagen::dagmailregels(administratie, m_datum, belgischeKalender());
    for (const Regel& regel : std::as_const(m_regels))
        vulStandaard(regel);
}

void Dagmail::vulStandaard(const Regel& regel) {
    const QString& id = regel.id();
    const QList<Lesmailstuk> alle = stukken(regel);
    const bool opdrachten = std::any_of(alle.cbegin(), alle.cend(), [](const Lesmailstuk& stuk) {
        return stuk.soort == Lesmailstuk::Soort::opdrachten;
    });
    m_gekozen.insert(id, opdrachten ? QSet<QString>{Lesmailstuk::opdrachtenId} : QSet<QString>{});
    m_bericht.insert(id, regel.les.mailbericht);
    QSet<QString> naar;
    if (regel.groep) {
        for (const Leerlinggegevens::Groepsadres& rij :
             Leerlinggegevens::mailadressenVanGroepsuur(*m_administratie, regel.groep->id))
            if (!rij.adressen.isEmpty())
                naar.insert(rij.inschrijving.id);
        QSet<QString> notities;
        for (auto it = regel.les.notities.cbegin(); it != regel.les.notities.cend(); ++it)
            if (!isLeeg(it.value()))
                notities.insert(it.key());
        m_notitieMee.insert(id, notities);
    } else if (const std::optional<Leerling> pupil = leerling(regel)) {
        for (const Contactgegeven& contact : pupil->mailontvangers())
            if (!m_administratie->wilGeenLesmail(contact.waarde, pupil->id))
                naar.insert(contact.waarde);
    }
    m_naar.insert(id, naar);
}

void Dagmail::zetRegels(QList<Regel> regels) {
    m_regels = std::move(regels);
    emit regelsGewijzigd();
}

void Dagmail::zetVoortgang(Voortgang voortgang) {
    m_voortgang = voortgang;
    emit voortgangGewijzigd();
}

void Dagmail::zetBericht(QMap<QString, QString> waarde) {
    for (auto it = waarde.cbegin(); it != waarde.cend(); ++it)
        if (!m_bericht.contains(it.key()) || m_bericht.value(it.key()) != it.value())
            m_getypt.insert(it.key());
    schrijf(m_bericht, std::move(waarde), &Dagmail::berichtGewijzigd);
}

Les Dagmail::huidigeLes(const Regel& regel) const {
    for (const Les& les : m_administratie->lessen())
        if (les.id == regel.id())
            return les;
    return regel.les;
}

QList<Lesmailstuk> Dagmail::stukken(const Regel& regel) const {
    return Deelstukken::lesmailstukkenVanLes(*m_administratie, huidigeLes(regel));
}

std::optional<Leerling> Dagmail::leerling(const Regel& regel) const {
    if (!regel.inschrijving)
        return std::nullopt;
    return m_administratie->leerlingMetId(regel.inschrijving->leerlingId);
}

QString Dagmail::titel(const Regel& regel) const {
    if (regel.groep)
        return naamVanGroepsuur(regel.groep);
    const std::optional<Leerling> pupil = leerling(regel);
    if (!pupil)
        return u"—"_s;
    const QString naam = pupil->volledigeNaam();
    return naam.isEmpty() ? u"Naamloze leerling"_s : naam;
}

QString Dagmail::ondertitel(const Regel& regel) const {
    if (regel.groep) {
        const qsizetype n = m_administratie->inschrijvingenVanLesuur(regel.groep->id).size();
        if (n == 1)
            return u"Groepsles · 1 leerling, in bcc"_s;
        return u"Groepsles · %1 leerlingen, in bcc"_s.arg(n);
    }
    return regel.inschrijving ? Lesdagen::instrumentEnLeerjaar(*regel.inschrijving) : QString();
}

void Dagmail::zetGaatMee(const Regel& regel, bool mee) {
    QSet<QString> overgeslagen = m_overgeslagen;
    if (mee)
        overgeslagen.remove(regel.id());
    else
        overgeslagen.insert(regel.id());
    zetOvergeslagen(std::move(overgeslagen));
}

bool Dagmail::zitIn(const Sets& sets, const QString& id, const Regel& regel) {
    const auto it = sets.constFind(regel.id());
    return it != sets.cend() && it->contains(id);
}

void Dagmail::zetIn(Sets Dagmail::*sets, void (Dagmail::*sein)(), const QString& id, const Regel& regel,
                    bool aan) {
    Sets nieuw = this->*sets;
    if (aan)
        nieuw[regel.id()].insert(id);
    else if (const auto it = nieuw.find(regel.id()); it != nieuw.end())
        it->remove(id);
    else
        return;
    schrijf(this->*sets, std::move(nieuw), sein);
}

void Dagmail::zetStukGaatMee(const QString& id, const Regel& regel, bool aan) {
    zetIn(&Dagmail::m_gekozen, &Dagmail::gekozenGewijzigd, id, regel, aan);
}

void Dagmail::zetOntvangerGaatMee(const QString& id, const Regel& regel, bool aan) {
    zetIn(&Dagmail::m_naar, &Dagmail::naarGewijzigd, id, regel, aan);
}

void Dagmail::zetNotitieGaatMee(const QString& id, const Regel& regel, bool aan) {
    zetIn(&Dagmail::m_notitieMee, &Dagmail::notitieMeeGewijzigd, id, regel, aan);
}

QString Dagmail::berichttekst(const Regel& regel) const {
    return Bijsnijden::witruimteEnRegeleinden(m_bericht.value(regel.id()));
}

Les Dagmail::bijgewerkteLes(const Regel& regel) {
    const bool bewaard = std::any_of(m_administratie->lessen().cbegin(), m_administratie->lessen().cend(),
                                     [&regel](const Les& les) { return les.id == regel.id(); });
    Les les = huidigeLes(regel);
    // Only a message typed here replaces the lesson's: one changed meanwhile elsewhere stays.
    const auto it = m_bericht.constFind(les.id);
    if (!m_getypt.contains(les.id) || it == m_bericht.cend() || *it == les.mailbericht)
        return les;
    les.mailbericht = *it;
    if (bewaard)
        m_administratie->bewaarLes(les);
    return les;
}

void Dagmail::bewaarBerichten() {
    for (const Regel& regel : std::as_const(m_regels))
        if (!m_verstuurd.contains(regel.id()))
            bijgewerkteLes(regel);
}

QString Dagmail::voortgangstekst() const {
    const qint64 k = std::min(m_voortgang.gedaan + 1, m_voortgang.totaal);
    return u"Mails versturen — %1 van %2"_s.arg(k).arg(m_voortgang.totaal);
}

QString Dagmail::Uitslag::tekst() const {
    QString tekst;
    if (wachtend > 0 && wachtend == verstuurd)
        tekst = (wachtend == 1 ? u"1 mail klaargezet"_s : u"%1 mails klaargezet"_s.arg(wachtend)) +
                u" — ze vertrekken zodra er internet is"_s;
    else
        tekst = verstuurd == 1 ? u"1 mail verstuurd"_s : u"%1 mails verstuurd"_s.arg(verstuurd);
    if (mislukt == 0)
        return tekst;
    const QString niet = mislukt == 1 ? u"1 niet gelukt"_s : u"%1 niet gelukt"_s.arg(mislukt);
    if (verstuurd != 0)
        return tekst + u", "_s + niet;
    return niet.left(1).toUpper() + niet.mid(1);
}
