#pragma once

#include "Wolk/Bron.h"
#include "Wolk/Documentmomentopname.h"
#include "Wolk/Luisterregistratie.h"
#include "Wolk/Voltooiing.h"

#include <QCoro/QCoroTask>

class Collectieverwijzing;

// One document by its path (collection/id, nested as deep as needed).
class Documentverwijzing {
public:
    // Called with a snapshot or, once, with the error that ended the listener.
    using Luisteraar =
        std::function<void(const std::optional<Documentmomentopname>&, const std::optional<Wolkfout>&)>;

    // Throws Wolkfout (invalid argument) for a path that is no document or has a refused segment.
    Documentverwijzing(Documentdatabank* databank, const QString& pad);

    const QString& pad() const { return m_pad; }
    QString documentId() const { return m_pad.section(u'/', -1); }
    QString collectiepad() const { return m_pad.section(u'/', 0, -2); }
    Collectieverwijzing ouder() const;
    Collectieverwijzing collectie(const QString& pad) const;

    QCoro::Task<Documentmomentopname> haalOp(Bron bron = Bron::standaard) const;

    // The writes throw Wolkfout (invalid argument) at once for data that cannot be stored; a
    // refusal reaches only the completion.
    void zet(const QCborMap& gegevens, Voltooiing voltooiing = {}) const;
    void zetSamen(const QCborMap& gegevens, Voltooiing voltooiing = {}) const;
    // Keys are field paths ("codeslot.mac"); a missing document is refused with not-found.
    void werkBij(const QCborMap& velden, Voltooiing voltooiing = {}) const;
    void verwijder(Voltooiing voltooiing = {}) const;

    Luisterregistratie luister(Luisteraar luisteraar) const;

    bool operator==(const Documentverwijzing& ander) const { return m_pad == ander.m_pad; }

private:
    QPointer<Documentdatabank> m_databank;
    QString m_pad;
};
