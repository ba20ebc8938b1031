// Lesson items and lesson days as the material browser shows them: ids, names, file names, labels.
#include "Kern/Lessen/Lesstuk.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Lesdag.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A Monday at midnight Brussels time. The titles, the confirmation texts and the number in the
// last lesson-day id are written out for this very moment, so a change here means working all of
// them out again.
const QDateTime lesdatum(QDate(2025, 10, 13), QTime(0, 0), QTimeZone("Europe/Brussels"));

// Dated one day before the lesson, so a conversion that took the lesson date instead of the
// attachment's own moment would show up as a difference. The kind comes first among the parameters
// because the name is usually left out.
Les::Bijlage bijlage(const QString& soort, const QString& naam = {}) {
    return Les::Bijlage{u"B1"_s, naam, soort, lesdatum.addDays(-1), 42.0};
}

// Dated an hour into the lesson day, at 01:00, to stay apart from lesdatum. The aggregate order
// differs from that of Bijlage: length and moment come before name and kind here.
Les::Opname opname(const QString& soort, const QString& naam = {}) {
    return Les::Opname{u"O1"_s, 12.5, lesdatum.addSecs(3600), naam, soort};
}

// The name given here belongs to the lesson item itself and is separate from the name inside an
// attachment or recording.
Lesstuk stuk(Lesstuk::Inhoud inhoud, const QString& naam = {}) {
    return Lesstuk{u"I_20251013"_s, u"I"_s, lesdatum, std::move(inhoud), naam};
}

} // namespace

class LesstukTest : public QObject {
    Q_OBJECT

private slots:
    // An id joins the item's own id, a letter for the kind of content and the content's id:
    // I_20251013, b and B1 give I_20251013-b-B1. The letter keeps a drawing and an attachment with
    // the same content id apart.
    void idEnSoort() {
        const Lesstuk tekening = stuk(Lesstuk::Inhoud::tekening(u"T1"_s));
        const Lesstuk pdf = stuk(Lesstuk::Inhoud::bijlage(bijlage(u"application/pdf"_s)));
        const Lesstuk geluid = stuk(Lesstuk::Inhoud::opname(opname(u"audio/mp4"_s)));
        QCOMPARE(tekening.id(), u"I_20251013-t-T1"_s);
        QCOMPARE(pdf.id(), u"I_20251013-b-B1"_s);
        QCOMPARE(geluid.id(), u"I_20251013-o-O1"_s);
        QCOMPARE(tekening.soortnaam(), u"Tekening"_s);
        QCOMPARE(pdf.soortnaam(), u"Pdf"_s);
        QCOMPARE(geluid.soortnaam(), u"Opname"_s);
        QCOMPARE(stuk(Lesstuk::Inhoud::bijlage(bijlage(u"image/png"_s))).soortnaam(), u"Beeld"_s);
        QCOMPARE(stuk(Lesstuk::Inhoud::bijlage(bijlage(u"text/plain"_s))).soortnaam(), u"Bestand"_s);
        QVERIFY(geluid.inhoud.isOpname());
        QVERIFY(!pdf.inhoud.isOpname());
    }

    void alsMateriaalstuk() {
        // A drawing takes the lesson date; an attachment and a recording their own moment and length.
        const Materiaalstuk tekening =
            stuk(Lesstuk::Inhoud::tekening(u"T1"_s), u"Toonladder"_s).alsMateriaalstuk();
        QCOMPARE(tekening, (Materiaalstuk{u"T1"_s, u"Toonladder"_s, u"tekening"_s, {}, lesdatum, {}}));
        const Les::Bijlage b = bijlage(u"application/pdf"_s);
        QCOMPARE(stuk(Lesstuk::Inhoud::bijlage(b), u"Blad"_s).alsMateriaalstuk(),
                 (Materiaalstuk{u"B1"_s, u"Blad"_s, b.soort, {}, b.gemaaktOp, 42.0}));
        const Les::Opname o = opname(u"audio/mp4"_s);
        // A nameless recording keeps an empty name in this conversion; the fallback text
        // "Voorgespeeld" comes from weergavenaam().
        QCOMPARE(stuk(Lesstuk::Inhoud::opname(o)).alsMateriaalstuk(),
                 (Materiaalstuk{u"O1"_s, QString(), o.soort, {}, o.gemaaktOp, 12.5}));
    }

    void bestandsnaam_data() {
        QTest::addColumn<Lesstuk>("stuk");
        QTest::addColumn<QString>("weergave");
        QTest::addColumn<QString>("bestand");
        QTest::newRow("tekening zonder naam")
            << stuk(Lesstuk::Inhoud::tekening(u"T1"_s)) << u"Tekening"_s << u"Tekening.png"_s;
        // Trimming happens for both texts, but the slash is replaced in the file name alone: " a/b
        // " is shown as a/b and saved as a-b.png.
        QTest::newRow("schuine streep")
            << stuk(Lesstuk::Inhoud::tekening(u"T1"_s), u" a/b "_s) << u"a/b"_s << u"a-b.png"_s;
        // The extension check ignores case, so .PDF counts as present and no second one is added.
        QTest::newRow("extensie al aanwezig")
            << stuk(Lesstuk::Inhoud::bijlage(bijlage(u"application/pdf"_s)), u"Etude.PDF"_s) << u"Etude.PDF"_s
            << u"Etude.PDF"_s;
        // An extension that does not fit the kind stays part of the name and the right one is
        // added behind it.
        QTest::newRow("andere extensie")
            << stuk(Lesstuk::Inhoud::bijlage(bijlage(u"application/pdf"_s)), u"x.png"_s) << u"x.png"_s
            << u"x.png.pdf"_s;
        QTest::newRow("bijlage zonder naam")
            << stuk(Lesstuk::Inhoud::bijlage(bijlage(u"image/png"_s))) << u"Beeld"_s << u"Beeld.png"_s;
        QTest::newRow("mp3") << stuk(Lesstuk::Inhoud::opname(opname(u"audio/mpeg"_s))) << u"Voorgespeeld"_s
                             << u"Voorgespeeld.mp3"_s;
        // The kind video/mp4 gets m4a, as does audio/wav below; of the recordings here, audio/mpeg
        // alone leads to mp3.
        QTest::newRow("geen geluidssoort")
            << stuk(Lesstuk::Inhoud::opname(opname(u"video/mp4"_s)), u"Les"_s) << u"Les"_s << u"Les.m4a"_s;
        QTest::newRow("wav-opname") << stuk(Lesstuk::Inhoud::opname(opname(u"audio/wav"_s)), u"Les"_s)
                                    << u"Les"_s << u"Les.m4a"_s;
    }

    void bestandsnaam() {
        // The fetched variable hides the helper stuk() inside this method. Its name must match the
        // column name in bestandsnaam_data().
        QFETCH(Lesstuk, stuk);
        QFETCH(QString, weergave);
        QFETCH(QString, bestand);
        QCOMPARE(stuk.weergavenaam(), weergave);
        QCOMPARE(stuk.bestandsnaam(), bestand);
    }

    void gelijkheidEnHash() {
        const Lesstuk a = stuk(Lesstuk::Inhoud::bijlage(bijlage(u"application/pdf"_s)));
        Lesstuk b = a;
        QCOMPARE(a, b);
        QCOMPARE(qHash(a), qHash(b));
        // Only the name inside the attachment changes. Both items still have the id
        // I_20251013-b-B1, so equality has to look at the whole content and not at the id.
        b.inhoud = Lesstuk::Inhoud::bijlage(bijlage(u"application/pdf"_s, u"ander"_s));
        QVERIFY(a != b);
        // Same id text, different case.
        QVERIFY(stuk(Lesstuk::Inhoud::tekening(u"B1"_s)) != stuk(Lesstuk::Inhoud::tekening(u"b1"_s)));
        // The second a falls away as a duplicate, while b stays in spite of its equal id, which
        // leaves two.
        const QSet<Lesstuk> set{a, a, b};
        QCOMPARE(set.size(), 2);
        QVERIFY(Lesstuk::wismelding.startsWith(
            u"Opnames, tekeningen en bijlagen bij lessen worden op 31 augustus"_s));
    }

    void lesdagId() {
        const QTimeZone utc = QTimeZone::utc();
        // The number in the id counts seconds from 1 January 2001 00:00 UTC and is written with a
        // decimal even when whole. A moment before that gives a negative number, hence the double
        // dash in the fourth case.
        QCOMPARE((Lesdag{u"I"_s, QDateTime(QDate(2001, 1, 1), QTime(0, 0), utc), {}}.id()), u"I-0.0"_s);
        QCOMPARE((Lesdag{u"I"_s, QDateTime(QDate(2001, 1, 2), QTime(0, 0), utc), {}}.id()), u"I-86400.0"_s);
        QCOMPARE((Lesdag{u"I"_s, QDateTime(QDate(2001, 1, 1), QTime(0, 0, 1, 500), utc), {}}.id()),
                 u"I-1.5"_s);
        QCOMPARE((Lesdag{u"I"_s, QDateTime(QDate(2000, 12, 31), QTime(0, 0), utc), {}}.id()),
                 u"I--86400.0"_s);
        // 13 October 2025 00:00 in Brussels is 12 October 22:00 UTC.
        QCOMPARE((Lesdag{u"J"_s, lesdatum, {}}.id()), u"J-781999200.0"_s);
        QVERIFY((Lesdag{u"J"_s, lesdatum, {}}) != (Lesdag{u"J"_s, lesdatum, u"Piano"_s}));
        // The first has no subject, the second has one that holds an empty text. Unequal values
        // may share a hash in general, but this pair is required to differ.
        QVERIFY(qHash(Lesdag{u"J"_s, lesdatum, {}}) != qHash(Lesdag{u"J"_s, lesdatum, QString()}));
    }

    void dagteksten_data() {
        QTest::addColumn<QDateTime>("nu");
        QTest::addColumn<std::optional<QString>>("vak");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("bevestiging");
        // Nine in the morning on the lesson day, after the lesson's own midnight moment. "Vandaag"
        // therefore has to come from comparing calendar days, not from asking whether the lesson
        // date is still ahead.
        const QDateTime maandag = lesdatum.addSecs(9 * 3600);
        QTest::newRow("vandaag")
            << maandag << std::optional<QString>() << u"Vandaag"_s
            << u"\u201CEtude\u201D staat bij de les van Ann vandaag. Daar geef je het mee in de lesmail."_s;
        // Sunday 09:00 is 15 hours before the lesson date, less than a full day, and still counts
        // as tomorrow. The subject is added to the title but stays out of the confirmation.
        QTest::newRow("morgen")
            << maandag.addDays(-1) << std::optional<QString>(u"Piano"_s) << u"Morgen · Piano"_s
            << u"\u201CEtude\u201D staat bij de les van Ann morgen. Daar geef je het mee in de lesmail."_s;
        QTest::newRow("later")
            << maandag.addDays(-6) << std::optional<QString>() << u"Maandag 13 oktober"_s
            << u"\u201CEtude\u201D staat bij de les van Ann op maandag 13 oktober. Daar geef je "
               u"het mee in de lesmail."_s;
    }

    void dagteksten() {
        QFETCH(QDateTime, nu);
        QFETCH(std::optional<QString>, vak);
        QFETCH(QString, titel);
        QFETCH(QString, bevestiging);
        const Lesdag dag{u"I"_s, lesdatum, vak};
        QCOMPARE(dag.titel(nu), titel);
        QCOMPARE(dag.bevestiging(u"Etude"_s, u"Ann"_s, nu), bevestiging);
    }
};

QTEST_GUILESS_MAIN(LesstukTest)
#include "LesstukTest.moc"
