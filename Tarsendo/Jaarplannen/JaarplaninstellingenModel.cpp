/*
 * Drives the settings page for year-plan templates: menus, ticking, renaming, deleting, copying,
 * and reading or saving spreadsheets. Templates stay in the administration and are looked up by id
 * at the moment of use; only page state is kept here. Panels, questions and alerts are optionals
 * or flags, where a filled value means open, and each change emits gewijzigd so the page reads
 * everything again. Files to save all pass through biedAan, and results of reading through
 * toonInlezing. The goals card's model hangs underneath and borrows the same panels and deletion
 * question.
 */
#include "Tarsendo/Jaarplannen/JaarplaninstellingenModel.h"

#include "Kern/Jaarplannen/Jaarplangegevens.h"
#include "Kern/Jaarplannen/Jaarplansjabloonbestand.h"
#include "Tarsendo/Jaarplannen/LeerplandoelbeheerModel.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;
using Model = JaarplaninstellingenModel;

namespace {

// The number of warnings listed in full under an alert; waarschuwingstekst sums up the rest in one
// line.
constexpr qsizetype getoondeWaarschuwingen = 8;

// Only exactly one takes the singular: 1 gives "1 doel", while 0 and 3 give "0 doelen" and "3
// doelen".
QString aantal(qint64 n, const QString& enkelvoud, const QString& meervoud) {
    return n == 1 ? u"1 "_s + enkelvoud : QString::number(n) + u' ' + meervoud;
}

} // namespace

const QString Model::kopuitleg =
    u"Wat je dit jaar met elke leerling doet, gekoppeld aan de leerplandoelen. Met sjablonen maak je dat "
    "plan één keer per vak en leerjaar, en neem je het over bij elke leerling."_s;
const QString Model::leegtekst =
    u"Nog geen sjablonen. Kies in het jaarplan van een leerling Sjabloon bewaren…, of lees een rekenblad "
    "in. Begin dan van het voorbeeldrekenblad: daar staan de kolommen al in."_s;
// No spreadsheet program of an outside maker is named: any one that reads CSV will do.
const QString Model::rekenbladhulp =
    u"Sjablonen in een rekenbladprogramma bijhouden: één rij per item. Een sjabloon met dezelfde naam "
    "wordt bij het inlezen vervangen."_s;
const QString Model::selecteerhulp = u"Sjablonen aanvinken om ze samen te verwijderen"_s;
const QString Model::kopiehulp = u"Een eigen sjabloon met dezelfde items, om aan te passen"_s;

JaarplaninstellingenModel::JaarplaninstellingenModel(Administratie& administratie, Opener opener,
                                                     QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_opener(std::move(opener))
    , m_doelmodel(new LeerplandoelbeheerModel(administratie, this)) {
    // The count behind the notice holds until the store changes what it counts: the page changes far
    // more often (panels, questions, alerts), and counting thousands of templates against every plan
    // at each of those made reading a large spreadsheet slow. Connected first, so the page redrawn for
    // the change counts anew.
    for (auto sein : {&Administratie::jaarplansjablonenGewijzigd, &Administratie::inschrijvingenGewijzigd,
                      &Administratie::lesurenGewijzigd, &Administratie::schooljaarGewijzigd,
                      &Administratie::academiesGewijzigd, &Administratie::leerlingenGewijzigd})
        connect(&administratie, sein, this, [this] { m_aanvulling.reset(); });
    // The notice counts plans against templates: each of them may change it.
    connect(&administratie, &Administratie::jaarplansjablonenGewijzigd, this, &Model::gewijzigd);
    connect(&administratie, &Administratie::inschrijvingenGewijzigd, this, &Model::gewijzigd);
    connect(&administratie, &Administratie::lesurenGewijzigd, this, &Model::gewijzigd);
    // The goals card reads and saves through this page's panels and asks its deletions here.
    connect(m_doelmodel, &LeerplandoelbeheerModel::inlezenGevraagd, this, &Model::vraagInlezen);
    // Through biedAan the goals export gets the same cleaned file name and the same save panel as
    // the templates; a file still on offer is replaced.
    connect(m_doelmodel, &LeerplandoelbeheerModel::bewarenGevraagd, this,
            [this](const LeerplandoelbeheerModel::Uitvoer& uitvoer) {
                biedAan(uitvoer.bestand.tekst, uitvoer.naam);
            });
    connect(m_doelmodel, &LeerplandoelbeheerModel::verwijderingGevraagd, this,
            [this](const Verwijdering& verwijdering) { zetVerwijdering(verwijdering); });
}

const QList<Jaarplansjabloon>& Model::sjablonen() const {
    return m_administratie.jaarplansjablonen();
}

// Gives a copy, so the caller can go on using it after the store's list has changed.
std::optional<Jaarplansjabloon> Model::sjabloon(const QString& id) const {
    for (const Jaarplansjabloon& s : sjablonen())
        if (s.id == id)
            return s;
    return std::nullopt;
}

QList<Model::Menuregel> Model::rekenbladmenu() const {
    // Saving everything depends on there being a template; voerUit tests this again, since the
    // list may have emptied after the menu was built.
    return {{Actie::inlezen, u"Rekenblad inlezen…"_s},
            {Actie::voorbeeldBewaren, u"Voorbeeldrekenblad bewaren…"_s},
            {Actie::allesBewaren, u"Alle sjablonen als rekenblad bewaren…"_s, !sjablonen().isEmpty(), false,
             true}};
}

// Every template gets the same menu, so the id plays no part.
QList<Model::Menuregel> Model::sjabloonmenu(const QString&) const {
    return {{Actie::bewerken, u"Bewerken…"_s},
            {Actie::hernoemen, u"Naam wijzigen…"_s},
            {Actie::alsRekenblad, u"Als rekenblad bewaren…"_s},
            {Actie::verwijderen, u"Verwijder…"_s, true, true, true}};
}

// Handles the page-wide actions first, where the id is ignored. All others need a template, so an
// id that no longer exists ends quietly before the second switch.
void Model::voerUit(Actie actie, const QString& id) {
    switch (actie) {
    case Actie::inlezen:
        vraagInlezen();
        return;
    case Actie::voorbeeldBewaren:
        biedAan(Jaarplansjabloonbestand::voorbeeldtekst(), u"Voorbeeld jaarplansjablonen.csv"_s);
        return;
    case Actie::allesBewaren:
        if (!sjablonen().isEmpty())
            bewaar(sjablonen(), u"Jaarplansjablonen.csv"_s);
        return;
    default:
        break;
    }
    const std::optional<Jaarplansjabloon> s = sjabloon(id);
    if (!s)
        return;
    switch (actie) {
    case Actie::bewerken:
        open(s->id);
        break;
    case Actie::hernoemen:
        // The field starts with the current name, and filling m_hernoemt opens the rename alert.
        // Both are set before the signal, so the alert never appears with an earlier name.
        m_nieuwenaam = s->naam;
        m_hernoemt = *s;
        emit gewijzigd();
        break;
    case Actie::alsRekenblad:
        bewaar({*s}, u"Sjabloon "_s + s->naam + u".csv"_s);
        break;
    case Actie::verwijderen:
        // False leaves ticking mode as it is after the deletion, since this one did not come from
        // the selection.
        vraagVerwijdering({*s}, false);
        break;
    default:
        break;
    }
}

void Model::tik(const QString& id) {
    if (!m_selecteert) {
        if (sjabloon(id))
            open(id);
        return;
    }
    // remove reports whether the id was there: if so it is now unticked, otherwise it is ticked.
    if (!m_selectie.remove(id))
        m_selectie.insert(id);
    emit gewijzigd();
}

QString Model::rijhulp() const {
    return m_selecteert ? u"Aan- of uitvinken"_s : u"Openen om de items en hun doelen te bewerken"_s;
}

void Model::open(const QString& id) {
    if (m_opener)
        m_opener(id);
}

// Ticking serves to handle several templates together, so it is offered from two on.
bool Model::toontSelecteer() const {
    return !m_selecteert && sjablonen().size() >= 2;
}

void Model::beginSelectie() {
    if (m_selecteert)
        return;
    m_selecteert = true;
    emit gewijzigd();
}

void Model::klaar() {
    m_selecteert = false;
    m_selectie.clear();
    emit gewijzigd();
}

QString Model::selectietitel() const {
    if (m_selectie.isEmpty())
        return u"Vink sjablonen aan"_s;
    if (m_selectie.size() == 1)
        return u"1 geselecteerd"_s;
    return QString::number(m_selectie.size()) + u" geselecteerd"_s;
}

// Walks the store's list rather than the set, so the result has the page's order, not that of
// ticking, and ids of templates deleted elsewhere drop out.
QList<Jaarplansjabloon> Model::aangevinkt() const {
    QList<Jaarplansjabloon> uit;
    for (const Jaarplansjabloon& s : sjablonen())
        if (m_selectie.contains(s.id))
            uit.append(s);
    return uit;
}

// With three templates the button reads "Niets" only when all three are ticked; with two ticked,
// or with no templates at all, it reads "Alles".
Model::Knop Model::allesknop() const {
    const bool alles = !sjablonen().isEmpty() && aangevinkt().size() == sjablonen().size();
    return alles ? Knop{u"Niets"_s, u"circle"_s} : Knop{u"Alles"_s, u"checkmark.circle"_s};
}

void Model::allesOfNiets() {
    // The button's own text decides what happens, so changing the word in allesknop means changing
    // it here too.
    if (allesknop().tekst == u"Niets"_s) {
        m_selectie.clear();
    } else {
        // Clearing first also drops ids whose template no longer exists.
        m_selectie.clear();
        for (const Jaarplansjabloon& s : sjablonen())
            m_selectie.insert(s.id);
    }
    emit gewijzigd();
}

bool Model::heeftGeldigeSelectie() const {
    return !aangevinkt().isEmpty();
}

void Model::bewaarSelectie() {
    // Ticks are checked against the store before saving. One template gives a file with its own
    // name, several share a general one; the selection stays as it was.
    const QList<Jaarplansjabloon> gekozen = aangevinkt();
    if (gekozen.isEmpty())
        return;
    bewaar(gekozen, gekozen.size() == 1 ? u"Sjabloon "_s + gekozen.first().naam + u".csv"_s
                                        : u"Jaarplansjablonen.csv"_s);
}

void Model::verwijderSelectie() {
    const QList<Jaarplansjabloon> gekozen = aangevinkt();
    if (!gekozen.isEmpty())
        vraagVerwijdering(gekozen, true);
}

void Model::vraagVerwijdering(const QList<Jaarplansjabloon>& gekozen, bool selectie) {
    QStringList ids;
    for (const Jaarplansjabloon& s : gekozen)
        ids.append(s.id);
    const QString wat = gekozen.size() == 1 ? u"het sjabloon \u201C"_s + gekozen.first().naam + u"\u201D"_s
                                            : QString::number(gekozen.size()) + u" sjablonen"_s;
    // The confirmation may come after the page has gone, hence the guarded pointer. The ids were
    // collected when asking, so exactly the templates counted in the question are deleted, even if
    // the ticks change meanwhile.
    QPointer<Model> model(this);
    zetVerwijdering(Verwijdering::maak(
        wat,
        [model, ids, selectie] {
            if (!model)
                return;
            for (const QString& id : ids)
                model->m_administratie.verwijderJaarplansjabloon(id);
            // Only after a deletion from the selection does ticking mode end; a cancelled question
            // leaves the ticks in place.
            if (selectie)
                model->klaar();
        },
        u"verwijderen"_s, u"Verwijder"_s,
        u"Jaarplannen die je ermee maakte, blijven zoals ze zijn. Dit kan niet ongedaan gemaakt worden."_s));
}

void Model::zetVerwijdering(std::optional<Verwijdering> verwijdering) {
    m_verwijdering = std::move(verwijdering);
    emit gewijzigd();
}

void Model::bewaarNaam() {
    // Taking the value out closes the alert before anything is checked, so every early return
    // below also leaves it closed.
    const std::optional<Jaarplansjabloon> oud = std::exchange(m_hernoemt, std::nullopt);
    emit gewijzigd();
    if (!oud)
        return;
    const QString naam = m_nieuwenaam.trimmed();
    // The stored template, not the copy taken when the alert opened: its window may have changed it.
    const std::optional<Jaarplansjabloon> nu = sjabloon(oud->id);
    // Nothing is written when the template has been deleted meanwhile, when the name is blank
    // after trimming or when it equals the stored one.
    if (!nu || naam.isEmpty() || naam == nu->naam)
        return;
    // Names must be unique because reading a spreadsheet replaces a template by name. Finding the
    // template itself does not count as a clash.
    if (const std::optional<Jaarplansjabloon> ander =
            Jaarplangegevens::jaarplansjabloonMetNaam(m_administratie, naam);
        ander && ander->id != nu->id) {
        zetMelding(u"Er is al een sjabloon met de naam \u201C"_s + ander->naam + u"\u201D."_s);
        return;
    }
    m_administratie.wijzigJaarplansjabloon(nu->id, [naam](Jaarplansjabloon& s) { s.naam = naam; });
}

void Model::annuleerHernoemen() {
    if (!m_hernoemt)
        return;
    m_hernoemt.reset();
    emit gewijzigd();
}

// Leaves m_meldingsdetail alone, so a caller that wants a detail under the alert sets it
// beforehand, as toonInlezing does.
void Model::zetMelding(const QString& melding) {
    m_melding = melding;
    emit gewijzigd();
}

void Model::sluitMelding() {
    if (!m_melding && !m_meldingsdetail)
        return;
    m_melding.reset();
    m_meldingsdetail.reset();
    emit gewijzigd();
}

// Drops slashes, backslashes and control characters, since a template name is free text and a
// slash would read as a folder: "Piano 1/2" becomes "Piano 12". Other characters stay.
QString Model::bestandsnaamVan(const QString& naam) {
    QString uit;
    uit.reserve(naam.size());
    for (const QChar teken : naam)
        if (teken != u'/' && teken != u'\\' && teken.category() != QChar::Other_Control)
            uit.append(teken);
    return uit;
}

// Filling m_bestand is what opens the save panel; the text is held in memory until sluitBestand
// drops it.
void Model::biedAan(const QString& tekst, const QString& naam) {
    m_bestand = Csvbestand{tekst};
    m_bestandsnaam = bestandsnaamVan(naam);
    emit gewijzigd();
}

void Model::bewaar(const QList<Jaarplansjabloon>& gekozen, const QString& naam) {
    // Without a goals source the templates are still written, against an empty source. Being
    // static, it is made once, on first use.
    static const Doelenbron zonderDoelen;
    const Doelenbron* bron = m_administratie.doelenbron();
    biedAan(Jaarplansjabloonbestand::schrijf(gekozen, bron ? *bron : zonderDoelen), naam);
}

void Model::sluitBestand() {
    if (!m_bestand)
        return;
    m_bestand.reset();
    emit gewijzigd();
}

void Model::vraagInlezen() {
    m_inlezen = true;
    emit gewijzigd();
}

void Model::sluitInlezen() {
    if (!m_inlezen)
        return;
    m_inlezen = false;
    emit gewijzigd();
}

void Model::leesBestand(const QString& pad) {
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly)) {
        // Only the file's name goes into the alert, not its path.
        zetMelding(u"\u201C"_s + QFileInfo(pad).fileName() + u"\u201D kon niet gelezen worden."_s);
        return;
    }
    leesIn(bestand.readAll());
}

void Model::leesIn(const QByteArray& bytes) {
    toonInlezing(m_administratie.leesRekenbladIn(bytes));
}

void Model::toonInlezing(const std::variant<Rekenbladinlezing, QString>& uitkomst) {
    // A string in the variant means that reading failed: it becomes the alert and the goals card
    // stays where it was.
    if (const auto* fout = std::get_if<QString>(&uitkomst)) {
        zetMelding(*fout);
        return;
    }
    const auto& inlezing = std::get<Rekenbladinlezing>(uitkomst);
    // The detail is set before zetMelding emits, so alert and warnings appear in one redraw.
    // Without warnings it becomes empty, which also removes an earlier detail.
    m_meldingsdetail = waarschuwingstekst(inlezing.waarschuwingen);
    // Moves the goals card to the first goal that was read, so the teacher sees the result;
    // without a direction in that goal, the card's direction is not set here.
    if (inlezing.eersteDoel) {
        m_doelmodel->zetGraad(inlezing.eersteDoel->graad);
        if (inlezing.eersteDoel->richting)
            m_doelmodel->zetRichting(*inlezing.eersteDoel->richting);
    }
    zetMelding(inlezing.melding);
}

std::optional<QString> Model::waarschuwingstekst(const QStringList& waarschuwingen) {
    if (waarschuwingen.isEmpty())
        return std::nullopt;
    // The minimum keeps first() within the list. Eleven warnings give eight lines and "… en nog
    // 3"; exactly eight give no closing line.
    QString tekst = u"Niet alles kon gelezen worden:\n"_s +
                    waarschuwingen.first(std::min(waarschuwingen.size(), getoondeWaarschuwingen)).join(u'\n');
    if (waarschuwingen.size() > getoondeWaarschuwingen)
        tekst += u"\n… en nog "_s + QString::number(waarschuwingen.size() - getoondeWaarschuwingen);
    return tekst;
}

std::optional<QString> Model::aanvulmelding() const {
    if (m_selecteert || sjablonen().isEmpty())
        return std::nullopt;
    // Counting is put off until the notice may really be shown, and the result is then kept until
    // a store signal resets it. While ticking, or without templates, nothing is counted.
    if (!m_aanvulling)
        m_aanvulling = m_administratie.telAanvulling();
    const auto [plannen, doelen] = *m_aanvulling;
    if (doelen == 0)
        return std::nullopt;
    return aanvulzin(plannen, doelen);
}

// The verb follows the number of plans and the noun that of goals: 1 and 3 give "1 jaarplan mist
// samen 3 doelen", 2 and 1 give "2 jaarplannen missen samen 1 doel".
QString Model::aanvulzin(qint64 plannen, qint64 doelen) {
    return (plannen == 1 ? u"1 jaarplan mist"_s : QString::number(plannen) + u" jaarplannen missen"_s) +
           u" samen "_s + aantal(doelen, u"doel"_s, u"doelen"_s) + u" die de sjablonen er nu bij hebben."_s;
}

void Model::vraagAanvullen() {
    m_allesAanvullen = true;
    emit gewijzigd();
}

Model::Vraag Model::aanvulvraag() const {
    return {u"Nieuwe doelen overnemen in alle jaarplannen?"_s,
            u"In elk jaarplan van "_s + m_administratie.schooljaar().label() +
                u" krijgen de items die uit een passend sjabloon komen — zelfde vak, leerjaar, doelgroep en "
                "richting, zelfde titel — de doelen die het sjabloon er nu bij heeft. Er komen geen items "
                "bij en er gaat niets weg."_s};
}

void Model::neemOver() {
    // Closing the question needs no signal of its own, as zetMelding below emits. The alert
    // reports what was actually linked, not the count shown earlier in the notice.
    m_allesAanvullen = false;
    const auto [plannen, doelen] = m_administratie.koppelAlleSjabloondoelen();
    zetMelding(aantal(doelen, u"doel"_s, u"doelen"_s) + u" gekoppeld in "_s +
               aantal(plannen, u"jaarplan"_s, u"jaarplannen"_s) + u"."_s);
}

void Model::annuleerAanvullen() {
    if (!m_allesAanvullen)
        return;
    m_allesAanvullen = false;
    emit gewijzigd();
}

// The examples come with the program and are not in the store, so they cannot be ticked and are
// hidden while ticking.
bool Model::toontVoorbeelden() const {
    return !m_selecteert && !Jaarplansjabloon::voorbeelden().isEmpty();
}

void Model::bewaarVoorbeeld(const QString& id) {
    for (const Jaarplansjabloon& s : Jaarplansjabloon::voorbeelden())
        if (s.id == id) {
            bewaar({s}, u"Sjabloon "_s + s.naam + u".csv"_s);
            return;
        }
}

// An example is not edited itself: a copy goes into the store, and it is the copy's id that is
// opened. An unknown id gives nothing and opens nothing.
std::optional<Jaarplansjabloon> Model::maakKopie(const QString& id) {
    for (const Jaarplansjabloon& s : Jaarplansjabloon::voorbeelden())
        if (s.id == id) {
            const Jaarplansjabloon kopie = m_administratie.kopieerJaarplansjabloon(s);
            open(kopie.id);
            return kopie;
        }
    return std::nullopt;
}

// Grade and direction are kept by the goals card's model alone; these two only pass them on, so
// the page follows what toonInlezing sets there.
qint64 Model::doelgraad() const {
    return m_doelmodel->graad();
}

QString Model::doelrichting() const {
    return m_doelmodel->richting();
}
