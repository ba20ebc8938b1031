/*
 * Turns the input, the search and the filter into what the goals column shows: sections with rows,
 * counts, texts and the closing line. Results are worked out at each call; what is kept between
 * calls is the input, the search, the filter and `m_gehouden`, the ids of proposals held in place
 * while the user ticks. Setters change that state and emit `gewijzigd`, after which the view asks
 * for everything again. Ticks and menu choices go out through functions in the input, and these
 * methods emit nothing themselves.
 */
#include "Tarsendo/Jaarplannen/DoelenkolomModel.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Jaarplannen/Doelrubriek.h"
#include "Kern/Jaarplannen/Doelvoorstel.h"
#include "Kern/Jaarplannen/Jaarplanregels.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype aantalVoorstellen = 5;

} // namespace

DoelenkolomModel::DoelenkolomModel(Invoer invoer, Doelblok::Criteriumzoeker criteriumVan, QObject* ouder)
    : QObject(ouder), m_invoer(std::move(invoer)), m_criteriumVan(std::move(criteriumVan)) {}

// Held proposals survive new input as long as the target keeps its id, so a tick that brings in
// fresh input does not shuffle the rows. Another target, or none on either side, releases them.
// The comparison must come before the move, which overwrites the old target.
void DoelenkolomModel::zetInvoer(Invoer invoer) {
    if (!invoer.doelwit || !m_invoer.doelwit || invoer.doelwit->id != m_invoer.doelwit->id)
        m_gehouden.reset();
    m_invoer = std::move(invoer);
    emit gewijzigd();
}

void DoelenkolomModel::zetZoek(const QString& zoek) {
    // An unchanged search emits nothing, so a view that writes the text back starts no new round.
    if (zoek == m_zoek)
        return;
    m_zoek = zoek;
    m_gehouden.reset();
    emit gewijzigd();
}

void DoelenkolomModel::zetEnkelOpen(bool enkelOpen) {
    if (enkelOpen == m_enkelOpen)
        return;
    m_enkelOpen = enkelOpen;
    emit gewijzigd();
}

// A text given in the input goes first. Otherwise the sentence names what is missing, or “op de
// fiche het leerjaar” when the input does not say.
QString DoelenkolomModel::leegtekst() const {
    if (m_invoer.leegtekst)
        return *m_invoer.leegtekst;
    return u"Vul "_s + m_invoer.ontbreekt.value_or(u"op de fiche het leerjaar"_s) +
           u" in, dan staan hier de leerplandoelen die erbij horen."_s;
}

std::optional<QString> DoelenkolomModel::ontbreekhint() const {
    if (!m_invoer.ontbreekt)
        return std::nullopt;
    return u"Vul "_s + *m_invoer.ontbreekt + u" in."_s;
}

// Counts over all countable goals, whatever the search or filter. With three countable goals, two
// of them used, and a used goal that is not countable, the result is 2 of 3.
DoelenkolomModel::Telling DoelenkolomModel::dekking() const {
    const QSet<QString> gedekt = m_invoer.bron.gebruikteDoelen();
    const QList<Onderwijsdoel> telbaar = telbareDoelen(m_invoer.doelen);
    Telling t{0, telbaar.size()};
    for (const Onderwijsdoel& doel : telbaar) {
        if (gedekt.contains(doel.id))
            ++t.behandeld;
    }
    return t;
}

QString DoelenkolomModel::dekkingstekst() const {
    return u"van %1 %2 komen aan bod"_s.arg(dekking().totaal).arg(soortwoord(telbareDoelen(m_invoer.doelen)));
}

double DoelenkolomModel::voortgang() const {
    const Telling t = dekking();
    // The divisor is at least 1, so without countable goals the share is 0 rather than a division
    // by zero.
    return double(t.behandeld) / double(std::max<qsizetype>(t.totaal, 1));
}

bool DoelenkolomModel::volledig() const {
    const Telling t = dekking();
    return t.behandeld == t.totaal;
}

QString DoelenkolomModel::bannertekst() const {
    if (!m_invoer.doelwit)
        return {};
    return u"Vink aan wat bij “"_s + m_invoer.doelwit->titel + u"” hoort"_s;
}

QString DoelenkolomModel::bannerteller() const {
    if (!m_invoer.doelwit)
        return {};
    const qsizetype n = m_invoer.doelwit->doelen.size();
    return n == 1 ? u"1 gekoppeld"_s : u"%1 gekoppeld"_s.arg(n);
}

QString DoelenkolomModel::zoekterm() const {
    return Bijsnijden::witruimte(m_zoek);
}

// The code must begin with the term, in the same case, while the folded text may hold it anywhere.
// By code, “1.2” finds 1.2 and 1.25 but not 11.2.
bool DoelenkolomModel::past(const Onderwijsdoel& doel, const QString& term) const {
    return doel.code.startsWith(term, Qt::CaseSensitive) || gevouwen(doel.tekst).contains(gevouwen(term));
}

QList<Onderwijsdoel> DoelenkolomModel::gelijsteDoelen() const {
    const QString term = zoekterm();
    if (term.isEmpty())
        return m_invoer.doelen;
    QList<Onderwijsdoel> gelijst;
    for (const Onderwijsdoel& doel : m_invoer.doelen) {
        if (past(doel, term))
            gelijst.append(doel);
    }
    return gelijst;
}

QSet<QString> DoelenkolomModel::doelwitDoelen() const {
    if (!m_invoer.doelwit)
        return {};
    return QSet<QString>(m_invoer.doelwit->doelen.begin(), m_invoer.doelwit->doelen.end());
}

QString DoelenkolomModel::plaatsnaam(const Koppelplek& plek) {
    if (!plek.soort)
        return plek.titel;
    return (*plek.soort == Koppeling::Soort::werk ? u"♪ "_s : u"📎 "_s) + plek.titel;
}

// `behandeld` counts every place, the target's own included; only the line of names leaves that
// one out. With places A and B and A as target, the line reads “ook in: B”; without a target it is
// “in: A · B”.
DoelenkolomModel::Rij DoelenkolomModel::rij(const Onderwijsdoel& doel) const {
    Rij r;
    r.doel = doel;
    r.aangevinkt = m_invoer.doelwit && m_invoer.doelwit->doelen.contains(doel.id);
    const QList<Koppelplek> plekken = m_invoer.bron.plekken(doel.id);
    r.behandeld = !plekken.isEmpty();
    // The target's own place goes unnamed: the banner already names it.
    QStringList namen;
    for (const Koppelplek& plek : plekken) {
        if (!m_invoer.doelwit || plek.id != m_invoer.doelwit->id)
            namen.append(plaatsnaam(plek));
    }
    if (!namen.isEmpty())
        r.plekregel = (m_invoer.doelwit ? u"ook in: "_s : u"in: "_s) + namen.join(u" · "_s);
    return r;
}

std::optional<DoelenkolomModel::Sectie> DoelenkolomModel::voorstelsectie(const QSet<QString>& gedekt) const {
    // The search as typed: spaces alone hide the proposals too.
    if (!m_invoer.doelwit || !m_zoek.isEmpty())
        return std::nullopt;
    QList<Onderwijsdoel> voorstellen;
    // Held ids are looked up again in the current goals, in the order they were held. A goal
    // ticked meanwhile stays, with its new tick, and an id that no longer exists is skipped.
    if (m_gehouden) {
        for (const QString& id : *m_gehouden) {
            const auto doel = std::find_if(m_invoer.doelen.cbegin(), m_invoer.doelen.cend(),
                                           [&id](const Onderwijsdoel& d) { return d.id == id; });
            if (doel != m_invoer.doelen.cend())
                voorstellen.append(*doel);
        }
    } else {
        // A fresh choice leaves out goals already ticked. Without the held list, a proposal would
        // therefore disappear the moment it was ticked.
        const QSet<QString> aangevinkt = doelwitDoelen();
        QList<Onderwijsdoel> kandidaten;
        for (const Onderwijsdoel& doel : m_invoer.doelen) {
            if (!aangevinkt.contains(doel.id))
                kandidaten.append(doel);
        }
        voorstellen =
            Doelvoorstel::voorstellen(m_invoer.doelwit->voorsteltekst, kandidaten, gedekt, aantalVoorstellen);
    }
    if (voorstellen.isEmpty())
        return std::nullopt;
    Blok blok;
    for (const Onderwijsdoel& doel : voorstellen)
        blok.rijen.append(rij(doel));
    return Sectie{std::nullopt, u"Past hierbij"_s, std::nullopt, {}, {blok}};
}

// The count covers all goals in the group that match the search, before the filter. With five
// goals, three treated and one of those ticked for the target, the filter shows three rows under a
// count of 3/5. That ticked goal stays visible so it can be unticked again. Groups left without
// rows are dropped.
QList<DoelenkolomModel::Sectie> DoelenkolomModel::rubrieksecties(const QSet<QString>& gedekt) const {
    const QSet<QString> aangevinkt = doelwitDoelen();
    QList<Sectie> secties;
    for (const Doelrubriek& rubriek : Doelrubriek::indeling(gelijsteDoelen())) {
        QList<Onderwijsdoel> zichtbaar;
        Telling telling{0, rubriek.doelen.size()};
        for (const Onderwijsdoel& doel : rubriek.doelen) {
            const bool behandeld = gedekt.contains(doel.id);
            if (behandeld)
                ++telling.behandeld;
            if (!m_enkelOpen || !behandeld || aangevinkt.contains(doel.id))
                zichtbaar.append(doel);
        }
        if (zichtbaar.isEmpty())
            continue;
        Sectie sectie{rubriek.rubriek, rubrieknaam(rubriek.rubriek), telling, {}, {}};
        // Judged on the whole group, not on the visible rows, so the filter cannot make the note
        // come and go.
        if (eersteIsSpecifiek(rubriek.doelen))
            sectie.notitie =
                u"Specifieke eindterm: enkel voor wie wil doorstromen naar het hoger onderwijs."_s;
        for (const Doelblok& doelblok : Doelblok::indeling(zichtbaar, m_criteriumVan)) {
            Blok blok{doelblok.criterium, {}};
            for (const Onderwijsdoel& doel : doelblok.doelen)
                blok.rijen.append(rij(doel));
            sectie.blokken.append(blok);
        }
        secties.append(sectie);
    }
    return secties;
}

// The proposals come first and their goals also keep their row in their own section, so one goal
// can appear twice.
QList<DoelenkolomModel::Sectie> DoelenkolomModel::secties() const {
    if (isLeeg())
        return {};
    const QSet<QString> gedekt = m_invoer.bron.gebruikteDoelen();
    QList<Sectie> secties;
    if (auto voorstellen = voorstelsectie(gedekt))
        secties.append(*voorstellen);
    secties.append(rubrieksecties(gedekt));
    return secties;
}

DoelenkolomModel::Slot DoelenkolomModel::slot() const {
    if (isLeeg())
        return Slot::geen;
    const QSet<QString> gedekt = m_invoer.bron.gebruikteDoelen();
    // The sections are built with the trimmed term, so a search of spaces alone still lists all
    // goals and does not by itself lead here.
    if (!m_zoek.isEmpty() && rubrieksecties(gedekt).isEmpty())
        return Slot::geenDoel;
    if (m_enkelOpen && m_zoek.isEmpty() && volledig())
        return Slot::elkDoel;
    return Slot::geen;
}

QString DoelenkolomModel::slottekst() const {
    switch (slot()) {
    case Slot::geenDoel:
        return u"Geen doel met “"_s + m_zoek + u"”."_s;
    case Slot::elkDoel:
        return u"Elk doel komt aan bod."_s;
    case Slot::geen:
        break;
    }
    return {};
}

void DoelenkolomModel::wisselVoorDoelwit(const QString& doelId) {
    if (!m_invoer.doelwit || !m_invoer.doelwit->wissel)
        return;
    // The rows must be noted before `wissel` runs, because that call may bring in new input in
    // which the goal is already ticked. Later ticks keep the first list. Without proposals an
    // empty list is held, so none appear until the release.
    if (!m_gehouden) {
        QStringList getoond;
        if (const auto sectie = voorstelsectie(m_invoer.bron.gebruikteDoelen()))
            for (const Rij& r : sectie->blokken.value(0).rijen)
                getoond.append(r.doel.id);
        m_gehouden = getoond;
    }
    m_invoer.doelwit->wissel(doelId);
}

// Emits only when something was held, so a pointer that merely passes over the list causes no
// refresh.
void DoelenkolomModel::laatVoorstellenLos() {
    if (!m_gehouden)
        return;
    m_gehouden.reset();
    emit gewijzigd();
}

bool DoelenkolomModel::heeftKoppelmenu() const {
    return !m_invoer.bron.punten.isEmpty() || !m_invoer.bron.extra.isEmpty();
}

// Each line carries either an item id or a coupling, never both, and `kies` uses that to decide
// where the choice goes. Groups without lines are left out.
QList<DoelenkolomModel::Menusectie> DoelenkolomModel::koppelmenu(const QString& doelId) const {
    QList<Menusectie> secties;
    if (!m_invoer.bron.punten.isEmpty()) {
        Menusectie items{u"Items"_s, {}};
        for (const Jaarplanpunt& punt : m_invoer.bron.punten)
            items.regels.append(
                {Jaarplanregels::weergavetitel(punt), punt.doelen.contains(doelId), punt.id, std::nullopt});
        secties.append(items);
    }
    const auto soortsectie = [&](Koppeling::Soort soort, const QString& titel) {
        Menusectie sectie{titel, {}};
        for (const Koppeling& koppeling : m_invoer.bron.extra) {
            if (koppeling.soort == soort)
                sectie.regels.append(
                    {koppeling.titel, koppeling.doelen.contains(doelId), std::nullopt, koppeling});
        }
        if (!sectie.regels.isEmpty())
            secties.append(sectie);
    };
    soortsectie(Koppeling::Soort::werk, u"Repertoire"_s);
    soortsectie(Koppeling::Soort::bijlage, u"Bijlagen"_s);
    return secties;
}

QString DoelenkolomModel::koppelhulp(bool behandeld) {
    return behandeld ? u"Behandeld in…"_s : u"Nog nergens behandeld — koppelen aan…"_s;
}

void DoelenkolomModel::kies(const QString& doelId, const Menuregel& regel) {
    if (regel.itemId) {
        if (!m_invoer.bron.werkBij)
            return;
        const QString itemId = *regel.itemId;
        // The change is handed over as a function that works on the list `werkBij` supplies. It
        // captures local variables by reference, so it has to run before `kies` returns.
        m_invoer.bron.werkBij([&](QList<Jaarplanpunt>& punten) {
            Jaarplanregels::wijzigItem(itemId, punten,
                                       [&](Jaarplanpunt& punt) { Jaarplanregels::wisselDoel(punt, doelId); });
        });
    } else if (regel.koppeling && m_invoer.bron.wisselExtra) {
        m_invoer.bron.wisselExtra(doelId, *regel.koppeling);
    }
}
