/*
 * Holds the state behind the sheet of one lesson hour. It keeps the id rather than a copy: uur()
 * looks the hour up again on each call, and the setters of its fields do nothing once it is gone.
 * A setter with something to change has the administration store it and signals gewijzigd, also
 * after a clash, so that the view returns to the stored hour. m_botsing carries the reason of a
 * refusal and m_melding the outcome of placing pupils. kandidaten and the text methods after it
 * describe the pupils who can be added, narrowed by m_zoek.
 */
#include "Tarsendo/Lesmomenten/LesmomentficheModel.h"
#include "Tarsendo/Lesmomenten/NieuwLesmomentModel.h"

#include "Kern/Academies/Academiegegevens.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Kern/Lessen/Lesmomentwijziging.h"
#include "Tarsendo/Lesmomenten/Lesmomentverwijdering.h"
#include "Tarsendo/Weekrooster/Uurplaatsing.h"

#include <QUuid>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString dagnaam(Weekdag dag) {
    return Weergave::metHoofdletter(Weekdagen::naam(dag));
}

} // namespace

// `kalender` is the one in which a picked date is read; zetDatum turns that date into a Belgian
// day.
LesmomentficheModel::LesmomentficheModel(Administratie& administratie, QString lesuurId,
                                         Voorkeuren* voorkeuren, const Kalender& kalender, QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_lesuurId(std::move(lesuurId))
    , m_voorkeuren(voorkeuren)
    , m_kalender(kalender)
    , m_plaatsing(new Uurplaatsing(administratie, this)) {
    connect(m_plaatsing, &Uurplaatsing::vragenGewijzigd, this, &LesmomentficheModel::gewijzigd);
}

std::optional<Lesuur> LesmomentficheModel::uur() const {
    return m_administratie ? m_administratie->lesuurMetId(m_lesuurId) : std::nullopt;
}

QString LesmomentficheModel::titel() const {
    const std::optional<Lesuur> u = uur();
    return u ? u->dagtekst() + u' ' + u->tijdvak() : QString();
}

QString LesmomentficheModel::toevoegtitel() const {
    return u"Toevoegen aan "_s + titel();
}

// A part that is missing or empty is left out together with its separator: an hour without a room
// gives location · academy, without a double dot.
QString LesmomentficheModel::plaatsregel() const {
    const std::optional<Lesuur> u = uur();
    if (!u)
        return {};
    const std::optional<Academie> academie = m_administratie->academieMetId(u->academieId);
    QStringList delen;
    if (academie)
        if (const std::optional<QString> vestiging = academie->naamVanVestiging(u->vestiging))
            delen.append(*vestiging);
    if (u->lokaal && !u->lokaal->isEmpty())
        delen.append(*u->lokaal);
    if (academie && !academie->naam.isEmpty())
        delen.append(academie->naam);
    return delen.join(u" · "_s);
}

bool LesmomentficheModel::toontJaarplan() const {
    const std::optional<Lesuur> u = uur();
    return u && u->isGroepsuur() && !u->isEenmalig();
}

// Signals even when the text stays the same. After a refused move nothing was stored, and this
// signal is what puts the old time back in the field.
void LesmomentficheModel::zetBotsing(std::optional<QString> botsing) {
    m_botsing = std::move(botsing);
    emit gewijzigd();
}

// Changes a fresh copy and stores it whole, so `wijzig` needs to touch only its own fields. It
// runs before bewaar returns, so callers may capture their arguments by reference.
void LesmomentficheModel::bewaar(const std::function<void(Lesuur&)>& wijzig) {
    std::optional<Lesuur> u = uur();
    if (!u)
        return;
    wijzig(*u);
    m_administratie->bewaarLesuur(*u);
    emit gewijzigd();
}

void LesmomentficheModel::zetWeekdag(Weekdag weekdag) {
    const std::optional<Lesuur> u = uur();
    if (!u || u->weekdag == weekdag)
        return;
    // A refusal is taken as a clash and explained with the day that was asked for; a success also
    // clears an older warning. zetBegin works the same way.
    if (m_administratie->verplaatsLesuur(*u, weekdag, u->beginMinuut))
        zetBotsing(std::nullopt);
    else
        zetBotsing(botsingstekst(weekdag, u->beginMinuut));
}

void LesmomentficheModel::zetBegin(qint64 minuut) {
    const std::optional<Lesuur> u = uur();
    if (!u || u->beginMinuut == minuut)
        return;
    if (m_administratie->verplaatsLesuur(*u, u->weekdag, minuut))
        zetBotsing(std::nullopt);
    else
        zetBotsing(botsingstekst(u->weekdag, minuut));
}

// The end becomes a length: with a begin of 540, an end of 600 stores 60. An end at or before the
// begin is dropped without a signal, so the caller has to restore its own field.
void LesmomentficheModel::zetEinde(qint64 minuut) {
    const std::optional<Lesuur> u = uur();
    if (!u || minuut <= u->beginMinuut || minuut - u->beginMinuut == u->duurMinuten)
        return;
    const qint64 duur = minuut - u->beginMinuut;
    // The hour's own id goes along so that the hour is not counted as a clash with itself.
    if (Lesdagen::heeftBotsing(*m_administratie, u->weekdag, u->beginMinuut, duur, u->id)) {
        zetBotsing(u"Zo lang loopt het over een ander lesmoment. Kies een vroeger einde."_s);
        return;
    }
    // Cleared without a signal of its own, as bewaar sends one for both changes.
    m_botsing.reset();
    bewaar([duur](Lesuur& l) { l.duurMinuten = duur; });
}

void LesmomentficheModel::zetDatum(const QDateTime& gekozen) {
    const std::optional<Lesuur> u = uur();
    if (!u || !gekozen.isValid())
        return;
    const Kalender brussel = belgischeKalender();
    const QDateTime dag = brussel.zelfdeDagUit(gekozen, m_kalender);
    // The weekday is derived from the converted day and not from the picked one, so the two fields
    // stored below agree.
    const Weekdag weekdag = Weekdagen::vanDatum(dag, brussel);
    if (u->eenmaligOp == dag && u->weekdag == weekdag)
        return;
    if (Lesdagen::heeftBotsing(*m_administratie, weekdag, u->beginMinuut, u->duurMinuten, u->id, dag)) {
        zetBotsing(u"Die dag staat er al een les op dat uur. Kies een ander moment."_s);
        return;
    }
    m_botsing.reset();
    bewaar([&](Lesuur& l) {
        l.weekdag = weekdag;
        l.eenmaligOp = dag;
    });
}

void LesmomentficheModel::zetVestiging(const QString& vestigingId) {
    bewaar([&](Lesuur& l) {
        l.vestiging = vestigingId.isEmpty() ? std::nullopt : std::optional<QString>(vestigingId);
    });
}

void LesmomentficheModel::zetLokaal(const QString& lokaal) {
    bewaar([&](Lesuur& l) { l.lokaal = lokaal.isEmpty() ? std::nullopt : std::optional<QString>(lokaal); });
}

// The subject goes through wijzigLesmomenten instead of bewaar, because that can refuse the change
// and say why; the reason appears where clashes do.
void LesmomentficheModel::zetVak(const QString& vak) {
    const std::optional<Lesuur> u = uur();
    if (!u || u->vak.value_or(QString()) == vak)
        return;
    Lesmomentwijziging wijziging;
    wijziging.vak = vak;
    const Lesmomentuitkomst uitkomst = m_administratie->wijzigLesmomenten(wijziging, {u->id});
    zetBotsing(uitkomst.isGewijzigd() ? std::nullopt : std::optional<QString>(uitkomst.melding()));
}

QString LesmomentficheModel::botsingstekst(Weekdag weekdag, qint64 beginMinuut) const {
    const std::optional<Lesuur> u = uur();
    // The hour's own length, so the hour that is really in the way is named.
    const qint64 duur = u ? u->duurMinuten : 60;
    // A 50 minute hour moved to 600 is tested up to 650. A fixed 60 could name a lesson that
    // starts at 655 and is not in the way. The 60 above serves only when the hour is gone.
    const std::optional<Lesuur> ander =
        Lesdagen::botsendLesuur(*m_administratie, weekdag, beginMinuut, duur, m_lesuurId);
    if (!ander)
        return u"Er bestaat al een lesmoment op dit uur. Kies een ander tijdstip."_s;
    return u"Je staat dan al in "_s + m_administratie->academieEnVestiging(*ander) + u" om "_s +
           ander->begintijd() + u". Kies een ander tijdstip."_s;
}

QList<Keuze> LesmomentficheModel::vestigingkeuzes() const {
    const std::optional<Lesuur> u = uur();
    return u ? NieuwLesmomentModel::vestigingkeuzes(*m_administratie, u->academieId) : QList<Keuze>{};
}

QList<Keuze> LesmomentficheModel::vakkeuzes() const {
    const std::optional<Lesuur> u = uur();
    return u ? NieuwLesmomentModel::groepsvakKeuzes(*m_administratie, u->academieId, u->vak) : QList<Keuze>{};
}

QString LesmomentficheModel::naamVan(const std::optional<Leerling>& leerling) {
    if (!leerling)
        return u"?"_s;
    const QString naam = leerling->volledigeNaam();
    return naam.isEmpty() ? u"Naamloze leerling"_s : naam;
}

QList<LesmomentficheModel::Deelnemer> LesmomentficheModel::deelnemers() const {
    QList<Deelnemer> lijst;
    if (!m_administratie)
        return lijst;
    for (const Inschrijving& i : m_administratie->inschrijvingenVanLesuur(m_lesuurId)) {
        // An enrolment whose pupil is not found still gets a row, so it can still be taken out of
        // the hour.
        Deelnemer d{i, m_administratie->leerlingMetId(i.leerlingId), {}, {}};
        d.naam = naamVan(d.leerling);
        QStringList detail;
        if (!i.instrument.isEmpty())
            detail.append(i.instrument);
        if (const std::optional<QString> leerjaar = i.leerjaartekst(); leerjaar && !leerjaar->isEmpty())
            detail.append(*leerjaar);
        d.detail = detail.join(u" · "_s);
        lijst.append(d);
    }
    return lijst;
}

QString LesmomentficheModel::bezetting() const {
    const std::optional<Lesuur> u = uur();
    return u ? m_administratie->bezettingVanLesuur(*u) : QString();
}

// Only builds the question; the enrolment leaves the hour when the action inside it runs.
Verwijdering LesmomentficheModel::uithaling(const QString& inschrijvingId) const {
    const std::optional<Lesuur> u = uur();
    const std::optional<Inschrijving> inschrijving = m_administratie->inschrijvingMetId(inschrijvingId);
    const std::optional<Leerling> leerling =
        inschrijving ? m_administratie->leerlingMetId(inschrijving->leerlingId) : std::nullopt;
    const QString naam = leerling ? naamVan(leerling) : u"Deze leerling"_s;
    const QString wat = naam + u" uit "_s + (u ? u->dagtekst().toLower() + u' ' + u->tijdvak() : QString());
    const QString instrument = inschrijving ? inschrijving->instrument : QString();
    const QString uitleg = u"Het uur blijft staan, en de leerling blijft ingeschreven"_s +
                           (instrument.isEmpty() ? QString() : u" voor "_s + instrument) +
                           u". Een tweede uur van hetzelfde vak blijft ook."_s;
    // The action may run after this model is gone, so it captures copies of the ids and a guarded
    // pointer instead of `this`.
    QPointer<Administratie> a = m_administratie;
    const QString uurId = m_lesuurId;
    Verwijdering v = Verwijdering::maak(
        wat,
        [a, inschrijvingId, uurId] {
            if (a)
                a->haalUitLesuur(inschrijvingId, uurId);
        },
        u"halen"_s, u"Haal eruit"_s, uitleg);
    return v;
}

Verwijdering LesmomentficheModel::verwijdering(std::function<void()> daarna) const {
    return verwijderingVanLesmomenten({m_lesuurId}, *m_administratie, std::move(daarna));
}

// The message is replaced even by an empty one, so that of an earlier drop disappears. It is
// signalled before the questions go in, since a change in those is signalled separately. An open
// question counts as a drop that was taken, even if no pupil is placed yet.
bool LesmomentficheModel::plaats(const QStringList& teksten) {
    const std::optional<Lesuur> u = uur();
    if (!u)
        return false;
    const Uurplaatsing::Uitkomst uitkomst = Uurplaatsing::verwerk(teksten, *u, *m_administratie);
    m_melding = uitkomst.melding;
    emit gewijzigd();
    if (!uitkomst.vragen.isEmpty())
        m_plaatsing->voegVragenToe(uitkomst.vragen);
    return uitkomst.geplaatst || !uitkomst.vragen.isEmpty();
}

void LesmomentficheModel::zetMelding(const std::optional<QString>& melding) {
    m_melding = melding;
    emit gewijzigd();
}

void LesmomentficheModel::zetZoek(const QString& zoek) {
    if (m_zoek == zoek)
        return;
    m_zoek = zoek;
    emit gewijzigd();
}

// A pupil has to be active, belong to the hour's academy and get one or several as the outcome of
// vakkeuze for this hour; with other outcomes the pupil is left out.
QList<Leerling> LesmomentficheModel::kandidaten() const {
    const std::optional<Lesuur> u = uur();
    QList<Leerling> lijst;
    if (!u)
        return lijst;
    const QString gezocht = m_zoek.trimmed();
    for (const Leerling& l : Leerlinggegevens::actieveLeerlingen(*m_administratie)) {
        if (l.academieId != u->academieId)
            continue;
        const Vakkeuze::Geval geval = Leerlinggegevens::vakkeuze(*m_administratie, l.id, *u).geval;
        if (geval != Vakkeuze::Geval::een && geval != Vakkeuze::Geval::meerdere)
            continue;
        if (!gezocht.isEmpty()) {
            // A hit on the name or on one of the instruments is enough. naamVan supplies a
            // replacement text for a blank name, so those pupils can be found by it.
            bool past = naamVan(l).contains(gezocht, Qt::CaseInsensitive);
            for (const Inschrijving& i : Leerlinggegevens::inschrijvingenVanLeerling(*m_administratie, l.id))
                past = past || i.instrument.contains(gezocht, Qt::CaseInsensitive);
            if (!past)
                continue;
        }
        lijst.append(l);
    }
    return lijst;
}

// Meant for an empty list: without a search the text explains it from the hour, with one from the
// search.
QString LesmomentficheModel::lijstmelding() const {
    return m_zoek.isEmpty() ? leegTekst() : u"Niemand gevonden."_s;
}

QString LesmomentficheModel::leegTekst() const {
    const std::optional<Lesuur> u = uur();
    if (!u)
        return {};
    const std::optional<Academie> academie = m_administratie->academieMetId(u->academieId);
    return u"Geen leerlingen van "_s + (academie ? academie->naam : u"deze academie"_s) +
           (u->vak ? u" die "_s + *u->vak + u" volgen."_s : u" met een instrument dit schooljaar."_s);
}

// A space joins the parts of one enrolment and a dot separates enrolments. An enrolment with
// neither instrument nor year adds nothing, and no parts at all give no value rather than an empty
// text.
std::optional<QString> LesmomentficheModel::vakkenregel(const QString& leerlingId) const {
    QStringList delen;
    for (const Inschrijving& i : Leerlinggegevens::inschrijvingenVanLeerling(*m_administratie, leerlingId)) {
        QStringList stukken;
        if (!i.instrument.isEmpty())
            stukken.append(i.instrument);
        if (const std::optional<QString> leerjaar = i.leerjaartekst(); leerjaar && !leerjaar->isEmpty())
            stukken.append(*leerjaar);
        if (!stukken.isEmpty())
            delen.append(stukken.join(u' '));
    }
    if (delen.isEmpty())
        return std::nullopt;
    return delen.join(u" · "_s);
}

QString LesmomentficheModel::statusregel(const QString& leerlingId) const {
    const QList<Inschrijving> inschrijvingen =
        Leerlinggegevens::inschrijvingenVanLeerling(*m_administratie, leerlingId);
    if (inschrijvingen.isEmpty())
        return u"Niet ingeschreven"_s;
    // All enrolments are tested for this hour before other hours are listed, so a pupil who is
    // here already is shown as such even when other lessons come first.
    for (const Inschrijving& i : inschrijvingen)
        if (i.lesuurIds.contains(m_lesuurId))
            return u"Zit al in dit uur"_s;
    QStringList uren;
    for (const Inschrijving& i : inschrijvingen)
        for (const Lesuur& l : m_administratie->lesurenVanInschrijving(i))
            uren.append(dagnaam(l.weekdag) + u' ' + l.begintijd());
    return uren.isEmpty() ? u"Nog geen uur"_s : uren.join(u", "_s);
}

double LesmomentficheModel::sleepbreedte() const {
    const std::optional<double> breedte =
        m_voorkeuren ? m_voorkeuren->getal(breedtesleutel) : std::optional<double>();
    // The stored width is clamped as well: one saved outside the present bounds would otherwise
    // reach the column.
    return std::clamp(breedte.value_or(standaardBreedte), kleinsteBreedte, grootsteBreedte);
}

// Without preferences the width is not kept, and sleepbreedte goes on giving the default.
void LesmomentficheModel::zetSleepbreedte(double breedte) {
    if (m_voorkeuren)
        m_voorkeuren->zet(breedtesleutel, std::clamp(breedte, kleinsteBreedte, grootsteBreedte));
}

Administratie& LesmomentficheModel::administratie() const {
    return *m_administratie;
}
