#pragma once

#include "Tarsendo/Importeren/WerkeninlezenModel.h"

#include <QList>
#include <QWidget>

#include <optional>

class Kaartsectie;
class QCheckBox;
class QVBoxLayout;
class Teltegel;

// The preview of the works import sheet: the count tiles, the Id card, the new list names and the rows
// of the chosen section.
class Werkvoorbeeldstap : public QWidget {
    Q_OBJECT

public:
    explicit Werkvoorbeeldstap(WerkeninlezenModel& model, QWidget* ouder = nullptr);

    // The tiles, in the sections' order.
    const QList<Teltegel*>& tegels() const { return m_tegels; }
    QCheckBox* zonderIdVak() const { return m_zonderId; }

    void werkBij();

private:
    WerkeninlezenModel* m_model;
    QWidget* m_leeg = nullptr;
    QWidget* m_overzicht = nullptr;
    QList<Teltegel*> m_tegels;
    QWidget* m_idkaart = nullptr;
    QCheckBox* m_zonderId = nullptr;
    QWidget* m_namenkaart = nullptr;
    QVBoxLayout* m_naamregels = nullptr;
    QVBoxLayout* m_aanhalingsteken = nullptr;
    QWidget* m_nietsTeDoen = nullptr;
    QVBoxLayout* m_sectieplek = nullptr;
    Kaartsectie* m_sectiekaart = nullptr;
    // What the cards that are rebuilt show now.
    std::optional<WerkeninlezenModel::Sectiekaart> m_getoondeSectie;
    std::optional<WerkeninlezenModel::Sectie> m_getoondeSectienaam;
    QList<WerkeninlezenModel::Naamregel> m_getoondeNamen;
};
