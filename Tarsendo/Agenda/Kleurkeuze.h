#pragma once

#include "Kern/Activiteiten/Eigenagenda.h"
#include "Tarsendo/Onderdelen/Ballon.h"

#include <QAbstractButton>
#include <QPointer>

// The colour of an own agenda: a dot of its colour on a soft tile; a click opens the six agenda
// colours below it, the current one ringed. Choosing one, also the current one, tells it and closes.
class Kleurkeuze : public QAbstractButton {
    Q_OBJECT

public:
    explicit Kleurkeuze(Eigenagenda::Kleur kleur = Eigenagenda::Kleur::blauw, QWidget* ouder = nullptr);

    Eigenagenda::Kleur kleur() const { return m_kleur; }
    // What the host holds now; tells no choice back.
    void zetKleur(Eigenagenda::Kleur kleur);
    // The teacher's choice: set, told, and the colours closed.
    void kies(Eigenagenda::Kleur kleur);

    void open();
    bool isOpen() const;
    Ballon* ballon() const { return m_ballon; }
    // The choice of that colour in the open list; null while it is closed.
    QAbstractButton* staal(Eigenagenda::Kleur kleur) const;

    QSize sizeHint() const override { return {26, 26}; }

signals:
    void kleurGekozen(Eigenagenda::Kleur kleur);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Eigenagenda::Kleur m_kleur;
    QPointer<Ballon> m_ballon;
};
