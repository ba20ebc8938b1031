// The plan picker: what its filters let through, how it hands a choice on and what closing keeps,
// and the entries the sheet's header makes of the enrolments on offer.
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Jaarplannen/JaarplanbladModel.h"
#include "Tarsendo/Jaarplannen/JaarplankiezerModel.h"
#include "Tarsendo/Jaarplannen/JaarplankopModel.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Keuze = JaarplankiezerModel::Keuze;

namespace {

// Two entries of one pupil, one without a study year in another academy, a first-grader, and one
// whose pupil the store does not know.
QList<Keuze> kiezerKeuzes() {
    // The fields are id, name with the subject, study year as text, academy id and grade. Grade 0
    // goes with an empty study year, and otherwise the grade is the digit before the dot: "3.2"
    // gives 3. E is the entry with no academy at all, and D is the one in grade 1, for which there
    // is no pill; several rows below rest on those two.
    return {{u"A"_s, u"Ann Peeters \u00B7 Piano"_s, u"2.1"_s, u"A1"_s, 2},
            {u"B"_s, u"Ann Peeters \u00B7 Gitaar"_s, u"3.2"_s, u"A1"_s, 3},
            {u"C"_s, u"Bram Claes"_s, QString(), u"A2"_s, 0},
            {u"D"_s, u"Cas Wouters"_s, u"1.2"_s, u"A1"_s, 1},
            {u"E"_s, u"Leerling"_s, QString(), std::nullopt, 0}};
}

// Keeps the order of the list, so comparing with it checks the sorting as well as the selection.
QStringList kiezerIds(const QList<Keuze>& keuzes) {
    QStringList uit;
    for (const Keuze& k : keuzes)
        uit.append(k.id);
    return uit;
}

Inschrijving kiezerInschrijving(const QString& id, const QString& leerlingId, const QString& instrument,
                                std::optional<Leerjaar> leerjaar) {
    // The helper enrols in 2025, the year the header's entries are expected from; the study year
    // is set afterwards because inschrijving() is not given one here.
    Inschrijving i = inschrijving(id, leerlingId, 2025, instrument);
    i.leerjaar = leerjaar;
    return i;
}

} // namespace

class JaarplankiezerModelTest : public QObject {
    Q_OBJECT

private slots:
    void zichtbaar_data() {
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<std::optional<QString>>("academie");
        QTest::addColumn<QList<qint64>>("graden");
        QTest::addColumn<QStringList>("verwacht");
        // An empty optional means that no academy is chosen, which is different from an academy
        // with an empty id.
        const std::optional<QString> alle;
        const QStringList iedereen{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s};
        QTest::newRow("niets gekozen") << QString() << alle << QList<qint64>() << iedereen;
        // Spaces around the search text are dropped, so a search of nothing but spaces filters
        // nothing instead of looking for three spaces.
        QTest::newRow("enkel spaties") << u"   "_s << alle << QList<qint64>() << iedereen;
        QTest::newRow("spaties en tabs rond")
            << u" \tgitaar\t "_s << alle << QList<qint64>() << QStringList{u"B"_s};
        // A line break is not trimmed like spaces and tabs are. It stays part of the text, and no
        // name contains "gitaar" followed by a break.
        QTest::newRow("een regeleinde telt mee") << u"gitaar\n"_s << alle << QList<qint64>() << QStringList();
        QTest::newRow("hoofdletters") << u"ANN"_s << alle << QList<qint64>() << QStringList{u"A"_s, u"B"_s};
        QTest::newRow("het vak na de punt") << u"piano"_s << alle << QList<qint64>() << QStringList{u"A"_s};
        QTest::newRow("niemand") << u"xyz"_s << alle << QList<qint64>() << QStringList();
        // E has no academy, so it drops out as soon as any academy is chosen, while it is still
        // listed when none is.
        QTest::newRow("academie: onbekende leerling weg")
            << QString() << std::optional(u"A1"_s) << QList<qint64>() << QStringList{u"A"_s, u"B"_s, u"D"_s};
        QTest::newRow("andere academie")
            << QString() << std::optional(u"A2"_s) << QList<qint64>() << QStringList{u"C"_s};
        // Pills widen each other: an entry passes when its grade is one of those switched on. With
        // 2 and 0 on, A passes on 2, and C and E pass on 0.
        QTest::newRow("2e graad of geen")
            << QString() << alle << QList<qint64>{2, 0} << QStringList{u"A"_s, u"C"_s, u"E"_s};
        // All pills on is not the same as none on. D has grade 1, which no pill covers, so it
        // shows when the grade filter is empty and disappears here.
        QTest::newRow("alle pillen: eerste graad weg") << QString() << alle << QList<qint64>{2, 3, 4, 5, 0}
                                                       << QStringList{u"A"_s, u"B"_s, u"C"_s, u"E"_s};
        QTest::newRow("specialisatie") << QString() << alle << QList<qint64>{5} << QStringList();
        // The three filters must all pass: "ann" leaves A and B, academy A1 keeps both, and grade
        // 3 leaves B.
        QTest::newRow("alles samen") << u"ann"_s << std::optional(u"A1"_s) << QList<qint64>{3}
                                     << QStringList{u"B"_s};
    }
    void zichtbaar() {
        QFETCH(QString, zoek);
        QFETCH(std::optional<QString>, academie);
        QFETCH(QList<qint64>, graden);
        // The callback can stay empty because this test chooses nothing.
        JaarplankiezerModel m(kiezerKeuzes(), u"A"_s, {});
        m.zetZoek(zoek);
        m.zetAcademie(academie);
        // schakelGraad toggles, so a grade listed twice in a row's data would switch itself off
        // again.
        for (const qint64 g : graden)
            m.schakelGraad(g);
        QTEST(kiezerIds(m.zichtbaar()), "verwacht");
    }

    void graadpillen() {
        QStringList labels;
        QList<qint64> graden;
        for (const JaarplankiezerModel::Graadpil& pil : JaarplankiezerModel::graadpillen()) {
            labels.append(pil.label);
            graden.append(pil.graad);
        }
        QCOMPARE(labels,
                 (QStringList{u"2e graad"_s, u"3e graad"_s, u"4e graad"_s, u"Specialisatie"_s, u"Geen"_s}));
        // Runs parallel to the labels above; 0 stands for "Geen", the value an entry without a
        // study year carries.
        QCOMPARE(graden, (QList<qint64>{2, 3, 4, 5, 0}));
        QCOMPARE(JaarplankiezerModel::graadpillen().last().hulp,
                 u"Alleen wie dit schooljaar nog geen leerjaar heeft"_s);
        // A pill switched on and off again gives the whole list back.
        JaarplankiezerModel m(kiezerKeuzes(), u"A"_s, {});
        m.schakelGraad(3);
        QCOMPARE(kiezerIds(m.zichtbaar()), QStringList{u"B"_s});
        m.schakelGraad(3);
        QCOMPARE(m.zichtbaar().size(), 5);
    }

    // Closing empties the search only; the open plan's entry only closes the popover.
    void kiesEnSluit() {
        // Declared before the model, since the callback holds a reference to it and must not
        // outlive it.
        QStringList gekozen;
        JaarplankiezerModel m(kiezerKeuzes(), u"A"_s, [&gekozen](const QString& id) { gekozen.append(id); });
        m.zetOpen(true);
        m.zetZoek(u"ann"_s);
        m.zetAcademie(u"A1"_s);
        m.schakelGraad(2);
        m.zetOpen(false);
        QCOMPARE(m.zoek(), QString());
        QCOMPARE(m.academie(), std::optional(u"A1"_s));
        QVERIFY(m.graadAan(2));
        m.zetOpen(true);
        // A is the id the model was given as the open plan, so the callback stays silent although
        // the popover closes.
        m.kies(u"A"_s);
        QVERIFY(!m.open());
        QVERIFY(gekozen.isEmpty());
        m.zetOpen(true);
        // The pill for grade 2 is still on and B has grade 3, so B is outside the filtered list at
        // this point. It is handed on all the same: kies goes by the id, not by what is visible.
        m.kies(u"B"_s);
        QVERIFY(!m.open());
        QCOMPARE(gekozen, QStringList{u"B"_s});
    }

    // The header's entries: the subject after the name only for a pupil with several entries and a
    // subject; group subjects are never offered.
    void keuzesVanDeKop() {
        Opstelling o;
        Administratie& a = o.maak(record<Leerkracht>([](Leerkracht& r) { r.id = u"L1"_s; }));
        Academie academie1 = academie(u"A1"_s);
        // Samenspel is a group subject through its second field. Gitaar is missing from this list,
        // yet I2 is offered below, so a subject need not be known to the academy to count.
        academie1.instrumenten = {{u"Piano"_s, u"Muziek"_s},
                                  {u"Samenspel"_s, Academie::Instrument::groepsvakken}};
        a.zetAcademies({academie1});
        a.zetLeerlingen({leerling(u"P"_s, u"A1"_s), leerling(u"Q"_s, u"A1"_s, u"Bram"_s, u"Claes"_s),
                         leerling(u"R"_s, u"A1"_s, u"Cas"_s, u"Wouters"_s)});
        // P keeps I1 and I2 and loses I3, the group subject. Q has a single entry. R has two, one
        // of them without a subject.
        a.zetInschrijvingen({kiezerInschrijving(u"I1"_s, u"P"_s, u"Piano"_s, Leerjaar{2, 1}),
                             kiezerInschrijving(u"I2"_s, u"P"_s, u"Gitaar"_s, std::nullopt),
                             kiezerInschrijving(u"I3"_s, u"P"_s, u"Samenspel"_s, std::nullopt),
                             kiezerInschrijving(u"I4"_s, u"Q"_s, u"Piano"_s, Leerjaar{3, 2}),
                             kiezerInschrijving(u"I5"_s, u"R"_s, u"Piano"_s, std::nullopt),
                             kiezerInschrijving(u"I6"_s, u"R"_s, QString(), std::nullopt)});
        JaarplanbladModel blad(a, *a.inschrijvingMetId(u"I1"_s));
        JaarplankopModel kop(blad);
        const QList<Keuze> keuzes = kop.keuzes();
        // In the store's order: per pupil, by subject.
        QCOMPARE(kiezerIds(keuzes), (QStringList{u"I2"_s, u"I1"_s, u"I4"_s, u"I6"_s, u"I5"_s}));
        QStringList namen;
        for (const Keuze& k : keuzes)
            namen.append(k.naam);
        // Bram has one entry, so his piano is left out. Cas has two, but I6 has no subject to
        // show, so his bare name stands there; the empty subject sorts before Piano.
        QCOMPARE(namen, (QStringList{u"Ann Peeters \u00B7 Gitaar"_s, u"Ann Peeters \u00B7 Piano"_s,
                                     u"Bram Claes"_s, u"Cas Wouters"_s, u"Cas Wouters \u00B7 Piano"_s}));
        // Compares the whole entry: Leerjaar{2, 1} becomes the text "2.1" and the grade 2.
        QCOMPARE(keuzes.at(1), (Keuze{u"I1"_s, u"Ann Peeters \u00B7 Piano"_s, u"2.1"_s, u"A1"_s, 2}));
        QCOMPARE(keuzes.at(0).leerjaar, QString());
        QCOMPARE(keuzes.at(0).graad, 0);
        // A pupil the store does not know has no academy.
        const Keuze onbekend =
            JaarplankopModel::keuze(a, kiezerInschrijving(u"X"_s, u"weg"_s, u"Piano"_s, std::nullopt), {});
        // The subject is not added to the fallback name, although this enrolment has one.
        QCOMPARE(onbekend.naam, u"Leerling"_s);
        QCOMPARE(onbekend.academieId, std::nullopt);
    }
};

// Runs on a QCoreApplication without a GUI, so nothing tested here may create a widget.
QTEST_GUILESS_MAIN(JaarplankiezerModelTest)
#include "JaarplankiezerModelTest.moc"
