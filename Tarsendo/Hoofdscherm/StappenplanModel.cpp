/*
 * Decides which start step is unfolded, supplies its texts and buttons, and turns a button press
 * into a tick-off or an action. Whether a step is done is asked of the store and the preferences
 * at each call; the object itself keeps just the clicked row, the folded state and the picked
 * academy, and announces changes to these with gewijzigd. A press enters at druk and goes either
 * to vinkAf, or through actieVoor to voerUit, which sends sluit first and runs the action after a
 * wait.
 */
#include "Tarsendo/Hoofdscherm/StappenplanModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Wekker.h"
#include "Kern/Hulp/Stappenplanvoorkeuren.h"
#include "Kern/Hulp/Stapvoortgang.h"

#include <QPointer>

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The store, the preferences and the Wekker are held by reference, so they must outlive the model;
// the actions are its own copy.
StappenplanModel::StappenplanModel(const Administratie& administratie, Startacties acties,
                                   Stappenplanvoorkeuren& voorkeuren, Wekker& wekker, QObject* parent)
    : QObject(parent)
    , administratie_(administratie)
    , acties_(std::move(acties))
    , voorkeuren_(voorkeuren)
    , wekker_(wekker) {
    connect(&voorkeuren_, &Stappenplanvoorkeuren::gewijzigd, this, &StappenplanModel::gewijzigd);
    // The braced list works because these signals share one signature. Each is tied straight to
    // the model's own signal, so a view has a single signal to listen to.
    for (const auto sein :
         {&Administratie::academiesGewijzigd, &Administratie::leerlingenGewijzigd,
          &Administratie::lesurenGewijzigd, &Administratie::inschrijvingenGewijzigd,
          &Administratie::activiteitenGewijzigd, &Administratie::aantalGearchiveerdGewijzigd})
        connect(&administratie_, sein, this, &StappenplanModel::gewijzigd);
}

// Static, so the card can name the next step without having a model.
QString StappenplanModel::titel(Startstap stap) {
    switch (stap) {
    case Startstap::vakken:
        return u"Voeg vakken toe aan je academies"_s;
    case Startstap::leerlingen:
        return u"Voeg je leerlingen toe"_s;
    case Startstap::vestigingen:
        return u"Les op meer dan één plaats?"_s;
    case Startstap::afzender:
        return u"Stel het antwoordadres van je mails in"_s;
    case Startstap::lesmomenten:
        return u"Maak je lesmomenten aan"_s;
    case Startstap::indelen:
        return u"Zet je leerlingen in hun lesmomenten"_s;
    case Startstap::vakanties:
        return u"Geef je vakanties en vrije dagen in"_s;
    }
    // The switch has no default, which lets a compiler warn about a step that was added but not
    // handled; this return covers a value outside the enum.
    return {};
}

QStringList StappenplanModel::teksten(Startstap stap) const {
    switch (stap) {
    case Startstap::vakken:
        return {
            u"Vink per academie de vakken aan die je geeft, uit de lijst met alle vakken muziek. Dan staan ze klaar wanneer je leerlingen toevoegt. Later vind je ze terug onder **Instellingen › Academies**."_s,
            u"Liever pas kiezen bij je eerste leerling? Dat kan ook: de app vraagt het dan."_s};
    case Startstap::leerlingen:
        return {
            u"Eén voor één met **Nieuwe leerling**, of allemaal tegelijk uit een lijst in Excel of LibreOffice Calc met **Leerlingen importeren**. Daar kan je eerst een sjabloon bewaren, zodat je ziet welke kolommen de app verwacht."_s};
    case Startstap::vestigingen:
        return {
            u"Elke academie begint met één vestiging, de hoofdschool. Geef je ook les in een bijhuis of een filiaal, voeg die plaatsen dan toe onder **Instellingen › Academies**, met hun adres. Elk lesmoment hoort bij een vestiging, dus doe je dit best vóór je lesmomenten maakt."_s,
            u"Geef je maar op één plaats les? Dan hoef je niets te doen."_s};
    case Startstap::afzender:
        return {
            u"Wanneer een ouder of leerling op een mail van de app antwoordt, moet dat antwoord bij jou terechtkomen, op het adres van die school. Vul per academie het antwoordadres in onder **Instellingen › Academies › Afzender van mails**."_s,
            u"Mogen de antwoorden gewoon naar het adres van je account? Vink de stap dan af als voltooid."_s};
    case Startstap::lesmomenten:
        return {
            u"Een lesmoment is een vast uur in de week waarop je lesgeeft. Een leerling krijgt pas lessen wanneer die in een lesmoment zit. Klik in het **Weekrooster** op een vrije plek, of maak er een met **Nieuw lesmoment**."_s,
            u"Geef je ook groepsvakken, zoals groepsmusiceren of samenspel? Die staan bij de vakken van je academie, onder **Instellingen › Academies**; daar voeg je er ook bij. In het weekrooster kies je ze dan bij **Soort vak**."_s};
    // The one text that depends on the store: wachtreden() decides how the question to the pupils
    // is said to reach them. It is read at each call, which is why this method isn't static. The
    // brackets around the choice are needed, since + binds tighter than ?:.
    case Startstap::indelen:
        return {
            u"Een leerling krijgt pas lessen wanneer die in een lesmoment zit. Weet je al wie wanneer komt, sleep de leerlingen dan in het **Weekrooster** op hun uur."_s,
            u"Nog niet? Geef per leerling in wanneer die kan, of vraag het de leerlingen zelf met **Lesmomenten opvragen**: "_s +
                (administratie_.wachtreden()
                     ? u"zonder cloudaccount komt die vraag in het postvak en staat de pagina om te antwoorden niet online."_s
                     : u"ze krijgen een mail met een link."_s) +
                u" Daarna verdeelt het **Voorlopig lesrooster** iedereen over je lesmomenten, volgens wie wanneer kan en wat de voorkeur heeft."_s};
    case Startstap::vakanties:
        return {
            u"Op een lesvrije dag is er geen les: de lesdag, het rooster en de lessen die nog ingevuld moeten worden, houden er rekening mee. Een vakantie of verlofdag is een activiteit van een hele dag die je **lesvrij** maakt."_s,
            u"Staan de vakanties al in een agenda, van je school of een openbare agenda met de schoolvakanties? Volg die agenda dan onder **Activiteiten** met **Agenda's**, en vink met **Lesvrij…** bij die agenda de vakantiedagen aan."_s};
    }
    return {};
}

// A button's place in its list is the index that druk receives and actieVoor translates, so
// reordering a list means changing actieVoor too. For lesmomenten, index 1 is "Nieuw lesmoment…"
// here and nieuwLesmoment there.
QList<StappenplanModel::Knop> StappenplanModel::knoppen(Startstap stap) {
    switch (stap) {
    case Startstap::vakken:
        // Where a step can be ticked off, that button comes second. Index 0 is then the only one
        // that reaches actieVoor, which therefore ignores the index for these steps.
        return {{u"Vakken kiezen…"_s, true, {}, false, false},
                {u"Begrepen"_s, false, u"Vink deze stap af: je kiest de vakken bij je eerste leerling"_s,
                 false, true}};
    case Startstap::leerlingen:
        return {{u"Nieuwe leerling…"_s, true, {}, false, false},
                {u"Leerlingen importeren…"_s, false, {}, false, false}};
    case Startstap::vestigingen:
        return {{u"Vestiging toevoegen"_s, true, {}, false, false},
                {u"Begrepen"_s, false, u"Vink deze stap af: je geeft op één plaats les"_s, false, true}};
    case Startstap::afzender:
        return {{u"Naar Academies"_s, true, {}, false, false},
                {u"Voltooid"_s, false,
                 u"Vink deze stap af: de antwoorden mogen naar het adres van je account"_s, false, true}};
    case Startstap::lesmomenten:
        // The button on its own row still counts in the same numbering: it is index 2.
        return {{u"Weekrooster…"_s, true, {}, false, false},
                {u"Nieuw lesmoment…"_s, false, {}, false, false},
                {u"Groepsvakken bij Academies"_s, false, {}, true, false}};
    case Startstap::indelen:
        return {{u"Weekrooster…"_s, true, {}, false, false},
                {u"Voorlopig lesrooster…"_s, false, {}, false, false},
                {u"Lesmomenten opvragen…"_s, false, {}, true, false}};
    case Startstap::vakanties:
        return {{u"Naar Activiteiten"_s, true, {}, false, false}};
    }
    return {};
}

void StappenplanModel::begin() {
    gekozen_.reset();
    dicht_ = false;
    // The pick from an earlier opening is dropped as well, so academieVoorVakken works out its
    // default again.
    vakkenacademie_.reset();
    emit gewijzigd();
}

bool StappenplanModel::klaar(Startstap stap) const {
    return stapKlaar(administratie_, stap, voorkeuren_.begrepen());
}

// Folded shut wins over a clicked row, and a clicked row wins over the next step to do. Without a
// click the open step moves along as the store changes; a clicked one stays open even once it is
// done.
std::optional<Startstap> StappenplanModel::uitgeklapt() const {
    if (dicht_)
        return std::nullopt;
    if (gekozen_)
        return gekozen_;
    return volgendeStap(administratie_, voorkeuren_.begrepen());
}

void StappenplanModel::wissel(Startstap stap) {
    // Compares with what is really open, not with gekozen_, so a row that opened by itself can be
    // closed too. Say leerlingen is open by default: a first click sets dicht_ and nothing is
    // open; a second finds no open step, stores leerlingen as the choice and clears dicht_.
    if (uitgeklapt() == stap) {
        dicht_ = true;
    } else {
        gekozen_ = stap;
        dicht_ = false;
    }
    emit gewijzigd();
}

void StappenplanModel::vinkAf(Startstap stap) {
    // Cleared before the preferences change, so a listener that reacts during begrijp already gets
    // the next step from uitgeklapt instead of the one just ticked off.
    gekozen_.reset();
    voorkeuren_.begrijp(stap);
    emit gewijzigd();
}

std::optional<QString> StappenplanModel::academieVoorVakken() const {
    if (vakkenacademie_)
        return vakkenacademie_;
    // With academies A, which has subjects, and B, which has none, this gives B; once both have
    // subjects it gives A. An empty list falls through both tests to nullopt.
    const QList<Academie>& academies = administratie_.academies();
    const auto zonder = std::find_if(academies.begin(), academies.end(), [](const Academie& academie) {
        return academie.instrumenten.isEmpty();
    });
    if (zonder != academies.end())
        return zonder->id;
    if (!academies.isEmpty())
        return academies.first().id;
    return std::nullopt;
}

void StappenplanModel::kiesVakkenacademie(const QString& id) {
    // Holds until begin(), so the pick doesn't jump to another academy when this one gets its
    // first subject.
    vakkenacademie_ = id;
    emit gewijzigd();
}

bool StappenplanModel::toontAcademiepil() const {
    // With a single academy there is nothing to pick.
    return administratie_.academies().size() >= 2;
}

bool StappenplanModel::toontNietMeerTonen() const {
    return klaar(Startstap::indelen);
}

void StappenplanModel::verberg() {
    // The popover is asked to close before the preference changes, so it is no longer waiting to
    // be closed when listeners to the preferences react.
    emit sluit();
    voorkeuren_.verberg();
}

// Works in two stages: the outer function is called when the wait is over and returns what to do
// then, or an empty function for nothing.
std::function<std::function<void()>()> StappenplanModel::actieVoor(Startstap stap, int index) const {
    // For actions that need no late decision: wraps a copy of the action in the two-stage form.
    const auto vast = [](const Startacties::Actie& actie) {
        return [actie]() -> std::function<void()> { return actie; };
    };
    switch (stap) {
    case Startstap::vakken:
        // The academy is worked out when the wait ends: it may be gone by then.
        return [this]() -> std::function<void()> {
            const std::optional<QString> id = academieVoorVakken();
            if (!id || !acties_.vakkenKiezen)
                return {};
            // Copies the callback and the id, so the returned function no longer needs the model
            // while it runs.
            return [kies = acties_.vakkenKiezen, academie = *id] { kies(academie); };
        };
    case Startstap::leerlingen:
        return vast(index == 0 ? acties_.nieuweLeerling : acties_.importeren);
    case Startstap::vestigingen:
    case Startstap::afzender:
        return vast(acties_.academies);
    case Startstap::lesmomenten:
        // The last branch takes every index above 1; druk has already refused those outside the
        // list.
        return vast(index == 0   ? acties_.weekrooster
                    : index == 1 ? acties_.nieuwLesmoment
                                 : acties_.academies);
    case Startstap::indelen:
        return vast(index == 0   ? acties_.weekrooster
                    : index == 1 ? acties_.voorlopigLesrooster
                                 : acties_.lesmomentenOpvragen);
    case Startstap::vakanties:
        return vast(acties_.activiteiten);
    }
    return {};
}

void StappenplanModel::druk(Startstap stap, int index) {
    const QList<Knop> lijst = knoppen(stap);
    if (index < 0 || index >= lijst.size())
        return;
    // A tick-off happens at once and leaves the popover open. The subjects step without an academy
    // does nothing at all: going on to voerUit would close the popover with no action to follow.
    // actieVoor looks for the academy again, since the store can change during the wait.
    if (lijst.at(index).afvinken)
        vinkAf(stap);
    else if (stap != Startstap::vakken || academieVoorVakken())
        voerUit(actieVoor(stap, index));
}

void StappenplanModel::voerUit(std::function<std::function<void()>()> actie) {
    emit sluit();
    // The wait can outlast the model, so the callback holds a QPointer, which turns null when the
    // model is destroyed. That test also guards the bare this captured in actieVoor.
    wekker_.na(250ms, [zelf = QPointer(this), actie = std::move(actie)] {
        if (!zelf)
            return;
        // The result is kept in a local, so it stays alive during the call even if the action
        // destroys the model.
        if (const std::function<void()> doe = actie())
            doe();
    });
}
