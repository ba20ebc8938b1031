#include "Diensten/Agendafeed.h"

#include "Diensten/Herhalingsloper.h"
#include "Kern/Basis/Kalender.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <QTimeZone>

#include <libical/ical.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct Componentvrijgave {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, Componentvrijgave>;

QString tekst(const char* waarde) {
    return waarde ? QString::fromUtf8(waarde).trimmed() : QString();
}

// The zone a time without a known VTIMEZONE is read in: the one its TZID names when Qt knows it,
// else that of the academies.
QTimeZone reservezone(icalproperty* eigenschap) {
    icalparameter* p =
        eigenschap ? icalproperty_get_first_parameter(eigenschap, ICAL_TZID_PARAMETER) : nullptr;
    if (p && icalparameter_get_tzid(p)) {
        const QTimeZone zone(QByteArray(icalparameter_get_tzid(p)));
        if (zone.isValid())
            return zone;
    }
    return belgischeKalender().tijdzone();
}

// A time of the feed as a day or a moment; nothing for one that names none.
struct Tijd {
    bool isDag = false;
    QDate dag;
    QDateTime moment; // in UTC

    QString sleutel() const {
        return isDag ? dag.toString(u"yyyyMMdd"_s) : moment.toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'"_s);
    }
};

std::optional<Tijd> tijdVan(const icaltimetype& t, const QTimeZone& reserve) {
    if (icaltime_is_null_time(t) || !icaltime_is_valid_time(t))
        return std::nullopt;
    const QDate dag(t.year, t.month, t.day);
    if (!dag.isValid())
        return std::nullopt;
    Tijd uit;
    if (t.is_date) {
        uit.isDag = true;
        uit.dag = dag;
        return uit;
    }
    const QTime uur(t.hour, t.minute, std::min(t.second, 59));
    if (!uur.isValid())
        return std::nullopt;
    if (icaltime_is_utc(t))
        uit.moment = QDateTime(dag, uur, QTimeZone::utc());
    else if (t.zone)
        uit.moment =
            QDateTime::fromSecsSinceEpoch(qint64(icaltime_as_timet_with_zone(t, t.zone)), QTimeZone::utc());
    else
        uit.moment = QDateTime(dag, uur, reserve).toUTC();
    if (!uit.moment.isValid())
        return std::nullopt;
    return uit;
}

std::optional<Tijd> tijdVan(icalproperty* eigenschap, icalcomponent* event) {
    if (!eigenschap)
        return std::nullopt;
    return tijdVan(icalproperty_get_datetime_with_component(eigenschap, event), reservezone(eigenschap));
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
    Lezer(Schooljaar jaar, const Agendafeed::Grenzen& grenzen)
        : m_kalender(belgischeKalender()), m_grenzen(grenzen) {
        m_venster.eersteDag = QDate(int(jaar.startJaar), 9, 1);
        m_venster.naLaatsteDag = QDate(int(jaar.startJaar) + 1, 9, 1);
        m_venster.begin = m_kalender.beginVanDag(m_venster.eersteDag);
        m_venster.einde = m_kalender.beginVanDag(m_venster.naLaatsteDag);
        m_budget.stappen = grenzen.stappen;
        m_budget.tijd = QDeadlineTimer(grenzen.leestijd);
    }

    // Takes in one calendar's events; `lees` reads them all.
    void neemOp(icalcomponent* agenda) {
        for (icalcomponent* e = icalcomponent_get_first_component(agenda, ICAL_VEVENT_COMPONENT); e;
             e = icalcomponent_get_next_component(agenda, ICAL_VEVENT_COMPONENT)) {
            // Occurrences the feed moved or changed one by one are separate events with the same UID.
            if (const std::optional<Tijd> id =
                    tijdVan(icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY), e)) {
                m_losseHerhalingen[uidVan(e)].insert(id->sleutel());
                m_enkele.append(e);
                continue;
            }
            qint64 telling = 0;
            bool regel = false;
            for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY); p;
                 p = icalcomponent_get_next_property(e, ICAL_RRULE_PROPERTY)) {
                regel = true;
                telling = std::max<qint64>(telling, icalproperty_get_rrule(p).count);
            }
            if (!regel)
                m_enkele.append(e);
            else if (telling == 0)
                m_reeksen.append(e);
            else
                m_telreeksen.append({telling, e});
        }
    }

    // What costs no walk first, then the rules that start at the school year, then those that must
    // count from their start, shortest count first: a rule that counts far never starves a short one.
    void lees() {
        for (icalcomponent* e : std::as_const(m_enkele))
            leesEvent(e);
        for (icalcomponent* e : std::as_const(m_reeksen))
            leesEvent(e);
        std::stable_sort(m_telreeksen.begin(), m_telreeksen.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [telling, e] : std::as_const(m_telreeksen))
            leesEvent(e);
    }

    Agendafeed::Uitkomst uitkomst() {
        std::sort(m_afspraken.begin(), m_afspraken.end(), [](const auto& a, const auto& b) {
            return a.begin != b.begin ? a.begin < b.begin : a.uid < b.uid;
        });
        Agendafeed::Uitkomst uit;
        uit.afspraken = std::move(m_afspraken);
        uit.weggelaten = m_weggelaten;
        uit.onvolledig = m_onvolledig;
        return uit;
    }

private:
    // One event's occurrences as they are taken.
    struct Reeks {
        Agendafeed::Afspraak basis;
        qint64 dagen = 0;     // last day after the first, for a whole day
        qint64 seconden = -1; // none: no end
        QTimeZone zone;       // the start's, for the days EXDATE names
        QSet<QString> uitgesloten;
        QSet<QString> gezien;
        int genomen = 0;
    };

    static QString uidVan(icalcomponent* e) {
        const QString uid = tekst(icalcomponent_get_uid(e));
        // A feed without UIDs still gives each appointment a lasting name: its title.
        return uid.isEmpty() ? u"zonder-uid:"_s + tekst(icalcomponent_get_summary(e)) : uid;
    }

    void leesEvent(icalcomponent* e) {
        if (icalcomponent_get_status(e) == ICAL_STATUS_CANCELLED)
            return;
        icalproperty* startEigenschap = icalcomponent_get_first_property(e, ICAL_DTSTART_PROPERTY);
        const std::optional<Tijd> begin = tijdVan(startEigenschap, e);
        if (!begin)
            return;
        Reeks reeks;
        reeks.basis.uid = uidVan(e);
        reeks.basis.titel = tekst(icalcomponent_get_summary(e));
        reeks.basis.plaats = tekst(icalcomponent_get_location(e));
        reeks.zone = reservezone(startEigenschap);

        // The length: DTEND is exclusive; DURATION stands for it; without both a day lasts itself
        // and a moment has no end.
        std::optional<Tijd> einde;
        const bool heeftEinde = icalcomponent_get_first_property(e, ICAL_DTEND_PROPERTY) ||
                                icalcomponent_get_first_property(e, ICAL_DURATION_PROPERTY);
        if (heeftEinde) {
            icalproperty* eindeEigenschap = icalcomponent_get_first_property(e, ICAL_DTEND_PROPERTY);
            // A DURATION counts from the start, in the start's zone.
            einde = tijdVan(icalcomponent_get_dtend(e),
                            reservezone(eindeEigenschap ? eindeEigenschap : startEigenschap));
        }
        lengte(*begin, einde, reeks.dagen, reeks.seconden);

        if (const std::optional<Tijd> herhaling =
                tijdVan(icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY), e)) {
            neem(reeks, *begin, herhaling->sleutel(), reeks.dagen, reeks.seconden);
            return;
        }
        reeks.uitgesloten = m_losseHerhalingen.value(reeks.basis.uid);
        for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_EXDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(e, ICAL_EXDATE_PROPERTY))
            if (const std::optional<Tijd> weg = tijdVan(p, e))
                reeks.uitgesloten.insert(weg->sleutel());

        icalproperty* regel = icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY);
        // With an RRULE the start is the rule's first occurrence; without, it is one date of its own.
        if (!regel)
            neemKeer(reeks, *begin, reeks.dagen, reeks.seconden);
        for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_RDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(e, ICAL_RDATE_PROPERTY))
            neemRdate(reeks, p, e);

        const icaltimetype start = icalproperty_get_datetime_with_component(startEigenschap, e);
        for (; regel; regel = icalcomponent_get_next_property(e, ICAL_RRULE_PROPERTY))
            loop(reeks, icalproperty_get_rrule(regel), start);
    }

    static void lengte(const Tijd& begin, const std::optional<Tijd>& einde, qint64& dagen, qint64& seconden) {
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

    // An RDATE is a date, a moment or a period with a length of its own.
    void neemRdate(Reeks& reeks, icalproperty* p, icalcomponent* e) {
        const icaldatetimeperiodtype waarde = icalproperty_get_rdate(p);
        if (!icaltime_is_null_time(waarde.time)) {
            if (const std::optional<Tijd> keer = tijdVan(p, e))
                neemKeer(reeks, *keer, reeks.dagen, reeks.seconden);
            return;
        }
        icaltimetype begin = waarde.period.start;
        if (!icaltime_is_utc(begin))
            begin.zone = zoneVan(p, e);
        const std::optional<Tijd> keer = tijdVan(begin, reservezone(p));
        if (!keer || keer->isDag)
            return;
        std::optional<Tijd> einde;
        if (!icaltime_is_null_time(waarde.period.end)) {
            icaltimetype eind = waarde.period.end;
            if (!icaltime_is_utc(eind))
                eind.zone = begin.zone;
            einde = tijdVan(eind, reservezone(p));
        } else if (!icaldurationtype_is_null_duration(waarde.period.duration)) {
            einde = Tijd{false, {}, keer->moment.addSecs(icaldurationtype_as_int(waarde.period.duration))};
        }
        qint64 dagen = 0;
        qint64 seconden = -1;
        lengte(*keer, einde, dagen, seconden);
        neemKeer(reeks, *keer, dagen, seconden);
    }

    // The zone of a time's TZID, as libical finds it for DTSTART: a VTIMEZONE of the feed, else its own.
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
    // falls in the year says that some were left out, and the walk ends there.
    void loop(Reeks& reeks, const icalrecurrencetype& regel, const icaltimetype& start) {
        const QDateTime vanaf = start.is_date
                                    ? m_kalender.beginVanDag(m_venster.eersteDag.addDays(-reeks.dagen))
                                    : m_venster.begin.addSecs(-std::max<qint64>(0, reeks.seconden));
        if (m_budget.isOp()) {
            m_onvolledig = true;
            return;
        }
        Herhalingsloper loper(regel, start, vanaf, m_venster.einde, reeks.zone, m_budget);
        while (const std::optional<icaltimetype> volgende = loper.volgende()) {
            icaltimetype t = *volgende;
            t.zone = start.zone;
            const std::optional<Tijd> keer = tijdVan(t, reeks.zone);
            if (!keer)
                break;
            if (keer->isDag ? keer->dag >= m_venster.naLaatsteDag : keer->moment >= m_venster.einde)
                break;
            if (neemKeer(reeks, *keer, reeks.dagen, reeks.seconden) == Keer::weggelaten) {
                m_onvolledig = true;
                return;
            }
        }
        if (loper.afgebroken())
            m_onvolledig = true;
    }

    // One occurrence of the event, unless excluded, seen before or outside the year.
    Keer neemKeer(Reeks& reeks, const Tijd& keer, qint64 dagen, qint64 seconden) {
        const QString sleutel = keer.sleutel();
        // An excluded date takes out every occurrence on that day.
        const bool dagUitgesloten =
            !keer.isDag &&
            reeks.uitgesloten.contains(keer.moment.toTimeZone(reeks.zone).date().toString(u"yyyyMMdd"_s));
        if (reeks.uitgesloten.contains(sleutel) || dagUitgesloten || reeks.gezien.contains(sleutel))
            return Keer::buiten;
        reeks.gezien.insert(sleutel);
        const Keer uit = neem(reeks, keer, sleutel, dagen, seconden);
        if (uit == Keer::genomen)
            ++reeks.genomen;
        return uit;
    }

    // Adds the appointment when it falls in the school year and the event and the feed may still give one.
    Keer neem(const Reeks& reeks, const Tijd& begin, const QString& sleutel, qint64 dagen, qint64 seconden) {
        Agendafeed::Afspraak afspraak = reeks.basis;
        afspraak.beginsleutel = sleutel;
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
        m_afspraken.append(std::move(afspraak));
        return Keer::genomen;
    }

    Kalender m_kalender;
    Agendafeed::Grenzen m_grenzen;
    Venster m_venster;
    Leesbudget m_budget;
    QHash<QString, QSet<QString>> m_losseHerhalingen; // by UID: the starts of separate occurrences
    QList<icalcomponent*> m_enkele;
    QList<icalcomponent*> m_reeksen;
    QList<std::pair<qint64, icalcomponent*>> m_telreeksen; // with their largest COUNT
    QList<Agendafeed::Afspraak> m_afspraken;
    qint64 m_weggelaten = 0;
    bool m_onvolledig = false;
};

// A zone rule that repeats more often than yearly makes libical expand it over decades, second by
// second if so written: such a zone is dropped, and its times are read as if it were unknown.
void laatOnmogelijkeZonesWeg(icalcomponent* agenda) {
    QList<icalcomponent*> weg;
    for (icalcomponent* zone = icalcomponent_get_first_component(agenda, ICAL_VTIMEZONE_COMPONENT); zone;
         zone = icalcomponent_get_next_component(agenda, ICAL_VTIMEZONE_COMPONENT)) {
        bool onmogelijk = false;
        for (icalcomponent* deel = icalcomponent_get_first_component(zone, ICAL_ANY_COMPONENT); deel;
             deel = icalcomponent_get_next_component(zone, ICAL_ANY_COMPONENT))
            for (icalproperty* p = icalcomponent_get_first_property(deel, ICAL_RRULE_PROPERTY); p;
                 p = icalcomponent_get_next_property(deel, ICAL_RRULE_PROPERTY))
                onmogelijk = onmogelijk || icalproperty_get_rrule(p).freq != ICAL_YEARLY_RECURRENCE;
        if (onmogelijk)
            weg.append(zone);
    }
    for (icalcomponent* zone : weg) {
        icalcomponent_remove_component(agenda, zone);
        icalcomponent_free(zone);
    }
}

// A calendar from its first line to its last: a web page or a cut-off download is none, and a cut-off
// one read as far as it goes would make the rest of the appointments look gone.
bool isHeleAgenda(const QByteArray& tekst) {
    QByteArray begin = tekst.left(64);
    if (begin.startsWith("\xEF\xBB\xBF"))
        begin = begin.mid(3);
    return begin.trimmed().toUpper().startsWith("BEGIN:VCALENDAR") &&
           tekst.right(64).trimmed().toUpper().endsWith("END:VCALENDAR");
}

} // namespace

Agendafeed::Uitkomst Agendafeed::lees(const QByteArray& tekst, Schooljaar jaar) {
    return lees(tekst, jaar, Grenzen{});
}

Agendafeed::Uitkomst Agendafeed::lees(const QByteArray& tekst, Schooljaar jaar, const Grenzen& grenzen) {
    Uitkomst uitkomst;
    if (!isHeleAgenda(tekst) || tekst.contains('\0')) {
        uitkomst.fout = geenAgenda;
        return uitkomst;
    }
    // A damaged line is noted in the tree, never a reason to stop the program.
    icalerror_set_errors_are_fatal(0);
    QByteArray inhoud = tekst;
    if (inhoud.startsWith("\xEF\xBB\xBF"))
        inhoud = inhoud.mid(3);
    const Component wortel(icalparser_parse_string(inhoud.constData()));
    if (!wortel) {
        uitkomst.fout = geenAgenda;
        return uitkomst;
    }
    QList<icalcomponent*> agendas;
    if (icalcomponent_isa(wortel.get()) == ICAL_VCALENDAR_COMPONENT)
        agendas.append(wortel.get());
    else if (icalcomponent_isa(wortel.get()) == ICAL_XROOT_COMPONENT)
        for (icalcomponent* c = icalcomponent_get_first_component(wortel.get(), ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(wortel.get(), ICAL_VCALENDAR_COMPONENT))
            agendas.append(c);
    if (agendas.isEmpty()) {
        uitkomst.fout = geenAgenda;
        return uitkomst;
    }
    Lezer lezer(jaar, grenzen);
    for (icalcomponent* agenda : agendas) {
        laatOnmogelijkeZonesWeg(agenda);
        lezer.neemOp(agenda);
    }
    lezer.lees();
    return lezer.uitkomst();
}

std::optional<QString> Agendafeed::weggelatentekst(const Uitkomst& uitkomst) {
    if (uitkomst.weggelaten == 0 && !uitkomst.onvolledig)
        return std::nullopt;
    const QLocale taal = belgischeKalender().locale();
    const qsizetype aantal = uitkomst.afspraken.size();
    const QString erin =
        aantal == 1 ? u"1 afspraak staat erin"_s : u"%1 afspraken staan erin"_s.arg(taal.toString(aantal));
    if (uitkomst.weggelaten == 0)
        return u"Niet alles overgenomen: %1, maar niet alle herhalingen konden gelezen worden: er kunnen "
               u"afspraken ontbreken."_s.arg(erin);
    return u"Niet alles overgenomen: %1, %2%3 niet. Zoveel neemt Palvaro van één agenda niet over."_s.arg(
        erin, uitkomst.onvolledig ? u"minstens "_s : QString(), taal.toString(uitkomst.weggelaten));
}
