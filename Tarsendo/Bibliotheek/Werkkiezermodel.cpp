/*
 * Collects, filters and sorts the works to choose from, and keeps the selection, the sort order
 * and the score being previewed. A filter setter ignores an unchanged value and otherwise calls
 * werkBij, which builds m_rijen anew from the library or the pupil's repertoire and emits
 * gewijzigd. Choosing goes round those rows: keuzeVoor looks the key up in the Administratie
 * itself. The sort order starts empty, which means by title, until herstelVolgorde reads the
 * remembered column.
 */
#include "Tarsendo/Bibliotheek/Werkkiezermodel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Naamvolgorde.h"
#include "Kern/Basis/Sorteren.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Bibliotheek/Repertoiregegevens.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Sort value for a missing grade or number: last in ascending order, and first once the column is
// turned round.
constexpr qint64 laatst = std::numeric_limits<qint64>::max();

const QString& tekstVan(const Werkkiezermodel::Kiesrij& rij, Werkkiezermodel::Veld veld) {
    // Static because a reference is returned; a local string would be gone by then.
    static const QString leeg;
    switch (veld) {
    case Werkkiezermodel::Veld::titel:
        return rij.werk.titel;
    case Werkkiezermodel::Veld::componist:
        return rij.werk.componist ? *rij.werk.componist : leeg;
    case Werkkiezermodel::Veld::categorie:
        return rij.werk.categorie ? *rij.werk.categorie : leeg;
    default:
        return leeg;
    }
}

// Negative, zero or positive, ascending.
int vergelijk(const Werkkiezermodel::Kiesrij& a, const Werkkiezermodel::Kiesrij& b,
              Werkkiezermodel::Veld veld) {
    switch (veld) {
    case Werkkiezermodel::Veld::graadsleutel: {
        const qint64 x = a.graadsleutel(), y = b.graadsleutel();
        // Compared and not subtracted, since the difference of two qint64 values need not fit in
        // an int.
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case Werkkiezermodel::Veld::nummersleutel: {
        const qint64 x = a.nummersleutel(), y = b.nummersleutel();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    default:
        return Naamvolgorde::vergelijk(tekstVan(a, veld), tekstVan(b, veld));
    }
}

} // namespace

// Puts ranges and single grades on one scale, by lower grade first and upper grade next. With
// grades numbered 3, 4 and 5, a single 3 gives 33, the range 3 to 5 gives 35 and a single 4 gives
// 44. A range that is incomplete or does not rise falls back to the single grade.
qint64 Werkkiezermodel::Kiesrij::graadsleutel() const {
    if (werk.vanGraad && werk.totGraad && *werk.vanGraad < *werk.totGraad)
        return 10 * Werk::getal(*werk.vanGraad) + Werk::getal(*werk.totGraad);
    if (werk.graad)
        return 11 * Werk::getal(*werk.graad);
    return laatst;
}

qint64 Werkkiezermodel::Kiesrij::nummersleutel() const {
    // The number of a borrowed work belongs to the owner's cabinet, so it does not sort among the
    // own numbers.
    if (eigenaarId || !werk.nummer)
        return laatst;
    return *werk.nummer;
}

// A borrowed work with three parts reads "van", the owner's name, a dot and "3 delen"; an own work
// without parts gives an empty line.
QString Werkkiezermodel::Kiesrij::onderregel() const {
    QStringList delen;
    if (eigenaarId && eigenaarnaam)
        delen.append(u"van "_s + *eigenaarnaam);
    if (!werk.opsomming.isEmpty())
        delen.append(QString::number(werk.opsomming.size()) + u" delen"_s);
    return delen.join(u" \u00B7 "_s);
}

QString Werkkiezermodel::Kiesrij::graadtekst() const {
    const QString tekst = werk.graadtekst();
    return tekst.isEmpty() ? u"\u2014"_s : tekst;
}

QString Werkkiezermodel::Kiesrij::nummertekst() const {
    const QString tekst = werk.nummertekst();
    // A borrowed work shows the dash even when it has a number, in step with nummersleutel.
    return eigenaarId || tekst.isEmpty() ? u"\u2014"_s : tekst;
}

QList<Werk::Bestand> Werkkiezermodel::Kiesrij::partituren() const {
    QList<Werk::Bestand> uit;
    for (const Werk::Bestand& bestand : werk.bestanden)
        if (bestand.soort != Werk::Bestand::Soort::opname)
            uit.append(bestand);
    return uit;
}

Werkkiezermodel::Werkkiezermodel(Administratie& administratie, std::optional<QString> leerlingId,
                                 bool metGeleend, Voorkeuren& voorkeuren, QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_leerlingId(std::move(leerlingId))
    , m_metGeleend(metGeleend)
    , m_voorkeuren(voorkeuren) {
    connect(&administratie, &Administratie::bibliotheekversieGewijzigd, this, &Werkkiezermodel::werkBij);
    // No view is connected yet at this first fill, so a view has to read the rows itself after
    // connecting.
    werkBij();
}

void Werkkiezermodel::zetBron(Bron bron) {
    // The pupil's source is refused without a pupil, as it could only give an empty list.
    if (bron == m_bron || (bron == Bron::leerling && !m_leerlingId))
        return;
    m_bron = bron;
    werkBij();
}

QString Werkkiezermodel::leerlingbron() const {
    if (m_administratie && m_leerlingId)
        if (const std::optional<Leerling> leerling = m_administratie->leerlingMetId(*m_leerlingId);
            leerling && !leerling->voornaam.isEmpty())
            return u"Wat "_s + leerling->voornaam + u" speelt"_s;
    return u"Op het repertoire"_s;
}

void Werkkiezermodel::zetZoek(const QString& zoek) {
    if (zoek == m_zoek)
        return;
    m_zoek = zoek;
    werkBij();
}

void Werkkiezermodel::zetGraad(std::optional<Werk::Graad> graad) {
    if (graad == m_graad)
        return;
    m_graad = graad;
    werkBij();
}

void Werkkiezermodel::zetCategorie(std::optional<QString> categorie) {
    if (categorie == m_categorie)
        return;
    m_categorie = std::move(categorie);
    werkBij();
}

void Werkkiezermodel::zetAlleenFavorieten(bool aan) {
    if (aan == m_alleenFavorieten)
        return;
    m_alleenFavorieten = aan;
    werkBij();
}

QList<Werkkiezermodel::Kiesrij> Werkkiezermodel::bibliotheekrijen() const {
    QList<Kiesrij> rijen;
    if (!m_administratie)
        return rijen;
    if (m_metGeleend) {
        for (const Kastwerk& kastwerk : Bibliotheekgegevens::alleWerken(*m_administratie))
            rijen.append(Kiesrij::van(kastwerk));
    } else {
        for (const Werk& werk : m_administratie->werken())
            rijen.append(Kiesrij{werk, std::nullopt, std::nullopt});
    }
    return rijen;
}

QList<Werkkiezermodel::Kiesrij> Werkkiezermodel::repertoirewerken() const {
    QList<Kiesrij> rijen;
    if (!m_administratie || !m_leerlingId)
        return rijen;
    QSet<QString> gezien;
    for (const Repertoireregel& regel :
         Repertoiregegevens::repertoireVanLeerling(*m_administratie, *m_leerlingId, std::nullopt)) {
        // Several repertoire lines can name the same work; the first one gives the row, and lines
        // without a work give none.
        if (!regel.werk || gezien.contains(regel.werk->id))
            continue;
        gezien.insert(regel.werk->id);
        rijen.append(Kiesrij{*regel.werk, std::nullopt, std::nullopt});
    }
    return rijen;
}

// Taken from the whole library, whatever the source and filters, so choosing one category does not
// remove the others from the list.
QStringList Werkkiezermodel::categorielijst() const {
    QStringList namen;
    QSet<QString> gezien;
    for (const Kiesrij& rij : bibliotheekrijen())
        if (rij.werk.categorie && !rij.werk.categorie->isEmpty() && !gezien.contains(*rij.werk.categorie)) {
            gezien.insert(*rij.werk.categorie);
            namen.append(*rij.werk.categorie);
        }
    Sorteren::stabiel(namen, Naamvolgorde());
    return namen;
}

bool Werkkiezermodel::voldoet(const Kiesrij& rij, const QString& gezocht) const {
    const Werk& werk = rij.werk;
    if (m_graad && !werk.pastBijGraad(*m_graad))
        return false;
    // Two optionals are compared, so a work without a category does not match a chosen one.
    if (m_categorie && werk.categorie != m_categorie)
        return false;
    if (m_alleenFavorieten && !werk.favoriet)
        return false;
    if (!gezocht.isEmpty()) {
        QStringList teksten{werk.titel, werk.componist.value_or(QString()),
                            werk.arrangeur.value_or(QString())};
        teksten += werk.opsomming;
        // All fields form one text in the same search form as gezocht, so a search may run on from
        // the end of the title into the composer.
        if (!zoekvorm(teksten.join(u' ')).contains(gezocht))
            return false;
    }
    return true;
}

void Werkkiezermodel::sorteer(QList<Kiesrij>& rijen) const {
    const QList<Sorteersleutel> volgorde =
        m_volgorde.isEmpty() ? QList<Sorteersleutel>{{Veld::titel, true}} : m_volgorde;
    Sorteren::stabiel(rijen, [&volgorde](const Kiesrij& a, const Kiesrij& b) {
        for (const Sorteersleutel& sleutel : volgorde) {
            const int uitkomst = vergelijk(a, b, sleutel.veld);
            if (uitkomst != 0)
                return sleutel.oplopend ? uitkomst < 0 : uitkomst > 0;
        }
        // Rows equal in each key must give false both ways, as a strict ordering requires; the
        // stable sort then keeps them in the order they were collected.
        return false;
    });
}

void Werkkiezermodel::werkBij() {
    // Worked out once here, because voldoet expects the search text already converted.
    const QString gezocht = zoekvorm(m_zoek);
    QList<Kiesrij> rijen;
    for (const Kiesrij& rij : m_bron == Bron::leerling ? repertoirewerken() : bibliotheekrijen())
        if (voldoet(rij, gezocht))
            rijen.append(rij);
    sorteer(rijen);
    m_rijen = std::move(rijen);
    emit gewijzigd();
}

std::optional<Werkkiezermodel::Kiesrij> Werkkiezermodel::rij(const QString& sleutel) const {
    for (const Kiesrij& r : m_rijen)
        if (r.sleutel() == sleutel)
            return r;
    return std::nullopt;
}

QString Werkkiezermodel::aantaltekst() const {
    if (m_rijen.size() == 1)
        return u"1 werk"_s;
    return QString::number(m_rijen.size()) + u" werken"_s;
}

QString Werkkiezermodel::leegtekst() const {
    // Only an unfiltered repertoire is called empty; with a search or filter on, there may be
    // works that are merely hidden.
    if (m_bron == Bron::leerling && m_zoek.isEmpty() && !m_graad && !m_categorie && !m_alleenFavorieten)
        return u"Er staat nog niets op het repertoire."_s;
    return u"Niets gevonden."_s;
}

QString Werkkiezermodel::naamVan(Veld veld) {
    switch (veld) {
    case Veld::titel:
        return u"titel"_s;
    case Veld::componist:
        return u"componist"_s;
    case Veld::categorie:
        return u"categorie"_s;
    case Veld::graadsleutel:
        return u"graad"_s;
    case Veld::nummersleutel:
        return u"nummer"_s;
    }
    return u"titel"_s;
}

// The names must stay equal to those naamVan writes, or a remembered column is not recognised. An
// unknown name sorts by title.
QList<Werkkiezermodel::Sorteersleutel> Werkkiezermodel::volgordeVoorNaam(const QString& naam) {
    if (naam == u"componist"_s)
        return {{Veld::componist, true}, {Veld::titel, true}};
    if (naam == u"graad"_s)
        return {{Veld::graadsleutel, true}, {Veld::nummersleutel, true}, {Veld::titel, true}};
    if (naam == u"nummer"_s)
        return {{Veld::nummersleutel, true}, {Veld::titel, true}};
    if (naam == u"categorie"_s)
        return {{Veld::categorie, true}, {Veld::titel, true}};
    return {{Veld::titel, true}};
}

void Werkkiezermodel::zetVolgorde(QList<Sorteersleutel> volgorde) {
    if (volgorde == m_volgorde)
        return;
    // Read before the new order replaces the old one, for the comparison below.
    const std::optional<Veld> was =
        m_volgorde.isEmpty() ? std::nullopt : std::optional<Veld>(m_volgorde.first().veld);
    m_volgorde = std::move(volgorde);
    // Only the first column is remembered; turning it round alone changes nothing worth keeping.
    if (!m_volgorde.isEmpty() && m_volgorde.first().veld != was)
        m_voorkeuren.zet(volgordesleutel, naamVan(m_volgorde.first().veld));
    werkBij();
}

// The clicked column goes to the front and the former ones stay as tie-breakers. From title
// ascending, a click on componist gives componist ascending, then title; a second click turns only
// componist to descending. Removing the old entry first keeps a field from appearing twice.
void Werkkiezermodel::klikKop(Veld veld) {
    QList<Sorteersleutel> volgorde = m_volgorde;
    if (!volgorde.isEmpty() && volgorde.first().veld == veld) {
        volgorde.first().oplopend = !volgorde.first().oplopend;
    } else {
        volgorde.removeIf([veld](const Sorteersleutel& s) { return s.veld == veld; });
        volgorde.prepend({veld, true});
    }
    zetVolgorde(std::move(volgorde));
}

void Werkkiezermodel::herstelVolgorde() {
    // Set directly and not through zetVolgorde, so that reading the preference does not write it
    // back.
    m_volgorde = volgordeVoorNaam(m_voorkeuren.tekst(volgordesleutel).value_or(u"titel"_s));
    werkBij();
}

void Werkkiezermodel::zetSelectie(std::optional<QString> sleutel) {
    if (sleutel == m_selectie)
        return;
    m_selectie = std::move(sleutel);
    emit selectieGewijzigd();
}

// Searches the store and not m_rijen, so a work hidden by a filter can still be chosen, while one
// removed meanwhile gives nothing. Own works go first and carry no owner; borrowed ones are tried
// only when m_metGeleend allows them.
std::optional<Werkkiezermodel::Keuze>
Werkkiezermodel::keuzeVoor(const std::optional<QString>& sleutel) const {
    if (!sleutel || !m_administratie)
        return std::nullopt;
    if (const std::optional<Werk> eigen = m_administratie->werkMetId(*sleutel))
        return Keuze{*eigen, std::nullopt};
    if (m_metGeleend)
        for (const Kastwerk& kastwerk : Bibliotheekgegevens::alleWerken(*m_administratie))
            if (kastwerk.isGeleend() && kastwerk.sleutel() == *sleutel)
                return Keuze{kastwerk.werk, kastwerk.eigenaarId};
    return std::nullopt;
}

QString Werkkiezermodel::kieshulp() const {
    if (!m_selectie || kanKiezen(m_selectie))
        return {};
    return u"Dit werk staat niet meer in je bibliotheek; kies een ander werk."_s;
}

void Werkkiezermodel::kijk(const Kiesrij& rij, const Werk::Bestand& bestand) {
    // Signalled even for the same score, so that asking again opens the preview anew.
    m_kijken = Partituurkeuze{rij.werk, bestand, rij.eigenaarId};
    emit kijkenGewijzigd();
}

void Werkkiezermodel::sluitKijken() {
    // Without a preview there is nothing to report, so a repeated close emits no signal.
    if (!m_kijken)
        return;
    m_kijken.reset();
    emit kijkenGewijzigd();
}

Administratie& Werkkiezermodel::administratie() const {
    return *m_administratie;
}
