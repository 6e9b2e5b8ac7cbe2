/*
 * Records the answers of one play-test round in memory and adds them to the category's CSV log
 * when the round is saved. StartRecoredr must come first: it sets the file, the start time and the
 * test number that the later calls use. The number comes from counting the empty lines that end
 * earlier blocks, so the writing and the counting have to agree on that format.
 */
#include "tools/qa/playlog/ProcessTesting.h"

#include "core/time/TimeSystem.h"
#include "engine/Time.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"
#include "foundation/files/Files.h"
#include "foundation/text/Encoding.h"
#include "foundation/text/Strings.h"
#include "tools/qa/wordlist/WordListKeys.h"

#include <fmt/format.h>

namespace plinkary {
namespace {

/// A cell between double quotes, with each quote inside written twice.
std::string Quoted(std::string_view text) {
    return "\"" + ReplaceAll(text, "\"", "\"\"") + "\"";
}

/// Quoted only when the text would otherwise break the columns.
std::string Cell(std::string_view text) {
    return text.find_first_of(",\"\r\n") == std::string_view::npos ? std::string(text) : Quoted(text);
}

std::string Score(int score) {
    // Negative means no score was given, as with the initial -1; 0 is a real score.
    return score < 0 ? "Not Set" : std::to_string(score);
}

} // namespace

std::string ProcessTesting::FileNameOf(std::string_view categoryId) {
    return PercentEncode(categoryId) + ".csv";
}

std::filesystem::path ProcessTesting::CombinePath(std::string_view fileName) {
    return Folders::PersistentData() / ROOT_PATH / fileName;
}

// For "a\n\n" the first break ends a filled line and the second an empty one, giving 1. A break
// inside a quoted cell is ignored, and a doubled quote flips the state twice, leaving it
// unchanged. "\r" doesn't fill a line, so Windows line ends count the same.
int ProcessTesting::CountEmptyLine(std::string_view text) {
    int count = 0;
    bool quoted = false;
    bool lineEmpty = true;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
            lineEmpty = false;
        } else if (c == '\n' && !quoted) {
            count += lineEmpty ? 1 : 0;
            lineEmpty = true;
        } else if (c != '\r') {
            lineEmpty = false;
        }
    }
    return count;
}

std::string_view ProcessTesting::Synonym(const AnswerViewModel& answer) {
    using State = AnswerViewModel::State;
    if (!answer.isValidAnswer()) {
        return "-";
    }
    return answer.state == State::synonym || answer.state == State::autoCorrectSynonym ? "Y" : "N";
}

void ProcessTesting::StartRecoredr(const CoreGameController* /*gameController*/, const Category& category,
                                   Gender gender) {
    _gender = gender;
    _categoryId = category.id;
    _lastTime = Time::GameTime();
    // Cleared here because saving leaves the answers in place.
    _recordAnswers.clear();
    _fileName = FileNameOf(category.id);
    const std::filesystem::path path = CombinePath(_fileName);
    if (const std::optional<std::string> text = Files::TryRead(path)) {
        // Two finished blocks make this one number 3.
        _counter = CountEmptyLine(*text) + 1;
    } else {
        Files::WriteAtomically(path, std::string(HEADER) + "\n");
        _counter = 1;
    }
}

void ProcessTesting::RecorderAnswer(const AnswerViewModel& answer) {
    // The start time is never moved forward, so this is the time since the round began and not
    // since the previous answer.
    _recordAnswers.push_back({.answer = answer, .time = Time::GameTime() - _lastTime});
}

std::string ProcessTesting::Summary() const {
    const std::string tester = fmt::format("{} - {} - {}", Preferences::Get().GetString(WordListKeys::username),
                                           EnumName(_gender), TimeSystem::Now().ToString("M/d/yyyy"));
    // Feedback is always quoted, so its line breaks can't pass for the end of a block.
    return fmt::format("{},{},{},{}", Cell(tester), Score(funScore), Score(hardScore), Quoted(feedBack));
}

std::string ProcessTesting::Line(const RecordAnswer& record, std::string_view summary) const {
    const AnswerViewModel& answer = record.answer;
    return fmt::format("{},{},{},{},{:.2f} ,Test {},{},{}\n", Quoted(answer.original),
                       Quoted(answer.isValidAnswer() ? answer.stripped : "-"), answer.score, Synonym(answer),
                       record.time.count(), _counter, record.isDisputed ? "X" : "", summary);
}

void ProcessTesting::SaveRecorder() {
    const std::string summary = Summary();
    std::string block;
    for (std::size_t i = 0; i < _recordAnswers.size(); ++i) {
        // With three answers, only the line at index 2 carries the summary; the others leave it
        // blank.
        block += Line(_recordAnswers[i], i + 1 == _recordAnswers.size() ? summary : "");
    }
    // This empty line is what CountEmptyLine counts. It is written even for a round without
    // answers, so the next test number still moves on.
    block += "\n";
    const std::filesystem::path path = CombinePath(_fileName);
    // The log is read and written back whole with the block at its end. If it has gone since the
    // start, it begins again with the header.
    Files::WriteAtomically(path, Files::TryRead(path).value_or(std::string(HEADER) + "\n") + block);
}

} // namespace plinkary
