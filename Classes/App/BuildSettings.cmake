# Where the game's outside links lead. A publisher sets these with -D; the defaults are reserved names that lead nowhere.
set(NUBBO_MAIL_ADDRESS "support@example.com" CACHE STRING "The support address")
set(NUBBO_MAIL_ADDRESS_KO "support-ko@example.com" CACHE STRING "The support address for Korean")
set(NUBBO_MAIL_ADDRESS_JA "support-ja@example.com" CACHE STRING "The support address for Japanese")
set(NUBBO_DOWNLOAD_URL "https://example.com/nubbo" CACHE STRING "The game's download link, which goes into posts")
set(NUBBO_STORE_URL "https://store.example.com/nubbo" CACHE STRING "The game's store page")
set(NUBBO_TWITTER_URL "https://example.com/twitter" CACHE STRING "Our Twitter page")
set(NUBBO_FACEBOOK_URL "https://example.com/facebook" CACHE STRING "Our Facebook page")
set(NUBBO_FACEBOOK_URL_KO "https://example.com/facebook/ko" CACHE STRING "Our Facebook page in Korean")
set(NUBBO_LUMET_URL "https://store.example.com/lumet" CACHE STRING "The store page of our other app")

configure_file("${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in" Generated/BuildSettings.h @ONLY)
target_include_directories(game PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/Generated")
