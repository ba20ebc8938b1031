// The assembled main window left in every way a teacher leaves it: each sidebar destination with each
// kind of detail it shows open, switched to every other destination by a sidebar click and by its
// shortcut, and a new window opened on each state. Nothing crashes, Qt warns about nothing, no widget
// flashes up as a window of its own, and the detail shown is the one chosen. On a screen of 1280 × 720
// and on those of a laptop scaled to 150 % and 125 %, every sheet the window opens lies on the screen
// with its buttons in view and every text and field whole, and every screen, with a date of every kind
// on the calendar, comes to rest maximised, back to normal and at the least and first size, where no
// text is cut or covered and no field squeezed.
#include "../../Kern/Opstelling.h"
#include "Afdruk.h"
#include "Afsnijding.h"
#include "Bladknoppen.h"
#include "Kaartsoorten.h"
#include "Rustmeter.h"
#include "Testscherm.h"

#include "Kern/Hulp/Stappenplanvoorkeuren.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Tarsendo/Agenda/Activiteiten.h"
#include "Tarsendo/Agenda/Activiteitenmaand.h"
#include "Tarsendo/Agenda/Activiteitenmailblad.h"
#include "Tarsendo/Agenda/Activiteitenpil.h"
#include "Tarsendo/Agenda/Activiteitenweek.h"
#include "Tarsendo/Agenda/Herinneringen.h"
#include "Tarsendo/Agenda/Kalenderchip.h"
#include "Tarsendo/Bibliotheek/Bibliotheek.h"
#include "Tarsendo/Bibliotheek/Bibliotheekkolom.h"
#include "Tarsendo/Bibliotheek/Bibliotheekkolommodel.h"
#include "Tarsendo/Bibliotheek/Bibliotheekmodel.h"
#include "Tarsendo/Bibliotheek/Delingen.h"
#include "Tarsendo/Bibliotheek/Geleendebeheer.h"
#include "Tarsendo/Bibliotheek/Kolomlijst.h"
#include "Tarsendo/Bibliotheek/Partiturenlezenblad.h"
#include "Tarsendo/Bibliotheek/Partituurkijker.h"
#include "Tarsendo/Bibliotheek/PartituurkijkerModel.h"
#include "Tarsendo/Bibliotheek/Rijmenu.h"
#include "Tarsendo/Bibliotheek/Rijmenuweergave.h"
#include "Tarsendo/Bibliotheek/Werkblad.h"
#include "Tarsendo/Bibliotheek/Werkbladen.h"
#include "Tarsendo/Bibliotheek/Werkkaart.h"
#include "Tarsendo/Bibliotheek/Werkkiezer.h"
#include "Tarsendo/Bijlagen/Bijlageblad.h"
#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Hoofdscherm/Zijbalk.h"
#include "Tarsendo/Hoofdscherm/Zijbalkrij.h"
#include "Tarsendo/Importeren/Werkeninlezen.h"
#include "Tarsendo/Importeren/WerkeninlezenModel.h"
#include "Tarsendo/Instellingen/Instelling.h"
#include "Tarsendo/Instellingen/Jaarovergang.h"
#include "Tarsendo/Instellingen/NieuweVestiging.h"
#include "Tarsendo/Instellingen/Vestigingfiche.h"
#include "Tarsendo/Jaarplannen/Doelbewerker.h"
#include "Tarsendo/Jaarplannen/Jaarplanblad.h"
#include "Tarsendo/Jaarplannen/Jaarplanbladkop.h"
#include "Tarsendo/Jaarplannen/Jaarplanrepertoire.h"
#include "Tarsendo/Jaarplannen/Jaarplanvenster.h"
#include "Tarsendo/Jaarplannen/JaarplanvensterModel.h"
#include "Tarsendo/Jaarplannen/Werkenlijst.h"
#include "Tarsendo/Leerlingen/Bulkbewerking.h"
#include "Tarsendo/Leerlingen/Leerlingenlijst.h"
#include "Tarsendo/Leerlingen/Leerlingkaart.h"
#include "Tarsendo/Leerlingen/Leerlinglijstrij.h"
#include "Tarsendo/Leerlingen/NieuwKenmerk.h"
#include "Tarsendo/Lesmail/Dagmailblad.h"
#include "Tarsendo/Lesmail/Groepsmailblad.h"
#include "Tarsendo/Lesmomenten/Lesmomentbulkbewerking.h"
#include "Tarsendo/Lesmomenten/Lesmomentenlijst.h"
#include "Tarsendo/Lesmomenten/Lesmomentvraagblad.h"
#include "Tarsendo/Lessen/Afwezigheidsblad.h"
#include "Tarsendo/Lessen/Dagkiezer.h"
#include "Tarsendo/Lessen/Daglijstinhoud.h"
#include "Tarsendo/Lessen/Groepslesblad.h"
#include "Tarsendo/Lessen/Lesblad.h"
#include "Tarsendo/Lessen/Lesbladbalk.h"
#include "Tarsendo/Lessen/Lessenlijst.h"
#include "Tarsendo/Lessen/Lessenoverzicht.h"
#include "Tarsendo/Lessen/Leswijzigingknop.h"
#include "Tarsendo/Lessen/Ontbrekendelessen.h"
#include "Tarsendo/Lessen/Ontbrekenderij.h"
#include "Tarsendo/Materiaal/Eigenmateriaallijst.h"
#include "Tarsendo/Materiaal/Eigenmateriaalscherm.h"
#include "Tarsendo/Materiaal/EigenmateriaalschermModel.h"
#include "Tarsendo/Materiaal/Leerlingmateriaalscherm.h"
#include "Tarsendo/Materiaal/LeerlingmateriaalschermModel.h"
#include "Tarsendo/Materiaal/Materiaalkiezer.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Balkknop.h"
#include "Tarsendo/Onderdelen/Ballon.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/EigenReden.h"
#include "Tarsendo/Onderdelen/Keuzelijst.h"
#include "Tarsendo/Onderdelen/Keuzerijen.h"
#include "Tarsendo/Onderdelen/Keuzerijlijst.h"
#include "Tarsendo/Onderdelen/Maandkiezer.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Pilsegmenten.h"
#include "Tarsendo/Onderdelen/Schermruimte.h"
#include "Tarsendo/Onderdelen/Sluitkruis.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Planner/Leerlingmomentrij.h"
#include "Tarsendo/Planner/Toewijzing.h"
#include "Tarsendo/Repertoire/Repertoireblad.h"
#include "Tarsendo/Repertoire/Repertoireoverzicht.h"
#include "Tarsendo/Toonmomenten/Deelnemerskiezer.h"
#include "Tarsendo/Toonmomenten/Toonmomenten.h"
#include "Tarsendo/Venster/Hoofdmenu.h"
#include "Tarsendo/Venster/Hoofdpagina.h"
#include "Tarsendo/Venster/Vensterwaarden.h"
#include "Tarsendo/Venster/Werkplek.h"
#include "Tarsendo/Weekrooster/Lesuurblad.h"

#include "Diensten/Sessie.h"
#include "Diensten/Verbinding.h"
#include "Nepsessie.h"
#include "Tarsendo/Bibliotheek/Deelbladen.h"
#include "Tarsendo/Bijlagen/Bijlagevoorbeeld.h"
#include "Tarsendo/Instellingen/Accountverwijdering.h"
#include "Tarsendo/Instellingen/Instrumentblad.h"
#include "Tarsendo/Instellingen/Wachtwoordtoevoeging.h"
#include "Tarsendo/Jaarplannen/Sjabloonbewaren.h"
#include "Tarsendo/Jaarplannen/Sjabloonimport.h"
#include "Tarsendo/Leerlingen/Lesmomentbladen.h"
#include "Tarsendo/Lessen/Lesvrijkeuze.h"
#include "Tarsendo/Lessen/Leswijzigingblad.h"
#include "Tarsendo/Lessen/Verplaatsblad.h"
#include "Tarsendo/Opnames/Inkortblad.h"
#include "Tarsendo/Ouderportaal/Ouderantwoordblad.h"
#include "Tarsendo/Ouderportaal/Portaaluitnodigingblad.h"
#include "Tarsendo/Repertoire/Programmakiesblad.h"
#include "Tarsendo/Repertoire/Repertoirekiesblad.h"
#include "Tarsendo/Repertoire/Repertoirekiezers.h"
#include "Tarsendo/Tekenen/Tekenblad.h"
#include "Tarsendo/Tekenen/Tekeningnaamblad.h"
#include "Tarsendo/Toegang/Codevraag.h"
#include "Tarsendo/Toonmomenten/Programmablad.h"
#include "Tarsendo/Toonmomenten/Repertoireovername.h"
#include "Tarsendo/Toonmomenten/Repetitieblad.h"
#include "Tarsendo/Toonmomenten/Speelmomentenblad.h"
#include "Wachten.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;
using Model = HoofdSchermModel;
using Soort = HoofdSchermModel::Kolomsoort;
using Z = Zijbalkkeuze;

// Makes the two enums usable as column types in the data functions and in QFETCH.
Q_DECLARE_METATYPE(Zijbalkkeuze)
Q_DECLARE_METATYPE(HoofdSchermModel::Kolomsoort)

namespace {

// Every warning and critical message Qt gives while a case runs.
QStringList meldingen;
// The handler that was in place before initTestCase installed vangMelding. It still gets each
// message, and cleanupTestCase puts it back.
QtMessageHandler vorigeHandler = nullptr;

// Gathers the text of warnings and critical messages in meldingen and passes each message on, so
// the normal test log stays complete. The list is emptied before each data row by init, and the
// tests demand at their checkpoints that it is still empty.
void vangMelding(QtMsgType type, const QMessageLogContext& context, const QString& tekst) {
    // The offscreen platform says this of every window that sets a size limit; it is no fault.
    const bool platform = tekst == u"This plugin does not support propagateSizeHints()"_s;
    if ((type == QtWarningMsg || type == QtCriticalMsg) && !platform)
        meldingen << tekst;
    if (vorigeHandler)
        vorigeHandler(type, context, tekst);
}

// Widgets that show as a window of their own without being one of the test's windows: a part of a
// screen shown before it was placed in the window.
class Losvensters : public QObject {
public:
    // Windows the test opens itself. A window has to be in this list before it is shown, as the
    // filter judges at the moment of the show event.
    QList<const QWidget*> eigen;
    QStringList gezien;

    // Installed on the application, so it sees the show events of widgets wherever they are. It
    // returns false in every case and so only watches: the event goes on to its widget.
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override {
        if (gebeurtenis->type() == QEvent::Show && object->isWidgetType()) {
            const auto* w = static_cast<const QWidget*>(object);
            // Dialogs, menus, popups and tooltips have window types of their own and are not
            // counted. What remains is a plain widget without a parent that was shown before it
            // got its place, which the teacher would see flash by.
            if (w->isWindow() && w->windowType() == Qt::Window && !eigen.contains(w))
                gezien << QString::fromLatin1(w->metaObject()->className()) + u" "_s + w->objectName();
        }
        return false;
    }
};

// The screen the tests run on, as the offscreen platform is told to make it, and beside it those of a
// laptop of 1440 × 900 scaled to 150 % and to 125 %, less the desktop's panel.
const QRect schermvlak(0, 0, 1280, 720);
// 1440 × 900 at 150 % leaves 960 × 600 logical pixels, and the panel takes 14 of the height, which
// gives 586. The screens lie side by side, so this one starts at x = 1280, where the first ends.
const QRect scherm150(1280, 0, 960, 586);
// At 125 % the same laptop has 1152 × 720, less 16 for the panel. Its left edge is 1280 + 960 =
// 2240.
const QRect scherm125(2240, 0, 1152, 704);

// What a sheet shows that the teacher cannot read or reach: a text cut or covered, a field squeezed,
// a page scrolling sideways, scrolled to the top and to the end.
QStringList nietHeel(QWidget& blad) {
    // Measures twice, at the top and after scrolling to the end, because a text can be whole in
    // one position and cut in the other. Each time it waits until the layout has come to rest,
    // since sizes read halfway would give false faults. The sideways check is done once.
    Rustmeter rust(blad);
    rust.wacht();
    QStringList fouten = afsnijding::afgesneden(blad) + afsnijding::geknepen(blad) + afsnijding::breder(blad);
    afsnijding::rolNaarEinde(blad);
    rust.wacht();
    fouten << afsnijding::afgesneden(blad) << afsnijding::geknepen(blad);
    // A fault that shows in both positions is reported once.
    fouten.removeDuplicates();
    return fouten;
}

// A sheet or a window lies wholly within the available geometry of the screen its window is on, and
// every button outside its scrolling body is shown whole, inside the sheet and on that screen; a sheet
// shows every text and field whole.
void opScherm(QWidget* blad, const QString& stap, bool alsBlad = true) {
    // The picture is taken before the checks, so it exists for a failing step too. A failure in
    // here leaves only this method: callers that go on with the sheet first ask
    // QTest::currentTestFailed.
    afdruk(*blad, QString::fromUtf8(QTest::currentDataTag()) + u", "_s + stap);
    // A sheet is judged against the screen of the window it belongs to, so one that opens on
    // another screen fails. Without a parent the widget itself decides.
    const QWidget* ouder = blad->parentWidget() ? blad->parentWidget()->window() : blad;
    const QRect ruimte = ouder->screen()->availableGeometry();
    // The frame geometry includes the title bar and borders, so these must fit on the screen as
    // well.
    QVERIFY2(ruimte.contains(blad->frameGeometry()),
             qPrintable(stap + u": "_s + QString::fromLatin1(blad->metaObject()->className()) + u" at "_s +
                        QString::number(blad->frameGeometry().x()) + u","_s +
                        QString::number(blad->frameGeometry().y()) + u" "_s +
                        QString::number(blad->frameGeometry().width()) + u"×"_s +
                        QString::number(blad->frameGeometry().height())));
    const Bladknoppen knoppen = bladknoppenInBeeld(*blad, ruimte);
    QVERIFY2(knoppen.buiten.isEmpty(),
             qPrintable(stap + u": buttons "_s + knoppen.buiten.join(u", "_s) + u" in "_s +
                        QString::fromLatin1(blad->metaObject()->className())));
    // A dialog must have at least one button outside the part that scrolls, or the teacher might
    // have to scroll to get away. A window that is no dialog may have none.
    QVERIFY2(knoppen.aantal > 0 || !qobject_cast<const QDialog*>(blad),
             qPrintable(stap + u": no button outside the body"_s));
    // For a main window the check stops here; maten looks at the texts of the main window at its
    // own sizes.
    if (!alsBlad)
        return;
    const QStringList fouten = nietHeel(*blad);
    QVERIFY2(fouten.isEmpty(),
             qPrintable(stap + u": cut in "_s + QString::fromLatin1(blad->metaObject()->className()) +
                        u": "_s + fouten.join(u"; "_s)));
}

// The sheet shown as a window of its own, if any.
QDialog* getoondBlad() {
    // Gives the first visible dialog among the top-level widgets, so it tells one sheet from none
    // but does not tell two sheets apart. bladen has at most one open when it asks.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* blad = qobject_cast<QDialog*>(w); blad && blad->isVisible())
            return blad;
    return nullptr;
}

// Gives a moment on the Brussels clock, with minutes where they matter: om(2025, 10, 8, 14, 20) is
// twenty past two.
QDateTime om(int jaar, int maand, int dag, int uur, int minuut = 0) {
    return QDateTime(QDate(jaar, maand, dag), QTime(uur, minuut), QTimeZone("Europe/Brussels"));
}

// The destinations with a shortcut in the "Weergave" menu.
const QList<std::pair<Z, Qt::Key>> sneltoetsen{
    {Z::vandaag, Qt::Key_1},        {Z::weekrooster, Qt::Key_2},  {Z::lesmomenten, Qt::Key_3},
    {Z::alleLeerlingen, Qt::Key_4}, {Z::activiteiten, Qt::Key_5}, {Z::toonmomenten, Qt::Key_6},
    {Z::berichten, Qt::Key_7},      {Z::bibliotheek, Qt::Key_8},
};

// Empty for a destination without a shortcut, such as the settings; verlaten then tries the click
// alone.
std::optional<Qt::Key> sneltoets(Z keuze) {
    for (const auto& [k, toets] : sneltoetsen)
        if (k == keuze)
            return toets;
    return std::nullopt;
}

// The raw value serves to name steps and data rows, so a failure tells which destination it was.
QString naam(Z keuze) {
    return Zijbalkkeuzes::ruweWaarde(keuze);
}

// The lesson ids of the two lessons not filled in: Eva's Monday lesson and the Tuesday ensemble.
QString ontbrekendeLes() {
    // The id is worked out from the enrolment and the date, since no such lesson is written. Date
    // and hour must match Eva's hour U2: 1020 minutes on Monday is 17:00, and 13 October 2025 is a
    // Monday.
    return Les::lesIdVoorDatum(u"I5"_s, om(2025, 10, 13, 17), belgischeKalender());
}
QString ontbrekendeGroepsles() {
    // The same for the ensemble: UG2 starts at 1080 minutes on Tuesday, which is 18:00 on 14
    // October. The enrolment part is derived from the hour, as it is for the other group lessons.
    return Les::lesIdVoorDatum(Les::groepsinschrijvingId(u"UG2"_s), om(2025, 10, 14, 18),
                               belgischeKalender());
}

// One academy with two branches and a school year under way, Wednesday 15 October 2025 at noon: Ann
// and Bram share the Wednesday hour at 14:00, Cas and Dora the theory group at 16:00; Eva, whose
// details are incomplete, has a Monday hour and an ensemble on Tuesday, neither filled in; Fien is
// archived. Last week's lessons are written, one lesson next week is cancelled, one work is a
// favourite. The window sits in a frame with the application's menu bar, as in a main window.
struct Wereld;
// The world of the running test, for the steps that open windows through its workspace.
Wereld* dezeWereld = nullptr;

// Owns the setup, the store, the workspace and the window for one data row. The order of use is
// construct, open, then the steps, with ruimOp between them to let the window settle. One Wereld
// lives at a time, since the system clock, the application's event filter and dezeWereld are all
// global.
struct Wereld {
    Opstelling o;
    std::shared_ptr<Administratie> a;
    Werkplek werkplek{o.voorkeuren};
    std::unique_ptr<QMainWindow> venster;
    // Both raw pointers belong to the widget tree under venster and are set by open, so they are
    // null before it and not to be used once the window has gone.
    Vensterwaarden* waarden = nullptr;
    HoofdScherm* scherm = nullptr;
    Losvensters los;

    // With `alleKaarten` the calendar holds a date of every kind of activity card.
    explicit Wereld(bool alleKaarten = false) {
        // The clock stands still at Wednesday 15 October 2025, noon. The lesson ids and the keys
        // in verlaten_data are built on this date, so a change here has to be carried through to
        // them.
        o.klok.zet(om(2025, 10, 15, 12));
        Klok::vervangSysteem(&o.klok);
        a = std::make_shared<Administratie>(std::make_shared<Nepbewaarplaats>(o.g), std::nullopt, o.bestanden,
                                            &o.doelen, o.klok, o.voorkeuren);
        a->zetSchooljaar(Schooljaar{2025});
        // The variable hides the helper of the same name from its own initialiser on, so the
        // helper is called with :: in front.
        Academie academie = ::academie(u"A1"_s, u"Academie Noord"_s);
        academie.vestigingen =
            QList<Academie::Vestiging>{{u"V1"_s, u"Centrum"_s, {}}, {u"V2"_s, u"Zuid"_s, {}}};
        a->zetAcademies({academie});

        Leerling fien = leerling(u"L9"_s, u"A1"_s, u"Fien"_s, u"Wuyts"_s);
        // An inactive pupil is an archived one. The count set further down with
        // zetAantalGearchiveerd is given by hand and must stay in step with the number of such
        // pupils here.
        fien.actief = false;
        // Ann's mother may enter the parent portal, and has not been invited yet.
        Leerling annPeeters = leerling(u"L1"_s, u"A1"_s);
        Contactgegeven mama;
        mama.id = u"C1"_s;
        mama.label = u"Mama"_s;
        mama.waarde = u"mama.peeters@voorbeeld.be"_s;
        // With this flag and an address, the invitation sheets for the parent portal have somebody
        // to invite.
        mama.portaal = true;
        annPeeters.contact.append(mama);
        a->zetLeerlingen({annPeeters, leerling(u"L2"_s, u"A1"_s, u"Bram"_s, u"Claes"_s),
                          leerling(u"L3"_s, u"A1"_s, u"Cas"_s, u"Wouters"_s),
                          leerling(u"L4"_s, u"A1"_s, u"Dora"_s, u"Maes"_s),
                          leerling(u"L5"_s, u"A1"_s, u"Eva"_s, u"Jacobs"_s), fien});
        a->zetAantalGearchiveerd(1);
        // The step plan opened by itself before: its card stands in the sidebar, its popover opens
        // only when clicked.
        o.voorkeuren.zet(Stappenplanvoorkeuren::getoondSleutel({}), true);

        // Starts are minutes from midnight: 840 is 14:00, 1020 is 17:00, 960 is 16:00 and 1080 is
        // 18:00. The lessons written further down and the ids of the lessons not filled in use the
        // same times.
        Lesuur u1 = lesuur(u"U1"_s, u"A1"_s, 2025, Weekdag::woensdag, 840);
        u1.vestiging = u"V1"_s;
        Lesuur u2 = lesuur(u"U2"_s, u"A1"_s, 2025, Weekdag::maandag, 1020);
        u2.vestiging = u"V2"_s;
        Lesuur theorie = lesuur(u"UG"_s, u"A1"_s, 2025, Weekdag::woensdag, 960);
        theorie.vak = u"Notenleer"_s;
        theorie.maxLeerlingen = 10;
        Lesuur samenspel = lesuur(u"UG2"_s, u"A1"_s, 2025, Weekdag::dinsdag, 1080);
        samenspel.vak = u"Samenspel"_s;
        a->zetLesuren({u1, u2, theorie, samenspel});

        // With volledig false the target group and the study year stay unset. That is what puts
        // Eva in the list of pupils still to be completed, where one of the data rows looks for
        // her.
        const auto ingeschreven = [](const QString& id, const QString& leerlingId, const QStringList& uren,
                                     bool volledig) {
            Inschrijving i = inschrijving(id, leerlingId);
            i.lesuurIds = uren;
            if (volledig) {
                i.doelgroep = u"kind"_s;
                i.leerjaar = Leerjaar{2, 1};
            }
            return i;
        };
        a->zetInschrijvingen(
            {ingeschreven(u"I1"_s, u"L1"_s, {u"U1"_s}, true), ingeschreven(u"I2"_s, u"L2"_s, {u"U1"_s}, true),
             ingeschreven(u"I3"_s, u"L3"_s, {u"UG"_s}, true), ingeschreven(u"I4"_s, u"L4"_s, {u"UG"_s}, true),
             ingeschreven(u"I5"_s, u"L5"_s, {u"U2"_s, u"UG2"_s}, false)});

        // Lessons are written for 8 October, a week back, for Ann, Bram and the theory group.
        // Nothing is written for Eva's hour on the 13th or the ensemble on the 14th, so those two
        // are what the list of lessons not filled in has to show.
        Les ann = les(u"LES1"_s, u"I1"_s);
        ann.datum = om(2025, 10, 8, 14);
        Les bram = les(u"LES2"_s, u"I2"_s);
        bram.datum = om(2025, 10, 8, 14);
        Les groep = les(u"LESG"_s, Les::groepsinschrijvingId(u"UG"_s));
        groep.datum = om(2025, 10, 8, 16);
        groep.lesinhoud = u"Intervallen"_s;
        // A cancelled lesson in the future: 22 October, a week ahead, with its content emptied and
        // a reason for the cancellation.
        Les afgelast = les(u"LESX"_s, u"I1"_s);
        afgelast.datum = om(2025, 10, 22, 14);
        afgelast.lesinhoud.clear();
        afgelast.afgelast = Les::Afgelasting::maak(Les::Afgelasting::Reden::leerkrachtZiek);
        a->zetLessen({ann, bram, groep, afgelast});

        Werk sonatine;
        sonatine.id = u"W1"_s;
        sonatine.titel = u"Sonatine"_s;
        sonatine.favoriet = true;
        a->zetWerken({sonatine});
        // These cards include the activities with the ids TOON and SCHOOL, on which some sheets in
        // bladrijen rely. Those sheets need a Wereld made with true.
        if (alleKaarten)
            vulMetAlleKaartsoorten(*a, u"A1"_s);
        a->zetGeladen(true);
        // The filter goes on before a window exists, so the first show event of open is seen too.
        qApp->installEventFilter(&los);
        dezeWereld = this;
    }
    // The pointer and the filter go first, so nothing can reach a half-destroyed Wereld and the
    // closing windows are no longer watched. The clock is given back last, after the put-off
    // deletions, because widgets that go may still ask the time.
    ~Wereld() {
        dezeWereld = nullptr;
        qApp->removeEventFilter(&los);
        // As in the application, the window closes before it goes: an editor still waiting saves while
        // its screens are whole.
        if (venster)
            venster->close();
        venster.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Klok::vervangSysteem(nullptr);
    }

    // The real main window on `keuze`, as the application makes it, in a frame whose menu bar follows it.
    HoofdScherm& open(Z keuze) {
        venster = std::make_unique<QMainWindow>();
        // The frame is listed before it is shown, or the filter would count it as a loose window.
        los.eigen = {venster.get()};
        auto* menu = new Hoofdmenu(venster->menuBar(), werkplek, venster.get());
        auto* pagina = new QWidget;
        // The window's values get the page as their parent and are also attached to it. The screen
        // writes to them and the menu bar follows them, which is how the menu and its shortcuts
        // know this window.
        waarden = new Vensterwaarden(pagina);
        waarden->hangAan(pagina);
        auto* lagen = new QVBoxLayout(pagina);
        lagen->setContentsMargins(0, 0, 0, 0);
        // The page is passed as parent, so the screen is part of the window from the start and
        // does not show up loose.
        scherm = new HoofdScherm(a, &werkplek, nullptr, o.voorkeuren, waarden,
                                 HoofdScherm::Opties{keuze, false, true}, pagina);
        lagen->addWidget(scherm);
        venster->setCentralWidget(pagina);
        menu->volg(waarden);
        // This is larger than the first test screen of 1280 × 720. bladen checks straight after
        // opening that the window nevertheless lies within the screen.
        venster->resize(1300, 820);
        venster->show();
        venster->activateWindow();
        // A warning does not stop the test here, but it lands in meldingen, so the next check that
        // this list is empty fails and names it.
        if (!QTest::qWaitForWindowActive(venster.get()))
            qWarning("the window did not become active");
        return *scherm;
    }

    void ruimOp() const {
        // Deletions put off with deleteLater are sent explicitly, since processEvents does not
        // carry them out. After that the remaining events run, among them the layout requests that
        // the deletions caused.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};

// What a window shows: its destination, the kind and key of its detail and the widgets in its columns.
struct Beeld {
    // Holds names and keys but no pointers, so the pictures of two different windows can be
    // compared with ==.
    std::optional<Z> keuze;
    Soort soort = Soort::placeholder;
    QString sleutel;
    QStringList widgets;

    // A dash stands for a column without a widget, so an empty column and a filled one compare as
    // different.
    static QString klasse(const QWidget* w) {
        return w ? QString::fromLatin1(w->metaObject()->className()) : u"-"_s;
    }
    // Asks the model for the kind and key of the detail and the window for the widgets in its
    // list, detail and wide columns. A window whose model is right but which shows the wrong kind
    // of widget is therefore found as well.
    static Beeld van(const HoofdScherm& s) {
        const Model::Kolom detail = s.model().detail();
        return Beeld{s.keuze(),
                     detail.soort,
                     detail.sleutel,
                     {klasse(s.lijst()), klasse(s.detail()), klasse(s.breed())}};
    }
    bool operator==(const Beeld&) const = default;
    QString tekst() const {
        return (keuze ? naam(*keuze) : u"-"_s) + u" "_s + QString::number(int(soort)) + u" "_s + sleutel +
               u" "_s + widgets.join(u',');
    }
};

// Chooses the detail the way a teacher does: a click on its row in the list column (with Ctrl for a
// second one).
// The library screen in view; none while another shows.
Bibliotheek* getoondeBibliotheek(const HoofdScherm& s) {
    // Screens that are not in view may still exist as children, so the first hit of findChild
    // could be a hidden one. Visibility decides.
    for (Bibliotheek* b : s.findChildren<Bibliotheek*>())
        if (b->isVisible())
            return b;
    return nullptr;
}

// The activities screen in view; none while another shows.
Activiteiten* getoondeActiviteiten(const HoofdScherm& s) {
    for (Activiteiten* a : s.findChildren<Activiteiten*>())
        if (a->isVisible())
            return a;
    return nullptr;
}

// Works through ids in order. An id that starts with an exclamation mark, or the sign for the day
// before, is a step that acts and goes on to the next; the others are the ids of rows to click.
// The walk in verlaten repeats the same list many times in one window, so each step has to leave
// the window as it can be entered again. A failed check leaves only this function, so callers ask
// QTest::currentTestFailed afterwards.
void kies(HoofdScherm& s, Z bron, const QStringList& ids) {
    Qt::KeyboardModifiers toetsen = Qt::NoModifier;
    for (const QString& id : ids) {
        // "<" shows the day before today with the day picker: back to today, then its arrow.
        if (id == u"<"_s) {
            auto* kiezer = s.lijst()->findChild<Dagkiezer*>();
            QVERIFY(kiezer);
            // Going to today first makes the step repeatable: with the arrow alone, the second
            // visit would show 13 October instead of the 14th.
            QTest::mouseClick(kiezer->vandaagknop(), Qt::LeftButton);
            QTest::mouseClick(kiezer->vorigeknop(), Qt::LeftButton);
            QCoreApplication::processEvents();
            continue;
        }
        // "!bibliotheekzoek" types a search into the library.
        if (id == u"!bibliotheekzoek"_s) {
            // After a change of destination the screen may come into view a moment later, so the
            // step keeps asking for a while instead of taking the first answer.
            QTRY_VERIFY(getoondeBibliotheek(s));
            QPointer<Bibliotheek> bieb = getoondeBibliotheek(s);
            // The walk comes here twice: the second time the same screen still holds the first search.
            bieb->findChild<Zoekpil*>()->veld()->clear();
            QTest::keyClicks(bieb->findChild<Zoekpil*>()->veld(), u"sonate"_s);
            QCOMPARE(bieb->model().zoek(), u"sonate"_s);
            continue;
        }
        // "!eigenmateriaalmap" makes a folder on the own-material screen, which then shows it.
        if (id == u"!eigenmateriaalmap"_s) {
            Eigenmateriaalscherm* scherm = nullptr;
            // The pointer is assigned inside the condition, so each attempt looks the screen up
            // again and the last one leaves it filled.
            QTRY_VERIFY((scherm = s.findChild<Eigenmateriaalscherm*>()) && scherm->isVisible());
            scherm->model().vraagNieuweMap();
            QTRY_VERIFY(scherm->mapnaamvraag());
            scherm->model().zetNieuwenaam(u"Toonladders"_s);
            // The name is put in the model and the dialog accepted, without typing. The step then
            // waits until the dialog has gone and the title shows the new folder.
            scherm->mapnaamvraag()->accept();
            QTRY_VERIFY(!scherm->mapnaamvraag());
            QCOMPARE(scherm->titel()->text(), u"Toonladders"_s);
            // A file goes into the new folder; its menu offers every folder but that one.
            QTemporaryDir plek;
            QFile pdf(plek.filePath(u"Etude.pdf"_s));
            QVERIFY(pdf.open(QIODevice::WriteOnly));
            pdf.write("%PDF-1.4 etude");
            // Closing writes the buffered bytes to disk, which has to happen before the file is
            // added from its path.
            pdf.close();
            scherm->model().voegBestandenToe({QUrl::fromLocalFile(pdf.fileName())});
            QTRY_COMPARE(scherm->lijst()->namen(), QStringList{u"Etude"_s});
            // The menu is built but not opened, and the unique_ptr deletes it at the end of the
            // step.
            std::unique_ptr<QMenu> menu(
                scherm->lijst()->maakMenu(scherm->model().zichtbaar().constFirst(), scherm));
            // The new folder is expected as the last action, because the file already lies in it:
            // that action must be disabled while the first one can be chosen.
            const QList<QAction*> mappen = menu->findChild<QMenu*>(u"naarMap"_s)->actions();
            QVERIFY(mappen.constFirst()->isEnabled());
            QVERIFY(!mappen.constLast()->isEnabled());
            // A closed dialog can leave the window inactive. The shortcuts in verlaten need an
            // active window, which is why the steps that open a sheet end in this way.
            s.window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(s.window()));
            continue;
        }
        // "!bibliotheekselectie" selects the library's first row and builds its row menu.
        if (id == u"!bibliotheekselectie"_s) {
            QTRY_VERIFY(getoondeBibliotheek(s));
            QPointer<Bibliotheek> bieb = getoondeBibliotheek(s);
            // The user role of the first cell holds the id of the work, and the selection and the
            // row menu are both addressed by that id.
            const QString eerste = bieb->tabel()->model()->index(0, 0).data(Qt::UserRole).toString();
            bieb->model().zetSelectie({eerste});
            QTRY_VERIFY(bieb->findChild<QWidget*>(u"selectiebalk"_s)->isVisible());
            // Its menu as the right click builds it; shown, a popup would only warn here.
            std::unique_ptr<QMenu> menu(
                Rijmenuweergave::bouw(Rijmenu(bieb->model()).items({eerste}), bieb.data()));
            QCOMPARE(menu->actions().constFirst()->text(), u"Bewerken…"_s);
            continue;
        }
        // "!werkblad" opens the work editor on the library's first work and leaves it with Escape.
        if (id == u"!werkblad"_s) {
            QTRY_VERIFY(getoondeBibliotheek(s));
            QPointer<Bibliotheek> bieb = getoondeBibliotheek(s);
            // Takes the first visible work, so the library must show at least one; the Wereld puts
            // one sonatina in it.
            bieb->model().zetBewerken(bieb->model().zichtbareWerken().first().werk);
            Werkbladen* bladen = nullptr;
            QTRY_VERIFY((bladen = bieb->findChild<Werkbladen*>()) && bladen->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(bladen));
            QCoreApplication::processEvents();
            opScherm(bladen, id);
            // A failure inside opScherm returned only from there. Without this stop the step would
            // go on to close the sheet and add failures of its own.
            if (QTest::currentTestFailed())
                return;
            // The key goes to the inner sheet, the one that holds the editor, and not to the
            // widget around it.
            QTest::keyClick(bladen->blad(), Qt::Key_Escape);
            // Both sides are checked: the widget has gone and the model no longer holds a work to
            // edit. If the model kept it, the next visit would start from a state that still asks
            // for the sheet.
            QTRY_VERIFY(!bieb->findChild<Werkbladen*>());
            QVERIFY(!bieb->model().bewerken());
            s.window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(s.window()));
            continue;
        }
        // "!werkkaart" opens a colleague's work on its card in the library and closes it with Escape.
        if (id == u"!werkkaart"_s) {
            QTRY_VERIFY(getoondeBibliotheek(s));
            QPointer<Bibliotheek> bieb = getoondeBibliotheek(s);
            // This work is not in the teacher's own store. It is made on the spot and handed to
            // the model with the id and name of a colleague.
            Werk tango;
            tango.id = u"WERK-C"_s;
            tango.titel = u"Tango"_s;
            bieb->model().zetBekijken(Kastwerk{tango, u"COLLEGA-C"_s, u"Carla Claes"_s});
            // The card is looked up from the top-level window down, since it need not be a child
            // of the library screen.
            QTRY_VERIFY(s.window()->findChild<Werkkaart*>(u"werkkaart"_s));
            QPointer<Werkkaart> kaart = s.window()->findChild<Werkkaart*>(u"werkkaart"_s);
            QVERIFY(QTest::qWaitForWindowExposed(kaart));
            opScherm(kaart, id);
            if (QTest::currentTestFailed())
                return;
            QTest::keyClick(kaart, Qt::Key_Escape);
            // The QPointer turns null when the card is destroyed, so this waits for the deletion
            // itself and not merely for the card to be hidden.
            QTRY_VERIFY(!kaart);
            QTRY_VERIFY(!bieb->model().bekijken());
            s.window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(s.window()));
            continue;
        }
        // "!partituur" opens the viewer on a file of the library's first work and closes it with Escape.
        if (id == u"!partituur"_s) {
            QTRY_VERIFY(getoondeBibliotheek(s));
            QPointer<Bibliotheek> bieb = getoondeBibliotheek(s);
            // The work is copied, so the choice passed on does not depend on the model's list.
            const Werk werk = bieb->model().zichtbareWerken().first().werk;
            Werk::Bestand bestand;
            bestand.id = u"BESTAND-1"_s;
            bestand.naam = u"partij.pdf"_s;
            // The folder in this path is not the teacher's own, which leads to the refusal awaited
            // below. The viewer is thus tested without a file or a connection.
            bestand.opslagPad = u"leerkrachten/onbekend/werken/x/partij.pdf"_s;
            bieb->model().zetKijken(Partituurkeuze{werk, bestand, std::nullopt});
            QTRY_VERIFY(s.window()->findChild<Partituurkijker*>(u"partituurkijker"_s));
            QPointer<Partituurkijker> kijker = s.window()->findChild<Partituurkijker*>(u"partituurkijker"_s);
            QVERIFY(QTest::qWaitForWindowExposed(kijker));
            // An own file outside the teacher's folder is refused, never fetched.
            QTRY_VERIFY(kijker->model()->fout());
            opScherm(kijker, id);
            if (QTest::currentTestFailed())
                return;
            QTest::keyClick(kijker, Qt::Key_Escape);
            QTRY_VERIFY(!kijker);
            QTRY_VERIFY(!bieb->model().kijken());
            s.window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(s.window()));
            continue;
        }
        // "!deelnemerskiezer" plans a recital, opens its participant picker from the recitals screen,
        // has the first candidate ticked and closes the picker with "Gereed".
        if (id == u"!deelnemerskiezer"_s) {
            QTRY_VERIFY(s.findChild<Toonmomenten*>());
            QPointer<Toonmomenten> scherm = s.findChild<Toonmomenten*>();
            Activiteit concert;
            concert.id = u"CONCERT"_s;
            concert.soort = Activiteit::Soort::toonmoment;
            concert.titel = u"Herfstconcert"_s;
            concert.datum = om(2025, 11, 22, 19);
            concert.einde = om(2025, 11, 22, 21);
            concert.schooljaar = Schooljaar{2025};
            // The recital keeps the same id on each visit and is saved through the store, as the
            // screen would do it. The detail that appears shows that the screen has picked it up.
            s.model().administratie().bewaarActiviteit(concert);
            QTRY_VERIFY(scherm->detail());
            scherm->model().kiesDeelnemers(concert);
            QTRY_VERIFY(s.window()->findChild<Deelnemerskiezer*>(u"deelnemerskiezer"_s));
            QPointer<Deelnemerskiezer> blad = s.window()->findChild<Deelnemerskiezer*>(u"deelnemerskiezer"_s);
            QVERIFY(QTest::qWaitForWindowExposed(blad));
            // The walk comes here more than once: the candidate ticked before stays ticked.
            Keuzerijlijst* lijst = blad->lijst();
            QVERIFY(lijst->rijen()->rowCount() > 0);
            const Keuzerij eerste = lijst->rijen()->rij(0);
            // A click on a ticked box would take the tick away again. On the second visit the
            // candidate may be ticked already, so the click is left out and the count stays at
            // one.
            if (!eerste.vinkjes.constFirst().aan)
                QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {},
                                  lijst->deelvak(eerste.id, 0).center());
            // The text also checks the singular: one tick gives 1 deelnemer.
            QTRY_COMPARE(blad->deelnemerstekst()->text(), u"1 deelnemer"_s);
            opScherm(blad, id);
            if (QTest::currentTestFailed())
                return;
            blad->findChild<QAbstractButton*>(u"gereed"_s)->click();
            QTRY_VERIFY(!blad);
            QTRY_VERIFY(!scherm->model().leerlingenVoor());
            s.window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(s.window()));
            continue;
        }
        // "!leerlingmateriaal" puts a picture on Ann's lesson, clicks its row in the pupils' material and
        // closes the large sheet it opens with "Gereed".
        if (id == u"!leerlingmateriaal"_s) {
            QTRY_VERIFY(s.findChild<Leerlingmateriaalscherm*>());
            QPointer<Leerlingmateriaalscherm> scherm = s.findChild<Leerlingmateriaalscherm*>();
            Administratie& a = s.model().administratie();
            // The lesson is looked up in the store's own list, and the iterator is good only until
            // something is saved. What follows bewaarLes therefore works with the names of the
            // rows.
            const auto plek = std::find_if(a.lessen().cbegin(), a.lessen().cend(),
                                           [](const Les& l) { return l.id == u"LES1"_s; });
            QVERIFY(plek != a.lessen().cend());
            // The picture is added on the first visit only; a second one would give the lesson two
            // attachments with the same id.
            if (plek->bijlagen.isEmpty()) {
                Les les = *plek;
                les.bijlagen.append(
                    Les::Bijlage{u"FOTO"_s, u"Foto"_s, u"image/png"_s, om(2025, 10, 8, 14), {}});
                a.bewaarLes(les);
            }
            // The material is grouped by pupil. The click on Ann's row comes first, and the row of
            // the picture appears after it.
            QTRY_VERIFY(scherm->findChild<QWidget*>(u"leerling:L1"_s));
            QTest::mouseClick(scherm->findChild<QWidget*>(u"leerling:L1"_s), Qt::LeftButton);
            // The name of the row is put together from the lesson LES1 and the attachment FOTO, so
            // it changes along with either id.
            QTRY_VERIFY(scherm->findChild<QWidget*>(u"stuk:LES1-b-FOTO"_s));
            QWidget* rij = scherm->findChild<QWidget*>(u"stuk:LES1-b-FOTO"_s);
            QTest::mouseClick(rij, Qt::LeftButton, {}, rij->rect().center());
            QTRY_VERIFY(s.window()->findChild<Bijlageblad*>());
            QPointer<Bijlageblad> blad = s.window()->findChild<Bijlageblad*>();
            QVERIFY(QTest::qWaitForWindowExposed(blad));
            opScherm(blad, id);
            if (QTest::currentTestFailed())
                return;
            blad->gereedknop()->click();
            QTRY_VERIFY(!blad);
            QTRY_VERIFY(!scherm->model().vergroot());
            s.window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(s.window()));
            continue;
        }
        // "!partiturenlezen" opens "Bestanden inlezen" from the library and closes it with Escape.
        if (id == u"!partiturenlezen"_s) {
            QTRY_VERIFY(getoondeBibliotheek(s));
            QPointer<Bibliotheek> bieb = getoondeBibliotheek(s);
            // The model's flag opens the sheet. Further down the step waits until the flag is off
            // again, as a flag that stayed on would leave the next visit nothing to change.
            bieb->model().zetPartiturenInlezen(true);
            QTRY_VERIFY(s.window()->findChild<Partiturenlezenblad*>(u"partiturenlezen"_s));
            QPointer<Partiturenlezenblad> blad =
                s.window()->findChild<Partiturenlezenblad*>(u"partiturenlezen"_s);
            QVERIFY(QTest::qWaitForWindowExposed(blad));
            opScherm(blad, id);
            if (QTest::currentTestFailed())
                return;
            QTest::keyClick(blad, Qt::Key_Escape);
            QTRY_VERIFY(!blad);
            QTRY_VERIFY(!bieb->model().partiturenInlezen());
            s.window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(s.window()));
            continue;
        }
        // "!werkeninlezen" opens "Bibliotheek importeren" from the library, goes to the column step with a
        // pasted list and on to its preview, and closes it with Escape.
        if (id == u"!werkeninlezen"_s) {
            QTRY_VERIFY(getoondeBibliotheek(s));
            QPointer<Bibliotheek> bieb = getoondeBibliotheek(s);
            bieb->model().zetInlezen(true);
            QTRY_VERIFY(s.window()->findChild<Werkeninlezen*>(u"werkeninlezen"_s));
            QPointer<Werkeninlezen> blad = s.window()->findChild<Werkeninlezen*>(u"werkeninlezen"_s);
            QVERIFY(QTest::qWaitForWindowExposed(blad));
            // The sheet is judged three times, once for each stage: the empty text field, the
            // choice of columns and the preview. Each stage has its own content and could be cut
            // off in its own way.
            opScherm(blad, id);
            if (QTest::currentTestFailed())
                return;
            // One heading line and one work, with semicolons between the columns. That is the
            // least with which the sheet can reach its column stage and a preview.
            blad->editor()->setPlainText(u"Titel;Componist\nEtude;Czerny\n"_s);
            blad->model().verwerkTekst();
            opScherm(blad, id);
            if (QTest::currentTestFailed())
                return;
            blad->model().naarVoorbeeld();
            opScherm(blad, id);
            if (QTest::currentTestFailed())
                return;
            QTest::keyClick(blad, Qt::Key_Escape);
            QTRY_VERIFY(!blad);
            QTRY_VERIFY(!bieb->model().inlezen());
            s.window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(s.window()));
            continue;
        }
        // "!bibliotheekkolom" searches the lesson's library column and puts the work found on the
        // repertoire by its add button (the second walk finds it there already).
        if (id == u"!bibliotheekkolom"_s) {
            // The detail can be null for a moment during a change, so it is tested before its
            // child is looked for.
            QTRY_VERIFY(s.detail() && s.detail()->findChild<Bibliotheekkolom*>());
            QPointer<Bibliotheekkolom> kolom = s.detail()->findChild<Bibliotheekkolom*>();
            // The search field may still hold the text of the former visit, and typing would add
            // to it.
            kolom->zoekpil()->veld()->clear();
            QTest::keyClicks(kolom->zoekpil()->veld(), u"sona"_s);
            QTRY_VERIFY(kolom->model().rij(u"W1"_s));
            // The row is scrolled into view before its button is measured, because the click goes
            // to a position in the viewport.
            kolom->lijst()->scrollTo(kolom->model().indexVan(u"W1"_s));
            const QRect toevoegen = kolom->lijst()->knopvak(u"W1"_s, Kolomrijcel::Knop::toevoegen);
            QVERIFY(!toevoegen.isNull());
            // On a later visit the work is on the repertoire already and cannot be added. The
            // click is then skipped, and the check below holds in both cases.
            if (Bibliotheekkolommodel::toevoegbaar(*kolom->model().rij(u"W1"_s)))
                QTest::mouseClick(kolom->lijst()->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  toevoegen.center());
            // The row is asked for again at each attempt, since the model may have rebuilt its
            // rows after the click.
            QTRY_VERIFY(kolom->model().rij(u"W1"_s) && kolom->model().rij(u"W1"_s)->opRepertoire());
            continue;
        }
        // "!afwezig" reports today's lessons absent through the toolbar's menu and saves the sheet.
        if (id == u"!afwezig"_s) {
            // The toolbar follows the destination a moment later.
            const auto zichtbareKnop = [&s]() -> Leswijzigingknop* {
                for (Leswijzigingknop* k : s.findChildren<Leswijzigingknop*>())
                    if (!k->isHidden())
                        return k;
                return nullptr;
            };
            QTRY_VERIFY(zichtbareKnop());
            Leswijzigingknop* knop = zichtbareKnop();
            // The first action is triggered directly, without opening the menu.
            knop->menu()->actions().first()->trigger();
            QTRY_VERIFY(qobject_cast<Afwezigheidsblad*>(s.blad()));
            QVERIFY(QTest::qWaitForWindowExposed(s.blad()));
            opScherm(s.blad(), id);
            if (QTest::currentTestFailed())
                return;
            // This step saves instead of closing with Escape. The data row that uses it then opens
            // Bram's lesson, so it also shows that the sheet of a lesson reported absent can still
            // be reached.
            QTest::mouseClick(qobject_cast<Afwezigheidsblad*>(s.blad())->bewaarknop(), Qt::LeftButton);
            QTRY_VERIFY(!s.blad());
            // The window manager gives the window back its focus once its sheet is gone.
            s.window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(s.window()));
            continue;
        }
        // "!planner" opens "Voorlopig lesrooster" from the toolbar, gives Ann the Monday hour as a lesson
        // moment by what a palette badge carries, and closes the sheet with Escape.
        if (id == u"!planner"_s) {
            // The button is found by its text, and a hidden one does not count. The lambda is
            // called afresh for each attempt, because the toolbar follows the destination with a
            // delay.
            const auto plannerknop = [&s]() -> QAbstractButton* {
                for (QAbstractButton* k : s.findChildren<QAbstractButton*>())
                    if (k->text() == u"Voorlopig lesrooster"_s && k->isVisible())
                        return k;
                return nullptr;
            };
            QTRY_VERIFY(plannerknop());
            plannerknop()->click();
            QTRY_VERIFY(qobject_cast<Toewijzing*>(s.blad()));
            QPointer<Toewijzing> planner = qobject_cast<Toewijzing*>(s.blad());
            // The sheet may exist before its rows do, so the step waits for Ann's row before it
            // uses it.
            QTRY_VERIFY(planner->rij(u"I1"_s));
            QVERIFY(QTest::qWaitForWindowExposed(planner));
            opScherm(planner, id);
            if (QTest::currentTestFailed())
                return;
            // The string is what a dragged badge carries: the kind, a colon and the id of the
            // hour. The row takes it directly, without a mouse drag, and answers true when it has
            // accepted it.
            QVERIFY(planner->rij(u"I1"_s)->neem({u"lesuren:U2"_s}));
            QTest::keyClick(planner, Qt::Key_Escape);
            QTRY_VERIFY(!planner);
            QTRY_VERIFY(!s.blad());
            s.window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(s.window()));
            continue;
        }
        // "!delingen" opens "Bibliotheek delen" as the sidebar does, and closes it with Escape.
        if (id == u"!delingen"_s) {
            // The sheet hangs on a flag in the window's state. Closing has to clear that flag
            // again, which is checked below, or the state saved for a new window would open the
            // sheet there too.
            s.model().wijzig([](Model::Stand& st) { st.delenBeheren = true; });
            QTRY_VERIFY(qobject_cast<Delingen*>(s.blad()));
            QPointer<Delingen> blad = qobject_cast<Delingen*>(s.blad());
            QVERIFY(QTest::qWaitForWindowExposed(blad));
            opScherm(blad, id);
            if (QTest::currentTestFailed())
                return;
            QTest::keyClick(blad, Qt::Key_Escape);
            QTRY_VERIFY(!blad);
            QTRY_VERIFY(!s.model().stand().delenBeheren);
            s.window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(s.window()));
            continue;
        }
        // "!geleendebeheer" opens "Dubbels en verborgen werken" from the library and closes it with Escape.
        if (id == u"!geleendebeheer"_s) {
            QTRY_VERIFY(getoondeBibliotheek(s));
            QPointer<Bibliotheek> bieb = getoondeBibliotheek(s);
            bieb->model().zetGeleendeBeheren(true);
            QTRY_VERIFY(s.window()->findChild<Geleendebeheer*>(u"geleendebeheer"_s));
            QPointer<Geleendebeheer> blad = s.window()->findChild<Geleendebeheer*>(u"geleendebeheer"_s);
            QVERIFY(QTest::qWaitForWindowExposed(blad));
            opScherm(blad, id);
            if (QTest::currentTestFailed())
                return;
            QTest::keyClick(blad, Qt::Key_Escape);
            QTRY_VERIFY(!blad);
            QTRY_VERIFY(!bieb->model().geleendeBeheren());
            s.window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(s.window()));
            continue;
        }
        // "!opvragen" opens "Lesmomenten opvragen" as the getting-started step does, and closes it with
        // Escape: the store keeps its year and the window its state.
        if (id == u"!opvragen"_s) {
            s.model().wijzig([](Model::Stand& st) { st.lesmomentenOpvragen = true; });
            QTRY_VERIFY(qobject_cast<Lesmomentvraagblad*>(s.blad()));
            QPointer<Lesmomentvraagblad> blad = qobject_cast<Lesmomentvraagblad*>(s.blad());
            QVERIFY(QTest::qWaitForWindowExposed(blad));
            opScherm(blad, id);
            if (QTest::currentTestFailed())
                return;
            QTest::keyClick(blad, Qt::Key_Escape);
            QTRY_VERIFY(!blad);
            QTRY_VERIFY(!s.blad());
            // The window's state must be as before, since heropen copies this state to a new
            // window and compares what both show.
            QVERIFY(!s.model().stand().lesmomentenOpvragen);
            s.window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(s.window()));
            continue;
        }
        // "!groepsmail" and "!lesmail" open the shown group lesson's or lesson's mail sheet from its
        // bar and close it with Escape.
        if (id == u"!groepsmail"_s || id == u"!lesmail"_s) {
            const bool groep = id == u"!groepsmail"_s;
            // The bar's mail button and the sheet it opened, of whichever sheet is shown.
            const auto balk = [&s, groep]() -> std::pair<QAbstractButton*, QDialog*> {
                // The two sheets have different classes but offer the same pair. When the detail
                // in view is of the other class, the pair is empty and the waiting below goes on.
                if (groep) {
                    auto* blad = qobject_cast<Groepslesblad*>(s.detail());
                    return blad
                               ? std::pair<QAbstractButton*, QDialog*>{blad->balk()->mailknop(), blad->blad()}
                               : std::pair<QAbstractButton*, QDialog*>{};
                }
                auto* blad = qobject_cast<Lesblad*>(s.detail());
                return blad ? std::pair<QAbstractButton*, QDialog*>{blad->balk()->mailknop(), blad->blad()}
                            : std::pair<QAbstractButton*, QDialog*>{};
            };
            // The pair is asked for again at each use, because the sheet in it is null until the
            // click has opened it.
            QTRY_VERIFY(balk().first && balk().first->isVisible());
            QTest::mouseClick(balk().first, Qt::LeftButton);
            // For a group the type of the mail sheet is checked; for a single lesson it is enough
            // that a dialog was opened from its bar.
            QTRY_VERIFY(groep ? qobject_cast<Groepsmailblad*>(balk().second) != nullptr
                              : balk().second != nullptr);
            QPointer<QDialog> mail = balk().second;
            QVERIFY(QTest::qWaitForWindowExposed(mail));
            opScherm(mail, id);
            if (QTest::currentTestFailed())
                return;
            QTest::keyClick(mail, Qt::Key_Escape);
            QTRY_VERIFY(!mail);
            s.window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(s.window()));
            continue;
        }
        // "!repertoire" drops the library's first work on the shown lesson's repertoire card, which then
        // lists it.
        if (id == u"!repertoire"_s) {
            const auto kaart = [&s]() -> Repertoireoverzicht* {
                for (Repertoireoverzicht* k : s.findChildren<Repertoireoverzicht*>())
                    if (k->isVisible())
                        return k;
                return nullptr;
            };
            QTRY_VERIFY(kaart());
            // The list is copied before the work is added, so it does not change while its first
            // id is used.
            const QList<Werk> werken = s.model().administratie().werken();
            QVERIFY(!werken.isEmpty());
            // The card takes the work by its id, as it would from a drop, and answers whether it
            // was accepted. The card must then list at least one row.
            QVERIFY(kaart()->model().neemWerken({werken.first().id}));
            QTRY_VERIFY(!kaart()->rijen().isEmpty());
            continue;
        }
        // "!jaarplan" opens the shown lesson's year plan from its toolbar, in a window of its own as the
        // application makes it for the workspace's request, and closes it again.
        if (id == u"!jaarplan"_s) {
            // This step needs the workspace and the list of known windows, which the screen passed
            // to kies does not give, so it goes through the global pointer. It can run only while
            // a Wereld exists.
            Wereld& w = *dezeWereld;
            w.werkplek.zetActief(w.a);
            QPointer<Jaarplanvenster> venster;
            // The request for a year plan is answered here in place of the application. The lambda
            // holds the local venster by reference, so it has to be taken out of the workspace
            // before this block ends, as the step does after closing the window.
            w.werkplek.zetJaarplanopener([&w, &venster](const QString& houderId) {
                venster = new Jaarplanvenster(new JaarplanvensterModel(w.werkplek, houderId));
                // The new window is listed before it is shown, or the filter would report it as
                // loose.
                w.los.eigen.append(venster.data());
                venster->resize(JaarplanvensterModel::beginmaat);
                venster->show();
            });
            auto* blad = qobject_cast<Lesblad*>(s.detail());
            QVERIFY(blad);
            QAbstractButton* knop = blad->findChild<QAbstractButton*>(u"jaarplan"_s);
            QVERIFY(knop && knop->isVisible());
            QTest::mouseClick(knop, Qt::LeftButton);
            QTRY_VERIFY(venster && venster->blad());
            QVERIFY(QTest::qWaitForWindowExposed(venster));
            QPointer<Jaarplanblad> plan = venster->blad();
            // The plan must belong to the enrolment I2, so this step works only after Bram's
            // lesson has been chosen in the list.
            QCOMPARE(plan->model().houderId(), u"I2"_s);
            opScherm(venster, id);
            if (QTest::currentTestFailed())
                return;
            // The repertoire tab lists the pupil's works; "Vorig jaar…" answers with a message or the
            // question, never with nothing.
            QTest::mouseClick(
                plan->tabbalk(), Qt::LeftButton, {},
                plan->tabbalk()->segmentvakken().at(int(Jaarplantab::repertoire)).center().toPoint());
            // The position of the tab comes from its enum value, used as an index into the
            // segments of the bar. The list of works in view proves that the click hit the right
            // one.
            QTRY_VERIFY(plan->repertoire()->werkenlijst()->isVisible());
            opScherm(venster, id);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(plan->kop()->vorigJaar()->isVisible());
            QTest::mouseClick(plan->kop()->vorigJaar(), Qt::LeftButton);
            // Which of the two appears depends on what the store holds for the former year. Either
            // is a good answer, and the one that came is turned down.
            QTRY_VERIFY(plan->meldingvenster() || plan->overnamevraag());
            if (plan->meldingvenster())
                plan->meldingvenster()->reject();
            else
                plan->overnamevraag()->reject();
            QTRY_VERIFY(!plan->meldingvenster() && !plan->overnamevraag());
            // The pointer leaves the list before the window is destroyed: a later widget could get
            // the same address and would then wrongly pass as known.
            w.los.eigen.removeAll(venster.data());
            venster->close();
            QTRY_VERIFY(!venster);
            // Takes back the lambda with its reference to the local variable before that variable
            // goes out of scope.
            w.werkplek.zetJaarplanopener({});
            s.window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(s.window()));
            continue;
        }
        // "!repertoiretabel" opens the shown repertoire card's table sheet and closes it with its cross.
        if (id == u"!repertoiretabel"_s) {
            Repertoireoverzicht* kaart = nullptr;
            for (Repertoireoverzicht* k : s.findChildren<Repertoireoverzicht*>())
                if (k->isVisible())
                    kaart = k;
            QVERIFY(kaart);
            // The table button is waited for, as the card offers it once it has works. The step
            // therefore comes after the one that puts a work on the repertoire, and the count
            // expects exactly one.
            QTRY_VERIFY(kaart->tabelknop() && kaart->tabelknop()->isVisible());
            QTest::mouseClick(kaart->tabelknop(), Qt::LeftButton);
            Repertoireblad* blad = nullptr;
            QTRY_VERIFY((blad = kaart->findChild<Repertoireblad*>()) && blad->isVisible());
            QCOMPARE(blad->tellinglabel()->text(), u"1 werk"_s);
            QVERIFY(QTest::qWaitForWindowExposed(blad));
            opScherm(blad, id);
            if (QTest::currentTestFailed())
                return;
            // Closes with the cross, where the other steps use Escape or a button, so this way out
            // is covered too.
            blad->findChild<Sluitkruis*>()->click();
            QTRY_VERIFY(!kaart->findChild<Repertoireblad*>());
            s.window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(s.window()));
            continue;
        }
        // "!week" and "!maand" give the store a dated activity and switch the activities screen to that
        // calendar with its view pill.
        if (id == u"!week"_s || id == u"!maand"_s) {
            // Thursday 16 October lies in the same week and the same month as the fixed present,
            // so the activity is in view in both calendars without leafing.
            Activiteit proef;
            proef.id = u"KALENDERPROEF"_s;
            proef.titel = u"Technische proef"_s;
            proef.datum = om(2025, 10, 16, 14);
            proef.schooljaar = Schooljaar{2025};
            s.model().administratie().bewaarActiviteit(proef);
            Activiteiten* scherm = nullptr;
            QTRY_VERIFY((scherm = getoondeActiviteiten(s)) != nullptr);
            const Activiteitenweergave weergave =
                id == u"!week"_s ? Activiteitenweergave::week : Activiteitenweergave::maand;
            QTRY_VERIFY(scherm->weergavepil()->isVisible());
            // The value of the view serves as the index of its segment in the pill, so the order
            // of the enum and of the segments must agree.
            QTest::mouseClick(scherm->weergavepil(), Qt::LeftButton, {},
                              scherm->weergavepil()->segmentvakken().value(int(weergave)).center().toPoint());
            if (weergave == Activiteitenweergave::week)
                QTRY_VERIFY(scherm->inhoud() && scherm->inhoud()->findChild<Activiteitenweek*>());
            else
                QTRY_VERIFY(scherm->inhoud() && scherm->inhoud()->findChild<Activiteitenmaand*>());
            // The chip carries the id of the activity in its name. Finding it shows that the
            // calendar was not just opened but also filled.
            QTRY_VERIFY(scherm->inhoud()->findChild<Kalenderchip*>(u"chip:KALENDERPROEF"_s));
            continue;
        }
        // "!herinnering" gives an activity a reminder due today and follows its card above the day's
        // lessons to the activities.
        if (id == u"!herinnering"_s) {
            // The reminder falls due at midnight on 15 October, the day shown, while the activity
            // itself is on Saturday the 18th. The card is thus there for the reminder and not for
            // the date.
            Activiteit feest;
            feest.id = u"FEEST"_s;
            feest.titel = u"Opendeurdag"_s;
            feest.datum = om(2025, 10, 18, 10);
            feest.schooljaar = Schooljaar{2025};
            feest.herinnerOp = om(2025, 10, 15, 0);
            s.model().administratie().bewaarActiviteit(feest);
            // Goes from the list to the day's content, to the card and to its button, and gives
            // null as soon as one of them is not there. That makes it fit to be asked again until
            // the card appears.
            const auto kaart = [&s]() -> QAbstractButton* {
                auto* inhoud = s.lijst() ? s.lijst()->findChild<Daglijstinhoud*>() : nullptr;
                QWidget* k =
                    inhoud ? inhoud->herinneringen()->findChild<QWidget*>(u"herinnering-FEEST"_s) : nullptr;
                auto* knop = k ? k->findChild<QAbstractButton*>(u"volg"_s) : nullptr;
                return knop && knop->isVisible() ? knop : nullptr;
            };
            QTRY_VERIFY(kaart());
            QTest::mouseClick(kaart(), Qt::LeftButton);
            // This step ends on another destination than it began. It is used in bladen, where
            // nothing follows it, and not in the walk, which expects to stay where it was.
            QTRY_VERIFY(s.keuze() == Z::activiteiten);
            continue;
        }
        // "!activiteitenmail" opens "Activiteiten mailen" from the toolbar and closes it with Escape.
        if (id == u"!activiteitenmail"_s) {
            // A disabled button does not count, as a click on it would do nothing and the wait for
            // the sheet would run out.
            const auto mailknop = [&s]() -> QAbstractButton* {
                for (QAbstractButton* k : s.findChildren<QAbstractButton*>())
                    if (k->text() == u"Mailen…"_s && k->isVisible() && k->isEnabled())
                        return k;
                return nullptr;
            };
            QTRY_VERIFY(mailknop());
            mailknop()->click();
            QTRY_VERIFY(qobject_cast<Activiteitenmailblad*>(s.blad()));
            QPointer<Activiteitenmailblad> blad = qobject_cast<Activiteitenmailblad*>(s.blad());
            QVERIFY(QTest::qWaitForWindowExposed(blad));
            opScherm(blad, id);
            if (QTest::currentTestFailed())
                return;
            QTest::keyClick(blad, Qt::Key_Escape);
            QTRY_VERIFY(!blad);
            QTRY_VERIFY(!s.blad());
            s.window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(s.window()));
            continue;
        }
        // "!dagmail" gives Ann an assignment today, opens "Alle lessen mailen" from the toolbar and closes
        // the sheet with Escape.
        if (id == u"!dagmail"_s) {
            Les vandaag = les(u"DAG1"_s, u"I1"_s);
            vandaag.datum = om(2025, 10, 15, 14);
            // The assignment gives the lesson something to mail. The line with its id in the sheet
            // shows that it was picked up.
            vandaag.opdrachten = u"Toonladder van D"_s;
            s.model().administratie().zetLessen(s.model().administratie().lessen() + QList<Les>{vandaag});
            const auto mailknop = [&s]() -> QAbstractButton* {
                for (QAbstractButton* k : s.findChildren<QAbstractButton*>())
                    if (k->text() == u"Alle lessen mailen"_s && k->isVisible() && k->isEnabled())
                        return k;
                return nullptr;
            };
            QTRY_VERIFY(mailknop());
            mailknop()->click();
            QTRY_VERIFY(qobject_cast<Dagmailblad*>(s.blad()));
            QPointer<Dagmailblad> blad = qobject_cast<Dagmailblad*>(s.blad());
            QTRY_VERIFY(blad->findChild<QWidget*>(u"regel-DAG1"_s));
            QVERIFY(QTest::qWaitForWindowExposed(blad));
            opScherm(blad, id);
            if (QTest::currentTestFailed())
                return;
            QTest::keyClick(blad, Qt::Key_Escape);
            QTRY_VERIFY(!blad);
            QTRY_VERIFY(!s.blad());
            s.window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(s.window()));
            continue;
        }
        // From here on the id is that of a row in the list column. The point plek stays null
        // unless a row has a special place to click.
        QWidget* rij = nullptr;
        QPoint plek;
        // Each destination has its own list with its own way to find a row. The casts give null
        // when another list is in the column, and the check after the switch then names the id
        // that was not found.
        switch (bron) {
        case Z::vandaag:
            if (auto* inhoud = s.lijst()->findChild<Daglijstinhoud*>())
                rij = inhoud->rij(id);
            break;
        case Z::alleLessen:
            if (auto* lijst = qobject_cast<Lessenoverzicht*>(s.lijst()))
                rij = lijst->rij(id);
            break;
        case Z::lesNietIngevuld:
            if (auto* lijst = qobject_cast<Ontbrekendelessen*>(s.lijst()))
                rij = lijst->rij(id);
            break;
        case Z::lesmomenten:
            if (auto* lijst = qobject_cast<Lesmomentenlijst*>(s.lijst()))
                rij = lijst->rij(id);
            break;
        case Z::instellingen:
            for (Zijbalkrij* r : s.lijst()->findChildren<Zijbalkrij*>())
                if (r->rij().titel == Instellingen::titel(*Instellingen::uitRuw(id)))
                    rij = r;
            break;
        // Covers the pupils' lists and the week timetable, which has the same list beside it. The
        // click goes to the capsule within the row, not to the middle of the widget.
        default:
            if (auto* lijst = qobject_cast<Leerlingenlijst*>(s.lijst()))
                if (Leerlinglijstrij* r = lijst->rij(id)) {
                    rij = r;
                    plek = r->capsule().center().toPoint();
                }
            break;
        }
        QVERIFY2(rij, qPrintable(u"no row "_s + id));
        QTest::mouseClick(rij, Qt::LeftButton, toetsen, plek.isNull() ? rij->rect().center() : plek);
        QCoreApplication::processEvents();
        // From the second row on the click adds to the selection instead of replacing it: U1 and
        // then U2 gives two lesson moments. The steps above go on before this line, so a row after
        // a step is still chosen with a plain click.
        toetsen = Qt::ControlModifier;
    }
}

// The sidebar row of a destination, if the sidebar shows one.
Zijbalkrij* zijbalkrij(const HoofdScherm& s, Z keuze) {
    // Null when the sidebar is of another kind or has no row for the destination. The caller turns
    // that into a failure with the name of the step.
    auto* zijbalk = qobject_cast<Zijbalk*>(s.zijbalk());
    if (!zijbalk)
        return nullptr;
    for (Zijbalkrij* rij : zijbalk->rijen())
        if (rij->rij().keuze == keuze)
            return rij;
    return nullptr;
}

} // namespace

// Three tests share one set of helpers. verlaten walks from each detail to the other destinations,
// bladen opens each sheet on screens of different sizes, and maten brings the screens of the walk
// through a series of window sizes.
class NavigatiematrixTest : public QObject {
    Q_OBJECT

public:
    // Before the application is made: the offscreen platform's first screen is 1280 × 720.
    static void initMain() { zetTestschermen({schermvlak, scherm150, scherm125}); }

private slots:
    void initTestCase() {
        vorigeHandler = qInstallMessageHandler(vangMelding);
        // As the application does before its first window.
        Schermruimte::bewaak();
        // On another platform the screens are those of the machine, so the size is checked for the
        // offscreen one alone.
        if (QGuiApplication::platformName() == u"offscreen"_s)
            QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), schermvlak);
    }
    void cleanupTestCase() { qInstallMessageHandler(vorigeHandler); }
    // Runs before each data row, so a warning is charged to the row in which it was given.
    void init() { meldingen.clear(); }

    void verlaten_data();
    void verlaten();
    void bladen_data();
    void bladen();
    void maten_data();
    void maten();

private:
    // A new main window on the state `s` is in shows what `s` shows.
    void heropen(Wereld& w, const HoofdScherm& s, const QString& stap);
};

// Compares what two windows show for one state. It is called for the chosen detail and after each
// switch, so a destination that opens well by clicking but not from a saved state is found too.
void NavigatiematrixTest::heropen(Wereld& w, const HoofdScherm& s, const QString& stap) {
    // The state is copied, because the window it comes from lives on.
    const Model::Stand opgeslagen = s.model().stand();
    const Beeld verwacht = Beeld::van(s);
    {
        // The new window lives within this block and is destroyed before the warnings are judged,
        // so a warning given while it goes counts as well.
        HoofdScherm nieuw(w.a, &w.werkplek, nullptr, w.o.voorkeuren, nullptr,
                          HoofdScherm::Opties{opgeslagen.keuze, false, true});
        w.los.eigen.append(&nieuw);
        nieuw.resize(1300, 820);
        nieuw.show();
        // The whole state is put in after showing, in one change. The events run after it, so both
        // windows have settled when they are compared.
        nieuw.model().wijzig([&opgeslagen](Model::Stand& st) { st = opgeslagen; });
        w.ruimOp();
        opScherm(&nieuw, stap + u", new window"_s, false);
        const Beeld beeld = Beeld::van(nieuw);
        // The window lives on the stack, so its address may well be used again by the next one. It
        // leaves the list of known windows before it goes.
        w.los.eigen.removeAll(&nieuw);
        QVERIFY2(beeld == verwacht, qPrintable(stap + u": "_s + beeld.tekst() + u" ≠ "_s + verwacht.tekst()));
    }
    w.ruimOp();
    QVERIFY2(meldingen.isEmpty(), qPrintable(stap + u": "_s + meldingen.join(u" | "_s)));
    // The new window took the activation, and the keys of the next step are meant for the old one.
    w.venster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.venster.get()));
}

void NavigatiematrixTest::verlaten_data() {
    QTest::addColumn<Zijbalkkeuze>("bron");
    QTest::addColumn<QStringList>("kiezen");
    QTest::addColumn<HoofdSchermModel::Kolomsoort>("soort");
    QTest::addColumn<QString>("sleutel");

    // A lesson of today that is not written yet has no id, so its detail is known by the enrolment
    // and the day: I2-2025-10-15. For a group the hour's id UG takes the place of the enrolment. A
    // written lesson goes by its own id, such as LES1.
    const QString vandaag = u"-2025-10-15"_s;
    const QString groep = Les::groepsinschrijvingId(u"UG"_s);
    QTest::newRow("Vandaag, lesblad")
        << Z::vandaag << QStringList{u"I2"_s} << Soort::lesblad << u"I2"_s + vandaag;
    QTest::newRow("Vandaag, groepslesblad")
        << Z::vandaag << QStringList{groep} << Soort::groepslesblad << u"UG"_s + vandaag;
    QTest::newRow("Vandaag, groepslesblad na de groepsmail")
        << Z::vandaag << QStringList{groep, u"!groepsmail"_s} << Soort::groepslesblad << u"UG"_s + vandaag;
    // First a day back, then the ensemble's row, so the key ends in 2025-10-14. It is the Tuesday
    // before the fixed present.
    QTest::newRow("Vandaag, groepslesblad van gisteren")
        << Z::vandaag << QStringList{u"<"_s, Les::groepsinschrijvingId(u"UG2"_s)} << Soort::groepslesblad
        << u"UG2-2025-10-14"_s;
    QTest::newRow("Vandaag, lesblad na de mail van de dag")
        << Z::vandaag << QStringList{u"!dagmail"_s, u"I2"_s} << Soort::lesblad << u"I2"_s + vandaag;
    QTest::newRow("Vandaag, lesblad na een werk uit de bibliotheekkolom")
        << Z::vandaag << QStringList{u"I2"_s, u"!bibliotheekkolom"_s} << Soort::lesblad << u"I2"_s + vandaag;
    // The step comes before the choice of the row here, so the detail is chosen after the absence
    // has been saved.
    QTest::newRow("Vandaag, lesblad na een afwezigheid")
        << Z::vandaag << QStringList{u"!afwezig"_s, u"I2"_s} << Soort::lesblad << u"I2"_s + vandaag;
    QTest::newRow("Vandaag, lesblad na een werk op het repertoire")
        << Z::vandaag << QStringList{u"I2"_s, u"!repertoire"_s} << Soort::lesblad << u"I2"_s + vandaag;
    QTest::newRow("Vandaag, lesblad na de repertoiretabel")
        << Z::vandaag << QStringList{u"I2"_s, u"!repertoire"_s, u"!repertoiretabel"_s} << Soort::lesblad
        << u"I2"_s + vandaag;
    QTest::newRow("Alle lessen, lesblad")
        << Z::alleLessen << QStringList{u"LES1"_s} << Soort::lesblad << u"LES1"_s;
    QTest::newRow("Alle lessen, groepslesblad")
        << Z::alleLessen << QStringList{u"LESG"_s} << Soort::groepslesblad << u"LESG"_s;
    // The id worked out for the lesson is both the row to click and the key expected, so the list
    // and the detail must derive it in the same way.
    QTest::newRow("Les niet ingevuld, lesblad")
        << Z::lesNietIngevuld << QStringList{ontbrekendeLes()} << Soort::lesblad << ontbrekendeLes();
    QTest::newRow("Les niet ingevuld, groepslesblad")
        << Z::lesNietIngevuld << QStringList{ontbrekendeGroepsles()} << Soort::groepslesblad
        << ontbrekendeGroepsles();
    QTest::newRow("Lesmomenten, lesmomentfiche")
        << Z::lesmomenten << QStringList{u"U1"_s} << Soort::lesmomentfiche << u"U1"_s;
    QTest::newRow("Lesmomenten, lesmomentfiche na het voorlopig lesrooster")
        << Z::lesmomenten << QStringList{u"!planner"_s, u"U1"_s} << Soort::lesmomentfiche << u"U1"_s;
    QTest::newRow("Lesmomenten, lesmomentfiche na Lesmomenten opvragen")
        << Z::lesmomenten << QStringList{u"!opvragen"_s, u"U1"_s} << Soort::lesmomentfiche << u"U1"_s;
    // With two rows chosen the detail is about the selection as a whole and has no key.
    QTest::newRow("Lesmomenten, twee lesmomenten")
        << Z::lesmomenten << QStringList{u"U1"_s, u"U2"_s} << Soort::lesmomentselectie << QString();
    QTest::newRow("Bibliotheek, na een zoekopdracht")
        << Z::bibliotheek << QStringList{u"!bibliotheekzoek"_s} << Soort::placeholder << QString();
    QTest::newRow("Bibliotheek, een werk gekozen na zijn rijmenu")
        << Z::bibliotheek << QStringList{u"!bibliotheekselectie"_s} << Soort::placeholder << QString();
    QTest::newRow("Bibliotheek, na het werkblad")
        << Z::bibliotheek << QStringList{u"!werkblad"_s} << Soort::placeholder << QString();
    QTest::newRow("Bibliotheek, na de werkkaart van een collega")
        << Z::bibliotheek << QStringList{u"!werkkaart"_s} << Soort::placeholder << QString();
    QTest::newRow("Bibliotheek, na de partituurkijker")
        << Z::bibliotheek << QStringList{u"!partituur"_s} << Soort::placeholder << QString();
    QTest::newRow("Bibliotheek, na Bestanden inlezen")
        << Z::bibliotheek << QStringList{u"!partiturenlezen"_s} << Soort::placeholder << QString();
    QTest::newRow("Bibliotheek, na Bibliotheek importeren")
        << Z::bibliotheek << QStringList{u"!werkeninlezen"_s} << Soort::placeholder << QString();
    QTest::newRow("Bibliotheek, na Dubbels en verborgen werken")
        << Z::bibliotheek << QStringList{u"!geleendebeheer"_s} << Soort::placeholder << QString();
    QTest::newRow("Bibliotheek, na Bibliotheek delen")
        << Z::bibliotheek << QStringList{u"!delingen"_s} << Soort::placeholder << QString();
    QTest::newRow("Eigen materiaal, na een nieuwe map")
        << Z::eigenMateriaal << QStringList{u"!eigenmateriaalmap"_s} << Soort::placeholder << QString();
    QTest::newRow("Leerlingmateriaal, na een beeld in het groot")
        << Z::leerlingmateriaal << QStringList{u"!leerlingmateriaal"_s} << Soort::placeholder << QString();
    QTest::newRow("Activiteiten, als week")
        << Z::activiteiten << QStringList{u"!week"_s} << Soort::placeholder << QString();
    QTest::newRow("Activiteiten, als maand")
        << Z::activiteiten << QStringList{u"!maand"_s} << Soort::placeholder << QString();
    QTest::newRow("Toonmomenten, na de deelnemerskiezer")
        << Z::toonmomenten << QStringList{u"!deelnemerskiezer"_s} << Soort::placeholder << QString();
    // Choosing a pupil beside the week timetable does not replace the timetable with the pupil's
    // page; the kind stays the same.
    QTest::newRow("Weekrooster, een leerling gekozen")
        << Z::weekrooster << QStringList{u"L1"_s} << Soort::weekrooster << QString();
    QTest::newRow("Alle leerlingen, leerlingfiche")
        << Z::alleLeerlingen << QStringList{u"L1"_s} << Soort::leerlingfiche << u"L1"_s;
    QTest::newRow("Alle leerlingen, twee leerlingen")
        << Z::alleLeerlingen << QStringList{u"L1"_s, u"L2"_s} << Soort::leerlingselectie << QString();
    QTest::newRow("Nog aan te vullen, leerlingfiche")
        << Z::onvolledigeLeerlingen << QStringList{u"L5"_s} << Soort::leerlingfiche << u"L5"_s;
    QTest::newRow("Gearchiveerd, leerlingfiche")
        << Z::gearchiveerdeLeerlingen << QStringList{u"L9"_s} << Soort::leerlingfiche << u"L9"_s;
    // Goes through the list of settings pages itself, so a page added to it gets a row here
    // without further work.
    for (const Instelling pagina : Instellingen::alle()) {
        const QString ruw = Instellingen::ruw(pagina);
        QTest::addRow("Instellingen, %s", qPrintable(ruw))
            << Z::instellingen << QStringList{ruw} << Soort::instellingenpagina << ruw;
    }
    // The destinations of one wide screen show no detail of their own.
    for (const Z breed : {Z::lessentabel, Z::leerlingentabel, Z::bibliotheek, Z::bibliotheekFavorieten,
                          Z::eigenMateriaal, Z::leerlingmateriaal, Z::leswijzigingen, Z::activiteiten,
                          Z::toonmomenten, Z::berichten, Z::jaarplannen})
        QTest::addRow("%s", qPrintable(naam(breed)))
            << breed << QStringList() << Soort::placeholder << QString();
}

void NavigatiematrixTest::verlaten() {
    QFETCH(Zijbalkkeuze, bron);
    QFETCH(QStringList, kiezen);
    QFETCH(HoofdSchermModel::Kolomsoort, soort);
    QFETCH(QString, sleutel);

    // One window serves the whole row. What a step saves or adds stays for the steps after it,
    // just as in a day's work.
    Wereld w;
    HoofdScherm& s = w.open(bron);
    w.ruimOp();

    // Brings the window back to the source with its detail open, which each switch needs as its
    // starting point. The destination is set directly and only if the window is elsewhere, and the
    // detail is then checked against the data row.
    const auto kiesDetail = [&](const QString& stap) {
        if (s.keuze() != bron)
            s.zetKeuze(bron);
        kies(s, bron, kiezen);
        if (QTest::currentTestFailed())
            return;
        const Model::Kolom detail = s.model().detail();
        QVERIFY2(
            detail.soort == soort && detail.sleutel == sleutel,
            qPrintable(stap + u": chosen "_s + QString::number(int(detail.soort)) + u" "_s + detail.sleutel));
        w.ruimOp();
    };

    kiesDetail(u"first choice"_s);
    if (QTest::currentTestFailed())
        return;
    heropen(w, s, u"on the chosen detail"_s);
    if (QTest::currentTestFailed())
        return;

    // The destinations are counted from 0 to aantal, so their values have to be consecutive. The
    // source itself is skipped.
    for (int i = 0; i < Zijbalkkeuzes::aantal; ++i) {
        const auto doel = Z(i);
        if (doel == bron)
            continue;
        for (const bool viaSneltoets : {false, true}) {
            const std::optional<Qt::Key> toets = sneltoets(doel);
            if (viaSneltoets && !toets)
                continue;
            // The week timetable has no row of its own: the sidebar's "Lesmomenten" leads to it.
            if (!viaSneltoets && doel == Z::weekrooster)
                continue;
            const QString stap = naam(bron) + u" → "_s + naam(doel) + (viaSneltoets ? u" (Ctrl)"_s : u""_s);
            kiesDetail(stap);
            if (QTest::currentTestFailed())
                return;

            if (viaSneltoets) {
                // A key press goes to the widget with the focus, as it does for a teacher typing,
                // so an editor that swallowed the shortcut would be found. If the focus is nowhere
                // or in another window, the frame gets the key.
                QWidget* focus = QApplication::focusWidget();
                QTest::keyClick(focus && focus->window() == w.venster.get() ? focus : w.venster.get(), *toets,
                                Qt::ControlModifier);
            } else {
                Zijbalkrij* rij = zijbalkrij(s, doel);
                QVERIFY2(rij, qPrintable(stap + u": no sidebar row"_s));
                QTest::mouseClick(rij, Qt::LeftButton, {}, rij->rect().center());
            }
            w.ruimOp();

            // The sidebar row for the lesson moments stands for two destinations, so after a click
            // either one is right. The shortcut names one destination and must lead there.
            if (doel == Z::lesmomenten && !viaSneltoets)
                QVERIFY2(s.keuze() == Z::lesmomenten || s.keuze() == Z::weekrooster, qPrintable(stap));
            else
                QVERIFY2(s.keuze() == doel,
                         qPrintable(stap + u": shows "_s + naam(s.keuze().value_or(Z::vandaag))));
            QVERIFY2(meldingen.isEmpty(), qPrintable(stap + u": "_s + meldingen.join(u" | "_s)));
            // The list of loose windows is not emptied between steps. The first step at which one
            // appears fails, and the test stops there.
            QVERIFY2(w.los.gezien.isEmpty(),
                     qPrintable(stap + u": shown loose: "_s + w.los.gezien.join(u", "_s)));
            // The new window is built on the state after the switch, so this covers the
            // destination as well as the detail that was left.
            heropen(w, s, stap);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

namespace {

// A sheet the main window opens: from the destination `bron`, by the steps `kies` takes (which check
// the sheets they open) or by the window's own state.
struct Bladrij {
    // A row uses one of three ways to open its sheet, and the other fields stay empty. bladen
    // looks at open first, then at stand, and takes the steps when neither is given.
    const char* naam;
    Z bron;
    QStringList stappen;
    std::function<void(Model::Stand&)> stand;
    // A sheet a screen opens over itself, opened the same way over the main window's screen.
    std::function<void(Administratie&, QWidget*)> open;
};

// Opens a sheet as the screens do: window-modal over `ouder`, deleted once closed.
void toon(QDialog* blad) {
    // Opens without blocking, so the test can go on to look at the sheet. As the sheet deletes
    // itself once closed, callers must not keep a bare pointer to it.
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    blad->open();
}

// Ann signed in with her address, for the account page's sheets; the session goes with `ouder`.
std::pair<Sessie*, Leerkracht> aangemeld(QWidget* ouder) {
    auto* sessie = new Sessie(std::make_shared<NepAanmelding>(), std::make_shared<NepBoek>(), ouder);
    wacht(sessie->meldAanMetEmail(u"ann.peeters@voorbeeld.be"_s, u"geheim1"_s));
    return {sessie, *sessie->status().leerkracht()};
}

// The autumn concert of every kind of card, with Ann and Bram playing.
Activiteit kerstconcert(Administratie& a) {
    // Gives Ann and Bram a programme for the activity TOON and then returns that activity. If the
    // store has none with that id the result is an empty activity, so the Wereld has to be made
    // with all cards.
    a.zetToonprogrammas({Toonprogramma::nieuw(u"TOON"_s, u"I1"_s, Schooljaar{2025}),
                         Toonprogramma::nieuw(u"TOON"_s, u"I2"_s, Schooljaar{2025})});
    for (const Activiteit& x : a.activiteiten())
        if (x.id == u"TOON"_s)
            return x;
    return {};
}

// The start of Wednesday 15 October in Brussels, the day the window shows.
QDateTime vandaag() {
    return belgischeKalender().beginVanDag(om(2025, 10, 15, 12));
}

// The list is static: it is built at the first call and the same rows serve the data function and
// the test, which pass them on by index. The lambdas get the store and the screen as arguments
// when they run, so they hold nothing of a Wereld that has gone.
const QList<Bladrij>& bladrijen() {
    const QString groep = Les::groepsinschrijvingId(u"UG"_s);
    static const QList<Bladrij> rijen{
        {"Werk bewerken", Z::bibliotheek, {u"!werkblad"_s}, {}, {}},
        {"Werkkaart van een collega", Z::bibliotheek, {u"!werkkaart"_s}, {}, {}},
        {"Afwezigheid", Z::vandaag, {u"!afwezig"_s}, {}, {}},
        {"Voorlopig lesrooster", Z::lesmomenten, {u"!planner"_s}, {}, {}},
        {"Lesmomenten opvragen", Z::lesmomenten, {u"!opvragen"_s}, {}, {}},
        {"Groepsmail", Z::vandaag, {groep, u"!groepsmail"_s}, {}, {}},
        {"Lesmail", Z::vandaag, {u"I2"_s, u"!lesmail"_s}, {}, {}},
        {"Repertoiretabel", Z::vandaag, {u"I2"_s, u"!repertoire"_s, u"!repertoiretabel"_s}, {}, {}},
        {"Alle lessen mailen", Z::vandaag, {u"!dagmail"_s}, {}, {}},
        {"Jaarplan", Z::vandaag, {u"I2"_s, u"!jaarplan"_s}, {}, {}},
        {"Nieuwe academie", Z::instellingen, {}, [](Model::Stand& st) { st.nieuweAcademie = true; }, {}},
        {"Vakken kiezen", Z::instellingen, {}, [](Model::Stand& st) { st.vakkenKiezenVoor = u"A1"_s; }, {}},
        {"Toegang tot het ouderportaal",
         Z::instellingen,
         {},
         [](Model::Stand& st) {
             // The access sheet belongs to the portal's settings page, so that page is chosen in
             // the same change.
             st.geselecteerdeInstelling = Instelling::ouderportaal;
             st.portaaltoegangVoor = u"A1"_s;
         },
         {}},
        {"Nieuwe leerling",
         Z::alleLeerlingen,
         {},
         [](Model::Stand& st) { st.nieuweLeerlingBlad = true; },
         {}},
        {"Lesmomenten vragen",
         Z::alleLeerlingen,
         {},
         [](Model::Stand& st) { st.vraagLesmomenten = u"I5"_s; },
         {}},
        {"Lesmomenten kiezen",
         Z::lesmomenten,
         {},
         [](Model::Stand& st) { st.lesmomentenVoor = u"I5"_s; },
         {}},
        {"Nieuw lesmoment", Z::lesmomenten, {}, [](Model::Stand& st) { st.nieuwLesmoment = true; }, {}},
        {"Nieuwe losse les", Z::vandaag, {}, [](Model::Stand& st) { st.nieuweLosseLes = true; }, {}},
        {"Lesrooster mailen", Z::lesmomenten, {}, [](Model::Stand& st) { st.roostermailen = true; }, {}},
        {"Herinnering naar Activiteiten", Z::vandaag, {u"!herinnering"_s}, {}, {}},
        {"Activiteiten mailen via de werkbalk", Z::activiteiten, {u"!activiteitenmail"_s}, {}, {}},
        {"Activiteiten mailen",
         Z::activiteiten,
         {},
         [](Model::Stand& st) { st.activiteitenMailen = true; },
         {}},
        {"Agenda's",
         Z::activiteiten,
         {},
         [](Model::Stand& st) {
             st.agendaverzoek = Agendaverzoek{Agendaverzoek::Soort::agendas, {}};
         },
         {}},
        {"Nieuwe activiteit",
         Z::activiteiten,
         {},
         [](Model::Stand& st) {
             st.agendaverzoek = Agendaverzoek{Agendaverzoek::Soort::nieuw, Activiteit::Soort::andere};
         },
         {}},
        {"Toonmoment toevoegen",
         Z::toonmomenten,
         {},
         [](Model::Stand& st) {
             st.agendaverzoek = Agendaverzoek{Agendaverzoek::Soort::nieuw, Activiteit::Soort::toonmoment};
         },
         {}},
        {"Delen beheren", Z::bibliotheek, {}, [](Model::Stand& st) { st.delenBeheren = true; }, {}},
        {"Importeren", Z::alleLeerlingen, {}, [](Model::Stand& st) { st.importeren = true; }, {}},
        {"Leerlingen exporteren", Z::alleLeerlingen, {}, [](Model::Stand& st) { st.exporteren = true; }, {}},
        {"Lessen exporteren", Z::alleLessen, {}, [](Model::Stand& st) { st.lessenExporteren = true; }, {}},
        {"Samenvatting", Z::alleLessen, {}, [](Model::Stand& st) { st.samenvatting = true; }, {}},
        {"Ouderportaal", Z::alleLeerlingen, {}, [](Model::Stand& st) { st.portaalvoorbeeld = u"L1"_s; }, {}},
        {"Leerlingkaart",
         Z::alleLeerlingen,
         {},
         {},
         [](Administratie& a, QWidget* ouder) {
             // The pupil is dereferenced without a test; the Wereld holds L1 in each row.
             toon(new Leerlingkaart(a, *a.leerlingMetId(u"L1"_s), {}, ouder));
         }},
        {"Leerlingen samen bewerken",
         Z::alleLeerlingen,
         {},
         {},
         [](Administratie& a, QWidget* ouder) {
             Bulkbewerking::open(a, {u"L1"_s, u"L2"_s}, {}, ouder);
         }},
        {"Lessen van een leerling",
         Z::alleLeerlingen,
         {},
         {},
         [](Administratie& a, QWidget* ouder) { Lessenlijst::open(a, u"L1"_s, ouder); }},
        {"Nieuw kenmerk",
         Z::alleLeerlingen,
         {},
         {},
         [](Administratie&, QWidget* ouder) { NieuwKenmerk::open(ouder, {}); }},
        {"Lesmomenten samen bewerken",
         Z::lesmomenten,
         {},
         {},
         [](Administratie& a, QWidget* ouder) {
             Lesmomentbulkbewerking::open(a, {u"U1"_s, u"U2"_s}, {}, ouder);
         }},
        {"Lesmoment bewerken",
         Z::weekrooster,
         {},
         {},
         [](Administratie& a, QWidget* ouder) { toon(new Lesuurblad(a, u"U1"_s, {}, ouder)); }},
        {"Eigen reden",
         Z::vandaag,
         {},
         {},
         [](Administratie&, QWidget* ouder) { EigenReden::open(ouder, {}, QString()); }},
        {"Werk kiezen",
         Z::vandaag,
         {},
         {},
         [](Administratie& a, QWidget* ouder) {
             Werkkiezer::open(ouder, a, u"L1"_s, u"Kies een werk"_s, true, {});
         }},
        {"Materiaal kiezen",
         Z::vandaag,
         {},
         {},
         [](Administratie& a, QWidget* ouder) { Materiaalkiezer::open(ouder, a, u"Kies materiaal"_s, {}); }},
        {"Lijst bewerken",
         Z::bibliotheek,
         {},
         {},
         [](Administratie& a, QWidget* ouder) {
             Werkblad::openLijstbeheer(a, Bibliotheekinstellingen::Lijst::tags, ouder);
         }},
        {"Jaarovergang",
         Z::instellingen,
         {},
         {},
         [](Administratie& a, QWidget* ouder) { toon(new Jaarovergang(a, ouder)); }},
        {"Nieuwe vestiging",
         Z::instellingen,
         {},
         {},
         [](Administratie&, QWidget* ouder) { toon(new NieuweVestiging({}, ouder)); }},
        {"Eigen leerplandoel",
         Z::instellingen,
         {},
         {},
         [](Administratie& a, QWidget* ouder) {
             // Starts from a new goal instead of an existing one, so the store needs no goals for
             // it.
             toon(new Doelbewerker(a, Doelbewerking::nieuw(4, u"vertolkend"_s), ouder));
         }},
        {"Vestiging",
         Z::instellingen,
         {},
         {},
         [](Administratie& a, QWidget* ouder) {
             toon(new Vestigingfiche(a, u"A1"_s, a.academies().first().vestigingen->first(), ouder));
         }},
        {"Vak bewerken",
         Z::instellingen,
         {},
         {},
         [](Administratie& a, QWidget* ouder) {
             // The academy of the Wereld has no subjects. A copy gets one, goes back into the
             // store and then supplies the subject to open, so the sheet finds in the store what
             // it is given.
             Academie noord = a.academies().first();
             noord.instrumenten = {Academie::Instrument{u"Piano"_s, u"Muziek"_s}};
             a.zetAcademies({noord});
             Instrumentblad::open(a, u"A1"_s, noord.instrumenten.first(), ouder);
         }},
        {"Wachtwoord toevoegen",
         Z::instellingen,
         {},
         {},
         [](Administratie&, QWidget* ouder) {
             // The session is made with the screen as its parent and is passed on by reference. It
             // therefore outlives this lambda, which the sheet needs, as it stays open afterwards.
             const auto [sessie, leerkracht] = aangemeld(ouder);
             Wachtwoordtoevoeging::open(ouder->window(), *sessie, leerkracht);
         }},
        {"Account verwijderen",
         Z::instellingen,
         {},
         {},
         [](Administratie&, QWidget* ouder) {
             const auto [sessie, leerkracht] = aangemeld(ouder);
             // The connection is made with the session as its parent, so it lives as long as the
             // session and is deleted with it, although only a reference is passed here.
             Accountverwijdering::open(ouder->window(), *sessie, leerkracht, *new Verbinding(sessie));
         }},
        {"Je code wijzigen",
         Z::instellingen,
         {},
         {},
         [](Administratie&, QWidget* ouder) {
             const auto [sessie, leerkracht] = aangemeld(ouder);
             Codevraag::openBlad(ouder->window(), *sessie, leerkracht);
         }},
        {"Uitnodiging voor het ouderportaal",
         Z::alleLeerlingen,
         {},
         {},
         [](Administratie& a, QWidget* ouder) {
             Portaaluitnodigingblad::open(a, *a.leerlingMetId(u"L1"_s), {}, ouder);
         }},
        {"Uitnodigingen van een academie",
         Z::instellingen,
         {},
         {},
         [](Administratie& a, QWidget* ouder) {
             Portaaluitnodigingblad::openVoorAcademie(a, u"A1"_s, true, ouder);
         }},
        {"Antwoord aan een ouder",
         Z::berichten,
         {},
         {},
         [](Administratie& a, QWidget* ouder) {
             // The message is put in the store as well as passed to the sheet, so both know the
             // same one. Its text is a full sentence or two, which gives the sheet something to
             // wrap.
             Ouderbericht bericht;
             bericht.id = u"BERICHT"_s;
             bericht.leerlingId = u"L1"_s;
             bericht.leerlingnaam = u"Ann Peeters"_s;
             bericht.van = u"mama.peeters@voorbeeld.be"_s;
             bericht.tekst = u"Ann is volgende week op schoolreis. Kan haar les een dag later?"_s;
             bericht.op = om(2025, 10, 14, 20);
             a.zetOuderberichten({bericht});
             Ouderantwoordblad::open(a, bericht, ouder);
         }},
        {"Antwoord op een lesmomentvraag",
         Z::alleLeerlingen,
         {},
         {},
         [](Administratie& a, QWidget* ouder) {
             Lesmomentvraag vraag;
             vraag.id = u"VRAAG"_s;
             vraag.leerlingId = u"L5"_s;
             vraag.academieId = u"A1"_s;
             vraag.inschrijvingIds = {u"I5"_s};
             vraag.schooljaar = Schooljaar{2025};
             vraag.voornaam = u"Eva"_s;
             // The hours offered must exist in the store, since they are looked up and
             // dereferenced here. The branch names go along because an offer shows more than an
             // id.
             vraag.aanbod = {Lesmomentvraag::Aanbod::vanLesuur(*a.lesuurMetId(u"U2"_s), u"Zuid"_s),
                             Lesmomentvraag::Aanbod::vanLesuur(*a.lesuurMetId(u"U1"_s), u"Centrum"_s)};
             vraag.gevraagdOp = om(2025, 10, 1, 12);
             // The end of the term is computed from the moment of asking, so the two can't drift
             // apart when the date is changed.
             vraag.vervaltOp = vraag.gevraagdOp.addSecs(Lesmomentvraag::standaardTermijn);
             // The answer accepts U2 and declines U1 and has a remark, so the sheet has to find
             // room for both outcomes and the text.
             vraag.antwoord = Lesmomentvraag::Antwoord{{{u"U2"_s, true}, {u"U1"_s, false}},
                                                       u"Liefst na school, op woensdag kan het ook."_s,
                                                       om(2025, 10, 3, 18)};
             a.zetLesmomentvragen({vraag});
             Lesmomentbladen::antwoordblad(a, vraag, ouder);
         }},
        {"Les verplaatsen",
         Z::vandaag,
         {},
         {},
         [](Administratie& a, QWidget* ouder) {
             // The lesson to move is Ann's hour at the start of the day shown; hour, day and
             // enrolment together name it.
             toon(new Verplaatsblad(a, Verplaatsverzoek{Lesmoment{u"U1"_s, vandaag(), u"I1"_s}, u"I1"_s},
                                    ouder));
         }},
        {"Dag verplaatsen",
         Z::vandaag,
         {},
         {},
         [](Administratie& a, QWidget* ouder) {
             toon(Leswijzigingblad::maak(a, Leswijzigingverzoek::verplaatsDag(vandaag()), ouder));
         }},
        {"Lesvrije dagen kiezen",
         Z::activiteiten,
         {},
         {},
         [](Administratie& a, QWidget* ouder) { toon(new Lesvrijkeuze(a, u"SCHOOL"_s, ouder)); }},
        {"Opname inkorten",
         Z::vandaag,
         {},
         {},
         [](Administratie& a, QWidget* ouder) {
             Les::Opname opname;
             opname.id = u"OPNAME"_s;
             opname.duur = 42;
             opname.gemaaktOp = om(2025, 10, 8, 14, 20);
             opname.naam = u"Toonladders"_s;
             opname.soort = u"audio/mp4"_s;
             Inkortblad::open(ouder, a, u"LES1"_s, opname, {});
         }},
        {"Tekenen",
         Z::vandaag,
         {},
         {},
         [](Administratie& a, QWidget* ouder) {
             Tekenblad::open(ouder, a, u"LES1"_s, std::nullopt, u"Tekening 1"_s, {});
         }},
        {"Naam van een tekening",
         Z::vandaag,
         {},
         {},
         [](Administratie&, QWidget* ouder) { toon(new Tekeningnaamblad(u"Tekening 1"_s, {}, ouder)); }},
        {"Bijlage bekijken",
         Z::vandaag,
         {},
         {},
         [](Administratie&, QWidget* ouder) {
             // The folder is static because the sheet reads the picture after this lambda has
             // returned. A local one would delete the file too early.
             static QTemporaryDir map;
             const QString pad = map.filePath(u"notenbalk.png"_s);
             QImage beeld(800, 600, QImage::Format_RGB32);
             beeld.fill(Qt::white);
             beeld.save(pad);
             toon(new Bijlagevoorbeeld(
                 pad, Les::Bijlage{u"BEELD"_s, u"Notenbalk"_s, u"image/png"_s, om(2025, 10, 8, 14), {}},
                 nullptr, ouder));
         }},
        {"Bestand delen",
         Z::bibliotheek,
         {},
         {},
         [](Administratie& a, QWidget* ouder) {
             Deelbladen::open(a,
                              Deelstuk{u"W1"_s, u"Sonatine"_s, u"Solopartij"_s, u"sonatine.pdf"_s,
                                       u"leerkrachten/onbekend/werken/W1/sonatine.pdf"_s, std::nullopt},
                              a.leerlingMetId(u"L1"_s), ouder);
         }},
        {"Op het repertoire zetten",
         Z::bibliotheek,
         {},
         {},
         [](Administratie& a, QWidget* ouder) {
             // The names shown are passed in ready-made, while their ids are those of the Wereld:
             // two single enrolments and the theory hour as a group.
             Repertoirekiezerinvoer invoer;
             invoer.werken = u"Sonatine"_s;
             invoer.leerlingen = {{u"I1"_s, u"Ann Peeters"_s}, {u"I2"_s, u"Bram Claes"_s}};
             invoer.groepen = {{u"UG"_s, u"Notenleer"_s}};
             invoer.schooljaar = u"2025–2026"_s;
             Repertoirekiezers::open(a, invoer, ouder);
         }},
        {"Repertoire toevoegen",
         Z::vandaag,
         {},
         {},
         [](Administratie& a, QWidget* ouder) {
             Repertoirekiesblad::open(a, a.inschrijvingMetId(u"I1"_s), std::nullopt, std::nullopt,
                                      &a.voorkeuren(), ouder);
         }},
        {"Programma",
         Z::toonmomenten,
         {},
         {},
         [](Administratie& a, QWidget* ouder) {
             // Called for what it puts in the store; the activity it returns is not needed here.
             kerstconcert(a);
             Programmablad::open(a, Programmakeuze{u"TOON"_s, u"I1"_s}, ouder);
         }},
        {"Programma uit het repertoire",
         Z::toonmomenten,
         {},
         {},
         [](Administratie& a, QWidget* ouder) {
             kerstconcert(a);
             const Toonprogramma programma = Toonprogramma::nieuw(u"TOON"_s, u"I1"_s, Schooljaar{2025});
             // The sheet gets a way to read the programme and a way to write it. Reading gives a
             // copy of the same empty programme each time and writing does nothing, which is
             // enough to lay out the sheet.
             Programmakiesblad::open(a, u"I1"_s,
                                     {[programma] { return programma; }, [](const Toonprogramma&) {}},
                                     &a.voorkeuren(), ouder);
         }},
        {"Repertoire overnemen",
         Z::toonmomenten,
         {},
         {},
         [](Administratie& a, QWidget* ouder) {
             kerstconcert(a);
             Repertoireovername::open(a, u"I1"_s, {}, {}, ouder);
         }},
        {"Repetitie",
         Z::toonmomenten,
         {},
         {},
         [](Administratie& a, QWidget* ouder) {
             kerstconcert(a);
             Repetitieblad::open(a, std::nullopt, u"TOON"_s, u"I1"_s, ouder);
         }},
        {"Speelmomenten",
         Z::toonmomenten,
         {},
         {},
         [](Administratie& a, QWidget* ouder) { Speelmomentenblad::open(a, kerstconcert(a), ouder); }},
        {"Sjabloon importeren",
         Z::jaarplannen,
         {},
         {},
         [](Administratie& a, QWidget* ouder) { Sjabloonkader::open<Sjabloonimport>(a, u"I1"_s, ouder); }},
        {"Sjabloon bewaren",
         Z::jaarplannen,
         {},
         {},
         [](Administratie& a, QWidget* ouder) { Sjabloonkader::open<Sjabloonbewaren>(a, u"I1"_s, ouder); }},
    };
    return rijen;
}

} // namespace

void NavigatiematrixTest::bladen_data() {
    QTest::addColumn<int>("rij");
    QTest::addColumn<QRect>("scherm");
    QTest::addColumn<QSize>("venstermaat");
    // The window as large as the screen leaves it and at its least size, and as large as the screen of
    // a laptop scaled to 150 % and 125 % leaves it.
    for (int i = 0; i < bladrijen().size(); ++i) {
        // The row name is made with printf formatting, which is why a percent sign is written
        // twice below.
        const char* naam = bladrijen().at(i).naam;
        // An empty size means as large as the screen allows; bladen tells the two apart with
        // isValid.
        QTest::addRow("%s, groot venster", naam) << i << schermvlak << QSize();
        // The least size is tried on the first screen. It asks whether a sheet still fits its
        // screen and shows all when the window under it is small.
        QTest::addRow("%s, kleinste venster", naam) << i << schermvlak << Hoofdpagina::minimumGrootte;
        QTest::addRow("%s, 150 %%", naam) << i << scherm150 << QSize();
        QTest::addRow("%s, 125 %%", naam) << i << scherm125 << QSize();
    }
}

// The window is first brought to the screen and size of the row, and the sheet is opened after
// that, so it is placed and measured for that window and not moved along with it.
void NavigatiematrixTest::bladen() {
    QFETCH(int, rij);
    QFETCH(QRect, scherm);
    QFETCH(QSize, venstermaat);
    const Bladrij& blad = bladrijen().at(rij);
    // All cards are put in the calendar, which also gives the sheets about recitals and days off
    // the activities they refer to.
    Wereld w(true);
    HoofdScherm& s = w.open(blad.bron);
    // The window the application makes is no larger than its screen.
    opScherm(w.venster.get(), u"main window"_s, false);
    if (QTest::currentTestFailed())
        return;
    // The frame around the window has a size of its own. It is taken off, so window and frame
    // together fill the screen and no more: on the 960 × 586 screen the inside gets what the frame
    // leaves.
    const QSize kader = w.venster->frameGeometry().size() - w.venster->size();
    w.venster->move(scherm.topLeft());
    w.venster->resize(venstermaat.isValid() ? venstermaat : scherm.size() - kader);
    w.ruimOp();
    // Makes sure that the move brought the window to the intended screen. Otherwise the sheet
    // would be judged against the wrong one and the row would prove nothing.
    QCOMPARE(w.venster->screen()->geometry(), scherm);
    if (blad.open) {
        blad.open(s.model().administratie(), &s);
    } else if (blad.stand) {
        s.model().wijzig(blad.stand);
    } else {
        // The steps look at the sheets they open and close them again, so there is nothing left to
        // check after them.
        kies(s, blad.bron, blad.stappen);
        return;
    }
    // The sheet may delete itself when it closes, so it is held in a pointer that then turns null.
    QPointer<QDialog> getoond;
    QTRY_VERIFY((getoond = getoondBlad()));
    QVERIFY(QTest::qWaitForWindowExposed(getoond));
    QCoreApplication::processEvents();
    opScherm(getoond, QString::fromLatin1(blad.naam));
    if (QTest::currentTestFailed())
        return;
    // The sheet is turned down and not saved. The wait after it shows that it closes and that no
    // other dialog stands behind it.
    getoond->reject();
    QTRY_VERIFY(!getoondBlad());
}

// Every screen of the walk, with a date of every kind on the calendar, maximised, back to normal, at the
// least size and at its first size again: each time the window comes to rest without a warning, and
// at the least and the first size every text shows whole.
void NavigatiematrixTest::maten_data() {
    // Uses the rows of the walk as they are. The columns for the kind and key of the detail are
    // there too, but maten does not read them.
    verlaten_data();
}

void NavigatiematrixTest::maten() {
    QFETCH(Zijbalkkeuze, bron);
    QFETCH(QStringList, kiezen);

    Wereld w(true);
    HoofdScherm& s = w.open(bron);
    w.ruimOp();
    // The detail is chosen once, at the size the window opened with, and then stays open through
    // the changes of size.
    kies(s, bron, kiezen);
    if (QTest::currentTestFailed())
        return;
    w.ruimOp();
    // The hidden appointments show too.
    if (Activiteiten* activiteiten = getoondeActiviteiten(s))
        activiteiten->model().zetToonVerborgen(true);
    // Back from maximised, the window takes the size the teacher gave it before.
    w.venster->resize(1000, 650);
    // The events are run before the measuring starts, so this first change of size is not taken
    // for unrest in a later step.
    w.ruimOp();
    Rustmeter rust(*w.venster);
    // At the least size and at the first size every text shows whole.
    const QList<std::tuple<QString, std::function<void()>, bool>> stappen{
        {u"maximised"_s, [&w] { w.venster->showMaximized(); }, false},
        {u"back to normal"_s, [&w] { w.venster->showNormal(); }, false},
        {u"least size"_s, [&w] { w.venster->resize(Hoofdpagina::minimumGrootte); }, true},
        {u"first size"_s, [&w] { w.venster->resize(Werkplek::beginmaat); }, true},
    };
    // Faults are gathered over the sizes and reported together at the end, so one run lists all of
    // them. Unrest, warnings and loose windows stop the test at once.
    QStringList afgesneden;
    // The order matters: normal comes after maximised and the first size after the least, because
    // a layout can fail to recover from a size it has been through.
    for (const auto& [stap, doe, heel] : stappen) {
        doe();
        // The list holds what was still moving when the waiting ended. An empty one means that the
        // layout settled, which has to hold before the texts can be measured.
        const QStringList onrustig = rust.wacht();
        QVERIFY2(onrustig.isEmpty(), qPrintable(stap + u": still moving: "_s + onrustig.join(u", "_s)));
        if (heel) {
            afdruk(*w.venster, QString::fromUtf8(QTest::currentDataTag()) + u", "_s + stap);
            QStringList fouten = afsnijding::afgesneden(*w.venster) + afsnijding::geknepen(*w.venster);
            // These settings pages fit their column, also at the least size.
            if (kiezen == QStringList{u"ouderportaal"_s} || kiezen == QStringList{u"schooljaar"_s})
                fouten << afsnijding::breder(*w.venster);
            // After the scroll the texts that were out of view are judged too. The next step
            // starts from this scrolled position.
            afsnijding::rolNaarEinde(*w.venster);
            w.ruimOp();
            fouten << afsnijding::afgesneden(*w.venster) << afsnijding::geknepen(*w.venster);
            fouten.removeDuplicates();
            for (const QString& fout : std::as_const(fouten))
                afgesneden << stap + u": "_s + fout;
            // At the first size the sidebar has room for every title, also after the least size.
            if (stap == u"first size"_s)
                for (const Zijbalkrij* rij : s.findChildren<Zijbalkrij*>())
                    if (rij->isVisible() && rij->getoondeTitel() != rij->text())
                        afgesneden << stap + u": "_s + rij->getoondeTitel() + u" in de zijbalk"_s;
        }
        QVERIFY2(meldingen.isEmpty(), qPrintable(stap + u": "_s + meldingen.join(u" | "_s)));
        QVERIFY2(w.los.gezien.isEmpty(),
                 qPrintable(stap + u": shown loose: "_s + w.los.gezien.join(u", "_s)));
    }
    // The later steps set sizes, which count only for a window that has really left the maximised
    // state.
    QVERIFY(!w.venster->isMaximized());
    QVERIFY2(afgesneden.isEmpty(), qPrintable(u"cut: "_s + afgesneden.join(u"; "_s)));
}

QTEST_MAIN(NavigatiematrixTest)
#include "NavigatiematrixTest.moc"
