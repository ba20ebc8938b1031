// The plan picker on screen: the button opens the popover, a pill narrows the list, the open plan
// is ticked and only closes it, another entry is handed on; closing empties the search field. The
// entries are rows of one list view, however many pupils, and the keys work it from the search.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Tarsendo/Jaarplannen/Jaarplankiezer.h"
#include "Tarsendo/Onderdelen/Academiefilter.h"
#include "Tarsendo/Onderdelen/Keuzerijen.h"
#include "Tarsendo/Onderdelen/Keuzerijlijst.h"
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
    for (const Keuzerij& rij : k.lijst()->rijen()->rijen())
        uit.append(rij.id);
    return uit;
}

void klikRij(Jaarplankiezer& k, int rij) {
    Keuzerijlijst& lijst = *k.lijst();
    QTest::mouseClick(lijst.viewport(), Qt::LeftButton, {},
                      lijst.visualRect(lijst.rijen()->index(rij)).center());
}

struct Kiezeropstelling {
    Opstelling o;
    Administratie& a = o.maak(record<Leerkracht>([](Leerkracht& r) { r.id = u"L1"_s; }));
    QStringList gekozen;
    QWidget gastheer;
    Jaarplankiezer* kiezer = nullptr;

    explicit Kiezeropstelling(QList<JaarplankiezerModel::Keuze> keuzes = kiezerbeeldKeuzes()) {
        a.zetAcademies({academie(u"A1"_s, u"Academie Noord"_s), academie(u"A2"_s, u"Academie Zuid"_s)});
        gastheer.resize(400, 80);
        kiezer = new Jaarplankiezer(
            a,
            new JaarplankiezerModel(std::move(keuzes), u"A"_s, [this](const QString& id) { gekozen << id; }),
            &gastheer);
        gastheer.show();
    }
};

} // namespace

class JaarplankiezerTest : public QObject {
    Q_OBJECT

private slots:
    void popover() {
        Kiezeropstelling k;
        Jaarplankiezer* kiezer = k.kiezer;
        QStringList& gekozen = k.gekozen;
        QVERIFY(QTest::qWaitForWindowExposed(&k.gastheer));
        QCOMPARE(kiezer->knop()->text(), u"Kies een leerling"_s);
        QCOMPARE(kiezer->knop()->toolTip(), u"Naar het jaarplan van een andere leerling"_s);

        QTest::mouseClick(kiezer->knop(), Qt::LeftButton);
        QTRY_VERIFY(kiezer->popover()->isVisible());
        QVERIFY(kiezer->academiefilter()->isVisibleTo(kiezer->popover()));
        QCOMPARE(kiezer->graadpillen().size(), 5);
        QCOMPARE(rijnamen(*kiezer), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
        QVERIFY(kiezer->lijst()->rijen()->rij(0).huidig);
        afdruk(*kiezer->popover(), u"jaarplankiezer-open"_s);
        // "2e graad" on: only Ann's piano; the list is never taller than 360.
        QTest::mouseClick(kiezer->graadpillen().first(), Qt::LeftButton);
        QVERIFY(kiezer->graadpillen().first()->isChecked());
        QCOMPARE(rijnamen(*kiezer), QStringList{u"A"_s});
        QVERIFY(kiezer->popover()->findChild<QWidget*>(u"kiezerlijst"_s)->height() <= 360);
        afdruk(*kiezer->popover(), u"jaarplankiezer-open-pil"_s);

        kiezer->zoekpil()->veld()->setText(u"xyz"_s);
        QTRY_VERIFY(rijnamen(*kiezer).isEmpty());
        QVERIFY(kiezer->popover()->findChild<QLabel*>(u"niemand"_s)->isVisibleTo(kiezer->popover()));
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
        klikRij(*kiezer, 0);
        QTRY_VERIFY(!kiezer->popover()->isVisible());
        QVERIFY(gekozen.isEmpty());
        kiezer->model().zetOpen(true);
        QTRY_VERIFY(kiezer->popover()->isVisible());
        klikRij(*kiezer, 2);
        QTRY_VERIFY(!kiezer->popover()->isVisible());
        QCOMPARE(gekozen, QStringList{u"C"_s});
    }

    // As many widgets for 5,000 entries as for four: one list view, its rows drawn where they show.
    void evenveelWidgets() {
        const auto widgets = [](int aantal) {
            QList<JaarplankiezerModel::Keuze> keuzes = kiezerbeeldKeuzes();
            for (int n = 0; n < aantal; ++n)
                keuzes.append(
                    {u"X"_s + QString::number(n), u"Leerling "_s + QString::number(n), u"1.1"_s, u"A1"_s, 1});
            Kiezeropstelling k(keuzes);
            k.kiezer->model().zetOpen(true);
            if (!QTest::qWaitForWindowExposed(k.kiezer->popover()) ||
                k.kiezer->lijst()->rijen()->rowCount() != 4 + aantal)
                return qsizetype(-1);
            if (aantal > 0)
                afdruk(*k.kiezer->popover(), u"jaarplankiezer-veel"_s);
            return k.kiezer->findChildren<QWidget*>().size();
        };
        const qsizetype weinig = widgets(0);
        QVERIFY(weinig > 0);
        QCOMPARE(widgets(5000), weinig);
    }

    // The keys stay in the search: it opens lit on the open plan, the arrows move the light, Return
    // chooses what is lit and Escape only closes.
    void toetsen() {
        Kiezeropstelling k;
        Jaarplankiezer& kiezer = *k.kiezer;
        QVERIFY(QTest::qWaitForWindowExposed(&k.gastheer));
        kiezer.model().zetOpen(true);
        QTRY_VERIFY(kiezer.popover()->isVisible());
        QLineEdit* veld = kiezer.zoekpil()->veld();
        QVERIFY(veld->hasFocus());
        QCOMPARE(kiezer.lijst()->huidige(), u"A"_s);
        QTest::keyClick(veld, Qt::Key_Down);
        QTest::keyClick(veld, Qt::Key_Down);
        QTest::keyClick(veld, Qt::Key_Up);
        QCOMPARE(kiezer.lijst()->huidige(), u"B"_s);
        QCOMPARE(kiezer.lijst()->cel().stand().rij, 1);
        afdruk(*kiezer.popover(), u"jaarplankiezer-toetsen"_s);
        QTest::keyClick(veld, Qt::Key_Return);
        QTRY_VERIFY(!kiezer.popover()->isVisible());
        QCOMPARE(k.gekozen, QStringList{u"B"_s});

        kiezer.model().zetOpen(true);
        QTRY_VERIFY(kiezer.popover()->isVisible());
        QTest::keyClicks(veld, u"cas"_s);
        QCOMPARE(rijnamen(kiezer), QStringList{u"D"_s});
        QCOMPARE(kiezer.lijst()->huidige(), u"D"_s);
        QTest::keyClick(veld, Qt::Key_Escape);
        QTRY_VERIFY(!kiezer.popover()->isVisible());
        QCOMPARE(k.gekozen, QStringList{u"B"_s});
    }
};

QTEST_MAIN(JaarplankiezerTest)
#include "JaarplankiezerTest.moc"
