#pragma once

#include "Tarsendo/Agenda/AfspraakballonModel.h"
#include "Tarsendo/Onderdelen/Ballon.h"

#include <functional>

class Pilknop;
class QVBoxLayout;

// The popover of an appointment from a followed calendar: its calendar, title, date, place and note,
// the lesson-free tick, the reminder and the buttons to rename or hide it; once the calendar dropped it,
// its card's mark and "Verwijder". Drawn anew from the store on every change; empty once the activity
// is gone from the store.
class Afspraakballon : public Ballon {
    Q_OBJECT

public:
    static constexpr int breedte = 310;

    Afspraakballon(Administratie& administratie, const QString& id, std::optional<QString> agendanaam,
                   std::function<void()> hernoem, std::function<void()> verwijder, QWidget* ouder);

    const AfspraakballonModel& model() const { return m_model; }
    QWidget* inhoud() const { return m_inhoud; }
    Pilknop* hernoemknop() const;
    Pilknop* verbergknop() const;
    Pilknop* verwijderknop() const;

private:
    void bouw();
    // The question of `vraag` comes once the balloon has gone.
    void sluitEnVraag(const std::function<void()>& vraag);

    AfspraakballonModel m_model;
    std::function<void()> m_hernoem;
    std::function<void()> m_verwijder;
    QVBoxLayout* m_lagen;
    QWidget* m_inhoud = nullptr;
};
