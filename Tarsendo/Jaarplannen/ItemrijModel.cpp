/*
 * Works out once, when a row is built, what the row shows of an item; later calls read the stored
 * result. Two rows compare equal only when the item and the derived values are the same, which is
 * how Itemrijen finds the rows to announce.
 */
#include "Tarsendo/Jaarplannen/ItemrijModel.h"

#include "Kern/Jaarplannen/Doelenbron.h"
#include "Kern/Jaarplannen/Jaarplanregels.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// With three items, place 0 can only go down, place 1 both ways and place 2 only up. The subtitle
// is read from m_punt, which is declared first and so is already filled, as `punt` has been moved
// from.
ItemrijModel::ItemrijModel(Jaarplanpunt punt, qsizetype plaats, qsizetype aantal, bool selecteert,
                           bool geselecteerd, const ItemkolomModel::Werkzoeker& werken,
                           const Doelenbron* doelen)
    : m_punt(std::move(punt))
    , m_eerste(plaats == 0)
    , m_kanOmhoog(plaats > 0)
    , m_kanOmlaag(plaats < aantal - 1)
    , m_selecteert(selecteert)
    , m_geselecteerd(geselecteerd)
    , m_ondertitel(ondertitelVan(m_punt)) {
    std::optional<Werk> werk;
    if (m_punt.werkId && werken)
        werk = werken(*m_punt.werkId);
    m_titel = werk ? werk->titel : Jaarplanregels::weergavetitel(m_punt);
    if (doelen) {
        for (const QString& doelId : std::as_const(m_punt.doelen))
            if (std::optional<Onderwijsdoel> doel = doelen->doelMetId(doelId))
                m_doelen.append(*doel);
        // Stable, so goals that compare equal keep the order the item lists them in.
        std::stable_sort(m_doelen.begin(), m_doelen.end(), codevolgorde);
    }
}

bool ItemrijModel::titelGedempt() const {
    // Looks at the item's own text, not at m_titel: a title borrowed from the library work is
    // dimmed too.
    return m_punt.tekst.trimmed().isEmpty();
}

QString ItemrijModel::tiksymbool() const {
    return m_geselecteerd ? u"checkmark.circle.fill"_s : u"circle"_s;
}

std::optional<QString> ItemrijModel::ondertitelVan(const Jaarplanpunt& punt) {
    for (const QString& veld : {punt.werkvormen, punt.vrijVeld}) {
        const QString kaal = veld.trimmed();
        if (!kaal.isEmpty())
            return QString(kaal).replace(u"\r\n"_s, u" "_s).replace(u'\n', u' ');
    }
    if (punt.werkId)
        return u"uit de bibliotheek"_s;
    if (punt.bron)
        return u"uit het leerplan"_s;
    return std::nullopt;
}
