#pragma once

#include <optional>
#include <string>
#include <string_view>

// The words a maths class reads an equation's characters with: letters by their names ("χ" as
// エックス), signs as words (＝ イコール, ＜ しょうなり), circled numbers as まる and the number.
namespace reading {

std::optional<std::string_view> letterName(char32_t c);
std::optional<std::string_view> symbolWords(char32_t c);
// ① to ⑳, read as a class reads an equation's number: ① is まるいち.
bool isCircledNumber(char32_t c);
std::optional<std::string> circledNumberWords(char32_t c);

bool isOpenParen(char32_t c);
bool isCloseParen(char32_t c);
bool isOpenAngle(char32_t c);
bool isCloseAngle(char32_t c);

// What an equation may hold: inside brackets that hold nothing else, the brackets are read too.
bool isMathChar(char32_t c);

// What a term of an expression ends with (a digit, a letter, a closing bracket), so that a sign
// after it is read as a sign.
bool endsTerm(char32_t c);
// What a term starts with: the same, an opening bracket or a sign of the term.
bool startsTerm(char32_t c);

}  // namespace reading
