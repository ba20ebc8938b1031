/*
 * Keeps the choices behind the group mail sheet and turns them into a mail with its recipients.
 * Only the skipped pupils and the chosen notes are stored, as enrolment ids; the member list, the
 * recipients and the texts are worked out again at each call from the lesson and the
 * Administratie, so they follow edits. verstuur copies all of it into a run started on the
 * Administratie and then closes the sheet. Links made for a mail that was never given out are
 * withdrawn in the destructor or in legLinksWeg.
 */
#include "Tarsendo/Lesmail/GroepsmailbladModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Mailverzending.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Verzendwoorden.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Everything by value: the send outlives the sheet.
QCoro::Task<Mailverzending::Afloop> stuurGroepsmail(QPointer<Administratie> administratie, Lesmail mail,
                                                    Les les, Groepsverzending verzending, QStringList linkIds,
                                                    std::optional<QString> academieId,
                                                    std::shared_ptr<Mailverzending> record) {
    // The Administratie can be gone by the time the send starts; the run then ends as failed with
    // a message for the teacher.
    if (!administratie)
        co_return Mailverzending::Afloop::mislukt(u"Versturen lukte niet: je bent afgemeld."_s);
    // The coroutine lets go of its shared pointer here, so a long send does not itself keep the
    // record alive. The progress callback locks the weak pointer at each step and skips the count
    // once the record is gone.
    std::weak_ptr<Mailverzending> zwak = record;
    record.reset();
    Groepsuitkomst::Verzender verzender = verzending.verzender(
        std::move(mail), std::move(linkIds), std::move(academieId), *administratie, [zwak] {
            if (const std::shared_ptr<Mailverzending> r = zwak.lock())
                r->stap();
        });
    QCoro::Task<Mailverzending::Afloop> taak =
        administratie->verstuurGroepslesmail(std::move(les), std::move(verzender));
    co_return co_await std::move(taak);
}

} // namespace

const QString GroepsmailbladModel::linkuitleg =
    u"De opdrachten gaan als tekst mee, de rest als link. Die link vervalt na een week."_s;
const QString GroepsmailbladModel::geenStukken =
    u"In deze groepsles staat nog niets om mee te sturen. Schrijf opdrachten, of zet er een werk met een "
    u"partituur, een opname of een bijlage bij."_s;
const QString GroepsmailbladModel::bccuitleg =
    u"Iedereen staat in bcc: niemand ziet de adressen van de anderen. Jij krijgt een kopie. Wie een notitie "
    u"kreeg, krijgt de mail apart, met die notitie erin."_s;
const QString GroepsmailbladModel::geenAdres = u"Geen e-mailadres op de fiche"_s;
const QString GroepsmailbladModel::niemand =
    u"Er staat bij niemand in de groep een e-mailadres dat aangevinkt is."_s;

GroepsmailbladModel::GroepsmailbladModel(Administratie& administratie, Lesuur lesuur,
                                         std::unique_ptr<Groepsmailbinding> binding,
                                         std::function<void()> sluit, Mailopener mailopener, const Klok& klok,
                                         QObject* ouder)
    : MailbladModel(administratie, std::move(binding), std::move(sluit), std::move(mailopener), klok, ouder)
    , m_lesuur(std::move(lesuur)) {}

GroepsmailbladModel::~GroepsmailbladModel() {
    // Closing the sheet without giving the mail out leaves links that nobody received, so they are
    // withdrawn.
    if (!isUitgegeven() && !gemaakteLinks().isEmpty())
        trekAllesIn(administratie(), gemaakteLinks());
}

QString GroepsmailbladModel::ondertitel() const {
    const Kalender kalender = belgischeKalender();
    const QString naam = administratie() ? administratie()->groepsuurnaam(m_lesuur) : QString();
    // Without an Administratie the part before the dot is empty, but the date still shows.
    return naam + u" · "_s + kalender.locale().toString(kalender.dag(les().datum), u"dddd d MMMM"_s);
}

// Content ----------------------------------------------------------------------------------------------

void GroepsmailbladModel::standaardkeuze() {
    // An existing choice stays as it is. Otherwise only the assignments are ticked, since they
    // travel as text; the other pieces are left to the teacher. A lesson without assignments keeps
    // an empty choice and emits nothing.
    if (!gekozen().isEmpty())
        return;
    for (const Lesmailstuk& stuk : stukken())
        if (stuk.soort == Lesmailstuk::Soort::opdrachten) {
            kies(Lesmailstuk::opdrachtenId);
            emit gewijzigd();
            return;
        }
}

// Links of an older choice that never left the sheet: nobody could see or withdraw them later.
void GroepsmailbladModel::legLinksWeg() {
    if (!isUitgegeven() && !gemaakteLinks().isEmpty())
        trekAllesIn(administratie(), gemaakteLinks());
    // The base class runs last, so the withdrawal above works on the list of links before the base
    // class touches it.
    MailbladModel::legLinksWeg();
}

void GroepsmailbladModel::zetKiestMateriaal(bool kiest) {
    if (kiest == m_kiestMateriaal)
        return;
    m_kiestMateriaal = kiest;
    emit gewijzigd();
}

// Recipients -------------------------------------------------------------------------------------------

QList<GroepsmailbladModel::Lid> GroepsmailbladModel::leden() const {
    QList<Lid> uit;
    if (!administratie())
        return uit;
    const Les l = les();
    for (const Leerlinggegevens::Groepsadres& rij :
         Leerlinggegevens::mailadressenVanGroepsuur(*administratie(), m_lesuur.id)) {
        Lid lid;
        lid.inschrijvingId = rij.inschrijving.id;
        // An enrolment whose pupil is not found still gets a row, with a dash for a name and
        // nothing in `toegankelijk`. A pupil who is found but has an empty name becomes "Naamloze
        // leerling".
        if (rij.leerling) {
            const QString volledig = rij.leerling->volledigeNaam();
            lid.naam = volledig.isEmpty() ? u"Naamloze leerling"_s : volledig;
            lid.toegankelijk = lid.naam;
        } else {
            lid.naam = u"—"_s;
        }
        lid.adressen = rij.adressen;
        const QString notitie =
            Bijsnijden::witruimteEnRegeleinden(l.notitieVoor(lid.inschrijvingId).value_or(QString()));
        // A note that is empty after trimming counts as no note, so the sheet draws no note row
        // for it.
        if (!notitie.isEmpty())
            lid.notitie = notitie;
        uit.append(lid);
    }
    return uit;
}

void GroepsmailbladModel::zetMailen(const QString& inschrijvingId, bool mailen) {
    if (mailen == krijgtMail(inschrijvingId))
        return;
    // The set holds who is skipped, not who is mailed, so a pupil who joins the group later is
    // included without a tick.
    if (mailen)
        m_overgeslagen.remove(inschrijvingId);
    else
        m_overgeslagen.insert(inschrijvingId);
    emit gewijzigd();
}

QSet<QString> GroepsmailbladModel::notitieIds() const {
    // Until the teacher changes a note tick, the default follows the lesson; after that the stored
    // set decides, even when it is empty.
    return m_metNotitie ? *m_metNotitie : Groepsverzending::standaardNotitieIds(les());
}

void GroepsmailbladModel::zetNotitieMee(const QString& inschrijvingId, bool mee) {
    QSet<QString> ids = notitieIds();
    if (mee)
        ids.insert(inschrijvingId);
    else
        ids.remove(inschrijvingId);
    // An optional without a value never equals a set, so the first call stores a choice of its own
    // even when it matches the default.
    if (m_metNotitie == ids)
        return;
    m_metNotitie = std::move(ids);
    emit gewijzigd();
}

QString GroepsmailbladModel::adrestelling() const {
    return Verzendwoorden::aantalAdressen(aantalAdressen());
}

QString GroepsmailbladModel::afzendertekst() const {
    if (!administratie())
        return {};
    // A pupil the store no longer holds says nothing of the academy the mail leaves from.
    for (const Leerlinggegevens::Groepsadres& rij :
         Leerlinggegevens::mailadressenVanGroepsuur(*administratie(), m_lesuur.id))
        if (rij.leerling)
            return administratie()->afzenderuitleg(rij.leerling);
    // Reached when the group is empty or none of its rows has a pupil.
    return administratie()->afzenderuitleg(std::nullopt);
}

// The mail ---------------------------------------------------------------------------------------------

Groepsverzending GroepsmailbladModel::verzending() const {
    if (!administratie())
        return {};
    // Built from the current enrolments: with a, b and c in the group and b skipped, this is a and
    // c. A skipped id that has left the group has no effect.
    QSet<QString> gekozen;
    for (const Leerlinggegevens::Groepsadres& rij :
         Leerlinggegevens::mailadressenVanGroepsuur(*administratie(), m_lesuur.id))
        if (!m_overgeslagen.contains(rij.inschrijving.id))
            gekozen.insert(rij.inschrijving.id);
    return Groepsverzending::maak(les(), m_lesuur.id, gekozen, notitieIds(), {extraAdres()},
                                  *administratie());
}

Lesmail GroepsmailbladModel::kaleMail(bool metOpdrachten) const {
    if (!administratie())
        return {};
    return administratie()->groepslesmail(les(), metOpdrachten);
}

QString GroepsmailbladModel::voorbeeldtekst() const {
    const QString tekst = lesmail().tekst();
    return tekst.isEmpty() ? leeg : tekst;
}

bool GroepsmailbladModel::kanVersturen() const {
    if (bezig() || !administratie() || !linksKlaar())
        return false;
    const Groepsverzending v = verzending();
    // The shared mail may be empty as long as someone gets a personal note: no content and one
    // entry in `persoonlijk` can go, no content and none cannot.
    return !v.isLeeg() && !v.adresfout() && (heeftInhoud() || !v.persoonlijk.isEmpty());
}

std::optional<QUrl> GroepsmailbladModel::mailtoLink() const {
    const Groepsverzending v = verzending();
    // A mailto link opens one mail for all, so it cannot carry notes meant for single pupils; a
    // single personal mail is enough to give no link.
    if (!v.persoonlijk.isEmpty())
        return std::nullopt;
    return lesmail().mailtoLink({}, v.alleAdressen());
}

QString GroepsmailbladModel::regeltekst() const {
    // Having no address at all goes before an address error; with neither, the line is empty.
    if (aantalAdressen() == 0)
        return niemand;
    return verzending().adresfout().value_or(QString());
}

void GroepsmailbladModel::verstuur() {
    // Checked again here, since the state can have changed after the button was drawn. It also
    // guarantees that `a` below is not null.
    if (!kanVersturen())
        return;
    // Everything the send needs is copied now, because the model may be gone while the mails are
    // still leaving. The lambda passes copies on and keeps its own, so calling it a second time
    // would send the same mail.
    const Lesmail mail = lesmail();
    const Les deLes = les();
    const Groepsverzending v = verzending();
    const QStringList ids = linkIds();
    const std::optional<QString> academieId = m_lesuur.academieId;
    const qint64 totaal = Mailverzending::aantalGroepsmails(mail.heeftInhoud(), v.bcc, v.persoonlijk.size());
    const QPointer<Administratie> a = administratie();
    a->startMailverzending(u"Groepsmail"_s, totaal, Mailverzending::lesmailOpnieuw,
                           [a, mail, deLes, v, ids, academieId](std::shared_ptr<Mailverzending> record) {
                               return stuurGroepsmail(a, mail, deLes, v, ids, academieId, std::move(record));
                           });
    // geefUit has to come before sluit: closing can lead to the destructor, which withdraws the
    // links of a mail not given out, and the mail now leaving carries those links.
    geefUit();
    sluit();
}
