/*
 * Turns the question and the row clicks into one unfolded card and the lists to show. `zetVraag`
 * and `kies` are where the state changes, and signals report it; the blocks and results are worked
 * out anew at each request.
 */
#include "Tarsendo/Hulp/HulpbladModel.h"

using namespace Qt::StringLiterals;

HulpbladModel::HulpbladModel(QList<Hulpfiche> fiches, Toon toon, QObject* parent)
    : QObject(parent), m_zoeker(std::move(fiches)), m_toon(std::move(toon)) {}

void HulpbladModel::zetVraag(const QString& vraag) {
    if (vraag == m_vraag)
        return;
    // Read before the question changes: going from "deel" to an empty question scrolls, from empty
    // to a space does not.
    const bool wasLeeg = toontOnderwerpen();
    m_vraag = vraag;
    std::optional<QString> gekozen = m_gekozen;
    const QList<Hulpfiche> beste = m_zoeker.zoek(m_vraag, 1);
    if (!beste.isEmpty())
        gekozen = beste.first().id;
    else if (!m_vraag.isEmpty())
        gekozen.reset();
    // Listeners still read the former choice through `gekozen()` at this point.
    emit vraagGewijzigd();
    if (gekozen != m_gekozen) {
        m_gekozen = gekozen;
        emit gekozenGewijzigd();
    }
    // Comes last, when directly connected listeners have already switched to the topics.
    if (!wasLeeg && toontOnderwerpen() && m_gekozen)
        emit naarGekozenScrollen(*m_gekozen);
}

void HulpbladModel::kies(const QString& ficheId) {
    // An empty choice equals no id, so the first click always unfolds.
    if (m_gekozen == ficheId)
        m_gekozen.reset();
    else
        m_gekozen = ficheId;
    emit gekozenGewijzigd();
}

QList<HulpbladModel::Onderwerpblok> HulpbladModel::onderwerpblokken() const {
    QList<Onderwerpblok> blokken;
    for (const Hulponderwerp onderwerp : Hulponderwerpen::alle()) {
        Onderwerpblok blok{onderwerp, {}};
        for (const Hulpfiche& fiche : m_zoeker.fiches())
            if (fiche.onderwerp == onderwerp)
                blok.fiches.append(fiche);
        if (!blok.fiches.isEmpty())
            blokken.append(std::move(blok));
    }
    return blokken;
}

QList<Hulpfiche> HulpbladModel::resultaten() const {
    if (toontOnderwerpen())
        return {};
    return m_zoeker.zoek(m_vraag, maximumResultaten);
}

QString HulpbladModel::voettekst() const {
    return QString::number(m_zoeker.fiches().size()) + u" onderwerpen in de handleiding"_s;
}

void HulpbladModel::toonBestemming(const Hulpbestemming& bestemming) const {
    // Calling an empty `std::function` would throw, so without one the button does nothing.
    if (m_toon)
        m_toon(bestemming);
}

QString HulpbladModel::geenResultaat() {
    return u"Daar vind ik niets over. Probeer het met andere woorden, of blader door de onderwerpen door je "
           u"vraag te wissen."_s;
}
