#pragma once

#include "Tarsendo/Lesmomenten/LesmomentkiezerModel.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class Administratie;
class Bladvoet;
class LeerlingAvatar;
class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;

// "Wanneer kan …?": a window-modal sheet that walks through enrolments one by one; per pupil the week
// hours of its academy in its own school year as badges to click through can, preferred and not, or
// the card to take last year's timetable over when there are none. The middle scrolls.
class Lesmomentkiezer : public QDialog {
    Q_OBJECT

public:
    // `weekrooster` brings the application to the week timetable; the sheet closes first.
    Lesmomentkiezer(Administratie& administratie, QStringList inschrijvingIds,
                    std::function<void()> weekrooster, QWidget* ouder = nullptr);

    LesmomentkiezerModel& model() const { return *m_model; }
    QScrollArea* schuif() const { return m_schuif; }

protected:
    void showEvent(QShowEvent* gebeurtenis) override;

private:
    void planBijwerken();
    void werkBij();
    void bouwKop();
    void bouwUren();
    void bouwVoet();
    QWidget* dagrij(const LesmomentkiezerModel::Dagrij& rij);

    Administratie& m_administratie;
    LesmomentkiezerModel* m_model;
    LeerlingAvatar* m_avatar;
    QLabel* m_titel;
    QLabel* m_ondertitel;
    QLabel* m_positie;
    QScrollArea* m_schuif;
    QVBoxLayout* m_uren;
    QHBoxLayout* m_status;
    QHBoxLayout* m_voet;
    QPointer<QAbstractButton> m_standaard; // what Return presses
    QString m_urenvorm;                    // what the hours area was built from: loading, the card, or hours
    bool m_geladen = false;
    bool m_gepland = false;
};
