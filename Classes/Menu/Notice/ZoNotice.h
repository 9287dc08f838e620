#pragma once

#include <string>

namespace nubbo {

enum NoticeTag : int { NOTICE_UPDATE = 0, NOTICE_NOTICE = 1, NOTICE_EVENT = 2 };

/// A notice as the web service sent it.
struct ZoNotice {
    int id = -1;
    std::string title;
    /// The address of its picture.
    std::string content;
    /// The address that a tap on the picture opens.
    std::string link;
    /// A NoticeTag, or a kind that this version does not know.
    int tag = -1;
    /// YYYYMMDD.
    std::string date;
    /// The player has never opened it.
    bool isNew = true;
};

}  // namespace nubbo
