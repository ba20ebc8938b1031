// The library sharing sheet and the sheet of borrowed works on screen: Return in the code field
// redeems even while "Open de bibliotheek" is disabled; rows and sections follow the store; a
// colleague's name stays plain text.
#include "Tarsendo/Bibliotheek/Delingen.h"
#include "Tarsendo/Bibliotheek/Geleendebeheer.h"

#include "../../Kern/Opstelling.h"
#include "Afdruk.h"
#include "Gebeurtenissen.h"
#include "Wachten.h"

#include "Kern/Administratie/GeenAgendadienst.h"
#include "Kern/Administratie/GeenDeeldienst.h"
#include "Kern/Administratie/GeenLesmomentvraagdienst.h"
#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Onderdelen/Balkknop.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A sharing service whose redeem names Bert; it keeps the codes it was given.
class Inwisseldienst : public Delingsdienst {
public:
    QStringList codes;
    QCoro::Task<QString> neemCodeOp(QString code) override {
        codes.append(code);
        co_return u"Bert"_s;
    }
    QCoro::Task<std::optional<QString>> mailCode(QString, QString) override { co_return std::nullopt; }
    QCoro::Task<QByteArray> haalGeleendePartituur(QString, QString) override { co_return QByteArray(); }
};

// Refuses to end a share when told to.
class Delingsbewaarplaats : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;
    bool weigert = false;
    QCoro::Task<> verwijderDeling(Deling) override {
        if (weigert)
            throw Nepfout("geen toegang");
        // This makes the function a coroutine, so the exception above ends up in the returned task
        // and surfaces where that is awaited, not at the call itself.
        co_return;
    }
};

// All shares carry the same code, shown as K7PX-3MQ9. A used one is complete, with reader, name
// and redemption date, unlike an unused one, which has none of the three.
Deling schermdeling(const QString& id, const QString& eigenaar, const QString& naam, bool gebruikt) {
    Deling d;
    d.id = id;
    d.eigenaarId = eigenaar;
    d.eigenaarNaam = naam;
    d.code = u"K7PX3MQ9"_s;
    d.gemaaktOp = dagInBrussel(2025, 10, 3);
    if (gebruikt) {
        d.ontvangerId = u"lezer"_s;
        // Markup on purpose: a QLabel left on its automatic format would show this name in
        // italics.
        d.ontvangerNaam = u"<i>Cas</i>"_s;
        d.gebruiktOp = dagInBrussel(2025, 10, 8);
    }
    return d;
}

// The composer is the same for each work, so two works with the same title also agree on composer.
Werk schermwerk(const QString& id, const QString& titel) {
    Werk w;
    w.id = id;
    w.titel = titel;
    w.componist = u"J. S. Bach"_s;
    return w;
}

// The shown button of that name; a rebuilt row's old one waits hidden for its deletion.
QAbstractButton* zichtbareKnop(QWidget& blad, const QString& naam) {
    // Visibility is asked relative to the sheet, so the check does not depend on the window itself
    // being shown. The first match wins, and without one the result is null, which the callers do
    // not check before using it.
    for (QAbstractButton* knop : blad.findChildren<QAbstractButton*>(naam))
        if (knop->isVisibleTo(&blad))
            return knop;
    return nullptr;
}

// Gives the source text of each label, not its rendering, so a name with markup looks the same
// here whether or not it is drawn as plain text.
QStringList zichtbareTeksten(QWidget& blad) {
    QStringList uit;
    for (QLabel* label : blad.findChildren<QLabel*>())
        if (label->isVisibleTo(&blad) && !label->text().isEmpty())
            uit.append(label->text());
    return uit;
}

} // namespace

// Each test starts from a fresh store and administration and builds its sheets as locals, so they
// are destroyed before cleanup drops the administration they were built on.
class DelingenTest : public QObject {
    Q_OBJECT

    Opstelling o;
    NepWekker wekker;
    std::shared_ptr<Inwisseldienst> dienst;
    std::shared_ptr<Delingsbewaarplaats> bewaarplaats;
    std::unique_ptr<Administratie> a;

private slots:
    void init() {
        o.g = std::make_shared<Nepgegevens>();
        dienst = std::make_shared<Inwisseldienst>();
        Leerkracht ik;
        ik.id = u"ik"_s;
        ik.email = u"ines@academie.be"_s;
        ik.naam = u"Ines"_s;
        bewaarplaats = std::make_shared<Delingsbewaarplaats>(o.g);
        a = std::make_unique<Administratie>(
            bewaarplaats, ik, std::make_shared<GeenBestandsopslag>(), std::make_shared<GeenDeeldienst>(),
            dienst, std::make_shared<GeenLesmomentvraagdienst>(), std::make_shared<GeenAgendadienst>(),
            &o.doelen, o.klok, o.voorkeuren, wekker);
        // Taken over before any test runs; the tests then place their own shares and works on top
        // of it.
        Administratie::Momentopname opname;
        opname.bibliotheeklijstenGelezen = true;
        a->neemMomentopnameOver(opname);
    }
    void cleanup() { a.reset(); }

    void returnInHetCodeveld() {
        Delingen blad(*a);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        // boundedTo takes the smaller value per direction, so this holds when the sheet is no
        // larger than maat. With a maat of 520 by 640, a sheet of 500 by 600 passes and one of 530
        // by 600 fails.
        QCOMPARE(blad.size(), Delingen::maat(std::nullopt).boundedTo(blad.size()));
        afdruk(blad, u"delingen-ik-deel-leeg"_s);
        QVERIFY(!blad.findChild<QWidget*>(u"sectie:Nog niet gebruikt"_s)->isVisibleTo(&blad));

        blad.model()->zetKant(DelingenModel::Kant::ikLeesMee);
        auto* open = blad.findChild<Balkknop*>(u"openBibliotheek"_s);
        QVERIFY(!open->isEnabled());
        blad.codeveld()->setFocus();
        QTest::keyClicks(blad.codeveld(), u"k7px-3mq9"_s);
        blad.codeveld()->clear();
        // A lone space leaves the button disabled but the field not empty, which separates what
        // Return does from what the button allows.
        QTest::keyClicks(blad.codeveld(), u" "_s);
        QVERIFY(!open->isEnabled());
        QTest::keyClick(blad.codeveld(), Qt::Key_Return);
        verwerkGebeurtenissen();
        QVERIFY(!blad.model()->bezig());
        // Either outcome will do: the point is that Return led to an answer and that the sheet is
        // not left busy.
        QVERIFY(blad.model()->melding() || blad.model()->fout());
        if (auto* alert = blad.findChild<QMessageBox*>())
            alert->reject();

        // If the space was refused it still stands in the field and this text comes after it,
        // which the redeem has to cope with. The dash is left out this time.
        QTest::keyClicks(blad.codeveld(), u"k7px3mq9"_s);
        QVERIFY(open->isEnabled());
        QTest::keyClick(blad.codeveld(), Qt::Key_Return);
        verwerkGebeurtenissen();
        QCOMPARE(blad.model()->melding().value_or(QString()),
                 u"Je leest nu mee in de bibliotheek van Bert."_s);
        QVERIFY(blad.codeveld()->text().isEmpty());
    }

    // Rows follow the store; a reader's name with markup is shown as typed.
    void bladenMetRijen() {
        // The fixture for both sheets: one private own work for the line on privacy, one unused
        // and one used code, and two works borrowed from Bert. Of those, "Menuet in G" is also
        // among the user's own works and "Sarabande" is not.
        Werk prive = schermwerk(u"P"_s, u"Prelude"_s);
        prive.prive = true;
        a->zetWerken(QList<Werk>{prive, schermwerk(u"E1"_s, u"Menuet in G"_s)});
        a->zetGedeeldDoorMij(QList<Deling>{schermdeling(u"1"_s, u"ik"_s, u"Ines"_s, false),
                                           schermdeling(u"2"_s, u"ik"_s, u"Ines"_s, true)});
        a->zetGedeeldMetMij(QList<Deling>{schermdeling(u"3"_s, u"bert"_s, u"Bert Peeters"_s, true)});
        a->zetGeleend(Administratie::WerkenPerEigenaar{
            {u"bert"_s, {schermwerk(u"M"_s, u"Menuet in G"_s), schermwerk(u"S"_s, u"Sarabande"_s)}}});

        Delingen blad(*a);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        wacht(blad.model()->maakCode());
        const QStringList teksten = zichtbareTeksten(blad);
        QVERIFY(teksten.contains(u"1 werk is privé: wie meeleest, ziet het niet."_s));
        QVERIFY(teksten.contains(u"K7PX-3MQ9"_s));
        QVERIFY(teksten.contains(u"<i>Cas</i>"_s));
        // The text alone cannot show that the markup is left alone, so the format of the label is
        // checked too.
        for (QLabel* label : blad.findChildren<QLabel*>())
            if (label->text() == u"<i>Cas</i>"_s)
                QCOMPARE(label->textFormat(), Qt::PlainText);
        afdruk(blad, u"delingen-ik-deel"_s);
        blad.model()->zetKant(DelingenModel::Kant::ikLeesMee);
        verwerkGebeurtenissen();
        QVERIFY(zichtbareTeksten(blad).contains(u"2 werken"_s));
        afdruk(blad, u"delingen-ik-lees-mee"_s);

        // While a share is being ended its row says so and its button is off, on both sides.
        a->zetEindigendeDelingen(QSet<QString>{u"2"_s, u"3"_s});
        // The rows are brought up to date through the event loop; without this the old buttons
        // could still be found.
        verwerkGebeurtenissen();
        QVERIFY(zichtbareTeksten(blad).contains(DelingenModel::wordtStopgezet));
        QVERIFY(!zichtbareKnop(blad, u"stop"_s)->isEnabled());
        afdruk(blad, u"delingen-ik-lees-mee-wordt-stopgezet"_s);
        blad.model()->zetKant(DelingenModel::Kant::ikDeel);
        verwerkGebeurtenissen();
        QVERIFY(zichtbareTeksten(blad).contains(DelingenModel::wordtStopgezet));
        QVERIFY(!zichtbareKnop(blad, u"trekIn"_s)->isEnabled());
        // An unused code is not among the shares being ended, so its button stays on while the
        // reader's is off.
        QVERIFY(zichtbareKnop(blad, u"weg"_s)->isEnabled());
        afdruk(blad, u"delingen-ik-deel-wordt-stopgezet"_s);
        a->zetEindigendeDelingen(QSet<QString>{});

        Geleendebeheer beheer(*a);
        beheer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&beheer));
        // Only the "Menuet in G" that the user also owns gets a row; "Sarabande" has no
        // counterpart.
        QCOMPARE(beheer.model()->rijen().size(), 1);
        afdruk(beheer, u"geleendebeheer-dubbels"_s);
        // Selects the single row, so that Return hides exactly one work.
        beheer.model()->alles();
        QTest::keyClick(&beheer, Qt::Key_Return);
        QCOMPARE(beheer.model()->melding(), std::optional(u"1 werk verborgen"_s));
        beheer.model()->zetKant(GeleendebeheerModel::Kant::verborgen);
        verwerkGebeurtenissen();
        QVERIFY(zichtbareTeksten(beheer).contains(u"Staat niet meer tussen je werken."_s));
        afdruk(beheer, u"geleendebeheer-verborgen"_s);
    }

    // "Stop ermee" on a reader whose end is refused: the alert says why, and the reader stays.
    void geweigerdeStop() {
        bewaarplaats->weigert = true;
        a->zetGedeeldDoorMij(QList<Deling>{schermdeling(u"2"_s, u"ik"_s, u"Ines"_s, true)});
        Delingen blad(*a);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        // The click only opens the question; the share is ended by the button inside it.
        zichtbareKnop(blad, u"trekIn"_s)->click();
        QMessageBox* vraag = nullptr;
        QTRY_VERIFY((vraag = blad.findChild<QMessageBox*>()));
        QPushButton* stop = nullptr;
        for (QPushButton* knop : vraag->findChildren<QPushButton*>())
            if (knop->text() == u"Stop ermee"_s)
                stop = knop;
        QVERIFY(stop);
        // Must come before the click, because the refusal logs this warning while the share is
        // being ended.
        QTest::ignoreMessage(QtWarningMsg, "Niet bewaard: Deling: geen toegang");
        stop->click();
        QMessageBox* alert = nullptr;
        QTRY_VERIFY((alert = [&]() -> QMessageBox* {
            // The question box may still be a child of the sheet while it closes, so the alert is
            // recognised by being visible and by its text. The search is repeated until it
            // appears.
            for (QMessageBox* m : blad.findChildren<QMessageBox*>())
                if (m->isVisible() && m->text() == u"Dat lukte niet"_s)
                    return m;
            return nullptr;
        }()));
        QCOMPARE(alert->informativeText(), u"De deling kon niet beëindigd worden: geen toegang"_s);
        // Tried repeatedly, since the reader's row may be rebuilt after the refusal. Its button
        // must be on again, so that stopping can be tried once more.
        QTRY_VERIFY(zichtbareTeksten(blad).contains(u"<i>Cas</i>"_s));
        QVERIFY(zichtbareKnop(blad, u"trekIn"_s)->isEnabled());
        if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP")) {
            // Grabbing the sheet leaves out the alert, which is a window of its own, so it is
            // painted in at its place on the screen. The painter ends before the picture is saved.
            QPixmap beeld = blad.grab();
            QPainter schilder(&beeld);
            schilder.drawPixmap(blad.mapFromGlobal(alert->pos()), alert->grab());
            schilder.end();
            beeld.save(qEnvironmentVariable("PALVARO_AFDRUKMAP") + u"/delingen-stop-geweigerd.png"_s);
        }
    }
};

// Real widgets need a full QApplication, unlike the tests of the model alone.
QTEST_MAIN(DelingenTest)
#include "DelingenTest.moc"
