#pragma once

#include "Tarsendo/Venster/Vensterstart.h"

#include <QWidget>

#include <optional>

class HoofdScherm;
class Toegangspoort;
class Vensterwaarden;

// One main window's content (a window of its own or one tab of it): the access gate, and behind
// it the teacher's main screen, with the values the page publishes for the menu bar.
class Hoofdpagina : public QWidget {
    Q_OBJECT

public:
    // The least room of the content, whatever bars the window puts around it.
    static constexpr QSize minimumGrootte{900, 560};

    Hoofdpagina(Toegangspoort* poort, std::optional<Vensterstart> start, QWidget* ouder = nullptr);

    Toegangspoort* poort() const { return m_poort; }
    Vensterwaarden* waarden() const { return m_waarden; }
    const std::optional<Vensterstart>& start() const { return m_start; }
    // The area's title while the main screen shows, else "Palvaro".
    // The main screen, while the gate shows it.
    HoofdScherm* scherm() const;
    QString titel() const;

signals:
    void titelGewijzigd();

private:
    void volgScherm();

    Toegangspoort* m_poort;
    Vensterwaarden* m_waarden;
    std::optional<Vensterstart> m_start;
};
