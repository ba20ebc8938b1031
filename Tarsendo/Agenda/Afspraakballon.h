#pragma once

#include "Tarsendo/Agenda/AfspraakballonModel.h"
#include "Tarsendo/Onderdelen/Ballon.h"

#include <functional>

class Pilknop;
class QVBoxLayout;

// The popover of an appointment from a followed calendar: its calendar, title, date, place and note,
// the lesson-free tick, the reminder and the buttons to rename or hide it. Drawn anew from the store
// on every change; empty once the activity is gone.
class Afspraakballon : public Ballon {
    Q_OBJECT

public:
    static constexpr int breedte = 310;

    Afspraakballon(Administratie& administratie, const QString& id, std::optional<QString> agendanaam,
                   std::function<void()> hernoem, QWidget* ouder);

    const AfspraakballonModel& model() const { return m_model; }
    QWidget* inhoud() const { return m_inhoud; }
    Pilknop* hernoemknop() const;
    Pilknop* verbergknop() const;

private:
    void bouw();

    AfspraakballonModel m_model;
    std::function<void()> m_hernoem;
    QVBoxLayout* m_lagen;
    QWidget* m_inhoud = nullptr;
};
