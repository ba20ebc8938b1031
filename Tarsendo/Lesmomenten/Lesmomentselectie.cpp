/*
 * Shows the selected lesson hours as a panel with a head, the edit and delete buttons, and a
 * scrolling card with one row per hour. The model holds the selection and decides whether acting
 * on it is possible; the panel only passes clicks on and reads the result back. Each `gewijzigd`
 * of the model leads to `toon`, which refreshes the head and then lets `toonRijen` decide whether
 * the rows need rebuilding.
 */
#include "Tarsendo/Lesmomenten/Lesmomentselectie.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Lesmomenten/Lesmomentbulkbewerking.h"
#include "Tarsendo/Lesmomenten/Lesmomentrondje.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Lagen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel* regel(const QString& tekst, const QFont& letters, const QColor& kleur) {
    // Single-line texts give way in a narrow column.
    return afkaplabel(tekst, letters, kleur);
}

} // namespace

Lesmomentselectie::Lesmomentselectie(HoofdSchermModel& hoofd, QWidget* ouder)
    : Selectiepaneel(u"lesmomentselectie"_s, 2, ouder)
    , m_model(new LesmomentselectieModel(hoofd, this))
    , m_vraag(new Verwijderingsvraag(this)) {
    // The layout comes from the base class. The local hides the method of the same name, hence
    // `this->`.
    QVBoxLayout* kolom = this->kolom();

    auto* kop = new QHBoxLayout;
    kop->setContentsMargins(26, 20, 26, 14);
    kop->setSpacing(14);
    auto* links = new QVBoxLayout;
    links->setSpacing(4);
    // Created empty; `toon` fills in the title.
    m_titel = tekstlabel({}, Letters::systeem(19), Palet::primair());
    m_titel->setObjectName(u"titel"_s);
    links->addWidget(m_titel);
    links->addWidget(tekstlabel(LesmomentselectieModel::hint, Letters::callout(), Palet::secundair(), true));
    links->addWidget(meldingsrij());
    kop->addLayout(links, 1);

    auto* knoppen = new QHBoxLayout;
    knoppen->setContentsMargins(0, 4, 0, 0);
    knoppen->setSpacing(6);
    m_bewerken = new Pilknop(u"Bewerken…"_s, u"slider.horizontal.3"_s, Pilknop::Stijl{.gevuld = true});
    m_bewerken->setObjectName(u"bewerken"_s);
    m_verwijderen = new Pilknop(u"Verwijderen…"_s, u"trash"_s, Pilknop::Stijl{.rood = true});
    m_verwijderen->setObjectName(u"verwijderen"_s);
    knoppen->addWidget(m_bewerken);
    knoppen->addWidget(m_verwijderen);
    kop->addLayout(knoppen);
    // Keeps the buttons level with the title when the hint or a message makes the left column
    // taller.
    kop->setAlignment(knoppen, Qt::AlignTop);
    kolom->addLayout(kop);

    auto* rol = rolvlak();
    rol->setObjectName(u"welke"_s);
    rol->setWidgetResizable(true);
    // A bar that is always there keeps the rows' width the same whether or not they fit the
    // height.
    rol->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* inhoud = new QWidget;
    inhoud->setObjectName(u"inhoud"_s);
    Palet::legPapier(inhoud);
    auto* stapel = new QVBoxLayout(inhoud);
    stapel->setContentsMargins(26, 4, 26, 26);
    stapel->setSpacing(6);
    Blokkaart* kaart = Blokkaart::metKolom(0);
    kaart->kolom()->addWidget(new Kaartkop(u"Welke"_s, u"calendar"_s));
    m_kaartrijen = new QVBoxLayout;
    m_kaartrijen->setContentsMargins(0, 6, 0, 0);
    m_kaartrijen->setSpacing(0);
    kaart->kolom()->addLayout(m_kaartrijen);
    stapel->addWidget(kaart);
    // Takes the spare height, so a card with few rows stays at the top instead of being stretched.
    stapel->addStretch(1);
    rol->setWidget(inhoud);
    kolom->addWidget(rol, 1);

    connect(m_bewerken, &QAbstractButton::clicked, this, &Lesmomentselectie::bewerk);
    connect(m_verwijderen, &QAbstractButton::clicked, this, &Lesmomentselectie::verwijder);
    connect(m_model, &LesmomentselectieModel::gewijzigd, this, &Lesmomentselectie::toon);
    // Connecting delivers nothing by itself, so the first filling is done here, after the widgets
    // it writes to exist.
    toon();
}

void Lesmomentselectie::bewerk() {
    // A sheet that has closed may still wait for its deletion.
    if ((m_bulkblad && m_bulkblad->isVisible()) || !m_model->kanHandelen())
        return;
    // The callback may outlive the model. The QPointer is null by then and the count is dropped,
    // where a plain pointer would dangle.
    QPointer<LesmomentselectieModel> model(m_model);
    m_bulkblad = Lesmomentbulkbewerking::open(
        m_model->administratie(), m_model->ids(),
        [model](qint64 aantal) {
            if (model)
                model->bijgewerkt(aantal);
        },
        this);
}

// Asks `kanHandelen` again at the click, because the button's enabled state only reflects the last
// `toon`. The deletion itself is left to the question, which gets its description from the model.
void Lesmomentselectie::verwijder() {
    if (m_model->kanHandelen())
        m_vraag->vraag(m_model->verwijdering());
}

void Lesmomentselectie::toon() {
    m_titel->setText(m_model->titel());
    toonMelding(m_model->melding());
    const bool kan = m_model->kanHandelen();
    m_bewerken->setEnabled(kan);
    m_verwijderen->setEnabled(kan);
    toonRijen();
}

// Rebuilt only when a row changes, so a press never loses its button under the pointer.
void Lesmomentselectie::toonRijen() {
    const QList<LesmomentselectieModel::Rij> rijen = m_model->rijen();
    // The flag records that a first build took place; an empty `m_getoond` alone could not tell
    // that from a list built without rows.
    if (m_rijenGetoond && rijen == m_getoond)
        return;
    m_rijenGetoond = true;
    // Must be the very list drawn below, as the next call compares against it to decide whether to
    // rebuild.
    m_getoond = rijen;
    // Rows and separator lines share this layout, so both are cleared before the new ones are
    // added; otherwise the old list would stay above the new.
    Lagen::leeg(m_kaartrijen);
    const Administratie& a = m_model->administratie();
    QPointer<LesmomentselectieModel> model(m_model);
    bool eerste = true;
    for (const LesmomentselectieModel::Rij& r : rijen) {
        // Lines go only between rows: three rows get two lines, a single row none.
        if (!eerste)
            m_kaartrijen->addWidget(new Balklijn);
        eerste = false;
        auto* rij = new QWidget;
        rij->setObjectName(u"rij:"_s + r.id);
        auto* lagen = new QHBoxLayout(rij);
        lagen->setContentsMargins(0, 6, 0, 6);
        lagen->setSpacing(10);
        // An hour that can't be found loses only its badge. Its texts come from the model's row,
        // and its button stays, so it can still be taken out of the selection.
        if (const std::optional<Lesuur> uur = a.lesuurMetId(r.id))
            lagen->addWidget(new Lesmomentrondje(a, *uur, 28));
        auto* teksten = new QVBoxLayout;
        teksten->setSpacing(1);
        teksten->addWidget(
            regel(r.titel, Letters::stijl(Letters::Stijl::body, QFont::Medium), Palet::primair()));
        teksten->addWidget(regel(r.detail, Letters::caption(), Palet::secundair()));
        // The texts take the spare width, which puts the buttons of all rows at the right edge.
        lagen->addLayout(teksten, 1);
        auto* uit = new Pilknop(u"Uit selectie"_s, {}, Pilknop::Stijl{.gevuld = true});
        uit->setObjectName(u"uit:"_s + r.id);
        // Captures the id by value, since `r` refers into the local `rijen`, which is gone by the
        // time of a click.
        connect(uit, &QAbstractButton::clicked, this, [model, id = r.id] {
            if (model)
                model->uitSelectie(id);
        });
        lagen->addWidget(uit);
        m_kaartrijen->addWidget(rij);
    }
}
