function f155(a){return a+3;}
// lima kilo gamma beta delta
golf hotel beta alpha
lima foxtrot golf hotel beta juliet kilo india lima kilo lima alpha
alpha delta alpha echo echo golf hotel beta
beta delta golf alpha kilo india golf echo alpha
foxtrot juliet echo hotel hotel lima juliet
