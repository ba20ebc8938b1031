/*
 * Builds one lesson's row in a single pass from the model's answers: a clickable line and, if the
 * model has this lesson open, its texts below. The row never folds itself: a click only calls the
 * callback it was given, and the new state shows in a row built afterwards. Texts, pills and the
 * choice of summary come from `LessenlijstModel`; only layout, colours and icons are settled here.
 */
#include "Tarsendo/Lessen/Lessenlijstrij.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Les.h"
#include "Tarsendo/Lessen/LessenlijstModel.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/GemaildvinkjeModel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QTransform>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QColor teal(0x30, 0xB0, 0xC7);

// The whole line is the button: a release inside it folds the lesson.
class Klikregel : public QWidget {
public:
    explicit Klikregel(std::function<void()> klik) : m_klik(std::move(klik)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Qt delivers the release to the widget where the button went down, even if the pointer has
    // left it since. The `rect()` test therefore lets the user cancel by dragging off the line.
    // The callback comes last, and nothing of the widget is used after it.
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override {
        if (gebeurtenis->button() == Qt::LeftButton && rect().contains(gebeurtenis->position().toPoint()) &&
            m_klik)
            m_klik();
    }

private:
    std::function<void()> m_klik;
};

QLabel* symbool(QStringView naam, int maat, const QColor& kleur, bool omgekeerd = false) {
    auto* label = new QLabel;
    // The icon is asked for at the screen's pixel ratio to stay sharp. The ratio is set on the
    // pixmap after the optional flip, so it holds for the image really shown: at ratio 2, 24
    // pixels count as 12 units.
    const qreal verhouding = label->devicePixelRatioF();
    QPixmap beeld = Iconen::beeld(naam, kleur, maat, verhouding);
    // A vertical scale of -1 mirrors top and bottom, which makes an upward chevron out of the
    // downward one.
    if (omgekeerd)
        beeld = beeld.transformed(QTransform().scale(1, -1));
    beeld.setDevicePixelRatio(verhouding);
    label->setPixmap(beeld);
    label->setFixedSize(maat, maat);
    return label;
}

// The envelope of a mailed lesson, with the moment of its last mail; a clock while that mail only
// waits in the outbox.
QLabel* gemaildteken(const Les& les, const std::optional<QString>& wachtreden) {
    // Null stands for a lesson that was never mailed; the caller then adds no mark.
    if (les.mails.isEmpty())
        return nullptr;
    // Only the last mail counts: a lesson sent earlier and now queued again shows the orange
    // clock, not the envelope.
    const Les::Verstuurd& laatste = les.mails.last();
    QLabel* teken = laatste.klaargezet ? symbool(u"clock", 12, Palet::oranje())
                                       : symbool(u"envelope", 12, Palet::systeemaccent());
    teken->setObjectName(u"gemaild"_s);
    teken->setToolTip(GemaildvinkjeModel::mailtijd(laatste, belgischeKalender(), wachtreden));
    return teken;
}

} // namespace

// `m_open` is read from the model once, in the initialiser list, because `bouwKnop` already needs
// it for the summary and the chevron.
Lessenlijstrij::Lessenlijstrij(const LessenlijstModel& model, const Les& les, const QString& inschrijvingId,
                               bool eerste, std::function<void()> klap, QWidget* ouder)
    : QWidget(ouder), m_open(model.isOpen(les.id)), m_klap(std::move(klap)) {
    setObjectName(u"les:"_s + les.id);
    auto* stapel = new QVBoxLayout(this);
    stapel->setContentsMargins(0, 0, 0, 0);
    stapel->setSpacing(0);
    // The line goes above each row but the first, so three rows get two lines and the card's top
    // edge stays bare.
    if (!eerste)
        stapel->addWidget(new Balklijn);
    m_knop = bouwKnop(model, les, inschrijvingId);
    stapel->addWidget(m_knop);
    if (m_open) {
        m_inhoud = bouwInhoud(model, les, inschrijvingId);
        stapel->addWidget(m_inhoud);
    }
}

QWidget* Lessenlijstrij::bouwKnop(const LessenlijstModel& model, const Les& les,
                                  const QString& inschrijvingId) {
    // The button becomes a child of this row through the layout, so the captured `this` is there
    // for as long as clicks can arrive.
    auto* knop = new Klikregel([this] {
        if (m_klap)
            m_klap();
    });
    knop->setObjectName(u"knop"_s);
    knop->setToolTip(LessenlijstModel::rijhulp);
    auto* rij = new QHBoxLayout(knop);
    rij->setContentsMargins(0, 7, 0, 7);
    rij->setSpacing(10);

    auto* links = new QVBoxLayout;
    links->setSpacing(1);
    auto* kop = new QHBoxLayout;
    kop->setSpacing(6);
    kop->addWidget(tekstlabel(model.datumtekst(les), Letters::body(QFont::Medium), Palet::primair()));
    if (const std::optional<QString> groep = model.groepsnaam(les)) {
        auto* pil = new Statuspil(*groep, teal);
        pil->setObjectName(u"groepspil"_s);
        pil->setToolTip(LessenlijstModel::groepshulp);
        kop->addWidget(pil);
    }
    if (LessenlijstModel::afwezig(les, inschrijvingId)) {
        auto* pil = new Statuspil(u"afwezig"_s, Palet::oranje());
        pil->setObjectName(u"afwezigpil"_s);
        kop->addWidget(pil);
    }
    // Takes the spare width, which keeps the pills right behind the date.
    kop->addStretch(1);
    links->addLayout(kop);
    if (!m_open)
        if (const std::optional<QString> regel = LessenlijstModel::eersteRegel(les, inschrijvingId)) {
            // One line: a long one is cut, never wrapped or widening the card.
            m_samenvatting = afkaplabel(*regel, Letters::caption(), Palet::secundair());
            m_samenvatting->setObjectName(u"samenvatting"_s);
            links->addWidget(m_samenvatting);
        }
    // Factor 1 gives the text column all the width that is left and pushes the envelope and
    // chevron to the right edge.
    rij->addLayout(links, 1);
    rij->addSpacing(8);
    if (QLabel* gemaild = gemaildteken(les, model.administratie().wachtreden()))
        rij->addWidget(gemaild, 0, Qt::AlignVCenter);
    QLabel* pijl = symbool(u"chevron.down", 10, Palet::secundair(), m_open);
    // The name follows the direction seen, although both states draw the same icon.
    pijl->setObjectName(m_open ? u"chevron.up"_s : u"chevron.down"_s);
    rij->addWidget(pijl, 0, Qt::AlignVCenter);
    return knop;
}

QWidget* Lessenlijstrij::bouwInhoud(const LessenlijstModel& model, const Les& les,
                                    const QString& inschrijvingId) {
    auto* inhoud = new QWidget;
    inhoud->setObjectName(u"inhoud"_s);
    auto* stapel = new QVBoxLayout(inhoud);
    stapel->setContentsMargins(2, 0, 0, 12);
    stapel->setSpacing(10);
    for (const LessenlijstModel::Sectie& sectie : model.secties(les, inschrijvingId)) {
        auto* blok = new QVBoxLayout;
        blok->setSpacing(2);
        blok->addWidget(tekstlabel(sectie.titel, Letters::caption(QFont::DemiBold), Palet::secundair()));
        QLabel* tekst = tekstlabel(sectie.tekst, Letters::callout(), Palet::primair(), true);
        // Lets the user select and copy. This text lies outside the `Klikregel`, so dragging
        // through it does not fold the lesson.
        tekst->setTextInteractionFlags(Qt::TextSelectableByMouse);
        blok->addWidget(tekst);
        stapel->addLayout(blok);
    }
    // The same test as the filter in `jaargroepen`: the lessons that show this line are the ones
    // the filter hides.
    if (!les.heeftInhoud()) {
        QLabel* niets = tekstlabel(LessenlijstModel::nietsInLes, Letters::callout(), Palet::tertiair());
        niets->setObjectName(u"niets"_s);
        stapel->addWidget(niets);
    }
    return inhoud;
}
