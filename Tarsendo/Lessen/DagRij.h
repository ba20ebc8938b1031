#pragma once

#include "Kern/Basis/Kalender.h"
#include "Tarsendo/Lessen/Daglijstmodel.h"

#include <QWidget>

class Administratie;
class Afkaplabel;
class QSpacerItem;

// One lesson in the day list: the avatar, name and subtitle, then the marks for a birthday, a
// recording, a lesson that did not take place and a lesson mail. It draws the row it is given and
// keeps nothing of its own; the day list frames it and makes a new one when the store changes. The
// two lines of text are drawn by the row itself, cut off with "…" where the room ends and whole in
// their tooltip: a day shows many rows, and a label for each line costs more than the line.
class DagRij : public QWidget {
    Q_OBJECT

public:
    // One line of text, cut off with "…" instead of widening the list, whole in its tooltip.
    static Afkaplabel* regel(const QString& tekst, const QFont& letters, const QColor& kleur);

    // A pupil's row, with the pupil's avatar; `kalender` tells the days of the mails.
    DagRij(Administratie& administratie, const Daglijstmodel::Rij& rij, bool gekozen,
           const Kalender& kalender, QWidget* ouder = nullptr);

    const Daglijstmodel::Rij& rij() const { return m_rij; }
    bool gekozen() const { return m_gekozen; }
    void zetGekozen(bool gekozen);

    // The lines as they stand whole, and as they are drawn at the present width.
    const QString& naam() const { return m_naam; }
    const QString& onderschrift() const { return m_onderschrift; }
    QString getoondeNaam() const;
    QString getoondOnderschrift() const;
    // Where the two lines are drawn.
    QRect naamvak() const;
    QRect onderschriftvak() const;
    // The marks, left to right, by their names: "jarig", "opname", "afgelast", "gemaild".
    QStringList tekens() const;

    static QFont naamletters(bool gekozen);

protected:
    // A row with `avatar` in front; the avatar follows the choice through `avatarGekozen`.
    DagRij(QWidget* avatar, const Daglijstmodel::Rij& rij, bool gekozen, const Kalender& kalender,
           QWidget* ouder);
    virtual void avatarGekozen(bool gekozen);
    QWidget* avatar() const { return m_avatar; }

    bool event(QEvent* gebeurtenis) override;
    void changeEvent(QEvent* gebeurtenis) override;
    void paintEvent(QPaintEvent*) override;

private:
    void bouw(const Kalender& kalender);
    // The room the two lines ask for, and that room given to them again after their letters changed.
    QSize tekstmaat() const;
    void meetTekst();
    int naamhoogte() const;

    Daglijstmodel::Rij m_rij;
    bool m_gekozen;
    QWidget* m_avatar;
    QString m_naam;
    QString m_onderschrift;
    QSpacerItem* m_tekstvak = nullptr;
    // The widths of the whole lines, measured once per letters: shaping the text is what costs.
    mutable qreal m_naambreedte = -1;
    mutable qreal m_onderschriftbreedte = -1;
};
