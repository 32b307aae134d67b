// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassSetPages.h"

#include "PdfFile.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace {

const QString kTitle = QStringLiteral("Klassensatz: Base64 von Hand");

// Points on a page of 72 points per inch.
constexpr int kResolution = 72;
constexpr int kMargin = 40;
constexpr int kBoxHeight = 20;
constexpr int kBoxGap = 4;
constexpr int kCharacterWidth = 8; // a box's room per character at the answer font

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

QFont PageFont(const char* family, int size, bool bold = false)
{
    QFont font(QString::fromLatin1(family));
    // The size is in pixels because the painter's scale makes one pixel one point. A point size
    // would be converted by the device's resolution and then scaled again.
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

QString CharsetName(Charset charset)
{
    return charset == Charset::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1252");
}

QString Instructions(Direction direction)
{
    if (direction == Direction::Encode)
        return QStringLiteral("Schreibe zu jedem Zeichen seinen Hex-Code und seine acht Bits. Teile die Bits in "
                              "Gruppen zu sechs, die letzte mit Null-Bits aufgefüllt, und suche zu jeder Gruppe das "
                              "Base64-Zeichen. Fülle den Code mit „=“ auf, bis seine Länge durch vier teilbar ist.");
    return QStringLiteral("Suche zu jedem Zeichen des Codes seinen Wert im Base64-Alphabet („=“ hat keinen). "
                          "Schreibe jeden Wert als sechs Bits, teile die Bits in Bytes zu acht (übrige "
                          "Padding-Bits fallen weg), schreibe jedes Byte als Hex-Code und lies den Text ab.");
}

// The items of a stage's solution: one box each on the sheet.
QStringList Items(const ExerciseTask& task, Direction direction, Stage stage)
{
    const QString solution = FromUtf8(Solution(task, direction, stage));
    // Text and code get one box per character, so a blank within a word keeps its box. Other
    // stages are split at single blanks: "4D 61 6E" gives three items, and two blanks in a row
    // would give an empty one.
    if (stage == Stage::Text || stage == Stage::Base64) {
        QStringList characters;
        for (const QChar character : solution)
            characters << QString(character);
        return characters;
    }
    return solution.split(u' ');
}

// Draws on one device from top to bottom. Text and Boxes draw at y_ and move it down by what they
// used, so the order of calls is the order on the page. All coordinates are in points.
class ClassSetPainter {
public:
    // The width is converted from device dots to points: 4800 dots at 600 per inch give 4800 * 72
    // / 600 = 576. The painter is scaled by the inverse factor, so both must use kResolution.
    explicit ClassSetPainter(QPagedPaintDevice& device)
        : device_(device)
        , painter_(&device)
        , width_(device.width() * kResolution / device.logicalDpiX())
    {
        painter_.scale(static_cast<double>(device.logicalDpiX()) / kResolution,
                       static_cast<double>(device.logicalDpiY()) / kResolution);
    }

    void Sheet(const ExerciseTask& task, Direction direction)
    {
        // The painter serves all pages, so y_ still holds the end of the page before and must be
        // set back.
        y_ = kMargin;
        Text(QStringLiteral("Übungsblatt Base64 – Aufgabe %1").arg(task.number), PageFont("Liberation Serif", 16, true));
        y_ += 6;
        Text(QStringLiteral("Name: ______________________________     Datum: ______________"),
             PageFont("Liberation Serif", 11));
        Text(QStringLiteral("Zeichensatz: %1").arg(CharsetName(task.charset)), PageFont("Liberation Serif", 11));
        y_ += 8;
        Text(FromUtf8(TaskSentence(task, direction)), PageFont("Liberation Serif", 15, true));
        Text(Instructions(direction), PageFont("Liberation Serif", 10));
        // The solution determines only the number and width of the boxes and is not itself written
        // on the sheet.
        for (const Stage stage : StagesOf(direction)) {
            y_ += 8;
            Text(QString::fromUtf8(StageName(stage)), PageFont("Liberation Sans", 11, true));
            Boxes(Items(task, direction, stage));
        }
        y_ += 16;
        Alphabet();
        y_ += 8;
        Text(QStringLiteral("Prüfen im Programm: Übungen (F2), Aufgabe %1, %2, Zeichensatz %3.")
                 .arg(task.number)
                 .arg(direction == Direction::Encode ? QStringLiteral("Kodieren") : QStringLiteral("Dekodieren"))
                 .arg(CharsetName(task.charset)),
             PageFont("Liberation Serif", 9));
    }

    void Solutions(const std::vector<ExerciseTask>& tasks, Direction direction)
    {
        y_ = kMargin;
        Text(QStringLiteral("Lösungen des Klassensatzes"), PageFont("Liberation Serif", 16, true));
        Text(direction == Direction::Encode ? QStringLiteral("Aufgabe: Wort → Base64 | Hex-Codes")
                                            : QStringLiteral("Aufgabe: Code → Text | Werte | Hex-Codes"),
             PageFont("Liberation Serif", 10));
        // The answer first, so that it is never cut; the stages on the way after it.
        const std::vector<Stage> onTheWay = direction == Direction::Encode
            ? std::vector<Stage>{Stage::HexCodes}
            : std::vector<Stage>{Stage::Values, Stage::HexCodes};
        for (const ExerciseTask& task : tasks) {
            const bool encode = direction == Direction::Encode;
            // Word and code are filled in by one call with two arguments, so a "%3" inside a word
            // is not taken for a placeholder. The first task would read "1: Man → TWFu" when
            // encoding; when decoding, the two change places.
            QString row = QStringLiteral("%1: %2 → %3")
                              .arg(task.number)
                              .arg(FromUtf8(encode ? task.word : task.code), FromUtf8(encode ? task.code : task.word));
            for (const Stage stage : onTheWay)
                row += QStringLiteral(" | ") + FromUtf8(Solution(task, direction, stage));
            Text(row, PageFont("Liberation Mono", 8));
        }
    }

    // Leaves y_ alone; Sheet and Solutions each start at the top margin themselves.
    void NewPage()
    {
        device_.newPage();
    }

private:
    void Text(const QString& text, const QFont& font)
    {
        painter_.setFont(font);
        const QRect box(kMargin, y_, width_ - 2 * kMargin, 400);
        // Measured with the same font, box and flags as the drawing, so the height includes
        // wrapped lines. The font must be set before this. A third of its size is added as a gap,
        // 5 points for size 16.
        const QRect used = painter_.boundingRect(box, Qt::TextWordWrap, text);
        painter_.drawText(box, Qt::TextWordWrap, text);
        y_ += used.height() + font.pixelSize() / 3;
    }

    // The Base64 alphabet with every character's value, in four rows of sixteen.
    void Alphabet()
    {
        Text(QStringLiteral("Das Base64-Alphabet"), PageFont("Liberation Sans", 11, true));
        const QString alphabet =
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
        for (int row = 0; row < 4; ++row) {
            QStringList cells;
            // Row 1 runs from Q=16 to f=31. Values are padded to two places, as in "A= 0", so the
            // columns line up in the fixed-width font.
            for (int value = 16 * row; value < 16 * row + 16; ++value)
                cells << QStringLiteral("%1=%2").arg(alphabet[value]).arg(value, 2);
            Text(cells.join(QStringLiteral("  ")), PageFont("Liberation Mono", 9));
        }
    }

    // One empty box per item, as wide as the item, wrapped at the margin.
    void Boxes(const QStringList& items)
    {
        int x = kMargin;
        for (const QString& item : items) {
            // Eight characters give 8 * 8 + 8 = 72 points, two give 24; the extra 8 leave room at
            // the sides.
            const int width = static_cast<int>(item.size()) * kCharacterWidth + 8;
            // On a page 595 points wide the limit is 555. Boxes of 72 start 76 apart, so six fit,
            // and the seventh, from 496 to 568, starts a new row.
            if (x + width > width_ - kMargin) {
                x = kMargin;
                y_ += kBoxHeight + kBoxGap;
            }
            painter_.drawRect(QRect(x, y_, width, kBoxHeight));
            x += width + kBoxGap;
        }
        // Closes the last row, which the loop leaves open, so the next text does not run into the
        // boxes.
        y_ += kBoxHeight + kBoxGap;
    }

    // Kept beside the painter because a new page is asked of the device, not of the painter.
    QPagedPaintDevice& device_;
    QPainter painter_;
    int width_;
    int y_ = kMargin;
};

} // namespace

bool WriteClassSetPdf(const std::vector<ExerciseTask>& tasks, Direction direction, const QString& fileName)
{
    return WritePdfFile(fileName, kTitle, [&](QPagedPaintDevice& pages) {
        // Local to the callback, so its destructor ends the painting before control returns to
        // WritePdfFile.
        ClassSetPainter painter(pages);
        // Each sheet is followed by a page change, so the solutions get a page of their own: three
        // tasks put them on the fourth. Without tasks only the solutions' heading is drawn.
        for (const ExerciseTask& task : tasks) {
            painter.Sheet(task, direction);
            painter.NewPage();
        }
        painter.Solutions(tasks, direction);
    });
}
