#pragma once

#include <cstdint>

namespace nubbo {

/// The player's record on one stage.
class ZoStage {
public:
    virtual ~ZoStage() = default;

    /// Counts a cleared run; true when its grade, in half-stars, is the best so far.
    virtual bool updateRecord(int candy, int grade);
    void increaseDeathCount() { ++deathCount_; }

    bool isClear() const { return playCount_ > 0; }
    bool isUnlock() const { return unlock_; }
    void setUnlock(bool unlock) { unlock_ = unlock; }
    /// Only cleared runs count.
    int getPlayCount() const { return playCount_; }
    void setPlayCount(int count) { playCount_ = count; }
    /// The best grade, in half-stars.
    int getStarCount() const { return starCount_; }
    void setStarCount(int halfStars) { starCount_ = halfStars; }
    int getDeathCount() const { return deathCount_; }
    void setDeathCount(int count) { deathCount_ = static_cast<std::uint16_t>(count); }

protected:
    void countRun();

private:
    bool unlock_ = false;
    int playCount_ = 0;
    int starCount_ = 0;
    std::uint16_t deathCount_ = 0;
};

/// The player's record in the endless mode.
class ZoBlitz final : public ZoStage {
public:
    /// True when either record was beaten.
    bool updateRecord(int candy, int distance) override;

    int getCandyRecord() const { return candyRecord_; }
    void setCandyRecord(int candy) { candyRecord_ = candy; }
    int getDistanceRecord() const { return distanceRecord_; }
    void setDistanceRecord(int distance) { distanceRecord_ = distance; }

private:
    int candyRecord_ = 0;
    int distanceRecord_ = 0;
};

}  // namespace nubbo
