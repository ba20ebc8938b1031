#pragma once

#include <QList>
#include <QWidget>

class Blokkaart;
class QCheckBox;
class QLabel;
class QToolButton;
class QVBoxLayout;
class WerkeninlezenModel;

// The column step of the works import sheet: the header switch, a menu per works column and the
// warnings.
class Werkkolomstap : public QWidget {
    Q_OBJECT

public:
    explicit Werkkolomstap(WerkeninlezenModel& model, QWidget* ouder = nullptr);

    QCheckBox* kopregelvak() const { return m_kopregel; }
    // The menu of each works column, in the columns' order.
    const QList<QToolButton*>& kolommenus() const { return m_menus; }

    void werkBij();

private:
    WerkeninlezenModel* m_model;
    QCheckBox* m_kopregel = nullptr;
    QLabel* m_gevonden = nullptr;
    QList<QLabel*> m_namen;
    QList<QToolButton*> m_menus;
    Blokkaart* m_meldingkaart = nullptr;
    QVBoxLayout* m_meldingen = nullptr;
};
