#pragma once

#include "Kern/Hulp/Handleiding.h"
#include "Kern/Hulp/Hulpzoeker.h"

#include <QTest>

// The two tables every topic of the manual is checked with: its cards in their order, and what a
// teacher would type finding the card that answers it.
namespace Handleidingtoets {

using namespace Qt::StringLiterals;

// A destination as its case name, a settings page after a slash ("instellingen/academies"); empty
// without one. The case name tells apart kinds whose buttons say the same.
inline QString bestemmingsnaam(const std::optional<Hulpbestemming>& bestemming) {
    if (!bestemming)
        return {};
    QString tekst = Hulpbestemming::naam(bestemming->soort);
    if (bestemming->soort == Hulpbestemming::Soort::instellingen)
        tekst += u'/' + Hulpinstellingen::ruw(bestemming->instelling);
    return tekst;
}

// One searcher over the whole manual, as the help window builds it.
inline const Hulpzoeker& handleidingzoeker() {
    static const Hulpzoeker zoeker(Handleiding::alleFiches());
    return zoeker;
}

// The columns of a topic's cards: place, id, title, destination and whether the tablet has steps of its own.
inline void kaartkolommen() {
    QTest::addColumn<int>("plaats");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("bestemming");
    QTest::addColumn<bool>("ipad");
}

inline void kaartrij(int plaats, const char* id, const char* titel, const char* bestemming, bool ipad) {
    QTest::newRow(id) << plaats << QString::fromUtf8(id) << QString::fromUtf8(titel)
                      << QString::fromUtf8(bestemming) << ipad;
}

// The rows are the whole topic, in this order: it has exactly `aantal` cards.
inline void toetsKaarten(Hulponderwerp onderwerp, qsizetype aantal) {
    QFETCH(int, plaats);
    QFETCH(QString, id);
    QFETCH(QString, titel);
    QFETCH(QString, bestemming);
    QFETCH(bool, ipad);
    const QList<Hulpfiche>& fiches = Handleiding::fiches(onderwerp);
    QCOMPARE(fiches.size(), aantal);
    QVERIFY(plaats >= 0 && plaats < fiches.size());
    const Hulpfiche& fiche = fiches.at(plaats);
    QCOMPARE(fiche.id, id);
    QCOMPARE(fiche.onderwerp, onderwerp);
    QCOMPARE(fiche.titel, titel);
    QCOMPARE(bestemmingsnaam(fiche.bestemming), bestemming);
    QCOMPARE(fiche.ipadStappen.has_value(), ipad);
}

inline void zoekkolommen() {
    QTest::addColumn<QString>("vraag");
    QTest::addColumn<QString>("id");
}

inline void zoekrij(const char* vraag, const char* id) {
    QTest::newRow(vraag) << QString::fromUtf8(vraag) << QString::fromUtf8(id);
}

// The card is among the first three the help offers; a failure shows those three.
inline void toetsZoekvraag() {
    QFETCH(QString, vraag);
    QFETCH(QString, id);
    QStringList gevonden;
    for (const Hulpfiche& fiche : handleidingzoeker().zoek(vraag, 3))
        gevonden.append(fiche.id);
    QVERIFY2(gevonden.contains(id), qPrintable(vraag + u" \u2192 "_s + gevonden.join(u", "_s)));
}

} // namespace Handleidingtoets
