#include "Diensten/Feedlezer.h"

#include "Diensten/Feedtijd.h"
#include "Diensten/Herhalingsloper.h"
#include "Diensten/Regelherstel.h"
#include "Kern/Basis/Kalender.h"

#include <QHash>
#include <QTimeZone>

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

QString tekst(const char* waarde) {
    return waarde ? QString::fromUtf8(waarde).trimmed() : QString();
}

QList<icalproperty*> eigenschappen(icalcomponent* c, icalproperty_kind soort) {
    QList<icalproperty*> uit;
    for (icalproperty* p = icalcomponent_get_first_property(c, soort); p;
         p = icalcomponent_get_next_property(c, soort))
        uit.append(p);
    return uit;
}

QList<icalcomponent*> delen(icalcomponent* c, icalcomponent_kind soort) {
    QList<icalcomponent*> uit;
    for (icalcomponent* d = icalcomponent_get_first_component(c, soort); d;
         d = icalcomponent_get_next_component(c, soort))
        uit.append(d);
    return uit;
}

int volgnummer(icalcomponent* e) {
    return icalcomponent_get_first_property(e, ICAL_SEQUENCE_PROPERTY) ? icalcomponent_get_sequence(e) : 0;
}

// Of two copies of one event the later one: the higher SEQUENCE, then the later DTSTAMP; on a tie the
// one further on in the feed, as exports add a newer copy after the older.
bool nieuwerOfGelijk(icalcomponent* a, icalcomponent* b) {
    if (volgnummer(a) != volgnummer(b))
        return volgnummer(a) > volgnummer(b);
    const icaltimetype stempelA = icalcomponent_get_dtstamp(a);
    const icaltimetype stempelB = icalcomponent_get_dtstamp(b);
    if (icaltime_is_null_time(stempelA) || icaltime_is_null_time(stempelB))
        return !icaltime_is_null_time(stempelA) || icaltime_is_null_time(stempelB);
    return icaltime_compare(stempelA, stempelB) >= 0;
}

// The window of the school year: its first day and the first day after it.
struct Venster {
    QDate eersteDag;
    QDate naLaatsteDag;
    QDateTime begin;
    QDateTime einde;
};

// What became of one occurrence: taken, outside the year (or excluded), or left out by the bounds.
enum class Keer { genomen, buiten, weggelaten };

class Lezer {
public:
    // `zonderZone`: the feed's properties whose TZID named no zone (`Feedzones::keur`).
    Lezer(Schooljaar jaar, const Agendafeed::Grenzen& grenzen, QSet<icalproperty*> zonderZone)
        : m_kalender(belgischeKalender()), m_grenzen(grenzen), m_zonderZone(std::move(zonderZone)) {
        m_venster.eersteDag = QDate(int(jaar.startJaar), 9, 1);
        m_venster.naLaatsteDag = QDate(int(jaar.startJaar) + 1, 9, 1);
        m_venster.begin = m_kalender.beginVanDag(m_venster.eersteDag);
        m_venster.einde = m_kalender.beginVanDag(m_venster.naLaatsteDag);
        m_budget.stappen = grenzen.stappen;
        m_budget.tijd = QDeadlineTimer(grenzen.leestijd);
    }

    // Takes in one calendar's events; `lees` reads them all.
    void neemOp(icalcomponent* agenda) {
        for (icalcomponent* e : delen(agenda, ICAL_VEVENT_COMPONENT)) {
            // Occurrences the feed moved or changed one by one are separate events with the same UID.
            if (Feedtijd::van(icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY), e)) {
                m_losse.append(e);
                continue;
            }
            if (Regelherstel::herstel(e))
                m_onleesbaar.insert(e);
            const QString uid = uidVan(e);
            // A feed may keep older copies of an event beside the newest: only the newest counts. Events
            // without a UID are each their own.
            if (!heeftUid(e)) {
                m_hoofden.append(e);
            } else if (const auto eerder = m_plaatsVan.constFind(uid); eerder == m_plaatsVan.cend()) {
                m_plaatsVan.insert(uid, m_hoofden.size());
                m_hoofden.append(e);
            } else {
                if (nieuwerOfGelijk(e, m_hoofden.at(*eerder)))
                    m_hoofden[*eerder] = e;
            }
        }
    }

    // What costs no walk first, then the rules that start at the school year, then those that must
    // count from their start, shortest count first: a rule that counts far never starves a short one.
    void lees() {
        neemLosseOp();
        QList<icalcomponent*> enkele;
        QList<icalcomponent*> reeksen;
        QList<std::pair<qint64, icalcomponent*>> telreeksen; // with their largest COUNT
        for (icalcomponent* e : std::as_const(m_hoofden)) {
            qint64 telling = 0;
            const QList<icalproperty*> regels = eigenschappen(e, ICAL_RRULE_PROPERTY);
            for (icalproperty* p : regels)
                telling = std::max<qint64>(telling, icalproperty_get_rrule(p).count);
            if (regels.isEmpty())
                enkele.append(e);
            else if (telling == 0)
                reeksen.append(e);
            else
                telreeksen.append({telling, e});
        }
        for (icalcomponent* e : std::as_const(m_losseGekozen))
            leesEvent(e);
        for (icalcomponent* e : std::as_const(enkele))
            leesEvent(e);
        for (icalcomponent* e : std::as_const(reeksen))
            leesEvent(e);
        std::stable_sort(telreeksen.begin(), telreeksen.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [telling, e] : std::as_const(telreeksen))
            leesEvent(e);
    }

    Agendafeed::Uitkomst uitkomst() {
        std::sort(m_afspraken.begin(), m_afspraken.end(), [](const auto& a, const auto& b) {
            if (a.begin != b.begin)
                return a.begin < b.begin;
            return a.uid != b.uid ? a.uid < b.uid : a.beginsleutel < b.beginsleutel;
        });
        Agendafeed::Uitkomst uit;
        uit.afspraken = std::move(m_afspraken);
        uit.weggelaten = m_weggelaten;
        uit.onvolledig = m_onvolledig;
        uit.onleesbareRegels = m_onleesbareRegels;
        uit.onleesbareBegins = m_onleesbareBegins;
        uit.onbekendeZones = m_onbekendeZones.size();
        return uit;
    }

private:
    // What an occurrence with RANGE=THISANDFUTURE changes in it and in every later one: its start moved
    // by `verschuiving` (days for whole days, else seconds), its length, title and place.
    struct Vanaf {
        Feedtijd van;
        qint64 verschuiving = 0;
        qint64 dagen = 0;
        qint64 seconden = -1;
        QString titel;
        QString plaats;
        bool geschrapt = false; // cancelled: the series ends there
    };

    // One event's occurrences as they are taken.
    struct Reeks {
        Agendafeed::Afspraak basis;
        qint64 dagen = 0;     // last day after the first, for a whole day
        qint64 seconden = -1; // none: no end
        QTimeZone zone;       // the start's, for the days EXDATE names
        QSet<QString> uitgesloten;
        QSet<QString> gezien;
        QList<Vanaf> vanaf; // by `van`
        int genomen = 0;
        bool zonderZone = false; // a time of it read in Brussels for want of a zone
    };

    static bool heeftUid(icalcomponent* e) { return !tekst(icalcomponent_get_uid(e)).isEmpty(); }

    static QString uidVan(icalcomponent* e) {
        const QString uid = tekst(icalcomponent_get_uid(e));
        // A feed without UIDs still gives each appointment a lasting name: its title.
        return uid.isEmpty() ? u"zonder-uid:"_s + tekst(icalcomponent_get_summary(e)) : uid;
    }

    // One date of its own, known by the UID alone. A rule that could not be read is gone from the
    // event, but the event is a series all the same.
    bool isEenmalig(icalcomponent* e) const {
        return heeftUid(e) && !m_onleesbaar.contains(e) &&
               !icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY) &&
               !icalcomponent_get_first_property(e, ICAL_RDATE_PROPERTY);
    }

    static std::optional<QString> beginsleutelVan(icalcomponent* e) {
        const std::optional<Feedtijd> begin =
            Feedtijd::van(icalcomponent_get_first_property(e, ICAL_DTSTART_PROPERTY), e);
        return begin ? std::optional(begin->sleutel()) : std::nullopt;
    }

    // The copy of the event with this UID that counts, if the feed has one.
    icalcomponent* hoofdVan(const QString& uid) const {
        const auto plaats = m_plaatsVan.constFind(uid);
        return plaats == m_plaatsVan.cend() ? nullptr : m_hoofden.at(*plaats);
    }

    static bool isDagreeks(icalcomponent* hoofd) {
        icalproperty* start =
            hoofd ? icalcomponent_get_first_property(hoofd, ICAL_DTSTART_PROPERTY) : nullptr;
        return start && icalproperty_get_datetime_with_component(start, hoofd).is_date;
    }

    // The occurrences moved or changed one by one, of one occurrence written twice the newer. One
    // written for an older version of the series (a lower SEQUENCE) holds while the series the feed
    // keeps still has that occurrence. Each takes its occurrence out of the series by the start the
    // series knows it by.
    void neemLosseOp() {
        // By UID and the start they take out, in the feed's order.
        QHash<QString, std::pair<icalcomponent*, Feedtijd>> perKeer;
        QStringList volgorde;
        for (icalcomponent* e : std::as_const(m_losse)) {
            const QString uid = uidVan(e);
            icalcomponent* hoofd = hoofdVan(uid);
            icalproperty* id = icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY);
            const std::optional<Feedtijd> keer =
                isDagreeks(hoofd) ? Feedtijd::dagVan(id, e) : Feedtijd::van(id, e);
            if (!keer)
                continue;
            const QString sleutel = uid + u'\n' + keer->sleutel();
            if (const auto eerder = perKeer.constFind(sleutel); eerder != perKeer.cend()) {
                if (nieuwerOfGelijk(e, eerder->first))
                    perKeer.insert(sleutel, {e, *keer});
                continue;
            }
            perKeer.insert(sleutel, {e, *keer});
            volgorde.append(sleutel);
        }
        for (const QString& sleutel : std::as_const(volgorde)) {
            const auto& [e, keer] = perKeer[sleutel];
            const QString uid = uidVan(e);
            if (icalcomponent* hoofd = hoofdVan(uid);
                hoofd && volgnummer(e) < volgnummer(hoofd) && !heeftKeer(hoofd, keer))
                continue;
            m_losseHerhalingen[uid].insert(keer.sleutel());
            m_herhalingssleutel.insert(e, keer.sleutel());
            m_losseGekozen.append(e);
            icalproperty* id = icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY);
            icalparameter* bereik = icalproperty_get_first_parameter(id, ICAL_RANGE_PARAMETER);
            if (bereik && icalparameter_get_range(bereik) == ICAL_RANGE_THISANDFUTURE)
                if (const std::optional<Vanaf> vanaf = vanafVan(e, keer))
                    m_vanaf[uid].append(*vanaf);
        }
        for (QList<Vanaf>& lijst : m_vanaf)
            std::stable_sort(lijst.begin(), lijst.end(),
                             [](const Vanaf& a, const Vanaf& b) { return isVoor(a.van, b.van); });
    }

    static bool isVoor(const Feedtijd& a, const Feedtijd& b) {
        if (a.isDag != b.isDag)
            return a.isDag;
        return a.isDag ? a.dag < b.dag : a.moment < b.moment;
    }

    // What a change of this occurrence and all later ones does to them.
    static std::optional<Vanaf> vanafVan(icalcomponent* e, const Feedtijd& van) {
        Vanaf uit;
        uit.van = van;
        if (icalcomponent_get_status(e) == ICAL_STATUS_CANCELLED) {
            uit.geschrapt = true;
            return uit;
        }
        icalproperty* startEigenschap = icalcomponent_get_first_property(e, ICAL_DTSTART_PROPERTY);
        const std::optional<Feedtijd> begin = Feedtijd::van(startEigenschap, e);
        if (!begin)
            return std::nullopt;
        uit.titel = tekst(icalcomponent_get_summary(e));
        uit.plaats = tekst(icalcomponent_get_location(e));
        lengte(*begin, eindeVan(e, startEigenschap), uit.dagen, uit.seconden);
        if (begin->isDag && van.isDag)
            uit.verschuiving = van.dag.daysTo(begin->dag);
        else if (!begin->isDag && !van.isDag)
            uit.verschuiving = van.moment.secsTo(begin->moment);
        return uit;
    }

    // The end an event gives: DTEND is exclusive; DURATION stands for it; nothing without both.
    static std::optional<Feedtijd> eindeVan(icalcomponent* e, icalproperty* startEigenschap) {
        icalproperty* eindeEigenschap = icalcomponent_get_first_property(e, ICAL_DTEND_PROPERTY);
        if (!eindeEigenschap && !icalcomponent_get_first_property(e, ICAL_DURATION_PROPERTY))
            return std::nullopt;
        // A DURATION counts from the start, in the start's zone.
        return Feedtijd::van(icalcomponent_get_dtend(e),
                             Feedtijd::reservezone(eindeEigenschap ? eindeEigenschap : startEigenschap));
    }

    void leesEvent(icalcomponent* e) {
        if (icalcomponent_get_status(e) == ICAL_STATUS_CANCELLED)
            return;
        icalproperty* startEigenschap = icalcomponent_get_first_property(e, ICAL_DTSTART_PROPERTY);
        const std::optional<Feedtijd> begin = Feedtijd::van(startEigenschap, e);
        if (!begin) {
            if (heeftOnleesbaarBegin(e, startEigenschap))
                ++m_onleesbareBegins;
            return;
        }
        Reeks reeks;
        reeks.basis.uid = uidVan(e);
        reeks.basis.titel = tekst(icalcomponent_get_summary(e));
        reeks.basis.plaats = tekst(icalcomponent_get_location(e));
        reeks.zone = Feedtijd::reservezone(startEigenschap);
        for (const icalproperty_kind soort :
             {ICAL_DTSTART_PROPERTY, ICAL_DTEND_PROPERTY, ICAL_RDATE_PROPERTY})
            for (icalproperty* p : eigenschappen(e, soort))
                reeks.zonderZone = reeks.zonderZone || m_zonderZone.contains(p);
        // Without a DTEND and a DURATION a day lasts itself and a moment has no end.
        lengte(*begin, eindeVan(e, startEigenschap), reeks.dagen, reeks.seconden);

        if (const auto herhaling = m_herhalingssleutel.constFind(e);
            herhaling != m_herhalingssleutel.cend()) {
            // An event without a rule moved as an occurrence of its own is still that one appointment.
            icalcomponent* hoofd = hoofdVan(reeks.basis.uid);
            reeks.basis.eenmalig = hoofd && isEenmalig(hoofd) && beginsleutelVan(hoofd) == *herhaling;
            neem(reeks, nullptr, *begin, *herhaling, reeks.dagen, reeks.seconden);
            return;
        }
        reeks.uitgesloten = uitsluitingen(e, begin->isDag) + m_losseHerhalingen.value(reeks.basis.uid);
        reeks.vanaf = m_vanaf.value(reeks.basis.uid);

        const QList<icalproperty*> regels = eigenschappen(e, ICAL_RRULE_PROPERTY);
        reeks.basis.eenmalig = isEenmalig(e);
        // With an RRULE the start is the rule's first occurrence; without, it is one date of its own.
        if (regels.isEmpty())
            neemKeer(reeks, *begin, reeks.dagen, reeks.seconden);
        for (icalproperty* p : eigenschappen(e, ICAL_RDATE_PROPERTY))
            neemRdate(reeks, p, e);

        const icaltimetype start = icalproperty_get_datetime_with_component(startEigenschap, e);
        bool onleesbaar = m_onleesbaar.contains(e);
        for (icalproperty* regel : regels)
            if (!loop(reeks, icalproperty_get_rrule(regel), start)) {
                // A rule libical reads but cannot walk leaves the event its first date, as one it
                // cannot read does.
                onleesbaar = true;
                neemKeer(reeks, *begin, reeks.dagen, reeks.seconden);
            }
        if (onleesbaar &&
            (begin->isDag ? begin->dag < m_venster.naLaatsteDag : begin->moment < m_venster.einde))
            ++m_onleesbareRegels;
    }

    // Whether the event has a start that cannot be read: one libical took that names no time, or one
    // it could not parse and left as an error in its place.
    static bool heeftOnleesbaarBegin(icalcomponent* e, icalproperty* start) {
        if (start)
            return true;
        for (icalproperty* fout : eigenschappen(e, ICAL_XLICERROR_PROPERTY)) {
            icalparameter* soort = icalproperty_get_first_parameter(fout, ICAL_XLICERRORTYPE_PARAMETER);
            const char* wat = icalproperty_get_xlicerror(fout);
            if (soort && icalparameter_get_xlicerrortype(soort) == ICAL_XLICERRORTYPE_VALUEPARSEERROR &&
                wat && std::strstr(wat, " DTSTART property"))
                return true;
        }
        return false;
    }

    // The dates EXDATE takes out of an event, by key; in a series of whole days by the day they name.
    static QSet<QString> uitsluitingen(icalcomponent* e, bool dagen) {
        QSet<QString> uit;
        for (icalproperty* p : eigenschappen(e, ICAL_EXDATE_PROPERTY))
            if (const std::optional<Feedtijd> weg = dagen ? Feedtijd::dagVan(p, e) : Feedtijd::van(p, e))
                uit.insert(weg->sleutel());
        return uit;
    }

    // An excluded date takes out every occurrence on that day, in the zone of the series.
    static bool isUitgesloten(const QSet<QString>& uitgesloten, const QTimeZone& zone, const Feedtijd& keer) {
        return uitgesloten.contains(keer.sleutel()) ||
               (!keer.isDag &&
                uitgesloten.contains(keer.moment.toTimeZone(zone).date().toString(u"yyyyMMdd"_s)));
    }

    // Whether the series still has the occurrence it knows by `keer`: its start (without a rule), an
    // RDATE or a start of one of its rules, not excluded. Where that cannot be known (a rule that
    // cannot be read or walked, the budget spent) it has.
    bool heeftKeer(icalcomponent* hoofd, const Feedtijd& keer) {
        icalproperty* startEigenschap = icalcomponent_get_first_property(hoofd, ICAL_DTSTART_PROPERTY);
        const std::optional<Feedtijd> begin = Feedtijd::van(startEigenschap, hoofd);
        if (!begin || m_onleesbaar.contains(hoofd))
            return true;
        const QTimeZone zone = Feedtijd::reservezone(startEigenschap);
        if (isUitgesloten(uitsluitingen(hoofd, begin->isDag), zone, keer))
            return false;
        const QString sleutel = keer.sleutel();
        const QList<icalproperty*> regels = eigenschappen(hoofd, ICAL_RRULE_PROPERTY);
        if (regels.isEmpty() && begin->sleutel() == sleutel)
            return true;
        for (icalproperty* p : eigenschappen(hoofd, ICAL_RDATE_PROPERTY))
            if (const std::optional<Feedtijd> datum = rdateBegin(p, hoofd);
                datum && datum->sleutel() == sleutel)
                return true;
        const icaltimetype start = icalproperty_get_datetime_with_component(startEigenschap, hoofd);
        const QDateTime moment = keer.isDag ? m_kalender.beginVanDag(keer.dag) : keer.moment;
        for (icalproperty* regel : regels) {
            Herhalingsloper loper(icalproperty_get_rrule(regel), start, moment, moment.addSecs(1), zone,
                                  m_budget);
            if (!loper.kanLopen())
                return true;
            while (const std::optional<icaltimetype> volgende = loper.volgende()) {
                icaltimetype t = *volgende;
                t.zone = start.zone;
                const std::optional<Feedtijd> datum = Feedtijd::van(t, zone);
                if (!datum || isVoor(keer, *datum))
                    break;
                if (datum->sleutel() == sleutel)
                    return true;
            }
            if (loper.afgebroken())
                return true;
        }
        return false;
    }

    static void lengte(const Feedtijd& begin, const std::optional<Feedtijd>& einde, qint64& dagen,
                       qint64& seconden) {
        dagen = 0;
        seconden = -1;
        if (begin.isDag) {
            if (einde)
                dagen = std::max<qint64>(
                    0, begin.dag.daysTo(einde->isDag ? einde->dag : einde->moment.date()) - 1);
        } else if (einde && !einde->isDag && einde->moment > begin.moment) {
            seconden = begin.moment.secsTo(einde->moment);
        }
    }

    // The start of an RDATE: a date, a moment or the start of a period, which has a length of its own.
    static std::optional<Feedtijd> rdateBegin(icalproperty* p, icalcomponent* e) {
        const icaldatetimeperiodtype waarde = icalproperty_get_rdate(p);
        if (!icaltime_is_null_time(waarde.time))
            return Feedtijd::van(p, e);
        icaltimetype begin = waarde.period.start;
        if (!icaltime_is_utc(begin))
            begin.zone = zoneVan(p, e);
        const std::optional<Feedtijd> keer = Feedtijd::van(begin, Feedtijd::reservezone(p));
        if (keer && keer->isDag)
            return std::nullopt;
        return keer;
    }

    void neemRdate(Reeks& reeks, icalproperty* p, icalcomponent* e) {
        const icaldatetimeperiodtype waarde = icalproperty_get_rdate(p);
        const std::optional<Feedtijd> keer = rdateBegin(p, e);
        if (!keer)
            return;
        if (!icaltime_is_null_time(waarde.time)) {
            neemKeer(reeks, *keer, reeks.dagen, reeks.seconden);
            return;
        }
        std::optional<Feedtijd> einde;
        if (!icaltime_is_null_time(waarde.period.end)) {
            icaltimetype eind = waarde.period.end;
            if (!icaltime_is_utc(eind))
                eind.zone = icaltime_is_utc(waarde.period.start) ? waarde.period.start.zone : zoneVan(p, e);
            einde = Feedtijd::van(eind, Feedtijd::reservezone(p));
        } else if (!icaldurationtype_is_null_duration(waarde.period.duration)) {
            einde =
                Feedtijd{false, {}, keer->moment.addSecs(icaldurationtype_as_int(waarde.period.duration))};
        }
        qint64 dagen = 0;
        qint64 seconden = -1;
        lengte(*keer, einde, dagen, seconden);
        neemKeer(reeks, *keer, dagen, seconden);
    }

    // The zone of a time's TZID, as libical finds it for DTSTART: a VTIMEZONE of the feed, else its own
    // (`Feedzones` left only names of zones).
    static const icaltimezone* zoneVan(icalproperty* p, icalcomponent* e) {
        icalparameter* tzid = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER);
        const char* naam = tzid ? icalparameter_get_tzid(tzid) : nullptr;
        if (!naam)
            return nullptr;
        for (icalcomponent* c = e; c; c = icalcomponent_get_parent(c))
            if (icaltimezone* zone = icalcomponent_get_timezone(c, naam))
                return zone;
        return icaltimezone_get_builtin_timezone(naam);
    }

    // The occurrences of one RRULE; once the event or the feed has all it may take, one more that
    // falls in the year says that some were left out, and the walk ends there. False for a rule
    // libical cannot walk.
    bool loop(Reeks& reeks, const icalrecurrencetype& regel, const icaltimetype& start) {
        // A change from an occurrence on moves the later ones: those it brings into the year are walked too.
        qint64 later = 0;
        qint64 eerder = 0;
        for (const Vanaf& v : std::as_const(reeks.vanaf)) {
            const qint64 seconden = v.van.isDag ? v.verschuiving * 86400 : v.verschuiving;
            later = std::max(later, seconden);
            eerder = std::max(eerder, -seconden);
        }
        const QDateTime vanaf =
            (start.is_date ? m_kalender.beginVanDag(m_venster.eersteDag.addDays(-reeks.dagen))
                           : m_venster.begin.addSecs(-std::max<qint64>(0, reeks.seconden)))
                .addSecs(-later);
        const QDateTime tot = m_venster.einde.addSecs(eerder);
        const QDate totDag = m_venster.naLaatsteDag.addDays((eerder + 86399) / 86400);
        if (m_budget.isOp()) {
            m_onvolledig = true;
            return true;
        }
        Herhalingsloper loper(regel, start, vanaf, tot, reeks.zone, m_budget);
        if (!loper.kanLopen())
            return false;
        while (const std::optional<icaltimetype> volgende = loper.volgende()) {
            icaltimetype t = *volgende;
            t.zone = start.zone;
            const std::optional<Feedtijd> keer = Feedtijd::van(t, reeks.zone);
            if (!keer)
                break;
            if (keer->isDag ? keer->dag >= totDag : keer->moment >= tot)
                break;
            if (neemKeer(reeks, *keer, reeks.dagen, reeks.seconden) == Keer::weggelaten) {
                m_onvolledig = true;
                return true;
            }
        }
        if (loper.afgebroken())
            m_onvolledig = true;
        return true;
    }

    // One occurrence of the event, unless excluded, seen before or outside the year.
    Keer neemKeer(Reeks& reeks, const Feedtijd& keer, qint64 dagen, qint64 seconden) {
        const QString sleutel = keer.sleutel();
        if (isUitgesloten(reeks.uitgesloten, reeks.zone, keer) || reeks.gezien.contains(sleutel))
            return Keer::buiten;
        reeks.gezien.insert(sleutel);
        // The last change that reaches this occurrence, from it or an earlier one on.
        const Vanaf* vanaf = nullptr;
        const auto na = std::upper_bound(reeks.vanaf.cbegin(), reeks.vanaf.cend(), keer,
                                         [](const Feedtijd& t, const Vanaf& v) { return isVoor(t, v.van); });
        if (na != reeks.vanaf.cbegin() && std::prev(na)->van.isDag == keer.isDag)
            vanaf = &*std::prev(na);
        if (vanaf && vanaf->geschrapt)
            return Keer::buiten;
        Feedtijd begin = keer;
        if (vanaf) {
            dagen = vanaf->dagen;
            seconden = vanaf->seconden;
            if (begin.isDag)
                begin.dag = begin.dag.addDays(vanaf->verschuiving);
            else
                begin.moment = begin.moment.addSecs(vanaf->verschuiving);
        }
        const Keer uit = neem(reeks, vanaf, begin, sleutel, dagen, seconden);
        if (uit == Keer::genomen)
            ++reeks.genomen;
        return uit;
    }

    // Adds the appointment when it falls in the school year and the event and the feed may still give one.
    Keer neem(const Reeks& reeks, const Vanaf* vanaf, const Feedtijd& begin, const QString& sleutel,
              qint64 dagen, qint64 seconden) {
        Agendafeed::Afspraak afspraak = reeks.basis;
        afspraak.beginsleutel = sleutel;
        if (vanaf) {
            afspraak.titel = vanaf->titel;
            afspraak.plaats = vanaf->plaats;
        }
        if (begin.isDag) {
            const QDate laatste = begin.dag.addDays(dagen);
            if (laatste < m_venster.eersteDag || begin.dag >= m_venster.naLaatsteDag)
                return Keer::buiten;
            afspraak.heleDag = true;
            afspraak.begin = m_kalender.beginVanDag(begin.dag);
            if (dagen > 0)
                afspraak.einde = m_kalender.beginVanDag(laatste);
        } else {
            const QDateTime einde = seconden >= 0 ? begin.moment.addSecs(seconden) : begin.moment;
            if (einde < m_venster.begin || begin.moment >= m_venster.einde)
                return Keer::buiten;
            afspraak.begin = begin.moment;
            if (seconden >= 0)
                afspraak.einde = einde;
        }
        if (reeks.genomen >= Agendafeed::maximumHerhalingen || m_afspraken.size() >= m_grenzen.afspraken) {
            ++m_weggelaten;
            return Keer::weggelaten;
        }
        if (reeks.zonderZone)
            m_onbekendeZones.insert(reeks.basis.uid);
        m_afspraken.append(std::move(afspraak));
        return Keer::genomen;
    }

    Kalender m_kalender;
    Agendafeed::Grenzen m_grenzen;
    Venster m_venster;
    Leesbudget m_budget;
    QSet<icalproperty*> m_zonderZone;
    QList<icalcomponent*> m_hoofden;                    // the events themselves, the newest copy of each
    QHash<QString, qsizetype> m_plaatsVan;              // by UID: where in `m_hoofden`
    QSet<icalcomponent*> m_onleesbaar;                  // events with a rule that could not be read
    QList<icalcomponent*> m_losse;                      // occurrences moved or changed one by one
    QList<icalcomponent*> m_losseGekozen;               // those of them that count
    QHash<icalcomponent*, QString> m_herhalingssleutel; // for each of those: the start its series knows
    QHash<QString, QSet<QString>> m_losseHerhalingen;   // by UID: the starts of separate occurrences
    QHash<QString, QList<Vanaf>> m_vanaf;               // by UID
    QList<Agendafeed::Afspraak> m_afspraken;
    qint64 m_weggelaten = 0;
    qint64 m_onleesbareRegels = 0;
    qint64 m_onleesbareBegins = 0;
    QSet<QString> m_onbekendeZones; // by UID: the events with a time read in Brussels for want of a zone
    bool m_onvolledig = false;
};

} // namespace

Agendafeed::Uitkomst Feedlezer::lees(const QList<icalcomponent*>& agendas, Schooljaar jaar,
                                     const Agendafeed::Grenzen& grenzen, QSet<icalproperty*> zonderZone) {
    Lezer lezer(jaar, grenzen, std::move(zonderZone));
    for (icalcomponent* agenda : agendas)
        lezer.neemOp(agenda);
    lezer.lees();
    return lezer.uitkomst();
}
