#pragma once

#include "engine/Object.h"
#include "foundation/text/EnumNames.h"
#include "foundation/time/Seconds.h"
#include "round/categories/Category.h"
#include "round/judging/AnswerViewModel.h"

#include <filesystem>
#include <string>
#include <vector>

namespace plinkary {

class CoreGameController;

enum class Gender { NoSet, Male, Female };
PV_ENUM(Gender, NoSet, Male, Female)

/// One answer of a play test, with the time since the round's recording began.
struct RecordAnswer {
    AnswerViewModel answer;
    bool isDisputed = false;
    Seconds time{};
};

/// Records one play-test round and appends it as a block to its category's log, a CSV file that only ever grows.
class ProcessTesting final : public Object {
public:
    static constexpr std::string_view ROOT_PATH = "CategoryPlayLogs";
    static constexpr std::string_view HEADER =
        "Inputted Answer,Resolves To, Points,Is Synonym?, Input time (seconds),Test #,Disputed?,Gender - Date Tested, "
        "Fun Score, Hard Score, FeedBack";

    /// Creates the log with its header when it is missing, and numbers this block after those already there.
    void StartRecoredr(const CoreGameController* gameController, const Category& category, Gender gender);
    void RecorderAnswer(const AnswerViewModel& answer);
    /// Appends the block: a line for each answer, the summary on the last, then an empty line.
    void SaveRecorder();

    /// The log of a category. Its id is encoded, so that no id can name a file elsewhere.
    static std::string FileNameOf(std::string_view categoryId);
    static std::filesystem::path CombinePath(std::string_view fileName);
    /// The blocks in a log: empty lines outside quoted cells.
    static int CountEmptyLine(std::string_view text);
    static std::string_view Synonym(const AnswerViewModel& answer);

    int Counter() const { return _counter; }
    const std::string& FileName() const { return _fileName; }

    int funScore = -1;
    int hardScore = -1;
    std::string feedBack;

private:
    std::string Summary() const;
    std::string Line(const RecordAnswer& record, std::string_view summary) const;

    std::string _categoryId;
    Seconds _lastTime{};
    Gender _gender = Gender::NoSet;
    int _counter = 1;
    std::string _fileName;
    std::vector<RecordAnswer> _recordAnswers;
};

} // namespace plinkary
