#include "Tarsendo/Bibliotheek/Bibliotheekkolommodel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Detailregel.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Bibliotheek/Deelstukken.h"
#include "Kern/Bibliotheek/Kolomvoorkeuren.h"
#include "Kern/Bibliotheek/Repertoiregegevens.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"

#include <algorithm>

using namespace Qt::StringLiterals;

Bibliotheekkolommodel::Bibliotheekkolommodel(Administratie& administratie,
                                             std::optional<Inschrijving> inschrijving, Lesbladstaat* les,
                                             std::optional<Lesuur> groep, Voorkeuren& voorkeuren,
                                             QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_inschrijving(std::move(inschrijving))
    , m_les(les)
    , m_groep(std::move(groep))
    , m_voorkeuren(voorkeuren) {
    // The library version moves with the works, the lists, the shares and the repertoire alike.
    connect(&administratie, &Administratie::bibliotheekversieGewijzigd, this,
            &Bibliotheekkolommodel::werkBij);
    connect(&voorkeuren, &Voorkeuren::gewijzigd, this, [this](const QString& sleutel) {
        if (Kolomvoorkeuren::isKolomsleutel(sleutel))
            werkBij();
    });
    werkBij();
}

void Bibliotheekkolommodel::werkBij() {
    if (!m_administratie)
        return;
    const Administratie& a = *m_administratie;
    m_enkelFavorieten = Kolomvoorkeuren::enkelFavorieten(m_voorkeuren);
    m_gekozenGraden = Kolomvoorkeuren::gekozenGraden(m_voorkeuren);
    m_eigenBibliotheekLeeg = a.werken().isEmpty();

    const QList<Kastwerk> alle = Bibliotheekgegevens::alleWerkenGesorteerd(a);
    QSet<Werk::Graad> aanwezig;
    for (const Kastwerk& kastwerk : alle) {
        for (Werk::Graad g : kastwerk.werk.graden())
            aanwezig.insert(g);
        for (const QString& deel : kastwerk.werk.opsomming)
            for (Werk::Graad g : kastwerk.werk.gradenVanDeel(deel))
                aanwezig.insert(g);
    }
    m_aangebodenGraden = Werk::oplopend(aanwezig);

    // The repertoire the column compares with, grouped by work once.
    QHash<QString, QList<RepertoireItem>> perWerk;
    if (m_groep) {
        for (const Repertoireregel& r : Repertoiregegevens::groepsrepertoireregels(a, *m_groep))
            perWerk[r.item.werkId].append(r.item);
    } else if (m_inschrijving) {
        for (const auto& [item, werk] :
             Repertoiregegevens::repertoireVanInschrijving(a, m_inschrijving->id)) {
            const std::optional<Werk> eigen = a.werkMetId(item.werkId);
            if (eigen && eigen->heeftEnkelBegeleidingen())
                continue;
            perWerk[item.werkId].append(item);
        }
    }

    // Items name own works only: a colleague's work of the same id is on no repertoire.
    m_rijen.clear();
    for (const Kastwerk& kastwerk : alle)
        if (voldoet(kastwerk.werk, m_enkelFavorieten, m_gekozenGraden, m_zoek))
            m_rijen.append(Rij{kastwerk, kastwerk.isGeleend() ? QList<RepertoireItem>()
                                                              : perWerk.value(kastwerk.werk.id)});
    emit gewijzigd();
}

void Bibliotheekkolommodel::zetZoek(const QString& zoek) {
    if (zoek == m_zoek)
        return;
    m_zoek = zoek;
    werkBij();
}

void Bibliotheekkolommodel::wisselFavorieten() {
    Kolomvoorkeuren::zetEnkelFavorieten(m_voorkeuren, !m_enkelFavorieten);
}

QString Bibliotheekkolommodel::favorietentip() const {
    return m_enkelFavorieten ? u"Toon ze allemaal weer"_s : u"Alleen je favorieten"_s;
}

void Bibliotheekkolommodel::wisselGraad(Werk::Graad graad) {
    Kolomvoorkeuren::wisselGraad(m_voorkeuren, graad);
}

QString Bibliotheekkolommodel::graadtip(Werk::Graad graad, bool gekozen) {
    return gekozen ? u"Toon ook de andere graden weer"_s : u"Alleen de "_s + Werk::tekst(graad);
}

bool Bibliotheekkolommodel::voldoet(const Werk& werk, bool enkelFavorieten, const QSet<Werk::Graad>& graden,
                                    const QString& zoek) {
    if (werk.heeftEnkelBegeleidingen())
        return false;
    if (enkelFavorieten && !werk.favoriet)
        return false;
    if (!graden.isEmpty() &&
        std::none_of(graden.cbegin(), graden.cend(), [&werk](Werk::Graad g) { return werk.pastBijGraad(g); }))
        return false;
    if (!zoek.isEmpty() && !werk.pastBijZoekterm(zoek))
        return false;
    return true;
}

std::optional<Bibliotheekkolommodel::Rij> Bibliotheekkolommodel::rij(const QString& sleutel) const {
    for (const Rij& r : m_rijen)
        if (r.kastwerk.sleutel() == sleutel)
            return r;
    return std::nullopt;
}

QString Bibliotheekkolommodel::leegtekst() const {
    if (m_eigenBibliotheekLeeg)
        return u"Je bibliotheek is nog leeg."_s;
    if (m_enkelFavorieten && m_zoek.isEmpty() && m_gekozenGraden.isEmpty())
        return u"Nog geen favorieten."_s;
    return u"Niets gevonden."_s;
}

QString Bibliotheekkolommodel::herkomstregel(const Kastwerk& kastwerk) {
    std::optional<QString> van;
    if (kastwerk.eigenaarId && kastwerk.eigenaarnaam)
        van = u"van "_s + *kastwerk.eigenaarnaam;
    return detailregel({van, kastwerk.werk.componist}).value_or(QString());
}

QString Bibliotheekkolommodel::graadregel(const Werk& werk) {
    std::optional<QString> nummer;
    if (werk.nummer)
        nummer = u"nr. "_s + werk.nummertekst();
    return detailregel({werk.graadtekst(), nummer}).value_or(QString());
}

std::optional<QString> Bibliotheekkolommodel::delenregel(const Werk& werk) const {
    return werk.delenPerGraad(m_gekozenGraden);
}

QString Bibliotheekkolommodel::toevoegsymbool(const Rij& rij) {
    return rij.opRepertoire() ? u"checkmark.circle"_s : u"plus.circle"_s;
}

QString Bibliotheekkolommodel::toevoegtip(const Rij& rij) {
    if (!rij.werk().opsomming.isEmpty())
        return u"Zet het hele werk of een deel op het repertoire"_s;
    return rij.opRepertoire() ? u"Staat al op het repertoire"_s : u"Zet het op het repertoire"_s;
}

QString Bibliotheekkolommodel::toevoegtekst(const Kastwerk& kastwerk) {
    return kastwerk.isGeleend() ? u"Overnemen en op het repertoire zetten"_s : u"Op het repertoire zetten"_s;
}

bool Bibliotheekkolommodel::heelWerkGekozen(const Rij& rij) {
    const QStringList& delen = rij.werk().opsomming;
    return !rij.items.isEmpty() &&
           std::all_of(rij.items.cbegin(), rij.items.cend(), [&](const RepertoireItem& i) {
               return i.heleWerk() || std::all_of(delen.cbegin(), delen.cend(),
                                                  [&](const QString& d) { return i.delen.contains(d); });
           });
}

QList<Bibliotheekkolommodel::Menuregel> Bibliotheekkolommodel::delenmenu(const Rij& rij) {
    QList<Menuregel> menu{{u"Heel het werk"_s, std::nullopt, heelWerkGekozen(rij)}};
    for (const QString& deel : rij.werk().opsomming) {
        const bool gekozen = std::any_of(rij.items.cbegin(), rij.items.cend(),
                                         [&](const RepertoireItem& i) { return i.delen.contains(deel); });
        menu.append({rij.werk().deelMetGraad(deel), deel, gekozen});
    }
    return menu;
}

QString Bibliotheekkolommodel::rijtip(const Rij& rij) {
    return rij.opRepertoire() ? u"Staat al op het repertoire"_s : QString();
}

QString Bibliotheekkolommodel::bestandssymbool(const Werk& werk) {
    if (werk.bestanden.isEmpty())
        return {};
    if (werk.bestanden.size() == 1 && werk.bestanden.first().isGeluid())
        return u"play.circle"_s;
    return u"doc.text.magnifyingglass"_s;
}

QString Bibliotheekkolommodel::bestandstip(const Werk& werk) {
    if (werk.bestanden.isEmpty())
        return {};
    if (werk.bestanden.size() > 1)
        return u"Toon een van de partituren"_s;
    return werk.bestanden.first().isGeluid() ? u"Speel de opname af"_s : u"Toon de partituur"_s;
}

QString Bibliotheekkolommodel::deeltitel(const Werk& werk) {
    return Werk::deeltekst(werk.bestanden);
}

QString Bibliotheekkolommodel::bestandslabel(const Werk::Bestand& bestand) {
    return bestand.naam + u" \u2014 "_s + Werk::Bestand::naamVan(bestand.soort);
}

void Bibliotheekkolommodel::komBinnen(const QString& sleutel) {
    if (m_zweeftOver == sleutel)
        return;
    m_zweeftOver = sleutel;
    emit zweefGewijzigd();
}

void Bibliotheekkolommodel::gaWeg(const QString& sleutel) {
    // The pointer may have entered the next row before this one hears it left.
    if (m_zweeftOver != sleutel)
        return;
    m_zweeftOver.reset();
    emit zweefGewijzigd();
}

bool Bibliotheekkolommodel::gemarkeerd(const Rij& rij) const {
    return !rij.opRepertoire() && m_zweeftOver == rij.kastwerk.sleutel();
}

std::optional<QString> Bibliotheekkolommodel::sleepId(const Rij& rij) {
    if (rij.opRepertoire())
        return std::nullopt;
    return rij.kastwerk.sleutel();
}

void Bibliotheekkolommodel::zetOpRepertoire(const Kastwerk& kastwerk, const std::optional<QString>& deel) {
    if (!m_administratie || (!m_groep && !m_inschrijving))
        return;
    Administratie& a = *m_administratie;
    // A colleague's work becomes its own copy first; an own work deleted meanwhile goes on nowhere.
    const std::optional<QString> gekozen = kastwerk.eigenaarId
                                               ? a.eigenWerkId(kastwerk.werk, *kastwerk.eigenaarId)
                                               : std::optional(kastwerk.id());
    if (!gekozen || !a.werkMetId(*gekozen))
        return;
    const QString& werkId = *gekozen;
    std::optional<QString> eigenId;
    if (m_groep)
        eigenId = a.zetOpRepertoireVanGroepsuur(werkId, deel, m_groep->id);
    else if (m_inschrijving) {
        if (const std::optional<RepertoireItem> item =
                a.zetOpRepertoire(werkId, deel, m_inschrijving->id, {}))
            eigenId = item->werkId;
    } else
        return;
    // Nothing came back when the repertoire stood as asked already (keep an own work on the lesson) or
    // when a colleague's work could not be taken over: a colleague's id never goes into the lesson.
    if (!eigenId && a.werkMetId(werkId))
        eigenId = werkId;
    if (!eigenId || !m_les)
        return;
    const QString id = *eigenId;
    if (m_groep) {
        if (!m_les->les().werkIds.contains(id))
            m_les->wijzig([&id](Les& les) { les.werkIds.append(id); });
    } else if (!m_les->les().repertoireIds.contains(id)) {
        m_les->wijzig([&id](Les& les) { les.repertoireIds.append(id); });
    }
}

void Bibliotheekkolommodel::kijk(const Kastwerk& kastwerk, const Werk::Bestand& bestand) {
    m_kijken = Partituurkeuze{kastwerk.werk, bestand, kastwerk.eigenaarId};
    emit kijkenGewijzigd();
}

void Bibliotheekkolommodel::sluitKijken() {
    if (!m_kijken)
        return;
    m_kijken.reset();
    emit kijkenGewijzigd();
}

void Bibliotheekkolommodel::deel(const Kastwerk& kastwerk, const Werk::Bestand& bestand) {
    m_delen = Partituurkeuze{kastwerk.werk, bestand, kastwerk.eigenaarId};
    emit delenGewijzigd();
}

void Bibliotheekkolommodel::sluitDelen() {
    if (!m_delen)
        return;
    m_delen.reset();
    emit delenGewijzigd();
}

std::optional<Deelstuk> Bibliotheekkolommodel::deelstuk() const {
    if (!m_delen || !m_administratie)
        return std::nullopt;
    return Deelstukken::deelstukVanWerkbestand(*m_administratie, m_delen->bestand, m_delen->werk,
                                               m_delen->eigenaarId);
}

std::optional<Leerling> Bibliotheekkolommodel::deelleerling() const {
    if (!m_inschrijving || !m_administratie)
        return std::nullopt;
    return m_administratie->leerlingMetId(m_inschrijving->leerlingId);
}

Administratie& Bibliotheekkolommodel::administratie() const {
    return *m_administratie;
}
