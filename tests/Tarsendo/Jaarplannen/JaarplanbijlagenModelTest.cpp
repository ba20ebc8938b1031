// The attachments tab of a year plan and of a template: which files are taken and what is told, images
// re-encoded before the store's limit, choosing against opening, goal codes, the private copy an
// attachment opens from, renaming, removing with the goal links, and runs that overlap or outlive the
// tab. Every case that touches the store runs for both holders.
#include "../../Kern/Nepbestandsopslag.h"
#include "../../Kern/Opstelling.h"
#include "../../Wachten.h"
#include "../Bijlagen/Bijlagenhulp.h"
#include "../Bijlagen/Nepschijf.h"
#include "../Bijlagen/Sluisopslag.h"
#include "Doelenwinkel.h"

#include "Kern/Materiaal/Bijlagesoort.h"
#include "Tarsendo/Bijlagen/Bijlagebeeld.h"
#include "Tarsendo/Jaarplannen/JaarplanbijlagenModel.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <coroutine>

using namespace Qt::StringLiterals;

namespace {

quint32 crc32(const QByteArray& data) {
    quint32 crc = 0xFFFFFFFF;
    for (const char c : data) {
        crc ^= quint8(c);
        for (int i = 0; i < 8; ++i)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// A small PNG whose header claims `zijde` × `zijde` pixels: decoding it whole would take gigabytes.
QByteArray reuzenkop(quint32 zijde) {
    QImage klein(2, 2, QImage::Format_RGB32);
    klein.fill(Qt::red);
    QByteArray data = png(klein);
    // Signature (8), length (4), "IHDR" (4), width and height (4 each), then 5 bytes and the CRC.
    for (int i = 0; i < 4; ++i) {
        data[16 + i] = char(zijde >> (24 - 8 * i));
        data[20 + i] = char(zijde >> (24 - 8 * i));
    }
    const quint32 crc = crc32(data.mid(12, 17));
    for (int i = 0; i < 4; ++i)
        data[29 + i] = char(crc >> (24 - 8 * i));
    return data;
}

Les::Bijlage bijlage(const QString& id, const QString& naam, const QString& soort = u"application/pdf"_s) {
    return Les::Bijlage{id, naam, soort, dagInBrussel(2025, 3, 3), std::nullopt};
}

// A pupil's enrolment "I1" and a template "S1" of teacher L1, over three goals; `sjabloon` picks whose
// tab is shown.
struct Tab : Opstelling, Nepschijf {
    std::shared_ptr<Sluisopslag> opslag;
    Administratie* a = nullptr;
    bool sjabloon = false;
    std::optional<QString> keuze;
    std::unique_ptr<JaarplanbijlagenModel> model;

    explicit Tab(bool voorSjabloon, bool metKeuze = true) : sjabloon(voorSjabloon) {
        opslag = std::make_shared<Sluisopslag>(g);
        bestanden = opslag;
        doelen.zetStand(
            bouwDoelenstand({officieelDoel(u"G2"_s, 4, std::nullopt, 0, u"B2.1"_s, u"Samen spelen."_s),
                             officieelDoel(u"G1"_s, 4, std::nullopt, 0, u"A1.1"_s, u"Klanken ontdekken."_s),
                             officieelDoel(u"G3"_s, 4, std::nullopt, 0, u"C3.1"_s, u"Reflecteren."_s)},
                            {}));
        a = &maak(record<Leerkracht>([](Leerkracht& r) { r.id = u"L1"_s; }));
        a->zetInschrijvingen({inschrijving(u"I1"_s, u"P1"_s)});
        Jaarplansjabloon s;
        s.id = u"S1"_s;
        s.naam = u"Koper"_s;
        a->zetJaarplansjablonen({s});
        maakModel(metKeuze);
    }
    void maakModel(bool metKeuze) {
        std::optional<JaarplanbijlagenModel::Keuze> k;
        if (metKeuze)
            k = JaarplanbijlagenModel::Keuze{[this] { return keuze; },
                                             [this](std::optional<QString> id) { keuze = std::move(id); }};
        Administratie& store = *a;
        const bool s = sjabloon;
        model = std::make_unique<JaarplanbijlagenModel>(
            *a,
            [&store, s] {
                return s ? Bijlagehouder::voorSjabloon(store, u"S1"_s)
                         : Bijlagehouder::voorJaarplan(store, u"I1"_s);
            },
            k, bestandenVoorTest());
    }
    Bijlagebestanden bestandenVoorTest() {
        return opNepschijf(Bijlagebestanden::schijf(Bijlagesoort::jaarplankopieen));
    }
    QList<Les::Bijlage> bewaard() const {
        return sjabloon ? a->jaarplansjablonen().first().bijlagen
                        : a->inschrijvingen().first().jaarplan.bijlagen;
    }
    QMap<QString, QStringList> bewaardeDoelen() const {
        return sjabloon ? a->jaarplansjablonen().first().bijlagedoelen
                        : a->inschrijvingen().first().jaarplan.bijlagedoelen;
    }
    // Puts attachments and goal links straight into the record, as another screen would.
    void zet(const QList<Les::Bijlage>& bijlagen, const QMap<QString, QStringList>& koppelingen = {}) {
        if (sjabloon) {
            a->wijzigJaarplansjabloon(u"S1"_s, [&](Jaarplansjabloon& s) {
                s.bijlagen = bijlagen;
                s.bijlagedoelen = koppelingen;
            });
        } else {
            a->wijzigJaarplan(u"I1"_s, [&](Jaarplan& p) {
                p.bijlagen = bijlagen;
                p.bijlagedoelen = koppelingen;
                return qint64(1);
            });
        }
    }
    QString opslagpad(const Les::Bijlage& b) const {
        return u"leerkrachten/L1/jaarplannen/"_s + (sjabloon ? u"sjabloon-S1"_s : u"I1"_s) + u'/' + b.id +
               u'.' + b.bestandsextensie();
    }
};

void beideHouders() {
    QTest::addColumn<bool>("sjabloon");
    QTest::newRow("jaarplan") << false;
    QTest::newRow("sjabloon") << true;
}

} // namespace

class JaarplanbijlagenModelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(m_tijdelijk.isValid());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_tijdelijk.path() + u"/cache"_s));
    }

    void aanvaarding_data() {
        QTest::addColumn<QString>("bestand");
        QTest::addColumn<QString>("soort"); // empty: refused
        QTest::newRow("docx") << u"a.docx"_s
                              << u"application/vnd.openxmlformats-officedocument.wordprocessingml.document"_s;
        QTest::newRow("xlsx") << u"a.xlsx"_s
                              << u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"_s;
        QTest::newRow("pptx")
            << u"a.pptx"_s << u"application/vnd.openxmlformats-officedocument.presentationml.presentation"_s;
        QTest::newRow("doc") << u"a.doc"_s << u"application/msword"_s;
        QTest::newRow("txt") << u"a.txt"_s << u"text/plain"_s;
        QTest::newRow("mp3") << u"a.mp3"_s << u"audio/mpeg"_s;
        QTest::newRow("xls") << u"a.xls"_s << QString();
        QTest::newRow("ppt") << u"a.ppt"_s << QString();
        QTest::newRow("odt") << u"a.odt"_s << QString();
        QTest::newRow("zonder extensie") << u"a"_s << QString();
    }
    // Each kind of the tab is stored as it was read, under its own type; the others are named once in
    // the refused line and never read.
    void aanvaarding() {
        QFETCH(QString, bestand);
        QFETCH(QString, soort);
        Tab t(false);
        t.schijf.insert(bestand, "inhoud");
        wacht(t.model->voegBestandenToe({lokaal(bestand)}));
        if (soort.isEmpty()) {
            QVERIFY(t.bewaard().isEmpty());
            QVERIFY(t.gelezen.isEmpty());
            QCOMPARE(t.model->melding(),
                     std::optional<QString>(u"Niet toegevoegd: a"_s + Bijlagetaken::welToegelaten));
            return;
        }
        QCOMPARE(t.model->melding(), std::nullopt);
        QCOMPARE(t.bewaard().size(), 1);
        QCOMPARE(t.bewaard().first().naam, u"a"_s);
        QCOMPARE(t.bewaard().first().soort, soort);
        QCOMPARE(t.opslag->bestanden.value(t.opslagpad(t.bewaard().first())), QByteArray("inhoud"));
    }

    void gemengd_data() { beideHouders(); }
    // A document, an old spreadsheet, a PDF too large, one the store fails and a folder: one row, the
    // store's lines in file order, then one line naming the refused files in order.
    void gemengd() {
        QFETCH(bool, sjabloon);
        Tab t(sjabloon);
        t.schijf = {{u"schema.docx"_s, "docx"},
                    {u"oud.xls"_s, "xls"},
                    {u"groot.pdf"_s, "pdf"},
                    {u"faalt.pdf"_s, "faal"}};
        t.opgegeven.insert(u"groot.pdf"_s, 30LL * 1024 * 1024);
        wacht(t.model->voegBestandenToe({lokaal(u"schema.docx"_s), lokaal(u"oud.xls"_s),
                                         lokaal(u"groot.pdf"_s), lokaal(u"faalt.pdf"_s), lokaal(u"map/"_s)}));
        QCOMPARE(t.bewaard().size(), 1);
        QCOMPARE(t.bewaard().first().naam, u"schema"_s);
        QCOMPARE(t.model->rijen(), t.bewaard());
        QCOMPARE(t.model->aantal(), std::optional<QString>(u"1"_s));
        // Too large to be stored: never read.
        QVERIFY(!t.gelezen.contains(u"groot.pdf"_s));
        const QStringList regels = t.model->melding().value_or(QString()).split(u'\n');
        QCOMPARE(regels.size(), 3);
        QCOMPARE(regels[0], u"“groot” is groter dan 25 MB."_s);
        QVERIFY2(regels[1].startsWith(u"“faalt” kon niet bewaard worden: "_s), qPrintable(regels[1]));
        QCOMPARE(regels[2], u"Niet toegevoegd: oud, map. Een pdf, een Word-, Excel- of PowerPoint-bestand, "
                            u"tekst, een afbeelding of geluid kan wel."_s);
        QVERIFY(!t.model->bezig());
        t.model->sluitMelding();
        QCOMPARE(t.model->melding(), std::nullopt);
    }

    // A photo is stored as the reduced JPEG; an image that does not decode, or only beyond the
    // decoder's limit, goes as read; an image file larger than any photo is not read.
    void beelden() {
        Tab t(false);
        QImage groot(4000, 3000, QImage::Format_RGB32);
        groot.fill(Qt::darkGreen);
        t.schijf = {{u"foto.png"_s, png(groot)},
                    {u"kapot.jpg"_s, "geen beeld"},
                    {u"reus.png"_s, reuzenkop(9000)},
                    {u"enorm.png"_s, "x"}};
        // What no photo reaches is not read at all.
        t.opgegeven.insert(u"enorm.png"_s, Bijlagetaken::grootsteBeeld);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"exceeds the current allocation limit"_s));
        wacht(t.model->voegBestandenToe(
            {lokaal(u"foto.png"_s), lokaal(u"kapot.jpg"_s), lokaal(u"reus.png"_s), lokaal(u"enorm.png"_s)}));
        QCOMPARE(t.model->melding(), std::optional<QString>(u"“enorm” is groter dan 25 MB."_s));
        QVERIFY(!t.gelezen.contains(u"enorm.png"_s));
        const QList<Les::Bijlage> b = t.bewaard();
        QCOMPARE(b.size(), 3);
        // Refused by the decoder's allocation limit: kept as read, under its own type.
        QCOMPARE(b[2].soort, u"image/png"_s);
        QCOMPARE(t.opslag->bestanden.value(t.opslagpad(b[2])), reuzenkop(9000));
        QCOMPARE(b[0].soort, u"image/jpeg"_s);
        QBuffer buffer;
        buffer.setData(t.opslag->bestanden.value(t.opslagpad(b[0])));
        buffer.open(QIODevice::ReadOnly);
        QImageReader lezer(&buffer);
        QCOMPARE(lezer.format(), QByteArray("jpeg"));
        QCOMPARE(lezer.read().size(), QSize(2200, 1650));
        QCOMPARE(b[1].naam, u"kapot"_s);
        QCOMPARE(b[1].soort, u"image/jpeg"_s);
        QCOMPARE(t.opslag->bestanden.value(t.opslagpad(b[1])), QByteArray("geen beeld"));
    }

    // With a choice to make, a click chooses, a second click releases and another row moves the
    // choice; without one a click opens.
    void kiezenOfOpenen() {
        Tab t(false);
        QCOMPARE(t.model->hint(), std::nullopt); // nothing to choose yet
        const Les::Bijlage a = bijlage(u"B1"_s, u"schema"_s), b = bijlage(u"B2"_s, u"foto"_s);
        t.zet({a, b});
        t.opslag->bestanden.insert(t.opslagpad(a), "pdf");
        QCOMPARE(t.model->hint(), std::optional<QString>(JaarplanbijlagenModel::hinttekst));
        QCOMPARE(t.model->titeluitleg(a), u"Kies deze bijlage om er doelen aan te koppelen"_s);
        t.model->klikOpBijlage(a);
        QCOMPARE(t.keuze, std::optional<QString>(u"B1"_s));
        QVERIFY(t.model->isGekozen(a));
        QCOMPARE(t.model->titeluitleg(a), u"Klik nogmaals om de bijlage los te laten"_s);
        t.model->klikOpBijlage(b);
        QCOMPARE(t.keuze, std::optional<QString>(u"B2"_s));
        t.model->klikOpBijlage(b);
        QCOMPARE(t.keuze, std::nullopt);
        QVERIFY(t.g->log.filter(u"haalOp"_s).isEmpty());

        t.maakModel(false);
        QCOMPARE(t.model->hint(), std::nullopt);
        QCOMPARE(t.model->titeluitleg(a), u"Openen"_s);
        t.model->klikOpBijlage(a);
        QTRY_VERIFY(t.model->bekijken());
        QCOMPARE(QFileInfo(t.model->bekijken()->pad).fileName(), u"schema.pdf"_s);
        QCOMPARE(t.keuze, std::nullopt);
    }

    // Goal codes: ids the goals source does not know are left out, the rest in code order.
    void doelcodes() {
        Tab t(true);
        const Les::Bijlage a = bijlage(u"B1"_s, u"schema"_s);
        t.zet({a}, {{u"B1"_s, {u"G3"_s, u"weg"_s, u"G1"_s}}});
        QStringList codes;
        for (const Onderwijsdoel& d : t.model->doelenVan(a))
            codes.append(d.code);
        QCOMPARE(codes, (QStringList{u"A1.1"_s, u"C3.1"_s}));
        QVERIFY(t.model->doelenVan(bijlage(u"B2"_s, u"x"_s)).isEmpty());
    }

    void hernoemenEnVerwijderen_data() { beideHouders(); }
    // Spaces alone store an empty name, shown as "Bijlage"; removing drops the goal links of that
    // attachment only.
    void hernoemenEnVerwijderen() {
        QFETCH(bool, sjabloon);
        Tab t(sjabloon);
        const Les::Bijlage a = bijlage(u"B1"_s, u"schema"_s), b = bijlage(u"B2"_s, u"foto"_s);
        t.zet({a, b}, {{u"B1"_s, {u"G1"_s}}, {u"B2"_s, {u"G2"_s}}});
        t.model->hernoem(a);
        QCOMPARE(t.model->nieuweNaam(), u"schema"_s);
        t.model->zetNieuweNaam(u"  \n "_s);
        t.model->bewaarNaam();
        QCOMPARE(t.model->hernoemt(), std::nullopt);
        QCOMPARE(t.bewaard().first().naam, QString());
        QCOMPARE(Bijlagetaken::titel(t.model->rijen().first()), u"Bijlage"_s);
        t.model->hernoem(t.model->rijen()[1]);
        t.model->zetNieuweNaam(u" koper 4 "_s);
        t.model->bewaarNaam();
        QCOMPARE(t.bewaard()[1].naam, u"koper 4"_s);

        t.model->vraagVerwijdering(t.model->rijen().first());
        QVERIFY(t.model->verwijdering());
        QCOMPARE(t.model->verwijdering()->titel(), u"De bijlage “Bijlage” verwijderen?"_s);
        t.g->log.clear();
        t.model->verwijdering()->uitvoeren();
        QCOMPARE(t.bewaard().size(), 1);
        QCOMPARE(t.bewaard().first().id, u"B2"_s);
        QCOMPARE(t.bewaardeDoelen(), (QMap<QString, QStringList>{{u"B2"_s, {u"G2"_s}}}));
        QCOMPARE(t.model->rijen(), t.bewaard());
        QTRY_VERIFY(!t.g->log.filter(u"wis "_s + t.opslagpad(a)).isEmpty());

        // Renamed after it went: nothing changes.
        t.model->hernoem(a);
        t.model->zetNieuweNaam(u"terug"_s);
        t.model->bewaarNaam();
        QCOMPARE(t.bewaard().size(), 1);
        QCOMPARE(t.bewaard().first().naam, u"koper 4"_s);
    }

    void openen_data() {
        QTest::addColumn<bool>("sjabloon");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QByteArray>("opgeslagen"); // empty: not to be had
        QTest::addColumn<QString>("bestand");       // the copy under the folder; empty: a message
        QTest::newRow("schuine streep")
            << false << u"2025/2026 plan"_s << QByteArray("pdf") << u"B1/2025-2026 plan.pdf"_s;
        QTest::newRow("zonder naam") << true << QString() << QByteArray("pdf") << u"B1/Bijlage.pdf"_s;
        QTest::newRow("offline") << false << u"plan"_s << QByteArray() << QString();
    }
    // Each opening fetches again and rewrites the private copy; what cannot be had is told.
    void openen() {
        QFETCH(bool, sjabloon);
        QFETCH(QString, naam);
        QFETCH(QByteArray, opgeslagen);
        QFETCH(QString, bestand);
        Tab t(sjabloon);
        const Les::Bijlage b = bijlage(u"B1"_s, naam);
        t.zet({b});
        if (!opgeslagen.isEmpty())
            t.opslag->bestanden.insert(t.opslagpad(b), opgeslagen);
        wacht(t.model->openen(b));
        QCOMPARE(t.model->haaltOp(), std::nullopt);
        if (bestand.isEmpty()) {
            QCOMPARE(t.model->bekijken().has_value(), false);
            QCOMPARE(t.model->melding(), std::optional<QString>(Bijlagetaken::nietOpgehaald));
            return;
        }
        const QString map =
            QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/Jaarplanbijlagen/"_s;
        QVERIFY(t.model->bekijken());
        QCOMPARE(t.model->bekijken()->pad, map + bestand);
        t.model->sluitBekijken();
        t.opslag->bestanden.insert(t.opslagpad(b), "nieuwer");
        wacht(t.model->openen(b));
        QFile kopie(map + bestand);
        QVERIFY(kopie.open(QIODevice::ReadOnly));
        QCOMPARE(kopie.readAll(), QByteArray("nieuwer"));
        QCOMPARE(QFileInfo(map).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                 QFileDevice::Permissions());
        Les::Bijlage::wisTijdelijkeBestanden(Bijlagesoort::jaarplankopieen);
        QVERIFY(!QFileInfo::exists(map));
    }

    // Two runs at once: `bezig` until both end, both outcomes kept; a run and a fetch that end after
    // the tab has gone touch nothing of it, and the upload still reaches the plan.
    void overlappendeRuns() {
        Tab t(false);
        t.schijf = {{u"a.pdf"_s, "faal"}, {u"b.pdf"_s, "b"}, {u"c.zip"_s, "c"}};
        t.opslag->traag = true;
        QCoro::Task<> eerste = t.model->voegBestandenToe({lokaal(u"a.pdf"_s), lokaal(u"b.pdf"_s)});
        QVERIFY(t.model->bezig());
        QCOMPARE(t.gelezen, QStringList{u"a.pdf"_s}); // the next file waits for the upload
        wacht(t.model->voegBestandenToe({lokaal(u"c.zip"_s)}));
        QVERIFY(t.model->bezig());
        t.opslag->laatDoor();
        t.opslag->laatDoor();
        wacht(std::move(eerste));
        QVERIFY(!t.model->bezig());
        const QStringList regels = t.model->melding()->split(u'\n');
        QCOMPARE(regels.size(), 2);
        QVERIFY(regels[0].startsWith(u"Niet toegevoegd: c."_s));
        QVERIFY(regels[1].startsWith(u"“a” kon niet bewaard worden: "_s));

        t.opslag->bestanden.insert(t.opslagpad(t.bewaard().first()), "b");
        QCoro::Task<> open = t.model->openen(t.bewaard().first());
        QCOMPARE(t.model->haaltOp(), std::optional<QString>(t.bewaard().first().id));
        t.schijf.insert(u"d.pdf"_s, "d");
        QCoro::Task<> run = t.model->voegBestandenToe({lokaal(u"d.pdf"_s)});
        t.model.reset();
        t.opslag->laatDoor();
        t.opslag->laatDoor();
        wacht(std::move(open));
        wacht(std::move(run));
        QCOMPARE(t.bewaard().size(), 2);
    }

    // A template that is gone shows nothing and stores nothing.
    void onbekendSjabloon() {
        Tab t(true);
        t.a->zetJaarplansjablonen({});
        const Bijlagehouder h = Bijlagehouder::voorSjabloon(*t.a, u"S1"_s);
        QVERIFY(h.bijlagen.isEmpty());
        QVERIFY(h.doelen.isEmpty());
        QVERIFY(t.model->rijen().isEmpty());
        QCOMPARE(t.model->aantal(), std::nullopt);
    }

private:
    QTemporaryDir m_tijdelijk;
};

QTEST_GUILESS_MAIN(JaarplanbijlagenModelTest)
#include "JaarplanbijlagenModelTest.moc"
