#pragma once

#include "Kern/Bibliotheek/Werk.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <optional>

class Administratie;
class Voorkeuren;
class Werkblad;

// The sheet the library opens for a work to edit: it holds the work being edited and shows the work
// editor for it, with the steps to the previous and next work of the library's list. A step to a work
// with another id builds a fresh editor, so all of its state starts over from that work.
class Werkbladen : public QDialog {
    Q_OBJECT

public:
    // The neighbour of the work with that id in the library's shown order: -1 before, +1 after.
    using Buur = std::function<std::optional<Werk>(const QString& id, int richting)>;

    Werkbladen(Administratie& administratie, Werk werk, Buur buur, Voorkeuren* voorkeuren,
               QWidget* ouder = nullptr);

    const Werk& werk() const { return m_werk; }
    Werkblad* blad() const;
    // Makes the work the edited one.
    void ga(const Werk& werk);

protected:
    void showEvent(QShowEvent* gebeurtenis) override;

private:
    void bouw();

    Administratie& m_administratie;
    Werk m_werk;
    Buur m_buur;
    Voorkeuren* m_voorkeuren;
    QPointer<Werkblad> m_blad;
};
