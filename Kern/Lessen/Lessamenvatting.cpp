/*
 * Turns a snapshot of lessons into one pupil's summary over a period. `opvragen` is the
 * asynchronous way in: it has older years loaded where needed, takes a snapshot of the store and
 * hands it to `maak`, which does the computing without touching the store. `maak` picks the
 * pupil's own and group lessons, sends their texts through `bundelNotities`, and then gathers the
 * repertoire. Bundling leans on the two text helpers: one strips list markers from the wording
 * shown, the other gives the key by which notes count as equal. The hash functions at the end
 * follow the same fields as the equality operators.
 */
#include "Kern/Lessen/Lessamenvatting.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Sorteren.h"
#include "Kern/Basis/Zoekvorm.h"

#include <QHash>
#include <QPointer>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool isOpsommingsteken(QChar teken) {
    return teken == u'-' || teken == u'\u2013' || teken == u'\u2014' || teken == u'\u2022' || teken == u'*' ||
           teken == u'\u00B7';
}

// Cut at every line-break character; a CR LF pair leaves an empty piece between its two characters.
QStringList regelsVan(const QString& tekst) {
    // There is always at least one piece: a text without a line break comes back whole, and an
    // empty text as one empty piece. Empty pieces are left for `bundelNotities` to skip.
    QStringList regels;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (Bijsnijden::isRegeleinde(tekst.at(i).unicode())) {
            regels.append(tekst.mid(begin, i - begin));
            begin = i + 1;
        }
    }
    regels.append(tekst.mid(begin));
    return regels;
}

} // namespace

bool Lessamenvatting::isLeeg() const {
    return mailwoordjes.isEmpty() && opTeVolgen.isEmpty() && nietVergeten.isEmpty() &&
           groepsnotities.isEmpty() && repertoire.isEmpty();
}

QString Lessamenvatting::zonderOpsommingsteken(QStringView regel) {
    QString tekst = Bijsnijden::witruimte(regel);
    // Repeats, because markers can stand in a row: "- * Adem laag" loses "-", then the space, then
    // "*". A line of markers alone ends up empty. Markers further on in the line stay.
    while (!tekst.isEmpty() && isOpsommingsteken(tekst.front()))
        tekst = Bijsnijden::witruimte(QStringView(tekst).mid(1));
    return tekst;
}

QString Lessamenvatting::vergelijkingsvorm(QStringView tekst) {
    // Serves only for comparing and is never shown. Punctuation within the text stays significant,
    // since only the ends are stripped.
    const QString vorm = gevouwen(tekst);
    // QChar::isSpace is the Unicode White_Space property, line breaks included.
    QStringList woorden;
    QString woord;
    for (const QChar teken : vorm) {
        if (teken.isSpace()) {
            if (!woord.isEmpty())
                woorden.append(std::exchange(woord, QString()));
        } else {
            woord.append(teken);
        }
    }
    // The last word has no white space after it to close it off in the loop.
    if (!woord.isEmpty())
        woorden.append(woord);
    return Bijsnijden::tekens(woorden.join(u' '), u".!;,:");
}

QList<Lessamenvatting::Notitie> Lessamenvatting::bundelNotities(QList<Invoer> invoer, bool splitsen) {
    // The date order decides which lesson is a note's first and which wording is its last, so the
    // merging below depends on it. Being stable, the sort leaves entries of the same moment in the
    // order given.
    std::stable_sort(invoer.begin(), invoer.end(),
                     [](const Invoer& a, const Invoer& b) { return a.datum < b.datum; });
    QList<Notitie> notities;
    // Holds positions in `notities` rather than pointers, which would dangle when an append moves
    // the list's storage.
    QHash<QString, qsizetype> plaatsVan;
    for (const Invoer& entry : std::as_const(invoer)) {
        QStringList kandidaten;
        if (splitsen) {
            for (const QString& regel : regelsVan(entry.tekst))
                kandidaten.append(zonderOpsommingsteken(regel));
        } else {
            kandidaten.append(Bijsnijden::witruimteEnRegeleinden(entry.tekst));
        }
        // Starts afresh for every entry, so a line written twice in one lesson adds one to the
        // count, not two.
        QSet<QString> gezienInLes;
        for (const QString& tekst : std::as_const(kandidaten)) {
            if (tekst.isEmpty())
                continue;
            // The subject is part of the key, so the same words for two instruments stay two
            // notes. A missing subject and an empty one share a key.
            const QString sleutel = entry.vak.value_or(QString()) + u'|' + vergelijkingsvorm(tekst);
            if (gezienInLes.contains(sleutel))
                continue;
            gezienInLes.insert(sleutel);
            // A known note keeps its place and `van`, and takes the date and wording of the later
            // lesson. For example, "- Adem laag." on 3 March and "• Adem laag" on 10 March give
            // one note from 3 to 10 March, with `lessen` 2 and the text "Adem laag".
            if (const auto plaats = plaatsVan.constFind(sleutel); plaats != plaatsVan.constEnd()) {
                Notitie& notitie = notities[*plaats];
                notitie.tot = entry.datum;
                ++notitie.lessen;
                notitie.tekst = tekst;
            } else {
                plaatsVan.insert(sleutel, notities.size());
                notities.append(Notitie{entry.datum, entry.datum, 1, entry.vak, tekst});
            }
        }
    }
    return notities;
}

Lessamenvatting Lessamenvatting::maak(const Lessenbron& bron, const QString& leerlingId, const QDateTime& van,
                                      const QDateTime& tot, const Kalender& kalender) {
    // 1. The period: from the start of the earlier day to the start of the day after the later one.
    const QDateTime& vroeg = std::min(van, tot);
    const QDateTime& laat = std::max(van, tot);
    const QDateTime begin = kalender.beginVanDag(vroeg);
    // The end is exclusive. For 3 to 5 March it is the start of 6 March: a lesson on 5 March at
    // 23:30 counts, one on 6 March at 00:00 does not.
    const QDateTime einde = kalender.beginVanDag(kalender.dag(laat).addDays(1));
    const auto inPeriode = [&](const Les& les) { return begin <= les.datum && les.datum < einde; };

    // 2. The pupil's enrolments of every year and their hours.
    QList<Inschrijving> inschrijvingen;
    // Enrolments are not filtered by year, so a period across two school years finds the lessons
    // of both.
    QSet<QString> eigenIds;
    QSet<QString> uurIds;
    for (const Inschrijving& inschrijving : bron.inschrijvingen) {
        if (inschrijving.leerlingId != leerlingId)
            continue;
        inschrijvingen.append(inschrijving);
        eigenIds.insert(inschrijving.id);
        for (const QString& uur : inschrijving.lesuurIds)
            uurIds.insert(uur);
    }

    // 3 and 4. Own lessons need content; a group lesson counts by its hour or a note for the pupil.
    QList<Les> eigen;
    QList<Les> groep;
    for (const Les& les : bron.lessen) {
        if (!inPeriode(les))
            continue;
        // A lesson under one of the pupil's own enrolments is never tried as a group lesson, even
        // when it is left out for having no content.
        if (eigenIds.contains(les.inschrijvingId)) {
            if (les.heeftInhoud())
                eigen.append(les);
        } else if (const std::optional<QString> uur = les.groepslesuurId()) {
            // A note for the pupil brings the lesson in even when none of the pupil's enrolments
            // lists its hour. The loop stops at the first such note.
            bool genoteerd = false;
            for (auto it = les.notities.cbegin(); it != les.notities.cend() && !genoteerd; ++it)
                genoteerd = eigenIds.contains(it.key()) && !it.value().isEmpty();
            if (uurIds.contains(*uur) || genoteerd)
                groep.append(les);
        }
    }
    // Sorted before the steps below, which build lists that run parallel to `eigen` by index.
    Lessenbron::sorteerLessen(eigen);
    Lessenbron::sorteerLessen(groep);

    Lessamenvatting s;
    // 5. Counts.
    s.lessen = eigen.size();
    // These lessons are also in `lessen`: ten own lessons of which two were cancelled give 10 and
    // 2, not 8 and 2.
    s.nietDoorgegaan =
        std::count_if(eigen.cbegin(), eigen.cend(), [](const Les& les) { return les.isAfgelast(); });

    // 6. Name.
    if (const std::optional<Leerling> leerling = bron.leerling(leerlingId))
        s.naam = leerling->weergavenaam();
    else if (!inschrijvingen.isEmpty() && inschrijvingen.first().leerlingnaam)
        s.naam = *inschrijvingen.first().leerlingnaam;
    else
        s.naam = u"?"_s;

    // 7. The period as shown: its first and its last day.
    s.van = begin;
    // Steps back a calendar day instead of 24 hours, so that a last day of 23 or 25 hours, when
    // the clock changes, still yields its own start.
    s.tot = kalender.beginVanDag(kalender.dag(einde).addDays(-1));

    // 8. A subject on the notes only when the own lessons span two or more instruments.
    QList<std::optional<QString>> lesvakken;
    QSet<QString> vakken;
    for (const Les& les : std::as_const(eigen)) {
        const std::optional<Inschrijving> inschrijving = bron.inschrijving(les.inschrijvingId);
        lesvakken.append(inschrijving ? std::optional<QString>(inschrijving->instrument) : std::nullopt);
        if (inschrijving)
            vakken.insert(inschrijving->instrument);
    }
    // With one instrument the subject would tell nothing. The list keeps its length, because step
    // 9 reads it by the index of the lesson.
    if (vakken.size() < 2)
        std::fill(lesvakken.begin(), lesvakken.end(), std::nullopt);

    // 9. The three lists of the own lessons.
    QList<Invoer> mail;
    QList<Invoer> opvolgen;
    QList<Invoer> herinneringen;
    for (qsizetype i = 0; i < eigen.size(); ++i) {
        const Les& les = eigen.at(i);
        mail.append({les.datum, lesvakken.at(i), les.mailbericht});
        opvolgen.append({les.datum, lesvakken.at(i), les.opTeVolgen});
        herinneringen.append({les.datum, lesvakken.at(i), les.herinnering});
    }
    // A mail message stays whole as one note, while the other two fields are read as lists with a
    // note per line.
    s.mailwoordjes = bundelNotities(mail, false);
    s.opTeVolgen = bundelNotities(opvolgen, true);
    s.nietVergeten = bundelNotities(herinneringen, true);

    // 10. Group notes, under the hour's name; the pupil's notes of one lesson joined in enrolment order.
    QList<Invoer> groepsinvoer;
    for (const Les& les : std::as_const(groep)) {
        const std::optional<QString> uur = les.groepslesuurId();
        QStringList delen;
        // Walks the enrolments rather than the lesson's notes, which also hold those of other
        // pupils. A lesson without text for this pupil gives an empty entry, which the bundling
        // drops.
        for (const Inschrijving& inschrijving : std::as_const(inschrijvingen)) {
            const QString deel = Bijsnijden::witruimteEnRegeleinden(les.notities.value(inschrijving.id));
            if (!deel.isEmpty())
                delen.append(deel);
        }
        groepsinvoer.append(
            {les.datum, naamVanGroepsuur(uur ? bron.lesuur(*uur) : std::nullopt), delen.join(u'\n')});
    }
    s.groepsnotities = bundelNotities(groepsinvoer, false);

    // 11. Repertoire: named in a lesson of the period, or of the period's school years, begun before
    // its end and still in study or finished within it.
    QSet<QString> genoemd;
    for (const QList<Les>* lijst : {&eigen, &groep})
        for (const Les& les : *lijst)
            for (const QString& id : les.repertoireIds)
                genoemd.insert(id);
    const qint64 eersteJaar = Schooljaar::startJaarVoor(begin, kalender);
    // `einde` already belongs to the day after the period. Without the second taken off, a period
    // ending on the last day of a school year would take in the next year's items too.
    const qint64 laatsteJaar = Schooljaar::startJaarVoor(einde.addSecs(-1), kalender);
    QList<RepertoireItem> items;
    for (const RepertoireItem& item : bron.repertoire) {
        if (!eigenIds.contains(item.inschrijvingId))
            continue;
        // A missing date does not exclude an item: without `begonnen` it counts as begun, and
        // without `afgewerkt` as possibly finished within the period. For a period of 1 to 31
        // March, an item finished on 10 January falls out here and comes in only if a lesson named
        // it.
        const bool bijJaar =
            eersteJaar <= item.schooljaar.startJaar && item.schooljaar.startJaar <= laatsteJaar &&
            (!item.begonnen || *item.begonnen < einde) &&
            (item.status == RepertoireStatus::inStudie || !item.afgewerkt || *item.afgewerkt >= begin);
        // A lesson names the work (as the sheets write it) or, in older lessons, the item.
        if (genoemd.contains(item.id) || genoemd.contains(item.werkId) || bijJaar)
            items.append(item);
    }
    // The order of these two steps matters: the stable partition puts the items in study first and
    // keeps the title order within both groups.
    Sorteren::opNaamsleutel(items, [&](const RepertoireItem& item) { return bron.titel(item); });
    std::stable_partition(items.begin(), items.end(), [](const RepertoireItem& item) {
        return item.status == RepertoireStatus::inStudie;
    });
    // Filled after the ordering, so that index i is the same item in both lists. The instruments
    // are counted apart from those of the lessons, so pieces can carry a subject where notes do
    // not, and the reverse.
    QList<std::optional<QString>> stukvakken;
    QSet<QString> stukinstrumenten;
    for (const RepertoireItem& item : std::as_const(items)) {
        const std::optional<Inschrijving> inschrijving = bron.inschrijving(item.inschrijvingId);
        stukvakken.append(inschrijving ? std::optional<QString>(inschrijving->instrument) : std::nullopt);
        if (inschrijving)
            stukinstrumenten.insert(inschrijving->instrument);
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        const RepertoireItem& item = items.at(i);
        Stuk stuk;
        stuk.titel = bron.titel(item);
        // The composer known for the work goes before the one on the item. Text that is blank
        // after trimming leaves the field unset.
        const auto werkcomponist = bron.componisten.constFind(item.werkId);
        const QString componist = Bijsnijden::witruimteEnRegeleinden(
            werkcomponist != bron.componisten.constEnd() ? *werkcomponist
                                                         : item.componist.value_or(QString()));
        if (!componist.isEmpty())
            stuk.componist = componist;
        stuk.status = item.standtekst();
        // A finishing date that an item in study still carries is not passed on.
        if (item.status == RepertoireStatus::afgewerkt)
            stuk.afgewerkt = item.afgewerkt;
        if (stukinstrumenten.size() >= 2)
            stuk.vak = stukvakken.at(i);
        s.repertoire.append(stuk);
    }
    return s;
}

// The id and dates are taken by value, as the coroutine can outlive the caller's variables across
// the await. The store is a reference and is therefore watched separately.
QCoro::Task<Lessamenvatting::Antwoord>
Lessamenvatting::opvragen(QString leerlingId, QDateTime van, QDateTime tot, Administratie& administratie) {
    // Becomes null when the store is destroyed, which can happen while the loading is awaited.
    // After that point the code goes through `store`, not through `administratie`.
    QPointer<Administratie> store(&administratie);
    const Kalender kalender = belgischeKalender();
    const qint64 inView = administratie.schooljaar().startJaar;
    const qint64 eersteJaar = Schooljaar::startJaarVoor(std::min(van, tot), kalender);
    const qint64 laatsteJaar = Schooljaar::startJaarVoor(std::max(van, tot), kalender);
    bool volledig = true;
    if (eersteJaar < inView || laatsteJaar > inView) {
        // A failure is the store's load error; the summary is then made from what the store holds.
        QCoro::Task<> laden = administratie.laadGeschiedenis(leerlingId);
        co_await laden;
        // An empty source still gives a valid answer, with the name "?", no lessons and no notes,
        // marked as incomplete.
        if (!store)
            co_return Antwoord{maak(Lessenbron{}, leerlingId, van, tot, kalender), false};
        // Completeness is read from the store's own record of loaded pupils, since the await
        // itself returns no result.
        volledig = store->geschiedenisGeladen().contains(leerlingId);
    }
    // The snapshot is taken only now, so that lessons just loaded are in it.
    co_return Antwoord{maak(Lessenbron::uitAdministratie(*store), leerlingId, van, tot, kalender), volledig};
}

namespace {

// The flag mixed in beside the value tells an absent text from an empty one, which equality also
// keeps apart.
size_t hashVan(const std::optional<QString>& tekst, size_t seed) {
    return tekst ? qHashMulti(seed, true, *tekst) : qHash(false, seed);
}

size_t hashVan(const std::optional<QDateTime>& moment, size_t seed) {
    return moment ? qHashMulti(seed, true, *moment) : qHash(false, seed);
}

} // namespace

// Covers the same fields as the defaulted equality, so equal notes get equal hashes. A field added
// to the struct belongs here too.
size_t qHash(const Lessamenvatting::Notitie& notitie, size_t seed) {
    return qHashMulti(seed, notitie.van, notitie.tot, notitie.lessen, hashVan(notitie.vak, 0), notitie.tekst);
}

size_t qHash(const Lessamenvatting::Stuk& stuk, size_t seed) {
    return qHashMulti(seed, stuk.titel, hashVan(stuk.componist, 0), stuk.status, hashVan(stuk.afgewerkt, 0),
                      hashVan(stuk.vak, 0));
}

// The lists are hashed element by element in order, through the overloads above, so the same notes
// in another order normally give another hash.
size_t qHash(const Lessamenvatting& s, size_t seed) {
    return qHashMulti(seed, s.naam, s.van, s.tot, s.lessen, s.nietDoorgegaan,
                      qHashRange(s.mailwoordjes.cbegin(), s.mailwoordjes.cend()),
                      qHashRange(s.opTeVolgen.cbegin(), s.opTeVolgen.cend()),
                      qHashRange(s.nietVergeten.cbegin(), s.nietVergeten.cend()),
                      qHashRange(s.groepsnotities.cbegin(), s.groepsnotities.cend()),
                      qHashRange(s.repertoire.cbegin(), s.repertoire.cend()));
}
