/*
 * Keeps the lists that tie asset ids to drawing functions, and draws a whole model at rest.
 * Template registration walks these lists and makes the body and the moving part separate meshes.
 * The ids go into template addresses there, so renaming one changes its address.
 */
#include "content/meshes/Models.h"

#include "content/meshes/Buildings.h"
#include "content/meshes/Structures.h"

namespace Zavrinto::Content {

void Model::Draw(Pen pen) const
{
    if (Body)
        Body(pen);
    // The part is drawn around its own origin, so the shift by the pivot puts it where the scene
    // object will stand.
    if (Moving)
        Moving->Draw(pen.At(Moving->Pivot));
}

const std::vector<Model>& BuildingModels()
{
    using namespace Buildings;
    // The order matters: a building's position picks its shopkeeper's shirt, so an inserted row
    // changes those after it.
    static const std::vector<Model> models{
        {"res_food", Cafe},
        {"res_shop", GeneralStore},
        {"res_hostel", Hostel},
        {"res_apartment", Apartments},
        {"res_fitness", Gym},
        {"res_doctor", Clinic},
        {"res_school", School},
        {"res_hotel", Hotel},
        {"biz_asset1", StartUpLoft},
        {"biz_asset2", PostOffice},
        {"biz_asset3", NewspaperHouse},
        {"biz_asset4", Bank},
        {"biz_asset5", OfficeTower},
        {"ent_asset1", Arcade},
        {"ent_asset2", BowlingAlley},
        {"ent_asset3", Cinema},
        {"ent_asset4", Theater},
        {"ent_asset5", Stadium},
    };
    return models;
}

const std::vector<Model>& StructureModels()
{
    using namespace Structures;
    // The two boats have an empty body, because all of them floats, and keep the default pivot of
    // zero.
    static const std::vector<Model> models{
        {"player_home_01", Villa},
        {"player_home_fences_01", FencedGarden},
        {"player_home_garage_01", Garage},
        {"player_home_car_01", ParkedConvertible},
        {"player_home_pool_01", SwimmingPool},
        {"private_beach_chillarea_01", BeachLounge},
        {"private_beach_sports_01", VolleyballCourt},
        {"private_beach_docks_01", Pier},
        {"private_beach_bananaboat_01", {}, MovingPart{BananaBoat, Motion::Float}},
        {"private_beach_jetski_01", {}, MovingPart{WaterScooter, Motion::Float}},
        {"private_beach_ferriswheel_01", FerrisWheelStand, MovingPart{FerrisWheel, Motion::Spin, FerrisWheelHub}},
    };
    return models;
}

} // namespace Zavrinto::Content
