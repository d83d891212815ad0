/*
 * Gives each device language a fixed number and pairs it with its text in a compile-time table,
 * which can be read in either direction: number to name or name to number.
 */
#pragma once
// The languages the device can report, numbered as saved data of older builds
// numbers them (Unknown is 42). Stored texts carry the member names, so names
// and numbers never change.

#include <array>
#include <string_view>
#include <utility>

namespace engine {

// The numbers run from 0 to 42 without gaps. Zero is Afrikaans, not Unknown, so a zero-initialized
// value names a real language; set Unknown explicitly where no language is known.
enum class SystemLanguage {
    Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6,
    Czech = 7, Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13,
    French = 14, German = 15, Greek = 16, Hebrew = 17, Hungarian = 18, Icelandic = 19, Indonesian = 20,
    Italian = 21, Japanese = 22, Korean = 23, Latvian = 24, Lithuanian = 25, Norwegian = 26,
    Polish = 27, Portuguese = 28, Romanian = 29, Russian = 30, SerboCroatian = 31, Slovak = 32,
    Slovenian = 33, Spanish = 34, Swedish = 35, Thai = 36, Turkish = 37, Ukrainian = 38,
    // The two script variants are values of their own beside the plain Chinese at 6, so a
    // comparison with Chinese alone matches neither of them.
    Vietnamese = 39, ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42,
};

// Entries stand in enum order, so the position equals the number: entry 10 is English and entry 42
// is Unknown. Check the range before indexing with a stored number. Keep the array size in step
// with the list: too many entries fail to compile, but too few leave trailing pairs of Afrikaans
// with an empty name.
inline constexpr std::array<std::pair<SystemLanguage, std::string_view>, 43> kSystemLanguageNames{{
    {SystemLanguage::Afrikaans, "Afrikaans"}, {SystemLanguage::Arabic, "Arabic"},
    {SystemLanguage::Basque, "Basque"}, {SystemLanguage::Belarusian, "Belarusian"},
    {SystemLanguage::Bulgarian, "Bulgarian"}, {SystemLanguage::Catalan, "Catalan"},
    {SystemLanguage::Chinese, "Chinese"}, {SystemLanguage::Czech, "Czech"},
    {SystemLanguage::Danish, "Danish"}, {SystemLanguage::Dutch, "Dutch"},
    {SystemLanguage::English, "English"}, {SystemLanguage::Estonian, "Estonian"},
    {SystemLanguage::Faroese, "Faroese"}, {SystemLanguage::Finnish, "Finnish"},
    {SystemLanguage::French, "French"}, {SystemLanguage::German, "German"},
    {SystemLanguage::Greek, "Greek"}, {SystemLanguage::Hebrew, "Hebrew"},
    {SystemLanguage::Hungarian, "Hungarian"}, {SystemLanguage::Icelandic, "Icelandic"},
    {SystemLanguage::Indonesian, "Indonesian"}, {SystemLanguage::Italian, "Italian"},
    {SystemLanguage::Japanese, "Japanese"}, {SystemLanguage::Korean, "Korean"},
    {SystemLanguage::Latvian, "Latvian"}, {SystemLanguage::Lithuanian, "Lithuanian"},
    {SystemLanguage::Norwegian, "Norwegian"}, {SystemLanguage::Polish, "Polish"},
    {SystemLanguage::Portuguese, "Portuguese"}, {SystemLanguage::Romanian, "Romanian"},
    {SystemLanguage::Russian, "Russian"}, {SystemLanguage::SerboCroatian, "SerboCroatian"},
    {SystemLanguage::Slovak, "Slovak"}, {SystemLanguage::Slovenian, "Slovenian"},
    {SystemLanguage::Spanish, "Spanish"}, {SystemLanguage::Swedish, "Swedish"},
    {SystemLanguage::Thai, "Thai"}, {SystemLanguage::Turkish, "Turkish"},
    {SystemLanguage::Ukrainian, "Ukrainian"}, {SystemLanguage::Vietnamese, "Vietnamese"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"}, {SystemLanguage::Unknown, "Unknown"},
}};

}  // namespace engine
