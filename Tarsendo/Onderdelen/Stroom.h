#pragma once

#include <QLayout>
#include <QList>

// A flow layout: its widgets in rows, left to right, a new row when the width is used up, with
// `tussenruimte` points between widgets and between rows. Each widget gets its preferred size.
class Stroom : public QLayout {
public:
    explicit Stroom(int tussenruimte, QWidget* ouder = nullptr);
    ~Stroom() override;

    int tussenruimte() const { return m_tussenruimte; }

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breedte) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& vak) override;

private:
    // Lays the items out in `vak` (only measuring unless `plaats`); returns the height used.
    int schik(const QRect& vak, bool plaats) const;

    QList<QLayoutItem*> m_items;
    int m_tussenruimte;
};
