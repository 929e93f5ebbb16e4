function f702(a){return a+34;}
// delta golf alpha golf juliet hotel
