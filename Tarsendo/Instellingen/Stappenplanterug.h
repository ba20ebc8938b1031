#pragma once

#include "Kern/Hulp/Stappenplanvoorkeuren.h"

#include <QPointer>
#include <QWidget>

class Administratie;
class Pilknop;
class QLabel;
class Voorkeuren;

// The account page's line about the step plan "Aan de slag": where it is, or that it was hidden or
// finished, and the button that brings it back to the sidebar.
class Stappenplanterug : public QWidget {
    Q_OBJECT

public:
    Stappenplanterug(const Administratie& administratie, Voorkeuren& voorkeuren, QWidget* ouder = nullptr);

    // Whether the sidebar shows the card now, by the same rule as the card.
    bool kaartZichtbaar() const;
    QString statustekst() const;
    bool kanTerug() const;
    // "Stappenplan opnieuw tonen".
    void toonOpnieuw();

    QLabel* status() const { return m_status; }
    Pilknop* knop() const { return m_knop; }

private:
    void werkBij();

    QPointer<const Administratie> m_administratie;
    Stappenplanvoorkeuren m_voorkeuren;
    QLabel* m_status;
    Pilknop* m_knop;
};
