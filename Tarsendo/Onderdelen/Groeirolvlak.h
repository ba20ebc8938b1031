#pragma once

#include <QScrollArea>

// A vertical scroll area as tall as its content up to `grens`; past that its content scrolls.
class Groeirolvlak : public QScrollArea {
    Q_OBJECT

public:
    Groeirolvlak(QWidget* inhoud, int grens, QWidget* ouder = nullptr);

    int grens() const { return m_grens; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breedte) const override;

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

    int m_grens;
};
