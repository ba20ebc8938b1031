#pragma once

#include "Kern/Leerlingen/Contactgegeven.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class Administratie;
class ContactRij;
class ContactblokModel;
class Deeldienst;
class Leerlingkopie;
class Pilknop;
class QDialog;
class QLabel;
class QPushButton;
class QVBoxLayout;
class Verwijderingsvraag;

// The "Contact" card: e-mail addresses and phone numbers of the working copy, with their ticks and,
// given a store, the parent-portal invitations.
class Contactblok : public QWidget {
    Q_OBJECT
public:
    // `administratie` may be null: a pupil that is not stored yet has no invitation part. `delen` is the
    // share service whose portal the notes speak of; without one, the store's.
    Contactblok(Leerlingkopie& kopie, Administratie* administratie,
                std::shared_ptr<const Deeldienst> delen = {}, QWidget* ouder = nullptr);

    ContactblokModel& model() const { return *m_model; }
    Verwijderingsvraag& verwijdering() const { return *m_verwijdering; }
    // True while the invitation sheet is open.
    bool uitnodigen() const { return !m_blad.isNull(); }

    Pilknop* emailknop() const { return m_email; }
    Pilknop* telefoonknop() const { return m_telefoon; }
    const QList<ContactRij*>& rijen() const { return m_rijen; }
    QLabel* geenGegevens() const { return m_geen; }
    QLabel* notitie() const { return m_notitie; }
    QWidget* strook() const { return m_strook; }
    QLabel* strooktekst() const { return m_strooktekst; }
    Pilknop* uitnodigknop() const { return m_uitnodig; }
    QPushButton* doorgegevenknop() const { return m_doorgegeven; }
    Pilknop* opnieuwknop() const { return m_opnieuw; }

    // Opens the portal invitation sheet; only with a store.
    void nodigUit();

private:
    // A new entry of that kind, with the cursor in its field.
    void voegToe(Contactgegeven::Soort soort);
    void toon();
    void bouwRijen();

    Leerlingkopie& m_kopie;
    Administratie* m_administratie;
    ContactblokModel* m_model;
    Verwijderingsvraag* m_verwijdering;
    QPointer<QDialog> m_blad;
    Pilknop* m_email;
    Pilknop* m_telefoon;
    QLabel* m_geen;
    QWidget* m_rijvak;
    QVBoxLayout* m_rijlagen;
    QList<ContactRij*> m_rijen;
    QLabel* m_notitie;
    QWidget* m_strookvak;
    QWidget* m_strook;
    QLabel* m_strooktekst;
    Pilknop* m_uitnodig;
    QPushButton* m_doorgegeven;
    QWidget* m_opnieuwvak;
    Pilknop* m_opnieuw;
};
