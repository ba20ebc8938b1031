/*
 * Turns what a teacher sends into jobs for a `Postvak` and builds the links to the web site's
 * pages. The mail methods put their fields in a CBOR map and hand it to `opdracht()`, which sends
 * it and translates the mailbox's outcome into a `Verzendantwoord`: failed, waiting or gone.
 * `stuurLesmomentvragen` talks to the mailbox itself, because it spreads one request over several
 * jobs and has to add up their progress and outcomes. `werkAgendasBij` goes round the mailbox and
 * calls a server function directly, so it needs a connection at that moment.
 */
#include "Diensten/Firebasedeeldienst.h"

#include "Diensten/Verbinding.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Ouderportaal/Postvakopdracht.h"

#include <QCborArray>
#include <QJsonObject>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// Keeps order and duplicates; an empty list gives an empty array, so the key it belongs to is
// still present in the job.
QCborArray teksten(const QStringList& lijst) {
    QCborArray rij;
    for (const QString& t : lijst)
        rij.append(t);
    return rij;
}

// A lesson mail's job, to its addresses under `ontvangers` ("naar", or "bcc" for a group).
QCborMap lesmail(const QString& ontvangers, const QStringList& adressen, const QString& onderwerp,
                 const QString& tekst, const QStringList& linkIds, bool huiswerk,
                 const std::optional<QString>& academieId) {
    // Every key is present whatever the input: an absent academy becomes an empty text, and
    // `huiswerk` only chooses between the two values of "soort".
    return {{ontvangers, teksten(adressen)},
            {u"onderwerp"_s, onderwerp},
            {u"tekst"_s, tekst},
            {u"linkIds"_s, teksten(linkIds)},
            {u"soort"_s, huiswerk ? u"opdrachten"_s : u"bestanden"_s},
            {u"academieId"_s, academieId.value_or(QString())}};
}

} // namespace

// A null mailbox or connection stands for the shared one, which is looked up at each use and not
// here. An empty `functies` is replaced at once, so `m_functies` can be called without a test.
Firebasedeeldienst::Firebasedeeldienst(Postvak* postvak, Verbinding* verbinding,
                                       std::function<Serverfunctie()> functies, QString siteadres)
    : m_postvak(postvak)
    , m_verbinding(verbinding)
    , m_functies(functies ? std::move(functies) : &Serverfunctie::standaard)
    , m_siteadres(std::move(siteadres)) {}

Postvak& Firebasedeeldienst::postvak() const {
    return m_postvak ? *m_postvak : Postvak::gedeeld();
}

// Address and path are simply joined, and the paths start with a slash, so `m_siteadres` should
// end without one. Scheme and host are tested separately because a text without them can still be
// a valid, relative QUrl.
std::optional<QUrl> Firebasedeeldienst::link(const QString& pad) const {
    const QUrl url(m_siteadres + pad, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

std::optional<QUrl> Firebasedeeldienst::deellinkadres(const QString& id) const {
    return link(u"/p/"_s + id);
}
std::optional<QUrl> Firebasedeeldienst::voorwaardenlink() const {
    return link(u"/voorwaarden"_s);
}
std::optional<QUrl> Firebasedeeldienst::privacylink() const {
    return link(u"/privacy"_s);
}
// `QUuid::fromString` also accepts a UUID in braces, which is 38 characters long. The length test
// leaves only the plain form: 32 hexadecimal digits and 4 hyphens make 36.
std::optional<QUrl> Firebasedeeldienst::vraaglink(const QString& id) const {
    // The id is the family's key to its answer page: only a whole UUID becomes a path, never a text
    // that could name another page of the site.
    if (id.size() != 36 || QUuid::fromString(id).isNull())
        return std::nullopt;
    return link(u"/m/"_s + id);
}

bool Firebasedeeldienst::laatsteWacht() const {
    return postvak().laatsteWacht();
}

std::optional<QString> Firebasedeeldienst::wachtreden() const {
    return postvak().wachtreden();
}

// Gives a text only when the mailbox has no server; an empty answer means there is nothing to warn
// about. The link itself is built regardless.
std::optional<QString> Firebasedeeldienst::linkreden() const {
    // Without a server no web site serves the pages the links point to.
    if (!postvak().zonderServer())
        return std::nullopt;
    return u"Deze link opent nog niets: zonder cloudaccount staat de pagina niet online."_s;
}

// The common end of the mail methods: sends one job and waits until the mailbox reports how it
// went. The caller supplies the finished map, as nothing is added to it or checked here.
QCoro::Task<Verzendantwoord> Firebasedeeldienst::opdracht(QString soort, QCborMap inhoud,
                                                          QString omschrijving, Voortgang voortgang) {
    QCoro::Task<Postvak::Afloop> taak = postvak().verstuur(std::move(soort), std::move(inhoud),
                                                           std::move(omschrijving), std::move(voortgang));
    const Postvak::Afloop afloop = co_await taak;
    switch (afloop.soort) {
    case Postvak::Afloop::Soort::mislukt:
        co_return Verzendantwoord::mislukt(afloop.reden);
    case Postvak::Afloop::Soort::wacht:
        // The reason is asked after the send, so it describes what holds the mailbox up now and
        // not what did when the job was made.
        co_return Verzendantwoord::klaargezet(postvak().wachtreden());
    case Postvak::Afloop::Soort::verstuurd:
        // A sent job leaves the switch to the return below it, so that the coroutine also has an
        // answer after the switch.
        break;
    }
    co_return Verzendantwoord::vertrokken();
}

QCoro::Task<Verzendantwoord> Firebasedeeldienst::stuurPartituur(QString linkId, QString adres,
                                                                std::optional<QString> voornaam,
                                                                std::optional<QString> bericht,
                                                                std::optional<QString> academieId,
                                                                Voortgang voortgang) {
    // Absent options travel as empty texts, so the map has the same five keys for each score;
    // whoever reads the job cannot tell an absent first name from an empty one.
    QCborMap inhoud{{u"linkId"_s, linkId},
                    {u"naar"_s, adres},
                    {u"voornaam"_s, voornaam.value_or(QString())},
                    {u"bericht"_s, bericht.value_or(QString())},
                    {u"academieId"_s, academieId.value_or(QString())}};
    return opdracht(Postvakopdracht::stuurPartituur, std::move(inhoud), u"Partituur aan "_s + adres,
                    std::move(voortgang));
}

QCoro::Task<Verzendantwoord>
Firebasedeeldienst::stuurLesmail(QStringList adressen, QString onderwerp, QString tekst, QStringList linkIds,
                                 bool huiswerk, std::optional<QString> academieId, Voortgang voortgang) {
    QCborMap inhoud = lesmail(u"naar"_s, adressen, onderwerp, tekst, linkIds, huiswerk, academieId);
    // The description names all recipients, joined by commas, unlike the mails to a group.
    // `onderwerp` is still whole here, since `lesmail` only reads its arguments.
    return opdracht(Postvakopdracht::stuurLesmail, std::move(inhoud),
                    onderwerp + u" \u2014 aan "_s + adressen.join(u", "_s), std::move(voortgang));
}

QCoro::Task<Verzendantwoord> Firebasedeeldienst::stuurRoostermail(QStringList bcc, QString onderwerp,
                                                                  QString tekst,
                                                                  std::optional<QString> academieId,
                                                                  Voortgang voortgang) {
    // The description gives a count in place of the addresses: 3 recipients end in "aan 3
    // adressen". `arg` applies to the literal only, before the joining, so a "%1" typed in the
    // subject stays as it is.
    const QString omschrijving = onderwerp + u" \u2014 aan %1 adressen"_s.arg(bcc.size());
    QCborMap inhoud{{u"bcc"_s, teksten(bcc)},
                    {u"onderwerp"_s, onderwerp},
                    {u"tekst"_s, tekst},
                    {u"academieId"_s, academieId.value_or(QString())}};
    return opdracht(Postvakopdracht::stuurRoostermail, std::move(inhoud), omschrijving, std::move(voortgang));
}

QCoro::Task<Verzendantwoord> Firebasedeeldienst::stuurGroepslesmail(QStringList bcc, QString onderwerp,
                                                                    QString tekst, QStringList linkIds,
                                                                    bool huiswerk,
                                                                    std::optional<QString> academieId,
                                                                    Voortgang voortgang) {
    // The same kind of job as `stuurLesmail`; the recipients under "bcc" instead of "naar" are
    // what sets it apart. The description therefore says only that it goes to the group.
    QCborMap inhoud = lesmail(u"bcc"_s, bcc, onderwerp, tekst, linkIds, huiswerk, academieId);
    return opdracht(Postvakopdracht::stuurLesmail, std::move(inhoud), onderwerp + u" \u2014 aan de groep"_s,
                    std::move(voortgang));
}

QCoro::Task<Verzendantwoord>
Firebasedeeldienst::stuurOuderportaaluitnodiging(QStringList bcc, QString onderwerp, QString tekst,
                                                 std::optional<QString> academieId, Voortgang voortgang) {
    const QString omschrijving = u"Uitnodiging ouderportaal \u2014 aan %1 adressen"_s.arg(bcc.size());
    // Travels as the same kind of job as the schedule mail. The extra key "soort" with value
    // "portaal" is the only mark that it is an invitation; `stuurRoostermail` sends no such key.
    QCborMap inhoud{{u"bcc"_s, teksten(bcc)},
                    {u"onderwerp"_s, onderwerp},
                    {u"tekst"_s, tekst},
                    {u"academieId"_s, academieId.value_or(QString())},
                    {u"soort"_s, u"portaal"_s}};
    return opdracht(Postvakopdracht::stuurRoostermail, std::move(inhoud), omschrijving, std::move(voortgang));
}

QCoro::Task<Verzendantwoord> Firebasedeeldienst::antwoordOuder(QString berichtId, QString tekst,
                                                               QString omschrijving, Voortgang voortgang) {
    // The job holds no address: it names the message being answered, and the recipient has to
    // follow from that id.
    QCborMap inhoud{{u"berichtId"_s, berichtId}, {u"tekst"_s, tekst}};
    return opdracht(Postvakopdracht::antwoordOuder, std::move(inhoud), std::move(omschrijving),
                    std::move(voortgang));
}

QCoro::Task<Verzendantwoord> Firebasedeeldienst::stuurActiviteitenmail(QStringList activiteitIds,
                                                                       QString bericht,
                                                                       std::optional<QString> academieId,
                                                                       QString omschrijving,
                                                                       Voortgang voortgang) {
    // Only ids, a message and the academy go along, without recipients or a subject; those are not
    // known at this point.
    QCborMap inhoud{{u"activiteitIds"_s, teksten(activiteitIds)},
                    {u"bericht"_s, bericht},
                    {u"academieId"_s, academieId.value_or(QString())}};
    return opdracht(Postvakopdracht::stuurActiviteitenmail, std::move(inhoud), std::move(omschrijving),
                    std::move(voortgang));
}

QCoro::Task<Verzendantwoord> Firebasedeeldienst::stuurLeswijzigingen(QList<QMap<QString, QString>> momenten,
                                                                     QString bericht, bool doorgaan,
                                                                     QString omschrijving,
                                                                     Voortgang voortgang) {
    // Each moment becomes a map of its own with the keys it came with. Nothing is renamed or
    // filtered, so the caller decides the key names the job will carry.
    QCborArray rij;
    for (const auto& moment : std::as_const(momenten)) {
        QCborMap m;
        for (auto it = moment.cbegin(); it != moment.cend(); ++it)
            m.insert(it.key(), it.value());
        rij.append(m);
    }
    // `doorgaan` is stored as a CBOR boolean, while the values within the moments are all texts.
    QCborMap inhoud{{u"momenten"_s, rij}, {u"bericht"_s, bericht}, {u"doorgaan"_s, doorgaan}};
    return opdracht(Postvakopdracht::stuurLeswijzigingen, std::move(inhoud), std::move(omschrijving),
                    std::move(voortgang));
}

// Writes a question as plain CBOR values, without sending anything. The keys are the format of the
// job, so renaming one here changes what its reader receives; `stuurLesmomentvragen` also reads
// "voornaam" back from this map.
QCborMap Firebasedeeldienst::vraaginhoud(const Lesmomentvraag& vraag) {
    QCborArray aanbod;
    for (const Lesmomentvraag::Aanbod& a : vraag.aanbod) {
        QCborMap m{{u"lesuurId"_s, a.lesuurId},
                   {u"weekdag"_s, Weekdagen::nummer(a.weekdag)},
                   {u"beginMinuut"_s, a.beginMinuut},
                   {u"duurMinuten"_s, a.duurMinuten}};
        // An offer without a place lacks the key altogether; this differs from the optional texts
        // in the mails, which go out empty.
        if (a.plaats)
            m.insert(u"plaats"_s, *a.plaats);
        aanbod.append(m);
    }
    // The school year is reduced to its `startJaar`, and the expiry to milliseconds since 1970 in
    // UTC, so one second after that start would be 1000 and the sender's time zone does not
    // matter.
    return QCborMap{{u"id"_s, vraag.id},
                    {u"academieId"_s, vraag.academieId},
                    {u"leerlingId"_s, vraag.leerlingId},
                    {u"inschrijvingIds"_s, teksten(vraag.inschrijvingIds)},
                    {u"schooljaar"_s, vraag.schooljaar.startJaar},
                    {u"voornaam"_s, vraag.voornaam},
                    {u"vakken"_s, teksten(vraag.vakken)},
                    {u"school"_s, vraag.school},
                    {u"leerkracht"_s, vraag.leerkracht},
                    {u"aanbod"_s, aanbod},
                    {u"adressen"_s, teksten(vraag.adressen)},
                    {u"onderwerp"_s, vraag.onderwerp},
                    {u"tekst"_s, vraag.tekst},
                    {u"vervaltOp"_s, vraag.vervaltOp.toMSecsSinceEpoch()}};
}

// Sends the questions in groups of at most `vragenPerOpdracht`, one job after the other, and gives
// one answer for the whole. An empty list sends nothing and answers as sent.
QCoro::Task<Verzendantwoord> Firebasedeeldienst::stuurLesmomentvragen(QList<Lesmomentvraag> vragen,
                                                                      Verzendantwoord::Voortgang voortgang) {
    QList<QCborMap> inhouden;
    for (const Lesmomentvraag& vraag : std::as_const(vragen))
        inhouden.append(vraaginhoud(vraag));
    const qsizetype totaal = inhouden.size();
    qsizetype verstuurd = 0;
    bool wacht = false;
    // `mid` shortens the last group by itself: 25 questions at 10 per job would give groups of 10,
    // 10 and 5. `vragenPerOpdracht` must be above zero, or `begin` would never advance.
    for (qsizetype begin = 0; begin < totaal; begin += vragenPerOpdracht) {
        const QList<QCborMap> groep = inhouden.mid(begin, vragenPerOpdracht);
        QString onderwerp = u"Vraag naar lesmomenten voor "_s;
        // A single question is described by the pupil's first name, with "een leerling" when that
        // is empty; a larger group only by its size.
        if (groep.size() == 1) {
            const QCborValue voornaam = groep.first().value(u"voornaam"_s);
            onderwerp += voornaam.isString() && !voornaam.toString().isEmpty() ? voornaam.toString()
                                                                               : u"een leerling"_s;
        } else {
            onderwerp += u"%1 leerlingen"_s.arg(groep.size());
        }
        // Stays empty when the caller wants no progress. Otherwise it captures `verstuurd` by
        // value, the count before this job, and ignores the mailbox's own total: with 10 done
        // earlier and 3 of this group, the caller sees 13 of 25.
        Postvak::Voortgangsmelder melder;
        if (voortgang)
            melder = [voortgang, verstuurd, totaal](qint64 gedaan, qint64) {
                voortgang(gedaan + verstuurd, totaal);
            };
        QCborArray lijst;
        for (const QCborMap& m : groep)
            lijst.append(m);
        QCoro::Task<Postvak::Afloop> taak = postvak().verstuur(
            Postvakopdracht::vraagLesmomenten, QCborMap{{u"vragen"_s, lijst}}, onderwerp, melder);
        // The next group starts only after this one has its outcome, so a failure stops the rest
        // from being offered at all.
        const Postvak::Afloop afloop = co_await taak;
        if (afloop.soort == Postvak::Afloop::Soort::mislukt) {
            // Earlier groups cannot be called back, so the reason then also tells how many
            // questions went before, to keep the user from sending them again.
            if (verstuurd > 0)
                co_return Verzendantwoord::mislukt(afloop.reden +
                                                   u" \u2014 %1 vragen vertrokken wel."_s.arg(verstuurd));
            co_return Verzendantwoord::mislukt(afloop.reden);
        }
        // One waiting group is enough to make the whole answer "waiting", even when later groups
        // are sent at once.
        wacht = wacht || afloop.soort == Postvak::Afloop::Soort::wacht;
        // Raised after the failure check, so a failed group is never part of the count in the
        // message above.
        verstuurd += groep.size();
    }
    co_return wacht ? Verzendantwoord::klaargezet(postvak().wachtreden()) : Verzendantwoord::vertrokken();
}

QCoro::Task<std::optional<QString>> Firebasedeeldienst::werkAgendasBij(std::optional<QString> agendaId,
                                                                       bool dwingen) {
    const Verbinding& verbinding = m_verbinding ? *m_verbinding : Verbinding::gedeeld();
    // Offline the refresh stops here with a message. It is not kept for later, unlike a job that
    // the mailbox lets wait.
    if (verbinding.stand() == Verbinding::Stand::offline)
        co_return u"Bijwerken kan pas wanneer er weer internet is."_s;
    QJsonObject inhoud{{u"dwingen"_s, dwingen}};
    // Without an id the key is left out entirely rather than sent empty, so the function can tell
    // "no particular calendar" from a given one.
    if (agendaId)
        inhoud.insert(u"agendaId"_s, *agendaId);
    // `m_functies` is called anew for each refresh, so the server settings are those of this
    // moment and not of the construction.
    QCoro::Task<std::optional<QString>> taak =
        roepServerfunctieAanMetMelding(u"werkAgendasBij"_s, inhoud, m_functies());
    std::optional<QString> uitkomst = co_await taak;
    co_return uitkomst;
}
