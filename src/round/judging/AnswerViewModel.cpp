/*
 * Builds a judged answer from the entry that matched, the verdict and the player's raw input.
 */
#include "round/judging/AnswerViewModel.h"

#include "round/categories/Answer.h"

namespace plinkary {

AnswerViewModel::AnswerViewModel(const Answer& matched, State verdict, std::string_view input)
    : answer(matched.answer), stripped(matched.stripped), rarity(matched.rarity), state(verdict), original(input) {}

} // namespace plinkary
