// The lesson before a date, the previous and next lesson days of an enrolment or a weekly hour, and
// whether a pupil's family follows the lessons online instead of by lesson mail.
#include "Kern/Administratie/Administratie.h"

#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Lessen/Lesdagen.h"

using namespace Qt::StringLiterals;

namespace {

// Days are moved in the calendar's own zone, so the day stepped to is that calendar's day.
QDateTime verschoven(const QDateTime& datum, qint64 dagen, const Kalender& kalender) {
    return datum.toTimeZone(kalender.tijdzone()).addDays(dagen);
}

QString alsAdres(const QString& adres) {
    return adres.trimmed().toLower();
}

} // namespace

std::optional<Les> Administratie::vorigeLesVanInschrijving(const QString& inschrijvingId,
                                                           const QDateTime& datum,
                                                           const Kalender& kalender) const {
    const QDateTime dag = kalender.beginVanDag(datum);
    for (const Les& les : Lesdagen::lessenVanInschrijving(*this, inschrijvingId))
        if (kalender.beginVanDag(les.datum) < dag && les.teltAlsVorigeLes())
            return les;
    return std::nullopt;
}

std::optional<Les> Administratie::vorigeLesMetOpdrachten(const QString& inschrijvingId,
                                                         const QDateTime& datum,
                                                         const Kalender& kalender) const {
    const QDateTime dag = kalender.beginVanDag(datum);
    for (const Les& les : Lesdagen::lessenVanInschrijving(*this, inschrijvingId))
        if (kalender.beginVanDag(les.datum) < dag && !les.opdrachten.isEmpty())
            return les;
    return std::nullopt;
}

namespace {

std::optional<QDateTime> lesdatumVanInschrijving(const Administratie& a, const Inschrijving& inschrijving,
                                                 const QDateTime& datum, const Kalender& kalender,
                                                 int richting) {
    const QList<Lesuur> uren = a.lesurenVanInschrijving(inschrijving);
    const auto inJaar = [&](const QDateTime& dag) {
        return Schooljaar{Schooljaar::startJaarVoor(dag, kalender)} == a.schooljaar();
    };
    if (uren.isEmpty()) {
        // Without hours: a week on, within the school year.
        if (!inJaar(verschoven(datum, richting, kalender)))
            return std::nullopt;
        const QDateTime week = verschoven(datum, 7 * richting, kalender);
        return inJaar(week) ? std::optional(week) : std::nullopt;
    }
    for (int n = 1; n <= 35; ++n) {
        const QDateTime kandidaat = verschoven(datum, n * richting, kalender);
        const Weekdag weekdag = Weekdagen::vanDatum(kandidaat, kalender);
        // The first hour on that weekday decides, as the enrolment's hours were that day.
        const QList<Lesuur> dagUren =
            inschrijving.lesuurwissels.isEmpty() ? uren : a.lesurenVanInschrijving(inschrijving, kandidaat);
        const auto uur = std::find_if(dagUren.cbegin(), dagUren.cend(),
                                      [&](const Lesuur& lesuur) { return lesuur.weekdag == weekdag; });
        if (uur == dagUren.cend())
            continue;
        if (!inJaar(kandidaat))
            return std::nullopt;
        if (Lesdagen::lesvrijeReden(a, uur->academieId, kandidaat, kalender))
            continue;
        return kandidaat;
    }
    return std::nullopt;
}

std::optional<QDateTime> lesdatumVanLesuur(const Administratie& a, const Lesuur& lesuur,
                                           const QDateTime& datum, const Kalender& kalender, int richting) {
    if (lesuur.eenmaligOp)
        return std::nullopt;
    for (int n = 1; n <= 35; ++n) {
        const QDateTime kandidaat = verschoven(datum, n * richting, kalender);
        if (Weekdagen::vanDatum(kandidaat, kalender) != lesuur.weekdag)
            continue;
        if (Schooljaar{Schooljaar::startJaarVoor(kandidaat, kalender)} != a.schooljaar())
            return std::nullopt;
        if (Lesdagen::lesvrijeReden(a, lesuur.academieId, kandidaat, kalender))
            continue;
        return kandidaat;
    }
    return std::nullopt;
}

} // namespace

std::optional<QDateTime> Administratie::vorigeLesdatumVanInschrijving(const Inschrijving& inschrijving,
                                                                      const QDateTime& datum,
                                                                      const Kalender& kalender) const {
    return lesdatumVanInschrijving(*this, inschrijving, datum, kalender, -1);
}

std::optional<QDateTime> Administratie::volgendeLesdatumVanInschrijving(const Inschrijving& inschrijving,
                                                                        const QDateTime& datum,
                                                                        const Kalender& kalender) const {
    return lesdatumVanInschrijving(*this, inschrijving, datum, kalender, 1);
}

std::optional<QDateTime> Administratie::vorigeLesdatumVanLesuur(const Lesuur& lesuur, const QDateTime& datum,
                                                                const Kalender& kalender) const {
    return lesdatumVanLesuur(*this, lesuur, datum, kalender, -1);
}

std::optional<QDateTime> Administratie::volgendeLesdatumVanLesuur(const Lesuur& lesuur,
                                                                  const QDateTime& datum,
                                                                  const Kalender& kalender) const {
    return lesdatumVanLesuur(*this, lesuur, datum, kalender, 1);
}

bool Administratie::wilGeenLesmail(const QString& adres, const std::optional<QString>& leerlingId) const {
    const QString gezocht = alsAdres(adres);
    const auto keuze = [&](bool voorLeerling) -> const Ouderkeuze* {
        for (const Ouderkeuze& k : ouderkeuzes())
            if (alsAdres(k.mailadres()) == gezocht &&
                (voorLeerling ? k.leerlingId && k.leerlingId == leerlingId : !k.leerlingId))
                return &k;
        return nullptr;
    };
    if (leerlingId)
        if (const Ouderkeuze* k = keuze(true))
            return k->geenLesmail;
    const Ouderkeuze* k = keuze(false);
    return k && k->geenLesmail;
}

QList<Contactgegeven> Administratie::lesmailontvangers(const std::optional<Leerling>& leerling) const {
    if (!leerling)
        return {};
    QList<Contactgegeven> uit = leerling->mailontvangers();
    uit.removeIf([&](const Contactgegeven& c) { return wilGeenLesmail(c.waarde, leerling->id); });
    return uit;
}

bool Administratie::volgtOnlineZonderLesmail(const std::optional<Leerling>& leerling) const {
    if (!leerling)
        return false;
    const QList<Contactgegeven> ontvangers = leerling->mailontvangers();
    return !ontvangers.isEmpty() && std::all_of(ontvangers.cbegin(), ontvangers.cend(), [&](const auto& c) {
        return wilGeenLesmail(c.waarde, leerling->id);
    });
}
