/*
 * Answers what the page of one recital shows by reading the store anew at each question; it keeps
 * only an initial copy of the recital, the search text, the copy label and the PDF in progress.
 * Changes in the store and in that own state both come out as gewijzigd, after which the view asks
 * again. The PDF goes in two steps, made by maakAfdruk() and then written or dropped by
 * bewaarAfdruk(), and a failure in either waits as a message until neemMelding() clears it.
 */
#include "Tarsendo/Toonmomenten/ToonmomentdetailModel.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Kern/Activiteiten/Programmatekst.h"
#include "Kern/Activiteiten/Toonmomentafdruk.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Tarsendo/Onderdelen/Blokprinter.h"
#include "Tarsendo/Toonmomenten/Programmaklembord.h"

#include <QSet>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The store and the wake-up service are kept as references and must outlive the model. An empty
// copy function is replaced by the clipboard's.
ToonmomentdetailModel::ToonmomentdetailModel(Administratie& administratie, Activiteit toonmoment,
                                             Wekker& wekker, Kopieer kopieer, Kalender kalender,
                                             QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_toonmoment(std::move(toonmoment))
    , m_wekker(wekker)
    , m_kopieer(kopieer ? std::move(kopieer) : Kopieer(&Programmaklembord::kopieer))
    , m_kalender(std::move(kalender)) {
    // Six store signals are passed straight on as gewijzigd, without checking whether they concern
    // this recital; a listener must expect refreshes in which nothing differs.
    for (auto signaal : {&Administratie::activiteitenGewijzigd, &Administratie::toonprogrammasGewijzigd,
                         &Administratie::inschrijvingenGewijzigd, &Administratie::leerlingenGewijzigd,
                         &Administratie::lesurenGewijzigd, &Administratie::academiesGewijzigd})
        connect(&m_administratie, signaal, this, &ToonmomentdetailModel::gewijzigd);
}

// The waiting callbacks hold a bare this, so they are cancelled before the model goes.
ToonmomentdetailModel::~ToonmomentdetailModel() {
    for (const Wekker::Id id : std::as_const(m_wekkers))
        m_wekker.annuleer(id);
}

// Looks the recital up by id, so edits are seen. If the store no longer has it, the copy from the
// constructor is returned and callers always have something to show.
Activiteit ToonmomentdetailModel::toonmoment() const {
    for (const Activiteit& a : m_administratie.activiteiten())
        if (a.id == m_toonmoment.id)
            return a;
    return m_toonmoment;
}

QString ToonmomentdetailModel::symbool() const {
    return Activiteit::symbool(toonmoment().soort);
}

QString ToonmomentdetailModel::titel() const {
    return toonmoment().weergavetitel();
}

// The kind and the date joined by a dot, but for the kind andere the date text alone. An open date
// replaces only the date part.
QString ToonmomentdetailModel::ondertitel() const {
    const Activiteit t = toonmoment();
    const QString datum = t.datumVolgt ? u"Datum volgt"_s : t.datumtekst(m_kalender);
    if (t.soort == Activiteit::Soort::andere)
        return datum;
    return Activiteit::naam(t.soort) + u" · "_s + datum;
}

bool ToonmomentdetailModel::ondertitelOranje() const {
    return toonmoment().datumVolgt;
}

QStringList ToonmomentdetailModel::gegevens() const {
    const Activiteit t = toonmoment();
    return t.programmagegevens(Activiteitgegevens::academienamenVanActiviteit(m_administratie, t));
}

// A programme whose id belongs to no enrolment is skipped. A pupil taking part with two enrolments
// appears once, at the place of the first.
QStringList ToonmomentdetailModel::ouderportaalLeerlingen() const {
    QStringList leerlingen;
    for (const Toonprogramma& p : Activiteitgegevens::deelnemersprogrammas(m_administratie, m_toonmoment.id))
        if (const std::optional<Inschrijving> inschrijving =
                m_administratie.inschrijvingMetId(p.inschrijvingId))
            if (!leerlingen.contains(inschrijving->leerlingId))
                leerlingen.append(inschrijving->leerlingId);
    return leerlingen;
}

// Makes one entry per programme, in the order in which the programmes come. Pieces "A" and "B"
// become the summary "A · B".
QList<ToonmomentdetailModel::Deelnemer> ToonmomentdetailModel::deelnemers() const {
    QList<Deelnemer> lijst;
    for (const Toonprogramma& p :
         Activiteitgegevens::deelnemersprogrammas(m_administratie, m_toonmoment.id)) {
        Deelnemer d;
        d.programmaId = p.id;
        d.deelnemerId = p.inschrijvingId;
        d.naam = Leerlinggegevens::deelnemernaam(m_administratie, p.inschrijvingId);
        d.vak = Activiteitgegevens::deelnemervak(m_administratie, p.inschrijvingId);
        for (const Programmastuk& stuk : p.stukken)
            d.stukken.append(stuk.omschrijving(m_administratie.werkMetId(stuk.werkId)));
        d.heeftStukken = !d.stukken.isEmpty();
        d.samenvatting = d.heeftStukken ? d.stukken.join(u" · "_s) : u"Nog geen programma"_s;
        d.heeftBijlagen = !p.bijlagen.isEmpty();
        d.isGroep = p.isGroep();
        // A pupil id is filled in only if both the enrolment and the pupil are found; for a group
        // it stays empty.
        if (!d.isGroep)
            if (const std::optional<Inschrijving> inschrijving =
                    m_administratie.inschrijvingMetId(p.inschrijvingId))
                if (m_administratie.leerlingMetId(inschrijving->leerlingId))
                    d.leerlingId = inschrijving->leerlingId;
        lijst.append(d);
    }
    return lijst;
}

// Filters on name and pieces as one text, so a search may run from the end of the name into the
// first piece; the subject is not searched. Both sides are folded the same way, and a search of
// only spaces or tabs shows everybody.
QList<ToonmomentdetailModel::Deelnemer> ToonmomentdetailModel::getoondeDeelnemers() const {
    const QString zoek = gevouwen(Bijsnijden::tekens(m_zoek, u" \t"));
    QList<Deelnemer> getoond;
    for (Deelnemer d : deelnemers()) {
        if (!zoek.isEmpty()) {
            const QString tekst = QStringList{d.naam, d.stukken.join(u' ')}.join(u' ');
            if (!gevouwen(tekst).contains(zoek))
                continue;
        }
        // Set after filtering, so the first row shown gets it, even if it is the fifth
        // participant.
        d.eerste = getoond.isEmpty();
        getoond.append(d);
    }
    return getoond;
}

// Counts without the search, so the field does not vanish when typing leaves few rows. It appears
// at 9 programmes and not at 8.
bool ToonmomentdetailModel::toontZoek() const {
    return Activiteitgegevens::programmasVanToonmoment(m_administratie, m_toonmoment.id).size() >= zoekVanaf;
}

void ToonmomentdetailModel::zetZoek(const QString& zoek) {
    if (m_zoek == zoek)
        return;
    m_zoek = zoek;
    emit gewijzigd();
}

// The order matters: without programmes the filtered list is empty too, and would otherwise be
// reported as a search without result.
std::optional<QString> ToonmomentdetailModel::leegtekst() const {
    if (Activiteitgegevens::programmasVanToonmoment(m_administratie, m_toonmoment.id).isEmpty())
        return niemand;
    if (getoondeDeelnemers().isEmpty())
        return nietGevonden;
    return std::nullopt;
}

bool ToonmomentdetailModel::heeftSpeelmomenten() const {
    return !toonmoment().uren.isEmpty();
}

QString ToonmomentdetailModel::speelmomentenknop() const {
    return heeftSpeelmomenten() ? u"Wijzigen…"_s : u"Speelmomenten maken…"_s;
}

QString ToonmomentdetailModel::speelmomentensymbool() const {
    return heeftSpeelmomenten() ? u"pencil"_s : u"plus"_s;
}

bool ToonmomentdetailModel::speelmomentenKunnen() const {
    return !Activiteitgegevens::programmasVanToonmoment(m_administratie, m_toonmoment.id).isEmpty();
}

QString ToonmomentdetailModel::speelmomentenhulp() const {
    return speelmomentenKunnen() ? u"De deelnemers verdelen over blokken, met wie wanneer speelt"_s
                                 : u"Kies eerst wie er meedoet"_s;
}

QList<Activiteit> ToonmomentdetailModel::repetities() const {
    return Activiteitgegevens::pianorepetitiesVan(m_administratie, m_toonmoment.id);
}

void ToonmomentdetailModel::kopieer() {
    m_kopieer(Programmatekst::van(toonmoment(), m_administratie, m_kalender));
    m_gekopieerd = true;
    // Each copy has its own wake-up; the first to ring takes the label back.
    const auto id = std::make_shared<Wekker::Id>(0);
    *id = m_wekker.na(2000ms, [this, id] {
        // The id is known only once the wake-up has been set, so the callback reads it through the
        // shared pointer. A wake-up that has rung leaves the list, and the destructor cancels only
        // those still waiting.
        m_wekkers.removeAll(*id);
        // If another wake-up has already taken the label back, there is nothing to announce.
        if (m_gekopieerd) {
            m_gekopieerd = false;
            emit gewijzigd();
        }
    });
    m_wekkers.append(*id);
    emit gewijzigd();
}

void ToonmomentdetailModel::maakAfdruk() {
    const Toonmomentafdruk afdruk = Toonmomentafdruk::van(toonmoment(), m_administratie, m_kalender);
    const std::optional<Pdfbestand> pdf = Blokprinter::pdf(afdruk.blokken(), afdruk.voettekst());
    if (!pdf) {
        m_melding = Blokprinter::mislukt;
        emit gewijzigd();
        return;
    }
    // PDF and file name are both in place before the signal, so a listener sees them together.
    m_afdruk = *pdf;
    m_afdruknaam = afdruk.bestandsnaam();
    emit gewijzigd();
}

void ToonmomentdetailModel::bewaarAfdruk(const QString& pad) {
    // Takes the PDF out before looking at the path, so saving, cancelling and failing all leave
    // none waiting; a second call writes nothing.
    const std::optional<Pdfbestand> afdruk = std::exchange(m_afdruk, std::nullopt);
    if (afdruk && !pad.isEmpty()) {
        // "lente" becomes "lente.pdf", while "lente.PDF" stays as it is.
        const QString doel = pad.endsWith(u".pdf"_s, Qt::CaseInsensitive) ? pad : pad + u".pdf"_s;
        if (!afdruk->schrijf(doel))
            m_melding = Blokprinter::nietBewaard;
    }
    emit gewijzigd();
}

void ToonmomentdetailModel::neemMelding() {
    // Emits only if there was a message. That ends the round in which a listener clears the
    // message while handling gewijzigd.
    if (m_melding) {
        m_melding.reset();
        emit gewijzigd();
    }
}
