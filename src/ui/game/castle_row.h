#pragma once
// The row above the table: the five castle pictures with their bonus labels,
// and the two run exclamations. The cards below decide nothing here; the
// row only hears, at each deal, which castles stand, for a screen reader.
#include <QLabel>
#include <QPixmap>
#include <array>
#include <string>

class QImage;

namespace merlonia {

class Pictures;
struct TableState;

// A picture control: the castle pictures above the table.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_scaled;
    qint64 m_scaledFrom = 0;
};

// The two run exclamations' places above the table.
enum class CheerSide { Left, Right };

// The controls keep their names in the game as object names, which tests and
// screen readers find them by.
class CastleRow {
public:
    explicit CastleRow(QWidget& window);
    CastleRow(const CastleRow&) = delete;
    CastleRow& operator=(const CastleRow&) = delete;

    // castle counts from 0 here, as the pictures are loaded in a loop.
    void setPicture(int castle, const QImage& picture);
    // A picture file that cannot be loaded leaves the castle as it was.
    void setPictureFrom(int castle, Pictures& pictures, const std::string& path);
    void show();
    // castle counts from 1, as the bonus is announced.
    void showBonus(int castle, const QString& text);
    void clearBonus(int castle);
    void clearBonuses();
    // The castle image controls, placed at every new round.
    void placeImages();
    // Painted at once: a cheer shows the moment its card is taken.
    void cheer(CheerSide side, const QString& text);
    void clearCheers();
    // What a screen reader says of the castles: standing or cleared, and of
    // their bonuses: what the next castle cleared pays, what one paid. Before
    // the first deal every castle stands.
    void name(const TableState& table, bool dealt);

private:
    void nameBonus(int k);

    // PanCastle1-5, LbCastle1-5, ImgCastle1-5 and LbExpress1-2.
    std::array<PictureBox*, 5> m_castles{};
    std::array<QLabel*, 5> m_bonuses{};
    std::array<QLabel*, 5> m_images{};
    std::array<QLabel*, 2> m_cheers{};
    // The bonus each castle paid this round, and what the next one cleared
    // pays ("" before a deal).
    std::array<QString, 5> m_paid{};
    std::array<bool, 5> m_cleared{};
    QString m_nextBonus;
};

} // namespace merlonia
