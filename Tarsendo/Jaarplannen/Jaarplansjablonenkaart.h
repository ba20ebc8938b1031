#pragma once

#include "Tarsendo/Jaarplannen/JaarplaninstellingenModel.h"

#include <QList>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <optional>

class QListView;
class QVBoxLayout;
class Sjabloonrij;
class Sjabloonrijen;

// The templates card of the year-plan settings page: its header with "Selecteer" and the
// "Rekenblad" menu, the list of own templates (or the selection bar and ticks), the notice of goals
// the plans miss, and the samples. The templates are a list view of drawn rows that follows the
// model row by row; the parts around it are drawn anew when what they show changes, so the notice's
// counts are always those of the store now.
class Jaarplansjablonenkaart : public QWidget {
    Q_OBJECT

public:
    explicit Jaarplansjablonenkaart(JaarplaninstellingenModel& model, QWidget* ouder = nullptr);
    ~Jaarplansjablonenkaart() override;

    // The card itself, for its search anchor.
    QWidget* kaart() const { return m_kaart; }
    QMenu* rekenbladmenu() const { return m_rekenbladmenu; }

    QListView* weergave() const;
    Sjabloonrijen* rijen() const { return m_rijen; }
    // The names of the rows, in order.
    QStringList namen() const;
    // In the view's viewport: a template's row and its "Meer" button (null in selection mode or
    // without the row).
    QRect rijvak(const QString& id) const;
    QRect menuknop(const QString& id) const;
    // In selection mode whether a row is ticked; nothing outside it or without the row.
    std::optional<bool> vinkje(const QString& id) const;
    // A template's menu as it is at this moment, and the one its "Meer" button last opened.
    QMenu* menuVoor(const QString& id, QWidget* ouder);
    QMenu* geopendMenu() const { return m_geopend; }

private:
    class Weergave;

    void bouw();
    QWidget* kop();
    QWidget* selectiebalk();
    QWidget* aanvulmelding(const QString& zin);
    QWidget* voorbeelden();
    void toonMenu(const QString& id, QPoint plek);

    JaarplaninstellingenModel& m_model;
    QWidget* m_kaart;
    // Above the rows: the header, the empty text or the selection bar; below them: notice and samples.
    QVBoxLayout* m_boven;
    QVBoxLayout* m_onder;
    Sjabloonrijen* m_rijen;
    Weergave* m_weergave;
    Sjabloonrij* m_rij;
    QPointer<QMenu> m_rekenbladmenu;
    QPointer<QMenu> m_geopend;
    // What the parts around the rows were last built from: everything they show follows from these.
    struct Getoond {
        bool leeg = true;
        bool toontSelecteer = false;
        QList<JaarplaninstellingenModel::Menuregel> rekenbladmenu;
        bool selecteert = false;
        QString selectietitel;
        JaarplaninstellingenModel::Knop allesknop;
        bool geldigeSelectie = false;
        std::optional<QString> aanvulmelding;
        bool voorbeelden = false;
        bool operator==(const Getoond&) const = default;
    };
    std::optional<Getoond> m_getoond;
};
