/*
 * Builds the sidebar and content area and keeps them in step with one chosen area. The sidebar's
 * callbacks, the published window actions and the functions from omgeving all end in zetKeuze,
 * which stores the choice, then refreshes title and sidebar, publishes the actions and emits the
 * new title. The constructor reports the screen to the workspace and the destructor takes it back,
 * along with the published actions.
 */
#include "Tarsendo/HoofdScherm.h"

#include "Kern/Administratie.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Vensterwaarden.h"
#include "Tarsendo/Werkplek.h"
#include "Tarsendo/Zijbalk.h"

#include <QGuiApplication>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The store is moved into the member, which leaves the parameter empty; the body therefore uses
// m_administratie throughout.
HoofdScherm::HoofdScherm(std::shared_ptr<Administratie> administratie, Werkplek* werkplek, Sessie* sessie,
                         Voorkeuren& voorkeuren, Vensterwaarden* waarden, Opties opties, QWidget* ouder)
    : QWidget(ouder)
    , m_administratie(std::move(administratie))
    , m_werkplek(werkplek)
    , m_waarden(waarden)
    , m_keuze(opties.keuze.value_or(Zijbalkkeuze::vandaag)) {
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    auto* splitser = new QSplitter(Qt::Horizontal);
    splitser->setChildrenCollapsible(false);
    splitser->setHandleWidth(1);
    lagen->addWidget(splitser);

    // With alleenInhoud the sidebar pointer stays null, which is why later uses of it are checked.
    if (!opties.alleenInhoud) {
        Zijbalk::Koppeling koppeling{
            .keuze = [this] { return m_keuze; },
            .zetKeuze = [this](std::optional<Zijbalkkeuze> k) { zetKeuze(k); },
            .lesmomentweergave = [this] { return m_lesmomentweergave; },
            .naarMijnAccount = [this] { zetKeuze(Zijbalkkeuze::instellingen); },
            .deelBeheren = {},
            .naarVandaag = {},
        };
        m_zijbalk = new Zijbalk(*m_administratie, sessie, werkplek, voorkeuren, std::move(koppeling));
        QPalette zijpalet = m_zijbalk->palette();
        zijpalet.setColor(QPalette::Window, Palet::tweedevlak());
        m_zijbalk->setPalette(zijpalet);
        // A child widget does not paint its palette's window colour by itself; without this the
        // colour set above would not show.
        m_zijbalk->setAutoFillBackground(true);
        splitser->addWidget(m_zijbalk);
    }

    auto* inhoud = new QWidget;
    inhoud->setAutoFillBackground(true);
    QPalette inhoudpalet = inhoud->palette();
    inhoudpalet.setColor(QPalette::Window, Palet::achtergrond());
    inhoud->setPalette(inhoudpalet);
    auto* inhoudlagen = new QVBoxLayout(inhoud);
    inhoudlagen->setContentsMargins(24, 18, 24, 18);
    m_inhoudtitel = new QLabel;
    m_inhoudtitel->setFont(Letters::stijl(Letters::Stijl::title3, QFont::DemiBold));
    inhoudlagen->addWidget(m_inhoudtitel);
    inhoudlagen->addStretch(1);
    splitser->addWidget(inhoud);
    // Extra width goes to the content. Its index is looked up because it varies: 1 beside the
    // sidebar, 0 without it.
    splitser->setStretchFactor(splitser->indexOf(inhoud), 1);
    if (m_zijbalk)
        splitser->setSizes({240, 1000});

    if (m_werkplek)
        m_werkplek->schermVerschenen(m_administratie);
    // The store is shared and may have been loaded before this screen was built.
    if (!m_administratie->geladen())
        m_administratie->laad();
    // Back in front, the store starts again the watchers whose streams ended meanwhile.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState stand) {
        if (stand == Qt::ApplicationActive)
            m_administratie->herstartWachters();
    });
    // m_keuze already holds this value, but the call also fills in the title, refreshes the
    // sidebar and publishes the actions. Nobody can be connected to titelGewijzigd yet, so an
    // owner reads titel() for the first title.
    zetKeuze(m_keuze);
}

HoofdScherm::~HoofdScherm() {
    // The published actions capture this screen, so they are withdrawn before it goes. Both
    // pointers are QPointers, as the window values or the workspace may have gone earlier.
    if (m_waarden)
        m_waarden->zetActies(std::nullopt);
    if (m_werkplek)
        m_werkplek->schermVerdwenen(m_administratie.get());
}

QString HoofdScherm::titel() const {
    return Zijbalkkeuzes::venstertitel(m_keuze);
}

void HoofdScherm::zetKeuze(std::optional<Zijbalkkeuze> keuze) {
    m_keuze = keuze;
    // Remembers which of these two views was shown last; other areas leave it alone. After
    // weekrooster and then instellingen it is still weekrooster.
    if (keuze == Zijbalkkeuze::lesmomenten || keuze == Zijbalkkeuze::weekrooster)
        m_lesmomentweergave = *keuze;
    m_inhoudtitel->setText(titel());
    // Comes after m_keuze is set, because the sidebar reads the choice back through its keuze
    // callback.
    if (m_zijbalk)
        m_zijbalk->vernieuw();
    publiceer();
    emit titelGewijzigd(titel());
}

void HoofdScherm::publiceer() {
    if (!m_waarden)
        return;
    Vensteracties acties;
    acties.instellingen = [this] { zetKeuze(Zijbalkkeuze::instellingen); };
    acties.mijnAccount = [this] { zetKeuze(Zijbalkkeuze::instellingen); };
    acties.hulp = [this] {
        // Checked when the action is used, not when it is published: the workspace can disappear
        // in between.
        if (m_werkplek)
            m_werkplek->toonHulp({});
    };
    acties.toon = [this](Zijbalkkeuze k) { zetKeuze(k); };
    m_waarden->zetActies(std::move(acties));
}

Vensteromgeving HoofdScherm::omgeving() {
    // Whoever receives these functions may keep them longer than the screen exists; after that
    // they do nothing.
    QPointer<HoofdScherm> zelf(this);
    auto toon = [zelf](Zijbalkkeuze keuze) {
        if (zelf)
            zelf->zetKeuze(keuze);
    };
    Vensteromgeving omgeving;
    omgeving.naarWeekrooster = [toon] { toon(Zijbalkkeuze::weekrooster); };
    // The id is not used: the call opens the area as a whole, as do the functions below that take
    // an argument.
    omgeving.naarActiviteiten = [toon](const std::optional<QString>&) { toon(Zijbalkkeuze::activiteiten); };
    omgeving.naarInstelling = [toon](Instelling, const std::optional<QString>&) {
        toon(Zijbalkkeuze::instellingen);
    };
    omgeving.naarLeerling = [toon](const QString&) { toon(Zijbalkkeuze::alleLeerlingen); };
    omgeving.naarToonmoment = [toon](const QString&) { toon(Zijbalkkeuze::toonmomenten); };
    return omgeving;
}
