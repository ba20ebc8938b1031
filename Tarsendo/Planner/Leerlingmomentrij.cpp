/*
 * Draws a pupil's row from a snapshot of its model and turns clicks, the badge menu and drops into
 * calls on that model. The constructor lays out the fixed widgets once; then, and after each
 * zetModel(), bouw() compares a new Beeld with the one shown. It does nothing when they are equal,
 * and makes the status widget or the badges again only when their own part differs. Handlers look
 * up m_model at the moment they run, so a new model needs no new connections for the widgets that
 * stay.
 */
#include "Tarsendo/Planner/Leerlingmomentrij.h"

#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Lagen.h"
#include "Tarsendo/Onderdelen/Lesmomentbadge.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tarsendo/Onderdelen/Stroom.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The filled circle of 8 points in the grade's colour.
class Leerlingmomentrij::Stip : public QWidget {
public:
    explicit Stip(Graadkleur graad) : m_graad(graad) { setFixedSize(8, 8); }
    void zet(Graadkleur graad) {
        m_graad = graad;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        schilder.setPen(Qt::NoPen);
        // The colour is asked for at each paint and not kept, so a repaint follows the current
        // appearance.
        schilder.setBrush(Leerlingmomentrij::kleur(m_graad));
        schilder.drawEllipse(QRectF(rect()));
    }

private:
    Graadkleur m_graad;
};

// Snapshot of what the row shows, compared as a whole in bouw(). Something new to draw needs a
// field here, or a change in it alone would not redraw the row.
struct Leerlingmomentrij::Beeld {
    Graadkleur graad = Graadkleur::secundair;
    QString naam;
    QString detail;
    std::optional<QString> lesuur;
    std::optional<LeerlingmomentrijModel::Vraagstatus> status;
    QList<LeerlingmomentrijModel::Blokbadge> badges;
    std::optional<QString> plaatshouder;
    bool operator==(const Beeld&) const = default;

    static Beeld van(const LeerlingmomentrijModel& m) {
        // Aggregate initialization: the values must stand in the order of the fields above.
        return {m.graadkleur(),  m.naam(),       m.detailtekst(), m.huidigLesuur(),
                m.vraagstatus(), m.blokbadges(), m.plaatshouder()};
    }
};

QColor Leerlingmomentrij::kleur(Graadkleur graad) {
    // Without a default, a compiler can warn when a new grade colour has no case here; `secundair`
    // leaves the switch for the return below.
    switch (graad) {
    case Graadkleur::grijs:
        return Palet::grijs();
    case Graadkleur::teal:
        return Palet::teal();
    case Graadkleur::indigo:
        return Palet::indigo();
    case Graadkleur::oranje:
        return Palet::oranje();
    case Graadkleur::roze:
        return Palet::roze();
    case Graadkleur::secundair:
        break;
    }
    return Palet::secundair();
}

Leerlingmomentrij::Leerlingmomentrij(LeerlingmomentrijModel model, QWidget* ouder)
    : QWidget(ouder), m_model(std::make_unique<LeerlingmomentrijModel>(std::move(model))) {
    setObjectName(u"rij:"_s + m_model->inschrijving().id);
    m_lagen = new QVBoxLayout(this);
    m_lagen->setContentsMargins(16, 9, 16, 10); // the last point is the divider's
    m_lagen->setSpacing(6);

    m_kop = new QHBoxLayout;
    m_kop->setSpacing(8);
    // The colour here and the empty labels below are only a start; bouw() fills them in at the end
    // of the constructor.
    m_stip = new Stip(Graadkleur::secundair);
    m_kop->addWidget(m_stip, 0, Qt::AlignVCenter);
    // A long name gives way with "…" instead of running under the detail beside it.
    m_naam = afkaplabel({}, Letters::callout(QFont::Medium), Palet::primair());
    m_naam->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_naam->setObjectName(u"naam"_s);
    m_kop->addWidget(m_naam);
    m_detail = tekstlabel({}, Letters::vasteBreedte(Letters::Stijl::caption), Palet::secundair());
    m_detail->setObjectName(u"detail"_s);
    m_kop->addWidget(m_detail);
    // The stretch keeps the dot, name and detail to the left and pushes the hour, the status and
    // the button to the right edge.
    m_kop->addStretch(1);
    m_lesuur = tekstlabel({}, Letters::vasteBreedte(Letters::Stijl::caption), Palet::tertiair());
    m_lesuur->setObjectName(u"lesuur"_s);
    m_kop->addWidget(m_lesuur);
    m_wijzig = new Pilknop(LeerlingmomentrijModel::wijzigknop, {}, {.gevuld = true});
    m_wijzig->setObjectName(u"wijzig"_s);
    m_kop->addWidget(m_wijzig);
    m_lagen->addLayout(m_kop);
    connect(m_wijzig, &QAbstractButton::clicked, this, [this] { m_model->wijzig(); });

    // The whole row takes hours dragged from the palette, and nothing else.
    m_sleepvak = Sleepvak::heelVlak(
        this, [this](const QStringList& teksten) { return neem(teksten); }, m_gemikt);
    // Comes last, because it fills the widgets made above and looks up m_wijzig in the header to
    // place the status.
    bouw();
}

// Defined here and not in the header, since the unique_ptr to Beeld can only be destroyed where
// Beeld is a complete type.
Leerlingmomentrij::~Leerlingmomentrij() = default;

void Leerlingmomentrij::zetModel(LeerlingmomentrijModel model) {
    // The previous model is destroyed here, so a reference obtained from model() does not outlive
    // this call.
    m_model = std::make_unique<LeerlingmomentrijModel>(std::move(model));
    bouw();
}

// The result tells the drop target whether the texts were taken; it is false when none of them
// holds an hour.
bool Leerlingmomentrij::neem(const QStringList& teksten) {
    return m_model->ontvang(teksten);
}

void Leerlingmomentrij::bouw() {
    Beeld nieuw = Beeld::van(*m_model);
    if (m_beeld && *m_beeld == nieuw)
        return;
    // Both comparisons must come before m_beeld is replaced, as they need the old image beside the
    // new one. On the first build there is no old one, and both parts are made.
    const bool statusAnders = !m_beeld || m_beeld->status != nieuw.status;
    const bool badgesAnders =
        !m_beeld || m_beeld->badges != nieuw.badges || m_beeld->plaatshouder != nieuw.plaatshouder;
    m_beeld = std::make_unique<Beeld>(std::move(nieuw));
    m_stip->zet(m_beeld->graad);
    zetTekst(m_naam, m_beeld->naam);
    zetTekst(m_detail, m_beeld->detail);
    m_detail->setVisible(!m_beeld->detail.isEmpty());
    zetTekst(m_lesuur, m_beeld->lesuur.value_or(QString()));
    m_lesuur->setVisible(m_beeld->lesuur.has_value());
    if (statusAnders)
        bouwStatus();
    if (badgesAnders)
        bouwBadges();
}

void Leerlingmomentrij::bouwStatus() {
    if (m_status) {
        m_kop->removeWidget(m_status);
        m_status->hide();
        // Deleted later, because this may run while a signal of the old widget is still being
        // handled. Until then it is hidden and out of the layout, so it does not show beside its
        // successor.
        m_status->deleteLater();
        m_status = nullptr;
    }
    if (!m_beeld->status)
        return;
    const LeerlingmomentrijModel::Vraagstatus& status = *m_beeld->status;
    if (status.soort == LeerlingmomentrijModel::Vraagstatus::Soort::nakijken) {
        auto* knop = new Bladknop(status.tekst, true);
        knop->zetTint(Palet::oranje());
        knop->zetKlein(true);
        knop->setToolTip(platteTip(status.hulp.value_or(QString())));
        // Not from inside the click: the review may redraw the list, and this row with it.
        connect(knop, &QAbstractButton::clicked, this, [this] {
            QPointer<Leerlingmomentrij> rij(this);
            QMetaObject::invokeMethod(
                this,
                [rij] {
                    // Checked when the queued call runs, not at the click. kijkNa() then works out
                    // the status again, so a request handled in the meantime opens nothing.
                    if (rij)
                        rij->m_model->kijkNa();
                },
                Qt::QueuedConnection);
        });
        m_status = knop;
    } else {
        m_status =
            tekstlabel(status.tekst, Letters::vasteBreedte(Letters::Stijl::caption), Palet::tertiair());
    }
    m_status->setObjectName(u"vraagstatus"_s);
    // Placed just before "Wijzig…", also when the status is replaced much later; adding it at the
    // end would put it behind the button.
    m_kop->insertWidget(m_kop->indexOf(m_wijzig), m_status);
}

void Leerlingmomentrij::bouwBadges() {
    if (m_badges) {
        m_lagen->removeWidget(m_badges);
        m_badges->hide();
        m_badges->deleteLater();
        m_badges = nullptr;
    }
    // The placeholder and the badges share the slot m_badges, so either one replaces the other at
    // the next build.
    if (const std::optional<QString>& leeg = m_beeld->plaatshouder) {
        m_badges = tekstlabel(*leeg, Letters::caption(), Palet::tertiair());
        m_badges->setObjectName(u"plaatshouder"_s);
        m_lagen->addWidget(m_badges);
        return;
    }
    m_badges = new QWidget;
    m_badges->setObjectName(u"badges"_s);
    auto* stroom = new Stroom(5, m_badges);
    // The callbacks of the badges hold a guarded pointer and do nothing once the row is gone.
    QPointer<Leerlingmomentrij> rij(this);
    for (const LeerlingmomentrijModel::Blokbadge& b : std::as_const(m_beeld->badges)) {
        // A copy of its own for each badge: m_beeld is replaced at a later build, while the
        // callbacks go on using the block.
        const Lesmomentblok blok = b.blok;
        auto* badge = new Lesmomentbadge(b.tekst,
                                         b.stand == LeerlingmomentrijModel::Stand::voorkeur
                                             ? Lesmomentbadge::Stand::voorkeur
                                             : Lesmomentbadge::Stand::kan,
                                         std::nullopt, [rij, blok] {
                                             if (rij)
                                                 rij->m_model->klik(blok);
                                         });
        badge->setObjectName(u"blok:"_s + b.tekst);
        badge->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(badge, &QWidget::customContextMenuRequested, this, [rij, badge, blok](const QPoint& plek) {
            QMenu menu(badge);
            menu.setObjectName(u"blokmenu"_s);
            // The block's full list of hours goes along, so a badge that stands for three hours
            // removes all three.
            menu.addAction(LeerlingmomentrijModel::weghaalknop, [rij, blok] {
                if (rij)
                    rij->m_model->haalWeg(blok.lesuurIds);
            });
            menu.exec(badge->mapToGlobal(plek));
        });
        stroom->addWidget(badge);
    }
    m_lagen->addWidget(m_badges);
}

void Leerlingmomentrij::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    // A light wash of the accent colour over the whole row, only while a drag is aimed at it.
    if (m_gemikt) {
        QColor vlak = Palet::accent();
        vlak.setAlphaF(0.1f);
        schilder.fillRect(rect(), vlak);
    }
    // Drawn after the wash, so the divider keeps its own colour. In a row 40 high it lies at y =
    // 39, within the bottom margin.
    schilder.fillRect(QRect(0, height() - 1, width(), 1), Palet::scheiding());
}
