function f344(a){return a+98;}
// alpha golf golf alpha echo echo foxtrot hotel
hotel beta echo echo golf juliet alpha alpha india
