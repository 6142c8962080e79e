/*
 * Checks the sample game as a whole: that its design parses without a reported error, that the
 * definition ids it refers to exist, and that its checksum depends on its tables. The first test
 * walks the design, the starting resources and the chest contents with one Inventory, which
 * gathers type names and ids by protobuf reflection, and compares ids only after the last visit,
 * so a reference may come before its definition. The second test loads the game anew after each
 * override, so the order of its steps matters.
 */
#include "server/design/SampleGame.h"

#include "engine/assets/Resources.h"
#include "game/design/GameDefinitionModel.h"
#include "game/design/GameDefinitionParserService.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/network/wire/ProtobufAnyMapping.h"
#include "tests/engine/support/TestEngine.h"

namespace Zavrinto::Server {
namespace {

using google::protobuf::Message;
using SampleGames = Testing::EngineTest;

/// What the messages of a design say, nested and packed ones included.
struct Inventory {
    void Visit(const Message& message)
    {
        // An Any is replaced by the message it holds, so the name Any itself never enters Types.
        if (const auto* packed = dynamic_cast<const google::protobuf::Any*>(&message))
            return Visit(*Game::ProtobufAnyMapping::Unpack(*packed));

        const std::string& type = message.GetDescriptor()->name();
        // In these two types a definition_id points at something defined elsewhere; in other
        // messages it names the message itself.
        const bool onlyRefers = type == "DefinitionReferenceDTO" || type == "ResourceDataDTO";
        Types.insert(type);
        const auto& reflection = *message.GetReflection();
        std::vector<const google::protobuf::FieldDescriptor*> fields;
        // ListFields gives only the fields that are set, so a reference left unset is not looked
        // up.
        reflection.ListFields(message, &fields);
        for (const auto* field : fields) {
            if (field->message_type() && field->is_repeated()) {
                for (int i = 0; i < reflection.FieldSize(message, field); ++i)
                    Visit(reflection.GetRepeatedMessage(message, field, i));
            } else if (field->message_type()) {
                Visit(reflection.GetMessage(message, field));
            } else if (!onlyRefers && (field->name() == "id" || field->name() == "definition_id")) {
                // The insert fails for an id already seen, so this also catches two definitions
                // with one id.
                EXPECT_TRUE(Defined.insert(reflection.GetString(message, field)).second) << message.ShortDebugString();
            } else if (field->name().ends_with("definition_id")) {
                Referenced.insert(reflection.GetString(message, field));
            }
        }
    }

    std::set<std::string> Types;
    std::set<std::string> Defined;
    std::set<std::string> Referenced;
};

TEST_F(SampleGames, ParsesCleanlyWithEveryKindOfTaskAndNoDanglingReference)
{
    const SampleGame game = LoadSampleGame();
    const auto model = Game::ParseGameDesign(game.Design, [](const std::string& error) { ADD_FAILURE() << error; });
    EXPECT_EQ(model->GetAll<Game::QuarterDefinition>().size(), 14u);

    Inventory inventory;
    inventory.Visit(game.Design);
    inventory.Visit(game.StartResources);
    for (const auto& [chest, contents] : game.ChestContents) {
        for (const ResourceChangesDTO& content : contents)
            inventory.Visit(content);
    }
    for (const std::string& id : inventory.Referenced)
        EXPECT_TRUE(inventory.Defined.contains(id)) << id;
    const auto isTask = [](const std::string& type) {
        return type.ends_with("TaskAbsoluteDTO") || type.ends_with("TaskRelativeDTO");
    };
    // Types is a set, so a kind of task counts once however many tasks use it.
    EXPECT_EQ(std::ranges::count_if(inventory.Types, isTask), 13);
}

TEST_F(SampleGames, TheChecksumFollowsTheTablesAndABadTableIsReported)
{
    const std::string checksum = LoadSampleGame().Design.checksum();
    EXPECT_EQ(LoadSampleGame().Design.checksum(), checksum);
    Engine::Resources::Override("balance/properties", "[]");
    EXPECT_NE(LoadSampleGame().Design.checksum(), checksum);
    // The empty list above still loads; this row makes the load itself throw.
    Engine::Resources::Override("balance/properties", R"([{"name": "beach"}])");
    EXPECT_THROW(LoadSampleGame(), std::runtime_error);
}

} // namespace
} // namespace Zavrinto::Server
