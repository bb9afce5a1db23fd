/*
 * Stores the selection and emits changed on every set, even an unchanged one.
 */
#include "SelectionModel.h"

void SelectionModel::set(const Selection &selection)
{
    m_value = selection;
    emit changed();
}
