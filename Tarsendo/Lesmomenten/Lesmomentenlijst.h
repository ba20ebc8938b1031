#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

class Academiefilter;
class Filterpil;
class HoofdSchermModel;
class LesmomentenlijstModel;
class Placeholder;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class Verwijderingsvraag;

// The list column of the lesson moments: the academy and day filters with the count, then the weekly
// hours in one section per branch and the add button, or the card that points to the week timetable
// while the year has none. Clicks, arrows and Ctrl+A change the main window's selection.
class Lesmomentenlijst : public QWidget {
    Q_OBJECT

public:
    explicit Lesmomentenlijst(HoofdSchermModel& hoofd, QWidget* ouder = nullptr);
    ~Lesmomentenlijst() override;

    LesmomentenlijstModel& model() const { return *m_model; }
    QScrollArea* rol() const { return m_rol; }
    // The row of an hour, the widget that takes its clicks.
    QWidget* rij(const QString& lesuurId) const;
    // The context menu of a row, filled for the hours it acts on (its property "ids").
    QMenu* maakMenu(const QString& lesuurId);
    Verwijderingsvraag* vraag() const { return m_vraag; }

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;
    void resizeEvent(QResizeEvent* gebeurtenis) override;

private:
    class Rijkader;

    void bouwKop(QWidget* kop);
    void werkBij();
    void werkSelectieBij();
    void naarSelectie();
    void volgBulk();
    void volgNieuw();
    void plaatsLeegtekst();

    LesmomentenlijstModel* m_model;
    Academiefilter* m_filter;
    Filterpil* m_dag;
    QLabel* m_telling;
    QScrollArea* m_rol;
    QPointer<QWidget> m_inhoud;
    Placeholder* m_leeg = nullptr;
    QHash<QString, Rijkader*> m_rijen;
    Verwijderingsvraag* m_vraag;
    QPointer<QDialog> m_bulkblad;
    QPointer<QDialog> m_nieuwblad;
};
