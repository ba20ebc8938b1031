#pragma once

#include "Bewaren/BewaarNaRust.h"
#include "Kern/Academies/Schooljaar.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Wekker.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerling.h"

#include <QDateTime>
#include <QObject>
#include <QString>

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

    static inline const QString naamloos = QStringLiteral("Naamloze leerling");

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

private:
    Administratie& m_administratie;
    Leerlingkopie* m_kopie;
    Acties m_acties;
    Voorkeuren* m_voorkeuren;
    Werkplek* m_werkplek;
    const Klok& m_klok;
    bool m_vergeten = false;
    // Last: its destructor may still save through the members above.
    std::unique_ptr<BewaarNaRust<Leerling>> m_bewaarder;
};
