#pragma once

#include "validationerror.h"

#include <optional>

// The form field of the add/edit screen that a finding is shown under.
enum class ValidationField { title, date, emoji };

// The field a finding belongs to; none for the tag-name findings, which no event field shows.
std::optional<ValidationField> validationField(const ValidationError &error);
