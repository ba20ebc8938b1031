/*
 * Builds the window's menu bar and keeps its items enabled or disabled to match what can be done
 * now. Items go through voegToe; those that depend on the window also get a rule in m_regels, and
 * the editing commands get a permission method in m_bewerkingen. Two refreshes apply these:
 * werkBij when the followed Vensterwaarden or the search key changes, werkBijBewerken when the
 * focus, the clipboard or the field in use changes. A triggered item looks up its target again at
 * that moment, since the state it was enabled under may have passed.
 */
#include "Tarsendo/Venster/Hoofdmenu.h"

#include "Kern/Ouderportaal/Mailtoadres.h"
#include "Tarsendo/Onderdelen/Allesselectie.h"
#include "Tarsendo/Onderdelen/Mailprogramma.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"
#include "Tarsendo/Onderdelen/Zoekveldsleutel.h"
#include "Tarsendo/Venster/Bewerkveld.h"
#include "Tarsendo/Venster/Productgegevens.h"
#include "Tarsendo/Venster/Vensterwaarden.h"
#include "Tarsendo/Venster/Werkplek.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSysInfo>

using namespace Qt::StringLiterals;

namespace {

using Veld = Vensteracties::Actie Vensteracties::*;

// An invalid address is dropped without a message.
void open(const QUrl& adres) {
    if (adres.isValid())
        QDesktopServices::openUrl(adres);
}

} // namespace

// Creates the menus in the order they appear on the bar. The helper lambdas only live during
// construction, so what they hand to voegToe and m_regels captures `this` and plain values, not
// the lambdas' own locals by reference.
Hoofdmenu::Hoofdmenu(QMenuBar* balk, Werkplek& werkplek, QObject* ouder)
    : QObject(ouder), m_balk(balk), m_werkplek(werkplek) {
    // An item that calls one field of the window's actions, enabled while that field is there.
    auto veldactie = [this](QMenu* menu, const QString& titel, const QKeySequence& toets, Veld veld) {
        // Acts only if the field is filled at the time of the click; the enabled state is no newer
        // than the last werkBij.
        QAction* a = voegToe(menu, titel, toets, [this, veld] {
            if (m_waarden && m_waarden->acties() && ((*m_waarden->acties()).*veld))
                ((*m_waarden->acties()).*veld)();
        });
        // Rules may use `w` without a null test, because werkBij checks m_waarden before calling
        // one.
        m_regels.insert(a, [veld](const Vensterwaarden* w) { return w->acties() && ((*w->acties()).*veld); });
        return a;
    };
    // An item that shows one page of the sidebar. It is disabled while `dicht` contains that page:
    // with berichten in it, "Berichten" is grey and the other pages stay available.
    auto toonactie = [this](QMenu* menu, const QString& titel, const QKeySequence& toets,
                            Zijbalkkeuze keuze) {
        QAction* a = voegToe(menu, titel, toets, [this, keuze] {
            if (m_waarden && m_waarden->acties() && m_waarden->acties()->toon &&
                !m_waarden->acties()->dicht.contains(keuze))
                m_waarden->acties()->toon(keuze);
        });
        m_regels.insert(a, [keuze](const Vensterwaarden* w) {
            return w->acties().has_value() && !w->acties()->dicht.contains(keuze);
        });
    };

    QMenu* bestand = balk->addMenu(u"Bestand"_s);
    veldactie(bestand, u"Nieuwe leerling"_s, QKeySequence(Qt::CTRL | Qt::Key_N),
              &Vensteracties::nieuweLeerling);
    veldactie(bestand, u"Nieuw lesmoment…"_s, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N),
              &Vensteracties::nieuwLesmoment);
    veldactie(bestand, u"Eenmalige les…"_s, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L),
              &Vensteracties::nieuweLosseLes);
    veldactie(bestand, u"Nieuwe activiteit…"_s, {}, &Vensteracties::nieuweActiviteit);
    veldactie(bestand, u"Nieuw toonmoment…"_s, {}, &Vensteracties::nieuwToonmoment);
    veldactie(bestand, u"Nieuwe academie…"_s, {}, &Vensteracties::nieuweAcademie);
    bestand->addSeparator();
    // Has no rule in m_regels, so it stays enabled even when no window values are followed.
    voegToe(bestand, u"Nieuw venster"_s, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_N),
            [this] { m_werkplek.openVenster(Vensterstart::maak(Zijbalkkeuze::vandaag, false, false)); });
    bestand->addSeparator();
    veldactie(bestand, u"Alle lessen mailen…"_s, {}, &Vensteracties::lessenMailen);
    veldactie(bestand, u"Activiteiten mailen…"_s, {}, &Vensteracties::activiteitenMailen);
    bestand->addSeparator();
    veldactie(bestand, u"Leerlingen importeren…"_s, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I),
              &Vensteracties::importeren);
    veldactie(bestand, u"Leerlingen exporteren…"_s, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E),
              &Vensteracties::exporteren);
    bestand->addSeparator();
    // toonmomentafdruk() returns a function, empty when there is nothing to print; the second pair
    // of parentheses calls it.
    QAction* afdruk = voegToe(bestand, u"Afdrukken als PDF…"_s, QKeySequence(Qt::CTRL | Qt::Key_P), [this] {
        if (m_waarden && m_waarden->toonmomentafdruk())
            m_waarden->toonmomentafdruk()();
    });
    m_regels.insert(afdruk, [](const Vensterwaarden* w) { return bool(w->toonmomentafdruk()); });
    bestand->addSeparator();
    // Only announces the wish; closing is left to whoever receives the signal.
    voegToe(bestand, u"Venster sluiten"_s, QKeySequence(Qt::CTRL | Qt::Key_W),
            [this] { emit sluitVenster(); });
    // Asks the windows to close one by one, so a window that refuses its close event can keep the
    // program running.
    voegToe(bestand, u"Palvaro afsluiten"_s, QKeySequence(Qt::CTRL | Qt::Key_Q),
            [] { QApplication::closeAllWindows(); });

    QMenu* bewerken = balk->addMenu(u"Bewerken"_s);
    // A text field claims these keys itself before any shortcut, so a key typed in a field does one thing;
    // the items serve the menu and the fields that leave a key to it.
    const auto bewerking = [this, bewerken](const QString& titel, const QKeySequence& toets,
                                            bool (Bewerkveld::*mag)() const, void (Bewerkveld::*doe)()) {
        // The field is looked up on each trigger, as the focus moves long after the menu is built.
        // m_focus is the widget remembered by werkBijBewerken, not the menu that may hold the keys
        // now.
        QAction* a = voegToe(bewerken, titel, toets, [this, doe] {
            Bewerkveld veld = Bewerkveld::van(m_focus);
            (veld.*doe)();
        });
        // Stores the permission method itself; werkBijBewerken calls it on whichever field is
        // current.
        m_bewerkingen.insert(a, mag);
    };
    bewerking(u"Ongedaan maken"_s, QKeySequence(Qt::CTRL | Qt::Key_Z), &Bewerkveld::kanOngedaanMaken,
              &Bewerkveld::maakOngedaan);
    bewerking(u"Opnieuw"_s, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &Bewerkveld::kanOpnieuw,
              &Bewerkveld::doeOpnieuw);
    bewerken->addSeparator();
    bewerking(u"Knippen"_s, QKeySequence(Qt::CTRL | Qt::Key_X), &Bewerkveld::kanKnippen, &Bewerkveld::knip);
    bewerking(u"Kopiëren"_s, QKeySequence(Qt::CTRL | Qt::Key_C), &Bewerkveld::kanKopieren,
              &Bewerkveld::kopieer);
    bewerking(u"Plakken"_s, QKeySequence(Qt::CTRL | Qt::Key_V), &Bewerkveld::kanPlakken, &Bewerkveld::plak);
    // A widget with a select-all of its own goes first; otherwise the text field's contents are
    // selected. This item stays out of m_bewerkingen because its state depends on both.
    m_allesSelecteren = voegToe(bewerken, u"Alles selecteren"_s, QKeySequence(Qt::CTRL | Qt::Key_A), [this] {
        if (Allesselectie* eigen = Allesselectie::van(m_focus))
            eigen->trigger();
        else
            Bewerkveld::van(m_focus).selecteerAlles();
    });
    bewerken->addSeparator();
    // What may be edited changes with the focus and the clipboard. The refresh on opening catches
    // what neither of them signals.
    connect(bewerken, &QMenu::aboutToShow, this, &Hoofdmenu::werkBijBewerken);
    connect(qApp, &QApplication::focusChanged, this, &Hoofdmenu::werkBijBewerken);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &Hoofdmenu::werkBijBewerken);
    // The search field of the window publishes to the window itself, whichever page shows it.
    m_zoeksleutel = Zoekveldsleutel::van(balk);
    m_zoeken = voegToe(bewerken, u"Zoeken"_s, QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        // Without a published search action this yields an empty function and the key does
        // nothing.
        if (const auto actie = m_zoeksleutel ? m_zoeksleutel->actie() : std::function<void()>())
            actie();
    });
    connect(m_zoeksleutel, &Zoekveldsleutel::gewijzigd, this, &Hoofdmenu::werkBij);
    bewerken->addSeparator();
    veldactie(bewerken, u"Instellingen…"_s, QKeySequence(Qt::CTRL | Qt::Key_Comma),
              &Vensteracties::instellingen);
    veldactie(bewerken, u"Mijn account…"_s, {}, &Vensteracties::mijnAccount);

    QMenu* weergave = balk->addMenu(u"Weergave"_s);
    toonactie(weergave, u"Vandaag"_s, QKeySequence(Qt::CTRL | Qt::Key_1), Zijbalkkeuze::vandaag);
    toonactie(weergave, u"Weekrooster"_s, QKeySequence(Qt::CTRL | Qt::Key_2), Zijbalkkeuze::weekrooster);
    toonactie(weergave, u"Lesmomenten"_s, QKeySequence(Qt::CTRL | Qt::Key_3), Zijbalkkeuze::lesmomenten);
    toonactie(weergave, u"Alle leerlingen"_s, QKeySequence(Qt::CTRL | Qt::Key_4),
              Zijbalkkeuze::alleLeerlingen);
    toonactie(weergave, u"Activiteiten"_s, QKeySequence(Qt::CTRL | Qt::Key_5), Zijbalkkeuze::activiteiten);
    toonactie(weergave, u"Toonmomenten"_s, QKeySequence(Qt::CTRL | Qt::Key_6), Zijbalkkeuze::toonmomenten);
    toonactie(weergave, u"Berichten"_s, QKeySequence(Qt::CTRL | Qt::Key_7), Zijbalkkeuze::berichten);
    toonactie(weergave, u"Bibliotheek"_s, QKeySequence(Qt::CTRL | Qt::Key_8), Zijbalkkeuze::bibliotheek);
    weergave->addSeparator();
    // Text fields keep Ctrl+arrow for their word jumps: they claim the key before any shortcut.
    for (const auto& [titel, toets, stap] :
         {std::tuple{u"Vorige dag"_s, Qt::Key_Left, -1}, std::tuple{u"Volgende dag"_s, Qt::Key_Right, 1}}) {
        // The step is captured per item, so one loop body serves both: -1 goes back a day, 1 goes
        // forward.
        QAction* a = voegToe(weergave, titel, QKeySequence(Qt::CTRL | toets), [this, stap] {
            if (m_waarden && m_waarden->dagbladeren())
                m_waarden->dagbladeren()(stap);
        });
        m_regels.insert(a, [](const Vensterwaarden* w) { return bool(w->dagbladeren()); });
    }

    QMenu* help = balk->addMenu(u"Help"_s);
    // F1 as well: the usual help key here, and Ctrl+? needs Shift on a Belgian keyboard.
    veldactie(help, u"Help bij Palvaro"_s, QKeySequence(Qt::CTRL | Qt::Key_Question), &Vensteracties::hulp)
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Question), QKeySequence(Qt::Key_F1)});
    help->addSeparator();
    voegToe(help, u"Probleem melden of contact…"_s, {}, [this] {
        // Read once, so the mail and the message shown in its place name the same version, build
        // and system.
        const QString versie = Productgegevens::versie();
        const QString bouw = Productgegevens::bouw();
        const QString systeem = QSysInfo::prettyProductName();
        // Without a mail program the teacher still learns where to write, and what to mention.
        if (Mailprogramma::open(probleemmelding(versie, bouw, systeem)))
            return;
        QMessageBox* melding = Vraagvenster::maak(m_balk ? m_balk->window() : nullptr, geenMailprogramma,
                                                  zonderMailprogramma(versie, bouw, systeem));
        // The address is there to be copied.
        if (auto* uitleg = melding->findChild<QLabel*>(u"qt_msgbox_informativelabel"_s))
            uitleg->setTextInteractionFlags(Qt::TextSelectableByMouse);
        Vraagvenster::knop(melding, u"OK"_s, QMessageBox::AcceptRole);
        // open() returns at once, unlike exec(), so the event loop is not nested inside this
        // handler.
        melding->open();
    });
    help->addSeparator();
    voegToe(help, u"Gebruiksvoorwaarden"_s, {},
            [] { open(QUrl(Productgegevens::webadres() + u"/voorwaarden"_s)); });
    voegToe(help, u"Privacybeleid"_s, {}, [] { open(QUrl(Productgegevens::webadres() + u"/privacy"_s)); });

    // No window is followed yet, so the items with a rule start disabled until volg is called.
    werkBij();
    werkBijBewerken();
}

// Gives each item its text, key and action, and records it in m_acties so that actie() can find
// it. An empty key sequence leaves the item without a shortcut. The connection has `this` as its
// context, so it ends with the Hoofdmenu.
QAction* Hoofdmenu::voegToe(QMenu* menu, const QString& titel, const QKeySequence& sneltoets,
                            std::function<void()> actie) {
    auto* a = menu->addAction(titel);
    a->setShortcut(sneltoets);
    connect(a, &QAction::triggered, this, [actie = std::move(actie)] { actie(); });
    m_acties.append(a);
    return a;
}

// Switches the menu to another window's values; null is allowed and disables the items that depend
// on them.
void Hoofdmenu::volg(Vensterwaarden* waarden) {
    // The old connection goes first, or the previous values would keep triggering refreshes and
    // connections would pile up.
    disconnect(m_volging);
    m_waarden = waarden;
    if (waarden)
        m_volging = connect(waarden, &Vensterwaarden::gewijzigd, this, &Hoofdmenu::werkBij);
    werkBij();
}

// Touches only the items with a rule, and the search item; the rest keep the state they have.
void Hoofdmenu::werkBij() {
    for (auto it = m_regels.cbegin(); it != m_regels.cend(); ++it)
        it.key()->setEnabled(m_waarden && it.value()(m_waarden));
    m_zoeken->setEnabled(m_zoeksleutel && m_zoeksleutel->heeftActie());
}

// Runs in a fixed order: settle which widget counts as focused, follow its field, then set the
// items. It is also the callback of the followed field, so it must not change that field's text or
// selection, or it would call itself again.
void Hoofdmenu::werkBijBewerken() {
    // Asks the window for its focus widget rather than the application, so a field in another
    // window does not steer this menu.
    QWidget* focus = m_balk ? m_balk->window()->focusWidget() : nullptr;
    // While the menu bar takes the keys, the commands keep to the field it came from.
    if (!qobject_cast<QMenuBar*>(focus))
        m_focus = focus;
    const Bewerkveld veld = Bewerkveld::van(m_focus);
    // Connections are renewed only when the field differs. Most text changes come back here with
    // the same field, and reconnecting each time would be wasted work.
    if (veld.widget() != m_gevolgd) {
        for (const auto& verbinding : std::as_const(m_veldvolging))
            disconnect(verbinding);
        // Follows the new field, or nothing when there is none: volg then returns an empty list
        // and widget() is null.
        m_veldvolging = veld.volg(this, [this] { werkBijBewerken(); });
        m_gevolgd = veld.widget();
    }
    // The stored values are pointers to member functions, hence the call through `.*`; an empty
    // field answers false to each.
    for (auto it = m_bewerkingen.cbegin(); it != m_bewerkingen.cend(); ++it)
        it.key()->setEnabled((veld.*it.value())());
    // A widget's own select-all takes Ctrl+A; the menu's would make the key ambiguous there.
    Allesselectie* eigen = Allesselectie::van(m_focus);
    // Enabled for either route, matching the choice the action makes when triggered.
    m_allesSelecteren->setEnabled(eigen || veld.kanAllesSelecteren());
    // The narrower context keeps the key from firing window-wide while the widget's own select-all
    // holds it; the menu item can still be clicked. Leaving that widget restores the window-wide
    // key.
    m_allesSelecteren->setShortcutContext(eigen ? Qt::WidgetShortcut : Qt::WindowShortcut);
}

// Compares the full text, so the ellipsis counts: "Instellingen" does not find "Instellingen…".
// Titles are expected to be unique, as the first match wins; an unknown title gives null.
QAction* Hoofdmenu::actie(const QString& titel) const {
    for (QAction* a : m_acties)
        if (a->text() == titel)
            return a;
    return nullptr;
}

// With version 2.0, build 15 and system Linux, the sentence ends in "Palvaro 2.0 (15), Linux."
QString Hoofdmenu::zonderMailprogramma(const QString& versie, const QString& bouw, const QString& systeem) {
    return u"Schrijf naar "_s + Productgegevens::ondersteuningsadres() + u" en vermeld erbij: Palvaro "_s +
           versie + u" ("_s + bouw + u"), "_s + systeem + u'.';
}

QUrl Hoofdmenu::probleemmelding(const QString& versie, const QString& bouw, const QString& systeem) {
    // The leading blank lines leave room to write above the dash, with the version details below
    // it like a signature.
    const QString tekst = u"\n\n—\nPalvaro "_s + versie + u" ("_s + bouw + u"), "_s + systeem;
    return Mailtoadres::maak({Productgegevens::ondersteuningsadres()}, u"Palvaro op Linux"_s, tekst);
}
