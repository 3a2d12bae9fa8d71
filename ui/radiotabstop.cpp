#include "ui/radiotabstop.h"

#include <QRadioButton>
#include <vector>

namespace RadioTabStop {

namespace {

// Arrow keys move the focus among auto-exclusive buttons whatever their focus policy, so
// only the Tab chain changes.
void follow(const std::vector<QRadioButton *> &group)
{
    for (QRadioButton *button : group)
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace

void attach(std::initializer_list<QRadioButton *> buttons)
{
    const std::vector<QRadioButton *> group(buttons);
    follow(group);
    for (QRadioButton *button : group)
        QObject::connect(button, &QRadioButton::toggled, button, [group] { follow(group); });
}

} // namespace RadioTabStop
