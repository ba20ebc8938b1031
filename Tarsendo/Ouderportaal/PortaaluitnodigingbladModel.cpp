/*
 * Merges the portal addresses of one pupil, one academy or the active pupils into rows, keeps a
 * set of ticks beside them and hands the ticked addresses to the store as one send. Pupils pass
 * through leerlingen() into adresregels(), which keeps its rows until the store signals a change.
 * The count, the toggle button and the send read the ticks through gekozenAdressen(), so a tick
 * whose address has left the rows no longer counts. begin() sets the first ticks, and verstuur()
 * starts a coroutine that works on copies and does not need this model.
 */
#include "Tarsendo/Ouderportaal/PortaaluitnodigingbladModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Deeldienst.h"
#include "Kern/Administratie/Mailverzending.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Verzendwoorden.h"

#include <QHash>

using namespace Qt::StringLiterals;

PortaaluitnodigingbladModel::PortaaluitnodigingbladModel(Administratie& administratie,
                                                         std::optional<Leerling> leerling,
                                                         std::optional<QString> academieId,
                                                         Uitgenodigd uitgenodigd, std::function<void()> sluit,
                                                         QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_leerling(std::move(leerling))
    , m_academieId(m_leerling ? std::nullopt : std::move(academieId))
    , m_uitgenodigd(std::move(uitgenodigd))
    , m_sluit(std::move(sluit)) {
    // What is kept of the store goes at every change of it: invitation dates stamped elsewhere show at
    // once.
    for (const auto sein : {&Administratie::academiesGewijzigd, &Administratie::leerlingenGewijzigd,
                            &Administratie::gebruikerGewijzigd})
        connect(&administratie, sein, this, [this] {
            // Emptied before the signal goes out, so a listener that reads the rows while handling
            // it gets new ones.
            m_adresregels.reset();
            emit gewijzigd();
        });
}

QString PortaaluitnodigingbladModel::ondertitel() const {
    if (m_leerling)
        return m_leerling->weergavenaam();
    if (m_administratie && m_academieId)
        if (const std::optional<Academie> academie = m_administratie->academieMetId(m_academieId))
            return academie->naam;
    return u"Alle leerlingen met een aangevinkt adres"_s;
}

QList<Leerling> PortaaluitnodigingbladModel::leerlingen() const {
    if (m_leerling)
        return {*m_leerling};
    if (!m_administratie)
        return {};
    // Pupils whose academy is not in the store's list drop out, also when no academy was chosen.
    QSet<QString> academies;
    for (const Academie& academie : m_administratie->academies())
        academies.insert(academie.id);
    QList<Leerling> uit = Leerlinggegevens::actieveLeerlingen(*m_administratie);
    uit.removeIf([&](const Leerling& l) {
        return !academies.contains(l.academieId) || (m_academieId && l.academieId != *m_academieId);
    });
    return uit;
}

QList<PortaaluitnodigingbladModel::Adresregel> PortaaluitnodigingbladModel::adresregels() const {
    if (m_adresregels)
        return *m_adresregels;
    QList<Adresregel> regels;
    // Address to row number. A number stays right while `regels` grows; a pointer into the list
    // would not survive an append that moves it.
    QHash<QString, qsizetype> plek;
    for (const Leerling& leerling : leerlingen()) {
        for (const QString& adres : leerling.portaaladressen()) {
            const std::optional<QDateTime> datum = leerling.portaalUitgenodigdOp(adres);
            if (const auto gevonden = plek.constFind(adres); gevonden != plek.cend()) {
                Adresregel& regel = regels[*gevonden];
                regel.leerlingen.append(leerling.weergavenaam());
                // One pupil without a date makes the row uninvited, and a later pupil's date does
                // not bring it back. Ann with a date, Bo without and Cas with one give a row
                // without a date, so begin() ticks it. When each of them has a date, the first
                // pupil's is shown.
                if (!datum)
                    regel.uitgenodigd.reset();
                continue;
            }
            plek.insert(adres, regels.size());
            regels.append({adres, {leerling.weergavenaam()}, datum});
        }
    }
    m_adresregels = regels;
    return regels;
}

QString PortaaluitnodigingbladModel::regeltekst(const Adresregel& regel) const {
    QStringList delen;
    if (!m_leerling)
        delen.append(regel.leerlingen.join(u", "_s));
    if (!regel.uitgenodigd) {
        delen.append(u"nog niet uitgenodigd"_s);
    } else {
        // The day comes from the Belgian calendar, and the month's name from that calendar's
        // locale.
        const Kalender kalender = belgischeKalender();
        delen.append(u"uitgenodigd op "_s +
                     kalender.locale().toString(kalender.dag(*regel.uitgenodigd), u"d MMM yyyy"_s));
    }
    return delen.join(u" \u00b7 "_s);
}

// Works once per model: m_begonnen is not set back, so showing the sheet again keeps the ticks the
// user has made since.
void PortaaluitnodigingbladModel::begin() {
    if (m_begonnen)
        return;
    m_begonnen = true;
    m_gekozen.clear();
    for (const Adresregel& regel : adresregels())
        if (!regel.uitgenodigd)
            m_gekozen.insert(regel.adres);
    emit gewijzigd();
}

void PortaaluitnodigingbladModel::zetGekozen(const QString& adres, bool aan) {
    // Without a change there is no signal, so a checkbox that writes back the state it was just
    // given does not start another round.
    if (aan == m_gekozen.contains(adres))
        return;
    if (aan)
        m_gekozen.insert(adres);
    else
        m_gekozen.remove(adres);
    emit gewijzigd();
}

// Walks the rows instead of the set, which gives the order of the rows and leaves out ticks
// without a row. With rows a, b, c and ticks c, a, x the result is a, c.
QStringList PortaaluitnodigingbladModel::gekozenAdressen() const {
    QStringList uit;
    for (const Adresregel& regel : adresregels())
        if (m_gekozen.contains(regel.adres))
            uit.append(regel.adres);
    return uit;
}

QString PortaaluitnodigingbladModel::telling() const {
    return Verzendwoorden::aantalAdressen(gekozenAdressen().size());
}

bool PortaaluitnodigingbladModel::toontAllesknop() const {
    return adresregels().size() >= 2;
}

// Compares with the ticks that have a row, not with the size of m_gekozen, which may still hold
// addresses that are no longer shown. Rows have unique addresses, so equal sizes mean that each
// row is ticked.
QString PortaaluitnodigingbladModel::allesknoptekst() const {
    return gekozenAdressen().size() == adresregels().size() ? u"Niemand"_s : u"Iedereen"_s;
}

// Uses the same comparison as allesknoptekst(), so the click does what the button says: with two
// of three rows ticked it says "Iedereen" and ticks the third, and the next click clears them.
void PortaaluitnodigingbladModel::allesknop() {
    const QList<Adresregel> regels = adresregels();
    if (gekozenAdressen().size() == regels.size()) {
        m_gekozen.clear();
    } else {
        for (const Adresregel& regel : regels)
            m_gekozen.insert(regel.adres);
    }
    emit gewijzigd();
}

QString PortaaluitnodigingbladModel::voetnoot() const {
    if (m_leerling)
        return u"Wie de uitnodiging al kreeg, staat uitgevinkt."_s;
    const QString uitgevinkt = u"Wie de uitnodiging al kreeg, staat uitgevinkt."_s;
    // A reason to wait means that the mails go to the outbox first; the reason's own text then
    // completes the sentence after the colon.
    if (const std::optional<QString> reden = m_administratie ? m_administratie->wachtreden() : std::nullopt)
        return u"Per adres komt er een eigen mail in het postvak, zonder de adressen van de anderen: "_s +
               *reden + u". "_s + uitgevinkt;
    return u"Elk adres krijgt een eigen mail: niemand ziet de adressen van de anderen. "_s + uitgevinkt;
}

QString PortaaluitnodigingbladModel::knoptekst() const {
    return Verzendwoorden::verstuurknop(m_administratie ? m_administratie->wachtreden() : std::nullopt);
}

std::optional<QString> PortaaluitnodigingbladModel::linkregel() const {
    return m_administratie ? m_administratie->linkreden() : std::nullopt;
}

Portaaluitnodiging PortaaluitnodigingbladModel::uitnodiging() const {
    return m_administratie ? m_administratie->portaaluitnodiging(m_leerling) : Portaaluitnodiging{};
}

// Also guards verstuur(), which uses m_administratie without a check of its own after this one.
bool PortaaluitnodigingbladModel::kanVersturen() const {
    return m_administratie && !gekozenAdressen().isEmpty();
}

namespace {

// A function of its own, not a lambda: the coroutine keeps its arguments after the sheet has gone.
QCoro::Task<Mailverzending::Afloop>
stuurPortaaluitnodiging(QPointer<Administratie> administratie, std::optional<Leerling> leerling,
                        QSet<QString> gekozen, PortaaluitnodigingbladModel::Uitgenodigd uitgenodigd) {
    // The guarded pointer is null once the store is destroyed, which can happen between the click
    // and the start of this coroutine.
    if (!administratie)
        co_return Mailverzending::Afloop::mislukt(u"Versturen lukte niet: de gegevens zijn gesloten."_s);
    // One moment is taken for the whole send, before the wait.
    const QDateTime op = administratie->klok().nu();
    const Uitnodigingsuitkomst uitkomst =
        co_await administratie->stuurPortaaluitnodigingen(leerling, gekozen, op);
    if (const auto* fout = std::get_if<Uitnodigingsfout>(&uitkomst))
        co_return Mailverzending::Afloop::mislukt(u"Versturen lukte niet: "_s + fout->bericht);
    const Uitnodigingsverzending& verzending = std::get<Uitnodigingsverzending>(uitkomst);
    // Reached after a successful outcome only, also when the mails still wait in the outbox. It
    // hears the chosen addresses, while the text below counts what the store reports in `aantal`.
    if (uitgenodigd)
        uitgenodigd(gekozen);
    if (verzending.wacht)
        co_return Mailverzending::Afloop::klaargezet(verzending.wachtreden);
    co_return Mailverzending::Afloop::verstuurd(Verzendwoorden::aantalAdressen(verzending.aantal));
}

} // namespace

std::shared_ptr<Mailverzending> PortaaluitnodigingbladModel::verstuur() {
    if (!kanVersturen())
        return nullptr;
    // The ticks are fixed here; what is ticked afterwards does not change this send.
    const QStringList adressen = gekozenAdressen();
    const QSet<QString> gekozen(adressen.cbegin(), adressen.cend());
    // The lambda below captures copies and no `this`, since the store may run it when the sheet
    // and its model are gone.
    QPointer<Administratie> administratie = m_administratie;
    std::shared_ptr<Mailverzending> verzending = m_administratie->startMailverzending(
        u"Uitnodiging ouderportaal"_s, gekozen.size(), opnieuw,
        [administratie, leerling = m_leerling, gekozen,
         uitgenodigd = m_uitgenodigd](std::shared_ptr<Mailverzending>) {
            return stuurPortaaluitnodiging(administratie, leerling, gekozen, uitgenodigd);
        });
    // Closing comes after the send was handed over, and may take this model with it. After it only
    // the local `verzending` is used, no member.
    if (m_sluit)
        m_sluit();
    return verzending;
}
