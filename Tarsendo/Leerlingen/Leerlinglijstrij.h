#pragma once

#include "Kern/Leerlingen/Leerling.h"
#include "Tarsendo/Leerlingen/Rijteksten.h"

#include <QWidget>

class Administratie;
class LeerlingAvatar;
class QGraphicsOpacityEffect;

// One pupil in the pupil list: the avatar, the name, the second line and the warning symbols, on
// the capsule of a selected or hovered row. A grey row (not enrolled in the timetable's year) is
// drawn faint. The list hands it what to show; the row itself has no actions.
class Leerlinglijstrij : public QWidget {
    Q_OBJECT

public:
    static constexpr int inhoudhoogte = 36;
    // With the capsule's padding and the gap between capsules.
    static constexpr int hoogte = inhoudhoogte + 2 * 2 + 2 * 1;

    explicit Leerlinglijstrij(Administratie* administratie, QWidget* ouder = nullptr);

    void zet(const Leerling& leerling, const Rijteksten::Inhoud& inhoud);
    void zetStaat(bool gekozen, bool zweeft);

    const QString& leerlingId() const { return m_leerling.id; }
    const Rijteksten::Inhoud& inhoud() const { return m_inhoud; }
    bool gekozen() const { return m_gekozen; }
    LeerlingAvatar* avatar() const { return m_avatar; }
    // The capsule that is drawn and takes clicks.
    QRectF capsule() const;
    // The help text at a point of the row: a warning symbol's, else the grey row's.
    QString hulpOp(QPoint plek) const;

    QSize sizeHint() const override { return {260, hoogte}; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    bool event(QEvent* gebeurtenis) override;

private:
    QRect inhoudsvak() const;
    // The warning symbols from the trailing end: lesson hour first, then characteristic.
    QRectF lesuursymbool() const;
    QRectF kenmerksymbool() const;
    void plaatsAvatar();

    Leerling m_leerling;
    Rijteksten::Inhoud m_inhoud;
    bool m_gekozen = false;
    bool m_zweeft = false;
    LeerlingAvatar* m_avatar;
    QGraphicsOpacityEffect* m_vaag = nullptr;
};
