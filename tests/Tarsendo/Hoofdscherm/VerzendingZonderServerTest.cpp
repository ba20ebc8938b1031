// A lesson mail on the embedded default, from the store through the outbox to what the teacher sees:
// the pill says the mail is queued, the offline bar counts it, and the lesson records it as queued.
#include "../../Kern/Opstelling.h"

#include "Diensten/Bestandswachtrij.h"
#include "Diensten/Firebasedeeldienst.h"
#include "Diensten/Postvak.h"
#include "Diensten/Verbinding.h"
#include "Diensten/Weigeringen.h"
#include "Kern/Administratie/GeenAgendadienst.h"
#include "Kern/Administratie/GeenDelingsdienst.h"
#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Hoofdscherm/Offlinebalk.h"
#include "Tarsendo/Hoofdscherm/Verzendpil.h"

#include "Gebeurtenissen.h"
#include "Wolkopstelling.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// QObject stands first among the bases because moc requires it; Wolkopstelling is inherited
// privately and supplies m_db, m_aanmelding, startWolk and stopWolk to the test.
class VerzendingZonderServerTest : public QObject, Wolkopstelling {
    Q_OBJECT

private slots:
    void lesmailWachtInHetPostvak() {
        startWolk();
        Opstelling o;
        NepWekker wekker;
        Verbinding verbinding;
        Postvak::Omgeving omgeving;
        Documentdatabank* db = m_db.get();
        // The lambda holds a bare pointer while m_db keeps ownership. That works because postvak
        // is a local of this test and is gone before cleanup calls stopWolk.
        omgeving.databank = [db]() -> Documentdatabank& { return *db; };
        omgeving.aanmelding = m_aanmelding.get();
        omgeving.verbinding = &verbinding;
        omgeving.wekker = &wekker;
        omgeving.zonderServer = true;
        // The settings are moved into the outbox, so every field has to be filled in before this
        // line.
        Postvak postvak(std::move(omgeving));
        postvak.volgAanmelding();
        Bestandswachtrij::Omgeving rij;
        // Declared before bestanden, the temporary folder is destroyed after it, so the queue's
        // two folders exist for as long as the queue does.
        QTemporaryDir rijmap;
        rij.wachtrijmap = rijmap.path() + u"/rij"_s;
        rij.kopiemap = rijmap.path() + u"/kopie"_s;
        rij.aanmelding = m_aanmelding.get();
        rij.verbinding = &verbinding;
        rij.wekker = &wekker;
        Bestandswachtrij bestanden(std::move(rij));
        Weigeringen weigeringen;

        // One service object fills two of the constructor's places below. The fake wekker is
        // shared by the outbox, the file queue and the store, so a single verzet moves time for
        // all three.
        auto post = std::make_shared<Firebasedeeldienst>(&postvak, &verbinding);
        auto a = std::make_shared<Administratie>(std::make_shared<Nepbewaarplaats>(o.g), std::nullopt,
                                                 o.bestanden, post, std::make_shared<GeenDelingsdienst>(),
                                                 post, std::make_shared<GeenAgendadienst>(), &o.doelen,
                                                 o.klok, o.voorkeuren, wekker);
        a->zetSchooljaar(Schooljaar{2025});
        a->zetAcademies({academie(u"A1"_s)});
        const Leerling ann = leerling(u"L1"_s, u"A1"_s);
        a->zetLeerlingen({ann});
        a->zetInschrijvingen({inschrijving(u"I1"_s, u"L1"_s)});
        a->zetGeladen(true);

        // The window comes after the store, outbox and queues it shows, so it and its child
        // widgets are destroyed first and never refer to a dead object.
        QWidget venster;
        auto* lagen = new QVBoxLayout(&venster);
        lagen->setContentsMargins(0, 0, 0, 0);
        lagen->setSpacing(0);
        // The model gets the test's clock and a fixed Brussels calendar, so the screen depends
        // neither on the computer's date nor on its time zone.
        auto model = std::make_unique<HoofdSchermModel>(
            *a, HoofdSchermModel::Opties{Zijbalkkeuze::vandaag, false, true}, o.klok,
            Kalender(QTimeZone("Europe/Brussels"), QLocale(u"nl_BE"_s)));
        auto* scherm =
            new HoofdScherm(a, std::move(model), Schermregister(), nullptr, nullptr, &o.voorkeuren);
        lagen->addWidget(scherm, 1);
        auto* balk = new Offlinebalk(verbinding, postvak, bestanden, weigeringen);
        lagen->addWidget(balk);
        venster.resize(1280, 820);
        venster.show();

        // The global qualifier is needed: inside its own initialiser the plain name would already
        // mean the variable being declared.
        const Les les = ::les(u"I1_20251015"_s, u"I1"_s);
        const auto verzending = a->startMailverzending(
            Mailverzending::titel(ann), 1, Mailverzending::lesmailOpnieuw,
            [a, les](std::shared_ptr<Mailverzending> v) {
                return a->verstuurLesmail(u"Les van woensdag"_s, u"Tot volgende week!"_s, u"Toonladders"_s,
                                          les, {u"ouder@voorbeeld.be"_s}, {}, u"A1"_s,
                                          Mailverzending::melder(v));
            });
        // The send finishes through the event loop. Waiting until it is no longer busy, then
        // handling the remaining events, lets the widgets catch up before they are inspected.
        QTRY_VERIFY(!verzending->bezig());
        verwerkGebeurtenissen();

        // Nothing takes the mail up: the pill says where it is, as the offline bar does.
        const QString tekst =
            u"Mail over Ann staat in het postvak: versturen kan pas met een cloudaccount."_s;
        QCOMPARE(verzending->tekst(), tekst);
        auto* pil = scherm->findChild<Verzendpil*>();
        QVERIFY(pil);
        QCOMPARE(pil->toestand().stand, Verzendpil::Stand::klaargezet);
        QCOMPARE(pil->tekstlabel()->text(), tekst);
        QTRY_COMPARE(postvak.wachtend(), 1);
        QVERIFY(!balk->isHidden());
        QCOMPARE(balk->standtekst(),
                 u"1 mail wacht in het postvak: versturen kan pas met een cloudaccount."_s);
        // No lesson was put in the store beforehand, so this one was added by the send. The size
        // check also guards the first() call below.
        QCOMPARE(a->lessen().size(), 1);
        QVERIFY(a->lessen().first().mails.first().klaargezet);

        QTest::qWait(50);
        const QString pad =
            QDir(QCoreApplication::applicationDirPath()).filePath(u"verzending-zonder-server.png"_s);
        QVERIFY(venster.grab().save(pad));
        qInfo("%s", qPrintable(pad));

        // Six seconds later the queued send leaves the toolbar; the outbox still holds the mail.
        wekker.verzet(std::chrono::seconds(6));
        // Moving the fake time does not by itself run pending events; the pill may then be either
        // deleted or just hidden, and the check accepts both.
        verwerkGebeurtenissen();
        QVERIFY(a->mailverzendingen().isEmpty());
        QVERIFY(!scherm->findChild<Verzendpil*>() || scherm->findChild<Verzendpil*>()->isHidden());
        QCOMPARE(postvak.wachtend(), 1);
    }
    // Qt Test also runs this after a check has failed and left the test early, so the cloud set-up
    // is taken down either way.
    void cleanup() { stopWolk(); }
};

QTEST_MAIN(VerzendingZonderServerTest)
#include "VerzendingZonderServerTest.moc"
