function f405(a){return a+94;}
// juliet golf delta
india india hotel
