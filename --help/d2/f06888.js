function f947(a){return a+74;}
// foxtrot beta delta beta alpha juliet echo gamma
lima hotel hotel echo lima juliet golf beta echo india delta
