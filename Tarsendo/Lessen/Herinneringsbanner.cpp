/*
 * Draws a rounded banner whose heading, text and visibility are read through the functions of a
 * Bron, so the widget keeps no reminder state of its own. Both constructors, the model's change
 * signal and a change of palette lead to toon, which reads the source again and updates the
 * labels. The constructor that takes a model first builds the plain banner from a Bron, then adds
 * the assignments button and follows the model's changes.
 */
#include "Tarsendo/Lessen/Herinneringsbanner.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Lessen/Lesbladmodel.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Lessen/Vorigeopdrachtenknop.h"
#include "Tarsendo/Onderdelen/Getekendeknop.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The plain close mark in the reminder's accent, in a 22-point square that takes the click.
class Kruisknop : public Getekendeknop {
public:
    Kruisknop() : Getekendeknop({}, u"xmark"_s) {
        setFixedSize(22, 22);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        // Pressed goes before hover: a pressed button draws at 0.5 even while the pointer is over
        // it.
        schilder.setOpacity(ingedrukt() ? 0.5 : erboven() ? 0.8 : 1.0);
        const qreal maat = 10;
        Iconen::teken(schilder, QRectF((width() - maat) / 2, (height() - maat) / 2, maat, maat), symbool(),
                      Palet::meldingaccent());
    }
};

QPalette inkt(QPalette palet, const QColor& kleur) {
    // Without a colour group, setColor changes the active, inactive and disabled colours together,
    // so the heading keeps the accent when the window loses focus.
    palet.setColor(QPalette::WindowText, kleur);
    return palet;
}

} // namespace

Herinneringsbanner::Herinneringsbanner(Lesbladmodel& model, QWidget* ouder)
    : Herinneringsbanner(
          Bron{[&model] { return model.toontHerinnering(); }, [&model] { return model.herinneringskop(); },
               [&model] { return model.herinnering(); }, [&model] { model.verbergHerinnering(); }},
          ouder) {
    // The delegated constructor has already run toon once without this button. The button and its
    // condition are both set before toon runs again below. The functions hold the model by
    // reference, so it must outlive their use.
    m_opdrachtenknop = new Vorigeopdrachtenknop(model, false);
    m_metOpdrachten = [&model] { return model.opdrachtenknopInBanner(); };
    // Takes the close button's index, so that one moves a place to the right: symbol 0, text
    // column 1, assignments 2, close 3.
    m_rij->insertWidget(m_rij->indexOf(m_sluit), m_opdrachtenknop);
    connect(&model, &Lesbladmodel::gewijzigd, this, &Herinneringsbanner::toon);
    toon();
}

Herinneringsbanner::Herinneringsbanner(Bron bron, QWidget* ouder)
    : QWidget(ouder)
    , m_bron(std::move(bron))
    , m_symbool(new QLabel)
    , m_kop(tekstlabel({}, Letters::stijl(Letters::Stijl::caption, QFont::DemiBold, false, 0.4),
                       Palet::meldingaccent()))
    , m_tekst(tekstlabel({}, Letters::body(), Palet::primair(), true))
    , m_sluit(new Kruisknop) {
    setObjectName(u"herinneringsbanner"_s);
    auto* rij = m_rij = new QHBoxLayout(this);
    rij->setContentsMargins(14, 10, 10, 10);
    rij->setSpacing(12);
    rij->addWidget(m_symbool);

    auto* kolom = new QVBoxLayout;
    kolom->setSpacing(2);
    kolom->addWidget(m_kop);
    m_tekst->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_tekst->setObjectName(u"herinnering"_s);
    m_tekst->setCursor(Qt::IBeamCursor);
    kolom->addWidget(m_tekst);
    rij->addLayout(kolom, 1); // takes the free room; the spacing keeps 8 or more before the buttons
    m_sluit->setToolTip(u"Niet meer tonen in deze les"_s);
    m_sluit->setAccessibleName(u"Verbergen"_s);
    // The click only tells the source. The banner itself disappears when toon next runs and toont
    // answers false.
    connect(m_sluit, &QAbstractButton::clicked, this, [this] { m_bron.verberg(); });
    rij->addWidget(m_sluit);

    toon();
}

void Herinneringsbanner::toon() {
    const QColor accent = Palet::meldingaccent();
    m_symbool->setPixmap(Iconen::beeld(u"bell", accent, 15, devicePixelRatioF()));
    m_kop->setPalette(inkt(m_kop->palette(), accent));
    m_kop->setText(m_bron.kop().toUpper());
    zetTekst(m_tekst, m_bron.tekst(), alineagrens);
    // Null during the delegated constructor and on a banner made from a Bron alone; the check also
    // keeps the empty m_metOpdrachten from being called.
    if (m_opdrachtenknop)
        m_opdrachtenknop->setVisible(m_metOpdrachten());
    // Shown with its parent; never as a window of its own.
    if (!m_bron.toont())
        hide();
    else if (!isWindow())
        show();
}

void Herinneringsbanner::changeEvent(QEvent* gebeurtenis) {
    // toon sets the palette of the heading label, a child, so that step does not bring a new
    // palette change back to this handler.
    QWidget::changeEvent(gebeurtenis);
    // The symbol and the heading are drawn in colours of the appearance, which just changed.
    if (gebeurtenis->type() == QEvent::PaletteChange)
        toon();
}

void Herinneringsbanner::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    Vorm::afgerond(schilder, QRectF(rect()), 12, Palet::meldingvlak(), Palet::meldingrand());
}
