/*
 * Ties a column to the shared preferences in both directions: a dragged width is written to them,
 * and their change signal sets the width or starts a slide. Comparing before writing and before
 * applying keeps a width from going round in circles. While a slide runs it owns the column's
 * width, and its end reads the preference again.
 */
#include "Tarsendo/Lessen/Bibliotheekschuif.h"

#include "Kern/Basis/Voorkeuren.h"
#include "Tarsendo/Lessen/Lesbladbasis.h"
#include "Tarsendo/Onderdelen/VersleepbareKolom.h"

#include <QDialog>
#include <QVariantAnimation>

#include <algorithm>

Bibliotheekschuif::Bibliotheekschuif(VersleepbareKolom& kolom, Voorkeuren& voorkeuren, QWidget& blad,
                                     std::function<void(bool)> getoond)
    : QObject(&blad), m_kolom(&kolom), m_voorkeuren(voorkeuren), m_blad(blad), m_getoond(std::move(getoond)) {
    connect(&kolom, &VersleepbareKolom::breedteGewijzigd, this, [this](double breedte) {
        breedte = std::clamp(breedte, Lesbladbasis::kleinsteBibliotheek, Lesbladbasis::grootsteBibliotheek);
        if (m_voorkeuren.getal(Lesbladbasis::bibliotheekbreedteSleutel) != breedte)
            m_voorkeuren.zet(Lesbladbasis::bibliotheekbreedteSleutel, breedte);
    });
    m_zichtbaar = Lesbladbasis::toontBibliotheek(voorkeuren);
    kolom.setVisible(m_zichtbaar);
    m_getoond(m_zichtbaar);
    // Every open sheet follows the shared preferences at once.
    connect(&voorkeuren, &Voorkeuren::gewijzigd, this, &Bibliotheekschuif::volgVoorkeur);
}

void Bibliotheekschuif::volgVoorkeur(const QString& sleutel) {
    // The column can be destroyed before this object, which belongs to the sheet.
    if (!m_kolom)
        return;
    if (sleutel == Lesbladbasis::bibliotheekbreedteSleutel) {
        const double breedte = Lesbladbasis::bibliotheekbreedte(m_voorkeuren);
        // A width that arrives during a slide is not applied here, as the next frame would
        // overwrite it; the finished handler picks it up.
        if (m_kolom->breedte() != breedte && !m_schuif)
            m_kolom->zetBreedte(breedte);
    } else if (sleutel == Lesbladbasis::toonBibliotheekSleutel) {
        const bool zichtbaar = Lesbladbasis::toontBibliotheek(m_voorkeuren);
        m_getoond(zichtbaar);
        schuif(zichtbaar);
    }
}

void Bibliotheekschuif::schuif(bool zichtbaar) {
    if (zichtbaar == m_zichtbaar)
        return;
    m_zichtbaar = zichtbaar;
    // An animation stopped halfway does not emit finished, so the handler of the old slide cannot
    // show or hide the column against the new wish.
    if (m_schuif)
        m_schuif->stop();
    // A slide cut short leaves a fixed width somewhere on the way. The full width is put back
    // first, because minimumWidth() below serves as the end of a slide in.
    m_kolom->zetBreedte(Lesbladbasis::bibliotheekbreedte(m_voorkeuren));
    if (!m_blad.isVisible()) {
        m_kolom->setVisible(zichtbaar);
        return;
    }
    // A critically damped spring of a quarter second comes to rest like an ease-out curve.
    auto* animatie = new QVariantAnimation(this);
    m_schuif = animatie;
    animatie->setDuration(250);
    animatie->setEasingCurve(QEasingCurve::OutCubic);
    animatie->setStartValue(zichtbaar ? 0 : m_kolom->width());
    animatie->setEndValue(zichtbaar ? m_kolom->minimumWidth() : 0); // handle included
    // Set before the column is shown, so that a slide in starts at 0 and does not flash at full
    // width.
    m_kolom->setFixedWidth(animatie->startValue().toInt());
    m_kolom->setVisible(true);
    connect(animatie, &QVariantAnimation::valueChanged, m_kolom,
            [kolom = m_kolom](const QVariant& breedte) { kolom->setFixedWidth(breedte.toInt()); });
    connect(animatie, &QVariantAnimation::finished, this, [this, zichtbaar] {
        if (!m_kolom)
            return;
        // After a slide out the column stands at 0; its stored width is restored for the next time
        // it is shown.
        m_kolom->zetBreedte(Lesbladbasis::bibliotheekbreedte(m_voorkeuren));
        m_kolom->setVisible(zichtbaar);
    });
    // Deletion clears m_schuif, which is how volgVoorkeur knows that no slide is running.
    animatie->start(QAbstractAnimation::DeleteWhenStopped);
}
