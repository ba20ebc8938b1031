#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Lessen/Lesuur.h"
#include "Tarsendo/Onderdelen/Academiekleur.h"

#include <QString>
#include <QWidget>

#include <optional>

class Administratie;
class QGraphicsOpacityEffect;
class QHBoxLayout;
class QLabel;
class Sleepvlak;

// One lesson hour in the hour stock of the pupil record: day and time, the subject of a group hour,
// the place with the academy's dot and the occupancy, and a check mark when the pupil has the hour.
// A full hour the pupil lacks is drawn faint and cannot be dragged; otherwise the row drags the
// hour's id onto an enrolment.
class Lesuurrij : public QWidget {
    Q_OBJECT

public:
    // What the row shows and allows.
    struct Inhoud {
        QString dag;                // "Maandag 16:00–16:50"
        std::optional<QString> vak; // a group hour's subject
        std::optional<Academieschets> academie;
        QString plaats;    // academy and branch
        QString bezetting; // "2/4"
        bool gekozen = false;
        bool vaag = false; // full, and not the pupil's
        QString hulp;      // "Dit uur zit vol" on a faint row, else empty
        bool sleepbaar = true;

        bool operator==(const Inhoud&) const = default;
    };

    static constexpr qreal vaagheid = 0.4;

    static Inhoud inhoud(const Administratie& administratie, const Lesuur& uur, bool gekozen);
    // Whether one of the pupil's enrolments of that school year holds the hour, whatever its subject.
    static bool gekozen(const Administratie& administratie, const QString& leerlingId, const Schooljaar& jaar,
                        const QString& lesuurId);

    Lesuurrij(const Administratie& administratie, const Lesuur& uur, bool gekozen, QWidget* ouder = nullptr);

    const Inhoud& getoond() const { return m_inhoud; }
    const QString& lesuurId() const { return m_lesuurId; }
    Sleepvlak* sleepvlak() const { return m_sleepvlak; }

private:
    QString m_lesuurId;
    Inhoud m_inhoud;
    Sleepvlak* m_sleepvlak = nullptr;
};
