/*
 * Draws the colour button and builds its balloon of swatches anew at each opening. A click on a
 * swatch goes through kies(), which sets the colour, closes the balloon and emits kleurGekozen. A
 * host that only wants to show a colour calls zetKleur(), which emits nothing and so cannot set
 * off a loop. The balloon is held in a QPointer, which turns null by itself when the balloon is
 * destroyed.
 */
#include "Tarsendo/Agenda/Kleurkeuze.h"

#include "Tarsendo/Agenda/EigenagendarijModel.h"
#include "Tarsendo/Onderdelen/Ballon.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QHBoxLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// Both open(), which names the swatches, and staal(), which finds them again, depend on this one
// form.
QString staalnaam(Eigenagenda::Kleur kleur) {
    return u"kleur:"_s + Eigenagenda::ruweWaarde(kleur);
}

// One colour of the list: a dot of 20 in a frame of 28, ringed while it is the current colour.
class Kleurstaal : public QAbstractButton {
public:
    Kleurstaal(Eigenagenda::Kleur kleur, bool huidig, QWidget* ouder = nullptr)
        : QAbstractButton(ouder), m_kleur(kleur), m_huidig(huidig) {
        setFixedSize(28, 28);
        setCursor(Qt::PointingHandCursor);
        setToolTip(Eigenagenda::naamVan(kleur));
        setAccessibleName(Eigenagenda::naamVan(kleur));
        // The checked state tells the current colour to code and assistive tools. The ring follows
        // m_huidig instead, so the toggling that a click causes does not move it.
        setCheckable(true);
        setChecked(huidig);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        const QRectF bol(4, 4, 20, 20);
        schilder.setPen(Qt::NoPen);
        schilder.setBrush(Palet::agendakleur(Eigenagenda::tint(m_kleur)));
        schilder.drawEllipse(bol);
        if (m_huidig) {
            // A ring of 2 inside a circle 3 larger on every side.
            schilder.setBrush(Qt::NoBrush);
            schilder.setPen(QPen(Vorm::metDekking(Palet::primair(), 0.8), 2));
            // The pen straddles its path, so the circle is drawn 1 further in than its outer edge.
            // The dot runs from 4 to 24, the path from 2 to 26 and the stroke from 1 to 27: inside
            // the frame of 28, with a gap of 1 around the dot.
            schilder.drawEllipse(bol.adjusted(-3 + 1, -3 + 1, 3 - 1, 3 - 1));
        }
    }

private:
    Eigenagenda::Kleur m_kleur;
    bool m_huidig;
};

} // namespace

Kleurkeuze::Kleurkeuze(Eigenagenda::Kleur kleur, QWidget* ouder) : QAbstractButton(ouder), m_kleur(kleur) {
    // In a constructor this calls the sizeHint() of this class, 26 by 26, even if a subclass
    // overrides it.
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
    setToolTip(EigenagendarijModel::kleurhulp(kleur));
    setAccessibleName(EigenagendarijModel::kleurhulp(kleur));
    connect(this, &QAbstractButton::clicked, this, &Kleurkeuze::open);
}

void Kleurkeuze::zetKleur(Eigenagenda::Kleur kleur) {
    m_kleur = kleur;
    setToolTip(EigenagendarijModel::kleurhulp(kleur));
    setAccessibleName(EigenagendarijModel::kleurhulp(kleur));
    update();
}

void Kleurkeuze::kies(Eigenagenda::Kleur kleur) {
    zetKleur(kleur);
    if (m_ballon)
        m_ballon->close();
    // Emitted last, so a listener finds the new colour in place and the balloon already told to
    // close.
    emit kleurGekozen(kleur);
}

bool Kleurkeuze::isOpen() const {
    return m_ballon && m_ballon->isVisible();
}

void Kleurkeuze::open() {
    // A second click on the button closes the colours instead of building them again.
    if (isOpen()) {
        m_ballon->close();
        return;
    }
    // A balloon closed earlier may still exist. It is replaced rather than reused, because each
    // swatch fixes its ring when it is made. Deleting null does nothing.
    delete m_ballon;
    m_ballon = new Ballon(this);
    m_ballon->setObjectName(u"kleuren"_s);
    auto* rij = new QHBoxLayout(m_ballon);
    rij->setContentsMargins(10, 10, 10, 10);
    rij->setSpacing(8);
    for (const Eigenagenda::Kleur kleur : Eigenagenda::alleKleuren()) {
        auto* staal = new Kleurstaal(kleur, kleur == m_kleur);
        staal->setObjectName(staalnaam(kleur));
        // The colour is captured by value, since the loop variable is gone by the time of the
        // click.
        connect(staal, &QAbstractButton::clicked, this, [this, kleur] { kies(kleur); });
        rij->addWidget(staal);
    }
    m_ballon->toonBij(this);
}

QAbstractButton* Kleurkeuze::staal(Eigenagenda::Kleur kleur) const {
    return m_ballon ? m_ballon->findChild<QAbstractButton*>(staalnaam(kleur)) : nullptr;
}

void Kleurkeuze::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    const QColor kleur = Palet::agendakleur(Eigenagenda::tint(m_kleur));
    const QRectF tegel = QRectF(rect()).adjusted(0, 0, 0, 0);
    Vorm::afgerond(schilder, tegel, 7, Vorm::metDekking(kleur, 0.14), QColor());
    // Centred in the tile: at 26 wide the dot runs from 5 to 21.
    const QRectF bol(tegel.center().x() - 8, tegel.center().y() - 8, 16, 16);
    schilder.setPen(Qt::NoPen);
    schilder.setBrush(kleur);
    schilder.drawEllipse(bol);
    schilder.setBrush(Qt::NoBrush);
    schilder.setPen(QPen(QColor(255, 255, 255, 153), 1));
    // Half a pixel inwards, so the translucent white rim lies within the dot and does not spill
    // onto the tile.
    schilder.drawEllipse(bol.adjusted(0.5, 0.5, -0.5, -0.5));
}
