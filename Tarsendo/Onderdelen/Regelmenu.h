#pragma once

#include "Tarsendo/Onderdelen/Keuze.h"
#include "Tarsendo/Onderdelen/Keuzepil.h"

#include <QPointer>

class Zoekkeuzelijst;

// A borderless menu button over a list of choices, showing the name of the choice that
// carries the value ("—" when none does), never wider than that name needs. A list too long for a
// menu (the pupils of a school) opens searchable instead, in a `Zoekkeuzelijst`.
class Regelmenu : public Menuknop {
    Q_OBJECT

public:
    Regelmenu(QList<Keuze> keuzes, QVariant selectie, QWidget* ouder = nullptr);

    const QList<Keuze>& keuzes() const { return m_keuzes; }
    void zetKeuzes(QList<Keuze> keuzes);
    const QVariant& selectie() const { return m_selectie; }
    void zetSelectie(QVariant selectie);
    QString huidigeNaam() const { return naamOfStreep(m_keuzes, m_selectie); }
    // From now on a click opens the searchable list with this prompt, and `leeg` when it finds none.
    void zetZoekbaar(const QString& prompt, const QString& leeg);
    // The searchable list while it is open; null otherwise.
    Zoekkeuzelijst* zoeklijst() const;

signals:
    // A choice was picked from the menu.
    void gekozen(const QVariant& waarde);

protected:
    void openKeuzes() override;

private:
    void vulMenu();
    void toon();
    void kies(const QVariant& waarde);

    QList<Keuze> m_keuzes;
    QVariant m_selectie;
    bool m_zoekbaar = false;
    QString m_prompt;
    QString m_leeg;
    QPointer<Zoekkeuzelijst> m_zoeklijst;
};
