/*
 * Reads the messages from the administration on each call, orders and splits them, and turns the
 * page's actions into calls on that same administration. Nothing is adjusted here after an action:
 * the administration's signal is passed on as `gewijzigd`, and the listener reads again. Once the
 * administration is gone the lists are empty and the actions do nothing.
 */
#include "Tarsendo/Ouderportaal/BerichtenModel.h"

#include "Kern/Administratie/Administratie.h"

#include <algorithm>

using namespace Qt::StringLiterals;

BerichtenModel::BerichtenModel(Administratie& administratie, QObject* ouder)
    : QObject(ouder), m_administratie(&administratie) {
    connect(&administratie, &Administratie::ouderberichtenGewijzigd, this, &BerichtenModel::gewijzigd);
}

QList<Ouderbericht> BerichtenModel::alle() const {
    if (!m_administratie)
        return {};
    QList<Ouderbericht> uit = m_administratie->ouderberichten();
    std::ranges::stable_sort(uit, [](const Ouderbericht& x, const Ouderbericht& y) { return x.op > y.op; });
    return uit;
}

// Tests the exact opposite of `gelezen`, so a message falls in one of the two lists. Removing
// keeps the order of `alle`.
QList<Ouderbericht> BerichtenModel::ongelezen() const {
    QList<Ouderbericht> uit = alle();
    uit.removeIf([](const Ouderbericht& b) { return b.gelezenOp.has_value(); });
    return uit;
}

QList<Ouderbericht> BerichtenModel::gelezen() const {
    QList<Ouderbericht> uit = alle();
    uit.removeIf([](const Ouderbericht& b) { return !b.gelezenOp; });
    return uit;
}

QString BerichtenModel::aantal(qsizetype n) {
    return n == 1 ? u"1 bericht"_s : QString::number(n) + u" berichten"_s;
}

// Walks a list taken beforehand, because each marking changes what `ongelezen` would give.
void BerichtenModel::allesGelezen() {
    const QList<Ouderbericht> lijst = ongelezen();
    for (const Ouderbericht& b : lijst)
        if (m_administratie)
            m_administratie->zetOuderberichtGelezen(b, true);
}

// The action may run after this call, so it holds a copy of the message and a weak pointer, and
// does not need the model.
Verwijdering BerichtenModel::verwijdering(const Ouderbericht& bericht) const {
    QPointer<Administratie> a = m_administratie;
    return Verwijdering::maak(
        u"bericht"_s,
        [a, bericht] {
            if (a)
                a->verwijderOuderbericht(bericht);
        },
        u"verwijderen"_s, u"Verwijder"_s,
        u"Het bericht over "_s + bericht.leerlingnaam +
            u" verdwijnt voor goed. Dat kan je niet ongedaan maken."_s);
}

// The count serves the wording only: 3 gives "alle 3 gelezen berichten". The action passes no
// list, so the administration decides what counts as read when it runs.
Verwijdering BerichtenModel::gelezenVerwijdering() const {
    const qsizetype n = gelezen().size();
    QPointer<Administratie> a = m_administratie;
    return Verwijdering::maak(
        n == 1 ? u"het gelezen bericht"_s : u"alle "_s + QString::number(n) + u" gelezen berichten"_s,
        [a] {
            if (a)
                a->verwijderGelezenOuderberichten();
        },
        u"verwijderen"_s, u"Verwijder"_s, u"Ze verdwijnen voor goed. Wat je nog niet las, blijft staan."_s);
}

void BerichtenModel::getoond() {
    if (m_administratie)
        m_administratie->zetNieuwOuderbericht(std::optional<Ouderbericht>());
}

Administratie* BerichtenModel::administratie() const {
    return m_administratie;
}

// Any value in `linkreden` selects the text for no portal; without an administration the ordinary
// text stands.
QString BerichtenModel::introtekst() const {
    return m_administratie && m_administratie->linkreden() ? zonderPortaal : intro;
}

QString BerichtenModel::leegzin() const {
    return m_administratie && m_administratie->linkreden() ? leegZonderPortaal : leegtekst;
}
