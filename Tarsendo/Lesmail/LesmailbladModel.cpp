/*
 * Holds the choices for mailing one pupil about one lesson: the ticked addresses here, the chosen
 * pieces, message and links in MailbladModel. beginKeuze sets the starting ticks, the setters
 * change them and emit gewijzigd, and the sheet then reads the texts and conditions again. Those
 * are computed on each call from the lesson and the administration, which may disappear while the
 * sheet is open, so most lookups have an answer for that case. verstuur copies all it needs into a
 * task that runs on without the model.
 */
#include "Tarsendo/Lesmail/LesmailbladModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Mailverzending.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Ouderportaal/Mailkop.h"

using namespace Qt::StringLiterals;

namespace {

// Everything by value: the send outlives the sheet.
QCoro::Task<Mailverzending::Afloop> stuurLesmail(QPointer<Administratie> administratie, Lesmail mail, Les les,
                                                 QStringList naar, QStringList linkIds,
                                                 std::optional<QString> academieId,
                                                 std::shared_ptr<Mailverzending> verzending) {
    // The QPointer reads null once the administration has been destroyed; the task then ends in a
    // readable failure instead of calling a dead object.
    if (!administratie)
        co_return Mailverzending::Afloop::mislukt(u"Versturen lukte niet: je bent afgemeld."_s);
    QCoro::Task<Mailverzending::Afloop> taak = administratie->verstuurLesmail(
        mail.onderwerp(), mail.tekst(), mail.opdrachten, std::move(les), std::move(naar), std::move(linkIds),
        std::move(academieId), Mailverzending::melder(verzending));
    co_return co_await std::move(taak);
}

} // namespace

const QString LesmailbladModel::linkuitleg =
    u"Alles behalve de opdrachten gaat als link mee, niet als bijlage. Die link vervalt na een week."_s;
const QString LesmailbladModel::geenStukken =
    u"In deze les staat nog niets om mee te sturen. Vul de opdrachten in, zet er een opname of een bijlage "
    u"bij, of voeg hieronder een partituur toe."_s;
const QString LesmailbladModel::geenAdres =
    u"Bij deze leerling staat nog geen e-mailadres. Vul er een in op de fiche, of tik er hieronder een in."_s;

// The base class is initialised before the members, so the binding is made from tekeningbeeld and
// bewaarBericht while they are still filled; only afterwards are they moved into the members.
LesmailbladModel::LesmailbladModel(Administratie& administratie, Inschrijving inschrijving,
                                   Lesbladstaat& staat, Tekeningbeeld tekeningbeeld,
                                   BewaarBericht bewaarBericht, std::function<void()> sluit,
                                   Mailopener mailopener, const Klok& klok, QObject* ouder)
    : MailbladModel(administratie, Groepsmailbinding::vanLesblad(staat, tekeningbeeld, bewaarBericht),
                    std::move(sluit), std::move(mailopener), klok, ouder)
    , m_inschrijving(std::move(inschrijving))
    , m_tekeningbeeld(std::move(tekeningbeeld))
    , m_bewaarBericht(std::move(bewaarBericht)) {}

// Looked up again on each call, so a name or address changed in the meantime counts at once.
// Callers must handle a pupil that is not found.
std::optional<Leerling> LesmailbladModel::leerling() const {
    if (!administratie())
        return std::nullopt;
    return administratie()->leerlingMetId(m_inschrijving.leerlingId);
}

// A pupil without a name still gets a placeholder, but a pupil that is not found is left out, and
// the line is then just the date.
QString LesmailbladModel::ondertitel() const {
    QStringList delen;
    if (const std::optional<Leerling> l = leerling()) {
        const QString naam = l->volledigeNaam();
        delen.append(naam.isEmpty() ? u"Naamloze leerling"_s : naam);
    }
    const Kalender kalender = belgischeKalender();
    delen.append(kalender.locale().toString(kalender.dag(les().datum), u"dddd d MMMM"_s));
    return delen.join(u" · "_s);
}

QList<Contactgegeven> LesmailbladModel::mailcontacten() const {
    const std::optional<Leerling> l = leerling();
    return l ? l->mailcontacten() : QList<Contactgegeven>();
}

// The early return keeps an unchanged tick from emitting gewijzigd, which would rebuild the sheet
// for nothing.
void LesmailbladModel::zetAdres(const QString& waarde, bool aan) {
    if (aan == m_adressen.contains(waarde))
        return;
    if (aan)
        m_adressen.insert(waarde);
    else
        m_adressen.remove(waarde);
    emit gewijzigd();
}

// Walks through the contacts rather than the ticked set, which gives a stable order and leaves out
// a ticked value that is no longer among the pupil's contacts. Duplicates are judged after
// Mailkop::adres: two ticked values that differ only in surrounding spaces give one entry, and
// typing that address again as the extra one adds nothing.
QStringList LesmailbladModel::gekozenAdressen() const {
    QStringList uit;
    for (const Contactgegeven& contact : mailcontacten())
        if (m_adressen.contains(contact.waarde))
            if (const QString adres = Mailkop::adres(contact.waarde); !uit.contains(adres))
                uit.append(adres);
    const QString extra = Mailkop::adres(extraAdres());
    if (!extra.isEmpty() && !uit.contains(extra))
        uit.append(extra);
    return uit;
}

std::optional<QString> LesmailbladModel::adresfout() const {
    return Mailkop::adresfout(gekozenAdressen());
}

QString LesmailbladModel::afzenderuitleg() const {
    return administratie() ? administratie()->afzenderuitleg(leerling()) : QString();
}

// The order decides which line wins: a wrong address first, then silence once something is chosen,
// and only for an empty choice the reason, where the pupil's own wish goes before the general
// hint.
QString LesmailbladModel::regeltekst() const {
    if (std::optional<QString> fout = adresfout())
        return *fout;
    if (!gekozenAdressen().isEmpty())
        return {};
    if (administratie() && administratie()->wilNiemandLesmail(leerling()))
        return u"De leerling volgt de lessen online en vroeg geen lesmails. Vink hierboven een adres aan om "
               u"toch te versturen."_s;
    // Without a server the send only puts the mail in the outbox.
    if (administratie() && administratie()->wachtreden())
        return u"Vink minstens één adres aan om de mail in het postvak te kunnen zetten."_s;
    return u"Vink minstens één adres aan om langs de server te kunnen versturen."_s;
}

Lesmail LesmailbladModel::kaleMail(bool metOpdrachten) const {
    if (!administratie())
        return {};
    return administratie()->lesmailVanInschrijving(les(), m_inschrijving, metOpdrachten);
}

// The name has two fallbacks: “deze les” when the pupil is not found, “Naamloze leerling” when the
// pupil has no name.
Mailvoorbeeld LesmailbladModel::voorbeeld() const {
    const Lesmail mail = lesmail();
    QString naam = u"deze les"_s;
    if (const std::optional<Leerling> l = leerling()) {
        naam = l->volledigeNaam();
        if (naam.isEmpty())
            naam = u"Naamloze leerling"_s;
    }
    return Mailvoorbeeld{naam, gekozenAdressen(), mail.onderwerp(), mail.tekst(), false};
}

std::optional<QUrl> LesmailbladModel::mailtoLink() const {
    return lesmail().mailtoLink(gekozenAdressen());
}

// Both the enabled state of the button and the guard in verstuur rest on this. One wrong address
// blocks the whole send, also when the others are right.
bool LesmailbladModel::kanVersturen() const {
    return !bezig() && linksKlaar() && !gekozenAdressen().isEmpty() && !adresfout() && heeftInhoud();
}

QCoro::Task<> LesmailbladModel::beginKeuze() {
    for (const Lesmailstuk& stuk : stukken())
        if (stuk.soort == Lesmailstuk::Soort::opdrachten) {
            kies(stuk.id);
            break;
        }
    // Score pieces are all ticked from the start, while of the assignments only the first piece
    // found is. Other kinds stay as they are.
    for (const Lesmailstuk& stuk : stukken())
        if (stuk.soort == Lesmailstuk::Soort::partituur)
            kies(stuk.id);
    m_adressen.clear();
    if (administratie())
        for (const Contactgegeven& contact : administratie()->gewensteMailontvangers(leerling()))
            m_adressen.insert(contact.waarde);
    // Emitted before the wait, so the ticks appear without waiting for the earlier links.
    emit gewijzigd();
    co_await laadEerdere();
}

// A work without files changes nothing in the lesson and leaves only a message. Otherwise the work
// joins the lesson once, and its score pieces are ticked even when it was already there.
void LesmailbladModel::voegPartituurToe(const Werk& werk) {
    if (werk.bestanden.isEmpty()) {
        zetFout(u"Bij “"_s + werk.titel + u"” staat geen partituur."_s);
        emit gewijzigd();
        return;
    }
    zetFout(std::nullopt);
    if (!les().werkIds.contains(werk.id))
        lesbinding().wijzig([&](Les& l) { l.werkIds.append(werk.id); });
    // The dash keeps ids apart that begin alike: work 12 gives “12-”, which fits a piece “12-a”
    // but not “123-a”. The pieces are read after the lesson has changed, so the new ones are among
    // them.
    const QString begin = werk.id + u'-';
    for (const Lesmailstuk& stuk : stukken())
        if (stuk.soort == Lesmailstuk::Soort::partituur && stuk.id.startsWith(begin))
            kies(stuk.id);
    // Links made before this belong to a choice without these pieces, so they are put away.
    legLinksWeg();
    emit gewijzigd();
}

void LesmailbladModel::verstuur() {
    // Checked again here because the sheet is rebuilt with a delay, so its button can lag behind
    // the model for a moment.
    if (!kanVersturen())
        return;
    // Everything the send needs is copied into locals and captured by value, as closing the sheet
    // destroys this model.
    const Lesmail mail = lesmail();
    const Les deLes = les();
    const QStringList naar = gekozenAdressen();
    const QStringList ids = linkIds();
    const std::optional<Leerling> l = leerling();
    const std::optional<QString> academieId = l ? std::optional<QString>(l->academieId) : std::nullopt;
    const QPointer<Administratie> a = administratie();
    a->startMailverzending(
        Mailverzending::titel(l), 1, Mailverzending::lesmailOpnieuw,
        [a, mail, deLes, naar, ids, academieId](std::shared_ptr<Mailverzending> verzending) {
            return stuurLesmail(a, mail, deLes, naar, ids, academieId, std::move(verzending));
        });
    // Closing comes last, when the send has been handed over and nothing more is read from the
    // model.
    sluit();
}

// The signal makes the sheet read the message again; werkBij then shows it under the buttons.
void LesmailbladModel::meld(const QString& fout) {
    zetFout(fout);
    emit gewijzigd();
}
