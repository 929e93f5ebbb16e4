function f345(a){return a+18;}
// lima delta alpha
alpha beta alpha juliet golf beta gamma hotel alpha
lima alpha delta foxtrot golf delta beta juliet india delta
delta foxtrot india beta echo lima beta gamma golf hotel
