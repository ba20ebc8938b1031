#pragma once

#include <QPointer>

class Documentdatabank;

// The handle of a snapshot listener; removing it stops the snapshots at once.
class Luisterregistratie {
public:
    Luisterregistratie() = default;
    Luisterregistratie(Documentdatabank* databank, qint64 id);

    void verwijder();
    // Whether a snapshot newer than the last one delivered is on its way.
    bool heeftNieuwere() const;

private:
    QPointer<Documentdatabank> m_databank;
    qint64 m_id = 0;
};
