/*
 * Sends the day's ready rows one at a time and writes each result into the members the screens
 * observe before the next row starts. For each row `verstuur` clears the old error, saves the
 * typed message and hands lesson and addresses to `verstuurRegel`, which checks the choices, makes
 * links for the ticked pieces, builds the mail and passes it to the group send or the sharing
 * service. The outcome comes back with or without an error text, so a failure ends only its own
 * row. Both are coroutines: after a wait, the guarded pointers are tested before members are used
 * again.
 */
#include "Kern/Lessen/Dagmail.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Bibliotheek/Deelstukken.h"
#include "Kern/Lessen/Groepsverzending.h"
#include "Kern/Ouderportaal/Mailkop.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

bool houdtLes(const Administratie& administratie, const QString& id) {
    const QList<Les>& lessen = administratie.lessen();
    return std::any_of(lessen.cbegin(), lessen.cend(), [&id](const Les& les) { return les.id == id; });
}

const QString geenAdres = u"Er staat bij niemand een e-mailadres."_s;

} // namespace

QCoro::Task<> Dagmail::verstuur(Tekeningbeeld tekeningbeeld) {
    // `m_bezigMet` doubles as the lock of the run: it is set below before the first co_await, so a
    // second call made during a wait returns here.
    if (m_bezigMet)
        co_return;
    // A list of its own, fixed for the whole run: replacing `m_regels` during a wait leaves the
    // references taken in the loop valid.
    const QList<Regel> klaar = teVersturen();
    if (klaar.isEmpty())
        co_return;
    // Held until the last row is done, also when the main window lets go of it meanwhile.
    const std::shared_ptr<Dagmail> houd = weak_from_this().lock();
    // Covers an object that no shared_ptr owns, for which `houd` is null and keeps nothing alive.
    QPointer<Dagmail> zelf(this);
    const qint64 totaal = klaar.size();
    zetUitslag(std::nullopt);
    zetVoortgang({0, totaal});
    zetBezigMet(klaar.first().id());
    qint64 mislukt = 0;
    qint64 wachtend = 0;
    std::optional<QString> wachtreden;
    for (qint64 i = 0; i < totaal; ++i) {
        const Regel& regel = klaar.at(i);
        zetBezigMet(regel.id());
        // Copy, change, set: the setter emits its signal only when the new value differs from the
        // member, so editing the member in place would leave listeners unaware.
        QMap<QString, QString> fouten = m_fouten;
        fouten.remove(regel.id());
        zetFouten(std::move(fouten));
        // Read at the row's turn, not at the start, so a message or tick changed while earlier
        // rows were sending still counts.
        const QStringList adressen = this->adressen(regel);
        const Les les = bijgewerkteLes(regel);
        const Regeluitkomst uitkomst = co_await verstuurRegel(les, regel, adressen, tekeningbeeld);
        if (!zelf)
            co_return;
        if (uitkomst.fout) {
            QMap<QString, QString> nieuw = m_fouten;
            nieuw.insert(regel.id(), *uitkomst.fout);
            zetFouten(std::move(nieuw));
            ++mislukt;
        } else {
            // A queued mail is entered here as well as among the waiting ones; with three rows of
            // which one fails and one is queued, the result is 2 sent, 1 failed, 1 waiting.
            QMap<QString, QStringList> verstuurd = m_verstuurd;
            verstuurd.insert(regel.id(), uitkomst.adressen);
            zetVerstuurd(std::move(verstuurd));
            if (uitkomst.wacht) {
                QSet<QString> wacht = m_wachtOpInternet;
                wacht.insert(regel.id());
                zetWachtOpInternet(std::move(wacht));
                ++wachtend;
                wachtreden = uitkomst.wachtreden;
            }
        }
        zetVoortgang({i + 1, totaal});
    }
    // Released before the result is set, so a listener to `uitslagGewijzigd` already finds
    // `isBezig()` false.
    zetBezigMet(std::nullopt);
    zetUitslag(Uitslag{totaal - mislukt, mislukt, wachtend, wachtreden});
}

// Lesson, row and addresses come by value because the coroutine outlives the call expression at
// each wait; its frame then holds its own copies.
QCoro::Task<Dagmail::Regeluitkomst> Dagmail::verstuurRegel(Les les, Regel regel, QStringList adressen,
                                                           Tekeningbeeld tekeningbeeld) {
    const auto fout = [](QString tekst) { return Regeluitkomst{std::move(tekst), {}, false, std::nullopt}; };
    QPointer<Administratie> store(m_administratie);
    QPointer<Dagmail> zelf(this);
    const QString gestopt = u"Versturen lukte niet: het programma sluit."_s;
    const QString id = regel.id();
    const QSet<QString> gekozen = m_gekozen.value(id);
    // Checked again now: the choices may have changed since the run began.
    std::optional<Groepsverzending> groep;
    if (regel.groep) {
        groep = Groepsverzending::maak(les, regel.groep->id, m_naar.value(id), m_notitieMee.value(id), {},
                                       *store);
        if (groep->isLeeg())
            co_return fout(geenAdres);
        if (std::optional<QString> weigering = groep->adresfout())
            co_return fout(*weigering);
    } else if (regel.inschrijving && adressen.isEmpty()) {
        co_return fout(geenAdres);
    } else if (std::optional<QString> weigering = Mailkop::adresfout(adressen)) {
        co_return fout(*weigering);
    }

    QStringList linkIds;
    QList<Lesmail::Verwijzing> verwijzingen;
    std::optional<QDateTime> vervaltOp;
    // Without a page online a link would be a record nobody can open: the pieces are only named.
    const bool zonderLinks = store->linkreden().has_value();
    const QList<Lesmailstuk> stukken = Deelstukken::lesmailstukkenVanLes(*store, les);
    for (const Lesmailstuk& stuk : stukken) {
        // The assignments are no linked piece: their tick is read separately, further down.
        if (!gekozen.contains(stuk.id) || !stuk.deelstuk)
            continue;
        if (zonderLinks) {
            verwijzingen.append({stuk.deelstuk->titel, stuk.deelstuk->omschrijving, {}});
            continue;
        }
        // The drawing is rendered and stored as an image before its link is made. Without a
        // callback `png` stays empty and the row fails.
        if (stuk.moetGetekendWorden) {
            std::optional<QByteArray> png;
            if (tekeningbeeld)
                png = co_await tekeningbeeld(les.id, stuk.id);
            if (!store || !zelf)
                co_return fout(gestopt);
            if (!png)
                co_return fout(u"Van “"_s + stuk.titel + u"” kon geen beeld gemaakt worden."_s);
            const std::optional<QString> bewaarfout =
                co_await store->bewaarTekeningbeeld(*png, les.id, stuk.id);
            if (!store || !zelf)
                co_return fout(gestopt);
            if (bewaarfout)
                co_return fout(u"“"_s + stuk.titel + u"” kon niet klaargezet worden: "_s + *bewaarfout);
        }
        const QString geenLink = u"Er kon geen link gemaakt worden voor “"_s + stuk.titel + u"”."_s;
        const std::optional<Deellink> link = co_await store->maakDeellink(*stuk.deelstuk);
        if (!store || !zelf)
            co_return fout(gestopt);
        if (!link)
            co_return fout(geenLink);
        const std::optional<QUrl> adres = store->delen()->deellinkadres(link->id);
        if (!adres)
            co_return fout(geenLink);
        linkIds.append(link->id);
        verwijzingen.append({stuk.deelstuk->titel, stuk.deelstuk->omschrijving, adres->toString()});
        // The mail carries the earliest expiry of its links: one that lasts 10 days and one that
        // lasts 3 give the moment 3 days away.
        if (!vervaltOp || link->vervaltOp < *vervaltOp)
            vervaltOp = link->vervaltOp;
    }

    const bool opdrachten = gekozen.contains(Lesmailstuk::opdrachtenId);
    Lesmail mail;
    if (regel.groep)
        mail = store->groepslesmail(les, opdrachten);
    else if (!regel.inschrijving)
        co_return fout(u"Deze les hoort bij geen leerling meer."_s);
    else
        mail = store->lesmailVanInschrijving(les, *regel.inschrijving, opdrachten);
    mail.bericht = les.mailbericht;
    mail.links = verwijzingen;
    mail.vervaltOp = vervaltOp;
    // A group mail without shared content still goes when there are personal mails to send.
    if (!mail.heeftInhoud() && !(groep && !groep->persoonlijk.isEmpty()))
        co_return fout(u"Er staat niets in deze mail."_s);

    if (groep) {
        // Parts that left in an earlier try of this daily mail are not sent again.
        const QSet<QString> al = m_verzondenDelen.value(id);
        const Groepsuitkomst uit =
            co_await groep->verstuur(mail, linkIds, regel.groep->academieId, *store, {}, al);
        if (!store || !zelf)
            co_return fout(gestopt);
        // Which parts left: the personal mails in order, then the bcc mail.
        QSet<QString> verzonden = al;
        QStringList bereikt = m_verzondenAdressen.value(id);
        // `k` walks the sent records alongside the personal mails not sent before. With A, B and
        // C, where A left earlier, two records mark B and C; a third is left over after the loop
        // and marks the bcc mail with the empty text. This relies on the records being in sending
        // order.
        qsizetype k = 0;
        for (const Groepsverzending::Persoonlijk& p : std::as_const(groep->persoonlijk))
            if (!al.contains(p.inschrijvingId) && k < uit.verstuurd.size()) {
                verzonden.insert(p.inschrijvingId);
                ++k;
            }
        if (k < uit.verstuurd.size())
            verzonden.insert(QString());
        for (const Les::Verstuurd& record : uit.verstuurd)
            bereikt.append(record.naar);
        // Stored before `uit.reden` is examined: a group send that broke off halfway returns an
        // error, yet the next try must know which parts already left.
        m_verzondenDelen.insert(id, verzonden);
        m_verzondenAdressen.insert(id, bereikt);
        // A lesson deleted during the wait gets no sent record, though its mail has left.
        if (houdtLes(*store, les.id))
            store->voegVerstuurdToe(uit.verstuurd, les);
        if (uit.reden)
            co_return fout(u"Versturen lukte niet: "_s + *uit.reden);
        // `bereikt` also holds the addresses of earlier tries, so the row shows everyone it
        // reached.
        co_return Regeluitkomst{std::nullopt, bereikt, uit.wacht, store->wachtreden()};
    }

    const QString onderwerp = mail.onderwerp();
    const QString tekst = mail.tekst();
    // `inschrijving` has a value here: group rows returned above and a row without one was refused
    // when the mail was built. A pupil no longer in the store just gives no academy.
    const std::optional<Leerling> pupil = store->leerlingMetId(regel.inschrijving->leerlingId);
    const std::optional<QString> academie = pupil ? std::optional<QString>(pupil->academieId) : std::nullopt;
    const std::shared_ptr<Deeldienst> delen = store->delen();
    const Verzendantwoord antwoord = co_await delen->stuurLesmail(
        adressen, onderwerp, tekst, linkIds, !Bijsnijden::witruimteEnRegeleinden(mail.opdrachten).isEmpty(),
        academie);
    if (!store || !zelf)
        co_return fout(gestopt);
    if (antwoord.reden)
        co_return fout(u"Versturen lukte niet: "_s + *antwoord.reden);
    if (houdtLes(*store, les.id))
        store->voegVerstuurdToe(
            {{nieuweUuid(), store->klok().nu(), adressen, onderwerp, tekst, antwoord.wacht}}, les);
    co_return Regeluitkomst{std::nullopt, adressen, antwoord.wacht, antwoord.wachtreden};
}
