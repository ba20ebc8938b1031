// A lesson day by the keyboard alone, in the application as it is put together: once the teacher's
// day is in the store, only keys. Each Tab must move the focus, in the order the columns stand, to a
// stop in view that shows it has the focus.
#include "../Afdruk.h"
#include "../Lesdagopstelling.h"
#include "../Rustmeter.h"
#include "../Testscherm.h"

#include "Tarsendo/Hoofdscherm/Stappenplankaart.h"
#include "Tarsendo/Lessen/Groepslesblad.h"
#include "Tarsendo/Lessen/Groepslesbladmodel.h"
#include "Tarsendo/Onderdelen/Infoknop.h"
#include "Tarsendo/Onderdelen/Keuzeregel.h"

#include <QAbstractScrollArea>

namespace {

// What a widget draws itself, without its children; a text field draws its text and cursor on its
// viewport.
QList<QImage> eigenBeeld(QWidget* w) {
    QList<QImage> beelden;
    QList<QWidget*> doeken{w};
    if (auto* rol = qobject_cast<QAbstractScrollArea*>(w))
        doeken.append(rol->viewport());
    for (QWidget* doek : std::as_const(doeken)) {
        QImage beeld(doek->size(), QImage::Format_ARGB32_Premultiplied);
        beeld.fill(Qt::transparent);
        doek->render(&beeld, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        beelden.append(beeld);
    }
    return beelden;
}

QString naam(const QWidget* w) {
    if (!w)
        return u"niets"_s;
    const QString tekst = !w->accessibleName().isEmpty() ? w->accessibleName() : w->toolTip().left(40);
    return QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName() + u" «"_s + tekst +
           u'»';
}

} // namespace

class LesdagToetsenbordTest : public Lesdagopstelling {
    Q_OBJECT

public:
    static void initMain() { zetTestscherm(QRect(0, 0, 1440, 900)); }

private:
    // The column of the main screen a stop lies in: the sidebar, the list, the detail, or the rest.
    static int kolom(const QWidget* w) {
        const QList<const QWidget*> kolommen{scherm()->zijbalk(), zichtbaar(u"lijstkolom"_s),
                                             zichtbaar(u"detailkolom"_s)};
        for (qsizetype i = 0; i < kolommen.size(); ++i)
            if (kolommen[i] && (kolommen[i] == w || kolommen[i]->isAncestorOf(w)))
                return int(i);
        return int(kolommen.size());
    }

    // One Tab (Shift+Tab with `terug`): the focus goes to another stop, in view, further on in the
    // order of the columns, and the stop it leaves drew that it had it. Empty, or what went wrong.
    QString tab(bool terug = false) {
        // Between two keys the window does what was asked of it, as it does between a teacher's.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QWidget* van = QApplication::focusWidget();
        const QList<QImage> met = van ? eigenBeeld(van) : QList<QImage>();
        QPointer<QWidget> vorige = van;
        QTest::keyClick(van ? van : venster(), Qt::Key_Tab, terug ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* nu = QApplication::focusWidget();
        if (!nu || nu == van)
            return u"de Tab bleef op "_s + naam(van);
        if (nu->visibleRegion().isEmpty())
            return u"buiten beeld: "_s + naam(nu);
        // A stop the program gave the focus to shows none; one that Tab reached does.
        if (vorige && vorige == m_doorTab && vorige->isVisible() && eigenBeeld(vorige) == met)
            return u"toonde de focus niet: "_s + naam(vorige);
        if (van && !terug && kolom(nu) < kolom(van) && !(kolom(van) >= 2 && kolom(nu) == 0))
            return u"terug naar een kolom ervoor: van "_s + naam(van) + u" naar "_s + naam(nu);
        m_stops.append(nu);
        m_doorTab = nu;
        return {};
    }
    // Tabs (Shift+Tabs with `terug`) until the focus is on what `doel` accepts, at most `hoogstens` times.
    QString tabNaar(const std::function<bool(QWidget*)>& doel, int hoogstens = 60, bool terug = false) {
        for (int i = 0;; ++i) {
            if (QWidget* f = QApplication::focusWidget(); f && doel(f))
                return {};
            if (i == hoogstens)
                break;
            if (const QString fout = tab(terug); !fout.isEmpty())
                return fout;
        }
        QStringList langs;
        for (const QPointer<QWidget>& w : std::as_const(m_stops))
            langs.append(naam(w));
        return u"niet bereikt na "_s + QString::number(hoogstens) + u" Tabs, langs "_s + langs.join(u" | "_s);
    }
    static bool isRij(QWidget* w, const QString& id) { return w->objectName() == u"rij:"_s + id; }
    // The open popover of choices, with the focus on its row `tekst`.
    static bool opKeuze(const QString& tekst) {
        auto* regel = qobject_cast<Keuzeregel*>(QApplication::focusWidget());
        return regel && regel->text() == tekst && regel->window()->isVisible();
    }
    // The window active again once its popover went, as the window system makes it; the offscreen
    // platform leaves the popover active, or none.
    static bool weerActief() {
        if (QApplication::activeWindow() != venster() ||
            QGuiApplication::focusWindow() != venster()->windowHandle())
            venster()->activateWindow();
        return QTest::qWaitForWindowActive(venster());
    }
    // The keyboard's menu key: the window system hands the widget with the focus its context menu.
    static void menutoets() {
        QWidget* w = QApplication::focusWidget();
        const QPoint midden = w->rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, midden, w->mapToGlobal(midden));
        QCoreApplication::sendEvent(w, &menu);
        QCoreApplication::processEvents();
    }
    // A key where the keyboard gives it: to the open popover's focus, else to the window's.
    static void toets(Qt::Key toets) {
        QWidget* doel = QApplication::activePopupWidget();
        if (doel && doel->focusWidget())
            doel = doel->focusWidget();
        QTest::keyClick(doel ? doel : QApplication::focusWidget(), toets);
        // What the key opened or closed comes and goes with the window system's events.
        QCoreApplication::processEvents();
    }

    // The stops the walk came by, and the last one a Tab reached.
    QList<QPointer<QWidget>> m_stops;
    QPointer<QWidget> m_doorTab;

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_map.isValid());
        Klok::vervangSysteem(&m_klok);
        vorigeAfhandelaar = qInstallMessageHandler(afhandelaar);
        // A steady cursor: a field with the focus always shows it.
        QApplication::setCursorFlashTime(0);
        Wolkapp::configureer(m_map.path());
        m_app = std::make_unique<TarsendoApp>(m_voorkeuren);
        m_app->openHoofdvenster(std::nullopt);
        QVERIFY(venster());
        QVERIFY(QTest::qWaitForWindowExposed(venster()));
        wacht(m_app->sessie().registreer(u"an@voorbeeld.be"_s, u"geheim1"_s));
        wacht(m_app->sessie().aanvaardVoorwaarden());
        wacht(m_app->sessie().bewaarNaam(u"An"_s));
        wacht(m_app->sessie().bewaarSlot(false, Omgeving::mac));
        wacht(m_app->sessie().bewaarIPadSlot(false));
        QTRY_VERIFY(scherm());
        QTRY_VERIFY(administratie().geladen());

        // Wednesday: Emma and Lars at four, and both in the ensemble at six.
        Administratie& a = administratie();
        Academie academie;
        academie.id = u"A1"_s;
        academie.naam = u"Academie De Klank"_s;
        academie.instrumenten = {{u"Piano"_s, {}}, {u"Groepsmusiceren samenspel"_s, {}}};
        a.bewaarAcademie(academie);
        Lesuur uur;
        uur.id = u"U1"_s;
        uur.academieId = u"A1"_s;
        uur.schooljaar = Schooljaar{2026};
        uur.weekdag = Weekdag::woensdag;
        uur.beginMinuut = 16 * 60;
        a.bewaarLesuur(uur);
        Lesuur groep = uur;
        groep.id = u"U2"_s;
        groep.beginMinuut = 18 * 60;
        groep.vak = u"Groepsmusiceren samenspel"_s;
        a.bewaarLesuur(groep);
        for (const auto& [id, voornaam] : {std::pair{u"L1"_s, u"Emma"_s}, std::pair{u"L2"_s, u"Lars"_s}}) {
            Leerling l;
            l.id = id;
            l.academieId = u"A1"_s;
            l.voornaam = voornaam;
            l.familienaam = u"Peeters"_s;
            a.bewaarLeerling(l);
            m_leerlingen.insert(voornaam, id);
            Inschrijving i;
            i.id = u"I"_s + id;
            i.leerlingId = id;
            i.schooljaar = Schooljaar{2026};
            i.instrument = u"Piano"_s;
            i.lesuurIds = {u"U1"_s};
            a.bewaarInschrijving(i);
            i.id = u"G"_s + id;
            i.instrument = groep.vak.value();
            i.lesuurIds = {u"U2"_s};
            a.bewaarInschrijving(i);
        }
        QTRY_VERIFY(daglijst() && daglijst()->rij(u"IL1"_s));
        // The step plan opens by itself once its card comes with the first academy; it is closed
        // before the day begins.
        auto* kaart = scherm()->findChild<Stappenplankaart*>();
        QVERIFY(kaart);
        QTRY_VERIFY(kaart->isOpen());
        kaart->sluit();
    }
    void cleanupTestCase() {
        // Closed as the teacher closes it, so what waits to be saved goes while the window is whole.
        if (venster())
            venster()->close();
        m_app.reset();
        Klok::vervangSysteem(nullptr);
        qInstallMessageHandler(vorigeAfhandelaar);
    }
    void init() { verdachteMeldingen.clear(); }
    void cleanup() {
        if (!verdachteMeldingen.isEmpty() && !QTest::currentTestFailed())
            QFAIL(qPrintable(u"Qt meldde: "_s + verdachteMeldingen.join(u" | "_s)));
    }

    // The day: to Emma's row and her lesson, its content and assignments, an absence from the
    // menu of the bar, then Lars's lesson and the ensemble's; at the full screen and at the least
    // window, a week apart.
    void lesdag_data() {
        QTest::addColumn<bool>("kleinste");
        QTest::addColumn<int>("weken");
        QTest::newRow("1440x900") << false << 0;
        QTest::newRow("kleinste") << true << 1;
    }
    void lesdag() {
        QFETCH(bool, kleinste);
        QFETCH(int, weken);
        const QString soort = QString::fromLatin1(QTest::currentDataTag());
        const QDate dag = QDate(2026, 10, 14).addDays(7 * weken);
        Hoofdvenster* v = venster();
        v->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v));
        {
            Rustmeter rust(*v);
            v->resize(kleinste ? QSize(1, 1) : QSize(1440, 900));
            QCOMPARE(rust.wacht(), QStringList());
        }
        if (kleinste)
            QVERIFY(v->huidigePagina()->width() < Hoofdpagina::minimumGrootte.width() + 10);
        m_stops.clear();

        // Today's list, then a week on by the menu's shortcut.
        QTest::keySequence(v, QKeySequence(Qt::CTRL | Qt::Key_1));
        QTRY_VERIFY(daglijst());
        for (int i = 0; i < 7 * weken; ++i)
            QTest::keySequence(v, QKeySequence(Qt::CTRL | Qt::Key_Right));
        QTRY_COMPARE(daglijst()->model().datum().date(), dag);

        // Tab from wherever the focus stands to Emma's row, and Return opens her lesson.
        const QString emma = u"IL1"_s;
        QString fout = tabNaar([&](QWidget* w) { return isRij(w, emma); });
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
        afdruk(*v, u"lesdag-toetsen-"_s + soort + u"-daglijst"_s);
        toets(Qt::Key_Return);
        QTRY_VERIFY(lesblad() && lesblad()->staat().les().id == lesId(emma, dag) && lesblad()->isVisible());
        Lesblad* blad = lesblad();
        QPlainTextEdit* inhoud = blad->tekst()->eersteRij()->linkervak()->editor();
        QPlainTextEdit* opdrachten = blad->tekst()->eersteRij()->rechtervak()->editor();

        // Through the other rows of the day to the sheet: its content, then the assignments.
        fout = tabNaar([&](QWidget* w) { return w == inhoud; }, 12);
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
        typ(inhoud, u"Toonladders"_s);
        fout = tabNaar([&](QWidget* w) { return w == opdrachten; }, 4);
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
        typ(opdrachten, u"Etude 4"_s);

        // On to "Deze les ging niet door", past the explanations: the first one opens by Space and
        // closes by Escape.
        m_stops.clear();
        QAbstractButton* nietDoor = blad->balk()->nietDoorknop();
        fout = tabNaar([&](QWidget* w) { return w == nietDoor; }, 30);
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
        QList<Infoknop*> uitleg;
        for (const QPointer<QWidget>& w : std::as_const(m_stops))
            if (auto* info = qobject_cast<Infoknop*>(w.data()))
                uitleg.append(info);
        QVERIFY(uitleg.size() >= 2);
        fout = tabNaar([&](QWidget* w) { return w == uitleg.first(); });
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
        toets(Qt::Key_Space);
        QTRY_VERIFY(uitleg.first()->uitlegvenster() && uitleg.first()->uitlegvenster()->isVisible());
        toets(Qt::Key_Escape);
        QTRY_VERIFY(!uitleg.first()->uitlegvenster()->isVisible());
        QVERIFY(weerActief());
        QCOMPARE(QApplication::focusWidget(), uitleg.first());
        fout = tabNaar([&](QWidget* w) { return w == nietDoor; }, 30);
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
        if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP")) {
            // The picture once the bar has come to rest.
            Rustmeter rust(*v);
            rust.wacht();
            afdruk(*v, u"lesdag-toetsen-"_s + soort + u"-lesblad"_s);
        }

        // The menu of reasons: Escape closes it unchosen; opened again, Down reaches the first
        // reason, Up and Down go from reason to reason, Return chooses.
        const QString ziek = Les::Afgelasting::omschrijving(Les::Afgelasting::Reden::leerlingZiek);
        const QString leerkrachtZiek =
            Les::Afgelasting::omschrijving(Les::Afgelasting::Reden::leerkrachtZiek);
        toets(Qt::Key_Space);
        QTRY_VERIFY(blad->balk()->redenen() && blad->balk()->redenen()->isVisible());
        toets(Qt::Key_Escape);
        QTRY_VERIFY(!blad->balk()->redenen());
        QVERIFY(weerActief());
        QCOMPARE(QApplication::focusWidget(), nietDoor);
        QVERIFY(!blad->staat().les().afgelast);
        toets(Qt::Key_Space);
        QTRY_VERIFY(blad->balk()->redenen() && blad->balk()->redenen()->isVisible());
        toets(Qt::Key_Down);
        QVERIFY(opKeuze(ziek));
        const QList<QImage> geringd = eigenBeeld(QApplication::focusWidget());
        QPointer<QWidget> eerste = QApplication::focusWidget();
        toets(Qt::Key_Down);
        QVERIFY(opKeuze(leerkrachtZiek));
        QVERIFY(eigenBeeld(eerste) != geringd);
        toets(Qt::Key_Up);
        QVERIFY(opKeuze(ziek));
        afdrukMetBlad(*v, *blad->balk()->redenen(), u"lesdag-toetsen-"_s + soort + u"-afwezigheidsmenu"_s);
        toets(Qt::Key_Return);
        QTRY_VERIFY(!blad->balk()->redenen());
        QVERIFY(weerActief());
        QVERIFY(blad->staat().les().afgelast);
        QCOMPARE(blad->staat().les().afgelast->reden, Les::Afgelasting::Reden::leerlingZiek);
        QTRY_VERIFY_WITH_TIMEOUT(les(lesId(emma, dag)) && les(lesId(emma, dag))->afgelast, 10000);
        QCOMPARE(les(lesId(emma, dag))->lesinhoud, u"Toonladders"_s);
        QCOMPARE(les(lesId(emma, dag))->opdrachten, u"Etude 4"_s);

        // The next lesson: round by the toolbar and the sidebar to Lars's row.
        const QString lars = u"IL2"_s;
        m_stops.clear();
        fout = tabNaar([&](QWidget* w) { return isRij(w, lars); });
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
        QVERIFY(std::any_of(m_stops.cbegin(), m_stops.cend(),
                            [](const QPointer<QWidget>& w) { return w && kolom(w) == 0; }));

        // His row's own menu by the menu key: Escape closes it; then "Deze les ging niet door" ▸
        // "Leerling ziek", and "Toch doorgegaan" again. The list drawn anew after each keeps the
        // focus, and its ring, on his row.
        menutoets();
        QTRY_VERIFY(daglijst()->menu() && daglijst()->menu()->isVisible());
        toets(Qt::Key_Escape);
        QTRY_VERIFY(!daglijst()->menu());
        QVERIFY(weerActief());
        QCOMPARE(QApplication::focusWidget(), daglijst()->rij(lars));
        menutoets();
        QTRY_VERIFY(daglijst()->menu() && daglijst()->menu()->isVisible());
        toets(Qt::Key_Down);
        QCOMPARE(daglijst()->menu()->activeAction()->text(), u"Deze les ging niet door"_s);
        toets(Qt::Key_Right);
        QTRY_VERIFY(QApplication::activePopupWidget() != daglijst()->menu());
        auto* redenen = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(redenen && redenen->activeAction());
        QCOMPARE(redenen->activeAction()->text(), ziek);
        toets(Qt::Key_Return);
        QTRY_VERIFY(les(lesId(lars, dag)) && les(lesId(lars, dag))->afgelast);
        QVERIFY(weerActief());
        QTRY_VERIFY(daglijst()->rij(lars) && daglijst()->rij(lars)->hasFocus());
        QVERIFY(daglijst()->rij(lars)->geringd());
        menutoets();
        QTRY_VERIFY(daglijst()->menu() && daglijst()->menu()->isVisible());
        toets(Qt::Key_Down);
        QCOMPARE(daglijst()->menu()->activeAction()->text(), u"Toch doorgegaan"_s);
        toets(Qt::Key_Return);
        QTRY_VERIFY(!les(lesId(lars, dag)) || !les(lesId(lars, dag))->afgelast);
        QVERIFY(weerActief());
        QTRY_VERIFY(daglijst()->rij(lars) && daglijst()->rij(lars)->hasFocus());
        QVERIFY(daglijst()->rij(lars)->geringd());
        m_doorTab = daglijst()->rij(lars);
        toets(Qt::Key_Return);
        QTRY_VERIFY(lesblad() && lesblad()->staat().les().id == lesId(lars, dag) && lesblad()->isVisible());
        QPlainTextEdit* larsInhoud = lesblad()->tekst()->eersteRij()->linkervak()->editor();
        fout = tabNaar([&](QWidget* w) { return w == larsInhoud; }, 12);
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
        // A week on, the sheet starts with last week's content.
        const QString meegenomen = larsInhoud->toPlainText();
        QCOMPARE(meegenomen, weken ? u"Akkoorden"_s : QString());
        QTest::keyClick(larsInhoud, Qt::Key_End, Qt::ControlModifier);
        typ(larsInhoud, u"Akkoorden"_s);
        QTRY_COMPARE_WITH_TIMEOUT(les(lesId(lars, dag)).value_or(Les()).lesinhoud,
                                  meegenomen + u"Akkoorden"_s, 10000);

        // The ensemble after them: back by Shift+Tab to its row, the last of the list, then through
        // its sheet to the menu of its bar, which Escape closes again.
        const QString groep = Les::groepsinschrijvingId(u"U2"_s);
        fout = tabNaar([&](QWidget* w) { return isRij(w, groep); }, 6, true);
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
        toets(Qt::Key_Return);
        QTRY_VERIFY(qobject_cast<Groepslesblad*>(scherm()->detail()) && scherm()->detail()->isVisible());
        auto* groepsblad = qobject_cast<Groepslesblad*>(scherm()->detail());
        QAbstractButton* groepNietDoor = groepsblad->balk()->nietDoorknop();
        fout = tabNaar([&](QWidget* w) { return w == groepNietDoor; });
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
        toets(Qt::Key_Space);
        QTRY_VERIFY(groepsblad->balk()->redenen() && groepsblad->balk()->redenen()->isVisible());
        toets(Qt::Key_Down);
        QVERIFY(opKeuze(Les::Afgelasting::omschrijving(Groepslesbladmodel::redenen().first())));
        toets(Qt::Key_Escape);
        QTRY_VERIFY(!groepsblad->balk()->redenen());
        QVERIFY(weerActief());
        QCOMPARE(QApplication::focusWidget(), groepNietDoor);
        fout = tab();
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
        fout = tab(true);
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
        QCOMPARE(QApplication::focusWidget(), groepNietDoor);
    }
};

QTEST_MAIN(LesdagToetsenbordTest)
#include "LesdagToetsenbordTest.moc"
