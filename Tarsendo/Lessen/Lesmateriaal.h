#pragma once

#include "Kern/Leerlingen/Inschrijving.h"

#include <QWidget>

#include <optional>

class Administratie;
class Blokkaart;
class Lesbijlagen;
class Lesbladmodel;
class Lesbladstaat;
class Lesopnames;
class QBoxLayout;
class QLabel;
class Repertoireoverzicht;
class Toonmomentenblok;
class Voorkeuren;

// The material section at the bottom of a lesson sheet: the pupil's repertoire, the lesson's
// recordings and attachments (side by side when there is room), and the pupil's recitals.
class Lesmateriaal : public QWidget {
    Q_OBJECT

public:
    Lesmateriaal(Lesbladmodel& model, Voorkeuren& voorkeuren, QWidget* ouder = nullptr);
    // A pupil's material (`leerlingId` and `inschrijving`) or a group hour's (`groepsuurId`, no pupil).
    Lesmateriaal(Administratie& administratie, Lesbladstaat& staat, Voorkeuren& voorkeuren,
                 const QString& leerlingId, std::optional<Inschrijving> inschrijving,
                 std::optional<QString> groepsuurId, QWidget* ouder = nullptr);

    // Recordings and attachments side by side, or attachments under recordings.
    void zetNaastElkaar(bool naastElkaar);
    bool naastElkaar() const;
    // The repertoire block offers to show the library only while the column is hidden.
    void zetBibliotheekGetoond(bool getoond);

    Repertoireoverzicht* repertoire() const { return m_repertoire; }
    Lesopnames* opnames() const { return m_opnames; }
    Lesbijlagen* bijlagen() const { return m_bijlagen; }
    Toonmomentenblok* toonmomenten() const { return m_toonmomenten; }

    // A section title: caption size, digits of one width, semibold, capitals, widened, tertiary.
    static QLabel* sectietitel(const QString& titel);

signals:
    void toonBibliotheekGevraagd();

private:
    Repertoireoverzicht* m_repertoire;
    Lesopnames* m_opnames;
    Lesbijlagen* m_bijlagen;
    QBoxLayout* m_paar;
    Toonmomentenblok* m_toonmomenten;
};
