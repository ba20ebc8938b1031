/*
 * Shows the palette and rebuilds its days when the model's answer differs from what is on screen.
 * A signal of the model makes planBijwerken queue one werkBij, which puts up either the take-over
 * card or a section of draggable badges per weekday. m_dagen holds whichever of the two is shown,
 * while m_overneming, m_kaartjaar and m_getoond record it, so they must change together with that
 * layout.
 */
#include "Tarsendo/Planner/Urenpaletbeeld.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Onderdelen/Kader.h"
#include "Tarsendo/Onderdelen/Lagen.h"
#include "Tarsendo/Onderdelen/Lesmomentbadge.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tarsendo/Onderdelen/Stroom.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Planner/Roosteroverneming.h"
#include "Tarsendo/Planner/ToewijzingModel.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Urenpaletbeeld::Urenpaletbeeld(Administratie& administratie, ToewijzingModel& model, QWidget* ouder)
    : QWidget(ouder), m_administratie(administratie), m_model(model) {
    setObjectName(u"urenpalet"_s);
    m_lagen = new QVBoxLayout(this);
    m_lagen->setContentsMargins(18, 14, 14, 14);
    m_lagen->setSpacing(14);
    m_titel = new Veldlabel(m_model.palettitel());
    m_titel->setObjectName(u"titel"_s);
    m_lagen->addWidget(m_titel);
    auto* uitleg = tekstlabel(Urenpalet::ondertitel, Letters::caption(), Palet::secundair(), true);
    uitleg->setObjectName(u"uitleg"_s);
    m_lagen->addWidget(uitleg);
    // The days have a layout of their own, so werkBij can empty it while the title and the
    // explanation above stay.
    auto* dagen = new QWidget;
    m_dagen = new QVBoxLayout(dagen);
    m_dagen->setContentsMargins(0, 0, 0, 0);
    m_dagen->setSpacing(14);
    m_lagen->addWidget(dagen);
    m_lagen->addStretch(1);
    connect(&m_model, &ToewijzingModel::gewijzigd, this, &Urenpaletbeeld::planBijwerken);
    werkBij();
}

// Searches all levels below the palette, as the badges sit deeper than its direct children.
// isHidden is not the opposite of isVisible: a badge can count while the palette itself is off
// screen.
QList<Lesmomentbadge*> Urenpaletbeeld::badges() const {
    QList<Lesmomentbadge*> uit;
    for (Lesmomentbadge* badge : findChildren<Lesmomentbadge*>())
        if (!badge->isHidden())
            uit.append(badge);
    return uit;
}

// A change of the store may come from a drop inside the sheet: the palette follows afterwards.
void Urenpaletbeeld::planBijwerken() {
    // Several signals before the event loop comes round share one rebuild.
    if (m_gepland)
        return;
    m_gepland = true;
    QMetaObject::invokeMethod(this, &Urenpaletbeeld::werkBij, Qt::QueuedConnection);
}

void Urenpaletbeeld::werkBij() {
    // Cleared ahead of the early returns; left set, it would keep planBijwerken from ever queueing
    // another pass.
    m_gepland = false;
    m_titel->zetTekst(m_model.palettitel());

    if (m_model.toontOverneming()) {
        const Schooljaar jaar = m_administratie.schooljaar();
        // The card keeps its state (a check or a copy running) while the year stays.
        if (m_overneming && m_kaartjaar == jaar)
            return;
        Lagen::leeg(m_dagen);
        m_getoond.clear();
        m_kaartjaar = jaar;
        // The card's button may outlast the model; the guarded pointer then makes it do nothing.
        QPointer<ToewijzingModel> model(&m_model);
        m_overneming = new Roosteroverneming(
            m_administratie, jaar, m_model.overnemingsuitleg(), m_model.weekroosterknop(),
            [model] {
                if (model)
                    model->naarWeekrooster();
            },
            [] {});
        m_overneming->setObjectName(u"roosterkaart"_s);
        m_overneming->setFont(Letters::callout());
        m_dagen->addWidget(m_overneming);
        m_gebouwd = true;
        return;
    }

    const QList<Urenpalet::Dag> dagen = m_model.palet();
    // m_getoond is emptied when the card goes up, so an empty list of days would look unchanged by
    // itself. The test on m_overneming makes the card give way all the same.
    if (m_gebouwd && !m_overneming && dagen == m_getoond)
        return;
    Lagen::leeg(m_dagen);
    // The card has just left the layout. A pointer kept here would defeat the comparison above on
    // each later pass, and overneming() would still hand it out.
    m_overneming = nullptr;
    m_kaartjaar.reset();
    m_getoond = dagen;
    m_gebouwd = true;
    for (const Urenpalet::Dag& dag : dagen) {
        auto* sectie = new QWidget;
        sectie->setObjectName(u"dag:"_s + dag.naam);
        auto* stapel = new QVBoxLayout(sectie);
        stapel->setContentsMargins(0, 0, 0, 0);
        stapel->setSpacing(5);
        stapel->addWidget(tekstlabel(dag.naam, Letters::callout(), Palet::secundair()));
        auto* vlak = new QWidget;
        auto* stroom = new Stroom(5, vlak);
        for (const Urenpalet::Badge& b : dag.badges) {
            auto* badge =
                new Lesmomentbadge(b.tekst, b.stand == Urenpalet::Stand::kan ? Lesmomentbadge::Stand::kan
                                                                             : Lesmomentbadge::Stand::uit);
            // A run of the hours a and b is named uren:a,b, which keeps it apart from the single
            // badges uren:a and uren:b.
            badge->setObjectName(u"uren:"_s + b.lesuurIds.join(u','));
            badge->setToolTip(platteTip(b.hulp));
            // Dragged under the application's own type only: no other program reads it as text.
            auto* greep = new Sleepvlak(badge, Sleepbron{b.lading(), {}, {}});
            greep->zetActief(true);
            stroom->addWidget(badge);
        }
        stapel->addWidget(vlak);
        m_dagen->addWidget(sectie);
    }
}
