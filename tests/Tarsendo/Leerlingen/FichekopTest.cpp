// The record's header on screen: Ctrl+[ and Ctrl+] go to the neighbours wherever the focus is in the
// window, the buttons follow the ends of the list, the pills follow the characteristics, and a look at
// it with the sample data.
#include "../Afdruk.h"
#include "Ficheopstelling.h"

#include "Beeld/Gezichtzoeker.h"
#include "Beeld/Leerlingfoto.h"
#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Leerlingen/Fichekop.h"
#include "Tarsendo/Leerlingen/FichekopModel.h"
#include "Tarsendo/Onderdelen/Getekendeknop.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tabel.h"

#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The header above a text field that holds the focus, in an active window.
struct Scherm {
    QWidget venster;
    Fichekop* kop;
    QLineEdit* veld;

    explicit Scherm(LeerlingficheModel& fiche) {
        auto* lagen = new QVBoxLayout(&venster);
        kop = new Fichekop(fiche, nullptr, belgischeKalender());
        veld = new QLineEdit;
        lagen->addWidget(kop);
        lagen->addWidget(veld);
        venster.resize(1300, 240);
        venster.show();
        venster.activateWindow();
    }
};

// The face where the drawing has it.
struct VasteZoeker : Gezichtzoeker {
    QList<QRectF> zoek(const QImage&) const override { return {QRectF(0.35, 0.45, 0.3, 0.3)}; }
};

// A drawn portrait, landscape, with the head right of the middle.
QByteArray portret() {
    QImage beeld(1600, 1000, QImage::Format_RGB32);
    beeld.fill(QColor(0x9C, 0xC3, 0xD5));
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3B, 0x5B, 0x8C));
    p.drawEllipse(QRectF(480, 720, 640, 600));
    p.setBrush(QColor(0xF1, 0xC2, 0x9B));
    p.drawEllipse(QRectF(640, 260, 320, 380));
    p.setBrush(QColor(0x5A, 0x3A, 0x22));
    p.drawChord(QRectF(620, 230, 360, 260), 0, 180 * 16);
    p.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "PNG");
    return png;
}

// What the header's pills say, in their order.
QStringList pilteksten(const Fichekop& kop) {
    QStringList teksten;
    for (const Statuspil* pil : kop.pillen()->findChildren<Statuspil*>())
        teksten.append(pil->getoond());
    return teksten;
}

} // namespace

class FichekopTest : public QObject {
    Q_OBJECT

private slots:
    void sneltoetsen() {
        Ficheopstelling f;
        Scherm s(f.open(u"L2"_s));
        QVERIFY(QTest::qWaitForWindowActive(&s.venster));
        s.veld->setFocus();
        QTest::keyClick(s.veld, Qt::Key_BracketRight, Qt::ControlModifier);
        QCOMPARE(f.naarBuur, QStringList{u"L3"_s});
        QTest::keyClick(s.veld, Qt::Key_BracketLeft, Qt::ControlModifier);
        QCOMPARE(f.naarBuur, (QStringList{u"L3"_s, u"L1"_s}));
        QVERIFY(s.kop->vorigeKnop()->isEnabled());
        QCOMPARE(s.kop->volgendeKnop()->toolTip(), u"Naar Chris Claes"_s);
    }

    // The last of the list: the next button is off and Ctrl+] does nothing. Not enrolled in the
    // shown year: no "Naar de les".
    void laatsteVanDeLijst() {
        Ficheopstelling f;
        Scherm s(f.open(u"L4"_s));
        QVERIFY(QTest::qWaitForWindowActive(&s.venster));
        QVERIFY(!s.kop->volgendeKnop()->isEnabled());
        QCOMPARE(s.kop->volgendeKnop()->toolTip(), u"Dit is de laatste in de lijst"_s);
        QTest::keyClick(s.veld, Qt::Key_BracketRight, Qt::ControlModifier);
        QVERIFY(f.naarBuur.isEmpty());
        QCOMPARE(s.kop->naamlabel()->text(), u"Naamloze leerling"_s);
        QCOMPARE(s.kop->naamlabel()->palette().color(QPalette::WindowText), Palet::secundair());
        QVERIFY(!s.kop->naarDeLesKnop()->isVisibleTo(&s.venster));
        QVERIFY(!s.kop->verjaardag()->isVisibleTo(&s.venster));
        QVERIFY(!s.kop->pillen()->isVisibleTo(&s.venster));
    }

    // The pills follow the characteristics as they change: one taken away leaves the other, the last
    // one taken away hides the row.
    void pillenVolgenDeKenmerken() {
        Ficheopstelling f;
        QList<Leerling> leerlingen = f.a.leerlingen();
        leerlingen[1].kenmerken = {
            Kenmerk::eigen(u"Dyslexie"_s, dagInBrussel(2025, 9, 1, 0), std::nullopt),
            Kenmerk::eigen(u"Examen juni"_s, dagInBrussel(2025, 9, 1, 0), std::nullopt)};
        f.a.zetLeerlingen(leerlingen);
        LeerlingficheModel& fiche = f.open(u"L2"_s);
        Scherm s(fiche);
        QVERIFY(QTest::qWaitForWindowExposed(&s.venster));
        QCOMPARE(pilteksten(*s.kop), (QStringList{u"DYSLEXIE"_s, u"EXAMEN JUNI"_s}));
        fiche.kopie().wijzig([](Leerling& l) { l.kenmerken.removeFirst(); });
        QTRY_COMPARE(pilteksten(*s.kop), QStringList{u"EXAMEN JUNI"_s});
        QVERIFY(s.kop->pillen()->isVisibleTo(&s.venster));
        fiche.kopie().wijzig([](Leerling& l) { l.kenmerken.clear(); });
        QTRY_VERIFY(!s.kop->pillen()->isVisibleTo(&s.venster));
    }

    // A sample pupil on a Wednesday with a lesson hour that day, on the pupil's birthday, with two
    // characteristics; "Naar de les" is there and on.
    void voorbeeld() {
        Ficheopstelling f;
        f.o.klok.zet(dagInBrussel(2026, 10, 14));
        f.a.zetSchooljaar(Schooljaar{2026});
        f.a.zetAcademies(Voorbeeld::academies());
        f.a.zetLesuren(Voorbeeld::lesuren());
        QList<Leerling> leerlingen = Voorbeeld::leerlingen();
        Leerling& eerste = leerlingen.first();
        eerste.geboortedatum = dagInBrussel(2014, 10, 14, 0);
        eerste.kenmerken = {Kenmerk::eigen(u"Dyslexie"_s, dagInBrussel(2026, 9, 1, 0), std::nullopt),
                            Kenmerk::eigen(u"Examen juni"_s, dagInBrussel(2026, 9, 1, 0), std::nullopt)};
        f.a.zetLeerlingen(leerlingen);
        f.a.zetInschrijvingen(Voorbeeld::inschrijvingen());
        f.lijst = ids(leerlingen);
        Scherm s(f.open(eerste.id));
        QVERIFY(QTest::qWaitForWindowExposed(&s.venster));
        QVERIFY(s.kop->verjaardag()->isVisibleTo(&s.venster));
        QVERIFY(s.kop->verjaardaglabel()->text().startsWith(u"Jarig vandaag"_s));
        QVERIFY(s.kop->pillen()->isVisibleTo(&s.venster));
        QVERIFY(s.kop->naarDeLesKnop()->isVisibleTo(&s.venster));
        QVERIFY(!s.kop->vorigeKnop()->isEnabled());
        QVERIFY(s.kop->volgendeKnop()->isEnabled());
        afdruk(*s.kop, u"fichekop"_s);
    }

    // The header of a pupil with a photo cut by the photo pipeline, to look at.
    void voorbeeldMetFoto() {
        Ficheopstelling f;
        f.a.zetAcademies(Voorbeeld::academies());
        const Leerlingfoto::Uitkomst gemaakt = Leerlingfoto::maak(portret(), VasteZoeker());
        const QByteArray* foto = std::get_if<QByteArray>(&gemaakt);
        QVERIFY(foto);
        const QString id = u"5b1f7a52-8a0c-4a4e-9f51-6f2d1f0a9c11"_s;
        f.a.wijzigFotos([&](Administratie::FotosPerLeerling& fotos) { fotos.insert(id, *foto); });
        QList<Leerling> leerlingen = Voorbeeld::leerlingen();
        leerlingen.first().foto = id;
        f.a.zetLeerlingen(leerlingen);
        f.a.zetInschrijvingen(Voorbeeld::inschrijvingen());
        f.lijst = ids(leerlingen);
        Scherm s(f.open(leerlingen.first().id));
        QVERIFY(QTest::qWaitForWindowExposed(&s.venster));
        QTest::qWait(20);
        afdruk(*s.kop, u"fichekop-foto"_s);
    }
};

QTEST_MAIN(FichekopTest)
#include "FichekopTest.moc"
