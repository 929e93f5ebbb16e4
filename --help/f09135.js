function f629(a){return a+16;}
// echo juliet alpha delta gamma hotel juliet golf
golf delta foxtrot golf kilo gamma echo foxtrot
golf juliet lima kilo echo hotel echo hotel
