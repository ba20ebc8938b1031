// The sheet that reads a batch of files: a drop on its field, the tabs and the upload button that
// follow the rows, the switch, the alert for nothing usable, and the steps of an upload run.
#include "Tarsendo/Bibliotheek/Partiturenlezenblad.h"

#include "Afdruk.h"
#include "Bestandskeuze.h"
#include "Leesopstelling.h"

#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Venster/Hoofdpagina.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

void maakBestand(const QString& pad) {
    QVERIFY(QDir().mkpath(QFileInfo(pad).path()));
    QFile bestand(pad);
    QVERIFY(bestand.open(QIODevice::WriteOnly));
    bestand.write("%PDF-1.4");
}

// What a file manager hands over when files are dropped.
void laatVallen(QWidget* veld, const QStringList& paden) {
    QMimeData data;
    QList<QUrl> adressen;
    for (const QString& pad : paden)
        adressen.append(QUrl::fromLocalFile(pad));
    data.setUrls(adressen);
    const QPoint midden = veld->rect().center();
    QDragEnterEvent binnen(midden, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(veld, &binnen);
    QVERIFY(binnen.isAccepted());
    QDropEvent val(QPointF(midden), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(veld, &val);
    QVERIFY(val.isAccepted());
}

// The count each tab shows, in the strip's order.
QList<int> tellingen(const Partiturenlezenblad& blad) {
    QList<int> uit;
    for (QWidget* vak : blad.vakknoppen())
        uit.append(vak->accessibleName().section(u": "_s, 1).toInt());
    return uit;
}

} // namespace

class PartiturenlezenbladTest : public QObject {
    Q_OBJECT

private slots:
    void drieBestandenNeergezet() {
        QTemporaryDir tmp;
        const QStringList paden{tmp.filePath(u"Tervaal - Kleine Suite - begeleiding.pdf"_s),
                                tmp.filePath(u"Wals.pdf"_s), tmp.filePath(u"Onbekend stuk.pdf"_s),
                                tmp.filePath(u"suite.pdf"_s)};
        for (const QString& pad : paden)
            maakBestand(pad);
        Leesopstelling o;
        Partiturenlezenblad blad(new PartiturenlezenModel(*o.store, o.lezer()));
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        afdruk(blad, u"partiturenlezen-bron"_s);
        laatVallen(blad.sleepveld(), paden);
        QTRY_COMPARE(blad.model().stap(), Partiturenlezen::Stap::voorbeeld);
        // Alles, Herkend, Voorstel, Nieuw werk, Blijft liggen; "suite.pdf" is already on its work.
        QCOMPARE(tellingen(blad), (QList<int>{4, 1, 1, 0, 2}));
        QCOMPARE(blad.laadknop()->text(), u"Laad 2 bestanden op"_s);
        QVERIFY(blad.laadknop()->isEnabled());

        auto* schakelaar = blad.findChild<QCheckBox*>(u"maakNieuweWerken"_s);
        QVERIFY(schakelaar->isVisible());
        schakelaar->click();
        QCOMPARE(tellingen(blad), (QList<int>{4, 1, 1, 1, 1}));
        QCOMPARE(blad.laadknop()->text(), u"Laad 3 bestanden op"_s);
        schakelaar->click();
        QCOMPARE(tellingen(blad), (QList<int>{4, 1, 1, 0, 2}));

        // A tab shows its rows; a second click goes back to all of them.
        auto* herkend = qobject_cast<QAbstractButton*>(blad.vakknoppen().at(1));
        herkend->click();
        QTRY_COMPARE(blad.findChildren<QWidget*>(QRegularExpression(u"^rij:"_s)).size(), 1);
        herkend->click();
        QCOMPARE(blad.model().toon(), Partiturenlezen::Vak::alles);
        QTRY_COMPARE(blad.findChildren<QWidget*>(QRegularExpression(u"^rij:"_s)).size(), 4);
        afdruk(blad, u"partiturenlezen-voorbeeld"_s);

        // The row menu of the unmatched file: "Overslaan" keeps it behind even with the switch on.
        QWidget* rij = blad.findChild<QWidget*>(u"rij:Onbekend stuk.pdf"_s);
        QVERIFY(rij);
        auto* menuknop = rij->findChild<Pilknop*>(u"rijmenu"_s);
        QCOMPARE(menuknop->text(), u"Solopartij"_s);
        auto* menu = menuknop->findChild<QMenu*>();
        QStringList punten;
        for (QAction* actie : menu->actions())
            if (!actie->isSeparator())
                punten.append(actie->text());
        QCOMPARE(punten,
                 (QStringList{u"Kies een werk…"_s, u"Nieuw werk maken"_s, u"Overslaan"_s, u"Soort"_s}));
        menuknop->click();
        QTRY_VERIFY(menu->isVisible());
        afdruk(*menu, u"partiturenlezen-rijmenu"_s);
        menu->close();
        menu->actions().at(2)->trigger();
        blad.findChild<QCheckBox*>(u"maakNieuweWerken"_s)->click();
        QCOMPARE(tellingen(blad), (QList<int>{4, 1, 1, 0, 2}));
    }

    // "Kies bestanden…" takes files and folders together in one dialog: a file and a folder picked
    // in it are read, the folder's files with them, and go up as new works.
    void bestandEnMapGekozen() {
        QTemporaryDir tmp;
        maakBestand(tmp.filePath(u"Onbekend stuk.pdf"_s));
        maakBestand(tmp.filePath(u"Bundel/Wals 2.pdf"_s));
        Leesopstelling o;
        Partiturenlezenblad blad(new PartiturenlezenModel(*o.store, o.lezer()));
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        blad.findChild<Bladknop*>(u"kiesBestanden"_s)->click();
        QVERIFY(kiesBestanden({tmp.filePath(u"Onbekend stuk.pdf"_s), tmp.filePath(u"Bundel"_s)}));
        QTRY_COMPARE(blad.model().stap(), Partiturenlezen::Stap::voorbeeld);
        QCOMPARE(tellingen(blad).value(0), 2);
        blad.findChild<QCheckBox*>(u"maakNieuweWerken"_s)->click();
        QCOMPARE(blad.laadknop()->text(), u"Laad 2 bestanden op"_s);
        blad.laadknop()->click();
        QTRY_COMPARE(blad.model().stap(), Partiturenlezen::Stap::gedaan);
        QCOMPARE(blad.findChild<QLabel*>(u"uitkomst"_s)->text(), u"2 partituren opgeladen"_s);
        QCOMPARE(o.poortopslag->opgeladen, 2);
    }

    // Over the main window at its least size the sheet keeps its floor, its buttons inside it.
    void overHetKleinsteVenster() {
        Leesopstelling o;
        QWidget hoofd;
        hoofd.resize(Hoofdpagina::minimumGrootte);
        hoofd.show();
        hoofd.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&hoofd));
        Partiturenlezenblad blad(new PartiturenlezenModel(*o.store, o.lezer()), &hoofd);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        const int kader = hoofd.frameGeometry().height() - hoofd.height();
        const int ruimte = std::min(hoofd.height(), hoofd.screen()->availableGeometry().height());
        QCOMPARE(blad.height(), std::clamp(ruimte - kader, 480, 760));
        QCOMPARE(blad.width(), 920);
        for (const QString& naam : {u"annuleer"_s, u"kiesBestanden"_s}) {
            auto* knop = blad.findChild<Bladknop*>(naam);
            QVERIFY(knop && knop->isVisible());
            QVERIFY2(blad.rect().contains(QRect(knop->mapTo(&blad, QPoint()), knop->size())),
                     qPrintable(naam));
        }
        afdruk(blad, u"partiturenlezen-kleinste"_s);
    }

    void nietsBruikbaars() {
        QTemporaryDir tmp;
        QFile tekst(tmp.filePath(u"notities.txt"_s));
        QVERIFY(tekst.open(QIODevice::WriteOnly));
        tekst.close();
        Leesopstelling o;
        Partiturenlezenblad blad(new PartiturenlezenModel(*o.store, o.lezer()));
        blad.show();
        laatVallen(blad.sleepveld(), {tekst.fileName()});
        QTRY_VERIFY(blad.alert());
        QCOMPARE(blad.alert()->text(), u"Dat lukte niet"_s);
        QCOMPARE(blad.alert()->informativeText(), u"Daar zaten geen pdf's of geluidsbestanden in."_s);
        QCOMPARE(blad.model().stap(), Partiturenlezen::Stap::bron);
        blad.alert()->reject();
        QTRY_COMPARE(blad.model().fout(), std::nullopt);
    }

    // Four files up, one unreadable, one a text named ".pdf" and the second upload held half done: no
    // way out while they go; then the result with the new work and the files left out, with why.
    void opladen() {
        QTemporaryDir tmp;
        const QStringList paden{tmp.filePath(u"Tervaal - Kleine Suite - begeleiding.pdf"_s),
                                tmp.filePath(u"Wals 2.pdf"_s), tmp.filePath(u"Nocturne.pdf"_s),
                                tmp.filePath(u"Ballade.pdf"_s)};
        for (const QString& pad : paden)
            maakBestand(pad);
        Leesopstelling o;
        o.onleesbaar.insert(u"Nocturne.pdf"_s);
        o.alleenTekst.insert(u"Wals 2.pdf"_s);
        o.poortopslag->wachtBij = 2;
        o.poortopslag->poort.start();
        Partiturenlezenblad blad(new PartiturenlezenModel(*o.store, o.lezer()));
        blad.show();
        laatVallen(blad.sleepveld(), paden);
        QTRY_COMPARE(blad.model().stap(), Partiturenlezen::Stap::voorbeeld);
        blad.findChild<QCheckBox*>(u"maakNieuweWerken"_s)->click();
        QCOMPARE(blad.laadknop()->text(), u"Laad 4 bestanden op"_s);
        blad.laadknop()->click();
        QTRY_COMPARE(blad.model().bezigStand(), 0.5);
        QCOMPARE(blad.model().stap(), Partiturenlezen::Stap::bezig);
        QVERIFY(blad.findChild<Bladknop*>(u"bezig"_s)->isVisible());
        QVERIFY(!blad.findChild<Bladknop*>(u"bezig"_s)->isEnabled());
        QVERIFY(!blad.findChild<Bladknop*>(u"terug"_s)->isVisible());
        QCOMPARE(blad.findChild<QLabel*>(u"percentage"_s)->text(), u"50 %"_s);
        afdruk(blad, u"partiturenlezen-bezig"_s);
        blad.reject(); // no way out while files go up
        QVERIFY(blad.isVisible());

        o.poortopslag->poort.finish();
        QTRY_COMPARE(blad.model().stap(), Partiturenlezen::Stap::gedaan);
        QCOMPARE(blad.findChild<QLabel*>(u"uitkomst"_s)->text(), u"2 partituren opgeladen"_s);
        QCOMPARE(blad.findChild<QLabel*>(u"bijgemaakt"_s)->text(), u"1 werk bijgemaakt"_s);
        QVERIFY(blad.findChild<QWidget*>(u"mislukt"_s)->isVisible());
        QStringList regels;
        for (QLabel* label : blad.findChild<QWidget*>(u"mislukt"_s)->findChildren<QLabel*>())
            regels.append(label->text());
        QVERIFY2(regels.contains(u"Nocturne.pdf \u2014 kon niet gelezen worden"_s),
                 qPrintable(regels.join(u'|')));
        QVERIFY2(regels.contains(u"Wals 2.pdf \u2014 is geen pdf, al heet het zo"_s),
                 qPrintable(regels.join(u'|')));
        QCoreApplication::processEvents(); // rows added to a shown list are shown once the loop runs
        QVERIFY(blad.findChild<Bladknop*>(u"klaar"_s)->isVisible());
        afdruk(blad, u"partiturenlezen-gedaan"_s);
        blad.findChild<Bladknop*>(u"klaar"_s)->click();
        QVERIFY(!blad.isVisible());
    }
};

QTEST_MAIN(PartiturenlezenbladTest)
#include "PartiturenlezenbladTest.moc"
