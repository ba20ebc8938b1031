#include "Tarsendo/HoofdScherm.h"
#include "Kern/Opstelling.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// The main screen hands the application's return to the front to its store.
class HoofdSchermTest : public QObject {
    Q_OBJECT

private slots:
    // The repository's streams end at once, so after loading every watcher has stopped; only
    // becoming active starts them again, not going to the background.
    void actiefWordenHerstartGevallenWachters() {
        Opstelling o;
        o.g->academies = {academie(u"A"_s)};
        auto administratie =
            std::make_shared<Administratie>(std::make_shared<Nepbewaarplaats>(o.g), std::nullopt, o.bestanden,
                                            &o.doelen, o.klok, o.voorkeuren);
        HoofdScherm::Opties opties;
        opties.alleenInhoud = true;
        HoofdScherm scherm(administratie, nullptr, nullptr, o.voorkeuren, nullptr, opties);
        QTRY_VERIFY(administratie->geladen());
        QTRY_VERIFY(!administratie->bibliothecaris());
        QSignalSpy bibliothecaris(administratie.get(), &Administratie::bibliothecarisGewijzigd);
        QSignalSpy lessen(administratie.get(), &Administratie::lessenwachterGewijzigd);

        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        QCOMPARE(bibliothecaris.count(), 0);
        QCOMPARE(lessen.count(), 0);

        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(bibliothecaris.count() > 0);
        QVERIFY(lessen.count() > 0);
    }
};

QTEST_MAIN(HoofdSchermTest)
#include "HoofdSchermTest.moc"
