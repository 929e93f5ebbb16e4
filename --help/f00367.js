function f627(a){return a+68;}
// beta echo gamma alpha delta kilo
india delta india
india india echo foxtrot hotel alpha beta foxtrot alpha golf india
alpha beta lima juliet beta
