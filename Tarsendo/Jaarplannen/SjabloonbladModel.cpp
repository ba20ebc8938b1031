/*
 * Gives the template sheet its contents and carries out its edits, with the store as the single
 * source. Reads go through sjabloon, which looks the template up by id and may find nothing, so
 * each reader has an answer for that case. Edits go the other way, as small functions that the
 * store applies to its own template; its signals then lead to storeGewijzigd. The exports first
 * let pending input be written, then read the template and hand the finished file to zetAfdruk.
 */
#include "Tarsendo/Jaarplannen/SjabloonbladModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Csvbestand.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Kern/Jaarplannen/Jaarplangegevens.h"
#include "Kern/Jaarplannen/Jaarplanregels.h"
#include "Kern/Jaarplannen/Jaarplansjabloonbestand.h"
#include "Kern/Lessen/Afdrukkeuze.h"
#include "Tarsendo/Onderdelen/Blokprinter.h"

using namespace Qt::StringLiterals;

SjabloonbladModel::SjabloonbladModel(Administratie& administratie, QString sjabloonId, Wekker& wekker,
                                     Pdfmaker pdfmaker, QObject* ouder)
    : Jaarplanbladbasismodel(administratie, wekker, ouder)
    , m_sjabloonId(std::move(sjabloonId))
    , m_pdfmaker(std::move(pdfmaker)) {
    // An empty function stands for the default, which prints the blocks with Blokprinter. It
    // captures this, which holds because the function is a member of the same object.
    if (!m_pdfmaker)
        m_pdfmaker = [this](const Jaarplanafdruk& afdruk) {
            return Blokprinter::pdf(afdruk.blokken(doelenbron()), afdruk.voettekst());
        };
    // Must follow the setting of m_sjabloonId, by which the stored note is found. A missing
    // template starts with an empty note.
    maakNotitie(bewaardeNotitie().value_or(QString()));
    // Works are listened to as well, because the titles, composers and categories in the rows come
    // from the library and not from the template.
    for (auto sein : {&Administratie::jaarplansjablonenGewijzigd, &Administratie::werkenGewijzigd})
        connect(&administratie, sein, this, &SjabloonbladModel::storeGewijzigd);
}

// This has to happen here and not in the base destructor: by then this class's part is gone, and a
// virtual call would no longer reach bewaarNotitie below.
SjabloonbladModel::~SjabloonbladModel() {
    // The store outlives the sheet: what is typed still goes in.
    verdwijn();
}

// Nothing means the template is gone; an empty string means it exists with an empty note.
std::optional<QString> SjabloonbladModel::bewaardeNotitie() const {
    const std::optional<Jaarplansjabloon> s = sjabloon();
    return s ? std::optional(s->notitie) : std::nullopt;
}

// Returns a copy, so changing the result does not touch the store; edits have to go through
// wijzig.
std::optional<Jaarplansjabloon> SjabloonbladModel::sjabloon() const {
    for (const Jaarplansjabloon& s : administratie().jaarplansjablonen())
        if (s.id == m_sjabloonId)
            return s;
    return std::nullopt;
}

void SjabloonbladModel::wijzig(const std::function<void(Jaarplansjabloon&)>& wijziging) {
    administratie().wijzigJaarplansjabloon(m_sjabloonId, wijziging);
}

QString SjabloonbladModel::titel() const {
    const std::optional<Jaarplansjabloon> s = sjabloon();
    return u"Sjabloon \u201C"_s + (s ? s->naam : QString()) + u"\u201D"_s;
}

QString SjabloonbladModel::omschrijving() const {
    const std::optional<Jaarplansjabloon> s = sjabloon();
    return s ? s->omschrijving() : QString();
}

// Works and links ---------------------------------------------------------------------------------------

QList<Jaarplanwerk> SjabloonbladModel::werken() const {
    const std::optional<Jaarplansjabloon> s = sjabloon();
    if (!s)
        return {};
    QList<Jaarplanwerk> uit;
    // Rows follow the template's own order. A work that left the library keeps its row, with its
    // goals and an empty second line, so it can still be taken out. Empty parts are skipped: a
    // composer without a category gives just the composer, with no separator.
    for (const QString& id : s->werken) {
        const std::optional<Werk> werk = administratie().werkMetId(id);
        QStringList onder;
        if (werk && werk->componist && !werk->componist->isEmpty())
            onder.append(*werk->componist);
        if (werk && werk->categorie && !werk->categorie->isEmpty())
            onder.append(*werk->categorie);
        uit.append({id, werk ? werk->titel : ontbrekendWerk, onder.join(Weergave::deelscheiding),
                    s->werkdoelen.value(id)});
    }
    return uit;
}

Itembron SjabloonbladModel::bron() const {
    const std::optional<Jaarplansjabloon> s = sjabloon();
    // The writers are empty functions rather than null ones, so a caller can still invoke them
    // once the template is gone.
    if (!s)
        return {{}, [](const Itembron::Wijziging&) {}, {}, [](const QString&, const Koppeling&) {}};
    QList<Koppeling> werken;
    for (const Jaarplanwerk& rij : this->werken()) {
        QStringList omschrijving{rij.titel, rij.ondertitel};
        // Tags are added to the link's description although the row does not show them. A work
        // missing from the library has none, but still counts as a link.
        if (const std::optional<Werk> werk = administratie().werkMetId(rij.id))
            omschrijving.append(werk->tags);
        werken.append({rij.id, Koppeling::Soort::werk, rij.titel, omschrijving.join(u' '), {}});
    }
    // The links read the template's goal maps as a plan's would.
    Jaarplan koppelingen;
    koppelingen.werkdoelen = s->werkdoelen;
    koppelingen.bijlagen = s->bijlagen;
    koppelingen.bijlagedoelen = s->bijlagedoelen;
    Administratie& a = administratie();
    const QString id = m_sjabloonId;
    // The items are a snapshot, but the writers look the template up again by id on each call.
    // They capture the store and a copy of the id instead of this, so they do not depend on the
    // model staying alive; the store must.
    return {s->punten,
            [&a, id](const Itembron::Wijziging& wijziging) {
                // The inner function borrows wijziging by reference, so it relies on the store
                // running it before this call returns.
                a.wijzigJaarplansjabloon(id, [&wijziging](Jaarplansjabloon& t) { wijziging(t.punten); });
            },
            Itembron::extraVan(werken, koppelingen),
            [&a, id](const QString& doelId, const Koppeling& koppeling) {
                a.wijzigJaarplansjabloon(id, [&](Jaarplansjabloon& t) {
                    // A work's goals live in werkdoelen; every other kind of link falls to
                    // bijlagedoelen.
                    Jaarplanregels::wisselDoelkoppeling(
                        doelId, koppeling.id,
                        koppeling.soort == Koppeling::Soort::werk ? t.werkdoelen : t.bijlagedoelen);
                });
            }};
}

Bijlagehouder SjabloonbladModel::bijlagehouder() const {
    return Bijlagehouder::voorSjabloon(administratie(), m_sjabloonId);
}

void SjabloonbladModel::voegWerkToe(const QString& werkId) {
    // The duplicate check sits inside the change, so it looks at the list as the store holds it at
    // that moment.
    wijzig([&werkId](Jaarplansjabloon& s) {
        if (!s.werken.contains(werkId))
            s.werken.append(werkId);
    });
}

void SjabloonbladModel::vraagWerkWeg(const Jaarplanwerk& werk) {
    // The id is copied because the removal runs later, after the answer, when the row passed in
    // may no longer exist.
    const QString werkId = werk.id;
    zetVerwijdering(Verwijdering::maak(
        u"het werk \u201C"_s + werk.titel + u"\u201D"_s, [this, werkId] { haalWerkWeg(werkId); },
        u"uit het sjabloon halen"_s, u"Haal weg"_s,
        u"Met zijn gekoppelde doelen. Het werk blijft in de bibliotheek."_s));
}

void SjabloonbladModel::haalWerkWeg(const QString& werkId) {
    // The goals column must not go on targeting a work that is gone.
    if (gekozenWerk() == werkId)
        zetGekozenWerk(std::nullopt);
    // Both go in one change. If the werkdoelen entry stayed behind, adding the same work again
    // would bring its old goal links back.
    wijzig([&werkId](Jaarplansjabloon& s) {
        s.werken.removeAll(werkId);
        s.werkdoelen.remove(werkId);
    });
}

// Tabs ------------------------------------------------------------------------------------------------

QString SjabloonbladModel::tablabel(Jaarplantab tab) const {
    const std::optional<Jaarplansjabloon> s = sjabloon();
    switch (tab) {
    case Jaarplantab::items:
        return metAantal(u"Items"_s, s ? s->punten.size() : 0);
    case Jaarplantab::repertoire:
        return metAantal(u"Werken"_s, s ? s->werken.size() : 0);
    case Jaarplantab::bijlagen:
        return metAantal(u"Bijlagen"_s, s ? s->bijlagen.size() : 0);
    case Jaarplantab::notitie:
        return u"Notitie"_s;
    }
    // Reached only by a value outside the four tabs, since each case above returns.
    return {};
}

// Note ------------------------------------------------------------------------------------------------

void SjabloonbladModel::bewaarNotitie(const QString& tekst) {
    // A template deleted meanwhile is not found, so nothing is stored.
    wijzig([&tekst](Jaarplansjabloon& s) { s.notitie = tekst; });
}

// Goals column ----------------------------------------------------------------------------------------

QList<Onderwijsdoel> SjabloonbladModel::doelen() const {
    const std::optional<Jaarplansjabloon> s = sjabloon();
    // Without a grade there is nothing to select goals by, so the list is empty; a missing
    // direction is passed on as it is.
    if (!s || !s->leerjaar)
        return {};
    return Jaarplangegevens::onderwijsdoelen(administratie(), s->leerjaar, s->richting);
}

QString SjabloonbladModel::bronnaam() const {
    const std::optional<Jaarplansjabloon> s = sjabloon();
    if (!s)
        return Jaarplangegevens::doelenbronnaam(std::nullopt, std::nullopt);
    // The label can only be made from a direction that is set; otherwise the name is formed from
    // the grade alone.
    const std::optional<QString> richting =
        s->richting ? std::optional(richtingslabel(*s->richting)) : std::nullopt;
    return Jaarplangegevens::doelenbronnaam(s->leerjaar, richting);
}

DoelenkolomModel::Invoer SjabloonbladModel::doelenkolomInvoer() const {
    return {doelen(), bron(), doelwit(), bronnaam(), std::nullopt, doelenleeg};
}

// Exports ---------------------------------------------------------------------------------------------

void SjabloonbladModel::bewaarAlsRekenblad() {
    // Has to come before the lookup: sjabloon returns a copy, so one taken earlier would lack the
    // item and note that are written here.
    bereidUitvoerVoor();
    const std::optional<Jaarplansjabloon> s = sjabloon();
    if (!s)
        return;
    // The writer takes a list of templates, here with a single one.
    const QString tekst = Jaarplansjabloonbestand::schrijf({*s}, doelenbron());
    zetAfdruk(Csvbestand{tekst}.alsUitvoerbestand(), Afdrukkeuze::alsBestandsnaam(u"Sjabloon "_s + s->naam));
}

void SjabloonbladModel::bewaarAlsPdf() {
    bereidUitvoerVoor();
    const std::optional<Jaarplansjabloon> s = sjabloon();
    if (!s)
        return;
    const Jaarplanafdruk afdruk = Jaarplanafdruk::voorSjabloon(administratie(), *s);
    const std::optional<Pdfbestand> pdf = m_pdfmaker(afdruk);
    // No result and a result without bytes count alike as failure, so the user gets a message
    // instead of an empty file.
    if (!pdf || pdf->data.isEmpty()) {
        zetMelding(afdruk.mislukt());
        return;
    }
    zetAfdruk(Uitvoerbestand{pdf->data, Uitvoerbestand::pdf}, afdruk.bestandsnaam());
}
