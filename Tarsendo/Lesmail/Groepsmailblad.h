#pragma once

#include "Kern/Lessen/Lesuur.h"
#include "Tarsendo/Lesmail/GroepsmailbladModel.h"
#include "Tarsendo/Lesmail/Mailblad.h"

#include <optional>

class Administratie;
class Lesbladstaat;
class QLabel;
class QVBoxLayout;
class QWidget;
class Formregel;

// "Mailen naar de groep": a window-modal sheet 560 wide over the group lesson sheet, whose middle
// scrolls: what goes along, the pupils who get the mail in bcc or with their note in a mail of their
// own, a short message, the mail as it leaves with the ways to send it, and the links sent earlier.
class Groepsmailblad : public Mailblad {
    Q_OBJECT

public:
    // `staat` is the group sheet's working copy of the lesson, which the composer reads and edits.
    Groepsmailblad(Administratie& administratie, Lesuur lesuur, Lesbladstaat& staat,
                   Tekeningbeeld tekeningbeeld, BewaarBericht bewaarBericht, QWidget* ouder = nullptr);
    // Opens it window-modal over `ouder`; it deletes itself once closed.
    static Groepsmailblad* open(Administratie& administratie, Lesuur lesuur, Lesbladstaat& staat,
                                Tekeningbeeld tekeningbeeld, BewaarBericht bewaarBericht, QWidget* ouder);

    // The most height the sheet takes: the room its window leaves (680 without a window), between 360
    // and 760; it never goes below 460 unless that is less.
    static int dak(std::optional<int> beschikbaar);

    GroepsmailbladModel& model() const { return *m_model; }
    const Lesuur& lesuur() const { return m_model->lesuur(); }

    static inline const QString naam = QStringLiteral("Mailen naar de groep");

protected:
    void begin() override;
    void werkInhoudBij() override;
    void kiesMateriaal() override;

private:
    void bouwStukken();
    void bouwNaar();
    void bouwDeur();

    GroepsmailbladModel* m_model;
    QLabel* m_telling;
    QVBoxLayout* m_naar;
    Formregel* m_extraregel;
    QLabel* m_afzender;
};
