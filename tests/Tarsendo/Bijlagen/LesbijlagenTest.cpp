// The attachments card of a lesson sheet: a file dropped from the file manager becomes a row, the
// first five rows and the rest on request, the buttons while a run goes on, the rename question, and
// keeping a drawing or file in the own material with its notice as a plain-text alert.
#include "../../Kern/Nepbestandsopslag.h"
#include "../../Kern/Opstelling.h"
#include "../../Wachten.h"
#include "../Afdruk.h"
#include "../Bestandskeuze.h"
#include "../Bijlagen/Bijlagenhulp.h"
#include "../Bijlagen/Sluisopslag.h"

#include "Geluid/StilleSpeler.h"
#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Bijlagen/Bijlageblad.h"
#include "Tarsendo/Bijlagen/Bijlagekaart.h"
#include "Tarsendo/Bijlagen/Lesbijlagen.h"
#include "Tarsendo/Bijlagen/Lesbijlagerij.h"
#include "Tarsendo/Bijlagen/LesbijlagerijModel.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Materiaalkaart.h"
#include "Tarsendo/Onderdelen/Materiaalrij.h"
#include "Tarsendo/Onderdelen/Meerknop.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Speelknop.h"
#include "Tarsendo/Onderdelen/Tekeningkaart.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// 20 October 2025 is also the date inside the lesson id I1_20251020 that the fixture uses for the
// lesson and its stored files, so a change here has to be made in those ids too.
const QDateTime maandag = dagInBrussel(2025, 10, 20, 14);

// The name follows from the id, so bijlage("3", ...) shows up as "Etude 3" in the expected titles.
// The last field starts empty; tests that need a sound with a length set duur afterwards.
Les::Bijlage bijlage(const QString& id, const QString& soort) {
    return Les::Bijlage{id, u"Etude "_s + id, soort, dagInBrussel(2025, 10, 1), std::nullopt};
}

// The card as the sheet holds it, in a window of the width it gets beside the recordings.
struct Kaart {
    Opstelling o;
    // Built from o.g, so it has to be declared after o. It is shared with o.bestanden, which lets
    // a test fill the storage beforehand or hold it up while the card works with it.
    std::shared_ptr<Sluisopslag> opslag = std::make_shared<Sluisopslag>(o.g);
    NepWekker wekker;
    // Not owned: it keeps the address of the reference that o.maak returns, so it is usable only
    // once the constructor has got that far.
    Administratie* a = nullptr;
    std::unique_ptr<Lesbladstaat> staat;
    // Declared after staat and wekker on purpose: members are destroyed in reverse order, so the
    // window and the card inside it go before the state and clock they were given.
    QWidget venster;
    // The window's layout makes venster the parent, and the parent deletes the card, hence a plain
    // pointer.
    Lesbijlagen* bijlagen = nullptr;

    // `bestanden`: the stored files of the lesson, by attachment id and extension.
    explicit Kaart(const std::function<void(Les&)>& vul = {}, int breedte = 560,
                   const QMap<std::pair<QString, QString>, QByteArray>& bestanden = {}) {
        // The storage is swapped in and filled before o.maak runs, so that the administration and
        // the card never meet another one.
        o.bestanden = opslag;
        // Each file goes to the path the storage itself derives from lesson, attachment id and
        // extension: the key {"1", "png"} belongs to attachment "1" of I1_20251020. With another
        // lesson id the rows would not find their files.
        for (auto i = bestanden.begin(); i != bestanden.end(); ++i)
            opslag->bestanden.insert(opslag->bijlagepad(u"I1_20251020"_s, i.key().first, i.key().second),
                                     i.value());
        a = &o.maak(record<Leerkracht>([](Leerkracht& r) { r.id = u"L1"_s; }));
        a->zetSchooljaar(Schooljaar{2025});
        a->zetInschrijvingen({inschrijving(u"I1"_s, u"P1"_s)});
        Les l = les(u"I1_20251020"_s, u"I1"_s);
        l.datum = maandag;
        // Calling an empty std::function throws, so the default has to be skipped. The filling
        // comes after the date, which a test may thus override, and before the lesson goes to the
        // administration and the sheet state, which must start out equal.
        if (vul)
            vul(l);
        a->zetLessen({l});
        staat = std::make_unique<Lesbladstaat>(*a, u"I1"_s, maandag, l, nullptr, nullptr, wekker);
        auto* kolom = new QVBoxLayout(&venster);
        kolom->setContentsMargins(14, 14, 14, 14);
        // The silent player comes back to the tests through model()->speler(), where it is cast to
        // StilleSpeler without a check; passing another type here would break that cast.
        bijlagen = new Lesbijlagen(*a, *staat, o.voorkeuren, new StilleSpeler,
                                   LesbijlagenModel::Bestanden::schijf());
        kolom->addWidget(bijlagen);
        kolom->addStretch(1);
        // The width is that of the window; the margins take 14 on each side, so the default 560
        // leaves 532 for the card.
        venster.resize(breedte, 520);
        venster.show();
        // Children of a hidden window report isVisible() as false, so the tests' visibility checks
        // need the window on screen first. QVERIFY returns without a value on failure, which a
        // constructor allows.
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
    }
    QStringList titels() const {
        QStringList uit;
        // Only the rows now on the card are read, so a shortened list gives five titles however
        // many items the lesson has. The cast is unchecked and relies on each row being a
        // Materiaalrij.
        for (QWidget* w : bijlagen->rijen())
            uit.append(static_cast<Materiaalrij*>(w)->titel()->text());
        return uit;
    }
};

} // namespace

// Qt Test runs each private slot as a test, with toestanden_data supplying the rows for
// toestanden. Each test sets up its own administration and card, so nothing carries over and their
// order does not matter.
class LesbijlagenTest : public QObject {
    Q_OBJECT

private slots:
    // A PDF from the file manager lands on the card as a row; the empty text goes.
    void gevallenPdfWordtRij() {
        Kaart k;
        QVERIFY(k.bijlagen->leeg()->isVisible());
        QVERIFY(!k.bijlagen->meerknop()->isVisible());
        QCOMPARE(k.bijlagen->kaart()->titel()->text(), u"Bijlagen"_s);
        afdruk(k.venster, u"lesbijlagen-leeg"_s);
        QTemporaryDir map;
        QFile pdf(map.filePath(u"Etude 4.pdf"_s));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4 etude");
        // Closing writes out what QFile still buffers; without it the card could read an empty
        // file.
        pdf.close();
        // Has to be set before the drop: the run then stays waiting at the storage until laatDoor,
        // and the busy state can be checked without racing against its end.
        k.opslag->traag = true;
        QVERIFY(laatVallen(*k.bijlagen, {QUrl::fromLocalFile(pdf.fileName())}));
        // Choosing more waits for the run; drawing and dropping do not.
        QVERIFY(k.bijlagen->bezigwiel()->isVisible());
        QVERIFY(!k.bijlagen->voegToeKnop()->isEnabled());
        QVERIFY(!k.bijlagen->materiaalknop()->isEnabled());
        QVERIFY(k.bijlagen->tekenknop()->isEnabled());
        k.opslag->laatDoor();
        // The run finishes through the event loop, so the row is awaited. Its title is the file
        // name without extension: "Etude 4.pdf" gives "Etude 4". The checks below rely on this
        // wait.
        QTRY_COMPARE(k.titels(), QStringList{u"Etude 4"_s});
        QVERIFY(!k.bijlagen->leeg()->isVisible());
        QVERIFY(!k.bijlagen->bezigwiel()->isVisible());
        QVERIFY(k.bijlagen->voegToeKnop()->isEnabled());
        QCOMPARE(k.a->lessen().first().bijlagen.size(), 1);
        QCOMPARE(k.bijlagen->meldingvenster(), nullptr);
    }

    // "Voeg toe…" opens the file dialog; the two files picked in it become the lesson's attachments.
    void gekozenBestandenWordenBijlagen() {
        Kaart k;
        QTemporaryDir map;
        const QString pdf = schrijfBestand(map.path(), u"Etude 4.pdf"_s, "%PDF-1.4 etude");
        const QString foto =
            schrijfBestand(map.path(), u"Scan.png"_s, png(QImage(8, 8, QImage::Format_RGB32)));
        // The click returns while the dialog is still open; a dialog that blocked here would keep
        // the test from ever picking the files.
        k.bijlagen->voegToeKnop()->click();
        QFileDialog* kiezer = openBestandsvenster();
        QVERIFY(kiezer);
        QCOMPARE(kiezer->fileMode(), QFileDialog::ExistingFiles);
        QCOMPARE(kiezer->windowModality(), Qt::WindowModal);
        QVERIFY(kiesInBestandsvenster(kiezer, {pdf, foto}));
        // Both files arrive one way or another after the dialog closes, so the count is awaited
        // before at(0) and at(1) are read. The order is that in which they were picked.
        QTRY_COMPARE(k.a->lessen().first().bijlagen.size(), 2);
        QCOMPARE(k.a->lessen().first().bijlagen.at(0).naam, u"Etude 4"_s);
        QCOMPARE(k.a->lessen().first().bijlagen.at(1).naam, u"Scan"_s);
        QTRY_COMPARE(k.titels(), (QStringList{u"Etude 4"_s, u"Scan"_s}));
        // The request to choose must be gone after the dialog has closed with files, not just
        // after a cancel.
        QVERIFY(!k.bijlagen->model()->kiezen());
        QCOMPARE(k.bijlagen->meldingvenster(), nullptr);
    }

    // Six rows: the first five and "Nog 1 tonen", then all six; the model counts six throughout.
    void zesRegels() {
        Kaart k([](Les& l) {
            // One drawing and five attachments make six rows. Drawings come first, so "Etude 5" is
            // the one that falls outside the first five, and 6 - 5 gives the 1 in the button's
            // text.
            l.tekeningIds = {u"T1"_s};
            l.tekeningnamen = {{u"T1"_s, u"Toonladder"_s}};
            l.bijlagen = {bijlage(u"1"_s, u"application/pdf"_s), bijlage(u"2"_s, u"image/jpeg"_s),
                          bijlage(u"3"_s, u"audio/mpeg"_s), bijlage(u"4"_s, u"image/jpeg"_s),
                          bijlage(u"5"_s, u"application/pdf"_s)};
            l.bijlagen[2].duur = 65.5;
        });
        QCOMPARE(k.titels(),
                 (QStringList{u"Toonladder"_s, u"Etude 1"_s, u"Etude 2"_s, u"Etude 3"_s, u"Etude 4"_s}));
        QVERIFY(k.bijlagen->meerknop()->isVisible());
        QCOMPARE(k.bijlagen->meerknop()->text(), u"Nog 1 tonen"_s);
        QCOMPARE(k.bijlagen->model()->aantal(), 6);
        k.bijlagen->meerknop()->click();
        QCOMPARE(k.bijlagen->rijen().size(), 6);
        QCOMPARE(k.bijlagen->meerknop()->text(), u"Minder tonen"_s);
        QCOMPARE(k.bijlagen->model()->aantal(), 6);
    }

    // Empty, a few rows and a shortened list, also while files hover, at the width the card has beside
    // the recordings and at the narrowest sheet: the header's buttons stay whole inside the card.
    void toestanden_data() {
        QTest::addColumn<int>("aantal");
        QTest::addColumn<bool>("sleept");
        QTest::addColumn<int>("breedte");
        QTest::addColumn<bool>("alles");
        // Two widths times five states gives ten cases. The widths lie on either side of the 440
        // below which toestanden expects the short buttons.
        for (const int breedte : {520, 360}) {
            const QByteArray maat = QByteArray::number(breedte);
            QTest::newRow("leeg " + maat) << 0 << false << breedte << false;
            QTest::newRow("drie " + maat) << 3 << false << breedte << false;
            QTest::newRow("zeven " + maat) << 7 << false << breedte << false;
            QTest::newRow("zeven open " + maat) << 7 << false << breedte << true;
            QTest::newRow("sleept " + maat) << 3 << true << breedte << false;
        }
    }
    void toestanden() {
        QFETCH(int, aantal);
        QFETCH(bool, sleept);
        QFETCH(int, breedte);
        QFETCH(bool, alles);
        Kaart k(
            [aantal](Les& l) {
                // The loop starts at 1, so the kinds begin with the image: id 1 is a jpeg, id 2 a
                // sound, id 3 a PDF, and so on round.
                const QStringList soorten{u"application/pdf"_s, u"image/jpeg"_s, u"audio/mpeg"_s};
                l.tekeningIds = aantal > 0 ? QStringList{u"T1"_s} : QStringList{};
                // The drawing counts as one of the rows, so aantal - 1 attachments are added: 7
                // gives one drawing and six attachments, 0 gives neither.
                for (int i = 1; i < aantal; ++i)
                    l.bijlagen.append(bijlage(QString::number(i), soorten[i % 3]));
                // Index 1 is the attachment with id 2, the first sound. It exists only from three
                // rows on, which is what the condition guards.
                if (aantal > 2)
                    l.bijlagen[1].duur = 65.5;
            },
            breedte);
        // The hover state is set on the model directly, so no real drag is needed and the state
        // lasts until the picture is taken.
        k.bijlagen->model()->zetSleeptErover(sleept);
        k.bijlagen->model()->zetAlles(alles);
        // Lets the pending layout work run; the positions and sizes measured below would otherwise
        // be those from before the change.
        QCoreApplication::processEvents();
        // Seven items give 5 rows, or 7 when opened; three give 3 and none gives 0. The button
        // below stays visible with an opened list too, since it then closes it again.
        QCOMPARE(k.bijlagen->rijen().size(), alles ? aantal : std::min(aantal, 5));
        QCOMPARE(k.bijlagen->meerknop()->isVisible(), aantal > 5);
        QCOMPARE(k.bijlagen->kaart()->gemikt(), sleept);
        for (Pilknop* knop :
             {k.bijlagen->tekenknop(), k.bijlagen->voegToeKnop(), k.bijlagen->materiaalknop()}) {
            // The button's rectangle is moved into the card's coordinates, because its own
            // position is relative to its direct parent. Together with the size hint check, this
            // catches both a button that sticks out and one that is squeezed.
            const QRect plek(knop->mapTo(k.bijlagen->kaart(), QPoint(0, 0)), knop->size());
            QVERIFY(k.bijlagen->kaart()->rect().contains(plek));
            QVERIFY(knop->width() >= knop->sizeHint().width());
            QCOMPARE(knop->kort(), breedte < 440);
        }
        // A window cannot get smaller than its layout's minimum, so a card that needs more room
        // would push the window wider than asked and fail here.
        QVERIFY(k.bijlagen->width() <= breedte);
        afdruk(k.venster,
               u"lesbijlagen-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
    }

    // The rename question explains how to get the plain name back; a blank name is stored empty.
    void naamvraag() {
        Kaart k([](Les& l) { l.bijlagen = {bijlage(u"1"_s, u"application/pdf"_s)}; });
        k.bijlagen->model()->hernoem(k.staat->les().bijlagen.first());
        QTRY_VERIFY(k.bijlagen->naamvraag());
        QCOMPARE(k.bijlagen->naamveld()->text(), u"Etude 1"_s);
        QCOMPARE(k.bijlagen->naamveld()->placeholderText(), u"Bijvoorbeeld: etude 4, eerste blad"_s);
        auto* uitleg = k.bijlagen->naamvraag()->findChild<QLabel*>(u"naamuitleg"_s);
        QVERIFY(uitleg);
        QCOMPARE(uitleg->text(), u"Laat leeg om de gewone naam terug te krijgen."_s);
        // Selecting first makes the typed spaces replace the old name instead of being added to
        // it.
        k.bijlagen->naamveld()->selectAll();
        QTest::keyClicks(k.bijlagen->naamveld(), u"   "_s);
        k.bijlagen->naamvraag()->findChild<QAbstractButton*>(u"bewaar"_s)->click();
        // The question closing marks the end of saving, so the stored name is read only after it.
        // With no name left, the row falls back on its kind and reads "Pdf".
        QTRY_VERIFY(!k.bijlagen->naamvraag());
        QCOMPARE(k.staat->les().bijlagen.first().naam, QString());
        QCOMPARE(k.titels(), QStringList{u"Pdf"_s});
    }

    // A drawing, two images, a PDF and a sound each get their row: the drawing's tile, the images'
    // cards, the PDF tile and the play button, which plays and pauses through the block's one
    // player with its time beside it. A click enlarges an image; a drawing's blank name is removed.
    void vierSoorten() {
        QMap<std::pair<QString, QString>, QByteArray> bestanden;
        const QList<QColor> kleuren{QColor(0x3a, 0x7b, 0xd5), QColor(0xd5, 0x8a, 0x3a)};
        // The ids "1" and "2" and the extension png match the two image/png attachments below. The
        // PDF, id 3, gets no stored file, as its row shows just a tile.
        for (int i = 0; i < 2; ++i) {
            QImage beeld(120, 80, QImage::Format_RGB32);
            beeld.fill(kleuren[i]);
            bestanden.insert({QString::number(i + 1), u"png"_s}, png(beeld));
        }
        bestanden.insert({u"4"_s, u"mp3"_s}, "klank");
        Kaart k(
            [](Les& l) {
                l.tekeningIds = {u"T1"_s};
                l.tekeningnamen.insert(u"T1"_s, u"Toonladder in G"_s);
                Les::Bijlage geluid = bijlage(u"4"_s, u"audio/mpeg"_s);
                // The markup in the name has to appear literally in the title, which is why the
                // row's text format is checked further on.
                geluid.naam = u"Begeleiding <b>"_s;
                geluid.duur = 65.5;
                l.bijlagen = {bijlage(u"1"_s, u"image/png"_s), bijlage(u"2"_s, u"image/png"_s),
                              bijlage(u"3"_s, u"application/pdf"_s), geluid};
            },
            560, bestanden);
        QCOMPARE(k.titels(), (QStringList{u"Toonladder in G"_s, u"Etude 1"_s, u"Etude 2"_s, u"Etude 3"_s,
                                          u"Begeleiding <b>"_s}));
        // Looks the row up anew at each call, because a change to the lesson may replace the rows.
        // The index counts rows on the card, so 0 is the drawing and attachment "1" is row 1.
        // Another row type gives null, which the loop below rules out.
        const auto rij = [&](int i) { return qobject_cast<Lesbijlagerij*>(k.bijlagen->rijen().at(i)); };
        for (int i = 0; i < 5; ++i)
            QVERIFY(rij(i));
        QVERIFY(rij(0)->findChild<Tekeningkaart*>());
        // The pictures are loaded in the background, so they are awaited; the PDF row has nothing
        // to load and must show no spinner.
        QTRY_VERIFY(!rij(1)->findChild<Bijlagekaart*>()->beeld().isNull());
        QTRY_VERIFY(!rij(2)->findChild<Bijlagekaart*>()->beeld().isNull());
        QVERIFY(rij(3)->findChild<QWidget*>(u"pdftegel"_s));
        QVERIFY(!rij(3)->wiel()->isVisible());
        QCOMPARE(rij(1)->toolTip(), u"Toon deze bijlage groot"_s);
        QCOMPARE(rij(4)->titel()->textFormat(), Qt::PlainText);

        auto& speler = static_cast<StilleSpeler&>(k.bijlagen->model()->speler());
        Speelknop* knop = rij(4)->speelknop();
        QVERIFY(knop);
        // A length is rounded and a position is cut off: 65.5 seconds becomes 66, so 1:06, while
        // 61.9 stays 61, so 1:01 below.
        QCOMPARE(rij(4)->tijd()->text(), u"1:06"_s);
        knop->click();
        QTRY_VERIFY(knop->speelt());
        QCOMPARE(speler.gekregen, "klank");
        speler.zetPositie(61.9);
        QCOMPARE(rij(4)->tijd()->text(), u"1:01 / 1:06"_s);
        // The time with position is longer than the length alone, so the label has to widen once
        // playing starts, or the text would be clipped.
        QTRY_VERIFY(rij(4)->tijd()->width() >= rij(4)->tijd()->sizeHint().width());
        afdruk(k.venster, u"lesbijlagen-vier-soorten"_s);
        const QStringList namen{u"tekening"_s, u"afbeelding"_s, u"afbeelding2"_s, u"pdf"_s, u"geluid"_s};
        // The sound's first action reads "Pauzeren" only while it plays, so this loop has to stay
        // between the two clicks on the play button.
        const QStringList eerste{u"Verder tekenen"_s, u"Openen"_s, u"Openen"_s, u"Openen"_s, u"Pauzeren"_s};
        for (int i = 0; i < 5; ++i) {
            QMenu* menu = rij(i)->maakMenu(&k.venster);
            QCOMPARE(menu->actions().first()->text(), eerste[i]);
            // popup returns at once, where exec would block the test until someone closed the
            // menu.
            menu->popup(rij(i)->mapToGlobal(rij(i)->rect().bottomRight()));
            QTRY_VERIFY(menu->isVisible());
            afdruk(*menu, u"lesbijlagen-menu-"_s + namen[i]);
            menu->close();
            // The window is the menu's parent and would otherwise keep all five until the end of
            // the test.
            delete menu;
        }
        knop->click();
        QTRY_VERIFY(!knop->speelt());
        QCOMPARE(speler.speelt(), std::nullopt);
        QCOMPARE(rij(4)->tijd()->text(), u"1:06"_s);
        QVERIFY(speler.gevraagd.contains(u"pauzeer"_s));

        QTest::mouseClick(rij(1), Qt::LeftButton);
        QTRY_VERIFY(k.bijlagen->vergrootblad());
        QTRY_VERIFY(k.bijlagen->vergrootblad()->isVisible());
        QTRY_VERIFY(!static_cast<Bijlageblad*>(k.bijlagen->vergrootblad())->beeld().isNull());
        afdruk(*k.bijlagen->vergrootblad(), u"lesbijlagen-vergroot"_s);
        k.bijlagen->vergrootblad()->reject();
        QTRY_VERIFY(!k.bijlagen->model()->vergroot());

        // The action is found by its visible text, ellipsis character included, and triggered
        // without showing the menu. If the text changes, nothing is triggered and the wait for the
        // question fails.
        for (QAction* actie : rij(0)->maakMenu(&k.venster)->actions())
            if (actie->text() == u"Naam wijzigen…"_s)
                actie->trigger();
        QTRY_VERIFY(k.bijlagen->tekeningnaamvraag());
        auto* veld = k.bijlagen->tekeningnaamvraag()->findChild<QLineEdit*>(u"naamveld"_s);
        QCOMPARE(veld->text(), u"Toonladder in G"_s);
        afdruk(*k.bijlagen->tekeningnaamvraag(), u"lesbijlagen-tekeningnaam"_s);
        veld->selectAll();
        QTest::keyClicks(veld, u"  "_s);
        k.bijlagen->tekeningnaamvraag()->findChild<QAbstractButton*>(u"bewaar"_s)->click();
        QTRY_VERIFY(!k.bijlagen->tekeningnaamvraag());
        QVERIFY(!k.bijlagen->model()->hernoemtTekening());
        // Two spaces count as no name, so the drawing's row goes back to its general title.
        QCOMPARE(k.titels().first(), u"Tekening"_s);

        // As narrow as the sheet's column goes, the menus stay in view.
        k.venster.resize(k.venster.minimumSizeHint().width(), k.venster.height());
        QTRY_VERIFY(rij(4)->menuknop()->isVisible());
        QTRY_VERIFY(!rij(1)->findChild<Bijlagekaart*>()->beeld().isNull());
        // The point lies 23 pixels into the menu button, measured from its left edge and mapped to
        // the window; if the row were too wide for the narrow window, it would fall outside.
        QVERIFY(k.venster.rect().contains(rij(4)->menuknop()->mapTo(&k.venster, QPoint(23, 0))));
        afdruk(k.venster, u"lesbijlagen-vier-soorten-smal"_s);

        // Deleting the sound that plays asks first, then stops it and takes the row away.
        rij(4)->speelknop()->click();
        // Playback has to be running before the deletion, otherwise the later check that the
        // player stopped would prove nothing.
        QTRY_VERIFY(speler.speelt());
        for (QAction* actie : rij(4)->maakMenu(&k.venster)->actions())
            if (actie->text() == u"Bijlage verwijderen…"_s)
                actie->trigger();
        QMessageBox* vraag = nullptr;
        // The assignment sits inside the awaited condition, so the search is repeated until the
        // question exists, and vraag then points to it. The extra parentheses keep the macro from
        // misreading it.
        QTRY_VERIFY((vraag = k.venster.findChild<QMessageBox*>()));
        QCOMPARE(vraag->text(), u"Deze bijlage verwijderen?"_s);
        afdruk(*vraag, u"lesbijlagen-verwijdervraag"_s);
        for (QAbstractButton* b : vraag->buttons())
            if (b->text() == u"Verwijder"_s)
                b->click();
        // Five rows become four: the drawing and three attachments. The lesson's own list holds 3,
        // since drawings are kept apart from it.
        QTRY_COMPARE(k.bijlagen->rijen().size(), 4);
        QCOMPARE(speler.speelt(), std::nullopt);
        QCOMPARE(k.staat->les().bijlagen.size(), 3);
    }

    // "Teken…" opens the drawing sheet, which clears the request once closed.
    void tekenblad() {
        Kaart k;
        k.bijlagen->tekenknop()->click();
        QTRY_VERIFY(k.bijlagen->tekenblad());
        QVERIFY(k.bijlagen->model()->tekenen());
        k.bijlagen->tekenblad()->reject();
        // Closing without saving must also withdraw the request; if it stayed set, the model would
        // still count the sheet as open.
        QTRY_VERIFY(!k.bijlagen->model()->tekenen());
    }

    // Keeping a copy ends in a notice that carries the copy's name. The name here contains markup,
    // so the test shows that it is displayed letter for letter and not rendered as bold.
    void bewaardeKopieMeldtZich() {
        Opstelling o;
        Administratie& a = o.maak();
        Les les;
        les.id = u"L1"_s;
        Lesbladstaat staat(a, u"I1"_s, o.klok.nu(), les);
        Lesbijlagen bijlagen(a, staat, o.voorkeuren);
        bijlagen.show();
        const Materiaalstuk stuk{u"M1"_s, u"<b>Etude 4</b>"_s, u"tekening"_s, {}, o.klok.nu(), {}};
        // The lambda takes the place of the actual copying and delivers its piece at once, so only
        // what happens after a successful copy is tested. wacht returns while the notice is still
        // open.
        wacht(bijlagen.bewaarInEigenMateriaal(
            [stuk]() -> QCoro::Task<std::optional<Materiaalstuk>> { co_return stuk; }));
        auto* melding = bijlagen.findChild<QMessageBox*>(u"melding"_s);
        QVERIFY(melding);
        QCOMPARE(melding->text(),
                 u"“<b>Etude 4</b>” staat in je eigen materiaal, onder Bibliotheek in de zijbalk."_s);
        QCOMPARE(melding->textFormat(), Qt::PlainText);
        QCOMPARE(melding->buttons().size(), 1);
        QCOMPARE(melding->buttons().first()->text(), u"OK"_s);
        // Checked before OK is clicked: the run is over as soon as the notice appears and does not
        // wait for it to be dismissed.
        QVERIFY(!bijlagen.stappen()->bezig());
        melding->buttons().first()->click();
        // Compared without waiting, so the click itself has to clear the notice from the steps.
        QCOMPARE(bijlagen.stappen()->melding(), std::nullopt);
    }
};

// Creates the QApplication the widgets need and runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(LesbijlagenTest)
#include "LesbijlagenTest.moc"
