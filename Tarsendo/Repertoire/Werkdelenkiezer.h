#pragma once

#include "Tarsendo/Repertoire/Werkdelenkiezermodel.h"

#include <QPointer>
#include <QWidget>

class Bladknop;
class Filterpil;
class QLabel;
class QListView;
class Werkdelenkiezercel;
class Zoekpil;

// The content of the sheets that put works and parts on a target: the header, the search and the
// two filter pills, the list card with its works (parts below an opened work) and the foot with
// the count line and "Gereed". It draws the model and forwards clicks; the list builds its rows
// in batches as they scroll into view.
class Werkdelenkiezer : public QWidget {
    Q_OBJECT

public:
    static constexpr int breedte = 640;
    static constexpr int hoogte = 680;

    explicit Werkdelenkiezer(Werkdelenkiezermodel& model, QWidget* ouder = nullptr);

    Werkdelenkiezermodel& model() const { return *m_model; }
    Zoekpil* zoekpil() const { return m_zoek; }
    Filterpil* graadpil() const { return m_graad; }
    Filterpil* werkenpil() const { return m_werken; }
    QListView* lijst() const { return m_lijst; }
    QLabel* leeglabel() const { return m_leeg; }
    QLabel* tellabel() const { return m_tel; }
    Bladknop* gereedknop() const { return m_gereed; }

    // A click at a point of the list's viewport, as the mouse gives it: the eye, a row or an entry.
    void klikOp(const QPoint& punt);

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;
    void paintEvent(QPaintEvent*) override;

private:
    void werkBij();
    void toonOog(int rij, const QPoint& punt);

    QPointer<Werkdelenkiezermodel> m_model;
    Zoekpil* m_zoek = nullptr;
    Filterpil* m_graad = nullptr;
    Filterpil* m_werken = nullptr;
    QWidget* m_kaart = nullptr;
    QListView* m_lijst = nullptr;
    Werkdelenkiezercel* m_cel = nullptr;
    QLabel* m_leeg = nullptr;
    QLabel* m_tel = nullptr;
    Bladknop* m_gereed = nullptr;
    int m_bewaardeRol = 0;
};
