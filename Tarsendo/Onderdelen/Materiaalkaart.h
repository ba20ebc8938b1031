#pragma once

#include "Tarsendo/Onderdelen/Kaartsectie.h"

#include <QColor>
#include <QString>

#include <optional>

class Infoknop;
class Kaartkop;
class QLabel;
class Voorkeuren;

// A card of a pupil's or a lesson's material: a header with symbol and title, an explanation behind
// an information button or else a count, a view at the header's end, and the content below. It can
// take its own background and show itself as the target of a drag hovering over it.
class Materiaalkaart : public Kaartsectie {
    Q_OBJECT

public:
    struct Kop {
        QString titel;
        QString symbool;
        qint64 aantal = 0;
        std::optional<QString> uitleg;
        bool uitlegAchterNaam = false;
        bool symboolInVlak = true;
    };

    // `voorkeuren` keeps an explanation hidden for good ("hint.weg.info." and its text).
    Materiaalkaart(Voorkeuren& voorkeuren, const Kop& kop, QWidget* rechts, QWidget* inhoud,
                   QWidget* ouder = nullptr);

    void zetAchtergrond(const std::optional<QColor>& kleur);
    void zetGemikt(bool gemikt);
    bool gemikt() const { return m_gemikt; }
    Kaartkop* kaartkop() const { return m_kaartkop; }
    Infoknop* infoknop() const { return m_infoknop; }
    QLabel* aantal() const { return m_aantal; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Kaartkop* m_kaartkop;
    Infoknop* m_infoknop = nullptr;
    QLabel* m_aantal = nullptr;
    std::optional<QColor> m_achtergrond;
    bool m_gemikt = false;
};
