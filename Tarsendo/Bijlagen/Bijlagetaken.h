#pragma once

#include "Kern/Lessen/Les.h"
#include "Tarsendo/Bijlagen/Bijlagebestanden.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class Administratie;

// What the attachment cards of programmes, year plans and templates do alike: adding local files one
// after another, naming a row, and making the private copy an attachment is opened from.
namespace Bijlagetaken {

inline const QString leegtekst = QStringLiteral("Een pdf, een document of een afbeelding. Slepen kan ook.");
inline const QString nietToegevoegd = QStringLiteral("Niet toegevoegd: ");
inline const QString welToegelaten = QStringLiteral(
    ". Een pdf, een Word-, Excel- of PowerPoint-bestand, tekst, een afbeelding of geluid kan wel.");
inline const QString nietOpgehaald =
    QStringLiteral("De bijlage kon niet opgehaald worden. Controleer de verbinding.");
inline const QString nietGeopend = QStringLiteral("De bijlage kon niet geopend worden: ");
inline const QString geenBruikbareId = QStringLiteral("de bijlage heeft geen bruikbare id");
inline const QString standaardnaam = QStringLiteral("Bijlage");
inline const QString naamtitel = QStringLiteral("Naam van de bijlage");
inline const QString keuzetekst = QStringLiteral("doelen kiezen →");

// A local image file is not read above this size (what a phone photo never reaches).
inline constexpr qint64 grootsteBeeld = 200LL * 1024 * 1024;

// `naam`, or "Bijlage" when it is empty.
QString titel(const Les::Bijlage& bijlage);
// "PDF · 3 maart 2026"
QString ondertitel(const Les::Bijlage& bijlage);

// Stores one file for the card's owner; nothing when the store has gone and the run must stop. The
// task throws `LeesbareFout` (or another exception) when the file was not kept.
using Opladen = std::function<std::optional<QCoro::Task<>>(QByteArray data, QString naam, QString soort)>;

// Takes the local files in order, each stored before the next one is read: a refused kind, an
// unreadable file and (from its size, unread) a file over the limit never reach the store; a
// decodable image goes as the re-encoded JPEG. The lines to show: the store's failures in file
// order, then one line naming the refused files; empty when all went well.
QCoro::Task<QStringList> voegToe(QList<QUrl> urls, Bijlagebestanden bestanden, Opladen opladen);

// An operation's task without its outcome.
template <typename T>
QCoro::Task<> zonderUitkomst(QCoro::Task<T> taak) {
    co_await std::move(taak);
}

// The private copy of fetched data: its path, else the line to show.
struct Kopie {
    std::optional<QString> pad;
    std::optional<QString> melding;
};
// `administratie` words the failed fetch as it holds there (`Verbindingszin`).
Kopie maakKopie(const Bijlagebestanden& bestanden, const Les::Bijlage& bijlage,
                const std::optional<QByteArray>& data, const Administratie* administratie);

} // namespace Bijlagetaken
