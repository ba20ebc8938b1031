#pragma once

#include <QDateTime>

// Where the core reads the present moment; tests put in a clock they set themselves.
class Klok {
public:
    virtual ~Klok() = default;
    virtual QDateTime nu() const = 0;
    // Milliseconds on a clock that only moves forward and keeps counting while the computer sleeps:
    // what lies between two readings is time that really passed, whatever the wall clock was set to.
    virtual qint64 verstreken() const { return nu().toMSecsSinceEpoch(); }

    // The computer's clock, shared by the whole application.
    static const Klok& systeem();
    // A program that runs the whole application on a clock of its own (a walk through a teacher's day
    // at a fixed hour) puts it in before the first window is made; none gives the computer's back.
    // The clock must outlive every use.
    static void vervangSysteem(const Klok* klok);
};
