// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/ExercisePanel.h"

#include "assets/PictureNames.h"
#include "widgets/Accessibility.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "widgets/PictureWidget.h"
#include "widgets/ShapeWidget.h"
#include "widgets/Widgets.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

// The panel's place and size in its parent, in pixels.
constexpr QRect PanelBounds{296, 50, 489, 97};
const QColor PanelColor(255, 255, 200);
constexpr int OutlineWidth = 2;
constexpr int OperatorPictureSize = 19;
constexpr int OperatorPenWidth = 3;
constexpr QSize DigitStartSize{20, 37};
// At most three typed digits, so an answer can reach 999.
constexpr int AnswerLength = 3;
// Below the blank lie the control characters, such as the backspace's.
constexpr QChar FirstPrintable(32);

// Level-1 and arithmetic layout.
constexpr int Level1ButtonTop = 48;
constexpr QPoint CountingAnswer{266, 48};
constexpr int NumbersTop = 30;
constexpr int FirstNumberLeft = 100;
constexpr int OperatorTop = 38;
constexpr int OperatorGap = 110;
constexpr int SecondNumberGap = 30;
constexpr int EqualsGap = 40;
constexpr int AnswerGap = 31;
constexpr int AnswerTop = 28;
constexpr int ResultOffset = 2;
constexpr int ResultRow = 2;

const QColor HundredsColor(0, 128, 0);
const QColor TensColor(255, 0, 0);
const QColor OnesColor(0, 0, 255);

// Indices into each row of digits; drawNumber relies on the order Hundreds, Tens, Ones.
enum Place { Hundreds = 0, Tens = 1, Ones = 2 };

QLabel* makeText(QWidget* parent, const QString& name, const QPoint& at, const QString& text = {})
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(uiFont(FontSize::Pt24, true));
    label->move(at); // sized where its text is shown: measuring 24 points at start costs time
    return label;
}

} // namespace

ExercisePanel::ExercisePanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("exercisePanel"));
    setGeometry(PanelBounds);
    // Every text on the panel stands on the card's colour.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, PanelColor);
    setPalette(palette);

    auto* card = new ShapeWidget(this, ShapeWidget::Kind::RoundRect);
    card->setObjectName(QStringLiteral("exerciseCard"));
    // card and question both fill the panel. question is made later, so it lies above the card.
    card->setGeometry(rect());
    card->setBrushColor(PanelColor);
    card->setPenWidth(OutlineWidth);

    question = new QWidget(this);
    question->setObjectName(QStringLiteral("question"));
    question->setGeometry(rect());
    presentAsText(*question);
    firstLine = makeText(question, QStringLiteral("firstLine"), {16, 10});
    secondLine = makeText(question, QStringLiteral("secondLine"), {16, 50});
    equals = makeText(question, QStringLiteral("equalsSign"), {460, 4}, QStringLiteral("="));

    plus = new PictureWidget(question);
    plus->setObjectName(QStringLiteral("plusSign"));
    minus = new PictureWidget(question);
    minus->setObjectName(QStringLiteral("minusSign"));
    // Drawn once here; each exercise only moves and shows them.
    drawOperatorPictures();

    answer = new QLineEdit(this);
    answer->setObjectName(QStringLiteral("answerField"));
    answer->setAccessibleName(QStringLiteral("Ergebnis"));
    // showLevel1 and showArithmetic move the field, and showRight draws the result at wherever it
    // stands.
    answer->setGeometry(250, 48, 62, 39);
    answer->setFont(uiFont(FontSize::Pt24));
    answer->setMaxLength(AnswerLength);
    // Digits alone, typed or pasted: a pasted text with anything else is refused whole.
    answer->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), answer));
    // Key presses reach eventFilter before the field, which is where Return is handled and
    // non-digits are refused.
    answer->installEventFilter(this);
    // Any change to the text, clearing it in showExercise included, hides the cross and shows the
    // done button.
    connect(answer, &QLineEdit::textChanged, this, &ExercisePanel::answerEdited);

    doneButton = makeButton(this, QStringLiteral("doneButton"), {384, 48, 89, 39}, QStringLiteral("Fertig"),
                              Pictures::DoneButton, {20, 20});

    tick = new PictureWidget(this);
    tick->setObjectName(QStringLiteral("tick"));
    tick->loadPicture(QString::fromLatin1(Pictures::Tick), {61, 62});
    tick->move(400, 17);
    cross = new PictureWidget(this);
    cross->setObjectName(QStringLiteral("cross"));
    cross->loadPicture(QString::fromLatin1(Pictures::Cross), {28, 50});
    cross->move(424, 23);

    for (int row = 0; row < Rows; ++row) {
        for (int place = 0; place < Places; ++place) {
            auto* digit = new QLabel(question);
            // Each label is named after its row and place, so "digit12" is row 1, ones.
            digit->setObjectName(QStringLiteral("digit%1%2").arg(row).arg(place));
            digit->resize(DigitStartSize);
            digit->setAlignment(Qt::AlignCenter);
            digit->setFont(uiFont(FontSize::Pt24, true));
            digits[static_cast<std::size_t>(row)][static_cast<std::size_t>(place)] = digit;
        }
    }
    // Collects the direct children of both the panel and question, and hides all of them except
    // the card and question themselves.
    const QList<QWidget*> pieces = question->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly) + pieces) {
        if (child != card && child != question)
            child->hide();
    }
    // The panel stays hidden until showExercise.
    hide();
}

void ExercisePanel::drawOperatorPictures()
{
    for (PictureWidget* picture : {plus, minus}) {
        // Painted on the panel's colour so that they blend into the card; the flat cap keeps each
        // stroke within the image.
        QImage image(OperatorPictureSize, OperatorPictureSize, QImage::Format_RGB32);
        image.fill(PanelColor);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, OperatorPenWidth, Qt::SolidLine, Qt::FlatCap));
        constexpr int middle = OperatorPictureSize / 2;
        painter.drawLine(0, middle, OperatorPictureSize, middle);
        if (picture == plus)
            painter.drawLine(middle, 0, middle, OperatorPictureSize);
        painter.end();
        picture->resize(OperatorPictureSize, OperatorPictureSize);
        picture->setPicture(image);
    }
}

int ExercisePanel::drawNumber(int value, int row, int top, int left, bool colouredDigits)
{
    auto& rowDigits = digits.at(static_cast<std::size_t>(row));
    const std::array<QColor, Places> colors = colouredDigits
        ? std::array<QColor, Places>{HundredsColor, TensColor, OnesColor}
        : std::array<QColor, Places>{Qt::black, Qt::black, Qt::black};
    // For example, 47 gives {0, 4, 7}.
    const std::array<int, Places> values = {value / 100, (value % 100) / 10, value % 10};

    for (int place = Hundreds; place <= Ones; ++place) {
        QLabel* digit = rowDigits[static_cast<std::size_t>(place)];
        setTextColor(digit, colors[static_cast<std::size_t>(place)]);
        digit->setText(QString::number(values[static_cast<std::size_t>(place)]));
        digit->adjustSize();
        digit->move(digit->x(), top);
        digit->show();
    }
    // Leading zeros vanish: the tens only once the hundreds have.
    for (QLabel* digit : {rowDigits[Hundreds], rowDigits[Tens]}) {
        if (digit->text() != QLatin1String("0"))
            break;
        digit->clear();
        // A cleared digit shrinks to one pixel wide, so the next digit moves left into its place.
        digit->resize(1, digit->height());
    }
    rowDigits[Hundreds]->move(left, top);
    // Each digit starts one pixel before the previous one ends, so neighbours overlap by a pixel.
    rowDigits[Tens]->move(rowDigits[Hundreds]->x() + rowDigits[Hundreds]->width() - 1, top);
    rowDigits[Ones]->move(rowDigits[Tens]->x() + rowDigits[Tens]->width() - 1, top);
    // The width from left to the right edge of the ones digit, which showArithmetic uses to place
    // what follows.
    return rowDigits[Ones]->x() + rowDigits[Ones]->width() - left;
}

void ExercisePanel::showExercise(const ExerciseState& exercise)
{
    answer->clear();
    answer->show();
    hideDigits();
    // A level-one exercise is shown as two lines of words; any other is shown as first number,
    // operator and second number.
    if (exercise.levelOne())
        showLevel1(exercise.addition, exercise.second);
    else
        showArithmetic(exercise.first, exercise.second, exercise.addition, exercise.colouredDigits);
    doneButton->hide();
    show();
    tick->hide();
    // A loading exercise is finished with the done button rather than a typed number, so that
    // button shows at once.
    if (!exercise.loading())
        answer->setFocus();
    else
        doneButton->show();
}

void ExercisePanel::showRight(const ExerciseState& exercise)
{
    doneButton->hide();
    answer->hide();
    if (!exercise.loading()) {
        // The result goes into row 2, two pixels inside the hidden field's place, and the spoken
        // question gains the solution.
        drawNumber(*exercise.solution, ResultRow, answer->y() + ResultOffset, answer->x() + ResultOffset, exercise.colouredDigits);
        question->setAccessibleName(question->accessibleName() + QLatin1Char(' ') + QString::number(*exercise.solution));
    }
    tick->show();
}

void ExercisePanel::showWrong(const ExerciseState& exercise)
{
    if (!exercise.loading()) {
        doneButton->hide();
        cross->show();
        // repaint paints at once rather than on a later pass of the event loop, so the cross shows
        // before the caller goes on.
        repaint();
    }
}

void ExercisePanel::offerAnotherTry()
{
    // With the field hidden, as after a right answer or for loading, nothing takes the focus.
    if (!answer->isHidden()) {
        answer->selectAll();
        answer->setFocus();
    }
}

void ExercisePanel::focusAnswer(bool loading)
{
    if (!loading)
        answer->setFocus();
    else if (!doneButton->isHidden())
        doneButton->setFocus();
}

bool ExercisePanel::awaitsAnswer() const
{
    // Waiting means the panel is shown without the tick: showRight shows the tick, and
    // showExercise hides it.
    return !isHidden() && tick->isHidden();
}

void ExercisePanel::hideDigits()
{
    for (const auto& row : digits) {
        for (QLabel* digit : row)
            digit->hide();
    }
}

void ExercisePanel::showLevel1(bool loading, int second)
{
    if (loading) {
        firstLine->setText(QStringLiteral("Lade mit dem Kran %1").arg(second));
        secondLine->setText(QStringLiteral("Klötze auf den Zug!"));
        answer->hide();
    } else {
        firstLine->setText(QStringLiteral("Wie viele Klötze sind"));
        secondLine->setText(QStringLiteral("auf dem Zug?"));
        answer->move(CountingAnswer);
    }
    // The done button keeps its x position and takes the level-one height.
    doneButton->move(doneButton->x(), Level1ButtonTop);
    // Sized only now that the text is set, which makes adjustSize measure the real words.
    for (QLabel* line : {firstLine, secondLine}) {
        line->adjustSize();
        line->show();
    }
    question->setAccessibleName(firstLine->text() + QLatin1Char(' ') + secondLine->text());
    plus->hide();
    minus->hide();
    equals->hide();
}

void ExercisePanel::showArithmetic(int first, int second, bool addition, bool colouredDigits)
{
    const int w1 = drawNumber(first, 0, NumbersTop, FirstNumberLeft, colouredDigits);
    // Both signs share one spot and only one is visible. With w1 = 40 they stand at 150 and the
    // second number starts at 180; with w2 = 40, the equals sign stands at 230 and the field at
    // 261.
    plus->move(w1 + OperatorGap, OperatorTop);
    minus->move(w1 + OperatorGap, OperatorTop);
    const int operatorLeft = plus->x();
    const int w2 = drawNumber(second, 1, NumbersTop, operatorLeft + SecondNumberGap, colouredDigits);
    equals->move(w2 + operatorLeft + EqualsGap, NumbersTop);
    equals->adjustSize();
    answer->move(equals->x() + AnswerGap, AnswerTop);
    doneButton->move(doneButton->x(), AnswerTop);
    plus->setVisible(addition);
    minus->setVisible(!addition);
    firstLine->hide();
    secondLine->hide();
    equals->show();
    const QString operation = addition ? QStringLiteral("plus") : QStringLiteral("minus");
    question->setAccessibleName(
        QStringLiteral("%1 %2 %3 gleich").arg(QString::number(first), operation, QString::number(second)));
}

bool ExercisePanel::refusedInAnswer(QChar typed)
{
    // Control characters such as backspace are allowed; any printable character other than 0–9 is
    // refused.
    return typed >= FirstPrintable && (typed < QLatin1Char('0') || typed > QLatin1Char('9'));
}

void ExercisePanel::answerEdited()
{
    // Editing after a wrong answer hides its cross.
    if (!cross->isHidden())
        cross->hide();
    doneButton->show();
}

bool ExercisePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != answer || event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    const auto* press = static_cast<QKeyEvent*>(event);
    if (press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter) {
        emit answerEntered();
        // The field still receives Return after answerEntered has been emitted.
        return false;
    }
    // Cursor and other keys without a character pass.
    return !press->text().isEmpty() && refusedInAnswer(press->text().front());
}
