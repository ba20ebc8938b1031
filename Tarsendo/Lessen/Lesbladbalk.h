#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Les.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class Balkknop;
class Balkvraagteken;
class Ballon;
class Gemaildvinkje;
class Krimpbalk;
class Lesbladmodel;
class Ouderportaalknop;
class QHBoxLayout;
class QLabel;

// The bar at the foot of a pupil's lesson sheet: "Deze les ging niet door" with its reasons (while
// the lesson was given), the year plan, mailing with the mailed mark, the parent portal as the
// family sees it, "Volgt online", "Bewaart vanzelf" and the window's help button. Short of room,
// the buttons show only their symbols and "Bewaart vanzelf" steps aside.
class Lesbladbalk : public QWidget {
    Q_OBJECT

public:
    // What the bar reads and does; a sheet of either kind gives its own.
    struct Bron {
        std::function<bool()> afgelast;
        std::function<QList<Les::Verstuurd>()> mails;
        // Why queued mails wait beyond the network; none leaves the mark's reason out.
        std::function<std::optional<QString>()> wachtreden = {};
        std::function<void(Les::Afgelasting::Reden)> kiesReden;
        // The reasons its popover offers, in order.
        QList<Les::Afgelasting::Reden> redenen;
        // None leaves "Volgt online" out.
        std::function<bool()> volgtOnline;
        bool metJaarplan = true;
        QString jaarplanhulp;
        QString mailhulp;
        Kalender kalender = Kalender::vanHetSysteem();
    };

    // Without the parent-portal button; the caller calls `toon` whenever the source changed.
    explicit Lesbladbalk(Bron bron, QWidget* ouder = nullptr);
    explicit Lesbladbalk(Lesbladmodel& model, QWidget* ouder = nullptr);

    void toon();

    // The workspace's year-plan action; without one "Jaarplan" does nothing.
    void zetJaarplan(std::function<void()> jaarplan) { m_jaarplan = std::move(jaarplan); }
    // The window's help action (none hides the question mark) and the room kept for its button.
    void zetHulp(std::function<void()> hulp, int ruimteVoorHulpknop);

    Balkknop* nietDoorknop() const { return m_nietDoor; }
    Balkknop* jaarplanknop() const { return m_jaarplanknop; }
    Balkknop* mailknop() const { return m_mail; }
    Gemaildvinkje* vinkje() const { return m_vinkje; }
    // None on a group's sheet.
    Ouderportaalknop* ouderportaalknop() const { return m_ouderportaal; }
    QWidget* volgtOnline() const { return m_volgtOnline; }
    QLabel* bewaartVanzelf() const { return m_vanzelf; }
    Balkvraagteken* vraagteken() const { return m_vraagteken; }
    Krimpbalk* krimp() const { return m_krimp; }
    // The popover of reasons while it is open.
    Ballon* redenen() const;
    void toonRedenen();

    static inline const QString nietDoortekst = QStringLiteral("Deze les ging niet door");
    static inline const QString jaarplantekst = QStringLiteral("Jaarplan");
    static inline const QString jaarplanhulp = QStringLiteral("Wat je dit jaar met deze leerling doet");
    static inline const QString mailtekst = QStringLiteral("Mailen");
    static inline const QString mailhulp =
        QStringLiteral("De opdrachten en wat erbij hangt naar huis sturen");
    static inline const QString volgtOnlinetekst = QStringLiteral("Volgt online");
    static inline const QString volgtOnlinehulp = QStringLiteral(
        "De leerling volgt de lessen op het ouderportaal en vroeg om geen lesmails meer. Mailen kan "
        "nog, als je zelf een adres aanvinkt.");
    static inline const QString bewaartVanzelftekst = QStringLiteral("Bewaart vanzelf");
    static inline const QString andereRedentekst = QStringLiteral("Andere reden\u2026");

signals:
    void andereRedenGevraagd();
    void mailGevraagd();

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    void plaatsVinkje();

    Bron m_bron;
    QHBoxLayout* m_rij;
    Balkknop* m_nietDoor;
    Balkknop* m_jaarplanknop;
    Balkknop* m_mail;
    Gemaildvinkje* m_vinkje;
    Ouderportaalknop* m_ouderportaal = nullptr;
    QWidget* m_volgtOnline;
    QLabel* m_vanzelf;
    Balkvraagteken* m_vraagteken;
    Krimpbalk* m_krimp;
    QPointer<Ballon> m_redenen;
    std::function<void()> m_jaarplan;
};
