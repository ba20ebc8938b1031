/*
 * Turns one Repertoireregel and a set of action flags into the texts and choices of a row. Each
 * method works from m_regel and m_acties, set once in the constructor, so nothing is cached and
 * calls may come in any order. The flags decide what is offered: without zetJaar, for instance,
 * the year's help text no longer invites a click.
 */
#include "Tarsendo/Repertoire/Repertoirerijmodel.h"

#include "Tarsendo/Repertoire/Deelkeuze.h"

using namespace Qt::StringLiterals;

Repertoirerijmodel::Repertoirerijmodel(Repertoireregel regel, Acties acties)
    : m_regel(std::move(regel)), m_acties(std::move(acties)) {}

QString Repertoirerijmodel::titel() const {
    return m_regel.item.titelMetDelen(m_regel.werk);
}

// An empty composer or category counts as absent, so no loose separator is left beside the other.
std::optional<QString> Repertoirerijmodel::ondertitel() const {
    if (!m_regel.werk)
        return std::nullopt;
    QStringList delen;
    if (m_regel.werk->componist && !m_regel.werk->componist->isEmpty())
        delen.append(*m_regel.werk->componist);
    if (m_regel.werk->categorie && !m_regel.werk->categorie->isEmpty())
        delen.append(*m_regel.werk->categorie);
    if (delen.isEmpty())
        return std::nullopt;
    return delen.join(u" \u00b7 "_s);
}

std::optional<QString> Repertoirerijmodel::groepshulp() const {
    if (!m_acties.viaGroep)
        return std::nullopt;
    return u"Kwam erbij in de groepsles "_s + *m_acties.viaGroep;
}

// The number of files only matters once there is a work and the host can show it; partituurhulp
// builds on this result.
Repertoirerijmodel::Partituurknop Repertoirerijmodel::partituurknop() const {
    if (!m_regel.werk || !m_acties.bekijk || m_regel.werk->bestanden.isEmpty())
        return Partituurknop::geen;
    return m_regel.werk->bestanden.size() == 1 ? Partituurknop::een : Partituurknop::menu;
}

QString Repertoirerijmodel::partituurhulp() const {
    return partituurknop() == Partituurknop::menu ? u"Kies welke partituur je wil zien"_s
                                                  : u"Toon de partituur"_s;
}

QString Repertoirerijmodel::bekijklabel(const Werk::Bestand& bestand) {
    return Deelkeuze::label(bestand) + u" bekijken"_s;
}

// A status entry carries a status and an empty deel; a part entry carries its deel and no status,
// which is how the two kinds are told apart.
QList<Repertoirerijmodel::Statuskeuze> Repertoirerijmodel::statuskeuzes() const {
    const RepertoireItem& item = m_regel.item;
    QList<Statuskeuze> keuzes{
        {u"In studie"_s, item.status == RepertoireStatus::inStudie, RepertoireStatus::inStudie, {}},
        {u"Afgewerkt"_s, item.status == RepertoireStatus::afgewerkt, RepertoireStatus::afgewerkt, {}},
    };
    if (!m_acties.zetDeelAf || item.delen.isEmpty())
        return keuzes;
    for (const QString& deel : item.gesorteerdeDelen(m_regel.werk))
        keuzes.append({deel + u" afgewerkt"_s, item.afgewerkteDelen.contains(deel), std::nullopt, deel});
    return keuzes;
}

QString Repertoirerijmodel::jaarhulp() const {
    const std::optional<QString> leerjaar = m_regel.inschrijving.leerjaartekst();
    const QString studiejaar = leerjaar ? u"Leerjaar "_s + *leerjaar : QString();
    if (!m_acties.zetJaar)
        return studiejaar;
    return studiejaar.isEmpty() ? u"Schooljaar veranderen"_s
                                : studiejaar + u" \u2014 klik om het schooljaar te veranderen"_s;
}

// With an enrolment starting in 2024 and an item in 2025, m starts in 2025 and the list runs from
// 2025 down to 2021.
QList<Schooljaar> Repertoirerijmodel::schooljaren() const {
    const Schooljaar m = std::max(m_regel.inschrijving.schooljaar, m_regel.item.schooljaar);
    QList<Schooljaar> jaren;
    for (qint64 i = 0; i < 5; ++i)
        jaren.append(Schooljaar{m.startJaar - i});
    return jaren;
}
