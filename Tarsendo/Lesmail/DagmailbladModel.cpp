/*
 * Answers what the mailing sheet shows and allows, and passes its actions on to the daily mail it
 * shares. The state of the lessons stays in that daily mail, whose signals are all forwarded as
 * one gewijzigd; held here are only the line a material is being picked for and the line one is
 * being fetched for. Sending and fetching are coroutines that hold the daily mail themselves, so
 * both can go on after the sheet and this object are gone.
 */
#include "Tarsendo/Lesmail/DagmailbladModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Lessen/Verzendwoorden.h"
#include "Kern/Materiaal/Materiaalstuk.h"
#include "Tarsendo/Lesmail/MailbladModel.h"

#include <QLocale>
#include <QPointer>

using namespace Qt::StringLiterals;

// leegzin swaps the closing words of this text by literal match, and voetnoottekst does so with
// two sentences of the next one. A changed wording must be changed there too, or the replacement
// silently does nothing.
const QString DagmailbladModel::leegtekst = u"Er staat voor deze dag niets meer klaar om te mailen. Een les "
                                            u"komt hier zodra er opdrachten, een opname "
                                            u"of een bijlage in staat en er nog geen mail over vertrok."_s;
const QString DagmailbladModel::voetnoot = u"Alles behalve de opdrachten gaat als link mee, niet als "
                                           u"bijlage; die link vervalt na een week. De mails "
                                           u"vertrekken langs de server, met de afzender van je academie. "
                                           u"Een groepsles gaat naar iedereen in bcc; wie "
                                           u"een notitie kreeg, krijgt een eigen mail."_s;

DagmailbladModel::DagmailbladModel(std::shared_ptr<Dagmail> dag, Dagmail::Tekeningbeeld tekeningbeeld,
                                   QObject* ouder)
    : QObject(ouder), m_dag(std::move(dag)), m_tekeningbeeld(std::move(tekeningbeeld)) {
    // The daily mail must not be null: it is connected to here and used without a check
    // throughout.
    for (const auto sein :
         {&Dagmail::regelsGewijzigd, &Dagmail::overgeslagenGewijzigd, &Dagmail::gekozenGewijzigd,
          &Dagmail::naarGewijzigd, &Dagmail::notitieMeeGewijzigd, &Dagmail::verstuurdGewijzigd,
          &Dagmail::wachtOpInternetGewijzigd, &Dagmail::foutenGewijzigd, &Dagmail::bezigMetGewijzigd,
          &Dagmail::voortgangGewijzigd, &Dagmail::uitslagGewijzigd})
        connect(m_dag.get(), sein, this, &DagmailbladModel::gewijzigd);
}

QString DagmailbladModel::ondertitel() const {
    // The locale is fixed, so the day and month are in Dutch whatever language the computer is set
    // to.
    return QLocale(QLocale::Dutch, QLocale::Belgium).toString(m_dag->datum().date(), u"dddd d MMMM"_s);
}

bool DagmailbladModel::isVerstuurd(const Dagmail::Regel& regel) const {
    return m_dag->verstuurd().contains(regel.id());
}

DagmailbladModel::Status DagmailbladModel::status(const Dagmail::Regel& regel) const {
    // The order decides: a lesson being sent shows as busy whatever else holds. Waiting for the
    // internet is looked at only for a lesson already listed as sent, and makes it set ready
    // instead of sent.
    if (m_dag->bezigMet() == regel.id())
        return Status::bezig;
    if (isVerstuurd(regel))
        return m_dag->wachtOpInternet().contains(regel.id()) ? Status::klaargezet : Status::verstuurd;
    return m_dag->gaatMee(regel) ? Status::mee : Status::nietMee;
}

// The two replacements are independent, so either, both or neither may apply. Without an
// administration the text stays as it is.
QString DagmailbladModel::voetnoottekst() const {
    const Administratie* administratie = m_dag->administratie();
    QString tekst = voetnoot;
    if (administratie && administratie->linkreden())
        tekst.replace(
            u"Alles behalve de opdrachten gaat als link mee, niet als bijlage; die link vervalt na een "
            u"week."_s,
            MailbladModel::zonderLinkuitleg);
    if (const std::optional<QString> reden = administratie ? administratie->wachtreden() : std::nullopt)
        tekst.replace(u"De mails vertrekken langs de server, met de afzender van je academie."_s,
                      u"De mails komen met de afzender van je academie in het postvak: "_s + *reden + u'.');
    return tekst;
}

QString DagmailbladModel::leegzin() const {
    const Administratie* administratie = m_dag->administratie();
    if (!administratie || !administratie->wachtreden())
        return leegtekst;
    return QString(leegtekst).replace(u"er nog geen mail over vertrok."_s,
                                      u"er nog geen mail over in het postvak staat."_s);
}

QString DagmailbladModel::sluitnoot() const {
    const Administratie* administratie = m_dag->administratie();
    return Verzendwoorden::sluitnoot(administratie ? administratie->wachtreden() : std::nullopt);
}

// A lesson for one pupil names its addresses, a group only their number. A lesson still waiting
// gets a second sentence, with the reason for waiting if the administration gives one and
// otherwise the missing internet.
QString DagmailbladModel::adresregel(const Dagmail::Regel& regel) const {
    const QStringList adressen = m_dag->verstuurd().value(regel.id());
    QString uit;
    if (!regel.isGroep())
        uit = u"Naar "_s + adressen.join(u", "_s) + u"."_s;
    else
        uit = u"Naar "_s + Verzendwoorden::aantalAdressen(adressen.size()) + u", in bcc."_s;
    if (m_dag->wachtOpInternet().contains(regel.id())) {
        const Administratie* administratie = m_dag->administratie();
        if (const std::optional<QString> reden = administratie ? administratie->wachtreden() : std::nullopt)
            uit += u' ' + Verzendwoorden::inHetPostvak(u"De mail"_s, 1, *reden);
        else
            uit += u" Vertrekt zodra er weer internet is."_s;
    }
    return uit;
}

QString DagmailbladModel::stuktip(const Lesmailstuk& stuk, const Dagmail::Regel& regel) const {
    // The assignments are read from the lesson as it is now; other pieces show their own
    // description.
    if (stuk.soort == Lesmailstuk::Soort::opdrachten)
        return m_dag->huidigeLes(regel).opdrachten;
    return stuk.omschrijving;
}

bool DagmailbladModel::kanGaatMeeWijzigen(const Dagmail::Regel& regel) const {
    return !isVerstuurd(regel) && !m_dag->isBezig();
}

bool DagmailbladModel::lijstAan() const {
    return !m_dag->isBezig();
}

bool DagmailbladModel::kanOntvanger(const Dagmail::Ontvanger& ontvanger) const {
    return lijstAan() && ontvanger.kan;
}

// Three conditions: no run is going on, the recipient can be mailed, and the recipient is ticked
// for this lesson.
bool DagmailbladModel::kanNotitie(const Dagmail::Ontvanger& ontvanger, const Dagmail::Regel& regel) const {
    return kanOntvanger(ontvanger) && m_dag->ontvangerGaatMee(ontvanger.id, regel);
}

bool DagmailbladModel::kanMateriaalToevoegen() const {
    // One fetch at a time for the whole sheet, whichever lesson it is for.
    return !m_dag->isBezig() && !m_haaltMateriaal;
}

bool DagmailbladModel::berichtAan() const {
    return !m_dag->isBezig();
}

bool DagmailbladModel::kanVersturen() const {
    return !m_dag->isBezig() && !m_dag->teVersturen().isEmpty();
}

QString DagmailbladModel::bericht(const Dagmail::Regel& regel) const {
    return m_dag->bericht().value(regel.id());
}

void DagmailbladModel::zetBericht(const Dagmail::Regel& regel, const QString& tekst) {
    // The messages are replaced as a whole, so the copy keeps those of the other lessons. An
    // emptied field is stored as an empty text, which bericht also returns for a lesson without
    // one.
    QMap<QString, QString> berichten = m_dag->bericht();
    berichten.insert(regel.id(), tekst);
    m_dag->zetBericht(std::move(berichten));
}

namespace {

// Holds the daily mail until its run ends, whatever happens to the sheet.
QCoro::Task<> loop(std::shared_ptr<Dagmail> dag, Dagmail::Tekeningbeeld tekeningbeeld) {
    // Both parameters are taken by value and so live in the coroutine's own frame; nothing here
    // refers to the model.
    co_await dag->verstuur(std::move(tekeningbeeld));
}

} // namespace

// Checks again, whatever state the button was in. The returned task is dropped and the run
// continues by itself.
void DagmailbladModel::verstuur() {
    if (kanVersturen())
        loop(m_dag, m_tekeningbeeld);
}

void DagmailbladModel::zetMateriaalVoor(std::optional<Dagmail::Regel> regel) {
    // Setting the same line again, or clearing it twice, gives no signal and so no needless
    // rebuild.
    if (regel == m_materiaalVoor)
        return;
    m_materiaalVoor = std::move(regel);
    emit gewijzigd();
}

QCoro::Task<> DagmailbladModel::materiaalGekozen(Materiaalstuk stuk) {
    // Copied first, as the next line clears it. The question is closed even if the piece is then
    // refused because a run or another fetch is going on.
    const std::optional<Dagmail::Regel> regel = m_materiaalVoor;
    zetMateriaalVoor(std::nullopt);
    if (!regel || !kanMateriaalToevoegen())
        co_return;
    // The sheet may be closed during the wait. The local dag keeps the daily mail alive until the
    // piece is added, and zelf tells whether the members may still be touched afterwards.
    QPointer<DagmailbladModel> zelf(this);
    std::shared_ptr<Dagmail> dag = m_dag;
    // Set before waiting, so that a second pick is refused in the meantime.
    m_haaltMateriaal = regel->id();
    emit gewijzigd();
    co_await dag->voegMateriaalToe(std::move(stuk), *regel);
    if (!zelf)
        co_return;
    m_haaltMateriaal.reset();
    emit gewijzigd();
}
