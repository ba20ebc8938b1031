#pragma once

#include "Kern/Activiteiten/Repetitieuur.h"

#include <QDateTime>
#include <QList>
#include <QWidget>

class Datumveld;
class QLabel;
class QMenu;
class QToolButton;
class Stroom;
class Wisknop;

// The card of one slot in the rehearsal and play-moment sheets: its begin "tot" its end, how many are
// in it and a remove button, then a chip per participant and the menu that places another.
class Tijdvakkaart : public QWidget {
    Q_OBJECT

public:
    struct Teksten {
        QString weghalen; // tooltip of the remove button
        QString uithalen; // tooltip of a chip's cross
        QString menu;     // "Leerling", "Deelnemer"
    };
    // A participant as a chip or menu item.
    struct Deelnemer {
        QString id;
        QString naam;
    };

    Tijdvakkaart(QString uurId, Teksten teksten, QWidget* ouder = nullptr);

    const QString& uurId() const { return m_uurId; }
    // Leaves a time being edited alone when it has not changed.
    void toon(const Repetitieuur& uur, const QString& aantal, const QList<Deelnemer>& chips,
              const QList<Deelnemer>& keuzes, const QString& leegtekst);

    Datumveld* begin() const { return m_begin; }
    Datumveld* einde() const { return m_einde; }
    QLabel* aantal() const { return m_aantal; }
    Wisknop* wisknop() const { return m_wis; }
    QToolButton* menuknop() const { return m_menuknop; }
    QMenu* menu() const { return m_menu; }
    // The chips in order; each one's cross is its only button.
    QList<QWidget*> chips() const { return m_chips; }

signals:
    void beginGewijzigd(const QDateTime& begin);
    void eindeGewijzigd(const QDateTime& einde);
    void weghalen();
    void uithalen(const QString& deelnemerId);
    void plaatsen(const QString& deelnemerId);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_uurId;
    Teksten m_teksten;
    Datumveld* m_begin;
    Datumveld* m_einde;
    QLabel* m_aantal;
    Wisknop* m_wis;
    Stroom* m_stroom;
    QToolButton* m_menuknop;
    QMenu* m_menu;
    QList<QWidget*> m_chips;
};
