/*
 * Keeps the state and the rules behind one pupil's record and tells the view through gewijzigd
 * when to read them again. Edits land in the Leerlingkopie, whose signal feeds the delayed saver.
 * Signals from the store and the window lead to a fresh look at the shown year; the first
 * enrolment, the right column and the lesson hours are derived from it at each call and not
 * cached. Loading goes by key: once begin has run, volgSleutel compares the shown year and the
 * history flag with the last key and starts a load when they differ. The window's actions are
 * optional callbacks, so a record also works on its own.
 */
#include "Tarsendo/Leerlingen/LeerlingficheModel.h"

#include "Kern/Academies/Academiegegevens.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Kern/Jaarplannen/Jaarplangegevens.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Tarsendo/Leerlingen/Leerlingkopie.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

// Starts the copy and the saver from the same pupil, then connects the sources of change. Nothing
// is loaded here; that waits for begin.
LeerlingficheModel::LeerlingficheModel(Administratie& administratie, const Leerling& leerling, Acties acties,
                                       Voorkeuren* voorkeuren, Werkplek* werkplek, const Klok& klok,
                                       Wekker& wekker, QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_kopie(new Leerlingkopie(leerling, this))
    , m_acties(std::move(acties))
    , m_voorkeuren(voorkeuren)
    , m_werkplek(werkplek)
    , m_klok(klok)
    , m_bewaarder(bewaarNaRust<Leerling>(
          leerling,
          [this](const Leerling& l) {
              // Tested when the write happens and not when it is planned, so a save that was
              // already waiting when vergeet was called writes nothing.
              if (!m_vergeten)
                  m_administratie.bewaarLeerling(l);
          },
          0, 1.0, wekker)) {
    connect(m_kopie, &Leerlingkopie::gewijzigd, this, [this] {
        // The saver gets the new value before the view hears of the change, so a listener that
        // calls bewaarNu at once saves this edit too.
        m_bewaarder->zetWaarde(m_kopie->leerling());
        emit gewijzigd();
    });
    for (auto sein : {&Administratie::inschrijvingenGewijzigd, &Administratie::academiesGewijzigd,
                      &Administratie::schooljaarGewijzigd, &Administratie::lesurenGewijzigd,
                      &Administratie::geschiedenisGeladenGewijzigd})
        connect(&administratie, sein, this, &LeerlingficheModel::storeGewijzigd);
    connect(&administratie, &Administratie::nevenroosterGewijzigd, this, [this] {
        // This comes before storeGewijzigd because it may clear the chosen year; the redraw that
        // follows then already shows the right one.
        volgNevenrooster();
        storeGewijzigd();
    });
    if (m_voorkeuren)
        connect(m_voorkeuren, &Voorkeuren::gewijzigd, this, [this](const QString& sleutel) {
            // Other keys do not touch the record. For these two the signal is also the way in
            // which this model's own changes reach the view.
            if (sleutel == toonVoorraadSleutel || sleutel == voorraadbreedteSleutel)
                emit gewijzigd();
        });
    const std::optional<Roosterjaar>& neven = administratie.nevenrooster();
    // The starting point for volgNevenrooster: a signal that leaves this year as it is must not
    // count as a change.
    m_nevenjaar = neven ? std::optional(neven->schooljaar) : std::nullopt;
    m_laatstGetoond = getoondJaar();
}

LeerlingficheModel::~LeerlingficheModel() = default;

const Leerling& LeerlingficheModel::leerling() const {
    return m_kopie->leerling();
}

QString LeerlingficheModel::naam() const {
    return isNaamloos() ? naamloos : leerling().volledigeNaam();
}

bool LeerlingficheModel::isNaamloos() const {
    return leerling().volledigeNaam().isEmpty();
}

// The window keeps one chosen year for all records, so it may be a year in which this pupil has no
// enrolment. The choice is then passed over but not erased: going on to a pupil who does have an
// enrolment in that year shows it again.
Schooljaar LeerlingficheModel::getoondJaar() const {
    const std::optional<Schooljaar> gekozen = m_acties.gekozenJaar ? m_acties.gekozenJaar() : std::nullopt;
    if (gekozen) {
        const QList<Inschrijving> alle =
            Leerlinggegevens::alleInschrijvingenVanLeerling(m_administratie, leerling().id);
        if (std::any_of(alle.begin(), alle.end(),
                        [&](const Inschrijving& i) { return i.schooljaar == *gekozen; }))
            return *gekozen;
    }
    return m_administratie.schooljaar();
}

QString LeerlingficheModel::kolomtitel(Rechterkolom kolom) {
    return kolom == Rechterkolom::lesuren ? u"Lesuren"_s : u"Bibliotheek"_s;
}

std::optional<Schooljaar> LeerlingficheModel::gekozenJaar() const {
    return m_acties.gekozenJaar ? m_acties.gekozenJaar() : std::nullopt;
}

void LeerlingficheModel::zetGekozenJaar(const std::optional<Schooljaar>& jaar) {
    if (m_acties.zetGekozenJaar)
        m_acties.zetGekozenJaar(jaar);
    // Called directly so that the change also arrives when no window signal is connected. If the
    // window has already reported it, m_laatstGetoond equals the shown year and this second call
    // emits nothing.
    vensterGewijzigd();
}

std::optional<Inschrijving> LeerlingficheModel::eerste() const {
    return Leerlinggegevens::eersteInschrijvingVanLeerling(m_administratie, leerling().id, getoondJaar());
}

// Joins the subjects, the study direction and the option, leaving out empty parts. With Piano and
// Viool, no year texts and no option, the result is the two subjects followed by the direction,
// without a loose separator. Direction and option come from the first enrolment of the shown year.
QString LeerlingficheModel::ondertitel() const {
    const std::optional<Inschrijving> eerst = eerste();
    if (!eerst)
        return u"Nog niet ingeschreven voor "_s + m_administratie.schooljaar().label();
    // The subjects are those of the store's year, even while another year is shown.
    QStringList delen;
    for (const Inschrijving& i :
         Leerlinggegevens::inschrijvingenVanLeerling(m_administratie, leerling().id)) {
        QStringList stukken{i.instrument, i.leerjaartekst().value_or(QString())};
        // An instrument without a year text, or the reverse, must not leave a stray space in the
        // joined text.
        stukken.removeAll(QString());
        delen.append(stukken.join(u' '));
    }
    delen.append(
        Jaarplangegevens::richtingsnaam(m_administratie, eerst->richting, std::nullopt).value_or(QString()));
    delen.append(
        Leerlinggegevens::optienaam(m_administratie, eerst->optie, std::nullopt).value_or(QString()));
    delen.removeAll(QString());
    return delen.join(u" · "_s);
}

// Emits only when the width crosses the limit of 700. Going from 900 to 750 is silent, from 750 to
// 690 it emits once; otherwise every step of a window resize would redraw the whole record.
void LeerlingficheModel::zetFichebreedte(double breedte) {
    if (m_fichebreedte == breedte)
        return;
    const bool was = kaartenNaastElkaar();
    m_fichebreedte = breedte;
    if (was != kaartenNaastElkaar())
        emit gewijzigd();
}

// Depends on the shown year: choosing another year can close the column without touching the
// teacher's own setting, which takes effect again once the column is allowed.
bool LeerlingficheModel::kanVoorraadTonen() const {
    return leerling().actief && eerste().has_value();
}

std::optional<LeerlingficheModel::Rechterkolom> LeerlingficheModel::zichtbareRechterkolom() const {
    if (!kanVoorraadTonen() || !toonVoorraad())
        return std::nullopt;
    return m_rechterkolom;
}

void LeerlingficheModel::zetRechterkolom(Rechterkolom kolom) {
    if (m_rechterkolom == kolom)
        return;
    m_rechterkolom = kolom;
    emit gewijzigd();
}

// The preferences win when they are there; a key that was never set counts as off. The member is
// used only without preferences.
bool LeerlingficheModel::toonVoorraad() const {
    return m_voorkeuren ? m_voorkeuren->waarheid(toonVoorraadSleutel).value_or(false) : m_toonVoorraad;
}

void LeerlingficheModel::zetToonVoorraad(bool aan) {
    if (toonVoorraad() == aan)
        return;
    if (m_voorkeuren) {
        m_voorkeuren->zet(toonVoorraadSleutel, aan); // its change signal redraws
        return;
    }
    m_toonVoorraad = aan;
    emit gewijzigd();
}

double LeerlingficheModel::voorraadbreedte() const {
    const double breedte =
        m_voorkeuren ? m_voorkeuren->getal(voorraadbreedteSleutel).value_or(standaardVoorraadbreedte)
                     : m_voorraadbreedte;
    // Limited on reading as well, because the stored number may lie outside the range: 500 is read
    // as 380 and 100 as 220.
    return std::clamp(breedte, kleinsteVoorraad, grootsteVoorraad);
}

void LeerlingficheModel::zetVoorraadbreedte(double breedte) {
    breedte = std::clamp(breedte, kleinsteVoorraad, grootsteVoorraad);
    if (m_voorkeuren) {
        // A key that was never set differs from any number, so the first call writes even the
        // standard width. After that an equal width is not written again. The redraw comes from
        // the preferences' signal.
        if (m_voorkeuren->getal(voorraadbreedteSleutel) != breedte)
            m_voorkeuren->zet(voorraadbreedteSleutel, breedte);
        return;
    }
    if (m_voorraadbreedte == breedte)
        return;
    m_voorraadbreedte = breedte;
    emit gewijzigd();
}

QString LeerlingficheModel::voorraadhulp() const {
    return toonVoorraad() ? u"Verberg de lesuren en de bibliotheek"_s
                          : u"Toon de lesuren en de bibliotheek om ernaar te slepen"_s;
}

// Follows the visible column, so while it is hidden or not allowed the enrolment blocks accept
// nothing.
Sleepsoort LeerlingficheModel::sleepsoort() const {
    const std::optional<Rechterkolom> kolom = zichtbareRechterkolom();
    if (!kolom)
        return Sleepsoort::geen;
    return *kolom == Rechterkolom::lesuren ? Sleepsoort::lesuur : Sleepsoort::werk;
}

bool LeerlingficheModel::biedtVoorraadlinks() const {
    return kanVoorraadTonen() && !toonVoorraad();
}

// Does nothing while the column is already open, even on the other tab. The tab is set first, so
// the column slides in with the right content.
void LeerlingficheModel::openVoorraad(Rechterkolom kolom) {
    if (!biedtVoorraadlinks())
        return;
    zetRechterkolom(kolom);
    zetToonVoorraad(true);
}

// Builds the list anew at each call for the year of the first enrolment. It is empty when there is
// no enrolment in the shown year.
QList<LeerlingficheModel::Lesuurregel> LeerlingficheModel::lesuurregels() const {
    const std::optional<Inschrijving> eerst = eerste();
    if (!eerst)
        return {};
    const QString& academieId = leerling().academieId;
    // Without an academy on the pupil no academy filter is passed, instead of an empty id.
    const QList<Lesuur> uren = Academiegegevens::lesurenInSchooljaar(
        m_administratie, eerst->schooljaar, academieId.isEmpty() ? std::nullopt : std::optional(academieId));
    // Gathers the hours of all the pupil's enrolments in that year, not just the first, so an hour
    // taken for a second subject is marked as chosen too.
    QSet<QString> eigen;
    for (const Inschrijving& i : Leerlinggegevens::inschrijvingenVanLeerlingInSchooljaar(
             m_administratie, leerling().id, eerst->schooljaar))
        for (const QString& id : i.lesuurIds)
            eigen.insert(id);
    QList<Lesuurregel> regels;
    regels.reserve(uren.size());
    for (const Lesuur& uur : uren) {
        // A one-off hour (a make-up lesson) is no weekly hour to place a pupil in.
        if (uur.eenmaligOp)
            continue;
        Lesuurregel r;
        r.uur = uur;
        r.gekozen = eigen.contains(uur.id);
        r.vol = m_administratie.lesuurZitVol(uur);
        // The pupil's own hour stays draggable when it is full, but without the open hand: vol and
        // gekozen give sleepbaar true and hand false. A full hour of others has both false.
        r.sleepbaar = !r.vol || r.gekozen;
        r.hand = !r.vol;
        // With no hour hovered the optional is empty and equals no id, so every row gets false.
        r.zweeft = m_zweeftOverUur == uur.id;
        regels.append(r);
    }
    return regels;
}

std::optional<QString> LeerlingficheModel::jaarregel() const {
    const std::optional<Inschrijving> eerst = eerste();
    if (!eerst || eerst->schooljaar == m_administratie.schooljaar())
        return std::nullopt;
    return eerst->schooljaar.label();
}

// The store's own year is never waited for. For another year the store holds one extra timetable
// at a time, so waiting lasts until that one is of the enrolment's year; an extra timetable of yet
// another year does not end it.
bool LeerlingficheModel::wachtOpRooster() const {
    const std::optional<Inschrijving> eerst = eerste();
    if (!eerst || eerst->schooljaar == m_administratie.schooljaar())
        return false;
    const std::optional<Roosterjaar>& neven = m_administratie.nevenrooster();
    return !neven || neven->schooljaar != eerst->schooljaar;
}

QString LeerlingficheModel::zonderLesurenTekst() const {
    const std::optional<Inschrijving> eerst = eerste();
    const QString label = (eerst ? eerst->schooljaar : getoondJaar()).label();
    return wachtOpRooster() ? u"Het rooster van "_s + label + u" wordt opgehaald…"_s
                            : u"Er staan nog geen lesuren in "_s + label + u"."_s;
}

void LeerlingficheModel::zweefBinnen(const QString& lesuurId) {
    if (m_zweeftOverUur == lesuurId)
        return;
    m_zweeftOverUur = lesuurId;
    emit gewijzigd();
}

void LeerlingficheModel::zweefBuiten(const QString& lesuurId) {
    if (m_zweeftOverUur != lesuurId)
        return;
    m_zweeftOverUur.reset();
    emit gewijzigd();
}

void LeerlingficheModel::voegKenmerkToe(const Kenmerk& kenmerk) {
    m_kopie->wijzig([&](Leerling& l) { l.kenmerken.append(kenmerk); });
}

void LeerlingficheModel::vraagVerwijdering(Verwijdering verwijdering) {
    emit verwijderingGevraagd(verwijdering);
}

// A change in either part makes a new key. The history flag matters because laadRooster refuses a
// key without it: its turning true is what lets the load go through.
LeerlingficheModel::Jaarsleutel LeerlingficheModel::jaarsleutel() const {
    return {getoondJaar(), Leerlinggegevens::heeftGeschiedenis(m_administratie, leerling().id)};
}

// Neither load is waited for. With the history still missing, volgSleutel records a key that loads
// nothing; when the history arrives, the store's signal leads through storeGewijzigd to a complete
// key and the timetable is asked for.
void LeerlingficheModel::begin() {
    if (m_begonnen)
        return;
    // Set before the loads, so that a store signal during the first one already gets through
    // volgSleutel.
    m_begonnen = true;
    laadGeschiedenis();
    volgSleutel();
}

// Many changes of the window do not concern the record, so gewijzigd follows only when the shown
// year really differs.
void LeerlingficheModel::vensterGewijzigd() {
    volgSleutel();
    const Schooljaar getoond = getoondJaar();
    if (getoond == m_laatstGetoond)
        return;
    m_laatstGetoond = getoond;
    emit gewijzigd();
}

// Emits even when the year stays the same, since names, hours or enrolments on screen may have
// changed. The year is remembered first, so a later vensterGewijzigd does not report it again.
void LeerlingficheModel::storeGewijzigd() {
    m_laatstGetoond = getoondJaar();
    volgSleutel();
    emit gewijzigd();
}

void LeerlingficheModel::volgSleutel() {
    if (!m_begonnen)
        return;
    const Jaarsleutel sleutel = jaarsleutel();
    if (m_sleutel == sleutel)
        return;
    // Stored before the load starts: a signal from the store during the load finds the same key
    // and does not start it a second time.
    m_sleutel = sleutel;
    // The load of an older key is not waited for: the store keeps only the timetable asked last.
    laadRooster(sleutel);
}

void LeerlingficheModel::volgNevenrooster() {
    const std::optional<Roosterjaar>& neven = m_administratie.nevenrooster();
    const std::optional<Schooljaar> nu = neven ? std::optional(neven->schooljaar) : std::nullopt;
    if (nu == m_nevenjaar)
        return;
    // Remembered before zetGekozenJaar below, which sets off further signals; coming back here
    // then ends at the comparison.
    m_nevenjaar = nu;
    // The other year's timetable went while the record showed that year: back to the store's year.
    if (!nu && getoondJaar() != m_administratie.schooljaar())
        zetGekozenJaar(std::nullopt);
}

// Nothing after the wait uses this model, so the record may close while the store is still
// loading.
QCoro::Task<> LeerlingficheModel::laadGeschiedenis() {
    QPointer<Administratie> administratie(&m_administratie);
    co_await administratie->laadGeschiedenis(leerling().id);
}

// The key is passed by value, because a coroutine keeps its own copy while a reference could be
// gone after the first wait.
QCoro::Task<> LeerlingficheModel::laadRooster(Jaarsleutel sleutel) {
    // The store's own year is never asked for: the store would drop the other year's timetable
    // that the week view may be showing.
    if (!sleutel.volledig || sleutel.jaar == m_administratie.schooljaar())
        co_return;
    QPointer<Administratie> administratie(&m_administratie);
    co_await administratie->laadRoosterjaar(sleutel.jaar);
}

// As with the navigation methods below, a missing callback means that nothing happens; here the
// answer is then no neighbour.
std::optional<QString> LeerlingficheModel::buur(qint64 stap) const {
    return m_acties.buur ? m_acties.buur(stap) : std::nullopt;
}

void LeerlingficheModel::naarBuur(const QString& leerlingId) {
    if (m_acties.naarBuur)
        m_acties.naarBuur(leerlingId);
}

void LeerlingficheModel::naarLesweergave(const Inschrijving& inschrijving,
                                         const std::optional<QDateTime>& datum) {
    if (m_acties.naarLesweergave)
        m_acties.naarLesweergave(inschrijving, datum);
}

void LeerlingficheModel::naarBibliotheek() {
    if (m_acties.naarBibliotheek)
        m_acties.naarBibliotheek();
}

void LeerlingficheModel::sluitFiche() {
    if (m_acties.sluitFiche)
        m_acties.sluitFiche();
}

// After vergeet this does not even reach the saver, so the destructor of the record can call it
// without a condition.
void LeerlingficheModel::bewaarNu() {
    if (!m_vergeten)
        m_bewaarder->bewaarNu();
}

// Cannot be undone for this model. Editing goes on as before and still emits gewijzigd, but the
// store receives none of it.
void LeerlingficheModel::vergeet() {
    m_vergeten = true;
}

void LeerlingficheModel::volg(QObject* venster) {
    m_bewaarder->volg(venster);
}
