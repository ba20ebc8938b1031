// The student card on screen: its header and footer, the focus as it opens, closing by the cross and
// by a click beside it (each saving what waits), and adding and deleting a characteristic through
// the card's own sheet and question.
#include "../../Kern/Opstelling.h"
#include "../../Wachten.h"
#include "../Afdruk.h"

#include "Beeld/Cascadezoeker.h"
#include "Beeld/Leerlingfoto.h"
#include "Kern/Academies/Voorbeeld.h"
#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Leerlingen/Kenmerkenblok.h"
#include "Tarsendo/Leerlingen/Leerlingkaart.h"
#include "Tarsendo/Leerlingen/LeerlingkaartModel.h"
#include "Tarsendo/Leerlingen/Leerlingkopie.h"
#include "Tarsendo/Leerlingen/NieuwKenmerk.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Fotoavatar.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Sluitkruis.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/Wisknop.h"

#include <QBuffer>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The state the tests share. Members are built from top to bottom and destroyed in reverse, so the
// window goes before the fake clock and the store. A card a test makes on the stack gets venster
// as its parent and must be declared after the fixture: it is then destroyed first, and the window
// does not try to delete an object it doesn't own.
struct Opzet {
    Opstelling o;
    NepWekker wekker;
    // Built from o, so o has to stay declared above it.
    Administratie& a = o.maak();
    QWidget venster;

    explicit Opzet(Leerling l = leerling(u"L1"_s, u"A"_s)) {
        // The academy's name comes back as the summary line of the card in
        // naamloosZonderFichelink().
        a.zetAcademies({academie(u"A"_s, u"Wilgenveld"_s)});
        a.zetLeerlingen({l});
        venster.resize(1200, 900);
        venster.show();
    }
    // Counts the entries in the write log that read "bewaarLeerling " plus the id. A count, not a
    // yes or no, lets a test tell one save from two.
    qsizetype saves(const QString& id = u"L1"_s) const {
        return o.schrijfacties().count(u"bewaarLeerling "_s + id);
    }
};

} // namespace

class LeerlingkaartTest : public QObject {
    Q_OBJECT

private slots:
    void naamloosZonderFichelink() {
        // Both names are left empty, which brings up the placeholder title and its secondary
        // colour.
        Opzet z(leerling(u"L1"_s, u"A"_s, {}, {}));
        // The empty callback is what leaves the card without a link to the full record;
        // fichelink() passes a real one and gets the link.
        Leerlingkaart kaart(z.a, *z.a.leerlingMetId(u"L1"_s), {}, &z.venster, z.wekker);
        kaart.show();
        QCOMPARE(kaart.width(), 1040);
        QCOMPARE(kaart.naamlabel()->text(), u"Naamloze leerling"_s);
        QCOMPARE(kaart.naamlabel()->palette().color(QPalette::WindowText), Palet::secundair());
        QCOMPARE(kaart.samenvattinglabel()->text(), u"Wilgenveld"_s);
        QVERIFY(!kaart.fichelink());
        QCOMPARE(kaart.bewaartVanzelf()->text(), u"Bewaart vanzelf"_s);
        QVERIFY(!QFontInfo(kaart.bewaartVanzelf()->font()).fixedPitch());
        // QRect::topRight() gives the last pixel inside the rectangle, hence the extra 1: with a
        // width of 1040 and a margin of 14, x is 1040 - 14 - 1 = 1025.
        QCOMPARE(kaart.sluitkruis()->geometry().topRight(), QPoint(1040 - 14 - 1, 14));

        // The name follows the copy.
        kaart.model().kopie().wijzig([](Leerling& l) { l.voornaam = u"Mila"_s; });
        // The clock has not moved and nothing is saved yet, so the title must come from the copy
        // and not from the store.
        QCOMPARE(kaart.naamlabel()->text(), u"Mila"_s);
        QCOMPARE(kaart.naamlabel()->palette().color(QPalette::WindowText), Palet::primair());
    }

    void fichelink() {
        Opzet z;
        int naarFiche = 0;
        Leerlingkaart kaart(
            z.a, *z.a.leerlingMetId(u"L1"_s), [&] { ++naarFiche; }, &z.venster, z.wekker);
        kaart.show();
        QVERIFY(kaart.fichelink());
        QCOMPARE(kaart.fichelink()->text(), u"Naar de volledige fiche"_s);
        QCOMPARE(kaart.fichelink()->toolTip(),
                 u"De volledige fiche van deze leerling, met de inschrijvingen"_s);
        QTest::mouseClick(kaart.fichelink(), Qt::LeftButton);
        QCOMPARE(naarFiche, 1);
    }

    // Whatever took the focus as the card opened loses it 50 ms later.
    void opentZonderFocus() {
        Opzet z;
        Leerlingkaart kaart(z.a, *z.a.leerlingMetId(u"L1"_s), {}, &z.venster, z.wekker);
        kaart.show();
        // Whether something took the focus while opening can differ per platform, so the cross
        // gets it if nothing did; otherwise there would be nothing to lose. focusWidget()
        // remembers the child that was given focus even when the window is not active.
        if (!kaart.focusWidget())
            kaart.sluitkruis()->setFocus();
        QVERIFY(kaart.focusWidget());
        // The fake clock moves only when told to, so the limit can be pinned exactly: at 49 ms the
        // focus is still there, at 50 ms it is gone.
        z.wekker.verzet(49ms);
        QVERIFY(kaart.focusWidget());
        z.wekker.verzet(1ms);
        QVERIFY(!kaart.focusWidget());
    }

    // Closing within the quiet second saves at once, by the cross and by a click beside the card.
    void sluitenBewaartMeteen() {
        Opzet z;
        Leerlingkaart kaart(z.a, *z.a.leerlingMetId(u"L1"_s), {}, &z.venster, z.wekker);
        kaart.show();
        kaart.model().kopie().wijzig([](Leerling& l) { l.voornaam = u"Anna"_s; });
        // 400 ms is short of the quiet second, so the change is still waiting and the count is 0.
        // The click then has to save it by itself.
        z.wekker.verzet(400ms);
        QCOMPARE(z.saves(), 0);
        kaart.sluitkruis()->click();
        QVERIFY(!kaart.isVisible());
        QCOMPARE(z.saves(), 1);
        QCOMPARE(z.a.leerlingMetId(u"L1"_s)->voornaam, u"Anna"_s);
        // Runs well past the moment the waiting save was due. The count stays at 1, so closing
        // must also settle that waiting save, or the pupil would be written twice.
        z.wekker.verzet(2s);
        QCOMPARE(z.saves(), 1);
    }

    void klikErnaastSluitEnBewaart() {
        Opzet z;
        // open() returns a card that deletes itself after closing. The QPointer turns null at that
        // moment, where a plain pointer would dangle.
        QPointer<Leerlingkaart> kaart = Leerlingkaart::open(z.a, *z.a.leerlingMetId(u"L1"_s), {}, &z.venster);
        QCOMPARE(kaart->width(), 1040);
        // The window is 900 high; the card may take 420 to 880 of that. The upper bound is also
        // what hoogte() gives without a value in voorbeeld().
        QVERIFY(kaart->height() >= 420 && kaart->height() <= 880);
        // A modal card would block input to the window behind it, and the click beside the card
        // would not arrive.
        QCOMPARE(kaart->windowModality(), Qt::NonModal);
        kaart->model().kopie().wijzig([](Leerling& l) { l.notitie = u"Oefent weinig"_s; });
        // Sent to the native window instead of a widget, so it takes the normal delivery path. The
        // card is 1040 wide in a window of 1200, which leaves room beside it for a point in the
        // corner.
        QTest::mouseClick(z.venster.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(z.saves(), 1);
        QCOMPARE(z.a.leerlingMetId(u"L1"_s)->notitie, std::optional(u"Oefent weinig"_s));
        // The deletion comes later through the event loop, so this waits for it, while the save
        // above is already counted right after the click.
        QTRY_VERIFY(!kaart);
    }

    // The card's sheet appends to the copy, listed at once and saved a second later; the card's
    // question removes it only when confirmed.
    void kenmerkToevoegenEnVerwijderen() {
        Opzet z;
        Leerlingkaart kaart(z.a, *z.a.leerlingMetId(u"L1"_s), {}, &z.venster, z.wekker);
        kaart.show();
        kaart.kenmerkenblok()->voegToeknop()->click();
        // The sheet is found as soon as click() returns, so it must open without a nested event
        // loop; with exec() the test would hang on the line above.
        auto* blad = kaart.findChild<NieuwKenmerk*>();
        QVERIFY(blad);
        QCOMPARE(blad->windowModality(), Qt::WindowModal);
        QTest::keyClicks(blad->naamveld(), u"Dyslexie"_s);
        blad->bewaarknop()->click();
        QCOMPARE(kaart.kenmerkenblok()->rijen().size(), 1);
        z.wekker.verzet(1s);
        // value(0) gives a default characteristic when the list is empty, so a missed save fails
        // the comparison instead of reading past the end.
        QCOMPARE(z.a.leerlingMetId(u"L1"_s)->kenmerken.value(0).naam, u"Dyslexie"_s);

        kaart.kenmerkenblok()->rijen().first()->findChild<Wisknop*>()->click();
        QCOMPARE(kaart.vraag().titel(), u"Het kenmerk \u201CDyslexie\u201D verwijderen?"_s);
        kaart.vraag().annuleer();
        QCOMPARE(kaart.model().leerling().kenmerken.size(), 1);
        // The row is looked up again instead of kept from before, so the test does not lean on the
        // old row object surviving.
        kaart.kenmerkenblok()->rijen().first()->findChild<Wisknop*>()->click();
        kaart.vraag().bevestig();
        QVERIFY(kaart.model().leerling().kenmerken.isEmpty());
        // Removing goes through the same quiet second as adding: the copy is empty at once, the
        // store after the save.
        z.wekker.verzet(1s);
        QVERIFY(z.a.leerlingMetId(u"L1"_s)->kenmerken.isEmpty());
    }

    // A sample pupil with contacts and a running characteristic, to look at.
    // A chosen image becomes the pupil's photo at once; the one before it is forgotten.
    void nieuweFoto() {
        Leerling l = leerling(u"L1"_s, u"A"_s);
        l.foto = u"OUD"_s;
        Opzet z(l);
        z.a.zetFotomaker(Leerlingfoto::maker(std::make_shared<Cascadezoeker>()));
        // Puts the old photo in the store first. Without it, the check below that "OUD" is gone
        // would pass without proving anything.
        z.a.wijzigFotos([](Administratie::FotosPerLeerling& fotos) { fotos.insert(u"OUD"_s, "oud"_ba); });
        Leerlingkaart kaart(z.a, l, {}, &z.venster, z.wekker);
        kaart.show();
        // Neither square nor 256 pixels wide, so the 256 by 256 result at the end shows that the
        // maker resized it.
        QImage beeld(60, 80, QImage::Format_RGB32);
        beeld.fill(Qt::darkGreen);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(beeld.save(&buffer, "PNG"));
        QVERIFY(wacht(kaart.fotoavatar()->wissel()->neemFoto(png)));
        const std::optional<QString> sleutel = kaart.model().kopie().leerling().foto;
        QVERIFY(sleutel && *sleutel != u"OUD"_s);
        // The fake clock was not moved in this test, so the one save did not wait for the quiet
        // second.
        QCOMPARE(z.saves(), 1);
        QCOMPARE(z.a.leerlingMetId(u"L1"_s)->foto, sleutel);
        QVERIFY(z.a.fotos().contains(*sleutel));
        QVERIFY(!z.a.fotos().contains(u"OUD"_s));
        QCOMPARE(QImage::fromData(z.a.fotos().value(*sleutel)).size(), QSize(256, 256));
    }

    // A large image dropped on the avatar is made into the photo while the window goes on: the call
    // comes back before the photo is there, and the window's timers keep ticking until it is.
    void groteFotoHoudtHetVensterWakker() {
        Opzet z;
        z.a.zetFotomaker(Leerlingfoto::maker(std::make_shared<Cascadezoeker>()));
        Leerlingkaart kaart(z.a, *z.a.leerlingMetId(u"L1"_s), {}, &z.venster, z.wekker);
        kaart.show();
        // 24 million pixels, enough work to keep a blocked window from ticking for a noticeable
        // time.
        QImage beeld(6000, 4000, QImage::Format_RGB32);
        beeld.fill(Qt::darkGreen);
        QTemporaryDir map;
        const QString pad = map.filePath(u"groot.png"_s);
        QVERIFY(beeld.save(pad, "PNG"));

        int tikken = 0;
        QTimer tik;
        connect(&tik, &QTimer::timeout, [&] { ++tikken; });
        // A QTimer fires only while the event loop of its thread runs, so ticks counted during the
        // wait show that the window's thread stayed free.
        tik.start(1);
        QCoro::Task<bool> genomen = kaart.fotoavatar()->wissel()->neemBestand(pad);
        // These three checks must come before wacht(): no event has been handled yet, so they see
        // the state in between, with the task unfinished, no photo stored and the avatar busy.
        QVERIFY(!genomen.isReady());
        QVERIFY(z.a.fotos().isEmpty());
        QVERIFY(kaart.fotoavatar()->wissel()->bezig());
        QVERIFY(wacht(std::move(genomen)));
        QVERIFY(tikken > 0);
        const std::optional<QString> sleutel = kaart.model().kopie().leerling().foto;
        QVERIFY(sleutel);
        QCOMPARE(QImage::fromData(z.a.fotos().value(*sleutel)).size(), QSize(256, 256));
        QVERIFY(!z.a.laadfout());
    }

    // A file the photo cannot be made of leaves the photo and tells the teacher why.
    void bestandZonderFoto_data() {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("melding");
        QTest::newRow("geen beeld") << QByteArray("tekst")
                                    << u"Van dit bestand kon geen foto gemaakt worden."_s;
        // A valid JPEG is made first and then cut in half. The data still starts as an image but
        // ends too early, which has to give another message than plain text does.
        QImage beeld(400, 300, QImage::Format_RGB32);
        beeld.fill(Qt::darkGreen);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        beeld.save(&buffer, "JPEG");
        QTest::newRow("afgebroken")
            << jpeg.left(jpeg.size() / 2)
            << u"Deze afbeelding is beschadigd of onvolledig. Kies een andere afbeelding."_s;
        // Empty content is a sign to the test to make a file one byte over the limit, so the row
        // need not carry that much data.
        QTest::newRow("te groot")
            << QByteArray()
            << u"Dit bestand is te groot voor een foto. Kies een bestand van hoogstens 64 MB."_s;
    }
    void bestandZonderFoto() {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, melding);
        Leerling l = leerling(u"L1"_s, u"A"_s);
        l.foto = u"OUD"_s;
        Opzet z(l);
        z.a.zetFotomaker(Leerlingfoto::maker(std::make_shared<Cascadezoeker>()));
        Leerlingkaart kaart(z.a, l, {}, &z.venster, z.wekker);
        kaart.show();
        QTemporaryDir map;
        // The three rows share the name foto.jpg, so the extension cannot be what tells them
        // apart.
        QFile bestand(map.filePath(u"foto.jpg"_s));
        QVERIFY(bestand.open(QIODevice::WriteOnly));
        if (inhoud.isEmpty())
            QVERIFY(bestand.resize(Leerlingfoto::grootsteBestand + 1)); // sparse: nothing is written
        else
            bestand.write(inhoud);
        // Closing flushes what was written; neemBestand() opens the file by name and could
        // otherwise find it incomplete.
        bestand.close();
        QVERIFY(!wacht(kaart.fotoavatar()->wissel()->neemBestand(bestand.fileName())));
        QCOMPARE(z.a.laadfout(), std::optional(melding));
        // A failure leaves the old key in the copy and writes nothing, so the pupil keeps the
        // earlier photo.
        QCOMPARE(kaart.model().kopie().leerling().foto, std::optional(u"OUD"_s));
        QCOMPARE(z.saves(), 0);
    }

    void voorbeeld() {
        Opzet z;
        z.a.zetAcademies(Voorbeeld::academies());
        z.a.zetInschrijvingen(Voorbeeld::inschrijvingen());
        // The fallback for when no sample pupil has both contacts and characteristics.
        Leerling l = Voorbeeld::leerlingen().first();
        for (const Leerling& kandidaat : Voorbeeld::leerlingen())
            if (!kandidaat.contact.isEmpty() && !kandidaat.kenmerken.isEmpty()) {
                l = kandidaat;
                break;
            }
        z.a.zetLeerlingen(Voorbeeld::leerlingen());
        Leerlingkaart kaart(
            z.a, l, [] {}, &z.venster, z.wekker);
        // Without a value, hoogte() gives 880. Fixing it keeps the image independent of the
        // window's size.
        kaart.setFixedHeight(LeerlingkaartModel::hoogte(std::nullopt));
        kaart.show();
        QCOMPARE(kaart.height(), 880);
        QCOMPARE(kaart.naamlabel()->text(), l.volledigeNaam());
        afdruk(kaart, u"leerlingkaart"_s);
    }
};

// The class has Q_OBJECT in a .cpp file, so its moc output is included below; without that the
// build fails at linking.
QTEST_MAIN(LeerlingkaartTest)
#include "LeerlingkaartTest.moc"
