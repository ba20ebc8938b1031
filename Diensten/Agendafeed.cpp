#include "Diensten/Agendafeed.h"

#include "Kern/Basis/Kalender.h"

#include <QHash>
#include <QSet>
#include <QTimeZone>

#include <libical/ical.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Steps of one recurrence rule at most: a rule that starts long ago or repeats every minute stops here.
constexpr int maximumStappen = 100000;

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

class Lezer {
public:
    explicit Lezer(Schooljaar jaar) : m_kalender(belgischeKalender()) {
        m_venster.eersteDag = QDate(int(jaar.startJaar), 9, 1);
        m_venster.naLaatsteDag = QDate(int(jaar.startJaar) + 1, 9, 1);
        m_venster.begin = m_kalender.beginVanDag(m_venster.eersteDag);
        m_venster.einde = m_kalender.beginVanDag(m_venster.naLaatsteDag);
    }

    void leesAgenda(icalcomponent* agenda) {
        // Occurrences the feed moved or changed one by one are separate events with the same UID.
        for (icalcomponent* e = icalcomponent_get_first_component(agenda, ICAL_VEVENT_COMPONENT); e;
             e = icalcomponent_get_next_component(agenda, ICAL_VEVENT_COMPONENT))
            if (const std::optional<Tijd> id =
                    tijdVan(icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY), e))
                m_losseHerhalingen[uidVan(e)].insert(id->sleutel());
        for (icalcomponent* e = icalcomponent_get_first_component(agenda, ICAL_VEVENT_COMPONENT); e;
             e = icalcomponent_get_next_component(agenda, ICAL_VEVENT_COMPONENT))
            leesEvent(e);
    }

    QList<Agendafeed::Afspraak> afspraken() {
        std::sort(m_afspraken.begin(), m_afspraken.end(), [](const auto& a, const auto& b) {
            return a.begin != b.begin ? a.begin < b.begin : a.uid < b.uid;
        });
        return m_afspraken;
    }

private:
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
        Agendafeed::Afspraak basis;
        basis.uid = uidVan(e);
        basis.titel = tekst(icalcomponent_get_summary(e));
        basis.plaats = tekst(icalcomponent_get_location(e));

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
        qint64 dagen = 0;     // last day after the first, for a whole day
        qint64 seconden = -1; // none: no end
        if (begin->isDag) {
            if (einde)
                dagen = std::max<qint64>(
                    0, begin->dag.daysTo(einde->isDag ? einde->dag : einde->moment.date()) - 1);
        } else if (einde && !einde->isDag && einde->moment > begin->moment) {
            seconden = begin->moment.secsTo(einde->moment);
        }

        if (const std::optional<Tijd> herhaling =
                tijdVan(icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY), e)) {
            voegToe(basis, *begin, herhaling->sleutel(), dagen, seconden);
            return;
        }
        icalproperty* regel = icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY);
        if (!regel) {
            voegToe(basis, *begin, begin->sleutel(), dagen, seconden);
            return;
        }
        QSet<QString> uitgesloten = m_losseHerhalingen.value(basis.uid);
        for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_EXDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(e, ICAL_EXDATE_PROPERTY))
            if (const std::optional<Tijd> weg = tijdVan(p, e))
                uitgesloten.insert(weg->sleutel());
        const icaltimetype start = icalproperty_get_datetime_with_component(startEigenschap, e);
        const QTimeZone reserve = reservezone(startEigenschap);
        QSet<QString> gezien;
        for (; regel; regel = icalcomponent_get_next_property(e, ICAL_RRULE_PROPERTY)) {
            icalrecur_iterator* stapper = icalrecur_iterator_new(icalproperty_get_rrule(regel), start);
            if (!stapper)
                continue;
            int stappen = 0;
            int genomen = 0;
            for (icaltimetype t = icalrecur_iterator_next(stapper);
                 !icaltime_is_null_time(t) && stappen < maximumStappen &&
                 genomen < Agendafeed::maximumHerhalingen;
                 t = icalrecur_iterator_next(stapper), ++stappen) {
                t.zone = start.zone;
                const std::optional<Tijd> keer = tijdVan(t, reserve);
                if (!keer)
                    break;
                if (keer->isDag ? keer->dag >= m_venster.naLaatsteDag : keer->moment >= m_venster.einde)
                    break;
                const QString sleutel = keer->sleutel();
                // An excluded date takes out every occurrence on that day.
                const bool dagUitgesloten = !keer->isDag && uitgesloten.contains(dagsleutel(*keer, reserve));
                if (uitgesloten.contains(sleutel) || dagUitgesloten || gezien.contains(sleutel))
                    continue;
                gezien.insert(sleutel);
                if (voegToe(basis, *keer, sleutel, dagen, seconden))
                    ++genomen;
            }
            icalrecur_iterator_free(stapper);
        }
    }

    static QString dagsleutel(const Tijd& moment, const QTimeZone& zone) {
        return moment.moment.toTimeZone(zone).date().toString(u"yyyyMMdd"_s);
    }

    // Adds the appointment when it falls in the school year.
    bool voegToe(Agendafeed::Afspraak afspraak, const Tijd& begin, const QString& sleutel, qint64 dagen,
                 qint64 seconden) {
        afspraak.beginsleutel = sleutel;
        if (begin.isDag) {
            const QDate laatste = begin.dag.addDays(dagen);
            if (laatste < m_venster.eersteDag || begin.dag >= m_venster.naLaatsteDag)
                return false;
            afspraak.heleDag = true;
            afspraak.begin = m_kalender.beginVanDag(begin.dag);
            if (dagen > 0)
                afspraak.einde = m_kalender.beginVanDag(laatste);
        } else {
            const QDateTime einde = seconden >= 0 ? begin.moment.addSecs(seconden) : begin.moment;
            if (einde < m_venster.begin || begin.moment >= m_venster.einde)
                return false;
            afspraak.begin = begin.moment;
            if (seconden >= 0)
                afspraak.einde = einde;
        }
        m_afspraken.append(std::move(afspraak));
        return true;
    }

    Kalender m_kalender;
    Venster m_venster;
    QHash<QString, QSet<QString>> m_losseHerhalingen; // by UID: the starts of separate occurrences
    QList<Agendafeed::Afspraak> m_afspraken;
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
    Lezer lezer(jaar);
    for (icalcomponent* agenda : agendas) {
        laatOnmogelijkeZonesWeg(agenda);
        lezer.leesAgenda(agenda);
    }
    uitkomst.afspraken = lezer.afspraken();
    return uitkomst;
}
