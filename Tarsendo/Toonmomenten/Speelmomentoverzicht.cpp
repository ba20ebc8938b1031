/*
 * Draws the moments as a column of rows with a warning line below for participants without one.
 * The constructor builds the fixed parts and connects four store signals to `toon`, which makes a
 * new SpeelmomentoverzichtModel and rebuilds the rows from it. The activity is a copy, so a change
 * to its own moments shows only after `zetToonmoment`.
 */
#include "Tarsendo/Toonmomenten/Speelmomentoverzicht.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Toonmomenten/Uurrij.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Speelmomentoverzicht::Speelmomentoverzicht(Administratie& administratie, Activiteit toonmoment,
                                           QWidget* ouder)
    : QWidget(ouder), m_administratie(administratie), m_toonmoment(std::move(toonmoment)) {
    setObjectName(u"speelmomentoverzicht"_s);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(4);
    m_nietGeplaatst = tekstlabel({}, Letters::caption(), Palet::oranje(), true);
    m_nietGeplaatst->setObjectName(u"nietGeplaatst"_s);
    m_nietGeplaatst->setContentsMargins(0, 4, 0, 0);
    kolom->addWidget(m_nietGeplaatst);
    for (auto signaal : {&Administratie::toonprogrammasGewijzigd, &Administratie::inschrijvingenGewijzigd,
                         &Administratie::leerlingenGewijzigd, &Administratie::lesurenGewijzigd})
        connect(&administratie, signaal, this, &Speelmomentoverzicht::toon);
    toon();
}

void Speelmomentoverzicht::zetToonmoment(Activiteit toonmoment) {
    m_toonmoment = std::move(toonmoment);
    toon();
}

void Speelmomentoverzicht::toon() {
    // Deleting a widget also takes it out of its layout, so afterwards the warning label is alone
    // in the column, at index 0.
    for (Uurrij* rij : std::as_const(m_rijen))
        delete rij;
    m_rijen.clear();
    const SpeelmomentoverzichtModel model =
        SpeelmomentoverzichtModel::maak(m_administratie, m_toonmoment, belgischeKalender());
    // The cast holds because the constructor installs a QVBoxLayout on this widget; another kind
    // of layout there would break it.
    auto* kolom = static_cast<QVBoxLayout*>(layout());
    for (const Uurdeelnemers::Rij& rij : model.rijen) {
        auto* regel = new Uurrij(rij, rij.niemand ? Palet::tertiair() : Palet::secundair());
        // The number of rows so far is the insert position: the first row goes to 0, the second to
        // 1, and the label is pushed down and stays last.
        kolom->insertWidget(int(m_rijen.size()), regel);
        m_rijen.append(regel);
    }
    m_nietGeplaatst->setText(model.nietGeplaatst.value_or(QString()));
    m_nietGeplaatst->setVisible(model.nietGeplaatst.has_value());
}
