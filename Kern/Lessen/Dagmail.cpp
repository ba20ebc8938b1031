/*
 * Holds the state behind mailing the lessons of one day: which rows there are, what goes along, to
 * whom, and what was typed. The constructor reads the rows and fills in starting choices; the
 * setters then change sets kept per row, keyed by the lesson's id. `waarschuwing` judges a row
 * from those choices, `teVersturen` builds on it, and the button text on that in turn. Lessons are
 * looked up again in the store when needed, since a row keeps the copy it was made with. Typed
 * messages reach the store only through `bijgewerkteLes`.
 */
#include "Kern/Lessen/Dagmail.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Bibliotheek/Deelstukken.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Groepsverzending.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Kern/Lessen/Verzendwoorden.h"
#include "Kern/Ouderportaal/Mailkop.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool isLeeg(const QString& tekst) {
    return Bijsnijden::witruimteEnRegeleinden(tekst).isEmpty();
}

} // namespace

Dagmail::Dagmail(Administratie& administratie, QDateTime datum, QObject* ouder)
    : QObject(ouder), m_administratie(&administratie), m_datum(std::move(datum)) {
    m_regels = Lesdagen::dagmailregels(administratie, m_datum, belgischeKalender());
    // The rows must be in place first. The defaults go straight into the maps, without change
    // signals.
    for (const Regel& regel : std::as_const(m_regels))
        vulStandaard(regel);
}

void Dagmail::vulStandaard(const Regel& regel) {
    const QString& id = regel.id();
    const QList<Lesmailstuk> alle = stukken(regel);
    const bool opdrachten = std::any_of(alle.cbegin(), alle.cend(), [](const Lesmailstuk& stuk) {
        return stuk.soort == Lesmailstuk::Soort::opdrachten;
    });
    // Only the assignments are ticked at the start, and only if the lesson has them; other pieces
    // wait for the user.
    m_gekozen.insert(id, opdrachten ? QSet<QString>{Lesmailstuk::opdrachtenId} : QSet<QString>{});
    m_bericht.insert(id, regel.les.mailbericht);
    QSet<QString> naar;
    // What `m_naar` holds depends on the row: enrolment ids for a group, mail addresses for a
    // single pupil. `ontvangers` gives its lines the same ids, so that ticks and lines match.
    if (regel.groep) {
        for (const Leerlinggegevens::Groepsadres& rij :
             Leerlinggegevens::mailadressenVanGroepsuur(*m_administratie, regel.groep->id))
            if (!rij.adressen.isEmpty())
                naar.insert(rij.inschrijving.id);
        QSet<QString> notities;
        // Notes are keyed by enrolment id; one of only white space is not ticked.
        for (auto it = regel.les.notities.cbegin(); it != regel.les.notities.cend(); ++it)
            if (!isLeeg(it.value()))
                notities.insert(it.key());
        m_notitieMee.insert(id, notities);
    } else if (const std::optional<Leerling> pupil = leerling(regel)) {
        // An address that wants no lesson mail starts unticked, but `ontvangers` still lists it,
        // so it can be ticked by hand.
        for (const Contactgegeven& contact : pupil->mailontvangers())
            if (!m_administratie->wilGeenLesmail(contact.waarde, pupil->id))
                naar.insert(contact.waarde);
    }
    m_naar.insert(id, naar);
}

void Dagmail::zetRegels(QList<Regel> regels) {
    // Only the rows are replaced. Ticks and messages are kept by row id and stay as they were.
    m_regels = std::move(regels);
    emit regelsGewijzigd();
}

void Dagmail::zetVoortgang(Voortgang voortgang) {
    m_voortgang = voortgang;
    emit voortgangGewijzigd();
}

void Dagmail::zetBericht(QMap<QString, QString> waarde) {
    // Must run before `m_bericht` takes the new texts, or no difference would be left to find. The
    // ids marked here decide in `bijgewerkteLes` which messages may replace a stored one.
    for (auto it = waarde.cbegin(); it != waarde.cend(); ++it)
        if (!m_bericht.contains(it.key()) || m_bericht.value(it.key()) != it.value())
            m_getypt.insert(it.key());
    schrijf(m_bericht, std::move(waarde), &Dagmail::berichtGewijzigd);
}

Les Dagmail::huidigeLes(const Regel& regel) const {
    // The store's version goes first, so that later changes to the lesson are seen. The row's copy
    // serves for a lesson that is not in the store.
    for (const Les& les : m_administratie->lessen())
        if (les.id == regel.id())
            return les;
    return regel.les;
}

QList<Lesmailstuk> Dagmail::stukken(const Regel& regel) const {
    return Deelstukken::lesmailstukkenVanLes(*m_administratie, huidigeLes(regel));
}

std::optional<Leerling> Dagmail::leerling(const Regel& regel) const {
    if (!regel.inschrijving)
        return std::nullopt;
    return m_administratie->leerlingMetId(regel.inschrijving->leerlingId);
}

QString Dagmail::titel(const Regel& regel) const {
    if (regel.groep)
        return naamVanGroepsuur(regel.groep);
    const std::optional<Leerling> pupil = leerling(regel);
    // A dash stands for a pupil who cannot be found; a pupil who exists without a name gets a text
    // of their own.
    if (!pupil)
        return u"—"_s;
    const QString naam = pupil->volledigeNaam();
    return naam.isEmpty() ? u"Naamloze leerling"_s : naam;
}

QString Dagmail::ondertitel(const Regel& regel) const {
    if (regel.groep) {
        const qsizetype n = m_administratie->inschrijvingenVanLesuur(regel.groep->id).size();
        if (n == 1)
            return u"Groepsles · 1 leerling, in bcc"_s;
        return u"Groepsles · %1 leerlingen, in bcc"_s.arg(n);
    }
    return regel.inschrijving ? Lesdagen::instrumentEnLeerjaar(*regel.inschrijving) : QString();
}

void Dagmail::zetGaatMee(const Regel& regel, bool mee) {
    QSet<QString> overgeslagen = m_overgeslagen;
    if (mee)
        overgeslagen.remove(regel.id());
    else
        overgeslagen.insert(regel.id());
    zetOvergeslagen(std::move(overgeslagen));
}

bool Dagmail::zitIn(const Sets& sets, const QString& id, const Regel& regel) {
    const auto it = sets.constFind(regel.id());
    // A row without an entry counts as nothing ticked, and the lookup does not create one.
    return it != sets.cend() && it->contains(id);
}

void Dagmail::zetIn(Sets Dagmail::*sets, void (Dagmail::*sein)(), const QString& id, const Regel& regel,
                    bool aan) {
    // Shared by the three kinds of ticks: the caller passes the member to change and the signal
    // that belongs to it. Work is done on a copy, so `schrijf` still has the old value beside the
    // new one.
    Sets nieuw = this->*sets;
    if (aan)
        nieuw[regel.id()].insert(id);
    else if (const auto it = nieuw.find(regel.id()); it != nieuw.end())
        it->remove(id);
    else
        return;
    schrijf(this->*sets, std::move(nieuw), sein);
}

// The arguments are taken by value because they are used after the `co_await`, when the caller's
// own objects may be gone.
QCoro::Task<> Dagmail::voegMateriaalToe(Materiaalstuk stuk, Regel regel) {
    // This object or the store can be destroyed while the copy is being made. The guarded pointers
    // turn null then, and each is tested before use.
    QPointer<Dagmail> zelf(this);
    QPointer<Administratie> store(m_administratie);
    QMap<QString, QString> fouten = m_fouten;
    // An earlier error of this row disappears as soon as a new attempt starts.
    fouten.remove(regel.id());
    zetFouten(std::move(fouten));
    if (!store)
        co_return;
    const std::optional<std::pair<Les, QString>> uit =
        co_await store->kopieerMateriaalNaarLes(stuk, huidigeLes(regel));
    // Has to come before any member is touched: after the wait `this` may no longer exist.
    if (!zelf)
        co_return;
    if (uit) {
        // The row keeps its own copy of the lesson; the new piece is found through the store.
        zetStukGaatMee(uit->second, regel, true);
        co_return;
    }
    // Read again instead of reusing the map from before the wait, so that errors set for other
    // rows meanwhile are kept. The store's own load error goes before the general sentence.
    QMap<QString, QString> nu = m_fouten;
    nu.insert(regel.id(), store && store->laadfout() ? *store->laadfout()
                                                     : u"\u201C"_s + stuk.weergavenaam() +
                                                           u"\u201D kon niet bij de les gezet worden."_s);
    zetFouten(std::move(nu));
}

void Dagmail::zetStukGaatMee(const QString& id, const Regel& regel, bool aan) {
    zetIn(&Dagmail::m_gekozen, &Dagmail::gekozenGewijzigd, id, regel, aan);
}

void Dagmail::zetOntvangerGaatMee(const QString& id, const Regel& regel, bool aan) {
    zetIn(&Dagmail::m_naar, &Dagmail::naarGewijzigd, id, regel, aan);
}

void Dagmail::zetNotitieGaatMee(const QString& id, const Regel& regel, bool aan) {
    zetIn(&Dagmail::m_notitieMee, &Dagmail::notitieMeeGewijzigd, id, regel, aan);
}

QString Dagmail::berichttekst(const Regel& regel) const {
    return Bijsnijden::witruimteEnRegeleinden(m_bericht.value(regel.id()));
}

Les Dagmail::bijgewerkteLes(const Regel& regel) {
    // Remembers whether the store has the lesson. One that it lacks is returned with the typed
    // message but is not added to the store.
    const bool bewaard = std::any_of(m_administratie->lessen().cbegin(), m_administratie->lessen().cend(),
                                     [&regel](const Les& les) { return les.id == regel.id(); });
    Les les = huidigeLes(regel);
    // Only a message typed here replaces the lesson's: one changed meanwhile elsewhere stays.
    const auto it = m_bericht.constFind(les.id);
    if (!m_getypt.contains(les.id) || it == m_bericht.cend() || *it == les.mailbericht)
        return les;
    les.mailbericht = *it;
    if (bewaard)
        m_administratie->bewaarLes(les);
    return les;
}

void Dagmail::bewaarBerichten() {
    // Rows already sent are passed over, so text typed after sending does not change their lesson
    // here.
    for (const Regel& regel : std::as_const(m_regels))
        if (!m_verstuurd.contains(regel.id()))
            bijgewerkteLes(regel);
}

QList<Dagmail::Ontvanger> Dagmail::ontvangers(const Regel& regel) const {
    QList<Ontvanger> lijnen;
    if (regel.groep) {
        for (const Leerlinggegevens::Groepsadres& rij :
             Leerlinggegevens::mailadressenVanGroepsuur(*m_administratie, regel.groep->id)) {
            QString naam = u"—"_s;
            if (rij.leerling)
                naam = rij.leerling->volledigeNaam().isEmpty() ? u"Naamloze leerling"_s
                                                               : rij.leerling->volledigeNaam();
            const QString ondertitel =
                rij.adressen.isEmpty() ? u"Geen e-mailadres op de fiche"_s : rij.adressen.join(u", "_s);
            // Pupils without an address are listed too, with `kan` false, so that the teacher sees
            // who is not reached.
            lijnen.append(
                {rij.inschrijving.id, naam, ondertitel, !rij.adressen.isEmpty(),
                 Bijsnijden::witruimteEnRegeleinden(regel.les.notities.value(rij.inschrijving.id))});
        }
        return lijnen;
    }
    const std::optional<Leerling> pupil = leerling(regel);
    if (!pupil)
        return lijnen;
    for (const Contactgegeven& contact : pupil->mailcontacten()) {
        QString ondertitel = contact.label.isEmpty() ? u"E-mailadres"_s : contact.label;
        if (m_administratie->wilGeenLesmail(contact.waarde, pupil->id))
            ondertitel += u" · volgt de lessen online"_s;
        lijnen.append({contact.waarde, contact.waarde, ondertitel, true, QString()});
    }
    return lijnen;
}

Groepsverzending Dagmail::groepsverzending(const Regel& regel) const {
    // An empty result for a single pupil lets `waarschuwing` ask for personal mails without
    // testing the kind of row first.
    if (!regel.groep)
        return {};
    return Groepsverzending::maak(huidigeLes(regel), regel.groep->id, m_naar.value(regel.id()),
                                  m_notitieMee.value(regel.id()), {}, *m_administratie);
}

QStringList Dagmail::adressen(const Regel& regel) const {
    QStringList lijst;
    if (regel.groep) {
        lijst = groepsverzending(regel).alleAdressen();
    } else if (const std::optional<Leerling> pupil = leerling(regel)) {
        // The pupil's contacts are walked, not the ticks: this keeps their order and drops a
        // ticked address that is no longer among them.
        const QSet<QString> aangevinkt = m_naar.value(regel.id());
        for (const Contactgegeven& contact : pupil->mailcontacten())
            if (aangevinkt.contains(contact.waarde))
                lijst.append(contact.waarde);
    }
    QSet<QString> gezien;
    QStringList uit;
    for (const QString& ruw : std::as_const(lijst)) {
        const QString adres = Mailkop::adres(ruw);
        // Compared without regard to capitals and after `Mailkop::adres`, so two parents with the
        // same address give one entry. The first spelling is the one kept.
        if (!gezien.contains(adres.toLower())) {
            gezien.insert(adres.toLower());
            uit.append(adres);
        }
    }
    return uit;
}

std::optional<QString> Dagmail::waarschuwing(const Regel& regel) const {
    const QList<Ontvanger> lijnen = ontvangers(regel);
    // The checks go from what the user cannot solve here to what a tick can: no address at all,
    // none ticked, a faulty address, and last nothing to send. The first that applies is shown.
    if (std::none_of(lijnen.cbegin(), lijnen.cend(), [](const Ontvanger& o) { return o.kan; }))
        return regel.groep ? u"Bij niemand in de groep staat een e-mailadres: deze les vertrekt niet."_s
                           : u"Op de fiche staat geen e-mailadres: deze les vertrekt niet."_s;
    const QStringList naar = adressen(regel);
    if (naar.isEmpty())
        return regel.groep ? u"Vink minstens één leerling aan."_s : u"Vink minstens één adres aan."_s;
    if (std::optional<QString> fout = Mailkop::adresfout(naar))
        return fout;
    // One of the three is enough: a ticked piece, a message that is not blank, or a personal mail
    // within the group.
    if (!m_gekozen.value(regel.id()).isEmpty() || !berichttekst(regel).isEmpty() ||
        !groepsverzending(regel).persoonlijk.isEmpty())
        return std::nullopt;
    return u"Vink aan wat er meegaat."_s;
}

QList<Dagmail::Regel> Dagmail::teVersturen() const {
    QList<Regel> klaar;
    for (const Regel& regel : m_regels)
        if (!m_overgeslagen.contains(regel.id()) && !m_verstuurd.contains(regel.id()) && !waarschuwing(regel))
            klaar.append(regel);
    return klaar;
}

QString Dagmail::knoptekst() const {
    const qsizetype n = teVersturen().size();
    // Zero rows alone is not enough: without a sent row the ordinary button text stays. If any
    // mail still waits for the internet, the text says ready instead of sent.
    if (n == 0 && !m_verstuurd.isEmpty())
        return m_wachtOpInternet.isEmpty() ? u"Alles verstuurd"_s : u"Alles klaargezet"_s;
    return Verzendwoorden::verstuurknop(m_administratie ? m_administratie->wachtreden() : std::nullopt, n);
}

Mailvoorbeeld Dagmail::voorbeeld(const Regel& regel) const {
    const Les les = huidigeLes(regel);
    const QSet<QString> gekozen = m_gekozen.value(regel.id());
    const bool opdrachten = gekozen.contains(Lesmailstuk::opdrachtenId);
    if (!regel.groep && !regel.inschrijving)
        return {titel(regel), {}, {}, {}, false};
    Lesmail mail = regel.groep
                       ? m_administratie->groepslesmail(les, opdrachten)
                       : m_administratie->lesmailVanInschrijving(les, *regel.inschrijving, opdrachten);
    const auto bericht = m_bericht.constFind(regel.id());
    // An entry counts even when it is blank, so clearing the text shows in the preview. The
    // lesson's own message serves only for a row without an entry.
    mail.bericht = bericht != m_bericht.cend() ? *bericht : les.mailbericht;
    // The links that came with the mail are dropped and rebuilt from the ticked pieces. The
    // assignments are no link; they went in through the `opdrachten` flag above.
    mail.links.clear();
    // Without a page online the run makes no link: the piece is named as the mail will name it.
    const bool zonderLinks = m_administratie->linkreden().has_value();
    for (const Lesmailstuk& stuk : stukken(regel))
        if (gekozen.contains(stuk.id) && stuk.deelstuk)
            mail.links.append({stuk.deelstuk->titel, stuk.deelstuk->omschrijving,
                               zonderLinks ? QString() : u"(de link komt erbij bij het versturen)"_s});
    return {titel(regel), adressen(regel), mail.onderwerp(), mail.tekst(), regel.groep.has_value()};
}

QString Dagmail::voortgangstekst() const {
    // Names the mail now being sent: with 2 of 5 done it says 3 of 5. The minimum keeps it at 5 of
    // 5 after the last.
    const qint64 k = std::min(m_voortgang.gedaan + 1, m_voortgang.totaal);
    return u"Mails versturen — %1 van %2"_s.arg(k).arg(m_voortgang.totaal);
}

QString Dagmail::Uitslag::tekst() const {
    const QString niet = mislukt == 1 ? u"1 niet gelukt"_s : u"%1 niet gelukt"_s.arg(mislukt);
    // `wachtend` is a part of `verstuurd`, not an addition to it. This branch is for when every
    // mail waits and the reason is known; without a reason the last part gives a general sentence.
    if (wachtend > 0 && wachtend == verstuurd && wachtreden) {
        // Where they are, as the offline bar says it; no promise that they leave.
        const QString zin =
            Verzendwoorden::inHetPostvak(Verzendwoorden::aantalMails(wachtend), wachtend, *wachtreden);
        return mislukt == 0 ? zin : zin + u' ' + niet.left(1).toUpper() + niet.mid(1) + u'.';
    }
    if (wachtend > 0 && wachtend < verstuurd) {
        // Some left and some only wait: a queued mail is never counted as sent.
        const qint64 weg = verstuurd - wachtend;
        // With 5 handled, 2 of them waiting and 1 failed, this gives "3 mails verstuurd, 2
        // klaargezet, 1 niet gelukt".
        QString tekst = (weg == 1 ? u"1 mail verstuurd, "_s : u"%1 mails verstuurd, "_s.arg(weg)) +
                        u"%1 klaargezet"_s.arg(wachtend);
        if (mislukt > 0)
            tekst += u", "_s + niet;
        if (wachtreden)
            tekst += u". "_s + Verzendwoorden::inHetPostvak(wachtend == 1 ? u"De klaargezette mail"_s
                                                                          : u"De klaargezette mails"_s,
                                                            wachtend, *wachtreden);
        return tekst;
    }
    QString tekst;
    if (wachtend > 0 && wachtend == verstuurd)
        tekst = (wachtend == 1 ? u"1 mail klaargezet"_s : u"%1 mails klaargezet"_s.arg(wachtend)) +
                u" — ze vertrekken zodra er internet is"_s;
    else
        tekst = verstuurd == 1 ? u"1 mail verstuurd"_s : u"%1 mails verstuurd"_s.arg(verstuurd);
    if (mislukt == 0)
        return tekst;
    // When nothing was sent, the failures stand alone: "2 niet gelukt", without "0 mails
    // verstuurd" before it.
    if (verstuurd != 0)
        return tekst + u", "_s + niet;
    return niet.left(1).toUpper() + niet.mid(1);
}
