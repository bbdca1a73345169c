#include "blackboard/form3.h"

Form3::Form3() : rt::Screen(QStringLiteral("等式の性質を使って"), rt::fromColourValue(0x00FFC0C0))
{
    Command1 = new rt::Button(this, QStringLiteral("メニューに戻る"), {9360, 1080, 2055, 495},
                              {rt::Face::Gothic, 14.25, true});
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
    setFocusAtOpen(Command1);
}

void Form3::Command1_Click() { unload(); }
