// From one item or offer of the shop's sources to its row in the game's documents.
#pragma once

#include "Core/Record.h"
#include "DataModule/Items/ItemCodes.h"

namespace bake {

Json::Value definitionRow(const Record& item);
/// Without its texts.
Json::Value offerRow(const Record& item, const Json::Value& definition, const Record& offer);
/// The offer's own text or else the item's, with "{count}" and "{seconds}" filled in.
std::string offerText(const Record& item, const Record& offer, const char* key, const char* language);

}  // namespace bake
