// The year-plan window on screen with the sample school: its title and sheet, a pick in the same
// window, and that it closes by itself on signing out and without a request; with pictures.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Tarsendo/Jaarplannen/Jaarplanblad.h"
#include "Tarsendo/Jaarplannen/JaarplanbladModel.h"
#include "Tarsendo/Jaarplannen/Jaarplankiezer.h"
#include "Tarsendo/Jaarplannen/JaarplankopModel.h"
#include "Tarsendo/Jaarplannen/Jaarplanvenster.h"
#include "Tarsendo/Venster/Werkplek.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

void vensterfoto(QWidget& w, const QString& naam) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    afdruk(w, naam);
}

} // namespace

class JaarplanvensterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(m_tijdelijk.isValid());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_tijdelijk.path() + u"/cache"_s));
    }

    // The last main screen of the store going (as on signing out) closes the window.
    void sluitBijAfmelden() {
        Opstelling o;
        std::shared_ptr<Administratie> a =
            o.maakOp(std::make_shared<Nepbewaarplaats>(o.g),
                     record<Leerkracht>([](Leerkracht& r) { r.id = u"L1"_s; }));
        zetVoorbeeld(*a);
        const QList<Inschrijving> aangeboden = JaarplankopModel::jaarplaninschrijvingen(*a);
        QVERIFY(aangeboden.size() >= 2);
        Werkplek werkplek(o.voorkeuren);
        werkplek.schermVerschenen(a);
        werkplek.openJaarplan(a, aangeboden.first());
        QPointer<Jaarplanvenster> venster =
            new Jaarplanvenster(new JaarplanvensterModel(werkplek, aangeboden.first().id));
        venster->resize(JaarplanvensterModel::beginmaat);
        venster->show();
        QVERIFY(QTest::qWaitForWindowExposed(venster));
        const QString titel = u"Jaarplannen \u2014 "_s + aangeboden.first().schooljaar.label();
        QCOMPARE(venster->windowTitle(), titel);
        QVERIFY(venster->blad() && venster->blad()->kiezer());
        vensterfoto(*venster, u"jaarplanvenster"_s);
        venster->resize(venster->minimumSize());
        vensterfoto(*venster, u"jaarplanvenster-kleinst"_s);
        QCOMPARE(venster->minimumSize(), QSize(960, 560));

        QPointer<Jaarplanblad> eerste = venster->blad();
        eerste->kiezer()->model().kies(aangeboden.at(1).id);
        QTRY_VERIFY(!eerste);
        QCOMPARE(venster->blad()->model().inschrijving().id, aangeboden.at(1).id);
        QCOMPARE(venster->windowTitle(), titel);

        werkplek.schermVerdwenen(a.get());
        QTRY_VERIFY(!venster);
        QCOMPARE(werkplek.jaarplanvraag(aangeboden.first().id), std::nullopt);
    }

    // Without a request (as for a window restored at start-up) it shows nothing and goes; a window
    // the teacher closes takes its request along.
    void zonderVraagEnGesloten() {
        Opstelling o;
        std::shared_ptr<Administratie> a = o.maakOp(std::make_shared<Nepbewaarplaats>(o.g));
        a->zetLeerlingen({leerling(u"P"_s, u"A1"_s)});
        a->zetInschrijvingen({inschrijving(u"I1"_s, u"P"_s)});
        Werkplek werkplek(o.voorkeuren);
        werkplek.schermVerschenen(a);
        QPointer<Jaarplanvenster> zonder =
            new Jaarplanvenster(new JaarplanvensterModel(werkplek, u"niets"_s));
        QVERIFY(!zonder->blad());
        zonder->show();
        QTRY_VERIFY(!zonder);

        werkplek.openJaarplan(a, *a->inschrijvingMetId(u"I1"_s));
        QPointer<Jaarplanvenster> venster = new Jaarplanvenster(new JaarplanvensterModel(werkplek, u"I1"_s));
        venster->show();
        QVERIFY(QTest::qWaitForWindowExposed(venster));
        QVERIFY(venster->blad());
        venster->close();
        QTRY_VERIFY(!venster);
        QCOMPARE(werkplek.jaarplanvraag(u"I1"_s), std::nullopt);
    }

private:
    QTemporaryDir m_tijdelijk;
};

QTEST_MAIN(JaarplanvensterTest)
#include "JaarplanvensterTest.moc"
