/*
 * Supplies a repertoire card, for one pupil or for a group, with its rows, texts and actions. Rows
 * are fetched anew on each call, then narrowed by the filter and cut to the most the card shows;
 * the texts are derived from those same steps. The filter lives in the preferences under a key per
 * place, so cards of one place share it. Changes go to the administration and, when a lesson is
 * bound, to that lesson's lists as well.
 */
#include "Tarsendo/Repertoire/Repertoirekaartmodel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Bibliotheek/Repertoiregegevens.h"

using namespace Qt::StringLiterals;

// These words are part of the preference key, so changing one orphans the filter stored under it.
// plaatsUit is the inverse and must keep step.
QString Repertoirekaartmodel::ruweWaarde(Plaats plaats) {
    return plaats == Plaats::les ? u"les"_s : u"fiche"_s;
}

std::optional<Repertoirekaartmodel::Plaats> Repertoirekaartmodel::plaatsUit(const QString& tekst) {
    if (tekst == u"les"_s)
        return Plaats::les;
    if (tekst == u"fiche"_s)
        return Plaats::fiche;
    return std::nullopt;
}

QString Repertoirekaartmodel::filtersleutel(Plaats plaats) {
    return u"repertoirefilter."_s + ruweWaarde(plaats);
}

Repertoirekaartmodel::Repertoirekaartmodel(Administratie& administratie, Voorkeuren& voorkeuren,
                                           QString leerlingId, std::optional<Inschrijving> inschrijving,
                                           bool aanvaardt, std::optional<Lesbinding> ookIn, bool alleVakken,
                                           std::optional<Lesuur> groep, Plaats plaats, QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_voorkeuren(voorkeuren)
    , m_leerlingId(std::move(leerlingId))
    , m_inschrijving(std::move(inschrijving))
    , m_aanvaardt(aanvaardt)
    , m_ookIn(std::move(ookIn))
    , m_alleVakken(alleVakken)
    , m_groep(std::move(groep))
    , m_plaats(plaats) {
    // The loop needs one common type, so a signal with other parameters cannot simply be added to
    // this list.
    for (const auto signaal :
         {&Administratie::repertoireGewijzigd, &Administratie::werkenGewijzigd,
          &Administratie::inschrijvingenGewijzigd, &Administratie::lesurenGewijzigd,
          &Administratie::leerlingenGewijzigd, &Administratie::bibliotheeklijstenGewijzigd})
        connect(&administratie, signaal, this, &Repertoirekaartmodel::gewijzigd);
    // Every card of the place follows a filter changed on another one.
    connect(&voorkeuren, &Voorkeuren::gewijzigd, this, [this](const QString& sleutel) {
        if (sleutel == filtersleutel(m_plaats))
            emit gewijzigd();
    });
}

Administratie& Repertoirekaartmodel::administratie() const {
    return *m_administratie;
}

Repertoirefilter Repertoirekaartmodel::filter() const {
    const std::optional<QString> tekst = m_voorkeuren.tekst(filtersleutel(m_plaats));
    // Nothing stored yet means that the filter hides nothing.
    return tekst ? Repertoirefilter::uitTekst(*tekst) : Repertoirefilter::alles();
}

void Repertoirekaartmodel::zetFilter(const Repertoirefilter& filter) {
    // No signal is emitted here; the card hears of its own write through the preferences'
    // gewijzigd, just as other cards do.
    m_voorkeuren.zet(filtersleutel(m_plaats), QCborValue(filter.tekst()));
}

QList<Repertoireregel> Repertoirekaartmodel::stukken() const {
    if (!m_administratie)
        return {};
    // The group goes before the pupil: when one is set, the pupil id and enrolment play no part.
    // For a pupil, an absent enrolment asks for all subjects.
    if (m_groep)
        return Repertoiregegevens::groepsrepertoireregels(*m_administratie, *m_groep);
    return Repertoiregegevens::repertoireVanLeerling(*m_administratie, m_leerlingId,
                                                     m_alleVakken ? std::nullopt : m_inschrijving);
}

QList<Repertoireregel> Repertoirekaartmodel::zichtbaar() const {
    const Repertoirefilter f = filter();
    QList<Repertoireregel> uit;
    for (const Repertoireregel& regel : stukken())
        if (f.toont(regel.item, regel.werk))
            uit.append(regel);
    return uit;
}

std::optional<qsizetype> Repertoirekaartmodel::recentAantal() const {
    // A group card has no limit and shows all that passes the filter.
    if (m_groep)
        return std::nullopt;
    return m_plaats == Plaats::les ? 3 : 5;
}

QList<Repertoireregel> Repertoirekaartmodel::rijen() const {
    QList<Repertoireregel> lijst = zichtbaar();
    // The cut comes after the filter, so hidden pieces take no place: of 8 pieces with 6 visible,
    // a fiche card shows 5.
    if (const std::optional<qsizetype> hoogstens = recentAantal(); hoogstens && lijst.size() > *hoogstens)
        lijst.resize(*hoogstens);
    return lijst;
}

QStringList Repertoirekaartmodel::categorieen() const {
    if (!m_administratie)
        return {};
    QList<RepertoireItem> items;
    // Taken from the unfiltered pieces, because a hidden category must stay listed to be switched
    // on again.
    for (const Repertoireregel& regel : stukken())
        items.append(regel.item);
    return Repertoiregegevens::repertoirecategorieen(*m_administratie, items);
}

std::optional<QString> Repertoirekaartmodel::gefilterdtekst() const {
    // Needs pieces that are all hidden, whereas leegtekst needs no pieces at all, so the two never
    // appear together.
    if (stukken().isEmpty() || !zichtbaar().isEmpty())
        return std::nullopt;
    return filter().status == RepertoireStatus::inStudie ? u"Niets in studie dat aan de filter voldoet."_s
                                                         : u"Niets dat aan de filter voldoet."_s;
}

std::optional<QString> Repertoirekaartmodel::leegtekst() const {
    if (!stukken().isEmpty())
        return std::nullopt;
    return kanToevoegen() ? u"Sleep een werk uit de bibliotheek hierheen"_s : u"Nog geen repertoire."_s;
}

// For 8 pieces with 6 visible on a lesson card, this gives "De 3 recentste van 6. 2 stukken
// verborgen door de filter." When all are hidden it gives nothing and leaves the message to
// gefilterdtekst.
std::optional<QString> Repertoirekaartmodel::samenvatting() const {
    const qsizetype n = stukken().size();
    const qsizetype z = zichtbaar().size();
    const qsizetype v = n - z;
    QStringList delen;
    if (const std::optional<qsizetype> recent = recentAantal(); recent && *recent < z)
        delen.append(u"De "_s + QString::number(*recent) + u" recentste van "_s + QString::number(z) + u'.');
    if (v > 0 && z > 0)
        delen.append(v == 1 ? u"1 stuk verborgen door de filter."_s
                            : QString::number(v) + u" stukken verborgen door de filter."_s);
    if (delen.isEmpty())
        return std::nullopt;
    return delen.join(u' ');
}

std::optional<QString> Repertoirekaartmodel::tabelknop() const {
    // Counts without the filter: on a fiche card 8 pieces give "Alle 8 tonen…" and 4 give "In een
    // tabel…", even if some are hidden.
    const qsizetype n = stukken().size();
    if (m_groep || n == 0)
        return std::nullopt;
    const std::optional<qsizetype> recent = recentAantal();
    if (recent && n > *recent)
        return u"Alle "_s + QString::number(n) + u" tonen\u2026"_s;
    return u"In een tabel\u2026"_s;
}

void Repertoirekaartmodel::zetAanvaardt(bool aanvaardt) {
    if (m_aanvaardt == aanvaardt)
        return;
    m_aanvaardt = aanvaardt;
    emit gewijzigd();
}

void Repertoirekaartmodel::zetInschrijving(std::optional<Inschrijving> inschrijving) {
    if (m_inschrijving == inschrijving)
        return;
    m_inschrijving = std::move(inschrijving);
    emit gewijzigd();
}

// Does nothing without a bound lesson, so callers need not check first.
void Repertoirekaartmodel::wijzigLes(const std::function<void(Les&)>& wijziging) {
    if (m_ookIn)
        m_ookIn->wijzig(wijziging);
}

// Returns whether at least one key was recognised, not whether something was added: a known work
// without a usable own copy still counts. Unknown keys are skipped and the rest go on.
bool Repertoirekaartmodel::neemWerken(const QStringList& sleutels) {
    if (!m_administratie || !kanToevoegen())
        return false;
    Administratie& a = *m_administratie;
    bool genomen = false;
    for (const QString& sleutel : sleutels) {
        const std::optional<Kastwerk> kastwerk = Bibliotheekgegevens::kastwerkMetSleutel(a, sleutel);
        if (!kastwerk)
            continue;
        genomen = true;
        // Only an own work goes into the lesson: a colleague's work whose copy could not be made
        // leaves the lesson as it was.
        const std::optional<QString> eigenId = kastwerk->eigenaarId
                                                   ? a.eigenWerkId(kastwerk->werk, *kastwerk->eigenaarId)
                                                   : std::optional(kastwerk->id());
        if (!eigenId || !a.werkMetId(*eigenId))
            continue;
        // A group's work goes into the lesson's werkIds, a pupil's into repertoireIds. Both lists
        // hold work ids, and the contains checks keep a repeated drop from listing a work twice.
        if (m_groep) {
            a.voegWerkToeAanGroepsuur(*eigenId, m_groep->id);
            wijzigLes([&](Les& les) {
                if (!les.werkIds.contains(*eigenId))
                    les.werkIds.append(*eigenId);
            });
        } else {
            a.nieuwRepertoireItem(*eigenId, m_inschrijving->id, std::nullopt, {});
            wijzigLes([&](Les& les) {
                if (!les.repertoireIds.contains(*eigenId))
                    les.repertoireIds.append(*eigenId);
            });
        }
    }
    if (genomen)
        emit gewijzigd();
    return genomen;
}

// On a group card one row stands for the members' items, so a change must reach them all. On a
// pupil's card it touches that pupil's item alone, even if it came from the group.
QStringList Repertoirekaartmodel::idsVoorRij(const Repertoireregel& regel) const {
    if (!m_groep || !m_administratie)
        return {regel.item.id};
    return Repertoiregegevens::idsMetGroep(*m_administratie, regel.item);
}

// The label falls back in steps: the name of the group's hour, then the enrolment's instrument if
// that hour is not found, then a general word.
std::optional<QString> Repertoirekaartmodel::viaGroep(const Repertoireregel& regel) const {
    if (m_groep || !m_administratie || !Repertoiregegevens::isGroepsitem(*m_administratie, regel.item))
        return std::nullopt;
    if (const std::optional<Lesuur> uur = m_administratie->lesuurMetId(regel.item.groepsuurId))
        return m_administratie->groepsuurnaam(uur);
    if (!regel.inschrijving.instrument.isEmpty())
        return regel.inschrijving.instrument;
    return u"Groepsles"_s;
}

void Repertoirekaartmodel::zetStatus(const Repertoireregel& regel, RepertoireStatus status) {
    if (m_administratie)
        m_administratie->zetRepertoirestatus(status, idsVoorRij(regel));
}

void Repertoirekaartmodel::zetDeelAf(const Repertoireregel& regel, const QString& deel, bool afgewerkt) {
    if (m_administratie)
        m_administratie->zetDeelAfgewerkt(deel, afgewerkt, idsVoorRij(regel));
}

void Repertoirekaartmodel::zetJaar(const Repertoireregel& regel, const Schooljaar& jaar) {
    if (m_administratie)
        m_administratie->zetRepertoireschooljaar(jaar, idsVoorRij(regel));
}

Verwijdering Repertoirekaartmodel::vraagVerwijdering(const Repertoireregel& regel) {
    QString naam;
    // An item covering the whole work is named by the work's title, or by its own title when the
    // work is missing; an item for some parts names those parts.
    if (regel.item.heleWerk())
        naam = regel.werk ? regel.werk->titel : regel.item.titel.value_or(u"dit werk"_s);
    else
        naam = regel.item.titelMetDelen(regel.werk);
    const QString wat = u"Het werk \u201c"_s + naam + u"\u201d "_s +
                        (m_groep ? u"van het repertoire van de hele groep"_s : u"van het repertoire"_s);
    // The confirmation can come after this card is gone; the QPointer then makes it do nothing.
    // The row is captured by copy for the same reason.
    QPointer<Repertoirekaartmodel> zelf(this);
    return Verwijdering::maak(wat, [zelf, regel] {
        if (zelf)
            zelf->verwijder(regel);
    });
}

void Repertoirekaartmodel::verwijder(const Repertoireregel& regel) {
    if (!m_administratie)
        return;
    m_administratie->haalVanRepertoire(regel.item, m_groep.has_value());
    if (!m_ookIn)
        return;
    const QString werkId = regel.item.werkId;
    // Cleared from both lists, because the work may also stand in werkIds through zetMeesturen or
    // a group.
    wijzigLes([&](Les& les) { les.repertoireIds.removeAll(werkId); });
    wijzigLes([&](Les& les) { les.werkIds.removeAll(werkId); });
    emit gewijzigd();
}

// Three outcomes: no value means the choice does not apply (a group card, no lesson, or a work
// that is missing or has no files); otherwise whether the work is in the lesson's werkIds.
std::optional<bool> Repertoirekaartmodel::meesturen(const Repertoireregel& regel) const {
    if (m_groep || !m_ookIn || !regel.werk || regel.werk->bestanden.isEmpty())
        return std::nullopt;
    return m_ookIn->lees().werkIds.contains(regel.werk->id);
}

void Repertoirekaartmodel::zetMeesturen(const Repertoireregel& regel, bool aan) {
    // Tests whether there is a value, not whether it is true. This also guarantees that regel.werk
    // is set before it is used below.
    if (!meesturen(regel))
        return;
    const QString werkId = regel.werk->id;
    // Removing first keeps the id single when it is switched on twice.
    wijzigLes([&](Les& les) { les.werkIds.removeAll(werkId); });
    if (aan)
        wijzigLes([&](Les& les) { les.werkIds.append(werkId); });
    emit gewijzigd();
}
