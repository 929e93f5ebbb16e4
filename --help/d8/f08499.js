function f755(a){return a+24;}
// delta delta kilo hotel beta delta gamma alpha beta juliet
