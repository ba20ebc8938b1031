#pragma once

#include "Kern/Basis/Wekker.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QPropertyAnimation;
class QWidget;

// Points out the found card on a settings page: hands the found card to the page's anchors, and on
// each change to a card scrolls that card to the top after a moment, then clears the found card two
// seconds later unless it changed in between. An anchor the page does not carry scrolls nowhere.
class NaarGezochteKaart : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds wachtVoorScrollen{150};
    static constexpr std::chrono::milliseconds zichtbaar{2000};

    // `wis` clears the main window's found card.
    NaarGezochteKaart(QWidget* pagina, std::function<void()> wis, Wekker& wekker = Wekker::systeem());
    ~NaarGezochteKaart() override;

    void zetGezocht(const std::optional<QString>& gezocht);
    const std::optional<QString>& gezocht() const { return m_gezocht; }

private:
    void scrol(const QString& anker);
    void annuleer();

    QPointer<QWidget> m_pagina;
    std::function<void()> m_wis;
    Wekker& m_wekker;
    std::optional<QString> m_gezocht;
    std::optional<Wekker::Id> m_wacht;
    QPointer<QPropertyAnimation> m_scrollen;
};
