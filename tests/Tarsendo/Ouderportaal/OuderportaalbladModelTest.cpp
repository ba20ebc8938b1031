// The preview sheet's model: its size rule, the two hints as the store changes, the request also for
// an unknown pupil with what its answer or failure shows, and the hint buttons closing first.
#include "../../Kern/Opstelling.h"

#include "Diensten/Functiefout.h"
#include "Tarsendo/Ouderportaal/OuderportaalbladModel.h"

#include "Gebeurtenissen.h"
#include "Metatypen.h"

#include <QCoro/QCoroTimer>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// A question that answers after a turn of the event loop: with the address, a readable failure or a
// plain one, as `uitkomst` says ("adres", "leesbaar", "anders"); keeps the ids it was asked.
struct Voorbeeldvraag {
    QString uitkomst = u"adres"_s;
    QStringList gevraagd;

    OuderportaalbladModel::Vraag vraag() {
        return [this](QString leerlingId) -> QCoro::Task<QUrl> {
            gevraagd.append(leerlingId);
            const QString hoe = uitkomst;
            QTimer beurt;
            beurt.setSingleShot(true);
            beurt.start(0);
            co_await beurt;
            if (hoe == u"leesbaar")
                throw Functiefout(u"Je bent niet aangemeld."_s);
            if (hoe == u"anders")
                throw std::runtime_error("verbinding");
            co_return QUrl(u"https://palvaro.test/ouders#voorbeeld=abc"_s);
        };
    }
};

Leerling portaalleerling(bool portaal, const QString& voornaam = u"Ann"_s) {
    Leerling l = leerling(u"L1"_s, u"A1"_s, voornaam, voornaam.isEmpty() ? QString() : u"Peeters"_s);
    l.contact = {contactgegeven(u"C1"_s, Contactgegeven::Soort::email, u"mama@thuis.be"_s, portaal)};
    return l;
}

} // namespace

class OuderportaalbladModelTest : public QObject {
    Q_OBJECT

private slots:
    void maat_data() {
        QTest::addColumn<std::optional<int>>("breedte");
        QTest::addColumn<std::optional<int>>("hoogte");
        QTest::addColumn<QSize>("maat");
        QTest::newRow("geen venster") << std::optional<int>() << std::optional<int>() << QSize(1140, 1100);
        QTest::newRow("smal en laag")
            << std::optional<int>(800) << std::optional<int>(400) << QSize(760, 520);
        QTest::newRow("midden") << std::optional<int>(1000) << std::optional<int>(700) << QSize(940, 700);
        QTest::newRow("breed en hoog")
            << std::optional<int>(2000) << std::optional<int>(1400) << QSize(1200, 1100);
    }

    void maat() {
        QFETCH(std::optional<int>, breedte);
        QFETCH(std::optional<int>, hoogte);
        QTEST(OuderportaalbladModel::maat(breedte, hoogte), "maat");
    }

    // Both hints for a pupil without a ticked address while scores are not shared; they follow the
    // store while the sheet is open.
    void hints() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetLeerlingen({portaalleerling(false)});
        Voorbeeldvraag v;
        OuderportaalbladModel m(a, u"L1"_s, v.vraag(), {});
        QCOMPARE(m.ondertitel(), u"Zo zien Ann Peeters en de ouders het ouderportaal"_s);
        QCOMPARE(
            m.inactief(),
            u"Het ouderportaal is niet actief voor Ann Peeters: er staat geen e-mailadres aangevinkt bij “portaal”."_s);
        QVERIFY(m.partituren());
        QSignalSpy gewijzigd(&m, &OuderportaalbladModel::gewijzigd);
        a.zetLeerlingen({portaalleerling(true)});
        QVERIFY(!m.inactief());
        a.zetOuderportaalPartituren(true);
        QVERIFY(!m.partituren());
        QCOMPARE(gewijzigd.count(), 2);

        // Without a name the pupil is "Naamloze leerling".
        a.zetLeerlingen({portaalleerling(false, QString())});
        QVERIFY(m.ondertitel()->contains(u"Zo zien Naamloze leerling en"_s));
        QVERIFY(m.inactief()->contains(u"niet actief voor Naamloze leerling:"_s));
    }

    void laden_data() {
        QTest::addColumn<QString>("uitkomst");
        QTest::addColumn<int>("stand");
        QTest::addColumn<QString>("fout");
        QTest::newRow("adres") << u"adres"_s << int(OuderportaalbladModel::Stand::pagina) << QString();
        QTest::newRow("leesbaar") << u"leesbaar"_s << int(OuderportaalbladModel::Stand::fout)
                                  << u"Je bent niet aangemeld."_s;
        QTest::newRow("anders") << u"anders"_s << int(OuderportaalbladModel::Stand::fout)
                                << OuderportaalbladModel::verbindingsfout;
    }

    // Also for a pupil the store does not know: no subtitle, no hint on the addresses, still a request.
    void laden() {
        QFETCH(QString, uitkomst);
        Opstelling o;
        Administratie& a = o.maak();
        Voorbeeldvraag v;
        v.uitkomst = uitkomst;
        OuderportaalbladModel m(a, u"onbekend"_s, v.vraag(), {});
        QVERIFY(!m.ondertitel());
        QVERIFY(!m.inactief());
        QCOMPARE(m.stand(), OuderportaalbladModel::Stand::laden);
        m.laad();
        QCOMPARE(v.gevraagd, QStringList{u"onbekend"_s});
        verwerkGebeurtenissen();
        QTEST(int(m.stand()), "stand");
        QTEST(m.fout().value_or(QString()), "fout");
        if (m.adres())
            QCOMPARE(m.adres()->toString(), u"https://palvaro.test/ouders#voorbeeld=abc"_s);
    }

    void antwoordNaHetSluiten() {
        Opstelling o;
        Administratie& a = o.maak();
        Voorbeeldvraag v;
        auto m =
            std::make_unique<OuderportaalbladModel>(a, u"L1"_s, v.vraag(), OuderportaalbladModel::Acties{});
        m->laad();
        m.reset();
        verwerkGebeurtenissen();
        QCOMPARE(v.gevraagd.size(), 1);
    }

    void hintknoppenSluitenEerst() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetLeerlingen({portaalleerling(false)});
        QStringList gebeurd;
        OuderportaalbladModel::Acties acties;
        acties.sluit = [&] { gebeurd.append(u"sluit"_s); };
        acties.naarLeerling = [&](const QString& id) { gebeurd.append(u"leerling "_s + id); };
        acties.naarInstelling = [&](Instelling pagina, const std::optional<QString>& kaart) {
            gebeurd.append(u"instelling "_s + QString::number(int(pagina)) + u' ' +
                           kaart.value_or(QString()));
        };
        Voorbeeldvraag v;
        OuderportaalbladModel m(a, u"L1"_s, v.vraag(), acties);
        m.naarFiche();
        m.naarPartituren();
        QCOMPARE(gebeurd, (QStringList{u"sluit"_s, u"leerling L1"_s, u"sluit"_s,
                                       u"instelling "_s + QString::number(int(Instelling::ouderportaal)) +
                                           u" ouderportaal.partituren"_s}));
    }
};

QTEST_GUILESS_MAIN(OuderportaalbladModelTest)
#include "OuderportaalbladModelTest.moc"
