/*
 * Decides which pupils the list column shows and turns clicks, keys and drops into changes of the
 * main window's state or the store. Store signals and the filter setters lead to werkBij, which
 * rebuilds m_getoond through blijft and gevonden; the header texts are worked out from that result
 * when asked. A selection gesture is written to HoofdSchermModel by zetSelectie and comes back
 * through volgHoofd, which updates the local copy. In the other direction schrijfVolgorde
 * publishes the shown order to the same model, and m_bezig keeps it from running during
 * construction or inside its own write.
 */
#include "Tarsendo/Leerlingen/LeerlingenlijstModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Onderdelen/Academiefilter.h"
#include "Tarsendo/Onderdelen/Infoknop.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tarsendo/Weekrooster/Uurplaatsing.h"

#include <QMimeData>

#include <algorithm>

using namespace Qt::StringLiterals;
using Z = Zijbalkkeuze;

const QString LeerlingenlijstModel::infouitleg =
    u"Een grijze naam is niet ingeschreven voor het schooljaar dat de app toont. Inschrijven doe je "
    u"onderaan op de fiche, of voor iedereen tegelijk bij Instellingen › Schooljaar."_s;
const QString LeerlingenlijstModel::roosterlabel = u"Sleep een leerling naar een lesuur in het rooster"_s;

const QList<LeerlingenlijstModel::Graadpil>& LeerlingenlijstModel::graadpillen() {
    // Built at the first call and kept, so the returned reference stays valid while the program
    // runs. The numbers are what wisselGraad puts in m_graden; blijft reads 0 as "no enrolment
    // with a study year".
    static const QList<Graadpil> pillen{
        {2, u"2e graad"_s, u"Alleen wie dit schooljaar in de tweede graad zit"_s},
        {3, u"3e graad"_s, u"Alleen wie dit schooljaar in de derde graad zit"_s},
        {4, u"4e graad"_s, u"Alleen wie dit schooljaar in de vierde graad zit"_s},
        {5, u"Specialisatie"_s, u"Alleen wie dit schooljaar in de specialisatiegraad zit"_s},
        {0, u"Geen"_s, u"Alleen wie dit schooljaar nog geen leerjaar heeft"_s},
    };
    return pillen;
}

LeerlingenlijstModel::LeerlingenlijstModel(HoofdSchermModel& hoofd, Wekker& wekker, QObject* ouder)
    : QObject(ouder), m_hoofd(&hoofd), m_wekker(wekker) {
    // Copied before the signal is connected, so the first volgHoofd compares with what the window
    // already held and does not report it as new.
    m_keuze = hoofd.stand().keuze;
    m_selectie = hoofd.stand().geselecteerdeLeerlingen;
    connect(&hoofd, &HoofdSchermModel::gewijzigd, this, &LeerlingenlijstModel::volgHoofd);
    Administratie* a = &hoofd.administratie();
    for (const auto signaal : {&Administratie::leerlingenGewijzigd, &Administratie::academiesGewijzigd,
                               &Administratie::schooljaarGewijzigd, &Administratie::nevenroosterGewijzigd,
                               &Administratie::ingeschrevenInEenAnderJaarGewijzigd})
        connect(a, signaal, this, &LeerlingenlijstModel::werkBij);
    // Enrolments get a slot of their own because many of their changes leave the rows as they are;
    // the signals above rebuild without asking.
    connect(a, &Administratie::inschrijvingenGewijzigd, this, &LeerlingenlijstModel::volgInschrijvingen);
    m_bezig = true; // the main window may be building this column now: the order follows after
    werkBij();
    m_bezig = false;
    // Queued, so it runs from the event loop after construction. Qt drops the call if this object
    // is gone by then.
    QMetaObject::invokeMethod(this, &LeerlingenlijstModel::schrijfVolgorde, Qt::QueuedConnection);
}

LeerlingenlijstModel::~LeerlingenlijstModel() {
    // m_wekker is held by reference and is used here once more, so it has to outlive this object.
    if (m_meldingwekker)
        m_wekker.annuleer(*m_meldingwekker);
}

Administratie& LeerlingenlijstModel::administratie() const {
    // Needs a living main model: m_hoofd becomes null when that is destroyed, which is why the
    // slots test it before they come here.
    return m_hoofd->administratie();
}

Zijbalkkeuze LeerlingenlijstModel::keuze() const {
    // With no destination chosen, vandaag stands in, so callers can switch on a plain value.
    return m_keuze.value_or(Z::vandaag);
}

QSet<QString> LeerlingenlijstModel::selectie() const {
    return m_selectie;
}

void LeerlingenlijstModel::volgHoofd() {
    if (!m_hoofd)
        return;
    const HoofdSchermModel::Stand& stand = m_hoofd->stand();
    // This slot hears every change of the main model, also those written from this class, so each
    // part is compared with the kept copy. m_keuze is stored before werkBij runs, because that may
    // write the order to the same model, and a nested call must find the destination already up to
    // date.
    if (stand.keuze != m_keuze) {
        m_keuze = stand.keuze;
        m_graden.clear();
        werkBij();
    }
    if (stand.geselecteerdeLeerlingen != m_selectie) {
        m_selectie = stand.geselecteerdeLeerlingen;
        emit selectieGewijzigd();
    }
}

void LeerlingenlijstModel::werkBij() {
    if (!m_hoofd)
        return;
    const Z k = keuze();
    // Worked out once for the whole pass; blijft gets it as an argument instead of asking again
    // for each pupil.
    const std::optional<QString> filter = geldendFilter();
    QList<Leerling> lijst = k == Z::gearchiveerdeLeerlingen
                                ? Leerlinggegevens::gearchiveerdeLeerlingen(administratie())
                                : Leerlinggegevens::actieveLeerlingen(administratie());
    lijst.removeIf([&](const Leerling& l) { return !blijft(l, k, filter); });
    // There is no sorting here: ascending is the order Leerlinggegevens delivers, and descending
    // is its exact mirror.
    if (m_aflopend)
        std::reverse(lijst.begin(), lijst.end());
    m_getoond = std::move(lijst);
    // Kept together with m_getoond, as the state volgInschrijvingen compares the next change with.
    m_inschrijvingen = administratie().inschrijvingen();
    // Written before gewijzigd is emitted, so a listener that reads the main model finds the order
    // of the new list.
    schrijfVolgorde();
    emit gewijzigd();
}

namespace {

// The enrolment as far as the pupil list shows it.
Inschrijving zoalsGetoond(Inschrijving inschrijving) {
    // Works on its own copy and blanks the fields the list does not use, so that == compares just
    // the rest. If a row, filter or header text starts using one of these fields, its line must
    // go, or a change of it would no longer refresh the list.
    inschrijving.jaarplan = {};
    inschrijving.lesmomenten.clear();
    inschrijving.voorstel.reset();
    inschrijving.leerlingnaam.reset();
    inschrijving.lesuurwissels.clear();
    return inschrijving;
}

bool zelfdeVoorDeLijst(const QList<Inschrijving>& oud, const QList<Inschrijving>& nieuw) {
    // Two lists that still share their data are equal without a look at the elements.
    if (oud.isSharedWith(nieuw))
        return true;
    // In their order: a pupil's first enrolment names the subject of the row.
    return std::ranges::equal(oud, nieuw, [](const Inschrijving& a, const Inschrijving& b) {
        // The plain comparison comes first because it spares two stripped copies for each
        // enrolment that did not change. Lists of different length are unequal, so an added or
        // removed enrolment does rebuild.
        return a == b || zoalsGetoond(a) == zoalsGetoond(b);
    });
}

} // namespace

void LeerlingenlijstModel::volgInschrijvingen() {
    if (!m_hoofd)
        return;
    const QList<Inschrijving>& nu = administratie().inschrijvingen();
    if (zelfdeVoorDeLijst(m_inschrijvingen, nu)) {
        // The kept list moves along although nothing is redrawn. The next change is then compared
        // with the latest enrolments and can profit from shared data again.
        m_inschrijvingen = nu;
        return;
    }
    werkBij();
}

void LeerlingenlijstModel::schrijfVolgorde() {
    if (!m_hoofd || m_bezig)
        return;
    // Only the pupil destinations show this list; another one is on its way out.
    const Z k = keuze();
    if (k != Z::alleLeerlingen && k != Z::onvolledigeLeerlingen && k != Z::gearchiveerdeLeerlingen &&
        k != Z::weekrooster)
        return;
    const QStringList ids = getoondeIds();
    // An equal order is not written, so a rebuild that leaves the rows in place causes no change
    // of the main model.
    if (m_hoofd->stand().leerlingvolgorde == ids)
        return;
    // The write can lead back here through volgHoofd and werkBij; the flag makes that nested call
    // return at the top.
    m_bezig = true;
    m_hoofd->wijzig([&ids](HoofdSchermModel::Stand& s) { s.leerlingvolgorde = ids; });
    m_bezig = false;
}

std::optional<QString> LeerlingenlijstModel::geldendFilter() const {
    // With fewer than two academies the filter is hidden, so it cannot narrow what it cannot release.
    return Academiefilter::geldend(m_filter, administratie().academies().size());
}

bool LeerlingenlijstModel::blijft(const Leerling& leerling, Zijbalkkeuze k,
                                  const std::optional<QString>& filter) const {
    const Administratie& a = administratie();
    if (filter && leerling.academieId != *filter)
        return false;
    if (k == Z::onvolledigeLeerlingen && Leerlinggegevens::ontbrekendVoorLeerling(a, leerling).isEmpty())
        return false;
    // No pill on means no narrowing. Several pills widen: with 2 and 4 on, an enrolment in either
    // keeps the pupil. For a pupil with study years in grades 2 and 3 and only pill 3 on,
    // verzameld and raak both become true and the pupil stays. Without any study year verzameld
    // stays false, and only pill 0 keeps the pupil.
    if (k == Z::alleLeerlingen && !m_graden.isEmpty()) {
        bool verzameld = false;
        bool raak = false;
        for (const Inschrijving& i : Leerlinggegevens::inschrijvingenVanLeerling(a, leerling.id))
            if (i.leerjaar) {
                verzameld = true;
                raak = raak || m_graden.contains(i.leerjaar->graad);
            }
        if (verzameld ? !raak : !m_graden.contains(0))
            return false;
    }
    // The timetable wants a name, an academy that still exists and at least one complete
    // enrolment; further incomplete ones do no harm.
    if (k == Z::weekrooster) {
        if (leerling.volledigeNaam().isEmpty() || !a.academieMetId(leerling.academieId))
            return false;
        const QList<Inschrijving> eigen = Leerlinggegevens::inschrijvingenVanLeerling(a, leerling.id);
        if (std::none_of(eigen.cbegin(), eigen.cend(), [](const Inschrijving& i) { return i.isVolledig(); }))
            return false;
    }
    return gevonden(leerling);
}

bool LeerlingenlijstModel::gevonden(const Leerling& leerling) const {
    if (m_zoek.isEmpty())
        return true;
    // Name and subject as typed, a trailing space included; the study year on the trimmed text.
    if (leerling.volledigeNaam().contains(m_zoek, Qt::CaseInsensitive))
        return true;
    // " 2,1 " is looked up as "2.1", so a comma finds the same study year as a point.
    const QString graad = Bijsnijden::witruimte(m_zoek).replace(u',', u'.').toLower();
    for (const Inschrijving& i : Leerlinggegevens::inschrijvingenVanLeerling(administratie(), leerling.id)) {
        if (i.instrument.contains(m_zoek, Qt::CaseInsensitive))
            return true;
        // The study year must begin with the text, so "1" does not find "2.1". A search of only
        // spaces leaves graad empty, and a study year text starts with an empty string; without
        // the first test such a search would find those pupils.
        if (!graad.isEmpty() && i.leerjaartekst().value_or(QString()).toLower().startsWith(graad))
            return true;
    }
    return false;
}

QStringList LeerlingenlijstModel::getoondeIds() const {
    QStringList ids;
    ids.reserve(m_getoond.size());
    for (const Leerling& l : m_getoond)
        ids.append(l.id);
    return ids;
}

Rijteksten::Regel LeerlingenlijstModel::regel() const {
    switch (keuze()) {
    case Z::onvolledigeLeerlingen:
        return Rijteksten::Regel::ontbrekend;
    case Z::weekrooster:
        return Rijteksten::Regel::kortNaastElkaar;
    default:
        return Rijteksten::Regel::standaard;
    }
}

void LeerlingenlijstModel::zetFilter(std::optional<QString> academieId) {
    if (m_filter == academieId)
        return;
    // Stored as chosen; geldendFilter decides at each rebuild whether it narrows anything.
    m_filter = std::move(academieId);
    werkBij();
}

void LeerlingenlijstModel::wisselGraad(qint64 graad) {
    // remove tells whether the pill was on, so a failed removal means it has to be switched on.
    if (!m_graden.remove(graad))
        m_graden.insert(graad);
    werkBij();
}

void LeerlingenlijstModel::wisselVolgorde() {
    m_aflopend = !m_aflopend;
    werkBij();
}

void LeerlingenlijstModel::zetZoek(const QString& zoek) {
    if (m_zoek == zoek)
        return;
    m_zoek = zoek;
    werkBij();
}

void LeerlingenlijstModel::betreed(const QString& id) {
    if (m_zweeftOver == id)
        return;
    m_zweeftOver = id;
    emit zweefGewijzigd();
}

void LeerlingenlijstModel::verlaat(const QString& id) {
    // If row B reports its entry before row A reports that the pointer left, m_zweeftOver already
    // names B, and the late message of A must not wipe it.
    if (m_zweeftOver != id)
        return;
    m_zweeftOver.reset();
    emit zweefGewijzigd();
}

// Selection ----------------------------------------------------------------------------------------

bool LeerlingenlijstModel::kiesbaar() const {
    return keuze() != Z::weekrooster;
}

void LeerlingenlijstModel::zetSelectie(const QSet<QString>& selectie) {
    // m_selectie is left alone on purpose of the signal: volgHoofd finds the difference, takes it
    // over and emits selectieGewijzigd. Assigned here, the two would already be equal and no
    // signal would follow.
    if (m_hoofd)
        m_hoofd->wijzig([&selectie](HoofdSchermModel::Stand& s) { s.geselecteerdeLeerlingen = selectie; });
}

void LeerlingenlijstModel::klik(const QString& id, Qt::KeyboardModifiers toetsen) {
    if (!kiesbaar())
        return;
    if (toetsen & Qt::ControlModifier) {
        QSet<QString> selectie = m_selectie;
        if (!selectie.remove(id))
            selectie.insert(id);
        // The anchor moves also when the click deselects, so a following Shift click extends from
        // this row.
        m_anker = id;
        zetSelectie(selectie);
        return;
    }
    const QStringList ids = getoondeIds();
    // An anchor that a filter has hidden gives -1, and a Shift click then falls through to a plain
    // one.
    const qsizetype van = m_anker ? ids.indexOf(*m_anker) : -1;
    const qsizetype tot = ids.indexOf(id);
    if ((toetsen & Qt::ShiftModifier) && van >= 0 && tot >= 0) {
        // The range replaces the selection and the anchor stays. With the anchor at place 5, a
        // Shift click at 2 selects 2 to 5, and a next one at 7 selects 5 to 7.
        QSet<QString> selectie;
        for (qsizetype i = std::min(van, tot); i <= std::max(van, tot); ++i)
            selectie.insert(ids[i]);
        zetSelectie(selectie);
        return;
    }
    m_anker = id;
    zetSelectie({id});
}

bool LeerlingenlijstModel::stap(int richting) {
    // An empty list has to stop here, since without a shown anchor the code below takes the first
    // id.
    if (!kiesbaar() || m_getoond.isEmpty())
        return false;
    const QStringList ids = getoondeIds();
    const qsizetype plek = m_anker ? ids.indexOf(*m_anker) : -1;
    // At the edges the step stays put: in 10 rows, place 9 with richting 1 gives 10, clamped to 9.
    // Without a shown anchor the first row is taken, whichever the direction.
    const qsizetype nieuw = plek < 0 ? 0 : std::clamp<qsizetype>(plek + richting, 0, ids.size() - 1);
    m_anker = ids[nieuw];
    zetSelectie({ids[nieuw]});
    return true;
}

bool LeerlingenlijstModel::allesSelecteren() {
    if (!kiesbaar())
        return false;
    const QStringList ids = getoondeIds();
    // Replaces the selection, so selected pupils that are not shown drop out; an empty list clears
    // it.
    zetSelectie(QSet<QString>(ids.cbegin(), ids.cend()));
    return true;
}

QStringList LeerlingenlijstModel::menuIds(const QString& id) const {
    if (!m_selectie.contains(id))
        return {id};
    // In the order shown; selected pupils that are not shown come after them.
    QStringList ids;
    for (const QString& getoond : getoondeIds())
        if (m_selectie.contains(getoond))
            ids.append(getoond);
    QStringList rest;
    for (const QString& ander : m_selectie)
        if (!ids.contains(ander))
            rest.append(ander);
    // A QSet has no fixed order; sorting by id gives the hidden pupils the same place each time.
    rest.sort();
    return ids + rest;
}

// Header -------------------------------------------------------------------------------------------

QString LeerlingenlijstModel::sorteertitel() const {
    return m_aflopend ? u"Z–A"_s : u"A–Z"_s;
}

QString LeerlingenlijstModel::sorteerhulp() const {
    // Names the order a click would bring, while sorteertitel names the present one.
    return m_aflopend ? u"Van A naar Z zetten"_s : u"Van Z naar A zetten"_s;
}

bool LeerlingenlijstModel::graadpillenZichtbaar() const {
    return keuze() == Z::alleLeerlingen;
}

QString LeerlingenlijstModel::telling() const {
    const qsizetype n = m_getoond.size();
    // Zero takes the plural: "0 leerlingen".
    return n == 1 ? u"1 leerling"_s : QString::number(n) + u" leerlingen"_s;
}

bool LeerlingenlijstModel::iemandGrijs() const {
    // The grey test of every row at once: one pass over the timetable year's enrolments.
    const Administratie& a = administratie();
    QSet<QString> ingeschreven;
    for (const Inschrijving& i :
         Leerlinggegevens::inschrijvingenVanSchooljaar(a, Leerlinggegevens::roosterschooljaar(a)))
        ingeschreven.insert(i.leerlingId);
    // Pupils who are not actief do not count, so a list of only such pupils gives false even when
    // none is enrolled.
    return std::any_of(m_getoond.cbegin(), m_getoond.cend(),
                       [&](const Leerling& l) { return l.actief && !ingeschreven.contains(l.id); });
}

QString LeerlingenlijstModel::infosleutel() {
    return Infoknop::sleutel(infouitleg, std::nullopt);
}

std::optional<QString> LeerlingenlijstModel::leegtekst() const {
    if (!m_getoond.isEmpty())
        return std::nullopt;
    // Typed text goes before the destination, also when a filter helped to empty the list.
    if (!m_zoek.isEmpty())
        return u"Niets gevonden voor ‘"_s + m_zoek + u"’."_s;
    switch (keuze()) {
    case Z::gearchiveerdeLeerlingen:
        return u"Niemand gearchiveerd."_s;
    case Z::weekrooster:
        return u"Niemand met een volledige inschrijving. Vul bij de leerlingen naam, doelgroep, leerjaar en "
               u"vak aan."_s;
    default:
        return geldendFilter() ? u"Geen leerlingen in deze academie."_s
                               : u"Geen leerlingen in deze selectie."_s;
    }
}

bool LeerlingenlijstModel::toevoegknop() const {
    switch (keuze()) {
    case Z::alleLeerlingen:
        return true;
    case Z::weekrooster:
    case Z::gearchiveerdeLeerlingen:
        return false;
    default:
        return geldendFilter().has_value();
    }
}

void LeerlingenlijstModel::nieuweLeerling() {
    // Only raises a flag in the main model; no pupil is made here.
    if (m_hoofd)
        m_hoofd->wijzig([](HoofdSchermModel::Stand& s) { s.nieuweLeerlingBlad = true; });
}

// Notice -------------------------------------------------------------------------------------------

void LeerlingenlijstModel::meld(const QString& tekst) {
    // The older wake-up goes too: the same text twice stays its 4 seconds from the second time.
    if (m_meldingwekker)
        m_wekker.annuleer(*m_meldingwekker);
    m_melding = tekst;
    QPointer<LeerlingenlijstModel> zelf(this);
    // The wake-up can fire after this object is gone, hence the QPointer. Its id is forgotten
    // first, so that a later meld or the destructor does not cancel one that is spent.
    m_meldingwekker = m_wekker.na(std::chrono::seconds(4), [zelf, tekst] {
        if (!zelf)
            return;
        zelf->m_meldingwekker.reset();
        if (zelf->m_melding == tekst) {
            zelf->m_melding.reset();
            emit zelf->gewijzigd();
        }
    });
    emit gewijzigd();
}

// Drop ---------------------------------------------------------------------------------------------

namespace {

const QString uituur = u"uituur:"_s;

QStringList eigenTeksten(const QMimeData& data, const QObject* bron) {
    // An empty list for a drag that is not our own makes neemtAan refuse, and neemUitLesuur with
    // it.
    if (!bron || !data.hasFormat(Sleepids::mimetype))
        return {};
    return Sleepids::decodeer(data.data(Sleepids::mimetype));
}

} // namespace

bool LeerlingenlijstModel::neemtAan(const QMimeData& data, const QObject* bron) const {
    if (keuze() != Z::weekrooster)
        return false;
    const QStringList teksten = eigenTeksten(data, bron);
    // Looks at the prefix only, and one fitting text is enough; the full reading waits until the
    // drop, which can therefore still end in false.
    return std::any_of(teksten.cbegin(), teksten.cend(),
                       [](const QString& t) { return t.startsWith(uituur); });
}

bool LeerlingenlijstModel::neemUitLesuur(const QMimeData& data, const QObject* bron) {
    if (!neemtAan(data, bron))
        return false;
    Administratie& a = administratie();
    int genomen = 0;
    for (const QString& tekst : eigenTeksten(data, bron)) {
        const std::optional<Uurplaatsing::Uituur> uit = Uurplaatsing::leesUituur(tekst);
        // A drag may carry texts of another kind or an enrolment that has since been removed;
        // those are skipped and the rest still goes through.
        if (uit && a.inschrijvingMetId(uit->inschrijvingId)) {
            a.haalUitLesuur(uit->inschrijvingId, uit->lesuurId);
            ++genomen;
        }
    }
    return genomen > 0;
}
