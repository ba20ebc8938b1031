/*
 * Holds the state behind a lesson's recordings: which question or sheet is open, which message
 * waits and how many copies run. The recordings themselves stay in the Lesbladstaat and are read
 * anew through les(). Changes from the player, the recorder and the lesson are passed on as the
 * one signal gewijzigd, which the model's own setters emit too. An edit that touches files first
 * changes the lesson, then stores it at once with a function that undoes the edit if it is
 * refused. Coroutines hold a QPointer to the model and test it after waiting, since the sheet may
 * have closed by then.
 */
#include "Tarsendo/Opnames/LesopnamesModel.h"

#include "Geluid/Opnemer.h"
#include "Geluid/Speler.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Bestandswissel.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Bibliotheek/Deelstukken.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"

#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Used for the playing position and for the running recording, so both clocks cut off their
// seconds in the same way.
QString opnametijd(double seconden) {
    return Les::duurTekst(seconden, Les::Afronding::afgekapt);
}

} // namespace

const QList<LesopnamesModel::Menuregel>& LesopnamesModel::menu() {
    // Built at the first call and shared after that. The order here is the order in the menu.
    static const QList<Menuregel> regels{
        {Keuze::naam, u"Naam wijzigen…"_s},
        {Keuze::inkorten, u"Inkorten…"_s},
        {Keuze::bijWerk, u"Bij een werk zetten…"_s},
        {Keuze::eigenMateriaal, u"Bewaren in Eigen materiaal"_s},
        {Keuze::delen, u"Delen…"_s},
        {Keuze::verwijderen, u"Opname verwijderen…"_s, true, true},
    };
    return regels;
}

LesopnamesModel::LesopnamesModel(Administratie& administratie, std::optional<QString> leerlingId,
                                 Lesbladstaat& staat, Opnemer& opnemer, std::function<void()> bewaarLopende,
                                 Speler* speler, QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_leerlingId(std::move(leerlingId))
    , m_staat(&staat)
    , m_opnemer(&opnemer)
    , m_bewaarLopende(std::move(bewaarLopende))
    , m_speler(speler) {
    // Takes over the player, so it is deleted along with the model.
    m_speler->setParent(this);
    connect(m_speler, &Speler::gewijzigd, this, &LesopnamesModel::gewijzigd);
    connect(&staat, &Lesbladstaat::lesGewijzigd, this, &LesopnamesModel::gewijzigd);
    // The three signals have the same signature, which lets them stand in one list.
    for (auto signaal : {&Opnemer::neemtOpGewijzigd, &Opnemer::verstrekenGewijzigd, &Opnemer::foutGewijzigd})
        connect(&opnemer, signaal, this, &LesopnamesModel::gewijzigd);
}

Les LesopnamesModel::les() const {
    // Without a state there is an empty lesson, so the counts give 0 and look-ups find nothing,
    // with no test of their own.
    return m_staat ? m_staat->les() : Les();
}

QList<Les::Opname> LesopnamesModel::getoond() const {
    const QList<Les::Opname> opnames = les().opnames;
    // A list that just fits is returned whole; a longer one is cut to its first eersteRegels until
    // m_alles is set.
    if (m_alles || opnames.size() <= eersteRegels)
        return opnames;
    return opnames.first(eersteRegels);
}

qint64 LesopnamesModel::aantal() const {
    return les().opnames.size();
}

qint64 LesopnamesModel::rest() const {
    // Counts what lies beyond the first rows, also while they are unfolded: two more than
    // eersteRegels gives 2 either way, and a shorter list gives 0 instead of a negative number.
    return std::max<qint64>(aantal() - eersteRegels, 0);
}

void LesopnamesModel::zetAlles(bool alles) {
    if (m_alles == alles)
        return;
    m_alles = alles;
    emit gewijzigd();
}

QString LesopnamesModel::rijtitel(const Les::Opname& opname) {
    return opname.naam.isEmpty() ? zonderNaam : opname.naam;
}

QString LesopnamesModel::rijondertitel(const Les::Opname& opname) {
    const Kalender kalender = belgischeKalender();
    // The moment is first moved to the calendar's time zone, so that day and hour do not depend on
    // the zone it was stored in.
    return kalender.locale().toString(opname.gemaaktOp.toTimeZone(kalender.tijdzone()), u"d MMM HH:mm"_s);
}

bool LesopnamesModel::speelt(const Les::Opname& opname) const {
    return m_speler->speelt() == opname.id;
}

bool LesopnamesModel::haaltOp(const Les::Opname& opname) const {
    return m_speler->haaltOp() == opname.id;
}

QString LesopnamesModel::tijdtekst(const Les::Opname& opname) const {
    // While it plays the text is position and length, such as “0:05 / 1:20”; otherwise just the
    // length.
    if (speelt(opname))
        return opnametijd(m_speler->positie()) + u" / "_s + opname.duurTekst();
    return opname.duurTekst();
}

bool LesopnamesModel::neemtOp() const {
    return m_opnemer && m_opnemer->neemtOp();
}

std::optional<QString> LesopnamesModel::opnameregel() const {
    if (!neemtOp())
        return std::nullopt;
    QString voor;
    const Lesbladstaat* bron = m_staat ? m_staat->opnameVan() : nullptr;
    // A recording can go on for another lesson than the one on this sheet. Only then does the line
    // say for whom, so that she does not take it for a recording of this lesson.
    if (bron && m_staat && bron->les().id != m_staat->les().id && m_administratie) {
        const std::optional<Inschrijving> inschrijving =
            m_administratie->inschrijvingMetId(bron->inschrijvingId());
        const std::optional<Leerling> leerling =
            inschrijving ? m_administratie->leerlingMetId(inschrijving->leerlingId) : std::nullopt;
        const Kalender kalender = belgischeKalender();
        // The name needs both the enrolment and its pupil; if either is missing, the date of the
        // lesson takes its place.
        voor = leerling
                   ? u" voor "_s + leerling->weergavenaam()
                   : u" voor de les van "_s + kalender.locale().toString(
                                                  bron->datum().toTimeZone(kalender.tijdzone()), u"d MMMM"_s);
    }
    return u"Aan het opnemen"_s + voor + u" — "_s + opnametijd(m_opnemer->verstreken());
}

std::optional<QString> LesopnamesModel::opnemerfout() const {
    return m_opnemer ? m_opnemer->fout() : std::nullopt;
}

QCoro::Task<> LesopnamesModel::neemOp() {
    if (!kanOpnemen() || !m_staat)
        co_return;
    // An earlier error goes first, so that its balloon does not stand beside a new attempt.
    sluitStartfout();
    QPointer<LesopnamesModel> zelf(this);
    QCoro::Task<bool> start = m_staat->neemOp();
    const bool begonnen = co_await std::move(start);
    // On success there is nothing to do here: the recorder's own signals update the card.
    if (!zelf || begonnen)
        co_return;
    m_startfout = opnemerfout().value_or(u"De opname kon niet beginnen."_s);
    emit gewijzigd();
}

void LesopnamesModel::sluitStartfout() {
    if (!m_startfout)
        return;
    m_startfout.reset();
    emit gewijzigd();
}

void LesopnamesModel::stop() {
    if (m_bewaarLopende)
        m_bewaarLopende();
}

// Takes the recording by value, because the caller's reference may be gone while this waits. The
// player receives the id and a function that fetches the bytes, and that function gives nothing
// once the administration has gone.
QCoro::Task<> LesopnamesModel::speel(Les::Opname opname) {
    QPointer<Administratie> administratie = m_administratie;
    const QString lesId = les().id;
    const QString id = opname.id;
    QCoro::Task<> spelen =
        m_speler->speel(id, [administratie, lesId, id]() -> QCoro::Task<std::optional<QByteArray>> {
            if (!administratie)
                co_return std::nullopt;
            co_return co_await administratie->haalOpnameOp(lesId, id);
        });
    co_await std::move(spelen);
}

void LesopnamesModel::kies(Keuze keuze, const Les::Opname& opname) {
    switch (keuze) {
    case Keuze::naam:
        // The name field starts with the present name, empty for a recording without one.
        m_nieuweNaam = opname.naam;
        m_hernoemt = opname;
        break;
    case Keuze::inkorten:
        // Stops it before the trim sheet opens, so that the two do not sound together.
        stopAlsHetSpeelt(opname.id);
        m_kortIn = opname;
        break;
    case Keuze::bijWerk:
        m_bijWerk = opname;
        break;
    case Keuze::eigenMateriaal:
        bewaarInEigenMateriaal(opname);
        // Returns without the shared signal below, as bewaarInEigenMateriaal emits its own.
        return;
    case Keuze::delen:
        m_deelt = opname;
        break;
    case Keuze::verwijderen: {
        QPointer<LesopnamesModel> zelf(this);
        const QString id = opname.id;
        // Nothing is removed yet: the closure runs when the question is answered with yes, and by
        // then looks the recording up by its id.
        m_verwijdering = Verwijdering::maak(u"deze opname"_s, [zelf, id] {
            if (zelf)
                zelf->verwijder(id);
        });
        break;
    }
    }
    emit gewijzigd();
}

void LesopnamesModel::bewaarNaam() {
    if (!m_hernoemt || !m_staat)
        return;
    const QString id = m_hernoemt->id;
    const QString naam = Bijsnijden::witruimteEnRegeleinden(m_nieuweNaam);
    const QList<Les::Opname>& opnames = m_staat->les().opnames;
    // Checked before wijzig, because the lambda there uses the found place without a test of its
    // own. An empty name is allowed: rijtitel then shows zonderNaam.
    if (std::none_of(opnames.cbegin(), opnames.cend(), [&](const Les::Opname& o) { return o.id == id; }))
        return;
    m_staat->wijzig([&](Les& les) {
        auto plek = std::find_if(les.opnames.begin(), les.opnames.end(),
                                 [&](const Les::Opname& o) { return o.id == id; });
        plek->naam = naam;
    });
    m_hernoemt.reset();
    emit gewijzigd();
}

void LesopnamesModel::annuleerNaam() {
    m_hernoemt.reset();
    emit gewijzigd();
}

void LesopnamesModel::sluitInkorten() {
    m_kortIn.reset();
    emit gewijzigd();
}

void LesopnamesModel::vervang(const QString& oudId, const Les::Opname& nieuw) {
    if (!m_staat || !m_administratie)
        return;
    const QString lesId = m_staat->les().id;
    std::optional<Les::Opname> oud;
    // The new recording takes the place of the old one in the list, so the order stays. The old
    // one is copied out first, both to undo the swap and to tell whether it was found.
    m_staat->wijzig([&](Les& les) {
        auto plek = std::find_if(les.opnames.begin(), les.opnames.end(),
                                 [&](const Les::Opname& o) { return o.id == oudId; });
        if (plek == les.opnames.end())
            return;
        oud = *plek;
        *plek = nieuw;
    });
    if (!oud) {
        // Gone meanwhile: nothing points at the new file.
        m_administratie->verwijderOpnamebestand(lesId, nieuw.id);
        return;
    }
    // Refused: the old recording is the lesson's again, in its place.
    const auto terug = [oud = *oud, nieuwId = nieuw.id](Les& les) {
        for (Les::Opname& o : les.opnames)
            if (o.id == nieuwId)
                o = oud;
    };
    bewaarMetBestanden(m_administratie->opnamewissel(lesId, oudId, nieuw.id), u"De ingekorte opname"_s,
                       terug);
}

// Call it after the lesson has been changed, as the store then takes the lesson and the files
// together. `terug` has to undo exactly that change.
void LesopnamesModel::bewaarMetBestanden(Bestandswissel wissel, const QString& wat,
                                         std::function<void(Les&)> terug) {
    // Stored now rather than after the quiet time, and followed until the repository answered.
    meldWeigering(this, m_staat->bewaarNu(std::move(wissel), std::move(terug)), wat);
}

// Gets the pointer as an argument and leaves `this` alone, so it can finish after the model has
// gone. An answer without a message changes nothing.
QCoro::Task<> LesopnamesModel::meldWeigering(QPointer<LesopnamesModel> zelf, QCoro::Task<Bevestiging> bewaard,
                                             QString wat) {
    const Bevestiging antwoord = co_await std::move(bewaard);
    const std::optional<QString> melding = Bestandswissel::melding(wat, antwoord);
    if (!zelf || !melding)
        co_return;
    zelf->m_melding = melding;
    emit zelf->gewijzigd();
}

void LesopnamesModel::sluitBijWerk() {
    m_bijWerk.reset();
    emit gewijzigd();
}

QCoro::Task<> LesopnamesModel::zetBijWerk(Les::Opname opname, Werk werk) {
    QPointer<LesopnamesModel> zelf(this);
    QPointer<Administratie> administratie = m_administratie;
    const QString lesId = les().id;
    // Paired with klaar() below. A counter instead of a flag, so that of two copies at once the
    // first to end does not make the card look idle.
    ++m_bezig;
    emit gewijzigd();
    if (administratie) {
        // Its failure is the store's to tell.
        QCoro::Task<bool> kopie = administratie->zetOpnameBijWerk(std::move(opname), lesId, std::move(werk));
        co_await std::move(kopie);
    }
    if (!zelf)
        co_return;
    // Cleared before klaar(), whose signal then closes the picker and ends the busy state in one
    // update.
    zelf->m_bijWerk.reset();
    zelf->klaar();
}

QCoro::Task<> LesopnamesModel::bewaarInEigenMateriaal(Les::Opname opname) {
    QPointer<LesopnamesModel> zelf(this);
    QPointer<Administratie> administratie = m_administratie;
    const QString lesId = les().id;
    ++m_bezig;
    emit gewijzigd();
    std::optional<Materiaalstuk> stuk;
    if (administratie) {
        QCoro::Task<std::optional<Materiaalstuk>> kopie =
            administratie->opnameNaarEigenMateriaal(std::move(opname), lesId);
        stuk = co_await std::move(kopie);
    }
    if (!zelf)
        co_return;
    // One message for either outcome: where the piece now stands, or else the load error of the
    // administration, with a general text if it has none.
    if (stuk)
        zelf->m_melding = u"“"_s + stuk->weergavenaam() +
                          u"” staat in je eigen materiaal, onder Bibliotheek in de zijbalk."_s;
    else
        zelf->m_melding = administratie && administratie->laadfout() ? *administratie->laadfout()
                                                                     : u"Bewaren lukte niet."_s;
    zelf->klaar();
}

void LesopnamesModel::sluitDelen() {
    m_deelt.reset();
    emit gewijzigd();
}

Deelstuk LesopnamesModel::deelstuk(const Les::Opname& opname) const {
    return Deelstukken::deelstukVanOpname(*m_administratie, opname, les());
}

std::optional<Leerling> LesopnamesModel::ontvanger() const {
    // A group has no pupil id, so sharing starts without a receiver.
    if (!m_leerlingId || !m_administratie)
        return std::nullopt;
    return m_administratie->leerlingMetId(*m_leerlingId);
}

void LesopnamesModel::zetVerwijdering(std::optional<Verwijdering> verwijdering) {
    m_verwijdering = std::move(verwijdering);
    emit gewijzigd();
}

void LesopnamesModel::verwijder(const QString& id) {
    // First of all, even before the test for a missing lesson, so that a recording does not play
    // on while it is removed.
    stopAlsHetSpeelt(id);
    if (!m_staat || !m_administratie)
        return;
    // The whole lesson as it was, because the undo below needs the place of the recording as well
    // as the recording.
    const Les voor = m_staat->les();
    const bool erin = std::any_of(voor.opnames.cbegin(), voor.opnames.cend(),
                                  [&](const Les::Opname& o) { return o.id == id; });
    if (!erin) {
        // Gone from the lesson already: only its file is left to remove.
        m_administratie->verwijderOpnamebestand(voor.id, id);
        return;
    }
    m_staat->wijzig(
        [&](Les& les) { les.opnames.removeIf([&](const Les::Opname& o) { return o.id == id; }); });
    // Refused: the recordings come back where they were.
    const auto terug = [voor, id](Les& les) {
        // Puts it back at its old index, or at the end if the list has become shorter: from A, B,
        // C with C removed and A gone since, index 2 becomes 1 and gives B, C.
        for (qsizetype i = 0; i < voor.opnames.size(); ++i)
            if (voor.opnames.at(i).id == id)
                les.opnames.insert(std::min(i, les.opnames.size()), voor.opnames.at(i));
    };
    bewaarMetBestanden({m_administratie->opnamebestanden(voor.id, id), {}, {}},
                       u"Het verwijderen van de opname"_s, terug);
}

void LesopnamesModel::sluitMelding() {
    m_melding.reset();
    emit gewijzigd();
}

void LesopnamesModel::stopAlsHetSpeelt(const QString& id) {
    // Compares the id, so another recording that is playing goes on.
    if (m_speler->speelt() == id)
        m_speler->stop();
}

void LesopnamesModel::klaar() {
    // Held at 0, so an extra call cannot push the count below it and hide a later copy.
    m_bezig = std::max(m_bezig - 1, 0);
    emit gewijzigd();
}

Administratie* LesopnamesModel::administratie() const {
    return m_administratie;
}

Opnemer& LesopnamesModel::opnemer() const {
    return *m_opnemer;
}
