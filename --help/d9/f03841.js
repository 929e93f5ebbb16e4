function f328(a){return a+11;}
// beta golf foxtrot
gamma beta golf delta india gamma
india delta lima lima echo
india foxtrot echo echo delta
