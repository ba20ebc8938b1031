#pragma once

#include "Tarsendo/Toonmomenten/ToonmomentenblokModel.h"

#include <QPointer>
#include <QWidget>

class Activiteitenblad;
class Administratie;
class Pilknop;
class Programmablad;
class QAbstractButton;
class QLabel;
class QMenu;
class QVBoxLayout;
class Repetitieblad;

// The card "Activiteiten" of a pupil's or a group hour's page: the recitals they take part in with
// where and when they play, a toggle for those that are over, and the menu "Toevoegen" to join a
// recital, plan a new one or a piano rehearsal. Its callers put it in a `Blokkaart`; the rows then reach
// 12 points into the card's margin, so that their hover tint runs past the text.
class Toonmomentenblok : public QWidget {
    Q_OBJECT
public:
    Toonmomentenblok(Administratie& administratie, const QString& leerlingId,
                     const std::optional<QString>& groepsuurId, QWidget* ouder = nullptr);
    Toonmomentenblok(Administratie& administratie, const QString& leerlingId,
                     const std::optional<QString>& groepsuurId, Wekker& wekker, const Kalender& kalender,
                     QWidget* ouder = nullptr);

    // How far the rows reach beyond the block's content on either side.
    static constexpr int rijuitloop = 12;

    ToonmomentenblokModel& model() const { return *m_model; }
    Pilknop* toevoegknop() const { return m_toevoegen; }
    QMenu* menu() const { return m_menu; }
    QAbstractButton* verlopenknop() const { return m_verlopen; }
    QLabel* leegmelding() const { return m_leeg; }
    // The rows as listed, each one click target.
    QList<QAbstractButton*> rijen() const;

    // The sheets it opened and that are still open.
    Programmablad* programmablad() const;
    Activiteitenblad* activiteitenblad() const;
    Repetitieblad* repetitieblad() const;

protected:
    bool event(QEvent* gebeurtenis) override;

private:
    void werkBij();
    void bouwMenu();
    void vulMenu(QMenu* menu, const ToonmomentenblokModel::Menusectie& sectie);
    void toonProgramma();
    void toonNieuw();
    void toonRepetitie();

    ToonmomentenblokModel* m_model;
    Administratie& m_administratie;
    bool m_kaartAangepast = false;
    QAbstractButton* m_verlopen = nullptr;
    Pilknop* m_toevoegen = nullptr;
    QMenu* m_menu = nullptr;
    QLabel* m_leeg = nullptr;
    QWidget* m_rijen = nullptr;
    QVBoxLayout* m_rijkolom = nullptr;
    QList<QAbstractButton*> m_rijknoppen;
    QPointer<Programmablad> m_programmablad;
    QPointer<Activiteitenblad> m_activiteitenblad;
    QPointer<Repetitieblad> m_repetitieblad;
};
