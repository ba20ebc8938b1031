#pragma once

#include "Kern/Leerlingen/Contactgegeven.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class Administratie;
class Deeldienst;
class Klok;
class Leerlingkopie;

// The "Contact" card of a pupil: the entries in the order they are shown, what adding, changing and
// deleting one does to the working copy, and the parent-portal invitations. It changes only the copy;
// the host saves it.
class ContactblokModel : public QObject {
    Q_OBJECT

public:
    // What the card shows below the rows about portal invitations.
    enum class Uitnodiging { geen, strook, opnieuw };

    // `administratie` may be null: a pupil that is not stored yet cannot be invited. `delen` is the
    // share service whose portal the notes speak of; without one, the store's.
    ContactblokModel(Leerlingkopie& kopie, Administratie* administratie, const Klok& klok,
                     QObject* ouder = nullptr, std::shared_ptr<const Deeldienst> delen = {});

    Leerlingkopie& kopie() const { return m_kopie; }
    Administratie* administratie() const;

    // E-mail entries first, each kind in stored order, whatever order the stored list has.
    QList<Contactgegeven> rijen() const;
    std::optional<Contactgegeven> gegeven(const QString& id) const;
    bool leeg() const;
    // The note under the rows, shown while there is any e-mail entry, even one still empty.
    bool toonNotitie() const;
    QString notitie() const;

    // Adds an entry of that kind ("Mama" when the kind is there already, else "Leerling"); its id.
    QString voegToe(Contactgegeven::Soort soort);
    void zetLabel(const QString& id, const QString& label);
    void zetWaarde(const QString& id, const QString& waarde);
    void zetVoorMail(const QString& id, bool aan);
    // Switching off also forgets the invitation; switching on only for a value that is an address.
    void zetPortaal(const QString& id, bool aan);

    // Only an address of the form name@domain may be given portal access.
    static bool portaalMogelijk(const Contactgegeven& gegeven);
    // The help of the "portaal" tick: what it grants, or why it cannot be ticked yet.
    QString portaalhulp(const Contactgegeven& gegeven) const;
    // The help of "Uitnodigen…" and, `kiezen`, of "Uitnodiging opnieuw sturen…": that the invitation
    // is mailed, or where no server sends (`Deeldienst::wachtreden`) that it goes to the outbox.
    QString uitnodighulp(bool kiezen) const;
    static QString labelTitel(const Contactgegeven& gegeven);
    static QString prompt(Contactgegeven::Soort soort);

    // The question before deleting this entry.
    Verwijdering vraagVerwijdering(const Contactgegeven& gegeven);
    // Removes every entry with that id; the others keep their order.
    void verwijderContactgegeven(const QString& id);

    Uitnodiging uitnodiging() const;
    // The portal addresses not invited yet.
    QStringList wachtend() const;
    QString strooktekst() const;
    // "Al doorgegeven": the teacher passed the portal on without a mail.
    void alDoorgegeven();
    // The addresses that received an invitation, as of now.
    void markeerPortaalUitgenodigd(const QSet<QString>& adressen, const QDateTime& op);

signals:
    void gewijzigd();

private:
    bool portaalOnline() const;
    void wijzigGegeven(const QString& id, const std::function<void(Contactgegeven&)>& wijziging);

    Leerlingkopie& m_kopie;
    QPointer<Administratie> m_administratie;
    const Klok& m_klok;
    std::shared_ptr<const Deeldienst> m_delen;
};
