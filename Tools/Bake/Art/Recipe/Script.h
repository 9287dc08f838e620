#pragma once

#include <map>
#include <span>

#include "Art/Place.h"
#include "Core/Job.h"

namespace bake::art {

/// A line of a recipe once its variables are filled in.
struct Statement {
    Place place;
    std::vector<std::string> words;  ///< Never empty.
    std::vector<Statement> block;

    const std::string& keyword() const { return words[0]; }
    /// Fails when the line is too short.
    const std::string& word(size_t index) const;
    double number(size_t index) const;
    std::span<const std::string> wordsFrom(size_t index) const;
};

enum class Detail { Everything, TopLevel };

/// Reads a recipe, after the shared templates, and works off `let`, `for`, `if`, `define` and `include`, so that only
/// statements about art remain. `TopLevel` leaves their blocks out, which is enough to see what a recipe makes.
std::vector<Statement> expandRecipe(Inputs& inputs, const std::string& recipe, Detail detail);

}  // namespace bake::art
