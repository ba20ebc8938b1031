/*
 * Keeps the teacher's changes to the curriculum goals as one record per goal id in
 * m_doelaanpassingen. A record either lies over an official goal, with its own wording or a hidden
 * mark, or carries in `eigen` a goal the teacher made. The methods that change something take a
 * copy from aanpassingVanDoel or build a new record, and end in bewaarDoelaanpassing. That one
 * updates the list in memory first and hands the store's write to the background, so later calls
 * see the change without waiting for it.
 */
#include "Kern/Administratie/Administratie.h"

#include "Kern/Administratie/Verwijdering.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Padsegment.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Kern/Jaarplannen/Onderwijsdoelen.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The official text of a goal as the store's source has it, without the teacher's changes.
std::optional<QString> officieleTekst(const Doelenbron* bron, const QString& id) {
    // Without a source the table of Onderwijsdoelen serves. An id found in neither place gives
    // nullopt, which the callers read as "not an official goal".
    if (!bron) {
        const auto doel = Onderwijsdoelen::officieleDoelenPerId().constFind(id);
        return doel == Onderwijsdoelen::officieleDoelenPerId().cend() ? std::nullopt
                                                                      : std::optional(doel->tekst);
    }
    const QList<Onderwijsdoel>& officieel = bron->officieleDoelen();
    const auto doel = std::ranges::find(officieel, id, &Onderwijsdoel::id);
    return doel == officieel.cend() ? std::nullopt : std::optional(doel->tekst);
}

} // namespace

// Curriculum goals ------------------------------------------------------------------------------

Doelenstand Administratie::doelenstand() const {
    return m_doelenbron ? m_doelenbron->stand() : Doelenstand{};
}

// Returns a copy, never a reference into the list. An unknown id gives a blank record that already
// bears the id, so a caller can change and save it without asking whether it is new.
Doelaanpassing Administratie::aanpassingVanDoel(const QString& id) const {
    const auto plek = std::ranges::find(m_doelaanpassingen, id, &Doelaanpassing::id);
    if (plek != m_doelaanpassingen.cend())
        return *plek;
    Doelaanpassing leeg;
    leeg.id = id;
    return leeg;
}

void Administratie::bewaarDoelaanpassing(const Doelaanpassing& aanpassing) {
    // The id names the document leerplandoelen/{id}.
    if (!Padsegment::isVeilig(aanpassing.id)) {
        qWarning().noquote() << u"Leerplandoel niet bewaard: ongeldige id"_s;
        return;
    }
    const QString wat = u"Leerplandoel "_s + Weergave::aangehaald(aanpassing.id);
    const auto plek = std::ranges::find(m_doelaanpassingen, aanpassing.id, &Doelaanpassing::id);
    // An empty record means "no change", so it is removed instead of stored; with none held there
    // is nothing to delete either. herstelDoel and verwijderEigenDoel rely on this by passing a
    // record with only an id.
    if (aanpassing.isLeeg()) {
        if (plek == m_doelaanpassingen.cend())
            return;
        wijzigDoelaanpassingen(
            [&](QList<Doelaanpassing>& lijst) { verwijderAlleMetId(lijst, aanpassing.id); });
        // The id is captured by value: the background work may run after the caller's reference is
        // gone.
        opAchtergrond([id = aanpassing.id](Bewaarplaats& b) { return b.verwijderDoelaanpassing(id); }, wat);
        return;
    }
    if (plek != m_doelaanpassingen.cend() && *plek == aanpassing)
        return;
    wijzigDoelaanpassingen([&](QList<Doelaanpassing>& lijst) {
        // Looked up again because `plek` is a const iterator of the member, while the change needs
        // a writable place in the list handed in here.
        const auto bestaand = std::ranges::find(lijst, aanpassing.id, &Doelaanpassing::id);
        if (bestaand != lijst.end())
            *bestaand = aanpassing;
        else
            lijst.append(aanpassing);
    });
    opAchtergrond([aanpassing](Bewaarplaats& b) { return b.bewaarDoelaanpassing(aanpassing); }, wat);
}

void Administratie::zetEigenTekst(const QString& id, const QString& tekst) {
    const QString t = Bijsnijden::witruimteEnRegeleinden(tekst);
    Doelaanpassing a = aanpassingVanDoel(id);
    // A goal of the teacher's own has no official text to fall back on, so an empty text is
    // ignored rather than taken as a reset.
    if (a.eigen) {
        if (t.isEmpty())
            return;
        a.eigen->tekst = t;
        bewaarDoelaanpassing(a);
        return;
    }
    const std::optional<QString> officieel = officieleTekst(m_doelenbron, id);
    if (!officieel)
        return;
    // With official text "A", entering "B" stores tekst "B" and officieel "A"; entering "A" or
    // nothing clears both. A hidden mark in the record stays either way.
    if (t.isEmpty() || t == *officieel) {
        a.tekst.reset();
        a.officieel.reset();
    } else {
        a.tekst = t;
        a.officieel = officieel;
    }
    bewaarDoelaanpassing(a);
}

void Administratie::zetDoelVerborgen(const QString& id, bool verborgen) {
    Doelaanpassing a = aanpassingVanDoel(id);
    a.verborgen = verborgen;
    bewaarDoelaanpassing(a);
}

// For a goal of the teacher's own the record is the goal itself, so emptying it here would delete
// it; that is left to verwijderEigenDoel.
void Administratie::herstelDoel(const QString& id) {
    if (aanpassingVanDoel(id).eigen)
        return;
    Doelaanpassing leeg;
    leeg.id = id;
    bewaarDoelaanpassing(leeg);
}

// Keeps the teacher's wording beside a changed official text: `tekst` stays and only the official
// text it was set against is renewed.
void Administratie::houdEigenTekst(const QString& id) {
    Doelaanpassing a = aanpassingVanDoel(id);
    const std::optional<QString> officieel = officieleTekst(m_doelenbron, id);
    if (!a.tekst || !officieel)
        return;
    a.officieel = officieel;
    bewaarDoelaanpassing(a);
}

void Administratie::herstelAlleDoelen(bool ookEigen) {
    // On the list as it was: each removal changes it.
    const QList<Doelaanpassing> bij = m_doelaanpassingen;
    for (const Doelaanpassing& a : bij) {
        if (a.eigen) {
            if (ookEigen)
                verwijderEigenDoel(a.id);
        } else {
            herstelDoel(a.id);
        }
    }
}

// The counterpart of herstelDoel: changes to an official goal are left alone here.
void Administratie::verwijderEigenDoel(const QString& id) {
    if (!aanpassingVanDoel(id).eigen)
        return;
    Doelaanpassing leeg;
    leeg.id = id;
    bewaarDoelaanpassing(leeg);
}

std::optional<Onderwijsdoel> Administratie::voegEigenDoelToe(qint64 graad,
                                                             const std::optional<QString>& richting,
                                                             qint64 rubriek, const QString& code,
                                                             const QString& tekst) {
    const QString t = Bijsnijden::witruimteEnRegeleinden(tekst);
    if (t.isEmpty())
        return std::nullopt;
    Onderwijsdoel doel;
    // The prefix marks the id as that of a goal the teacher made, and the new uuid keeps two goals
    // with the same code apart.
    doel.id = Doelaanpassing::eigenVoorvoegsel + nieuweUuid().toUpper();
    doel.graad = graad;
    doel.richting = genormaliseerdeRichting(richting);
    doel.soort = Onderwijsdoel::Soort::eigen;
    doel.rubriek = rubriek;
    doel.code = Bijsnijden::witruimteEnRegeleinden(code);
    doel.tekst = t;
    Doelaanpassing a;
    a.id = doel.id;
    a.eigen = doel;
    bewaarDoelaanpassing(a);
    return doel;
}

// Grade and richting cannot be changed here. They help voegEigenDoelenToe recognise a goal.
void Administratie::pasEigenDoelAan(const QString& id, const QString& code, const QString& tekst,
                                    qint64 rubriek) {
    Doelaanpassing a = aanpassingVanDoel(id);
    const QString t = Bijsnijden::witruimteEnRegeleinden(tekst);
    if (!a.eigen || t.isEmpty())
        return;
    a.eigen->rubriek = rubriek;
    a.eigen->code = Bijsnijden::witruimteEnRegeleinden(code);
    a.eigen->tekst = t;
    bewaarDoelaanpassing(a);
}

// Reads rows in one by one: a row matching an own goal on grade, richting and code updates it,
// another is added. Additions land in the list at once, so a later row can match one added earlier
// in the same call. A new row without text adds nothing and is not counted.
Administratie::Doeleninlezing Administratie::voegEigenDoelenToe(const QList<Onderwijsdoel>& doelen) {
    Doeleninlezing telling;
    for (const Onderwijsdoel& d : doelen) {
        const QString code = zoekvorm(d.code);
        std::optional<QString> gevonden;
        // Without a code a row names no goal of its own: it never matches, or every such row of a
        // sheet would land on one goal.
        if (!code.isEmpty())
            for (const Doelaanpassing& a : std::as_const(m_doelaanpassingen))
                if (a.eigen && a.eigen->graad == d.graad && a.eigen->richting == d.richting &&
                    zoekvorm(a.eigen->code) == code) {
                    // Only the id is kept and the update waits until after the loop, because
                    // pasEigenDoelAan changes the list being walked.
                    gevonden = a.id;
                    break;
                }
        if (gevonden) {
            pasEigenDoelAan(*gevonden, d.code, d.tekst, d.rubriek);
            ++telling.bijgewerkt;
        } else if (voegEigenDoelToe(d.graad, d.richting, d.rubriek, d.code, d.tekst)) {
            ++telling.ingelezen;
        }
    }
    return telling;
}
