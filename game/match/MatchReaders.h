#pragma once

#include <optional>
#include <string>
#include <vector>

namespace QZ::Main {

// What the match engine reads from the rest of the game: the tutorial flag,
// the match counts and stored computer levels, the player's balance against
// the cost of the big withdrawal, the game day, the day's reward claims left,
// the stage row and the test switch. The defaults read the real managers;
// tests replace single answers.
class MatchReaders {
 public:
  struct AiLevelRow {
    float OnlineProbability = 0.0f;
    float LocalProbability = 0.0f;
    int Level = 0;
  };
  struct RollNumRow {
    int Num = 0;
    float Probability = 0.0f;
  };
  struct EmojiRow {
    int EventType = 0;
    bool IsEnemyResponse = false;
    std::vector<float> ShowProb;
    std::vector<int> ShowType;
    std::vector<float> EnemyShowProb;
    std::vector<int> EnemyShowType;
  };
  // The parts of the current stage row that set a Stage match up.
  struct StageSetup {
    int Id = 0;
    std::vector<int> AiColors;
    std::vector<int> Startpos;
    std::vector<int> AiLevels;
  };

  virtual ~MatchReaders() = default;

  virtual bool IsCompleteGameGuide() const;
  virtual int GamePlayCount() const;
  virtual int Local2PAiLevel() const;
  virtual std::vector<int> LocalAiLevel() const;
  virtual void SetLocalAiLevel(int level);
  virtual double LocalHongBaoAllNum() const;
  virtual double BigWithdrawCost() const;
  virtual int GameDay() const;
  virtual int MissionRemain(const std::string& mission) const;
  virtual std::optional<StageSetup> CurStage() const;
  virtual bool IsOpenAiTest() const;
  virtual bool IsShakeOn() const;

  virtual std::vector<AiLevelRow> AiLevelInfos() const;
  virtual std::vector<RollNumRow> RollNumInfos() const;
  virtual std::vector<EmojiRow> EmojiInfos() const;
};

}  // namespace QZ::Main
