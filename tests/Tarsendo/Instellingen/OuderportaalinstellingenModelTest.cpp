// The parent-portal settings page without a window on a small store: the two switches (sharing
// scores asks first), the pupils with access and their rows, withdrawing access by normalised
// address, "Toegang geven" by the number of academies and the window's request for the access sheet.
#include "Tarsendo/Instellingen/OuderportaalinstellingenModel.h"

#include "../Ouderportaal/Portaalopstelling.h"

#include "Kern/Ouderportaal/Ouderkeuze.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Ann {" Mama@X.be " invited, "mama@x.be" not (one stamp per address is enough), papa@x.be not, a phone with
// access}; Bo {bo@x.be invited}, who asked for no lesson mails; a nameless pupil {n@x.be}; Cas without
// access; X archived with access.
void vulInstellingen(Administratie& a) {
    a.zetAcademies({academie(u"N"_s, u"Noord"_s)});
    Leerling ann = leerling(u"ANN"_s, u"N"_s, u"Ann"_s, u"Aerts"_s);
    ann.contact = {portaalcontact(u"A1"_s, u" Mama@X.be "_s, portaalEerder),
                   portaalcontact(u"A2"_s, u"mama@x.be"_s), portaalcontact(u"A3"_s, u"papa@x.be"_s),
                   contactgegeven(u"A4"_s, Contactgegeven::Soort::telefoon, u"mama@x.be"_s, true)};
    ann.contact[1].voorMail = false;
    Leerling bo = leerling(u"BO"_s, u"N"_s, u"Bo"_s, u"Boon"_s);
    bo.contact = {portaalcontact(u"B1"_s, u"bo@x.be"_s, portaalEerder)};
    Leerling naamloos = leerling(u"NL"_s, u"N"_s, QString(), QString());
    naamloos.contact = {portaalcontact(u"N1"_s, u"n@x.be"_s)};
    Leerling cas = leerling(u"CAS"_s, u"N"_s, u"Cas"_s, u"Claes"_s);
    cas.contact = {portaalcontact(u"C1"_s, u"cas@x.be"_s, std::nullopt, false)};
    Leerling x = leerling(u"X"_s, u"N"_s, u"Xavier"_s);
    x.actief = false;
    x.contact = {portaalcontact(u"X1"_s, u"x@x.be"_s)};
    a.zetLeerlingen({ann, bo, naamloos, cas, x});
    a.zetOuderkeuzes({Ouderkeuze::maak({}, u"bo@x.be"_s, {}, true, {})});
}

int leerlingschrijfbeurten(const Nepgegevens& g) {
    int n = 0;
    for (const QString& regel : g.log)
        n += regel.startsWith(u"bewaarLeerling "_s);
    return n;
}

} // namespace

class OuderportaalinstellingenModelTest : public QObject {
    Q_OBJECT

private slots:
    // "Per mail" saves at once; sharing scores asks first and stays off until "Deel ze"; off saves
    // at once.
    void schakelaars() {
        Portaalwinkel w;
        OuderportaalinstellingenModel model(w.a);
        QVERIFY(model.ouderberichtPerMail());
        model.zetOuderberichtPerMail(false);
        QCOMPARE(w.a.ouderberichtPerMail(), false);

        QSignalSpy partituren(&w.a, &Administratie::ouderportaalPartiturenGewijzigd);
        model.zetPartituren(true);
        QVERIFY(model.partiturenVragen());
        QCOMPARE(model.partituren(), false);
        model.annuleerPartituren();
        QVERIFY(!model.partiturenVragen());
        QCOMPARE(w.a.ouderportaalPartituren(), false);
        QCOMPARE(partituren.size(), 0);
        QVERIFY(model.partituurtekst().startsWith(u"Uit: "_s));

        model.zetPartituren(true);
        model.deelPartituren();
        QVERIFY(!model.partiturenVragen());
        QCOMPARE(w.a.ouderportaalPartituren(), true);
        QVERIFY(model.partituurtekst().startsWith(u"Bij elk stuk"_s));

        model.zetPartituren(false);
        QVERIFY(!model.partiturenVragen());
        QCOMPARE(w.a.ouderportaalPartituren(), false);
    }

    // Active pupils with a portal address, in store order; suffixes, names and the status.
    void rijen() {
        Portaalwinkel w;
        OuderportaalinstellingenModel model(w.a);
        QCOMPARE(model.aantaltekst(), u"0 leerlingen"_s);
        vulInstellingen(w.a);
        QCOMPARE(model.aantaltekst(), u"3 leerlingen"_s);
        const QList<OuderportaalinstellingenModel::Rij> rijen = model.rijen();
        QCOMPARE(ids(rijen), (QStringList{u"ANN"_s, u"BO"_s, u"NL"_s}));
        QCOMPARE(rijen[0].titel, u"Ann Aerts"_s);
        QCOMPARE(rijen[0].adressen.size(), 2); // one per normalised address
        QVERIFY(rijen[0].nietUitgenodigd);
        QCOMPARE(rijen[1].ondertitel, u"bo@x.be (geen lesmails)"_s);
        QVERIFY(!rijen[1].nietUitgenodigd);
        QCOMPARE(rijen[2].titel, u"Naamloze leerling"_s);

        w.a.zetLeerlingen({w.a.leerlingMetId(u"BO"_s).value()});
        QCOMPARE(model.aantaltekst(), u"1 leerling"_s);
    }

    void intrekken_data() {
        QTest::addColumn<QString>("leerlingId");
        QTest::addColumn<QStringList>("adressen");
        QTest::addColumn<QString>("wat");
        QTest::addColumn<QString>("voornaam");
        QTest::addColumn<QStringList>("zonderToegang"); // the contact ids that lose access
        QTest::newRow("een adres, hoofdletters en spaties")
            << u"ANN"_s << QStringList{u"mama@x.be"_s} << u"de toegang van mama@x.be tot het ouderportaal"_s
            << u"Ann"_s << QStringList{u"A1"_s, u"A2"_s};
        QTest::newRow("allemaal") << u"ANN"_s << QStringList{u" Mama@X.be "_s, u"mama@x.be"_s, u"papa@x.be"_s}
                                  << u"de toegang van alle adressen van Ann Aerts tot het ouderportaal"_s
                                  << u"Ann"_s << QStringList{u"A1"_s, u"A2"_s, u"A3"_s};
        QTest::newRow("naamloos")
            << u"NL"_s << QStringList{u"n@x.be"_s, u"m@x.be"_s}
            << u"de toegang van alle adressen van Naamloze leerling tot het ouderportaal"_s
            << u"de leerling"_s << QStringList{u"N1"_s};
    }

    // Nothing changes before "Trek in"; then every e-mail entry with that address, whatever its
    // capitals or spaces, loses access and its stamp, the rest stays, and the pupil is saved once.
    void intrekken() {
        QFETCH(QString, leerlingId);
        QFETCH(QStringList, adressen);
        QFETCH(QStringList, zonderToegang);
        Portaalwinkel w;
        vulInstellingen(w.a);
        OuderportaalinstellingenModel model(w.a);
        const Leerling voor = w.a.leerlingMetId(leerlingId).value();
        const Verwijdering v = model.vraagIntrekking(adressen, voor);
        QTEST(v.wat, "wat");
        QCOMPARE(v.titel(), v.wat.left(1).toUpper() + v.wat.mid(1) + u" intrekken?"_s);
        QCOMPARE(v.knop, u"Trek in"_s);
        QFETCH(QString, voornaam);
        QCOMPARE(
            v.uitleg,
            u"Wie met dit adres aangemeld is, ziet "_s + voornaam +
                u" niet meer op het portaal. Je kunt de toegang later opnieuw geven; dan hoort er een nieuwe uitnodiging bij."_s);
        QCOMPARE(w.a.leerlingMetId(leerlingId)->contact, voor.contact);

        v.uitvoeren();
        QTest::qWait(0);
        QCOMPARE(leerlingschrijfbeurten(*w.o.g), 1);
        const Leerling na = w.a.leerlingMetId(leerlingId).value();
        QCOMPARE(na.contact.size(), voor.contact.size());
        for (qsizetype i = 0; i < na.contact.size(); ++i) {
            const Contactgegeven& c = na.contact[i];
            const Contactgegeven& oud = voor.contact[i];
            if (zonderToegang.contains(c.id)) {
                QVERIFY2(!c.portaal && !c.portaalUitgenodigd, qPrintable(c.id));
                QCOMPARE(c.voorMail, oud.voorMail);
            } else {
                QCOMPARE(c, oud);
            }
        }
    }

    // A pupil deleted meanwhile: nothing is written.
    void intrekkenVoorVerdwenen() {
        Portaalwinkel w;
        vulInstellingen(w.a);
        OuderportaalinstellingenModel model(w.a);
        const Leerling bo = w.a.leerlingMetId(u"BO"_s).value();
        w.a.zetLeerlingen({w.a.leerlingMetId(u"ANN"_s).value()});
        model.trekToegangIn(bo, {u"bo@x.be"_s});
        QTest::qWait(0);
        QCOMPARE(leerlingschrijfbeurten(*w.o.g), 0);
    }

    void toegangGeven_data() {
        QTest::addColumn<int>("aantal");
        QTest::addColumn<int>("vorm");
        QTest::newRow("geen") << 0 << int(OuderportaalinstellingenModel::Toegangsvorm::uit);
        QTest::newRow("een") << 1 << int(OuderportaalinstellingenModel::Toegangsvorm::knop);
        QTest::newRow("twee") << 2 << int(OuderportaalinstellingenModel::Toegangsvorm::menu);
    }

    void toegangGeven() {
        QFETCH(int, aantal);
        Portaalwinkel w;
        const QList<Academie> alle{academie(u"N"_s, u"Noord"_s), academie(u"Z"_s, u"Zuid"_s)};
        w.a.zetAcademies(alle.first(aantal));
        OuderportaalinstellingenModel model(w.a);
        QTEST(int(model.toegangsvorm()), "vorm");
        QCOMPARE(model.academies().size(), aantal);
        QVERIFY(!model.toegang());
    }

    // The window's request is taken once and emptied, whether it was there before or came later.
    void verzoekVanHetVenster() {
        Portaalwinkel w;
        std::optional<QString> verzoek = u"Z"_s;
        OuderportaalinstellingenModel model(
            w.a, {[&verzoek] { return verzoek; }, [&verzoek] { verzoek.reset(); }});
        QVERIFY(!model.toegang());
        model.neemToegangVoor();
        QCOMPARE(model.toegang(), std::optional(Academieverwijzing{u"Z"_s}));
        QVERIFY(!verzoek);
        model.sluitToegang();
        model.neemToegangVoor();
        QVERIFY(!model.toegang());
        verzoek = u"N"_s;
        model.neemToegangVoor();
        QCOMPARE(model.toegang(), std::optional(Academieverwijzing{u"N"_s}));
        QVERIFY(!verzoek);
    }
};

QTEST_GUILESS_MAIN(OuderportaalinstellingenModelTest)
#include "OuderportaalinstellingenModelTest.moc"
