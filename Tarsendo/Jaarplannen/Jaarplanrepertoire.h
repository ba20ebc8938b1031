#pragma once

#include <QWidget>

class JaarplanbladModel;
class QVBoxLayout;

// The repertoire tab of a year-plan sheet; a stand-in that lists the plan's works until the tab with
// its goal links and choices is built.
class Jaarplanrepertoire : public QWidget {
    Q_OBJECT

public:
    explicit Jaarplanrepertoire(JaarplanbladModel& model, QWidget* ouder = nullptr);

private:
    void werkBij();

    JaarplanbladModel& m_model;
    QVBoxLayout* m_rijen;
};
