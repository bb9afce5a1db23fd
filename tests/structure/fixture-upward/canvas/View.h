#pragma once

#include "document/Model.h"
