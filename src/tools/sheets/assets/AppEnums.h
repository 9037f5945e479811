#pragma once

#include "base/BrushType.h"
#include "base/ColorPackType.h"
#include "tools/sheets/SheetEnum.h"

// The app's enumerations as a sheet knows them, by name and number, for the records' enum
// fields: a cell may give "Bucket" or 1. Declared here for each enumeration a record has; a
// record with another one does not link until it is added. Built on first use; read-only.
template <class E> const SheetEnum& AppEnum();

template <> const SheetEnum& AppEnum<tintora::BrushType>();
template <> const SheetEnum& AppEnum<tintora::ColorPackType>();
