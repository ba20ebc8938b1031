#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QVariantAnimation;
class QWidget;
class VersleepbareKolom;
class Voorkeuren;

// The library column beside a lesson sheet, a pupil's or a group's: shown and as wide as the
// preferences every lesson sheet shares say, sliding in from and out to the trailing edge when they
// change, its dragged width written back. `getoond` hears whether it is shown, at once and at each change.
class Bibliotheekschuif : public QObject {
    Q_OBJECT

public:
    Bibliotheekschuif(VersleepbareKolom& kolom, Voorkeuren& voorkeuren, QWidget& blad,
                      std::function<void(bool)> getoond);

private:
    void volgVoorkeur(const QString& sleutel);
    void schuif(bool zichtbaar);

    QPointer<VersleepbareKolom> m_kolom;
    Voorkeuren& m_voorkeuren;
    QWidget& m_blad;
    std::function<void(bool)> m_getoond;
    QPointer<QVariantAnimation> m_schuif;
    bool m_zichtbaar = false;
};
