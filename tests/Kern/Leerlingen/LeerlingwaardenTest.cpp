// The readers of single pupil cells: the cell of a column, the academy by name or abbreviation, the
// contacts, and subject, target group and study year with their warnings.
#include "Kern/Leerlingen/Leerlingwaarden.h"
#include "Kern/Academies/Academie.h"
#include "Kern/Academies/Leerjaar.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Leerlingimport;

namespace {

// Each call gives the same subjects, groups and years; id and name are what differ. The group
// volwassene has no years, which leesLeerjaar needs for the case that skips the check.
Academie waardenacademie(const QString& id, const QString& naam) {
    Academie a;
    a.id = id;
    a.naam = naam;
    a.instrumenten = {{u"Piano"_s, u"Klavier"_s}, {u"Dwarsfluit"_s, u"Blazers"_s}};
    a.doelgroepen = {{u"jongere"_s, u"Jongeren"_s}, {u"volwassene"_s, u"Volwassenen"_s}};
    Academie::GraadDefinitie derde;
    derde.graad = 3;
    derde.leerjaren.insert(u"jongere"_s, {{3, 1}, {3, 2}, {3, 3}});
    a.graden = {derde};
    return a;
}

// Column numbers for the keys named, -1 for the others.
QList<qsizetype> waardentoewijzing(const QMap<QString, qsizetype>& kolom) {
    // The order must be that of the columns cel searches, since the result holds column numbers by
    // position: Voornaam is entry 2 and Id entry 16. A key of the map that is missing from this
    // list is dropped without notice.
    const QStringList sleutels{
        u"Academie"_s, u"Familienaam"_s, u"Voornaam"_s, u"Geboortedatum"_s,  u"Vak"_s,
        u"Leerjaar"_s, u"Doelgroep"_s,   u"Optie"_s,    u"E-mailadressen"_s, u"Telefoonnummers"_s,
        u"Straat"_s,   u"Nummer"_s,      u"Postcode"_s, u"Gemeente"_s,       u"Vereniging"_s,
        u"Notitie"_s,  u"Id"_s};
    QList<qsizetype> uit;
    for (const QString& s : sleutels)
        uit.append(kolom.value(s, -1));
    return uit;
}

} // namespace

// Qt Test runs each slot once for every row its _data twin adds and names the row when it fails.
// The expected values are plain text where a reader returns an optional, so an empty optional is
// compared as an empty string or as a dash.
class LeerlingwaardenTest : public QObject {
    Q_OBJECT

private slots:
    // A name is one line without control characters; the note keeps its lines.
    void cel_data() {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QString>("inhoud"); // the cell in the assigned column
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("toegewezen, niet bijgesneden") << u"Voornaam"_s << u" Lotte "_s << u" Lotte "_s;
        // The NUL and the escape character go, but the printable [2J behind them stays. The _s
        // literal carries its length, so the NUL does not cut the input short.
        QTest::newRow("stuurtekens uit een naam")
            << u"Voornaam"_s << u"Lo\u0000tte\u001B[2J"_s << u"Lotte[2J"_s;
        QTest::newRow("naam op één regel") << u"Voornaam"_s << u"Lotte\r\n\tMarie\n"_s << u"Lotte Marie"_s;
        QTest::newRow("notitie houdt haar regels")
            << u"Notitie"_s << u"Eerste\nTweede"_s << u"Eerste\nTweede"_s;
        // The key maps to column 5 and the row has 2 cells: a short row reads as empty, not out of
        // range.
        QTest::newRow("kolom voorbij de korte rij") << u"Vereniging"_s << u"x"_s << u""_s;
        QTest::newRow("niet toegewezen") << u"Vak"_s << u"x"_s << u""_s;
        // Keys are matched by exact case, unlike the names and codes that the readers below look
        // up.
        QTest::newRow("onbekende sleutel") << u"voornaam"_s << u"x"_s << u""_s;
    }
    void cel() {
        QFETCH(QString, sleutel);
        QFETCH(QString, inhoud);
        QFETCH(QString, verwacht);
        const QList<qsizetype> t =
            waardentoewijzing({{u"Voornaam"_s, 1}, {u"Notitie"_s, 1}, {u"Vereniging"_s, 5}});
        QCOMPARE(Leerlingimport::cel(sleutel, t, {u"Peeters"_s, inhoud}), verwacht);
    }

    void zoekAcademie_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("verwacht"); // id, "" for none
        QTest::newRow("naam") << u"Academie Voorbeeldegem"_s << u"A"_s;
        QTest::newRow("naam in andere kast en zonder accenten") << u"ACADEMIE VOORBEELDEGEM "_s << u"A"_s;
        QTest::newRow("afkorting in kleine letters") << u"av"_s << u"A"_s;
        // KS is the abbreviation of the second academy and the full name of the third. The first
        // academy in list order that matches either way wins, so the exact name does not take
        // precedence.
        QTest::newRow("afkorting van de eerste gaat voor naam van een latere") << u"KS"_s << u"K"_s;
        QTest::newRow("naam met accent") << u"Kunstschool Sint-Eloi"_s << u"K"_s;
        QTest::newRow("leeg") << u"  "_s << u""_s;
        QTest::newRow("onbekend") << u"Muziekschool"_s << u""_s;
    }
    void zoekAcademie() {
        QFETCH(QString, tekst);
        QFETCH(QString, verwacht);
        const QList<Academie> academies{waardenacademie(u"A"_s, u"Academie Voorbeeldegem"_s),
                                        waardenacademie(u"K"_s, u"Kunstschool Sint-\u00C9loi"_s),
                                        waardenacademie(u"S"_s, u"KS"_s)};
        const std::optional<Academie> gevonden = Leerlingimport::zoekAcademie(tekst, academies);
        QCOMPARE(gevonden ? gevonden->id : QString(), verwacht);
    }

    void contactgegevens_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("telefoon");
        QTest::addColumn<QStringList>("verwacht");
        QTest::newRow("twee adressen met schuine streep")
            << u"lotte@voorbeeld.be / jan-piet@voorbeeld.be"_s << u""_s
            << QStringList{u"email lotte@voorbeeld.be"_s, u"email jan-piet@voorbeeld.be"_s};
        // A piece without @ is left out silently, since contactgegevens has no list to report a
        // warning in.
        QTest::newRow("zonder @ geen adres") << u"geen adres, ouders"_s << u""_s << QStringList{};
        QTest::newRow("puntkomma en regeleinde tussen adressen")
            << u"a@x.be;b@x.be\nc@x.be"_s << u""_s
            << QStringList{u"email a@x.be"_s, u"email b@x.be"_s, u"email c@x.be"_s};
        // Phone numbers are divided at semicolon, comma and line break. A slash and spaces belong
        // to the number, as in 053/12 34 56, whereas the slash between addresses above divides
        // them. The empty pieces after the last comma are dropped.
        QTest::newRow("nummers houden hun spaties en schuine streep")
            << u""_s << u"0470 12 34 56;  053/12 34 56 ,\n"_s
            << QStringList{u"telefoon 0470 12 34 56"_s, u"telefoon 053/12 34 56"_s};
        QTest::newRow("adressen eerst")
            << u"a@x.be"_s << u"0470"_s << QStringList{u"email a@x.be"_s, u"telefoon 0470"_s};
    }
    void contactgegevens() {
        QFETCH(QString, email);
        QFETCH(QString, telefoon);
        QFETCH(QStringList, verwacht);
        const QList<Contactgegeven> lijst = Leerlingimport::contactgegevens(email, telefoon);
        QStringList gelezen;
        for (const Contactgegeven& c : lijst) {
            gelezen.append(Contactgegeven::ruweWaarde(c.soort) + u' ' + c.waarde);
            // The cells give kind and value; the label and the flags are the same for each
            // contact, whatever the cell says.
            QCOMPARE(c.label, u"Andere"_s);
            QVERIFY(c.voorMail);
            QVERIFY(!c.portaal);
            QVERIFY(!c.portaalUitgenodigd);
            // A UUID in capitals without braces. The anchors \A and \z bind the whole text, where
            // $ would let a final line break through.
            QVERIFY(
                QRegularExpression(u"\\A[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\z"_s)
                    .match(c.id)
                    .hasMatch());
        }
        QCOMPARE(gelezen, verwacht);
    }

    void leesVak_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("metAcademie");
        QTest::addColumn<QString>("verwacht"); // "-" for nothing
        QTest::addColumn<QStringList>("waarschuwingen");
        QTest::newRow("leeg") << u""_s << true << u"-"_s << QStringList{};
        QTest::newRow("zonder academie zoals geschreven")
            << u"piano"_s << false << u"piano"_s << QStringList{};
        QTest::newRow("zoals de academie het schrijft")
            << u"DWARSFLUIT"_s << true << u"Dwarsfluit"_s << QStringList{};
        // Altsaxofoon is not among the academy's own subjects, Piano and Dwarsfluit. It is found
        // in a wider catalogue, with spaces ignored as the next row shows, and so raises no
        // warning.
        QTest::newRow("uit de catalogus, zonder spaties")
            << u"altsaxofoon"_s << true << u"Altsaxofoon"_s << QStringList{};
        QTest::newRow("uit de catalogus, met spaties")
            << u"Alt saxofoon"_s << true << u"Altsaxofoon"_s << QStringList{};
        // An unknown subject is kept and reported, whereas an unknown target group is reported and
        // not kept.
        QTest::newRow("onbekend: zoals geschreven, met waarschuwing")
            << u"Doedelzak"_s << true << u"Doedelzak"_s
            << QStringList{u"\u2018Doedelzak\u2019 staat niet in de lijst met vakken; het komt bij je vakken "
                           u"zonder vakgroep"_s};
    }
    void leesVak() {
        QFETCH(QString, tekst);
        QFETCH(bool, metAcademie);
        QFETCH(QString, verwacht);
        QFETCH(QStringList, waarschuwingen);
        // The list starts with an entry to show that leesVak adds its warnings behind earlier ones
        // and does not clear them.
        QStringList gekregen{u"eerder"_s};
        const std::optional<QString> vak = Leerlingimport::leesVak(
            tekst, metAcademie ? std::optional(waardenacademie(u"A"_s, u"A"_s)) : std::nullopt, gekregen);
        QCOMPARE(vak.value_or(u"-"_s), verwacht);
        QCOMPARE(gekregen, QStringList{u"eerder"_s} + waarschuwingen);
    }

    void leesDoelgroep_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("metAcademie");
        QTest::addColumn<QString>("verwacht");
        QTest::addColumn<QStringList>("waarschuwingen");
        // Code and name are both accepted whatever their case, and the result is the code:
        // jongeren gives jongere.
        QTest::newRow("code") << u"VOLWASSENE"_s << true << u"volwassene"_s << QStringList{};
        QTest::newRow("naam") << u"jongeren"_s << true << u"jongere"_s << QStringList{};
        QTest::newRow("leeg") << u""_s << true << u"-"_s << QStringList{};
        // A target group is a code of an academy, so without an academy nothing is returned, and
        // no warning is given.
        QTest::newRow("zonder academie") << u"Jongeren"_s << false << u"-"_s << QStringList{};
        QTest::newRow("onbekend") << u"Kinderen"_s << true << u"-"_s
                                  << QStringList{u"\u2018Kinderen\u2019 is geen doelgroep; kies Jongeren of "
                                                 u"Volwassenen"_s};
    }
    void leesDoelgroep() {
        QFETCH(QString, tekst);
        QFETCH(bool, metAcademie);
        QFETCH(QString, verwacht);
        QFETCH(QStringList, waarschuwingen);
        QStringList gekregen;
        const std::optional<QString> code = Leerlingimport::leesDoelgroep(
            tekst, metAcademie ? std::optional(waardenacademie(u"A"_s, u"A"_s)) : std::nullopt, gekregen);
        QCOMPARE(code.value_or(u"-"_s), verwacht);
        QCOMPARE(gekregen, waarschuwingen);
    }

    void leesLeerjaar_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("doelgroep"); // "" for none
        QTest::addColumn<QString>("verwacht");
        QTest::addColumn<QStringList>("waarschuwingen");
        QTest::newRow("punt") << u"3.2"_s << u"jongere"_s << u"3.2"_s << QStringList{};
        QTest::newRow("komma") << u"3,2"_s << u"jongere"_s << u"3.2"_s << QStringList{};
        QTest::newRow("woorden rond de cijfers")
            << u"3de graad, 2de jaar"_s << u"jongere"_s << u"3.2"_s << QStringList{};
        // S.1 has to survive being exported and read again, although its first part is a letter.
        QTest::newRow("specialisatie zoals de export schrijft")
            << u"S.1"_s << u""_s << u"S.1"_s << QStringList{};
        QTest::newRow("leeg") << u""_s << u"jongere"_s << u"-"_s << QStringList{};
        QTest::newRow("een getal") << u"3"_s << u"jongere"_s << u"-"_s
                                   << QStringList{u"\u20183\u2019 is geen geldig leerjaar"_s};
        // Two parts are needed: a lone 3 and a 3 with nothing after the point are both refused
        // with a warning.
        QTest::newRow("punt zonder jaar")
            << u"3."_s << u"jongere"_s << u"-"_s << QStringList{u"\u20183.\u2019 is geen geldig leerjaar"_s};
        // A year outside the group's list, here 3.1, 3.2 and 3.3, is still returned: the warning
        // informs and leaves the value in place.
        QTest::newRow("niet voor de doelgroep")
            << u"4.1"_s << u"jongere"_s << u"4.1"_s
            << QStringList{u"4.1 bestaat niet voor jongere in deze academie"_s};
        // A group for which no years are defined cannot be checked, so 4.1 passes without a
        // warning.
        QTest::newRow("doelgroep zonder jaren: geen controle")
            << u"4.1"_s << u"volwassene"_s << u"4.1"_s << QStringList{};
        QTest::newRow("zonder doelgroep: geen controle") << u"4.1"_s << u""_s << u"4.1"_s << QStringList{};
    }
    void leesLeerjaar() {
        QFETCH(QString, tekst);
        QFETCH(QString, doelgroep);
        QFETCH(QString, verwacht);
        QFETCH(QStringList, waarschuwingen);
        QStringList gekregen;
        // An empty group in the table becomes no group at all, which turns the check off;
        // otherwise the code is looked up among the academy's years.
        const std::optional<Leerjaar> jaar = Leerlingimport::leesLeerjaar(
            tekst, waardenacademie(u"A"_s, u"A"_s),
            doelgroep.isEmpty() ? std::nullopt : std::optional(doelgroep), gekregen);
        QCOMPARE(jaar ? jaar->tekst() : u"-"_s, verwacht);
        QCOMPARE(gekregen, waarschuwingen);
    }
};

QTEST_GUILESS_MAIN(LeerlingwaardenTest)
#include "LeerlingwaardenTest.moc"
