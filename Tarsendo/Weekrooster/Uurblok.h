#pragma once

#include "Tarsendo/Weekrooster/DagkolomModel.h"
#include "Tarsendo/Weekrooster/Roostermaten.h"

#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <functional>

class Administratie;
class QDrag;
class QGraphicsDropShadowEffect;
class QMenu;
class Uurplaatsing;

// One lesson hour in its day column: time and occupancy, subject and place, the pupils in it. A click
// opens the hour, the context menu edits or deletes it, pupils dropped on it go in, and a pupil's row
// can be dragged to another hour or out of the timetable. Under the pointer it grows over the blocks
// below it, so every pupil is named.
class Uurblok : public QWidget {
    Q_OBJECT

public:
    Uurblok(Administratie& administratie, DagkolomModel& kolom, Uurplaatsing& plaatsing,
            QWidget* ouder = nullptr);

    // The hour as the column places it; `bewerkt` while its sheet is open.
    void zetBlok(const DagkolomModel::Blok& blok, const Roostermaten& maten, bool bewerkt);
    const DagkolomModel::Blok& blok() const { return m_blok; }
    bool zweeft() const { return m_zweeft; }
    bool wordtGemikt() const { return m_wordtGemikt; }
    // The context menu while it is open.
    QMenu* menu() const;
    // Where the pupil's row stood at the last drawing; empty when it was not named.
    QRectF rijvak(const QString& inschrijvingId) const;
    // What a drop of our own dragged ids does; whether it was taken.
    bool laatVallen(const QStringList& teksten);
    // The drag of a pupil's row, made whole, starts through this, so tests can watch it.
    std::function<void(QDrag* drag)> begin;

signals:
    void zweefGewijzigd(bool zweeft);

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;

private:
    struct Rij {
        QRectF vak;
        QString inschrijvingId;
    };

    void zetZweeft(bool zweeft);
    void pasHoogteAan();
    void werkSchaduwBij();
    QColor tint() const;

    Administratie& m_administratie;
    DagkolomModel& m_kolom;
    Uurplaatsing& m_plaatsing;
    DagkolomModel::Blok m_blok;
    Roostermaten m_maten;
    bool m_bewerkt = false;
    bool m_zweeft = false;
    bool m_wordtGemikt = false;
    QList<Rij> m_rijen; // where the named pupils stood at the last drawing
    std::optional<QPointF> m_neer;
    QString m_neerOp; // the enrolment of the row pressed on, if any
    bool m_sleept = false;
    QPointer<QMenu> m_menu;
    QGraphicsDropShadowEffect* m_schaduw;
};
