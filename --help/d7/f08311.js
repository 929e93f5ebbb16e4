function f40(a){return a+82;}
// golf golf lima delta gamma beta
