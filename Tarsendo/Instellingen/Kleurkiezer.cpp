/*
 * Shows one dot for each palette colour and stores the clicked one as the academy's own colour.
 * The dots are made once, in the constructor, where the ring is decided too; a click goes through
 * kies to the administration and does not redraw the ring here. The academy kept by the widget is
 * a copy, of which a click uses the id alone.
 */
#include "Tarsendo/Instellingen/Kleurkiezer.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Onderdelen/Academiekleur.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>

namespace {

class Kleurstip : public QAbstractButton {
public:
    Kleurstip(const QColor& kleur, bool gekozen, QWidget* ouder = nullptr)
        : QAbstractButton(ouder), m_kleur(kleur), m_gekozen(gekozen) {
        setFixedSize(18, 18);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_kleur);
        p.drawEllipse(QRectF(0, 0, 18, 18));
        if (m_gekozen) {
            // The ring lies inside the dot's edge.
            p.setPen(QPen(Palet::primair(), 2));
            p.setBrush(Qt::NoBrush);
            // The pen is 2 wide and straddles its path, so a circle from 1 to 17 paints from 0 to
            // 18, just the dot's size.
            p.drawEllipse(QRectF(1, 1, 16, 16));
        }
    }

private:
    QColor m_kleur;
    bool m_gekozen;
};

} // namespace

bool Kleurkiezer::isGekozen(const Academie& academie, QStringView hex) {
    // A colour that is set but empty counts as none and falls through to the palette.
    if (academie.kleur && !academie.kleur->isEmpty())
        return *academie.kleur == hex;
    if (academie.id.isEmpty())
        return false;
    // The place is used as an index unchecked, so it must lie within the palette.
    return academiepalet[std::size_t(paletplaats(academie.id))].kleur == hex;
}

void Kleurkiezer::kies(Administratie& administratie, const Academie& academie, const QString& hex) {
    // The stored academy, so nothing changed since this card was drawn is undone or brought back.
    std::optional<Academie> nieuw = administratie.academieMetId(academie.id);
    if (!nieuw)
        return;
    nieuw->kleur = hex;
    administratie.bewaarAcademie(*nieuw);
}

Kleurkiezer::Kleurkiezer(Administratie& administratie, const Academie& academie, QWidget* ouder)
    : QWidget(ouder), m_administratie(&administratie), m_academie(academie) {
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(6);
    for (const Paletkleur& kleur : academiepalet) {
        const QString hex = QString::fromUtf16(kleur.kleur);
        auto* stip = new Kleurstip(kleurUitHex(hex), isGekozen(academie, hex));
        stip->setToolTip(QString::fromUtf16(kleur.naam));
        stip->setObjectName(hex);
        stip->setProperty("gekozen", isGekozen(academie, hex));
        connect(stip, &QAbstractButton::clicked, this, [this, hex] {
            // The administration may be gone before this widget; the guarded pointer is then null
            // and the click does nothing.
            if (m_administratie)
                kies(*m_administratie, m_academie, hex);
        });
        rij->addWidget(stip);
        m_stippen.append(stip);
    }
}
