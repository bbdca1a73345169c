/*
 * Builds the menu screen: a title, three buttons that each open a lesson screen through rt::visit,
 * an end button that calls rt::endProgram, and a box that a two-second timer redraws with one
 * sample equation. Each sample is placed at a random position, colour and size. Controls are
 * placed in twips and stacked top first, and the tab order differs from the stacking. Unloading
 * the menu also ends the program.
 */
#include "app/menu/form1.h"

#include "app/menu/sample_equations.h"
#include "balance/form2.h"
#include "blackboard/form3.h"
#include "transposition/form4.h"

namespace {

constexpr QRgb kWindowBack = rt::fromColourValue(0x00FFC0C0);
constexpr QRgb kTitleBack = rt::fromColourValue(0x00FF8080);
constexpr QRgb kTitleText = rt::fromColourValue(0x00800000);
constexpr int kTimerIntervalMs = 2000;
constexpr double kTitlePoints = 48;
constexpr double kButtonPoints = 20.25;
constexpr double kEndButtonPoints = 21.75;

}  // namespace

Form1::Form1() : rt::Screen(QStringLiteral("等式の性質メニュー"), kWindowBack) {
    const rt::FontSpec buttonFont{rt::Face::Gothic, kButtonPoints, false};
    Label1 =
        new rt::Label(this, QStringLiteral("等式の性質を考えよう"), {1080, 240, 9975, 1095},
                      {kTitleBack, kTitleText, true, {rt::Face::RoundGothic, kTitlePoints, true}});
    Command1 = new rt::Button(this, QStringLiteral("等式の性質を考える"), {120, 1800, 4455, 735},
                              buttonFont);
    Command2 = new rt::Button(this, QStringLiteral("等式の性質を使って計算"),
                              {120, 3240, 4455, 735}, buttonFont);
    Command4 =
        new rt::Button(this, QStringLiteral("移項の意味"), {120, 4680, 4335, 735}, buttonFont);
    Command3 = new rt::Button(this, QStringLiteral("終　了 す る"), {120, 6120, 4455, 735},
                              {rt::Face::Gothic, kEndButtonPoints, false});
    Picture1 =
        new rt::Box(this, {3120, 1680, 8655, 6855},
                    {kWindowBack, 0xFF000000, rt::Border::None, {rt::Face::Default, 9, false}});
    Picture1->setObjectName(QStringLiteral("Picture1"));

    // The stacking and tab orders are separate lists: Command4 lies above Command3 in the stack
    // but is reached by Tab only after Picture1.
    rt::stackTopFirst({Label1, Command1, Command2, Command4, Command3, Picture1});
    rt::setTabOrder({Command1, Command2, Command3, Picture1, Command4});
    setFocusAtOpen(Command1);

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);

    // Whenever this screen emits unloaded, the whole program ends.
    connect(this, &rt::Screen::unloaded, this, [] { rt::endProgram(); });

    Timer1 = new QTimer(this);
    // A precise timer keeps each tick close to the two-second interval.
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(kTimerIntervalMs);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    Timer1->start();
}

void Form1::Command1_Click() {
    rt::visit<Form2>();
}
void Form1::Command2_Click() {
    rt::visit<Form3>();
}
void Form1::Command4_Click() {
    rt::visit<Form4>();
}
void Form1::Command3_Click() {
    rt::endProgram();
}

void Form1::Timer1_Timer() {
    // Each tick erases the previous sample's text, keeping any image. It then prints one new
    // equation, with position, colour, size and choice all derived from a single random draw.
    Picture1->cls();
    const menu::SampleDraw draw = menu::drawSample(rt::random());
    Picture1->setPrintPosition(draw.x, draw.y);
    Picture1->setColourIndex(draw.colour);
    Picture1->setFontSize(draw.size);
    Picture1->setBold(true);
    Picture1->print(menu::sampleEquation(draw.choice));
}
