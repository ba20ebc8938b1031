#pragma once

#include "Tarsendo/Bijlagen/LesbijlagenModel.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class Materiaalstappen;

// One drawing or file of a lesson's attachments block: what its row shows, what a click does, its
// menu and the actions behind it. The row works on the block's state and player.
class LesbijlagerijModel : public QObject {
    Q_OBJECT

public:
    using Regel = LesbijlagenModel::Regel;
    enum class Actie { openen, speel, hernoem, verderTekenen, bewaar, verwijder };
    // An item of the row's menu; without an action it is a divider.
    struct Menupunt {
        QString tekst;
        std::optional<Actie> actie;
        bool destructief = false;

        bool operator==(const Menupunt&) const = default;
    };

    static constexpr int kaartmaat = 30;

    // `stappen` runs the copies into the own material.
    LesbijlagerijModel(LesbijlagenModel& blok, Materiaalstappen& stappen, Regel regel, bool eerste,
                       QObject* ouder = nullptr);

    const Regel& regel() const { return m_regel; }
    Regel::Soort soort() const { return m_regel.soort(); }
    bool eerste() const { return m_eerste; }
    // The folder of the lesson's files.
    QString lesId() const;
    QString titel() const;
    QString ondertitel() const;
    // The row's help; empty for a sound, whose play button has its own.
    QString uitleg() const;
    // Sound only: the length, with the time played in front while it plays; none without a length.
    std::optional<QString> tijdtekst() const;
    // "P / D" while playing at `positie`, else "D"; none without a length.
    static std::optional<QString> tijdtekst(std::optional<double> duur, std::optional<double> positie);
    // Sound: whether the block's player plays or fetches this file.
    bool speelt() const;
    bool haaltGeluidOp() const;
    // PDF: whether the block fetches this file to open it.
    bool haaltOp() const;

    QList<Menupunt> menu() const;
    // A click on the row: continue, enlarge, open or play.
    QCoro::Task<> klik();
    QCoro::Task<> voer(Actie actie);

signals:
    void gewijzigd();

private:
    QPointer<LesbijlagenModel> m_blok;
    QPointer<Materiaalstappen> m_stappen;
    Regel m_regel;
    bool m_eerste;
};
