// Which hours the week timetable printout holds, and the name it is proposed to be saved under.
#include "Opstelling.h"

#include "Kern/Lessen/Afdrukkeuze.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Academy A "Muziek" with branches Centrum (V1) and Noord (V2), academy B with none; hours of
// both, of two years, one one-off, one without a branch, in a deliberate store order.
void vul(Administratie& a) {
    // The chosen school year decides which hours count; "vorig", of 2024, has to drop out for that
    // reason alone.
    a.zetSchooljaar(Schooljaar{2025});
    Academie muziek = academie(u"A"_s, u"Muziek"_s);
    muziek.vestigingen = QList<Academie::Vestiging>{{u"V1"_s, u"Centrum"_s, std::nullopt},
                                                    {u"V2"_s, u"Noord"_s, std::nullopt}};
    a.zetAcademies({muziek, academie(u"B"_s, u"Beeld"_s)});
    auto uur = [](const QString& id, const QString& academieId, qint64 jaar,
                  std::optional<QString> vestiging) {
        Lesuur u = lesuur(id, academieId, jaar);
        u.vestiging = std::move(vestiging);
        return u;
    };
    // Year, academy and branch all fit here, so only the one-off date can keep this hour out of
    // the result.
    Lesuur eenmalig = uur(u"eenmalig"_s, u"A"_s, 2025, u"V1"_s);
    eenmalig.eenmaligOp = dagInBrussel(2025, 10, 20);
    // c2 is stored before c1, so a result sorted by id instead of kept in store order would fail.
    a.zetLesuren({uur(u"c2"_s, u"A"_s, 2025, u"V1"_s), uur(u"n"_s, u"A"_s, 2025, u"V2"_s),
                  uur(u"zonder"_s, u"A"_s, 2025, std::nullopt), eenmalig,
                  uur(u"vorig"_s, u"A"_s, 2024, u"V1"_s), uur(u"beeld"_s, u"B"_s, 2025, std::nullopt),
                  uur(u"c1"_s, u"A"_s, 2025, u"V1"_s)});
}

// The table columns hold plain strings, so a null string stands for "nothing chosen". The test is
// on null: an empty string that is not null would pass as a choice.
std::optional<QString> tekst(const QString& s) {
    return s.isNull() ? std::nullopt : std::optional<QString>(s);
}

} // namespace

class AfdrukkeuzeTest : public QObject {
    Q_OBJECT

private slots:
    void uren_data() {
        QTest::addColumn<QString>("academie");
        QTest::addColumn<QString>("vestiging");
        QTest::addColumn<QStringList>("uren");
        QTest::addColumn<QString>("naam");
        // With no branch chosen, the hours of both branches and the one without a branch all come
        // along.
        QTest::newRow("hele academie")
            << u"A"_s << QString() << QStringList{u"c2"_s, u"n"_s, u"zonder"_s, u"c1"_s} << u"Muziek"_s;
        // An hour without a branch belongs to no branch, so "zonder" drops out here.
        QTest::newRow("één vestiging")
            << u"A"_s << u"V1"_s << QStringList{u"c2"_s, u"c1"_s} << u"Muziek · Centrum"_s;
        QTest::newRow("andere academie") << u"B"_s << QString() << QStringList{u"beeld"_s} << u"Beeld"_s;
        QTest::newRow("geen academie gekozen") << QString() << QString() << QStringList() << QString();
        // An academy id that is no longer in the store gives the same as no choice: no hours and
        // an empty name.
        QTest::newRow("academie verwijderd") << u"weg"_s << QString() << QStringList() << QString();
        // The branch belongs to the other academy: it filters, but is not named.
        QTest::newRow("vestiging van een andere academie")
            << u"B"_s << u"V1"_s << QStringList() << u"Beeld"_s;
    }
    void uren() {
        QFETCH(QString, academie);
        QFETCH(QString, vestiging);
        QFETCH(QStringList, uren);
        QFETCH(QString, naam);
        Opstelling o;
        Administratie& a = o.maak();
        vul(a);
        // Both questions go to the same choice and the same store, so the hours and the name are
        // checked as a pair.
        const Afdrukkeuze keuze{tekst(academie), tekst(vestiging)};
        QCOMPARE(ids(keuze.uren(a)), uren);
        QCOMPARE(keuze.naamtekst(a), naam);
    }

    void bestandsnaam_data() {
        QTest::addColumn<QString>("academienaam");
        QTest::addColumn<QString>("vestiging");
        QTest::addColumn<QString>("bestandsnaam");
        QTest::newRow("academie en vestiging")
            << u"Muziek"_s << u"V1"_s << u"Weekrooster 2025–2026 Muziek · Centrum"_s;
        QTest::newRow("alle vestigingen") << u"Muziek"_s << QString() << u"Weekrooster 2025–2026 Muziek"_s;
        // A name from the store cannot choose another folder or break the name over lines.
        QTest::newRow("schuine streep")
            << u"../../etc/Muziek"_s << QString() << u"Weekrooster 2025–2026 ..-..-etc-Muziek"_s;
        // Each control character or line separator becomes one space and runs are not folded: the
        // newline gives one space, while the tab, the NUL and U+2028 give three in a row.
        QTest::newRow("stuurtekens") << u"Muziek\nStad\t\u0000\u2028x"_s << QString()
                                     << u"Weekrooster 2025–2026 Muziek Stad   x"_s;
    }
    void bestandsnaam() {
        QFETCH(QString, academienaam);
        QFETCH(QString, vestiging);
        QFETCH(QString, bestandsnaam);
        Opstelling o;
        Administratie& a = o.maak();
        vul(a);
        // The academy is copied out, renamed and put back as the only one. Its branches travel
        // with the copy, so V1 can still be named.
        Academie muziek = *a.academieMetId(u"A"_s);
        muziek.naam = academienaam;
        a.zetAcademies({muziek});
        QCOMPARE((Afdrukkeuze{u"A"_s, tekst(vestiging)}.bestandsnaam(a)), bestandsnaam);
    }
};

// Runs with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(AfdrukkeuzeTest)
#include "AfdrukkeuzeTest.moc"
