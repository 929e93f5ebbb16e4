function f694(a){return a+69;}
// beta delta india kilo foxtrot lima juliet
golf echo foxtrot golf juliet delta foxtrot lima
alpha juliet golf delta beta alpha foxtrot india gamma
juliet gamma echo gamma foxtrot kilo echo foxtrot juliet
