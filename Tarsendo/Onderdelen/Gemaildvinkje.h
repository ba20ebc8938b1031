#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Les.h"

#include <QPointer>
#include <QWidget>

class Ballon;
class GemaildvinkjeModel;
class Mailverslag;

// The mailed mark: a white check on a green disc once a lesson was mailed, nothing before. When
// clickable, a click shows the mail record in a popover.
class Gemaildvinkje : public QWidget {
    Q_OBJECT

public:
    Gemaildvinkje(const QList<Les::Verstuurd>& mails, qreal maat, bool klikbaar,
                  const Kalender& kalender = Kalender::vanHetSysteem(), QWidget* ouder = nullptr);

    GemaildvinkjeModel& model() const { return *m_model; }
    void zetMails(const QList<Les::Verstuurd>& mails);
    // Why queued mails wait beyond the network, from the mail service (`Deeldienst::wachtreden`).
    void zetWachtreden(const std::optional<QString>& wachtreden);
    // The record while its popover is shown.
    Mailverslag* verslag() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // A clickable mark reaches this much further than the symbol on every side.
    static constexpr int klikrand = 3;

protected:
    bool event(QEvent* gebeurtenis) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* gebeurtenis) override;
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override;
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    void toon();
    void volgZichtbaarheid();

    GemaildvinkjeModel* m_model;
    QPointer<Ballon> m_ballon;
    Mailverslag* m_verslag = nullptr;
    bool m_verborgen = false;
};
