/*
 * Builds the top strip of a pupil's lesson sheet once and refills it whenever the model reports a
 * change. The constructor makes the widgets, hands the picture, the name and the button to all
 * lessons to `bouw`, and hangs the date, subject and characteristic rows in the column it returns.
 * `toon` then reads everything from the model again; no state is kept here apart from the widgets.
 * Clicks leave as signals, so the strip itself opens nothing.
 */
#include "Tarsendo/Lessen/Lesbladkop.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Lessen/Lesbladmodel.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Onderdelen/Focusring.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/LeerlingAvatar.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Ringknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal naamgrootte = 19;
constexpr int symboolmaat = 20;
constexpr int symboolafstand = 7;

// The pupil's name with the dotted arrow after it; the whole label takes clicks.
class Naamknop : public QAbstractButton {
public:
    Naamknop() : m_focusring(new Focusring(*this)) {
        setCursor(Qt::PointingHandCursor);
        setFont(Letters::systeem(naamgrootte));
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    // The width asked for is the name's advance plus 29: a name of 100 pixels asks for 129, and
    // `paintEvent`, which sets 27 aside for the arrow, then has 102 for the text and elides
    // nothing. Both must count the arrow alike.
    QSize sizeHint() const override {
        const QFontMetrics maten(font());
        // A pixel to spare: eliding measures a little wider than the advance.
        return {maten.horizontalAdvance(text()) + 2 + symboolafstand + symboolmaat,
                qMax(maten.height(), symboolmaat)};
    }
    // Far narrower than the hint, so that a long name gives way and is elided instead of widening
    // the strip; at 40 pixels 13 are left for the text.
    QSize minimumSizeHint() const override { return {symboolmaat * 2, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        if (isDown())
            schilder.setOpacity(0.7);
        const QFontMetrics maten(font());
        const int ruimte = width() - symboolafstand - symboolmaat;
        const QString naam = maten.elidedText(text(), Qt::ElideRight, qMax(0, ruimte));
        schilder.setFont(font());
        schilder.setPen(Palet::primair());
        const int basis = (height() - maten.height()) / 2 + maten.ascent();
        schilder.drawText(0, basis, naam);
        // The arrow follows the name as drawn, elided or not, rather than the button's trailing
        // edge.
        const qreal x = maten.horizontalAdvance(naam) + symboolafstand;
        Iconen::teken(schilder, QRectF(x, (height() - symboolmaat) / 2.0, symboolmaat, symboolmaat),
                      u"arrow.right.circle.dotted", Palet::tertiair());
        m_focusring->teken(schilder, QRectF(rect()), 6);
    }

private:
    Focusring* m_focusring;
};

// A characteristic: its name in caption on a small rounded tile of the quaternary fill.
class Kenmerkpil : public QLabel {
public:
    explicit Kenmerkpil(const QString& naam) {
        zetTekst(this, naam);
        setFont(Letters::caption());
        setContentsMargins(7, 2, 7, 2);
    }

protected:
    void paintEvent(QPaintEvent* gebeurtenis) override {
        {
            // This painter must end before the label's own painting starts, hence the inner block:
            // a widget takes one active painter at a time. The tile goes first, so the text lands
            // on top.
            QPainter schilder(this);
            schilder.setRenderHint(QPainter::Antialiasing);
            QPainterPath vorm;
            vorm.addRoundedRect(QRectF(rect()), 4, 4);
            schilder.fillPath(vorm, Palet::quaternair());
        }
        QLabel::paintEvent(gebeurtenis);
    }
};

} // namespace

Lesbladkop::Lesbladkop(Lesbladmodel& model, QWidget* ouder) : Lesbladkopbasis(model, ouder), m_model(model) {
    setObjectName(u"lesbladkop"_s);
    m_avatar = new LeerlingAvatar(&model.administratie(), model.leerling(), 44);
    m_naam = new Naamknop;
    m_naam->setObjectName(u"naam"_s);
    m_naam->setToolTip(platteTip(fichehulp));
    connect(m_naam, &QAbstractButton::clicked, this, &Lesbladkop::ficheGevraagd);
    auto* alle = new Ringknop;
    alle->setObjectName(u"alleLessen"_s);
    alle->setText(alleLessentekst);
    alle->setToolTip(alleLessenhulp);
    alle->setAutoRaise(true);
    alle->setFont(Letters::callout());
    alle->setCursor(Qt::PointingHandCursor);
    // A little room beside the text for the focus ring.
    alle->setStyleSheet(u"QToolButton { color: %1; border: none; padding: 0 3px; }"_s.arg(
        Palet::systeemaccent().name(QColor::HexRgb)));
    m_alleLessen = alle;
    connect(m_alleLessen, &QAbstractButton::clicked, this, &Lesbladkop::alleLessenGevraagd);
    QVBoxLayout* kolom = bouw(m_avatar, m_naam, m_alleLessen);

    auto* details = new QVBoxLayout;
    details->setSpacing(1);
    m_datum = tekstlabel({}, Letters::callout(), Palet::secundair());
    m_datum->setObjectName(u"datumregel"_s);
    details->addWidget(m_datum);
    auto* tweede = new QHBoxLayout;
    tweede->setSpacing(6);
    m_instrument = tekstlabel({}, Letters::callout(), Palet::secundair());
    m_instrument->setObjectName(u"instrument"_s);
    m_jarig = new QLabel;
    m_jarig->setObjectName(u"jarig"_s);
    m_jarig->setPixmap(Iconen::beeld(u"birthday.cake", Palet::accent(), 14, devicePixelRatioF()));
    tweede->addWidget(m_instrument);
    tweede->addWidget(m_jarig);
    tweede->addStretch(1);
    details->addLayout(tweede);
    kolom->addLayout(details);

    m_kenmerkrij = new QWidget;
    m_kenmerken = new QHBoxLayout(m_kenmerkrij);
    m_kenmerken->setContentsMargins(0, 0, 0, 0);
    m_kenmerken->setSpacing(6);
    kolom->addWidget(m_kenmerkrij);

    connect(&m_model, &Lesbladmodel::gewijzigd, this, &Lesbladkop::toon);
    // The signal tells of changes only, so the first filling is done here, last, when all widgets
    // `toon` touches exist.
    toon();
}

// Read back from the pills themselves; the stretch that ends the row has no widget, so the cast
// gives null and it is skipped.
QStringList Lesbladkop::kenmerken() const {
    QStringList namen;
    for (int i = 0; i < m_kenmerken->count(); ++i)
        if (auto* pil = qobject_cast<QLabel*>(m_kenmerken->itemAt(i)->widget()))
            namen.append(pil->text());
    return namen;
}

void Lesbladkop::toon() {
    const std::optional<Leerling> leerling = m_model.leerling();
    m_avatar->zetLeerling(leerling);
    m_naam->setText(ingekort(m_model.naam()));
    m_naam->updateGeometry();
    m_naam->update();

    // The base does not listen to the model itself, so the steps are only as fresh as this call.
    toonStappen();

    m_datum->setText(m_model.datumregel());
    const QString instrument = m_model.instrumentEnLeerjaar();
    zetTekst(m_instrument, instrument);
    m_instrument->setVisible(!instrument.isEmpty());
    m_jarig->setVisible(m_model.jarig());
    m_jarig->setToolTip(platteTip(m_model.jarigtekst()));

    // Taking the first item until none is left also removes the old stretch, whose widget is null
    // and harmless to delete. A layout item does not own its widget, so both are deleted, the
    // widget first because the item leads to it.
    while (QLayoutItem* item = m_kenmerken->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QStringList kenmerken = m_model.kenmerken();
    for (const QString& naam : kenmerken)
        m_kenmerken->addWidget(new Kenmerkpil(naam));
    m_kenmerken->addStretch(1);
    // Hidden when empty, so the column leaves no gap for it.
    m_kenmerkrij->setVisible(!kenmerken.isEmpty());
}
