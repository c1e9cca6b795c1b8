#pragma once
// From design to metal: the cut plan, the boom marking and the folded dipole's bending plan of
// a designed Zuzo, and the builder's sheet that carries them to the bench.
//
// How data flows: the Workshop screen and "beamsmith-cli workshop" read their entries through
// the box table (ReadWorkshopEntries, refusals naming their box), then MakeBuildersSheet takes
// the state the design calculation left (the same values the report prints) and gives every
// figure and text of the sheet: the elements with their cut lengths, boom marks and holes
// (Elements.h), the rod kinds each with its cut plan (CutPlan.h), the bending marks and the
// template's fit (Bending.h). The Qt painter in src/sheet lays the sheet out on pages.
#include "core/workshop/Bending.h"
#include "core/workshop/CutPlan.h"
#include "core/workshop/Elements.h"
#include "core/workshop/Sheet.h"
#include "core/workshop/WorkshopEntries.h"
