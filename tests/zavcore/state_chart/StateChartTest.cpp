/*
 * Describes small state charts through the editor, runs them and compares the order of their
 * actions with an expected text. Entry, exit, effect and chart events all append to one trace, so
 * a single string shows which states were left and entered and in what order. A chart moves on in
 * two ways: a test fires an event, or it completes the token that a state's Do action was given
 * and that the fixture stored under the state's name. Both helpers empty the trace first, so their
 * result holds just what that step caused. Each step runs to its end inside the call, with no
 * frames to wait for.
 */
#include "zavcore/state_chart/StateChartFactory.h"
#include "zavcore/state_chart/impl/StateChartHandler.h"

#include <gmock/gmock.h>

namespace Zavrinto::Core {

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Editor = IStateChartEditor;

// The name is tidied for messages: "_go" appears as "Go" in the error text of the nested trigger
// test.
const StateChartEvent Go = StateChartFactory::CreateEvent("_go");
const StateChartEvent Back = StateChartFactory::CreateEvent("Back");

struct StateChartTest : testing::Test, Engine::Owner {
    Engine::Callback<> Note(std::string text)
    {
        return {this, [this, text] { trace += text + " "; }};
    }

    /// Notes "+name" on entry and "-name" on exit.
    IStateChartStateEditor& Noted(Editor& editor, const std::string& name)
    {
        // Actions add up and run in the order they were added, so a test can chain more Entry or
        // Exit calls after these.
        return editor.State(name).Entry(Note("+" + name)).Exit(Note("-" + name));
    }

    /// Also waits for tokens[name].
    IStateChartStateEditor& Working(Editor& editor, const std::string& name)
    {
        // The state stays active until its token is completed. Entering it again replaces the
        // stored token.
        return Noted(editor, name).Do({this, [this, name](DoActivityPtr token) { tokens[name] = token; }});
    }

    void Start(const StateChartEditDelegate& describe)
    {
        chart = StateChartFactory::Create("Chart", describe);
        // Added between Create and Start, because a chart can already finish or fail while it
        // starts.
        chart->FinishEvent.Add(this, [this] { trace += "finish "; });
        chart->TerminateEvent.Add(this, [this] { trace += "terminate "; });
        chart->StopEvent.Add(this, [this] { trace += "stop "; });
        chart->Start();
    }

    std::string Take() { return std::exchange(trace, ""); }

    std::string Fire(const IStateChartEvent& event)
    {
        trace.clear();
        chart->Trigger(event);
        return Take();
    }

    std::string Complete(const std::string& name)
    {
        trace.clear();
        // Works on a copy of the pointer, since completing can enter a state that overwrites this
        // map entry during the call.
        DoActivityPtr(tokens.at(name))->Complete();
        return Take();
    }

    std::string trace;
    std::map<std::string, DoActivityPtr> tokens;
    // Declared last and so destroyed first, while the trace and tokens its callbacks write to
    // still exist.
    StateChartPtr chart;
};

TEST_F(StateChartTest, RefusesFaultyDescriptions)
{
    const auto yes = [] { return true; };
    // The texts are matched as parts of the exception messages, so their spelling, "inital"
    // included, has to follow those messages.
    const std::pair<const char*, StateChartEditDelegate> cases[] = {
        {"Duplicated inital vertex",
         [](Editor& e) {
             e.Initial();
             e.Initial();
         }},
        {"can't have transition", [](Editor& e) { e.Final().Transition(); }},
        {"Duplicated transition target", [](Editor& e) { e.State().Transition().Target(e.Final()).Target(e.Final()); }},
        {"not valid for Join", [](Editor& e) { e.State().Event(Go).Target(e.Join()); }},
        {"must have effect", [](Editor& e) { e.State().Event(Go); }},
        {"must have target", [](Editor& e) { e.State().Events({}); }},
        {"can't have condition", [&](Editor& e) { e.State().Transition().Condition(yes).Target(e.Final()); }},
        {"invalid number of transitions", [](Editor& e) { e.Fork().Transition().Target(e.Final()); }},
        {"can't have Do action", [&](Editor& e) { Working(e, "a").Nest().Final(); }},
        {"no transition leads to", [](Editor& e) { e.Join().Transition().Target(e.Final()); }},
        {"not implemented", [](Editor& e) { e.DeepHistory(); }},
        {"must have condition",
         [&](Editor& e) {
             // A choice takes no default way: the second transition has no condition and is
             // refused even though it comes last.
             auto& choice = e.Choice();
             choice.Transition().Condition(yes).Target(e.Final());
             choice.Transition().Target(e.Final());
         }},
    };
    // The faults are found by Create, before any chart is started.
    for (const auto& faulty : cases)
        EXPECT_THAT([&] { StateChartFactory::Create("", faulty.second); },
                    ThrowsMessage<std::logic_error>(HasSubstr(faulty.first)));
}

TEST_F(StateChartTest, EnclosingStateWinsAndLeavesItsChildrenFirst)
{
    Start([&](Editor& e) {
        auto& outer = Noted(e, "outer");
        auto& inner = Working(outer.Nest(), "inner").Exit(Note("-inner2"));
        e.Initial().Transition().Target(outer);
        outer.Nest().Initial().Transition().Target(inner);
        outer.Nest().OnAbort(Note("abort"));
        // The false condition makes the chart go on to the next transition for the same event.
        outer.Event(Go).Condition([] { return false; }).Target(e.Final());
        outer.Event(Go).Effect(Note("effect")).Target(Noted(e, "next"));
        // Never runs: outer handles Go as well, and the enclosing state comes first.
        inner.Event(Go).Effect(Note("wrong"));
        // Without a target the effect runs and inner is neither left nor entered. Back gets this
        // far because outer has no transition for it.
        inner.Event(Back).Effect(Note("internal"));
    });
    EXPECT_EQ(Take(), "+outer +inner ");
    EXPECT_EQ(chart->Handler().GetTriggerableStatesAsString(), "Chart~outer, Chart~StateChartTest~inner");
    EXPECT_EQ(Fire(Back), "internal ");
    tokens["inner"]->AbortEvent.Add(this, [&] { trace += "aborted "; });
    // The nested region is aborted first, then its states are left from the inside out, and the
    // effect runs between the last exit and the next entry.
    EXPECT_EQ(Fire(Go), "abort aborted -inner -inner2 -outer effect +next ");
    // An aborted token can no longer be completed.
    EXPECT_FALSE(tokens["inner"]->Complete());
}

TEST_F(StateChartTest, RetriedForkJoinsWithTheBranchThatStayedParked)
{
    Start([&](Editor& e) {
        auto& init = Noted(e, "init");
        auto& fork = e.Fork();
        auto& login = Working(e, "login");
        auto& token = Working(e, "token");
        auto& join = e.Join();
        auto& failed = Noted(e, "failed");
        e.Initial().Transition().Target(init);
        init.Transition().Target(fork);
        fork.Transition().Target(login);
        fork.Transition().Target(token);
        login.Transition().Target(join);
        token.Transition().Target(join);
        login.Event(Back).Target(failed);
        failed.Event(Go).Target(init);
        join.Transition().Target(e.Final());
    });
    EXPECT_EQ(Take(), "+init -init +login +token ");
    // The token branch has reached the join but waits there without being left, so nothing is
    // noted yet.
    EXPECT_EQ(Complete("token"), "");
    EXPECT_EQ(Fire(Back), "-login +failed ");
    // The fork enters login alone, since token is still parked at the join; a second "+token" here
    // would mean that it was started twice.
    EXPECT_EQ(Fire(Go), "-failed +init -init +login ");
    EXPECT_EQ(Complete("login"), "-login -token finish ");
}

TEST_F(StateChartTest, InstantCompletionBesideAForkedCompositeDoesNotTerminate)
{
    Start([&](Editor& e) {
        auto& fork = e.Fork();
        // Completes inside its own Do action, before the fork has entered slow. The chart must not
        // take that moment, with no work left open, for its end.
        auto& quick = Noted(e, "quick").Do({this, [](DoActivityPtr token) { token->Complete(); }});
        auto& slow = Noted(e, "slow");
        auto& work = Working(slow.Nest(), "work");
        auto& join = e.Join();
        e.Initial().Transition().Target(fork);
        fork.Transition().Target(quick);
        fork.Transition().Target(slow);
        slow.Nest().Initial().Transition().Target(work);
        work.Transition().Target(slow.Nest().Final());
        quick.Transition().Target(join);
        slow.Transition().Target(join);
        join.Transition().Target(e.Final());
    });
    EXPECT_EQ(Take(), "+quick +slow +work ");
    // Finishing work ends the nested region and with it slow, the last branch the join was waiting
    // for. quick is left only now, although it completed at the start.
    EXPECT_EQ(Complete("work"), "-work -quick -slow finish ");
}

TEST_F(StateChartTest, NestedTriggerThrowsAndLeavesTheChartUsable)
{
    Start([&](Editor& e) {
        auto& a = e.State();
        e.Initial().Transition().Target(a);
        a.Event(Back).Target(e.Final());
        a.Event(Go).Effect({this, [&] {
                                // The first nested call is caught here. The second escapes from
                                // the effect and must come out of the outer Trigger, naming both
                                // events.
                                EXPECT_THROW(chart->Trigger(Back), StateChartException);
                                chart->Trigger(Back);
                            }});
    });
    EXPECT_THAT([&] { chart->Trigger(Go); },
                ThrowsMessage<StateChartException>(
                    HasSubstr("Trigger 'StateChartTest~Go', automatically called Trigger 'StateChartTest~Back'")));
    // The Go transition had no target, so the chart still stands in the same state and can take
    // Back.
    EXPECT_EQ(Fire(Back), "finish ");
}

TEST_F(StateChartTest, TriggerUnderStartOrACompletionWaitsForItsEnd)
{
    // Unlike a trigger inside another trigger, this one is put off instead of refused, because it
    // runs under Start or under a completion.
    const Engine::Callback<> go(this, [&] { chart->Trigger(Go); });
    Start([&](Editor& e) {
        auto& a = Noted(e, "a").Entry(go).Entry(Note("a2"));
        auto& b = Working(e, "b");
        auto& c = Noted(e, "c").Entry(go).Entry(Note("c2"));
        e.Initial().Transition().Target(a);
        a.Event(Go).Target(b);
        b.Transition().Target(c);
        c.Event(Go).Target(e.Final());
    });
    // "a2" comes before "-a": the remaining entry action still runs before the waiting Go is
    // handled.
    EXPECT_EQ(Take(), "+a a2 -a +b ");
    EXPECT_EQ(Complete("b"), "-b +c c2 -c finish ");
}

TEST_F(StateChartTest, StateWaitsForEveryTokenAndMayLoseItsChartMeanwhile)
{
    Start([&](Editor& e) {
        auto& a = Working(e, "a");
        // Drops the fixture's chart in the middle of the step that enters b; the step has to
        // survive this.
        auto& b = Working(e, "b").Entry({this, [&] { chart = nullptr; }});
        e.Initial().Transition().Target(a);
        a.Transition().Target(b);
        b.Transition().Target(e.Final());
    });
    tokens["split"] = tokens["a"]->Split();
    tokens["a"]->CompleteEvent.Add(this, [&] { trace += "completed "; });
    // The part split off is still open, so completing the first token neither leaves a nor raises
    // its CompleteEvent.
    EXPECT_EQ(Complete("a"), "");
    // A token that is already completed can't be split again.
    EXPECT_EQ(tokens["a"]->Split(), nullptr);
    // The last open part moves the chart on, and the CompleteEvent of the first token follows
    // after the transition.
    EXPECT_EQ(Complete("split"), "-a +b completed ");
    // b did receive its token, but with the chart gone completing it has no effect.
    EXPECT_EQ(Complete("b"), "");
}

TEST_F(StateChartTest, ChoiceTakesTheFirstOpenWayAndARestartCountsAnew)
{
    bool open = true;
    Start([&](Editor& e) {
        auto& choice = e.Choice();
        e.Initial().Transition().Target(choice);
        choice.Transition().Condition([&] { return open; }).Target(Noted(e, "first"));
        choice.Transition().Condition([&] { return open; }).Target(Noted(e, "second"));
    });
    chart->Stop();
    // Both conditions hold, so the order of description decides.
    EXPECT_EQ(Take(), "+first stop ");
    open = false;
    EXPECT_THAT([&] { chart->Start(); }, ThrowsMessage<StateChartException>(HasSubstr("No conditions were met")));
    // Vertices are listed in the order they were created, so 2 is "first". It was entered in the
    // run before, and the failed restart has set its count back to 0.
    EXPECT_EQ(chart->Vertices()[2]->ActivityMeter(), 0);
}

TEST_F(StateChartTest, HistoryReturnsToTheLastChildAndTerminateSkipsExits)
{
    const StateChartEvent end = StateChartFactory::CreateEvent();
    Start([&](Editor& e) {
        auto& outer = Noted(e, "outer");
        auto& history = outer.Nest().ShallowHistory();
        auto& a = Noted(outer.Nest(), "a");
        e.Initial().Transition().Target(outer);
        outer.Nest().Initial().Transition().Target(history);
        // The way taken when there is no last child to return to, as on the first entry.
        history.Transition().Target(a);
        a.Event(Go).Target(Noted(outer.Nest(), "b"));
        // Targeting itself makes outer leave and enter again, which sends its initial vertex
        // through the history a second time.
        outer.Event(Back).Target(outer);
        outer.Event(end).Effect(Note("effect")).Target(e.Terminate());
    });
    EXPECT_EQ(Take(), "+outer +a ");
    EXPECT_EQ(Fire(Go), "-a +b ");
    EXPECT_EQ(Fire(Back), "-b -outer +outer +b ");
    // Neither "-b" nor "-outer" appears: terminating runs the effect but no exit actions, and
    // afterwards the chart ignores events.
    EXPECT_EQ(Fire(end), "effect terminate ");
    EXPECT_EQ(Fire(Back), "");
}

TEST_F(StateChartTest, NotificationsFollowActionsAndStopRunsNoExit)
{
    Start([&](Editor& e) {
        auto& s = Noted(e, "s");
        auto& t = Working(e, "t");
        e.Initial().Transition().Target(s);
        s.Event(Go).Effect(Note("eff")).Target(t);
        t.Event(Back).Target(e.Final());
    });
    // Added after the start, so the first entry into s goes unheard here.
    chart->StateEntryEvent.Add(this, [this] { trace += "entered "; });
    chart->StateExitEvent.Add(this, [this] { trace += "exited "; });
    Take();
    EXPECT_EQ(Fire(Go), "-s exited eff +t entered ");
    tokens["t"]->AbortEvent.Add(this, [this] { trace += "aborted "; });
    trace.clear();
    chart->Stop();
    // Stopping aborts the open token of t but skips its exit action; a second Stop notes nothing.
    EXPECT_EQ(Take(), "aborted stop ");
    chart->Stop();
    EXPECT_EQ(Take(), "");
    chart->Start();
    EXPECT_EQ(Take(), "+s entered ");
    // Counts start over with each run: s gives 1, not 2, and t, entered only in the first run,
    // gives 0.
    EXPECT_EQ(chart->Vertices()[0]->ActivityMeter(), 1);
    EXPECT_EQ(chart->Vertices()[1]->ActivityMeter(), 0);
}

TEST_F(StateChartTest, DeepTargetSkipsInitialsAndANestedFinalClearsHistory)
{
    Start([&](Editor& e) {
        auto& outer = Noted(e, "outer");
        auto& history = outer.Nest().ShallowHistory();
        auto& a = Noted(outer.Nest(), "a");
        auto& b = Working(outer.Nest(), "b");
        auto& other = Noted(e, "other");
        e.Initial().Transition().Target(other);
        outer.Nest().Initial().Transition().Target(a);
        history.Transition().Target(a);
        other.Event(Go).Target(b);
        b.Transition().Target(outer.Nest().Final());
        outer.Transition().Target(other);
        other.Event(Back).Target(history);
    });
    EXPECT_EQ(Take(), "+other ");
    // Aiming straight at b enters outer on the way but skips its initial vertex, so "+a" is
    // missing.
    EXPECT_EQ(Fire(Go), "-other +outer +b ");
    EXPECT_EQ(Complete("b"), "-b -outer +other ");
    // b was the last child, but reaching the nested final has cleared that memory, so the history
    // takes its own transition to a.
    EXPECT_EQ(Fire(Back), "-other +outer +a ");
}

TEST_F(StateChartTest, StopFromAnEntryActionLetsTheStepFinishAndTheChartRestart)
{
    Start([&](Editor& e) {
        auto& a = Noted(e, "a");
        auto& b = Noted(e, "b").Entry({this, [&] { chart->Stop(); }}).Entry(Note("b2"));
        e.Initial().Transition().Target(a);
        a.Event(Go).Target(b);
        // Has no event and would be taken right after b is entered; the missing "+c" shows that
        // the stop prevents it.
        b.Transition().Target(Noted(e, "c"));
    });
    Take();
    // "stop" is noted at once, in the middle of the entry actions, and the remaining one still
    // runs.
    EXPECT_EQ(Fire(Go), "-a +b stop b2 ");
    EXPECT_EQ(Fire(Go), "");
    chart->Start();
    EXPECT_EQ(Take(), "+a ");
    EXPECT_EQ(Fire(Go), "-a +b stop b2 ");
}

} // namespace

} // namespace Zavrinto::Core
