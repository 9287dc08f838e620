/*
 * Expands a recipe, with its templates, loops, conditions and variables, into plain statements.
 * Each line gets its variables filled in, is split into words and is then run by its keyword; one
 * that is neither a directive nor a template becomes a statement of the result. expand, expandLine
 * and expandBlock call each other down the tree, and whether they hand on the variables themselves
 * or a copy decides how far a "let" reaches. Parsed files are kept for the whole run, because
 * templates point into them.
 */
#include "Art/Recipe/Script.h"

#include <algorithm>
#include <cctype>

#include "Art/Recipe/Expression.h"
#include "Art/Recipe/Lines.h"
#include "Art/SourcePath.h"

namespace bake::art {
namespace {

constexpr char kSharedTemplates[] = "Art/Shared/motions.inc";
constexpr int kMaxNesting = 64;

using Variables = std::map<std::string, std::string>;

/// Fills in "$name", "${name}" and "${name:02}"; "$$" is a dollar sign.
std::string substitute(const Line& line, const Variables& variables) {
    const std::string& text = line.text;
    std::string result;
    size_t done = 0;
    // The search goes on in the line and not in the result, so a dollar sign inside a value is not
    // expanded again.
    for (size_t at = text.find('$'); at != std::string::npos; at = text.find('$', done)) {
        result.append(text, done, at - done);
        done = at + 1;
        if (text[done] == '$') {
            result += text[done++];
            continue;
        }
        std::string name;
        // A bare name ends at the first character that is no letter or digit: $a_b is $a followed
        // by "_b". At the end of the text, text[done] is the closing null, so a lone $ fails as an
        // unknown variable.
        if (text[done] == '{') {
            const size_t close = text.find('}', done);
            if (close == std::string::npos) line.place.fail("a brace is not closed");
            name = text.substr(done + 1, close - done - 1);
            done = close + 1;
        } else {
            while (std::isalnum(static_cast<unsigned char>(text[done]))) name += text[done++];
        }
        const size_t colon = name.find(':');
        const auto variable = variables.find(name.substr(0, colon));
        if (variable == variables.end()) line.place.fail("there is no variable $" + name);
        if (colon != std::string::npos) {
            const auto digits = static_cast<size_t>(evaluate(name.substr(colon + 1), line.place));
            // With ${i:02} the value 7 gets 2 - 1 = 1 zero and becomes 07. The min keeps the
            // unsigned difference from wrapping when the value is longer than that.
            result.append(digits - std::min(digits, variable->second.size()), '0');
        }
        result += variable->second;
    }
    return result.append(text, done);
}

std::string joined(std::span<const std::string> words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

/// "A is B C ..." (one of them), "A not B C ..." (none of them), or a comparison of two numbers.
bool holds(const Statement& condition) {
    const std::string& relation = condition.word(2);
    // "is" and "not" compare text, so 1 and 1.0 differ. The other relations evaluate both sides as
    // formulas.
    const bool isListed = std::ranges::count(condition.wordsFrom(3), condition.word(1)) > 0;
    if (relation == "is") return isListed;
    if (relation == "not") return !isListed;
    if (relation == "<") return condition.number(1) < condition.number(3);
    if (relation == ">") return condition.number(1) > condition.number(3);
    if (relation == "<=") return condition.number(1) <= condition.number(3);
    if (relation == ">=") return condition.number(1) >= condition.number(3);
    condition.place.fail("compare with is, not, <, >, <= or >=");
}

class Expander {
public:
    Expander(Inputs& inputs, const std::string& recipe, Detail detail)
        : inputs_(inputs), recipe_(recipe), detail_(detail) {}

    std::vector<Statement> run() {
        Variables variables;
        std::vector<Statement> statements;
        // Goes first and shares the variables, so that the recipe can use and redefine what is set
        // here.
        if (inputs_.exists(kSharedTemplates)) expand(linesOf(kSharedTemplates), variables, statements);
        expand(linesOf(recipe_), variables, statements);
        return statements;
    }

private:
    struct Template {
        std::vector<std::string> parameters;  ///< "name" or "name=default".
        const std::vector<Line>* body;
    };

    // Parses a file the first time only. Templates hold pointers into these lines, which stay good
    // because map entries do not move and a parsed file is not changed.
    const std::vector<Line>& linesOf(const std::string& file) {
        const auto [entry, isNew] = files_.try_emplace(file);
        if (isNew) entry->second = parseLines(file, inputs_.read(file));
        return entry->second;
    }

    void expand(const std::vector<Line>& lines, Variables& variables, std::vector<Statement>& out) {
        // Branches, loops and blocks count as levels too, and the 65th fails. Without this limit,
        // a template that calls itself would recurse until the stack ran out.
        if (++nesting_ > kMaxNesting && !lines.empty()) lines[0].place.fail("a template or a file uses itself");
        bool isElseDue = false;
        for (const Line& line : lines) {
            // Variables are filled in before the split, so an unquoted value with spaces becomes
            // several words.
            Statement statement{line.place, splitWords(substitute(line, variables), line.place)};
            if (statement.words.empty()) continue;
            const std::string& keyword = statement.keyword();
            if (keyword == "if" || keyword == "else") {
                const bool isTaken = keyword == "if" ? holds(statement) : isElseDue;
                // An else runs if the last "if" at this level was not taken, and uses that up, so
                // a second else does not run.
                isElseDue = keyword == "if" && !isTaken;
                // Works on the same variables, so a "let" in a branch still holds after it.
                if (isTaken) expand(line.block, variables, out);
            } else {
                expandLine(std::move(statement), line.block, variables, out);
            }
        }
        --nesting_;
    }

    void expandLine(Statement statement, const std::vector<Line>& block, Variables& variables,
                    std::vector<Statement>& out) {
        const std::string& keyword = statement.keyword();
        if (keyword == "let") {
            // "let x = 2 * 3" stores 6, but "let x 2 * 3" stores the text. The equals sign has to
            // be a word of its own.
            variables[statement.word(1)] = statement.word(2) == "="
                                               ? numberText(evaluate(joined(statement.wordsFrom(3)), statement.place))
                                               : joined(statement.wordsFrom(2));
        } else if (keyword == "for") {
            repeat(statement, block, variables, out);
        } else if (keyword == "define") {
            const auto parameters = statement.wordsFrom(2);
            // The body is kept as written, so its variables are filled in at each call, but
            // default values are already fixed here.
            templates_[statement.word(1)] = {{parameters.begin(), parameters.end()}, &block};
        } else if (keyword == "include") {
            expand(linesOf(findSource(inputs_, statement.word(1), statement.place, recipe_)), variables, out);
        } else if (const auto found = templates_.find(keyword); found != templates_.end()) {
            const size_t before = out.size();
            // A template sees the caller's variables but changes only this copy.
            Variables inner = withArguments(found->second, statement, variables);
            expand(*found->second.body, inner, out);
            if (block.empty()) return;
            // Lines under a call go on from the last picture that the template began.
            if (out.size() == before) statement.place.fail("\"" + keyword + "\" takes no indented lines");
            // These lines are the caller's, so they get its variables and not the template's.
            expandBlock(block, variables, out.back());
        } else {
            expandBlock(block, variables, statement);
            out.push_back(std::move(statement));
        }
    }

    void expandBlock(const std::vector<Line>& block, const Variables& variables, Statement& parent) {
        // With Detail::TopLevel the block is not expanded at all, so a template defined inside it
        // stays unknown.
        if (block.empty() || detail_ == Detail::TopLevel) return;
        Variables inner = variables;
        expand(block, inner, parent.block);
    }

    /// "for NAME... in VALUE...": each round takes one value for each name.
    void repeat(const Statement& loop, const std::vector<Line>& block, Variables variables,
                std::vector<Statement>& out) {
        // In "for x y in 1 2 3 4", in is 3 and names is 2, so the rounds are (1, 2) and (3, 4).
        const size_t in = std::ranges::find(loop.words, "in") - loop.words.begin();
        if (in < 2 || in == loop.words.size()) loop.place.fail("write \"for NAME in VALUES\"");
        const size_t names = in - 1;
        std::vector<std::string> values;
        for (const std::string& word : loop.wordsFrom(in + 1)) {
            // A range is opened up only for a single name: 3..5 becomes 3, 4 and 5, while 5..3
            // adds no values.
            if (names > 1 || !isNumeric(word) || word.find("..") == std::string::npos) {
                values.push_back(word);
                continue;
            }
            const FrameRange range = parseRange(word, loop.place);
            for (int i = range.first; i <= range.last; ++i) values.push_back(std::to_string(i));
        }
        if (values.size() % names != 0) loop.place.fail("the last round lacks values");
        for (size_t i = 0; i < values.size(); i += names) {
            // The rounds share this loop's copy of the variables, so a "let" in one round is seen
            // in the next but is gone after the loop.
            for (size_t name = 0; name < names; ++name) variables[loop.words[1 + name]] = values[i + name];
            expand(block, variables, out);
        }
    }

    // With the parameters "x y=2 z", the arguments "1 z=5" give x 1, y 2 and z 5. Named arguments
    // do not move the position, so plain ones fill the parameters from the first on. A name that
    // is no parameter fails.
    static Variables withArguments(const Template& called, const Statement& call, Variables variables) {
        const auto nameIn = [](const std::string& word) { return word.substr(0, word.find('=')); };
        Variables given;
        size_t position = 0;
        for (const std::string& argument : call.wordsFrom(1)) {
            const std::string name = nameIn(argument);
            if (name != argument && std::ranges::count(called.parameters, name, nameIn) > 0)
                given[name] = argument.substr(name.size() + 1);
            else if (name == argument && position < called.parameters.size())
                given[nameIn(called.parameters[position++])] = argument;
            else
                call.place.fail("\"" + call.keyword() + "\" takes: " + joined(called.parameters));
        }
        for (const std::string& parameter : called.parameters) {
            const std::string name = nameIn(parameter);
            if (!given.contains(name) && name == parameter) call.place.fail("\"" + call.keyword() + "\" needs " + name);
            variables[name] = given.contains(name) ? given[name] : parameter.substr(name.size() + 1);
        }
        return variables;
    }

    Inputs& inputs_;
    const std::string& recipe_;
    Detail detail_;
    std::map<std::string, std::vector<Line>> files_;
    std::map<std::string, Template> templates_;
    int nesting_ = 0;
};

}  // namespace

const std::string& Statement::word(size_t index) const {
    // words.back() needs at least one word, which expand ensures by skipping lines that have none.
    if (index >= words.size()) place.fail("something is missing after \"" + words.back() + "\"");
    return words[index];
}

double Statement::number(size_t index) const {
    return evaluate(word(index), place);
}

// An index past the end gives an empty span instead of reaching out of bounds. The span points
// into this statement's words and must not outlive them.
std::span<const std::string> Statement::wordsFrom(size_t index) const {
    return std::span(words).subspan(std::min(index, words.size()));
}

// Each call gets its own Expander, so templates and variables do not pass from one recipe to
// another.
std::vector<Statement> expandRecipe(Inputs& inputs, const std::string& recipe, Detail detail) {
    return Expander(inputs, recipe, detail).run();
}

}  // namespace bake::art
