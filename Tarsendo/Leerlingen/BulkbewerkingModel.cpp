/*
 * Keeps five rows of a tick and a text, and turns the ticked ones into one change that the store
 * applies to the chosen pupils. The constructor fills the texts with what the pupils share; the
 * setters alter a row or the picker flag and emit `gewijzigd`, the cue for a view to read
 * everything again. The menus are built anew on each request from the academy of the first pupil
 * the store finds. `pasToe` comes last: it checks for a tick, builds the change, applies it and
 * reports the count.
 */
#include "Tarsendo/Leerlingen/BulkbewerkingModel.h"

#include "Kern/Academies/Academiegegevens.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Leerlingen/GemeenschappelijkeWaarde.h"
#include "Tarsendo/Leerlingen/NieuweLeerlingModel.h"

#include <algorithm>

using namespace Qt::StringLiterals;

const QString BulkbewerkingModel::titel = u"Leerlingen bewerken"_s;
const QString BulkbewerkingModel::voetnoot =
    u"Een keuze op \u201C\u2014\u201D zetten maakt het veld leeg bij iedereen die je koos."_s;
const QString BulkbewerkingModel::waarschuwingstekst =
    u"Ze horen niet allemaal bij dezelfde school. De keuzes hieronder komen van de eerste; wat een andere "
    u"academie niet kent, blijft gewoon staan zoals je het intikt."_s;

namespace {
const QString streep = u"\u2014"_s;
}

const QList<BulkbewerkingModel::Regel>& BulkbewerkingModel::regels() {
    // The order here is the order of the list only. Row storage goes by the enum value, so the two
    // need not match for `rij` to work.
    static const QList<Regel> lijst{{Veld::instrument, u"Vak"_s},
                                    {Veld::leerjaar, u"Leerjaar"_s},
                                    {Veld::doelgroep, u"Doelgroep"_s},
                                    {Veld::richting, u"Richting"_s},
                                    {Veld::optie, u"Optie"_s}};
    return lijst;
}

BulkbewerkingModel::BulkbewerkingModel(Administratie& administratie, QStringList leerlingIds,
                                       std::function<void(qint64)> klaar, QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_leerlingIds(std::move(leerlingIds))
    , m_klaar(std::move(klaar)) {
    // Pupils without a shared value get "" here, just like pupils who share an empty one. Ticking
    // such a row without picking a value therefore hands over an empty text.
    const auto gedeeld = [this](auto&& waarde) {
        return gemeenschappelijkeWaarde(m_administratie, m_leerlingIds, waarde).value_or(QString());
    };
    rij(Veld::instrument).waarde = gedeeld([](const Inschrijving& i) { return i.instrument; });
    // The grade is kept as text, such as "3.2", so that all rows hold the same type; `wijziging`
    // parses it back into a `Leerjaar`.
    rij(Veld::leerjaar).waarde =
        gedeeld([](const Inschrijving& i) { return i.leerjaar ? i.leerjaar->tekst() : QString(); });
    rij(Veld::doelgroep).waarde =
        gedeeld([](const Inschrijving& i) { return i.doelgroep.value_or(QString()); });
    rij(Veld::richting).waarde =
        gedeeld([](const Inschrijving& i) { return i.richting.value_or(QString()); });
    rij(Veld::optie).waarde = gedeeld([](const Inschrijving& i) { return i.optie.value_or(QString()); });
}

BulkbewerkingModel::Rij& BulkbewerkingModel::rij(Veld veld) {
    // The enum value is the index: `instrument` is 0 and `optie` is 4, which just fits the five
    // entries of `m_rijen`. A new field needs a larger array as well.
    return m_rijen[static_cast<int>(veld)];
}

const BulkbewerkingModel::Rij& BulkbewerkingModel::rij(Veld veld) const {
    return m_rijen[static_cast<int>(veld)];
}

bool BulkbewerkingModel::wijzigt(Veld veld) const {
    return rij(veld).aan;
}

void BulkbewerkingModel::zetWijzigt(Veld veld, bool aan) {
    // An unchanged tick sends no signal, so a view that writes its state back while refreshing
    // does not set off another round.
    if (rij(veld).aan == aan)
        return;
    rij(veld).aan = aan;
    emit gewijzigd();
}

QString BulkbewerkingModel::waarde(Veld veld) const {
    return rij(veld).waarde;
}

void BulkbewerkingModel::zetWaarde(Veld veld, const QString& waarde) {
    // Only the text changes here; the tick is left as it was, unlike in `kiesAnderVak`.
    if (rij(veld).waarde == waarde)
        return;
    rij(veld).waarde = waarde;
    emit gewijzigd();
}

void BulkbewerkingModel::kiesVak(const QString& waarde) {
    // The marker value is caught before it can land in the row as a subject name. The row keeps
    // its old subject while the picker is open.
    if (waarde == NieuweLeerlingModel::anderVakWaarde) {
        m_anderVak = true;
        emit gewijzigd();
        return;
    }
    zetWaarde(Veld::instrument, waarde);
}

void BulkbewerkingModel::kiesAnderVak(const QString& naam) {
    // Tick, text and picker flag are all set before the single signal, so a listener never sees
    // the new subject with the picker still open.
    rij(Veld::instrument) = {true, naam};
    m_anderVak = false;
    emit gewijzigd();
}

void BulkbewerkingModel::sluitKiezer() {
    // After `kiesAnderVak` the flag is already down, so closing the picker afterwards sends no
    // second signal.
    if (!m_anderVak)
        return;
    m_anderVak = false;
    emit gewijzigd();
}

QStringList BulkbewerkingModel::gekozenAcademieIds() const {
    QStringList ids;
    // Ids the store does not know are skipped. The order of selection is kept and an academy
    // appears once per pupil, for example A, A, B; `kiezerAcademieId` relies on that order.
    for (const QString& id : m_leerlingIds)
        if (const std::optional<Leerling> leerling = m_administratie.leerlingMetId(id))
            ids.append(leerling->academieId);
    return ids;
}

std::optional<QString> BulkbewerkingModel::kiezerAcademieId() const {
    const QStringList ids = gekozenAcademieIds();
    if (ids.isEmpty())
        return std::nullopt;
    return ids.constFirst();
}

std::optional<Academie> BulkbewerkingModel::eersteAcademie() const {
    const std::optional<QString> id = kiezerAcademieId();
    // Empty in two cases: no chosen pupil is known, or the pupil's academy id matches no academy
    // in the store.
    return id ? m_administratie.academieMetId(*id) : std::nullopt;
}

QString BulkbewerkingModel::tellingtekst() const {
    // Counts the ids handed in, whether or not the store knows them. With 3 ids the text reads "3
    // leerlingen. Wat je hier aanvinkt, komt op alle 3 te staan."
    const qsizetype n = m_leerlingIds.size();
    if (n == 1)
        return u"E\u00E9n leerling."_s;
    const QString getal = QString::number(n);
    return getal + u" leerlingen. Wat je hier aanvinkt, komt op alle "_s + getal + u" te staan."_s;
}

std::optional<QString> BulkbewerkingModel::waarschuwing() const {
    const QStringList ids = gekozenAcademieIds();
    // With an empty list `all_of` is true without calling the lambda, so `constFirst` is never
    // reached on an empty list and there is no warning. A, A gives none either; A, A, B does.
    if (std::all_of(ids.cbegin(), ids.cend(), [&ids](const QString& id) { return id == ids.constFirst(); }))
        return std::nullopt;
    return waarschuwingstekst;
}

QList<Keuze> BulkbewerkingModel::vakkeuzes() const {
    QList<Keuze> keuzes{{streep, QString()}};
    const std::optional<QString> academieId = kiezerAcademieId();
    QStringList namen;
    if (eersteAcademie())
        namen = Academiegegevens::vaknamen(
            Academiegegevens::instrumentenVanAcademie(m_administratie, academieId));
    for (const QString& naam : std::as_const(namen))
        keuzes.append({naam, naam});
    // A subject the pupils share but the first academy lacks is still offered.
    const QString& gekozen = rij(Veld::instrument).waarde;
    if (!gekozen.isEmpty() && !namen.contains(gekozen))
        keuzes.append({gekozen, gekozen});
    // This asks only for an academy id, not for a found academy, so the picker is offered even
    // when the list of subjects above stayed empty.
    if (academieId)
        keuzes.append({u"Ander vak\u2026"_s, NieuweLeerlingModel::anderVakWaarde});
    return keuzes;
}

QList<Keuze> BulkbewerkingModel::keuzes(Veld veld) const {
    // Subjects go their own way because their menu can hold more than the dash without a known
    // academy. The `instrument` case in the switch below is therefore never reached.
    if (veld == Veld::instrument)
        return vakkeuzes();
    QList<Keuze> keuzes{{streep, QString()}};
    const std::optional<Academie> academie = eersteAcademie();
    if (!academie)
        return keuzes;
    switch (veld) {
    case Veld::leerjaar: {
        // Target groups can share grades, so each grade is added once: groups with 1.1, 1.2 and
        // 1.2, 2.1 give three entries, not four.
        QList<Leerjaar> leerjaren;
        for (const Academie::Doelgroep& doelgroep : academie->doelgroepen)
            for (const Leerjaar& leerjaar : academie->leerjarenVoorDoelgroep(doelgroep.code))
                if (!leerjaren.contains(leerjaar))
                    leerjaren.append(leerjaar);
        std::sort(leerjaren.begin(), leerjaren.end());
        for (const Leerjaar& leerjaar : std::as_const(leerjaren))
            keuzes.append({leerjaar.tekst(), leerjaar.tekst()});
        break;
    }
    case Veld::doelgroep:
        // The menu shows the name but the row stores the code; the same goes for direction and
        // option. For grades both are the same text.
        for (const Academie::Doelgroep& doelgroep : academie->doelgroepen)
            keuzes.append({doelgroep.naam, doelgroep.code});
        break;
    case Veld::richting:
        // A direction under several grades is offered once per grade.
        for (const Academie::GraadDefinitie& graad : academie->graden)
            for (const Academie::Richting& richting : graad.richtingen)
                keuzes.append({richting.naam, richting.code});
        break;
    case Veld::optie:
        for (const Academie::Optie& optie : academie->opties)
            keuzes.append({optie.naam, optie.code});
        break;
    case Veld::instrument:
        break;
    }
    return keuzes;
}

QString BulkbewerkingModel::huidigeNaam(Veld veld) const {
    // A value that is not among the choices shows as "—", yet it stays in the row and is applied
    // if the row is ticked.
    return naamOfStreep(keuzes(veld), rij(veld).waarde);
}

bool BulkbewerkingModel::kanToepassen() const {
    return std::any_of(std::cbegin(m_rijen), std::cend(m_rijen), [](const Rij& r) { return r.aan; });
}

Bulkwijziging BulkbewerkingModel::wijziging() const {
    // A field whose row is off is never assigned, which keeps "leave as it is" apart from "make
    // empty".
    Bulkwijziging w;
    if (wijzigt(Veld::instrument))
        w.instrument = waarde(Veld::instrument);
    if (wijzigt(Veld::leerjaar)) {
        // "—" empties the grade, as the footnote promises; a text that names no grade changes nothing.
        const QString tekst = waarde(Veld::leerjaar);
        // Three outcomes: "" assigns an empty grade, "3.2" assigns the parsed grade, and a text
        // that cannot be parsed leaves `w.leerjaar` as it was created.
        if (tekst.isEmpty())
            w.leerjaar = std::optional<Leerjaar>();
        else if (const std::optional<Leerjaar> leerjaar = Leerjaar::uitTekst(tekst))
            w.leerjaar = leerjaar;
    }
    if (wijzigt(Veld::doelgroep))
        w.doelgroep = waarde(Veld::doelgroep);
    if (wijzigt(Veld::richting))
        w.richting = waarde(Veld::richting);
    if (wijzigt(Veld::optie))
        w.optie = waarde(Veld::optie);
    return w;
}

// The callback is copied to a local before the call, because it may destroy this model and
// `m_klaar` while it is still running. Without a callback the change is still applied and the
// result is still true.
bool BulkbewerkingModel::pasToe() {
    if (!kanToepassen())
        return false;
    const qint64 n = m_administratie.wijzigInschrijvingenInBulk(m_leerlingIds, wijziging());
    // `klaar` may close the sheet and this model with it: nothing after it.
    if (const std::function<void(qint64)> klaar = m_klaar)
        klaar(n);
    return true;
}
