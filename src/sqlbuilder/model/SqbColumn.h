#pragma once

#include <QString>

#include <optional>

namespace vq {

enum class SqbSort { None, Asc, Desc };
enum class SqbFunction { None, Avg, Count, Max, Min, Sum };

// One column of the builder's column grid: a ticked field of a table box and its settings.
// The texts of the grid cells and of model files come from the *Text() functions below.
struct SqbColumn
{
    QString field;
    QString table;
    bool shown = true;
    SqbSort sort = SqbSort::None;
    SqbFunction function = SqbFunction::None;
    bool grouped = false;
    int width = 0; // pixels on the grid; 0 until the grid sizes it

    bool operator==(const SqbColumn &) const = default;
};

// Cell texts: "Exibir" or empty, "", "Asc" or "Desc", "", "Avg", ... "Sum", "Grupo" or empty.
QString shownText(bool shown);
QString sortText(SqbSort sort);
QString functionText(SqbFunction function);
QString groupText(bool grouped);

// Inverses of the above; nullopt for a text that no cell can hold.
std::optional<bool> shownFromText(const QString &text);
std::optional<SqbSort> sortFromText(const QString &text);
std::optional<SqbFunction> functionFromText(const QString &text);
std::optional<bool> groupFromText(const QString &text);

} // namespace vq
