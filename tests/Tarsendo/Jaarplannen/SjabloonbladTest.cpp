// The template sheet offscreen: the work picker it opens adds the chosen work once, and without goals
// for the template's grade an attachment cannot be chosen for linking.
#include "Sjabloonopstelling.h"

#include "../Bestandskeuze.h"

#include "Kern/Jaarplannen/Doelenbron.h"
#include "Tarsendo/Bibliotheek/Werkkiezer.h"
#include "Tarsendo/Jaarplannen/Itembewerker.h"
#include "Tarsendo/Jaarplannen/Itemkolom.h"
#include "Tarsendo/Jaarplannen/Itemlijst.h"
#include "Tarsendo/Jaarplannen/Jaarplanbijlagen.h"
#include "Tarsendo/Jaarplannen/Sjabloonblad.h"
#include "Tarsendo/Jaarplannen/Werkenlijst.h"
#include "Tarsendo/Onderdelen/Pilknop.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Looks the template up afresh and returns a copy, so a check made after an action reads the
// administration's list as it is then. An unknown id gives a default template, whose empty lists
// make the comparison fail.
Jaarplansjabloon sjabloonMetId(const Administratie& a, const QString& id) {
    for (const Jaarplansjabloon& s : a.jaarplansjablonen())
        if (s.id == id)
            return s;
    return {};
}

} // namespace

class SjabloonbladTest : public QObject {
    Q_OBJECT

private slots:
    void werkUitDeBibliotheek() {
        // Declared before the sheet and so destroyed after it: the sheet's model works on *o.a
        // until its end.
        Sjabloonopstelling o;
        Sjabloonblad blad(new SjabloonbladModel(*o.a, u"S1"_s));
        blad.resize(1240, 860);
        blad.show();
        blad.model().zetTab(Jaarplantab::repertoire);
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QTest::mouseClick(blad.werkenlijst()->toevoegknop(), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<Werkkiezer*>(blad.werkblad()));
        auto* kiezer = qobject_cast<Werkkiezer*>(blad.werkblad());
        QCOMPARE(kiezer->windowTitle(), SjabloonbladModel::werkvraag);
        kiezer->kies(u"W2"_s);
        // S1 starts with W1, so one choice of W2 must give exactly W1, W2; a choice handled twice
        // would show as a third entry.
        QCOMPARE(sjabloonMetId(*o.a, u"S1"_s).werken, (QStringList{u"W1"_s, u"W2"_s}));
        QTRY_VERIFY(!blad.werkblad());
        QVERIFY(!blad.model().werkKiezen());
        QCOMPARE(blad.werkenlijst()->rijen().size(), 2);
    }

    // The attachments tab's "Voeg toe…": the file picked in the file dialog joins the template.
    void gekozenBestandWordtBijlage() {
        Sjabloonopstelling o;
        QTemporaryDir map;
        const QString pdf = schrijfBestand(map.path(), u"Ademoefening.pdf"_s, "%PDF-1.4 adem");
        Sjabloonblad blad(new SjabloonbladModel(*o.a, u"S1"_s));
        blad.resize(1240, 860);
        blad.show();
        blad.model().zetTab(Jaarplantab::bijlagen);
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        blad.bijlagen()->voegToeKnop()->click();
        // The click has already returned while the dialog waits for a choice, which is why the
        // file can be picked on the next line.
        QVERIFY(kiesBestanden({pdf}));
        // The fixture gives S1 one attachment, b1, so 2 means that one was added. Storing it may
        // finish later, hence the retry.
        QTRY_COMPARE(sjabloonMetId(*o.a, u"S1"_s).bijlagen.size(), 2);
        // The new attachment gets its id when it is added, so the test reads it back to build the
        // storage path. The copy is needed because the template itself is a temporary.
        const Les::Bijlage nieuw = sjabloonMetId(*o.a, u"S1"_s).bijlagen.last();
        QCOMPARE(nieuw.naam, u"Ademoefening"_s);
        QCOMPARE(
            o.opslag->bestanden.value(u"leerkrachten/L1/jaarplannen/sjabloon-S1/"_s + nieuw.id + u".pdf"_s),
            QByteArray("%PDF-1.4 adem"));
    }

    void bijlageKiezenAlleenMetDoelen() {
        Sjabloonopstelling o;
        o.doelen.zetStand(bouwDoelenstand(Doelenbron::gedeeld().officieleDoelen(), {}));
        Sjabloonblad blad(new SjabloonbladModel(*o.a, u"S1"_s));
        QVERIFY(blad.bijlagen()->model()->kanKiezen());
        // Takes the grade 2.3 away while the sheet is open: the same model must then refuse,
        // without being built again.
        o.wijzigSjabloon(u"S1"_s, [](Jaarplansjabloon& s) { s.leerjaar.reset(); });
        QVERIFY(!blad.bijlagen()->model()->kanKiezen());
        QVERIFY(!blad.model().heeftDoelen());
    }
};

QTEST_MAIN(SjabloonbladTest)
#include "SjabloonbladTest.moc"
