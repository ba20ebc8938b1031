// The parent portal in the store: the switches, the families' messages and the notice of a new one,
// marking, deleting and answering messages, and the families' lesson-mail wishes.
#include "Kern/Administratie/Administratie.h"

#include "Kern/Administratie/Deeldienst.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Klok.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Trims the address and lowers its case, so that the lesson-mail lookups compare addresses without
// regard to capitals or stray spaces.
QString alsAdres(const QString& adres) {
    return Bijsnijden::witruimteEnRegeleinden(adres).toLower();
}

} // namespace

const QString Administratie::geenLesmailTitel = u"Geen lesmails gewenst"_s;

// Switches --------------------------------------------------------------------------------------

void Administratie::zetOuderberichtPerMail(bool aan) {
    // The member changes first, because the save that follows reads the members and not the
    // argument. If the store refuses the save, the switch is put back later.
    schrijf<bool>(m_ouderberichtPerMail, aan, &Administratie::ouderberichtPerMailGewijzigd);
    bewaarOuderportaalinstelling();
}

void Administratie::zetOuderportaalPartituren(bool aan) {
    schrijf<bool>(m_ouderportaalPartituren, aan, &Administratie::ouderportaalPartiturenGewijzigd);
    bewaarOuderportaalinstelling();
}

// Both switches travel in one record, so changing one also writes the current value of the other.
// The task is not awaited here; it deals with its own failure.
void Administratie::bewaarOuderportaalinstelling() {
    schrijfOuderportaalinstelling(Ouderportaalinstelling{m_ouderberichtPerMail, m_ouderportaalPartituren});
}

// Takes the record by value, since the coroutine may still run after its caller has returned.
QCoro::Task<> Administratie::schrijfOuderportaalinstelling(Ouderportaalinstelling instelling) {
    // After the await `this` may be gone. The QPointer tells whether it is, and the copied shared
    // pointer keeps the store alive during the write.
    QPointer<Administratie> zelf(this);
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    std::exception_ptr fout;
    try {
        co_await bewaarplaats->bewaarOuderportaalinstelling(instelling);
    } catch (...) {
        fout = std::current_exception();
    }
    // On success nothing more is done here. On failure after the administration was destroyed
    // there is nobody left to tell and no switch to put back.
    if (!fout || !zelf)
        co_return;
    zelf->meldWeigering(u"De instellingen van het ouderportaal"_s, fout);
    // The switches show what is stored, not what could not be written.
    zelf->ontvangOuderportaalinstelling(zelf->m_opgeslagenOuderportaal);
}

void Administratie::ontvangOuderportaalinstelling(const Ouderportaalinstelling& instelling) {
    // Remembers the record as the fallback for a refused save. The members below are set directly
    // and not through the two setters, because those would write the received value straight back
    // to the store.
    m_opgeslagenOuderportaal = instelling;
    schrijf<bool>(m_ouderberichtPerMail, instelling.berichtPerMail,
                  &Administratie::ouderberichtPerMailGewijzigd);
    schrijf<bool>(m_ouderportaalPartituren, instelling.partiturenDelen,
                  &Administratie::ouderportaalPartiturenGewijzigd);
}

void Administratie::ontvangOuderkeuzes(QList<Ouderkeuze> keuzes) {
    zetOuderkeuzes(std::move(keuzes));
}

// Messages --------------------------------------------------------------------------------------

void Administratie::ontvangOuderberichten(QList<Ouderbericht> berichten) {
    // The first list holds what was there before the program started: that raises no notice.
    if (gezieneOuderberichten) {
        // Picks the newest message that is both unread and not seen before. If unseen messages of
        // 10:00 and 10:05 arrive together, one notice is raised, for the one of 10:05.
        const Ouderbericht* gekozen = nullptr;
        for (const Ouderbericht& b : std::as_const(berichten))
            if (!b.gelezenOp && !gezieneOuderberichten->contains(b.id) && (!gekozen || b.op > gekozen->op))
                gekozen = &b;
        // `gekozen` points into `berichten`, so the message must be copied into the notice before
        // the list is moved away at the end.
        if (gekozen)
            zetNieuwOuderbericht(std::optional<Ouderbericht>(*gekozen));
    }
    // Read messages are recorded too, so marking one unread later raises no notice. The set is
    // rebuilt from this list, not added to: an id that drops out and comes back unread counts as
    // new again.
    QSet<QString> gezien;
    for (const Ouderbericht& b : std::as_const(berichten))
        gezien.insert(b.id);
    gezieneOuderberichten = std::move(gezien);
    zetOuderberichten(std::move(berichten));
}

QList<Ouderbericht> Administratie::ongelezenOuderberichten() const {
    QList<Ouderbericht> uit;
    for (const Ouderbericht& b : ouderberichten())
        if (!b.gelezenOp)
            uit.append(b);
    // Newest first; messages with the same time keep the order they have in the list.
    std::ranges::stable_sort(uit, [](const Ouderbericht& x, const Ouderbericht& y) { return x.op > y.op; });
    return uit;
}

QList<Ouderbericht>
Administratie::ongelezenOuderberichtenVan(const std::optional<QString>& leerlingId) const {
    // Without a pupil the answer is empty, not the unread messages of all pupils.
    if (!leerlingId)
        return {};
    QList<Ouderbericht> uit = ongelezenOuderberichten();
    uit.removeIf([&](const Ouderbericht& b) { return b.leerlingId != *leerlingId; });
    return uit;
}

QString Administratie::meldingstekst(const Ouderbericht& bericht) const {
    // Counts everything unread, not just what arrived with this message. With 0 or 1 unread the
    // text names the pupil of the given message; with 3 it becomes "3 ongelezen berichten van
    // leerling/ouder".
    const qsizetype aantal = ongelezenOuderberichten().size();
    if (aantal < 2)
        return u"Bericht van leerling/ouder over "_s + bericht.leerlingnaam;
    return QString::number(aantal) + u" ongelezen berichten van leerling/ouder"_s;
}

void Administratie::vergeetNieuwOuderbericht(const QString& leerlingId) {
    if (nieuwOuderbericht() && nieuwOuderbericht()->leerlingId == leerlingId)
        zetNieuwOuderbericht(std::optional<Ouderbericht>());
}

void Administratie::zetOuderberichtGelezen(const Ouderbericht& bericht, bool gelezen) {
    // Withdraws the notice before the list is searched, so it also goes when the list no longer
    // holds the message. Marking as unread leaves a notice alone.
    if (gelezen && nieuwOuderbericht() && nieuwOuderbericht()->id == bericht.id)
        zetNieuwOuderbericht(std::optional<Ouderbericht>());
    qsizetype i = 0;
    // Searches by id, because the caller's copy may differ from the one in the list. When `i`
    // reaches the size the message is absent, and nothing is changed or written.
    while (i < m_ouderberichten.size() && m_ouderberichten.at(i).id != bericht.id)
        ++i;
    if (i == m_ouderberichten.size())
        return;
    Ouderbericht gewijzigd;
    wijzigOuderberichten([&](QList<Ouderbericht>& lijst) {
        lijst[i].gelezenOp = gelezen ? std::optional(m_klok.nu()) : std::nullopt;
        // Keeps the list's own message with its new stamp; that one goes to the store, not the
        // copy that was passed in.
        gewijzigd = lijst[i];
    });
    opAchtergrond([gewijzigd](Bewaarplaats& b) { return b.markeerOuderberichtGelezen(gewijzigd); },
                  u"Het bericht over "_s + gewijzigd.leerlingnaam);
}

void Administratie::verwijderOuderbericht(const Ouderbericht& bericht) {
    if (nieuwOuderbericht() && nieuwOuderbericht()->id == bericht.id)
        zetNieuwOuderbericht(std::optional<Ouderbericht>());
    // The list is changed only if it holds the message, so no change is made for an id that is
    // already gone.
    if (std::ranges::any_of(std::as_const(m_ouderberichten),
                            [&](const Ouderbericht& b) { return b.id == bericht.id; }))
        wijzigOuderberichten([&](QList<Ouderbericht>& lijst) {
            lijst.removeIf([&](const Ouderbericht& b) { return b.id == bericht.id; });
        });
    // Also when the list no longer holds it: the document may still be there.
    const QString id = bericht.id;
    // The job holds its own copy of the id, so it does not depend on the caller's message staying
    // alive.
    opAchtergrond([id](Bewaarplaats& b) { return b.verwijderOuderbericht(id); },
                  u"Het verwijderen van het bericht over "_s + bericht.leerlingnaam);
}

void Administratie::verwijderGelezenOuderberichten() {
    // Works on a copy of the list, because each delete in the loop changes the list itself.
    const QList<Ouderbericht> berichten = ouderberichten();
    for (const Ouderbericht& b : berichten)
        if (b.gelezenOp)
            verwijderOuderbericht(b);
}

// Gives no value when the answer was accepted, and otherwise the reason to show. The arguments are
// taken by value so they survive the wait for the send.
QCoro::Task<std::optional<QString>> Administratie::beantwoordOuderbericht(Ouderbericht bericht,
                                                                          QString tekst) {
    const QString antwoordtekst = Bijsnijden::witruimteEnRegeleinden(tekst);
    // An answer of nothing but spaces or line breaks is stopped here, before anything is sent.
    if (antwoordtekst.isEmpty())
        co_return u"Er staat niets in je antwoord."_s;
    QPointer<Administratie> zelf(this);
    const std::shared_ptr<Deeldienst> delen = m_delen;
    const Verzendantwoord antwoord = co_await delen->antwoordOuder(
        bericht.id, antwoordtekst,
        u"Antwoord op bericht over "_s + bericht.leerlingnaam + u" — aan "_s + bericht.van);
    if (antwoord.reden)
        co_return antwoord.reden;
    // The mail has been handed over by now. Should the administration be gone, just the progress
    // display is skipped and the result is still a success.
    if (zelf) {
        // The outcome is this job's own answer: another send may have gone since.
        const Mailverzending::Afloop afloop = Mailverzending::Afloop::van(antwoord, bericht.van);
        // This job sends nothing itself: it returns the outcome already known, so the answer shows
        // up like other mailings without a second mail.
        zelf->startMailverzending(
            u"Antwoord op bericht over "_s + bericht.leerlingnaam, 1, std::nullopt,
            [afloop](std::shared_ptr<Mailverzending>) -> QCoro::Task<Mailverzending::Afloop> {
                co_return afloop;
            });
    }
    co_return std::nullopt;
}

// Lesson-mail wishes ----------------------------------------------------------------------------

bool Administratie::wilGeenLesmail(const QString& adres, const std::optional<QString>& leerlingId) const {
    const QString gezocht = alsAdres(adres);
    // Both sides normalised: the portal may store an address as it was typed.
    const auto keuze = [&](bool voorLeerling) -> const Ouderkeuze* {
        // The first match counts. With `voorLeerling` a choice must name this very pupil; without
        // it, the choice must name no pupil at all.
        for (const Ouderkeuze& k : ouderkeuzes())
            if (alsAdres(k.mailadres()) == gezocht &&
                (voorLeerling ? k.leerlingId && k.leerlingId == leerlingId : !k.leerlingId))
                return &k;
        return nullptr;
    };
    // A choice for this pupil decides, also when it says that mail is welcome. If the address as a
    // whole refuses mail but its choice for this pupil does not, the result is false and the mail
    // goes out.
    if (leerlingId)
        if (const Ouderkeuze* k = keuze(true))
            return k->geenLesmail;
    // Falls back on the choice for the address as a whole. With no choice at all, lesson mail
    // counts as wanted.
    const Ouderkeuze* k = keuze(false);
    return k && k->geenLesmail;
}

QList<Contactgegeven> Administratie::gewensteMailontvangers(const std::optional<Leerling>& leerling) const {
    if (!leerling)
        return {};
    QList<Contactgegeven> uit = leerling->mailontvangers();
    // Each contact is judged separately, so one parent can drop out while the other keeps getting
    // the mail.
    uit.removeIf([&](const Contactgegeven& c) { return wilGeenLesmail(c.waarde, leerling->id); });
    return uit;
}

bool Administratie::wilNiemandLesmail(const std::optional<Leerling>& leerling) const {
    if (!leerling)
        return false;
    const QList<Contactgegeven> ontvangers = leerling->mailontvangers();
    // The check for an empty list is needed because `all_of` is true for an empty range: a pupil
    // without any mail address would otherwise count as having refused.
    return !ontvangers.isEmpty() && std::ranges::all_of(ontvangers, [&](const Contactgegeven& c) {
        return wilGeenLesmail(c.waarde, leerling->id);
    });
}

std::optional<QString> Administratie::geenLesmailUitleg(const std::optional<Leerling>& leerling) const {
    // This also covers a missing pupil, for whom wilNiemandLesmail gives false, so `leerling` can
    // be dereferenced below.
    if (!wilNiemandLesmail(leerling))
        return std::nullopt;
    const QString voornaam = Bijsnijden::witruimte(leerling->voornaam);
    return (voornaam.isEmpty() ? u"De leerling"_s : voornaam) +
           u" volgt de lessen op het ouderportaal en vroeg om geen lesmails meer. Daarom staat er geen adres "
           u"aangevinkt. Mail je toch, vink dan zelf een adres aan."_s;
}

std::optional<QString> Administratie::contactonderschrift(const Contactgegeven& contact,
                                                          const std::optional<QString>& leerlingId) const {
    QStringList delen;
    if (!contact.label.isEmpty())
        delen.append(contact.label);
    if (wilGeenLesmail(contact.waarde, leerlingId))
        delen.append(u"Volgt de lessen online — kreeg liever geen lesmail"_s);
    // With neither a label nor a refusal there is no caption at all, rather than an empty one.
    // With both, the label comes first and a dot separates them.
    if (delen.isEmpty())
        return std::nullopt;
    return delen.join(u" · "_s);
}
