#include "round/judging/TypoMatcher.h"

#include "foundation/text/Utf.h"

#include <algorithm>

namespace plinkary {

TypoMatcher::TypoMatcher(std::string_view typed, float sensitivity)
    : _typed(ToUtf16(typed)), _sensitivity(sensitivity), _answerEdits(AllowedEdits(_typed.size())) {
    std::fill(_isShared.begin() + 0x80, _isShared.end(), 1);
    for (const unsigned char byte : typed) {
        _isShared[byte] = 1;
    }
}

bool TypoMatcher::IsAnswer(std::string_view stripped) {
    return MayBeWithin(stripped, _answerEdits) && IsWithin(stripped, _answerEdits);
}

bool TypoMatcher::IsSynonym(std::string_view synonym) {
    // A text has at least as many bytes as UTF-16 units, so the first limit errs on the generous side.
    return MayBeWithin(synonym, AllowedEdits(synonym.size())) &&
           IsWithin(synonym, AllowedEdits(static_cast<std::size_t>(Utf16Length(synonym))));
}

int TypoMatcher::AllowedEdits(std::size_t length) const {
    // Single precision, so that every device gives the same verdict at the edge of the tolerance.
    const float edits = _sensitivity * static_cast<float>(length);
    return edits > 0 ? static_cast<int>(std::min(edits, 1e9f)) : 0;
}

// Each character of either text that the other lacks costs at least one edit.
bool TypoMatcher::MayBeWithin(std::string_view form, int edits) const {
    if (std::ssize(_typed) - std::ssize(form) > edits) {
        return false;
    }
    std::ptrdiff_t shared = 0;
    for (const unsigned char byte : form) {
        shared += _isShared[byte];
    }
    return std::max(std::ssize(form), std::ssize(_typed)) - shared <= edits;
}

bool TypoMatcher::IsWithin(std::string_view form, int edits) {
    _form.clear();
    ForEachUtf16Unit(form, [this](char16_t unit) { _form += unit; });
    return std::abs(std::ssize(_form) - std::ssize(_typed)) <= edits &&
           _distance.BoundedDistance(_form, _typed, edits) <= edits;
}

} // namespace plinkary
