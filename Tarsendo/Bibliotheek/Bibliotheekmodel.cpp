#include "Tarsendo/Bibliotheek/Bibliotheekmodel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Import/Werkimport.h"

Bibliotheekmodel::Bibliotheekmodel(Administratie& administratie, bool ingebed, bool enkelFavorieten,
                                   std::function<void()> deelBeheren, Voorkeuren* voorkeuren, Wekker& wekker,
                                   QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_ingebed(ingebed)
    , m_enkelFavorieten(enkelFavorieten)
    , m_deelBeheren(std::move(deelBeheren))
    , m_voorkeuren(voorkeuren)
    , m_wekker(wekker)
    , m_kolommen(voorkeuren ? Bibliotheekkolommen::uit(*voorkeuren) : Bibliotheekkolommen::standaard()) {
    connect(&m_administratie, &Administratie::bibliotheekversieGewijzigd, this,
            &Bibliotheekmodel::gegevensGewijzigd);
}

Bibliotheekmodel::~Bibliotheekmodel() {
    if (m_zoekwekker)
        m_wekker.annuleer(*m_zoekwekker);
}

void Bibliotheekmodel::beheerDelen() const {
    if (m_deelBeheren)
        m_deelBeheren();
}

void Bibliotheekmodel::zetZoek(const QString& zoek) {
    if (zoek == m_zoek)
        return;
    m_zoek = zoek;
    ++m_zoekgeneratie;
    if (m_zoekwekker) {
        m_wekker.annuleer(*m_zoekwekker);
        m_zoekwekker.reset();
    }
    emit toestandGewijzigd();
    if (zoek.isEmpty()) {
        if (!m_zoekVertraagd.isEmpty()) {
            m_zoekVertraagd.clear();
            emit gegevensGewijzigd();
        }
        return;
    }
    const quint64 generatie = m_zoekgeneratie;
    m_zoekwekker = m_wekker.na(zoekvertraging, [this, generatie] {
        // A wake-up that slipped past its cancelling must not bring an older text back.
        if (generatie != m_zoekgeneratie)
            return;
        m_zoekwekker.reset();
        if (m_zoekVertraagd == m_zoek)
            return;
        m_zoekVertraagd = m_zoek;
        emit gegevensGewijzigd();
    });
}

void Bibliotheekmodel::zetGraadFilter(std::optional<Werk::Graad> graad) {
    if (graad == m_graadFilter)
        return;
    m_graadFilter = graad;
    emit gegevensGewijzigd();
}

void Bibliotheekmodel::zetCategorieFilter(std::optional<QString> categorie) {
    if (categorie == m_categorieFilter)
        return;
    m_categorieFilter = std::move(categorie);
    emit gegevensGewijzigd();
}

void Bibliotheekmodel::zetTagFilters(QSet<QString> tags) {
    if (tags == m_tagFilters)
        return;
    m_tagFilters = std::move(tags);
    emit gegevensGewijzigd();
}

void Bibliotheekmodel::zetVanFilter(std::optional<QString> van) {
    if (van == m_vanFilter)
        return;
    m_vanFilter = std::move(van);
    emit gegevensGewijzigd();
}

void Bibliotheekmodel::zetFavorietFilter(bool aan) {
    if (aan == m_favorietFilter)
        return;
    m_favorietFilter = aan;
    emit gegevensGewijzigd();
}

bool Bibliotheekmodel::filtersActief() const {
    return !m_zoek.isEmpty() || m_graadFilter || m_categorieFilter || !m_tagFilters.isEmpty() ||
           m_vanFilter || m_favorietFilter;
}

void Bibliotheekmodel::wisFilters() {
    QSignalBlocker stil(this);
    zetZoek(QString());
    zetGraadFilter(std::nullopt);
    zetCategorieFilter(std::nullopt);
    zetTagFilters({});
    zetVanFilter(std::nullopt);
    zetFavorietFilter(false);
    stil.unblock();
    emit toestandGewijzigd();
    emit gegevensGewijzigd();
}

void Bibliotheekmodel::zetSelectie(QSet<QString> ids) {
    if (ids == m_selectie)
        return;
    m_selectie = std::move(ids);
    emit toestandGewijzigd();
}

void Bibliotheekmodel::zetVolgorde(QList<Werkvolgorde::Sleutel> volgorde) {
    if (volgorde == m_volgorde)
        return;
    m_volgorde = std::move(volgorde);
    emit gegevensGewijzigd();
}

void Bibliotheekmodel::zetKolommen(Bibliotheekkolommen kolommen) {
    if (kolommen == m_kolommen)
        return;
    m_kolommen = std::move(kolommen);
    if (m_voorkeuren)
        m_kolommen.bewaarIn(*m_voorkeuren);
    emit toestandGewijzigd();
}

namespace {

template <typename T>
bool zet(T& veld, T waarde) {
    if (veld == waarde)
        return false;
    veld = std::move(waarde);
    return true;
}

} // namespace

void Bibliotheekmodel::zetBewerken(std::optional<Werk> werk) {
    if (zet(m_bewerken, std::move(werk)))
        emit toestandGewijzigd();
}

void Bibliotheekmodel::zetBekijken(std::optional<Kastwerk> werk) {
    if (zet(m_bekijken, std::move(werk)))
        emit toestandGewijzigd();
}

void Bibliotheekmodel::zetGeleendeBeheren(bool open) {
    if (zet(m_geleendeBeheren, open))
        emit toestandGewijzigd();
}

void Bibliotheekmodel::zetInlezen(bool open) {
    if (zet(m_inlezen, open))
        emit toestandGewijzigd();
}

void Bibliotheekmodel::zetPartiturenInlezen(bool open) {
    if (zet(m_partiturenInlezen, open))
        emit toestandGewijzigd();
}

void Bibliotheekmodel::zetLijstbeheer(std::optional<Bibliotheekinstellingen::Lijst> lijst) {
    if (zet(m_lijstbeheer, lijst))
        emit toestandGewijzigd();
}

void Bibliotheekmodel::zetExporteren(bool open) {
    const bool teBewaren = !open && zet(m_teBewaren, std::optional<QString>());
    if (zet(m_exporteren, open) || teBewaren)
        emit toestandGewijzigd();
}

Werk Bibliotheekmodel::nieuwWerk() const {
    Werk werk;
    werk.id = nieuweUuid();
    if (m_graadFilter) {
        werk.graad = *m_graadFilter;
        werk.nummer = Bibliotheekgegevens::volgendWerknummer(m_administratie, *m_graadFilter);
    }
    return werk;
}

std::optional<Werk> Bibliotheekmodel::buurwerk(const QString& id, int richting) {
    QStringList eigen;
    for (const Werkrij& rij : kastgegevens().rijen)
        if (!rij.eigenaarnaam)
            eigen.append(rij.id);
    const qsizetype plaats = eigen.indexOf(id);
    if (plaats < 0)
        return std::nullopt;
    const qsizetype doel = plaats + richting;
    if (doel < 0 || doel >= eigen.size())
        return std::nullopt;
    for (const Kastwerk& werk : zichtbareWerken())
        if (!werk.isGeleend() && werk.id() == eigen[doel])
            return werk.werk;
    return std::nullopt;
}

void Bibliotheekmodel::wisselFavoriet(const QString& id) {
    std::optional<Werk> werk = m_administratie.werkMetId(id);
    if (!werk)
        return;
    werk->favoriet = !werk->favoriet;
    m_administratie.bewaarWerk(*std::move(werk));
}

QString Bibliotheekmodel::sterhulp(const Werkrij& rij) {
    if (rij.eigenaarnaam)
        return QStringLiteral("De ster van ") + *rij.eigenaarnaam;
    return rij.favoriet ? QStringLiteral("Haal de ster weg") : QStringLiteral("Zet er een ster bij");
}

QList<Bibliotheekmodel::Menuitem> Bibliotheekmodel::meerMenu() const {
    using S = Menuitem::Soort;
    QList<Menuitem> uit{
        {S::categorieen, QStringLiteral("Categorieën beheren…")},
        {S::tags, QStringLiteral("Trefwoorden beheren…")},
        {S::instrumenten, QStringLiteral("Instrumenten beheren…")},
        {S::importeren, QStringLiteral("Importeren…"), true},
        {S::bestandenInlezen, QStringLiteral("Bestanden inlezen…")},
        {S::exporteren, QStringLiteral("Exporteren…")},
    };
    if (m_deelBeheren)
        uit.append({S::delen, QStringLiteral("Delen…"), true});
    if (!Bibliotheekgegevens::geleendeBibliotheken(m_administratie).isEmpty())
        uit.append({S::geleende, QStringLiteral("Dubbels/Verborgen…")});
    return uit;
}

void Bibliotheekmodel::kies(Menuitem::Soort soort) {
    using S = Menuitem::Soort;
    using L = Bibliotheekinstellingen::Lijst;
    switch (soort) {
    case S::categorieen:
        return zetLijstbeheer(L::categorieen);
    case S::tags:
        return zetLijstbeheer(L::tags);
    case S::instrumenten:
        return zetLijstbeheer(L::instrumenten);
    case S::importeren:
        return zetInlezen(true);
    case S::bestandenInlezen:
        return zetPartiturenInlezen(true);
    case S::exporteren:
        return exporteer();
    case S::delen:
        return beheerDelen();
    case S::geleende:
        return zetGeleendeBeheren(true);
    }
}

void Bibliotheekmodel::exporteer() {
    QList<Werk> werken;
    for (const Werkrij& rij : kastgegevens().rijen)
        if (!rij.eigenaarnaam)
            if (std::optional<Werk> werk = m_administratie.werkMetId(rij.id))
                werken.append(*std::move(werk));
    m_teBewaren = Werkimport::exportbestand(werken);
    m_exporteren = true;
    emit toestandGewijzigd();
}

std::optional<QString> Bibliotheekmodel::leegtekst() {
    if (!kastgegevens().rijen.isEmpty())
        return std::nullopt;
    return filtersActief() ? QStringLiteral("Niets gevonden met deze filters.")
                           : QStringLiteral("Nog geen werken. Voeg er een toe of lees een lijst in.");
}

Kastsleutel Bibliotheekmodel::kastsleutel() const {
    return Kastsleutel{m_administratie.bibliotheekversie(),
                       m_enkelFavorieten,
                       m_graadFilter,
                       m_categorieFilter,
                       m_tagFilters,
                       m_vanFilter,
                       m_favorietFilter,
                       m_zoekVertraagd};
}

const Kastgegevens& Bibliotheekmodel::kastgegevens() {
    const Kastsleutel sleutel = kastsleutel();
    return m_kastcache.gegevens(sleutel, m_volgorde, [this](bool enkelFavorieten) {
        return Kastvoorraad(m_administratie, enkelFavorieten);
    });
}

QList<Kastwerk> Bibliotheekmodel::zichtbareWerken() const {
    return Kastgegevens::zichtbareWerken(m_administratie, m_enkelFavorieten);
}

QString Bibliotheekmodel::aantaltekst() {
    const Kastgegevens& gegevens = kastgegevens();
    return Kastgegevens::aantaltekst(gegevens.rijen.size(), gegevens.totaal);
}

Repertoiredoel Bibliotheekmodel::groepsdoel(const Lesuur& lesuur) {
    return Repertoiredoel::groep(lesuur.id, naamVanGroepsuur(lesuur));
}
