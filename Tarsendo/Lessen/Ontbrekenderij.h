#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;

// One lesson still to be filled in: the name in medium weight over the time and subject, the check
// mark once its record holds something, the accent tint while selected and a line below that starts
// in line with the text. A click anywhere on it selects it.
class Ontbrekenderij : public QWidget {
    Q_OBJECT

public:
    struct Inhoud {
        QString lesId;
        QString titel;
        QString onderschrift;
        bool ingevuld = false;
    };

    Ontbrekenderij(Inhoud inhoud, bool gekozen, std::function<void()> kies, QWidget* ouder = nullptr);

    const Inhoud& inhoud() const { return m_inhoud; }
    bool gekozen() const { return m_gekozen; }
    // Null without the mark.
    QLabel* vinkje() const { return m_vinkje; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override;

private:
    Inhoud m_inhoud;
    bool m_gekozen;
    std::function<void()> m_kies;
    QLabel* m_vinkje = nullptr;
};
