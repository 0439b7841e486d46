// Precompiled for the tests.
#include "pch.h"

#include "../tests/support/printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
