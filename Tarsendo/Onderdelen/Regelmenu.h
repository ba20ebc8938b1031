#pragma once

#include "Tarsendo/Onderdelen/Keuze.h"
#include "Tarsendo/Onderdelen/Keuzepil.h"

// A borderless menu button over a list of choices, showing the name of the choice that
// carries the value ("—" when none does), never wider than that name needs.
class Regelmenu : public Menuknop {
    Q_OBJECT

public:
    Regelmenu(QList<Keuze> keuzes, QVariant selectie, QWidget* ouder = nullptr);

    const QList<Keuze>& keuzes() const { return m_keuzes; }
    void zetKeuzes(QList<Keuze> keuzes);
    const QVariant& selectie() const { return m_selectie; }
    void zetSelectie(QVariant selectie);
    QString huidigeNaam() const { return naamOfStreep(m_keuzes, m_selectie); }

signals:
    // A choice was picked from the menu.
    void gekozen(const QVariant& waarde);

private:
    void vulMenu();
    void toon();

    QList<Keuze> m_keuzes;
    QVariant m_selectie;
};
