// The repertoire chooser's decisions: title and size, the search, the message line and the parts.
#include "Tarsendo/Repertoire/Repertoirekiezermodel.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The kies callback stays unset here; a test that calls kies() sets it before building the model.
Repertoirekiezerinvoer invoer(bool metDelen = true) {
    Repertoirekiezerinvoer i;
    i.werken = u"\u201CSonate\u201D"_s;
    if (metDelen)
        i.delen = {{u"I"_s, u"I \u2014 2e graad"_s}, {u"II"_s, u"II"_s}, {u"III"_s, u"III"_s}};
    i.leerlingen = {{u"I1"_s, u"Zoë Peeters \u2014 Piano"_s}, {u"I2"_s, u"Bram Claes"_s}};
    i.groepen = {{u"H1"_s, u"Groepsmusiceren"_s}};
    i.schooljaar = u"2025\u20132026"_s;
    return i;
}

QStringList namen(const QList<Repertoirekiezermodel::Doel>& doelen) {
    QStringList uit;
    for (const auto& d : doelen)
        uit.append(d.naam);
    return uit;
}

} // namespace

class RepertoirekiezermodelTest : public QObject {
    Q_OBJECT

private slots:
    void titelEnMaat() {
        Repertoirekiezermodel met(invoer());
        QCOMPARE(met.titel(), u"\u201CSonate\u201D op het repertoire zetten van"_s);
        // The window is taller with parts to choose from, 680 against 560 without. With no part
        // chosen yet, the whole work counts as the choice.
        QCOMPARE(met.hoogte(), 680);
        QVERIFY(met.heelWerk());
        QCOMPARE(Repertoirekiezermodel(invoer(false)).hoogte(), 560);
    }

    void zoek_data() {
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<QStringList>("leerlingen");
        QTest::addColumn<QStringList>("groepen");
        // An empty string here stands for no message, as zoek() turns a missing one into an empty
        // text.
        QTest::addColumn<QString>("melding");
        const QString zoe = u"Zoë Peeters \u2014 Piano"_s;
        QTest::newRow("leeg") << QString() << QStringList{zoe, u"Bram Claes"_s}
                              << QStringList{u"Groepsmusiceren"_s} << QString();
        QTest::newRow("alleen spaties en tabs") << u" \t "_s << QStringList{zoe, u"Bram Claes"_s}
                                                << QStringList{u"Groepsmusiceren"_s} << QString();
        // Spaces and tabs around the text are dropped, and accents and capitals do not count, so "
        // zoe\t" finds "Zoë Peeters".
        QTest::newRow("zonder accent of hoofdletter")
            << u"  zoe\t"_s << QStringList{zoe} << QStringList{} << QString();
        QTest::newRow("alleen een groep")
            << u"GROEP"_s << QStringList{} << QStringList{u"Groepsmusiceren"_s} << QString();
        // A line break is not trimmed like a space or a tab: "bram\n" keeps it and matches nobody,
        // although "Bram Claes" is in the list.
        QTest::newRow("een regeleinde blijft")
            << u"bram\n"_s << QStringList{} << QStringList{} << u"Niemand gevonden."_s;
        QTest::newRow("niet op id") << u"I1"_s << QStringList{} << QStringList{} << u"Niemand gevonden."_s;
    }
    void zoek() {
        QFETCH(QString, zoek);
        QFETCH(QStringList, leerlingen);
        QFETCH(QStringList, groepen);
        QFETCH(QString, melding);
        Repertoirekiezermodel m(invoer());
        m.zetZoek(zoek);
        QCOMPARE(namen(m.leerlingen()), leerlingen);
        QCOMPARE(namen(m.groepen()), groepen);
        QCOMPARE(m.melding().value_or(QString()), melding);
    }

    void niemandIngeschreven() {
        Repertoirekiezerinvoer i = invoer();
        i.leerlingen.clear();
        i.groepen.clear();
        Repertoirekiezermodel m(i);
        // A search is active on purpose: with nobody enrolled, the message about the school year
        // wins over "Niemand gevonden."
        m.zetZoek(u"x"_s);
        QCOMPARE(m.melding(), u"Niemand ingeschreven in 2025\u20132026."_s);
    }

    // "Heel het werk" off does nothing, on clears the parts; the parts come in the work's order.
    void delen() {
        QString id;
        bool groep = false;
        // Starts with a value that no choice can produce, so the comparison after the first kies()
        // proves that the callback ran.
        QStringList gekozen{u"nooit"_s};
        Repertoirekiezerinvoer i = invoer();
        // Writes into the locals above by reference, and is set before the model is built from
        // this input.
        i.kies = [&](const QString& a, bool b, const QStringList& c) {
            id = a;
            groep = b;
            gekozen = c;
        };
        Repertoirekiezermodel m(i);
        m.zetHeelWerk(false);
        QVERIFY(m.heelWerk());
        // Chosen as III, then I, then an id the work does not have. The result is I, III: sorted
        // in the work's order, with the unknown id left out.
        m.zetDeel(u"III"_s, true);
        m.zetDeel(u"I"_s, true);
        m.zetDeel(u"onbekend"_s, true);
        QVERIFY(!m.heelWerk());
        QCOMPARE(m.gekozenDelen(), (QStringList{u"I"_s, u"III"_s}));
        m.kies(u"I2"_s, false);
        QCOMPARE(id, u"I2"_s);
        QVERIFY(!groep);
        QCOMPARE(gekozen, (QStringList{u"I"_s, u"III"_s}));
        m.zetHeelWerk(true);
        QVERIFY(m.heelWerk());
        QVERIFY(m.gekozenDelen().isEmpty());
        // Taking off the last chosen part leads back to the whole work by itself. The callback
        // then receives an empty list, which stands for the whole work, and true for a group.
        m.zetDeel(u"II"_s, true);
        m.zetDeel(u"II"_s, false);
        QVERIFY(m.heelWerk());
        m.kies(u"H1"_s, true);
        QCOMPARE(id, u"H1"_s);
        QVERIFY(groep);
        QVERIFY(gekozen.isEmpty());
    }
};

QTEST_GUILESS_MAIN(RepertoirekiezermodelTest)
#include "RepertoirekiezermodelTest.moc"
