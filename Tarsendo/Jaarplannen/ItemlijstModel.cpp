/*
 * Answers what a list view asks about the column's items and turns its clicks, buttons and drops
 * into changes. Items and ticks are not kept here: they are read from the column's source and its
 * shared edit state at the moment of asking. Only two things are its own, the place where dragged
 * items would land and whether the sort question is open. Reordering runs through the private
 * `werkBij`, which hands a change to the source's function. Afterwards `gewijzigd` tells listeners
 * to read the rows again.
 */
#include "Tarsendo/Jaarplannen/ItemlijstModel.h"

#include "Kern/Jaarplannen/Jaarplanregels.h"
#include "Tarsendo/Jaarplannen/Itembewerking.h"
#include "Tarsendo/Jaarplannen/ItemkolomModel.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

ItemlijstModel::ItemlijstModel(ItemkolomModel& kolom, const Doelenbron* doelen, QObject* ouder)
    : QObject(ouder), m_kolom(kolom), m_doelen(doelen) {
    // Three signals become one, so a listener can't tell what changed and has to reread
    // everything. The two from the edit state matter because mode and ticks are baked into the
    // rows.
    connect(&m_kolom, &ItemkolomModel::gewijzigd, this, &ItemlijstModel::gewijzigd);
    connect(&m_kolom.bewerking(), &Itembewerking::selecteertGewijzigd, this, &ItemlijstModel::gewijzigd);
    connect(&m_kolom.bewerking(), &Itembewerking::selectieGewijzigd, this, &ItemlijstModel::gewijzigd);
}

qsizetype ItemlijstModel::aantal() const {
    return m_kolom.bron().punten.size();
}

QList<ItemrijModel> ItemlijstModel::rijen() const {
    const QList<Jaarplanpunt>& punten = m_kolom.bron().punten;
    const Itembewerking& bewerking = m_kolom.bewerking();
    QList<ItemrijModel> rijen;
    rijen.reserve(punten.size());
    // Rows are values made anew on each call; one that is held on to doesn't follow later changes.
    for (qsizetype i = 0; i < punten.size(); ++i)
        rijen.append(ItemrijModel(punten[i], i, punten.size(), bewerking.selecteert(),
                                  bewerking.selectie().contains(punten[i].id), m_kolom.werkzoeker(),
                                  m_doelen));
    return rijen;
}

QString ItemlijstModel::leegtekst() const {
    return m_kolom.heeftDoelen()
               ? u"Nog geen items. Begin met Nieuw item — een project, een module, een vaardigheid — en vink "
                 u"rechts de doelen aan die erbij horen."_s
               : u"Nog geen items. Begin met Nieuw item: een project, een module, een vaardigheid."_s;
}

bool ItemlijstModel::biedtSjabloon() const {
    return bool(m_kolom.sjabloonOvernemen());
}

void ItemlijstModel::neemSjabloonOver() {
    // The first parentheses fetch the function, the second run it.
    if (m_kolom.sjabloonOvernemen())
        m_kolom.sjabloonOvernemen()();
}

bool ItemlijstModel::selecteert() const {
    return m_kolom.bewerking().selecteert();
}

void ItemlijstModel::nieuwItem() {
    // Copied out of the source before the call, for the same reason as in `werkBij`.
    const Itembron::WerkBij werkBij = m_kolom.bron().werkBij;
    m_kolom.bewerking().nieuwItem(werkBij);
}

void ItemlijstModel::beginSelecteren() {
    m_kolom.bewerking().zetSelecteert(true);
}

QString ItemlijstModel::selectietekst() const {
    const qsizetype n = m_kolom.bewerking().selectie().size();
    if (n == 0)
        return u"Vink items aan"_s;
    return QString::number(n) + u" geselecteerd"_s;
}

bool ItemlijstModel::allesAangevinkt() const {
    // Every item, not merely as many ids: a ticked item removed elsewhere leaves its id behind.
    const QSet<QString>& selectie = m_kolom.bewerking().selectie();
    const QList<Jaarplanpunt>& punten = m_kolom.bron().punten;
    // `all_of` is true for an empty list, so without the first test a list without items would
    // offer "Niets".
    return !punten.isEmpty() &&
           std::ranges::all_of(punten, [&](const Jaarplanpunt& punt) { return selectie.contains(punt.id); });
}

QString ItemlijstModel::allesOfNietsTekst() const {
    return allesAangevinkt() ? u"Niets"_s : u"Alles"_s;
}

QString ItemlijstModel::allesOfNietsSymbool() const {
    return allesAangevinkt() ? u"circle"_s : u"checkmark.circle"_s;
}

// Replaces the whole selection. When everything is ticked `alle` stays empty and clears it;
// otherwise it holds exactly the present ids, so those of removed items disappear too.
void ItemlijstModel::selecteerAllesOfNiets() {
    QSet<QString> alle;
    if (!allesAangevinkt())
        for (const Jaarplanpunt& punt : m_kolom.bron().punten)
            alle.insert(punt.id);
    m_kolom.bewerking().zetSelectie(alle);
}

bool ItemlijstModel::kanSelectieWeghalen() const {
    return !m_kolom.bewerking().selectie().isEmpty();
}

void ItemlijstModel::haalSelectieWeg() {
    if (kanSelectieWeghalen())
        m_kolom.vraagSelectieWeghalen();
}

void ItemlijstModel::klaar() {
    m_kolom.bewerking().stopSelecteren();
}

void ItemlijstModel::open(const QString& id) {
    if (selecteert()) {
        wisselSelectie(id);
        return;
    }
    m_kolom.naar(id);
}

// `remove` returns false when the id wasn't ticked, which is the case in which it has to be added.
void ItemlijstModel::wisselSelectie(const QString& id) {
    QSet<QString> selectie = m_kolom.bewerking().selectie();
    if (!selectie.remove(id))
        selectie.insert(id);
    m_kolom.bewerking().zetSelectie(selectie);
}

void ItemlijstModel::verplaats(const QString& id, int stap) {
    const QList<Jaarplanpunt>& punten = m_kolom.bron().punten;
    qsizetype i = 0;
    while (i < punten.size() && punten[i].id != id)
        ++i;
    // An unknown id leaves `i` at the size. This must come before the indexing below, which relies
    // on `i + stap` being a valid place.
    if (i == punten.size() || i + stap < 0 || i + stap >= punten.size())
        return;
    // Down means before the item after the next one, or to the end.
    std::optional<QString> anker;
    // With a, b, c, d: b up gets anchor a. b down gets d, since "before c" is where it already
    // stands. c down finds nothing at index 4 and goes to the end without an anchor.
    if (stap < 0)
        anker = punten[i + stap].id;
    else if (i + stap + 1 < punten.size())
        anker = punten[i + stap + 1].id;
    werkBij([&](QList<Jaarplanpunt>& lijst) { Jaarplanregels::verplaatsItems({id}, anker, lijst); });
}

void ItemlijstModel::verwijder(const QString& id) {
    if (const Jaarplanpunt* gevonden = punt(id))
        m_kolom.vraagWeghalen(*gevonden);
}

QString ItemlijstModel::sleepinhoud(const QString& id) const {
    const Itembewerking& bewerking = m_kolom.bewerking();
    if (!bewerking.selecteert() || !bewerking.selectie().contains(id))
        return id;
    // Walks the items and not the set, because a QSet has no order. With a, b, c in the list and c
    // and a ticked this gives a, then c; ids without an item drop out.
    QStringList ids;
    for (const Jaarplanpunt& punt : m_kolom.bron().punten)
        if (bewerking.selectie().contains(punt.id))
            ids.append(punt.id);
    return ids.join(u'\n');
}

QString ItemlijstModel::sleepvoorbeeld(const QString& id) const {
    const Itembewerking& bewerking = m_kolom.bewerking();
    // A single ticked row still shows its title; the count starts at two.
    if (bewerking.selecteert() && bewerking.selectie().contains(id) && bewerking.selectie().size() >= 2)
        return QString::number(bewerking.selectie().size()) + u" items"_s;
    const Jaarplanpunt* gevonden = punt(id);
    return gevonden ? Jaarplanregels::weergavetitel(*gevonden) : QString();
}

bool ItemlijstModel::landt(const QStringList& teksten, const std::optional<QString>& anker) {
    // First of all, so that the mark also disappears when the drop is refused.
    zetLanding(std::nullopt);
    QSet<QString> bekend;
    for (const Jaarplanpunt& punt : m_kolom.bron().punten)
        bekend.insert(punt.id);
    // Dropped text comes from anywhere: only this list's ids count, the rest is passed over unread.
    QStringList ids;
    // Undoes the joining in `sleepinhoud`. In a list of a, b, c the text "a\nx\nc" yields a and c.
    for (const QString& tekst : teksten)
        for (const QString& stuk : tekst.split(u'\n', Qt::SkipEmptyParts))
            if (bekend.contains(stuk))
                ids.append(stuk);
    if (ids.isEmpty())
        return false;
    werkBij([&](QList<Jaarplanpunt>& lijst) { Jaarplanregels::verplaatsItems(ids, anker, lijst); });
    return true;
}

// Leaving clears the mark only if it is still on this id. When the pointer enters the next row
// before the leave of the previous one is reported, the late leave doesn't wipe the new mark.
void ItemlijstModel::richtOp(const QString& id, bool erop) {
    if (erop)
        zetLanding(id);
    else if (m_landing == id)
        zetLanding(std::nullopt);
}

void ItemlijstModel::vraagOpAlfabet() {
    if (m_opAlfabet)
        return;
    m_opAlfabet = true;
    emit opAlfabetGewijzigd();
}

void ItemlijstModel::beantwoordOpAlfabet(bool zetten) {
    if (!m_opAlfabet)
        return;
    // Closed before the sorting, so a second answer to the same question stops at the test above.
    m_opAlfabet = false;
    emit opAlfabetGewijzigd();
    if (zetten)
        werkBij([](QList<Jaarplanpunt>& lijst) { Jaarplanregels::zetOpAlfabet(lijst); });
}

void ItemlijstModel::werkBij(const std::function<void(QList<Jaarplanpunt>&)>& wijziging) {
    // A copy: the change hands the column new items, and with them a new `werkBij`.
    const Itembron::WerkBij werkBij = m_kolom.bron().werkBij;
    // A source without this function leaves the items as they are, and no one is told.
    if (werkBij)
        werkBij(wijziging);
}

void ItemlijstModel::zetLanding(std::optional<QString> landing) {
    // Repeated moves over the same row give no signal.
    if (landing == m_landing)
        return;
    m_landing = std::move(landing);
    emit landingGewijzigd();
}

// Points into the source's list: use it at once and don't keep it past a change of the items.
const Jaarplanpunt* ItemlijstModel::punt(const QString& id) const {
    for (const Jaarplanpunt& punt : m_kolom.bron().punten)
        if (punt.id == id)
            return &punt;
    return nullptr;
}
