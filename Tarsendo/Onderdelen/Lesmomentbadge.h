#pragma once

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>

// The small capsule of one lesson hour or block of hours wherever the interface shows when a pupil can
// come. Its colour tells the state; with an action it can be clicked, and the owner changes the state in
// its own data and builds the badge anew. Without action it only shows: no pointer, focus or click, so
// an owner may make it a drag source of its own.
class Lesmomentbadge : public QWidget {
    Q_OBJECT

public:
    enum class Stand { uit, kan, voorkeur };

    struct Kleuren {
        QColor inkt; // text and heart
        QColor vlak;
        QColor rand;

        bool operator==(const Kleuren&) const = default;
    };

    Lesmomentbadge(QString tekst, Stand stand, std::optional<QString> hulp = std::nullopt,
                   std::function<void()> actie = {}, QWidget* ouder = nullptr);

    const QString& tekst() const { return m_tekst; }
    Stand stand() const { return m_stand; }
    bool klikbaar() const { return bool(m_actie); }
    // The help text a clickable badge shows: the one given, else the state's; none without action.
    std::optional<QString> hulp() const;

    // The click cycle the owners implement: not chosen, can come, preferred, not chosen.
    static QString standaardhulp(Stand stand);
    // The state's colours in the current appearance.
    static Kleuren kleuren(Stand stand);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* gebeurtenis) override;
    void mousePressEvent(QMouseEvent* gebeurtenis) override;
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override;
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    qreal hartmaat() const;
    // Not from inside the click: the owner builds its badges anew, this one among them.
    void klik();

    QString m_tekst;
    Stand m_stand;
    std::optional<QString> m_hulp;
    std::function<void()> m_actie;
    QFont m_letter;
    bool m_ingedrukt = false;
};
