/*
 * Derives the main window's toolbar buttons, its notice pill, its sheet and its menu actions from
 * the window state in m_stand, the administration and the clock. The const methods build plain
 * descriptions with callbacks in them, and a callback that is used changes the state through
 * wijzig() or calls a method of the model. werkbalkgroep() turns the current destination into a
 * group, and the two toolbar items and parts of the notice follow from that group. A flag set by a
 * button or a menu action can then come back as a sheet: blad() picks the first one set, and
 * bladGesloten() must clear it again or the same sheet would be returned once more. A lesson
 * change is kept in two places, its id in the state and the request itself in m_leswijziging, and
 * leswijziging() joins them by id.
 */
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Bestandsoplading.h"
#include "Kern/Administratie/Mailverzending.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Dagmail.h"
#include "Kern/Lessen/Lesdagen.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// The toolbars, the sheets and the menu bar of the main window.

namespace {

using Z = Zijbalkkeuze;

} // namespace

// Toolbars ---------------------------------------------------------------------------------------

HoofdSchermModel::Werkbalkgroep HoofdSchermModel::werkbalkgroep() const {
    // Several destinations share a group, so code that needs a finer distinction tests
    // bestemming() again within the group. The settings destination is split further by the
    // selected setting. A destination without a case here gets no buttons of its own and no notice
    // tied to a group.
    switch (bestemming()) {
    case Z::vandaag:
    case Z::alleLessen:
    case Z::lessentabel:
    case Z::lesNietIngevuld:
    case Z::leswijzigingen:
        return Werkbalkgroep::lessen;
    case Z::alleLeerlingen:
    case Z::onvolledigeLeerlingen:
    case Z::gearchiveerdeLeerlingen:
    case Z::leerlingentabel:
        return Werkbalkgroep::leerlingen;
    case Z::weekrooster:
    case Z::lesmomenten:
        return Werkbalkgroep::lesmomenten;
    case Z::activiteiten:
    case Z::toonmomenten:
        return Werkbalkgroep::activiteiten;
    case Z::instellingen:
        if (m_stand.geselecteerdeInstelling == Instelling::academies)
            return Werkbalkgroep::academies;
        if (m_stand.geselecteerdeInstelling == Instelling::ouderportaal)
            return Werkbalkgroep::ouderportaal;
        return Werkbalkgroep::geen;
    default:
        return Werkbalkgroep::geen;
    }
}

namespace {

HoofdSchermModel::Werkbalkknop knop(const QString& titel, const QString& symbool, const QString& hulp,
                                    bool aan, std::function<void()> actie) {
    HoofdSchermModel::Werkbalkknop k;
    k.titel = titel;
    k.symbool = symbool;
    k.hulp = hulp;
    k.ingeschakeld = aan;
    k.actie = std::move(actie);
    return k;
}

} // namespace

// Sets one flag of the window, through its state, when the control is used.
#define PALVARO_ZET(veld, waarde)                                                                            \
    [zelf = QPointer<HoofdSchermModel>(const_cast<HoofdSchermModel*>(this))] {                               \
        if (zelf)                                                                                            \
            zelf->wijzig([](Stand& s) { s.veld = waarde; });                                                 \
    }

// The form depends on the number of academies. With none it is a disabled button, with one a plain
// button that acts on that academy at once, and with two or more a menu with one choice for each.
// The teacher is thus asked to choose just when there is something to choose.
HoofdSchermModel::Werkbalkknop
HoofdSchermModel::academieknop(const QString& titel, const QString& symbool, const QString& hulp,
                               const std::function<void(const QString&)>& actie) const {
    const QList<Academie>& academies = m_administratie->academies();
    if (academies.size() < 2) {
        const std::optional<QString> eerste =
            academies.isEmpty() ? std::nullopt : std::optional<QString>(academies.first().id);
        // The id travels as an optional captured by value, so the action does nothing when it is
        // called without an academy, even if the disabled state was ignored.
        return knop(titel, symbool, hulp, eerste.has_value(), [actie, eerste] {
            if (eerste)
                actie(*eerste);
        });
    }
    Werkbalkknop k;
    k.vorm = Werkbalkknop::Vorm::menu;
    k.titel = titel;
    k.symbool = symbool;
    k.hulp = hulp;
    for (const Academie& academie : academies) {
        // A copy for the closure: the action runs later, when the list this reference points into
        // may have changed.
        const QString id = academie.id;
        k.keuzes.append({id, academie.naam, true, [actie, id] { actie(id); }});
    }
    return k;
}

QList<HoofdSchermModel::Werkbalkknop> HoofdSchermModel::werkbalkDag() const {
    QList<Werkbalkknop> knoppen;
    const bool academies = !m_administratie->academies().isEmpty();
    // The action can run after the model is gone, so it holds a QPointer, which turns null by
    // then, and tests it first. The const_cast is needed because this method only describes
    // buttons and is const, while the action it hands out changes the model.
    const QPointer<HoofdSchermModel> zelf(const_cast<HoofdSchermModel*>(this));
    if (opVandaag()) {
        const bool regels = heeftDagmailregels();
        // Usable with lines ready to mail, and also while a mailing is under way with no lines
        // left, so the teacher can still get to it from here.
        knoppen.append(knop(u"Alle lessen mailen"_s, u"paperplane"_s,
                            regels ? u"Verstuur in één keer de mails van deze dag die nog niet vertrokken"_s
                                   : u"Er staat voor deze dag niets meer klaar om te mailen"_s,
                            regels || dagmailBezig(), [zelf] {
                                if (zelf)
                                    zelf->dagmailTonen();
                            }));
    }
    if (opVandaag() || bestemming() == Z::leswijzigingen) {
        Werkbalkknop k;
        k.vorm = Werkbalkknop::Vorm::leswijzigingknop;
        // Before the first academy there is no lesson to change.
        k.ingeschakeld = academies;
        if (!academies)
            k.hulp = u"Maak eerst een academie aan."_s;
        k.dag = leswijzigingsdag();
        knoppen.append(k);
    }
    // PALVARO_ZET evaluates its value inside a lambda without captures, at the moment of the
    // click. It therefore takes constants and not local variables; an action that needs a local,
    // such as an academy's id, writes out its own guarded lambda.
    knoppen.append(knop(u"Eenmalige les"_s, u"calendar.badge.plus"_s,
                        u"Een eenmalige les of een les die je naar een andere dag verzet"_s, academies,
                        PALVARO_ZET(nieuweLosseLes, true)));
    return knoppen;
}

QDateTime HoofdSchermModel::leswijzigingsdag() const {
    // On the lesson changes the request is for now, read when the teacher chooses.
    return opVandaag() ? m_stand.datum : QDateTime();
}

QList<HoofdSchermModel::Werkbalkknop> HoofdSchermModel::werkbalkLeerlingen() const {
    QList<Werkbalkknop> knoppen;
    if (bestemming() == Z::leerlingentabel) {
        // The title counts from two upwards: 0 and 1 selected both give "Bewerken…", 3 gives "3
        // bewerken…". With 0 the button is disabled and its hint tells how to select.
        const qint64 n = m_stand.tabelselectie;
        knoppen.append(knop(n <= 1 ? u"Bewerken…"_s : QString::number(n) + u" bewerken…"_s, u"pencil"_s,
                            n == 0
                                ? u"Selecteer eerst leerlingen in de tabel (Ctrl- of Shift-klik, of Ctrl+A)"_s
                                : u"Vak, leerjaar, doelgroep, richting of optie in één keer zetten"_s,
                            n != 0, PALVARO_ZET(tabelBewerken, true)));
    }
    knoppen.append(knop(u"Nieuwe leerling"_s, u"person.badge.plus"_s, u"Voeg een leerling toe"_s, true,
                        PALVARO_ZET(nieuweLeerlingBlad, true)));
    return knoppen;
}

QList<HoofdSchermModel::Werkbalkknop> HoofdSchermModel::werkbalkLessen() const {
    return {knop(u"Samenvatting…"_s, u"doc.text"_s,
                 u"Wat er over één leerling genoteerd werd, als leidraad voor een evaluatie"_s, true,
                 PALVARO_ZET(samenvatting, true)),
            knop(u"Exporteren…"_s, u"square.and.arrow.up"_s,
                 u"De lessen als CSV, om in Excel of LibreOffice Calc te openen"_s, true,
                 PALVARO_ZET(lessenExporteren, true))};
}

QList<HoofdSchermModel::Werkbalkknop> HoofdSchermModel::werkbalkActiviteiten() const {
    // This only chooses the wording of the hint. Whether the button is enabled is decided
    // separately, by Lesdagen::kanActiviteitenMailen.
    const bool lopend = m_administratie->schooljaar() == Schooljaar::vanVandaag(m_klok);
    QList<Werkbalkknop> knoppen{knop(
        u"Mailen…"_s, u"paperplane"_s,
        lopend ? u"Mail de komende activiteiten naar de gezinnen, elk met wat hun kind aanbelangt"_s
               : u"Activiteiten mailen kan alleen in het lopende schooljaar"_s,
        Lesdagen::kanActiviteitenMailen(*m_administratie, m_klok), PALVARO_ZET(activiteitenMailen, true))};
    // The group also covers toonmomenten, where this button is left out. The extra parentheses
    // around the Agendaverzoek value are needed: the preprocessor does not see braces as grouping,
    // so the comma inside them would otherwise split the macro's argument in two.
    if (bestemming() == Z::activiteiten)
        knoppen.append(knop(u"Agenda's"_s, u"calendar.badge.plus"_s,
                            u"De agenda's die je volgt, zoals die van je academie"_s, true,
                            PALVARO_ZET(agendaverzoek, (Agendaverzoek{Agendaverzoek::Soort::agendas, {}}))));
    return knoppen;
}

QList<HoofdSchermModel::Werkbalkknop> HoofdSchermModel::werkbalkAcademies() const {
    const QPointer<HoofdSchermModel> zelf(const_cast<HoofdSchermModel*>(this));
    // Both actions store the id of the chosen academy instead of a yes or no, so the state also
    // says for which academy the screen has to open. vakkenKiezenVoor is read back in blad(),
    // which passes the id on as the sheet's item.
    return {academieknop(u"Vestiging toevoegen"_s, u"building.2"_s, u"Een plaats erbij waar je lesgeeft"_s,
                         [zelf](const QString& id) {
                             if (zelf)
                                 zelf->wijzig([id](Stand& s) { s.nieuweVestigingVoor = id; });
                         }),
            academieknop(u"Vakken kiezen"_s, u"checklist"_s,
                         u"Vink de vakken aan die je geeft, uit de lijst met alle vakken muziek"_s,
                         [zelf](const QString& id) {
                             if (zelf)
                                 zelf->wijzig([id](Stand& s) { s.vakkenKiezenVoor = id; });
                         })};
}

QList<HoofdSchermModel::Werkbalkknop> HoofdSchermModel::eersteWerkbalkitem() const {
    const bool academies = !m_administratie->academies().isEmpty();
    const QPointer<HoofdSchermModel> zelf(const_cast<HoofdSchermModel*>(this));
    switch (werkbalkgroep()) {
    case Werkbalkgroep::lessen:
        return werkbalkDag();
    case Werkbalkgroep::leerlingen:
        return werkbalkLeerlingen();
    case Werkbalkgroep::lesmomenten:
        return {knop(u"Nieuw lesmoment"_s, u"calendar.badge.plus"_s,
                     u"Zet een lesmoment in het weekrooster"_s, academies,
                     PALVARO_ZET(nieuwLesmoment, true))};
    case Werkbalkgroep::activiteiten: {
        Werkbalkknop k;
        k.vorm = Werkbalkknop::Vorm::menu;
        k.titel = u"Toevoegen"_s;
        k.symbool = u"plus"_s;
        k.hulp = u"Een toonmoment, een technische proef, een andere activiteit of een pianorepetitie"_s;
        // The order of this list is the order in the menu. The loop variable is captured by value
        // at both levels, since the loop is long over when a choice is made.
        for (const Activiteit::Soort soort :
             {Activiteit::Soort::toonmoment, Activiteit::Soort::technischeProef, Activiteit::Soort::andere,
              Activiteit::Soort::pianorepetitie})
            k.keuzes.append({Activiteit::ruweWaarde(soort), Activiteit::menunaam(soort), true, [zelf, soort] {
                                 if (zelf)
                                     zelf->wijzig([soort](Stand& s) {
                                         s.agendaverzoek = Agendaverzoek{Agendaverzoek::Soort::nieuw, soort};
                                     });
                             }});
        return {k};
    }
    case Werkbalkgroep::academies:
        return {knop(u"Academie toevoegen"_s, u"plus"_s, {}, true, PALVARO_ZET(nieuweAcademie, true))};
    case Werkbalkgroep::ouderportaal: {
        Werkbalkknop k;
        k.vorm = Werkbalkknop::Vorm::ouderportaalkiezer;
        k.titel = u"Toon ouderportaal…"_s;
        k.symbool = u"eye"_s;
        return {k};
    }
    case Werkbalkgroep::geen:
        break;
    }
    return {};
}

QList<HoofdSchermModel::Werkbalkknop> HoofdSchermModel::tweedeWerkbalkitem() const {
    // The detail part may add one button, which comes after those of the group. Both the
    // contribution and its button can be absent. In the group geen the list from the group is
    // empty, so the contributed button can stand alone.
    QList<Werkbalkknop> knoppen = tweedeWerkbalkitemVanGroep();
    if (const Detailbijdrage* bijdrage = detailbijdrage(); bijdrage && bijdrage->knop)
        knoppen.append(*bijdrage->knop);
    return knoppen;
}

QList<HoofdSchermModel::Werkbalkknop> HoofdSchermModel::tweedeWerkbalkitemVanGroep() const {
    const bool academies = !m_administratie->academies().isEmpty();
    const QPointer<HoofdSchermModel> zelf(const_cast<HoofdSchermModel*>(this));
    switch (werkbalkgroep()) {
    case Werkbalkgroep::lessen:
        // Within the lessons group this item depends on the destination: the two lists of lessons
        // get summary and export, the lessons not filled in get the new pupil button, and the
        // others, such as vandaag, get nothing.
        if (bestemming() == Z::alleLessen || bestemming() == Z::lessentabel)
            return werkbalkLessen();
        if (bestemming() == Z::lesNietIngevuld)
            return {knop(u"Nieuwe leerling"_s, u"person.badge.plus"_s, u"Voeg een leerling toe"_s, true,
                         PALVARO_ZET(nieuweLeerlingBlad, true))};
        return {};
    case Werkbalkgroep::leerlingen: {
        Werkbalkknop k;
        k.vorm = Werkbalkknop::Vorm::menu;
        k.titel = u"Meer"_s;
        k.symbool = u"ellipsis.circle"_s;
        k.alleenSymbool = true;
        k.hulp = u"Een lijst leerlingen inlezen of wegschrijven"_s;
        k.keuzes = {{u"importeren"_s, u"Leerlingen importeren…"_s, academies, PALVARO_ZET(importeren, true)},
                    {u"exporteren"_s, u"Leerlingen exporteren…"_s, academies, PALVARO_ZET(exporteren, true)}};
        return {k};
    }
    case Werkbalkgroep::lesmomenten: {
        // The number of answers still to look at shows in the title and the hint. With 0 there is
        // no number at all, with 1 the title ends in "(1)" and the hint begins "1 antwoord", with
        // 3 they become "(3)" and "3 antwoorden".
        const qsizetype n = Lesdagen::naTeKijkenLesmomentvragen(*m_administratie).size();
        const QString titel =
            n > 0 ? u"Voorlopig lesrooster ("_s + QString::number(n) + u")"_s : u"Voorlopig lesrooster"_s;
        const QString hulp =
            n > 0
                ? QString::number(n) + u" antwoord"_s + (n == 1 ? QString() : u"en"_s) +
                      u" van leerlingen na te kijken — en daarna je leerlingen verdelen"_s
                : u"Een voorlopig lesrooster maken: wanneer je leerlingen kunnen, en een voorstel van de app om ze te verdelen"_s;
        return {knop(titel, u"sparkles"_s, hulp, true, PALVARO_ZET(voorlopigLesrooster, true))};
    }
    case Werkbalkgroep::activiteiten:
        return werkbalkActiviteiten();
    case Werkbalkgroep::academies:
        return werkbalkAcademies();
    case Werkbalkgroep::ouderportaal:
        return {academieknop(u"Toegang geven"_s, u"person.badge.plus"_s,
                             u"Vink per academie aan welke e-mailadressen op het ouderportaal mogen"_s,
                             [zelf](const QString& id) {
                                 if (zelf)
                                     zelf->wijzig([id](Stand& s) { s.portaaltoegangVoor = id; });
                             })};
    case Werkbalkgroep::geen:
        break;
    }
    return {};
}

std::optional<QString> HoofdSchermModel::enigeGeselecteerdeLeerling() const {
    // A selection of several pupils counts as none, as there is no single one to speak of. The
    // size check also guards the cbegin() below, which may not be dereferenced on an empty set.
    if (m_stand.geselecteerdeLeerlingen.size() != 1)
        return std::nullopt;
    return *m_stand.geselecteerdeLeerlingen.cbegin();
}

std::optional<HoofdSchermModel::Tijdmelding> HoofdSchermModel::tijdmeldingsoort() const {
    const Schooljaar huidig = Schooljaar::vanVandaag(m_klok);
    const Schooljaar rooster = Leerlinggegevens::roosterschooljaar(*m_administratie);
    // A timetable in another school year goes before any difference in the day, so at most one
    // time notice comes out. It also means that the code after this return can count on the
    // timetable being in the current year.
    if (rooster != huidig)
        return Tijdmelding{Tijdmelding::Soort::schooljaar, {}, rooster, huidig};
    // The day named as the list and the sheets show it, on the teacher's calendar and in Brussels alike.
    if (opVandaag()) {
        const QDateTime d = dag();
        if (!isVandaag(d))
            return Tijdmelding{Tijdmelding::Soort::dag, lesmomentVan(d), {}, {}};
    }
    if (bestemming() == Z::alleLessen) {
        // Without a selected lesson there is no day to compare, and no notice. With one, its date
        // is first reduced to a day on the Belgian calendar and then turned into a lesson moment,
        // and that result is both tested and shown.
        if (const std::optional<Les> les = geselecteerdeLesRecord()) {
            const QDateTime d = lesmoment(belgischeKalender().dag(les->datum));
            if (!isVandaag(d))
                return Tijdmelding{Tijdmelding::Soort::dag, d, {}, {}};
        }
    }
    return std::nullopt;
}

void HoofdSchermModel::terugNaarNu(const Tijdmelding& soort) {
    if (soort.soort == Tijdmelding::Soort::dag) {
        // A day notice can also come from the list of all lessons, so the destination is changed
        // first. The date is written after that and so has the last word, whatever the change of
        // destination did to it. Clearing lesdatum in the same change keeps an earlier chosen
        // lesson date from lingering beside the new day.
        if (!opVandaag())
            zetKeuze(Z::vandaag);
        const QDateTime nu = m_klok.nu();
        wijzig([nu](Stand& s) {
            s.datum = nu;
            s.lesdatum.reset();
        });
        return;
    }
    // The year comes from the notice, not from the clock, so the window goes to the year the pill
    // named. A day notice, by contrast, reads the clock at the click.
    kiesSchooljaar(soort.huidig, true);
}

std::optional<Schooljaar> HoofdSchermModel::volgendJaarVanFiche() const {
    if (werkbalkgroep() != Werkbalkgroep::leerlingen)
        return std::nullopt;
    const std::optional<QString> leerling = enigeGeselecteerdeLeerling();
    if (!leerling)
        return std::nullopt;
    // Next year is counted from today's school year and not from the one on screen: if the current
    // one starts in 2025, this is the year starting in 2026. It is offered only if the pupil
    // already has an enrolment there.
    const Schooljaar volgend{Schooljaar::vanVandaag(m_klok).startJaar + 1};
    if (!Leerlinggegevens::eersteInschrijvingVanLeerling(*m_administratie, *leerling, volgend))
        return std::nullopt;
    return volgend;
}

std::optional<HoofdSchermModel::Werkbalkmelding> HoofdSchermModel::werkbalkmelding() const {
    using S = Werkbalkmelding::Soort;
    const QPointer<HoofdSchermModel> zelf(const_cast<HoofdSchermModel*>(this));
    Werkbalkmelding m;
    // One pill at a time: the first case that applies returns, so the order below is the order of
    // importance. Work in progress and messages go before the time notice, and the offers to go to
    // next year come last. A time notice hidden by a short message appears once that message is
    // gone.
    if (m_opnameBezig) {
        m.soort = S::opname;
        return m;
    }
    // The pill stays after the sending has ended, for as long as there is an outcome to show. A
    // daily mail that is neither busy nor finished gives no pill and lets the next cases have
    // their turn.
    if (m_stand.dagmail && (m_stand.dagmail->bezigMet() || m_stand.dagmail->uitslag())) {
        m.soort = S::dagmail;
        m.actie = PALVARO_ZET(dagMailen, true);
        m.dagmail = m_stand.dagmail;
        // Another daily mail gets a pill of its own.
        m.identiteit = QString::number(quintptr(m_stand.dagmail.get()), 16);
        return m;
    }
    const Administratie& a = *m_administratie;
    // The last entry of the list is the one shown. A null entry is passed over, and the search
    // goes on with the uploads.
    if (!a.mailverzendingen().isEmpty() && a.mailverzendingen().last()) {
        m.soort = S::verzending;
        m.identiteit = a.mailverzendingen().last()->id();
        return m;
    }
    if (!a.opladingen().isEmpty() && a.opladingen().last()) {
        m.soort = S::oplading;
        m.identiteit = a.opladingen().last()->id();
        return m;
    }
    if (const std::optional<Kortemelding>& kort = a.korteMelding()) {
        m.soort = S::korteMelding;
        m.identiteit = kort->id;
        m.tekst = kort->tekst;
        m.bezig = kort->bezig;
        return m;
    }
    if (const std::optional<Ouderbericht>& bericht = m_administratie->nieuwOuderbericht()) {
        m.soort = S::ouderbericht;
        m.identiteit = bericht->id;
        m.tekst = a.meldingstekst(*bericht);
        m.actie = [zelf] {
            if (zelf)
                zelf->zetKeuze(Z::berichten);
        };
        return m;
    }
    if (const std::optional<Tijdmelding> tijd = tijdmeldingsoort()) {
        m.soort = S::tijd;
        m.tijd = tijd;
        // The notice is copied into the action, so a click acts on what the pill said, even if the
        // state has changed since.
        m.actie = [zelf, t = *tijd] {
            if (zelf)
                zelf->terugNaarNu(t);
        };
        return m;
    }
    const Schooljaar huidig = Schooljaar::vanVandaag(m_klok);
    // The timetable is in the current school year by now, or the time notice above would have
    // returned. So the way forward is next year: with huidig starting in 2025, the action chooses
    // 2026. This branch always returns, which is why the pupil's form is dealt with after it and
    // not before.
    if (werkbalkgroep() == Werkbalkgroep::lesmomenten) {
        m.soort = S::volgendJaar;
        m.huidig = huidig;
        m.wat = u"de lesmomenten"_s;
        m.actie = [zelf, huidig] {
            if (zelf)
                zelf->kiesSchooljaar(Schooljaar{huidig.startJaar + 1}, false);
        };
        return m;
    }
    if (const std::optional<Schooljaar> volgend = volgendJaarVanFiche()) {
        m.soort = S::volgendJaar;
        m.huidig = huidig;
        m.wat = u"de fiche"_s;
        m.actie = [zelf, jaar = *volgend] {
            // Sets gekozenJaar in the window's state and leaves kiesSchooljaar() out of it, unlike
            // the action for the lesson moments.
            if (zelf)
                zelf->wijzig([jaar](Stand& s) { s.gekozenJaar = jaar; });
        };
        return m;
    }
    return std::nullopt;
}

// Sheets -----------------------------------------------------------------------------------------

std::optional<HoofdSchermModel::Blad> HoofdSchermModel::blad() const {
    using S = Blad::Soort;
    // Several flags can be set at once, but one sheet is returned: the first in the order below.
    // The others stay set and get their turn when the earlier one closes. With nieuweLeerlingBlad
    // and dagMailen both set, the new pupil comes first, then the question about lesson moments if
    // one is waiting, and the daily mail after that.
    const Stand& s = m_stand;
    const auto maak = [](S soort, std::optional<QString> item = std::nullopt) {
        Blad b;
        b.soort = soort;
        b.item = std::move(item);
        return b;
    };
    if (s.delenBeheren)
        return maak(S::delingen);
    if (s.portaalvoorbeeld) {
        Blad b = maak(S::ouderportaalblad, s.portaalvoorbeeld);
        b.leerlingId = s.portaalvoorbeeld;
        return b;
    }
    if (s.vakkenKiezenVoor) {
        Blad b = maak(S::vakkenkiezer, s.vakkenKiezenVoor);
        b.breedte = 560;
        return b;
    }
    if (s.nieuweAcademie)
        return maak(S::nieuweAcademie);
    if (s.importeren)
        return maak(S::importscherm);
    if (s.exporteren)
        return maak(S::leerlingenexport);
    if (s.lessenExporteren)
        return maak(S::lessenexport);
    if (s.samenvatting) {
        Blad b = maak(S::samenvatting);
        // The summary starts with the pupil of the selected lesson, found through the lesson's
        // enrolment. If the lesson or the enrolment is not found, the sheet still opens, with
        // leerlingId left unset.
        if (const std::optional<Les> les = geselecteerdeLesRecord())
            if (const std::optional<Inschrijving> i = m_administratie->inschrijvingMetId(les->inschrijvingId))
                b.leerlingId = i->leerlingId;
        return b;
    }
    if (s.nieuweLeerlingBlad)
        return maak(S::nieuweLeerling);
    if (s.vraagLesmomenten) {
        Blad b = maak(S::lesmomentvraag, s.vraagLesmomenten);
        // The state holds the id of an enrolment, not of a pupil, because the question concerns
        // one school year. Either record may not be found, and a first name may be empty; the text
        // then falls back on "deze leerling" and "dat schooljaar", so the sentences still read
        // well.
        const std::optional<Inschrijving> i = m_administratie->inschrijvingMetId(*s.vraagLesmomenten);
        const std::optional<Leerling> l = i ? m_administratie->leerlingMetId(i->leerlingId) : std::nullopt;
        const QString naam = l && !l->voornaam.isEmpty() ? l->voornaam : u"deze leerling"_s;
        const QString jaar = i ? i->schooljaar.label() : u"dat schooljaar"_s;
        b.titel = u"Wil je de mogelijke lesmomenten van "_s + naam + u" ingeven?"_s;
        b.bericht = u"Duid aan wanneer "_s + naam + u" in "_s + jaar +
                    u" kan komen, en wat de voorkeur heeft. De app stelt dan meteen een lesuur voor."_s;
        return b;
    }
    if (s.lesmomentenVoor)
        return maak(S::lesmomentkiezer, s.lesmomentenVoor);
    if (s.voorlopigLesrooster)
        return maak(S::toewijzing);
    if (s.roostermailen)
        return maak(S::roostermail);
    if (s.activiteitenMailen)
        return maak(S::activiteitenmail);
    if (s.lesmomentenOpvragen)
        return maak(S::lesmomentvraagblad);
    if (s.nieuwLesmoment)
        return maak(S::nieuwLesmoment);
    // The item is only the id of the request; the request itself comes from leswijziging(), which
    // checks it against this same id.
    if (s.leswijziging)
        return maak(S::leswijziging, s.leswijziging);
    if (s.nieuweLosseLes) {
        Blad b = maak(S::nieuweLosseLes);
        // The sheet begins at the date in the window's state, which need not be today.
        b.beginDatum = s.datum;
        return b;
    }
    if (s.dagMailen)
        return maak(S::dagmail);
    return std::nullopt;
}

void HoofdSchermModel::bladGesloten(Blad::Soort soort) {
    using S = Blad::Soort;
    // Each case undoes exactly the field that blad() tests for that sheet and leaves the other
    // flags alone, so a sheet waiting behind it can come forward. A new kind of sheet needs a
    // branch there and a case here.
    wijzig([soort](Stand& s) {
        switch (soort) {
        case S::delingen:
            s.delenBeheren = false;
            break;
        case S::ouderportaalblad:
            s.portaalvoorbeeld.reset();
            break;
        case S::vakkenkiezer:
            s.vakkenKiezenVoor.reset();
            break;
        case S::nieuweAcademie:
            s.nieuweAcademie = false;
            break;
        case S::importscherm:
            s.importeren = false;
            break;
        case S::leerlingenexport:
            s.exporteren = false;
            break;
        case S::lessenexport:
            s.lessenExporteren = false;
            break;
        case S::samenvatting:
            s.samenvatting = false;
            break;
        case S::nieuweLeerling:
            // However the sheet closed: ask about the new pupil's lesson moments now.
            s.nieuweLeerlingBlad = false;
            // The waiting enrolment moves on to the question within the same change that closes
            // the sheet, so the question is the follow-up without a state in between. With nothing
            // waiting, vraagLesmomenten simply becomes empty and no question comes. The copy has
            // to go before the reset, and the reset keeps the question from being asked again
            // after the next new pupil.
            s.vraagLesmomenten = s.nogTeVragen;
            s.nogTeVragen.reset();
            break;
        case S::lesmomentvraag:
            s.vraagLesmomenten.reset();
            break;
        case S::lesmomentkiezer:
            s.lesmomentenVoor.reset();
            break;
        case S::toewijzing:
            s.voorlopigLesrooster = false;
            break;
        case S::roostermail:
            s.roostermailen = false;
            break;
        case S::activiteitenmail:
            s.activiteitenMailen = false;
            break;
        case S::lesmomentvraagblad:
            s.lesmomentenOpvragen = false;
            break;
        case S::nieuwLesmoment:
            s.nieuwLesmoment = false;
            break;
        case S::leswijziging:
            s.leswijziging.reset();
            break;
        case S::nieuweLosseLes:
            s.nieuweLosseLes = false;
            break;
        case S::dagmail:
            s.dagMailen = false;
            break;
        }
    });
}

void HoofdSchermModel::geefLesmomentenIn() {
    wijzig([](Stand& s) {
        // Hands the enrolment from the question to the sheet where the moments are chosen. This
        // has to happen before bladGesloten() handles the question, since that clears
        // vraagLesmomenten and there would be nothing left to pass on. Closing the question
        // afterwards does no harm, as the id is already in lesmomentenVoor.
        s.lesmomentenVoor = s.vraagLesmomenten;
        s.vraagLesmomenten.reset();
    });
}

void HoofdSchermModel::zetLeswijziging(const std::optional<Leswijzigingverzoek>& verzoek) {
    // Another id replaces the sheet; the same id leaves it as it is.
    if (verzoek)
        m_leswijziging = verzoek;
    const std::optional<QString> id = verzoek ? std::optional(verzoek->id()) : std::nullopt;
    wijzig([id](Stand& s) { s.leswijziging = id; });
}

std::optional<Leswijzigingverzoek> HoofdSchermModel::leswijziging() const {
    // The id in the state decides. After bladGesloten() that id is empty, and an empty optional
    // never equals an id, so a request that is still stored does not come back by itself.
    if (m_leswijziging && m_stand.leswijziging == m_leswijziging->id())
        return m_leswijziging;
    return std::nullopt;
}

// The menu bar -----------------------------------------------------------------------------------

Vensteracties HoofdSchermModel::vensteracties() const {
    const QPointer<HoofdSchermModel> zelf(const_cast<HoofdSchermModel*>(this));
    const bool academies = !m_administratie->academies().isEmpty();
    // Wraps a method without arguments in an action with the same check on the model as the macro
    // makes. It is for steps that do more than set one flag.
    const auto dan = [zelf](void (HoofdSchermModel::*stap)()) {
        return [zelf, stap] {
            if (zelf)
                (zelf->*stap)();
        };
    };
    Vensteracties v;
    v.nieuweLeerling = PALVARO_ZET(nieuweLeerlingBlad, true);
    // Actions that do not apply now are left unset in the result. Without an academy there is
    // nothing to plan a lesson in, so these two are missing then, while a new pupil and a new
    // academy are always on offer.
    if (academies) {
        v.nieuwLesmoment = PALVARO_ZET(nieuwLesmoment, true);
        v.nieuweLosseLes = PALVARO_ZET(nieuweLosseLes, true);
    }
    // The menu can be used from any destination, so the destination goes along with the request.
    // The toolbar's own menu already stands in the activities group and sets just agendaverzoek.
    v.nieuweActiviteit = [zelf] {
        if (zelf)
            zelf->nieuwInAgenda(Z::activiteiten, {Agendaverzoek::Soort::nieuw, Activiteit::Soort::andere});
    };
    v.nieuwToonmoment = [zelf] {
        if (zelf)
            zelf->nieuwInAgenda(Z::toonmomenten,
                                {Agendaverzoek::Soort::nieuw, Activiteit::Soort::toonmoment});
    };
    v.nieuweAcademie = PALVARO_ZET(nieuweAcademie, true);
    // Follows the toolbar's button: on the day itself, with lines ready or a mailing under way.
    if (opVandaag() && (heeftDagmailregels() || dagmailBezig()))
        v.lessenMailen = dan(&HoofdSchermModel::dagmailTonen);
    // The start years are compared, with today's taken on the Belgian calendar. While the
    // administration is open in the year starting in 2024 and today falls in the one starting in
    // 2025, the action stays unset.
    if (academies && m_administratie->schooljaar().startJaar ==
                         Schooljaar::startJaarVoor(m_klok.nu(), belgischeKalender()))
        v.activiteitenMailen = PALVARO_ZET(activiteitenMailen, true);
    if (academies) {
        v.importeren = PALVARO_ZET(importeren, true);
        v.exporteren = PALVARO_ZET(exporteren, true);
    }
    v.instellingen = [zelf] {
        if (zelf)
            zelf->zetKeuze(Z::instellingen);
    };
    v.mijnAccount = [zelf] {
        if (zelf)
            zelf->toonInstelling(Instelling::mijnAccount);
    };
    v.hulp = PALVARO_ZET(hulp, true);
    // The one action with an argument: the destination is given at the moment of the call, so a
    // single callback serves every choice.
    v.toon = [zelf](Zijbalkkeuze keuze) {
        if (zelf)
            zelf->zetKeuze(keuze);
    };
    return v;
}

#undef PALVARO_ZET
