#pragma once

#include "Tarsendo/Toonmomenten/ToonmomentdetailModel.h"

#include <QWidget>

class Administratie;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// One participant of a recital in the detail: avatar, name and subject, the programme in two lines
// (beside the name, or under it where the row is narrow), a paperclip when there are attachments; a
// click opens the programme. Every row but the first has a line above it.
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
    void resizeEvent(QResizeEvent* gebeurtenis) override;

private:
    ToonmomentdetailModel::Deelnemer m_deelnemer;
    QLabel* m_samenvatting;
    QHBoxLayout* m_rij;
    QVBoxLayout* m_namen;
    // What the row takes beside the programme: the margins, the avatar, the names and the symbols.
    int m_naast = 0;
    // The programme under the names, where the row has too little room beside them.
    bool m_onder = false;
    bool m_erboven = false;
};
