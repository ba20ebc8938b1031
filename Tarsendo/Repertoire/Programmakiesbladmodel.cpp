/*
 * Tells the chooser which works and parts stand on the programme, and puts them on or takes them
 * off. `herbouw` sorts the programme's pieces by work, and `rijstand` and `stand` answer from that
 * index. `wissel` reads the programme itself, writes the changed one back, and refreshes index and
 * chooser. `m_nieuw` holds the ids of the pieces added here, which decide what may be taken off
 * again.
 */
#include "Tarsendo/Repertoire/Programmakiesbladmodel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Tarsendo/Repertoire/Werkdelenkiezermodel.h"

#include <algorithm>

using namespace Qt::StringLiterals;

Programmakiesbladmodel::Programmakiesbladmodel(Administratie& administratie, QString inschrijvingId,
                                               Programmabinding programma, Voorkeuren* voorkeuren,
                                               QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_inschrijvingId(std::move(inschrijvingId))
    , m_programma(std::move(programma)) {
    // The index comes first, so the callbacks given to the chooser model can answer from the
    // start.
    herbouw();
    m_kiezer = new Werkdelenkiezermodel(
        administratie, u"Op het programma zetten"_s,
        Leerlinggegevens::deelnemernaam(administratie, m_inschrijvingId), u"het programma"_s,
        // Pieces name own works only: a colleague's work is on none, whatever its id.
        [this](const Kastwerk& k) { return k.isGeleend() ? Kiesrijstand() : rijstand(k.werk); },
        [this](const Kastwerk& k, const std::optional<QString>& deel) {
            return k.isGeleend() ? Repertoirekeuzestand() : stand(k.werk, deel);
        },
        [this](const Kastwerk& kastwerk, const std::optional<QString>& deel) { wissel(kastwerk, deel); },
        voorkeuren, this);
}

QString Programmakiesbladmodel::sleutel(const QString& tekst) {
    return Bijsnijden::witruimte(tekst);
}

void Programmakiesbladmodel::herbouw() {
    m_perWerk.clear();
    // Without a reader the index stays empty and no work shows as being on the programme.
    if (!m_programma.lees)
        return;
    for (const Programmastuk& stuk : m_programma.lees().stukken)
        if (stuk.werkId)
            m_perWerk[*stuk.werkId].append(stuk);
}

void Programmakiesbladmodel::verfris() {
    herbouw();
    // Still null while the constructor runs.
    if (m_kiezer)
        m_kiezer->verfris();
}

Kiesrijstand Programmakiesbladmodel::rijstand(const Werk& werk) const {
    const QList<Programmastuk> stukken = m_perWerk.value(werk.id);
    Kiesrijstand rij;
    rij.erop = !stukken.isEmpty();
    // One piece added here is enough for the row, whereas `stand` wants all pieces of the part to
    // be new.
    rij.net = std::any_of(stukken.cbegin(), stukken.cend(),
                          [&](const Programmastuk& stuk) { return m_nieuw.contains(stuk.id); });
    QStringList delen;
    for (const Programmastuk& stuk : stukken) {
        const QString deel = sleutel(stuk.tekst);
        // Only a text that equals one of the work's parts is named in the row; with other texts
        // alone the row says just that the work is on the programme.
        if (werk.opsomming.contains(deel))
            delen.append(deel);
    }
    if (!delen.isEmpty())
        rij.staat = u"op het programma: "_s + delen.join(u", "_s);
    else if (rij.erop)
        rij.staat = u"staat al op het programma"_s;
    return rij;
}

Repertoirekeuzestand Programmakiesbladmodel::stand(const Werk& werk,
                                                   const std::optional<QString>& deel) const {
    // No part means the whole work, which is a piece with an empty text.
    const QString gezocht = deel.value_or(QString());
    bool vinkje = false;
    bool allesNieuw = true;
    for (const Programmastuk& stuk : m_perWerk.value(werk.id)) {
        if (sleutel(stuk.tekst) != gezocht)
            continue;
        vinkje = true;
        allesNieuw = allesNieuw && m_nieuw.contains(stuk.id);
    }
    // With two pieces of the same text, one added here and one from before, this gives {true,
    // false}: ticked, but not to be taken off, just as `wissel` refuses it.
    return {vinkje, vinkje && allesNieuw};
}

void Programmakiesbladmodel::wissel(const Kastwerk& kastwerk, const std::optional<QString>& deel) {
    if (!m_administratie || !m_programma.lees || !m_programma.schrijf)
        return;
    const QString gezocht = deel.value_or(QString());
    // A colleague's work stands on the programme as its own copy, taken over before or now, and never
    // as an own work that happens to have its id.
    const std::optional<QString> eigen =
        kastwerk.eigenaarId ? m_administratie->eigenWerkId(kastwerk.werk, *kastwerk.eigenaarId)
                            : std::optional(kastwerk.id());
    // Without an own id there is no work a piece could name.
    if (!eigen)
        return;
    const QString& werkId = *eigen;
    // Read anew instead of taken from the index, so changes made to the programme since the last
    // refresh are not written over.
    Toonprogramma programma = m_programma.lees();
    QSet<QString> treffers;
    for (const Programmastuk& stuk : std::as_const(programma.stukken))
        if (stuk.werkId == werkId && sleutel(stuk.tekst) == gezocht)
            treffers.insert(stuk.id);

    if (!treffers.isEmpty()) {
        // A piece that was there before the sheet opened is never taken off here.
        if (std::any_of(treffers.cbegin(), treffers.cend(),
                        [&](const QString& id) { return !m_nieuw.contains(id); }))
            return;
        programma.stukken.removeIf([&](const Programmastuk& stuk) { return treffers.contains(stuk.id); });
        m_programma.schrijf(programma);
        m_nieuw.subtract(treffers);
    } else {
        const std::optional<Programmastuk> stuk =
            m_administratie->programmastukUitKeuze(werkId, m_inschrijvingId, gezocht, {});
        if (!stuk)
            return;
        programma.stukken.append(*stuk);
        m_programma.schrijf(programma);
        // Noted before `verfris`, so the refreshed rows already see the piece as new.
        m_nieuw.insert(stuk->id);
    }
    verfris();
}
