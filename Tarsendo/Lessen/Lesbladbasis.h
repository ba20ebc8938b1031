#pragma once

#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Lessen/Lesuur.h"

#include <QByteArray>
#include <QDateTime>
#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include <qcorotask.h>

class Administratie;
struct Leerling;
class Lesbladbalk;
class Lesbladbasismodel;
class Lesbladkopbasis;
class Lesbladstaat;
class Opnamebalie;
class QScrollArea;
class VersleepbareKolom;
class Voorkeuren;
class Wekker;

// The frame of every lesson sheet, a pupil's or a group's: the header and the scrolling content at
// most 1100 wide at the leading edge, the action bar at the foot and, while the teacher wants it, the
// library column on the trailing side. It holds the working copy of the lesson, which saves itself
// after a quiet second and at once when the sheet goes, and presents one sheet over itself at a time.
class Lesbladbasis : public QWidget {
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
        // Opens the year plan of the pupil's enrolment or of the group; none makes "Jaarplan" do nothing.
        std::function<void()> jaarplan;
        // The window's help action for the bar; none hides its question mark.
        std::function<void()> hulp;
        // Room kept free at the bar's trailing end for a help button laid over it.
        int ruimteVoorHulpknop = 0;
    };

    // A pending change is saved and a running recording stored on this lesson.
    ~Lesbladbasis() override;

    Lesbladstaat& staat() const { return *m_staat; }
    Lesbladbalk* balk() const { return m_balk; }
    QScrollArea* rolvlak() const { return m_rolvlak; }
    QWidget* inhoudsvak() const { return m_inhoudsvak; }
    VersleepbareKolom* bibliotheekkolom() const { return m_bibliotheek; }
    // Whether the sheet is too narrow for the library column beside its content: it is folded away.
    bool bibliotheekGevouwen() const;
    // The sheet presented over this one now, if any.
    QDialog* blad() const { return m_blad; }

    void zetHulp(std::function<void()> hulp, int ruimteVoorHulpknop);

    // The presented sheets.
    void vraagEigenReden();
    // A pupil's card, leading to the full record when the host gave a way.
    void toonKaart(const Leerling& leerling);

    // The library column, a preference shared by every lesson sheet.
    static bool toontBibliotheek(const Voorkeuren& voorkeuren);
    static void zetToonBibliotheek(Voorkeuren& voorkeuren, bool aan);
    static double bibliotheekbreedte(const Voorkeuren& voorkeuren);

    static inline const QString toonBibliotheekSleutel = QStringLiteral("lesblad.toonBibliotheek");
    static inline const QString bibliotheekbreedteSleutel = QStringLiteral("lesblad.bibliotheekbreedte");
    static inline const QString bibliotheekknop = QStringLiteral("Bibliotheek");
    static constexpr double standaardBibliotheekbreedte = 260;
    static constexpr double kleinsteBibliotheek = 220;
    static constexpr double grootsteBibliotheek = 380;
    static constexpr int grootsteInhoud = 1100;
    static inline const QString gevouwenhulp =
        QStringLiteral("Het venster is te smal om de bibliotheek naast de les te tonen");

signals:
    void bibliotheekGevouwenGewijzigd();

protected:
    // `les` is the lesson of `inschrijvingId` to open (stored, or new with the carried texts); `balie`
    // the window's recording desk when it has one. `maakModel` makes the sheet's model on its state.
    Lesbladbasis(Administratie& administratie, const QString& inschrijvingId, const QDateTime& datum, Les les,
                 Acties acties, Voorkeuren& voorkeuren, Opnamebalie* balie, QWidget* ouder, Wekker& wekker,
                 const std::function<std::unique_ptr<Lesbladbasismodel>(Lesbladstaat&)>& maakModel);

    // The parts the sheet puts in the frame.
    struct Delen {
        QString naam;
        Lesbladkopbasis* kop;
        QWidget* inhoud;
        Lesbladbalk* balk;
        // Whose works the library column drops on: the pupil's enrolment or the group's hour.
        std::optional<Inschrijving> inschrijving;
        std::optional<Lesuur> groep;
        // Hears whether the library column is shown, at once and at each change.
        std::function<void(bool)> bibliotheekGetoond;
    };
    void bouw(Delen delen);

    Administratie& administratie() const { return m_administratie; }
    Lesbladbasismodel& basismodel() const { return *m_model; }
    const Acties& acties() const { return m_acties; }
    Voorkeuren& voorkeuren() const { return m_voorkeuren; }
    // Closes the sheet presented before, if another.
    void presenteer(QDialog* blad);

    // What the mail composer needs: the picture of one of the lesson's drawings, and where its
    // message is kept.
    std::function<QCoro::Task<std::optional<QByteArray>>(QString)> tekeningbeeld() const;
    std::function<void(const QString&)> bewaarBericht() const;

    // The content frame's width, margins included, which lays out the pairs of blocks.
    virtual void zetBladbreedte(double bladbreedte);

    void showEvent(QShowEvent* gebeurtenis) override;
    void resizeEvent(QResizeEvent* gebeurtenis) override;
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    void geefBibliotheekRuimte();

    Administratie& m_administratie;
    Acties m_acties;
    Voorkeuren& m_voorkeuren;
    std::unique_ptr<Lesbladstaat> m_staat;
    // Goes after the blocks that read it, before the state it reads.
    std::unique_ptr<Lesbladbasismodel> m_model;
    Lesbladbalk* m_balk = nullptr;
    QScrollArea* m_rolvlak = nullptr;
    QWidget* m_inhoudsvak = nullptr;
    QWidget* m_inhoudkolom = nullptr;
    VersleepbareKolom* m_bibliotheek = nullptr;
    QPointer<QDialog> m_blad;
    bool m_begonnen = false;
    bool m_gemeten = false;
};
