/*
 * Shows a list of found cards as a column of flat buttons, or one line of text when the list is
 * empty. Each row draws its own hover and press tint and gets its size from the layout inside it.
 * A click hands the row's card to the callback given at construction. The list is fixed once
 * built: other results need a new widget.
 */
#include "Tarsendo/Instellingen/Instellingsresultaten.h"

#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// One result: the whole row is the button; its labels let the clicks through.
class Resultaatrij : public QPushButton {
public:
    explicit Resultaatrij(const Instellingskaart& kaart) {
        setObjectName(u"resultaat:"_s + kaart.anker);
        setFlat(true);
        setCursor(Qt::PointingHandCursor);
        // The button has no text of its own, as its labels show the words, so assistive technology
        // needs the name set here.
        setAccessibleName(kaart.titel);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        auto* rij = new QHBoxLayout(this);
        rij->setContentsMargins(10, 5, 10, 5);
        rij->setSpacing(8);
        auto* symbool = new QLabel;
        symbool->setFixedWidth(18);
        symbool->setAlignment(Qt::AlignCenter);
        symbool->setPixmap(Iconen::beeld(Instellingen::symbool(kaart.instelling), Palet::secundair(), 15,
                                         devicePixelRatioF()));
        rij->addWidget(symbool);
        auto* teksten = new QVBoxLayout;
        teksten->setSpacing(1);
        auto* titel = afkaplabel(kaart.titel, Letters::body(), Palet::primair()); // one line, cut when narrow
        titel->setObjectName(u"titel"_s);
        teksten->addWidget(titel);
        teksten->addWidget(
            tekstlabel(Instellingen::titel(kaart.instelling), Letters::caption(), Palet::secundair()));
        rij->addLayout(teksten, 1);
        rij->addSpacing(4);
        // Has to come after addLayout: only then are the title and page labels children of the
        // button, and findChildren would miss them earlier.
        for (QLabel* label : findChildren<QLabel*>())
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // QPushButton works out its size from its own text and icon, which are empty here, so the
    // layout has to supply it.
    QSize sizeHint() const override { return layout()->sizeHint(); }
    // Width 0 lets the row become narrower than its title, which is then cut off; the height stays
    // enough for both lines.
    QSize minimumSizeHint() const override { return {0, layout()->minimumSize().height()}; }

protected:
    // The base class is not called, so no native button is drawn: at rest the row shows just its
    // labels, under the mouse a 6% tint and while pressed 12%.
    void paintEvent(QPaintEvent*) override {
        if (!underMouse() && !isDown())
            return;
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        QPainterPath vorm;
        vorm.addRoundedRect(QRectF(rect()), 8, 8);
        QColor vlak = Palet::primair();
        vlak.setAlphaF(isDown() ? 0.12 : 0.06);
        schilder.fillPath(vorm, vlak);
    }
    void enterEvent(QEnterEvent* gebeurtenis) override {
        QPushButton::enterEvent(gebeurtenis);
        // The tint depends on underMouse, so entering and leaving each ask for a repaint.
        update();
    }
    void leaveEvent(QEvent* gebeurtenis) override {
        QPushButton::leaveEvent(gebeurtenis);
        update();
    }
};

} // namespace

Instellingsresultaten::Instellingsresultaten(const QList<Instellingskaart>& resultaten, Kies kies,
                                             QWidget* ouder)
    : QWidget(ouder), m_resultaten(resultaten) {
    setObjectName(u"instellingsresultaten"_s);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(1);
    if (resultaten.isEmpty()) {
        auto* niets = tekstlabel(nietsGevonden, Letters::callout(), Palet::secundair());
        niets->setObjectName(u"nietsGevonden"_s);
        niets->setWordWrap(true);
        niets->setContentsMargins(10, 6, 10, 6);
        kolom->addWidget(niets);
    }
    for (const Instellingskaart& kaart : resultaten) {
        auto* rij = new Resultaatrij(kaart);
        // The callback and the card are copied into the handler, because the constructor's
        // references may be gone by the time of a click. An empty callback is skipped, as calling
        // it would throw.
        connect(rij, &QAbstractButton::clicked, this, [kies, kaart] {
            if (kies)
                kies(kaart);
        });
        kolom->addWidget(rij);
    }
}
