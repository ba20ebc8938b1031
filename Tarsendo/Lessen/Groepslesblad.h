#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Wekker.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Lessen/Lesuur.h"
#include "Tarsendo/Lessen/Lesbladbasis.h"

#include <QDateTime>
#include <QDialog>
#include <QWidget>

class Administratie;
class Afgelastbanner;
class Groepsleden;
class Groepslesbladkop;
class Groepslesbladmodel;
class Herinneringsbanner;
class Lesmateriaal;
class Lesveldrijen;
class Opnamebalie;
class Veldenpaar;
class Voorkeuren;

// The lesson sheet of one group lesson on one date: the group header, the scrolling lesson content
// with the members, the action bar and, while the teacher wants it, the library column. It edits one
// working copy of the group's lesson that saves itself after a quiet second.
class Groepslesblad : public Lesbladbasis {
    Q_OBJECT

public:
    // `les` is the group lesson to open (stored, or new with the carried texts).
    Groepslesblad(Administratie& administratie, Lesuur lesuur, QDateTime datum, Les les, Acties acties,
                  Voorkeuren& voorkeuren, Opnamebalie* balie = nullptr, QWidget* ouder = nullptr,
                  Wekker& wekker = Wekker::systeem(), Kalender kalender = Kalender::vanHetSysteem());

    Groepslesbladmodel& model() const;
    Groepslesbladkop* kop() const { return m_kop; }
    Afgelastbanner* afgelastbanner() const { return m_afgelast; }
    Herinneringsbanner* herinneringsbanner() const { return m_herinnering; }
    Veldenpaar* eersteRij() const;
    Veldenpaar* tweedeRij() const;
    Groepsleden* leden() const { return m_leden; }
    Lesmateriaal* materiaal() const { return m_materiaal; }

    // The presented sheets.
    void toonMail();

    // The window's toolbar button for the library column.
    static QString bibliotheekhulp(bool getoond);

    static inline const QString jaarplanhulp = QStringLiteral("Wat je dit jaar met deze groep doet");
    static inline const QString mailhulp =
        QStringLiteral("Partituren, opnames en bijlagen naar de hele groep sturen");

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void zetBladbreedte(double bladbreedte) override;

private:
    QWidget* maakInhoud();

    Lesuur m_lesuur;
    Groepslesbladkop* m_kop = nullptr;
    Afgelastbanner* m_afgelast = nullptr;
    Herinneringsbanner* m_herinnering = nullptr;
    Lesveldrijen* m_rijen = nullptr;
    Groepsleden* m_leden = nullptr;
    Lesmateriaal* m_materiaal = nullptr;
    double m_bladbreedte = 900;
};
