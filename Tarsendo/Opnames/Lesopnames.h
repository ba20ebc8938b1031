#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class Administratie;
class Lesbladstaat;
class Opnemer;

// The recordings of a lesson, drawn as a card on the lesson sheet. Not built yet: a named stand-in
// that already takes what the sheet gives it.
class Lesopnames : public QWidget {
    Q_OBJECT

public:
    // `leerlingId` is none for a group; `staat` holds the lesson the recordings belong to;
    // `bewaarLopendeOpname` keeps a recording that is still running.
    Lesopnames(Administratie& administratie, std::optional<QString> leerlingId, Lesbladstaat& staat,
               Opnemer& opnemer, std::function<void()> bewaarLopendeOpname, QWidget* ouder = nullptr);

    const std::optional<QString>& leerlingId() const { return m_leerlingId; }
    Lesbladstaat* staat() const;

private:
    std::optional<QString> m_leerlingId;
    QPointer<Lesbladstaat> m_staat;
    QPointer<Opnemer> m_opnemer;
    std::function<void()> m_bewaarLopendeOpname;
};
