/*
 * Moves the items column between its list and its editor and settles the questions before a
 * removal. Which item is open lives in `Itembewerking`; the items come from the source, and
 * changes go back through its `werkBij`, which may be empty. A removal question is held as pending
 * state: `vraagGewijzigd` announces it, and a `beantwoord` call clears it before it acts.
 */
#include "Tarsendo/Jaarplannen/ItemkolomModel.h"

#include "Kern/Basis/Voorkeuren.h"
#include "Kern/Jaarplannen/Jaarplanregels.h"
#include "Tarsendo/Jaarplannen/Itembewerking.h"

#include <QSet>

using namespace Qt::StringLiterals;

ItemkolomModel::ItemkolomModel(Itembewerking& bewerking, Itembron bron, QString waaruit,
                               Voorkeuren& voorkeuren, QObject* ouder)
    : QObject(ouder)
    , m_bewerking(bewerking)
    , m_bron(std::move(bron))
    , m_waaruit(std::move(waaruit))
    , m_voorkeuren(voorkeuren) {
    // Opening or closing an item counts as a change of the column, so one signal is enough to
    // choose the face.
    connect(&m_bewerking, &Itembewerking::bewerktGewijzigd, this, &ItemkolomModel::gewijzigd);
}

void ItemkolomModel::zetBron(Itembron bron) {
    m_bron = std::move(bron);
    emit gewijzigd();
}

void ItemkolomModel::zetWerkzoeker(Werkzoeker werkzoeker) {
    m_werkzoeker = std::move(werkzoeker);
    emit gewijzigd();
}

void ItemkolomModel::zetHeeftDoelen(bool heeftDoelen) {
    if (heeftDoelen == m_heeftDoelen)
        return;
    m_heeftDoelen = heeftDoelen;
    emit gewijzigd();
}

void ItemkolomModel::zetSjabloonOvernemen(std::function<void()> sjabloonOvernemen) {
    m_sjabloonOvernemen = std::move(sjabloonOvernemen);
    emit gewijzigd();
}

std::optional<Jaarplanpunt> ItemkolomModel::openItem() const {
    if (!m_bewerking.bewerkt())
        return std::nullopt;
    for (const Jaarplanpunt& punt : m_bron.punten)
        if (punt.id == *m_bewerking.bewerkt())
            return punt;
    // An open id that is no longer among the items gives none, the same as nothing open.
    return std::nullopt;
}

Itempositie ItemkolomModel::positie(const QString& id) const {
    return Itempositie::van(id, m_bron.punten);
}

void ItemkolomModel::terug() {
    if (!m_bewerking.bewerkt())
        return;
    // Saved first, since `sluit` drops the copy. The clearing comes last, so an item whose texts
    // were still just in the copy is not taken for an empty one.
    m_bewerking.bewaarConcept(m_bron.werkBij);
    m_bewerking.sluit();
    if (m_bron.werkBij)
        m_bron.werkBij(
            [](QList<Jaarplanpunt>& punten) { Jaarplanregels::ruimLegeItemsOp(std::nullopt, punten); });
}

void ItemkolomModel::naar(const QString& id) {
    m_bewerking.bewaarConcept(m_bron.werkBij);
    // Read before `bewerk`, after which an item is open in any case. Coming from the list, nothing
    // is cleared away.
    const bool wasOpen = m_bewerking.bewerkt().has_value();
    m_bewerking.bewerk(id);
    if (wasOpen && m_bron.werkBij)
        m_bron.werkBij([&](QList<Jaarplanpunt>& punten) { Jaarplanregels::ruimLegeItemsOp(id, punten); });
}

void ItemkolomModel::vraagWeghalen(const Jaarplanpunt& punt) {
    if (nietMeerVragen()) {
        haalWeg({punt.id});
        return;
    }
    m_wegTeHalen = punt;
    emit vraagGewijzigd();
}

void ItemkolomModel::vraagSelectieWeghalen() {
    m_selectieWeg = true;
    emit vraagGewijzigd();
}

void ItemkolomModel::haalWeg(const QStringList& ids) {
    const QSet<QString> weg(ids.begin(), ids.end());
    // Closed before the items go, so the editor's item is not pulled from under it.
    if (m_bewerking.bewerkt() && weg.contains(*m_bewerking.bewerkt()))
        m_bewerking.sluit();
    if (m_bron.werkBij)
        m_bron.werkBij([&](QList<Jaarplanpunt>& punten) { Jaarplanregels::verwijderItems(weg, punten); });
}

void ItemkolomModel::haalSelectieWeg() {
    // A copy, since the selection itself is emptied by `stopSelecteren` at the end.
    const QSet<QString> selectie = m_bewerking.selectie();
    haalWeg(QStringList(selectie.begin(), selectie.end()));
    m_bewerking.stopSelecteren();
}

bool ItemkolomModel::nietMeerVragen() const {
    return m_voorkeuren.waarheid(nietMeerVragenSleutel).value_or(false);
}

void ItemkolomModel::zetNietMeerVragen(bool nietMeerVragen) {
    // The default is kept as no key, so the account screen lists only a question put away.
    if (nietMeerVragen)
        m_voorkeuren.zet(nietMeerVragenSleutel, true);
    else
        m_voorkeuren.verwijder(nietMeerVragenSleutel);
}

QString ItemkolomModel::weghaaltitel(const Jaarplanpunt& punt) const {
    return u"Het item “"_s + Jaarplanregels::weergavetitel(punt) + u"” uit het "_s + m_waaruit + u" halen?"_s;
}

QString ItemkolomModel::weghaaluitleg(const Jaarplanpunt& punt) {
    // The title does not count here: an item with just a title gets the short text.
    const bool meer = !punt.doelen.isEmpty() || !punt.periode.isEmpty() || !punt.werkvormen.isEmpty() ||
                      !punt.vrijVeld.isEmpty();
    return meer
               ? u"De periode, de werkvormen en de gekoppelde doelen gaan mee. Dit kan niet ongedaan gemaakt worden."_s
               : u"Dit kan niet ongedaan gemaakt worden."_s;
}

QString ItemkolomModel::selectietitel() const {
    const qsizetype n = m_bewerking.selectie().size();
    // One selected gives "1 item uit het jaarplan halen?", three give "3 items uit het jaarplan
    // halen?".
    return (n == 1 ? u"1 item uit het "_s : QString::number(n) + u" items uit het "_s) + m_waaruit +
           u" halen?"_s;
}

QString ItemkolomModel::selectieuitleg() {
    return u"Met hun periode, werkvormen en gekoppelde doelen. Dit kan niet ongedaan gemaakt worden."_s;
}

void ItemkolomModel::beantwoordWeghalen(bool haalWeg, bool nietMeerVragen) {
    if (!m_wegTeHalen)
        return;
    const QString id = m_wegTeHalen->id;
    // Cleared before the signal and the removal, so listeners see no pending question and a second
    // answer does nothing. The id is copied first because the item goes with it.
    m_wegTeHalen.reset();
    // An unticked box leaves the stored preference as it is.
    if (nietMeerVragen)
        zetNietMeerVragen(true);
    emit vraagGewijzigd();
    // The parameter hides the method of the same name, hence `this->`.
    if (haalWeg)
        this->haalWeg({id});
}

void ItemkolomModel::beantwoordSelectie(bool haalWeg) {
    if (!m_selectieWeg)
        return;
    m_selectieWeg = false;
    emit vraagGewijzigd();
    if (haalWeg)
        haalSelectieWeg();
}
