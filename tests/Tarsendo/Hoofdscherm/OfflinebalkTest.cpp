/*
 * Checks the offline bar against the services that feed it: the connection state, a mailbox on the
 * document database, a file queue on disk and a list of refusals. The fixture builds these afresh
 * for each test and hands them to the bar by reference. A test then changes one of them and
 * compares the bar's status line, messages and visibility. Changes to messages are read after the
 * event loop has run, while connection changes are read straight away.
 */
#include "Tarsendo/Hoofdscherm/Offlinebalk.h"

#include "Diensten/Bestandswachtrij.h"
#include "Diensten/Postvak.h"
#include "Diensten/Verbinding.h"
#include "Diensten/Weigeringen.h"
#include "Kern/Basis/NepWekker.h"
#include "Wolk/Aanmeldclient.h"
#include "Wolk/Documentdatabank.h"

#include "../Afdruk.h"
#include "Gebeurtenissen.h"
#include "Wachten.h"
#include "Wolkopstelling.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class OfflinebalkTest : public QObject, Wolkopstelling {
    Q_OBJECT

    std::unique_ptr<Verbinding> m_verbinding;
    // Both the mailbox and the queue get this address, so it is declared before them and destroyed
    // after them. init() does not renew it.
    NepWekker m_wekker;
    std::unique_ptr<Postvak> m_postvak;
    std::unique_ptr<Bestandswachtrij> m_bestanden;
    std::unique_ptr<Weigeringen> m_weigeringen;
    std::unique_ptr<Offlinebalk> m_balk;

    // Keeps the order of the bar's list, so comparing the result checks the sequence as well as
    // the content.
    QStringList ids() const {
        QStringList lijst;
        for (const auto& m : m_balk->meldingen())
            lijst.append(m.id);
        return lijst;
    }

private slots:
    void init() {
        startWolk();
        m_verbinding = std::make_unique<Verbinding>();

        Postvak::Omgeving postvak;
        // The callback captures this plain pointer by value, so it stays usable after init()
        // returns, as long as the database outlives the mailbox.
        Documentdatabank* db = m_db.get();
        postvak.databank = [db]() -> Documentdatabank& { return *db; };
        postvak.aanmelding = m_aanmelding.get();
        postvak.verbinding = m_verbinding.get();
        postvak.wekker = &m_wekker;
        m_postvak = std::make_unique<Postvak>(std::move(postvak));
        m_postvak->volgAanmelding();

        // A failed upload left on disk by an earlier run.
        QDir().mkpath(m_map->path() + u"/rij"_s);
        QFile record(m_map->path() + u"/rij/X.json"_s);
        QVERIFY(record.open(QIODevice::WriteOnly));
        // arg() replaces both places marked %1, so the path and the owner carry the same user id.
        // The record has no title, which is why a general "Een partituur" is expected later.
        record.write(
            u"{\"id\":\"X\",\"soort\":\"oplaad\",\"pad\":\"leerkrachten/%1/werken/w/b.pdf\",\"eigenaar\":"
            u"\"%1\",\"aangemaaktOp\":1,\"mislukt\":\"Geen toegang.\"}"_s.arg(m_uid)
                .toUtf8());
        // Closing flushes the buffered text, so the queue finds a complete record when it reads
        // the folder.
        record.close();
        Bestandswachtrij::Omgeving rij;
        rij.wachtrijmap = m_map->path() + u"/rij"_s;
        rij.kopiemap = m_map->path() + u"/kopie"_s;
        rij.aanmelding = m_aanmelding.get();
        rij.verbinding = m_verbinding.get();
        rij.wekker = &m_wekker;
        m_bestanden = std::make_unique<Bestandswachtrij>(std::move(rij));

        m_weigeringen = std::make_unique<Weigeringen>();
        m_weigeringen->luister(*m_aanmelding);
        // Built last because it takes references to all four services.
        m_balk = std::make_unique<Offlinebalk>(*m_verbinding, *m_postvak, *m_bestanden, *m_weigeringen);
        m_balk->resize(600, 200);
        verwerkGebeurtenissen();
    }
    // Takes things down in the reverse order of init(): the bar before the services it refers to,
    // and those before the database and sign-in they point at. The connection is left out here and
    // stays until the next init() replaces it, so it outlives its users.
    void cleanup() {
        m_balk.reset();
        m_weigeringen.reset();
        m_bestanden.reset();
        m_postvak.reset();
        stopWolk();
    }

    // Online with nothing waiting the bar is gone; offline or catching up it shows only its status line.
    void standlijn() {
        QVERIFY(m_balk->isHidden());
        // No events are processed between a change of state and the checks, so the bar has to
        // follow the connection synchronously.
        m_verbinding->zetStand(Verbinding::Stand::offline);
        QVERIFY(!m_balk->isHidden());
        // The failed upload on disk gives no message here, because this test does not call begin()
        // on the queue.
        QVERIFY(ids().isEmpty());
        QCOMPARE(m_balk->standtekst(),
                 u"Geen internet. Je werk wordt hier bewaard en gaat door zodra er weer verbinding is."_s);
        m_verbinding->zetStand(Verbinding::Stand::bijwerken);
        QCOMPARE(m_balk->standtekst(), u"Weer verbonden. Je wijzigingen gaan naar de server\u2026"_s);
        m_verbinding->zetStand(Verbinding::Stand::online);
        QVERIFY(m_balk->isHidden());
    }

    // A save that waits for another program and could not be kept on disk meanwhile: said in the bar
    // with what to do, counted when more follow.
    void wachtendeWijzigingInHetGeheugen() {
        m_weigeringen->noteerNietApart(u"Een wijziging"_s);
        verwerkGebeurtenissen();
        QCOMPARE(ids(), QStringList{u"weigering-wacht-in-geheugen"_s});
        QCOMPARE(m_balk->meldingen().first().titel, u"Nog niet bewaard"_s);
        QVERIFY(m_balk->meldingen().first().fout.contains(u"sluit Palvaro niet af"_s));
        QVERIFY(!m_balk->isHidden());
        afdruk(*m_balk, u"offlinebalk-wachtend"_s);
        // The same text again adds no second message: the title of the existing one changes from
        // no number to "2 wijzigingen".
        m_weigeringen->noteerNietApart(u"Een wijziging"_s);
        verwerkGebeurtenissen();
        QCOMPARE(m_balk->meldingen().first().titel, u"Nog niet bewaard: 2 wijzigingen"_s);
    }

    // Failures of the three sources in order, each with its own prefix; "OK" dismisses one.
    void meldingenEnWegklikken() {
        // This document and the upload record are both called X, so the prefixes "mail-" and
        // "bestand-" are what keep their messages apart.
        Documentverwijzing job = m_db->document(u"leerkrachten/"_s + m_uid + u"/postvak/X"_s);
        job.zet(QCborMap{{u"stand"_s, u"mislukt"_s},
                         {u"omschrijving"_s, u"Les \u2014 aan Els"_s},
                         {u"fout"_s, u"Adres onbekend."_s}});
        // Makes the queue report the record that init() left on disk.
        m_bestanden->begin();
        m_weigeringen->noteer(7, u"x"_s, Weigeringen::Soort::schrijven);
        verwerkGebeurtenissen();

        QCOMPARE(ids(), (QStringList{u"mail-X"_s, u"bestand-X"_s, u"weigering-schrijven-7"_s}));
        const QList<Offlinebalk::Melding> meldingen = m_balk->meldingen();
        QCOMPARE(meldingen[0].titel, u"Niet verstuurd: Les \u2014 aan Els"_s);
        QCOMPARE(meldingen[1].titel, u"Niet opgeladen: Een partituur"_s);
        // The reason comes from the record's "mislukt" field, with a fixed sentence added after
        // it.
        QCOMPARE(meldingen[1].fout, u"Geen toegang. Op dit toestel staat het nog."_s);
        QCOMPARE(meldingen[2].titel, u"Niet bewaard"_s);
        QVERIFY(!m_balk->isHidden());
        // While connected there is no status text, so here the messages alone keep the bar on
        // screen.
        QVERIFY(m_balk->standtekst().isEmpty());

        // The rows on screen, and their buttons.
        QWidget* rij = m_balk->findChild<QWidget*>(u"weigering-schrijven-7"_s);
        // A row's object name is its message id. Stopping here avoids using a null pointer in the
        // lines below.
        QVERIFY(rij);
        QCOMPARE(rij->findChild<QLabel*>(u"titel"_s)->text(), u"Niet bewaard"_s);
        QTest::mouseClick(rij->findChild<QAbstractButton*>(), Qt::LeftButton);
        verwerkGebeurtenissen();
        QCOMPARE(ids(), (QStringList{u"mail-X"_s, u"bestand-X"_s}));

        // Rows are looked up again after each round of events, so no pointer from before the
        // previous dismissal is used.
        QTest::mouseClick(m_balk->findChild<QWidget*>(u"bestand-X"_s)->findChild<QAbstractButton*>(),
                          Qt::LeftButton);
        verwerkGebeurtenissen();
        QTest::mouseClick(m_balk->findChild<QWidget*>(u"mail-X"_s)->findChild<QAbstractButton*>(),
                          Qt::LeftButton);
        verwerkGebeurtenissen();
        QVERIFY(ids().isEmpty());
        // With the last message dismissed and the connection still online, nothing is left to
        // show.
        QVERIFY(m_balk->isHidden());
    }
};

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(OfflinebalkTest)
#include "OfflinebalkTest.moc"
