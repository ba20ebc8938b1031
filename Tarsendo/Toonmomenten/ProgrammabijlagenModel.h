#pragma once

#include "Kern/Activiteiten/Toonprogramma.h"
#include "Kern/Lessen/Les.h"
#include "Tarsendo/Bijlagen/Bijlagebestanden.h"
#include "Tarsendo/Bijlagen/Bijlagenmodel.h"
#include "Tarsendo/Bijlagen/Bijlagetaken.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Administratie;

// The attachments of one participant's programme for one recital: the rows as the store holds them,
// adding dropped or chosen files one after the other, fetching one into a private copy to preview
// it, renaming and removing. Every change goes through the store's programme operations.
class ProgrammabijlagenModel : public Bijlagenmodel {
    Q_OBJECT

public:
    // Local files, images and copies; tests hand in their own.
    struct Bestanden : Bijlagebestanden {
        // Plain files and private copies; `herschrijf` left empty (images go as read).
        static Bestanden schijf();
    };

    // A local image file is not read above this size (what a phone photo never reaches).
    static constexpr qint64 grootsteBeeld = Bijlagetaken::grootsteBeeld;

    static inline const QString& leegtekst = Bijlagetaken::leegtekst;
    static inline const QString& nietToegevoegd = Bijlagetaken::nietToegevoegd;
    static inline const QString& welToegelaten = Bijlagetaken::welToegelaten;
    static inline const QString& nietOpgehaald = Bijlagetaken::nietOpgehaald;
    static inline const QString& nietGeopend = Bijlagetaken::nietGeopend;
    static inline const QString& standaardnaam = Bijlagetaken::standaardnaam;
    static inline const QString& naamtitel = Bijlagetaken::naamtitel;
    static inline const QString naamprompt = QStringLiteral("Bijvoorbeeld: reglement toonmoment");

    ProgrammabijlagenModel(Administratie& administratie, Toonprogramma programma, Bestanden bestanden,
                           QObject* ouder = nullptr);

    const Toonprogramma& programma() const { return m_programma; }
    const QList<Les::Bijlage>& rijen() const override { return m_programma.bijlagen; }

    // `naam`, or "Bijlage" when it is empty.
    static QString titel(const Les::Bijlage& bijlage);
    // "PDF · 3 maart 2026"
    static QString ondertitel(const Les::Bijlage& bijlage);
    // Whether a local file's type can be attached (by its extension).
    static bool isAanvaard(const QString& pad);

    // Fetches the file, writes the private copy and previews it.
    QCoro::Task<> openBijlage(Les::Bijlage bijlage) { return haalEnBekijk(std::move(bijlage)); }

protected:
    Bijlagetaken::Opladen opladen() const override;
    QCoro::Task<std::optional<QByteArray>> haal(const Les::Bijlage& bijlage) override;
    // Saved only while the attachment is still in the stored programme.
    void zetNaam(const Les::Bijlage& bijlage, const QString& naam) override;
    std::function<QCoro::Task<Bevestiging>()> verwijderaar(const Les::Bijlage& bijlage) const override;

private:
    void volgStore();

    Toonprogramma m_programma;
};
