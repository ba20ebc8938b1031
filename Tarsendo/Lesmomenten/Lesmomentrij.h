#pragma once

#include <QString>
#include <QWidget>

class Administratie;
class QLabel;
struct Lesuur;

// One lesson hour in the lesson-moment list: the academy's badge, day and time over the place line,
// the "losse les" pill of a one-off hour and the occupancy. Always 36 high; being selected only makes
// the title heavier.
class Lesmomentrij : public QWidget {
    Q_OBJECT

public:
    static constexpr int hoogte = 36;
    static constexpr qreal rondjemaat = 28;

    struct Inhoud {
        QString titel;  // "Dinsdag 14:00–14:50"
        QString plaats; // room, else "Geen lokaal"; then " · " and the subject of a group hour
        bool losseLes = false;
        QString bezetting;

        bool operator==(const Inhoud&) const = default;
    };
    static Inhoud inhoud(const Administratie& administratie, const Lesuur& uur);
    static QString plaatsregel(const Lesuur& uur);

    Lesmomentrij(const Administratie& administratie, const Lesuur& uur, bool gekozen,
                 QWidget* ouder = nullptr);

    const QString& lesuurId() const { return m_lesuurId; }
    const Inhoud& getoond() const { return m_inhoud; }
    bool gekozen() const { return m_gekozen; }
    void zetGekozen(bool gekozen);
    QLabel* titellabel() const { return m_titel; }

private:
    QString m_lesuurId;
    Inhoud m_inhoud;
    bool m_gekozen;
    QLabel* m_titel;
};
