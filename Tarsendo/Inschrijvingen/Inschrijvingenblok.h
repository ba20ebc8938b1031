#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Basis/Klok.h"
#include "Tarsendo/Inschrijvingen/InschrijvingenblokModel.h"
#include "Tarsendo/Leerlingen/LeerlingficheModel.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class Administratie;
class Keuzelijst;
class QAbstractButton;
class QLabel;
class QPushButton;
class QScrollArea;
class QHBoxLayout;
class QVBoxLayout;
class Verwijderingsvraag;

// The enrolments card of the pupil record: a row of year chips, the year in view's enrolments each
// on a framed card with its subject and remove button, and the menu that adds a subject. It draws
// `InschrijvingenblokModel` and hands it every press.
class Inschrijvingenblok : public QWidget {
    Q_OBJECT

public:
    using OpenVoorraad = std::function<void(LeerlingficheModel::Rechterkolom)>;

    // `gekozenJaar` is the record's chosen year, read and written through the two functions.
    Inschrijvingenblok(Administratie& administratie, const QString& leerlingId,
                       std::function<std::optional<Schooljaar>()> gekozenJaar,
                       std::function<void(const std::optional<Schooljaar>&)> zetGekozenJaar,
                       Sleepsoort sleepsoort, OpenVoorraad openVoorraad, QWidget* ouder = nullptr,
                       const Klok& klok = Klok::systeem());

    InschrijvingenblokModel& model() const { return *m_model; }
    Verwijderingsvraag& vraag() const { return *m_vraag; }

    Sleepsoort sleepsoort() const { return m_sleepsoort; }
    void zetSleepsoort(Sleepsoort sleepsoort);
    // Empty: no link to open the record's right column.
    const OpenVoorraad& openVoorraad() const { return m_openVoorraad; }
    void zetOpenVoorraad(OpenVoorraad openVoorraad);
    // The record's chosen year may have changed from elsewhere.
    void volgGekozenJaar();

    // For tests: the chips in order, the show/hide button, the cards by enrolment id, the menu.
    QList<QAbstractButton*> chips() const;
    QPushButton* jarenknop() const { return m_jarenknop; }
    QWidget* kaart(const QString& inschrijvingId) const { return m_kaarten.value(inschrijvingId); }
    QPushButton* vakmenu() const { return m_vakmenu; }
    Keuzelijst* vakkeuzes() const { return m_vakkeuzes; }

private:
    void toon();
    void toonChips();
    void toonKaarten();
    void vulVakmenu();
    QWidget* maakKaart(const InschrijvingenblokModel::Kaart& kaart);
    void openVakkenkiezer(const InschrijvingenblokModel::Vakkeuze& keuze);

    InschrijvingenblokModel* m_model;
    Verwijderingsvraag* m_vraag;
    Sleepsoort m_sleepsoort;
    OpenVoorraad m_openVoorraad;
    QLabel* m_leeg;
    QScrollArea* m_chiprol;
    QHBoxLayout* m_chiplagen;
    QPushButton* m_jarenknop;
    QLabel* m_nietIngeschreven;
    QWidget* m_kaartvlak;
    QVBoxLayout* m_kaartlagen;
    QPushButton* m_vakmenu;
    Keuzelijst* m_vakkeuzes;
    // Kept per enrolment while it stays in view, so each card keeps its own state.
    QHash<QString, QWidget*> m_kaarten;
};
