/*
 * Checks how recital programmes, their pieces and play moments are stored as CBOR documents and
 * read back, and which texts and states follow from them. The helpers build one full programme, a
 * minimal attachment and a work, which the tests share as fresh values. Reading goes through
 * Opslag, sometimes with a fixed clock, and the tests separate input that is skipped or filled in
 * from input that raises a Leesfout. The remaining tests call the values directly: descriptions of
 * pieces, emptiness, moving a play moment to another day, and the id and display text of a
 * repertoire choice.
 */
#include "Kern/Activiteiten/Toonprogramma.h"
#include "Kern/Activiteiten/Repetitieuur.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Leesfout.h"
#include "Kern/Basis/VasteKlok.h"
#include "Kern/Bibliotheek/Repertoirekeuze.h"
#include "Opslag.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Rol = Programmastuk::Rol;
const QDateTime moment(QDate(2025, 3, 10), QTime(17, 0), QTimeZone::utc());

// The first piece has its optional fields and two roles filled, the second has none of them, so
// one round trip covers both forms.
Toonprogramma volledig() {
    Toonprogramma p = Toonprogramma::nieuw(u"A1"_s, u"E5"_s, Schooljaar{2024});
    p.stukken = {Programmastuk{u"S1"_s, u"W1"_s, u"R1"_s, u"Allegro"_s, {Rol::keuzewerk, Rol::plichtwerk}},
                 Programmastuk{u"S2"_s, std::nullopt, std::nullopt, u"Eigen compositie"_s, {}}};
    p.bijlagen = {Les::Bijlage{u"B1"_s, u"blad"_s, u"application/pdf"_s, moment, std::nullopt}};
    p.notitie = u"Eerst stemmen"_s;
    return p;
}

// Only an id and a creation time, which is enough for an attachment to be accepted.
QCborMap bijlage(const QString& id) {
    return QCborMap{{u"id"_s, id}, {u"gemaaktOp"_s, QCborValue(moment)}};
}

// The title ends in a space. The expected descriptions keep it, whereas the composer's name is
// trimmed.
Werk sonatine(const std::optional<QString>& componist) {
    Werk w;
    w.id = u"W1"_s;
    w.titel = u"Sonatine "_s;
    w.componist = componist;
    return w;
}

} // namespace

// Recital programmes with their pieces, and the play moments of an activity.
class ToonprogrammaTest : public QObject {
    Q_OBJECT

private slots:
    void heenEnTerug() {
        // The id joins the activity and the enrolment with an underscore.
        QCOMPARE(volledig().id, u"A1_E5"_s);
        QCOMPARE(Opslag::heenEnTerug(volledig()), volledig());
        const QCborMap stuk = volledig().stukken[1].naarDocument();
        // Optional fields without a value are left out of the document rather than written as
        // null, but an empty list of roles is still written.
        QCOMPARE(stuk.keys(), (QList<QCborValue>{u"id"_s, u"tekst"_s, u"rollen"_s}));
        const Repetitieuur uur{u"U1"_s, moment, moment.addSecs(1200), {u"E5"_s, u"groep-H7"_s}};
        QCOMPARE(Opslag::heenEnTerug(uur), uur);
    }

    // A document without a school year takes it from the clock: 2 October 2025 falls in 2025. The
    // id is built from the two ids even when they are missing, so an empty document yields just
    // the underscore.
    void bijnaLeegProgramma() {
        const VasteKlok klok(QDateTime(QDate(2025, 10, 2), QTime(9, 0), QTimeZone::utc()));
        const Toonprogramma leeg = Opslag::gelezen<Toonprogramma>(QCborMap(), klok);
        QCOMPARE(leeg.id, u"_"_s);
        QCOMPARE(leeg.schooljaar, Schooljaar{2025});
        QVERIFY(leeg.isLeeg());
        QCOMPARE(Opslag::gelezen<Toonprogramma>(QCborMap{{u"inschrijvingId"_s, u"I7"_s}}).id, u"_I7"_s);
        QCOMPARE(Opslag::gelezen<Toonprogramma>(
                     QCborMap{{u"activiteitId"_s, u"A1"_s}, {u"inschrijvingId"_s, u"I7"_s}})
                     .id,
                 u"A1_I7"_s);
    }

    // Attachments are read one by one. Of the five entries the null, the text and the map without
    // an id are dropped, and the two good ones keep their order. Pieces are stricter: a null among
    // them makes the whole programme unreadable, as onleesbaar_data() has it.
    void bijlagenElkApart() {
        const Toonprogramma p = Opslag::gelezen<Toonprogramma>(
            QCborMap{{u"bijlagen"_s, QCborArray{bijlage(u"B1"_s), QCborValue(QCborValue::Null), u"tekst"_s,
                                                QCborMap{{u"naam"_s, u"zonder id"_s}}, bijlage(u"B3"_s)}}});
        QCOMPARE(p.bijlagen.size(), 2);
        QCOMPARE(p.bijlagen[0].id, u"B1"_s);
        QCOMPARE(p.bijlagen[1].id, u"B3"_s);
    }

    // The missing id is derived from the document and not drawn at random, or two readings of the
    // same document would differ. Its 36 characters are the length of a UUID without braces, and
    // two pieces in one programme must not end up with the same one.
    void stukZonderIdKrijgtVasteAfgeleideId() {
        const QCborMap document{{u"stukken"_s, QCborArray{QCborMap{{u"tekst"_s, u"Menuet"_s}}, QCborMap()}}};
        const Toonprogramma eerste = Opslag::gelezen<Toonprogramma>(document);
        const Toonprogramma tweede = Opslag::gelezen<Toonprogramma>(document);
        QCOMPARE(eerste, tweede);
        QCOMPARE(eerste.stukken[0].id.size(), 36);
        QVERIFY(eerste.stukken[0].id != eerste.stukken[1].id);
    }

    // Role names are case-sensitive, so Keuzewerk with a capital is skipped. The list keeps the
    // stored order and the duplicate; the text names each role once in a fixed order, and without
    // roles there is no text at all.
    void rollen() {
        const Programmastuk stuk = Opslag::gelezen<Programmastuk>(
            QCborMap{{u"rollen"_s,
                      QCborArray{u"geheugenwerk"_s, u"plichtwerk"_s, u"Keuzewerk"_s, u"geheugenwerk"_s}}});
        QCOMPARE(stuk.rollen, (QList{Rol::geheugenwerk, Rol::plichtwerk, Rol::geheugenwerk}));
        QCOMPARE(stuk.rollentekst(), u"plichtwerk en geheugenwerk"_s);
        Programmastuk alle = stuk;
        alle.rollen = {Rol::geheugenwerk, Rol::keuzewerk, Rol::plichtwerk};
        QCOMPARE(alle.rollentekst(), u"plichtwerk, keuzewerk en geheugenwerk"_s);
        alle.rollen.clear();
        QCOMPARE(alle.rollentekst(), std::nullopt);
    }

    void onleesbaar_data() {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QCborValue>("waarde");
        QTest::newRow("schooljaar als tekst") << u"schooljaar"_s << QCborValue(u"2024"_s);
        // An unknown role name is skipped, but a role that is not text is an error, and it passes
        // up from the piece to the programme.
        QTest::newRow("stuk met rol als getal")
            << u"stukken"_s
            << QCborValue(QCborArray{QCborMap{{u"rollen"_s, QCborArray{u"plichtwerk"_s, 1}}}});
        QTest::newRow("stuk dat null is")
            << u"stukken"_s << QCborValue(QCborArray{QCborValue(QCborValue::Null)});
        QTest::newRow("bijlagen als map") << u"bijlagen"_s << QCborValue(QCborMap());
    }

    void onleesbaar() {
        QFETCH(QString, sleutel);
        QFETCH(QCborValue, waarde);
        QVERIFY_THROWS_EXCEPTION(Leesfout, Opslag::gelezen<Toonprogramma>(QCborMap{{sleutel, waarde}}));
    }

    void omschrijving() {
        // The free text is trimmed at both ends before the roles are added in brackets.
        Programmastuk vrij{u"S"_s, std::nullopt, std::nullopt, u"  Eigen compositie \n"_s, {Rol::keuzewerk}};
        QCOMPARE(vrij.omschrijving(std::nullopt), u"Eigen compositie (keuzewerk)"_s);
        Programmastuk uitWerk{u"S"_s, u"W1"_s, std::nullopt, u"Allegro"_s, {}};
        QCOMPARE(uitWerk.omschrijving(sonatine(std::nullopt)), u"Allegro uit Sonatine "_s);
        // A composer of only spaces counts as none, so no van follows.
        QCOMPARE(uitWerk.omschrijving(sonatine(u"   "_s)), u"Allegro uit Sonatine "_s);
        uitWerk.tekst.clear();
        // Without a text of its own the piece is described by the work. The two spaces are the one
        // at the end of the title and the one before van.
        QCOMPARE(uitWerk.omschrijving(sonatine(u" Clementi "_s)), u"Sonatine  van Clementi"_s);
    }

    void leegEnGroep() {
        // The prefix groep- in the enrolment id marks a group.
        Toonprogramma p = Toonprogramma::nieuw(u"A1"_s, u"groep-H7"_s, Schooljaar{2024});
        QCOMPARE(p.id, u"A1_groep-H7"_s);
        QVERIFY(p.isGroep());
        // A note with only white space does not count as content.
        p.notitie = u"  \n "_s;
        QVERIFY(p.isLeeg());
        QVERIFY(!volledig().isGroep());
        QVERIFY(!volledig().isLeeg());
    }

    // A move changes the day and keeps the local time and the length.
    void verplaatsen() {
        const Kalender brussel = belgischeKalender();
        const QDateTime negen(QDate(2025, 5, 3), QTime(9, 0), brussel.tijdzone());
        const Repetitieuur uur{u"U"_s, negen, negen.addSecs(1200), {u"E1"_s}};
        const Repetitieuur verplaatst = uur.verplaatst(QDate(2025, 5, 10), brussel);
        QCOMPARE(verplaatst.begin, negen.addDays(7));
        QCOMPARE(verplaatst.einde, negen.addDays(7).addSecs(1200));
        QCOMPARE(verplaatst.inschrijvingIds, uur.inschrijvingIds);
        QCOMPARE(uur.tijdtekst(brussel), u"09:00 – 09:20"_s);

        // Starts at 23:50 and ends at 00:10 the next day. The end must move along with the start;
        // putting both on the new date would place the end before the start.
        const QDateTime laat(QDate(2025, 5, 3), QTime(23, 50), brussel.tijdzone());
        const Repetitieuur overMiddernacht =
            Repetitieuur{u"L"_s, laat, laat.addSecs(1200), {}}.verplaatst(QDate(2025, 5, 10), brussel);
        QCOMPARE(overMiddernacht.begin, laat.addDays(7));
        QCOMPARE(overMiddernacht.einde, laat.addDays(7).addSecs(1200));
        // An end before the start gives no negative length after the move: the end is set equal to
        // the start.
        const Repetitieuur omgekeerd =
            Repetitieuur{u"O"_s, laat, negen, {}}.verplaatst(QDate(2025, 5, 10), brussel);
        QCOMPARE(omgekeerd.einde, omgekeerd.begin);
    }

    // The id is the work's id, a bar and the part. The bar stays when the whole work is chosen, so
    // W1| and W1|Largo remain distinct.
    void repertoirekeuze() {
        const Repertoirekeuze heel{sonatine(std::nullopt), std::nullopt};
        const Repertoirekeuze deel{sonatine(std::nullopt), u"Largo"_s};
        QCOMPARE(heel.id(), u"W1|"_s);
        QCOMPARE(deel.id(), u"W1|Largo"_s);
        QCOMPARE(deel.weergave(), u"Sonatine  · Largo"_s);
        QVERIFY(heel != deel);
    }
};

QTEST_GUILESS_MAIN(ToonprogrammaTest)
#include "ToonprogrammaTest.moc"
