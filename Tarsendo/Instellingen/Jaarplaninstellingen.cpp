#include "Tarsendo/Instellingen/Jaarplaninstellingen.h"

#include "Kern/Basis/Uitvoerbestand.h"
#include "Tarsendo/Instellingen/Instellingsanker.h"
#include "Tarsendo/Instellingen/Paginakolom.h"
#include "Tarsendo/Jaarplannen/Doelbewerker.h"
#include "Tarsendo/Jaarplannen/Leerplandoelbeheer.h"
#include "Tarsendo/Onderdelen/Bestandsvenster.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Kaartsectie.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Onderdeelstandin.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Model = LeerplandoelbeheerModel;

namespace {

// Room under a card for its shadow: the outline follows the card itself.
constexpr QMargins schaduwrand{0, 0, 0, 4};

QWidget* gemarkeerd(QWidget* kaart, const QString& anker) {
    new Instellingsanker(kaart, anker, 13, schaduwrand);
    return kaart;
}

} // namespace

Jaarplaninstellingen::Jaarplaninstellingen(Administratie& administratie, QWidget* ouder)
    : QWidget(ouder)
    , m_administratie(administratie)
    , m_model(new Model(administratie, this))
    , m_vraag(new Verwijderingsvraag(this)) {
    setObjectName(u"Jaarplaninstellingen"_s);
    QVBoxLayout* kolom = paginakolom(this, 720);
    auto* kop = new QVBoxLayout;
    kop->setSpacing(6);
    kop->setContentsMargins(0, 0, 0, 10);
    kop->addWidget(tekstlabel(u"Jaarplannen"_s, Letters::systeem(19), Palet::primair()));
    kolom->addLayout(kop);

    // The explanation and the templates come with the year-plan templates.
    kolom->addWidget(gemarkeerd(new Blokkaart(onderdeelstandin(u"Zo werkt het"_s, u"info.circle"_s)),
                                u"jaarplannen.uitleg"_s));
    kolom->addWidget(gemarkeerd(new Blokkaart(onderdeelstandin(u"Sjablonen"_s, u"doc.on.doc"_s)),
                                u"jaarplannen.sjablonen"_s));

    m_kaart = new Leerplandoelbeheer(*m_model);
    new Instellingsanker(m_kaart->kaart(), u"jaarplannen.doelen"_s, 13, schaduwrand);
    kolom->addWidget(m_kaart);
    kolom->addStretch(1);

    connect(m_model, &Model::bewerkingGevraagd, this, &Jaarplaninstellingen::openBewerker);
    connect(m_model, &Model::inlezenGevraagd, this, &Jaarplaninstellingen::openInlezen);
    connect(m_model, &Model::bewarenGevraagd, this, &Jaarplaninstellingen::openBewaren);
    connect(m_model, &Model::herstelvraagGevraagd, this, &Jaarplaninstellingen::openHerstelvraag);
    connect(m_model, &Model::verwijderingGevraagd, m_vraag, &Verwijderingsvraag::vraag);
}

void Jaarplaninstellingen::zetGezochteKaart(const std::optional<QString>& anker) {
    Instellingsanker::zetGezocht(this, anker);
}

void Jaarplaninstellingen::openBewerker(const Doelbewerking& bewerking) {
    if (m_bewerker)
        return;
    m_bewerker = new Doelbewerker(m_administratie, bewerking, window());
    m_bewerker->setWindowModality(Qt::WindowModal);
    m_bewerker->open();
}

void Jaarplaninstellingen::openInlezen() {
    if (m_kiezer)
        return;
    m_kiezer = new QFileDialog(window(), u"Eigen doelen inlezen"_s,
                               Bestandsvenster::beginmap(QStandardPaths::DocumentsLocation),
                               u"Rekenbladen (*.csv *.tsv *.txt)"_s);
    m_kiezer->setObjectName(u"inleeskiezer"_s);
    m_kiezer->setOption(QFileDialog::DontUseNativeDialog);
    m_kiezer->setAttribute(Qt::WA_DeleteOnClose);
    m_kiezer->setWindowModality(Qt::WindowModal);
    m_kiezer->setFileMode(QFileDialog::ExistingFile);
    QPointer<Jaarplaninstellingen> pagina(this);
    connect(m_kiezer, &QFileDialog::fileSelected, this, [pagina](const QString& pad) {
        if (pagina)
            pagina->leesIn(pad);
    });
    m_kiezer->open();
}

void Jaarplaninstellingen::leesIn(const QString& pad) {
    toonMelding(m_model->leesBestand(pad));
}

void Jaarplaninstellingen::toonMelding(const Model::Melding& melding) {
    if (m_melding)
        m_melding->close();
    m_melding = Vraagvenster::maak(this, melding.titel, melding.detail);
    m_melding->setObjectName(u"inleesmelding"_s);
    Vraagvenster::knop(m_melding, u"OK"_s, QMessageBox::AcceptRole);
    m_melding->open();
}

void Jaarplaninstellingen::openBewaren(const Model::Uitvoer& uitvoer) {
    if (m_kiezer)
        return;
    m_kiezer =
        Bestandsvenster::bewaarvraag(window(), u"Rekenblad bewaren"_s, uitvoer.naam, u"CSV"_s, u"csv"_s);
    m_kiezer->setObjectName(u"bewaarkiezer"_s);
    m_kiezer->setAttribute(Qt::WA_DeleteOnClose);
    m_kiezer->setWindowModality(Qt::WindowModal);
    QPointer<Jaarplaninstellingen> pagina(this);
    connect(m_kiezer, &QFileDialog::fileSelected, this, [pagina, uitvoer](const QString& pad) {
        if (pagina)
            pagina->bewaar(uitvoer, pad);
    });
    m_kiezer->open();
}

bool Jaarplaninstellingen::bewaar(const Model::Uitvoer& uitvoer, const QString& pad) {
    if (uitvoer.bestand.alsUitvoerbestand().schrijf(pad))
        return true;
    m_melding =
        Vraagvenster::meldFout(this,
                               u"Het rekenblad kon niet bewaard worden in \u201C"_s +
                                   QDir::toNativeSeparators(pad) + u"\u201D. Kies een andere map of naam."_s,
                               {});
    m_melding->setObjectName(u"bewaarfout"_s);
    return false;
}

void Jaarplaninstellingen::openHerstelvraag() {
    if (m_herstelvraag)
        return;
    const Model::Herstelvraag vraag = m_model->herstelvraag();
    m_herstelvraag = Vraagvenster::maak(this, vraag.titel, vraag.uitleg);
    m_herstelvraag->setObjectName(u"herstelvraag"_s);
    QPointer<Model> model(m_model);
    for (qsizetype i = 0; i < vraag.knoppen.size(); ++i) {
        QPushButton* knop =
            Vraagvenster::knop(m_herstelvraag, vraag.knoppen.at(i),
                               i == 0 ? QMessageBox::AcceptRole : QMessageBox::DestructiveRole);
        connect(knop, &QAbstractButton::clicked, m_model, [model, i] {
            if (model)
                model->beantwoordHerstelvraag(i);
        });
    }
    Vraagvenster::knop(m_herstelvraag, u"Annuleer"_s, QMessageBox::RejectRole);
    m_herstelvraag->open();
}
