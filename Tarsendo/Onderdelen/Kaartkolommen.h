#pragma once

#include <QList>
#include <QWidget>

class QBoxLayout;

// Cards in two columns that share the width, 14 points apart, or the second column below the first.
class Kaartkolommen : public QWidget {
    Q_OBJECT
public:
    static constexpr int tussenruimte = 14;

    Kaartkolommen(bool naastElkaar, const QList<QWidget*>& links, const QList<QWidget*>& rechts,
                  QWidget* ouder = nullptr);
    bool naastElkaar() const { return m_naastElkaar; }
    void zetNaastElkaar(bool naastElkaar);

    QWidget* linkerkolom() const { return m_links; }
    QWidget* rechterkolom() const { return m_rechts; }

private:
    bool m_naastElkaar;
    QBoxLayout* m_lagen;
    QWidget* m_links;
    QWidget* m_rechts;
};
