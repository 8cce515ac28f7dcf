#pragma once

#include "engine/page/Page.h"

#include <vector>

namespace vq {

// A small report's pages: A4 (2100 by 2970 tenths of a millimetre, 100 margins), texts in
// three families and three alignments, an amount, a date and a code among them, a line, a
// rectangle, an ellipse, a picture and a path; `count` pages, each saying its number.
std::vector<Page> fixturePages(int count = 2);

// The texts every fixture page shows, for readers to find.
inline constexpr const char *kFixtureTitle = "Relatório de Vendas";
inline constexpr const char *kFixtureCustomer = "Conceição & Filhos <Ltda>";
inline constexpr const char *kFixtureAmount = "1.234,56";
inline constexpr const char *kFixtureDate = "25/12/2026";
inline constexpr const char *kFixtureCode = "007";

} // namespace vq
