#pragma once

#include <QByteArray>
#include <QObject>

#include <optional>

// A sound recorder. Both flags are observed: a view follows them through their signals.
class Opnemer : public QObject {
    Q_OBJECT

public:
    // What one recording gave: its sound and its length in seconds.
    struct Opname {
        QByteArray data;
        double duur = 0;

        bool operator==(const Opname&) const = default;
    };

    using QObject::QObject;

    bool neemtOp() const { return m_neemtOp; }
    // The recording stopped by itself at its maximum length.
    bool vanzelfGestopt() const { return m_vanzelfGestopt; }

    // Stops the recording; nothing when nothing was recorded.
    virtual std::optional<Opname> stop() = 0;

signals:
    void neemtOpGewijzigd();
    void vanzelfGestoptGewijzigd();

protected:
    void zetNeemtOp(bool neemtOp);
    void zetVanzelfGestopt(bool gestopt);

private:
    bool m_neemtOp = false;
    bool m_vanzelfGestopt = false;
};
