#pragma once

#include "Tarsendo/Agenda/ActiviteitenModel.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <functional>

class Academiefilter;
class Activiteitenpil;
class Agendapil;
class HoofdSchermModel;
class QCheckBox;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class Verwijderingsvraag;
class Zoekpil;

// The screen "Alle activiteiten": every date of the school year as cards by month, searched and
// filtered, with each card's actions and the sheets they open. The week and month views come from
// their makers.
class Activiteiten : public QWidget {
    Q_OBJECT

public:
    using Weergavemaker = std::function<QWidget*(ActiviteitenModel&)>;

    // In the main window: its requests and the recitals screen come through `hoofdscherm`.
    Activiteiten(HoofdSchermModel& hoofdscherm, QWidget* ouder = nullptr);
    Activiteiten(Administratie& administratie, Wekker& wekker, ActiviteitenModel::Verbinding verbinding,
                 QWidget* ouder = nullptr);

    static void zetWeekmaker(Weergavemaker maker);
    static void zetMaandmaker(Weergavemaker maker);

    ActiviteitenModel& model() const { return *m_model; }
    Zoekpil* zoekpil() const { return m_zoek; }
    Academiefilter* academiefilter() const { return m_academie; }
    Agendapil* agendapil() const { return m_agendapil; }
    QCheckBox* lesvrijvinkje() const { return m_lesvrij; }
    QCheckBox* voorbijvinkje() const { return m_voorbij; }
    QLabel* telling() const { return m_telling; }
    Activiteitenpil* weergavepil() const { return m_weergave; }
    QScrollArea* schuif() const { return m_schuif; }
    QWidget* inhoud() const { return m_inhoud; }
    QDialog* naamblad() const { return m_naamblad; }
    Verwijderingsvraag& vraag() const { return *m_vraag; }

    // Draws the content now instead of at the next turn of the event loop.
    void werkNuBij();

protected:
    void showEvent(QShowEvent* gebeurtenis) override;

private:
    void bouw();
    void planBijwerken();
    void werkKopBij();
    void herbouwInhoud();
    void toonPresentaties();
    void openNaamblad();
    void centreer(const QString& id);
    void toonMaandHeel();

    ActiviteitenModel* m_model;
    Zoekpil* m_zoek = nullptr;
    Academiefilter* m_academie = nullptr;
    Agendapil* m_agendapil = nullptr;
    QCheckBox* m_lesvrij = nullptr;
    QCheckBox* m_voorbij = nullptr;
    QLabel* m_telling = nullptr;
    Activiteitenpil* m_weergave = nullptr;
    QScrollArea* m_schuif = nullptr;
    QWidget* m_kolom = nullptr;
    QVBoxLayout* m_inhoudlagen = nullptr;
    QWidget* m_inhoud = nullptr;
    Verwijderingsvraag* m_vraag = nullptr;
    QPointer<QDialog> m_naamblad;
    QPointer<QDialog> m_bewerkblad;
    QPointer<QDialog> m_nieuwblad;
    QPointer<QDialog> m_repetitieblad;
    QPointer<QDialog> m_agendabeheer;
    bool m_gepland = false;
    std::optional<QString> m_vorigLicht; // the card lit at the last drawing
    // The first day of the month the month view last brought into view, while it shows.
    std::optional<QDate> m_maandInBeeld;
    bool m_maandNogInBeeld = false;
};
