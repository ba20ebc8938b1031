// The group mail composer without a window: what it ticks when it opens, who gets the mail in bcc and
// who a mail of their own, the links it makes and withdraws, and what each way out leaves behind.
#include "Tarsendo/Lesmail/GroepsmailbladModel.h"

#include "../../Kern/Nepbestandsopslag.h"
#include "../../Kern/Nepdeeldienst.h"
#include "../../Kern/Opstelling.h"
#include "Wachten.h"

#include "Kern/Administratie/GeenAgendadienst.h"
#include "Kern/Administratie/GeenDelingsdienst.h"
#include "Kern/Administratie/GeenLesmomentvraagdienst.h"
#include "Kern/Administratie/Mailverzending.h"
#include "Kern/Basis/NepWekker.h"

#include <QCoro/QCoroSignal>
#include <QTest>

using namespace Qt::StringLiterals;

// Holds a drawing until the test lets it through.
class Groepssluis : public QObject {
    Q_OBJECT

signals:
    void open();
};

namespace {

// Keeps the share links written and serves back the ones it is told to.
class Linkbewaarplaats : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;
    QList<Deellink> bewaard;
    QList<Deellink> opgeslagen;
    int lezingen = 0;
    bool weigert = false;

    QCoro::Task<> bewaarDeellink(Deellink link) override {
        if (weigert)
            throw Nepfout("geen verbinding");
        bewaard.append(link);
        co_return;
    }
    QCoro::Task<QList<Deellink>> haalDeellinks(QString) override {
        ++lezingen;
        QList<Deellink> uit = opgeslagen;
        co_return uit;
    }

    QStringList ingetrokken() const {
        QStringList ids;
        for (const Deellink& link : bewaard)
            if (link.ingetrokken)
                ids.append(link.id);
        return ids;
    }
};

QCoro::Task<std::optional<QByteArray>> beeldVan(bool lukt, Groepssluis* sluis) {
    if (sluis)
        co_await qCoro(sluis, &Groepssluis::open);
    if (!lukt)
        co_return std::nullopt;
    co_return QByteArray("png");
}

// The group sheet's side: its copy of the lesson and the message it keeps.
class Nepbinding : public Groepsmailbinding {
public:
    Les kopie;
    QStringList berichten;
    bool tekeningLukt = true;
    Groepssluis* sluis = nullptr;

    Les les() const override { return kopie; }
    void wijzig(const std::function<void(Les&)>& wijziging) override { wijziging(kopie); }
    QCoro::Task<std::optional<QByteArray>> tekeningbeeld(QString) override {
        return beeldVan(tekeningLukt, sluis);
    }
    void bewaarBericht(const QString& tekst) override { berichten.append(tekst); }
};

Contactgegeven mail(const QString& adres) {
    return contactgegeven(adres, Contactgegeven::Soort::email, adres);
}

Inschrijving lid(const QString& id, const QString& leerlingId) {
    Inschrijving i = inschrijving(id, leerlingId);
    i.lesuurIds = {u"G1"_s};
    return i;
}

const QString lesId = u"groep-G1_20251013"_s;

// The choir on Monday 13 October 2025: Ann (a note), Bram (two addresses), Cas (a note, no address)
// and an enrolment whose pupil is gone. The lesson has assignments, a recording and a drawing.
struct Groep {
    Opstelling o;
    NepWekker wekker;
    std::shared_ptr<Linkbewaarplaats> bewaarplaats = std::make_shared<Linkbewaarplaats>(o.g);
    std::shared_ptr<Nepbestandsopslag> bestanden = std::make_shared<Nepbestandsopslag>(o.g);
    std::shared_ptr<Nepdeeldienst> delen = std::make_shared<Nepdeeldienst>();
    Administratie a{bewaarplaats,
                    record<Leerkracht>([](Leerkracht& l) {
                        l.id = u"T1"_s;
                        l.naam = u"Juf Els"_s;
                    }),
                    bestanden,
                    delen,
                    std::make_shared<GeenDelingsdienst>(),
                    std::make_shared<GeenLesmomentvraagdienst>(),
                    std::make_shared<GeenAgendadienst>(),
                    &o.doelen,
                    o.klok,
                    o.voorkeuren,
                    wekker};
    Lesuur uur = lesuur(u"G1"_s, u"A1"_s);
    Nepbinding* binding = nullptr;
    std::unique_ptr<GroepsmailbladModel> model;
    int gesloten = 0;
    bool mailprogramma = true;
    QList<QUrl> geopend;

    Groep() {
        o.klok.zet(dagInBrussel(2025, 10, 13, 18));
        uur.vak = u"Koor"_s;
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A1"_s)});
        a.zetLesuren({uur});
        Leerling ann = leerling(u"L1"_s, u"A1"_s, u"Ann"_s);
        ann.contact = {mail(u"ann@x.be"_s)};
        Leerling bram = leerling(u"L2"_s, u"A1"_s, u"Bram"_s, u"Claes"_s);
        bram.contact = {mail(u"bram@x.be"_s), mail(u"papa+bram@x.be"_s)};
        Leerling cas = leerling(u"L3"_s, u"A1"_s, u"Cas"_s, u"Dierckx"_s);
        a.zetLeerlingen({ann, bram, cas});
        a.zetInschrijvingen(
            {lid(u"I1"_s, u"L1"_s), lid(u"I2"_s, u"L2"_s), lid(u"I3"_s, u"L3"_s), lid(u"I4"_s, u"L9"_s)});
        a.zetGeladen(true);
    }

    Les lesMet(bool opdrachten = true) const {
        Les l = les(lesId, u"groep-G1"_s);
        if (opdrachten)
            l.opdrachten = u"Canon maat 1–8"_s;
        l.opnames = {Les::Opname{u"O1"_s, 30, l.datum, u"Canon"_s, u"audio/mp4"_s}};
        l.tekeningIds = {u"T1"_s};
        l.notities = {{u"I1"_s, u" Mooi gezongen \n"_s}, {u"I3"_s, u"Stem zoeken"_s}};
        return l;
    }

    GroepsmailbladModel& open(Les les) {
        auto eigen = std::make_unique<Nepbinding>();
        eigen->kopie = std::move(les);
        binding = eigen.get();
        model = std::make_unique<GroepsmailbladModel>(
            a, uur, std::move(eigen), [this] { ++gesloten; },
            [this](const QUrl& adres) {
                geopend.append(adres);
                return mailprogramma;
            },
            o.klok);
        model->standaardkeuze();
        wacht(model->laadEerdere());
        return *model;
    }
    GroepsmailbladModel& open() { return open(lesMet()); }
};

Deellink gestuurdeLink(const QString& id, const QDateTime& gemaakt, const QDateTime& vervalt,
                       std::optional<QString> naar = u"ann@x.be"_s) {
    Deellink link;
    link.id = id;
    link.leerkrachtId = u"T1"_s;
    link.eigenaarId = u"T1"_s;
    link.werkId = lesId;
    link.titel = u"Canon"_s;
    link.gemaaktOp = gemaakt;
    link.vervaltOp = vervalt;
    link.naar = std::move(naar);
    return link;
}

} // namespace

class GroepsmailbladModelTest : public QObject {
    Q_OBJECT

private slots:
    // The assignments alone are ticked; without them nothing is; a choice already made stays.
    void standaardkeuze() {
        Groep g;
        GroepsmailbladModel& model = g.open();
        QCOMPARE(model.gekozen(), QSet<QString>{Lesmailstuk::opdrachtenId});
        QCOMPARE(model.ondertitel(), g.a.groepsuurnaam(g.uur) + u" · maandag 13 oktober"_s);
        QVERIFY(model.linksKlaar());
        model.zetGekozen(u"O1"_s, true);
        model.standaardkeuze();
        QCOMPARE(model.gekozen(), (QSet<QString>{Lesmailstuk::opdrachtenId, u"O1"_s}));
        model.zetGekozen(Lesmailstuk::opdrachtenId, false);
        model.zetGekozen(u"O1"_s, false);
        QCOMPARE(g.open().gekozen(), QSet<QString>{Lesmailstuk::opdrachtenId});

        QVERIFY(g.open(g.lesMet(false)).gekozen().isEmpty());
        QCOMPARE(g.model->stukken().size(), 2);
    }

    // Each pupil's row: name, addresses, and the note row with its tick from the default set.
    void leden() {
        Groep g;
        GroepsmailbladModel& model = g.open();
        // In the store's order of the hour's members: by family name, the missing pupil first.
        const QList<GroepsmailbladModel::Lid> leden = model.leden();
        QStringList ids;
        for (const GroepsmailbladModel::Lid& lid : leden)
            ids.append(lid.inschrijvingId);
        QCOMPARE(ids, (QStringList{u"I4"_s, u"I2"_s, u"I3"_s, u"I1"_s}));
        QCOMPARE(leden.at(0).naam, u"—"_s);
        QCOMPARE(leden.at(0).toegankelijk, QString());
        QVERIFY(leden.at(0).adressen.isEmpty());
        QCOMPARE(leden.at(1).naam, u"Bram Claes"_s);
        QCOMPARE(leden.at(1).adressen, (QStringList{u"bram@x.be"_s, u"papa+bram@x.be"_s}));
        QCOMPARE(leden.at(1).notitie, std::nullopt);
        QVERIFY(leden.at(2).adressen.isEmpty());
        QCOMPARE(leden.at(2).notitie, std::optional<QString>(u"Stem zoeken"_s));
        QCOMPARE(leden.at(3).toegankelijk, u"Ann Peeters"_s);
        QCOMPARE(leden.at(3).notitie, std::optional<QString>(u"Mooi gezongen"_s));
        QCOMPARE(model.metNotitie(), std::nullopt);
        QVERIFY(model.notitieGaatMee(u"I1"_s));
        QVERIFY(model.notitieGaatMee(u"I3"_s));
        // The first pupil the store knows: the missing one says nothing of the academy.
        Academie noord = academie(u"A1"_s);
        noord.afzender = Academie::Afzender{u"Academie Noord"_s, u"info@noord.be"_s};
        g.a.zetAcademies({noord});
        QVERIFY(model.afzendertekst().startsWith(u"Met Verstuur komt de mail van Academie Noord"_s));
        QCOMPARE(model.afzendertekst(), g.a.afzenderuitleg(g.a.leerlingMetId(u"L2"_s)));
    }

    void ontvangers_data() {
        QTest::addColumn<QStringList>("overslaan");
        QTest::addColumn<QStringList>("notitieUit");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QStringList>("bcc");
        QTest::addColumn<QStringList>("persoonlijk");
        QTest::addColumn<QString>("telling");
        QTest::addColumn<QString>("weigering");
        const QStringList bram{u"bram@x.be"_s, u"papa+bram@x.be"_s};
        const QStringList niemand{u"I1"_s, u"I2"_s};
        QTest::newRow("standaard") << QStringList{} << QStringList{} << QString() << bram
                                   << QStringList{u"I1"_s} << u"3 adressen"_s << QString();
        QTest::newRow("notitie van Ann niet mee")
            << QStringList{} << QStringList{u"I1"_s} << QString() << (bram + QStringList{u"ann@x.be"_s})
            << QStringList{} << u"3 adressen"_s << QString();
        QTest::newRow("Ann niet") << QStringList{u"I1"_s} << QStringList{} << QString() << bram
                                  << QStringList{} << u"2 adressen"_s << QString();
        QTest::newRow("extra bijgesneden")
            << QStringList{u"I2"_s} << QStringList{} << u"  oma@x.be \n"_s << QStringList{u"oma@x.be"_s}
            << QStringList{u"I1"_s} << u"2 adressen"_s << QString();
        QTest::newRow("alleen extra")
            << niemand << QStringList{} << u"oma@x.be"_s << QStringList{u"oma@x.be"_s} << QStringList{}
            << u"1 adres"_s << QString();
        // A typed text that is not one address is named under the send row, and nothing goes.
        QTest::newRow("extra met een regel erin")
            << niemand << QStringList{} << u"oma@x.be\r\nBcc: iemand@y.be"_s
            << QStringList{u"oma@x.be\r\nBcc: iemand@y.be"_s} << QStringList{} << u"1 adres"_s
            << u"\u201Coma@x.be  Bcc: iemand@y.be\u201D is geen geldig e-mailadres."_s;
        QTest::newRow("extra zonder apenstaart")
            << niemand << QStringList{} << u"oma"_s << QStringList{u"oma"_s} << QStringList{} << u"1 adres"_s
            << u"\u201Coma\u201D is geen geldig e-mailadres."_s;
        QTest::newRow("extra met twee adressen")
            << QStringList{u"I2"_s} << QStringList{} << u"Oma <oma@x.be>, <opa@x.be>"_s
            << QStringList{u"Oma <oma@x.be>, <opa@x.be>"_s} << QStringList{u"I1"_s} << u"2 adressen"_s
            << u"\u201COma <oma@x.be>, <opa@x.be>\u201D is geen geldig e-mailadres."_s;
    }

    // Unticked pupils get nothing; a note unticked sends its pupil along in bcc; the extra address is
    // trimmed, and one that is not one address is refused before sending; the count holds every
    // address.
    void ontvangers() {
        QFETCH(QStringList, overslaan);
        QFETCH(QStringList, notitieUit);
        QFETCH(QString, extra);
        QFETCH(QStringList, bcc);
        QFETCH(QStringList, persoonlijk);
        QFETCH(QString, telling);
        QFETCH(QString, weigering);
        Groep g;
        GroepsmailbladModel& model = g.open();
        for (const QString& id : overslaan)
            model.zetMailen(id, false);
        for (const QString& id : notitieUit)
            model.zetNotitieMee(id, false);
        model.zetExtraAdres(extra);
        const Groepsverzending v = model.verzending();
        QCOMPARE(v.bcc, bcc);
        QStringList ids;
        for (const Groepsverzending::Persoonlijk& p : v.persoonlijk)
            ids.append(p.inschrijvingId);
        QCOMPARE(ids, persoonlijk);
        QCOMPARE(model.adrestelling(), telling);
        if (model.aantalAdressen() == 0)
            QCOMPARE(model.regeltekst(), GroepsmailbladModel::niemand);
        else
            QCOMPARE(model.regeltekst(), weigering);
        QCOMPARE(model.kanVersturen(), model.aantalAdressen() > 0 && weigering.isEmpty());
    }

    // The first change of a note tick starts from the default: only that pupil changes.
    void notitieVanafStandaard() {
        Groep g;
        GroepsmailbladModel& model = g.open();
        model.zetNotitieMee(u"I1"_s, false);
        QCOMPARE(model.metNotitie(), std::optional<QSet<QString>>(QSet<QString>{u"I3"_s}));
        model.zetNotitieMee(u"I1"_s, true);
        QCOMPARE(model.metNotitie(), std::optional<QSet<QString>>(QSet<QString>{u"I1"_s, u"I3"_s}));
    }

    // A group hour without members: only the extra address, and the sender sentence without a pupil.
    void zonderLeden() {
        Groep g;
        g.a.zetInschrijvingen({});
        GroepsmailbladModel& model = g.open();
        QVERIFY(model.leden().isEmpty());
        QCOMPARE(model.afzendertekst(), g.a.afzenderuitleg(std::nullopt));
        QVERIFY(!model.kanVersturen());
        model.zetExtraAdres(u"collega@academie.be"_s);
        QCOMPARE(model.adrestelling(), u"1 adres"_s);
        QVERIFY(model.kanVersturen());
    }

    // A drawing is drawn and stored under the lesson as it is once drawn, then a link per piece; the
    // mail lists them and expires with them; copying marks until the next preparation.
    void zetKlaar() {
        Groep g;
        Groepssluis sluis;
        GroepsmailbladModel& model = g.open();
        g.binding->sluis = &sluis;
        model.zetGekozen(u"O1"_s, true);
        model.zetGekozen(u"T1"_s, true);
        QVERIFY(!model.linksKlaar());
        QCOMPARE(model.klaarzettekst(),
                 u"Maakt de links naar de 2 gekozen stukken, en zet de mail eronder klaar. "
                 u"Versturen doe je daarna zelf."_s);
        model.zetGekozen(u"O1"_s, false);
        QVERIFY(model.klaarzettekst().startsWith(u"Maakt de links naar het gekozen stuk, "_s));
        model.zetGekozen(u"O1"_s, true);

        model.kopieer();
        QVERIFY(model.gekopieerd());
        QCoro::Task<> taak = model.zetKlaar();
        QVERIFY(model.bezig());
        QVERIFY(!model.kanKlaarzetten());
        // The lesson sheet moved on while the drawing was made.
        g.binding->kopie.id = u"groep-G1_20251020"_s;
        emit sluis.open();
        wacht(std::move(taak));
        QCOMPARE(model.fout(), std::nullopt);
        QVERIFY(!model.bezig());
        QVERIFY(model.linksKlaar());
        QVERIFY(!model.gekopieerd());
        QCOMPARE(model.gemaakteLinks().size(), 2);
        QCOMPARE(model.verwijzingen().size(), 2);
        const QString beeldpad = g.bestanden->bestanden.keys().join(u' ');
        QVERIFY2(beeldpad.contains(u"groep-G1_20251020"_s), qPrintable(beeldpad));
        const Lesmail mail = model.lesmail();
        QCOMPARE(mail.links, model.verwijzingen());
        QCOMPARE(mail.vervaltOp, g.o.klok.nu().addSecs(Deellink::geldigheidsduur));
        QVERIFY(mail.tekst().contains(u"https://portaal.test/link/"_s + model.gemaakteLinks().first().id));
        QVERIFY(g.bewaarplaats->ingetrokken().isEmpty());
    }

    void zetKlaarMislukt_data() {
        QTest::addColumn<bool>("tekening");
        QTest::addColumn<QString>("fout");
        QTest::newRow("geen beeld") << true << u"Van “Tekening” kon geen beeld gemaakt worden."_s;
        QTest::newRow("geen adres") << false << u"Er kon geen link gemaakt worden voor “Canon”."_s;
    }

    // A failed pass says why, keeps what was prepared before and withdraws the links it made itself.
    void zetKlaarMislukt() {
        QFETCH(bool, tekening);
        QFETCH(QString, fout);
        Groep g;
        GroepsmailbladModel& model = g.open();
        model.zetGekozen(u"O1"_s, true);
        if (tekening)
            model.zetGekozen(u"T1"_s, true);
        wacht(model.zetKlaar());
        QCOMPARE(model.gemaakteLinks().size(), tekening ? 2 : 1);
        // The same choice once more: the recording's link comes first, then its piece fails.
        if (tekening)
            g.binding->tekeningLukt = false;
        else
            g.delen->site.reset();
        const QList<Deellink> voor = model.gemaakteLinks();
        const QList<Lesmail::Verwijzing> voorVerwijzingen = model.verwijzingen();
        const qsizetype bewaard = g.bewaarplaats->bewaard.size();
        wacht(model.zetKlaar());
        QCOMPARE(model.fout(), std::optional<QString>(fout));
        QCOMPARE(model.gemaakteLinks(), voor);
        QCOMPARE(model.verwijzingen(), voorVerwijzingen);
        QVERIFY(!model.bezig());
        // The links of the failed pass: made, then withdrawn again.
        QStringList nieuw;
        QStringList ingetrokken;
        for (qsizetype i = bewaard; i < g.bewaarplaats->bewaard.size(); ++i)
            (g.bewaarplaats->bewaard.at(i).ingetrokken ? ingetrokken : nieuw)
                .append(g.bewaarplaats->bewaard.at(i).id);
        QCOMPARE(ingetrokken, nieuw);
        QCOMPARE(nieuw.size(), 1);
    }

    // Prepared links nobody got to see are withdrawn: after a tick, and when the sheet closes unsent;
    // links that left the sheet (copied, opened in the mail program, sent) stay.
    void ongebruikteLinks_data() {
        QTest::addColumn<QString>("daarna");
        QTest::addColumn<bool>("ingetrokken");
        QTest::newRow("een stuk erbij") << u"tik"_s << true;
        QTest::newRow("gesloten") << u"sluit"_s << true;
        QTest::newRow("gekopieerd en gesloten") << u"kopieer"_s << false;
        QTest::newRow("in het mailprogramma en gesloten") << u"mailprogramma"_s << false;
        QTest::newRow("verstuurd") << u"verstuur"_s << false;
    }
    void ongebruikteLinks() {
        QFETCH(QString, daarna);
        QFETCH(bool, ingetrokken);
        Groep g;
        GroepsmailbladModel& model = g.open();
        model.zetNotitieMee(u"I1"_s, false);
        model.zetGekozen(u"O1"_s, true);
        wacht(model.zetKlaar());
        const QString linkId = model.gemaakteLinks().first().id;
        if (daarna == u"tik"_s) {
            model.zetGekozen(u"T1"_s, true);
            QVERIFY(model.gemaakteLinks().isEmpty());
            QVERIFY(model.verwijzingen().isEmpty());
            QVERIFY(!model.linksKlaar());
        } else if (daarna == u"kopieer"_s) {
            model.kopieer();
        } else if (daarna == u"mailprogramma"_s) {
            model.openInMailprogramma();
            QCOMPARE(g.geopend.size(), 1);
        } else if (daarna == u"verstuur"_s) {
            model.verstuur();
            QCOMPARE(g.gesloten, 1);
        }
        g.model.reset();
        QTRY_COMPARE(g.bewaarplaats->ingetrokken(), ingetrokken ? QStringList{linkId} : QStringList{});
    }

    // A preparation for a choice that changed meanwhile is thrown away with its links.
    void keuzeTijdensKlaarzetten() {
        Groep g;
        Groepssluis sluis;
        GroepsmailbladModel& model = g.open();
        g.binding->sluis = &sluis;
        model.zetGekozen(u"T1"_s, true);
        QCoro::Task<> taak = model.zetKlaar();
        model.zetGekozen(u"O1"_s, true);
        emit sluis.open();
        wacht(std::move(taak));
        QVERIFY(model.gemaakteLinks().isEmpty());
        QVERIFY(!model.linksKlaar());
        QVERIFY(!model.bezig());
        QTRY_COMPARE(g.bewaarplaats->ingetrokken().size(), 1);
    }

    // The preview, "Verstuur" and the mailto address for a mail with and without personal mails.
    void voorbeeldEnMailto() {
        Groep g;
        GroepsmailbladModel& model = g.open();
        model.zetBericht(u"Partijen: sopraan+alt & tenor=bas #2"_s);
        QVERIFY(model.heeftInhoud());
        QVERIFY(model.kanKopieren());
        QVERIFY(model.voorbeeldtekst().contains(u"Partijen: sopraan+alt & tenor=bas #2"_s));
        // Ann's note goes along: she gets a mail of her own, so the mail program is not offered.
        QCOMPARE(model.mailtoLink(), std::nullopt);
        QVERIFY(model.kanVersturen());

        model.zetNotitieMee(u"I1"_s, false);
        model.zetExtraAdres(u"oma+x@y.be"_s);
        const std::optional<QUrl> adres = model.mailtoLink();
        QVERIFY(adres);
        const QByteArray gecodeerd = adres->toEncoded();
        QVERIFY2(
            gecodeerd.startsWith("mailto:?bcc=bram@x.be,papa%2Bbram@x.be,ann@x.be,oma%2Bx@y.be&subject="),
            gecodeerd.constData());
        QVERIFY2(gecodeerd.contains("sopraan%2Balt%20%26%20tenor%3Dbas%20%232"), gecodeerd.constData());
        model.openInMailprogramma();
        QCOMPARE(g.geopend, QList<QUrl>{*adres});
        QCOMPARE(model.fout(), std::nullopt);
        g.mailprogramma = false;
        model.openInMailprogramma();
        QVERIFY(model.fout());

        // Nothing of its own in the mail: nothing to copy or open, and nothing to send in bcc.
        model.zetBericht(QString());
        model.zetGekozen(Lesmailstuk::opdrachtenId, false);
        QVERIFY(!model.heeftInhoud());
        QVERIFY(!model.kanKopieren());
        QCOMPARE(model.mailtoLink(), std::nullopt);
        QVERIFY(!model.kanVersturen());
        // With Ann's note it can still go, as her own mail.
        model.zetNotitieMee(u"I1"_s, true);
        QVERIFY(model.kanVersturen());
    }

    // Own material: only the new piece is taken into the sheet's lesson, which keeps its unsaved edits,
    // and it is ticked while the prepared links go; a failed copy says why and changes nothing.
    void materiaal() {
        Groep g;
        GroepsmailbladModel& model = g.open();
        model.zetGekozen(u"O1"_s, true);
        wacht(model.zetKlaar());
        QVERIFY(!model.gemaakteLinks().isEmpty());
        g.binding->kopie.lesinhoud = u"Nog niet bewaard"_s;
        g.bestanden->bestanden.insert(g.bestanden->bijlagepad(u"eigen-materiaal"_s, u"M2"_s, u"pdf"_s),
                                      "pdf");
        g.bestanden->bestanden.insert(g.bestanden->tekeningpad(u"eigen-materiaal"_s, u"M1"_s), "inkt");

        const Materiaalstuk blad{u"M2"_s, u"Partij alt"_s, u"application/pdf"_s, {}, g.o.klok.nu(), {}};
        wacht(model.voegMateriaalToe(blad));
        QCOMPARE(model.fout(), std::nullopt);
        QVERIFY(!model.haaltMateriaal());
        QCOMPARE(g.binding->kopie.bijlagen.size(), 1);
        const QString bijlage = g.binding->kopie.bijlagen.first().id;
        QCOMPARE(g.binding->kopie.bijlagen.first().naam, u"Partij alt"_s);
        QCOMPARE(g.binding->kopie.lesinhoud, u"Nog niet bewaard"_s);
        QCOMPARE(model.gekozen(), (QSet<QString>{Lesmailstuk::opdrachtenId, u"O1"_s, bijlage}));
        QVERIFY(model.gemaakteLinks().isEmpty());
        QVERIFY(!model.linksKlaar());
        QTRY_COMPARE(g.bewaarplaats->ingetrokken().size(), 1);

        const Materiaalstuk tekening{u"M1"_s, u"Ademhaling"_s, u"tekening"_s, {}, g.o.klok.nu(), {}};
        wacht(model.voegMateriaalToe(tekening));
        QCOMPARE(g.binding->kopie.tekeningIds.size(), 2);
        const QString nieuw = g.binding->kopie.tekeningIds.last();
        QCOMPARE(g.binding->kopie.tekeningnaam(nieuw), std::optional<QString>(u"Ademhaling"_s));
        QVERIFY(model.gekozen().contains(nieuw));
        QCOMPARE(g.binding->kopie.bijlagen.size(), 1);

        const QSet<QString> gekozen = model.gekozen();
        const Materiaalstuk weg{u"M9"_s, u"Weg"_s, u"application/pdf"_s, {}, g.o.klok.nu(), {}};
        wacht(model.voegMateriaalToe(weg));
        QCOMPARE(model.fout(), std::optional<QString>(u"“Weg” kon niet opgehaald worden."_s));
        QCOMPARE(model.gekozen(), gekozen);
        QCOMPARE(g.binding->kopie.bijlagen.size(), 1);
        QVERIFY(!model.haaltMateriaal());
    }

    // The message comes from the lesson once and goes back onto it at every later change.
    void bericht() {
        Groep g;
        Les les = g.lesMet();
        les.mailbericht = u"Eerder"_s;
        GroepsmailbladModel& model = g.open(les);
        model.neemBerichtOver();
        QCOMPARE(model.bericht(), u"Eerder"_s);
        QVERIFY(g.binding->berichten.isEmpty());
        model.zetBericht(u"Goed gezongen"_s);
        QCOMPARE(g.binding->berichten, QStringList{u"Goed gezongen"_s});
        model.neemBerichtOver();
        QCOMPARE(model.bericht(), u"Goed gezongen"_s);
        QCOMPARE(model.lesmail().bericht, u"Goed gezongen"_s);
    }

    void verstuur_data() {
        QTest::addColumn<bool>("inhoud");
        QTest::addColumn<QStringList>("soorten");
        QTest::addColumn<qint64>("totaal");
        QTest::addColumn<QString>("naar");
        QTest::newRow("met inhoud") << true << QStringList{u"lesmail"_s, u"groepslesmail"_s} << qint64(2)
                                    << u"3 adressen"_s;
        // Bram's addresses got nothing: the bcc mail had nothing of its own to say.
        QTest::newRow("alleen de notitie") << false << QStringList{u"lesmail"_s} << qint64(1) << u"1 adres"_s;
    }

    // The mail, the addressing and the links of the moment of the press go out as "Groepsmail", the
    // sheet closes at once, and the outcome counts the addresses a mail went to.
    void verstuur() {
        QFETCH(bool, inhoud);
        QFETCH(QStringList, soorten);
        QFETCH(qint64, totaal);
        QFETCH(QString, naar);
        Groep g;
        GroepsmailbladModel& model = g.open();
        model.zetGekozen(Lesmailstuk::opdrachtenId, inhoud);
        model.zetGekozen(u"O1"_s, inhoud);
        wacht(model.zetKlaar());
        const QStringList linkIds = inhoud ? QStringList{model.gemaakteLinks().first().id} : QStringList{};
        QVERIFY(model.kanVersturen());
        model.verstuur();
        QCOMPARE(g.gesloten, 1);
        QCOMPARE(g.a.mailverzendingen().size(), 1);
        const std::shared_ptr<Mailverzending> record = g.a.mailverzendingen().first();
        QCOMPARE(record->onderwerp(), u"Groepsmail"_s);
        QCOMPARE(record->totaal(), totaal);
        QCOMPARE(record->opnieuw(), std::optional<QString>(Mailverzending::lesmailOpnieuw));
        // What changes after the press does not change what leaves.
        model.zetMailen(u"I1"_s, false);
        g.model.reset();
        QTRY_VERIFY(record->afloop());
        QCOMPARE(*record->afloop(), Mailverzending::Afloop::verstuurd(naar));
        QCOMPARE(record->gedaan(), totaal);
        QStringList gezien;
        for (const Nepdeeldienst::Opdracht& opdracht : std::as_const(g.delen->opdrachten)) {
            gezien.append(opdracht.soort);
            QCOMPARE(opdracht.linkIds, linkIds);
            QCOMPARE(opdracht.academieId, std::optional<QString>(u"A1"_s));
        }
        QCOMPARE(gezien, soorten);
        QCOMPARE(g.delen->opdrachten.first().naar, QStringList{u"ann@x.be"_s});
        QVERIFY(g.delen->opdrachten.first().tekst.contains(u"Mooi gezongen"_s));
        QTRY_COMPARE(g.a.lessen().size(), 1);
        QCOMPARE(g.a.lessen().first().mails.size(), soorten.size());
        QVERIFY(g.bewaarplaats->ingetrokken().isEmpty());
    }

    // Without a web site (no cloud account) the group's mails name the recording without a link and
    // without the portal note, no link is made, and the sheet says why.
    void zonderSite() {
        Groep g;
        g.delen->geenSite = u"Deze link opent nog niets: zonder cloudaccount staat de pagina niet online."_s;
        QList<Leerling> leerlingen = g.a.leerlingen();
        leerlingen.first().contact.first().portaal = true;
        g.a.zetLeerlingen(leerlingen);
        GroepsmailbladModel& model = g.open();
        model.zetGekozen(u"O1"_s, true);
        QVERIFY(model.linksKlaar());
        QCOMPARE(model.linkregel(), std::optional(MailbladModel::zonderLinkuitleg));
        QVERIFY(model.kanVersturen());
        model.verstuur();
        QTRY_COMPARE(g.delen->opdrachten.size(), 2);
        for (const Nepdeeldienst::Opdracht& opdracht : std::as_const(g.delen->opdrachten)) {
            QVERIFY(opdracht.linkIds.isEmpty());
            QVERIFY2(opdracht.tekst.contains(u"Uit de les van 13 oktober:\n\u2022 Canon \u2014 "_s),
                     qPrintable(opdracht.tekst));
            QVERIFY(!opdracht.tekst.contains(u"https://"_s));
            QVERIFY(!opdracht.tekst.contains(u"PS:"_s));
        }
        QVERIFY(g.bewaarplaats->bewaard.isEmpty());
    }

    // Links with a recipient, not made here, with their state; withdrawing one reloads the list past
    // the cache, and a failure says so and reloads all the same.
    void eerdere() {
        Groep g;
        const QDateTime nu = g.o.klok.nu();
        const Deellink geldig = gestuurdeLink(u"D1"_s, nu.addDays(-2), nu.addDays(5));
        const Deellink vandaag = gestuurdeLink(u"D2"_s, nu.addDays(-7), nu.addSecs(3600));
        const Deellink vervallen = gestuurdeLink(u"D3"_s, nu.addDays(-8), nu.addSecs(-60));
        const Deellink zonderNaar = gestuurdeLink(u"D4"_s, nu.addDays(-1), nu.addDays(6), std::nullopt);
        g.bewaarplaats->opgeslagen = {geldig, vandaag, vervallen, zonderNaar};
        GroepsmailbladModel& model = g.open();
        QCOMPARE(model.eerdereVerstuurd(), (QList<Deellink>{geldig, vandaag, vervallen}));
        QCOMPARE(model.geldigheid(geldig), u"nog 5 dagen"_s);
        QCOMPARE(model.geldigheid(vandaag), u"vervalt vandaag"_s);
        QCOMPARE(model.geldigheid(vervallen), u"vervallen"_s);
        QVERIFY(model.werktNog(vandaag));
        QVERIFY(!model.werktNog(vervallen));
        QCOMPARE(model.eerdereOndertitel(geldig), u"ann@x.be · 11 okt."_s);

        // A link of this sheet's own preparation stays out, even once it comes back with a recipient.
        model.zetGekozen(u"O1"_s, true);
        wacht(model.zetKlaar());
        Deellink eigen = model.gemaakteLinks().first();
        eigen.naar = u"ann@x.be"_s;
        Deellink ingetrokken = geldig;
        ingetrokken.ingetrokken = true;
        g.bewaarplaats->opgeslagen = {ingetrokken, vandaag, eigen};
        const int lezingen = g.bewaarplaats->lezingen;
        wacht(model.trekIn(geldig));
        QCOMPARE(g.bewaarplaats->lezingen, lezingen + 1);
        QCOMPARE(g.bewaarplaats->bewaard.last(), ingetrokken);
        QCOMPARE(model.eerdereVerstuurd(), (QList<Deellink>{ingetrokken, vandaag}));
        QCOMPARE(model.geldigheid(ingetrokken), u"ingetrokken"_s);
        QVERIFY(!model.werktNog(ingetrokken));
        QVERIFY(!model.bezig());
        QCOMPARE(model.fout(), std::nullopt);

        g.bewaarplaats->weigert = true;
        wacht(model.trekIn(vandaag));
        QVERIFY(model.fout().value_or(QString()).startsWith(u"Intrekken lukte niet: "_s));
        QCOMPARE(g.bewaarplaats->lezingen, lezingen + 2);
        QVERIFY(!model.bezig());
        g.bewaarplaats->weigert = false;
    }
};

QTEST_GUILESS_MAIN(GroepsmailbladModelTest)
#include "GroepsmailbladModelTest.moc"
