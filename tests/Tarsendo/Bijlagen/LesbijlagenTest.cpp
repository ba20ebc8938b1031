// The attachments card of a lesson sheet: a file dropped from the file manager becomes a row, the
// first five rows and the rest on request, the buttons while a run goes on, the rename question, and
// keeping a drawing or file in the own material with its notice as a plain-text alert.
#include "../../Kern/Nepbestandsopslag.h"
#include "../../Kern/Opstelling.h"
#include "../../Wachten.h"
#include "../Afdruk.h"
#include "../Bijlagen/Bijlagenhulp.h"
#include "../Bijlagen/Sluisopslag.h"

#include "Geluid/StilleSpeler.h"
#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Bijlagen/Lesbijlagen.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Materiaalkaart.h"
#include "Tarsendo/Onderdelen/Materiaalrij.h"
#include "Tarsendo/Onderdelen/Meerknop.h"
#include "Tarsendo/Onderdelen/Pilknop.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QDateTime maandag = dagInBrussel(2025, 10, 20, 14);

Les::Bijlage bijlage(const QString& id, const QString& soort) {
    return Les::Bijlage{id, u"Etude "_s + id, soort, dagInBrussel(2025, 10, 1), std::nullopt};
}

// The card as the sheet holds it, in a window of the width it gets beside the recordings.
struct Kaart {
    Opstelling o;
    std::shared_ptr<Sluisopslag> opslag = std::make_shared<Sluisopslag>(o.g);
    NepWekker wekker;
    Administratie* a = nullptr;
    std::unique_ptr<Lesbladstaat> staat;
    QWidget venster;
    Lesbijlagen* bijlagen = nullptr;

    explicit Kaart(const std::function<void(Les&)>& vul = {}, int breedte = 560) {
        o.bestanden = opslag;
        a = &o.maak(record<Leerkracht>([](Leerkracht& r) { r.id = u"L1"_s; }));
        a->zetSchooljaar(Schooljaar{2025});
        a->zetInschrijvingen({inschrijving(u"I1"_s, u"P1"_s)});
        Les l = les(u"I1_20251020"_s, u"I1"_s);
        l.datum = maandag;
        if (vul)
            vul(l);
        a->zetLessen({l});
        staat = std::make_unique<Lesbladstaat>(*a, u"I1"_s, maandag, l, nullptr, nullptr, wekker);
        auto* kolom = new QVBoxLayout(&venster);
        kolom->setContentsMargins(14, 14, 14, 14);
        bijlagen = new Lesbijlagen(*a, *staat, o.voorkeuren, new StilleSpeler,
                                   LesbijlagenModel::Bestanden::schijf());
        kolom->addWidget(bijlagen);
        kolom->addStretch(1);
        venster.resize(breedte, 520);
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
    }
    QStringList titels() const {
        QStringList uit;
        for (QWidget* w : bijlagen->rijen())
            uit.append(static_cast<Materiaalrij*>(w)->titel()->text());
        return uit;
    }
};

} // namespace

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
        pdf.close();
        k.opslag->traag = true;
        QVERIFY(laatVallen(*k.bijlagen, {QUrl::fromLocalFile(pdf.fileName())}));
        // Choosing more waits for the run; drawing and dropping do not.
        QVERIFY(k.bijlagen->bezigwiel()->isVisible());
        QVERIFY(!k.bijlagen->voegToeKnop()->isEnabled());
        QVERIFY(!k.bijlagen->materiaalknop()->isEnabled());
        QVERIFY(k.bijlagen->tekenknop()->isEnabled());
        k.opslag->laatDoor();
        QTRY_COMPARE(k.titels(), QStringList{u"Etude 4"_s});
        QVERIFY(!k.bijlagen->leeg()->isVisible());
        QVERIFY(!k.bijlagen->bezigwiel()->isVisible());
        QVERIFY(k.bijlagen->voegToeKnop()->isEnabled());
        QCOMPARE(k.a->lessen().first().bijlagen.size(), 1);
        QCOMPARE(k.bijlagen->meldingvenster(), nullptr);
    }

    // Six rows: the first five and "Nog 1 tonen", then all six; the model counts six throughout.
    void zesRegels() {
        Kaart k([](Les& l) {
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
                const QStringList soorten{u"application/pdf"_s, u"image/jpeg"_s, u"audio/mpeg"_s};
                l.tekeningIds = aantal > 0 ? QStringList{u"T1"_s} : QStringList{};
                for (int i = 1; i < aantal; ++i)
                    l.bijlagen.append(bijlage(QString::number(i), soorten[i % 3]));
                if (aantal > 2)
                    l.bijlagen[1].duur = 65.5;
            },
            breedte);
        k.bijlagen->model()->zetSleeptErover(sleept);
        k.bijlagen->model()->zetAlles(alles);
        QCoreApplication::processEvents();
        QCOMPARE(k.bijlagen->rijen().size(), alles ? aantal : std::min(aantal, 5));
        QCOMPARE(k.bijlagen->meerknop()->isVisible(), aantal > 5);
        QCOMPARE(k.bijlagen->kaart()->gemikt(), sleept);
        for (Pilknop* knop :
             {k.bijlagen->tekenknop(), k.bijlagen->voegToeKnop(), k.bijlagen->materiaalknop()}) {
            const QRect plek(knop->mapTo(k.bijlagen->kaart(), QPoint(0, 0)), knop->size());
            QVERIFY(k.bijlagen->kaart()->rect().contains(plek));
            QVERIFY(knop->width() >= knop->sizeHint().width());
            QCOMPARE(knop->kort(), breedte < 440);
        }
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
        k.bijlagen->naamveld()->selectAll();
        QTest::keyClicks(k.bijlagen->naamveld(), u"   "_s);
        k.bijlagen->naamvraag()->findChild<QAbstractButton*>(u"bewaar"_s)->click();
        QTRY_VERIFY(!k.bijlagen->naamvraag());
        QCOMPARE(k.staat->les().bijlagen.first().naam, QString());
        QCOMPARE(k.titels(), QStringList{u"Pdf"_s});
    }

    // "Teken…" opens the drawing sheet, which clears the request once closed.
    void tekenblad() {
        Kaart k;
        k.bijlagen->tekenknop()->click();
        QTRY_VERIFY(k.bijlagen->tekenblad());
        QVERIFY(k.bijlagen->model()->tekenen());
        k.bijlagen->tekenblad()->reject();
        QTRY_VERIFY(!k.bijlagen->model()->tekenen());
    }

    void bewaardeKopieMeldtZich() {
        Opstelling o;
        Administratie& a = o.maak();
        Les les;
        les.id = u"L1"_s;
        Lesbladstaat staat(a, u"I1"_s, o.klok.nu(), les);
        Lesbijlagen bijlagen(a, staat, o.voorkeuren);
        bijlagen.show();
        const Materiaalstuk stuk{u"M1"_s, u"<b>Etude 4</b>"_s, u"tekening"_s, {}, o.klok.nu(), {}};
        wacht(bijlagen.bewaarInEigenMateriaal(
            [stuk]() -> QCoro::Task<std::optional<Materiaalstuk>> { co_return stuk; }));
        auto* melding = bijlagen.findChild<QMessageBox*>(u"melding"_s);
        QVERIFY(melding);
        QCOMPARE(melding->text(),
                 u"“<b>Etude 4</b>” staat in je eigen materiaal, onder Bibliotheek in de zijbalk."_s);
        QCOMPARE(melding->textFormat(), Qt::PlainText);
        QCOMPARE(melding->buttons().size(), 1);
        QCOMPARE(melding->buttons().first()->text(), u"OK"_s);
        QVERIFY(!bijlagen.stappen()->bezig());
        melding->buttons().first()->click();
        QCOMPARE(bijlagen.stappen()->melding(), std::nullopt);
    }
};

QTEST_MAIN(LesbijlagenTest)
#include "LesbijlagenTest.moc"
