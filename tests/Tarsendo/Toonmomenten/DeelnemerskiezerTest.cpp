// The participant picker on screen: one list view however many pupils a school has, the footer's
// count in step with the ticks whenever the list is painted, and the keyboard.
#include "../Afdruk.h"
#include "Repetitieopstelling.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Kern/Activiteiten/Toondeelnemer.h"
#include "Tarsendo/Onderdelen/Keuzerijen.h"
#include "Tarsendo/Onderdelen/Keuzerijlijst.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Toonmomenten/Deelnemerskiezer.h"
#include "Tarsendo/Toonmomenten/DeelnemerskiezerModel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// `extra` more pupils, each with a piano enrolment this school year.
void voegLeerlingenToe(Administratie& a, int extra) {
    QList<Leerling> leerlingen = a.leerlingen();
    QList<Inschrijving> inschrijvingen = a.inschrijvingen();
    for (int n = 0; n < extra; ++n) {
        const QString nummer = QString::number(n).rightJustified(4, u'0');
        leerlingen.append(leerling(u"X"_s + nummer, u"A1"_s, u"Leerling"_s, nummer));
        inschrijvingen.append(inschrijving(u"EX"_s + nummer, u"X"_s + nummer));
    }
    a.zetLeerlingen(leerlingen);
    a.zetInschrijvingen(inschrijvingen);
}

qsizetype aangevinkt(const Deelnemerskiezer& kiezer) {
    qsizetype n = 0;
    for (const Keuzerij& rij : kiezer.lijst()->rijen()->rijen())
        n += rij.vinkjes.constFirst().aan ? 1 : 0;
    return n;
}

// Looks at every paint of the list: the footer must then count the participants the ticks show.
class Verfwacht : public QObject {
public:
    explicit Verfwacht(Deelnemerskiezer& kiezer) : m_kiezer(kiezer) {
        kiezer.lijst()->viewport()->installEventFilter(this);
    }
    int keer = 0;
    QStringList fouten;

    bool eventFilter(QObject* object, QEvent* gebeurtenis) override {
        if (gebeurtenis->type() == QEvent::Paint) {
            ++keer;
            const QString getoond = Toondeelnemer::aantaltekst(aangevinkt(m_kiezer));
            if (m_kiezer.deelnemerstekst()->text() != getoond)
                fouten.append(m_kiezer.deelnemerstekst()->text() + u" bij "_s + getoond);
        }
        return QObject::eventFilter(object, gebeurtenis);
    }

private:
    Deelnemerskiezer& m_kiezer;
};

void klikVinkje(Keuzerijlijst& lijst, const QString& id) {
    QTest::mouseClick(lijst.viewport(), Qt::LeftButton, {}, lijst.deelvak(id, 0).center());
}

} // namespace

class DeelnemerskiezerTest : public QObject {
    Q_OBJECT

private slots:
    // The picker makes as many widgets for a school of 2,000 as for four pupils: its candidates are
    // rows of one list view, and only those in view are drawn.
    void evenveelWidgets() {
        const auto widgets = [](int extra) {
            Repetitieopstelling r;
            voegLeerlingenToe(*r.a, extra);
            Deelnemerskiezer kiezer(*r.a, r.concert);
            kiezer.show();
            if (!QTest::qWaitForWindowExposed(&kiezer))
                return qsizetype(-1);
            // Ann's two subjects, Zoë, Bram, the choir and the new ones.
            if (kiezer.lijst()->rijen()->rowCount() != 5 + extra)
                return qsizetype(-2);
            if (extra > 0)
                afdruk(kiezer, u"deelnemerskiezer-veel"_s);
            return kiezer.findChildren<QWidget*>().size();
        };
        const qsizetype weinig = widgets(0);
        QVERIFY(weinig > 0);
        QCOMPARE(widgets(2000), weinig);
    }

    // A tick by the mouse or by Space stores the programme, and the footer says so by the time the tick
    // is painted; unticking an empty programme takes it away again.
    void telling() {
        Repetitieopstelling r;
        r.a->zetToonprogrammas({});
        voegLeerlingenToe(*r.a, 30);
        Deelnemerskiezer kiezer(*r.a, r.concert);
        kiezer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kiezer));
        Verfwacht wacht(kiezer);
        Keuzerijlijst& lijst = *kiezer.lijst();
        const QList<Keuzerij> rijen = lijst.rijen()->rijen();
        QCOMPARE(kiezer.deelnemerstekst()->text(), u"0 deelnemers"_s);
        for (int n = 1; n <= 4; ++n) {
            const int voor = wacht.keer;
            klikVinkje(lijst, rijen.at(n).id);
            QTRY_VERIFY(wacht.keer > voor);
            QCOMPARE(kiezer.deelnemerstekst()->text(), Toondeelnemer::aantaltekst(n));
            QVERIFY(Activiteitgegevens::neemtDeel(*r.a, {r.concert.id, rijen.at(n).id}));
        }
        lijst.setFocus(Qt::TabFocusReason);
        lijst.zetHuidige(rijen.at(6).id);
        const int voor = wacht.keer;
        QTest::keyClick(&lijst, Qt::Key_Space);
        QTRY_VERIFY(wacht.keer > voor);
        QCOMPARE(kiezer.deelnemerstekst()->text(), u"5 deelnemers"_s);
        klikVinkje(lijst, rijen.at(2).id);
        QTRY_COMPARE(aangevinkt(kiezer), 4);
        QCOMPARE(kiezer.deelnemerstekst()->text(), u"4 deelnemers"_s);
        QVERIFY(!Activiteitgegevens::neemtDeel(*r.a, {r.concert.id, rijen.at(2).id}));
        QVERIFY2(wacht.fouten.isEmpty(), qPrintable(wacht.fouten.join(u"; "_s)));
        afdruk(kiezer, u"deelnemerskiezer-aangevinkt"_s);
    }

    // Over the window of a laptop at 150 % (960 × 586 points) the sheet takes no more than the window
    // leaves, and "Gereed" stays in view.
    void kleinVenster() {
        Repetitieopstelling r;
        voegLeerlingenToe(*r.a, 50);
        QWidget venster;
        venster.resize(960, 586);
        venster.show();
        venster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&venster));
        QPointer<Deelnemerskiezer> kiezer = Deelnemerskiezer::open(*r.a, r.concert, &venster);
        QVERIFY(QTest::qWaitForWindowExposed(kiezer));
        QVERIFY2(kiezer->height() <= 586, qPrintable(QString::number(kiezer->height())));
        auto* gereed = kiezer->findChild<QWidget*>(u"gereed"_s);
        QVERIFY(gereed && gereed->isVisible());
        QVERIFY(kiezer->rect().contains(QRect(gereed->mapTo(kiezer, QPoint()), gereed->size())));
        afdruk(*kiezer, u"deelnemerskiezer-klein"_s);
        kiezer->accept();
    }

    // The arrow down from the search goes into the list; the arrows move the ring, Space ticks, Return
    // is "Gereed" and Escape closes too.
    void toetsen_data() {
        QTest::addColumn<int>("toets");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void toetsen() {
        QFETCH(int, toets);
        Repetitieopstelling r;
        r.a->zetToonprogrammas({});
        QWidget venster;
        venster.resize(800, 700);
        venster.show();
        QPointer<Deelnemerskiezer> kiezer = Deelnemerskiezer::open(*r.a, r.concert, &venster);
        QVERIFY(QTest::qWaitForWindowActive(kiezer));
        kiezer->zoekpil()->veld()->setFocus();
        Keuzerijlijst* lijst = kiezer->lijst();
        const QList<Keuzerij> rijen = lijst->rijen()->rijen();
        QTest::keyClick(kiezer->zoekpil()->veld(), Qt::Key_Down);
        QVERIFY(lijst->hasFocus());
        QCOMPARE(lijst->huidige(), rijen.at(0).id);
        QVERIFY(lijst->cel().stand().toetsring);
        QTest::keyClick(lijst, Qt::Key_Space);
        QTest::keyClick(lijst, Qt::Key_Down);
        QTest::keyClick(lijst, Qt::Key_Down);
        QTest::keyClick(lijst, Qt::Key_Space);
        QCOMPARE(lijst->huidige(), rijen.at(2).id);
        QTest::keyClick(lijst, Qt::Key_Up);
        QCOMPARE(lijst->cel().stand().rij, 1);
        QCOMPARE(Activiteitgegevens::programmasVanToonmoment(*r.a, r.concert.id).size(), 2);
        QVERIFY(Activiteitgegevens::neemtDeel(*r.a, {r.concert.id, rijen.at(0).id}));
        QVERIFY(Activiteitgegevens::neemtDeel(*r.a, {r.concert.id, rijen.at(2).id}));
        QCOMPARE(kiezer->deelnemerstekst()->text(), u"2 deelnemers"_s);
        afdruk(*kiezer, u"deelnemerskiezer-toetsen"_s);
        QTest::keyClick(lijst, Qt::Key(toets));
        QTRY_VERIFY(!kiezer);
    }
};

QTEST_MAIN(DeelnemerskiezerTest)
#include "DeelnemerskiezerTest.moc"
