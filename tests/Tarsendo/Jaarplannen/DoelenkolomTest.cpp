// The goals column as drawn: texts from records stay plain, clicks reach the plan's actions, and the
// states a teacher sees (photographed with PALVARO_AFDRUKMAP).
#include "Tarsendo/Jaarplannen/Doelenkolom.h"
#include "Tarsendo/Jaarplannen/Doelrij.h"

#include "Afdruk.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Kern/Jaarplannen/Doelrubriek.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Fields not set here keep the defaults of Onderwijsdoel. The kind is leerplan for each goal made
// this way.
Onderwijsdoel doel(const QString& id, qint64 rubriek, const QString& code, const QString& tekst) {
    Onderwijsdoel d;
    d.id = id;
    d.soort = Onderwijsdoel::Soort::leerplan;
    d.rubriek = rubriek;
    d.code = code;
    d.tekst = tekst;
    return d;
}

// Both goals sit in rubriek 0. The first text carries markup on purpose, so a label that read it
// as rich text would be caught.
QList<Onderwijsdoel> tweeDoelen() {
    return {doel(u"a"_s, 0, u"A.1"_s, u"Speelt <b>zuiver</b>."_s),
            doel(u"b"_s, 0, u"A.2"_s, u"Leest noten."_s)};
}

// Finds no criterion whatever the id, so tests with made-up goals don't depend on the official
// ones. Tests that use the official goals leave this argument out and get the model's own default.
std::optional<Criterium> geenCriterium(const QString&) {
    return std::nullopt;
}

// Searches the list anew at each call, because a redraw can replace the rows and a kept pointer
// would then point at an old one. Gives null when no row has the id; most callers use the result
// directly, so the goal must be in the list.
Doelrij* rijVan(Doelenkolom& kolom, const QString& id) {
    for (Doelrij* rij : kolom.lijst()->findChildren<Doelrij*>())
        if (rij->doelId() == id)
            return rij;
    return nullptr;
}

Jaarplanpunt punt(const QString& id, const QString& tekst, const QStringList& doelen) {
    Jaarplanpunt p;
    p.id = id;
    p.tekst = tekst;
    p.doelen = doelen;
    return p;
}

// The screen's side: it keeps the plan, applies what the column hands back and draws it again.
struct Plan {
    QList<Jaarplanpunt> punten;
    QList<Koppeling> extra;
    // Without a value there is no target. An id that matches no item gives no target either, since
    // invoer() only fills it in on a match.
    std::optional<QString> doelwitId;
    // Stays null until the test sets it: the model is built from invoer(), so the plan has to
    // exist first.
    DoelenkolomModel* model = nullptr;
    QList<Onderwijsdoel> doelen;
    QString bronnaam = u"Piano · 2de graad"_s;

    // The callbacks capture this, so the plan must stay in place and outlive the model. The tests
    // declare it before the model for that reason.
    DoelenkolomModel::Invoer invoer() {
        Itembron bron{punten,
                      [this](const Itembron::Wijziging& wijziging) {
                          wijziging(punten);
                          teken();
                      },
                      extra,
                      [this](const QString& doelId, const Koppeling& k) {
                          // A toggle: removeOne tells whether the goal was linked, and only when
                          // it wasn't is it appended. With doelen {} the id "b" gives {"b"}, and a
                          // second call gives {} again. The id is compared first, so other links
                          // are left alone.
                          for (Koppeling& eigen : extra)
                              if (eigen.id == k.id && !eigen.doelen.removeOne(doelId))
                                  eigen.doelen.append(doelId);
                          teken();
                      }};
        std::optional<Doelwit> doelwit;
        for (const Jaarplanpunt& p : std::as_const(punten)) {
            if (doelwitId && p.id == *doelwitId) {
                // The id is captured by value, because p is only a reference within this loop
                // while the callback runs later, on a click. It then looks the item up again in
                // punten and toggles the goal as above, so it still works after the items have
                // changed order.
                doelwit = Doelwit{p.id, p.tekst, p.doelen, p.tekst, [this, id = p.id](const QString& doelId) {
                                      for (Jaarplanpunt& q : punten)
                                          if (q.id == id && !q.doelen.removeOne(doelId))
                                              q.doelen.append(doelId);
                                      teken();
                                  }};
            }
        }
        return {doelen, bron, doelwit, bronnaam, {}, {}};
    }
    // Runs inside the callbacks, so the model gets its new input while the clicked row is still
    // handling its click. Changing the fields of the plan shows nothing until this is called.
    void teken() {
        if (model)
            model->zetInvoer(invoer());
    }
};

} // namespace

// Each test makes its model before its column, and its plan, where it has one, before both. Locals
// are destroyed in reverse order, so the column goes first and nothing it refers to disappears
// under it.
class DoelenkolomTest : public QObject {
    Q_OBJECT

private slots:
    void leeg() {
        // No goals, items or target: only the name of the source and the words for what is still
        // to be filled in. Those words land inside the sentence: "op de fiche het leerjaar"
        // becomes "Vul op de fiche het leerjaar in, …".
        DoelenkolomModel model({{}, {}, {}, u"Piano"_s, u"op de fiche het leerjaar"_s, {}}, geenCriterium);
        Doelenkolom kolom(model);
        kolom.resize(420, 600);
        // Must come before the checks: isVisible() is false for a child as long as its window
        // isn't shown, so the check on the search field would otherwise pass for the wrong reason.
        kolom.show();
        QVERIFY(kolom.leeglabel()->isVisible());
        QCOMPARE(kolom.leeglabel()->text(),
                 u"Vul op de fiche het leerjaar in, dan staan hier de leerplandoelen die erbij horen."_s);
        QVERIFY(!kolom.zoekveld()->isVisible());
        afdruk(kolom, u"doelenkolom-leeg"_s);
    }

    // Every text from a record, and the search echoed, is shown as typed.
    void plattetekst() {
        Plan plan;
        plan.doelen = tweeDoelen();
        plan.punten = {punt(u"p"_s, u"<i>Project</i>"_s, {})};
        plan.doelwitId = u"p"_s;
        DoelenkolomModel model(plan.invoer(), geenCriterium);
        plan.model = &model;
        Doelenkolom kolom(model);
        kolom.show();
        QLabel* tekst = rijVan(kolom, u"a"_s)->tekstlabel();
        // The format is checked apart from the text, because text() returns the same string in
        // either case. A QLabel left at its default, AutoText, would draw the <b> as bold and
        // still pass the comparison below.
        QCOMPARE(tekst->textFormat(), Qt::PlainText);
        QCOMPARE(tekst->text(), u"Speelt <b>zuiver</b>."_s);
        QCOMPARE(kolom.bannerlabel()->textFormat(), Qt::PlainText);
        QCOMPARE(kolom.bannerlabel()->text(), u"Vink aan wat bij “<i>Project</i>” hoort"_s);

        QTest::keyClicks(kolom.zoekveld()->veld(), u"<b>x</b>"_s);
        QCOMPARE(model.zoek(), u"<b>x</b>"_s);
        // The label is there only for some states of the list, so the pointer is checked before it
        // is used.
        QVERIFY(kolom.slotlabel());
        QCOMPARE(kolom.slotlabel()->textFormat(), Qt::PlainText);
        QCOMPARE(kolom.slotlabel()->text(), u"Geen doel met “<b>x</b>”."_s);
        // The field survives the new list and keeps what was typed.
        QCOMPARE(kolom.zoekveld()->tekst(), u"<b>x</b>"_s);
    }

    // A click on the row or its checkbox ticks it for the target; the plan drawn again shows it.
    void vinken() {
        Plan plan;
        plan.doelen = tweeDoelen();
        plan.punten = {punt(u"p"_s, u"Project"_s, {})};
        plan.doelwitId = u"p"_s;
        DoelenkolomModel model(plan.invoer(), geenCriterium);
        plan.model = &model;
        Doelenkolom kolom(model);
        kolom.resize(420, 700);
        kolom.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kolom));

        // The click lands on the text, not on the checkbox. It has to travel through the row and
        // the model to the target's callback, which turns doelen from {} into {"a"} and draws
        // again.
        QTest::mouseClick(rijVan(kolom, u"a"_s)->tekstlabel(), Qt::LeftButton);
        QCOMPARE(plan.punten.at(0).doelen, QStringList{u"a"_s});
        QVERIFY(rijVan(kolom, u"a"_s)->vinkje()->isChecked());
        QCOMPARE(kolom.bannerteller()->text(), u"1 gekoppeld"_s);

        // Must count as one click. If the row and the checkbox both handled it, the goal would be
        // removed and appended again, and doelen would still be {"a"} instead of empty.
        rijVan(kolom, u"a"_s)->vinkje()->click();
        QCOMPARE(plan.punten.at(0).doelen, QStringList());
        QVERIFY(!rijVan(kolom, u"a"_s)->vinkje()->isChecked());

        // Without a target the row only tells its state.
        plan.doelwitId.reset();
        plan.teken();
        QVERIFY(!rijVan(kolom, u"a"_s)->vinkje());
        QTest::mouseClick(rijVan(kolom, u"a"_s)->tekstlabel(), Qt::LeftButton);
        QCOMPARE(plan.punten.at(0).doelen, QStringList());
    }

    // A change of the plan that leaves every row as it was (an item moved) keeps the rows; one that
    // changes a row (a goal linked) draws the list anew.
    void rijenBlijvenZolangZeGelijkZijn() {
        Plan plan;
        plan.doelen = tweeDoelen();
        plan.punten = {punt(u"p"_s, u"Project"_s, {u"a"_s}), punt(u"q"_s, u"Module"_s, {})};
        DoelenkolomModel model(plan.invoer(), geenCriterium);
        plan.model = &model;
        Doelenkolom kolom(model);
        kolom.show();
        // A QPointer becomes null when its row is deleted, so the test can ask afterwards whether
        // the row survived.
        const QPointer<Doelrij> rij = rijVan(kolom, u"a"_s);
        QCOMPARE(rij->plekregel()->text(), u"in: Project"_s);
        // Only the order changes: goal a is still in Project and goal b still nowhere, so no row
        // has anything new to show.
        std::swap(plan.punten[0], plan.punten[1]);
        plan.teken();
        // Objects given to deleteLater() go only when this event is handled. Without the flush a
        // discarded row would still be alive and seem to have been kept.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(rijVan(kolom, u"a"_s), rij.data());
        // After the swap, index 0 is "Module". The link changes only the row of goal b, yet the
        // row of goal a goes too, since the whole list is rebuilt.
        plan.punten[0].doelen = {u"b"_s};
        plan.teken();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!rij);
        QCOMPARE(rijVan(kolom, u"b"_s)->plekregel()->text(), u"in: Module"_s);
    }

    // The link menu reaches items, works and attachments; a plan with none has no menu.
    void koppelmenu() {
        Plan plan;
        plan.doelen = tweeDoelen();
        plan.punten = {punt(u"p"_s, u"Project"_s, {})};
        plan.extra = {{u"w"_s, Koppeling::Soort::werk, u"Sonate & co"_s, {}, {}},
                      {u"b"_s, Koppeling::Soort::bijlage, u"Blad"_s, {}, {}}};
        DoelenkolomModel model(plan.invoer(), geenCriterium);
        plan.model = &model;
        Doelenkolom kolom(model);
        kolom.show();
        Doelrij* rij = rijVan(kolom, u"b"_s);
        QVERIFY(rij->koppelknop());
        QCOMPARE(rij->koppelknop()->toolTip(), u"Nog nergens behandeld — koppelen aan…"_s);
        std::unique_ptr<QMenu> menu(rij->maakKoppelmenu());
        QStringList teksten;
        for (QAction* a : menu->actions())
            teksten.append(a->text());
        // Titles and the textless entries between groups are actions too, so they count in the
        // indexes used below: 1 is Project, 4 the work and 7 the attachment. The "&" is doubled
        // because a single one in a menu marks a shortcut letter.
        QCOMPARE(teksten, (QStringList{u"Items"_s,
                                       u"Project"_s,
                                       {},
                                       u"Repertoire"_s,
                                       u"Sonate && co"_s,
                                       {},
                                       u"Bijlagen"_s,
                                       u"Blad"_s}));
        // The icon marks what the goal is already linked to; none is linked yet.
        QVERIFY(menu->actions().at(1)->icon().isNull());
        rij->kies(menu->actions().at(4));
        QCOMPARE(plan.extra.at(0).doelen, QStringList{u"b"_s});
        // The chosen row goes with the old list only after the click is done.
        QVERIFY(rijVan(kolom, u"b"_s) != rij);
        // The old row and its menu can still be used here: no event loop has run since the first
        // choice, so the deferred deletion hasn't happened.
        rij->kies(menu->actions().at(1));
        QCOMPARE(plan.punten.at(0).doelen, QStringList{u"b"_s});
        // A section title chooses nothing.
        rij->kies(menu->actions().at(0));
        QCOMPARE(plan.punten.at(0).doelen, QStringList{u"b"_s});

        rij = rijVan(kolom, u"b"_s);
        QCOMPARE(rij->koppelknop()->toolTip(), u"Behandeld in…"_s);
        // The new menu is made before reset() deletes the old one. It comes from the row looked up
        // anew, whose links now include Project.
        menu.reset(rij->maakKoppelmenu());
        QVERIFY(!menu->actions().at(1)->icon().isNull());
        // The item and the work are both named, the work with a note in front. A label needs no
        // doubled "&", unlike the menu.
        QCOMPARE(rij->plekregel()->text(), u"in: Project · ♪ Sonate & co"_s);

        plan.punten.clear();
        plan.extra.clear();
        plan.teken();
        QVERIFY(!rijVan(kolom, u"b"_s)->koppelknop());
    }

    // Ticking a proposal with the mouse leaves the row under the pointer, now ticked, so the next
    // click at that spot still hits it; once the pointer leaves the list, the ticked goal leaves the
    // proposals. First and last proposal, with the list at its top and scrolled.
    void voorstelBlijftOnderDeMuis_data() {
        // The column names must match the QFETCH names in the test below, which runs once for each
        // row added here.
        QTest::addColumn<bool>("laatste");
        QTest::addColumn<bool>("gerold");
        QTest::newRow("eerste") << false << false;
        QTest::newRow("laatste") << true << false;
        QTest::newRow("laatste, gerold") << true << true;
    }
    void voorstelBlijftOnderDeMuis() {
        QFETCH(bool, laatste);
        QFETCH(bool, gerold);
        Plan plan;
        // Official goals, because the proposals are worked out from the item's text, and made-up
        // goals would give nothing to propose. The check on voor.size() guards that this text
        // still yields at least two.
        plan.doelen = Doelenbron::gedeeld().doelenVoorGraad(2, u"vertolkend"_s);
        plan.punten = {
            punt(u"p"_s, u"Improviseren binnen een kader en een stuk vertolken met dynamiek"_s, {})};
        plan.doelwitId = u"p"_s;
        DoelenkolomModel model(plan.invoer());
        plan.model = &model;
        Doelenkolom kolom(model);
        kolom.resize(420, 420);
        kolom.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kolom));
        QScrollBar* balk = kolom.rolvlak()->verticalScrollBar();
        // The small height makes the list overflow. Without room to scroll, the scrolled case
        // would test nothing.
        QVERIFY(balk->maximum() > 0);

        // Reads the proposals from the model rather than the widgets. They are the first section
        // when it has no rubriek; otherwise the result is empty.
        const auto voorstellen = [&model] {
            QStringList ids;
            const QList<DoelenkolomModel::Sectie> secties = model.secties();
            if (!secties.isEmpty() && !secties.first().rubriek)
                for (const DoelenkolomModel::Rij& rij : secties.first().blokken.value(0).rijen)
                    ids.append(rij.doel.id);
            return ids;
        };
        const QStringList voor = voorstellen();
        // With a single proposal, the first and the last would be the same row.
        QVERIFY(voor.size() >= 2);
        const QString id = laatste ? voor.last() : voor.first();
        if (gerold) {
            // The row near the top of the view, the heading above it out of sight.
            balk->setValue(rijVan(kolom, id)->mapTo(kolom.lijst(), QPoint()).y() - 10);
            // setValue() limits itself to the range of the bar, so this checks that the list
            // really moved.
            QVERIFY(balk->value() > 0);
        }
        QCheckBox* vinkje = rijVan(kolom, id)->vinkje();
        const QPoint plek = vinkje->mapTo(&kolom, vinkje->rect().center());
        // The spot must lie in the visible part. A click sent straight to a widget arrives even
        // when it is scrolled out of sight, but childAt() would then find something else at that
        // point.
        QVERIFY(
            kolom.rolvlak()->viewport()->rect().contains(kolom.rolvlak()->viewport()->mapFrom(&kolom, plek)));
        const int rol = balk->value();
        // Discarded rows are deleted first, so they can't be mistaken for the current one.
        // childAt() gives the deepest widget at the spot, such as the checkbox, and the loop
        // climbs from there to its row, or to null when there is none.
        const auto rijOnderMuis = [&kolom, plek]() -> Doelrij* {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            for (QWidget* w = kolom.childAt(plek); w; w = w->parentWidget())
                if (auto* rij = qobject_cast<Doelrij*>(w))
                    return rij;
            return nullptr;
        };

        // The pointer has to be over the list before the click, since its place decides whether
        // the proposals are held.
        QTest::mouseMove(&kolom, plek);
        QTest::mouseClick(vinkje, Qt::LeftButton, {}, vinkje->rect().center());
        QCOMPARE(plan.punten.at(0).doelen, QStringList{id});
        Doelrij* onder = rijOnderMuis();
        QVERIFY(onder);
        QCOMPARE(onder->doelId(), id);
        QVERIFY(onder->vinkje()->isChecked());
        // Same scroll position and same proposals, although the goal is now linked: together these
        // keep the row in its place.
        QCOMPARE(balk->value(), rol);
        QCOMPARE(voorstellen(), voor);

        // A second click at the same spot takes the tick back.
        QTest::mouseClick(onder->vinkje(), Qt::LeftButton, {}, onder->vinkje()->rect().center());
        QCOMPARE(plan.punten.at(0).doelen, QStringList());
        QCOMPARE(rijOnderMuis()->doelId(), id);
        // Ticked once more, so that there is a ticked goal to drop when the pointer leaves.
        QTest::mouseClick(rijOnderMuis()->vinkje(), Qt::LeftButton);
        QCOMPARE(plan.punten.at(0).doelen, QStringList{id});

        // Away from the list: the proposals are worked out anew, without the ticked goal.
        QTest::mouseMove(kolom.zoekveld());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!voorstellen().contains(id));
        // The goal is gone from the proposals but not from the column: it still has a row
        // elsewhere in the list, ticked.
        QVERIFY(rijVan(kolom, id)->vinkje()->isChecked());
    }

    // The states a teacher sees, with the official goals of the second grade.
    void afdrukken() {
        if (!qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
            QSKIP("only to look at");
        Plan plan;
        plan.doelen = Doelenbron::gedeeld().doelenVoorGraad(2, u"vertolkend"_s);
        // The links below use goals up to index 5.
        QVERIFY(plan.doelen.size() >= 6);
        QApplication::setPalette(Palet::applicatiepalet(false));
        // Together with the extra links this gives a mix of rows: goal 0 is in both items, goal 3
        // in the target and an attachment, goal 5 only in the other item, goal 1 only in a work,
        // and goals 2 and 4 nowhere.
        plan.punten = {
            punt(u"p"_s, u"Improviseren binnen een kader en een stuk vertolken met dynamiek"_s,
                 {plan.doelen.at(0).id, plan.doelen.at(3).id}),
            punt(u"q"_s, u"Samenspel met de gitaarklas"_s, {plan.doelen.at(0).id, plan.doelen.at(5).id})};
        plan.extra = {{u"w"_s, Koppeling::Soort::werk, u"Für Elise"_s, {}, {plan.doelen.at(1).id}},
                      {u"b"_s, Koppeling::Soort::bijlage, u"Oefenschema"_s, {}, {plan.doelen.at(3).id}}};
        plan.doelwitId = u"p"_s;
        DoelenkolomModel model(plan.invoer());
        plan.model = &model;
        Doelenkolom kolom(model);
        kolom.resize(480, 900);
        kolom.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kolom));
        afdruk(kolom, u"doelenkolom-doelwit"_s);
        kolom.resize(320, 560);
        // Gives the new size time to be laid out and painted before the picture.
        QTest::qWait(50);
        afdruk(kolom, u"doelenkolom-doelwit-klein"_s);
        kolom.resize(480, 900);

        QTest::keyClicks(kolom.zoekveld()->veld(), u"spel"_s);
        afdruk(kolom, u"doelenkolom-zoek"_s);
        kolom.zoekveld()->zetTekst(u"Q9"_s);
        afdruk(kolom, u"doelenkolom-zoek-niets"_s);
        kolom.zoekveld()->zetTekst({});

        // Everything treated, "Nog open": green and the closing line.
        QStringList alle;
        for (const Onderwijsdoel& d : plan.doelen)
            alle.append(d.id);
        // One item with all goals is enough to leave none open, so the filter set below has no row
        // left to show.
        plan.punten[1].doelen = alle;
        plan.teken();
        model.zetEnkelOpen(true);
        QTest::qWait(500); // the bar grows
        afdruk(kolom, u"doelenkolom-volledig"_s);
        model.zetEnkelOpen(false);
        // Back to a partly treated plan. Goal 5 is not linked again, so it now counts as open.
        plan.punten[1].doelen = {plan.doelen.at(0).id};
        plan.doelwitId.reset();
        plan.teken();
        afdruk(kolom, u"doelenkolom-zonder-doelwit"_s);

        Doelrij* rij = kolom.lijst()->findChildren<Doelrij*>().value(0);
        QVERIFY(rij && rij->koppelknop());
        // Set before the click, so that it can fire while the menu is open. It uses kolom by
        // reference and so has to run before this function returns.
        QTimer::singleShot(300, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                kolom.window()->grab();
                // Taken from the screen, because the menu is a window of its own and would be
                // missing from a picture of the column alone.
                QPixmap beeld = kolom.screen()->grabWindow(0, kolom.x(), kolom.y(), 1000, 900);
                beeld.save(qEnvironmentVariable("PALVARO_AFDRUKMAP") + u"/doelenkolom-menu.png"_s);
                menu->close();
            }
        });
        rij->koppelknop()->click();
    }
};

// Makes the QApplication that the widgets need and runs the private slots in the order they are
// declared. The moc file is included below because the Q_OBJECT class lives in this source file
// and not in a header.
QTEST_MAIN(DoelenkolomTest)
#include "DoelenkolomTest.moc"
