#pragma once

#include "Kern/Lessen/Lesuur.h"

#include <QByteArray>
#include <QDialog>
#include <QPointer>

#include <qcorotask.h>

#include <functional>
#include <optional>

class Administratie;
class Lesbladstaat;

// The group mail composer: a group lesson's assignments, scores, recordings and attachments mailed to
// the whole group. Not built yet: a named stand-in that already takes what the group sheet hands it.
class Groepsmailblad : public QDialog {
    Q_OBJECT

public:
    // A drawing of the lesson as PNG data, or nothing when it cannot be drawn.
    using Tekeningbeeld = std::function<QCoro::Task<std::optional<QByteArray>>(QString tekeningId)>;
    // Keeps the mail's message on the lesson.
    using BewaarBericht = std::function<void(const QString& tekst)>;

    // `staat` is the group sheet's working copy of the lesson, which the composer reads and edits.
    Groepsmailblad(Administratie& administratie, Lesuur lesuur, Lesbladstaat& staat,
                   Tekeningbeeld tekeningbeeld, BewaarBericht bewaarBericht, QWidget* ouder = nullptr);
    // Opens it window-modal over `ouder`; it deletes itself once closed.
    static Groepsmailblad* open(Administratie& administratie, Lesuur lesuur, Lesbladstaat& staat,
                                Tekeningbeeld tekeningbeeld, BewaarBericht bewaarBericht, QWidget* ouder);

    const Lesuur& lesuur() const { return m_lesuur; }
    const Tekeningbeeld& tekeningbeeld() const { return m_tekeningbeeld; }
    const BewaarBericht& bewaarBericht() const { return m_bewaarBericht; }

    static inline const QString naam = QStringLiteral("Groepsles mailen");

private:
    QPointer<Administratie> m_administratie;
    Lesuur m_lesuur;
    QPointer<Lesbladstaat> m_staat;
    Tekeningbeeld m_tekeningbeeld;
    BewaarBericht m_bewaarBericht;
};
