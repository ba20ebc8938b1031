#pragma once

#include "Kern/Lessen/Lesmoment.h"
#include "Tarsendo/Lessen/AfwezigheidsbladModel.h"
#include "Tarsendo/Lessen/Rolblad.h"

#include <QDateTime>

#include <optional>

class Administratie;
class Bladknop;
class Datumveld;
class Kiesveld;
class Momentlijst;
class QCheckBox;
class QLabel;
class Verwittigvak;

// "Afwezigheid melden": a window-modal sheet 560 wide that cancels the ticked lessons of a day or a
// period with one reason, and can tell the families. The middle scrolls.
class Afwezigheidsblad : public Rolblad {
    Q_OBJECT

public:
    Afwezigheidsblad(Administratie& administratie, const QDateTime& beginDatum,
                     std::optional<Lesmoment> alleen, QWidget* ouder = nullptr);

    // The room a window leaves for the sheet, held between 420 and 760; 760 without a window.
    static int hoogte(std::optional<int> beschikbaar);

    AfwezigheidsbladModel& model() const { return *m_model; }
    Bladknop* bewaarknop() const { return m_bewaar; }
    // The tick of one lesson moment, while it is listed.
    QCheckBox* vinkje(const Lesmoment& moment) const;

private:
    void planBijwerken();
    void werkBij();
    void bouwLessen();

    AfwezigheidsbladModel* m_model;
    Datumveld* m_van;
    Datumveld* m_tot;
    Kiesveld* m_reden;
    QLabel* m_aantal;
    QLabel* m_leeg;
    Momentlijst* m_lijst;
    Verwittigvak* m_verwittig;
    Bladknop* m_bewaar;
    bool m_gepland = false;
};
