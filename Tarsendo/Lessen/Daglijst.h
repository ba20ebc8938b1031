#pragma once

#include "Kern/Lessen/Lesmoment.h"
#include "Kern/Lessen/Leswijzigingverzoek.h"
#include "Kern/Lessen/Verplaatsverzoek.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class Administratie;
class Lesuurblad;
class Voorkeuren;

// The list of the lessons of one day, as the main window's list column: its content, with the
// deletion question, the lesson-hour sheet, the sheets that move a lesson or change a day, and the
// question to tell the families that a lesson goes ahead after all. The content sets one field; the
// frame shows what belongs to it and empties the field again when that closes, however it closes.
class Daglijst : public QWidget {
    Q_OBJECT

public:
    // The day shown and the selected lesson belong to the main window.
    struct Koppeling {
        std::function<QDateTime()> datum;
        std::function<void(const QDateTime&)> zetDatum;
        std::function<std::optional<QString>()> selectie;
        std::function<void(const std::optional<QString>&)> zetSelectie;
    };

    Daglijst(Administratie& administratie, Koppeling koppeling, QWidget* ouder = nullptr,
             Voorkeuren* voorkeuren = nullptr);
    ~Daglijst() override;

    Administratie& administratie() const { return m_administratie; }
    QDateTime datum() const;
    void zetDatum(const QDateTime& datum);
    std::optional<QString> selectie() const;
    void zetSelectie(const std::optional<QString>& selectie);

    const std::optional<Verwijdering>& verwijdering() const { return m_verwijdering; }
    void zetVerwijdering(std::optional<Verwijdering> verwijdering);
    // The id of the lesson hour whose sheet is open.
    const std::optional<QString>& bewerken() const { return m_bewerken; }
    void zetBewerken(const std::optional<QString>& lesuurId);
    const std::optional<Verplaatsverzoek>& verplaatsen() const { return m_verplaatsen; }
    void zetVerplaatsen(const std::optional<Verplaatsverzoek>& verzoek);
    const std::optional<Leswijzigingverzoek>& leswijziging() const { return m_leswijziging; }
    void zetLeswijziging(const std::optional<Leswijzigingverzoek>& verzoek);
    // The lesson moments that go ahead after all, while the question about them is open.
    const std::optional<QList<Lesmoment>>& tochdoor() const { return m_tochdoor; }
    void zetTochdoor(const std::optional<QList<Lesmoment>>& momenten);

    // What is on screen for each field; null while the field is empty.
    QDialog* verwijderingsdialoog() const;
    Lesuurblad* lesuurblad() const;
    QDialog* verplaatsblad() const { return m_verplaatsblad; }
    QDialog* leswijzigingblad() const { return m_leswijzigingblad; }
    QDialog* tochdoorvraag() const { return m_tochdoorvraag; }

signals:
    void gewijzigd();

private:
    // Shows `nieuw` in `plek` in place of what was there; when it closes by itself, `leeg` runs.
    void presenteer(QPointer<QDialog>& plek, QDialog* nieuw, std::function<void()> leeg);
    void sluit(QPointer<QDialog>& plek);

    Administratie& m_administratie;
    Koppeling m_koppeling;
    Voorkeuren* m_voorkeuren;
    Verwijderingsvraag* m_vraag;
    std::optional<Verwijdering> m_verwijdering;
    std::optional<QString> m_bewerken;
    std::optional<Verplaatsverzoek> m_verplaatsen;
    std::optional<Leswijzigingverzoek> m_leswijziging;
    std::optional<QList<Lesmoment>> m_tochdoor;
    QPointer<QDialog> m_lesuurblad;
    QPointer<QDialog> m_verplaatsblad;
    QPointer<QDialog> m_leswijzigingblad;
    QPointer<QDialog> m_tochdoorvraag;
};
