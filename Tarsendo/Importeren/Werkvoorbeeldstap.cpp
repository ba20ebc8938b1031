/*
 * Draws the preview step of a works import from the state of WerkeninlezenModel. The constructor
 * builds the fixed cards, and werkBij() then reads the model to fill, show or hide them. Clicks on
 * a tile and the checkbox go straight to the model and come back on screen through the next
 * werkBij(), which nothing in this code calls by itself: the owner calls it before first use and
 * after each change. The name rows and the section card are rebuilt when they differ from what was
 * last shown, while the warning about an open quotation mark is made anew on every pass.
 */
#include "Tarsendo/Importeren/Werkvoorbeeldstap.h"

#include "Kern/Import/Werkimport.h"
#include "Tarsendo/Importeren/Werkregels.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Kaartsectie.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Teltegel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// One row of a section: a divider above all but the first, then title, subtitle and warnings.
QWidget* werkvoorbeeldrij(const WerkeninlezenModel::Werkvoorbeeld& v) {
    // The row starts without a parent; the layout it is added to later gives it one, and with that
    // an owner.
    auto* rij = new QWidget;
    rij->setObjectName(u"werkvoorbeeld"_s);
    auto* kolom = new QVBoxLayout(rij);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    if (!v.eerste)
        kolom->addWidget(new Balklijn);
    // The text gets a layout of its own, so that its 7 pixels above and below do not push the
    // divider away from the edge of the row.
    auto* binnen = new QVBoxLayout;
    binnen->setContentsMargins(0, 7, 0, 7);
    binnen->setSpacing(2);
    QLabel* titel = tekstlabel(QString(), Letters::body(), Palet::primair(), true);
    zetTekst(titel, v.titel);
    binnen->addWidget(titel);
    if (!v.ondertitel.isEmpty()) {
        QLabel* onder = tekstlabel(QString(), Letters::caption(), Palet::secundair(), true);
        zetTekst(onder, v.ondertitel, alineagrens);
        binnen->addWidget(onder);
    }
    // Each warning is a line of its own, so a row without warnings takes no extra height.
    for (const QString& opmerking : v.opmerkingen)
        binnen->addWidget(Werkregels::symboolregel(u"exclamationmark.triangle"_s, opmerking,
                                                   Letters::caption(), Palet::oranje(), Palet::oranje()));
    kolom->addLayout(binnen);
    return rij;
}

// The switch has no default, so a compiler that checks enums can point out a section added later
// without a symbol. The empty string at the end is for a value outside the enumerators.
QString sectiesymbool(WerkeninlezenModel::Sectie sectie) {
    switch (sectie) {
    case WerkeninlezenModel::Sectie::bijwerken:
        return u"arrow.triangle.2.circlepath"_s;
    case WerkeninlezenModel::Sectie::nieuw:
        return u"plus"_s;
    case WerkeninlezenModel::Sectie::dubbels:
        return u"square.on.square"_s;
    case WerkeninlezenModel::Sectie::ongeldig:
        return u"xmark.circle"_s;
    }
    return {};
}

} // namespace

// The model is kept as a plain pointer and not owned, so it has to outlive this step. The order of
// the addWidget and addLayout calls below is the order on screen.
Werkvoorbeeldstap::Werkvoorbeeldstap(WerkeninlezenModel& model, QWidget* ouder)
    : QWidget(ouder), m_model(&model) {
    setObjectName(u"stap:voorbeeld"_s);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);

    QLabel* niets =
        tekstlabel(u"Er viel niets uit deze lijst te lezen."_s, Letters::body(), Palet::secundair(), true);
    m_leeg = new Kaartsectie(std::nullopt, QString(), niets);
    m_leeg->setObjectName(u"leeg"_s);
    kolom->addWidget(m_leeg, 0, Qt::AlignTop);

    // The sheet is 580 wide, so the adaptive grid of tiles at least 116 wide holds all four in a row.
    auto* rooster = new QWidget;
    auto* raster = new QGridLayout(rooster);
    raster->setContentsMargins(0, 2, 0, 2);
    raster->setSpacing(8);
    const QList<std::pair<WerkeninlezenModel::Sectie, QColor>> soorten{
        {WerkeninlezenModel::Sectie::bijwerken, Palet::systeemaccent()},
        {WerkeninlezenModel::Sectie::nieuw, Palet::groen()},
        {WerkeninlezenModel::Sectie::dubbels, Palet::oranje()},
        {WerkeninlezenModel::Sectie::ongeldig, Palet::rood()}};
    // The place in this list is the tile's column and also its index in m_tegels. werkBij() pairs
    // that index with the model's tegels(), so both must keep the same order, or a tile would show
    // the count of one section and choose another.
    for (const auto& [sectie, kleur] : soorten) {
        auto* tegel = new Teltegel(kleur);
        tegel->setObjectName(u"tegel:"_s + QString::number(int(sectie)));
        // The section is captured by value because the loop variable is gone by the time of the
        // click.
        connect(tegel, &QAbstractButton::clicked, m_model,
                [model = m_model, sectie] { model->kiesSectie(sectie); });
        // The size before the append is the next free column: 0 for the first tile, 3 for the
        // fourth. The equal stretch shares the width between them.
        raster->addWidget(tegel, 0, int(m_tegels.size()));
        raster->setColumnStretch(int(m_tegels.size()), 1);
        m_tegels.append(tegel);
    }
    m_overzicht = new Kaartsectie(
        u"Voorbeeld"_s, u"eye"_s, rooster,
        Kaartsectie::voettekst(u"Klik op een cijfer om te zien over welke rijen het gaat."_s));
    m_overzicht->setObjectName(u"overzicht"_s);
    kolom->addWidget(m_overzicht, 0, Qt::AlignTop);

    auto* id = new QWidget;
    auto* idkolom = new QVBoxLayout(id);
    idkolom->setContentsMargins(0, 0, 0, 0);
    idkolom->setSpacing(8);
    idkolom->addWidget(tekstlabel(
        u"Dit bestand heeft een Id-kolom, dus die rijen werken bestaande werken bij in plaats van er nieuwe "
        u"aan te maken. Wat je uit het bestand weglaat blijft gewoon staan \u2014 er wordt nooit iets "
        u"verwijderd."_s,
        Letters::callout(), Palet::secundair(), true));
    m_zonderId = new QCheckBox;
    m_zonderId->setObjectName(u"zonderId"_s);
    // The model hears every toggle, also one made by code, which is why werkBij() blocks signals
    // when it sets the box.
    connect(m_zonderId, &QCheckBox::toggled, m_model, &WerkeninlezenModel::zetMaakZonderId);
    idkolom->addWidget(m_zonderId);
    m_idkaart = new Kaartsectie(u"Id-kolom"_s, u"number"_s, id);
    m_idkaart->setObjectName(u"idkaart"_s);
    kolom->addWidget(m_idkaart, 0, Qt::AlignTop);

    auto* namen = new QWidget;
    m_naamregels = new QVBoxLayout(namen);
    m_naamregels->setContentsMargins(0, 0, 0, 0);
    m_naamregels->setSpacing(4);
    m_namenkaart = new Kaartsectie(
        u"Nieuw in je lijstjes"_s, u"plus.circle"_s, namen,
        Kaartsectie::voettekst(
            u"Deze namen staan nog niet bij je categorie\u00EBn, trefwoorden of instrumenten. "
            u"Ze komen er bij het inlezen bij \u2014 kijk ze na op tikfouten."_s));
    m_namenkaart->setObjectName(u"namenkaart"_s);
    kolom->addWidget(m_namenkaart, 0, Qt::AlignTop);

    // An empty layout that holds a place in the column: werkBij() puts the warning in here, and it
    // appears between the names card and the next message however often it is rebuilt.
    m_aanhalingsteken = new QVBoxLayout;
    m_aanhalingsteken->setContentsMargins(0, 0, 0, 0);
    kolom->addLayout(m_aanhalingsteken);

    m_nietsTeDoen = Werkregels::symboolregel(u"exclamationmark.triangle"_s,
                                             u"Er is niets te doen. Ga terug en pas je lijst aan."_s,
                                             Letters::callout(), Palet::oranje(), Palet::oranje());
    m_nietsTeDoen->setObjectName(u"nietsTeDoen"_s);
    kolom->addWidget(m_nietsTeDoen, 0, Qt::AlignTop);

    // Another fixed place, for the section card that werkBij() deletes and makes again.
    m_sectieplek = new QVBoxLayout;
    m_sectieplek->setContentsMargins(0, 0, 0, 0);
    kolom->addLayout(m_sectieplek);
    // Takes up the height that is left, so the cards stay together at the top.
    kolom->addStretch(1);
}

// Can be called as often as needed. It writes nothing to the model, and it leaves the rows of
// names and of the section alone when they have not changed.
void Werkvoorbeeldstap::werkBij() {
    const bool leeg = m_model->resultaat() == Werkimport::Resultaat::leeg();
    m_leeg->setVisible(leeg);
    m_overzicht->setVisible(!leeg);
    const QList<WerkeninlezenModel::Tegel> tegels = m_model->tegels();
    // Bounded by both lists, so a model that gives fewer tiles leaves the remaining ones as they
    // were instead of reading past the end.
    for (qsizetype i = 0; i < m_tegels.size() && i < tegels.size(); ++i) {
        const WerkeninlezenModel::Tegel& t = tegels[i];
        m_tegels[i]->zet(t.aantal, t.titel, t.ondertitel);
        m_tegels[i]->setEnabled(t.actief);
        // sectie() is an optional: with no section chosen the comparison fails for every tile and
        // none is marked.
        m_tegels[i]->zetGekozen(m_model->sectie() == t.sectie);
    }

    m_idkaart->setVisible(m_model->resultaat().heeftIdKolom);
    // Without a question there is nothing to tick, so the box is hidden and its text emptied.
    const std::optional<QString> vraag = m_model->zonderIdVraag();
    m_zonderId->setVisible(vraag.has_value());
    m_zonderId->setText(vraag.value_or(QString()));
    {
        // setChecked() emits toggled when the state changes, and that would call zetMaakZonderId()
        // in the middle of this refresh. The block ends with these braces, so clicks are heard
        // again afterwards.
        const QSignalBlocker stil(m_zonderId);
        m_zonderId->setChecked(m_model->maakZonderId());
    }

    const QList<WerkeninlezenModel::Naamregel> namen = m_model->naamregels();
    // With the same names as last time the existing row widgets stay, which saves deleting and
    // building them at each refresh.
    if (namen != m_getoondeNamen) {
        Werkregels::leeg(m_naamregels);
        for (const WerkeninlezenModel::Naamregel& regel : namen) {
            QWidget* r = Werkregels::symboolregel(u"plus.circle"_s, regel.regel, Letters::callout(),
                                                  Palet::secundair(), Palet::secundair());
            r->setObjectName(u"naamregel:"_s + regel.id);
            m_naamregels->addWidget(r);
            r->show(); // at once, not after the next turn of the event loop
        }
        m_getoondeNamen = namen;
    }
    // Stands outside the comparison on purpose: on a first pass without names both lists are empty
    // and equal, and the card still has to be hidden.
    m_namenkaart->setVisible(!namen.isEmpty());
    m_nietsTeDoen->setVisible(m_model->nietsTeDoen());
    Werkregels::leeg(m_aanhalingsteken);
    if (const std::optional<QString> open = m_model->aanhalingstekenmelding()) {
        QWidget* regel = Werkregels::symboolregel(u"exclamationmark.triangle"_s, *open, Letters::callout(),
                                                  Palet::oranje(), Palet::oranje());
        regel->setObjectName(u"openAanhalingsteken"_s);
        m_aanhalingsteken->addWidget(regel);
        regel->show();
    }

    const std::optional<WerkeninlezenModel::Sectiekaart> kaart = m_model->sectiekaart();
    // The symbol in the heading comes from sectie() and not from the card's data, so a change of
    // section needs a rebuild even if the two cards compare equal. On a first pass with nothing
    // chosen both pairs are empty and no card is made.
    if (kaart != m_getoondeSectie || m_model->sectie() != m_getoondeSectienaam) {
        // Deleting the widget also takes it out of m_sectieplek. The pointer is cleared at once,
        // because without a new card the next rebuild would otherwise delete the same widget
        // again.
        delete m_sectiekaart;
        m_sectiekaart = nullptr;
        if (kaart) {
            auto* rijen = new QWidget;
            auto* kolom = new QVBoxLayout(rijen);
            kolom->setContentsMargins(0, 0, 0, 0);
            kolom->setSpacing(0);
            for (const WerkeninlezenModel::Werkvoorbeeld& rij : kaart->rijen)
                kolom->addWidget(werkvoorbeeldrij(rij));
            if (kaart->rest) {
                QLabel* rest = tekstlabel(*kaart->rest, Letters::caption(), Palet::secundair());
                rest->setObjectName(u"rest"_s);
                kolom->addWidget(rest);
            }
            // Reads sectie() without a check, so the model must have a section chosen whenever
            // sectiekaart() gives a card.
            m_sectiekaart = new Kaartsectie(kaart->kop, sectiesymbool(*m_model->sectie()), rijen);
            m_sectiekaart->setObjectName(u"sectiekaart"_s);
            m_sectieplek->addWidget(m_sectiekaart);
            m_sectiekaart->show();
        }
        // Remembered after the rebuild, also when there is no card, so that the next pass compares
        // with what is on screen.
        m_getoondeSectie = kaart;
        m_getoondeSectienaam = m_model->sectie();
    }
}
