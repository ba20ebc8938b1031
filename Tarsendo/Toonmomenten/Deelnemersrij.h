#pragma once

#include "Tarsendo/Toonmomenten/ToonmomentdetailModel.h"

#include <QWidget>

class Administratie;
class QLabel;

// One participant of a recital in the detail: avatar, name and subject, the programme in two lines,
// a paperclip when there are attachments; a click opens the programme. Every row but the first has a
// line above it.
class Deelnemersrij : public QWidget {
    Q_OBJECT

public:
    Deelnemersrij(Administratie& administratie, const ToonmomentdetailModel::Deelnemer& deelnemer,
                  QWidget* ouder = nullptr);

    const ToonmomentdetailModel::Deelnemer& deelnemer() const { return m_deelnemer; }
    QLabel* samenvatting() const { return m_samenvatting; }
    bool heeftLijn() const { return !m_deelnemer.eerste; }

signals:
    void geopend();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    ToonmomentdetailModel::Deelnemer m_deelnemer;
    QLabel* m_samenvatting;
    bool m_erboven = false;
};
