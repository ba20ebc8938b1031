// The views every list of material is built from: the row with its separator, elision and drag area,
// the card's count and information button, the empty box, the show-more and play buttons, the
// thumbnails by kind, the drag label and the zoom under the pointer.
#include "../../Kern/Nepbestandsopslag.h"
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Tarsendo/Bijlagen/Bijlagekaart.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Infoknop.h"
#include "Tarsendo/Onderdelen/Inzoombaar.h"
#include "Tarsendo/Onderdelen/Materiaalkaart.h"
#include "Tarsendo/Onderdelen/Materiaalleeg.h"
#include "Tarsendo/Onderdelen/Materiaalminiatuur.h"
#include "Tarsendo/Onderdelen/Materiaalrij.h"
#include "Tarsendo/Onderdelen/Meerknop.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Sleepbeeld.h"
#include "Tarsendo/Onderdelen/Speelknop.h"
#include "Tarsendo/Onderdelen/Tekeningkaart.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QBuffer>
#include <QDrag>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <coroutine>

using namespace Qt::StringLiterals;

namespace {

QLabel* klein(const QString& tekst) {
    auto* label = new QLabel(tekst);
    label->setTextFormat(Qt::PlainText);
    return label;
}

Materiaalstuk stuk(const QString& soort, const QString& naam = u"Toonladder in C"_s) {
    return Materiaalstuk{u"STUK-1"_s, naam, soort, std::nullopt, dagInBrussel(2025, 10, 1), std::nullopt};
}

// A sketch at the magnified size: a gradient with a staff, so a picture shows where it is zoomed.
class Schets : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QLinearGradient verloop(0, 0, width(), height());
        verloop.setColorAt(0, QColor(0xF1E8D6));
        verloop.setColorAt(1, QColor(0x6B4C15));
        p.fillRect(rect(), verloop);
        p.setPen(QPen(Qt::black, 2));
        for (int i = 0; i < 5; ++i)
            p.drawLine(40, 200 + i * 24, width() - 40, 200 + i * 24);
        p.setFont(QFont(p.font().family(), 40));
        p.drawText(rect(), Qt::AlignCenter, u"Allegro"_s);
    }
};

// Fetches wait until the test lets them through.
class Wachtopslag : public Nepbestandsopslag {
public:
    using Nepbestandsopslag::Nepbestandsopslag;
    QList<std::coroutine_handle<>> wachtend;
    struct Wacht {
        Wachtopslag* opslag;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) { opslag->wachtend.append(h); }
        void await_resume() const noexcept {}
    };
    QCoro::Task<QByteArray> haalOp(QString p) override {
        co_await Wacht{this};
        QCoro::Task<QByteArray> halen = Nepbestandsopslag::haalOp(std::move(p));
        co_return co_await std::move(halen);
    }
};

// Counts the events of one type a widget receives.
class Gebeurtenisteller : public QObject {
public:
    Gebeurtenisteller(QWidget* doel, QEvent::Type soort, int& teller) : m_soort(soort), m_teller(teller) {
        doel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* gebeurtenis) override {
        if (gebeurtenis->type() == m_soort)
            ++m_teller;
        return false;
    }

private:
    QEvent::Type m_soort;
    int& m_teller;
};

} // namespace

class MateriaallijstTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setPalette(Palet::applicatiepalet(false)); }

    // Only a row after the first draws the separator, 12 points in from both sides; a row lower than
    // 44 points is 44 high, and an empty second line is no line at all.
    void rijLijnEnHoogte_data() {
        QTest::addColumn<bool>("eerste");
        QTest::addColumn<std::optional<QString>>("ondertitel");
        QTest::addColumn<bool>("tweeRegels");
        QTest::newRow("eerste") << true << std::optional<QString>() << false;
        QTest::newRow("volgende") << false << std::optional<QString>() << false;
        QTest::newRow("lege tweede regel") << false << std::optional<QString>(QString()) << false;
        QTest::newRow("tweede regel") << true << std::optional(u"PDF · 1 okt. 2025"_s) << true;
    }
    void rijLijnEnHoogte() {
        QFETCH(bool, eerste);
        QFETCH(std::optional<QString>, ondertitel);
        QFETCH(bool, tweeRegels);
        Materiaalrij rij(u"Toonladder"_s, ondertitel, eerste, std::nullopt, std::nullopt, nullptr, nullptr);
        rij.resize(300, rij.sizeHint().height());
        QCOMPARE(rij.ondertitel() != nullptr, tweeRegels);
        const int tekst = tweeRegels
                              ? rij.titel()->sizeHint().height() + 1 + rij.ondertitel()->sizeHint().height()
                              : rij.titel()->sizeHint().height();
        QCOMPARE(rij.sizeHint().height(), qMax(Materiaalrij::kleinsteHoogte, 12 + tekst) + (eerste ? 0 : 1));
        const QImage beeld = rij.grab().toImage();
        const QColor vlak = beeld.pixelColor(6, 0);
        QCOMPARE(beeld.pixelColor(150, 0) != vlak, !eerste);
        QCOMPARE(beeld.pixelColor(Materiaalrij::lijninsprong + 1, 0) != vlak, !eerste);
        QCOMPARE(beeld.pixelColor(300 - Materiaalrij::lijninsprong - 2, 0) != vlak, !eerste);
        QCOMPARE(beeld.pixelColor(300 - 6, 0), vlak);
        // A list whose first item went draws the new first row without its line.
        const int hoogte = rij.sizeHint().height() - (eerste ? 0 : 1);
        rij.zetEerste(true);
        QCOMPARE(rij.sizeHint().height(), hoogte);
        QCOMPARE(rij.grab().toImage().pixelColor(150, 0), vlak);
    }

    // A long title keeps its start and its end, a long second line its start; neither brings a tooltip
    // the caller did not give, and a given one is plain text.
    void rijAfkapping() {
        Materiaalrij rij(u"Toonladder in C groot, oefening voor beide handen, deel 3.pdf"_s,
                         u"Een tweede regel die veel te lang is om in de rij te passen"_s, true, std::nullopt,
                         std::nullopt, klein(u"◎"_s), klein(u"12 s"_s));
        rij.resize(260, 60);
        rij.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rij));
        const QString titel = rij.titel()->getoond();
        QVERIFY2(titel.startsWith(u"Toon"_s) && titel.endsWith(u"3.pdf"_s) && titel.contains(u'…'),
                 qPrintable(titel));
        const QString onder = rij.ondertitel()->getoond();
        QVERIFY2(onder.startsWith(u"Een"_s) && onder.endsWith(u'…'), qPrintable(onder));
        QVERIFY(rij.titel()->toolTip().isEmpty());
        QHelpEvent hulp(QEvent::ToolTip, QPoint(5, 5), rij.titel()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(rij.titel(), &hulp);
        QVERIFY(!QToolTip::isVisible());

        Materiaalrij metUitleg(u"Etude"_s, std::nullopt, false, u"<b>Bewaard</b> in eigen materiaal"_s,
                               std::nullopt, nullptr, nullptr);
        QCOMPARE(metUitleg.titel()->toolTip(), platteTip(u"<b>Bewaard</b> in eigen materiaal"_s));
        QCOMPARE(metUitleg.titel()->textFormat(), Qt::PlainText);
    }

    // On the leading part, also right of the title: a movement of 3 points is still a click, more
    // starts a drag of the id under the private type alone and no click; a right click reaches the
    // caller's menu on the row.
    void rijKlikOfSleep_data() {
        QTest::addColumn<QPoint>("naar");
        QTest::addColumn<bool>("sleept");
        QTest::newRow("stil") << QPoint(0, 0) << false;
        QTest::newRow("3 punten") << QPoint(3, 0) << false;
        QTest::newRow("schuin net 3") << QPoint(2, 2) << false; // sqrt(8) < 3
        QTest::newRow("4 punten") << QPoint(0, 4) << true;
    }
    void rijKlikOfSleep() {
        QFETCH(QPoint, naar);
        QFETCH(bool, sleept);
        int klikken = 0;
        Materiaalrij rij(u"Etude"_s, std::nullopt, true, std::nullopt,
                         Sleepbron{u"STUK-7"_s, {}, [&] { ++klikken; }}, klein(u"◎"_s), klein(u"menu"_s));
        rij.setContextMenuPolicy(Qt::CustomContextMenu);
        QSignalSpy menu(&rij, &QWidget::customContextMenuRequested);
        rij.resize(400, 44);
        rij.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rij));
        QStringList formaten;
        QByteArray gegevens;
        rij.sleepvlak()->begin = [&](QDrag* drag) {
            formaten = drag->mimeData()->formats();
            gegevens = drag->mimeData()->data(Sleepids::mimetype);
        };
        QWidget* voor = rij.voorstuk();
        QVERIFY(voor->width() > 300); // the leading part reaches to the trailing view
        const QPoint leeg(voor->width() - 10, voor->height() / 2);
        QTest::mousePress(voor, Qt::LeftButton, {}, leeg);
        QTest::mouseMove(voor, leeg + naar);
        QTest::mouseRelease(voor, Qt::LeftButton, {}, leeg + naar);
        QCOMPARE(klikken, sleept ? 0 : 1);
        QCOMPARE(formaten, sleept ? QStringList{Sleepids::mimetype} : QStringList{});
        if (sleept)
            QCOMPARE(Sleepids::decodeer(gegevens), QStringList{u"STUK-7"_s});

        QTest::mouseClick(voor, Qt::RightButton, {}, leeg);
        QContextMenuEvent rechts(QContextMenuEvent::Mouse, leeg, voor->mapToGlobal(leeg));
        QApplication::sendEvent(voor, &rechts);
        QCOMPARE(menu.size(), 1);
        QCOMPARE(klikken, sleept ? 0 : 1);
    }

    // The count in plain digits only from 1; the information button right after the title in its
    // place, or at the very end; its key is the explanation itself, shared by every card with it.
    void kaartkop_data() {
        QTest::addColumn<qint64>("aantal");
        QTest::addColumn<std::optional<QString>>("uitleg");
        QTest::addColumn<bool>("achterNaam");
        QTest::addColumn<QString>("getal");
        QTest::addColumn<int>("infoplek"); // -1 none, 2 after the title, 9 last
        const std::optional<QString> geen;
        const std::optional<QString> uitleg(u"Wat je hier bewaart, blijft na 31 augustus."_s);
        QTest::newRow("0") << qint64(0) << geen << false << QString() << -1;
        QTest::newRow("negatief") << qint64(-3) << geen << true << QString() << -1;
        QTest::newRow("1") << qint64(1) << geen << false << u"1"_s << -1;
        QTest::newRow("12345 zonder scheiding") << qint64(12345) << geen << true << u"12345"_s << -1;
        QTest::newRow("uitleg na naam") << qint64(4) << uitleg << true << QString() << 2;
        QTest::newRow("uitleg achteraan") << qint64(4) << uitleg << false << u"4"_s << 9;
    }
    void kaartkop() {
        QFETCH(qint64, aantal);
        QFETCH(std::optional<QString>, uitleg);
        QFETCH(bool, achterNaam);
        QFETCH(QString, getal);
        QFETCH(int, infoplek);
        Geheugenvoorkeuren voorkeuren;
        const Materiaalkaart::Kop kop{u"Bijlagen"_s, u"paperclip"_s, aantal, uitleg, achterNaam, true};
        Materiaalkaart kaart(voorkeuren, kop, klein(u"rechts"_s), new QWidget);
        QCOMPARE(kaart.aantal() ? kaart.aantal()->text() : QString(), getal);
        QCOMPARE(kaart.infoknop() != nullptr, infoplek >= 0);
        if (infoplek < 0)
            return;
        QLayout* rij = kaart.kop()->layout()->itemAt(0)->layout();
        const int plek = rij->indexOf(kaart.infoknop());
        QCOMPARE(plek, infoplek == 2 ? 2 : rij->count() - 1);
        const QString sleutel = u"hint.weg.info."_s + *uitleg;
        QCOMPARE(Infoknop::sleutel(*uitleg, std::nullopt), sleutel);

        // Put away on one card, the explanation goes on every card with the same text; the count
        // does not come back in its place.
        Materiaalkaart ander(voorkeuren, {u"Opnames"_s, u"waveform"_s, 2, uitleg, true, false}, nullptr,
                             nullptr);
        Materiaalkaart anders(voorkeuren, {u"Opnames"_s, u"waveform"_s, 2, uitleg->chopped(1), true, false},
                              nullptr, nullptr);
        kaart.infoknop()->nietMeerTonen();
        QCOMPARE(voorkeuren.waarheid(sleutel), std::optional(true));
        QVERIFY(kaart.infoknop()->weg() && ander.infoknop()->weg());
        QVERIFY(!anders.infoknop()->weg());
        QVERIFY(!ander.aantal());
    }

    // The header's view stays on the title's line while both fit, and goes on a line of its own under
    // the title, at the trailing edge, when the card is narrower: the card is never wider than that.
    void kaartkopOpTweeRegels_data() {
        QTest::addColumn<int>("breedte");
        QTest::addColumn<bool>("opEenRegel");
        QTest::newRow("breed") << 600 << true;
        QTest::newRow("smal") << 340 << false;
        QTest::newRow("smalst") << 326 << false;
    }
    void kaartkopOpTweeRegels() {
        QFETCH(int, breedte);
        QFETCH(bool, opEenRegel);
        Geheugenvoorkeuren voorkeuren;
        auto* rechts = new QWidget;
        rechts->setFixedSize(300, 20);
        QWidget houder;
        auto* lagen = new QVBoxLayout(&houder);
        lagen->setContentsMargins(0, 0, 0, 0);
        auto* kaart = new Materiaalkaart(voorkeuren,
                                         {u"Repertoire"_s, u"music.note.list"_s, 0, u"Uitleg"_s, true, true},
                                         rechts, new QWidget);
        lagen->addWidget(kaart);
        QVERIFY(kaart->minimumSizeHint().width() <= 326);
        houder.resize(breedte, 200);
        houder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&houder));
        QTRY_COMPARE(kaart->width(), breedte);
        QCoreApplication::processEvents();
        const QRect titel(kaart->titel()->mapTo(kaart, QPoint()), kaart->titel()->size());
        const QRect vak(rechts->mapTo(kaart, QPoint()), rechts->size());
        QCOMPARE(vak.top() < titel.bottom(), opEenRegel);
        QVERIFY(vak.right() < kaart->width() - 12 + 1);
        QVERIFY(vak.left() >= 14);
        if (!opEenRegel)
            QCOMPARE(vak.right(), kaart->width() - 12 - 1);
    }

    // The border lies inside the card: 1 point of `randlijn`, or 2 points of the accent while a drag
    // hovers, and the card keeps its size.
    void kaartRand() {
        Geheugenvoorkeuren voorkeuren;
        Materiaalkaart kaart(voorkeuren, {u"Bijlagen"_s, u"paperclip"_s, 0, std::nullopt, false, true},
                             nullptr, new Materiaalleeg(u"Nog geen bijlagen."_s));
        kaart.resize(360, kaart.sizeHint().height());
        const QSize maat = kaart.size();
        const int midden = (maat.height() - Materiaalkaart::schaduwruimte) / 2;
        QImage beeld = kaart.grab().toImage();
        QCOMPARE(beeld.pixelColor(0, midden), Palet::randlijn());
        QCOMPARE(beeld.pixelColor(1, midden), Palet::kaartvlak());
        kaart.zetGemikt(true);
        beeld = kaart.grab().toImage();
        QCOMPARE(beeld.pixelColor(0, midden), Palet::accent());
        QCOMPARE(beeld.pixelColor(1, midden), Palet::accent());
        QCOMPARE(beeld.pixelColor(2, midden), Palet::kaartvlak());
        QCOMPARE(kaart.size(), maat);
        afdruk(kaart, u"kaart-gemikt"_s);
    }

    // A long sentence wraps inside the dashed box, which keeps 12 points from the sides and the bottom
    // and nothing above.
    void leegvak() {
        Materiaalleeg leeg(u"Sleep een tekening, een opname, een foto of een PDF hierheen om ze bij deze les "
                           "te bewaren, of kies ze uit je eigen materiaal."_s);
        leeg.resize(300, leeg.heightForWidth(300) > 0 ? leeg.heightForWidth(300) : leeg.sizeHint().height());
        leeg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&leeg));
        QCOMPARE(leeg.kader(), QRectF(12, 0, 276, leeg.height() - 12));
        QVERIFY(leeg.label()->wordWrap());
        QVERIFY(leeg.label()->height() >= 2 * leeg.label()->fontMetrics().height());
        QVERIFY(leeg.label()->geometry().bottom() < leeg.kader().bottom());
        QCOMPARE(leeg.label()->textFormat(), Qt::PlainText);
    }

    void meerknop_data() {
        QTest::addColumn<qint64>("rest");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("symbool");
        QTest::newRow("1") << qint64(1) << false << u"Nog 1 tonen"_s << u"chevron.down"_s;
        QTest::newRow("1000") << qint64(1000) << false << u"Nog 1000 tonen"_s << u"chevron.down"_s;
        QTest::newRow("open") << qint64(7) << true << u"Minder tonen"_s << u"chevron.up"_s;
    }
    // The text, and a click anywhere on the list's width, also far right of the text, turns it over.
    void meerknop() {
        QFETCH(qint64, rest);
        QFETCH(bool, open);
        QFETCH(QString, tekst);
        QFETCH(QString, symbool);
        Meerknop knop(rest, open);
        QCOMPARE(knop.text(), tekst);
        QCOMPARE(Meerknop::symbool(knop.open()), symbool);
        knop.resize(500, knop.sizeHint().height());
        QSignalSpy omgezet(&knop, &Meerknop::omgezet);
        QTest::mouseClick(&knop, Qt::LeftButton, {}, QPoint(490, knop.height() / 2));
        QCOMPARE(omgezet.size(), 1);
        QCOMPARE(omgezet.first().first().toBool(), !open);
        QCOMPARE(knop.text(), Meerknop::tekst(rest, !open));
    }

    void speelknop_data() {
        QTest::addColumn<bool>("speelt");
        QTest::addColumn<bool>("haaltOp");
        QTest::addColumn<QString>("tip");
        QTest::newRow("rust") << false << false << u"Speel af"_s;
        QTest::newRow("haalt op") << false << true << u"Speel af"_s;
        QTest::newRow("speelt") << true << false << u"Pauzeer"_s;
        QTest::newRow("haalt op en speelt") << true << true << u"Pauzeer"_s;
    }
    // The tooltip follows the playing alone; the wheel turns while fetching and the button still takes
    // clicks then; a click in the frame's corner, outside the circle, does nothing.
    void speelknop() {
        QFETCH(bool, speelt);
        QFETCH(bool, haaltOp);
        QFETCH(QString, tip);
        Speelknop knop(speelt, haaltOp);
        QCOMPARE(knop.toolTip(), tip);
        QCOMPARE(knop.draaiwiel()->isVisibleTo(&knop), haaltOp);
        QCOMPARE(knop.symbool(), speelt ? u"pause.fill"_s : u"play.fill"_s);
        QVERIFY(knop.isEnabled());
        QSignalSpy kliks(&knop, &QAbstractButton::clicked);
        QTest::mouseClick(&knop, Qt::LeftButton, {}, QPoint(1, 1));
        QTest::mouseClick(&knop, Qt::LeftButton, {}, QPoint(24, 2));
        QCOMPARE(kliks.size(), 0);
        QTest::mouseClick(&knop, Qt::LeftButton, {}, QPoint(13, 13));
        QTest::mouseClick(&knop, Qt::LeftButton, {}, QPoint(13, 1));
        QCOMPARE(kliks.size(), 2);
    }

    void miniatuur_data() {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<int>("wat");
        QTest::addColumn<QString>("symbool");
        QTest::addColumn<QString>("sleepsymbool");
        const int tekening = int(Materiaalminiatuur::Soort::tekening);
        const int beeld = int(Materiaalminiatuur::Soort::beeld);
        const int tegel = int(Materiaalminiatuur::Soort::symbool);
        QTest::newRow("pdf") << u"application/pdf"_s << tegel << u"doc.richtext"_s << u"doc.richtext"_s;
        QTest::newRow("pdf met parameter")
            << u"application/pdf; version=1.7"_s << tegel << u"doc"_s << u"doc"_s;
        QTest::newRow("PDF in hoofdletters") << u"application/PDF"_s << tegel << u"doc"_s << u"doc"_s;
        QTest::newRow("zip") << u"application/zip"_s << tegel << u"doc"_s << u"doc"_s;
        QTest::newRow("m4a") << u"audio/x-m4a"_s << tegel << u"waveform"_s << u"waveform"_s;
        QTest::newRow("mp4-geluid") << u"audio/mp4"_s << tegel << u"waveform"_s << u"waveform"_s;
        QTest::newRow("png") << u"image/png"_s << beeld << u"doc"_s << u"doc"_s;
        QTest::newRow("jpeg") << u"image/jpeg"_s << beeld << u"doc"_s << u"doc"_s;
        QTest::newRow("tekening") << u"tekening"_s << tekening << u"doc"_s << u"pencil"_s;
    }
    // The thumbnail by kind: images on the attachment card, never a symbol; the drag label without a
    // picture falls back on the kind's symbol, a pencil for drawings.
    void miniatuur() {
        QFETCH(QString, soort);
        QFETCH(int, wat);
        QFETCH(QString, symbool);
        QFETCH(QString, sleepsymbool);
        Opstelling o;
        Administratie& a = o.maak();
        QCOMPARE(int(Materiaalminiatuur::soortVan(soort)), wat);
        Materiaalminiatuur miniatuur(a, stuk(soort), QSize(64, 64), Eigenmateriaal::opslagmap.toString());
        QCOMPARE(miniatuur.size(), QSize(64, 64));
        QCOMPARE(miniatuur.inhoud()->size(), QSize(64, 64));
        const bool kaart = qobject_cast<Bijlagekaart*>(miniatuur.inhoud()) != nullptr;
        QCOMPARE(kaart, wat == int(Materiaalminiatuur::Soort::beeld));
        QCOMPARE(qobject_cast<Tekeningkaart*>(miniatuur.inhoud()) != nullptr,
                 wat == int(Materiaalminiatuur::Soort::tekening));
        if (wat == int(Materiaalminiatuur::Soort::symbool))
            QCOMPARE(Materiaalminiatuur::symboolVan(soort), symbool);
        Sleepbeeld label(stuk(soort), std::nullopt, u"Gisteren"_s);
        QCOMPARE(label.symbool(), sleepsymbool);
    }

    // One line each and at most 260 points of text, however long the name: the label does not grow.
    void sleepbeeld() {
        QImage prent(60, 40, QImage::Format_RGB32);
        prent.fill(QColor(0x4F7FD9));
        Sleepbeeld kort(stuk(u"image/png"_s, u"Foto"_s), prent, u"Beeld · 1 okt. 2025"_s);
        QVERIFY(kort.symbool().isEmpty());
        Sleepbeeld lang(stuk(u"application/pdf"_s, u"Toonladders en akkoorden in alle tonaliteiten, "
                                                   "majeur en mineur, voor beide handen"_s),
                        std::nullopt, u"Pdf · een tweede regel die ook veel te lang is voor het label"_s);
        lang.adjustSize();
        QCOMPARE(lang.width(), 5 + Sleepbeeld::miniatuurmaat + 10 + Sleepbeeld::tekstbreedte + 8);
        QVERIFY(lang.naam()->getoond().endsWith(u'…'));
        QVERIFY(lang.onder()->getoond().endsWith(u'…'));
        QCOMPARE(lang.height(), kort.sizeHint().height());
        afdruk(kort, u"sleepbeeld-beeld"_s);
        afdruk(lang, u"sleepbeeld-lang"_s);
    }

    void zoomverschuiving_data() {
        QTest::addColumn<QSizeF>("maat");
        QTest::addColumn<qreal>("factor");
        QTest::addColumn<QPointF>("punt");
        QTest::addColumn<QPointF>("verschuiving");
        const QSizeF kiezer(400, 290);
        QTest::newRow("linksboven") << kiezer << 2.0 << QPointF(0, 0) << QPointF(200, 145);
        QTest::newRow("rechtsonder") << kiezer << 2.0 << QPointF(400, 290) << QPointF(-200, -145);
        QTest::newRow("midden") << kiezer << 2.0 << QPointF(200, 145) << QPointF(0, 0);
        QTest::newRow("kwart, factor 3") << kiezer << 3.0 << QPointF(100, 72.5) << QPointF(200, 145);
        QTest::newRow("factor 1") << kiezer << 1.0 << QPointF(30, 250) << QPointF(0, 0);
    }
    // The spot under the pointer stays where it is: at a corner the magnified corner lies on the
    // frame's corner, so no empty room shows.
    void zoomverschuiving() {
        QFETCH(QSizeF, maat);
        QFETCH(qreal, factor);
        QFETCH(QPointF, punt);
        QFETCH(QPointF, verschuiving);
        const QPointF v = Inzoombaar::verschuiving(maat, factor, punt);
        QCOMPARE(v, verschuiving);
        QCOMPARE(Inzoombaar::verschuiving(maat, factor, std::nullopt), QPointF(0, 0));
        // The content's point at the pointer's relative place lands under the pointer.
        const QPointF inhoudspunt(punt.x() * factor, punt.y() * factor);
        const QPointF midden(maat.width() / 2, maat.height() / 2);
        const QPointF getekend = midden + v + (inhoudspunt - midden * factor);
        QCOMPARE(getekend, punt);
    }

    // Built once at the magnified size; entering zooms in animated, moving follows at once, leaving
    // zooms out animated and forgets the point.
    void zoomOpEnAf() {
        int gebouwd = 0;
        QSize gevraagd;
        QWidget raam;
        auto* lagen = new QHBoxLayout(&raam);
        auto* zoom = new Inzoombaar(QSize(400, 290), 2, [&](QSize maat) -> QWidget* {
            ++gebouwd;
            gevraagd = maat;
            return new Schets;
        });
        lagen->addWidget(zoom);
        raam.show();
        QVERIFY(QTest::qWaitForWindowExposed(&raam));
        QCOMPARE(zoom->toolTip(), u"Wijs aan om in te zoomen"_s);
        QCOMPARE(gevraagd, QSize(800, 580));
        QCOMPARE(Inzoombaar::schaal(2, false), 0.5);
        afdruk(*zoom, u"zoom-rust"_s);

        QEnterEvent binnen(QPointF(100, 70), zoom->mapTo(&raam, QPointF(100, 70)),
                           zoom->mapToGlobal(QPointF(100, 70)));
        QApplication::sendEvent(zoom, &binnen);
        QCOMPARE(zoom->punt(), std::optional(QPointF(100, 70)));
        QCOMPARE(zoom->overgang().state(), QAbstractAnimation::Running);
        QTRY_COMPARE(zoom->voortgang(), 1.0);
        QMouseEvent beweeg(QEvent::MouseMove, QPointF(300, 200), zoom->mapToGlobal(QPointF(300, 200)),
                           Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(zoom, &beweeg);
        QCOMPARE(zoom->punt(), std::optional(QPointF(300, 200)));
        QCOMPARE(zoom->overgang().state(), QAbstractAnimation::Stopped);
        afdruk(*zoom, u"zoom-aangewezen"_s);

        QEvent weg(QEvent::Leave);
        QApplication::sendEvent(zoom, &weg);
        QCOMPARE(zoom->overgang().state(), QAbstractAnimation::Running);
        QTRY_VERIFY(!zoom->punt());
        QCOMPARE(zoom->voortgang(), 0.0);
        QCOMPARE(gebouwd, 1);
    }

    // An image's thumbnail in the zoom is never on screen itself: once its file arrives, the frame
    // draws it, without waiting for the pointer.
    void zoomTekentAangekomenBeeld() {
        Opstelling o;
        auto opslag = std::make_shared<Wachtopslag>(o.g);
        o.bestanden = opslag;
        Administratie& a = o.maak();
        QImage prent(400, 290, QImage::Format_RGB32);
        prent.fill(QColor(0x2C8F9E));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        prent.save(&buffer, "PNG");
        const QString map = Eigenmateriaal::opslagmap.toString();
        opslag->bestanden.insert(opslag->bijlagepad(map, u"STUK-1"_s, u"png"_s), png);

        Materiaalminiatuur* miniatuur = nullptr;
        Inzoombaar zoom(QSize(200, 145), 2, [&](QSize maat) -> QWidget* {
            miniatuur = new Materiaalminiatuur(a, stuk(u"image/png"_s), maat, map);
            return miniatuur;
        });
        int getekend = 0;
        Gebeurtenisteller teller(&zoom, QEvent::Paint, getekend);
        std::optional<int> bijAankomst;
        auto* kaart = qobject_cast<Bijlagekaart*>(miniatuur->inhoud());
        QVERIFY(kaart);
        connect(kaart, &Bijlagekaart::beeldGewijzigd, this, [&] { bijAankomst = getekend; });
        zoom.show();
        QVERIFY(QTest::qWaitForWindowExposed(&zoom));
        // Drawn at rest with the card's wheel, then the file comes.
        QTRY_VERIFY(getekend > 0 && !opslag->wachtend.isEmpty());
        QVERIFY(!bijAankomst);
        opslag->wachtend.takeFirst().resume();
        QTRY_VERIFY(bijAankomst.has_value());
        QTRY_VERIFY(getekend > *bijAankomst);
        QCOMPARE(zoom.grab().toImage().pixelColor(100, 72), QColor(0x2C8F9E));
    }

    // A card of a lesson's material as a list shows it: three rows, the first without a line, and a
    // show-more button under them; beside it an empty card and the play button's states.
    void kaartMetRijen() {
        Opstelling o;
        Administratie& a = o.maak();
        Geheugenvoorkeuren voorkeuren;
        QWidget pagina;
        Palet::legPapier(&pagina);
        auto* kolom = new QVBoxLayout(&pagina);
        kolom->setContentsMargins(20, 20, 20, 20);
        kolom->setSpacing(16);

        auto* lijst = new QWidget;
        auto* rijen = new QVBoxLayout(lijst);
        rijen->setContentsMargins(0, 0, 0, 0);
        rijen->setSpacing(0);
        const QString map = Eigenmateriaal::opslagmap.toString();
        QList<Materiaalrij*> gemaakt;
        gemaakt << new Materiaalrij(u"Toonladder in C groot, oefening voor beide handen, deel 3.pdf"_s,
                                    u"PDF · 1 okt. 2025"_s, true, std::nullopt, Sleepbron{u"S1"_s, {}, [] {}},
                                    new Materiaalminiatuur(a, stuk(u"application/pdf"_s), {30, 30}, map),
                                    klein(u"⋯"_s));
        gemaakt << new Materiaalrij(u"Voorgespeeld"_s, u"Geluid · 0:42"_s, false, std::nullopt, std::nullopt,
                                    new Speelknop(false, false), klein(u"0:42"_s));
        gemaakt << new Materiaalrij(u"Tekening"_s, std::nullopt, false, u"Getekend in de les"_s, std::nullopt,
                                    new Materiaalminiatuur(a, stuk(u"tekening"_s), {30, 30}, map), nullptr);
        for (Materiaalrij* rij : gemaakt)
            rijen->addWidget(rij);
        auto* meer = new Meerknop(4, false);
        rijen->addWidget(meer);
        auto* kaart = new Materiaalkaart(
            voorkeuren, {u"Bijlagen"_s, u"paperclip"_s, 7, u"Bijlagen van deze les."_s, false, true},
            klein(u"+"_s), lijst);
        kolom->addWidget(kaart);
        auto* leeg =
            new Materiaalkaart(voorkeuren, {u"Opnames"_s, u"waveform"_s, 0, std::nullopt, false, false},
                               nullptr, new Materiaalleeg(u"Nog geen opnames bij deze les."_s));
        kolom->addWidget(leeg);

        auto* knoppen = new QWidget;
        auto* rij = new QHBoxLayout(knoppen);
        rij->addWidget(new Speelknop(false, false));
        rij->addWidget(new Speelknop(false, true));
        rij->addWidget(new Speelknop(true, false));
        for (const QString& soort :
             {u"application/pdf"_s, u"audio/mp4"_s, u"application/zip"_s, u"tekening"_s})
            rij->addWidget(new Materiaalminiatuur(a, stuk(soort), {30, 30}, map));
        rij->addWidget(new Materiaalminiatuur(a, stuk(u"audio/mp4"_s), {64, 64}, map));
        rij->addStretch(1);
        kolom->addWidget(knoppen);
        kolom->addStretch(1);
        pagina.resize(520, 560);
        pagina.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pagina));

        QCOMPARE(gemaakt[2]->height(), Materiaalrij::kleinsteHoogte + 1);
        QCOMPARE(meer->width(), lijst->width());
        // The rows run from edge to edge of the card, under its header.
        QCOMPARE(lijst->width(), kaart->width());
        QCOMPARE(kaart->kop()->geometry().bottom() + 1, lijst->geometry().top());
        afdruk(pagina, u"kaart-met-rijen"_s);
        afdruk(*kaart, u"kaart"_s);
        afdruk(*leeg, u"kaart-leeg"_s);
        afdruk(*knoppen, u"speelknoppen-miniaturen"_s);
        meer->click();
        afdruk(*meer, u"meerknop-open"_s);
        // Narrow, the long title gives way in its middle and keeps its end.
        pagina.resize(340, 560);
        QTRY_VERIFY(gemaakt[0]->titel()->getoond().contains(u'…'));
        QVERIFY(gemaakt[0]->titel()->getoond().endsWith(u"3.pdf"_s));
        afdruk(pagina, u"kaart-met-rijen-smal"_s);
    }
};

QTEST_MAIN(MateriaallijstTest)
#include "MateriaallijstTest.moc"
