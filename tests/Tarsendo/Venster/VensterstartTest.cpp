/*
 * Checks the description of a window to open: a sidebar choice, two flags and an id, with its
 * round trip through a CBOR map. The choices are tested as raw strings as well as inside that map,
 * because reading a description back depends on both. Each test builds its own values and shares
 * no state with the others.
 */
#include "Tarsendo/Venster/Vensterstart.h"

#include <QTest>

using namespace Qt::StringLiterals;

class VensterstartTest : public QObject {
    Q_OBJECT

private slots:
    // The cast from 0 up to aantal needs enumerators that run from zero without gaps; a new choice
    // is then covered as soon as the count rises.
    void elkeKeuzeKomtTerugUitHaarRuweWaarde() {
        QSet<QString> gezien;
        for (int i = 0; i < Zijbalkkeuzes::aantal; ++i) {
            const auto keuze = static_cast<Zijbalkkeuze>(i);
            const QString ruw = Zijbalkkeuzes::ruweWaarde(keuze);
            QCOMPARE(Zijbalkkeuzes::uit(ruw), keuze);
            gezien.insert(ruw);
            const auto start = Vensterstart::maak(keuze, true, false);
            QCOMPARE(Vensterstart::lees(start.naarDocument()), start);
        }
        // A set drops duplicates, so this fails when two choices share a raw string.
        QCOMPARE(gezien.size(), Zijbalkkeuzes::aantal);
        // The round trip would still pass if a string were renamed, so one literal is pinned.
        QCOMPARE(Zijbalkkeuzes::ruweWaarde(Zijbalkkeuze::weekrooster), u"weekrooster"_s);
    }

    void onbekendeTekstenGevenGeenKeuze_data() {
        QTest::addColumn<QString>("ruw");
        QTest::newRow("hoofdletter") << u"Vandaag"_s;
        QTest::newRow("spatie") << u"vandaag "_s;
        QTest::newRow("leeg") << QString();
        QTest::newRow("agenda") << u"agenda"_s;
    }
    void onbekendeTekstenGevenGeenKeuze() {
        QFETCH(QString, ruw);
        QCOMPARE(Zijbalkkeuzes::uit(ruw), std::nullopt);
    }

    void venstertitels() {
        QCOMPARE(Zijbalkkeuzes::venstertitel(std::nullopt), u"Vandaag"_s);
        QCOMPARE(Zijbalkkeuzes::venstertitel(Zijbalkkeuze::toonmomenten), u"Agenda"_s);
        QCOMPARE(Zijbalkkeuzes::venstertitel(Zijbalkkeuze::bibliotheekFavorieten),
                 u"Bibliotheek - Favorieten"_s);
    }

    void elkVerzoekKrijgtEenEigenId() {
        const auto a = Vensterstart::maak(Zijbalkkeuze::berichten, false, true);
        const auto b = Vensterstart::maak(Zijbalkkeuze::berichten, false, true);
        // All arguments are equal, so only the id can make the two differ.
        QVERIFY(a != b);
        QVERIFY(!a.id.isNull());
    }

    void gecodeerdeVormMetVierSleutels() {
        const auto start = Vensterstart::maak(Zijbalkkeuze::bibliotheek, true, false);
        const QCborMap document = start.naarDocument();
        // Comparing lists fixes the order of the keys as well as their names.
        QCOMPARE(document.keys(), (QList<QCborValue>{u"keuze"_s, u"alleenInhoud"_s, u"tabblad"_s, u"id"_s}));
        QCOMPARE(document.value(u"keuze"_s).toString(), u"bibliotheek"_s);
    }

    void onvolledigeOfFouteCoderingLeestNiet_data() {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QCborValue>("waarde"); // undefined: the key is removed
        QTest::newRow("zonder id") << u"id"_s << QCborValue();
        QTest::newRow("onbekende keuze") << u"keuze"_s << QCborValue(u"agenda"_s);
        QTest::newRow("tabblad als tekst") << u"tabblad"_s << QCborValue(u"true"_s);
        QTest::newRow("geen uuid") << u"id"_s << QCborValue(u"venster-1"_s);
    }
    void onvolledigeOfFouteCoderingLeestNiet() {
        QFETCH(QString, sleutel);
        QFETCH(QCborValue, waarde);
        // Starting from a valid document leaves the one changed key as the only reason for
        // rejection.
        QCborMap document = Vensterstart::maak(Zijbalkkeuze::vandaag, false, false).naarDocument();
        if (waarde.isUndefined())
            document.remove(sleutel);
        else
            document.insert(sleutel, waarde);
        QCOMPARE(Vensterstart::lees(document), std::nullopt);
    }

    void kadersleutelVolgtDeSoortVenster() {
        // Same choice, other second argument: true names the key after the choice, false gives the
        // main window's key.
        QCOMPARE(Vensterstart::maak(Zijbalkkeuze::bibliotheek, true, false).kadersleutel(),
                 u"vensterkader.bibliotheek"_s);
        QCOMPARE(Vensterstart::maak(Zijbalkkeuze::bibliotheek, false, false).kadersleutel(),
                 u"vensterkader.hoofdvenster"_s);
    }
};

QTEST_MAIN(VensterstartTest)
#include "VensterstartTest.moc"
