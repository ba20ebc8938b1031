#pragma once

#include <QWidget>

#include <functional>

class LessenlijstModel;
class QLabel;
struct Les;

// One lesson in a card of "Alle lessen": its date with the group and absence pills, the summary line
// while shut, the mailed mark and the chevron; a click anywhere on the line folds it open or shut, and
// open it lists what was written in the lesson.
class Lessenlijstrij : public QWidget {
    Q_OBJECT

public:
    Lessenlijstrij(const LessenlijstModel& model, const Les& les, const QString& inschrijvingId, bool eerste,
                   std::function<void()> klap, QWidget* ouder = nullptr);

    // The line that takes the click.
    QWidget* knop() const { return m_knop; }
    // Null while shut or without a summary.
    QLabel* samenvatting() const { return m_samenvatting; }
    // Null while shut.
    QWidget* inhoud() const { return m_inhoud; }
    bool open() const { return m_open; }

private:
    QWidget* bouwKnop(const LessenlijstModel& model, const Les& les, const QString& inschrijvingId);
    QWidget* bouwInhoud(const LessenlijstModel& model, const Les& les, const QString& inschrijvingId);

    bool m_open;
    std::function<void()> m_klap;
    QWidget* m_knop = nullptr;
    QLabel* m_samenvatting = nullptr;
    QWidget* m_inhoud = nullptr;
};
