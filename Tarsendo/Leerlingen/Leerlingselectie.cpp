/*
 * Lays out the panel once and then refreshes it from its model: `toon` runs at the end of the
 * constructor and again at every `gewijzigd`. Buttons and rows are compared with what was last
 * shown and rebuilt only on a difference, while the count and the notice are set every time.
 * Clicks go back to the model by button name or pupil id, and the resulting change returns through
 * the same signal.
 */
#include "Tarsendo/Leerlingen/Leerlingselectie.h"

#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Leerlingen/Leerlingacties.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Kader.h"
#include "Tarsendo/Onderdelen/Lagen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// `m_acties` has to come before `m_model`, which takes it by reference. The two callbacks point
// the other way: they capture the panel and read `m_model` only when called, so they must not run
// before the model has been made.
Leerlingselectie::Leerlingselectie(HoofdSchermModel& hoofdscherm, QWidget* ouder)
    : Selectiepaneel(u"leerlingselectie"_s, 0, ouder)
    , m_acties(new Leerlingacties(
          hoofdscherm.administratie(), this, [this] { m_model->leegSelectie(); },
          [this](const QString& tekst) { m_model->zetMelding(tekst); }))
    , m_model(new LeerlingselectieModel(hoofdscherm, *m_acties, this)) {
    QVBoxLayout* kolom = this->kolom();
    auto* kop = new QVBoxLayout;
    kop->setContentsMargins(26, 26, 26, 18);
    kop->setSpacing(6);
    m_aantal = tekstlabel({}, Letters::systeem(19), Palet::primair());
    m_aantal->setObjectName(u"aantal"_s);
    kop->addWidget(m_aantal);
    kop->addWidget(tekstlabel(LeerlingselectieModel::hint,
                              Letters::stijl(Letters::Stijl::caption, QFont::Normal, true),
                              Palet::secundair(), true));
    kolom->addLayout(kop);

    auto* acties = new QVBoxLayout;
    acties->setContentsMargins(26, 0, 26, 0);
    acties->setSpacing(18);
    // A layout of its own for the button groups, so that they can be rebuilt without touching the
    // notice and the "Wie" label below them.
    m_groepen = new QVBoxLayout;
    m_groepen->setContentsMargins(0, 0, 0, 0);
    m_groepen->setSpacing(18);
    acties->addLayout(m_groepen);
    acties->addWidget(meldingsrij());
    acties->addWidget(new Veldlabel(u"Wie"_s));
    kolom->addLayout(acties);

    auto* rol = rolvlak();
    rol->setObjectName(u"wie"_s);
    auto* inhoud = new QWidget;
    Palet::legPapier(inhoud);
    m_tabelvlak = new QVBoxLayout(inhoud);
    m_tabelvlak->setContentsMargins(26, 6, 26, 26);
    m_tabelvlak->setSpacing(0);
    rol->setWidget(inhoud);
    // The stretch of 1 gives the table the height that is left over, and the scroll area takes up
    // a selection that is longer than that.
    kolom->addWidget(rol, 1);

    toon();
    connect(m_model, &LeerlingselectieModel::gewijzigd, this, &Leerlingselectie::toon);
}

// Safe to call at any time after construction, since the two rebuilding steps stop by themselves
// when nothing they show has changed.
void Leerlingselectie::toon() {
    m_aantal->setText(m_model->aantaltekst());
    toonMelding(m_model->melding());
    toonKnoppen();
    toonRijen();
}

// Rebuilt only when a title changes, so a press never loses its button under the pointer.
void Leerlingselectie::toonKnoppen() {
    const QList<LeerlingselectieModel::Groep> groepen = m_model->groepen();
    // The texts of a group in one list: its label, then the name and title of its buttons in turn.
    // The callbacks can't be compared and are left out, which is harmless because a click passes
    // the name to `druk`, and that looks up the action for the selection of that moment. A button
    // kept from an earlier selection thus acts on the current one.
    QList<QList<QString>> getoond;
    for (const LeerlingselectieModel::Groep& groep : groepen) {
        QList<QString> teksten{groep.label};
        for (const LeerlingselectieModel::Knop& knop : groep.knoppen)
            teksten << knop.naam << knop.titel;
        getoond.append(teksten);
    }
    if (getoond == m_getoondeKnoppen)
        return;
    m_getoondeKnoppen = getoond;
    Lagen::leeg(m_groepen);
    QPointer<LeerlingselectieModel> model(m_model);
    for (const LeerlingselectieModel::Groep& groep : groepen) {
        auto* blok = new QVBoxLayout;
        blok->setSpacing(6);
        blok->addWidget(new Veldlabel(groep.label));
        auto* rij = new QHBoxLayout;
        rij->setSpacing(8);
        for (const LeerlingselectieModel::Knop& knop : groep.knoppen) {
            auto* b = new Bladknop(knop.titel, false, knop.rood);
            b->setObjectName(u"knop:"_s + knop.naam);
            rij->addWidget(b, 0, Qt::AlignVCenter);
            // Captures the name and not `knop`, which belongs to a list that is gone by the time
            // of the click.
            connect(b, &QAbstractButton::clicked, this, [model, naam = knop.naam] {
                if (model)
                    model->druk(naam);
            });
        }
        // Keeps the buttons together at the leading edge.
        rij->addStretch(1);
        blok->addLayout(rij);
        m_groepen->addLayout(blok);
    }
}

void Leerlingselectie::toonRijen() {
    const QList<LeerlingselectieModel::Rij> rijen = m_model->rijen();
    // The flag tells "nothing built yet" from "an empty list was shown". Without it an empty first
    // list would equal the initial `m_getoondeRijen` and the table would never be made.
    if (m_rijenGetoond && rijen == m_getoondeRijen)
        return;
    m_rijenGetoond = true;
    m_getoondeRijen = rijen;
    Lagen::leeg(m_tabelvlak);
    auto* tabel = new Tabel;
    tabel->setObjectName(u"tabel"_s);
    QPointer<LeerlingselectieModel> model(m_model);
    for (const LeerlingselectieModel::Rij& rij : rijen) {
        auto* uit = new QPushButton(u"Uit selectie"_s);
        uit->setObjectName(u"uit:"_s + rij.id);
        uit->setFlat(true);
        uit->setCursor(Qt::PointingHandCursor);
        uit->setStyleSheet(u"QPushButton { border: none; padding: 0px; }"_s);
        connect(uit, &QAbstractButton::clicked, this, [model, id = rij.id] {
            if (model)
                model->uitSelectie(id);
        });
        // Stays empty for an active pupil, so that only archived ones carry a status.
        std::optional<Status> status;
        if (rij.gearchiveerd)
            status = Status{u"gearchiveerd"_s, Palet::secundair()};
        auto* regel = new Tabelrij(rij.titel, rij.ondertitel, status, rij.eerste, uit, Qt::AlignTop);
        regel->setObjectName(u"rij:"_s + rij.id);
        tabel->voegToe(regel);
    }
    m_tabelvlak->addWidget(tabel);
    // Takes the spare height, so that a short table stays at the top.
    m_tabelvlak->addStretch(1);
}
