/*
 * Holds the current language of the process and carries out the command that shows or changes it.
 * The language and one change hook are the only state, both kept at file level. A change runs
 * through setLang, which stores the new value before it calls the hook; m() picks the catalog
 * afresh from the stored value on each call. applyCommand sits on top of these and words its
 * answer in whichever language is current once the command has taken effect.
 */
#include "l10n/l10n.h"

#include "l10n/text_case.h"

#include <utility>

namespace qm {

namespace {

// English until setLang stores something else. There is no lock, so reads and writes have to stay
// on the UI thread.
AppLang g_lang = AppLang::en;

// The hook is a local static, built on the first call, so it exists even if another file installs
// a hook during its own static initialisation. Returning a reference lets setOnChanged assign to
// the same object that setLang calls.
std::function<void(AppLang)>& onChanged()
{
    static std::function<void(AppLang)> hook;
    return hook;
}

// The names "label" and "code" must match the placeholders {label} and {code} in the lang_status
// and lang_set templates.
MsgArgs labelArgs(AppLang lang)
{
    return {{"label", app_lang::label(lang)}, {"code", app_lang::code(lang)}};
}

// Compares exactly, so the word must already be trimmed and lower-cased. It decides what
// applyCommand accepts before app_lang::parse is asked; a new spelling has to be added here or it
// is answered as unknown.
bool isLanguageWord(std::string_view word)
{
    return word == "en" || word == "pl" || word == "english" || word == "polish" || word == "polski" || word == "pol";
}

} // namespace

AppLang L10n::lang()
{
    return g_lang;
}

// The reference stays valid after a language change but keeps pointing at the old language's
// catalog. Code that must follow the change should call m() again instead of storing the result.
const GameMessages& L10n::m()
{
    return GameMessages::forLang(g_lang);
}

// Setting the language already in use does nothing, so a hook that sets the same language again
// does not start a loop.
void L10n::setLang(AppLang lang)
{
    if (lang == g_lang) return;
    // Stored before the hook runs, so that a hook which redraws texts through lang() or m()
    // already sees the new language.
    g_lang = lang;
    // Until a hook is installed the std::function is empty, and calling an empty one throws
    // std::bad_function_call; hence the test.
    if (onChanged()) onChanged()(lang);
}

// There is room for one hook: a new one replaces the old, and an empty function removes it.
// Installing a hook does not call it, so the language already in force is not reported.
void L10n::setOnChanged(std::function<void(AppLang)> hook)
{
    onChanged() = std::move(hook);
}

// Has three outcomes: a question is answered with the current language, a known word switches to
// it, and anything else leaves the language alone and returns ok as false. Naming the language
// already in use still counts as success and gets the lang_set answer, though the hook does not
// run.
LangCommandResult L10n::applyCommand(std::optional<std::string_view> argument)
{
    // The missing argument is tested first because the later tests dereference the optional.
    if (!argument || argument->empty() || *argument == "?" || *argument == "status") {
        return {m().call("lang_status", labelArgs(g_lang)), true};
    }
    const std::string word = lowered(trimmed(*argument));
    if (isLanguageWord(word)) {
        const AppLang chosen = app_lang::parse(word);
        setLang(chosen);
        // m() is called after setLang, so the confirmation comes in the new language: "lang pl"
        // typed in English is answered from the Polish catalog.
        return {m().call("lang_set", labelArgs(chosen)), true};
    }
    // The argument is echoed as it was typed, not in its lowered form.
    return {m().call("lang_unknown", {{"raw", *argument}}), false};
}

} // namespace qm
