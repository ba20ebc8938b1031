#pragma once

#include "Kern/Leerlingen/Inschrijving.h"
#include "Tarsendo/Lesmail/LesmailbladModel.h"
#include "Tarsendo/Lesmail/Mailblad.h"

#include <QPointer>

#include <qcorotask.h>

#include <functional>
#include <optional>

class Administratie;
class Lesbladstaat;
class QLabel;
class QVBoxLayout;
class QWidget;

// "Mailen over deze les": a window-modal sheet 680 wide over the lesson sheet, whose middle scrolls:
// the pieces that go along, who gets the mail, a short message, the mail as it leaves with the ways
// to send it, and the links mailed earlier from this lesson.
class Lesmailblad : public Mailblad {
    Q_OBJECT

public:
    // `staat` is the sheet's working copy of the lesson, which the composer reads and edits.
    Lesmailblad(Administratie& administratie, Inschrijving inschrijving, Lesbladstaat& staat,
                Tekeningbeeld tekeningbeeld, BewaarBericht bewaarBericht, QWidget* ouder = nullptr);
    // Opens it window-modal over `ouder`; it deletes itself once closed.
    static Lesmailblad* open(Administratie& administratie, Inschrijving inschrijving, Lesbladstaat& staat,
                             Tekeningbeeld tekeningbeeld, BewaarBericht bewaarBericht, QWidget* ouder);

    // The room a window leaves for the sheet, held between 460 and 760; 680 without a window.
    static int hoogte(std::optional<int> beschikbaar);

    LesmailbladModel& model() const { return *m_model; }
    const Inschrijving& inschrijving() const { return m_model->inschrijving(); }
    const Tekeningbeeld& tekeningbeeld() const { return m_model->tekeningbeeld(); }
    const BewaarBericht& bewaarBericht() const { return m_model->bewaarBericht(); }

    static inline const QString naam = QStringLiteral("Mailen over deze les");

protected:
    void begin() override;
    void werkInhoudBij() override;

private:
    void bouwStukken();
    void bouwNaar();
    void bouwDeur();
    void kiesPartituur();
    void deel();

    LesmailbladModel* m_model;
    QVBoxLayout* m_naar;
    QLabel* m_afzender;
    QWidget* m_deurkop;
};
