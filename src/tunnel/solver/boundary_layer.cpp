#include "tunnel/solver/boundary_layer.h"
