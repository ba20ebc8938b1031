/*
 * Checks the academy template, new academies made from it and the built-in sample data. Tests that
 * need another template write one into a temporary folder and pass that bundle along; the others
 * use the shared one. A missing or broken template makes Seed::nieuweAcademie throw, while the
 * sample academies then come back as an empty list. The sample records refer to each other by id,
 * and the tests also rely on their order: enrolment r belongs to pupil r.
 */
#include "Kern/Academies/Voorbeeld.h"
#include "Kern/Academies/Seed.h"
#include "Kern/Basis/DecodeerFout.h"
#include "Kern/Basis/Kernbundel.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A bundle folder of our own, holding "academie.json" with the given bytes (none: no file).
struct EigenBundel {
    // Must stay declared before bundel: members are initialised in order of declaration, and
    // bundel reads the path of this folder. The folder is deleted together with the struct, so the
    // bundle is of use only as long as the struct lives.
    QTemporaryDir map;
    Kernbundel bundel{map.path()};

    // Without a value no file is made, which is how a missing template is tested. A value with
    // zero bytes would still create a file, only an empty one.
    explicit EigenBundel(const std::optional<QByteArray>& inhoud) {
        if (!inhoud)
            return;
        // The file object closes at the end of the constructor, which flushes the bytes to disk
        // before a test reads them through the bundle.
        QFile bestand(QDir(map.path()).filePath(u"academie.json"_s));
        if (bestand.open(QIODevice::WriteOnly))
            bestand.write(*inhoud);
    }
};

// Starts from the shared template and changes one key, so that a test differs from a good template
// in one point. An undefined value removes the key; any other value replaces or adds it.
QByteArray sjabloonMet(const QString& sleutel, const QCborValue& waarde) {
    QCborMap map = Seed::gebundeldDocument(u"academie"_s, Kernbundel::gedeeld()).toMap();
    // Inserting the undefined value would not do the same: the conversion to JSON turns it into
    // null, and the key would still be there.
    if (waarde.isUndefined())
        map.remove(sleutel);
    else
        map.insert(sleutel, waarde);
    return QJsonDocument(map.toJsonObject()).toJson();
}

} // namespace

// The academy template, a new academy made from it, and the sample data set.
class VoorbeeldTest : public QObject {
    Q_OBJECT

private slots:
    void nieuweAcademie() {
        const Academie a = Seed::nieuweAcademie(u"  Muziek en Woord "_s, u"A1"_s);
        const Academie b = Seed::nieuweAcademie(u"Andere"_s, u"A2"_s);
        // The name is kept exactly as given, outer spaces included; nothing is trimmed here.
        QCOMPARE(a.naam, u"  Muziek en Woord "_s);
        QCOMPARE(a.id, u"A1"_s);
        QVERIFY(a.instrumenten.isEmpty());
        // The count comes first because first() needs a filled list, and a failed QCOMPARE leaves
        // the slot before the next line runs.
        QCOMPARE(a.vestigingen->size(), 1);
        QCOMPARE(a.vestigingen->first().naam, u"Hoofdschool"_s);
        QCOMPARE(a.vestigingen->first().adres, std::nullopt);
        // A length of 36 fits a UUID without braces: 32 digits and 4 hyphens. The id is made anew
        // for each academy, so two academies from one template never share a location id.
        QCOMPARE(a.vestigingen->first().id.size(), 36);
        QVERIFY(a.vestigingen->first().id != b.vestigingen->first().id);
        QCOMPARE(a.graden, b.graden);
        QCOMPARE(a.kenmerken, b.kenmerken);
    }

    void sjabloonMetVakkenEnVestigingen() {
        QCborArray vakken{Academie::Instrument{u"Piano"_s, u"Toetsen"_s}.naarDocument()};
        QCborArray vestigingen{Academie::Vestiging{u"X"_s, u"Elders"_s, u"Straat 1"_s}.naarDocument()};
        QCborMap map = Seed::gebundeldDocument(u"academie"_s, Kernbundel::gedeeld()).toMap();
        // The template gets a subject and a location of its own, to show that neither reaches a
        // new academy: the subjects end up empty and Elders gives way to Hoofdschool.
        map.insert(u"instrumenten"_s, vakken);
        map.insert(u"vestigingen"_s, vestigingen);
        const EigenBundel eigen(QJsonDocument(map.toJsonObject()).toJson());
        const Academie a = Seed::nieuweAcademie(u"N"_s, u"I"_s, eigen.bundel);
        QVERIFY(a.instrumenten.isEmpty());
        QCOMPARE(a.vestigingen->size(), 1);
        QCOMPARE(a.vestigingen->first().naam, u"Hoofdschool"_s);
        // The sample academies add their brass to what the template holds, doubles included.
        const QList<Academie> voorbeeld = Voorbeeld::academies(eigen.bundel);
        QCOMPARE(voorbeeld.at(1).instrumenten.size(), 5);
    }

    void sjabloonFouten() {
        const EigenBundel zonder(std::nullopt);
        try {
            Seed::nieuweAcademie(u"N"_s, u"I"_s, zonder.bundel);
            QFAIL("zonder sjabloon gemaakt");
        } catch (const DecodeerFout& fout) {
            // The case and the text are both checked, since the text has to name the file that
            // could not be found.
            QCOMPARE(fout.geval(), DecodeerFout::Geval::ontbrekendeBron);
            QCOMPARE(fout.tekst(), u"academie.json"_s);
        }
        const QByteArray heel = sjabloonMet(u"kleur"_s, QCborValue(u"#000000"_s));
        // Half of the bytes lacks at least the closing brace, so the file exists but cannot be
        // parsed as JSON.
        const EigenBundel afgebroken(heel.left(heel.size() / 2));
        QVERIFY_THROWS_EXCEPTION(Leesfout, Seed::nieuweAcademie(u"N"_s, u"I"_s, afgebroken.bundel));
        // The default QCborValue is undefined, so sjabloonMet leaves the key out. A template
        // without subjects is an error and is not read as an empty list.
        const EigenBundel zonderVakken(sjabloonMet(u"instrumenten"_s, QCborValue()));
        QVERIFY_THROWS_EXCEPTION(Leesfout, Seed::nieuweAcademie(u"N"_s, u"I"_s, zonderVakken.bundel));

        // The sample academies turn the missing template into an empty list instead of an
        // exception. The pupils do not come from the bundle, so all nine are still there.
        QVERIFY(Voorbeeld::academies(zonder.bundel).isEmpty());
        QCOMPARE(Voorbeeld::leerlingen().size(), 9);
    }

    void academies() {
        const QList<Academie> academies = Voorbeeld::academies();
        QCOMPARE(academies.size(), 2);
        const Academie& eerste = academies[0];
        const Academie& tweede = academies[1];
        QCOMPARE(eerste.id, Voorbeeld::eersteAcademieId);
        QCOMPARE(tweede.id, Voorbeeld::tweedeAcademieId);
        QCOMPARE(tweede.naam, u"Academie Beukendaal"_s);
        QCOMPARE(eerste.instrumenten, tweede.instrumenten);
        QCOMPARE(namen(eerste.instrumenten),
                 (QStringList{u"Trompet"_s, u"Bugel"_s, u"Hoorn"_s, u"Trombone"_s, u"Tuba"_s}));
        QCOMPARE(*eerste.vestigingen, (QList<Academie::Vestiging>{
                                          {u"vestiging-wilgenveld"_s, u"Wilgenveld"_s, u"Muziekplein 1"_s}}));
        QCOMPARE(tweede.vestigingen->first().adres, u"Dorpsstraat 12"_s);
        QCOMPARE(eerste.graden, tweede.graden);
    }

    // Every sample row fits its academy: target group, study year, direction and option.
    void rijenPassenInHunAcademie() {
        const QList<Academie> academies = Voorbeeld::academies();
        for (const Inschrijving& i : Voorbeeld::inschrijvingen()) {
            // The two ends of the range come from separate calls, so leerlingen must return a
            // reference to one lasting list; copies would give iterators into different lists. The
            // result is dereferenced at once, so each enrolment must point to an existing pupil.
            const Leerling& l =
                *std::find_if(Voorbeeld::leerlingen().cbegin(), Voorbeeld::leerlingen().cend(),
                              [&i](const Leerling& x) { return x.id == i.leerlingId; });
            const Academie& a = l.academieId == Voorbeeld::eersteAcademieId ? academies[0] : academies[1];
            // Target group, degree and study year are dereferenced without a test, so a sample row
            // must fill them. Option and direction may be absent and are checked only when set.
            // The id in the message tells which row failed.
            QVERIFY2(a.leerjarenVanGraad(*i.graad(), *i.doelgroep).contains(*i.leerjaar), qPrintable(i.id));
            if (i.optie) {
                bool open = false;
                // An option counts only if it is open for this target group in this study year,
                // not merely known to the academy.
                for (const Academie::Optie& o : a.beschikbareOpties(*i.doelgroep, *i.leerjaar))
                    open = open || o.code == *i.optie;
                QVERIFY2(open, qPrintable(i.id));
            }
            if (i.richting) {
                bool bestaat = false;
                for (const Academie::Richting& r : a.richtingenVanGraad(*i.graad()))
                    bestaat = bestaat || r.code == *i.richting;
                QVERIFY2(bestaat, qPrintable(i.id));
            }
            bool vak = false;
            // An enrolment holds the name of its subject, so renaming a subject in the sample
            // academies without changing the rows breaks this link.
            for (const Academie::Instrument& x : a.instrumenten)
                vak = vak || x.naam == i.instrument;
            QVERIFY2(vak, qPrintable(i.id));
        }
    }

    void leerlingenEnInschrijvingen() {
        const QList<Leerling>& leerlingen = Voorbeeld::leerlingen();
        const QList<Inschrijving>& inschrijvingen = Voorbeeld::inschrijvingen();
        QCOMPARE(leerlingen.size(), 9);
        QCOMPARE(inschrijvingen.size(), 9);
        QCOMPARE(Voorbeeld::leerlingen(), leerlingen);

        QStringList uren;
        int inEerste = 0;
        // The fixed bound is within range because both sizes were compared with 9 above, and a
        // mismatch would have ended the slot there.
        for (qsizetype r = 0; r < 9; ++r) {
            // The hours of a row are joined into one text, so the comparison after the loop would
            // also show a row with a second hour, as two ids with a comma between them.
            uren.append(inschrijvingen[r].lesuurIds.join(u','));
            QCOMPARE(inschrijvingen[r].schooljaar, Schooljaar{2026});
            QCOMPARE(inschrijvingen[r].leerlingId, leerlingen[r].id);
            inEerste += leerlingen[r].academieId == Voorbeeld::eersteAcademieId;
            // Rows 6 and 8, counted from zero, are adults with one contact entry of their own. The
            // other rows have three.
            const bool volwassene = r == 6 || r == 8;
            QCOMPARE(leerlingen[r].contact.size(), volwassene ? 1 : 3);
            QCOMPARE(leerlingen[r].contact[0].label, u"Leerling"_s);
            QVERIFY(leerlingen[r].actief);
        }
        QCOMPARE(uren, (QStringList{u"voorbeeld-uur-1"_s, u"voorbeeld-uur-1"_s, u"voorbeeld-uur-1"_s,
                                    u"voorbeeld-uur-1"_s, u"voorbeeld-uur-2"_s, u"voorbeeld-uur-2"_s,
                                    u"voorbeeld-uur-2"_s, u"voorbeeld-uur-3"_s, u"voorbeeld-uur-3"_s}));
        QCOMPARE(inEerste, 7);

        // A space in the name is kept in the ids and in the contact value, so these ids cannot be
        // assumed to be free of blanks.
        QCOMPARE(leerlingen[3].id, u"voorbeeld-de brake"_s);
        QCOMPARE(inschrijvingen[3].id, u"voorbeeld-insch-de brake"_s);
        QVERIFY(leerlingen[3].contact[1].waarde.startsWith(u"ouders.de brake@"_s));
        QCOMPARE(leerlingen[3].contact[2].soort, Contactgegeven::Soort::telefoon);
        QCOMPARE(leerlingen[3].contact[2].waarde.size(), 13);

        for (qsizetype r = 0; r < 9; ++r)
            QCOMPARE(leerlingen[r].kenmerken.isEmpty(), r != 2);
        const QList<Kenmerk>& kenmerken = leerlingen[2].kenmerken;
        // The start and the end are midnight in UTC, not in Brussels, where the same moment falls
        // an hour or two later.
        QCOMPARE(kenmerken[0].vanaf, QDateTime(QDate(2026, 9, 4), QTime(0, 0), QTimeZone::utc()));
        QCOMPARE(kenmerken[0].tot, QDateTime(QDate(2027, 3, 1), QTime(0, 0), QTimeZone::utc()));
        // A mark without an end date has no value here, as opposed to one with a date far ahead.
        QCOMPARE(kenmerken[1].tot, std::nullopt);
        QVERIFY(!kenmerken[0].gevoelig && kenmerken[1].gevoelig);
    }

    void lesuren() {
        const QList<Lesuur>& uren = Voorbeeld::lesuren();
        QCOMPARE(uren.size(), 3);
        // The separators are a middle dot and an en dash, written as escapes because they are
        // easily mistaken for a full stop and a hyphen.
        QCOMPARE(uren[2].omschrijving(), u"Donderdag \u00B7 16:00\u201317:00 \u00B7 3"_s);
        QCOMPARE(uren[1].tijdvak(), u"17:00\u201318:00"_s);
        QCOMPARE(uren[0].vestiging, Voorbeeld::eersteVestigingId);
        QCOMPARE(uren[0].jaarplan, Jaarplan());
        QVERIFY(!uren[0].isGroepsuur() && !uren[0].isEenmalig());
    }

private:
    // Stands under private and not under private slots, because Qt Test would otherwise look at it
    // as a test.
    static QStringList namen(const QList<Academie::Instrument>& vakken) {
        QStringList uit;
        for (const Academie::Instrument& v : vakken)
            uit.append(v.naam);
        return uit;
    }
};

QTEST_GUILESS_MAIN(VoorbeeldTest)
#include "VoorbeeldTest.moc"
