/*
 * Divides the mail about a group lesson into personal mails, each carrying one pupil's note, and a
 * single bcc mail for the other addresses, and then sends them one after another. maak builds that
 * division as a plain value, adresfout can check its addresses, and verstuur or the callable from
 * verzender sends it. The sending is a coroutine that fills one Groepsuitkomst along the way and
 * returns it at every exit, so a caller also learns what left before a refusal. The Administratie
 * may disappear during a wait, which is why it is looked at again before each use.
 */
#include "Kern/Lessen/Groepsverzending.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Ouderportaal/Mailkop.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// White space or line breaks alone do not count as assignments, so such a mail goes to the service
// with this flag false.
bool metOpdrachten(const Lesmail& mail) {
    return !Bijsnijden::witruimteEnRegeleinden(mail.opdrachten).isEmpty();
}

} // namespace

Groepsverzending Groepsverzending::maak(const Les& les, const QString& lesuurId, const QSet<QString>& gekozen,
                                        const QSet<QString>& metNotitie, const QStringList& extra,
                                        const Administratie& administratie) {
    // Rows without a chosen enrolment or without addresses are passed over. The others feed either
    // a personal mail or the provisional bcc list, which is filtered only after the loop, once
    // every personal address is known.
    Groepsverzending uit;
    QSet<QString> gezien;
    QStringList bcc;
    for (const Leerlinggegevens::Groepsadres& rij :
         Leerlinggegevens::mailadressenVanGroepsuur(administratie, lesuurId)) {
        const QString& id = rij.inschrijving.id;
        if (!gekozen.contains(id))
            continue;
        // Trimmed before the test below, so a note of blanks puts the family in the bcc mail, even
        // when its id is in metNotitie.
        const QString notitie = Bijsnijden::witruimteEnRegeleinden(les.notities.value(id));
        QStringList adressen;
        for (const QString& adres : rij.adressen)
            adressen.append(Mailkop::adres(adres));
        if (adressen.isEmpty())
            continue;
        const std::optional<QString> leerlingId =
            rij.leerling ? std::optional<QString>(rij.leerling->id) : std::nullopt;
        // The refused addresses are taken from a copy, because the full list is still needed to
        // keep them out of bcc.
        QStringList gewild = adressen;
        gewild.removeIf([&](const QString& a) { return administratie.wilGeenLesmail(a, leerlingId); });
        if (metNotitie.contains(id) && !notitie.isEmpty()) {
            // A refused address stays out of the bcc mail too.
            for (const QString& a : std::as_const(adressen))
                gezien.insert(a.toLower());
            if (!gewild.isEmpty())
                uit.persoonlijk.append(
                    {id, rij.leerling ? rij.leerling->voornaam : QString(), gewild, notitie});
        } else {
            bcc.append(gewild);
        }
    }
    for (const QString& adres : extra)
        if (const QString schoon = Mailkop::adres(adres); !schoon.isEmpty())
            bcc.append(schoon);
    // Runs after the loop so that the order of the pupils does not matter: when two pupils share
    // an address and only the second has a note, the first has already put it in bcc, and it is
    // dropped here. The comparison is in lower case, while the address keeps the spelling in which
    // it was first met.
    for (const QString& adres : std::as_const(bcc))
        if (!gezien.contains(adres.toLower())) {
            gezien.insert(adres.toLower());
            uit.bcc.append(adres);
        }
    return uit;
}

// Uses the same trimming as maak, so an enrolment offered here also passes the note test there.
QSet<QString> Groepsverzending::standaardNotitieIds(const Les& les) {
    QSet<QString> ids;
    for (auto it = les.notities.cbegin(); it != les.notities.cend(); ++it)
        if (!Bijsnijden::witruimteEnRegeleinden(it.value()).isEmpty())
            ids.insert(it.key());
    return ids;
}

// The mail comes in by value: name and note land in a copy, and the shared mail that later goes
// out in bcc stays free of any pupil's note.
Lesmail Groepsverzending::persoonlijkeLesmail(Lesmail lesmail, const Persoonlijk& persoonlijk) {
    lesmail.voornaam = persoonlijk.voornaam;
    lesmail.notitie = persoonlijk.notitie;
    return lesmail;
}

// The order decides which address adresfout names: a wrong one in bcc comes before a wrong one in
// a personal mail.
QStringList Groepsverzending::alleAdressen() const {
    QStringList alle = bcc;
    for (const Persoonlijk& p : persoonlijk)
        alle.append(p.adressen);
    return alle;
}

std::optional<QString> Groepsverzending::adresfout() const {
    return Mailkop::adresfout(alleAdressen());
}

// The texts, lists and callback are taken by value because a coroutine keeps its own copies over a
// wait, whereas a reference could dangle. Only the Administratie is a reference, and it is turned
// into a QPointer before the first wait.
QCoro::Task<Groepsuitkomst> Groepsverzending::verstuur(Lesmail lesmail, QStringList linkIds,
                                                       std::optional<QString> academieId,
                                                       Administratie& administratie,
                                                       std::function<void()> voortgang,
                                                       QSet<QString> overslaan) const {
    // A copy: the caller's addressing may be gone before the last part has left.
    const Groepsverzending zelf = *this;
    QPointer<Administratie> store(&administratie);
    Groepsuitkomst uitkomst;
    // Reads the clock through store, so callers must have checked store since the last wait. The
    // record is added before voortgang runs, and wacht ends up as the value of the last part that
    // was accepted.
    const auto vastleggen = [&](const QStringList& naar, const QString& onderwerp, const QString& tekst,
                                bool wacht) {
        uitkomst.verstuurd.append({nieuweUuid(), store->klok().nu(), naar, onderwerp, tekst, wacht});
        uitkomst.wacht = wacht;
        if (voortgang)
            voortgang();
    };
    for (const Persoonlijk& p : zelf.persoonlijk) {
        if (overslaan.contains(p.inschrijvingId))
            continue;
        const Lesmail mail = persoonlijkeLesmail(lesmail, p);
        const QString onderwerp = mail.onderwerp();
        const QString tekst = mail.tekst();
        // Also needed from the second round on, since voortgang runs outside code between two
        // mails.
        if (!store)
            co_return uitkomst;
        // The shared pointer lives in the coroutine, so the service stays alive during the wait
        // even when the store goes.
        const std::shared_ptr<Deeldienst> delen = store->delen();
        const Verzendantwoord antwoord = co_await delen->stuurLesmail(p.adressen, onderwerp, tekst, linkIds,
                                                                      metOpdrachten(mail), academieId);
        if (antwoord.reden) {
            const QString naam = p.voornaam.isEmpty() ? u"een leerling"_s : p.voornaam;
            uitkomst.reden = u"De mail voor "_s + naam + u" vertrok niet: "_s + *antwoord.reden;
            co_return uitkomst;
        }
        if (!store)
            co_return uitkomst;
        vastleggen(p.adressen, onderwerp, tekst, antwoord.wacht);
    }
    // heeftInhoud is asked of the shared mail alone; the personal mails have gone out without that
    // question, as each has a note. The bcc mail belongs to no enrolment, so an empty text stands
    // for it in overslaan.
    if (!zelf.bcc.isEmpty() && lesmail.heeftInhoud() && !overslaan.contains(QString()) && store) {
        const QString onderwerp = lesmail.onderwerp();
        const QString tekst = lesmail.tekst();
        const std::shared_ptr<Deeldienst> delen = store->delen();
        const Verzendantwoord antwoord = co_await delen->stuurGroepslesmail(
            zelf.bcc, onderwerp, tekst, linkIds, metOpdrachten(lesmail), academieId);
        if (antwoord.reden) {
            uitkomst.reden = *antwoord.reden;
            co_return uitkomst;
        }
        if (store)
            vastleggen(zelf.bcc, onderwerp, tekst, antwoord.wacht);
    }
    co_return uitkomst;
}

Groepsuitkomst::Verzender Groepsverzending::verzender(Lesmail lesmail, QStringList linkIds,
                                                      std::optional<QString> academieId,
                                                      Administratie& administratie,
                                                      std::function<void()> voortgang) const {
    // The callable owns copies of the addressing and the mail, but holds the Administratie by
    // address: that object must still exist when the callable is invoked. No overslaan is passed,
    // so every part is sent.
    return [zelf = *this, lesmail = std::move(lesmail), linkIds = std::move(linkIds),
            academieId = std::move(academieId), store = &administratie, voortgang = std::move(voortgang)] {
        return zelf.verstuur(lesmail, linkIds, academieId, *store, voortgang);
    };
}
