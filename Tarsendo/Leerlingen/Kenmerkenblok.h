#pragma once

#include "Kern/Basis/Klok.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QWidget>

#include <functional>

class KenmerkenblokModel;
class Leerlingkopie;
class Pilknop;
class QLabel;
class QVBoxLayout;

// The "Kenmerken" card: the working copy's characteristics with period and status. Adding and the
// deletion question belong to the host: `toon` opens its sheet, `vraagVerwijdering` asks.
class Kenmerkenblok : public QWidget {
    Q_OBJECT
public:
    Kenmerkenblok(Leerlingkopie& kopie, std::function<void()> toon,
                  std::function<void(Verwijdering)> vraagVerwijdering, QWidget* ouder = nullptr,
                  const Klok& klok = Klok::systeem());

    KenmerkenblokModel& model() const { return *m_model; }
    Pilknop* voegToeknop() const { return m_voegToe; }
    QLabel* leegtekst() const { return m_leeg; }
    // The rows as drawn, named "kenmerk:<id>".
    QList<QWidget*> rijen() const;

private:
    void toonRijen();
    QWidget* maakRij(const QString& id, const QString& naam, bool verlopen, const QString& status,
                     const QString& periode, bool eerste);

    KenmerkenblokModel* m_model;
    Pilknop* m_voegToe;
    QLabel* m_leeg;
    QWidget* m_rijen;
    QVBoxLayout* m_rijlagen;
};
