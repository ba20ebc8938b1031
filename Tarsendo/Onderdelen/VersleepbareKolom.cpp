/*
 * Puts a content widget beside a drag handle and derives the column's fixed width from the wanted
 * width, the smallest width and the room the host grants. A drag passes through the clamp in
 * gesleept to zetBreedte, and then the signal reports the wanted width. beslag turns that width
 * into the pixels actually taken, and resizeEvent divides those between content and handle.
 */
#include "Tarsendo/Onderdelen/VersleepbareKolom.h"

#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstvak.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int randbreedte = 9;
constexpr int half = 5; // the handle's centre line lies on the column's edge

class Kolomrand : public Greep {
public:
    Kolomrand() : Greep(Richting::horizontaal) {
        setFixedWidth(randbreedte);
        setCursor(Qt::SizeHorCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        schilder.fillRect(QRectF(width() / 2.0 - 0.5, 0, 1, height()), Palet::scheiding());
        Vorm::capsule(schilder, QRectF(width() / 2.0 - 2, height() / 2.0 - 16, 4, 32), Palet::tertiair(), {});
    }
};

} // namespace

Kolomstreepje::Kolomstreepje(QWidget* ouder) : QWidget(ouder) {
    setFixedSize(4, 32);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Kolomstreepje::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    Vorm::capsule(schilder, rect(), Palet::tertiair(), {});
}

VersleepbareKolom::VersleepbareKolom(QWidget* inhoud, double breedte, double kleinste, double grootste,
                                     Rand rand, QWidget* ouder)
    : QWidget(ouder)
    , m_inhoud(inhoud)
    , m_breedte(breedte)
    , m_kleinste(kleinste)
    , m_grootste(grootste)
    , m_rand(rand)
    , m_greep(new Kolomrand) {
    inhoud->setParent(this);
    m_greep->setParent(this);
    m_greep->huidige = [this] { return m_breedte; };
    m_greep->sleep = [this](double begin, double d) {
        zetBreedte(gesleept(begin, d, m_rand, m_kleinste, m_grootste));
        emit breedteGewijzigd(m_breedte);
    };
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    zetBreedte(breedte);
}

double VersleepbareKolom::gesleept(double begin, double verschuiving, Rand rand, double kleinste,
                                   double grootste) {
    // On the leading edge a negative movement widens the column: from 300, a movement of -40 gives
    // 340.
    double breedte = begin + (rand == Rand::leading ? -verschuiving : verschuiving);
    if (breedte < kleinste)
        breedte = kleinste;
    if (breedte > grootste)
        breedte = grootste;
    return breedte;
}

void VersleepbareKolom::zetBreedte(double breedte) {
    // A width outside the limits (kept from an older layout) is shown as it is until the next drag.
    m_breedte = breedte;
    setFixedWidth(beslag());
}

void VersleepbareKolom::zetRuimte(std::optional<int> ruimte) {
    if (ruimte == m_ruimte)
        return;
    // Stored first, because beslag reads it in the lines below.
    m_ruimte = ruimte;
    setFixedWidth(beslag());
    m_inhoud->setVisible(beslag() > 0);
    m_greep->setVisible(beslag() > 0);
}

// With a width of 300 and a smallest width of 200 the full claim is 305. Room for 250 gives 250,
// but room for 204 gives 0, since the smallest width needs 205. m_breedte is left alone, so the
// column returns to 305 once there is room again.
int VersleepbareKolom::beslag() const {
    const int vol = qRound(m_breedte) + half;
    if (!m_ruimte || *m_ruimte >= vol)
        return vol;
    return *m_ruimte >= qRound(m_kleinste) + half ? *m_ruimte : 0;
}

void VersleepbareKolom::resizeEvent(QResizeEvent*) {
    // While it slides, its content keeps the width it slides to.
    const int w = qMax(0, qMin(qRound(m_breedte), beslag() - half));
    if (m_rand == Rand::leading) {
        m_inhoud->setGeometry(half, 0, w, height());
        // 5 - 9 / 2 - 1 is 0, so the handle covers pixels 0 to 8 and overlaps the content, which
        // starts at 5.
        m_greep->setGeometry(half - randbreedte / 2 - 1, 0, randbreedte, height());
    } else {
        m_inhoud->setGeometry(0, 0, w, height());
        // The handle runs from w - 4 to w + 4, which ends exactly at the column's edge when the
        // column is w + 5 wide.
        m_greep->setGeometry(w - randbreedte / 2, 0, randbreedte, height());
    }
    // The handle overlaps the content, so it has to lie on top to be seen and grabbed.
    m_greep->raise();
}
