#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

class Infoknop;
class QHBoxLayout;
class QLabel;
class Symbooltegel;
class Voorkeuren;

// The card of one group of material: a header with symbol and title, a count or an information
// button, a view at the header's end, and the content right below, edge to edge. The caller sets
// `gemikt` while something the card takes is dragged over it.
class Materiaalkaart : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal hoekstraal = 12;
    // Room under the card for its shadow, which falls 3 points down with a radius of 7.
    static constexpr int schaduwruimte = 4;

    struct Kop {
        QString titel;
        QString symbool;
        qint64 aantal = 0;
        std::optional<QString> uitleg;
        // The information button right after the title, in place of the count; else at the end.
        bool uitlegAchterNaam = false;
        bool symboolInVlak = true;
    };

    // `voorkeuren` keeps an explanation hidden for good ("hint.weg.info." and its text), so cards
    // with the same explanation share the choice.
    Materiaalkaart(Voorkeuren& voorkeuren, const Kop& kop, QWidget* rechts, QWidget* inhoud,
                   QWidget* ouder = nullptr);

    // Without a colour of its own the card is `kaartvlak`.
    void zetAchtergrond(const std::optional<QColor>& kleur);
    QColor achtergrond() const;
    void zetGemikt(bool gemikt);
    bool gemikt() const { return m_gemikt; }
    // The width of the border as it is drawn now.
    qreal randbreedte() const { return m_gemikt ? 2 : 1; }

    QWidget* kop() const { return m_kop; }
    QLabel* titel() const { return m_titel; }
    Symbooltegel* symbool() const { return m_symbool; }
    // Null when the card has no explanation.
    Infoknop* infoknop() const { return m_infoknop; }
    // Null when no count is shown.
    QLabel* aantal() const { return m_aantal; }
    QWidget* inhoud() const { return m_inhoud; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QWidget* m_kop;
    QLabel* m_titel;
    Symbooltegel* m_symbool;
    Infoknop* m_infoknop = nullptr;
    QLabel* m_aantal = nullptr;
    QWidget* m_inhoud;
    std::optional<QColor> m_achtergrond;
    bool m_gemikt = false;
};
