/*
 * Sends lesson mail and uploads score files in the background, manages share links, and builds the
 * texts and data that those mails use. Mail and uploads work alike: a shared progress object joins
 * a list, a coroutine does the work and ends the object, and a timer takes a successful one off
 * the list. The coroutines copy shared pointers to the services and keep a QPointer to this
 * object, because it may be gone after a co_await. Most failures become text through beschrijving
 * and end up in the load error, in the progress object or in the return value; haalBestandOp
 * throws instead. Lessons and works are looked up again after a transfer, so that edits made in
 * the meantime are not overwritten.
 */
#include "Kern/Administratie/Administratie.h"

#include "Kern/Administratie/Delingsdienst.h"
#include "Kern/Administratie/Volgordes.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/LeesbareFout.h"
#include "Kern/Basis/Padsegment.h"
#include "Kern/Basis/Padweigering.h"
#include "Kern/Basis/Productsite.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Basis/Wekker.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Verzendwoorden.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

// The signal goes out after the new list is in place, so a slot that reads the list sees the new
// one. There is no comparison: setting an equal list signals too.
void Administratie::zetMailverzendingen(Mailverzendingen verzendingen) {
    m_mailverzendingen = std::move(verzendingen);
    emit mailverzendingenGewijzigd();
}

void Administratie::zetOpladingen(Opladingen opladingen) {
    m_opladingen = std::move(opladingen);
    emit opladingenGewijzigd();
}

// Without vers, an answer less than 60 seconds old is given again without asking the store. One
// stored at 12:00:00 still serves at 12:00:59, but at 12:01:00 the strict comparison fails and the
// store is read.
QCoro::Task<QList<Deellink>> Administratie::deellinksVanWerk(QString werkId, bool vers) {
    const QDateTime nu = m_klok.nu();
    if (!vers) {
        const auto bekend = bekendeDeellinks.constFind(werkId);
        if (bekend != bekendeDeellinks.cend() && bekend->op > nu.addSecs(-60)) {
            QList<Deellink> links = bekend->links;
            co_return links;
        }
    }
    // The shared pointer keeps the store alive during the wait, even when this object goes. The
    // QPointer then turns null, so members are reached through zelf after the co_await, never
    // directly.
    QPointer<Administratie> zelf(this);
    std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    QList<Deellink> links;
    std::optional<QString> fout;
    try {
        QCoro::Task<QList<Deellink>> lezing = bewaarplaats->haalDeellinks(werkId);
        links = co_await lezing;
    } catch (...) {
        fout = beschrijving(std::current_exception());
    }
    if (fout) {
        // The cache stays as it was.
        if (zelf)
            zelf->zetLaadfout(u"De links konden niet gelezen worden: "_s + *fout);
        // A failed read looks the same to the caller as a work without links; the load error set
        // above is what tells them apart.
        co_return QList<Deellink>();
    }
    // Sorted before it is stored, so that an answer from the cache has the same order as a fresh
    // one.
    Volgordes::sorteerDeellinks(links);
    // The time is read again here: the 60 seconds count from the arrival of the answer, not from
    // the question, which may have been under way for a while.
    if (zelf)
        zelf->bekendeDeellinks.insert(werkId, BekendeDeellinks{zelf->m_klok.nu(), links});
    co_return links;
}

// Gives the link once the store has accepted it, or nothing. Without a signed-in user it stops
// without a message; a refused path or name and a failed write do set the load error.
QCoro::Task<std::optional<Deellink>> Administratie::maakDeellink(Deelstuk stuk) {
    if (!m_gebruiker)
        co_return std::nullopt;
    // The path and the name come from stored records and reach the server with the link.
    if (!Padsegment::isVeiligPad(stuk.opslagPad) || !Padsegment::isVeilig(stuk.bestandsnaam)) {
        zetLaadfout(u"De link kon niet gemaakt worden: het bestand heeft geen bruikbare naam of plaats."_s);
        co_return std::nullopt;
    }
    QPointer<Administratie> zelf(this);
    Deellink link;
    link.vervaltOp = m_klok.nu().addSecs(Deellink::geldigheidsduur);
    link.id = nieuweUuid();
    link.gemaaktOp = m_klok.nu();
    link.leerkrachtId = m_gebruiker->id;
    // The owner of the piece can be someone other than the teacher who shares it; without a named
    // owner the signed-in user is both.
    link.eigenaarId = stuk.eigenaarId.value_or(m_gebruiker->id);
    link.werkId = stuk.sleutel;
    link.titel = stuk.titel;
    link.bestandsnaam = stuk.bestandsnaam;
    link.opslagPad = stuk.opslagPad;
    // Forgotten before the write, while this object certainly still exists. If the write fails,
    // the cost is one extra read.
    bekendeDeellinks.remove(link.werkId);
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    QString fout;
    try {
        QCoro::Task<> schrijven = bewaarplaats->bewaarDeellink(link);
        co_await std::move(schrijven);
    } catch (...) {
        fout = beschrijving(std::current_exception());
    }
    // The test is for null, not for empty: an exception whose what() is empty gives an empty
    // string that is not null, and so still counts as a failure.
    if (fout.isNull())
        co_return link;
    if (zelf)
        zelf->zetLaadfout(u"De link kon niet gemaakt worden: "_s + fout);
    co_return std::nullopt;
}

// The result is the reverse of maakDeellink: nothing means success, text is the error, and the
// load error is left alone. No member is used after the co_await, so no QPointer is needed.
QCoro::Task<std::optional<QString>> Administratie::trekDeellinkIn(Deellink link) {
    bekendeDeellinks.remove(link.werkId);
    // Revoking does not delete: the same record is written again with this mark set. The link is a
    // copy, so the caller's own one keeps its old state.
    link.ingetrokken = true;
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    std::optional<QString> fout;
    try {
        QCoro::Task<> schrijven = bewaarplaats->bewaarDeellink(link);
        co_await std::move(schrijven);
    } catch (...) {
        fout = beschrijving(std::current_exception());
    }
    co_return fout;
}

std::shared_ptr<Mailverzending> Administratie::startMailverzending(const QString& onderwerp, qint64 totaal,
                                                                   const std::optional<QString>& opnieuw,
                                                                   Mailwerk werk) {
    auto verzending = std::make_shared<Mailverzending>(onderwerp, totaal, opnieuw);
    // First in the list, then started: a QCoro task runs at once up to its first real wait, so the
    // work may report progress or even finish before the next line returns.
    wijzigMailverzendingen([&](Mailverzendingen& lijst) { lijst.append(verzending); });
    voerMailverzendingUit(verzending, std::move(werk));
    return verzending;
}

// Nobody awaits this task, so an exception that left it would reach no one. That is why whatever
// the work throws becomes a failed outcome on the sending itself.
QCoro::Task<> Administratie::voerMailverzendingUit(std::shared_ptr<Mailverzending> verzending,
                                                   Mailwerk werk) {
    QPointer<Administratie> zelf(this);
    std::optional<Mailverzending::Afloop> afloop;
    try {
        QCoro::Task<Mailverzending::Afloop> taak = werk(verzending);
        afloop = co_await std::move(taak);
    } catch (...) {
        afloop = Mailverzending::Afloop::mislukt(beschrijving(std::current_exception()));
    }
    // Done before the check on zelf: the sending is shared, and whoever still holds it must see it
    // end, also when this object is gone.
    verzending->beeindig(*afloop);
    // A failed sending stays in the list until it is closed through sluitMailverzending. One that
    // was sent or queued closes itself after six seconds.
    if (!zelf || afloop->geval == Mailverzending::Afloop::Geval::mislukt)
        co_return;
    zelf->m_wekker.na(std::chrono::seconds(6), [zelf, verzending] {
        if (zelf)
            zelf->sluitMailverzending(verzending);
    });
}

std::shared_ptr<Mailverzending> Administratie::laatsteMailverzending() const {
    return m_mailverzendingen.isEmpty() ? nullptr : m_mailverzendingen.last();
}

// The timer may fire after the sending was already closed by hand; the second close then leaves
// the list untouched.
void Administratie::sluitMailverzending(const std::shared_ptr<Mailverzending>& verzending) {
    if (!m_mailverzendingen.contains(verzending))
        return;
    wijzigMailverzendingen([&](Mailverzendingen& lijst) { lijst.removeAll(verzending); });
}

// Without a sharing service there is no reason either, so an empty answer does not prove that
// there is a service.
std::optional<QString> Administratie::wachtreden() const {
    return m_delen ? m_delen->wachtreden() : std::nullopt;
}

std::optional<QString> Administratie::linkreden() const {
    return m_delen ? m_delen->linkreden() : std::nullopt;
}

// The records go onto the lesson as lessen() has it now, found by id, because the passed copy
// dates from before the sending. Notes typed while the mail was under way are kept that way. The
// passed copy serves when the id is not in the list.
void Administratie::voegVerstuurdToe(const QList<Les::Verstuurd>& records, const Les& les) {
    if (records.isEmpty())
        return;
    Les bijgewerkt = les;
    for (const Les& bekend : lessen())
        if (bekend.id == les.id) {
            bijgewerkt = bekend;
            break;
        }
    bijgewerkt.mails.append(records);
    bewaarLes(bijgewerkt);
}

QCoro::Task<Mailverzending::Afloop> Administratie::verstuurLesmail(QString onderwerp, QString tekst,
                                                                   QString opdrachten, Les les,
                                                                   QStringList naar, QStringList linkIds,
                                                                   std::optional<QString> academieId,
                                                                   Verzendantwoord::Voortgang voortgang) {
    QPointer<Administratie> zelf(this);
    const std::shared_ptr<Deeldienst> delen = m_delen;
    // Of the assignments only a yes or no goes along here: text of nothing but spaces or line ends
    // counts as none.
    QCoro::Task<Verzendantwoord> taak =
        delen->stuurLesmail(naar, onderwerp, tekst, linkIds, !opdrachten.trimmed().isEmpty(),
                            std::move(academieId), std::move(voortgang));
    const Verzendantwoord antwoord = co_await std::move(taak);
    // A refused mail returns before the record is made, so the lesson does not list it as sent. A
    // queued one is recorded, with its wacht mark.
    if (antwoord.reden)
        co_return Mailverzending::Afloop::mislukt(u"Versturen lukte niet: "_s + *antwoord.reden);
    if (zelf) {
        Les::Verstuurd record{nieuweUuid(), zelf->m_klok.nu(), naar, onderwerp, tekst, antwoord.wacht};
        zelf->voegVerstuurdToe({record}, les);
    }
    // One recipient is named by address, any other number as a count.
    co_return Mailverzending::Afloop::van(
        antwoord, naar.size() == 1 ? naar.first() : Verzendwoorden::aantalAdressen(naar.size()));
}

QCoro::Task<Mailverzending::Afloop>
Administratie::verstuurGroepslesmail(Les les, Groepsuitkomst::Verzender verzender) {
    QPointer<Administratie> zelf(this);
    const std::shared_ptr<Deeldienst> delen = m_delen;
    QCoro::Task<Groepsuitkomst> taak = verzender();
    const Groepsuitkomst uitkomst = co_await std::move(taak);
    // Recorded before the reason is looked at, because an outcome can hold both. If the first part
    // left and the second failed, the lesson shows the first part and the sending still ends as
    // failed.
    if (zelf)
        zelf->voegVerstuurdToe(uitkomst.verstuurd, les);
    if (uitkomst.reden)
        co_return Mailverzending::Afloop::mislukt(u"Versturen lukte niet: "_s + *uitkomst.reden);
    if (uitkomst.verstuurd.isEmpty())
        co_return Mailverzending::Afloop::verstuurd(Verzendwoorden::aantalAdressen(0));
    // The parts' answers are not kept apart: the service says why a queued one waits.
    if (uitkomst.wacht)
        co_return Mailverzending::Afloop::klaargezet(delen ? delen->wachtreden() : std::nullopt);
    // Adds up recipients per record: parts of 3 and 2 addresses give 5. An address that occurs in
    // two parts counts twice.
    qint64 adressen = 0;
    for (const Les::Verstuurd& record : uitkomst.verstuurd)
        adressen += record.naar.size();
    co_return Mailverzending::Afloop::verstuurd(Verzendwoorden::aantalAdressen(adressen));
}

// Mail data ------------------------------------------------------------------------------------------

namespace {

bool heeftPortaal(const std::optional<Leerling>& leerling) {
    return leerling && !leerling->portaaladressen().isEmpty();
}

// Above this a score could no longer be downloaded, so it is not sent at all.
constexpr qsizetype partituurgrens = 26'214'400; // 25 MiB

// Returns the message instead of setting it, so each caller can show it in its own way. The limit
// itself is still allowed: 26'214'400 bytes pass, one more is refused.
std::optional<QString> partituurTeGroot(const QString& naam, const QByteArray& data) {
    if (data.size() <= partituurgrens)
        return std::nullopt;
    return u"\u201C"_s + naam + u"\u201D is groter dan 25 MB en kon niet opgeladen worden."_s;
}

} // namespace

// A student who can't be found does not stop the mail: the first name stays empty and the portal
// link is left out.
Lesmail Administratie::lesmailVanInschrijving(const Les& les, const Inschrijving& inschrijving,
                                              bool metOpdrachten) const {
    const std::optional<Leerling> leerling = leerlingMetId(inschrijving.leerlingId);
    Lesmail mail;
    mail.voornaam = leerling ? leerling->voornaam : QString();
    mail.vak = inschrijving.instrument;
    mail.datum = les.datum;
    mail.opdrachten = metOpdrachten ? les.opdrachten : QString();
    mail.ondertekening = m_gebruiker ? m_gebruiker->naam : QString();
    // No web site serves the portal either when no page of a share link is online.
    if (heeftPortaal(leerling) && !linkreden())
        mail.portaal = Productsite::portaallink();
    return mail;
}

Lesmail Administratie::groepslesmail(const Les& les, bool metOpdrachten) const {
    // For a group lesson the enrolment field holds an id from which the hour can be derived. When
    // that fails, the mail still gets a name from naamVanGroepsuur, but no portal link.
    const std::optional<QString> lesuurId = Les::groepslesuurIdUit(les.inschrijvingId);
    Lesmail mail;
    mail.vak = naamVanGroepsuur(lesuurId ? lesuurMetId(*lesuurId) : std::nullopt);
    mail.datum = les.datum;
    mail.opdrachten = metOpdrachten ? les.opdrachten : QString();
    mail.ondertekening = m_gebruiker ? m_gebruiker->naam : QString();
    // The members are found by the id, also when the hour itself is gone.
    if (lesuurId && !linkreden()) {
        const QList<Leerlinggegevens::Groepsadres> leden =
            Leerlinggegevens::mailadressenVanGroepsuur(*this, *lesuurId);
        // All members share one mail text, so a single member with a portal address is enough to
        // put the link in.
        if (std::any_of(leden.cbegin(), leden.cend(),
                        [](const Leerlinggegevens::Groepsadres& lid) { return heeftPortaal(lid.leerling); }))
            mail.portaal = Productsite::portaallink();
    }
    return mail;
}

// The order of the cases matters. A reason to wait comes first, since then no mail leaves
// directly; next the academy's valid reply address, with or without a sender name; last the
// teacher's own account.
QString Administratie::afzenderuitleg(const std::optional<Leerling>& leerling) const {
    // Begins with a full stop to close the sentence it is glued to. The waiting case puts it after
    // a space instead, and cuts those first two characters with sliced(2) so that it starts at
    // "Langs".
    const QString eigen = u". Langs je mailprogramma of Delen vertrekt ze van je eigen mailaccount."_s;
    // Nothing to answer where no mail leaves: it says where the mail goes instead.
    if (const std::optional<QString> reden = wachtreden())
        return Verzendwoorden::naarHetPostvak(u"De mail"_s, 1, *reden) + u' ' + eigen.sliced(2);
    const std::optional<Academie> academie = leerling ? academieMetId(leerling->academieId) : std::nullopt;
    if (academie) {
        if (const std::optional<QString> antwoord = academie->geldigAfzenderadres()) {
            const QString naam =
                Bijsnijden::witruimte(academie->afzender ? academie->afzender->naam : QString());
            if (naam.isEmpty())
                return u"Met Verstuur gaan antwoorden naar "_s + *antwoord + eigen;
            return u"Met Verstuur komt de mail van "_s + naam + u", en antwoorden gaan naar "_s + *antwoord +
                   eigen;
        }
    }
    // A teacher signed in without an address still gets a sentence that names somewhere.
    const QString adres = m_gebruiker ? Bijsnijden::witruimte(m_gebruiker->email) : QString();
    const QString account = adres.isEmpty() ? u"je account"_s : adres;
    if (academie)
        return u"Geen afzender ingesteld voor "_s + academie->naam +
               u": met Verstuur gaan antwoorden naar "_s + account + eigen;
    return u"Met Verstuur gaan antwoorden naar "_s + account + eigen;
}

// Branch and room are each optional. With branch "Centrum" and room "3" the text ends in " ·
// Centrum, lokaal 3"; with neither, the dot is left out too.
QString Administratie::momenttekst(const Lesuur& lesuur) const {
    QStringList details;
    if (const std::optional<Academie> academie = academieMetId(lesuur.academieId))
        if (const std::optional<Academie::Vestiging> vestiging = academie->vestigingMetId(lesuur.vestiging))
            details.append(vestiging->naam);
    if (lesuur.lokaal)
        details.append(u"lokaal "_s + *lesuur.lokaal);
    QString tekst = Weekdagen::naam(lesuur.weekdag) + u' ' + lesuur.tijdvak();
    if (!details.isEmpty())
        tekst += u" \u00B7 "_s + details.join(u", "_s);
    return tekst;
}

// Groups this school year's enrolments by student first, so that each student needs one lookup.
// Inactive students, those of another academy and those without an enrolment this year drop out.
QList<Roosterdeelnemer> Administratie::roosterdeelnemers(const QString& academieId) const {
    QHash<QString, QList<Inschrijving>> perLeerling;
    for (const Inschrijving& inschrijving : inschrijvingen())
        if (inschrijving.schooljaar == schooljaar())
            perLeerling[inschrijving.leerlingId].append(inschrijving);
    QList<Leerling> leerlingen;
    for (const Leerling& leerling : this->leerlingen())
        if (leerling.actief && leerling.academieId == academieId && perLeerling.contains(leerling.id))
            leerlingen.append(leerling);
    Volgordes::sorteerLeerlingen(leerlingen);

    QList<Roosterdeelnemer> uit;
    for (const Leerling& leerling : std::as_const(leerlingen)) {
        Roosterdeelnemer deelnemer;
        deelnemer.id = leerling.id;
        deelnemer.naam = leerling.weergavenaam();
        QList<Inschrijving> eigen = perLeerling.value(leerling.id);
        Volgordes::sorteerInschrijvingenOpVak(eigen);
        for (const Inschrijving& inschrijving : std::as_const(eigen)) {
            const QString vak = inschrijving.instrument.isEmpty() ? u"les"_s : inschrijving.instrument;
            const QList<Lesuur> uren = lesurenVanInschrijving(inschrijving);
            // An enrolment without an hour still gets an entry, without a moment. A student with
            // two piano hours and one unplanned subject thus has three entries.
            if (uren.isEmpty())
                deelnemer.lessen.append({vak, std::nullopt});
            for (const Lesuur& lesuur : uren)
                deelnemer.lessen.append({vak, momenttekst(lesuur)});
        }
        deelnemer.adressen = leerling.mailcontacten();
        uit.append(deelnemer);
    }
    return uit;
}

Roostermail Administratie::roostermail(const QString& academieId,
                                       const QList<Roosterdeelnemer>& deelnemers) const {
    const std::optional<Academie> academie = academieMetId(academieId);
    return Roostermail{academie ? academie->naam : QString(), schooljaar(), QString(), deelnemers,
                       m_gebruiker ? m_gebruiker->naam : QString()};
}

// Uploads ----------------------------------------------------------------------------------------------

QCoro::Task<std::optional<Administratie::Toegevoegd>>
Administratie::voegBestandToe(QByteArray data, QString naam, Werk::Bestand::Soort soort, QString inhoudstype,
                              QString werkId, Bestandsopslag::Voortgang voortgang) {
    QPointer<Administratie> zelf(this);
    const std::shared_ptr<Bestandsopslag> bestanden = m_bestanden;
    // An unknown work or a missing file store ends here without a message; a file that is too
    // large does set the load error.
    if (!bestanden || !werkMetId(werkId))
        co_return std::nullopt;
    if (const std::optional<QString> weigering = partituurTeGroot(naam, data)) {
        zetLaadfout(*weigering);
        co_return std::nullopt;
    }
    Werk::Bestand bestand;
    bestand.id = nieuweUuid();
    bestand.naam = naam;
    bestand.soort = soort;
    // Has to be read before the data is moved into the upload below, after which the size is no
    // longer reliable.
    bestand.bytes = data.size();
    // The path is built on the new id, not on the name alone, so two files with the same name in
    // one work do not overwrite each other.
    const QString pad = bestanden->partituurpad(werkId, bestand.id, partituurextensie(naam));
    bool wacht = false;
    try {
        QCoro::Task<bool> opladen =
            bestanden->laadOpOfWacht(std::move(data), pad, inhoudstype, std::move(voortgang));
        // True means the store has put the file in a queue. The work gets its file record either
        // way, and the caller learns of the wait through Toegevoegd.
        wacht = co_await std::move(opladen);
    } catch (...) {
        if (zelf)
            zelf->zetLaadfout(u"Het bestand kon niet opgeladen worden: "_s +
                              beschrijving(std::current_exception()));
        co_return std::nullopt;
    }
    // The work as it is now: what changed during the transfer stays.
    std::optional<Werk> werk = zelf ? zelf->werkMetId(werkId) : std::nullopt;
    if (!werk)
        co_return std::nullopt;
    // Reached only when the transfer did not throw, so a failed one leaves no record in the work.
    // A found work also implies that zelf is alive, which is why bewaarWerk needs no check.
    bestand.opslagPad = pad;
    werk->bestanden.append(bestand);
    zelf->bewaarWerk(*werk);
    co_return Toegevoegd{bestand, wacht};
}

QCoro::Task<QByteArray> Administratie::haalBestandOp(Werk::Bestand bestand, std::optional<QString> eigenaarId,
                                                     bool telVerkeer) {
    // With an owner the file is a borrowed one and comes through the sharing service; without one
    // it must lie in the user's own library. Both paths are checked before anything is fetched,
    // and a refusal is thrown, so the caller has to catch.
    if (eigenaarId) {
        if (const std::optional<QString> weigering =
                Bibliotheekgegevens::leesweigering(*this, *eigenaarId, bestand.opslagPad))
            throw Padweigering(*weigering);
        const std::shared_ptr<Delingsdienst> delingen = m_delingen;
        QCoro::Task<QByteArray> halen = delingen->haalGeleendePartituur(*eigenaarId, bestand.opslagPad);
        QByteArray data = co_await halen;
        co_return data;
    }
    if (!Bibliotheekgegevens::isEigenBestandspad(*this, bestand.opslagPad))
        throw Padweigering(u"het bestand ligt niet in je eigen bibliotheek."_s);
    const std::shared_ptr<Bestandsopslag> bestanden = m_bestanden;
    if (!bestanden)
        throw Padweigering(u"er is hier geen bestandsopslag."_s);
    QPointer<Administratie> zelf(this);
    QCoro::Task<Bestandsopslag::Opgehaald> halen = bestanden->haalOpMetHerkomst(bestand.opslagPad);
    Bestandsopslag::Opgehaald opgehaald = co_await halen;
    // Counts only what really came from the store, and only when the caller asks for it. Borrowed
    // files returned earlier and are not counted here.
    if (telVerkeer && opgehaald.uitOpslag && zelf)
        zelf->telBestandsverkeer(bestand, false);
    co_return std::move(opgehaald.data);
}

std::shared_ptr<Bestandsoplading> Administratie::laadBestandenOp(const QList<Bestandsoplading::Stuk>& stukken,
                                                                 const Werk& werk) {
    QStringList namen;
    for (const Bestandsoplading::Stuk& stuk : stukken)
        namen.append(stuk.naam);
    auto oplading = std::make_shared<Bestandsoplading>(werk.id, werk.titel, namen);
    wijzigOpladingen([&](Opladingen& lijst) { lijst.append(oplading); });
    // Runs at once up to its first real wait. If the first file is too large, the returned upload
    // has therefore already ended.
    voerOpladingUit(stukken, oplading);
    return oplading;
}

// Sends the files one after the other and stops at the first failure. With three files of which
// the second is too large, the first stays in the work and the third is never sent. The list is
// taken by value because the coroutine outlives the caller's reference.
QCoro::Task<> Administratie::voerOpladingUit(QList<Bestandsoplading::Stuk> stukken,
                                             std::shared_ptr<Bestandsoplading> oplading) {
    QPointer<Administratie> zelf(this);
    const QString werkId = oplading->werkId();
    const std::shared_ptr<Bestandsopslag> bestanden = m_bestanden;
    // The work may be deleted while files go up: what was added stays, the rest is not sent.
    const auto werkWeg = [&] {
        oplading->beeindig(zelf ? zelf->laadfout().value_or(u"Het opladen lukte niet."_s)
                                : u"Het opladen lukte niet."_s);
    };
    for (const Bestandsoplading::Stuk& stuk : std::as_const(stukken)) {
        // Asked again for each file, because this object or the work may have disappeared during
        // the previous transfer.
        if (!zelf || !bestanden || !zelf->werkMetId(werkId)) {
            werkWeg();
            co_return;
        }
        Werk::Bestand bestand;
        bestand.id = nieuweUuid();
        bestand.naam = stuk.naam;
        bestand.soort = stuk.soort;
        bestand.bytes = stuk.data.size();
        if (const std::optional<QString> weigering = partituurTeGroot(stuk.naam, stuk.data)) {
            zelf->zetLaadfout(*weigering);
            oplading->beeindig(weigering);
            co_return;
        }
        const QString pad = bestanden->partituurpad(werkId, bestand.id, partituurextensie(stuk.naam));
        // Progress may come from any thread; it reaches the upload on the main thread.
        const std::weak_ptr<Bestandsoplading> zwak = oplading;
        // The weak pointer keeps a late progress report from holding the upload alive; if the
        // upload is gone by then, the report is dropped.
        Bestandsopslag::Voortgang voortgang = [zwak](double fractie) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [zwak, fractie] {
                    if (const std::shared_ptr<Bestandsoplading> doel = zwak.lock())
                        doel->zetVoortgang(fractie);
                },
                Qt::QueuedConnection);
        };
        std::optional<QString> fout;
        try {
            QCoro::Task<> opladen = bestanden->laadOp(stuk.data, pad, stuk.mime, std::move(voortgang));
            co_await std::move(opladen);
        } catch (...) {
            fout = beschrijving(std::current_exception());
        }
        // When this object is gone, an error has nowhere to be set. It then falls through to the
        // check on the work below, which fails as well and ends the upload.
        if (zelf && fout) {
            zelf->zetLaadfout(u"Het bestand kon niet opgeladen worden: "_s + *fout);
            oplading->beeindig(zelf->laadfout());
            co_return;
        }
        // Fetched anew and saved per file, so edits made during the transfer stay and a later
        // failure does not undo files already added.
        std::optional<Werk> werk = zelf ? zelf->werkMetId(werkId) : std::nullopt;
        if (!werk) {
            werkWeg();
            co_return;
        }
        bestand.opslagPad = pad;
        werk->bestanden.append(bestand);
        zelf->bewaarWerk(*werk);
        oplading->voegToe(bestand);
    }
    // Ending without text means success. An empty list of files comes straight here.
    oplading->beeindig(std::nullopt);
    // Only a successful upload removes itself, after five seconds; a failed one stays listed until
    // verwijderOplading is called.
    if (zelf)
        zelf->m_wekker.na(std::chrono::seconds(5), [zelf, oplading] {
            if (zelf)
                zelf->verwijderOplading(oplading);
        });
}

std::shared_ptr<Bestandsoplading> Administratie::lopendeOplading(const QString& werkId) const {
    // Searched from the back, so of several uploads for the same work the newest unfinished one is
    // found.
    for (auto it = m_opladingen.crbegin(); it != m_opladingen.crend(); ++it)
        if ((*it)->werkId() == werkId && !(*it)->klaar())
            return *it;
    return nullptr;
}

// Unlike lopendeOplading this also gives an upload that has ended, as long as it is still in the
// list; null when the list is empty.
std::shared_ptr<Bestandsoplading> Administratie::laatsteOplading() const {
    return m_opladingen.isEmpty() ? nullptr : m_opladingen.last();
}

void Administratie::verwijderOplading(const std::shared_ptr<Bestandsoplading>& oplading) {
    if (!m_opladingen.contains(oplading))
        return;
    wijzigOpladingen([&](Opladingen& lijst) { lijst.removeAll(oplading); });
}

// Throws the stored exception again to learn its type. LeesbareFout comes first so that its own
// message is used rather than what(). The pointer must not be null, since rethrowing a null one is
// undefined; callers pass the exception they have just caught.
QString Administratie::beschrijving(std::exception_ptr fout) {
    try {
        std::rethrow_exception(fout);
    } catch (const LeesbareFout& leesbaar) {
        return leesbaar.melding();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return u"Onbekende fout"_s;
    }
}

// A school year is identified by its start year, which is worked out for the given moment with the
// Belgian calendar.
Schooljaar Administratie::lopendSchooljaar(const QDateTime& moment) const {
    return Schooljaar{Schooljaar::startJaarVoor(moment, belgischeKalender())};
}
