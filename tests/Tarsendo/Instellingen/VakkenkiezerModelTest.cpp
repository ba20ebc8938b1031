// The subject picker's decisions against a store on a fake repository.
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Instellingen/VakkenkiezerModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using Richting = Vakkencatalogus::Richting;

// The macro specialises a Qt template, so it has to stand at global scope, ahead of the anonymous
// namespace. It covers the type of the "richting" column in kaarten_data.
Q_DECLARE_METATYPE(std::optional<Vakkencatalogus::Richting>)

namespace {

Academie::Instrument vak(const QString& naam, const QString& vakgroep = {}) {
    return Academie::Instrument{naam, vakgroep};
}

// Kunstacademie (A1) has "piano" as it was typed once, "Alt viool" with a space, the choir and the
// trumpet. Ann (L1) plays piano this year and sang in the choir last year; Bert (L2) plays trumpet,
// and so does Carl (L3), at another academy.
struct Vaste {
    Opstelling o;
    // Borrowed from o.maak(): the fixture never deletes it, and tests read and change the same
    // store that the model under test works on.
    Administratie* a = nullptr;

    Vaste() {
        a = &o.maak();
        a->zetSchooljaar(Schooljaar{2025});
        Academie kunst = academie(u"A1"_s, u"Kunstacademie"_s);
        kunst.instrumenten = {vak(u"piano"_s, u"Toetsen"_s), vak(u"Alt viool"_s, u"Snaren"_s),
                              vak(u"Koor"_s, u"Groepsvakken"_s), vak(u"Trompet"_s, u"Koper"_s)};
        a->zetAcademies({kunst, academie(u"A2"_s, u"Muziekschool"_s)});
        a->zetLeerlingen(
            {leerling(u"L1"_s, u"A1"_s), leerling(u"L2"_s, u"A1"_s), leerling(u"L3"_s, u"A2"_s)});
        // These four enrolments decide which rows are locked. In 2025 the piano has one pupil at
        // A1. The trumpet has two, but L3 belongs to A2, so A1 counts one. The choir's enrolment
        // is from 2024 and locks nothing while the school year is 2025.
        a->zetInschrijvingen({inschrijving(u"I1"_s, u"L1"_s, 2025, u"piano"_s),
                              inschrijving(u"I2"_s, u"L2"_s, 2025, u"Trompet"_s),
                              inschrijving(u"I3"_s, u"L3"_s, 2025, u"Trompet"_s),
                              inschrijving(u"I4"_s, u"L1"_s, 2024, u"Koor"_s)});
    }

    // Reads A1 straight from the store, in stored order, so a test sees what was really written
    // and not what the model reports. The optional is dereferenced unchecked: A1 must still be in
    // the store.
    QStringList namen() const {
        QStringList uit;
        // Named: a loop over a member of the returned copy would outlive the copy.
        const std::optional<Academie> academie = a->academieMetId(u"A1"_s);
        for (const Academie::Instrument& i : academie->instrumenten)
            uit.append(i.naam);
        return uit;
    }
};

// "Houtblazers 6|Blazers 4": the family cards with the number of rows each.
QString kaartenVan(const QList<VakkenkiezerModel::Familierij>& rijen) {
    QStringList uit;
    for (const VakkenkiezerModel::Familierij& rij : rijen)
        uit.append(rij.familie.naam + u' ' + QString::number(rij.vakken.size()));
    return uit.join(u'|');
}

// Builds the expected text from the catalogue itself, in the format of kaartenVan, so the rows for
// an unfiltered list survive a change in the catalogue. Without a direction the first half of the
// condition holds and the empty optional is never dereferenced.
QString heleCatalogus(std::optional<Richting> richting) {
    QStringList uit;
    for (const Vakkencatalogus::Familie& f : Vakkencatalogus::families())
        if (!richting || f.richting == *richting)
            uit.append(f.naam + u' ' + QString::number(f.vakken.size()));
    return uit.join(u'|');
}

} // namespace

class VakkenkiezerModelTest : public QObject {
    Q_OBJECT

private slots:
    // What the list shows for a search text and a direction.
    void kaarten_data() {
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<std::optional<Richting>>("richting");
        QTest::addColumn<QString>("families");
        QTest::addColumn<bool>("eigen");
        QTest::addColumn<bool>("geenTreffer");
        QTest::addColumn<bool>("groepsvak");
        const std::optional<Richting> alles;
        // The academy's own subjects show when there is neither a search text nor a direction. The
        // next rows set a direction and lose that card, while the group subject card stays.
        QTest::newRow("leeg, alles") << QString() << alles << heleCatalogus(alles) << true << false << true;
        QTest::newRow("leeg, klassiek") << QString() << std::optional(Richting::klassiek)
                                        << heleCatalogus(Richting::klassiek) << false << false << true;
        QTest::newRow("leeg, jpr") << QString() << std::optional(Richting::jazzPopRock)
                                   << heleCatalogus(Richting::jazzPopRock) << false << false << true;
        // A single space still finds the whole catalogue, because matching drops spaces. It does
        // count as typed text for the other two cards, which both disappear.
        QTest::newRow("één spatie") << u" "_s << alles << heleCatalogus(alles) << false << false << false;
        // Without a direction the ten hits are spread over two families, 6 and 4. The next row
        // narrows the same text to classical and keeps the 6 woodwind rows.
        QTest::newRow("sax") << u"sax"_s << alles << u"Houtblazers 6|Blazers 4"_s << false << false << false;
        QTest::newRow("sax, klassiek")
            << u"sax"_s << std::optional(Richting::klassiek) << u"Houtblazers 6"_s << false << false << false;
        // The longer word finds four woodwind rows where "sax" finds six, and no Blazers card at
        // all.
        QTest::newRow("zoekwoord in langer woord")
            << u"Saxofoonles"_s << alles << u"Houtblazers 4"_s << false << false << false;
        QTest::newRow("vakgroep") << u"hout"_s << alles << u"Houtblazers 20"_s << false << false << false;
        // A hit on the family name brings in the family's rows as a whole: Houtblazers has the
        // same 20 here as in the row above, where the text matches the subject group.
        QTest::newRow("familienaam") << u"blazers"_s << alles
                                     << u"Houtblazers 20|Koperblazers 11|Blazers 14"_s << false << false
                                     << false;
        QTest::newRow("hoofdletters en trema")
            << u"dwarsflüit"_s << alles << u"Houtblazers 1|Blazers 1"_s << false << false << false;
        QTest::newRow("streepje telt als spatie")
            << u"engelse-hoorn"_s << alles << u"Houtblazers 1"_s << false << false << false;
        QTest::newRow("niets") << u"xyz"_s << alles << QString() << false << true << false;
        // No family matches, so the no-hit text shows together with the group subject card; the
        // two do not exclude each other. The trailing space in the next row is enough to hide the
        // card, so this check keeps spaces where the catalogue's matching drops them.
        QTest::newRow("groep") << u"Groep"_s << alles << QString() << false << true << true;
        QTest::newRow("groep met spatie") << u"groep "_s << alles << QString() << false << true << false;
    }
    void kaarten() {
        QFETCH(QString, zoek);
        QFETCH(std::optional<Richting>, richting);
        Vaste v;
        VakkenkiezerModel model(*v.a, u"A1"_s);
        model.zetZoek(zoek);
        model.zetRichting(richting);
        // QTEST compares with the named column of the current data row, which is why these four
        // columns need no QFETCH.
        QTEST(kaartenVan(model.familierijen()), "families");
        QTEST(model.toontEigenVakken(), "eigen");
        QTEST(model.toontGeenTreffer(), "geenTreffer");
        QTEST(model.toontGroepsvakkaart(), "groepsvak");
    }

    void geenTrefferNoemtDeZoektekstZoalsGetypt() {
        Vaste v;
        VakkenkiezerModel model(*v.a, u"A1"_s);
        model.zetZoek(u"xYz "_s);
        QCOMPARE(model.geenTreffertekst(),
                 u"Geen vak met \u201CxYz \u201D in de lijst. Voeg het onderaan zelf toe."_s);
    }

    // "has" folds but keeps spaces; the catalogue's matching drops them.
    void opgeslagenVormEnEigenVakken() {
        Vaste v;
        VakkenkiezerModel model(*v.a, u"A1"_s);
        QVERIFY(model.heeft(u"Piano"_s));
        // The lookup ignores case and gives back the academy's own spelling. A name the academy
        // lacks comes back unchanged, as Cello does on the next line.
        QCOMPARE(model.opgeslagenVorm(u"PIANO"_s), u"piano"_s);
        QCOMPARE(model.opgeslagenVorm(u"Cello"_s), u"Cello"_s);
        QVERIFY(!model.heeft(u"Altviool"_s));
        QVERIFY(!model.rij(vak(u"Altviool"_s, u"Snaren"_s)).aangevinkt);
        // "Alt viool" is not listed as an own subject: without its space it matches the
        // catalogue's Altviool. So heeft and eigenVakken judge the same stored name by different
        // rules.
        QCOMPARE(model.eigenVakken(), QList<Academie::Instrument>{vak(u"Koor"_s, u"Groepsvakken"_s)});
    }

    void rijen_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("vakgroep");
        QTest::addColumn<bool>("aangevinkt");
        QTest::addColumn<bool>("wijzigbaar");
        QTest::addColumn<QString>("bijschrift");
        // A pupil count takes the place of the subject group as caption, and the row is then
        // ticked but locked. The row is asked for as "Piano" while the store holds "piano", so the
        // count has to follow the folded name.
        QTest::newRow("met leerling, andere schrijfwijze")
            << u"Piano"_s << u"Toetsen"_s << true << false << u"1 leerling"_s;
        QTest::newRow("andere academie telt niet")
            << u"Trompet"_s << u"Koper"_s << true << false << u"1 leerling"_s;
        // Last year's pupil does not lock the row, so the caption falls back to the subject group.
        // Cello below is not ticked and gets no caption, although a group is passed in for it too.
        QTest::newRow("eigen vak, leerling vorig jaar")
            << u"Koor"_s << u"Groepsvakken"_s << true << true << u"Groepsvakken"_s;
        QTest::newRow("catalogusvak zonder leerlingen")
            << u"Cello"_s << u"Snaren"_s << false << true << QString();
    }
    void rijen() {
        QFETCH(QString, naam);
        QFETCH(QString, vakgroep);
        Vaste v;
        VakkenkiezerModel model(*v.a, u"A1"_s);
        const VakkenkiezerModel::Vakrij rij = model.rij(vak(naam, vakgroep));
        QTEST(rij.aangevinkt, "aangevinkt");
        QTEST(rij.wijzigbaar, "wijzigbaar");
        QTEST(rij.bijschrift, "bijschrift");
        // The help text is there exactly when the row is locked, so a greyed box never goes
        // unexplained.
        QCOMPARE(rij.bijschrifthulp.isEmpty(), rij.wijzigbaar);
        QVERIFY(!rij.ster);
    }

    void aanvinkenEnUitvinken() {
        Vaste v;
        VakkenkiezerModel model(*v.a, u"A1"_s);
        QSignalSpy gewijzigd(&model, &VakkenkiezerModel::gewijzigd);
        QCOMPARE(model.telling(), u"4 vakken gekozen"_s);

        // "Alt viool" does not stand for "Altviool": ticking it adds the catalogue's spelling.
        model.vink(vak(u"Altviool"_s, u"Snaren"_s), true);
        QVERIFY(model.heeft(u"Altviool"_s));
        // Checks that a signal came, not how many: one tick may lead to more than one
        // notification.
        QVERIFY(gewijzigd.count() > 0);

        // A subject with a pupil this year stays.
        model.vink(vak(u"Piano"_s, u"Toetsen"_s), false);
        QVERIFY(v.namen().contains(u"piano"_s));

        model.vink(vak(u"Koor"_s, u"Groepsvakken"_s), false);
        // Unticking the choir removed it, the refused piano is still in front, and the added
        // subject stands at the end. The other names keep their order.
        QCOMPARE(v.namen(), (QStringList{u"piano"_s, u"Alt viool"_s, u"Trompet"_s, u"Altviool"_s}));
        // The card is gone even though no search text or direction is set, because the choir was
        // the one own subject.
        QVERIFY(!model.toontEigenVakken());

        // In last year the piano has no pupils: unticking removes the academy's own spelling.
        v.a->zetSchooljaar(Schooljaar{2024});
        // The same model gives a new answer after the year changes in the store, so it may not
        // hold on to pupil counts from its construction.
        QVERIFY(model.rij(vak(u"Piano"_s)).wijzigbaar);
        model.vink(vak(u"Piano"_s, u"Toetsen"_s), false);
        QCOMPARE(v.namen(), (QStringList{u"Alt viool"_s, u"Trompet"_s, u"Altviool"_s}));
        QCOMPARE(model.telling(), u"3 vakken gekozen"_s);
    }

    void telling_data() {
        QTest::addColumn<int>("aantal");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("geen") << 0 << u"0 vakken gekozen"_s;
        QTest::newRow("één") << 1 << u"1 vak gekozen"_s;
        QTest::newRow("twee") << 2 << u"2 vakken gekozen"_s;
    }
    void telling() {
        QFETCH(int, aantal);
        Vaste v;
        Academie a1 = *v.a->academieMetId(u"A1"_s);
        // Keeps the first aantal subjects, so 1 leaves just the piano. It works on a copy, which
        // reaches the store through zetAcademies; that call replaces the whole list, so A2 is gone
        // as well.
        a1.instrumenten = a1.instrumenten.mid(0, aantal);
        v.a->zetAcademies({a1});
        VakkenkiezerModel model(*v.a, u"A1"_s);
        QTEST(model.telling(), "tekst");
    }

    // Choosing hands over the stored form worked out after the addition, once, and closes.
    void kiezen_data() {
        QTest::addColumn<QString>("academieId");
        QTest::addColumn<QString>("actie");
        QTest::addColumn<QString>("gekozen");
        QTest::addColumn<QStringList>("namen");
        const QStringList vooraf{u"piano"_s, u"Alt viool"_s, u"Koor"_s, u"Trompet"_s};
        // An action is written as kind, colon, text. The expected name is the stored spelling:
        // choosing "Piano" hands over "piano" and leaves the four subjects as they were.
        QTest::newRow("rij die er al is") << u"A1"_s << u"rij:Piano"_s << u"piano"_s << vooraf;
        QTest::newRow("nieuwe rij") << u"A1"_s << u"rij:Cello"_s << u"Cello"_s
                                    << vooraf + QStringList{u"Cello"_s};
        QTest::newRow("eigen naam anders geschreven")
            << u"A1"_s << u"eigen: PIANO "_s << u"piano"_s << vooraf;
        QTest::newRow("groepsvak") << u"A1"_s << u"groep:3e graad"_s
                                   << u"Groepsmusiceren instrumentaal 3e graad"_s
                                   << vooraf + QStringList{u"Groepsmusiceren instrumentaal 3e graad"_s};
        // With an academy id the store does not know, the choice still goes through with the name
        // as given. Nothing is added, and A1 keeps its four subjects.
        QTest::newRow("academie weg") << u"X"_s << u"rij:Cello"_s << u"Cello"_s << vooraf;
    }
    void kiezen() {
        QFETCH(QString, academieId);
        QFETCH(QString, actie);
        Vaste v;
        QStringList gekozen;
        // Passing a callback is what puts the model in choosing mode; without one it ticks and
        // unticks. In choosing mode the tally is empty.
        VakkenkiezerModel model(*v.a, academieId, [&](const QString& naam) { gekozen.append(naam); });
        QSignalSpy sluit(&model, &VakkenkiezerModel::sluit);
        QVERIFY(model.kiesmodus());
        QCOMPARE(model.telling(), QString());
        // Takes all that follows the first colon, spaces included: "eigen: PIANO " gives " PIANO
        // ", so the model has to trim and fold it itself.
        const QString wat = actie.section(u':', 1);
        // The second round stands for a double click. It must neither call back, close nor add
        // again, which the counts of 1 and the list of names check below.
        for (int keer = 0; keer < 2; ++keer) {
            if (actie.startsWith(u"rij:"_s)) {
                model.kies(vak(wat, u"Snaren"_s));
            } else if (actie.startsWith(u"eigen:"_s)) {
                model.zetEigenNaam(wat);
                model.zetEigenVakgroep(u"Toetsen"_s);
                // True even for a subject the academy already has, since choosing it is still
                // useful. In ticking mode the same situation is refused, see "heeft het al" in
                // eigenVakToevoegen_data.
                QVERIFY(model.kanEigenVakToevoegen());
                model.voegEigenVakToe();
            } else {
                model.zetToevoeging(wat);
                model.voegGroepsvakToe();
            }
        }
        QCOMPARE(gekozen.size(), 1);
        QTEST(gekozen.constFirst(), "gekozen");
        QCOMPARE(sluit.count(), 1);
        QTEST(v.namen(), "namen");
    }

    void groepsvakToevoegen() {
        Vaste v;
        Academie a1 = *v.a->academieMetId(u"A1"_s);
        // The academy already has the bare base name, so without an addition there is nothing new
        // to add and the button must be off.
        a1.instrumenten.append(vak(u"Groepsmusiceren instrumentaal"_s, u"Groepsvakken"_s));
        v.a->zetAcademies({a1});
        VakkenkiezerModel model(*v.a, u"A1"_s);
        QCOMPARE(model.groepsvakbasis(), u"Groepsmusiceren instrumentaal"_s);
        QVERIFY(!model.kanGroepsvakToevoegen());
        model.zetToevoeging(u"  3e graad  "_s);
        // The addition is trimmed before it is joined to the base with one space, so the typed
        // blanks do not end up in the stored name.
        QCOMPARE(model.groepsvaknaam(), u"Groepsmusiceren instrumentaal 3e graad"_s);
        QVERIFY(model.kanGroepsvakToevoegen());
        model.voegGroepsvakToe();
        QCOMPARE(v.namen().constLast(), u"Groepsmusiceren instrumentaal 3e graad"_s);
        QCOMPARE(v.a->academieMetId(u"A1"_s)->instrumenten.constLast().vakgroep, u"Groepsvakken"_s);
        QCOMPARE(model.toevoeging(), QString());
        // The base stays the bare name, although the academy now also holds a longer name that
        // begins with it.
        QCOMPARE(model.groepsvakbasis(), u"Groepsmusiceren instrumentaal"_s);
    }

    void eigenVakToevoegen_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("vakgroep");
        QTest::addColumn<bool>("kan");
        QTest::newRow("alleen spaties") << u"  \t"_s << u"Zang"_s << false;
        QTest::newRow("geen vakgroep") << u"Beatbox"_s << QString() << false;
        // Trimmed and folded, "  koor " equals the stored "Koor". Another subject group does not
        // make it a new subject.
        QTest::newRow("heeft het al") << u"  koor "_s << u"Zang"_s << false;
        QTest::newRow("nieuw") << u" Beatbox "_s << u"Zang"_s << true;
    }
    void eigenVakToevoegen() {
        QFETCH(QString, naam);
        QFETCH(QString, vakgroep);
        QFETCH(bool, kan);
        Vaste v;
        VakkenkiezerModel model(*v.a, u"A1"_s);
        model.zetEigenNaam(naam);
        model.zetEigenVakgroep(vakgroep);
        QCOMPARE(model.kanEigenVakToevoegen(), kan);
        const QStringList vooraf = v.namen();
        // Called even when adding is not allowed, so the model must guard itself and not lean on a
        // disabled button.
        model.voegEigenVakToe();
        QCOMPARE(v.namen(), kan ? vooraf + QStringList{u"Beatbox"_s} : vooraf);
        // The name field empties after an addition and keeps the typed text, blanks included,
        // after a refusal. The subject group stays in both cases, ready for a next subject.
        QCOMPARE(model.eigenNaam(), kan ? QString() : naam);
        QCOMPARE(model.eigenVakgroep(), vakgroep);
    }

    void teksten() {
        Vaste v;
        VakkenkiezerModel vink(*v.a, u"A1"_s);
        QCOMPARE(vink.titel(), u"Vakken kiezen"_s);
        QCOMPARE(vink.ondertitel(), u"Vink de vakken aan die je geeft aan Kunstacademie."_s);
        QCOMPARE(vink.eigenKaarttitel(), u"Eigen vakken en groepsvakken"_s);
        QCOMPARE(vink.knoptekst(), u"Voeg toe"_s);
        // The unknown academy "X" shows that the texts in choosing mode do not depend on finding
        // the academy. The row for Piano then has no caption.
        VakkenkiezerModel kies(*v.a, u"X"_s, [](const QString&) {});
        QCOMPARE(kies.titel(), u"Een vak kiezen"_s);
        QCOMPARE(kies.ondertitel(), u"Het vak komt ook bij je vakken van deze academie."_s);
        QCOMPARE(kies.eigenKaarttitel(), u"Je vakken"_s);
        QCOMPARE(kies.knoptekst(), u"Kies"_s);
        QVERIFY(kies.rij(vak(u"Piano"_s)).bijschrift.isEmpty());
        VakkenkiezerModel kiesA1(*v.a, u"A1"_s, [](const QString&) {});
        // In choosing mode the star marks a subject the academy already has; in ticking mode the
        // tick does that, and rijen checks that the star stays off there.
        QVERIFY(kiesA1.rij(vak(u"Piano"_s)).ster);
        QVERIFY(!kiesA1.rij(vak(u"Cello"_s)).ster);
    }
};

// The model needs no widgets, so a core application is enough. The class is declared in this .cpp,
// which is why its moc output is included below.
QTEST_GUILESS_MAIN(VakkenkiezerModelTest)
#include "VakkenkiezerModelTest.moc"
