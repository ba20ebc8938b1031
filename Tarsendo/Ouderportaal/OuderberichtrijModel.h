#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Ouderportaal/Ouderbericht.h"

#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class Administratie;

// What the row of one family's message shows and does: whether it is unread, its lines, and the
// buttons that answer it, open it in the mail program, mark it read or unread and delete it.
class OuderberichtrijModel {
public:
    // Without `verwijder` the row has no delete button.
    OuderberichtrijModel(Administratie& administratie, Ouderbericht bericht,
                         std::function<void()> verwijder = {}, Kalender kalender = Kalender::vanHetSysteem());

    Administratie* administratie() const;
    const Ouderbericht& bericht() const { return m_bericht; }
    bool ongelezen() const { return !m_bericht.gelezenOp; }
    // "Over " and the name the portal stored with the message.
    QString kop() const;
    // When it was written: day, short month, hour and minute.
    QString datum() const;
    // The sender, and " · Beantwoord op …" once answered.
    QString onderregel() const;

    // Answerable through the portal: the sender is an address.
    bool kanAntwoorden() const;
    std::optional<QUrl> maillink() const { return m_bericht.antwoordlink(); }
    QString leesknop() const { return ongelezen() ? QStringLiteral("Gelezen") : QStringLiteral("Ongelezen"); }
    QString leessymbool() const {
        return ongelezen() ? QStringLiteral("envelope.open") : QStringLiteral("envelope.badge");
    }
    // Read when unread, unread when read.
    void wisselGelezen();
    bool kanVerwijderen() const { return bool(m_verwijder); }
    void verwijder();

    static inline const QString antwoordknop = QStringLiteral("Antwoorden…");
    static inline const QString antwoordhulp =
        QStringLiteral("Antwoord per mail, van het adres van het ouderportaal");
    static inline const QString mailknop = QStringLiteral("In mailprogramma");
    static inline const QString mailhulp =
        QStringLiteral("Antwoorden in je mailprogramma — opent je eigen mailprogramma");
    static inline const QString verwijderknop = QStringLiteral("Verwijder");
    static inline const QString verwijderhulp = QStringLiteral("Verwijder dit bericht");

    // Day, short month, hour and minute of a moment, as the messages show it.
    static QString moment(const QDateTime& op, const Kalender& kalender);

private:
    QPointer<Administratie> m_administratie;
    Ouderbericht m_bericht;
    std::function<void()> m_verwijder;
    Kalender m_kalender;
};
