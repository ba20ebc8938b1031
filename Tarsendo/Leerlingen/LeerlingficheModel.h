#pragma once

#include "Bewaren/BewaarNaRust.h"
#include "Kern/Academies/Schooljaar.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Wekker.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Kenmerk.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Lessen/Lesuur.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class Administratie;
class Leerlingkopie;
class Voorkeuren;
class Werkplek;

// The record of one pupil without its drawing: the working copy every card edits, saved a second
// after the last edit; the school year the record shows; the right column's rules; the loading of
// the pupil's history and of the shown year's timetable. The header and the action bar read it.
class LeerlingficheModel : public QObject {
    Q_OBJECT

public:
    enum class Rechterkolom { lesuren, bibliotheek };

    // What the main window gives the record.
    struct Acties {
        std::function<void(const Inschrijving&, const std::optional<QDateTime>&)> naarLesweergave;
        std::function<void()> naarBibliotheek;
        std::function<void()> sluitFiche;
        // The pupil before (−1) or after (+1) this one in the window's list.
        std::function<std::optional<QString>(qint64)> buur;
        std::function<void(const QString&)> naarBuur;
        // The school year chosen on the record, kept by the window for every record.
        std::function<std::optional<Schooljaar>()> gekozenJaar;
        std::function<void(const std::optional<Schooljaar>&)> zetGekozenJaar;
    };

    // The key of the timetable load: the shown year, and whether the pupil's history is in.
    struct Jaarsleutel {
        Schooljaar jaar;
        bool volledig = false;
        bool operator==(const Jaarsleutel&) const = default;
    };

    // One hour of the right column's list.
    struct Lesuurregel {
        Lesuur uur;
        bool gekozen = false; // one of the pupil's enrolments of that year sits in it
        bool vol = false;
        bool sleepbaar = false; // not full, or the pupil's own
        bool hand = false;      // the open hand: not full
        bool zweeft = false;
    };

    static inline const QString naamloos = QStringLiteral("Naamloze leerling");
    static inline const QString gearchiveerdmelding =
        QStringLiteral("Gearchiveerd. Deze leerling staat niet meer in de lijsten en in geen lesmoment. "
                       "Alles blijft bewaard.");
    static inline const QString sleepuitleg = QStringLiteral("Sleep er een naar de lesuren van een vak");
    static inline const QString voorraadknop = QStringLiteral("Lesuren en bibliotheek");
    static inline const QString toonVoorraadSleutel = QStringLiteral("fiche.toonVoorraad");
    static inline const QString voorraadbreedteSleutel = QStringLiteral("fiche.voorraadbreedte");
    static constexpr double standaardVoorraadbreedte = 260;
    static constexpr double kleinsteVoorraad = 220;
    static constexpr double grootsteVoorraad = 380;
    static constexpr double naastElkaarVanaf = 700;
    static constexpr int grootsteBreedte = 1100;

    static QString kolomtitel(Rechterkolom kolom);
    // The card columns stand side by side from 700 points of card area.
    static bool naastElkaar(double breedte) { return breedte >= naastElkaarVanaf; }

    // The copy is taken once: the stored pupil does not flow back into an open record.
    LeerlingficheModel(Administratie& administratie, const Leerling& leerling, Acties acties,
                       Voorkeuren* voorkeuren = nullptr, Werkplek* werkplek = nullptr,
                       const Klok& klok = Klok::systeem(), Wekker& wekker = Wekker::systeem(),
                       QObject* ouder = nullptr);
    ~LeerlingficheModel() override;

    Administratie& administratie() const { return m_administratie; }
    Leerlingkopie& kopie() const { return *m_kopie; }
    const Leerling& leerling() const;
    const Klok& klok() const { return m_klok; }
    Voorkeuren* voorkeuren() const { return m_voorkeuren; }
    // None when the record has no workspace: the year-plan buttons then do nothing.
    Werkplek* werkplek() const { return m_werkplek; }

    // The full name, or "Naamloze leerling" when it is empty.
    QString naam() const;
    bool isNaamloos() const;

    // The chosen year when the pupil has an enrolment in it, else the store's year.
    Schooljaar getoondJaar() const;

    QString titel() const { return naam(); }
    QString ondertitel() const;
    // The pupil's first enrolment in the shown year: the right column, the repertoire and the year
    // plan work for it.
    std::optional<Inschrijving> eerste() const;
    // The chosen year as the window keeps it, whatever the pupil's enrolments.
    std::optional<Schooljaar> gekozenJaar() const;
    void zetGekozenJaar(const std::optional<Schooljaar>& jaar);

    // The measured width of the card area; 900 until measured.
    double fichebreedte() const { return m_fichebreedte; }
    void zetFichebreedte(double breedte);
    bool kaartenNaastElkaar() const { return naastElkaar(m_fichebreedte); }

    // The right column: allowed for an active pupil with an enrolment in the shown year, and shown
    // while the teacher has it on.
    bool kanVoorraadTonen() const;
    std::optional<Rechterkolom> zichtbareRechterkolom() const;
    Rechterkolom rechterkolom() const { return m_rechterkolom; }
    void zetRechterkolom(Rechterkolom kolom);
    bool toonVoorraad() const;
    void zetToonVoorraad(bool aan);
    void wisselVoorraad() { zetToonVoorraad(!toonVoorraad()); }
    double voorraadbreedte() const;
    void zetVoorraadbreedte(double breedte);
    QString voorraadhulp() const;
    // What the enrolment blocks take from the column: hours, works or nothing.
    Sleepsoort sleepsoort() const;
    // The links of the enrolments and the repertoire that open the column: only while it is allowed
    // and off.
    bool biedtVoorraadlinks() const;
    void openVoorraad(Rechterkolom kolom);
    void toonBibliotheek() { openVoorraad(Rechterkolom::bibliotheek); }

    bool toontArchiefmelding() const { return !leerling().actief; }

    // The hours tab, for the first enrolment of the shown year: its weekly hours only.
    QList<Lesuurregel> lesuurregels() const;
    // The label of the enrolment's year when that is not the store's year.
    std::optional<QString> jaarregel() const;
    // Without hours: whether another year's timetable is still on its way, and the text.
    bool wachtOpRooster() const;
    QString zonderLesurenTekst() const;
    const std::optional<QString>& zweeftOverUur() const { return m_zweeftOverUur; }
    void zweefBinnen(const QString& lesuurId);
    // Leaving a row clears the hover only when it still holds that row: the next row may have
    // reported its entering first.
    void zweefBuiten(const QString& lesuurId);

    // The new characteristic from its sheet joins the copy, which saves itself.
    void voegKenmerkToe(const Kenmerk& kenmerk);
    // Asks the record's deletion confirmation to show this request.
    void vraagVerwijdering(Verwijdering verwijdering);

    // Starts the loads of the record as it appears: the pupil's history once, and the shown year's
    // timetable whenever its key changes.
    void begin();
    Jaarsleutel jaarsleutel() const;
    // The window's state changed: the shown year may have.
    void vensterGewijzigd();

    // Navigation, handed on from the window.
    std::optional<QString> buur(qint64 stap) const;
    void naarBuur(const QString& leerlingId);
    void naarLesweergave(const Inschrijving& inschrijving, const std::optional<QDateTime>& datum);
    void naarBibliotheek();
    void sluitFiche();

    // Writes a waiting edit at once: before an action that changes the pupil in the store, so the
    // copy's later save cannot undo it.
    void bewaarNu();
    // The pupil is gone from the store: the copy is never saved again.
    void vergeet();
    // Saves at once when this window hides, closes or stops being active.
    void volg(QObject* venster);

signals:
    // Something the record shows may read differently.
    void gewijzigd();
    void verwijderingGevraagd(const Verwijdering& verwijdering);

private:
    void storeGewijzigd();
    void volgSleutel();
    void volgNevenrooster();
    QCoro::Task<> laadGeschiedenis();
    QCoro::Task<> laadRooster(Jaarsleutel sleutel);

    Administratie& m_administratie;
    Leerlingkopie* m_kopie;
    Acties m_acties;
    Voorkeuren* m_voorkeuren;
    Werkplek* m_werkplek;
    const Klok& m_klok;
    bool m_vergeten = false;
    double m_fichebreedte = 900;
    Rechterkolom m_rechterkolom = Rechterkolom::lesuren;
    std::optional<QString> m_zweeftOverUur;
    // Without preferences (a test, a preview) the column's settings live here.
    bool m_toonVoorraad = false;
    double m_voorraadbreedte = standaardVoorraadbreedte;
    bool m_begonnen = false;
    std::optional<Jaarsleutel> m_sleutel;
    std::optional<Schooljaar> m_nevenjaar;
    Schooljaar m_laatstGetoond;
    // Last: its destructor may still save through the members above.
    std::unique_ptr<BewaarNaRust<Leerling>> m_bewaarder;
};
