#pragma once

#include <QWidget>

// An empty attachments card's invitation in a dashed box, accent while files hover over it.
class Bijlageleegvak : public QWidget {
public:
    explicit Bijlageleegvak(QWidget* ouder = nullptr);

    bool gemikt() const { return m_gemikt; }
    void zetGemikt(bool gemikt);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool m_gemikt = false;
};
