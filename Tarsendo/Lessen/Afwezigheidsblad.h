#pragma once

#include "Kern/Lessen/Lesmoment.h"
#include "Tarsendo/Lessen/AfwezigheidsbladModel.h"

#include <QDateTime>
#include <QDialog>

#include <optional>

class Administratie;
class Bladknop;
class Datumveld;
class Kiesveld;
class QCheckBox;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class Verwittigvak;

// "Afwezigheid melden": a window-modal sheet 560 wide that cancels the ticked lessons of a day or a
// period with one reason, and can tell the families. The middle scrolls.
class Afwezigheidsblad : public QDialog {
    Q_OBJECT

public:
    Afwezigheidsblad(Administratie& administratie, const QDateTime& beginDatum,
                     std::optional<Lesmoment> alleen, QWidget* ouder = nullptr);

    // The room a window leaves for the sheet, held between 420 and 760; 760 without a window.
    static int hoogte(std::optional<int> beschikbaar);

    AfwezigheidsbladModel& model() const { return *m_model; }
    Bladknop* bewaarknop() const { return m_bewaar; }
    QScrollArea* schuif() const { return m_schuif; }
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
    QVBoxLayout* m_dagen;
    Verwittigvak* m_verwittig;
    QScrollArea* m_schuif;
    Bladknop* m_bewaar;
    QString m_lijstvorm; // what the day sections were built from
    bool m_gepland = false;
};
