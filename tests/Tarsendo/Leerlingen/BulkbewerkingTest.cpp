// The bulk-editing sheet as a widget, offscreen: the count and warning, ticks switching rows on and
// dimming them off, the apply button and Return, applying into the store, and the subject picker.
// With PALVARO_AFDRUKMAP set, it leaves a picture of the sheet there.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Instellingen/Vakkenkiezer.h"
#include "Tarsendo/Leerlingen/Aanvinkregel.h"
#include "Tarsendo/Leerlingen/Bulkbewerking.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Keuzelijst.h"
#include "Tarsendo/Onderdelen/Regelmenu.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;
using Veld = BulkbewerkingModel::Veld;

namespace {

Inschrijving vak(const QString& id, const QString& leerlingId, const QString& instrument,
                 std::optional<QString> doelgroep) {
    Inschrijving i = inschrijving(id, leerlingId, 2025, instrument);
    i.leerjaar = Leerjaar{3, 2};
    i.doelgroep = std::move(doelgroep);
    return i;
}

// A1 with two target groups and two subjects; Ann and Bart (A1) share Piano for children, Bart
// also has Samenspel for children; Cas is at A2.
struct Vaste {
    Opstelling o;
    Administratie* a = nullptr;
    QList<qint64> gemeld;

    Vaste() {
        a = &o.maak();
        a->zetSchooljaar(Schooljaar{2025});
        Academie eerste = academieMetGraden();
        eerste.doelgroepen = {{u"volw"_s, u"Volwassenen"_s}, {u"kind"_s, u"Kinderen"_s}};
        eerste.instrumenten = {{u"Viool"_s, u"Strijkers"_s}, {u"Piano"_s, u"Toetsen"_s}};
        a->zetAcademies({eerste, academie(u"A2"_s, u"Zuid"_s)});
        a->zetLeerlingen({leerling(u"P1"_s, u"A1"_s), leerling(u"P2"_s, u"A1"_s, u"Bart"_s),
                          leerling(u"P3"_s, u"A2"_s, u"Cas"_s)});
        a->zetInschrijvingen(
            {vak(u"I1"_s, u"P1"_s, u"Piano"_s, u"kind"_s), vak(u"I2"_s, u"P2"_s, u"Piano"_s, u"kind"_s),
             vak(u"I2b"_s, u"P2"_s, u"Samenspel"_s, u"kind"_s), vak(u"I3"_s, u"P3"_s, u"Harp"_s, u"jong"_s)});
    }
    std::unique_ptr<Bulkbewerking> blad(const QStringList& ids) {
        auto b = std::make_unique<Bulkbewerking>(*a, ids, [this](qint64 n) { gemeld.append(n); });
        b->show();
        return b;
    }
};

void kies(Regelmenu* menu, const QString& naam) {
    for (QAction* actie : menu->Menuknop::keuzes()->actions())
        if (actie->text() == naam) {
            actie->trigger();
            return;
        }
    QFAIL(qPrintable(u"geen keuze "_s + naam));
}

} // namespace

class BulkbewerkingTest : public QObject {
    Q_OBJECT

private slots:
    void kop_data() {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("telling");
        QTest::addColumn<bool>("waarschuwing");
        QTest::newRow("één") << QStringList{u"P1"_s} << u"Eén leerling."_s << false;
        QTest::newRow("drie, twee academies")
            << QStringList{u"P1"_s, u"P2"_s, u"P3"_s}
            << u"3 leerlingen. Wat je hier aanvinkt, komt op alle 3 te staan."_s << true;
    }
    void kop() {
        QFETCH(QStringList, ids);
        QFETCH(QString, telling);
        QFETCH(bool, waarschuwing);
        Vaste v;
        auto b = v.blad(ids);
        QCOMPARE(b->width(), 520);
        QCOMPARE(b->telling()->text(), telling);
        QCOMPARE(b->waarschuwing()->isVisible(), waarschuwing);
    }

    // The height follows the content: the warning takes room only when it is shown.
    void hoogte() {
        Vaste v;
        auto een = v.blad({u"P1"_s});
        auto twee = v.blad({u"P1"_s, u"P3"_s});
        QVERIFY(twee->height() >= een->height() + twee->waarschuwing()->height());
        QVERIFY(een->height() >= een->layout()->minimumSize().height());
    }

    // Every row starts off and dimmed; ticking one switches its menu on and enables "Toepassen",
    // also on "—"; unticking dims it again.
    void vinkjes() {
        Vaste v;
        auto b = v.blad({u"P1"_s, u"P2"_s});
        for (const BulkbewerkingModel::Regel& r : BulkbewerkingModel::regels()) {
            QVERIFY(!b->regel(r.veld)->aan());
            QVERIFY(!b->menu(r.veld)->isEnabled());
            QCOMPARE(b->regel(r.veld)->dekking(), 0.4);
        }
        QVERIFY(!b->regel(Veld::instrument)->heeftLijn());
        QVERIFY(b->regel(Veld::optie)->heeftLijn());
        QVERIFY(!b->toepasknop()->isEnabled());
        QTest::keyClick(b.get(), Qt::Key_Return);
        QVERIFY(b->isVisible());
        QVERIFY(v.gemeld.isEmpty());

        QCOMPARE(b->menu(Veld::richting)->huidigeNaam(), u"—"_s);
        b->regel(Veld::richting)->vink()->click();
        QVERIFY(b->model().wijzigt(Veld::richting));
        QVERIFY(b->menu(Veld::richting)->isEnabled());
        QCOMPARE(b->regel(Veld::richting)->dekking(), 1.0);
        QVERIFY(b->toepasknop()->isEnabled());

        b->regel(Veld::richting)->vink()->click();
        QVERIFY(!b->menu(Veld::richting)->isEnabled());
        QCOMPARE(b->regel(Veld::richting)->dekking(), 0.4);
        QVERIFY(!b->toepasknop()->isEnabled());
    }

    // The shared starting values stand in the menus; a pick shows in the label and tooltip.
    void menus() {
        Vaste v;
        auto b = v.blad({u"P1"_s, u"P2"_s});
        QCOMPARE(b->menu(Veld::doelgroep)->text(), u"Kinderen"_s);
        QCOMPARE(b->menu(Veld::instrument)->text(), u"Piano"_s);
        b->regel(Veld::doelgroep)->vink()->click();
        kies(b->menu(Veld::doelgroep), u"Volwassenen"_s);
        QCOMPARE(b->model().waarde(Veld::doelgroep), u"volw"_s);
        QCOMPARE(b->menu(Veld::doelgroep)->toolTip(), u"Volwassenen"_s);
    }

    // "Toepassen" writes the change into the store, reports the count once and closes the sheet.
    void toepassen_data() {
        QTest::addColumn<bool>("metReturn");
        QTest::newRow("knop") << false;
        QTest::newRow("Return") << true;
    }
    void toepassen() {
        QFETCH(bool, metReturn);
        Vaste v;
        auto b = v.blad({u"P1"_s, u"P2"_s});
        b->regel(Veld::doelgroep)->vink()->click();
        kies(b->menu(Veld::doelgroep), u"—"_s);
        if (metReturn)
            QTest::keyClick(b.get(), Qt::Key_Return);
        else
            b->toepasknop()->click();
        QCOMPARE(v.gemeld, QList<qint64>{3});
        QVERIFY(!b->isVisible());
        QCOMPARE(b->result(), int(QDialog::Accepted));
        for (const QString& id : {u"I1"_s, u"I2"_s, u"I2b"_s})
            QCOMPARE(v.a->inschrijvingMetId(id)->doelgroep.value_or(QString()), QString());
        QCOMPARE(v.a->inschrijvingMetId(u"I3"_s)->doelgroep, u"jong"_s);
    }

    // "Annuleer" and Escape close without a change or a report.
    void annuleren() {
        Vaste v;
        auto b = v.blad({u"P1"_s});
        b->regel(Veld::instrument)->vink()->click();
        kies(b->menu(Veld::instrument), u"Viool"_s);
        b->annuleerknop()->click();
        QVERIFY(!b->isVisible());
        QVERIFY(v.gemeld.isEmpty());
        QCOMPARE(v.a->inschrijvingMetId(u"I1"_s)->instrument, u"Piano"_s);
    }

    // "Ander vak…" opens the picker and keeps the subject; a pick there fills and ticks the row.
    void anderVak() {
        Vaste v;
        auto b = v.blad({u"P1"_s});
        kies(b->menu(Veld::instrument), u"Ander vak\u2026"_s);
        QPointer<Vakkenkiezer> kiezer = b->findChild<Vakkenkiezer*>();
        QVERIFY(kiezer);
        QCOMPARE(b->menu(Veld::instrument)->text(), u"Piano"_s);
        QVERIFY(!b->regel(Veld::instrument)->aan());
        kiezer->model().kies({u"Cello"_s, u"Strijkers"_s});
        if (kiezer)
            kiezer->reject();
        QVERIFY(!b->model().anderVak());
        QVERIFY(b->regel(Veld::instrument)->aan());
        QCOMPARE(b->menu(Veld::instrument)->text(), u"Cello"_s);
        QVERIFY(b->toepasknop()->isEnabled());
    }

    void voorbeeld() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2026});
        a.zetAcademies(Voorbeeld::academies());
        a.zetLeerlingen(Voorbeeld::leerlingen());
        a.zetInschrijvingen(Voorbeeld::inschrijvingen());
        QStringList ids;
        for (const Leerling& l : Voorbeeld::leerlingen())
            ids.append(l.id);
        Bulkbewerking b(a, ids, [](qint64) {});
        b.show();
        b.regel(Veld::doelgroep)->vink()->click();
        QVERIFY(b.waarschuwing()->isVisible() == b.model().waarschuwing().has_value());
        afdruk(b, u"bulkbewerking"_s);
    }
};

QTEST_MAIN(BulkbewerkingTest)
#include "BulkbewerkingTest.moc"
