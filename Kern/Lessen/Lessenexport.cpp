/*
 * Selects lessons from a source, orders them and turns them into table rows and CSV text, and
 * composes the file name for them. The data runs from csv to rijen, which filters with hoortErbij,
 * sorts, and has rijIn build the cells through one shared Exportpas. The helpers ending in "In"
 * take an index already made; their public namesakes make one for a single call. The index points
 * into the source, so the source has to stay alive and unchanged until the call returns. The cells
 * of rijIn and the headers of kolommen match by position alone, so they change together.
 */
#include "Kern/Lessen/Lessenexport.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Csvtekst.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Naamvolgorde.h"
#include "Kern/Lessen/Afdrukkeuze.h"
#include "Kern/Lessen/Lessenbronindex.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace Lessenexport {

namespace {

// Each operation below works through an index of the source, made once for a whole export: a search of
// the arrays for every lesson made ten years take seconds.

const Lesuur* groepsuurVan(const Les& les, const Lessenbronindex& index) {
    // Null has two causes here: the lesson carries no hour id, or the source has no hour with that
    // id. Callers treat both alike.
    const std::optional<QString> lesuurId = les.groepslesuurId();
    return lesuurId ? index.lesuur(*lesuurId) : nullptr;
}

// A null hour becomes an empty optional, for which naamVanGroepsuur answers "Groepsles", so a
// group lesson whose hour is gone still has a name to sort and show.
QString naamVanUur(const Lesuur* uur) {
    return naamVanGroepsuur(uur ? std::optional(*uur) : std::nullopt);
}

// Tries the pupil's own record first, so a name changed there shows up in old lessons too. The
// name kept in the enrolment counts only when the pupil is no longer found.
QString leerlingnaamIn(const QString& inschrijvingId, const Lessenbronindex& index) {
    const Inschrijving* inschrijving = index.inschrijving(inschrijvingId);
    if (!inschrijving)
        return u"?"_s;
    if (const Leerling* leerling = index.leerling(inschrijving->leerlingId))
        return leerling->weergavenaam();
    return inschrijving->leerlingnaam.value_or(u"?"_s);
}

QString naamVanLes(const Les& les, const Lessenbronindex& index) {
    if (les.isGroepsles())
        return naamVanUur(groepsuurVan(les, index));
    return leerlingnaamIn(les.inschrijvingId, index);
}

// Follows the same links as the name does: by the hour for a group lesson, by enrolment and pupil
// otherwise. A broken link gives an empty id, not an error, and the academy cell then depends on
// whether an academy has that id.
QString academieIdIn(const Les& les, const Lessenbronindex& index) {
    if (les.isGroepsles()) {
        const Lesuur* uur = groepsuurVan(les, index);
        return uur ? uur->academieId : QString();
    }
    const Inschrijving* inschrijving = index.inschrijving(les.inschrijvingId);
    if (!inschrijving)
        return {};
    const Leerling* leerling = index.leerling(inschrijving->leerlingId);
    return leerling ? leerling->academieId : QString();
}

// The cheap tests come first; the academy, which takes up to two lookups in the index, is worked
// out last and only when a filter is given.
bool hoortErbij(const Les& les, const Lessenbronindex& index, const std::optional<QString>& academieId,
                const std::optional<std::pair<QDateTime, QDateTime>>& grenzen) {
    if (!les.heeftInhoud())
        return false;
    // The upper bound is itself excluded: with a period up to 31 January, a lesson on 31 January
    // at 23:59 is in and one on 1 February at 00:00 is out.
    if (grenzen && (les.datum < grenzen->first || les.datum >= grenzen->second))
        return false;
    return !academieId || academieIdIn(les, index) == *academieId;
}

// The start of the first day and of the day after the last, worked out once for all lessons.
std::optional<std::pair<QDateTime, QDateTime>> grenzenVan(const std::optional<Periode>& periode,
                                                          const Kalender& kalender) {
    if (!periode)
        return std::nullopt;
    return std::pair(kalender.beginVanDag(periode->van), eindeVanPeriode(*periode, kalender));
}

QStringList repertoireregels(const Les& les, const Lessenbronindex& index) {
    QStringList regels;
    // A pupil's lesson names the works it covered, each by the pupil's items of that work; older
    // lessons named the repertoire items themselves.
    for (const QString& id : les.repertoireIds) {
        // An id is first tried as that of a repertoire item, and only when none has it as that of
        // a work. A work for which the enrolment has two items gives two lines, and an id that
        // matches neither adds nothing.
        if (const RepertoireItem* item = index.repertoireItem(id)) {
            regels.append(index.bron().titel(*item));
            continue;
        }
        for (const RepertoireItem* item : index.repertoireVanWerk(les.inschrijvingId, id))
            regels.append(index.bron().titel(*item));
    }
    // These works are looked up by title directly, without an enrolment. An id without a title is
    // skipped, so no blank line ends up in the cell.
    for (const QString& id : les.werkIds) {
        const auto titel = index.bron().werktitels.constFind(id);
        if (titel != index.bron().werktitels.constEnd())
            regels.append(*titel);
    }
    return regels;
}

QStringList notitieregelsIn(const Les& les, const Lessenbronindex& index) {
    QList<std::pair<QString, QString>> regels;
    // The trimming serves the test alone: a note of nothing but white space drops out, while any
    // other goes in exactly as written.
    for (auto it = les.notities.cbegin(); it != les.notities.cend(); ++it)
        if (!Bijsnijden::witruimteEnRegeleinden(it.value()).isEmpty())
            regels.append({leerlingnaamIn(it.key(), index), it.value()});
    // Sorts on the name before the text is glued on, so the note itself has no say in the order.
    // Notes under the same name, such as two under "?", stay in the order in which the lesson's
    // container gave them.
    std::stable_sort(regels.begin(), regels.end(), [](const auto& a, const auto& b) {
        return Naamvolgorde::vergelijk(a.first, b.first) < 0;
    });
    QStringList uit;
    for (const auto& [naam, tekst] : std::as_const(regels))
        uit.append(naam + u": "_s + tekst);
    return uit;
}

// An id without an enrolment still adds a "?", so the number of names equals the number of
// absences recorded.
QString afwezigen(const Les& les, const Lessenbronindex& index) {
    QStringList namen;
    for (const QString& id : les.afwezig)
        namen.append(leerlingnaamIn(id, index));
    // Plain code-unit order, unlike the notes: capitals before small letters.
    std::stable_sort(namen.begin(), namen.end());
    return namen.join(u", "_s);
}

// One pass over many lessons of a source: its index, and the texts that many rows share worked out
// once (the day of a moment, which takes a time zone conversion, and a school year's label).
class Exportpas {
public:
    // Both arguments are kept by reference, the source inside the index, so they have to outlive
    // the pass.
    Exportpas(const Lessenbron& bron, const Kalender& kalender) : index(bron), m_kalender(kalender) {}

    const Lessenbronindex index;

    // Rows come by moment, so the last one asked is the one asked again.
    QString dagtekst(const QDateTime& moment) {
        // An invalid moment gets a key of its own, the lowest number there is, so that it does not
        // share the remembered day of a valid one.
        const qint64 ms = moment.isValid() ? moment.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
        // The null test is needed for the first call: m_moment starts at 0, which is also a real
        // moment, the start of 1970 in UTC. Without it a lesson at that moment would get a null
        // text.
        if (ms != m_moment || m_dag.isNull()) {
            m_moment = ms;
            m_dag = datumtekst(moment, m_kalender);
        }
        return m_dag;
    }
    QString jaartekst(const Schooljaar& jaar) {
        // Start year is the whole key, so a label may depend on nothing else in the school year.
        auto label = m_jaren.constFind(jaar.startJaar);
        if (label == m_jaren.cend())
            label = m_jaren.insert(jaar.startJaar, jaar.label());
        return *label;
    }
    const Kalender& kalender() const { return m_kalender; }

private:
    const Kalender& m_kalender;
    qint64 m_moment = 0;
    QString m_dag;
    QHash<qint64, QString> m_jaren;
};

// Builds the cells in the order of kolommen. The name comes from the caller, because rijen already
// has it from sorting.
QStringList rijIn(const Les& les, const QString& naam, Exportpas& pas) {
    const Lessenbronindex& index = pas.index;
    const bool groepsles = les.isGroepsles();
    // A group lesson has no single enrolment to look at, so its "Leerjaar" cell stays empty and
    // its subject comes from the hour.
    const Inschrijving* inschrijving = groepsles ? nullptr : index.inschrijving(les.inschrijvingId);
    QString vak;
    if (groepsles) {
        // Without this test a missing hour would fill the subject with "Groepsles", the fallback
        // of naamVanUur; now the cell stays empty.
        if (const Lesuur* uur = groepsuurVan(les, index))
            vak = naamVanUur(uur);
    } else if (inschrijving) {
        vak = inschrijving->instrument;
    }
    const Academie* academie = index.academie(academieIdIn(les, index));
    // The mail date goes through datumtekst directly and not through dagtekst, which remembers one
    // moment only: asking it here would push out the lesson day that the next row may need.
    const std::optional<QDateTime> gemaild = les.laatstGemaildOp();
    return {pas.dagtekst(les.datum),
            pas.jaartekst(les.schooljaar),
            naam,
            vak,
            inschrijving ? inschrijving->leerjaartekst().value_or(QString()) : QString(),
            academie ? academie->naam : QString(),
            les.afgelast ? les.afgelast->omschrijving() : QString(),
            les.lesinhoud,
            les.opdrachten,
            les.opTeVolgen,
            les.herinnering,
            les.mailbericht,
            les.toonladders.join(u", "_s),
            les.techniek.join(u", "_s),
            repertoireregels(les, index).join(u'\n'),
            notitieregelsIn(les, index).join(u'\n'),
            afwezigen(les, index),
            gemaild ? datumtekst(*gemaild, pas.kalender()) : QString()};
}

} // namespace

// A column added or moved here needs the same change in the list that rijIn returns, or the cells
// end up under the wrong header.
QStringList kolommen() {
    return {u"Datum"_s,       u"Schooljaar"_s,   u"Leerling"_s,       u"Vak"_s,
            u"Leerjaar"_s,    u"Academie"_s,     u"Ging niet door"_s, u"Lesinhoud"_s,
            u"Opdrachten"_s,  u"Op te volgen"_s, u"Niet vergeten"_s,  u"Woordje voor de mail"_s,
            u"Toonladders"_s, u"Techniek"_s,     u"Repertoire"_s,     u"Notities"_s,
            u"Afwezig"_s,     u"Gemaild"_s};
}

QString csv(const Lessenbron& bron, const std::optional<QString>& academieId,
            const std::optional<Periode>& periode, const Kalender& kalender) {
    QList<QStringList> tabel{kolommen()};
    tabel.append(rijen(bron, academieId, periode, kalender));
    return csvTekst(tabel);
}

// Works in three steps: collect the selected lessons with their name and moment, give each
// distinct name its place in the sorted names, then sort on two numbers and build the rows.
QList<QStringList> rijen(const Lessenbron& bron, const std::optional<QString>& academieId,
                         const std::optional<Periode>& periode, const Kalender& kalender) {
    Exportpas pas(bron, kalender);
    const Lessenbronindex& index = pas.index;
    const std::optional<std::pair<QDateTime, QDateTime>> grenzen = grenzenVan(periode, kalender);
    // The order of `komtVoor`, with each moment and each name's place worked out once: the names
    // sorted alone take a few hundred comparisons of the collator instead of one per pair of lessons.
    struct Regel {
        // Points into the source's own list, which saves copying a lesson while sorting.
        const Les* les;
        QString naam;
        qint64 moment;
        // Filled in after the loop over the lessons, since a place is known only when the whole
        // set of names is.
        qsizetype naamplaats = 0;
    };
    std::vector<Regel> regels;
    QHash<QString, qsizetype> naamplaatsen;
    for (const Les& les : bron.lessen) {
        if (!hoortErbij(les, index, academieId, grenzen))
            continue;
        // An invalid moment comes before every valid one, as QDateTime orders them.
        const qint64 moment =
            les.datum.isValid() ? les.datum.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
        regels.push_back({&les, naamVanLes(les, index), moment});
        // The hash serves as a set at this stage: the 0 is a placeholder, and a name met again
        // just overwrites it.
        naamplaatsen.insert(regels.back().naam, 0);
    }
    // The keys come out in no fixed order, so they are sorted before they are numbered. With
    // lessons of B, A and B the keys are A and B, which get places 0 and 1; both lessons of B then
    // carry 1.
    QStringList namen = naamplaatsen.keys();
    std::sort(namen.begin(), namen.end(), Naamvolgorde());
    for (qsizetype i = 0; i < namen.size(); ++i)
        naamplaatsen[namen.at(i)] = i;
    for (Regel& regel : regels)
        regel.naamplaats = naamplaatsen.value(regel.naam);
    // Stable, so that two lessons with the same moment and the same name keep the order of the
    // source and repeated exports of the same data come out alike.
    std::stable_sort(regels.begin(), regels.end(), [](const Regel& a, const Regel& b) {
        return a.moment != b.moment ? a.moment < b.moment : a.naamplaats < b.naamplaats;
    });
    QList<QStringList> uit;
    uit.reserve(qsizetype(regels.size()));
    for (const Regel& regel : regels)
        uit.append(rijIn(*regel.les, regel.naam, pas));
    return uit;
}

// Uses the same test as rijen and so picks the same lessons, but returns copies, which stay usable
// after the source is gone.
QList<Les> lessen(const Lessenbron& bron, const std::optional<QString>& academieId,
                  const std::optional<Periode>& periode, const Kalender& kalender) {
    const Lessenbronindex index(bron);
    const std::optional<std::pair<QDateTime, QDateTime>> grenzen = grenzenVan(periode, kalender);
    QList<Les> uit;
    for (const Les& les : bron.lessen)
        if (hoortErbij(les, index, academieId, grenzen))
            uit.append(les);
    return uit;
}

// Indexes the whole source for this one row. For many lessons rijen does that work once.
QStringList rij(const Les& les, const QString& naam, const Lessenbron& bron, const Kalender& kalender) {
    Exportpas pas(bron, kalender);
    return rijIn(les, naam, pas);
}

QString bestandsnaam(const std::optional<Schooljaar>& jaar, const std::optional<Academie>& academie,
                     const std::optional<Periode>& periode, const Kalender& kalender) {
    QStringList delen{u"lessen"_s};
    // The abbreviation comes from a name typed or received: it may not leave the folder.
    if (academie)
        delen.append(Afdrukkeuze::alsBestandsnaam(academie->afkorting().toLower()));
    // A period goes before a school year when both are given. Without an academy, a period gives
    // for instance "lessen-2024-09-01-tot-2025-01-31".
    if (periode)
        delen.append(periodedeel(*periode, kalender));
    else if (!jaar)
        delen.append(u"alle-jaren"_s);
    else
        delen.append(jaar->kortLabel());
    // An empty part would leave two hyphens in a row, or one at the end.
    delen.removeAll(QString());
    return delen.join(u'-');
}

// The temporary index lives until the end of the full expression, so it is still there while
// hoortErbij reads it. It is made anew at each call, which weighs in a loop.
bool hoortInExport(const Les& les, const Lessenbron& bron, const std::optional<QString>& academieId,
                   const std::optional<Periode>& periode, const Kalender& kalender) {
    return hoortErbij(les, Lessenbronindex(bron), academieId, grenzenVan(periode, kalender));
}

// Gives false both ways round for the same moment and an equal name, as a sort requires of its
// comparison.
bool komtVoor(const Les& a, const QString& naamA, const Les& b, const QString& naamB) {
    if (a.datum != b.datum)
        return a.datum < b.datum;
    return Naamvolgorde::vergelijk(naamA, naamB) < 0;
}

// Goes by calendar day and does not add 24 hours, as a day on which the clock changes is longer or
// shorter. A period ending on 31 January at 15:00 gives the start of 1 February.
QDateTime eindeVanPeriode(const Periode& periode, const Kalender& kalender) {
    return kalender.beginVanDag(kalender.dag(periode.tot).addDays(1));
}

QString academieId(const Les& les, const Lessenbron& bron) {
    return academieIdIn(les, Lessenbronindex(bron));
}

QString leerlingnaam(const QString& inschrijvingId, const Lessenbron& bron) {
    return leerlingnaamIn(inschrijvingId, Lessenbronindex(bron));
}

QStringList notitieregels(const Les& les, const Lessenbron& bron) {
    return notitieregelsIn(les, Lessenbronindex(bron));
}

// Fixed widths with leading zeros make the texts sort by date, and the locale has no influence on
// the digits. An invalid day gives "0000-00-00".
QString datumtekst(const QDateTime& moment, const Kalender& kalender) {
    const QDate dag = kalender.dag(moment);
    return QString::asprintf("%04d-%02d-%02d", dag.year(), dag.month(), dag.day());
}

QString periodedeel(const Periode& periode, const Kalender& kalender) {
    return datumtekst(periode.van, kalender) + u"-tot-"_s + datumtekst(periode.tot, kalender);
}

} // namespace Lessenexport
