#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class JaarplanbladModel;
class Repertoireoverzicht;
class Werkenlijst;
class WerkenlijstModel;

// The repertoire tab of a year-plan sheet: for a group first the group's repertoire overview, then
// the plan's works to link goals to; a pupil's plan adds and removes its works here.
class Jaarplanrepertoire : public QWidget {
    Q_OBJECT

public:
    explicit Jaarplanrepertoire(JaarplanbladModel& model, QWidget* ouder = nullptr);

    Repertoireoverzicht* overzicht() const { return m_overzicht; }
    Werkenlijst* werkenlijst() const { return m_werkenlijst; }
    WerkenlijstModel& werkenmodel() const { return *m_werkenmodel; }

private:
    void werkBij();

    JaarplanbladModel& m_model;
    Repertoireoverzicht* m_overzicht = nullptr;
    WerkenlijstModel* m_werkenmodel;
    Werkenlijst* m_werkenlijst;
    std::optional<QString> m_getoond;
};
