// The week timetable printed to PDF and read back with the poppler tools: one page, its size, its
// texts as text, and where the day columns stand.
#include "Tarsendo/Weekrooster/Roosterafdrukpagina.h"
#include "Kern/Basis/Pdfbestand.h"

#include "../Pdflezer.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Roosterafdruk::Uur uur(const QString& id, const QString& tijd, QStringList namen,
                       std::optional<QString> vak = {}) {
    return {id,
            tijd,
            u"MS - Centrum · Lokaal 4"_s,
            std::move(vak),
            u"%1/4"_s.arg(namen.size()),
            std::move(namen)};
}

// Tuesday with a full and an empty hour, Thursday with a group hour.
Roosterafdruk klein() {
    Roosterafdruk a;
    a.titel = u"Weekrooster 2025–2026"_s;
    a.ondertitel = u"Muziek Stad · Centrum"_s;
    a.dagen = {{u"dinsdag"_s,
                {uur(u"1"_s, u"14:00–14:50"_s, {u"Ann Peeters · 2.1V"_s, u"Bo Aerts"_s}),
                 uur(u"2"_s, u"15:00–15:50"_s, {})}},
               {u"donderdag"_s, {uur(u"3"_s, u"16:00–17:00"_s, {u"Cas Elst · 3.2"_s}, u"Koor"_s)}}};
    return a;
}

// The file, saved as the save panel would.
QString bewaar(const QTemporaryDir& map, const Roosterafdruk& afdruk) {
    const std::optional<QByteArray> pdf = Roosterafdrukpagina::alsPdf(afdruk);
    if (!pdf)
        return {};
    // With PALVARO_AFDRUKMAP set, a copy to look at (pdftoppm -png).
    if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
        Pdfbestand{*pdf}.schrijf(qEnvironmentVariable("PALVARO_AFDRUKMAP") + u'/' +
                                 QString::fromLatin1(QTest::currentTestFunction()) + u".pdf"_s);
    const QString pad = map.filePath(u"rooster.pdf"_s);
    return Pdfbestand{*pdf}.schrijf(pad) ? pad : QString();
}

// The left edge of the first word that is the text, from pdftotext's word boxes.
qreal linkerrand(const QString& vakken, const QString& woord) {
    const auto m = QRegularExpression(u"<word xMin=\"([\\d.]+)\"[^>]*>"_s +
                                      QRegularExpression::escape(woord) + u"</word>"_s)
                       .match(vakken);
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

} // namespace

class RoosterafdrukpaginaTest : public QObject {
    Q_OBJECT

private slots:
    void kleinRooster() {
        QTemporaryDir map;
        const QString pad = bewaar(map, klein());
        QVERIFY(!pad.isEmpty());
        const auto [aantal, maat] = paginas(pad);
        QCOMPARE(aantal, 1);
        QCOMPARE(maat, QSizeF(842, 595));

        const QString tekst = poppler(u"pdftotext"_s, {u"-layout"_s, pad, u"-"_s});
        for (const QString& deel :
             {u"Weekrooster 2025–2026"_s, u"Muziek Stad · Centrum"_s, u"Dinsdag"_s, u"Donderdag"_s,
              u"14:00–14:50"_s, u"2/4"_s, u"Ann Peeters · 2.1V"_s, u"Koor"_s, u"MS - Centrum · Lokaal 4"_s})
            QVERIFY2(tekst.contains(deel), qPrintable(deel));
        QCOMPARE(tekst.count(u"nog vrij"_s), 1);
        QVERIFY(!tekst.contains(u"dinsdag"_s));

        // Two columns share the row: the second starts half the width (less the spacing) further.
        const QString vakken = poppler(u"pdftotext"_s, {u"-bbox"_s, pad, u"-"_s});
        QVERIFY(qAbs(linkerrand(vakken, u"Dinsdag"_s) - 28) < 1.5);
        QVERIFY(qAbs(linkerrand(vakken, u"Donderdag"_s) - (28 + (786 - 10) / 2.0 + 10)) < 1.5);
        // Card text sits 7 in from the card's edge.
        QVERIFY(qAbs(linkerrand(vakken, u"Bo"_s) - 35) < 1.5);
    }

    // A week too full for A4 makes one taller page, as tall as the laid-out content.
    void volRooster() {
        Roosterafdruk afdruk = klein();
        for (int i = 0; i < 40; ++i)
            afdruk.dagen[0].uren.append(uur(u"x"_s + QString::number(i), u"18:00–18:30"_s, {u"Dirk Vos"_s}));
        QByteArray leeg;
        QBuffer buffer(&leeg);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QPdfWriter maatapparaat(&buffer);
        maatapparaat.setResolution(72);
        const qreal hoogte = Roosterafdrukpagina(afdruk, &maatapparaat).hoogte();
        QVERIFY(hoogte > 1500);

        QTemporaryDir map;
        const QString pad = bewaar(map, afdruk);
        QVERIFY(!pad.isEmpty());
        const auto [aantal, maat] = paginas(pad);
        QCOMPARE(aantal, 1);
        QCOMPARE(maat.width(), 842.0);
        QVERIFY2(qAbs(maat.height() - hoogte) < 1, qPrintable(QString::number(maat.height())));
        QCOMPARE(poppler(u"pdftotext"_s, {pad, u"-"_s}).count(u"Dirk Vos"_s), 40);
    }

    // Seven narrow columns: a long line wraps inside its own column instead of running into the next.
    void langeTekstBreektOm() {
        Roosterafdruk afdruk = klein();
        afdruk.dagen.clear();
        const QStringList namen{u"maandag"_s, u"dinsdag"_s,  u"woensdag"_s, u"donderdag"_s,
                                u"vrijdag"_s, u"zaterdag"_s, u"zondag"_s};
        for (const QString& naam : namen)
            afdruk.dagen.append(
                {naam, {uur(naam, u"09:00–10:00"_s, {u"Marie-Christine Vandenbroucke-Verhaeghe"_s})}});
        QTemporaryDir map;
        const QString pad = bewaar(map, afdruk);
        QVERIFY(!pad.isEmpty());
        QCOMPARE(paginas(pad).first, 1);
        const QString vakken = poppler(u"pdftotext"_s, {u"-bbox"_s, pad, u"-"_s});
        const qreal kolom = (786 - 6 * 10) / 7.0;
        const QRegularExpression woord(u"<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\""_s);
        int woorden = 0;
        for (auto it = woord.globalMatch(vakken); it.hasNext();) {
            const auto m = it.next();
            const qreal links = m.captured(1).toDouble();
            const qreal rechts = m.captured(3).toDouble();
            // The header row spans the page.
            if (m.captured(2).toDouble() < 60)
                continue;
            // The column the word starts in holds it whole.
            const int k = qBound(0, int((links - 28 + 1) / (kolom + 10)), 6);
            QVERIFY2(rechts <= 28 + k * (kolom + 10) + kolom + 0.5, qPrintable(m.captured(0)));
            ++woorden;
        }
        QVERIFY(woorden > 20);
    }

    // An empty week still gives the page with its title; a file that cannot be written says so.
    void leegEnSchrijffout() {
        Roosterafdruk afdruk = klein();
        afdruk.dagen.clear();
        QTemporaryDir map;
        const QString pad = bewaar(map, afdruk);
        QVERIFY(!pad.isEmpty());
        QCOMPARE(paginas(pad), std::make_pair(1, QSizeF(842, 595)));
        QVERIFY(poppler(u"pdftotext"_s, {pad, u"-"_s}).contains(u"Weekrooster 2025–2026"_s));
        QVERIFY(!Pdfbestand{*Roosterafdrukpagina::alsPdf(afdruk)}.schrijf(map.filePath(u"geen/map.pdf"_s)));
    }
};

QTEST_MAIN(RoosterafdrukpaginaTest)
#include "RoosterafdrukpaginaTest.moc"
