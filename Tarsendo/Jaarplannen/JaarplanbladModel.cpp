/*
 * Serves the sheet of one year plan by turning store data into lists, titles and files, and by
 * sending edits back through callbacks that change the plan inside the store. A pupil's plan and a
 * group's share this code: a group runs on an enrolment derived from its lesson hour, and m_groep
 * marks the few places where the two part. What the view must open, such as a template sheet or a
 * save panel, is kept here as state and announced by signal; the view clears that state when its
 * dialog ends. Work on the open item is finished before anything that reads the plan as a whole.
 */
#include "Tarsendo/Jaarplannen/JaarplanbladModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Csvbestand.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Bibliotheek/Repertoiregegevens.h"
#include "Kern/Jaarplannen/Jaarplanafdruk.h"
#include "Kern/Jaarplannen/Jaarplangegevens.h"
#include "Kern/Jaarplannen/Jaarplansjabloonbestand.h"
#include "Tarsendo/Onderdelen/Blokprinter.h"

using namespace Qt::StringLiterals;

JaarplanbladModel::JaarplanbladModel(Administratie& administratie, Inschrijving inschrijving, Kies kies,
                                     Wekker& wekker, QObject* ouder)
    : JaarplanbladModel(administratie, std::move(inschrijving), std::nullopt, std::move(kies), wekker,
                        ouder) {}

// The empty action leaves kies() false, and the sheet's header then builds no plan picker.
JaarplanbladModel::JaarplanbladModel(Administratie& administratie, const Lesuur& groep, Wekker& wekker,
                                     QObject* ouder)
    : JaarplanbladModel(administratie, Jaarplangegevens::groepsinschrijving(administratie, groep), groep, {},
                        wekker, ouder) {}

JaarplanbladModel::JaarplanbladModel(Administratie& administratie, Inschrijving inschrijving,
                                     std::optional<Lesuur> groep, Kies kies, Wekker& wekker, QObject* ouder)
    : Jaarplanbladbasismodel(administratie, wekker, ouder)
    , m_inschrijving(std::move(inschrijving))
    , m_groep(std::move(groep))
    , m_kies(std::move(kies)) {
    // Must wait for the constructor body: plan() looks up by houderId(), which reads
    // m_inschrijving.
    maakNotitie(plan().notitie);
    // A note changed elsewhere (a template taken in, another window) replaces the one shown.
    for (auto sein : {&Administratie::inschrijvingenGewijzigd, &Administratie::lesurenGewijzigd,
                      &Administratie::repertoireGewijzigd, &Administratie::werkenGewijzigd,
                      &Administratie::academiesGewijzigd, &Administratie::leerlingenGewijzigd})
        connect(&administratie, sein, this, &JaarplanbladModel::storeGewijzigd);
    // werkenGewijzigd is connected twice. Qt runs slots in the order they were connected, so
    // storeGewijzigd comes before werkenGeteld.
    connect(&administratie, &Administratie::werkenGewijzigd, this, &JaarplanbladModel::werkenGeteld);
}

// The note has to be saved in this destructor. Once the base destructor runs, a virtual call no
// longer reaches bewaarNotitie here and m_inschrijving is already gone.
JaarplanbladModel::~JaarplanbladModel() {
    // The store may already be changing on; what is typed still goes in.
    bewaarNotitieNu();
}

Inschrijving JaarplanbladModel::actueleInschrijving() const {
    return Jaarplangegevens::inschrijvingVoorJaarplan(administratie(), houderId()).value_or(m_inschrijving);
}

Jaarplan JaarplanbladModel::plan() const {
    return Jaarplangegevens::jaarplanVan(administratie(), houderId());
}

// The two write callbacks capture the store by reference and the owner id by value, not this
// model. They stay usable after the model is gone, but not after the store is. The items
// themselves are a snapshot, so a changed plan needs a new source.
Itembron JaarplanbladModel::bron() const {
    const Jaarplan plan = this->plan();
    QList<Koppeling> werken;
    for (const Jaarwerk& werk : this->werken())
        werken.append({werk.id, Koppeling::Soort::werk, werk.titel, werk.omschrijving, {}});
    Administratie& a = administratie();
    const QString id = houderId();
    return {plan.punten,
            [&a, id](const Itembron::Wijziging& wijziging) {
                // The inner lambda borrows `wijziging` by reference, so it is valid only while
                // this call runs.
                a.wijzigJaarplan(id, [&wijziging](Jaarplan& p) {
                    wijziging(p.punten);
                    return qint64(0);
                });
            },
            Itembron::extraVan(werken, plan),
            [&a, id](const QString& doelId, const Koppeling& koppeling) {
                a.wijzigJaarplan(id, [&](Jaarplan& p) {
                    Itembron::wisselExtraIn(p, doelId, koppeling);
                    return qint64(0);
                });
            }};
}

// The id list decides which works appear and in what order. The repertoire items only help with
// the title and stand in for a missing composer, so an id without a library work or an item still
// gives a row.
QList<JaarplanbladModel::Jaarwerk> JaarplanbladModel::werken() const {
    const QStringList ids = Bibliotheekgegevens::repertoirewerkenVan(administratie(), houderId());
    if (ids.isEmpty())
        return {};
    // The items that count for a work's title: the group's, or those of the pupil's year.
    QList<RepertoireItem> items;
    if (m_groep) {
        for (const RepertoireItem& item : administratie().repertoire())
            if (item.groepsuurId == m_groep->id)
                items.append(item);
    } else {
        for (const auto& [item, werk] :
             Repertoiregegevens::jaarrepertoireVanInschrijving(administratie(), houderId()))
            items.append(item);
    }
    QList<Jaarwerk> uit;
    for (const QString& id : ids) {
        const std::optional<Werk> werk = administratie().werkMetId(id);
        // The first item for the work counts when there are several; `rij` may also be the end,
        // hence the test below.
        const auto rij = std::find_if(items.cbegin(), items.cend(),
                                      [&id](const RepertoireItem& item) { return item.werkId == id; });
        Jaarwerk j;
        j.id = id;
        j.titel = RepertoireItem::titelVoorWerk(items, werk, id);
        // The library's composer goes before the item's, and the category comes from the library
        // alone. With no library composer, an item composer "Bach" and category "Etude", the parts
        // are "Bach" and "Etude"; with none of them the subtitle is empty.
        QStringList onder;
        if (werk && werk->componist && !werk->componist->isEmpty())
            onder.append(*werk->componist);
        else if (rij != items.cend() && rij->componist && !rij->componist->isEmpty())
            onder.append(*rij->componist);
        if (werk && werk->categorie && !werk->categorie->isEmpty())
            onder.append(*werk->categorie);
        j.ondertitel = onder.join(Weergave::deelscheiding);
        // Title, subtitle and tags are joined by single spaces, and empty parts count too:
        // "Menuet", an empty subtitle and the tag "dans" give "Menuet  dans" with two spaces.
        QStringList omschrijving{j.titel, j.ondertitel};
        if (werk)
            omschrijving.append(werk->tags);
        j.omschrijving = omschrijving.join(u' ');
        uit.append(j);
    }
    return uit;
}

Bijlagehouder JaarplanbladModel::bijlagehouder() const {
    return Bijlagehouder::voorJaarplan(administratie(), houderId());
}

// A work without linked goals gets an empty value. Links of works that are not in werken() are
// left out here but remain in the plan.
QList<Jaarplanwerk> JaarplanbladModel::jaarplanwerken() const {
    const Jaarplan plan = this->plan();
    QList<Jaarplanwerk> uit;
    for (const Jaarwerk& werk : werken())
        uit.append({werk.id, werk.titel, werk.ondertitel, plan.werkdoelen.value(werk.id)});
    return uit;
}

std::optional<RepertoireItem> JaarplanbladModel::repertoireitem(const QString& werkId) const {
    for (const auto& [item, werk] :
         Repertoiregegevens::jaarrepertoireVanInschrijving(administratie(), houderId()))
        if (item.werkId == werkId)
            return item;
    return std::nullopt;
}

// Nothing is removed yet: this only stores a question, which the sheet shows and whose
// confirmation calls haalWerkWeg. The ids are copied into the action, because `werk` need not
// exist any more by then. A work without an item in the pupil's year raises no question.
void JaarplanbladModel::vraagWerkWeg(const Jaarplanwerk& werk) {
    const std::optional<RepertoireItem> item = repertoireitem(werk.id);
    if (!item)
        return;
    const QString werkId = werk.id;
    const QString itemId = item->id;
    zetVerwijdering(Verwijdering::maak(
        u"het werk \u201C"_s + werk.titel + u"\u201D"_s,
        [this, werkId, itemId] { haalWerkWeg(werkId, itemId); }, u"van het repertoire halen"_s, u"Haal weg"_s,
        u"Het verdwijnt ook uit het repertoire op de fiche en in de les."_s));
}

void JaarplanbladModel::haalWerkWeg(const QString& werkId, const QString& itemId) {
    // The goals column must not go on targeting a work that is gone.
    if (gekozenWerk() == werkId)
        zetGekozenWerk(std::nullopt);
    // Comes last, so whatever reacts to the removal already finds the work deselected.
    administratie().verwijderRepertoireItem(itemId);
}

QString JaarplanbladModel::naam() const {
    if (m_groep)
        return m_groep->vak && !m_groep->vak->isEmpty() ? *m_groep->vak : u"Groepsles"_s;
    return leerlingnaam(administratie(), actueleInschrijving().leerlingId);
}

QString JaarplanbladModel::leerlingnaam(const Administratie& administratie, const QString& leerlingId) {
    const std::optional<Leerling> leerling = administratie.leerlingMetId(leerlingId);
    if (!leerling)
        return u"Leerling"_s;
    return leerling->volledigeNaam().isEmpty() ? u"Naamloze leerling"_s : leerling->volledigeNaam();
}

// Tabs ------------------------------------------------------------------------------------------------

QString JaarplanbladModel::tablabel(Jaarplantab tab) const {
    // The sheet compares these texts with the ones on its tab bar and rebuilds the bar when one
    // differs, so a changed count shows up through the label alone.
    switch (tab) {
    case Jaarplantab::items:
        return metAantal(u"Items"_s, plan().punten.size());
    case Jaarplantab::repertoire:
        return metAantal(u"Repertoire"_s, werken().size());
    case Jaarplantab::bijlagen:
        return metAantal(u"Bijlagen"_s, plan().bijlagen.size());
    case Jaarplantab::notitie:
        return u"Notitie"_s;
    }
    return {};
}

// Note ------------------------------------------------------------------------------------------------

void JaarplanbladModel::leesNotitie() {
    // Equal texts stop here, so the view gets no signal for a note it already shows. Otherwise the
    // stored text replaces the one held here before the signal goes out, since the view reads it
    // back from this model.
    const QString bewaard = plan().notitie;
    if (bewaard == notitie())
        return;
    maakNotitie(bewaard);
    emit notitieGewijzigd();
}

void JaarplanbladModel::bewaarNotitie(const QString& notitie) {
    // An owner removed meanwhile is not found, so nothing is stored.
    administratie().wijzigJaarplan(houderId(), [&notitie](Jaarplan& p) {
        p.notitie = notitie;
        return qint64(0);
    });
}

// Goals column ----------------------------------------------------------------------------------------

QList<Onderwijsdoel> JaarplanbladModel::doelen() const {
    return Jaarplangegevens::onderwijsdoelenVoorInschrijving(administratie(), actueleInschrijving());
}

QString JaarplanbladModel::bronnaam() const {
    return Jaarplangegevens::doelenbronnaamVanInschrijving(administratie(), actueleInschrijving());
}

std::optional<QString> JaarplanbladModel::ontbreekt() const {
    // Names one missing thing at a time, the direction first.
    const Inschrijving e = actueleInschrijving();
    if (Jaarplangegevens::richtingOntbreekt(administratie(), e))
        return u"de richting (vertolkend of cre\u00EBrend)"_s;
    // A missing year counts only when it leaves no goals: without a year but with 12 goals found,
    // nothing is reported. For a group the hint points to its pupils.
    if (!e.leerjaar && doelen().isEmpty())
        return m_groep ? u"bij de leerlingen van deze groep het leerjaar"_s : u"het leerjaar"_s;
    return std::nullopt;
}

DoelenkolomModel::Invoer JaarplanbladModel::doelenkolomInvoer() const {
    // The hint is built from two halves: "op de fiche " and "het leerjaar" become "op de fiche het
    // leerjaar".
    const std::optional<QString> mist = ontbreekt();
    return {doelen(),
            bron(),
            doelwit(),
            bronnaam(),
            mist ? std::optional<QString>(u"op de fiche "_s + *mist) : std::nullopt,
            std::nullopt};
}

// Showing and leaving ---------------------------------------------------------------------------------

void JaarplanbladModel::toon() {
    // The view calls this on each show event; the flag lets the work run once until verdwijn()
    // resets it.
    if (m_getoond)
        return;
    m_getoond = true;
    // Flag and count are set before the store is changed. If that change announces werkenGewijzigd
    // with the same number of works, werkenGeteld stops at once instead of starting again.
    m_aantalWerken = administratie().werken().size();
    administratie().zetJaarplanwerkenOpRepertoire(houderId());
}

void JaarplanbladModel::werkenGeteld() {
    // Only a new number of works can bring in a work an item was waiting for.
    if (!m_getoond || administratie().werken().size() == m_aantalWerken)
        return;
    // Stored first for the same reason as in toon(). Going from 40 to 41 works, or back to 39,
    // passes the test above; renaming one of 41 does not.
    m_aantalWerken = administratie().werken().size();
    administratie().zetJaarplanwerkenOpRepertoire(houderId());
}

void JaarplanbladModel::verdwijn() {
    Jaarplanbladbasismodel::verdwijn();
    // Makes werkenGeteld ignore the library while the sheet is hidden; the next toon() catches up.
    m_getoond = false;
}

void JaarplanbladModel::kiesNaAfwerken(const QString& inschrijvingId) {
    rondBewerkingAf();
    // Calling an empty std::function would throw. Nothing here touches the model after the call,
    // since the host may replace the sheet in it.
    if (m_kies)
        m_kies(inschrijvingId);
}

void JaarplanbladModel::bewaarAlsRekenblad() {
    // Has to come before the printout and the template are made, as both are drawn from the stored
    // plan.
    bereidUitvoerVoor();
    const Jaarplanafdruk druk = Jaarplanafdruk::voorJaarplan(administratie(), actueleInschrijving(), m_groep);
    const std::optional<Jaarplansjabloon> sjabloon =
        Jaarplangegevens::sjabloonUitJaarplan(administratie(), houderId(), druk.leerling);
    if (!sjabloon) {
        zetMelding(rekenbladMislukt);
        return;
    }
    // Only puts the file and its name ready; the sheet opens the save panel and adds the
    // extension.
    zetAfdruk(Csvbestand{Jaarplansjabloonbestand::schrijf({*sjabloon}, doelenbron())}.alsUitvoerbestand(),
              druk.bestandsnaam());
}

void JaarplanbladModel::bewaarAlsPdf() {
    bereidUitvoerVoor();
    const Jaarplanafdruk druk = Jaarplanafdruk::voorJaarplan(administratie(), actueleInschrijving(), m_groep);
    // An empty result leaves the save panel closed and shows the printout's own failure text.
    const std::optional<Pdfbestand> pdf = Blokprinter::pdf(druk.blokken(doelenbron()), druk.voettekst());
    if (!pdf) {
        zetMelding(druk.mislukt());
        return;
    }
    zetAfdruk(Uitvoerbestand{pdf->data, Uitvoerbestand::pdf}, druk.bestandsnaam());
}

void JaarplanbladModel::vraagSjabloonImport() {
    // Finishing comes first because setting the flag emits at once, and the sheet that opens on it
    // reads the plan from the store.
    rondBewerkingAf();
    zetSjabloonImporteren(true);
}

void JaarplanbladModel::vraagSjabloonBewaren() {
    rondBewerkingAf();
    zetSjabloonBewaren(true);
}

// Presentations ---------------------------------------------------------------------------------------

void JaarplanbladModel::zetSjabloonImporteren(bool aan) {
    // The view sets this to false when its dialog finishes; without the test a repeated value
    // would signal again.
    if (aan == m_sjabloonImporteren)
        return;
    m_sjabloonImporteren = aan;
    emit presentatieGewijzigd();
}

void JaarplanbladModel::zetSjabloonBewaren(bool aan) {
    if (aan == m_sjabloonBewaren)
        return;
    m_sjabloonBewaren = aan;
    emit presentatieGewijzigd();
}

void JaarplanbladModel::zetVorigJaar(std::optional<Inschrijving> vorigJaar) {
    // Signals even when the value is unchanged; the view does not ask twice because it checks for
    // an open question first.
    m_vorigJaar = std::move(vorigJaar);
    emit presentatieGewijzigd();
}

void JaarplanbladModel::zetZoektVorigJaar(bool zoekt) {
    if (zoekt == m_zoektVorigJaar)
        return;
    m_zoektVorigJaar = zoekt;
    emit presentatieGewijzigd();
}
