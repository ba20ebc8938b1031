#pragma once

#include "Kern/Jaarplannen/Jaarplansjabloon.h"

#include <QList>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <optional>

class JaarplaninstellingenModel;
class QVBoxLayout;

// The templates card of the year-plan settings page: its header with "Selecteer" and the
// "Rekenblad" menu, the list of own templates (or the selection bar and ticks), the notice of goals
// the plans miss, and the samples. Drawn anew from the model at each change that alters what it
// shows, so the notice's counts are always those of the store now.
class Jaarplansjablonenkaart : public QWidget {
    Q_OBJECT

public:
    explicit Jaarplansjablonenkaart(JaarplaninstellingenModel& model, QWidget* ouder = nullptr);

    // The card itself, for its search anchor.
    QWidget* kaart() const { return m_kaart; }
    QWidget* rij(const QString& id) const;
    QMenu* rekenbladmenu() const { return m_rekenbladmenu; }

private:
    void bouw();
    QWidget* kop();
    QWidget* selectiebalk();
    QWidget* sjabloonrij(const Jaarplansjabloon& sjabloon, bool eerste);
    QWidget* aanvulmelding(const QString& zin);
    QWidget* voorbeelden();

    JaarplaninstellingenModel& m_model;
    QWidget* m_kaart;
    QVBoxLayout* m_kolom;
    QPointer<QMenu> m_rekenbladmenu;
    // What the card was last built from: everything it shows follows from these.
    struct Getoond {
        QList<Jaarplansjabloon> sjablonen;
        bool selecteert = false;
        QSet<QString> selectie;
        std::optional<QString> aanvulmelding;
        bool operator==(const Getoond&) const = default;
    };
    std::optional<Getoond> m_getoond;
};
