#include "Tarsendo/Jaarplannen/Sjabloonbewaren.h"

#include "Tarsendo/Jaarplannen/SjabloonbewarenModel.h"
#include "Tarsendo/Jaarplannen/Sjabloonkop.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Tekstveld.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// 600 wide where the window leaves room, never below 520.
int breedte() {
    const std::optional<int> ruimte = Platform::beschikbareBladbreedte();
    return ruimte ? std::clamp(*ruimte, 520, 600) : 600;
}

void kleur(QLabel* label, const QColor& inkt) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, inkt);
    label->setPalette(p);
}

} // namespace

Sjabloonbewaren::Sjabloonbewaren(Administratie& administratie, const QString& planId, QWidget* ouder)
    : QDialog(ouder) {
    setObjectName(u"sjabloonbewaren"_s);
    setWindowTitle(u"Sjabloon bewaren"_s);
    setWindowModality(Qt::WindowModal);
    Platform::vasteBladmaat(this, breedte(), bladhoogte(Platform::beschikbareBladhoogte(), 320, 440));
    Palet::legPapier(this);
    m_model = new SjabloonbewarenModel(administratie, planId, this);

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
    kolom->setSpacing(14);

    // The name row stays while the sheet is open, so typing is never interrupted by a redraw.
    auto* nieuw = new QWidget;
    auto* nieuwKolom = new QVBoxLayout(nieuw);
    nieuwKolom->setContentsMargins(0, 0, 0, 0);
    nieuwKolom->setSpacing(6);
    nieuwKolom->addWidget(Sjabloonkop::blokkop(u"Als nieuw sjabloon"_s, u"plus.square.on.square"_s));
    auto* rij = new QHBoxLayout;
    rij->setSpacing(8);
    m_naam = new QLineEdit;
    m_naam->setObjectName(u"naam"_s);
    m_naam->setPlaceholderText(SjabloonbewarenModel::plaatshouder());
    m_naam->setFont(Letters::body());
    rij->addWidget(m_naam, 1, Qt::AlignVCenter);
    m_bewaar = new Pilknop(u"Bewaar"_s, u"square.and.arrow.down"_s, Pilknop::Stijl{true, false, false});
    m_bewaar->setObjectName(u"bewaar"_s);
    rij->addWidget(m_bewaar, 0, Qt::AlignVCenter);
    nieuwKolom->addLayout(rij);
    m_uitleg =
        tekstlabel(QString(), Letters::vasteBreedte(Letters::Stijl::caption), Palet::secundair(), true);
    m_uitleg->setObjectName(u"uitleg"_s);
    nieuwKolom->addWidget(m_uitleg);
    kolom->addWidget(nieuw);

    m_lijst = new QVBoxLayout;
    m_lijst->setContentsMargins(0, 0, 0, 0);
    m_lijst->setSpacing(6);
    kolom->addLayout(m_lijst);
    kolom->addStretch(1);
    schuif->setWidget(inhoud);
    lagen->addWidget(schuif, 1);

    auto* annuleer = new Bladknop(u"Annuleer"_s);
    annuleer->setObjectName(u"annuleer"_s);
    connect(annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    lagen->addWidget(new Bladvoet({}, {annuleer}));

    connect(m_naam, &QLineEdit::textEdited, m_model, &SjabloonbewarenModel::zetNaam);
    connect(m_naam, &QLineEdit::returnPressed, m_model, &SjabloonbewarenModel::bewaarOfVraag);
    connect(m_bewaar, &QAbstractButton::clicked, m_model, &SjabloonbewarenModel::bewaarOfVraag);
    connect(m_model, &SjabloonbewarenModel::naamGewijzigd, this,
            [this] { Tekstveld::zetTekst(m_naam, m_model->naam()); });
    connect(m_model, &SjabloonbewarenModel::gewijzigd, this, [this] {
        if (m_gepland)
            return;
        m_gepland = true;
        QTimer::singleShot(0, this, [this] {
            m_gepland = false;
            werkBij();
        });
    });
    connect(m_model, &SjabloonbewarenModel::sluit, this, &QDialog::accept);
    werkBij();
}

Sjabloonbewaren* Sjabloonbewaren::open(Administratie& administratie, const QString& planId, QWidget* ouder) {
    auto* blad = new Sjabloonbewaren(administratie, planId, ouder);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->QDialog::open();
    return blad;
}

void Sjabloonbewaren::showEvent(QShowEvent* gebeurtenis) {
    QDialog::showEvent(gebeurtenis);
    m_model->vulNaamIn();
    Tekstveld::zetTekst(m_naam, m_model->naam());
    werkBij();
    m_naam->setFocus();
}

void Sjabloonbewaren::werkBij() {
    m_bewaar->setText(m_model->knoptekst());
    m_bewaar->setEnabled(m_model->kanBewaren());
    m_uitleg->setText(m_model->uitleg());
    kleur(m_uitleg, m_model->uitlegWaarschuwt() ? Palet::meldingaccent() : Palet::secundair());
    bouwLijst();

    if (m_model->vervangen() && !m_vraag) {
        QPointer<SjabloonbewarenModel> model(m_model);
        m_vraag = Vraagvenster::vraag(this, m_model->vervangvraag(), SjabloonbewarenModel::vervanguitleg(),
                                      u"Vervang"_s, QMessageBox::DestructiveRole, [this, model](bool ja) {
                                          m_vraag = nullptr;
                                          if (!model)
                                              return;
                                          if (ja)
                                              model->bevestigVervangen();
                                          else
                                              model->annuleerVervangen();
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

void Sjabloonbewaren::bouwLijst() {
    const QList<SjabloonbewarenModel::Rij> rijen = m_model->passend();
    QStringList getoond;
    for (const SjabloonbewarenModel::Rij& r : rijen)
        getoond << r.id << r.titel << r.ondertitel;
    // Typing changes nothing here: the list is built again only when the templates changed.
    if (getoond == m_getoond && m_lijst->count() > 0)
        return;
    m_getoond = getoond;
    while (QLayoutItem* item = m_lijst->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (rijen.isEmpty())
        return;
    m_lijst->addWidget(Sjabloonkop::lijstkop(SjabloonbewarenModel::lijstkop()));
    QList<QWidget*> regels;
    for (const SjabloonbewarenModel::Rij& r : rijen) {
        auto* knop = new Pilknop(u"Vervang…"_s, QString(), Pilknop::Stijl{true, false, false});
        knop->setObjectName(u"vervang"_s);
        const QString id = r.id;
        connect(knop, &QAbstractButton::clicked, m_model, [this, id] { m_model->vraagVervangen(id); });
        auto* regel = new Tabelrij(ingekort(r.titel), ingekort(r.ondertitel), std::nullopt, regels.isEmpty(),
                                   knop, Qt::AlignTop);
        regel->setObjectName(u"sjabloon:"_s + r.id);
        regels.append(regel);
    }
    QWidget* kaart = Sjabloonkop::kaart(regels);
    kaart->setObjectName(u"bestaande"_s);
    m_lijst->addWidget(kaart);
}
