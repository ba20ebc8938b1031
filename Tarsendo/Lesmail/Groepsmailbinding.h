#pragma once

#include "Kern/Lessen/Les.h"

#include <QByteArray>
#include <QString>

#include <qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class Lesbladstaat;

// What the group mail sheet has of the group lesson sheet that opened it: the lesson as its working copy
// holds it now, a way to change that copy, the drawing of a piece as an image and the place where the
// mail's message is kept. Tests hand the sheet one of their own.
class Groepsmailbinding {
public:
    // A drawing of the lesson as PNG data, or nothing when it cannot be drawn.
    using Tekeningbeeld = std::function<QCoro::Task<std::optional<QByteArray>>(QString tekeningId)>;
    // Keeps the mail's message on the lesson.
    using BewaarBericht = std::function<void(const QString& tekst)>;

    virtual ~Groepsmailbinding() = default;

    virtual Les les() const = 0;
    // Changes the working copy; the lesson sheet saves it as any edit.
    virtual void wijzig(const std::function<void(Les&)>& wijziging) = 0;
    virtual QCoro::Task<std::optional<QByteArray>> tekeningbeeld(QString tekeningId) = 0;
    virtual void bewaarBericht(const QString& tekst) = 0;

    // Over the lesson sheet's working copy; once that is gone, over the lesson as last seen.
    static std::unique_ptr<Groepsmailbinding> vanLesblad(Lesbladstaat& staat, Tekeningbeeld tekeningbeeld,
                                                         BewaarBericht bewaarBericht);
};
