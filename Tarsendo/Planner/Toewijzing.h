#pragma once

#include "Kern/Basis/Klok.h"
#include "Tarsendo/Planner/ToewijzingModel.h"

#include <QDialog>
#include <QHash>
#include <QMessageBox>
#include <QPointer>

#include <functional>
#include <memory>

class Academiefilter;
class Administratie;
class Bladknop;
class Bladkop;
class Draaiwiel;
class Filterpil;
class Leerlingmomentrij;
class Pilknop;
class Placeholder;
class QAbstractButton;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class Urenpaletbeeld;
class VersleepbareKolom;
class Voorkeuren;
class Voorstelstap;
class Zoekpil;

// "Voorlopig lesrooster": the window-modal sheet in which the teacher prepares a year's timetable,
// first who can come when (the pupils with their chosen moments beside the palette of hours to drag
// onto them), then the proposal. It draws `ToewijzingModel`; the sheets it opens follow the model's
// state, and it leaves the store on the right school year when it closes.
class Toewijzing : public QDialog {
    Q_OBJECT

public:
    // `weekrooster` brings the application to the week timetable once the sheet has closed; without
    // `voorkeuren` the column widths last as long as the sheet.
    Toewijzing(Administratie& administratie, Voorkeuren* voorkeuren, std::function<void()> weekrooster,
               const Klok& klok = Klok::systeem(), QWidget* ouder = nullptr);
    ~Toewijzing() override;

    ToewijzingModel& model() const { return *m_model; }

    Bladkop* kop() const { return m_kop; }
    Pilknop* vraagknop() const { return m_vraagknop; }
    Pilknop* mailknop() const { return m_mailknop; }
    QWidget* stapknop(ToewijzingModel::Stap stap) const;
    Zoekpil* zoekpil() const { return m_zoek; }
    Filterpil* filterpil() const { return m_filter; }
    // The rows of the pupil list, in the order shown.
    QList<Leerlingmomentrij*> rijen() const;
    Leerlingmomentrij* rij(const QString& inschrijvingId) const;
    Placeholder* leeg() const { return m_leeg; }
    Urenpaletbeeld* palet() const { return m_palet; }
    VersleepbareKolom* paletkolom() const { return m_paletkolom; }
    Voorstelstap* voorstel() const { return m_voorstel; }
    Pilknop* jaarknop() const { return m_jaarknop; }
    Draaiwiel* wiel() const { return m_wiel; }
    QLabel* melding() const { return m_melding; }
    Bladknop* verderknop() const { return m_verder; }
    Bladknop* doorvoerknop() const { return m_doorvoer; }
    // The sheets and the question open over this one now.
    QDialog* kiezer() const { return m_kiezer; }
    QDialog* vraagblad() const { return m_vraagblad; }
    QDialog* mailblad() const { return m_mailblad; }
    QDialog* antwoordblad() const { return m_antwoordblad; }
    QMessageBox* doorvoervraag() const { return m_doorvoervraag; }

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    class Stapknop;

    QWidget* bouwKop();
    QWidget* bouwStappen();
    QWidget* bouwLeerlingen();
    QWidget* bouwVoet();
    void planBijwerken();
    void werkBij();
    void werkLijstBij();
    void werkBladenBij();

    Administratie& m_administratie;
    std::unique_ptr<Voorkeuren> m_eigenVoorkeuren;
    ToewijzingModel* m_model;

    Bladkop* m_kop;
    Pilknop* m_vraagknop;
    Pilknop* m_mailknop;
    Academiefilter* m_academies;
    QList<Stapknop*> m_stappen;
    QStackedWidget* m_inhoud;
    Zoekpil* m_zoek;
    Filterpil* m_filter;
    QScrollArea* m_lijstvlak;
    QVBoxLayout* m_rijen;
    QHash<QString, Leerlingmomentrij*> m_rijPerId;
    Placeholder* m_leeg = nullptr;
    Urenpaletbeeld* m_palet;
    VersleepbareKolom* m_paletkolom;
    Voorstelstap* m_voorstel;
    Pilknop* m_jaarknop;
    Draaiwiel* m_wiel;
    QLabel* m_melding;
    Bladknop* m_terug;
    Bladknop* m_doorvoer;
    Bladknop* m_verder;

    QPointer<QDialog> m_kiezer;
    QString m_kiezerVoor;
    QPointer<QDialog> m_vraagblad;
    QPointer<QDialog> m_mailblad;
    QPointer<QDialog> m_antwoordblad;
    std::optional<Lesmomentvraag> m_antwoordVoor;
    QPointer<QMessageBox> m_doorvoervraag;
    bool m_getoond = false;
    bool m_gepland = false;
};
