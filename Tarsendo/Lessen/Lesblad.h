#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Wekker.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Les.h"
#include "Tarsendo/Lessen/Lesbladbasis.h"

#include <QDateTime>
#include <QDialog>
#include <QWidget>

class Administratie;
class Lesbladkop;
class Lesbladmodel;
class Lesbladtekst;
class Opnamebalie;
class Voorkeuren;

// The lesson sheet of one pupil's lesson on one date: the pupil header, the scrolling lesson content,
// the action bar and, while the teacher wants it, the library column to drag works from. It edits a
// working copy of the lesson that saves itself after a quiet second and takes in versions stored
// elsewhere.
class Lesblad : public Lesbladbasis {
    Q_OBJECT

public:
    // `les` is the lesson to open (stored, or new with the carried texts); `balie` the window's
    // recording desk when it has one.
    Lesblad(Administratie& administratie, Inschrijving inschrijving, QDateTime datum, Les les, Acties acties,
            Voorkeuren& voorkeuren, Opnamebalie* balie = nullptr, QWidget* ouder = nullptr,
            Wekker& wekker = Wekker::systeem(), const Klok& klok = Klok::systeem(),
            Kalender kalender = Kalender::vanHetSysteem());

    Lesbladmodel& model() const;
    Lesbladkop* kop() const { return m_kop; }
    Lesbladtekst* tekst() const { return m_tekst; }

    // The presented sheets.
    void toonAlleLessen();
    void toonFiche();
    void toonMail();

    // The window's toolbar button for the library column.
    static QString bibliotheekhulp(bool getoond);

protected:
    void zetBladbreedte(double bladbreedte) override;

private:
    Inschrijving m_inschrijving;
    Lesbladkop* m_kop = nullptr;
    Lesbladtekst* m_tekst = nullptr;
};
