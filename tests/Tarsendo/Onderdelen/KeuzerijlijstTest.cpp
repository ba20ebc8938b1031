// What a picker's list says when a row is chosen, ticked or pressed reaches its listener whole, also
// when that listener gives the list new rows first, as a picker that closes or reads the store again
// does (the old rows' texts are gone then; under AddressSanitizer a reference into them fails).
#include "Tarsendo/Onderdelen/Keuzerijlijst.h"
#include "Tarsendo/Onderdelen/Keuzerijen.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Ids made at run time, so that new rows free them. A row has a tick with its label, or a button.
QList<Keuzerij> rijen(const QString& voor, int aantal, bool knop = false) {
    QList<Keuzerij> uit;
    for (int n = 0; n < aantal; ++n) {
        Keuzerij rij;
        rij.id = voor + QString::number(n);
        rij.naam = u"Leerling "_s + QString::number(n);
        if (knop)
            rij.knop = u"Nakijken…"_s;
        else
            rij.vinkjes = {Keuzerij::Vinkje::van(voor + u"-adres-"_s + QString::number(n),
                                                 u"mama@voorbeeld.be"_s, false, {})};
        uit.append(rij);
    }
    return uit;
}

} // namespace

class KeuzerijlijstTest : public QObject {
    Q_OBJECT

private slots:
    void luisteraarGeeftNieuweRijen_data() {
        QTest::addColumn<Keuzerijlijst::Soort>("soort");
        QTest::addColumn<bool>("knop");    // the rows have a button, not a tick
        QTest::addColumn<bool>("toetsen"); // Return on the row, not a click
        QTest::addColumn<QString>("gezegd");
        using S = Keuzerijlijst::Soort;
        QTest::newRow("een keuze geklikt") << S::keuzes << false << false << u"gekozen R1"_s;
        QTest::newRow("een keuze met Return") << S::keuzes << false << true << u"gekozen R1"_s;
        QTest::newRow("een vinkje geklikt") << S::tabel << false << false << u"omgezet R1 R-adres-1 aan"_s;
        QTest::newRow("een knop geklikt") << S::tabel << true << false << u"knop R1"_s;
    }

    void luisteraarGeeftNieuweRijen() {
        QFETCH(Keuzerijlijst::Soort, soort);
        QFETCH(bool, knop);
        QFETCH(bool, toetsen);
        QFETCH(QString, gezegd);
        QWidget gastheer;
        gastheer.resize(480, 300);
        auto* lijst = new Keuzerijlijst(soort, &gastheer);
        lijst->resize(480, 300);
        lijst->zet(rijen(u"R"_s, 3, knop));
        QStringList gehoord;
        connect(lijst, &Keuzerijlijst::gekozen, this, [&](const QString& id) {
            lijst->zet(rijen(u"S"_s, 3));
            gehoord << u"gekozen "_s + id;
        });
        connect(lijst, &Keuzerijlijst::omgezet, this,
                [&](const QString& rij, const QString& vinkje, bool aan) {
                    lijst->zet(rijen(u"S"_s, 3));
                    gehoord << u"omgezet "_s + rij + u' ' + vinkje + (aan ? u" aan"_s : u" uit"_s);
                });
        connect(lijst, &Keuzerijlijst::knopGeklikt, this, [&](const QString& rij) {
            lijst->zet(rijen(u"S"_s, 3));
            gehoord << u"knop "_s + rij;
        });
        gastheer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gastheer));

        if (toetsen) {
            lijst->setFocus();
            lijst->zetHuidige(u"R1"_s);
            QTest::keyClick(lijst, Qt::Key_Return);
        } else {
            const QRect vak = soort == Keuzerijlijst::Soort::keuzes
                                  ? lijst->visualRect(lijst->rijen()->index(1))
                                  : lijst->deelvak(u"R1"_s, 0);
            QVERIFY(!vak.isEmpty());
            QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, vak.center());
        }
        QCOMPARE(gehoord, QStringList{gezegd});
        QCOMPARE(lijst->rijen()->rij(1).id, u"S1"_s);
    }
};

QTEST_MAIN(KeuzerijlijstTest)
#include "KeuzerijlijstTest.moc"
