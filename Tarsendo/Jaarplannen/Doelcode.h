#pragma once

#include "Kern/Jaarplannen/Onderwijsdoel.h"

#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>

class QPainter;

// A goal's code as a small capsule tag. Resting the pointer on it for 0.3 s opens the whole goal
// above it (`Doeltekst`); leaving closes it at once. The popover is a tool window shown without
// activation: it takes neither the focus nor the mouse, so the pointer can leave the tag freely.
class Doelcode : public QWidget {
    Q_OBJECT

public:
    // Runs `klaar` once after `wacht`, never after `context` is gone.
    using Wachter =
        std::function<void(std::chrono::milliseconds wacht, QObject* context, std::function<void()> klaar)>;
    static constexpr std::chrono::milliseconds wachttijd{300};
    static Wachter standaardWachter();

    // `opKleur`: the tag stands on a coloured surface and gets the card fill.
    Doelcode(const Onderwijsdoel& doel, bool opKleur, QWidget* ouder = nullptr,
             Wachter wachter = standaardWachter());

    bool toont() const { return !m_ballon.isNull(); }
    bool wacht() const { return m_wacht.has_value(); }
    QWidget* ballon() const { return m_ballon; }
    QColor vulling() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // For views that draw their own rows: a tag's size and drawing, and the whole goal opened over
    // `vak` (in global coordinates) as the tag opens it, a window its caller closes by deleting it.
    static QSize maatVan(const Onderwijsdoel& doel);
    static void teken(QPainter& schilder, const QRectF& vak, const Onderwijsdoel& doel, bool opKleur);
    static QWidget* toonBallon(const Onderwijsdoel& doel, QWidget* eigenaar, const QRect& vak);

protected:
    void enterEvent(QEnterEvent* gebeurtenis) override;
    void leaveEvent(QEvent* gebeurtenis) override;
    void hideEvent(QHideEvent* gebeurtenis) override;
    void paintEvent(QPaintEvent*) override;

private:
    void open();
    void sluit();

    Onderwijsdoel m_doel;
    bool m_opKleur;
    Wachter m_wachter;
    std::optional<quint64> m_wacht; // the pending opening; a later entry or a leave replaces it
    quint64 m_teller = 0;
    QPointer<QWidget> m_ballon;
};
