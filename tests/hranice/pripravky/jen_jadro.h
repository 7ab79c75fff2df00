// SPDX-License-Identifier: MIT
#pragma once

double polovina(double x);
