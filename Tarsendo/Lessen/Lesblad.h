#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Wekker.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Les.h"

#include <QDateTime>
#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class Administratie;
class Lesbladbalk;
class Lesbladkop;
class Lesbladmodel;
class Lesbladstaat;
class Lesbladtekst;
class Opnamebalie;
class QScrollArea;
class VersleepbareKolom;
class Voorkeuren;

// The lesson sheet of one pupil's lesson on one date: the pupil header, the scrolling lesson content,
// the action bar and, while the teacher wants it, the library column to drag works from. It edits a
// working copy of the lesson that saves itself after a quiet second and takes in versions stored
// elsewhere.
class Lesblad : public QWidget {
    Q_OBJECT

public:
    // What the host gives the sheet to do outside it.
    struct Acties {
        // Shows the lesson sheet of another date.
        std::function<void(const QDateTime&)> naarDag;
        // Opens the library area of the window.
        std::function<void()> naarBibliotheek;
        // Opens a pupil's full record; none leaves the pupil card without a way to it.
        std::function<void(const QString&)> naarFiche;
        // Opens the enrolment's year plan; none makes "Jaarplan" do nothing.
        std::function<void()> jaarplan;
        // The window's help action for the bar; none hides its question mark.
        std::function<void()> hulp;
        // Room kept free at the bar's trailing end for a help button laid over it.
        int ruimteVoorHulpknop = 0;
    };

    // `les` is the lesson to open (stored, or new with the carried texts); `balie` the window's
    // recording desk when it has one.
    Lesblad(Administratie& administratie, Inschrijving inschrijving, QDateTime datum, Les les, Acties acties,
            Voorkeuren& voorkeuren, Opnamebalie* balie = nullptr, QWidget* ouder = nullptr,
            Wekker& wekker = Wekker::systeem(), const Klok& klok = Klok::systeem(),
            Kalender kalender = Kalender::vanHetSysteem());
    // A pending change is saved and a running recording stored on this lesson.
    ~Lesblad() override;

    Lesbladstaat& staat() const { return *m_staat; }
    Lesbladmodel& model() const { return *m_model; }
    Lesbladkop* kop() const { return m_kop; }
    Lesbladtekst* tekst() const { return m_tekst; }
    Lesbladbalk* balk() const { return m_balk; }
    QScrollArea* rolvlak() const { return m_rolvlak; }
    QWidget* inhoudsvak() const { return m_inhoudsvak; }
    VersleepbareKolom* bibliotheekkolom() const { return m_bibliotheek; }
    // The sheet presented over this one now, if any.
    QDialog* blad() const { return m_blad; }

    void zetHulp(std::function<void()> hulp, int ruimteVoorHulpknop);

    // The presented sheets.
    void toonAlleLessen();
    void toonFiche();
    void vraagEigenReden();
    void toonMail();

    // The library column, a preference shared by every lesson sheet.
    static bool toontBibliotheek(const Voorkeuren& voorkeuren);
    static void zetToonBibliotheek(Voorkeuren& voorkeuren, bool aan);
    static double bibliotheekbreedte(const Voorkeuren& voorkeuren);
    // The window's toolbar button for it.
    static QString bibliotheekhulp(bool getoond);

    static inline const QString toonBibliotheekSleutel = QStringLiteral("lesblad.toonBibliotheek");
    static inline const QString bibliotheekbreedteSleutel = QStringLiteral("lesblad.bibliotheekbreedte");
    static inline const QString bibliotheekknop = QStringLiteral("Bibliotheek");
    static constexpr double standaardBibliotheekbreedte = 260;
    static constexpr double kleinsteBibliotheek = 220;
    static constexpr double grootsteBibliotheek = 380;
    static constexpr int grootsteInhoud = 1100;

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    void presenteer(QDialog* blad);

    Administratie& m_administratie;
    Inschrijving m_inschrijving;
    Acties m_acties;
    Voorkeuren& m_voorkeuren;
    std::unique_ptr<Lesbladstaat> m_staat;
    std::unique_ptr<Lesbladmodel> m_model;
    Lesbladkop* m_kop = nullptr;
    Lesbladtekst* m_tekst = nullptr;
    Lesbladbalk* m_balk = nullptr;
    QScrollArea* m_rolvlak = nullptr;
    QWidget* m_inhoudsvak = nullptr;
    VersleepbareKolom* m_bibliotheek = nullptr;
    QPointer<QDialog> m_blad;
    bool m_begonnen = false;
};
