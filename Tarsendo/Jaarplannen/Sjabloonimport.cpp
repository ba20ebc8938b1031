#include "Tarsendo/Jaarplannen/Sjabloonimport.h"

#include "Kern/Jaarplannen/Jaarplansjabloon.h"
#include "Tarsendo/Jaarplannen/SjabloonimportModel.h"
#include "Tarsendo/Jaarplannen/Sjabloonkop.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QColor statuskleur(SjabloonimportModel::Statuskleur kleur) {
    return kleur == SjabloonimportModel::Statuskleur::accent ? Palet::accent() : Palet::meldingaccent();
}

// 620 wide where the window leaves room, never below 540.
int breedte() {
    const std::optional<int> ruimte = Platform::beschikbareBladbreedte();
    return ruimte ? std::clamp(*ruimte, 540, 620) : 620;
}

} // namespace

Sjabloonimport::Sjabloonimport(Administratie& administratie, const QString& planId, QWidget* ouder)
    : QDialog(ouder) {
    setObjectName(u"sjabloonimport"_s);
    setWindowTitle(u"Sjabloon importeren"_s);
    setWindowModality(Qt::WindowModal);
    Platform::vasteBladmaat(this, breedte(), bladhoogte(Platform::beschikbareBladhoogte(), 380, 540));
    Palet::legPapier(this);
    m_model = new SjabloonimportModel(administratie, planId, this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(new Sjabloonkop(m_model->titel(), m_model->ondertitel(), m_model->naamregel()));
    lagen->addWidget(new Balklijn);

    QScrollArea* schuif = rolvlak(Qt::ScrollBarAsNeeded);
    auto* inhoud = new QWidget;
    Palet::legPapier(inhoud);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(0);
    m_blokken = new QVBoxLayout;
    m_blokken->setContentsMargins(0, 0, 0, 0);
    m_blokken->setSpacing(14);
    kolom->addLayout(m_blokken);
    kolom->addStretch(1);
    schuif->setWidget(inhoud);
    lagen->addWidget(schuif, 1);

    m_draaiwiel = new Draaiwiel(u"Bezig met importeren…"_s);
    m_draaiwiel->setObjectName(u"bezig"_s);
    auto* annuleer = new Bladknop(u"Annuleer"_s);
    annuleer->setObjectName(u"annuleer"_s);
    connect(annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    lagen->addWidget(new Bladvoet({m_draaiwiel}, {annuleer}));

    connect(m_model, &SjabloonimportModel::gewijzigd, this, [this] {
        // A burst of store signals is drawn once.
        if (m_gepland)
            return;
        m_gepland = true;
        QTimer::singleShot(0, this, [this] {
            m_gepland = false;
            werkBij();
        });
    });
    connect(m_model, &SjabloonimportModel::sluit, this, &QDialog::accept);
    werkBij();
}

Sjabloonimport* Sjabloonimport::open(Administratie& administratie, const QString& planId, QWidget* ouder) {
    auto* blad = new Sjabloonimport(administratie, planId, ouder);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->QDialog::open();
    return blad;
}

void Sjabloonimport::werkBij() {
    bouwBlokken();
    m_draaiwiel->setVisible(m_model->bezig());

    if (m_model->tweede() && !m_vraag) {
        QPointer<SjabloonimportModel> model(m_model);
        m_vraag = Vraagvenster::vraag(this, m_model->vraagtekst(), m_model->vraaguitleg(),
                                      menutekst(m_model->vraagknop()), QMessageBox::AcceptRole,
                                      [this, model](bool ja) {
                                          m_vraag = nullptr;
                                          if (!model)
                                              return;
                                          if (ja)
                                              model->bevestig();
                                          else
                                              model->annuleerVraag();
                                      });
        m_vraag->setObjectName(u"vraag"_s);
    }
    if (m_model->melding() && !m_meldingvenster) {
        m_meldingvenster = Vraagvenster::meld(this, *m_model->melding(), [this] {
            m_meldingvenster = nullptr;
            m_model->sluitMelding();
        });
        m_meldingvenster->setObjectName(u"melding"_s);
    }
}

void Sjabloonimport::bouwBlokken() {
    while (QLayoutItem* item = m_blokken->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const bool bezig = m_model->bezig();

    const QList<SjabloonimportModel::Overgenomen> al = m_model->overgenomen();
    if (!al.isEmpty()) {
        auto* blok = new QWidget;
        blok->setObjectName(u"alInPlan"_s);
        auto* kolom = new QVBoxLayout(blok);
        kolom->setContentsMargins(0, 0, 0, 0);
        kolom->setSpacing(6);
        kolom->addWidget(Sjabloonkop::blokkop(u"Al in dit jaarplan"_s, u"checkmark.circle"_s));
        for (const SjabloonimportModel::Overgenomen& o : al) {
            auto* regel = new QWidget;
            auto* rij = new QHBoxLayout(regel);
            rij->setContentsMargins(0, 0, 0, 0);
            rij->setSpacing(8);
            rij->addWidget(
                tekstlabel(ingekort(o.naam), Letters::callout(QFont::Medium), Palet::primair(), true), 1);
            if (o.nieuweDoelen > 0) {
                auto* knop =
                    new Pilknop(u"Nieuwe doelen overnemen ("_s + QString::number(o.nieuweDoelen) + u")"_s,
                                u"target"_s, Pilknop::Stijl{true, false, false});
                knop->setObjectName(u"doelenOvernemen"_s);
                knop->setToolTip(
                    u"Het sjabloon kreeg doelen bij sinds je het overnam. Dit koppelt die aan de items "
                    u"met dezelfde titel in dit jaarplan. Er komen geen items bij en er gaat niets weg."_s);
                knop->setEnabled(!bezig);
                const QString id = o.id;
                connect(knop, &QAbstractButton::clicked, m_model,
                        [this, id] { m_model->neemDoelenOver(id); });
                rij->addWidget(knop);
            } else if (o.bijgewerkt) {
                QLabel* label = tekstlabel(u"bijgewerkt"_s, Letters::vasteBreedte(Letters::Stijl::caption),
                                           Palet::tertiair());
                label->setObjectName(u"bijgewerkt"_s);
                rij->addWidget(label);
            }
            kolom->addWidget(regel);
        }
        m_blokken->addWidget(blok);
    }

    if (m_model->toontLeegtekst()) {
        QLabel* leeg =
            tekstlabel(SjabloonimportModel::leegtekst(), Letters::callout(), Palet::secundair(), true);
        leeg->setObjectName(u"leegtekst"_s);
        m_blokken->addWidget(leeg);
    }

    const auto blok = [&](const QString& naam, const QString& kop, const std::optional<QString>& uitleg,
                          const QList<SjabloonimportModel::Rij>& rijen) {
        if (rijen.isEmpty())
            return;
        auto* geheel = new QWidget;
        geheel->setObjectName(naam);
        auto* kolom = new QVBoxLayout(geheel);
        kolom->setContentsMargins(0, 0, 0, 0);
        kolom->setSpacing(6);
        kolom->addWidget(Sjabloonkop::lijstkop(kop, uitleg));
        QList<QWidget*> regels;
        for (const SjabloonimportModel::Rij& r : rijen) {
            auto* knop =
                new Pilknop(u"Importeer"_s, u"square.and.arrow.down"_s, Pilknop::Stijl{true, false, false});
            knop->setObjectName(u"importeer"_s);
            knop->setToolTip(u"De items van dit sjabloon achteraan in het jaarplan zetten"_s);
            knop->setEnabled(!bezig);
            const QString id = r.id;
            connect(knop, &QAbstractButton::clicked, m_model, [this, id] { m_model->kies(id); });
            std::optional<Status> status;
            if (r.status)
                status = Status{*r.status, statuskleur(r.kleur)};
            auto* regel = new Tabelrij(ingekort(r.titel), ingekort(r.ondertitel), status, regels.isEmpty(),
                                       knop, Qt::AlignTop);
            regel->setObjectName(u"sjabloon:"_s + r.id);
            regels.append(regel);
        }
        kolom->addWidget(Sjabloonkop::kaart(regels));
        m_blokken->addWidget(geheel);
    };
    const QList<SjabloonimportModel::Rij> passend = m_model->passend();
    blok(u"passend"_s, m_model->passendKop(), std::nullopt, passend);
    blok(u"andere"_s, m_model->andereKop(), std::nullopt, m_model->andere());
    blok(u"voorbeelden"_s, u"Voorbeeld"_s, Jaarplansjabloon::voorbeelduitleg, m_model->voorbeelden());
}
