#pragma once

#include <QImage>
#include <QWidget>

// The initials shown for a name: the first character of the first word and, with two or more words,
// the first letter of the last word, upper-cased; "?" for a name without words.
QString initialen(QStringView naam);

// A round avatar: the photo when there is one, otherwise the initials on a warm fill.
class Avatar : public QWidget {
    Q_OBJECT

public:
    Avatar(const QString& naam, qreal maat, bool gekozen = false, QImage foto = {}, QWidget* ouder = nullptr);

    void zetNaam(const QString& naam);
    void zetFoto(QImage foto);
    void zetGekozen(bool gekozen);
    const QImage& foto() const { return m_foto; }
    qreal maat() const { return m_maat; }

    QColor vulling() const;
    qreal lettergrootte() const { return m_maat * 0.39; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_naam;
    qreal m_maat;
    bool m_gekozen;
    QImage m_foto;
};

// The photos decoded once for the whole process, by photo key. A new photo always gets a new key,
// so an entry never goes stale.
namespace Fotobeelden {
// The image for a key: from the cache, else decoded from `data` (and then kept); nothing when the
// data is empty or does not decode.
QImage beeld(const QString& sleutel, const QByteArray& data);
bool bevat(const QString& sleutel);
} // namespace Fotobeelden
