/*
 * Applies one import row to a copy of a stored pupil and, when asked, to its enrolment, and
 * records each changed field as old and new text. Cells are fetched by column name through the
 * row's column mapping. An empty cell changes nothing; an unreadable birth date or unknown option
 * leaves its field alone and adds a warning. Birth dates are compared and written as Brussels
 * days, whatever midnight they were stored with. The enrolment fields are handled in a fixed
 * order, because later ones are checked against earlier ones.
 */
#include "Kern/Leerlingen/Leerlingbijwerking.h"

#include "Kern/Academies/Academie.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Leerlingen/Leerlingimport.h"
#include "Kern/Leerlingen/Leerlingwaarden.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace Leerlingimport {

namespace {

// The anchors make the pattern cover the whole cell, without even a trailing line break. The
// numbers are capture groups, not date values; leaving out `uur` gives 0, a notation without a
// time.
Datumnotatie notatie(const QString& patroon, const QString& vorm, int jaar, int maand, int dag, int uur = 0) {
    return {patroon, QRegularExpression(u"\\A"_s + vorm + u"\\z"_s), jaar, maand, dag, uur};
}

// The first option, in order, named by its code or else its name.
const Academie::Optie* zoekOptie(const QString& tekst, const Academie& academie) {
    // Cell, code and name all go through `zoekvorm` before they are compared. An earlier option
    // that matches by name wins over a later one that matches by code. The pointer returned points
    // into `academie.opties`, so it is valid only while that list lives unchanged.
    const QString gezocht = zoekvorm(tekst);
    for (const Academie::Optie& o : academie.opties) {
        if (zoekvorm(o.code) == gezocht || zoekvorm(o.naam) == gezocht)
            return &o;
    }
    return nullptr;
}

} // namespace

std::optional<QDateTime> Datumnotatie::lees(const QString& cel) const {
    const QRegularExpressionMatch m = vorm.match(cel);
    if (!m.hasMatch())
        return std::nullopt;
    // The pattern checks only the shape. "31/02/2012" fits it but is no day, so it is refused here
    // and the caller tries the next notation.
    const QDate datum(m.captured(jaar).toInt(), m.captured(maand).toInt(), m.captured(dag).toInt());
    if (!datum.isValid())
        return std::nullopt;
    QTime tijd(0, 0);
    if (uur > 0) {
        // Minutes and seconds must be the two groups right after the hour: with `uur` 4 they are
        // groups 5 and 6. An hour such as 25 makes the whole cell unreadable.
        tijd = QTime(m.captured(uur).toInt(), m.captured(uur + 1).toInt(), m.captured(uur + 2).toInt());
        if (!tijd.isValid())
            return std::nullopt;
    }
    return QDateTime(datum, tijd, QTimeZone::utc());
}

const QList<Datumnotatie>& datumnotaties() {
    // The order decides when a cell fits two notations: "12-03-05" fits both dd-MM-yyyy and
    // yyyy-MM-dd, and the first of these reads it as 12 March of the year 5. "5/3/2012" fails the
    // first notation and is read by the second.
    static const QList<Datumnotatie> lijst{
        notatie(u"dd/MM/yyyy"_s, u"([0-9]{2})/([0-9]{2})/([0-9]{1,4})"_s, 3, 2, 1),
        notatie(u"d/M/yyyy"_s, u"([0-9]{1,2})/([0-9]{1,2})/([0-9]{1,4})"_s, 3, 2, 1),
        notatie(u"dd-MM-yyyy"_s, u"([0-9]{2})-([0-9]{2})-([0-9]{1,4})"_s, 3, 2, 1),
        notatie(u"d-M-yyyy"_s, u"([0-9]{1,2})-([0-9]{1,2})-([0-9]{1,4})"_s, 3, 2, 1),
        notatie(u"dd.MM.yyyy"_s, u"([0-9]{2})\\.([0-9]{2})\\.([0-9]{1,4})"_s, 3, 2, 1),
        notatie(u"yyyy-MM-dd"_s, u"([0-9]{1,4})-([0-9]{2})-([0-9]{2})"_s, 1, 2, 3),
        notatie(u"yyyy-MM-dd HH:mm:ss"_s,
                u"([0-9]{1,4})-([0-9]{2})-([0-9]{2}) ([0-9]{2}):([0-9]{2}):([0-9]{2})"_s, 1, 2, 3, 4),
        notatie(u"yyyy/MM/dd"_s, u"([0-9]{1,4})/([0-9]{2})/([0-9]{2})"_s, 1, 2, 3),
    };
    return lijst;
}

// The Brussels calendar gives the same day for both ways a date is stored. Brussels midnight of 5
// March is 23:00 GMT on 4 March, so writing it in GMT would give the day before; GMT midnight of 5
// March is 01:00 in Brussels, still 5 March.
QString datumtekst(const QDateTime& moment) {
    static const Kalender kalender = belgischeKalender();
    return kalender.dag(moment).toString(u"dd/MM/yyyy"_s);
}

std::optional<QDateTime> leesGeboortedatum(const QString& cel, QStringList& waarschuwingen) {
    if (cel.isEmpty())
        return std::nullopt;
    for (const Datumnotatie& n : datumnotaties()) {
        if (std::optional<QDateTime> datum = n.lees(cel))
            return datum;
    }
    waarschuwingen.append(u"\u2018"_s + cel + u"\u2019 is geen geldige geboortedatum"_s);
    return std::nullopt;
}

bool geboortedatumPast(const std::optional<QDateTime>& a, const std::optional<QDateTime>& b) {
    if (!a || !b)
        return true;
    static const Kalender kalender = belgischeKalender();
    return kalender.dag(*a) == kalender.dag(*b);
}

Bijwerking werkLeerlingBij(const Leerling& leerling, qsizetype regelnummer,
                           const std::optional<Academie>& academie, const Schooljaar& schooljaar,
                           bool schrijfIn, const std::optional<Inschrijving>& inschrijving,
                           const QList<qsizetype>& toewijzing, const QStringList& rij) {
    Bijwerking uit;
    uit.regelnummer = regelnummer;
    uit.leerling = leerling;
    // References into the result: every change below lands in the copy that is returned, and the
    // pupil passed in stays untouched.
    Leerling& l = uit.leerling;
    QList<Bijwerking::Verandering>& veranderingen = uit.veranderingen;
    QStringList& waarschuwingen = uit.waarschuwingen;
    const auto c = [&](const QString& sleutel) { return cel(sleutel, toewijzing, rij); };
    const auto verander = [&](const QString& veld, const QString& van, const QString& naar) {
        veranderingen.append({veld, van, naar});
    };
    // Canonically equivalent texts are one text.
    const auto gelijk = [](const QString& a, const QString& b) {
        return a == b ||
               a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
    };
    // The change is recorded before the assignment, while `waarde` still holds the old text.
    const auto tekstveld = [&](const QString& veld, QString& waarde) {
        const QString nieuw = c(veld);
        if (!nieuw.isEmpty() && !gelijk(nieuw, waarde)) {
            verander(veld, waarde, nieuw);
            waarde = nieuw;
        }
    };
    // Takes the new text as an argument instead of reading the cell, because an address is put
    // together from four cells. An absent value counts as "", both in the comparison and in the
    // recorded change.
    const auto keuzeveld = [&](const QString& veld, const QString& nieuw, std::optional<QString>& waarde) {
        if (!nieuw.isEmpty() && !gelijk(nieuw, waarde.value_or(QString()))) {
            verander(veld, waarde.value_or(QString()), nieuw);
            waarde = nieuw;
        }
    };

    tekstveld(u"Voornaam"_s, l.voornaam);
    tekstveld(u"Familienaam"_s, l.familienaam);
    keuzeveld(u"Notitie"_s, c(u"Notitie"_s), l.notitie);
    keuzeveld(u"Vereniging"_s, c(u"Vereniging"_s), l.vereniging);
    // The four cells make one stored line, which is compared and replaced as a whole. When
    // `adresregel` returns nothing, the address stays as it is.
    keuzeveld(
        u"Adres"_s,
        adresregel(c(u"Straat"_s), c(u"Nummer"_s), c(u"Postcode"_s), c(u"Gemeente"_s)).value_or(QString()),
        l.adres);

    if (const std::optional<QDateTime> datum = leesGeboortedatum(c(u"Geboortedatum"_s), waarschuwingen)) {
        // A day picked in the app is Brussels midnight, one read from a file GMT midnight: the day counts.
        if (!l.geboortedatum || datumtekst(*l.geboortedatum) != datumtekst(*datum)) {
            verander(u"Geboortedatum"_s, l.geboortedatum ? datumtekst(*l.geboortedatum) : QString(),
                     datumtekst(*datum));
            l.geboortedatum = datum;
        }
    }

    // A copy from before the loop, so each contact of the row is compared with those the pupil
    // already had and not with ones just added.
    const QList<Contactgegeven> bekend = l.contact;
    for (const Contactgegeven& nieuw : contactgegevens(c(u"E-mailadressen"_s), c(u"Telefoonnummers"_s))) {
        const QString vorm = zoekvorm(nieuw.waarde);
        // Kind and value must both match: a text known as a telephone number does not stop the
        // same text from being added as an e-mail address.
        const bool gekend = std::any_of(bekend.begin(), bekend.end(), [&](const Contactgegeven& b) {
            return b.soort == nieuw.soort && zoekvorm(b.waarde) == vorm;
        });
        if (gekend)
            continue;
        l.contact.append(nieuw);
        verander(nieuw.soort == Contactgegeven::Soort::email ? u"E-mailadres"_s : u"Telefoon"_s, QString(),
                 nieuw.waarde);
    }

    std::optional<Inschrijving> ins = inschrijving;
    if (schrijfIn) {
        if (!ins) {
            Inschrijving n;
            n.id = nieuweUuid();
            n.leerlingId = l.id;
            n.schooljaar = schooljaar;
            ins = n;
        }
        // The subject is compared with that of the enrolment, and a new one is also copied to the
        // pupil's own `instrument`.
        if (const std::optional<QString> vak = leesVak(c(u"Vak"_s), academie, waarschuwingen);
            vak && !gelijk(*vak, ins->instrument)) {
            verander(u"Vak"_s, ins->instrument, *vak);
            ins->instrument = *vak;
            l.instrument = *vak;
        }
        // Must come before the year of study, which is read against the group the enrolment has by
        // then, whether from this row or from before.
        if (const std::optional<QString> doelgroep =
                leesDoelgroep(c(u"Doelgroep"_s), academie, waarschuwingen);
            doelgroep && ins->doelgroep != doelgroep) {
            verander(u"Doelgroep"_s, ins->doelgroep.value_or(QString()), *doelgroep);
            ins->doelgroep = doelgroep;
        }
        if (const std::optional<Leerjaar> leerjaar =
                leesLeerjaar(c(u"Leerjaar"_s), academie, ins->doelgroep, waarschuwingen);
            leerjaar && ins->leerjaar != leerjaar) {
            verander(u"Leerjaar"_s, ins->leerjaar ? ins->leerjaar->tekst() : QString(), leerjaar->tekst());
            ins->leerjaar = leerjaar;
        }
        const QString optiecel = c(u"Optie"_s);
        // Without an academy there is no list of options, so the cell is passed over without a
        // warning.
        if (!optiecel.isEmpty() && academie) {
            const Academie::Optie* optie = zoekOptie(optiecel, *academie);
            if (!optie) {
                // Availability depends on group and year together, so it is tested only when the
                // enrolment has both; if either is absent, a known option is accepted. The code is
                // what gets stored, also when the cell held the name.
                waarschuwingen.append(u"\u2018"_s + optiecel + u"\u2019 is geen optie van deze academie"_s);
            } else if (ins->doelgroep && ins->leerjaar &&
                       !academie->beschikbareOpties(*ins->doelgroep, *ins->leerjaar).contains(*optie)) {
                waarschuwingen.append(optie->naam + u" kan nog niet in "_s + ins->leerjaar->tekst());
            } else if (ins->optie != optie->code) {
                verander(u"Optie"_s, ins->optie.value_or(QString()), optie->code);
                ins->optie = optie->code;
            }
        }
    }
    // A row without recorded changes returns no enrolment, not even one made above. A row that
    // changes only the first name does carry the enrolment, and without `schrijfIn` that is the
    // one passed in, unaltered.
    if (!veranderingen.isEmpty())
        uit.inschrijving = ins;
    return uit;
}

} // namespace Leerlingimport
