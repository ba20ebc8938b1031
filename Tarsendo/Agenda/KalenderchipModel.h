#pragma once

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Basis/Kalender.h"
#include "Tarsendo/Agenda/Kalenderacties.h"

#include <QList>
#include <QString>

#include <optional>

// What one chip of the week or month calendar shows and does: its colour, its texts in the compact
// and the spacious form, its strength, the light-up, the click and the context menu.
class KalenderchipModel {
public:
    enum class Actie { wijzig, verwijder, hernoem, wisselVerborgen, wisselLesvrij, ballon };
    // A menu entry; a divider has no action.
    struct Menupunt {
        std::optional<Actie> actie;
        QString tekst;
        bool operator==(const Menupunt&) const = default;
    };

    KalenderchipModel(Activiteit activiteit, Kalenderacties acties, bool ruim,
                      Kalender gebruiker = Kalender::vanHetSysteem());

    const Activiteit& activiteit() const { return m_activiteit; }
    const Kalenderacties& acties() const { return m_acties; }
    bool ruim() const { return m_ruim; }

    std::optional<qint64> tint() const;
    // Its last Brussels day lies after its first.
    bool meerdaags() const;
    // The start time of the compact form: not for a whole-day or multi-day activity.
    std::optional<QString> compacteTijd() const;
    // The time line of the spacious form.
    QString tijdtekst() const;
    QString titel() const { return m_activiteit.weergavetitel(); }
    const QString& plaats() const { return m_activiteit.plaats; }
    // Also once the reminder was dismissed.
    bool toontBel() const { return m_activiteit.herinnerOp.has_value(); }
    bool lichtOp() const { return m_acties.lichtOp == m_activiteit.id; }
    // Gone from its calendar: drawn struck through and marked, as its card is.
    bool verdwenen() const { return m_activiteit.verdwenen; }
    // Hidden beats past.
    double dekking() const;
    // The date, and the mark of one gone from its calendar.
    QString hulptekst() const;
    std::optional<QString> agendanaam() const;
    Actie klik() const { return m_activiteit.bron ? Actie::ballon : Actie::wijzig; }
    QList<Menupunt> menu() const;
    // Every action but `ballon`, which the chip opens itself.
    void voer(Actie actie) const;

    // The followed calendar's name ("Agenda" when it has none or is gone); nothing for an own activity.
    static std::optional<QString> agendanaamVan(const Administratie& administratie,
                                                const Activiteit& activiteit);

private:
    Activiteit m_activiteit;
    Kalenderacties m_acties;
    bool m_ruim;
    Kalender m_gebruiker;
};
