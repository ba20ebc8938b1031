/*
 * Connects the play moments sheet to its model and keeps no sheet data of its own beyond the
 * widgets. Input in the block maker and the moment list goes to `SpeelmomentenbladModel`; its
 * `gewijzigd` signal leads to `werkBij`, which writes the model's state back into the widgets.
 * Changes in the store lead to that same refresh. Removals that need confirming pass through
 * `vraag`, and the frame built by `bouwKader` calls the model's `bewaar`.
 */
#include "Tarsendo/Toonmomenten/Speelmomentenblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Toonmomenten/Tijdvaklijst.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The model is created in the initialiser list because `inhoud` reads its starting values.
// `inhoud` must in turn run before `werkBij`, which uses the widgets it creates.
Speelmomentenblad::Speelmomentenblad(Administratie& administratie, const Activiteit& toonmoment,
                                     QWidget* ouder)
    : Tijdvakblad(ouder)
    , m_model(new SpeelmomentenbladModel(administratie, toonmoment, belgischeKalender(), this)) {
    // Made before the foot's button, so the tab order runs through the cards first.
    QWidget* kaarten = inhoud();
    m_wis = new Pilknop(u"Alles wissen…"_s, {}, {.gevuld = true, .rood = true});
    m_wis->setObjectName(u"allesWissen"_s);
    // The result of `wisAlles` is put to the user as a question, along the same path as the
    // removal of an occupied moment.
    connect(m_wis, &QAbstractButton::clicked, this, [this] { vraag().vraag(m_model->wisAlles()); });
    SpeelmomentenbladModel* model = m_model;
    bouwKader({u"speelmomentenblad"_s,
               u"Speelmomenten"_s,
               m_model->ondertitel(),
               u"Bewaar"_s,
               kaarten,
               {m_wis},
               [model] { return model->bewaar(); }});

    // From here on each change the model reports refreshes the whole sheet, whichever widget
    // caused it.
    connect(m_model, &SpeelmomentenbladModel::gewijzigd, this, &Speelmomentenblad::werkBij);
    // Participants and their names follow the store while the sheet is open.
    for (auto signaal : {&Administratie::toonprogrammasGewijzigd, &Administratie::inschrijvingenGewijzigd,
                         &Administratie::leerlingenGewijzigd, &Administratie::lesurenGewijzigd})
        connect(&administratie, signaal, this, &Speelmomentenblad::werkBij);
    // The first refresh sets what the construction leaves open: the visibility of the block maker
    // and the wipe button, the moment cards and the message.
    werkBij();
}

Speelmomentenblad* Speelmomentenblad::open(Administratie& administratie, const Activiteit& toonmoment,
                                           QWidget* ouder) {
    auto* blad = new Speelmomentenblad(administratie, toonmoment, ouder);
    blad->toonOverOuder();
    return blad;
}

// Builds the content and fills the widget members on the way. It makes all connections from input
// to model; the opposite direction is left to `werkBij`, so a new field needs a line in both.
QWidget* Speelmomentenblad::inhoud() {
    SpeelmomentenbladModel* model = m_model;
    auto* vlak = new QWidget;
    QVBoxLayout* kolom = kaartkolom(vlak);

    m_blokmaker = Blokkaart::metKolom(6);
    m_blokmaker->setObjectName(u"blokmaker"_s);
    m_blokmaker->kolom()->addWidget(new Kaartkop(u"Blokken maken"_s, u"rectangle.split.3x1"_s));
    auto* regels = new QVBoxLayout;
    regels->setSpacing(0);
    // The fields start with the model's values and are connected only further down, so creating
    // them changes nothing in the model.
    m_van = new Datumveld(model->van(), true);
    m_van->setObjectName(u"van"_s);
    m_tot = new Datumveld(model->tot(), true);
    m_tot->setObjectName(u"tot"_s);
    m_duur = new Kiesveld(u"Per"_s, SpeelmomentenbladModel::duurkeuzes(), model->duur());
    m_duur->setObjectName(u"per"_s);
    regels->addWidget(new Formregel(u"Van"_s, m_van, false, true));
    regels->addWidget(new Formregel(u"Tot"_s, m_tot));
    regels->addWidget(m_duur);
    m_blokmaker->kolom()->addLayout(regels);
    auto* knoprij = new QHBoxLayout;
    knoprij->setContentsMargins(0, 4, 0, 0);
    knoprij->addStretch(1);
    m_blokknop = new Pilknop(u"Maak de blokken"_s, u"plus"_s, {.gevuld = true});
    m_blokknop->setObjectName(u"maakBlokken"_s);
    knoprij->addWidget(m_blokknop);
    m_blokmaker->kolom()->addLayout(knoprij);
    connect(m_van, &Datumveld::waardeGewijzigd, model, &SpeelmomentenbladModel::zetVan);
    connect(m_tot, &Datumveld::waardeGewijzigd, model, &SpeelmomentenbladModel::zetTot);
    // The choice field hands over a QVariant, while the model expects the duration as an int.
    connect(m_duur, &Kiesveld::gekozen, model, [model](const QVariant& w) { model->zetDuur(w.toInt()); });
    connect(m_blokknop, &QAbstractButton::clicked, model, &SpeelmomentenbladModel::maakBlokken);
    kolom->addWidget(m_blokmaker);

    // The list does not change moments itself: it reports adding, moving, placing and removing
    // through signals, and gets the result back through `toon` in `werkBij`.
    m_momenten =
        new Tijdvaklijst({u"Speelmomenten"_s,
                          u"Speelmoment toevoegen"_s,
                          u"speelmomentToevoegen"_s,
                          u"nietGeplaatst"_s,
                          SpeelmomentenbladModel::leeghint,
                          {u"Dit speelmoment weghalen"_s, u"Uit dit speelmoment halen"_s, u"Deelnemer"_s}});
    connect(m_momenten, &Tijdvaklijst::toevoegen, model, &SpeelmomentenbladModel::voegSpeelmomentToe);
    connect(m_momenten, &Tijdvaklijst::beginGewijzigd, model, &SpeelmomentenbladModel::zetBegin);
    connect(m_momenten, &Tijdvaklijst::eindeGewijzigd, model, &SpeelmomentenbladModel::zetEinde);
    connect(m_momenten, &Tijdvaklijst::plaatsen, model, &SpeelmomentenbladModel::plaatsIn);
    // A participant comes out without a question; only a moment with participants in it asks.
    connect(m_momenten, &Tijdvaklijst::uithalen, model, &SpeelmomentenbladModel::haalUitUur);
    connect(m_momenten, &Tijdvaklijst::weghalen, this, [this](const QString& uurId) {
        // A returned value is a question still to be asked, and it is moved into the question
        // part. Without a value there is nothing to ask, and the sheet follows through
        // `gewijzigd`.
        if (std::optional<Verwijdering> weg = m_model->haalWeg(uurId))
            vraag().vraag(std::move(*weg));
    });
    kolom->addWidget(m_momenten);
    kolom->addStretch(1);
    return vlak;
}

Pilknop* Speelmomentenblad::toevoegknop() const {
    return m_momenten->knop();
}

QLabel* Speelmomentenblad::hint() const {
    return m_momenten->hint();
}

QLabel* Speelmomentenblad::nietGeplaatst() const {
    return m_momenten->rest();
}

// The model's hours are passed along so the list can return the cards that belong to them.
QList<Tijdvakkaart*> Speelmomentenblad::momentkaarten() const {
    return m_momenten->kaarten(m_model->uren());
}

// Reads everything afresh from the model rather than tracking what changed, so it can be called
// after any signal, in any order.
void Speelmomentenblad::werkBij() {
    const SpeelmomentenbladModel& m = *m_model;
    m_blokmaker->setVisible(m.toontBlokmaker());
    m_van->zetWaarde(m.van());
    m_tot->zetWaarde(m.tot());
    m_duur->zetSelectie(m.duur());
    m_blokknop->setEnabled(m.kanBlokkenMaken());
    // The name lookup refers to the model instead of copying it; the model is a child of this
    // sheet and lives as long as the sheet's widgets need it.
    m_momenten->toon({m.uren(), m.ongeplaatst(), [&m](const QString& id) { return m.naam(id); },
                      &SpeelmomentenbladModel::aantaltekst, SpeelmomentenbladModel::menuleegtekst(),
                      m.nietGeplaatstTekst()});
    // Wiping is offered only while there is at least one moment, so the button disappears once the
    // list is empty.
    m_wis->setVisible(!m.uren().isEmpty());
    zetMelding(m.melding());
}
