#pragma once

#include "Tarsendo/Onderdelen/Sleepvak.h"

#include <QWidget>

#include <optional>

class Afkaplabel;

// The row of every list of material: a leading view, a title with an optional second line and a
// trailing view, with a separator above it unless it is the first of its list. With a drag source the
// leading part is dragged or clicked; the row has no menu or actions of its own, and the caller's menu
// and drop targets react on its whole area.
class Materiaalrij : public QWidget {
    Q_OBJECT

public:
    static constexpr int kleinsteHoogte = 44;
    static constexpr int lijninsprong = 12;

    Materiaalrij(const QString& titel, const std::optional<QString>& ondertitel, bool eerste,
                 const std::optional<QString>& titeluitleg, std::optional<Sleepbron> sleep, QWidget* links,
                 QWidget* rechts, QWidget* ouder = nullptr);

    bool eerste() const { return m_eerste; }
    // The first row of a list that lost its first item draws its separator no more.
    void zetEerste(bool eerste);
    Afkaplabel* titel() const { return m_titel; }
    // Null when the row has one line.
    Afkaplabel* ondertitel() const { return m_ondertitel; }
    // The leading view with the text: what is dragged and clicked.
    QWidget* voorstuk() const { return m_voorstuk; }
    // Null without a drag source.
    Sleepvlak* sleepvlak() const { return m_sleepvlak; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool m_eerste;
    Afkaplabel* m_titel;
    Afkaplabel* m_ondertitel = nullptr;
    QWidget* m_voorstuk;
    Sleepvlak* m_sleepvlak = nullptr;
};
