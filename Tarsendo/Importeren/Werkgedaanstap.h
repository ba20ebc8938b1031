#pragma once

#include <QWidget>

class QVBoxLayout;
class WerkeninlezenModel;

// The last step of the works import sheet: what the run did.
class Werkgedaanstap : public QWidget {
    Q_OBJECT

public:
    explicit Werkgedaanstap(WerkeninlezenModel& model, QWidget* ouder = nullptr);

    void werkBij();

private:
    WerkeninlezenModel* m_model;
    QVBoxLayout* m_gedaanplek = nullptr;
};
