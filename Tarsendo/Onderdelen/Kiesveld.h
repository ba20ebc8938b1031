#pragma once

#include "Tarsendo/Onderdelen/Invulregel.h"
#include "Tarsendo/Onderdelen/Keuze.h"

class Menuknop;
class QGraphicsOpacityEffect;
class Regelmenu;

// A picker row: a borderless menu button that shows the name of the chosen value ("—" when no choice
// has it), never wider than that name needs. Disabled by an enclosing view it is dimmed to 0.6 and
// does not open.
class Kiesveld : public Invulregel {
    Q_OBJECT

public:
    Kiesveld(const QString& label, QList<Keuze> keuzes, QVariant selectie, bool verplicht = false,
             bool fout = false, bool eerste = false, QWidget* ouder = nullptr);

    const QList<Keuze>& keuzes() const;
    void zetKeuzes(QList<Keuze> keuzes);
    const QVariant& selectie() const;
    void zetSelectie(QVariant selectie);
    // The name of the first choice with the selected value, else "—".
    QString gekozenNaam() const;
    // A click opens the choices searchable, for a list too long for a menu (see `Regelmenu`).
    void zetZoekbaar(const QString& prompt, const QString& leeg);
    Regelmenu* menu() const { return m_menu; }

    Menuknop* knop() const { return m_knop; }
    qreal dekking() const;

signals:
    // A choice was picked from the menu.
    void gekozen(const QVariant& waarde);

protected:
    void changeEvent(QEvent* gebeurtenis) override;

private:
    Kiesveld(Regelmenu* menu, const QString& label, bool verplicht, bool fout, bool eerste, QWidget* ouder);

    Regelmenu* m_menu;
    Menuknop* m_knop; // the same button, as the plain menu button callers open
    QGraphicsOpacityEffect* m_dimmer;
};
