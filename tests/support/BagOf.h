#pragma once

#include "document/AttributeBag.h"

#include <initializer_list>
#include <utility>

/// A bag with the given keys and values, set in this order.
inline AttributeBag bagOf(std::initializer_list<std::pair<const char *, QString>> values)
{
    AttributeBag bag;
    for (const auto &[key, value] : values)
        bag = bagSet(bag, QString::fromUtf8(key), value);
    return bag;
}
