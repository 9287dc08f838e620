// The names of the player's folders and of the files in a content pack, shared by the game and the baker.
#pragma once

namespace nubbo {

inline constexpr char kDataDir[] = "Data";
inline constexpr char kOptionArchive[] = "dataFile1.zoz";
inline constexpr char kProgressArchive[] = "dataFile2.zoz";
inline constexpr char kInventoryArchive[] = "dataFile3.zoz";
inline constexpr char kAchievementArchive[] = "dataFile4.zoz";
/// Names the archives of a folder that are being written as one commit, while they are put in place.
inline constexpr char kCommitRecord[] = "commit.list";

/// A pack's folder is named for the pack. The two built-in skins ship in the package.
inline constexpr char kShopPack[] = "Shop";
inline constexpr char kDefaultSkinPack[] = "NubboNkd";
inline constexpr char kCreditSkinPack[] = "Credit";

inline constexpr char kItemDefinitionArchive[] = "shopFile1.zoz";
inline constexpr char kItemDefinitionEntry[] = "ZoItemReferenceWrapper.json";
inline constexpr char kCatalogueArchive[] = "shopFile2.zoz";
inline constexpr char kShopArtArchive[] = "shopFile3.zoz";

inline constexpr char kSkinArchive[] = "skinFile.zoz";
inline constexpr char kPostImageFile[] = "Gorvane_Quib_Post.png";

/// Plain JSON, in spite of its name.
inline constexpr char kVersionFile[] = "patch.zoz";

}  // namespace nubbo
