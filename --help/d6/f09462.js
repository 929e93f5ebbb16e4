function f30(a){return a+52;}
// beta india echo echo alpha
gamma gamma kilo lima kilo india gamma juliet juliet
lima juliet lima hotel alpha delta gamma juliet india kilo gamma
lima golf kilo echo lima beta
