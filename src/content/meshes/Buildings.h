#pragma once

#include "content/kit/Pen.h"

/// One drawing per building type. Each keeps within its plot, and leaves the corner nearest to the camera free for the
/// shopkeeper.
namespace Zavrinto::Content::Buildings {

void Cafe(Pen pen);
void GeneralStore(Pen pen);
void Hostel(Pen pen);
void Apartments(Pen pen);
void Gym(Pen pen);
void Clinic(Pen pen);
void School(Pen pen);
void Hotel(Pen pen);

void StartUpLoft(Pen pen);
void PostOffice(Pen pen);
void NewspaperHouse(Pen pen);
void Bank(Pen pen);
void OfficeTower(Pen pen);

void Arcade(Pen pen);
void BowlingAlley(Pen pen);
void Cinema(Pen pen);
void Theater(Pen pen);
void Stadium(Pen pen);

} // namespace Zavrinto::Content::Buildings
