/*
 * Offers the assignments of an earlier lesson behind a button that opens a popover. The
 * constructor picks the full or the compact form once; only the compact one changes its text with
 * the model. openBallon() fetches the lesson at the moment of the click, and the content's
 * callback takes the assignments over through the model and closes the popover. The popover
 * deletes itself on closing, and the QPointers then turn null by themselves.
 */
#include "Tarsendo/Lessen/Vorigeopdrachtenknop.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Lessen/Lesbladmodel.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Onderdelen/Alleenkort.h"
#include "Tarsendo/Onderdelen/Ballon.h"
#include "Tarsendo/Onderdelen/Getekendeknop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vorigeopdrachten.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QHBoxLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// The full form: the label on a capsule in the reminder's colours, all of which takes clicks.
class Capsuleknop : public Getekendeknop {
public:
    // Used for both measuring and drawing; a different value in one of them would make the label
    // no longer fit its capsule.
    static constexpr qreal tussenruimte = 5;

    Capsuleknop(const QString& tekst, const QString& symbool) : Getekendeknop(tekst, symbool) {
        setFont(Letters::callout());
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override {
        // Adds 24 across and 10 down around the label. toSize() rounds to the nearest whole number
        // and can round down, so one pixel is added: 124.4 by 25.4 becomes 124 by 25, then 125 by
        // 26.
        return (labelmaat(font(), tussenruimte) + QSizeF(24, 10)).toSize() + QSize(1, 1);
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        // The opacity is set before anything is drawn, so capsule and label fade together while
        // the button is held down.
        if (ingedrukt())
            schilder.setOpacity(0.7);
        Vorm::capsule(schilder, QRectF(rect()), Palet::kaartvlak(), Palet::meldingrand());
        tekenLabel(schilder, QRectF(rect()), font(), Palet::primair(), tussenruimte);
    }
};

} // namespace

const QString Vorigeopdrachtenknop::hulp = u"De opdrachten van die les nakijken of overnemen"_s;

Vorigeopdrachtenknop::Vorigeopdrachtenknop(Lesbladmodel& model, bool kort, QWidget* ouder)
    : QWidget(ouder)
    , m_model(model)
    , m_kort(kort)
    , m_knop(kort ? new Capsuleknop({}, u"clock.arrow.circlepath"_s)
                  : new Capsuleknop(u"Opdrachten van vorige les"_s, u"checklist"_s)) {
    setObjectName(kort ? u"opdrachtenknop.kort"_s : u"opdrachtenknop"_s);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 0, 0, 0);
    m_knop->setToolTip(platteTip(hulp));
    if (kort) {
        // Only in the compact form is the button handed to an Alleenkort, and that goes into the
        // layout in its place. m_alleenkort stays null in the full form, which is how knop() tells
        // the two apart.
        m_alleenkort = new Alleenkort(m_knop, true);
        rij->addWidget(m_alleenkort);
    } else {
        rij->addWidget(m_knop);
    }
    // Listens to m_knop in both forms, even though the compact form shows the link.
    connect(m_knop, &QAbstractButton::clicked, this, &Vorigeopdrachtenknop::openBallon);
    connect(&m_model, &Lesbladmodel::gewijzigd, this, &Vorigeopdrachtenknop::toon);
    toon();
}

QAbstractButton* Vorigeopdrachtenknop::knop() const {
    // The popover is placed against this button, so it has to be the one the teacher sees.
    return m_alleenkort ? m_alleenkort->link() : m_knop;
}

Ballon* Vorigeopdrachtenknop::ballon() const {
    return m_ballon;
}

Vorigeopdrachten* Vorigeopdrachtenknop::inhoud() const {
    return m_inhoud;
}

void Vorigeopdrachtenknop::toon() {
    // The full form keeps the text given in the constructor.
    if (!m_kort)
        return;
    const QString tekst = m_model.opdrachtenknopKort();
    // The model reports every change, so the text is set only when it differs; volg() then lets
    // the compact form follow the new text.
    if (tekst != m_knop->text()) {
        m_knop->setText(tekst);
        m_alleenkort->volg();
    }
}

void Vorigeopdrachtenknop::openBallon() {
    const std::optional<Les> vorige = m_model.vorigeLesMetOpdrachten();
    // Nothing opens without an earlier lesson that has assignments, and a click while the popover
    // exists does not make a second one.
    if (!vorige || m_ballon)
        return;
    m_ballon = new Ballon(this);
    // Closing destroys the popover together with its content, which clears m_ballon and m_inhoud
    // and lets the next click build a new one with current data.
    m_ballon->setAttribute(Qt::WA_DeleteOnClose);
    auto* kolom = new QVBoxLayout(m_ballon);
    kolom->setContentsMargins(0, 0, 0, 0);
    m_inhoud = new Vorigeopdrachten(
        *vorige, m_model.alOvergenomen(),
        [this] {
            m_model.neemOpdrachtenOver();
            // Checked again because m_ballon is null once the popover has been destroyed.
            if (m_ballon)
                m_ballon->close();
        },
        m_model.kalender());
    kolom->addWidget(m_inhoud);
    // Below the button, with its arrow on the button's bottom edge.
    m_ballon->toonBij(knop());
    // Focus goes to the content after the popover is shown, so that the keyboard works there at
    // once.
    m_inhoud->setFocus();
}
