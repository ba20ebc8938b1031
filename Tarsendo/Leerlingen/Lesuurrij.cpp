/*
 * Builds one row for a lesson hour and decides what it shows and whether it can be dragged. The
 * static inhoud() gathers everything shown or allowed from the Administratie into one plain value;
 * the constructor then draws from that value alone and does not ask the Administratie again. The
 * row is therefore a snapshot: a change in the hour or its occupancy needs a new row. Whether the
 * pupil has the hour comes in as a flag, which the static gekozen() can work out beforehand.
 */
#include "Tarsendo/Leerlingen/Lesuurrij.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The colour goes in through the label's own palette, so it stays with this label alone. Mouse
// events pass through to the row beneath, since a label that caught them would get in the way of
// dragging.
QLabel* regel(const QString& tekst, const QFont& letter, const QColor& kleur, QWidget* ouder) {
    auto* label = new QLabel(ouder);
    label->setFont(letter);
    zetTekst(label, tekst);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, kleur);
    label->setPalette(p);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// A label that keeps to one line and cuts its text off at the end when the row is narrow.
class Afgekapt : public QLabel {
public:
    // Only m_tekst is filled here; the label has no text of its own until the first resizeEvent()
    // cuts it to the width given.
    Afgekapt(const QString& tekst, QWidget* ouder) : QLabel(ouder), m_tekst(ingekort(tekst)) {
        setTextFormat(Qt::PlainText);
        // Ignored lets the layout make the label narrower than its text; with a normal policy a
        // long subject would force the whole row wider.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    QSize sizeHint() const override {
        // Measured from the full text, not the cut-off text now in the label, or the hint would
        // shrink along with each cut. Rounded up with one pixel spare: an advance of 80.3 gives
        // 82, so rounding cannot cause an ellipsis.
        return {int(std::ceil(QFontMetricsF(font()).horizontalAdvance(m_tekst))) + 1,
                QLabel::sizeHint().height()};
    }
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QLabel::resizeEvent(e);
        // Cutting starts from m_tekst each time, so the text grows back when the row widens.
        setText(QFontMetricsF(font()).elidedText(m_tekst, Qt::ElideRight, width()));
    }

private:
    QString m_tekst;
};

} // namespace

Lesuurrij::Inhoud Lesuurrij::inhoud(const Administratie& administratie, const Lesuur& uur, bool gekozen) {
    Inhoud i;
    i.dag = Weergave::metHoofdletter(Weekdagen::naam(uur.weekdag)) + u' ' + uur.tijdvak();
    i.vak = uur.vak;
    if (const std::optional<Academie> academie = administratie.academieMetId(uur.academieId))
        i.academie = Academieschets::van(*academie);
    i.plaats = administratie.academieEnVestiging(uur);
    i.bezetting = administratie.bezettingVanLesuur(uur);
    i.gekozen = gekozen;
    // An hour that is full stays clear and draggable when the pupil already has it: full and
    // chosen gives vaag false, full and not chosen gives vaag true, and hulp and sleepbaar follow
    // from that.
    i.vaag = administratie.lesuurZitVol(uur) && !gekozen;
    i.hulp = i.vaag ? u"Dit uur zit vol"_s : QString();
    i.sleepbaar = !i.vaag;
    return i;
}

bool Lesuurrij::gekozen(const Administratie& administratie, const QString& leerlingId, const Schooljaar& jaar,
                        const QString& lesuurId) {
    const QList<Inschrijving> eigen =
        Leerlinggegevens::inschrijvingenVanLeerlingInSchooljaar(administratie, leerlingId, jaar);
    return std::any_of(eigen.cbegin(), eigen.cend(),
                       [&](const Inschrijving& i) { return i.lesuurIds.contains(lesuurId); });
}

// The name inhoud in the initialiser is the static function, which needs no finished object.
Lesuurrij::Lesuurrij(const Administratie& administratie, const Lesuur& uur, bool gekozen, QWidget* ouder)
    : QWidget(ouder), m_lesuurId(uur.id), m_inhoud(inhoud(administratie, uur, gekozen)) {
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 1, 0, 1);
    rij->setSpacing(8);

    auto* regels = new QVBoxLayout;
    regels->setSpacing(1);
    regels->addWidget(regel(m_inhoud.dag, Letters::callout(), Palet::primair(), this));
    if (m_inhoud.vak) {
        auto* vak = new Afgekapt(*m_inhoud.vak, this);
        vak->setFont(Letters::caption(QFont::Medium));
        vak->setAttribute(Qt::WA_TransparentForMouseEvents);
        regels->addWidget(vak);
    }
    auto* plaatsregel = new QHBoxLayout;
    plaatsregel->setSpacing(5);
    const QFont klein = Letters::stijl(Letters::Stijl::caption, QFont::Normal, true);
    auto* stip = new Academiestip(m_inhoud.academie, 7, this);
    stip->setAttribute(Qt::WA_TransparentForMouseEvents);
    plaatsregel->addWidget(stip, 0, Qt::AlignVCenter);
    plaatsregel->addWidget(regel(m_inhoud.plaats, klein, Palet::secundair(), this));
    plaatsregel->addWidget(regel(m_inhoud.bezetting, klein, Palet::secundair(), this));
    plaatsregel->addStretch(1);
    regels->addLayout(plaatsregel);
    rij->addLayout(regels, 1);

    if (m_inhoud.gekozen) {
        // The check mark is as high as a caption line, so it scales with the font; the device
        // pixel ratio is passed along for high-density screens.
        const int maat = int(std::round(QFontMetricsF(Letters::caption()).height()));
        auto* vinkje = new QLabel(this);
        vinkje->setObjectName(u"vinkje"_s);
        vinkje->setPixmap(Iconen::beeld(u"checkmark", Palet::accent(), maat, devicePixelRatioF()));
        vinkje->setAttribute(Qt::WA_TransparentForMouseEvents);
        rij->addWidget(vinkje, 0, Qt::AlignVCenter);
    }

    setToolTip(m_inhoud.hulp);
    if (m_inhoud.vaag) {
        // The effect sits on the row itself and so fades all its children together.
        auto* effect = new QGraphicsOpacityEffect(this);
        effect->setOpacity(vaagheid);
        setGraphicsEffect(effect);
    }
    // The private drag type carries the hour's id, so only the record's own drop targets take it.
    m_sleepvlak = metSleepvlak(this, Sleepbron{m_lesuurId, {}, {}});
    m_sleepvlak->zetActief(m_inhoud.sleepbaar);
}
