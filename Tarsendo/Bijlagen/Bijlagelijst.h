#pragma once

#include <QWidget>

// The rows of an attachments card, outlined in the accent colour while files hover over the card.
class Bijlagelijst : public QWidget {
public:
    explicit Bijlagelijst(QWidget* ouder = nullptr) : QWidget(ouder) {}

    bool gemikt() const { return m_gemikt; }
    void zetGemikt(bool gemikt);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool m_gemikt = false;
};
