/*
 * Takes focus on a click but lets every mouse event pass beneath.
 */
#include "FocusHolder.h"

FocusHolder::FocusHolder(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}
