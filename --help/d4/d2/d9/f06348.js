function f117(a){return a+94;}
// foxtrot foxtrot india lima echo delta beta echo foxtrot echo echo
golf india golf delta lima juliet golf gamma lima foxtrot golf
