#include "Tarsendo/Toonmomenten/Speelmomentenblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Toegang/Vraagkaart.h"
#include "Tarsendo/Toonmomenten/Tijdvakkaart.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Speelmomentenblad::Speelmomentenblad(Administratie& administratie, const Activiteit& toonmoment,
                                     QWidget* ouder)
    : QDialog(ouder)
    , m_model(new SpeelmomentenbladModel(administratie, toonmoment, belgischeKalender(), this))
    , m_vraag(new Verwijderingsvraag(this)) {
    setObjectName(u"speelmomentenblad"_s);
    setWindowTitle(u"Speelmomenten"_s);
    Platform::vasteBladmaat(this, 600, bladhoogte(Platform::beschikbareBladhoogte(), 480, 780));
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(new Bladkop(u"Speelmomenten"_s, m_model->ondertitel()));
    QScrollArea* rol = rolvlak();
    rol->setWidget(inhoud());
    lagen->addWidget(rol, 1);

    m_melding = tekstlabel({}, Letters::callout(), Palet::oranje(), true);
    m_melding->setObjectName(u"melding"_s);
    m_melding->setContentsMargins(20, 8, 20, 0);
    m_melding->hide();
    lagen->addWidget(m_melding);

    m_wis = new Pilknop(u"Alles wissen…"_s, {}, {.gevuld = true, .rood = true});
    m_wis->setObjectName(u"allesWissen"_s);
    m_annuleer = new Bladknop(u"Annuleer"_s);
    m_bewaar = new Bladknop(u"Bewaar"_s, true);
    m_bewaar->setObjectName(u"bewaar"_s);
    lagen->addWidget(new Bladvoet({m_wis}, {m_annuleer, m_bewaar}));
    Vraagkaart::standaardknop(this, m_bewaar);
    connect(m_wis, &QAbstractButton::clicked, this, [this] { m_vraag->vraag(m_model->wisAlles()); });
    connect(m_annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_bewaar, &QAbstractButton::clicked, this, &Speelmomentenblad::bewaar);

    connect(m_model, &SpeelmomentenbladModel::gewijzigd, this, &Speelmomentenblad::werkBij);
    // Participants and their names follow the store while the sheet is open.
    for (auto signaal : {&Administratie::toonprogrammasGewijzigd, &Administratie::inschrijvingenGewijzigd,
                         &Administratie::leerlingenGewijzigd, &Administratie::lesurenGewijzigd})
        connect(&administratie, signaal, this, &Speelmomentenblad::werkBij);
    werkBij();
}

Speelmomentenblad* Speelmomentenblad::open(Administratie& administratie, const Activiteit& toonmoment,
                                           QWidget* ouder) {
    auto* blad = new Speelmomentenblad(administratie, toonmoment, ouder);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    blad->QDialog::open();
    return blad;
}

QWidget* Speelmomentenblad::inhoud() {
    SpeelmomentenbladModel* model = m_model;
    auto* vlak = new QWidget;
    Palet::legPapier(vlak);
    auto* kolom = new QVBoxLayout(vlak);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);

    m_blokmaker = Blokkaart::metKolom(6);
    m_blokmaker->setObjectName(u"blokmaker"_s);
    m_blokmaker->kolom()->addWidget(new Kaartkop(u"Blokken maken"_s, u"rectangle.split.3x1"_s));
    auto* regels = new QVBoxLayout;
    regels->setSpacing(0);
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
    connect(m_duur, &Kiesveld::gekozen, model, [model](const QVariant& w) { model->zetDuur(w.toInt()); });
    connect(m_blokknop, &QAbstractButton::clicked, model, &SpeelmomentenbladModel::maakBlokken);
    kolom->addWidget(m_blokmaker);

    Blokkaart* momenten = Blokkaart::metKolom(8);
    m_toevoegknop = new Pilknop(u"Speelmoment toevoegen"_s, u"plus"_s, {.gevuld = true});
    m_toevoegknop->setObjectName(u"speelmomentToevoegen"_s);
    m_toevoegknop->setFont(Letters::callout());
    momenten->kolom()->addWidget(new Kaartkop(u"Speelmomenten"_s, u"clock"_s, m_toevoegknop));
    m_hint = tekstlabel(SpeelmomentenbladModel::leeghint, Letters::callout(), Palet::secundair(), true);
    m_hint->setObjectName(u"hint"_s);
    momenten->kolom()->addWidget(m_hint);
    m_momentenkolom = new QVBoxLayout;
    m_momentenkolom->setContentsMargins(0, 0, 0, 0);
    m_momentenkolom->setSpacing(8);
    momenten->kolom()->addLayout(m_momentenkolom);
    m_nietGeplaatst = tekstlabel({}, Letters::caption(), Palet::secundair(), true);
    m_nietGeplaatst->setObjectName(u"nietGeplaatst"_s);
    momenten->kolom()->addWidget(m_nietGeplaatst);
    connect(m_toevoegknop, &QAbstractButton::clicked, model, &SpeelmomentenbladModel::voegSpeelmomentToe);
    kolom->addWidget(momenten);
    kolom->addStretch(1);
    return vlak;
}

QList<Tijdvakkaart*> Speelmomentenblad::momentkaarten() const {
    QList<Tijdvakkaart*> kaarten;
    for (const Repetitieuur& uur : m_model->uren())
        if (Tijdvakkaart* kaart = m_kaarten.value(uur.id))
            kaarten.append(kaart);
    return kaarten;
}

void Speelmomentenblad::werkBij() {
    const SpeelmomentenbladModel& m = *m_model;
    m_blokmaker->setVisible(m.toontBlokmaker());
    m_van->zetWaarde(m.van());
    m_tot->zetWaarde(m.tot());
    m_duur->zetSelectie(m.duur());
    m_blokknop->setEnabled(m.kanBlokkenMaken());
    m_hint->setVisible(m.uren().isEmpty());
    werkMomentenBij();
    const std::optional<QString> nietGeplaatst = m.nietGeplaatstTekst();
    m_nietGeplaatst->setText(nietGeplaatst.value_or(QString()));
    m_nietGeplaatst->setVisible(nietGeplaatst.has_value());
    m_wis->setVisible(!m.uren().isEmpty());
    m_melding->setText(m.melding().value_or(QString()));
    m_melding->setVisible(m.melding().has_value());
}

void Speelmomentenblad::werkMomentenBij() {
    QList<Tijdvakkaart::Deelnemer> keuzes;
    for (const QString& id : m_model->ongeplaatst())
        keuzes.append({id, m_model->naam(id)});
    QHash<QString, Tijdvakkaart*> gebleven;
    while (m_momentenkolom->count() > 0)
        delete m_momentenkolom->takeAt(0);
    for (const Repetitieuur& uur : m_model->uren()) {
        Tijdvakkaart* kaart = m_kaarten.take(uur.id);
        if (!kaart) {
            kaart = new Tijdvakkaart(
                uur.id, {u"Dit speelmoment weghalen"_s, u"Uit dit speelmoment halen"_s, u"Deelnemer"_s});
            const QString id = uur.id;
            SpeelmomentenbladModel* model = m_model;
            connect(kaart, &Tijdvakkaart::beginGewijzigd, model,
                    [model, id](const QDateTime& t) { model->zetBegin(id, t); });
            connect(kaart, &Tijdvakkaart::eindeGewijzigd, model,
                    [model, id](const QDateTime& t) { model->zetEinde(id, t); });
            connect(kaart, &Tijdvakkaart::plaatsen, model,
                    [model, id](const QString& d) { model->plaatsIn(id, d); });
            connect(kaart, &Tijdvakkaart::uithalen, model,
                    [model, id](const QString& d) { model->haalUitUur(id, d); });
            connect(kaart, &Tijdvakkaart::weghalen, this, [this, id] {
                if (std::optional<Verwijdering> vraag = m_model->haalWeg(id))
                    m_vraag->vraag(std::move(*vraag));
            });
        }
        QList<Tijdvakkaart::Deelnemer> chips;
        for (const QString& deelnemer : uur.inschrijvingIds)
            chips.append({deelnemer, m_model->naam(deelnemer)});
        kaart->toon(uur, SpeelmomentenbladModel::aantaltekst(uur), chips, keuzes,
                    SpeelmomentenbladModel::menuleegtekst());
        m_momentenkolom->addWidget(kaart);
        gebleven.insert(uur.id, kaart);
    }
    for (Tijdvakkaart* weg : std::as_const(m_kaarten)) {
        weg->hide();
        weg->deleteLater();
    }
    m_kaarten = gebleven;
}

void Speelmomentenblad::bewaar() {
    if (m_model->bewaar())
        accept();
}
