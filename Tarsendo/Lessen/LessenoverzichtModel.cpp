/*
 * Narrows the store's lessons to the ones worth listing and groups them per day, working
 * everything out anew on each call instead of caching it. Lessons pass from past through
 * passendeLessen and getoondeLessen to dagen, and the summary, help and empty texts read those
 * same lists, so they agree with the rows. A change in the store, filter, search or selection ends
 * in gewijzigd, after which a listener has to ask again. A new selection is written to the main
 * window's model and comes back through its signal. A deletion is held as a pending question until
 * verwijderingGesloten ends it.
 */
#include "Tarsendo/Lessen/LessenoverzichtModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Lessen/Lesverwijdering.h"

#include <algorithm>

using namespace Qt::StringLiterals;

const QString LessenoverzichtModel::zoekprompt = u"Zoek in deze lijst"_s;
const QString LessenoverzichtModel::toonAllesTitel = u"Toon alle lessen"_s;
const QString LessenoverzichtModel::verwijderTitel = u"Les verwijderen…"_s;
const QString LessenoverzichtModel::menuVerwijderen = u"Verwijderen…"_s;

LessenoverzichtModel::LessenoverzichtModel(HoofdSchermModel& hoofd, std::function<void()> naarTabel,
                                           Kalender kalender, QObject* ouder)
    : QObject(ouder)
    , m_hoofd(&hoofd)
    , m_naarTabel(std::move(naarTabel))
    , m_kalender(std::move(kalender))
    , m_gekozen(hoofd.stand().geselecteerdeLes) {
    // The signal does not tell what changed, so the selection is compared with the last one seen.
    // m_gekozen is updated before the emits, because slots that call selectie() or dagen() must
    // already find the new lesson.
    connect(&hoofd, &HoofdSchermModel::gewijzigd, this, [this] {
        if (m_hoofd && m_hoofd->stand().geselecteerdeLes != m_gekozen) {
            m_gekozen = m_hoofd->stand().geselecteerdeLes;
            emit selectieGewijzigd();
            // The selected lesson is listed even outside the window.
            emit gewijzigd();
        }
    });
    Administratie* a = &hoofd.administratie();
    // Names, subtitles and academies are looked up through other records than the lesson itself,
    // so a change in any of these can alter what matches, the order or the text of a row.
    for (const auto signaal : {&Administratie::lessenGewijzigd, &Administratie::inschrijvingenGewijzigd,
                               &Administratie::leerlingenGewijzigd, &Administratie::lesurenGewijzigd,
                               &Administratie::academiesGewijzigd})
        connect(a, signaal, this, &LessenoverzichtModel::gewijzigd);
}

// Needs a main window model that still exists; passendeLessen checks that before it comes here.
Administratie& LessenoverzichtModel::administratie() const {
    return m_hoofd->administratie();
}

std::optional<QString> LessenoverzichtModel::selectie() const {
    return m_gekozen;
}

// m_gekozen is not touched here: it follows once the main window reports the change, so both paths
// of selecting behave alike.
void LessenoverzichtModel::kies(const QString& lesId) {
    if (m_hoofd)
        m_hoofd->wijzig([&lesId](HoofdSchermModel::Stand& s) { s.geselecteerdeLes = lesId; });
}

// No value means all academies. Setting the same filter again is silent, which spares listeners a
// rebuild.
void LessenoverzichtModel::zetFilter(std::optional<QString> academieId) {
    if (m_filter == academieId)
        return;
    m_filter = std::move(academieId);
    emit gewijzigd();
}

void LessenoverzichtModel::zetZoek(const QString& zoek) {
    if (m_zoek == zoek)
        return;
    m_zoek = zoek;
    emit gewijzigd();
}

// Only the ends are cut: " piano " gives begin 1 and einde 6, so five characters remain. With
// nothing but blanks begin runs up to einde and the result is empty, which the other methods treat
// as no search.
QString LessenoverzichtModel::zoekterm() const {
    qsizetype begin = 0;
    qsizetype einde = m_zoek.size();
    const auto wit = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (begin < einde && wit(m_zoek.at(begin)))
        ++begin;
    while (einde > begin && wit(m_zoek.at(einde - 1)))
        --einde;
    return m_zoek.mid(begin, einde - begin);
}

// Takes the term ready trimmed, so one pass over the lessons trims it once. A lesson without
// content fails whatever the filter or search says.
bool LessenoverzichtModel::past(const Les& les, const QString& term) const {
    if (!les.heeftInhoud())
        return false;
    const Administratie& a = administratie();
    if (m_filter && Lesdagen::academieIdVanLes(a, les) != *m_filter)
        return false;
    // The lesson text itself is not searched here; the table does that.
    return term.isEmpty() ||
           Leerlinggegevens::deelnemernaam(a, les.inschrijvingId).contains(term, Qt::CaseInsensitive) ||
           Lesdagen::lesonderschrift(a, les).contains(term, Qt::CaseInsensitive) ||
           les.opdrachten.contains(term, Qt::CaseInsensitive);
}

QList<Les> LessenoverzichtModel::passendeLessen() const {
    QList<Les> uit;
    if (!m_hoofd)
        return uit;
    const QString term = zoekterm();
    for (const Les& les : administratie().lessen())
        if (past(les, term))
            uit.append(les);
    return uit;
}

// A search lifts the window, so old matches are found too. The check for an empty list also
// protects the dereference of nieuwste below.
QList<Les> LessenoverzichtModel::getoondeLessen() const {
    const QList<Les> passend = passendeLessen();
    if (!zoekterm().isEmpty() || passend.isEmpty())
        return passend;
    // Anchored at the newest matching lesson, not at today.
    const auto nieuwste = std::max_element(passend.begin(), passend.end(),
                                           [](const Les& x, const Les& y) { return x.datum < y.datum; });
    // With the newest lesson on 24 March the boundary is the start of 3 March: a lesson early on 3
    // March stays, one on 2 March drops out. Counting in calendar days keeps the boundary at a
    // day's start.
    const QDateTime grens = m_kalender.beginVanDag(m_kalender.dag(nieuwste->datum).addDays(-21));
    // Without a usable boundary the whole matching list is shown instead of being compared with an
    // invalid moment.
    if (!grens.isValid())
        return passend;
    QList<Les> uit;
    // The selected lesson is exempt from the window only; it still has to pass the academy filter.
    for (const Les& les : passend)
        if (les.datum >= grens || les.id == m_gekozen)
            uit.append(les);
    return uit;
}

QList<LessenoverzichtModel::Dag> LessenoverzichtModel::dagen() const {
    QList<Dag> uit;
    for (const Les& les : getoondeLessen()) {
        // The start of the day is the group key, so lessons at different hours of one day meet in
        // one group.
        const QDateTime dag = m_kalender.beginVanDag(les.datum);
        auto groep = std::find_if(uit.begin(), uit.end(), [&dag](const Dag& d) { return d.dag == dag; });
        if (groep == uit.end())
            uit.append({dag, {les}});
        else
            groep->lessen.append(les);
    }
    std::stable_sort(uit.begin(), uit.end(), [](const Dag& x, const Dag& y) { return x.dag > y.dag; });
    const Administratie& a = administratie();
    for (Dag& d : uit) {
        // The names are looked up once per lesson before sorting, not in every comparison. The
        // sort is stable, so lessons with equal names keep the order of the store.
        QList<std::pair<QString, Les>> benoemd;
        for (const Les& les : std::as_const(d.lessen))
            benoemd.append({Leerlinggegevens::deelnemernaam(a, les.inschrijvingId), les});
        std::stable_sort(benoemd.begin(), benoemd.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        d.lessen.clear();
        for (const auto& paar : std::as_const(benoemd))
            d.lessen.append(paar.second);
    }
    return uit;
}

QString LessenoverzichtModel::aantal(qsizetype n) {
    return n == 1 ? u"1 les"_s : QString::number(n) + u" lessen"_s;
}

// With 12 of 15 matching lessons listed, the addition appears. During a search both counts are
// equal, so it stays away.
QString LessenoverzichtModel::samenvatting() const {
    const qsizetype getoond = getoondeLessen().size();
    QString tekst = aantal(getoond);
    if (getoond < passendeLessen().size())
        tekst += u" · de laatste drie weken"_s;
    return tekst;
}

// Counts only what is really left out: an older lesson that is listed because it is selected is
// not included.
QString LessenoverzichtModel::toonAllesHulp() const {
    const qsizetype ouder = passendeLessen().size() - getoondeLessen().size();
    if (ouder > 0)
        return QString::number(ouder) + u" oudere lessen, in de tabelweergave"_s;
    return u"Alle lessen in de tabelweergave"_s;
}

void LessenoverzichtModel::toonAlles() {
    if (m_naarTabel)
        m_naarTabel();
}

// The order of the checks picks the most basic cause: a store without lessons goes before a search
// without matches. The quoted term is the trimmed one.
std::optional<QString> LessenoverzichtModel::leegtekst() const {
    if (!getoondeLessen().isEmpty())
        return std::nullopt;
    if (administratie().lessen().isEmpty())
        return u"Nog geen lessen ingevuld dit schooljaar."_s;
    const QString term = zoekterm();
    if (!term.isEmpty())
        return u"Niets gevonden voor ‘"_s + term + u"’."_s;
    return u"Geen lessen in deze academie."_s;
}

QString LessenoverzichtModel::weekdagtitel(const QDateTime& dag) const {
    QString naam = Weekdagen::naam(Weekdagen::vanDatum(dag, m_kalender));
    // Indexing the first character of an empty name would be out of range.
    if (!naam.isEmpty())
        naam[0] = naam[0].toUpper();
    return naam;
}

QString LessenoverzichtModel::datumtitel(const QDateTime& dag) const {
    return m_kalender.locale().toString(m_kalender.dag(dag), u"d MMMM"_s);
}

QString LessenoverzichtModel::verwijderHulp() const {
    return verwijderbaar() ? u"Verwijder de gekozen les"_s : u"Kies eerst een les in de lijst"_s;
}

void LessenoverzichtModel::verwijderGekozen() {
    if (const std::optional<QString> gekozen = selectie())
        vraagVerwijdering(*gekozen);
}

void LessenoverzichtModel::verwijder(const QString& lesId) {
    vraagVerwijdering(lesId);
}

// Replaces a question that is still pending. The callback holds the main window's model through a
// QPointer and not this object, so it can run after either has gone. Emptying the selection there
// comes back through the connection in the constructor.
void LessenoverzichtModel::vraagVerwijdering(const QString& lesId) {
    QPointer<HoofdSchermModel> hoofd = m_hoofd;
    m_verwijdering = lesverwijdering(
        {lesId}, administratie(),
        [hoofd, lesId] {
            // Only the selection of the lesson that went is emptied.
            if (hoofd && hoofd->stand().geselecteerdeLes == lesId)
                hoofd->wijzig([](HoofdSchermModel::Stand& s) { s.geselecteerdeLes.reset(); });
        },
        m_kalender);
    emit verwijderingGewijzigd();
}

// The guard makes a repeated close silent. The question is cleared before the signal, so listeners
// find none pending.
void LessenoverzichtModel::verwijderingGesloten() {
    if (!m_verwijdering)
        return;
    m_verwijdering.reset();
    emit verwijderingGewijzigd();
}
