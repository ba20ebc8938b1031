/*
 * Supplies the texts of the group sheet and takes in its edits. What it shows comes partly from
 * the store and partly from the working copy of the lesson, les(); an edit is first tried on a
 * copy and goes to staat().wijzig only when it makes a difference. It holds its own copy of the
 * group's hour, renewed when the store reports changed hours, and tells the widgets through
 * gewijzigd to read everything again.
 */
#include "Tarsendo/Lessen/Groepslesbladmodel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"

#include <QSet>

using namespace Qt::StringLiterals;

Groepslesbladmodel::Groepslesbladmodel(Lesbladstaat& staat, Lesuur lesuur, Kalender kalender, QObject* ouder)
    : Lesbladbasismodel(staat, u"groepsles"_s, std::move(kalender), ouder), m_lesuur(std::move(lesuur)) {
    Administratie& administratie = staat.administratie();
    // The hour is shown as the store holds it now: its room, time and subject may change meanwhile.
    connect(&administratie, &Administratie::lesurenGewijzigd, this, [this] {
        // The connection lasts as long as this model, so the signal may come when there is no
        // state any more; the store must not be asked through it then.
        if (!heeftStaat())
            return;
        // If the hour is no longer in the store, the last known copy stays, so the title and the
        // date line still have something to show.
        if (std::optional<Lesuur> nu = this->administratie().lesuurMetId(m_lesuur.id))
            m_lesuur = std::move(*nu);
        emit gewijzigd();
    });
    // Members come and go with enrolments.
    connect(&administratie, &Administratie::inschrijvingenGewijzigd, this, &Groepslesbladmodel::gewijzigd);
}

Groepslesbladmodel::Groepslesbladmodel(Lesbladstaat& staat, Lesuur lesuur, QObject* ouder)
    : Groepslesbladmodel(staat, std::move(lesuur), Kalender::vanHetSysteem(), ouder) {}

// Header.

QString Groepslesbladmodel::titel() const {
    return administratie().groepsuurnaam(m_lesuur);
}

QString Groepslesbladmodel::datumregel() const {
    // Dutch writes the names of days in lower case, hence the raised first letter. The room
    // follows only if the hour has one, so the line has two or three parts.
    QStringList delen{Weergave::metHoofdletter(datumtekst(datum(), u"dddd d MMMM")), m_lesuur.tijdvak()};
    if (m_lesuur.lokaal)
        delen.append(*m_lesuur.lokaal);
    return delen.join(u" \u00B7 "_s);
}

QString Groepslesbladmodel::ledenregel() const {
    const qsizetype aantal = leden().size();
    // One member gives "1 leerling", none gives "0 leerlingen", and five of whom two are absent
    // give "5 leerlingen, 2 afwezig" after the opening word.
    QString regel =
        u"Groepsles \u00B7 "_s + (aantal == 1 ? u"1 leerling"_s : QString::number(aantal) + u" leerlingen"_s);
    if (const qsizetype afwezig = aantalAfwezig(); afwezig > 0)
        regel += u", "_s + QString::number(afwezig) + u" afwezig"_s;
    return regel;
}

// Members.

QList<Groepslesbladmodel::Lid> Groepslesbladmodel::leden() const {
    // Read from the store at every call, so nothing here can go stale. A member whose pupil is not
    // found stays in the list with an empty leerling and still counts.
    QList<Lid> leden;
    for (const Inschrijving& inschrijving : administratie().inschrijvingenVanLesuur(m_lesuur.id))
        leden.append({inschrijving, administratie().leerlingMetId(inschrijving.leerlingId)});
    return leden;
}

qsizetype Groepslesbladmodel::aantalAfwezig() const {
    qsizetype aantal = 0;
    // Counting goes by the present members and not by the absences in the lesson, so someone
    // marked absent who has since left the group is not counted.
    for (const Lid& lid : leden())
        if (les().isAfwezig(lid.inschrijving.id))
            ++aantal;
    return aantal;
}

bool Groepslesbladmodel::ledenRollen() const {
    return leden().size() >= rolgrens;
}

// A dash means that the pupil was not found; a pupil who is there but has no name gets words
// instead, so the two can be told apart.
QString Groepslesbladmodel::naam(const Lid& lid) {
    if (!lid.leerling)
        return u"\u2014"_s;
    const QString naam = lid.leerling->volledigeNaam();
    return naam.isEmpty() ? u"Naamloze leerling"_s : naam;
}

QString Groepslesbladmodel::kaarthulp(const Lid& lid) {
    return u"Toon "_s + naam(lid) + u" in het kort"_s;
}

QString Groepslesbladmodel::instrumentEnLeerjaar(const Lid& lid) {
    return Lesdagen::instrumentEnLeerjaar(lid.inschrijving);
}

QString Groepslesbladmodel::notitieaanzet(const Lid& lid) {
    const QString wie =
        lid.leerling && !lid.leerling->voornaam.isEmpty() ? lid.leerling->voornaam : u"deze leerling"_s;
    return u"Iets over "_s + wie + u"\u2026"_s;
}

QString Groepslesbladmodel::notitie(const QString& inschrijvingId) const {
    return les().notitieVoor(inschrijvingId).value_or(QString());
}

void Groepslesbladmodel::zetNotitie(const QString& inschrijvingId, const QString& tekst) {
    // Trying it on a copy leaves it to Les what a text comes down to: blanks for a member without
    // a note keep notities equal, so wijzig is not called. A real change is made once more inside
    // wijzig, on the working copy itself.
    Les nieuw = les();
    nieuw.zetNotitie(tekst, inschrijvingId);
    // A field showing the note it already holds is no edit.
    if (nieuw.notities != les().notities)
        staat().wijzig([inschrijvingId, tekst](Les& les) { les.zetNotitie(tekst, inschrijvingId); });
}

bool Groepslesbladmodel::isAfwezig(const QString& inschrijvingId) const {
    return les().isAfwezig(inschrijvingId);
}

void Groepslesbladmodel::zetAfwezig(const QString& inschrijvingId, bool afwezig) {
    // The same trial as in zetNotitie(): marking someone absent who already is leaves the copy
    // equal, and nothing is written.
    Les nieuw = les();
    nieuw.zetAfwezig(afwezig, inschrijvingId);
    if (nieuw.afwezig != les().afwezig)
        staat().wijzig([inschrijvingId, afwezig](Les& les) { les.zetAfwezig(afwezig, inschrijvingId); });
}

// Navigation.

std::optional<QDateTime> Groepslesbladmodel::vorigeLesdatum() const {
    return administratie().vorigeLesdatumVanLesuur(m_lesuur, datum(), kalender());
}

std::optional<QDateTime> Groepslesbladmodel::volgendeLesdatum() const {
    return administratie().volgendeLesdatumVanLesuur(m_lesuur, datum(), kalender());
}

QString Groepslesbladmodel::vorigeLeshulp() const {
    return leshulp(vorigeLesdatum(), u"Geen vorige groepsles"_s);
}

QString Groepslesbladmodel::volgendeLeshulp() const {
    return leshulp(volgendeLesdatum(), u"Geen volgende groepsles"_s);
}

QList<Les::Afgelasting::Reden> Groepslesbladmodel::redenen() {
    QList<Les::Afgelasting::Reden> redenen = Les::Afgelasting::alleRedenen();
    // Illness concerns one pupil, and a group has the absence tick per member for that, so it is
    // no reason to call off the whole lesson.
    redenen.removeAll(Les::Afgelasting::Reden::leerlingZiek);
    return redenen;
}

// Reminder.

std::optional<Les> Groepslesbladmodel::vorigeLes() const {
    // A group lesson is filed under an enrolment id derived from the hour's id, the same one the
    // sheet is opened with, so the lookup for a single enrolment serves here too.
    return administratie().vorigeLesVanInschrijving(Les::groepsinschrijvingId(m_lesuur.id), datum(),
                                                    kalender());
}

// Text fields.

Groepslesbladmodel::Veldtekst Groepslesbladmodel::veldtekst(Veld veld) {
    const QString gaatMee = u"Gaat vanzelf mee naar de volgende groepsles."_s;
    // There is no default label: a new Veld needs its own case, or it ends up with the empty texts
    // at the bottom.
    switch (veld) {
    case Veld::lesinhoud:
        return {u"Lesinhoud"_s, u"book.closed"_s, gaatMee, u"Wat hebben jullie vandaag samen gedaan?"_s};
    case Veld::opdrachten:
        return {u"Opdrachten voor volgende week"_s, u"checklist"_s,
                u"Voor de hele groep. Staat op het ouderportaal en kan mee in de groepsmail."_s,
                u"Wat oefent de groep tegen volgende week?"_s};
    case Veld::opTeVolgen:
        return {u"Op te volgen"_s, u"eye"_s, gaatMee,
                u"Samenspel, intonatie, iets om als groep in het oog te houden"_s};
    case Veld::herinnering:
        return {u"Niet vergeten volgende keer"_s, u"bell"_s, u"Komt bovenaan de volgende groepsles."_s,
                u"Bijvoorbeeld: lessenaars klaarzetten, partijen kopi\u00EBren"_s};
    }
    return {};
}

// Action bar.

bool Groepslesbladmodel::heeftJaarplan() const {
    // A year plan goes with a returning hour; one that is held on a single date has none.
    return !m_lesuur.eenmaligOp.has_value();
}

// Repertoire.

qsizetype Groepslesbladmodel::voegWerkenToeAanRepertoire() {
    // Starts with the works the group already has and grows in the loop, so a work listed twice in
    // the lesson is offered to the store once.
    QSet<QString> gezien;
    for (const RepertoireItem& item :
         Bibliotheekgegevens::repertoireVanGroepsuur(administratie(), m_lesuur.id))
        gezien.insert(item.werkId);
    qsizetype toegevoegd = 0;
    // A copy, so the loop keeps a steady list even if adding a work leads to a change in the
    // lesson.
    const QStringList werkIds = les().werkIds;
    for (const QString& werkId : werkIds) {
        if (gezien.contains(werkId))
            continue;
        gezien.insert(werkId);
        // Only real growth of the repertoire counts. With A already there and the lesson holding
        // A, B, B and C, the store is asked for B and C; if it takes only C, the result is 1.
        const qsizetype voor = administratie().repertoire().size();
        administratie().voegWerkToeAanGroepsuur(werkId, m_lesuur.id);
        if (administratie().repertoire().size() > voor)
            ++toegevoegd;
    }
    return toegevoegd;
}
