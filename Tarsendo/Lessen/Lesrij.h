#pragma once

#include "Kern/Lessen/Les.h"

#include <QWidget>

class Administratie;
class Avatar;
class QLabel;

// One lesson in the all-lessons list: the pupil's (or the group's) avatar, the name over the
// subtitle, and the marks for a recording, a cancellation and a sent mail.
class Lesrij : public QWidget {
    Q_OBJECT

public:
    Lesrij(Administratie& administratie, const Les& les, bool gekozen, QWidget* ouder = nullptr);

    const Les& les() const { return m_les; }
    bool gekozen() const { return m_gekozen; }
    void zetGekozen(bool gekozen);
    QLabel* naam() const { return m_naam; }

private:
    Les m_les;
    bool m_gekozen;
    Avatar* m_avatar;
    QLabel* m_naam;
};
