#pragma once

#include "Tarsendo/Jaarplannen/ItemrijModel.h"

#include <QPoint>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QMimeData;
class QToolButton;

// One line of the items list: tick, title, subtitle, goal codes and period, and while the pointer is
// over it the buttons to move it up or down and to remove it. What a click, a drag or a drop does is
// the list's.
class Itemrij : public QWidget {
    Q_OBJECT

public:
    struct Acties {
        std::function<void()> open;
        std::function<void(int stap)> verplaats;
        std::function<void()> verwijder;
        std::function<void()> sleep;
        std::function<void(bool erop)> richtOp;
        std::function<bool(const QStringList& teksten)> landt;
    };

    Itemrij(const ItemrijModel& rij, Acties acties, QWidget* ouder = nullptr);

    const QString& id() const { return m_rij.id(); }
    const ItemrijModel& rij() const { return m_rij; }
    bool erboven() const { return m_erboven; }
    // Null when the row has no such button (in selection mode).
    QToolButton* omhoog() const { return m_omhoog; }
    QToolButton* omlaag() const { return m_omlaag; }
    QToolButton* weg() const { return m_weg; }
    QLabel* titel() const { return m_titel; }

    // The landing marker over the top edge.
    bool landing() const { return m_landing; }
    void zetLanding(bool landing);

protected:
    void enterEvent(QEnterEvent* gebeurtenis) override;
    void leaveEvent(QEvent* gebeurtenis) override;
    void mousePressEvent(QMouseEvent* gebeurtenis) override;
    void mouseMoveEvent(QMouseEvent* gebeurtenis) override;
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override;
    void dragEnterEvent(QDragEnterEvent* gebeurtenis) override;
    void dragLeaveEvent(QDragLeaveEvent* gebeurtenis) override;
    void dropEvent(QDropEvent* gebeurtenis) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* gebeurtenis) override;

private:
    void zetErboven(bool erboven);
    void kortOndertitelIn();

    ItemrijModel m_rij;
    Acties m_acties;
    bool m_erboven = false;
    bool m_landing = false;
    std::optional<QPoint> m_drukpunt;
    QLabel* m_titel = nullptr;
    QLabel* m_ondertitel = nullptr;
    QWidget* m_knoppen = nullptr;
    QToolButton* m_omhoog = nullptr;
    QToolButton* m_omlaag = nullptr;
    QToolButton* m_weg = nullptr;
};
