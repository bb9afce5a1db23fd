#pragma once

#include "canvas/View.h"
