#pragma once

#include <QMargins>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QPropertyAnimation;

// Marks a card of a settings page with its anchor, so the settings search can find it, and draws the
// outline that points it out: a 2-point rounded line in the accent colour over the card, shown while
// the page's found card is this anchor and faded in and out over half a second. It never takes a click.
class Instellingsanker : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qreal dekking READ dekking WRITE zetDekking)

public:
    // `rand`: the room inside the card widget around the drawn card (a shadow below, for instance).
    Instellingsanker(QWidget* kaart, const QString& anker, qreal hoek, QMargins rand = {});

    const QString& anker() const { return m_anker; }
    qreal hoek() const { return m_hoek; }
    QWidget* kaart() const { return parentWidget(); }

    // The opacity the outline is heading for: 1 while `gezocht` is this anchor, else 0.
    qreal doel() const { return m_doel; }
    qreal dekking() const { return m_dekking; }
    void zetDekking(qreal dekking);
    void zetGezocht(const std::optional<QString>& gezocht);

    // The first card on the page marked with that anchor; none when no card carries it.
    static QWidget* zoek(QWidget* pagina, const QString& anker);
    // Hands the page's found card to every anchor on it.
    static void zetGezocht(QWidget* pagina, const std::optional<QString>& gezocht);

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;
    void paintEvent(QPaintEvent*) override;

private:
    void volgKaart();

    QString m_anker;
    qreal m_hoek;
    QMargins m_rand;
    qreal m_doel = 0;
    qreal m_dekking = 0;
    QPropertyAnimation* m_overgang;
};
