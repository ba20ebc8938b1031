// Taking a template into a year plan: which templates are offered where, when the sheet asks first and
// with which title, what an import adds and tells, attachments whose copy failed, a template gone
// meanwhile, and new goals taken over.
#include "Sjabloonopstelling.h"

#include "Tarsendo/Jaarplannen/SjabloonimportModel.h"

#include <QTest>

namespace {

// Keeps the plan's order, so comparing the result checks where items were put as well as which
// ones came in.
QStringList teksten(const Jaarplan& plan) {
    QStringList uit;
    for (const Jaarplanpunt& p : plan.punten)
        uit.append(p.tekst);
    return uit;
}

} // namespace

class SjabloonimportModelTest : public QObject {
    Q_OBJECT

private slots:
    // Follows one model through changes of the administration: each block changes the templates
    // and asks the same object again, so its lists and headings must come from the present data.
    // For trumpet 2.3, S1 fits on subject and grade, S2 on subject alone and S3, piano, not at
    // all.
    void blokken() {
        Sjabloonopstelling o;
        SjabloonimportModel m(*o.a, u"I"_s);
        QCOMPARE(m.ondertitel(), u"voor dit jaarplan"_s);
        QCOMPARE(m.naamregel(), u"Ann Peeters · trompet 2.3"_s);
        QVERIFY(m.overgenomen().isEmpty());
        QVERIFY(!m.toontLeegtekst());
        QCOMPARE(m.passendKop(), u"Voor trompet 2.3"_s);
        QCOMPARE(ids(m.passend()), (QStringList{u"S1"_s, u"S2"_s})); // most criteria first
        QCOMPARE(m.andereKop(), u"Andere sjablonen"_s);
        QCOMPARE(ids(m.andere()), QStringList{u"S3"_s});
        // S1 is first in both lists, so this compares the row's subtitle with the description of
        // the same template.
        QCOMPARE(m.passend().first().ondertitel, o.a->jaarplansjablonen().first().omschrijving());
        // The plan is still empty, so nothing has been taken over and the row has no status to
        // show.
        QVERIFY(!m.passend().first().status);
        const QList<SjabloonimportModel::Rij> voorbeelden = m.voorbeelden();
        QCOMPARE(voorbeelden.size(), Jaarplansjabloon::voorbeelden().size());
        QVERIFY(!voorbeelden.isEmpty());
        QCOMPARE(voorbeelden.first().status, u"voorbeeld, niet af"_s);
        QCOMPARE(voorbeelden.first().kleur, SjabloonimportModel::Statuskleur::badge);

        // Only templates that do not fit: they are simply "Sjablonen".
        o.wijzigSjabloon(u"S1"_s, [](Jaarplansjabloon& s) { s.vak = u"Cello"_s; });
        // With S1 and S2 both moved to cello, all three templates miss the subject. The heading
        // then drops "Andere", as there is no fitting block above it to differ from.
        o.wijzigSjabloon(u"S2"_s, [](Jaarplansjabloon& s) { s.vak = u"Cello"_s; });
        QVERIFY(m.passend().isEmpty());
        QCOMPARE(m.andereKop(), u"Sjablonen"_s);

        // Without own templates: the explanation and the samples only.
        o.a->zetJaarplansjablonen({});
        QVERIFY(m.toontLeegtekst());
        QVERIFY(m.passend().isEmpty() && m.andere().isEmpty());
        QVERIFY(!m.voorbeelden().isEmpty());

        // The group hour's plan.
        Lesuur uur = lesuur(u"G"_s, u"A"_s);
        uur.vak = u"Koor"_s;
        o.a->zetLesuren({uur});
        // The one id argument takes an enrolment or a group hour: "I" gave the wording for a
        // single plan above, "G" gives the one for the group.
        QCOMPARE(SjabloonimportModel(*o.a, u"G"_s).ondertitel(), u"voor het jaarplan van deze groepsles"_s);
    }

    // Each row pairs the template ids noted in the plan with the item texts in it; the title
    // counts templates first and falls back on items. In the second row Toonladders belongs to S1
    // and Samenspel to S2, so both still count and the title says 2 instead of giving a name.
    void vraagtekst_data() {
        QTest::addColumn<QStringList>("sjablonen");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("titel");
        QTest::newRow("één sjabloon")
            << QStringList{u"S1"_s} << QStringList{u"Toonladders"_s}
            << u"Dit jaarplan heeft al het sjabloon “Trompet 2.3”. Nog een sjabloon "
               u"toevoegen?"_s;
        QTest::newRow("twee sjablonen")
            << QStringList{u"S1"_s, u"S2"_s} << QStringList{u"Toonladders"_s, u"Samenspel"_s}
            << u"Dit jaarplan heeft al 2 sjablonen. Nog een sjabloon toevoegen?"_s;
        // A template whose items all left the plan no longer counts.
        QTest::newRow("één item") << QStringList{u"S2"_s} << QStringList{u"Vrij spel"_s}
                                  << u"Dit jaarplan heeft al 1 item. Een sjabloon toevoegen?"_s;
        QTest::newRow("drie items") << QStringList{}
                                    << QStringList{u"Vrij spel"_s, u"Improvisatie"_s, u"Lezen"_s}
                                    << u"Dit jaarplan heeft al 3 items. Een sjabloon toevoegen?"_s;
    }
    // S3 is chosen in each row because its only item, Akkoorden, is in none of the plans. The
    // title depends on the plan, while explanation and button depend on the chosen template and so
    // are the same for each row.
    void vraagtekst() {
        QFETCH(QStringList, sjablonen);
        QFETCH(QStringList, items);
        QFETCH(QString, titel);
        Sjabloonopstelling o;
        Jaarplan plan;
        plan.sjablonen = sjablonen;
        for (const QString& t : items)
            plan.punten.append(sjabloonpunt(t));
        o.zetPlan(plan);
        SjabloonimportModel m(*o.a, u"I"_s);
        // On a plan that has items, choosing only stores the template as pending in tweede;
        // nothing is imported until bevestig.
        m.kies(u"S3"_s);
        QVERIFY(m.tweede());
        QCOMPARE(m.tweede()->id, u"S3"_s);
        QCOMPARE(m.vraagtekst(), titel);
        QCOMPARE(m.vraaguitleg(),
                 u"De items van “Piano 1.1” komen achteraan. Items met dezelfde titel als wat er "
                 u"al staat, komen er niet dubbel in."_s);
        QCOMPARE(m.vraagknop(), u"Voeg “Piano 1.1” toe"_s);
        m.annuleerVraag();
        QVERIFY(!m.tweede());
        // Compares the whole plan, so a cancelled question may leave no trace in items, template
        // ids, links or attachments.
        QCOMPARE(o.plan(), plan);
    }

    void importerenEnNogEens() {
        Sjabloonopstelling o;
        SjabloonimportModel m(*o.a, u"I"_s);
        // One spy counts over both rounds: the first import brings it to 1 and the second must
        // leave it there.
        QSignalSpy sluit(&m, &SjabloonimportModel::sluit);

        // An empty plan takes the template at once: items, the work and the attachment.
        m.kies(u"S1"_s);
        QVERIFY(!m.tweede());
        // The sheet closes only after the attachment is copied, so this wait comes before the
        // checks on the finished import.
        QTRY_COMPARE(sluit.size(), 1);
        QVERIFY(!m.bezig());
        QVERIFY(!m.melding());
        QCOMPARE(teksten(o.plan()), (QStringList{u"Toonladders"_s, u"Ademhaling"_s}));
        QCOMPARE(o.plan().sjablonen, QStringList{u"S1"_s});
        QCOMPARE(o.plan().werkdoelen.value(u"W1"_s), QStringList{u"d2"_s});
        QCOMPARE(o.plan().bijlagen.size(), 1);
        // The work itself lands in the repertoire, whereas its goal link, W1 to d2, is kept in the
        // plan's werkdoelen.
        QCOMPARE(o.a->repertoire().size(), 1);
        QCOMPARE(o.a->repertoire().first().werkId, u"W1"_s);
        QCOMPARE(m.passend().first().status, u"al overgenomen"_s);
        QCOMPARE(m.passend().first().kleur, SjabloonimportModel::Statuskleur::accent);
        QCOMPARE(m.overgenomen().size(), 1);
        // Up to date means that the template has no goals left to take over: d1 came along with
        // its item.
        QVERIFY(m.overgenomen().first().bijgewerkt);

        // Again: it asks, adds nothing, says so and stays open.
        m.kies(u"S1"_s);
        QVERIFY(m.tweede());
        // Runs the import that the question held back. Toonladders and Ademhaling are both
        // present, so the plan stays at 2 items and S1 stays listed once.
        m.bevestig();
        QTRY_VERIFY(m.melding());
        QCOMPARE(*m.melding(), u"Alle items van “Trompet 2.3” staan al in dit jaarplan."_s);
        QCOMPARE(o.plan().sjablonen, QStringList{u"S1"_s});
        QCOMPARE(o.plan().punten.size(), 2);
        m.sluitMelding();
        QVERIFY(!m.melding());
        // Dismissing this message does not close the sheet, since the import added nothing and
        // another template can still be chosen.
        QCOMPARE(sluit.size(), 1);
    }

    // A sample that was taken over is marked as such in its own row, but it stays out of the
    // taken-over block and out of the template count. The next question therefore speaks of items,
    // although a template was imported.
    void voorbeeldTeltNietAlsSjabloon() {
        Sjabloonopstelling o;
        SjabloonimportModel m(*o.a, u"I"_s);
        const Jaarplansjabloon voorbeeld = Jaarplansjabloon::voorbeelden().first();
        QSignalSpy sluit(&m, &SjabloonimportModel::sluit);
        m.kies(voorbeeld.id);
        QTRY_COMPARE(sluit.size(), 1);
        QCOMPARE(m.voorbeelden().first().status, u"al overgenomen"_s);
        QVERIFY(m.overgenomen().isEmpty());
        m.kies(u"S3"_s);
        // Read from the plan, so the test holds for a first sample of whatever length, including
        // the singular for 1.
        const qsizetype n = o.plan().punten.size();
        QCOMPARE(m.vraagtekst(), u"Dit jaarplan heeft al "_s + QString::number(n) +
                                     (n == 1 ? u" item"_s : u" items"_s) + u". Een sjabloon toevoegen?"_s);
    }

    // The sheet waits for the attachment copy; closed meanwhile, the store finishes it alone.
    void wachtOpDeKopie_data() {
        QTest::addColumn<bool>("gesloten");
        QTest::newRow("open") << false;
        QTest::newRow("gesloten") << true;
    }
    void wachtOpDeKopie() {
        QFETCH(bool, gesloten);
        Sjabloonopstelling o;
        // Set before kies, because the import starts its transfers during that call; otherwise the
        // copy could be done before the state halfway is checked.
        o.opslag->traag = true;
        // Held by pointer so that the "gesloten" row can destroy the model in the middle of an
        // import while the fixture lives on.
        auto m = std::make_unique<SjabloonimportModel>(*o.a, u"I"_s);
        QSignalSpy sluit(m.get(), &SjabloonimportModel::sluit);
        m->kies(u"S1"_s);
        QVERIFY(m->bezig());
        // Items come in at once and attachments only after their copy: halfway the plan has 2
        // items and no attachment.
        QCOMPARE(o.plan().punten.size(), 2);
        QVERIFY(o.plan().bijlagen.isEmpty());
        // The plan already has items, so S2 would normally raise the question; an empty tweede
        // shows that the call was ignored while busy.
        m->kies(u"S2"_s); // one import at a time
        QVERIFY(!m->tweede());
        if (gesloten)
            m.reset();
        o.opslag->laatDoor(); // the download
        o.opslag->laatDoor(); // the upload
        // Holds for both rows: the attachment must reach the plan even when the model that started
        // the copy is gone.
        QTRY_COMPARE(o.plan().bijlagen.size(), 1);
        // The model no longer exists in this row, so the checks below would dereference a null
        // pointer.
        if (gesloten)
            return;
        QTRY_COMPARE(sluit.size(), 1);
        QVERIFY(!m->bezig());
        QVERIFY(!m->melding());
    }

    void bijlagenDieNietGekopieerdWerden() {
        Sjabloonopstelling o;
        // b2 and b3 get a record but no stored file. Of the three attachments only b1 can be
        // copied, which gives 1 in the plan and 2 in the message.
        o.wijzigSjabloon(u"S1"_s, [](Jaarplansjabloon& s) {
            s.bijlagen.append(Sjabloonopstelling::bijlage(u"b2"_s, u"Weg.pdf"_s));
            s.bijlagen.append(Sjabloonopstelling::bijlage(u"b3"_s, u"Ook weg.pdf"_s));
        });
        SjabloonimportModel m(*o.a, u"I"_s);
        QSignalSpy sluit(&m, &SjabloonimportModel::sluit);
        m.importeer(u"S1"_s);
        QTRY_VERIFY(m.melding());
        QCOMPARE(*m.melding(), u"2 bijlagen konden niet gekopieerd worden."_s);
        QCOMPARE(o.plan().bijlagen.size(), 1);
        // The signal waits for the message to be dismissed; if it came now, the sheet would close
        // before the teacher could read it.
        QCOMPARE(sluit.size(), 0);
        // The items did come in, so the sheet closes with the alert.
        m.sluitMelding();
        QCOMPARE(sluit.size(), 1);
    }

    void sjabloonBestaatNietMeer() {
        Sjabloonopstelling o;
        Jaarplan plan;
        plan.punten = {sjabloonpunt(u"Vrij spel"_s)};
        o.zetPlan(plan);
        SjabloonimportModel m(*o.a, u"I"_s);
        m.kies(u"S3"_s);
        QVERIFY(m.tweede());
        // Changing the id makes S3 impossible to find while the question about it is still open.
        o.wijzigSjabloon(u"S3"_s, [](Jaarplansjabloon& s) { s.id = u"ander"_s; });
        m.bevestig();
        // No wait is needed: the missing template is noticed within bevestig itself, before any
        // transfer.
        QCOMPARE(m.melding(), u"Dit sjabloon bestaat niet meer."_s);
        QCOMPARE(teksten(o.plan()), QStringList{u"Vrij spel"_s});
    }

    // Plan and template items are made by sjabloonpunt from the same texts, so they agree in id
    // and text and differ only in goals. Taking goals over adds to the existing items and never
    // brings in a new one here.
    void nieuweDoelenOvernemen() {
        Sjabloonopstelling o;
        Jaarplan plan;
        plan.punten = {sjabloonpunt(u"Toonladders"_s, {u"d1"_s}), sjabloonpunt(u"Ademhaling"_s)};
        plan.sjablonen = {u"S1"_s};
        o.zetPlan(plan);
        o.wijzigSjabloon(u"S1"_s, [](Jaarplansjabloon& s) { s.punten[0].doelen.append(u"d9"_s); });
        SjabloonimportModel m(*o.a, u"I"_s);
        // Counts d9 alone: the item already has d1, and the template's link of W1 with d2 is not
        // included.
        QCOMPARE(m.overgenomen().first().nieuweDoelen, 1);
        QVERIFY(!m.overgenomen().first().bijgewerkt);

        m.neemDoelenOver(u"S1"_s);
        QCOMPARE(m.melding(), u"1 doel gekoppeld."_s);
        QCOMPARE(o.plan().punten.first().doelen, (QStringList{u"d1"_s, u"d9"_s}));
        QCOMPARE(o.plan().punten.size(), 2);
        QCOMPARE(m.overgenomen().first().nieuweDoelen, 0);
        QVERIFY(m.overgenomen().first().bijgewerkt);
        m.sluitMelding();

        // Linked meanwhile: nothing left, and it says 0.
        m.neemDoelenOver(u"S1"_s);
        // Zero takes the plural "doelen"; only 1 takes "doel".
        QCOMPARE(m.melding(), u"0 doelen gekoppeld."_s);
        m.sluitMelding();
        // Ademhaling has no goals in the plan, so d3 and d4 are both new and the message says 2.
        o.wijzigSjabloon(u"S1"_s, [](Jaarplansjabloon& s) { s.punten[1].doelen = {u"d3"_s, u"d4"_s}; });
        m.neemDoelenOver(u"S1"_s);
        QCOMPARE(m.melding(), u"2 doelen gekoppeld."_s);
    }
};

// The model is tested without widgets, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(SjabloonimportModelTest)
#include "SjabloonimportModelTest.moc"
