#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Wekker.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Lessen/Lesuur.h"

#include <QDateTime>
#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class Administratie;
class Afgelastbanner;
class Groepsleden;
class Groepslesbladkop;
class Groepslesbladmodel;
class Herinneringsbanner;
class Lesbladbalk;
class Lesbladstaat;
class Lesmateriaal;
class Opnamebalie;
class QScrollArea;
class QVBoxLayout;
class Veldenpaar;
class VersleepbareKolom;
class Voorkeuren;

// The lesson sheet of one group lesson on one date: the group header, the scrolling lesson content
// with the members, the action bar and, while the teacher wants it, the library column. It edits one
// working copy of the group's lesson that saves itself after a quiet second.
class Groepslesblad : public QWidget {
    Q_OBJECT

public:
    // What the host gives the sheet to do outside it.
    struct Acties {
        // Shows another day.
        std::function<void(const QDateTime&)> naarDag;
        // Opens the library area of the window.
        std::function<void()> naarBibliotheek;
        // Opens a pupil's full record; none leaves the pupil card without a way to it.
        std::function<void(const QString&)> naarFiche;
        // Opens the group's year plan; none makes "Jaarplan" do nothing.
        std::function<void()> jaarplan;
        // The window's help action for the bar; none hides its question mark.
        std::function<void()> hulp;
        int ruimteVoorHulpknop = 0;
    };

    // `les` is the group lesson to open (stored, or new with the carried texts).
    Groepslesblad(Administratie& administratie, Lesuur lesuur, QDateTime datum, Les les, Acties acties,
                  Voorkeuren& voorkeuren, Opnamebalie* balie = nullptr, QWidget* ouder = nullptr,
                  Wekker& wekker = Wekker::systeem(), Kalender kalender = Kalender::vanHetSysteem());
    // A pending change is saved and a running recording stored on this lesson.
    ~Groepslesblad() override;

    Lesbladstaat& staat() const { return *m_staat; }
    Groepslesbladmodel& model() const { return *m_model; }
    Groepslesbladkop* kop() const { return m_kop; }
    Afgelastbanner* afgelastbanner() const { return m_afgelast; }
    Herinneringsbanner* herinneringsbanner() const { return m_herinnering; }
    Veldenpaar* eersteRij() const { return m_eersteRij; }
    Veldenpaar* tweedeRij() const { return m_tweedeRij; }
    Groepsleden* leden() const { return m_leden; }
    Lesmateriaal* materiaal() const { return m_materiaal; }
    Lesbladbalk* balk() const { return m_balk; }
    QScrollArea* rolvlak() const { return m_rolvlak; }
    VersleepbareKolom* bibliotheekkolom() const { return m_bibliotheek; }
    // The sheet presented over this one now, if any.
    QDialog* blad() const { return m_blad; }

    void zetHulp(std::function<void()> hulp, int ruimteVoorHulpknop);

    // The presented sheets.
    void vraagEigenReden();
    void toonMail();
    void toonKaart(const Leerling& leerling);

    // The window's toolbar button for the library column.
    static QString bibliotheekhulp(bool getoond);

    static inline const QString jaarplanhulp = QStringLiteral("Wat je dit jaar met deze groep doet");
    static inline const QString mailhulp =
        QStringLiteral("Partituren, opnames en bijlagen naar de hele groep sturen");

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    QWidget* maakInhoud(Voorkeuren& voorkeuren);
    void maakRijen(bool naastElkaar);
    void toonTeksten();
    void zetBladbreedte(double bladbreedte);
    void presenteer(QDialog* blad);

    Administratie& m_administratie;
    Lesuur m_lesuur;
    Acties m_acties;
    Voorkeuren& m_voorkeuren;
    std::unique_ptr<Lesbladstaat> m_staat;
    std::unique_ptr<Groepslesbladmodel> m_model;
    Groepslesbladkop* m_kop = nullptr;
    QVBoxLayout* m_lagen = nullptr;
    Afgelastbanner* m_afgelast = nullptr;
    Herinneringsbanner* m_herinnering = nullptr;
    Veldenpaar* m_eersteRij = nullptr;
    Veldenpaar* m_tweedeRij = nullptr;
    Groepsleden* m_leden = nullptr;
    Lesmateriaal* m_materiaal = nullptr;
    Lesbladbalk* m_balk = nullptr;
    QScrollArea* m_rolvlak = nullptr;
    QWidget* m_inhoudsvak = nullptr;
    VersleepbareKolom* m_bibliotheek = nullptr;
    QPointer<QDialog> m_blad;
    double m_bladbreedte = 900;
    bool m_toont = false;
    bool m_begonnen = false;
};
