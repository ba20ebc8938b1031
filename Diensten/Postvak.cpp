/*
 * Sends mail by writing a job document into the signed-in account's postvak collection and reading
 * the outcome back from that document. verstuur awaits one job through a Wachter, which the write
 * callback, a document listener or the time watch may fill first. Separately, volgAanmelding ties
 * a listener on the whole collection to the signed-in account, and herbereken turns its snapshots
 * into the waiting count and the error list. The two paths share m_afgewacht, the jobs a caller
 * still awaits, and m_weg, the jobs already dealt with, so one job is not reported along both.
 */
#include "Diensten/Postvak.h"

#include "Diensten/Verbinding.h"
#include "Diensten/Weigeringen.h"
#include "Kern/Basis/Asyncstroom.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Wekker.h"
#include "Kern/Ouderportaal/Mailkop.h"
#include "Kern/Ouderportaal/Postvakopdracht.h"
#include "Wolk/Aanmeldclient.h"
#include "Wolk/Collectieverwijzing.h"
#include "Wolk/Documentdatabank.h"
#include "Wolk/Documentverwijzing.h"
#include "Wolk/Wolkapp.h"

#include <QPointer>
#include <QTextStream>

#include <chrono>

using namespace Qt::StringLiterals;

// The one-shot waiter of one job: the first outcome given wins.
struct Postvak::Wachter {
    Wachter(Asyncstroom<Afloop> s, Asyncstroom<Afloop>::Bron b) : bron(std::move(b)), stroom(std::move(s)) {}

    std::optional<Afloop> gegeven;
    Asyncstroom<Afloop>::Bron bron;
    Asyncstroom<Afloop> stroom;

    // The result tells the giver whether its outcome counted. The write callback in verstuur
    // relies on this: false means the caller already has an answer, so a refusal must be shown
    // another way.
    bool geef(Afloop afloop) {
        if (gegeven)
            return false;
        gegeven = afloop;
        bron.geef(std::move(afloop));
        return true;
    }
};

namespace {

QString postvakpad(const QString& uid) {
    return u"leerkrachten/"_s + uid + u"/postvak"_s;
}

} // namespace

// Only the timer, clock and database get defaults. Without a sign-in client verstuur answers that
// nobody is signed in; without a connection object the outbox counts as online.
Postvak::Postvak(Omgeving omgeving, QObject* ouder) : QObject(ouder), m_omgeving(std::move(omgeving)) {
    if (!m_omgeving.wekker)
        m_omgeving.wekker = &Wekker::systeem();
    if (!m_omgeving.klok)
        m_omgeving.klok = &Klok::systeem();
    if (!m_omgeving.databank)
        m_omgeving.databank = []() -> Documentdatabank& { return Wolkapp::configureer().databank(); };
}

Postvak::~Postvak() {
    if (m_luisteraar)
        m_luisteraar->verwijder();
}

Postvak& Postvak::gedeeld() {
    static Postvak* postvak = [] {
        Wolkapp& app = Wolkapp::configureer();
        Omgeving omgeving;
        omgeving.aanmelding = &app.aanmelding();
        omgeving.verbinding = &Verbinding::gedeeld();
        omgeving.zonderServer = app.isIngebouwd();
        return new Postvak(std::move(omgeving)); // lives until the process ends
    }();
    return *postvak;
}

void Postvak::volgAanmelding() {
    // A second call changes nothing, so the account is never followed twice.
    if (m_aanmeldwachter || !m_omgeving.aanmelding)
        return;
    QPointer<Postvak> zwak(this);
    m_aanmeldwachter =
        m_omgeving.aanmelding->voegToestandsluisterToe([zwak](const std::optional<Gebruiker>& gebruiker) {
            if (zwak)
                zwak->wisselGebruiker(gebruiker ? std::optional<QString>(gebruiker->uid) : std::nullopt);
        });
}

bool Postvak::isOffline() const {
    return m_omgeving.verbinding && m_omgeving.verbinding->stand() == Verbinding::Stand::offline;
}

void Postvak::wis(const QString& pad) {
    // Nobody waits for this deletion. The callback does not use this object, so it may arrive
    // after the outbox is destroyed; a refusal is printed and reported to Weigeringen.
    m_omgeving.databank().document(pad).verwijder([](const std::optional<Wolkfout>& fout) {
        if (!fout)
            return;
        QTextStream(stdout) << u"[Firestore] wijziging geweigerd: "_s << fout->melding() << Qt::endl;
        Weigeringen::gedeeld().meld(*fout, Weigeringen::Soort::schrijven);
    });
}

QCoro::Task<Postvak::Afloop> Postvak::verstuur(QString soort, QCborMap inhoud, QString omschrijving,
                                               Voortgangsmelder voortgang) {
    // The object may be destroyed while the coroutine is suspended; this pointer shows that
    // afterwards.
    QPointer<Postvak> zelf(this);
    // Every kind of job passes here: no header of its mail takes a line or an address from typed text.
    Mailkop::Keuring keuring = Mailkop::keur(inhoud, omschrijving);
    if (keuring.fout)
        co_return Afloop::mislukt(*keuring.fout);
    inhoud = std::move(keuring.inhoud);
    omschrijving = std::move(keuring.omschrijving);
    const QString uid = m_omgeving.aanmelding ? m_omgeving.aanmelding->huidigeUid() : QString();
    if (uid.isEmpty())
        co_return Afloop::mislukt(u"Je bent niet aangemeld."_s);
    std::optional<Documentverwijzing> document;
    try {
        // The new document has its id before anything is written, so the job can be marked as
        // awaited first.
        document = m_omgeving.databank().collectie(postvakpad(uid)).document();
    } catch (const Wolkfout& fout) {
        co_return Afloop::mislukt(u"De server nam de mail niet aan: "_s + fout.melding());
    }
    const QString id = document->documentId();
    const QString pad = document->pad();
    auto [stroom, bron] = Asyncstroom<Afloop>::maak();
    auto wachter = std::make_shared<Wachter>(stroom, bron);
    // Must precede the write: the collection listener may see the job at once, and herbereken
    // would then count it as waiting while its sender still awaits the outcome.
    m_afgewacht.insert(id);

    const Postvakopdracht opdracht =
        Postvakopdracht::nieuw(soort, std::move(inhoud), omschrijving, m_omgeving.klok->nu());
    // A refusal that arrives while the caller waits becomes its outcome. One that arrives later,
    // for instance after an offline job was answered with wacht, goes to m_geweigerd, from which
    // herbereken shows it as an error.
    document->zet(opdracht.naarDocument(), [wachter, zwak = QPointer<Postvak>(this), id,
                                            omschrijving](const std::optional<Wolkfout>& fout) {
        if (!fout)
            return;
        const QString reden = u"De server nam de mail niet aan: "_s + fout->melding();
        if (wachter->geef(Afloop::mislukt(reden)) || !zwak)
            return;
        zwak->m_geweigerd.append({id, omschrijving, reden});
        zwak->herbereken();
    });

    // Offline, or without a mail worker at all, the job stays in the outbox and leaves later.
    if (isOffline() || m_omgeving.zonderServer) {
        // Filling the waiter now sends any later refusal to m_geweigerd instead of to a caller who
        // has already left.
        wachter->geef(Afloop::wacht());
        m_afgewacht.remove(id);
        m_laatsteWacht = true;
        herbereken();
        co_return Afloop::wacht();
    }

    QCoro::Task<Afloop> taak = wachtOpAfloop(pad, wachter, std::move(voortgang));
    const Afloop afloop = co_await taak;
    // After destruction no member may be touched; the outcome itself is still valid.
    if (!zelf)
        co_return afloop;
    m_afgewacht.remove(id);
    m_laatsteWacht = afloop.soort == Afloop::Soort::wacht;
    // Sent or failed is final and the caller reports it, so the document is removed and its id
    // hidden from herbereken meanwhile. With wacht the document stays, and from now on it counts
    // in the outbox.
    if (afloop.soort != Afloop::Soort::wacht) {
        m_weg.insert(id);
        wis(pad);
    }
    herbereken();
    co_return afloop;
}

QCoro::Task<Postvak::Afloop> Postvak::wachtOpAfloop(QString pad, std::shared_ptr<Wachter> wachter,
                                                    Voortgangsmelder voortgang) {
    // The moment of the last progress report, on the wekker's steady time.
    auto tijdstip = std::make_shared<std::optional<std::chrono::milliseconds>>();
    Wekker* wekker = m_omgeving.wekker;
    Luisterregistratie luisteraar = m_omgeving.databank().document(pad).luister(
        [wachter, tijdstip, voortgang, wekker](const std::optional<Documentmomentopname>& opname,
                                               const std::optional<Wolkfout>&) {
            // Cached snapshots are skipped, since they may show only this computer's own write;
            // the outcome has to come from the server.
            if (!opname || opname->metagegevens().uitCache)
                return;
            const QCborValue stand = opname->waarde(u"stand"_s);
            const QCborMap vooruit = opname->waarde(u"voortgang"_s).toMap();
            // Progress counts only when both numbers are integers. The time is noted even without
            // a progress callback, because bewaak extends its limit from it.
            if (opname->waarde(u"voortgang"_s).isMap() && vooruit.value(u"gedaan"_s).isInteger() &&
                vooruit.value(u"totaal"_s).isInteger()) {
                *tijdstip = wekker->nu();
                if (voortgang)
                    voortgang(vooruit.value(u"gedaan"_s).toInteger(), vooruit.value(u"totaal"_s).toInteger());
            }
            if (stand == QCborValue(Postvakopdracht::verstuurd)) {
                wachter->geef(Afloop::verstuurd());
            } else if (stand == QCborValue(Postvakopdracht::mislukt)) {
                const QCborValue fout = opname->waarde(u"fout"_s);
                wachter->geef(Afloop::mislukt(fout.isString() ? fout.toString() : u"Er ging iets mis."_s));
            }
        });
    // The watch starts beside the listener, so the wait below ends even if the server never
    // answers.
    bewaak(wachter, tijdstip, m_omgeving.wekker->nu());
    const Asyncstroom<Afloop> stroom = wachter->stroom;
    QCoro::Task<std::optional<Afloop>> volgende = stroom.volgende();
    const std::optional<Afloop> afloop = co_await volgende;
    // Stops the document listener once there is an outcome; a stream that ended without one counts
    // as wacht.
    luisteraar.verwijder();
    co_return afloop.value_or(Afloop::wacht());
}

// Every half second: offline, or 60 seconds without progress, ends the wait with `wacht`.
void Postvak::bewaak(std::shared_ptr<Wachter> wachter,
                     std::shared_ptr<std::optional<std::chrono::milliseconds>> tijdstip,
                     std::chrono::milliseconds start) {
    // An outcome from elsewhere ends the chain of timers here.
    if (wachter->gegeven)
        return;
    // Silence is measured from the last progress, or from the start when there was none. Started
    // at 10 s with progress at 50 s, the wait ends at 110 s rather than at 70 s.
    const std::chrono::milliseconds basis = std::max(tijdstip->value_or(start), start);
    if (m_omgeving.wekker->nu() >= basis + std::chrono::seconds(stilteseconden)) {
        wachter->geef(Afloop::wacht());
        return;
    }
    QPointer<Postvak> zwak(this);
    m_omgeving.wekker->na(std::chrono::milliseconds(500), [zwak, wachter, tijdstip, start] {
        // The waiter is filled even when the outbox is gone, so the suspended coroutine resumes
        // instead of hanging.
        if (!zwak) {
            wachter->geef(Afloop::wacht());
            return;
        }
        if (zwak->isOffline()) {
            wachter->geef(Afloop::wacht());
            return;
        }
        zwak->bewaak(wachter, tijdstip, start);
    });
}

void Postvak::herbereken() {
    QSet<QString> aanwezig;
    for (const Documentmomentopname& d : std::as_const(m_laatste))
        aanwezig.insert(d.documentId());
    // Handled ids are kept only while the last snapshot still holds them, so the set does not grow
    // with every mail.
    m_weg.intersect(aanwezig);
    int wachtend = 0;
    QList<Fout> fouten;
    const QDateTime nu = m_omgeving.klok->nu();
    for (const Documentmomentopname& d : std::as_const(m_laatste)) {
        const QString id = d.documentId();
        if (m_weg.contains(id))
            continue;
        // Decoded once: a snapshot keeps only the stored bytes.
        const QCborMap gegevens = d.gegevens();
        const QCborValue beschrijving = gegevens.value(u"omschrijving"_s);
        const QString omschrijving = beschrijving.isString() ? beschrijving.toString() : u"Een mail"_s;
        const QCborValue stand = gegevens.value(u"stand"_s);
        const bool afgewacht = m_afgewacht.contains(id);
        // An awaited job is left to verstuur, which removes it itself, and a cached state waits
        // for the server's confirmation. Any other sent job is cleared away here, such as one that
        // left after its sender stopped waiting.
        if (stand == QCborValue(Postvakopdracht::verstuurd)) {
            if (afgewacht || d.metagegevens().uitCache)
                continue;
            m_weg.insert(id);
            wis(d.pad());
        } else if (stand == QCborValue(Postvakopdracht::mislukt)) {
            if (afgewacht)
                continue;
            const QCborValue fout = gegevens.value(u"fout"_s);
            fouten.append({id, omschrijving, fout.isString() ? fout.toString() : u"Er ging iets mis."_s});
        } else if (stand == QCborValue(Postvakopdracht::bezig)) {
            const QCborValue begonnen = gegevens.value(u"begonnenOp"_s);
            // Without a valid start time the job counts as begun just now, so it is waiting rather
            // than overdue.
            const QDateTime start = begonnen.isDateTime() ? begonnen.toDateTime() : nu;
            if (start.secsTo(nu) > bezigseconden && !afgewacht)
                fouten.append(
                    {id, omschrijving,
                     u"De server raakte niet klaar. Kijk na of ze aankwam voor je ze opnieuw verstuurt."_s});
            else if (!afgewacht)
                ++wachtend;
        } else if (!afgewacht) {
            // Any other state, including a missing or unknown one, counts as waiting unless a
            // caller awaits the job.
            ++wachtend;
        }
    }
    QSet<QString> gezien;
    for (const Fout& f : std::as_const(fouten))
        gezien.insert(f.id);
    // Refused writes join the list unless the snapshot already gave an error for the same id, so
    // each job appears once.
    for (const Fout& f : std::as_const(m_geweigerd))
        if (!gezien.contains(f.id))
            fouten.append(f);
    // Signals go out only on a real change, and after the member is set, so a slot reads the new
    // value.
    if (wachtend != m_wachtend) {
        m_wachtend = wachtend;
        emit wachtendGewijzigd();
    }
    if (fouten != m_fouten) {
        m_fouten = std::move(fouten);
        emit foutenGewijzigd();
    }
}

void Postvak::wisselGebruiker(const std::optional<QString>& uid) {
    // A repeated notice for the same account keeps the listener and the refused jobs.
    if (uid == m_uid)
        return;
    if (m_luisteraar) {
        m_luisteraar->verwijder();
        m_luisteraar.reset();
    }
    m_uid = uid;
    // Emptied and recalculated before the new account is followed, so no mail of the previous
    // account stays visible, also after signing out.
    m_laatste.clear();
    m_geweigerd.clear();
    herbereken();
    if (!uid)
        return;
    QPointer<Postvak> zwak(this);
    const QString gevolgd = *uid;
    try {
        m_luisteraar = m_omgeving.databank()
                           .collectie(postvakpad(gevolgd))
                           .luister([zwak, gevolgd](const std::optional<Zoekresultaat>& resultaat,
                                                    const std::optional<Wolkfout>&) {
                               // A late snapshot of an account that is no longer followed is
                               // dropped, or it would fill the list with another account's mail.
                               if (!zwak || !resultaat || zwak->m_uid != gevolgd)
                                   return;
                               zwak->m_laatste = resultaat->documenten;
                               zwak->herbereken();
                           });
    } catch (const Wolkfout&) {
        // A refused path follows nothing; the counts stay empty.
    }
}

void Postvak::verwijder(const Fout& fout) {
    // Copied first, because the argument may refer to an entry of the very list that is shortened
    // next.
    const QString id = fout.id;
    if (m_fouten.removeIf([&](const Fout& f) { return f.id == id; }) > 0)
        emit foutenGewijzigd();
    m_geweigerd.removeIf([&](const Fout& f) { return f.id == id; });
    // Hides the job from herbereken while the last snapshot still contains it; otherwise the error
    // would return before the deletion shows.
    m_weg.insert(id);
    if (m_uid)
        wis(postvakpad(*m_uid) + u'/' + id);
}
