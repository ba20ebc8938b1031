/*
 * Turns clicks, arrow steps and select-all over the shown ids into a new selection, which the
 * caller has to store itself. The anchor is the one thing carried from call to call: klik() and
 * stap() set it and read it back, while kiesAlles() and bijgesneden() are static and cannot touch
 * it.
 */
#include "Tarsendo/Lesmomenten/Lesmomentselectiemodel.h"

#include <algorithm>

QSet<QString> Lesmomentselectiemodel::klik(const QStringList& volgorde, const QSet<QString>& selectie,
                                           const QString& id, Qt::KeyboardModifiers toetsen) {
    if (toetsen & Qt::ControlModifier) {
        QSet<QString> nieuw = selectie;
        // remove() tells whether the id was there, which decides the toggle. The anchor moves to
        // the id even when it was just taken out.
        if (!nieuw.remove(id))
            nieuw.insert(id);
        m_anker = id;
        return nieuw;
    }
    const qsizetype van = m_anker ? volgorde.indexOf(*m_anker) : -1;
    const qsizetype tot = volgorde.indexOf(id);
    // The anchor stays put, so Shift clicks pivot on it: in A B C D with anchor B, Shift on D
    // gives B C D and then Shift on A gives A B. An anchor no longer shown has index -1, and the
    // click counts as a plain one.
    if ((toetsen & Qt::ShiftModifier) && van >= 0 && tot >= 0) {
        QSet<QString> bereik;
        for (qsizetype i = std::min(van, tot); i <= std::max(van, tot); ++i)
            bereik.insert(volgorde[i]);
        return bereik;
    }
    m_anker = id;
    return {id};
}

std::optional<QSet<QString>> Lesmomentselectiemodel::stap(const QStringList& volgorde,
                                                          const QSet<QString>& selectie, int richting) {
    if (volgorde.isEmpty())
        return std::nullopt;
    std::optional<QString> start = m_anker;
    if (!start && !selectie.isEmpty())
        start = *selectie.cbegin();
    const qsizetype plek = start ? volgorde.indexOf(*start) : -1;
    // Without a start that is shown, the step lands on the first hour in either direction.
    // Otherwise it stops at the ends: from index 2 of 3 hours, +1 stays at 2.
    const qsizetype doel = plek < 0 ? 0 : std::clamp<qsizetype>(plek + richting, 0, volgorde.size() - 1);
    m_anker = volgorde[doel];
    return QSet<QString>{volgorde[doel]};
}

std::optional<QSet<QString>> Lesmomentselectiemodel::kiesAlles(const QStringList& volgorde,
                                                               Qt::KeyboardModifiers toetsen) {
    if (!(toetsen & Qt::ControlModifier))
        return std::nullopt;
    return QSet<QString>(volgorde.cbegin(), volgorde.cend());
}

QSet<QString> Lesmomentselectiemodel::bijgesneden(const QSet<QString>& selectie,
                                                  const QStringList& zichtbaar) {
    QSet<QString> over;
    for (const QString& id : selectie)
        if (zichtbaar.contains(id))
            over.insert(id);
    return over;
}
