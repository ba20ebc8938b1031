/*
 * Checks that a pupil's avatar loads its photo when needed, that Fotowissel replaces a photo key
 * without giving up the old one too early, and that buttons and actions follow the connection. The
 * photo-change tests pass Fotodiensten callbacks of their own: store the bytes and return a key,
 * hand a key to the pupil, drop a key, pass on a message. Control runs from storing to handing
 * over to dropping, and the tests compare the recorded keys with what Fotowissel reports. The
 * asynchronous steps need a running event loop, hence QCoro::waitFor and the QTRY macros.
 */
#include "Tarsendo/Onderdelen/Avatar.h"
#include "Diensten/Verbinding.h"
#include "Tarsendo/Onderdelen/Fotoavatar.h"
#include "Tarsendo/Onderdelen/LeerlingAvatar.h"
#include "Tarsendo/Onderdelen/VraagtInternet.h"

#include "Kern/Fotoopslag.h"
#include "Kern/Leerlingen/Leerlingfoto.h"
#include "Kern/Opstelling.h"

#include <QBuffer>
#include <QCoro/QCoroSignal>
#include <QDir>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Holds an asynchronous answer back until the test opens it.
class Poort : public QObject {
    Q_OBJECT
signals:
    // A signal is not remembered: emitted before a coroutine waits for it, it is lost and that
    // coroutine stays suspended.
    void open();
};

// PNG is lossless, so a test can compare a pixel with the exact colour passed in. The pupil test
// files these bytes under names ending in .jpg, so they have to be recognised by their content.
QByteArray png(QColor kleur) {
    QImage beeld(8, 8, QImage::Format_RGB32);
    beeld.fill(kleur);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "PNG");
    return data;
}

} // namespace

// Lets a Bevestiging be a column in a test's data table. The macro specialises a Qt template and
// so must stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Bevestiging)

class AvatarTest : public QObject {
    Q_OBJECT

private slots:
    // The pupil's photo is loaded when the avatar comes on screen and again for a new key; the avatar
    // shows it as soon as the store holds the data. Without a pupil nothing is loaded.
    void leerlingAvatarLaadtDeFotoUitDeOpslag() {
        // Comes before the wipe, because from here on QStandardPaths answers with test locations
        // instead of the user's own.
        QStandardPaths::setTestModeEnabled(true);
        Leerlingfoto::wisLokaleFotos();
        Opstelling o;
        auto opslag = std::make_shared<Fotoopslag>();
        opslag->bestanden.insert(u"fotos/L1/rood.jpg"_s, png(Qt::red));
        opslag->bestanden.insert(u"fotos/L1/blauw.jpg"_s, png(Qt::blue));
        // This file can be fetched but not decoded, which separates a failed image from a failed
        // download.
        opslag->bestanden.insert(u"fotos/L1/kapot.jpg"_s, "geen beeld"_ba);
        Administratie store(std::make_shared<Nepbewaarplaats>(o.g), std::nullopt, opslag, &o.doelen, o.klok,
                            o.voorkeuren);
        Leerling anna = leerling(u"L1"_s, u"A"_s, u"Anna"_s, u"Peeters"_s);
        // The key is asked for as a path with the pupil in it: rood becomes fotos/L1/rood.jpg.
        anna.foto = u"rood"_s;
        LeerlingAvatar avatar(&store, anna, 56);
        QVERIFY(avatar.foto().isNull());
        QVERIFY(opslag->gevraagd.isEmpty()); // not on screen yet

        avatar.show();
        QTRY_VERIFY(!avatar.foto().isNull());
        QCOMPARE(avatar.foto().pixelColor(0, 0), QColor(Qt::red));

        anna.foto = u"blauw"_s;
        avatar.zetLeerling(anna);
        // Polled, because the blue data arrives after zetLeerling has returned; until then the
        // comparison is simply repeated.
        QTRY_COMPARE(avatar.foto().pixelColor(0, 0), QColor(Qt::blue));

        // Data that is no image: the initials, and every showing tries again.
        anna.foto = u"kapot"_s;
        avatar.zetLeerling(anna);
        // Waiting for the data first gives the next check its meaning: the photo could also be
        // null because the load had not finished.
        QTRY_VERIFY(store.fotos().contains(u"kapot"_s));
        QVERIFY(avatar.foto().isNull());
        QVERIFY(!Fotobeelden::bevat(u"kapot"_s));

        // Taken after the three loads, so any request made by the hide and show without a pupil
        // would raise the count.
        const qsizetype gevraagd = opslag->gevraagd.size();
        avatar.zetLeerling(std::nullopt);
        avatar.hide();
        avatar.show();
        // Gives the event loop time to carry out a load started by show(); without this wait a
        // wrong request could go unseen.
        QTest::qWait(20);
        QVERIFY(avatar.foto().isNull());
        QCOMPARE(opslag->gevraagd.size(), gevraagd);
        QCOMPARE(opslag->gevraagd,
                 (QStringList{u"fotos/L1/rood.jpg"_s, u"fotos/L1/blauw.jpg"_s, u"fotos/L1/kapot.jpg"_s}));
        // A failed check returns from the test before this point; the wipe at the start covers
        // what such a run leaves behind.
        Leerlingfoto::wisLokaleFotos();
    }

    // The first word gives its first character and the last word its first letter, in capitals;
    // "anna de smet" skips the middle word and gives AS. Text without a word gives a question
    // mark.
    void initialen_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("initialen");
        QTest::newRow("een woord") << u"anna"_s << u"A"_s;
        QTest::newRow("drie woorden") << u"anna de smet"_s << u"AS"_s;
        QTest::newRow("leeg") << u""_s << u"?"_s;
        QTest::newRow("alleen spaties") << u"  \n "_s << u"?"_s;
        // The last word counts only with a letter in it, so the 2 is dropped and J stands alone.
        QTest::newRow("laatste woord zonder letter") << u"Jan 2"_s << u"J"_s;
        // The bracket is kept as the first character of the first word; it is not skipped in
        // favour of the B.
        QTest::newRow("haakje eerst") << u"(Bram) Peeters"_s << u"(P"_s;
        // Capitalising ß yields two letters, so the result can be longer than two characters: SS
        // from the first word and Ö from the last.
        QTest::newRow("ringel-s") << u"ßara öz"_s << u"SSÖ"_s;
    }
    void initialen() {
        QFETCH(QString, naam);
        QFETCH(QString, initialen);
        // The leading :: is needed: inside this slot the plain name means the fetched column, and
        // in the class the slot itself.
        QCOMPARE(::initialen(naam), initialen);
    }

    void avatarvlakEnLetters() {
        Avatar avatar(u"Anna"_s, 56, true);
        // The letters scale with the avatar: at 56 this is 21.84.
        QCOMPARE(avatar.lettergrootte(), 56 * 0.39);
        QCOMPARE(avatar.size(), QSize(56, 56));
    }

    void nieuweFotoVerwijdertDeOudePasNaHetBewaren() {
        // Two gates, so the test can stop once while the photo is being stored and once while the
        // pupil's write is unanswered.
        Poort opslag, leerling;
        QStringList verwijderd;
        QList<std::optional<QString>> gezet;
        Fotodiensten diensten{[&](QByteArray) -> QCoro::Task<std::optional<QString>> {
                                  co_await qCoro(&opslag, &Poort::open);
                                  co_return u"NIEUW"_s;
                              },
                              [&](std::optional<QString> sleutel) -> QCoro::Task<Bevestiging> {
                                  gezet << sleutel;
                                  co_await qCoro(&leerling, &Poort::open);
                                  co_return Bevestiging::vanAanvaard();
                              },
                              [&](const QString& sleutel) { verwijderd << sleutel; },
                              {}};
        Fotowissel wissel(u"OUD"_s, diensten);

        // A QCoro task starts running at once, up to its first suspension. The call therefore
        // already waits at the store's gate when bezig() is read, and the task is kept to be
        // finished below.
        auto eerste = wissel.neemFoto("beeld 1");
        QVERIFY(wissel.bezig());
        // A second photo while the first is being stored is refused.
        QCOMPARE(QCoro::waitFor(wissel.neemFoto("beeld 2")), false);

        emit opslag.open();
        QTRY_COMPARE(gezet, (QList<std::optional<QString>>{u"NIEUW"_s}));
        // Handed over: the new photo shows, but the old one stays until the write is accepted.
        QCOMPARE(wissel.foto(), u"NIEUW"_s);
        // Being busy covers the storing only: it ends at the handover, although the write is still
        // unanswered.
        QVERIFY(!wissel.bezig());
        QVERIFY(verwijderd.isEmpty());
        emit leerling.open();
        // Only the accepted write completes the task with true, and the old key is dropped by
        // then.
        QVERIFY(QCoro::waitFor(eerste));
        QCOMPARE(verwijderd, QStringList{u"OUD"_s});
        QCOMPARE(wissel.foto(), u"NIEUW"_s);
    }

    void mislukteOpslagLaatDeFotoStaan() {
        QStringList verwijderd;
        Fotodiensten diensten{
            [](QByteArray) -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; },
            [](std::optional<QString>) -> QCoro::Task<Bevestiging> { co_return Bevestiging::vanAanvaard(); },
            [&](const QString& s) { verwijderd << s; },
            {}};
        Fotowissel wissel(u"OUD"_s, diensten);
        // The store answers without a key, so there is nothing to hand over and the old photo may
        // not be dropped.
        QCOMPARE(QCoro::waitFor(wissel.neemFoto("geen beeld")), false);
        QCOMPARE(wissel.foto(), u"OUD"_s);
        QVERIFY(verwijderd.isEmpty());
        QVERIFY(!wissel.bezig());
        // No receiver for messages is set here, and a path that does not exist must still end in a
        // plain false.
        QCOMPARE(QCoro::waitFor(wissel.neemBestand(u"/bestaat/niet.jpg"_s)), false);
    }

    // A file that cannot be read, or is larger than a photo needs, is not taken and not read whole;
    // the teacher is told why.
    void bestandGeweigerd_data() {
        QTest::addColumn<QString>("naam");
        // The size doubles as a switch: -1 leaves the path absent, -2 makes a folder there, and
        // zero or more makes a file of that many bytes.
        QTest::addColumn<qint64>("grootte");
        QTest::addColumn<QString>("melding");
        const QString onleesbaar = u"Dit bestand kon niet gelezen worden."_s;
        const QString teGroot =
            u"Dit bestand is te groot voor een foto. Kies een bestand van hoogstens 64 MB."_s;
        QTest::newRow("bestaat niet") << u"niet.jpg"_s << qint64(-1) << onleesbaar;
        QTest::newRow("een map") << u"map.jpg"_s << qint64(-2) << onleesbaar;
        // One byte over the limit is the smallest size that must be refused.
        QTest::newRow("te groot") << u"groot.jpg"_s << Leerlingfoto::grootsteBestand + 1 << teGroot;
    }
    void bestandGeweigerd() {
        QFETCH(QString, naam);
        QFETCH(qint64, grootte);
        QFETCH(QString, melding);
        QTemporaryDir map;
        const QString pad = map.filePath(naam);
        if (grootte == -2)
            QVERIFY(QDir().mkpath(pad));
        if (grootte >= 0) {
            QFile bestand(pad);
            QVERIFY(bestand.open(QIODevice::WriteOnly));
            QVERIFY(bestand.resize(grootte)); // sparse: nothing is written
        }
        int gevraagd = 0;
        QStringList meldingen;
        Fotodiensten diensten{
            [&](QByteArray) -> QCoro::Task<std::optional<QString>> {
                ++gevraagd;
                co_return u"NIEUW"_s;
            },
            [](std::optional<QString>) -> QCoro::Task<Bevestiging> { co_return Bevestiging::vanAanvaard(); },
            [](const QString&) {}, [&](const QString& m) { meldingen << m; }};
        Fotowissel wissel(u"OUD"_s, diensten);
        QCOMPARE(QCoro::waitFor(wissel.neemBestand(pad)), false);
        QCOMPARE(meldingen, QStringList{melding});
        // The store was not called at all, so the refusal falls before any bytes are handed on.
        QCOMPARE(gevraagd, 0);
        QCOMPARE(wissel.foto(), u"OUD"_s);
        QVERIFY(!wissel.bezig());
    }

    // The pupil with the new key not written, or its write refused: the old photo stays, the unused
    // new one goes and a refusal is told. Not answered yet: both stay.
    void leerlingNietBewaardHoudtDeOudeFoto_data() {
        QTest::addColumn<Bevestiging>("antwoord");
        QTest::addColumn<bool>("genomen");
        QTest::addColumn<QStringList>("weg");
        QTest::addColumn<QStringList>("meldingen");
        // A default Bevestiging stands for a write that did not take place: the photo is not
        // taken, yet no message is given.
        QTest::newRow("niet geschreven")
            << Bevestiging{} << false << QStringList{u"NIEUW"_s} << QStringList{};
        QTest::newRow("geweigerd") << Bevestiging::vanWeigering(u"Geen toegang."_s) << false
                                   << QStringList{u"NIEUW"_s}
                                   << QStringList{
                                          u"De foto kon niet bewaard worden: Geen toegang. Er is niets "
                                          u"veranderd."_s};
        // Without an answer the write may still succeed, so neither key may be dropped, and the
        // new photo counts as taken.
        QTest::newRow("geen antwoord")
            << Bevestiging::vanOnbeantwoord() << true << QStringList{} << QStringList{};
    }
    void leerlingNietBewaardHoudtDeOudeFoto() {
        QFETCH(Bevestiging, antwoord);
        QFETCH(bool, genomen);
        QFETCH(QStringList, weg);
        QFETCH(QStringList, meldingen);
        QStringList verwijderd;
        QStringList gemeld;
        Fotodiensten diensten{
            [](QByteArray) -> QCoro::Task<std::optional<QString>> { co_return u"NIEUW"_s; },
            [antwoord](std::optional<QString>) -> QCoro::Task<Bevestiging> { co_return antwoord; },
            [&](const QString& s) { verwijderd << s; }, [&](const QString& m) { gemeld << m; }};
        Fotowissel wissel(u"OUD"_s, diensten);
        QCOMPARE(QCoro::waitFor(wissel.neemFoto("beeld")), genomen);
        // The key shown follows the outcome: OUD when the photo is not taken, NIEUW when it is.
        QCOMPARE(wissel.foto(), genomen ? u"NIEUW"_s : u"OUD"_s);
        QCOMPARE(verwijderd, weg); // never the old one
        QCOMPARE(gemeld, meldingen);
    }

    void fotoVerwijderen() {
        QStringList verwijderd;
        QList<std::optional<QString>> gezet;
        // The storing callback is left empty, because removing a photo has no bytes to store.
        Fotodiensten diensten{{},
                              [&](std::optional<QString> s) -> QCoro::Task<Bevestiging> {
                                  gezet << s;
                                  co_return Bevestiging::vanAanvaard();
                              },
                              [&](const QString& s) { verwijderd << s; },
                              {}};
        Fotowissel wissel(u"OUD"_s, diensten);
        QCoro::waitFor(wissel.verwijderFoto());
        // An empty key is what tells the pupil's record to have no photo; OUD is dropped after
        // that is accepted.
        QCOMPARE(gezet, (QList<std::optional<QString>>{std::nullopt}));
        QCOMPARE(verwijderd, QStringList{u"OUD"_s});
        QCOMPARE(wissel.foto(), std::nullopt);
        QCoro::waitFor(wissel.verwijderFoto()); // no photo: nothing
        QCOMPARE(verwijderd.size(), 1);
    }

    void vraagtInternet() {
        // Declared before the wrappers and the action, so it is destroyed after them.
        Verbinding verbinding;
        auto* knop = new QPushButton(u"Maak aan"_s);
        auto* leeg = new QPushButton(u"Maak aan"_s);
        leeg->setEnabled(false); // its screen's own reason: an empty name
        std::unique_ptr<QWidget> a(VraagtInternet::rond(knop, verbinding));
        std::unique_ptr<QWidget> b(VraagtInternet::rond(leeg, verbinding));
        QVERIFY(knop->isEnabled());
        QVERIFY(knop->toolTip().isEmpty());

        verbinding.zetStand(Verbinding::Stand::offline);
        QVERIFY(!knop->isEnabled());
        QCOMPARE(knop->toolTip(), u"Kan pas wanneer er weer internet is."_s);
        QCOMPARE(leeg->toolTip(), u"Kan pas wanneer er weer internet is."_s);

        // Updating counts as connected, so the button works again and the explanation goes.
        verbinding.zetStand(Verbinding::Stand::bijwerken);
        QVERIFY(knop->isEnabled());
        QVERIFY(knop->toolTip().isEmpty());
        QVERIFY(!leeg->isEnabled()); // stays disabled, without the offline explanation
        QVERIFY(leeg->toolTip().isEmpty());

        // An action has no widget to wrap, so it is tied to the connection directly.
        QAction actie(u"Verwijderen…"_s);
        VraagtInternet::op(&actie, verbinding);
        verbinding.zetStand(Verbinding::Stand::offline);
        QVERIFY(!actie.isEnabled());
        verbinding.zetStand(Verbinding::Stand::online);
        QVERIFY(actie.isEnabled());
    }
};

QTEST_MAIN(AvatarTest)
#include "AvatarTest.moc"
