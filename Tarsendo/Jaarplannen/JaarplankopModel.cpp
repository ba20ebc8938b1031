/*
 * Answers what the header of a year-plan sheet asks by reading the sheet's model at each call, and
 * hands the button actions back to that model. The lookup of last year's plan runs from
 * zoekVorigJaar into the coroutine haalVorigJaarOp, which leaves either a message or the enrolment
 * found on the sheet; neemVorigJaarOver later merges such an enrolment into the plan. The static
 * functions serve the plan picker: jaarplaninschrijvingen gathers the enrolments on offer,
 * biedtAan tests one of them, and keuzeVan turns one into a picker entry.
 */
#include "Tarsendo/Jaarplannen/JaarplankopModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Jaarplannen/Jaarplangegevens.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Tarsendo/Jaarplannen/JaarplanbladModel.h"
#include "Tarsendo/Onderdelen/Verbindingszin.h"

#include <QLocale>
#include <QPointer>

#include <QHash>

using namespace Qt::StringLiterals;

JaarplankopModel::JaarplankopModel(JaarplanbladModel& blad, QObject* ouder) : QObject(ouder), m_blad(blad) {}

QString JaarplankopModel::naam() const {
    return m_blad.naam();
}

// Just 1 takes "ste"; other numbers get "de", so 3 gives "3de graad".
QString JaarplankopModel::graadtekst(qint64 graad) {
    return QString::number(graad) + (graad == 1 ? u"ste graad"_s : u"de graad"_s);
}

QString JaarplankopModel::ondertitel() const {
    const Inschrijving actueel = m_blad.actueleInschrijving();
    if (!m_blad.groep())
        return Leerlinggegevens::inschrijvingsamenvatting(m_blad.administratie(), actueel);
    const Lesuur& groep = *m_blad.groep();
    QStringList delen{groep.dagtekst() + u' ' + groep.tijdvak()};
    // A group without a grade year leaves the grade out, and the line then goes from the time
    // straight to the school year.
    if (actueel.leerjaar)
        delen.append(graadtekst(actueel.leerjaar->graad));
    delen.append(m_blad.inschrijving().schooljaar.label());
    return Weergave::inEenRegel(delen);
}

qint64 JaarplankopModel::nieuweSjabloondoelen() const {
    return Jaarplangegevens::aantalNieuweSjabloondoelen(m_blad.administratie(), m_blad.houderId());
}

QString JaarplankopModel::importhulp() const {
    const qint64 n = nieuweSjabloondoelen();
    // Without new goals the help text describes the button itself; from one goal on it announces
    // them, with a singular form for exactly 1.
    if (n < 1)
        return u"De items van een sjabloon in dit jaarplan zetten"_s;
    return u"Een sjabloon in dit plan kreeg "_s +
           (n == 1 ? u"1 nieuw doel"_s : QString::number(n) + u" nieuwe doelen"_s) +
           u": neem ze over bij Al in dit jaarplan"_s;
}

bool JaarplankopModel::kanBewaren() const {
    return !m_blad.plan().punten.isEmpty();
}

bool JaarplankopModel::toontVorigJaar() const {
    return !m_blad.groep();
}

// Goes false as soon as zoekVorigJaar sets the sheet's search flag and true again once the
// coroutine clears it.
bool JaarplankopModel::kanVorigJaar() const {
    return toontVorigJaar() && !m_blad.zoektVorigJaar();
}

void JaarplankopModel::openSjabloonImport() {
    m_blad.vraagSjabloonImport();
}

void JaarplankopModel::openSjabloonBewaren() {
    m_blad.vraagSjabloonBewaren();
}

void JaarplankopModel::zoekVorigJaar() {
    // Tested here as well as for the button, so a second call during a lookup starts no second
    // request.
    if (!kanVorigJaar())
        return;
    // Set before the coroutine is called: it runs at once up to its first suspension and could
    // even finish there, and a flag set afterwards would then stay on.
    m_blad.zetZoektVorigJaar(true);
    haalVorigJaarOp(m_blad.actueleInschrijving());
}

// The enrolment comes in by value because the coroutine goes on after the caller has returned; a
// reference to the caller's temporary would dangle after the wait.
QCoro::Task<> JaarplankopModel::haalVorigJaarOp(Inschrijving inschrijving) {
    QPointer<JaarplankopModel> zelf(this);
    QPointer<Administratie> administratie = &m_blad.administratie();
    // Copied before the move below empties the parameter; after the wait it is compared with the
    // sheet's current holder, so an answer for another plan is dropped.
    const QString gevraagd = inschrijving.id;
    const Administratie::VorigJaar antwoord =
        co_await administratie->vorigJaarsInschrijving(std::move(inschrijving));
    // The sheet may have gone, or shows another plan by now.
    if (!zelf || zelf->m_blad.houderId() != gevraagd)
        co_return;
    JaarplanbladModel& blad = zelf->m_blad;
    blad.zetZoektVorigJaar(false);
    // The read error is tested first: a failed read brings no enrolment either, and would
    // otherwise be reported as a year without a plan.
    if (antwoord.leesfout)
        blad.zetMelding(Verbindingszin::waar(leesfouttekst, administratie));
    else if (!antwoord.inschrijving)
        blad.zetMelding(zelf->geenPlanTekst());
    else
        blad.zetVorigJaar(antwoord.inschrijving);
}

// Names the year before the plan's own: for a plan whose school year starts in 2024 the label is
// made from 2023. The instrument is put in lower case inside the sentence and left out when empty.
QString JaarplankopModel::geenPlanTekst() const {
    const Inschrijving& inschrijving = m_blad.inschrijving();
    QString tekst = u"Er staat geen jaarplan"_s;
    if (!inschrijving.instrument.isEmpty())
        tekst += u" voor "_s + inschrijving.instrument.toLower();
    return tekst + u" in "_s + Schooljaar{inschrijving.schooljaar.startJaar - 1}.label() + u'.';
}

QString JaarplankopModel::overnametitel(const std::optional<Inschrijving>& vorigJaar) {
    return u"Het plan van "_s + (vorigJaar ? vorigJaar->schooljaar.label() : u"vorig jaar"_s) +
           u" overnemen?"_s;
}

// Builds the list from what the old plan really holds. Three items, one attachment and a note give
// "Erbij komen: 3 items, 1 bijlage en een notitie."; an empty plan leaves that sentence out and
// keeps the fixed explanation.
QString JaarplankopModel::overnameuitleg(const Inschrijving& vorigJaar) {
    const Jaarplan& plan = vorigJaar.jaarplan;
    QStringList delen;
    // Adds nothing for a count of 0, so no "0 bijlagen" turns up in the sentence.
    const auto aantal = [&delen](qsizetype n, const QString& een, const QString& meer) {
        if (n == 1)
            delen.append(u"1 "_s + een);
        else if (n > 1)
            delen.append(QString::number(n) + u' ' + meer);
    };
    aantal(plan.punten.size(), u"item"_s, u"items"_s);
    aantal(plan.bijlagen.size(), u"bijlage"_s, u"bijlagen"_s);
    // A note of nothing but white space does not count as a note.
    if (!plan.notitie.trimmed().isEmpty())
        delen.append(u"een notitie"_s);
    QString tekst;
    if (!delen.isEmpty())
        tekst = u"Erbij komen: "_s + QLocale(QLocale::Dutch, QLocale::Belgium).createSeparatedList(delen) +
                u". "_s;
    return tekst + u"Wat er nu al in staat, blijft staan; een item dat er al is, komt er"_s +
           u" niet twee keer in. De werken gaan niet mee: die zet je op het repertoire van dit jaar."_s;
}

void JaarplankopModel::neemVorigJaarOver(const Inschrijving& vorigJaar) {
    // An item still being edited has to be finished before the merge, which works on the stored
    // plan and not on what is open in the sheet.
    m_blad.rondBewerkingAf();
    // A note typed but not yet stored counts as the plan's own.
    m_blad.bewaarNotitieNu();
    // The merge is done when the call returns; only the attachment files are copied later.
    m_blad.administratie().neemJaarplanOver(vorigJaar, m_blad.houderId());
    // The merge changes the plan in the store, outside the sheet's note field, so the field is
    // read again; otherwise it would go on showing the text from before.
    m_blad.leesNotitie();
}

QList<Inschrijving> JaarplankopModel::jaarplaninschrijvingen() const {
    return jaarplaninschrijvingen(m_blad.administratie());
}

// The order is that of the active pupils and, within a pupil, of the enrolments. It matters beyond
// the picker: JaarplannenschermModel::getoond shows the first one when no valid pick exists.
QList<Inschrijving> JaarplankopModel::jaarplaninschrijvingen(const Administratie& a) {
    QList<Inschrijving> uit;
    for (const Leerling& leerling : Leerlinggegevens::actieveLeerlingen(a))
        for (const Inschrijving& inschrijving : Leerlinggegevens::inschrijvingenVanLeerling(a, leerling.id))
            if (!a.isGroepsvak(inschrijving))
                uit.append(inschrijving);
    return uit;
}

// Gives the verdict of jaarplaninschrijvingen for a single enrolment without walking through the
// pupils. The two must keep the same conditions, or the area could show a plan that the picker
// does not list. A pupil who can't be found counts as not offered.
bool JaarplankopModel::biedtAan(const Administratie& a, const Inschrijving& inschrijving) {
    if (inschrijving.schooljaar != a.schooljaar() || a.isGroepsvak(inschrijving))
        return false;
    const std::optional<Leerling> leerling = a.leerlingMetId(inschrijving.leerlingId);
    return leerling && leerling->actief;
}

JaarplankiezerModel::Keuze JaarplankopModel::keuze(const Administratie& administratie,
                                                   const Inschrijving& inschrijving,
                                                   const QList<Inschrijving>& aangeboden) {
    // Counts the pupil's enrolments by going through the whole list, which is fine for one entry;
    // keuzes counts them beforehand instead of doing this for each entry.
    return keuzeVan(administratie, inschrijving,
                    std::count_if(aangeboden.cbegin(), aangeboden.cend(), [&](const Inschrijving& i) {
                        return i.leerlingId == inschrijving.leerlingId;
                    }));
}

JaarplankiezerModel::Keuze JaarplankopModel::keuzeVan(const Administratie& administratie,
                                                      const Inschrijving& inschrijving,
                                                      qsizetype vanLeerling) {
    JaarplankiezerModel::Keuze uit;
    uit.id = inschrijving.id;
    uit.naam = JaarplanbladModel::leerlingnaam(administratie, inschrijving.leerlingId);
    // The instrument is added just for a pupil with more than one enrolment on offer, where the
    // name alone would give two equal entries.
    if (vanLeerling > 1 && !inschrijving.instrument.isEmpty())
        uit.naam += u" \u00B7 "_s + inschrijving.instrument;
    uit.leerjaar = inschrijving.leerjaartekst().value_or(QString());
    if (const std::optional<Leerling> leerling = administratie.leerlingMetId(inschrijving.leerlingId))
        uit.academieId = leerling->academieId;
    // 0 stands for an enrolment without a grade.
    uit.graad = inschrijving.graad().value_or(0);
    return uit;
}

QList<JaarplankiezerModel::Keuze> JaarplankopModel::keuzes() const {
    const Administratie& a = m_blad.administratie();
    const QList<Inschrijving> aangeboden = jaarplaninschrijvingen(a);
    // Counted once for all: a pupil with two subjects names them.
    QHash<QString, qsizetype> perLeerling;
    for (const Inschrijving& inschrijving : aangeboden)
        ++perLeerling[inschrijving.leerlingId];
    QList<JaarplankiezerModel::Keuze> uit;
    uit.reserve(aangeboden.size());
    for (const Inschrijving& inschrijving : aangeboden)
        uit.append(keuzeVan(a, inschrijving, perLeerling.value(inschrijving.leerlingId)));
    return uit;
}
