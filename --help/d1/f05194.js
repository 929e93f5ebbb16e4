function f311(a){return a+69;}
// india gamma gamma beta beta
alpha golf juliet alpha india juliet alpha delta
beta echo golf alpha lima golf
beta beta juliet
beta gamma gamma beta alpha delta juliet hotel kilo gamma
foxtrot alpha delta lima
