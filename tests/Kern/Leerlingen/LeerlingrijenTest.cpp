// A small pupil file read row by row: new pupils with their enrolment, duplicates of the file and of
// the store, refused rows with their reasons, updates by id, row numbers after a blank row; and the
// export of an academy read back as updates that change nothing.
#include "Kern/Leerlingen/Leerlingrijen.h"
#include "Kern/Academies/Academie.h"
#include "Kern/Basis/Csvtekst.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Leerlingen/Leerlingexporttekst.h"
#include "Kern/Leerlingen/Leerlingimport.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Leerlingimport;

namespace {

// The group volwassene has no years in degree 3, and both options list jongere alone. Row 13,
// Volwassenen with Podium, gets no option but is still read as a new pupil. The initials AV serve
// as the academy's abbreviation in the file.
Academie rijenacademie() {
    Academie a;
    a.id = u"A"_s;
    a.naam = u"Academie Voorbeeldegem"_s;
    a.instrumenten = {{u"Piano"_s, u"Klavier"_s}};
    a.doelgroepen = {{u"jongere"_s, u"Jongeren"_s}, {u"volwassene"_s, u"Volwassenen"_s}};
    Academie::GraadDefinitie derde;
    derde.graad = 3;
    derde.leerjaren.insert(u"jongere"_s, {{3, 1}, {3, 2}, {3, 3}});
    a.graden = {derde};
    a.opties = {{u"podium"_s, u"Podium"_s, {u"jongere"_s}, {3, 1}},
                {u"jongtalent"_s, u"Jong talent"_s, {u"jongere"_s}, {3, 3}}};
    return a;
}

Academie kunstschool() {
    Academie a;
    a.id = u"K"_s;
    a.naam = u"Kunstschool"_s;
    return a;
}

Leerling rijenleerling(const QString& id, const QString& voornaam, const QString& familienaam) {
    Leerling l;
    l.id = id;
    l.academieId = u"A"_s;
    l.voornaam = voornaam;
    l.familienaam = familienaam;
    return l;
}

// Milan is archived and has no birth date, yet row 11 with the same name and a birth date still
// counts as a duplicate of him.
QList<Leerling> rijenleerlingen() {
    Leerling janssens = rijenleerling(u"P2"_s, u"Milan"_s, u"Janssens"_s);
    janssens.actief = false;
    return {rijenleerling(u"P1"_s, u"Lien"_s, u"Desmet"_s), janssens};
}

QList<Inschrijving> rijeninschrijvingen() {
    Inschrijving i;
    i.id = u"E1"_s;
    i.leerlingId = u"P1"_s;
    i.schooljaar = Schooljaar{2025};
    i.instrument = u"Piano"_s;
    i.doelgroep = u"jongere"_s;
    i.leerjaar = Leerjaar{3, 1};
    return {i};
}

// The numbers at the line ends are the ones the result must report. The header is row 1, and the
// blank line gets no number, so the row after 5 is 6 although it stands on the seventh line of the
// text. Some expectations depend on earlier rows: 3 repeats 2, 15 is accepted because 6 was
// refused, and 17 shares its spelling with 4.
const QString rijenbestand =
    u"Academie;Familienaam;Voornaam;Geboortedatum;Vak;Leerjaar;Doelgroep;Optie;Id\n"
    u"Academie Voorbeeldegem;Peeters;Lotte;3/4/2010;piano;3.2;Jongeren;Podium;\n" // 2 new
    u"av;PEETERS;lott\u00E9;;Piano;3.2;jongeren;;\n"                              // 3 file duplicate
    u"Muziekschool X;Janssens;Milan;;Piano;3.1;Jongeren;;\n"                      // 4 unknown academy
    u";Claes;Bo;;Piano;3.1;Jongeren;;\n"                                          // 5 no academy
    u";;;;;;;;\n"                                                                 // blank: dropped
    u"AV;Maes;Noor;;;;Kinderen;;\n"                                               // 6 values missing
    u"AV;Wouters;;;Piano;3.1;Jongeren;;\n"                                        // 7 no first name
    u"Kunstschool;Desmet;Lien;;Piano;3.2;Jongeren;;P1\n"                          // 8 update
    u"AV;X;Y;;;;;;onbekend\n"                                                     // 9 unknown id
    u"AV;\"Peeters, Mila\";;;Piano;3.3;Jongeren;jong talent;\n"                   // 10 one name column
    u"AV;Janssens;Milan;4/4/2011;Piano;3.1;Jongeren;;\n"                          // 11 stored duplicate
    u"AV;;;;Piano;;;;\n"                                                          // 12 no name
    u"AV;Goossens;Ruben;;Piano;3.1;Volwassenen;Podium;\n"                         // 13 option closed
    u"AV;Smet;An;3 april 2010;Doedelzak;3.1;Jongeren;Solist;\n"                   // 14 warnings
    u"AV;Maes;Noor;;Piano;3.1;Jongeren;;\n"                                       // 15 judged anew
    u"muziekschool x;Aerts;Jo;;Piano;3.1;Jongeren;;\n"                            // 16 other spelling
    u"Muziekschool X;Aerts;Jo;;Piano;3.1;Jongeren;;\n"                            // 17 same spelling
    u"AV;Desmet;Lien;;Piano;3.1;Jongeren;;\n"_s;                                  // 18 stored duplicate

// Splits the text, maps the columns from its header and reads the remaining rows against both
// academies and the stored pupils. The number eerste belongs to the first data row: 2 when a
// header precedes it. It changes only the numbering, since the header is skipped here in both
// cases.
Resultaat leesRijenbestand(bool schrijfIn, qsizetype eerste = 2) {
    const QList<QStringList> rijen = csvRijen(rijenbestand);
    const QList<qsizetype> toewijzing = voorgesteldeToewijzing(rijen.first(), kolommen());
    return leesRijen(rijen.mid(1), toewijzing, {rijenacademie(), kunstschool()}, Schooljaar{2025}, schrijfIn,
                     rijenleerlingen(), rijeninschrijvingen(), eerste);
}

QStringList overgeslagen(const QList<Overgeslagen>& lijst) {
    QStringList uit;
    for (const Overgeslagen& o : lijst)
        uit.append(QString::number(o.regelnummer) + u' ' + o.omschrijving + u": "_s + o.reden);
    return uit;
}

} // namespace

class LeerlingrijenTest : public QObject {
    Q_OBJECT

private slots:
    void kleinBestand() {
        const Resultaat r = leesRijenbestand(true);

        // Row 6 shows that one row gathers its reasons: the missing values first, then the unknown
        // group, which counts as missing too. A row without a name is described by what is left,
        // as in AV · Piano for row 12. An id that matches no pupil refuses row 9; it does not
        // create a pupil.
        QCOMPARE(
            overgeslagen(r.ongeldig),
            (QStringList{
                u"4 Milan Janssens: academie \u2018Muziekschool X\u2019 bestaat niet"_s,
                u"5 Bo Claes: geen academie"_s,
                u"6 Noor Maes: geen vak, doelgroep, leerjaar; \u2018Kinderen\u2019 is geen doelgroep; kies "
                u"Jongeren of Volwassenen"_s,
                u"7 Wouters: geen voornaam"_s,
                u"9 Y X: id \u2018onbekend\u2019 hoort bij geen enkele leerling"_s,
                u"12 AV \u00B7 Piano: geen naam gevonden"_s,
                u"16 Jo Aerts: academie \u2018muziekschool x\u2019 bestaat niet"_s,
                u"17 Jo Aerts: academie \u2018Muziekschool X\u2019 bestaat niet"_s,
            }));
        // The name is enough for a match: row 3 repeats Lotte despite its capitals, its accent and
        // the absent birth date.
        QCOMPARE(overgeslagen(r.dubbels), (QStringList{
                                              u"3 lott\u00E9 PEETERS: staat hoger in dit bestand"_s,
                                              u"11 Milan Janssens: staat al in Academie Voorbeeldegem"_s,
                                              u"18 Lien Desmet: staat al in Academie Voorbeeldegem"_s,
                                          }));
        QCOMPARE(r.zonderAcademie, 1);
        // Counted by exact spelling: rows 4 and 17 share a key, and row 16 in lower case has its
        // own.
        QCOMPARE(r.onbekendeAcademies,
                 (QMap<QString, qsizetype>{{u"Muziekschool X"_s, 2}, {u"muziekschool x"_s, 1}}));
        QVERIFY(r.heeftIdKolom);
        QVERIFY(!r.isLeeg());

        QStringList nieuw;
        for (const Ingelezen& n : r.nieuwe) {
            nieuw.append(QString::number(n.regelnummer) + u' ' + n.leerling.volledigeNaam() + u": "_s +
                         n.waarschuwingen.join(u" / "_s));
            QCOMPARE(n.leerling.id.size(), 36);
            QCOMPARE(n.leerling.id, n.leerling.id.toUpper());
            QCOMPARE(n.leerling.academieId, u"A"_s);
            QVERIFY(n.leerling.actief);
            QVERIFY(n.inschrijving);
            QCOMPARE(n.inschrijving->leerlingId, n.leerling.id);
            QVERIFY(n.inschrijving->id != n.leerling.id);
            QCOMPARE(n.inschrijving->schooljaar, Schooljaar{2025});
            QCOMPARE(n.inschrijving->instrument, *n.leerling.instrument);
            QVERIFY(!n.inschrijving->leerlingnaam && !n.inschrijving->richting);
        }
        // Warnings do not keep a row out. Row 14 keeps its pupil with a bad date, an unlisted
        // subject and an unknown option, reported in that order. Row 10 has family name and first
        // name in one cell, split at the comma.
        QCOMPARE(
            nieuw,
            (QStringList{
                u"2 Lotte Peeters: "_s,
                u"10 Mila Peeters: "_s,
                u"13 Ruben Goossens: Podium kan nog niet in 3.1"_s,
                u"14 An Smet: \u20183 april 2010\u2019 is geen geldige geboortedatum / \u2018Doedelzak\u2019 "
                u"staat niet in de lijst met vakken; het komt bij je vakken zonder vakgroep / \u2018Solist"
                u"\u2019 is geen optie van deze academie"_s,
                u"15 Noor Maes: "_s,
            }));
        const Ingelezen& lotte = r.nieuwe[0];
        // Day before month: 3/4/2010 is 3 April, kept as midnight UTC.
        QCOMPARE(lotte.leerling.geboortedatum, QDateTime(QDate(2010, 4, 3), QTime(0, 0), QTimeZone::utc()));
        QCOMPARE(lotte.leerling.instrument, u"Piano"_s);
        QCOMPARE(lotte.inschrijving->doelgroep, u"jongere"_s);
        QCOMPARE(lotte.inschrijving->leerjaar, (Leerjaar{3, 2}));
        QCOMPARE(lotte.inschrijving->optie, u"podium"_s);
        QCOMPARE(r.nieuwe[1].inschrijving->optie, u"jongtalent"_s);
        QVERIFY(!r.nieuwe[2].inschrijving->optie);

        // The Id row goes to its pupil at its own academy, judged only by its update.
        QCOMPARE(r.bijwerkingen.size(), 1);
        const Bijwerking& b = r.bijwerkingen[0];
        QCOMPARE(b.regelnummer, 8);
        QCOMPARE(b.leerling.id, u"P1"_s);
        QCOMPARE(b.inschrijving->id, u"E1"_s);
        // The list leaves out cells that equal what is stored, so the name, subject and group of
        // row 8 are absent. The enrolment that is changed keeps its id E1.
        QCOMPARE(b.veranderingen, (QList<Bijwerking::Verandering>{{u"Leerjaar"_s, u"3.1"_s, u"3.2"_s}}));
        QCOMPARE(
            b.waarschuwingen,
            QStringList{
                u"de rij noemt \u2018Kunstschool\u2019; de leerling blijft bij Academie Voorbeeldegem"_s});
    }

    void zonderKopOfInschrijving() {
        // Without a header line the first row is row 1; without enrolling no enrolment and no option read.
        const Resultaat r = leesRijenbestand(false, 1);
        QCOMPARE(r.nieuwe.first().regelnummer, 1);
        for (const Ingelezen& n : r.nieuwe)
            QVERIFY(!n.inschrijving);
        // Index 3 is An Smet, as it is with enrolling. Her option warning is gone, which leaves
        // the date and the subject, and Ruben at index 2 loses his one warning for the same
        // reason.
        QCOMPARE(r.nieuwe[3].leerling.familienaam, u"Smet"_s);
        QCOMPARE(r.nieuwe[3].waarschuwingen.size(), 2);
        QVERIFY(r.nieuwe[2].waarschuwingen.isEmpty());

        const Resultaat leeg = leesRijen({}, voorgesteldeToewijzing({}, kolommen()), {rijenacademie()},
                                         Schooljaar{2025}, true, rijenleerlingen(), {}, 2);
        QCOMPARE(leeg, Resultaat::leeg());
        QVERIFY(leeg.isLeeg());
    }

    // Two rows for one pupil without an enrolment that year: the second builds on the first, so the
    // pupil keeps one enrolment and the first row's change.
    void tweeRijenVoorEenId() {
        const QList<QStringList> rijen{{u"P2"_s, u"Noa"_s, u""_s}, {u"P2"_s, u""_s, u"Piano"_s}};
        // One entry per column key, -1 for a key without a column. The positions set next follow
        // the order of kolommen(), so reordering those columns would send the cells to other
        // fields.
        QList<qsizetype> toewijzing(kolommen().size(), -1);
        toewijzing[16] = 0; // Id
        toewijzing[2] = 1;  // Voornaam
        toewijzing[4] = 2;  // Vak
        const Resultaat r =
            leesRijen(rijen, toewijzing, {rijenacademie()}, Schooljaar{2025}, true, rijenleerlingen(), {}, 1);
        // No enrolment was handed in, so the first row has to create one for 2025. The second
        // row's empty first name leaves Noa alone, and its subject goes into the same enrolment.
        QCOMPARE(r.bijwerkingen.size(), 2);
        const Bijwerking& eerste = r.bijwerkingen[0];
        const Bijwerking& tweede = r.bijwerkingen[1];
        QVERIFY(eerste.inschrijving && tweede.inschrijving);
        QCOMPARE(tweede.inschrijving->id, eerste.inschrijving->id);
        QCOMPARE(tweede.leerling.voornaam, u"Noa"_s);
        QCOMPARE(tweede.inschrijving->instrument, u"Piano"_s);
        // Compared with the state after the first row: the subject was empty there, and the first
        // name is not listed again.
        QCOMPARE(tweede.veranderingen, (QList<Bijwerking::Verandering>{{u"Vak"_s, u""_s, u"Piano"_s}}));
    }

    void naamsleutel() {
        // Accents and case go, hyphen, underscore and full stop count as spaces, and runs of
        // spaces shrink to one with none at the ends. Both spellings thus end as the same key.
        QCOMPARE(Leerlingimport::naamsleutel(u"  J\u00F3-Ann"_s, u"Van  der_Berg."_s),
                 u"jo ann van der berg"_s);
        QCOMPARE(Leerlingimport::naamsleutel(u"jo ann"_s, u"van der berg"_s), u"jo ann van der berg"_s);
    }

    // What the export writes of an academy reads back as updates of the same pupils that change nothing.
    void exportTerugGelezen() {
        const Academie a = rijenacademie();
        Leerling lotte = rijenleerling(u"P1"_s, u"Lotte"_s, u"Peeters"_s);
        // The start of the Belgian day here, midnight UTC for zonder further down: both must be
        // exported as their own calendar date, or reading back would list a change.
        lotte.geboortedatum = belgischeKalender().beginVanDag(QDate(2010, 4, 3));
        Contactgegeven mail;
        mail.soort = Contactgegeven::Soort::email;
        mail.waarde = u"lotte@voorbeeld.be"_s;
        Contactgegeven tel;
        tel.soort = Contactgegeven::Soort::telefoon;
        tel.waarde = u"0470 12 34 56"_s;
        // The phone stands between two addresses. Reading puts the addresses first, so a different
        // order of contacts may not count as a change.
        lotte.contact = {mail, tel, mail};
        lotte.contact[2].waarde = u"ouders@voorbeeld.be"_s;
        // One stored text, while the import has separate columns for street, number, postcode and
        // municipality; taking it apart and joining it again must not show up as a change.
        lotte.adres = u"Dorpsstraat 7 bus 3, 9999 Voorbeeldegem"_s;
        lotte.notitie = u"speelt ook gitaar"_s;
        lotte.vereniging = u"Harmonie"_s;
        lotte.instrument = u"Piano"_s;
        Leerling milan = rijenleerling(u"P2"_s, u"Milan"_s, u"Janssens"_s);
        Leerling zonder = rijenleerling(u"P3"_s, u"Bo"_s, u"Claes"_s);
        zonder.geboortedatum = QDateTime(QDate(2012, 1, 31), QTime(0, 0), QTimeZone::utc());
        Inschrijving i1 = rijeninschrijvingen().first();
        i1.optie = u"podium"_s;
        Inschrijving i2 = i1;
        i2.id = u"E2"_s;
        i2.leerlingId = u"P2"_s;
        i2.instrument = u"Dwarsfluit"_s;
        i2.doelgroep = u"volwassene"_s;
        i2.optie.reset();
        const QList<Leerling> leerlingen{lotte, milan, zonder};
        const QList<Inschrijving> inschrijvingen{i1, i2};

        const QList<QStringList> rijen =
            csvRijen(exporttekst(leerlingen, inschrijvingen, a, Schooljaar{2025}));
        QVERIFY(lijktOpKopregel(rijen.first(), kolommen()));
        // The same pupils and enrolments serve as the store, so the exported ids find their pupils
        // and the rows become updates rather than duplicates.
        const Resultaat r = leesRijen(rijen.mid(1), voorgesteldeToewijzing(rijen.first(), kolommen()), {a},
                                      Schooljaar{2025}, true, leerlingen, inschrijvingen, 2);
        QVERIFY(r.nieuwe.isEmpty() && r.dubbels.isEmpty() && r.ongeldig.isEmpty());
        QCOMPARE(r.bijwerkingen.size(), 3);
        for (const Bijwerking& b : r.bijwerkingen) {
            QCOMPARE(b.veranderingen, QList<Bijwerking::Verandering>{});
            QVERIFY2(b.waarschuwingen.isEmpty(), qPrintable(b.waarschuwingen.join(u'/')));
            // An update carries an enrolment when it changes one. Nothing changed here, and
            // zonder, who has none, is not given one either.
            QVERIFY(!b.inschrijving);
        }
    }
};

QTEST_GUILESS_MAIN(LeerlingrijenTest)
#include "LeerlingrijenTest.moc"
