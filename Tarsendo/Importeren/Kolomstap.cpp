// The column step of the pupil import sheet: the school year, the header switch, a menu per field and
// the checks.
#include "Tarsendo/Importeren/ImportschermModel.h"
#include "Tarsendo/Importeren/Importstappen.h"
#include "Tarsendo/Importeren/Importvak.h"

#include "Kern/Leerlingen/Leerlingimport.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A menu button of choices: the chosen one's name on the button, one checked entry in the menu.
QToolButton* keuzemenu(const QList<std::pair<QString, qsizetype>>& keuzes, qsizetype gekozen,
                       std::function<void(qsizetype)> kies) {
    auto* knop = new QToolButton;
    knop->setPopupMode(QToolButton::InstantPopup);
    knop->setToolButtonStyle(Qt::ToolButtonTextOnly);
    knop->setAutoRaise(true);
    auto* menu = new QMenu(knop);
    auto* groep = new QActionGroup(menu);
    groep->setExclusive(true);
    for (const auto& [naam, waarde] : keuzes) {
        QAction* actie = menu->addAction(ingekort(naam));
        actie->setCheckable(true);
        actie->setChecked(waarde == gekozen);
        groep->addAction(actie);
        if (waarde == gekozen)
            knop->setText(ingekort(naam));
        QObject::connect(actie, &QAction::triggered, knop, [kies, waarde] { kies(waarde); });
    }
    knop->setMenu(menu);
    return knop;
}

QLabel* meldingslabel(const QString& tekst) {
    auto* label = tekstlabel(u"⚠ "_s + tekst, Letters::callout(), Palet::oranje(), true);
    label->setObjectName(u"melding"_s);
    return label;
}

QWidget* inschrijvingskaart(ImportschermModel& model) {
    QPointer<ImportschermModel> m(&model);
    QList<std::pair<QString, qsizetype>> jaren;
    for (const Schooljaar& jaar : model.schooljaren())
        jaren.append({model.schooljaarnaam(jaar), jaar.startJaar});
    QToolButton* menu = keuzemenu(jaren, model.gekozenSchooljaar().startJaar, [m](qsizetype start) {
        if (m)
            m->kiesSchooljaar(Schooljaar{start});
    });
    menu->setObjectName(u"schooljaar"_s);
    auto* inhoud = new QWidget;
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(6);
    kolom->addWidget(new Formregel(u"Schooljaar"_s, menu, false, true));
    if (const std::optional<QString> wacht = model.laadmelding())
        kolom->addWidget(meldingslabel(*wacht));
    return new Importvak(u"Inschrijving"_s, u"graduationcap"_s, inhoud,
                         u"Elke nieuwe leerling krijgt een inschrijving voor dit schooljaar."_s);
}

QWidget* kopregelkaart(ImportschermModel& model) {
    QPointer<ImportschermModel> m(&model);
    auto* inhoud = new QWidget;
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    auto* kop = new QCheckBox(u"De eerste rij bevat kolomtitels"_s);
    kop->setObjectName(u"kopregel"_s);
    kop->setChecked(model.kopregel());
    kop->setContentsMargins(0, 8, 0, 8);
    QObject::connect(kop, &QCheckBox::toggled, kop, [m](bool aan) {
        if (m)
            m->zetKopregel(aan);
    });
    kolom->addWidget(kop);
    QLabel* telling = tekstlabel(model.telregel(), Letters::body(), Palet::primair());
    telling->setObjectName(u"telregel"_s);
    kolom->addWidget(new Formregel(u"Gevonden"_s, telling));
    if (const std::optional<QString> groot = model.grootBestandmelding())
        kolom->addWidget(meldingslabel(*groot));
    return new Importvak(
        std::nullopt, u"doc.text"_s, inhoud,
        u"Geef aan welke kolom uit je bestand bij welk veld hoort. We hebben dat al proberen "
        u"invullen op basis van de kopregel — kijk het na en pas aan waar nodig."_s);
}

QWidget* kolommenkaart(ImportschermModel& model) {
    QPointer<ImportschermModel> m(&model);
    auto* inhoud = new QWidget;
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    const QList<Leerlingimport::Kolomveld>& velden = Leerlingimport::kolommen();
    // The column names once for all seventeen menus.
    QList<std::pair<QString, qsizetype>> kolomnamen;
    for (qsizetype n = 0; n < model.aantalKolommen(); ++n)
        kolomnamen.append({model.kolomkeuzenaam(n), n});
    for (qsizetype i = 0; i < velden.size(); ++i) {
        const Leerlingimport::Kolomveld& veld = velden.at(i);
        if (i > 0)
            kolom->addWidget(new Balklijn);
        auto* rij = new QWidget;
        rij->setObjectName(u"veld:"_s + veld.sleutel);
        auto* lagen = new QHBoxLayout(rij);
        lagen->setContentsMargins(0, 7, 0, 7);
        lagen->setSpacing(12);
        auto* links = new QWidget;
        links->setFixedWidth(170);
        auto* naam = new QHBoxLayout(links);
        naam->setContentsMargins(0, 0, 0, 0);
        naam->setSpacing(6);
        QLabel* sleutel = tekstlabel(veld.sleutel, Letters::body(),
                                     model.ontbreekt(i) ? Palet::rood() : Palet::secundair());
        sleutel->setObjectName(u"sleutel"_s);
        naam->addWidget(sleutel);
        if (!veld.verplicht)
            naam->addWidget(tekstlabel(u"optioneel"_s, Letters::caption(), Palet::tertiair()));
        naam->addStretch(1);
        lagen->addWidget(links);
        QList<std::pair<QString, qsizetype>> keuzes{
            {veld.verplicht ? u"— kies een kolom —"_s : u"— niet importeren —"_s, -1}};
        keuzes.append(kolomnamen);
        QToolButton* menu = keuzemenu(keuzes, model.gekozenKolom(i), [m, i](qsizetype n) {
            if (m)
                m->kiesKolom(n, i);
        });
        menu->setObjectName(u"kolomkeuze"_s);
        lagen->addWidget(menu, 1, Qt::AlignLeft);
        kolom->addWidget(rij);
    }
    return new Importvak(
        u"Kolommen"_s, u"tablecells"_s, inhoud,
        u"De velden zonder “optioneel” moeten een kolom hebben, en een rij waar er één van leeg "
        u"is gaat er niet in. Een naam als “Voorbeeld, Lotte” in de kolom Familienaam wordt "
        u"vanzelf gesplitst. Eén kolom hoort bij één veld: kies je er een die al gebruikt is, dan "
        u"laat het vorige veld los."_s);
}

} // namespace

QWidget* Importstappen::kolommen(ImportschermModel& model) {
    auto* stap = new QWidget;
    stap->setObjectName(u"kolomstap"_s);
    auto* kolom = new QVBoxLayout(stap);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(14);
    kolom->addWidget(inschrijvingskaart(model));
    kolom->addWidget(kopregelkaart(model));
    kolom->addWidget(kolommenkaart(model));
    if (const QStringList meldingen = model.meldingen(); !meldingen.isEmpty()) {
        auto* inhoud = new QWidget;
        auto* lijst = new QVBoxLayout(inhoud);
        lijst->setContentsMargins(0, 0, 0, 0);
        lijst->setSpacing(6);
        for (const QString& melding : meldingen)
            lijst->addWidget(meldingslabel(melding));
        auto* kaart = new Importvak(std::nullopt, u"doc.text"_s, inhoud);
        kaart->setObjectName(u"meldingen"_s);
        kolom->addWidget(kaart);
    }
    return stap;
}
