#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Lesmoment.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>

class Administratie;
class Klok;
class LeswijzigingenschermModel;
class Pilknop;
class Placeholder;
class QScrollArea;
class QVBoxLayout;

// The screen "Leswijzigingen": every lesson from today on that does not take place or was moved, by
// date on cards, each with the button that takes it back and per date the button that mails the
// families again; after taking a line back, the question whether to tell the families.
class Leswijzigingenscherm : public QWidget {
    Q_OBJECT

public:
    Leswijzigingenscherm(Administratie& administratie, const Klok& klok,
                         Kalender kalender = belgischeKalender(), QWidget* ouder = nullptr);
    ~Leswijzigingenscherm() override;

    LeswijzigingenschermModel& model() const { return *m_model; }
    QScrollArea* rol() const { return m_rol; }
    // Null while the list is not empty.
    Placeholder* leeg() const { return m_leeg; }
    // The button of a line, by the line's id; the mail button of a date.
    Pilknop* herstelknop(const QString& regelId) const;
    Pilknop* mailknop(const QDate& dag) const;
    // Null while no question is open.
    QDialog* tochdoorvraag() const { return m_tochdoorvraag; }

protected:
    void showEvent(QShowEvent* gebeurtenis) override;

private:
    void vraagWerkBij();
    void werkBij();
    void bouwLijst();
    void volgTochdoor();

    LeswijzigingenschermModel* m_model;
    QScrollArea* m_rol;
    QVBoxLayout* m_lijst;
    Placeholder* m_leeg = nullptr;
    QPointer<QDialog> m_tochdoorvraag;
    std::optional<QList<Lesmoment>> m_gevraagd; // what the open question is about
    bool m_gepland = false;
};
