/*
 * Lists the unplaced pupils and accepts pupils dropped on it. A drop goes through neem to the
 * model, whose answer tells whether it was taken; the list itself changes only when zetModel
 * brings a new model and runs bouw. bouw reuses entries by enrolment id, creates those for new
 * pupils and lets go of the rest. m_volgorde holds the order on screen and m_plekPerId the
 * widgets, and the two must always cover the same ids.
 */
#include "Tarsendo/Planner/Nietgeplaatstvak.h"

#include "Tarsendo/Onderdelen/Kader.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Planner/Naamregel.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Nietgeplaatstvak::Nietgeplaatstvak(NietgeplaatstvakModel model, QWidget* ouder)
    : QWidget(ouder), m_model(std::make_unique<NietgeplaatstvakModel>(std::move(model))) {
    setObjectName(u"nietgeplaatst"_s);
    setMinimumHeight(60);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(8, 8, 8, 8);
    lagen->setSpacing(5);
    m_titel = new Veldlabel(m_model->titel());
    m_titel->setObjectName(u"titel"_s);
    lagen->addWidget(m_titel);
    m_leeg = tekstlabel(NietgeplaatstvakModel::leegtekst, Letters::caption(), Palet::tertiair());
    m_leeg->setObjectName(u"leeg"_s);
    lagen->addWidget(m_leeg);
    m_plekken = new QVBoxLayout;
    m_plekken->setContentsMargins(0, 0, 0, 0);
    m_plekken->setSpacing(5);
    lagen->addLayout(m_plekken);
    // Takes up the spare height, so the entries stay together at the top.
    lagen->addStretch(1);

    // The whole box takes pupils dragged on the board, and nothing else.
    m_sleepvak = Sleepvak::heelVlak(
        this, [this](const QStringList& teksten) { return neem(teksten); }, m_gemikt);
    bouw();
}

Nietgeplaatstvak::~Nietgeplaatstvak() = default;

void Nietgeplaatstvak::zetModel(NietgeplaatstvakModel model) {
    m_model = std::make_unique<NietgeplaatstvakModel>(std::move(model));
    bouw();
}

bool Nietgeplaatstvak::neem(const QStringList& teksten) {
    return m_model->ontvang(teksten);
}

// Follows m_volgorde because a hash has no order of its own.
QList<Naamregel*> Nietgeplaatstvak::regels() const {
    QList<Naamregel*> uit;
    for (const QString& id : m_volgorde)
        uit.append(m_plekPerId.value(id).regel);
    return uit;
}

// An unknown id gives a default Plek, whose pointers are all null, so the caller gets null.
Naamregel* Nietgeplaatstvak::regel(const QString& inschrijvingId) const {
    return m_plekPerId.value(inschrijvingId).regel;
}

QLabel* Nietgeplaatstvak::reden(const QString& inschrijvingId) const {
    QLabel* reden = m_plekPerId.value(inschrijvingId).reden;
    // The label exists for every entry and is hidden when there is no reason. isHidden looks at
    // the label's own state, so a reason is also found while the box itself is not on screen;
    // isVisible would deny it then.
    return reden && !reden->isHidden() ? reden : nullptr;
}

Sleepvlak* Nietgeplaatstvak::sleepvlak(const QString& inschrijvingId) const {
    return m_plekPerId.value(inschrijvingId).greep;
}

// Builds the widgets of one entry. The reason starts empty because bouw fills it for new and kept
// entries alike. Name and payload are fixed here, which holds because an entry is only reused for
// the same id.
Nietgeplaatstvak::Plek Nietgeplaatstvak::maakPlek(const NietgeplaatstvakModel::Regel& regel) {
    Plek plek;
    plek.vak = new QWidget;
    plek.vak->setObjectName(u"plek:"_s + regel.naamregel.inschrijving().id);
    auto* stapel = new QVBoxLayout(plek.vak);
    stapel->setContentsMargins(0, 0, 0, 0);
    stapel->setSpacing(1);
    plek.regel = new Naamregel(regel.naamregel, Naamregel::Greep::geen);
    stapel->addWidget(plek.regel);
    plek.reden = tekstlabel({}, Letters::caption2(), Palet::oranje(), true);
    plek.reden->setObjectName(u"reden"_s);
    plek.reden->setContentsMargins(13, 0, 0, 0);
    stapel->addWidget(plek.reden);
    // Row and reason drag as one, under the application's own type only.
    plek.greep = metSleepvlak(plek.vak, Sleepbron{regel.lading, {}, {}});
    plek.greep->zetActief(true);
    return plek;
}

void Nietgeplaatstvak::bouw() {
    m_titel->zetTekst(m_model->titel());
    m_leeg->setVisible(m_model->leeg().has_value());

    const QList<NietgeplaatstvakModel::Regel> regels = m_model->regels();
    QList<QString> volgorde;
    for (const NietgeplaatstvakModel::Regel& r : regels)
        volgorde.append(r.naamregel.inschrijving().id);
    // With an unchanged order the layout and the hash stay untouched and only the contents are
    // refreshed.
    const bool zelfdeVolgorde = volgorde == m_volgorde;
    QHash<QString, Plek> oud;
    if (!zelfdeVolgorde) {
        // All entries move to oud, and the loop below takes back those still listed. Going from A,
        // B, C to A, C leaves B in oud, to be let go at the end.
        oud = std::exchange(m_plekPerId, {});
        while (QLayoutItem* item = m_plekken->takeAt(0))
            delete item;
    }
    for (const NietgeplaatstvakModel::Regel& r : regels) {
        const QString& id = r.naamregel.inschrijving().id;
        // take removes the entry from oud, value copies its pointers and leaves the hash alone.
        // Either way an entry without a vak means the pupil is new.
        Plek plek = zelfdeVolgorde ? m_plekPerId.value(id) : oud.take(id);
        if (plek.vak) {
            plek.regel->zetModel(r.naamregel);
        } else {
            plek = maakPlek(r);
        }
        zetTekst(plek.reden, r.reden.value_or(QString()));
        plek.reden->setVisible(r.reden.has_value());
        if (!zelfdeVolgorde) {
            // Entries are added in the order of the model's list, which puts kept ones in their
            // new position too.
            m_plekken->addWidget(plek.vak);
            m_plekPerId.insert(id, plek);
        }
    }
    m_volgorde = volgorde;
    // The drop that took a pupil away may still run from its entry.
    for (const Plek& weg : std::as_const(oud))
        weg.greep->laatGaan();
}

void Nietgeplaatstvak::paintEvent(QPaintEvent*) {
    // The tint shows only while m_gemikt is set, the flag handed to the drop target in the
    // constructor.
    if (!m_gemikt)
        return;
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    QColor vlak = Palet::accent();
    vlak.setAlphaF(0.1f);
    schilder.setPen(Qt::NoPen);
    schilder.setBrush(vlak);
    schilder.drawRoundedRect(QRectF(rect()), 7, 7);
}
