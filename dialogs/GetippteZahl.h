#pragma once
// A number field of a master-data record read only where the user typed into it. Such a
// record is written whole for a change of one of its values: a field that still shows the
// value it was given keeps that value exactly, decimals beyond those the field shows
// included, so that a save of another value does not round a stored one.
//
//   LeseGetippteZahl(dx, *this, kIdDichte, m_dichte, feldregel::kBodenDichte);
#include <QWidget>

#include "platform/numbers/FeldRegel.h"
#include "platform/ui/DataExchange.h"

// Loading shows the value as ui::DataExchange::zahl does; saving reads a field typed into
// (or one whose value lies outside the rule) as ui::DataExchange::zahl does, with its box
// and throw for a refused text.
void LeseGetippteZahl(ui::DataExchange& dx, QWidget& dialog, int id, float& wert, const SFeldRegel& regel);
