/*
 * Shows that a lesson was cancelled and why, and offers to change the reason or to undo the
 * cancellation. The banner keeps no lesson data: it reads and acts through the functions in its
 * Bron, and toon fetches the text and the visibility afresh. A click only calls such a function;
 * the banner changes when toon runs again, through the model's signal or a call by the owner.
 */
#include "Tarsendo/Lessen/Afgelastbanner.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Lessen/Lesbladmodel.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Keuzelijst.h"
#include "Tarsendo/Onderdelen/Keuzepil.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTextDocument>

using namespace Qt::StringLiterals;

// Wraps the model in a Bron and lets the other constructor build everything. The lambdas hold a
// reference, so the model must outlive the banner. Only this route connects toon to a signal.
Afgelastbanner::Afgelastbanner(Lesbladmodel& model, QWidget* ouder)
    : Afgelastbanner(Bron{[&model] { return model.afgelast(); },
                          [&model] { return model.afgelastOmschrijving(); },
                          [&model](Les::Afgelasting::Reden reden) { model.kiesReden(reden); },
                          [&model] { model.gingTochDoor(); }, Les::Afgelasting::alleRedenen()},
                     ouder) {
    connect(&model, &Lesbladmodel::gewijzigd, this, &Afgelastbanner::toon);
}

Afgelastbanner::Afgelastbanner(Bron bron, QWidget* ouder)
    : QWidget(ouder)
    , m_bron(std::move(bron))
    , m_symbool(new QLabel)
    , m_menu(new Menuknop({}))
    , m_tochDoor(new Pilknop(u"Ging toch door"_s, {}, {.gevuld = true})) {
    setObjectName(u"afgelastbanner"_s);
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(12, 8, 12, 8);
    rij->setSpacing(10);

    const QFont letters = Letters::callout();
    rij->addWidget(m_symbool);
    auto* wegens =
        tekstlabel(u"Ging niet door wegens"_s, Letters::callout(QFont::DemiBold), Palet::primair());
    // Fixed, so the heading keeps its own width and the stretch further on takes up the free
    // space.
    wegens->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    rij->addWidget(wegens);

    m_menu->setFont(letters);
    Keuzelijst* redenen = m_menu->keuzes();
    // Each action captures its own reason by value, as the loop variable is gone by the time the
    // menu is used.
    for (const Les::Afgelasting::Reden reden : m_bron.redenen)
        connect(redenen->addAction(Les::Afgelasting::omschrijving(reden)), &QAction::triggered, this,
                [this, reden] { m_bron.kiesReden(reden); });
    redenen->addSeparator();
    // A reason of one's own needs text, which the banner does not ask for; it only passes the
    // request on to whoever listens.
    connect(redenen->addAction(u"Andere reden…"_s), &QAction::triggered, this,
            &Afgelastbanner::andereRedenGevraagd);
    rij->addWidget(m_menu);
    rij->addStretch(1); // the row's spacing keeps at least 8 free before the button
    m_tochDoor->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_tochDoor, &QAbstractButton::clicked, this, [this] { m_bron.gingTochDoor(); });
    rij->addWidget(m_tochDoor);

    toon();
}

void Afgelastbanner::toon() {
    // The symbol is drawn as high as a line of the text beside it.
    const int maat = QFontMetrics(Letters::callout()).height();
    m_symbool->setPixmap(
        Iconen::beeld(u"calendar.badge.exclamationmark", Palet::oranje(), maat, devicePixelRatioF()));
    m_menu->setText(ingekort(m_bron.omschrijving()));
    // An own reason may be cut off; it is the teacher's text, so the tooltip must not read it as markup.
    m_menu->setToolTip(Qt::convertFromPlainText(m_menu->text()));
    // The button's width depends on the reason, so the layout has to measure it again.
    m_menu->updateGeometry();
    // Shown with its parent; never as a window of its own.
    if (!m_bron.afgelast())
        hide();
    else if (!isWindow())
        show();
}

void Afgelastbanner::changeEvent(QEvent* gebeurtenis) {
    QWidget::changeEvent(gebeurtenis);
    // The symbol and the heading are drawn in colours of the appearance, which just changed.
    if (gebeurtenis->type() == QEvent::PaletteChange)
        toon();
}

void Afgelastbanner::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    // The colour is fetched at every paint, so fill and border follow the appearance without
    // anything being stored. Both are the same orange, at 10% and 30% opacity.
    const QColor oranje = Palet::oranje();
    Vorm::afgerond(schilder, QRectF(rect()), 8, Vorm::metDekking(oranje, 0.10),
                   Vorm::metDekking(oranje, 0.30));
}
