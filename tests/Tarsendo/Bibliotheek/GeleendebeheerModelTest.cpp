// The sheet of borrowed duplicates and hidden works without a window: ticking, "Alles" and a side
// switch, the hidden keys stored sorted and only on a change, the notice and the explanation texts.
#include "Tarsendo/Bibliotheek/GeleendebeheerModel.h"

#include "../../Kern/Opstelling.h"

#include "Kern/Administratie/GeenAgendadienst.h"
#include "Kern/Administratie/GeenDeeldienst.h"
#include "Kern/Administratie/GeenDelingsdienst.h"
#include "Kern/Administratie/GeenLesmomentvraagdienst.h"
#include "Kern/Basis/NepWekker.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Werk leenwerk(const QString& id, const QString& titel, std::optional<qint64> nummer = std::nullopt) {
    Werk w;
    w.id = id;
    w.titel = titel;
    w.componist = u"Bach"_s;
    if (nummer) {
        w.graad = Werk::Graad::tweede;
        w.nummer = nummer;
    }
    return w;
}

Deling leesdeling(const QString& eigenaar, const QString& naam) {
    Deling d;
    d.id = u"D"_s + eigenaar;
    d.eigenaarId = eigenaar;
    d.eigenaarNaam = naam;
    d.ontvangerId = u"ik"_s;
    return d;
}

} // namespace

class GeleendebeheerModelTest : public QObject {
    Q_OBJECT

    Opstelling o;
    NepWekker wekker;
    std::unique_ptr<Administratie> a;

    QStringList instellingswrites() const { return o.g->log.filter(u"bewaarBibliotheekinstellingen"_s); }

private slots:
    // Bert lends Menuet and Gavotte (both duplicates of own works) and Sarabande; the own Menuet
    // without a number comes before the numbered one.
    void init() {
        o.g = std::make_shared<Nepgegevens>();
        Leerkracht ik;
        ik.id = u"ik"_s;
        a = std::make_unique<Administratie>(
            std::make_shared<Nepbewaarplaats>(o.g), ik, std::make_shared<GeenBestandsopslag>(),
            std::make_shared<GeenDeeldienst>(), std::make_shared<GeenDelingsdienst>(),
            std::make_shared<GeenLesmomentvraagdienst>(), std::make_shared<GeenAgendadienst>(), &o.doelen,
            o.klok, o.voorkeuren, wekker);
        Administratie::Momentopname opname;
        opname.bibliotheeklijstenGelezen = true;
        a->neemMomentopnameOver(opname);
        a->zetWerken(QList<Werk>{leenwerk(u"E1"_s, u"Menuet"_s), leenwerk(u"E2"_s, u"Menuet"_s, 4),
                                 leenwerk(u"E3"_s, u"Gavotte"_s, 7)});
        a->zetGedeeldMetMij(QList<Deling>{leesdeling(u"bert"_s, u"<b>Bert</b>"_s)});
        a->zetGeleend(
            Administratie::WerkenPerEigenaar{{u"bert"_s,
                                              {leenwerk(u"M"_s, u"Menuet"_s), leenwerk(u"G"_s, u"Gavotte"_s),
                                               leenwerk(u"S"_s, u"Sarabande"_s)}}});
    }
    void cleanup() { a.reset(); }

    // The first own duplicate explains: without a number the sentence ends after "staan".
    void dubbelsEnUitleg() {
        GeleendebeheerModel m(*a);
        QMap<QString, QString> uitleg;
        for (const GeleendebeheerModel::Rij& r : m.rijen())
            uitleg.insert(r.sleutel, r.bijschrift.value_or(QString()));
        QCOMPARE(uitleg.keys(), (QStringList{u"bert|G"_s, u"bert|M"_s}));
        QCOMPARE(uitleg.value(u"bert|M"_s), u"Je hebt dit werk al in je bibliotheek staan."_s);
        QCOMPARE(uitleg.value(u"bert|G"_s), u"Je hebt dit werk al in je bibliotheek staan (nr. 7)."_s);
        QCOMPARE(m.telling(), u"2 werken"_s);
        QVERIFY(GeleendebeheerModel::regeltitel(m.rijen().at(0).kastwerk.werk).endsWith(u" · Bach"_s));
        QCOMPARE(m.rijen().at(0).kastwerk.eigenaarnaam, std::optional(u"<b>Bert</b>"_s));
    }

    // Hiding stores the union sorted, bringing back the difference; the same keys again write nothing.
    // A side switch empties the ticks and keeps the notice.
    void verbergenEnTerughalen() {
        GeleendebeheerModel m(*a);
        QVERIFY(!m.kanUitvoeren());
        m.alles();
        QCOMPARE(m.aangevinkt().size(), 2);
        m.voerUit();
        QCOMPARE(m.melding(), std::optional(u"2 werken verborgen"_s));
        QCOMPARE(a->bibliotheeklijsten().verborgenGeleend, (QStringList{u"bert|G"_s, u"bert|M"_s}));
        QCOMPARE(instellingswrites(), QStringList{u"bewaarBibliotheekinstellingen bert|G,bert|M"_s});
        QVERIFY(m.aangevinkt().isEmpty());
        QVERIFY(m.rijen().isEmpty());
        QCOMPARE(m.leegtekst(), GeleendebeheerModel::geenDubbels);

        m.zetKant(GeleendebeheerModel::Kant::verborgen);
        QCOMPARE(m.melding(), std::optional(u"2 werken verborgen"_s));
        QCOMPARE(m.rijen().size(), 2);
        QCOMPARE(m.rijen().at(0).bijschrift, std::optional(u"Staat niet meer tussen je werken."_s));
        m.alles();
        m.zetKant(GeleendebeheerModel::Kant::dubbels);
        QVERIFY(m.aangevinkt().isEmpty());
        m.zetKant(GeleendebeheerModel::Kant::verborgen);

        m.vink(u"bert|M"_s, true);
        m.voerUit();
        QCOMPARE(m.melding(), std::optional(u"1 werk teruggehaald"_s));
        QCOMPARE(a->bibliotheeklijsten().verborgenGeleend, QStringList{u"bert|G"_s});
        QCOMPARE(m.telling(), u"1 werk"_s);

        // A key that is not hidden changes nothing, so nothing is written.
        m.vink(u"bert|S"_s, true);
        m.voerUit();
        QCOMPARE(instellingswrites().size(), 2);
        m.vink(u"bert|G"_s, true);
        m.vink(u"bert|G"_s, false);
        QVERIFY(!m.kanUitvoeren());
    }

    void nietsVerborgen() {
        GeleendebeheerModel m(*a);
        m.zetKant(GeleendebeheerModel::Kant::verborgen);
        QVERIFY(m.rijen().isEmpty());
        QCOMPARE(m.leegtekst(), u"Er staat nog niets verborgen."_s);
        QCOMPARE(m.knoptekst(), u"Haal terug"_s);
    }
};

QTEST_GUILESS_MAIN(GeleendebeheerModelTest)
#include "GeleendebeheerModelTest.moc"
