/*
 * Turns the text of a followed calendar into the appointments of one school year, and the counts
 * kept along the way into a sentence for the reader. The text first has to pass as a whole
 * calendar, then libical parses it into a tree, and Feedlezer draws the appointments from that
 * tree with the zones Feedzones gives. Any step that finds no calendar ends early with the same
 * error text in the result; nothing is thrown for it here.
 */
#include "Diensten/Agendafeed.h"

#include "Diensten/Agendatekst.h"
#include "Diensten/Feedlezer.h"
#include "Diensten/Feedzones.h"
#include "Kern/Basis/Kalender.h"

#include <QLocale>

#include <libical/ical.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Frees the whole tree when the pointer goes; components found inside it are borrowed and die with
// it.
struct Componentvrijgave {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, Componentvrijgave>;

} // namespace

Agendafeed::Uitkomst Agendafeed::lees(const QByteArray& tekst, Schooljaar jaar) {
    return lees(tekst, jaar, Grenzen{});
}

Agendafeed::Uitkomst Agendafeed::lees(const QByteArray& tekst, Schooljaar jaar, const Grenzen& grenzen) {
    Uitkomst uitkomst;
    const std::optional<qsizetype> lengte = Agendatekst::lengte(tekst);
    // The parser takes a C string and would stop at the first NUL, silently dropping the rest, so
    // such a text is refused.
    if (!lengte || tekst.contains('\0')) {
        uitkomst.fout = geenAgenda;
        return uitkomst;
    }
    // A damaged line is noted in the tree, never a reason to stop the program.
    icalerror_set_errors_are_fatal(0);
    // The length counts from the start of the text, byte order mark included. With a mark, 200
    // bytes of calendar and a comment after it, the length is 203 and the slice takes 200 bytes
    // from position 3.
    const qsizetype bom = tekst.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const QByteArray inhoud = tekst.sliced(bom, *lengte - bom);
    const Component wortel(icalparser_parse_string(inhoud.constData()));
    if (!wortel) {
        uitkomst.fout = geenAgenda;
        return uitkomst;
    }
    QList<icalcomponent*> agendas;
    // One calendar is itself the root; for several in a row libical puts a root of its own above
    // them.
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
    return Feedlezer::lees(agendas, jaar, grenzen, Feedzones::keur(wortel.get()));
}

bool Agendafeed::Uitkomst::isHeel() const {
    // Unknown zones do not count here: those appointments are present, only with their hours read
    // in Brussels.
    return weggelaten == 0 && !onvolledig && onleesbareRegels == 0 && onleesbareBegins == 0;
}

std::optional<QString> Agendafeed::weggelatentekst(const Uitkomst& uitkomst) {
    const QLocale taal = belgischeKalender().locale();
    // What is known of a part of the feed, each said of the events it concerns.
    const auto van = [&taal](qint64 n, const QString& een, const QString& meer) {
        // The singular text has no place for a number, so only the plural goes through arg.
        return n == 1 ? een : meer.arg(taal.toString(n));
    };
    QStringList over;
    if (uitkomst.onleesbareRegels > 0)
        over << van(
            uitkomst.onleesbareRegels,
            u"van 1 afspraak kon de herhaling niet gelezen worden: alleen haar eerste datum is overgenomen."_s,
            u"van %1 afspraken kon de herhaling niet gelezen worden: alleen hun eerste datum is overgenomen."_s);
    if (uitkomst.onleesbareBegins > 0)
        over << van(uitkomst.onleesbareBegins,
                    u"van 1 afspraak kon het begin niet gelezen worden: ze is niet overgenomen."_s,
                    u"van %1 afspraken kon het begin niet gelezen worden: ze zijn niet overgenomen."_s);
    if (uitkomst.onbekendeZones > 0)
        over << van(uitkomst.onbekendeZones,
                    u"van 1 afspraak is de tijdzone onbekend: haar uren zijn als Brusselse tijd gelezen."_s,
                    u"van %1 afspraken is de tijdzone onbekend: hun uren zijn als Brusselse tijd gelezen."_s);
    // Bounds that were hit set the main sentence. Otherwise the first remark in the list does, and
    // takeFirst removes it so that the loop at the end does not say it twice. With 12 appointments
    // and one unknown zone the text opens with "Alles overgenomen: 12 afspraken staan erin, maar
    // van 1 afspraak".
    const bool begrensd = uitkomst.weggelaten > 0 || uitkomst.onvolledig;
    if (!begrensd && over.isEmpty())
        return std::nullopt;
    const qsizetype aantal = uitkomst.afspraken.size();
    const QString erin =
        aantal == 1 ? u"1 afspraak staat erin"_s : u"%1 afspraken staan erin"_s.arg(taal.toString(aantal));
    QString uit;
    if (!begrensd)
        uit = u"%1 overgenomen: %2, maar %3"_s.arg(uitkomst.isHeel() ? u"Alles"_s : u"Niet alles"_s, erin,
                                                   over.takeFirst());
    else if (uitkomst.weggelaten == 0)
        uit = u"Niet alles overgenomen: %1, maar niet alle herhalingen konden gelezen worden: er kunnen "
              u"afspraken ontbreken."_s.arg(erin);
    else
        uit = u"Niet alles overgenomen: %1, %2%3 niet. Zoveel neemt Palvaro van één agenda niet over."_s.arg(
            erin, uitkomst.onvolledig ? u"minstens "_s : QString(), taal.toString(uitkomst.weggelaten));
    for (const QString& zin : std::as_const(over))
        uit += u' ' + zin.front().toUpper() + zin.mid(1);
    return uit;
}
