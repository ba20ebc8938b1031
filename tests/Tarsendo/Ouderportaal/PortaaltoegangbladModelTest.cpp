// The portal access sheet without a window on a small store: which pupils show, ticks that save at
// once on the store's pupil, all shown addresses at once, the questions, the footer count and when the
// invitation and the academy filter are offered.
#include "Tarsendo/Ouderportaal/PortaaltoegangbladModel.h"

#include "Portaalopstelling.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QDateTime toegangEerder = dagInBrussel(2025, 9, 20);

Contactgegeven toegangscontact(const QString& id, Contactgegeven::Soort soort, const QString& waarde,
                               bool portaal, std::optional<QDateTime> uitgenodigd = std::nullopt) {
    Contactgegeven c = contactgegeven(id, soort, waarde, portaal, id == u"A1"_s ? u"Mama"_s : QString());
    c.portaalUitgenodigd = uitgenodigd;
    return c;
}

// Noord (N): Ann {ann@x.be with access and invited, " gezin@x.be " without, a phone with access},
// Bo {gezin@x.be with access}, Cas {a blank address, a phone}, Dirk {gezin@x.be and dirk@x.be with
// access}; X archived. Zuid (Z): Zoe {zoe@x.be without access}.
void vulToegang(Administratie& a) {
    using S = Contactgegeven::Soort;
    a.zetAcademies({academie(u"N"_s, u"Noord"_s), academie(u"Z"_s, u"Zuid"_s)});
    Leerling ann = leerling(u"ANN"_s, u"N"_s, u"Ann"_s, u"Aerts"_s);
    ann.contact = {toegangscontact(u"A1"_s, S::email, u"ann@x.be"_s, true, toegangEerder),
                   toegangscontact(u"A2"_s, S::email, u" gezin@x.be "_s, false),
                   toegangscontact(u"A3"_s, S::telefoon, u"0499"_s, true)};
    Leerling bo = leerling(u"BO"_s, u"N"_s, u"Bo"_s, u"Boon"_s);
    bo.contact = {toegangscontact(u"B1"_s, S::email, u"gezin@x.be"_s, true)};
    Leerling cas = leerling(u"CAS"_s, u"N"_s, u"Cas"_s, u"Claes"_s);
    cas.contact = {toegangscontact(u"C1"_s, S::email, u"  "_s, false),
                   toegangscontact(u"C2"_s, S::telefoon, u"0477"_s, false)};
    Leerling dirk = leerling(u"DIRK"_s, u"N"_s, u"Dirk"_s, u"Dams"_s);
    dirk.contact = {toegangscontact(u"D1"_s, S::email, u"Gezin@X.be"_s, true),
                    toegangscontact(u"D2"_s, S::email, u"dirk@x.be"_s, true)};
    Leerling x = leerling(u"X"_s, u"N"_s, u"Xavier"_s, u"Xhaet"_s);
    x.actief = false;
    x.contact = {toegangscontact(u"X1"_s, S::email, u"x@x.be"_s, false)};
    Leerling zoe = leerling(u"ZOE"_s, u"Z"_s, u"Zoe"_s, u"Zels"_s);
    zoe.contact = {toegangscontact(u"Z1"_s, S::email, u"zoe@x.be"_s, false)};
    a.zetLeerlingen({dirk, zoe, bo, x, cas, ann});
}

QStringList getoondeIds(const PortaaltoegangbladModel& model) {
    return ids(model.getoondeLeerlingen());
}

} // namespace

class PortaaltoegangbladModelTest : public QObject {
    Q_OBJECT

private slots:
    void getoondEnGezocht_data() {
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<QStringList>("getoond");
        QTest::newRow("alles") << QString() << QStringList{u"ANN"_s, u"BO"_s, u"CAS"_s, u"DIRK"_s};
        QTest::newRow("adres, ook zonder toegang")
            << u"  GEZIN "_s << QStringList{u"ANN"_s, u"BO"_s, u"DIRK"_s};
        QTest::newRow("deel van de naam") << u"boo"_s << QStringList{u"BO"_s};
        QTest::newRow("telefoon niet") << u"0499"_s << QStringList{};
        QTest::newRow("label niet") << u"mama"_s << QStringList{};
        QTest::newRow("gearchiveerd niet") << u"xavier"_s << QStringList{};
    }

    void getoondEnGezocht() {
        QFETCH(QString, zoek);
        Portaalwinkel w;
        vulToegang(w.a);
        PortaaltoegangbladModel model(w.a, std::nullopt);
        QCOMPARE(model.academieId(), std::optional(u"N"_s));
        model.zetZoek(zoek);
        QTEST(getoondeIds(model), "getoond");
        QCOMPARE(model.leegtekst(),
                 zoek.isEmpty() ? u"Deze academie heeft nog geen leerlingen."_s : u"Niemand gevonden."_s);
    }

    // Each tick is saved at once, also unchanged, on the pupil as the store holds it now; unticking
    // forgets the invitation, ticking keeps it.
    void zetPortaal() {
        Portaalwinkel w;
        vulToegang(w.a);
        PortaaltoegangbladModel model(w.a, u"N"_s);
        Leerling elders = *w.a.leerlingMetId(u"ANN"_s);
        elders.voornaam = u"Anna"_s;
        w.a.bewaarLeerling(elders);

        const qsizetype voor = w.o.schrijfacties().size();
        model.zetPortaal(u"ANN"_s, u"A1"_s, true);
        QCOMPARE(w.o.schrijfacties().size(), voor + 1);
        QCOMPARE(w.a.leerlingMetId(u"ANN"_s)->contact[0].portaalUitgenodigd, std::optional(toegangEerder));
        model.zetPortaal(u"ANN"_s, u"A1"_s, false);
        const Leerling ann = *w.a.leerlingMetId(u"ANN"_s);
        QVERIFY(!ann.contact[0].portaal && !ann.contact[0].portaalUitgenodigd);
        QCOMPARE(ann.voornaam, u"Anna"_s);
        model.zetPortaal(u"ANN"_s, u"A1"_s, true);
        QVERIFY(w.a.leerlingMetId(u"ANN"_s)->contact[0].portaal);
        QCOMPARE(w.a.leerlingMetId(u"ANN"_s)->nietUitgenodigdePortaaladressen(), QStringList{u"ann@x.be"_s});

        const qsizetype na = w.o.schrijfacties().size();
        model.zetPortaal(u"ANN"_s, u"weg"_s, true);
        model.zetPortaal(u"weg"_s, u"A1"_s, true);
        QCOMPARE(w.o.schrijfacties().size(), na);
    }

    // Only the shown pupils' e-mail addresses; phones and blanks never; unchanged pupils not saved.
    void vinkAlleAdressen() {
        Portaalwinkel w;
        vulToegang(w.a);
        PortaaltoegangbladModel model(w.a, u"N"_s);
        QVERIFY(model.toontAllesknop());
        QVERIFY(!model.allesAan());
        QCOMPARE(model.allesknoptekst(), u"Iedereen"_s);
        QCOMPARE(model.alleshulp(), u"Vink alle adressen aan"_s);
        const qsizetype voor = w.o.schrijfacties().size();
        model.vinkAlleAdressen(true);
        QCOMPARE(w.o.schrijfacties().size(), voor + 1);
        QVERIFY(w.a.leerlingMetId(u"ANN"_s)->contact[1].portaal);
        QCOMPARE(w.a.leerlingMetId(u"ANN"_s)->contact[0].portaalUitgenodigd, std::optional(toegangEerder));
        QVERIFY(!w.a.leerlingMetId(u"CAS"_s)->contact[0].portaal);
        QVERIFY(!w.a.leerlingMetId(u"X"_s)->contact[0].portaal);
        QVERIFY(!w.a.leerlingMetId(u"ZOE"_s)->contact[0].portaal);
        QVERIFY(model.allesAan());
        QCOMPARE(model.allesknoptekst(), u"Niemand"_s);
        QCOMPARE(model.alleshulp(), u"Vink alle adressen uit"_s);
        QCOMPARE(model.uitvinkuitleg(), u"Niemand van deze academie kan dan nog op het ouderportaal."_s);

        // With a search only the pupil shown loses access.
        model.zetZoek(u"dams"_s);
        QCOMPARE(model.uitvinkuitleg(), u"Wie je nu ziet, kan dan niet meer op het ouderportaal."_s);
        model.vinkAlleAdressen(false);
        const Leerling dirk = *w.a.leerlingMetId(u"DIRK"_s);
        QVERIFY(!dirk.contact[0].portaal && !dirk.contact[1].portaal);
        QVERIFY(w.a.leerlingMetId(u"BO"_s)->contact[0].portaal);
        QVERIFY(w.a.leerlingMetId(u"ANN"_s)->contact[0].portaalUitgenodigd);

        // A pupil with only a phone and a blank address gives no toggle.
        model.zetZoek(u"cas"_s);
        QVERIFY(!model.toontAllesknop());
    }

    // The footer counts distinct addresses over the academy whatever the search; the invitation is
    // offered while any pupil of the academy has a portal address, invited or not.
    void telling() {
        Portaalwinkel w;
        vulToegang(w.a);
        PortaaltoegangbladModel model(w.a, u"N"_s);
        QCOMPARE(model.nietUitgenodigdAantal(), 2);
        QCOMPARE(model.voettekst(), u"2 adressen nog niet uitgenodigd"_s);
        model.zetZoek(u"ann"_s);
        QCOMPARE(model.nietUitgenodigdAantal(), 2);
        QVERIFY(model.kanUitnodigen());
        model.zetPortaal(u"DIRK"_s, u"D2"_s, false);
        QCOMPARE(model.voettekst(), u"1 adres nog niet uitgenodigd"_s);
        w.a.markeerAcademieUitgenodigd({u"gezin@x.be"_s}, u"N"_s, toegangEerder);
        QCOMPARE(model.voettekst(), QString());
        QVERIFY(model.kanUitnodigen());

        model.zetZoek(QString());
        model.zetAcademieId(u"Z"_s);
        QCOMPARE(getoondeIds(model), QStringList{u"ZOE"_s});
        QVERIFY(!model.kanUitnodigen());
        QVERIFY(model.toontAcademiefilter());
        model.zetAcademieId(std::nullopt);
        QVERIFY(model.getoondeLeerlingen().isEmpty());
        QCOMPARE(model.nietUitgenodigdAantal(), 0);
        QVERIFY(!model.kanUitnodigen());

        Portaalwinkel een;
        een.a.zetAcademies({academie(u"N"_s)});
        PortaaltoegangbladModel alleen(een.a, std::nullopt);
        QVERIFY(!alleen.toontAcademiefilter());
        Portaalwinkel geen;
        PortaaltoegangbladModel zonder(geen.a, std::nullopt);
        QCOMPARE(zonder.academieId(), std::nullopt);
        QVERIFY(!zonder.toontAllesknop() && !zonder.kanUitnodigen());
    }

    void adrestekst() {
        Contactgegeven c = contactgegeven(u"C"_s, Contactgegeven::Soort::email, u"\t ann@x.be \n"_s, true);
        QCOMPARE(PortaaltoegangbladModel::adrestekst(c), u"ann@x.be \n"_s);
        QVERIFY(PortaaltoegangbladModel::wachtOpUitnodiging(c));
        c.portaalUitgenodigd = toegangEerder;
        QVERIFY(!PortaaltoegangbladModel::wachtOpUitnodiging(c));
    }
};

QTEST_GUILESS_MAIN(PortaaltoegangbladModelTest)
#include "PortaaltoegangbladModelTest.moc"
