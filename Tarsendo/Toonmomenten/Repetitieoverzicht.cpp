/*
 * Shows rehearsals as a column of clickable cards and rebuilds that column as a whole on each
 * refresh. The widget keeps its own list of rehearsals; `toon` turns it into card texts through
 * `RepetitieoverzichtModel::maak` and makes one button per card. Store signals rerun `toon` with
 * the same list, while `zetRepetities` replaces the list first. A click passes the card's
 * rehearsal to the `open` callback.
 */
#include "Tarsendo/Toonmomenten/Repetitieoverzicht.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Toonmomenten/Uurrij.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The whole rounded card takes the click, its empty parts too.
class Repetitiekaart : public QAbstractButton {
public:
    explicit Repetitiekaart(const RepetitieoverzichtModel::Kaart& kaart) {
        setObjectName(u"repetitiekaart"_s);
        setCursor(Qt::PointingHandCursor);
        setToolTip(u"De repetitie openen en leerlingen inplannen"_s);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        auto* kolom = new QVBoxLayout(this);
        kolom->setContentsMargins(10, 10, 10, 10);
        kolom->setSpacing(4);
        auto* kop = new QHBoxLayout;
        kop->setSpacing(6);
        auto* dag = tekstlabel(kaart.dag, Letters::body(QFont::Medium), Palet::primair());
        dag->setObjectName(u"dag"_s);
        kop->addWidget(dag);
        if (!kaart.plaats.isEmpty()) {
            auto* plaats = tekstlabel(kaart.plaats, Letters::caption(), Palet::secundair());
            plaats->setObjectName(u"plaats"_s);
            kop->addWidget(plaats);
        }
        kop->addStretch(1);
        auto* pijl = new QLabel;
        pijl->setPixmap(Iconen::beeld(u"chevron.right"_s, Palet::tertiair(), 10, devicePixelRatioF()));
        kop->addWidget(pijl);
        kolom->addLayout(kop);
        for (const Uurdeelnemers::Rij& rij : kaart.rijen)
            kolom->addWidget(new Uurrij(rij, Palet::secundair()));
        // Without this a label could take the press before the button sees it. The search covers
        // nested children too, so it has to run after the header and the hour rows have been added
        // to the card.
        for (QLabel* label : findChildren<QLabel*>())
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Size questions go to the layout, so the card can grow when its rows need more height at a
    // smaller width.
    QSize sizeHint() const override { return layout()->sizeHint(); }
    QSize minimumSizeHint() const override { return layout()->minimumSize(); }
    bool hasHeightForWidth() const override { return layout()->hasHeightForWidth(); }
    int heightForWidth(int breedte) const override { return layout()->totalHeightForWidth(breedte); }

protected:
    // Paints only the background, darker or lighter by pressed state; the labels are child widgets
    // and draw themselves on top.
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        schilder.setPen(Qt::NoPen);
        schilder.setBrush(isDown() ? Palet::tweedevlak() : Palet::achtergrond());
        schilder.drawRoundedRect(QRectF(rect()), 9, 9);
    }
};

} // namespace

Repetitieoverzicht::Repetitieoverzicht(Administratie& administratie, QList<Activiteit> repetities, Open open,
                                       QWidget* ouder)
    : QWidget(ouder)
    , m_administratie(administratie)
    , m_repetities(std::move(repetities))
    , m_open(std::move(open)) {
    setObjectName(u"repetitieoverzicht"_s);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(8);
    // These signals refresh what is looked up in the store, not `m_repetities` itself: a changed
    // rehearsal appears only after `zetRepetities`. The loop works because the signals share one
    // member pointer type.
    for (auto signaal : {&Administratie::inschrijvingenGewijzigd, &Administratie::leerlingenGewijzigd,
                         &Administratie::lesurenGewijzigd})
        connect(&administratie, signaal, this, &Repetitieoverzicht::toon);
    toon();
}

void Repetitieoverzicht::zetRepetities(QList<Activiteit> repetities) {
    m_repetities = std::move(repetities);
    toon();
}

void Repetitieoverzicht::toon() {
    // Deleting a widget also takes it out of the layout, so the new cards follow in model order.
    // Pointers obtained earlier from `kaarten` are invalid after this.
    for (QAbstractButton* kaart : std::as_const(m_kaarten))
        delete kaart;
    m_kaarten.clear();
    const RepetitieoverzichtModel model =
        RepetitieoverzichtModel::maak(m_administratie, m_repetities, belgischeKalender());
    for (const RepetitieoverzichtModel::Kaart& kaart : model.kaarten) {
        auto* knop = new Repetitiekaart(kaart);
        // The rehearsal is captured by value, since `model` is gone by the time of a click. An
        // empty `open` makes a click do nothing.
        connect(knop, &QAbstractButton::clicked, this, [this, repetitie = kaart.repetitie] {
            if (m_open)
                m_open(repetitie);
        });
        layout()->addWidget(knop);
        m_kaarten.append(knop);
    }
}
