// The plan picker on screen: the button opens the popover, a pill narrows the list, the open plan
// is ticked and only closes it, another entry is handed on; closing empties the search field.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Tarsendo/Jaarplannen/Jaarplankiezer.h"
#include "Tarsendo/Onderdelen/Academiefilter.h"
#include "Tarsendo/Onderdelen/Kiespil.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QList<JaarplankiezerModel::Keuze> kiezerbeeldKeuzes() {
    return {{u"A"_s, u"Ann Peeters \u00B7 Piano"_s, u"2.1"_s, u"A1"_s, 2},
            {u"B"_s, u"Ann Peeters \u00B7 Gitaar"_s, u"3.2"_s, u"A1"_s, 3},
            {u"C"_s, u"Bram Claes"_s, QString(), u"A2"_s, 0},
            {u"D"_s, u"Cas Wouters"_s, u"1.2"_s, u"A1"_s, 1}};
}

QStringList rijnamen(const Jaarplankiezer& k) {
    QStringList uit;
    for (QWidget* rij : k.rijen())
        uit.append(rij->objectName());
    return uit;
}

} // namespace

class JaarplankiezerTest : public QObject {
    Q_OBJECT

private slots:
    void popover() {
        Opstelling o;
        Administratie& a = o.maak(record<Leerkracht>([](Leerkracht& r) { r.id = u"L1"_s; }));
        a.zetAcademies({academie(u"A1"_s, u"Academie Noord"_s), academie(u"A2"_s, u"Academie Zuid"_s)});
        QStringList gekozen;
        QWidget gastheer;
        gastheer.resize(400, 80);
        auto* kiezer =
            new Jaarplankiezer(a,
                               new JaarplankiezerModel(kiezerbeeldKeuzes(), u"A"_s,
                                                       [&gekozen](const QString& id) { gekozen << id; }),
                               &gastheer);
        gastheer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gastheer));
        QCOMPARE(kiezer->knop()->text(), u"Kies een leerling"_s);
        QCOMPARE(kiezer->knop()->toolTip(), u"Naar het jaarplan van een andere leerling"_s);

        QTest::mouseClick(kiezer->knop(), Qt::LeftButton);
        QTRY_VERIFY(kiezer->popover()->isVisible());
        QVERIFY(kiezer->academiefilter()->isVisibleTo(kiezer->popover()));
        QCOMPARE(kiezer->graadpillen().size(), 5);
        QCOMPARE(rijnamen(*kiezer), (QStringList{u"keuze:A"_s, u"keuze:B"_s, u"keuze:C"_s, u"keuze:D"_s}));
        afdruk(*kiezer->popover(), u"jaarplankiezer-open"_s);
        // "2e graad" on: only Ann's piano; the list is never taller than 360.
        QTest::mouseClick(kiezer->graadpillen().first(), Qt::LeftButton);
        QVERIFY(kiezer->graadpillen().first()->isChecked());
        QCOMPARE(rijnamen(*kiezer), QStringList{u"keuze:A"_s});
        QVERIFY(kiezer->popover()->findChild<QWidget*>(u"kiezerlijst"_s)->height() <= 360);
        afdruk(*kiezer->popover(), u"jaarplankiezer-open-pil"_s);

        kiezer->zoekpil()->veld()->setText(u"xyz"_s);
        QTRY_VERIFY(kiezer->rijen().isEmpty());
        QVERIFY(kiezer->popover()->findChild<QLabel*>(u"niemand"_s));
        QCOMPARE(kiezer->popover()->findChild<QLabel*>(u"niemand"_s)->text(), u"Niemand gevonden."_s);

        // Closing empties the search; the pill stays on.
        kiezer->popover()->hide();
        QVERIFY(!kiezer->model().open());
        QCOMPARE(kiezer->zoekpil()->tekst(), QString());
        QVERIFY(kiezer->graadpillen().first()->isChecked());

        // The open plan's entry only closes the popover; another one is handed on.
        kiezer->model().schakelGraad(2);
        kiezer->model().zetOpen(true);
        QTRY_VERIFY(kiezer->popover()->isVisible());
        QTest::mouseClick(kiezer->rijen().first(), Qt::LeftButton);
        QTRY_VERIFY(!kiezer->popover()->isVisible());
        QVERIFY(gekozen.isEmpty());
        kiezer->model().zetOpen(true);
        QTRY_VERIFY(kiezer->popover()->isVisible());
        QTest::mouseClick(kiezer->rijen().at(2), Qt::LeftButton);
        QTRY_VERIFY(!kiezer->popover()->isVisible());
        QCOMPARE(gekozen, QStringList{u"C"_s});
    }
};

QTEST_MAIN(JaarplankiezerTest)
#include "JaarplankiezerTest.moc"
