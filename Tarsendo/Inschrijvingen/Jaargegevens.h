#pragma once

#include "Tarsendo/Inschrijvingen/JaargegevensModel.h"
#include "Tarsendo/Leerlingen/LeerlingficheModel.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class Administratie;
class Kiesveld;
class Lesurensectie;
class Pilknop;
class QDialog;
class QBoxLayout;
class QLabel;
class QVBoxLayout;

// The card of one enrolment on the pupil record: the year data in picker rows, the lesson hours and,
// for an individual subject, when the pupil can come and what the planner proposes. Side by side from
// a width of 560, one under the other below that.
class Jaargegevens : public QWidget {
    Q_OBJECT

public:
    using OpenVoorraad = std::function<void(LeerlingficheModel::Rechterkolom)>;

    Jaargegevens(Administratie& administratie, const QString& inschrijvingId, Sleepsoort sleepsoort,
                 OpenVoorraad openVoorraad, QWidget* ouder = nullptr);

    void zetSleepsoort(Sleepsoort sleepsoort);
    void zetOpenVoorraad(OpenVoorraad openVoorraad);

    JaargegevensModel& model() const { return *m_model; }
    Lesurensectie* lesuren() const { return m_lesuren; }
    Kiesveld* rij(JaargegevensModel::Rij rij) const { return m_rijen.value(rij); }
    QLabel* waarschuwing() const { return m_waarschuwingstekst; }
    QWidget* lesmomenten() const { return m_lesmomenten; }
    QWidget* links() const { return m_links; }
    QWidget* rechts() const { return m_rechts; }

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;
    void resizeEvent(QResizeEvent* gebeurtenis) override;

private:
    QWidget* bouwLesmomenten();
    void toon();
    void schik();
    void toonLesmomenten();
    void openBladen();

    JaargegevensModel* m_model;
    QWidget* m_waarschuwing;
    QLabel* m_waarschuwingstekst;
    QBoxLayout* m_lichaam;
    QWidget* m_links;
    QWidget* m_rechts;
    QMap<JaargegevensModel::Rij, Kiesveld*> m_rijen;
    Lesurensectie* m_lesuren;
    QWidget* m_lesmomenten;
    Pilknop* m_lesmomentknop;
    QWidget* m_badges;
    QLabel* m_nogNiet;
    QWidget* m_voorstel;
    QLabel* m_voorsteltekst;
    std::optional<bool> m_tweeKolommen;
    QPointer<QDialog> m_kiezer;
    QPointer<QDialog> m_vraagblad;
    QPointer<QDialog> m_vakkenkiezer;
};
