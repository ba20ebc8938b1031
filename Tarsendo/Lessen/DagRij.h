#pragma once

#include "Tarsendo/Lessen/Daglijstmodel.h"

#include <QLabel>
#include <QWidget>

class Administratie;
class Afkaplabel;
class Avatar;
class QHBoxLayout;

// One pupil's lesson in the day list: avatar, name and subtitle, then the marks for a birthday, a
// recording, a lesson that did not take place and a lesson mail. It draws the row it is given and
// keeps nothing of its own; the day list frames it and makes a new one when the store changes.
class DagRij : public QWidget {
    Q_OBJECT

public:
    // One line of text, cut off with "…" instead of widening the list, whole in its tooltip.
    static Afkaplabel* regel(const QString& tekst, const QFont& letters, const QColor& kleur);

    DagRij(Administratie& administratie, const Daglijstmodel::Rij& rij, bool gekozen,
           QWidget* ouder = nullptr);

    const Daglijstmodel::Rij& rij() const { return m_rij; }
    bool gekozen() const { return m_gekozen; }
    void zetGekozen(bool gekozen);

    QLabel* naam() const { return m_naam; }
    QLabel* onderschrift() const { return m_onderschrift; }
    // The marks, left to right, by their names: "jarig", "opname", "afgelast", "gemaild".
    QStringList tekens() const;

    // The part a pupil row and a group row share: the name lines and the lesson marks beside `avatar`.
    static void bouw(QWidget* rij, QWidget* avatar, const Daglijstmodel::Rij& inhoud, bool gekozen,
                     QLabel*& naam, QLabel*& onderschrift);
    static QFont naamletters(bool gekozen);

private:
    Daglijstmodel::Rij m_rij;
    bool m_gekozen;
    Avatar* m_avatar;
    QLabel* m_naam = nullptr;
    QLabel* m_onderschrift = nullptr;
};
