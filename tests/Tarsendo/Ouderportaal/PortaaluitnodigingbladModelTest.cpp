// The portal invitation sheet without a window: rows merged per address across pupils, their dates and
// texts, the first ticks, "Iedereen"/"Niemand" and the count, the three modes, and the send it hands over.
#include "Tarsendo/Ouderportaal/PortaaluitnodigingbladModel.h"

#include "Portaalopstelling.h"

#include "Kern/Administratie/Mailverzending.h"

#include "Metatypen.h"
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Regel = PortaaluitnodigingbladModel::Adresregel;

struct Uitnodigingsblad {
    Portaalwinkel w;
    int gesloten = 0;
    std::optional<QSet<QString>> uitgenodigd;
    std::unique_ptr<PortaaluitnodigingbladModel> model;

    Uitnodigingsblad(std::optional<QString> leerlingId, std::optional<QString> academieId) {
        vulPortaalwinkel(w.a);
        std::optional<Leerling> leerling = leerlingId ? w.a.leerlingMetId(*leerlingId) : std::nullopt;
        PortaaluitnodigingbladModel::Uitgenodigd terug;
        if (leerling)
            terug = [this](const QSet<QString>& adressen) { uitgenodigd = adressen; };
        model = std::make_unique<PortaaluitnodigingbladModel>(w.a, leerling, academieId, terug,
                                                              [this] { ++gesloten; });
    }
};

} // namespace

class PortaaluitnodigingbladModelTest : public QObject {
    Q_OBJECT

private slots:
    // All academies: one row per address in order of first occurrence; a shared address is invited
    // only while every pupil has a date on it, and then shows the first pupil's.
    void rijenPerAdres() {
        Uitnodigingsblad alle(std::nullopt, std::nullopt);
        const QList<Regel> regels = alle.model->adresregels();
        QCOMPARE(regels,
                 (QList<Regel>{
                     {u"gezin@x.be"_s, {u"Ann Aerts"_s, u"Bo Boon"_s, u"Naamloze leerling"_s}, std::nullopt},
                     {u"ann@x.be"_s, {u"Ann Aerts"_s}, std::nullopt},
                     {u"cas@x.be"_s, {u"Cas Claes"_s}, portaalEerder},
                 }));
        QCOMPARE(alle.model->ondertitel(), u"Alle leerlingen met een aangevinkt adres"_s);
        QCOMPARE(alle.model->regeltekst(regels[0]),
                 u"Ann Aerts, Bo Boon, Naamloze leerling \u00b7 nog niet uitgenodigd"_s);
        QCOMPARE(alle.model->regeltekst(regels[2]), u"Cas Claes \u00b7 uitgenodigd op 1 okt. 2025"_s);
        QVERIFY(alle.model->voetnoot().startsWith(u"Elk adres krijgt een eigen mail"_s));
        // Without a cloud account the mails go to the outbox.
        QCOMPARE(alle.model->knoptekst(), u"Verstuur"_s);
        alle.w.delen->reden = u"versturen kan pas met een cloudaccount"_s;
        QCOMPARE(alle.model->knoptekst(), u"Zet in het postvak"_s);
        QCOMPARE(
            alle.model->voetnoot(),
            u"Per adres komt er een eigen mail in het postvak, zonder de adressen van de anderen: versturen "
            u"kan pas met een cloudaccount. Wie de uitnodiging al kreeg, staat uitgevinkt."_s);
        alle.w.delen->reden.reset();

        Uitnodigingsblad noord(std::nullopt, u"N"_s);
        QCOMPARE(noord.model->ondertitel(), u"Noord"_s);
        const QList<Regel> inNoord = noord.model->adresregels();
        QCOMPARE(inNoord, (QList<Regel>{{u"gezin@x.be"_s, {u"Ann Aerts"_s, u"Bo Boon"_s}, portaalEerder},
                                        {u"ann@x.be"_s, {u"Ann Aerts"_s}, std::nullopt}}));

        // The rows follow the store: a date stamped elsewhere shows at once.
        noord.w.a.markeerLeerlingPortaalUitgenodigd(u"ANN"_s, {u"ann@x.be"_s}, portaalLater);
        QCOMPARE(noord.model->adresregels()[1].uitgenodigd, std::optional(portaalLater));

        Uitnodigingsblad onbekend(std::nullopt, u"weg"_s);
        QCOMPARE(onbekend.model->ondertitel(), u"Alle leerlingen met een aangevinkt adres"_s);
        QVERIFY(onbekend.model->adresregels().isEmpty());
        QVERIFY(!onbekend.model->kanVersturen());

        Uitnodigingsblad ann(u"ANN"_s, std::nullopt);
        QCOMPARE(ann.model->ondertitel(), u"Ann Aerts"_s);
        QCOMPARE(ann.model->adresregels().size(), 2);
        QCOMPARE(ann.model->regeltekst(ann.model->adresregels()[0]), u"uitgenodigd op 1 okt. 2025"_s);
        QCOMPARE(ann.model->voetnoot(), u"Wie de uitnodiging al kreeg, staat uitgevinkt."_s);
    }

    // The first ticks are the rows never invited, set once when the sheet shows.
    void vinkjesEnTelling() {
        Uitnodigingsblad noord(std::nullopt, u"N"_s);
        QVERIFY(!noord.model->kanVersturen());
        noord.model->begin();
        QCOMPARE(noord.model->gekozenAdressen(), QStringList{u"ann@x.be"_s});
        QCOMPARE(noord.model->telling(), u"1 adres"_s);
        QVERIFY(noord.model->toontAllesknop());
        QCOMPARE(noord.model->allesknoptekst(), u"Iedereen"_s);
        noord.model->allesknop();
        QCOMPARE(noord.model->gekozenAdressen(), (QStringList{u"gezin@x.be"_s, u"ann@x.be"_s}));
        QCOMPARE(noord.model->telling(), u"2 adressen"_s);
        QCOMPARE(noord.model->allesknoptekst(), u"Niemand"_s);
        noord.model->zetGekozen(u"gezin@x.be"_s, false);
        QCOMPARE(noord.model->allesknoptekst(), u"Iedereen"_s);
        noord.model->zetGekozen(u"gezin@x.be"_s, true);
        noord.model->allesknop();
        QCOMPARE(noord.model->telling(), u"0 adressen"_s);
        QVERIFY(!noord.model->kanVersturen());
        noord.model->begin();
        QVERIFY(noord.model->gekozenAdressen().isEmpty());

        // Everyone invited before: nothing ticked; one row has no toggle.
        Uitnodigingsblad cas(u"CAS"_s, std::nullopt);
        cas.model->begin();
        QCOMPARE(cas.model->telling(), u"0 adressen"_s);
        QVERIFY(!cas.model->toontAllesknop());
        QVERIFY(!cas.model->kanVersturen());
    }

    // One academy: one job per academy of the ticked addresses, the store stamps, the sheet closes at
    // once and the outcome names the count; a failure says so and the pupil's callback is not called.
    void verstuur_data() {
        QTest::addColumn<QString>("leerlingId");
        QTest::addColumn<QString>("academieId");
        QTest::addColumn<Verzendantwoord>("antwoord");
        QTest::addColumn<Mailverzending::Afloop>("afloop");
        QTest::addColumn<bool>("terug");
        QTest::newRow("academie") << QString() << u"N"_s << Verzendantwoord::vertrokken()
                                  << Mailverzending::Afloop::verstuurd(u"2 adressen"_s) << false;
        QTest::newRow("leerling") << u"ANN"_s << QString() << Verzendantwoord::vertrokken()
                                  << Mailverzending::Afloop::verstuurd(u"2 adressen"_s) << true;
        QTest::newRow("klaargezet") << u"ANN"_s << QString() << Verzendantwoord::klaargezet()
                                    << Mailverzending::Afloop::klaargezet() << true;
        QTest::newRow("mislukt") << u"ANN"_s << QString() << Verzendantwoord::mislukt(u"Geen server."_s)
                                 << Mailverzending::Afloop::mislukt(u"Versturen lukte niet: Geen server."_s)
                                 << false;
    }

    void verstuur() {
        QFETCH(QString, leerlingId);
        QFETCH(QString, academieId);
        QFETCH(Verzendantwoord, antwoord);
        QFETCH(Mailverzending::Afloop, afloop);
        QFETCH(bool, terug);
        Uitnodigingsblad b(leerlingId.isEmpty() ? std::nullopt : std::optional(leerlingId),
                           academieId.isEmpty() ? std::nullopt : std::optional(academieId));
        b.w.delen->antwoorden = {antwoord};
        b.model->begin();
        b.model->allesknop();
        const std::shared_ptr<Mailverzending> verzending = b.model->verstuur();
        QVERIFY(verzending);
        QCOMPARE(b.gesloten, 1);
        QCOMPARE(verzending->onderwerp(), u"Uitnodiging ouderportaal"_s);
        QCOMPARE(verzending->totaal(), 2);
        QCOMPARE(verzending->opnieuw(), std::optional(PortaaluitnodigingbladModel::opnieuw));
        b.model.reset();
        QTRY_VERIFY(verzending->afloop().has_value());
        QCOMPARE(*verzending->afloop(), afloop);
        QCOMPARE(b.w.delen->opdrachten.size(), 1);
        QCOMPARE(b.w.delen->opdrachten[0].naar, (QStringList{u"gezin@x.be"_s, u"ann@x.be"_s}));
        QCOMPARE(b.w.delen->opdrachten[0].academieId, std::optional(u"N"_s));
        QCOMPARE(b.uitgenodigd.has_value(), terug);
        if (terug)
            QCOMPARE(*b.uitgenodigd, (QSet<QString>{u"gezin@x.be"_s, u"ann@x.be"_s}));
        // Only the send without a pupil stamps in the store itself.
        const bool gestempeld =
            b.w.a.leerlingMetId(u"ANN"_s)->portaalUitgenodigdOp(u"ann@x.be"_s).has_value();
        QCOMPARE(gestempeld, !academieId.isEmpty());
    }
};

QTEST_GUILESS_MAIN(PortaaluitnodigingbladModelTest)
#include "PortaaluitnodigingbladModelTest.moc"
